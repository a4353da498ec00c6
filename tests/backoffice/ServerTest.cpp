/*
 * Drives a running back office server over its Unix socket, as a client process would. A test
 * sends lines of JSON through one or more sockets, reads the answers line by line and checks cells
 * or ids. The server's own Query changes the data behind the connections.
 */
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QJsonDocument>

#include <optional>

#include "Requests.h"
#include "backoffice/BackOfficeServer.h"
#include "platform/Errors.h"
#include "support/Testing.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;

class TSocket {
public:
    // The initializer of fd_ opens the socket before this body runs. The limit of 20 seconds on a
    // read makes a silent server fail the test instead of hanging it.
    explicit TSocket(const TBackOfficeServer& server) {
        sockaddr_un address{.sun_family = AF_UNIX};
        qstrncpy(address.sun_path, qPrintable(server.SocketPath()), sizeof address.sun_path);
        EXPECT_EQ(connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const timeval patience{.tv_sec = 20};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~TSocket() { close(fd_); }

    void Send(const QByteArray& bytes) const { EXPECT_EQ(write(fd_, bytes.data(), bytes.size()), bytes.size()); }

    // Reading byte by byte leaves what follows the newline in the socket for the next call. A
    // time-out or a closed connection ends the loop too, and a line cut off there parses to an
    // empty object.
    QJsonObject Receive() const {
        QByteArray line;
        for (char c = 0; read(fd_, &c, 1) == 1 && c != '\n';) line += c;
        return QJsonDocument::fromJson(line).object();
    }

private:
    const int fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
};

// Compact JSON holds no line break, so the one added here ends the request.
QByteArray Line(int function, int id) {
    return QJsonDocument(MakeRequest(function, {{{"branch_no", 8}}}, id)).toJson(QJsonDocument::Compact) + '\n';
}

TEST(BackOfficeServer, AnswersAGarbledLineWithAnErrorAndGoesOn) {
    const TBackOfficeServer server;
    const TSocket client(server);
    client.Send("{\"id\":\xff\n" + Line(156201, 7));
    EXPECT_THAT(Cells(client.Receive(), "error_no"), ElementsAre("100"));
    EXPECT_EQ(client.Receive()["id"].toInt(), 7);
}

TEST(BackOfficeServer, ServesTwoClientsFromTheDataThatQueryChanges) {
    TBackOfficeServer server;
    const TSocket slow(server);
    const TSocket quick(server);
    // Half a request must neither hold up the other client nor be answered before its rest
    // arrives, which is after the update.
    slow.Send(Line(156201, 1).left(20));
    quick.Send(Line(156201, 2));
    EXPECT_THAT(Cells(quick.Receive(), "init_date"), ElementsAre("20260105"));

    server.Query("UPDATE system_arg SET init_date = :date", {{"date", 20260106}});
    slow.Send(Line(156201, 1).mid(20));
    EXPECT_THAT(Cells(slow.Receive(), "init_date"), ElementsAre("20260106"));
    EXPECT_THROW(server.Query("nonsense"), EFailure);
}

TEST(BackOfficeServer, OutlastsClientsThatDoNotReadAndLeavesNothingBehind) {
    std::optional<TBackOfficeServer> server(std::in_place);
    const QString folder = QFileInfo(server->SocketPath()).path();
    EXPECT_FALSE(QFile::permissions(folder) & (QFile::ExeGroup | QFile::ExeOther));

    // Far more answer than a socket holds.
    const QByteArray flood = Line(215850, 1).repeated(300);
    // The temporary socket closes at the end of this statement, so this client leaves with its
    // answers unread, while the next one stays connected without reading.
    TSocket(*server).Send(flood);
    const TSocket deaf(*server);
    deaf.Send(flood);
    const TSocket other(*server);
    other.Send(Line(156201, 2));
    EXPECT_EQ(other.Receive()["id"].toInt(), 2);

    server.reset();
    EXPECT_FALSE(QDir(folder).exists());
}

}  // namespace
}  // namespace vexa::test
