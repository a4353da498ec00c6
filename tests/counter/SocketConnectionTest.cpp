/*
 * Checks how the socket client matches answers to requests and gets over lost connections, with
 * both ends driven from one thread. Request sends through the client and reads the line on the
 * other end, Say and Answer leave bytes in the socket, and Await then collects them, so the tests
 * fix the exact order of events. While peer is -1 no connection is held, and the next Request
 * accepts one.
 */
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "counter/SocketConnection.h"
#include "support/Testing.h"

namespace vexa {
namespace {

constexpr int kLong = 600'000;  // a wait that would fail the test run if it were ever waited out

/// The test itself is the back office, so nothing happens unless it says so.
class SocketConnection : public testing::Test {
protected:
    SocketConnection() {
        sockaddr_un address{.sun_family = AF_UNIX};
        qstrncpy(address.sun_path, qPrintable(folder.filePath("s")), sizeof address.sun_path);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        listen(listener, 4);
    }

    ~SocketConnection() override {
        HangUp();
        close(listener);
    }

    /// Sends a request, and takes it in on the other side.
    int Request() {
        const int handle = connection.Send(R"({"function":1})", 1000);
        if (peer < 0) peer = accept(listener, nullptr, nullptr);
        QByteArray bytes(256, 0);
        bytes.resize(read(peer, bytes.data(), bytes.size()));
        // The handle doubles as the id on the wire: handle 5 turns {"function":1} into
        // {"id":5,"function":1} and a newline.
        EXPECT_EQ(QString(bytes), QString("{\"id\":%1,\"function\":1}\n").arg(handle));
        return handle;
    }

    void Say(const QByteArray& bytes) const { EXPECT_EQ(write(peer, bytes.data(), bytes.size()), bytes.size()); }
    void Answer(int id, int code) const { Say(QString("{\"id\":%1,\"code\":%2}\n").arg(id).arg(code).toUtf8()); }

    void HangUp() {
        // The -1 makes the next Request accept a new connection, and a second call do nothing.
        if (peer >= 0) close(std::exchange(peer, -1));
    }

    /// The answer's code, or -1.
    int Await(int handle, int wait = kLong) {
        QByteArray reply;
        return connection.Receive(handle, wait, reply) == 0 ? reply.split('\n')[0].toInt() : -1;
    }

    void ExpectItWorksAgain() {
        const int handle = Request();
        Answer(handle, 77);
        EXPECT_EQ(Await(handle), 77);
    }

    QTemporaryDir folder;
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    int peer = -1;
    TSocketConnection connection{folder.filePath("s")};
};

TEST_F(SocketConnection, AHangUpFailsTheRequestAtOnceAndNothingIsSentAgain) {
    const int handle = Request();
    // An unfinished line, which must not end up in front of the first answer on the new
    // connection.
    Say("{\"id\":");
    HangUp();
    EXPECT_EQ(Await(handle), -1);
    EXPECT_EQ(Await(handle), -1);
    EXPECT_THAT(connection.ErrorText(), HasText("断开"));
    ExpectItWorksAgain();
}

TEST_F(SocketConnection, AHangUpBetweenRequestsCostsNoRequest) {
    ExpectItWorksAgain();
    HangUp();
    ExpectItWorksAgain();
}

TEST_F(SocketConnection, ALineThatIsNoAnswerFailsItsRequestForGood) {
    for (const char* line : {"<html>\n", "[]\n", "{\"id\":%1}\n", "{\"id\":%1,\"code\":0,\"body\":{\"rows\":[1]}}\n"}) {
        const int handle = Request();
        Say(QByteArray(line).replace("%1", QByteArray::number(handle)));
        // A proper answer after the bad line must not rescue the request. As peer is not reset
        // here, ExpectItWorksAgain then also requires the same connection to be still in use.
        Answer(handle, 0);
        EXPECT_EQ(Await(handle), -1) << line;
        EXPECT_EQ(Await(handle), -1) << line;
        ExpectItWorksAgain();
    }
}

TEST_F(SocketConnection, ALateAnswerIsNotTakenForTheNextRequests) {
    const int late = Request();
    EXPECT_EQ(Await(late, 0), -1);
    connection.Abandon(late);

    const int next = Request();
    // Arrives first on the same connection, so a client that ignored the id would return 1 for the
    // next request, not 2.
    Answer(late, 1);
    Answer(next, 2);
    EXPECT_EQ(Await(next), 2);
    EXPECT_EQ(Await(late), -1);
}

TEST_F(SocketConnection, TwoWindowsEachGetTheirOwnAnswer) {
    const int outer = Request();
    const int inner = Request();
    Answer(outer, 1);
    Answer(inner, 2);
    // Asked for first though it came second, so the outer answer has to be kept meanwhile.
    EXPECT_EQ(Await(inner), 2);
    EXPECT_EQ(Await(outer), 1);
}

TEST_F(SocketConnection, AnUnreachableSocketFailsTheSend) {
    TSocketConnection unreachable(folder.filePath("none"));
    EXPECT_LE(unreachable.Send("{}", 1000), 0);
    EXPECT_THAT(unreachable.ErrorText(), HasText(folder.filePath("none")));
}

}  // namespace
}  // namespace vexa
