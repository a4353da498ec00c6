/*
 * Passes lines of JSON between one client and the back office on a thread of its own, and can
 * spoil a chosen request. A refusal is answered here and never sent on, while the other two faults
 * are noted by request id and carried out when the answer comes back. While the thread runs, it
 * alone uses the two connections and the sets of ids. The list of requests and the planned failure
 * are shared with the test's thread, under the mutex.
 */
#include "endtoend/Relay.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "platform/Errors.h"

namespace vexa::test {
namespace {

// Serves as the answer's code and as error_no in its row, so that the two agree.
constexpr int kRefusalNo = 8;

sockaddr_un AddressOf(const QString& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    const QByteArray name = QFile::encodeName(path);
    // A name of exactly the array's size is refused too, as it would leave no room for the
    // terminating zero.
    if (name.size() >= std::ssize(address.sun_path)) throw EFailure("socket path too long: " + path);
    std::ranges::copy(name, address.sun_path);
    return address;
}

/// Sends all of it, waiting as long as it takes; false when the peer has gone.
bool SendAll(int fd, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        // MSG_NOSIGNAL turns a vanished peer into an error return; otherwise SIGPIPE could end the
        // whole test program. A send may take only part of the bytes, and the loop goes on with
        // the rest.
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0) return false;
        bytes = bytes.sliced(sent);
    }
    return true;
}

QByteArray LineOf(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray RefusalOf(qint64 id, int function) {
    const QJsonArray fields{QJsonArray{"error_no", "I"}, QJsonArray{"error_info", "S", 255},
                            QJsonArray{"error_pathinfo", "S", 255}};
    // The values stand in the order of the fields above. For function 120038 the last one reads
    // F120038().
    const QJsonArray row{kRefusalNo, "系统繁忙，请稍后再试", "F" + QString::number(function) + "()"};
    return LineOf(
        {{"id", id}, {"code", kRefusalNo}, {"body", QJsonObject{{"fields", fields}, {"rows", QJsonArray{row}}}}});
}

/// The answer with its return code, but nothing in its body.
QByteArray Emptied(const QJsonObject& answer) {
    return LineOf({{"id", answer["id"]},
                   {"code", answer["code"]},
                   {"body", QJsonObject{{"fields", QJsonArray()}, {"rows", QJsonArray()}}}});
}

/// A socket and what has come from it that is not yet a whole line.
struct TEnd {
    int Fd = -1;
    QByteArray Unfinished;

    void Close() {
        // Leaves -1 behind, so closing twice is harmless. The half line goes too, or it would be
        // put in front of the next connection's first line.
        if (Fd >= 0) close(std::exchange(Fd, -1));
        Unfinished.clear();
    }

    /// The whole lines that have arrived; none, and closed, when the peer has gone.
    QByteArrayList Read() {
        std::array<char, 1 << 16> bytes;
        const ssize_t count = recv(Fd, bytes.data(), bytes.size(), 0);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) return {};
        // Zero means that the peer closed in order; other errors are treated the same way.
        if (count <= 0) {
            Close();
            return {};
        }
        QByteArrayList lines = Unfinished.append(bytes.data(), count).split('\n');
        // What follows the last newline is kept for the next call. If {"id" is waiting and :1}, a
        // newline and {"id":2 arrive, {"id":1} is returned and {"id":2 stays. Input that ends in a
        // newline leaves an empty rest.
        Unfinished = lines.takeLast();
        return lines;
    }
};

}  // namespace

class TRelay::TWorker {
public:
    explicit TWorker(const QString& backOfficePath) {
        const sockaddr_un own = AddressOf(SocketPath());
        const sockaddr_un backOffice = AddressOf(backOfficePath);
        upstream_.Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The upstream socket needs no check of its own, since connect fails on -1. The back
        // office must already be listening.
        if (!folder_.isValid() || listener_ < 0 || wake_ < 0 ||
            bind(listener_, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0 || listen(listener_, 4) != 0 ||
            connect(upstream_.Fd, reinterpret_cast<const sockaddr*>(&backOffice), sizeof backOffice) != 0) {
            throw EFailure("the relay cannot serve");
        }
        // Started last, when the sockets that Run uses are ready.
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~TWorker() {
        thread_.request_stop();
        // Run waits in poll without a time limit and would not notice the stop request by itself.
        // The descriptors are closed only after the join, as the thread may use them until then.
        eventfd_write(wake_, 1);
        thread_.join();
        client_.Close();
        upstream_.Close();
        close(listener_);
        close(wake_);
    }
    Q_DISABLE_COPY_MOVE(TWorker)

    QString SocketPath() const { return folder_.filePath("socket"); }

    void Fail(size_t count, TFault fault) {
        const std::scoped_lock lock(mutex_);
        // An index into the list of requests: after 5 requests, a count of 2 marks index 7, the
        // third from now. A second call replaces a failure that has not struck yet.
        failing_ = {requests_.size() + count, fault};
    }

    std::vector<TSentRequest> Requests() const {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested() && upstream_.Fd >= 0) {
            // Built anew in each round, because the connections change. The client stands last so
            // that it can be left out of the poll while there is none; its revents then stay 0.
            std::array<pollfd, 4> awaited{
                {{wake_, POLLIN, 0}, {listener_, POLLIN, 0}, {upstream_.Fd, POLLIN, 0}, {client_.Fd, POLLIN, 0}}};
            if (poll(awaited.data(), client_.Fd >= 0 ? 4 : 3, -1) < 0) continue;
            if (awaited[1].revents != 0) Accept();
            if (awaited[3].revents != 0 && client_.Fd >= 0) {
                for (const QByteArray& line : client_.Read()) PassRequest(line);
            }
            if (awaited[2].revents != 0) {
                for (const QByteArray& line : upstream_.Read()) PassAnswer(line);
            }
        }
    }

    /// A counter that connects again has given up the old connection.
    void Accept() {
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) return;
        client_.Close();
        client_.Fd = fd;
    }

    void PassRequest(const QByteArray& line) {
        const QJsonObject request = QJsonDocument::fromJson(line).object();
        const qint64 id = request["id"].toInteger();
        std::optional<TFault> fault;
        {
            const std::scoped_lock lock(mutex_);
            // Compared before the request is added, when the size is this request's own index. The
            // exchange clears the plan, so it strikes once. The lock is released before anything
            // is sent, so a slow send does not hold up the test's thread.
            if (failing_ && failing_->first == requests_.size()) fault = std::exchange(failing_, {})->second;
            requests_.push_back(TSentRequest::Of(request));
        }
        if (fault == TFault::Refusal) {
            SendAll(client_.Fd, RefusalOf(id, request["function"].toInt()));
            return;
        }
        // Noted by id, the one thing here that links an answer to its request.
        if (fault == TFault::Empty) emptied_.insert(id);
        if (fault == TFault::HangUp) lost_.insert(id);
        // Read has taken the newline off, so it is put back here, as it is for answers.
        SendAll(upstream_.Fd, line + '\n');
    }

    void PassAnswer(const QByteArray& line) {
        const QJsonObject answer = QJsonDocument::fromJson(line).object();
        const qint64 id = answer["id"].toInteger();
        if (lost_.erase(id) != 0) {
            // Closes the whole connection, so other requests still waiting on it lose their
            // answers as well.
            client_.Close();
        } else if (client_.Fd >= 0) {
            SendAll(client_.Fd, emptied_.erase(id) != 0 ? Emptied(answer) : line + '\n');
        }
    }

    // Declared before the members that follow and used by SocketPath, so the folder exists before
    // the constructor binds a socket in it.
    QTemporaryDir folder_{QDir::temp().filePath("relay-XXXXXX")};
    const int listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int wake_ = eventfd(0, EFD_CLOEXEC);
    TEnd upstream_;
    TEnd client_;
    std::set<qint64> emptied_;
    std::set<qint64> lost_;

    // Mutable, as Requests is const and still has to lock.
    mutable std::mutex mutex_;
    std::vector<TSentRequest> requests_;
    std::optional<std::pair<size_t, TFault>> failing_;

    std::jthread thread_;
};

TRelay::TRelay(const QString& backOfficePath) : worker_(std::make_unique<TWorker>(backOfficePath)) {}

// Defaulted here, where TWorker is a complete type, which unique_ptr needs in order to delete it.
TRelay::~TRelay() = default;

QString TRelay::SocketPath() const {
    return worker_->SocketPath();
}

void TRelay::Fail(size_t count, TFault fault) {
    worker_->Fail(count, fault);
}

// Hands out a copy made under the lock, so a caller can walk through it while more requests come
// in.
std::vector<TSentRequest> TRelay::Requests() const {
    return worker_->Requests();
}

}  // namespace vexa::test
