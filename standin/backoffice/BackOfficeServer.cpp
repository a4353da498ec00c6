/*
 * Serves a TBackOffice on a Unix domain socket in a temporary folder, with one line of JSON for
 * each request and each answer. A single worker thread owns the back office and the clients, and
 * waits in poll for new connections, client traffic and an eventfd. Other threads reach the back
 * office through Post, which queues a job under the mutex and wakes the worker. Query does so and
 * blocks until its job has run.
 */
#include "backoffice/BackOfficeServer.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <future>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "backoffice/BackOffice.h"
#include "platform/Errors.h"

namespace vexa {
namespace {

// Owns one descriptor. A copy would close the same number twice, by which time it could belong to
// something else. A failed -1 may be held too, since closing it merely returns an error.
struct TDescriptor {
    explicit TDescriptor(int fd) : Fd(fd) {}
    ~TDescriptor() { close(Fd); }
    Q_DISABLE_COPY_MOVE(TDescriptor)

    const int Fd;
};

/// Never blocks, so that a client that is slow to read or write holds up nobody else.
class TClient {
public:
    explicit TClient(int fd) : socket_(fd) {}

    // While an answer is unsent, the client is watched for writing only. Its further requests
    // wait, so a client that does not read cannot make answers pile up.
    pollfd Awaited() const { return {socket_.Fd, static_cast<short>(unsent_.isEmpty() ? POLLIN : POLLOUT), 0}; }

    /// False once the client is gone.
    bool Serve(TBackOffice& backOffice) {
        if (unsent_.isEmpty() && !Read(backOffice)) return false;
        // A fresh answer is sent at once, without another round of poll.
        return unsent_.isEmpty() || Write();
    }

private:
    static bool MayRetry() { return errno == EAGAIN || errno == EINTR; }

    bool Read(TBackOffice& backOffice) {
        std::array<char, 65536> buffer;
        const ssize_t count = recv(socket_.Fd, buffer.data(), buffer.size(), 0);
        // A count of 0 means that the peer has closed. A negative one ends the client too, unless
        // the call may simply be tried again.
        if (count <= 0) return count < 0 && MayRetry();

        QByteArrayList lines = unread_.append(buffer.data(), count).split('\n');
        // The piece after the last newline is an unfinished line and waits for more data:
        // "one\ntw" answers "one" and keeps "tw". If the data ends in a newline, the piece is
        // empty.
        unread_ = lines.takeLast();
        for (const QByteArray& line : lines) {
            // A garbled line reads as an empty request, and gets that request's error answer.
            const QJsonObject answer = backOffice.Answer(QJsonDocument::fromJson(line).object());
            unsent_ += QJsonDocument(answer).toJson(QJsonDocument::Compact);
            unsent_ += '\n';
        }
        return true;
    }

    bool Write() {
        // May take only part of the data, and the rest goes out later. MSG_NOSIGNAL turns a
        // vanished reader into an error instead of a signal that would end the process.
        const ssize_t count = send(socket_.Fd, unsent_.constData(), unsent_.size(), MSG_NOSIGNAL);
        if (count < 0) return MayRetry();
        unsent_.remove(0, count);
        if (unsent_.isEmpty()) unsent_.clear();  // gives back what a long answer took
        return true;
    }

    TDescriptor socket_;
    QByteArray unread_;
    QByteArray unsent_;
};

bool Listen(int fd, const QString& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    const QByteArray name = QFile::encodeName(path);
    // A name that fills `sun_path` exactly is refused too, because the closing zero needs the last
    // byte.
    if (name.size() >= std::ssize(address.sun_path)) return false;
    std::ranges::copy(name, address.sun_path);
    return bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(fd, SOMAXCONN) == 0;
}

}  // namespace

class TBackOfficeServer::TWorker {
public:
    using TJob = std::packaged_task<QList<QVariantMap>(TBackOffice&)>;

    TWorker() {
        if (!folder_.isValid() || wake_.Fd < 0 || !Listen(listener_.Fd, SocketPath())) {
            throw EFailure("无法在" + QDir::tempPath() + "中创建演示后台的套接字");
        }
        std::future<void> started = started_.get_future();
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
        // Waits until the worker has built its back office, and rethrows here what went wrong
        // there. A constructed worker is therefore ready to serve.
        started.get();
    }

    QString SocketPath() const { return folder_.filePath("socket"); }

    void Post(TJob job) {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        Wake();
    }

private:
    // Wakes add up in the eventfd's counter, so several before the next poll cause one round,
    // which takes all jobs waiting.
    void Wake() const { eventfd_write(wake_.Fd, 1); }

    void Run(const std::stop_token& stop) {
        std::unique_ptr<TBackOffice> backOffice;
        try {
            // Built on this thread because it may be used only on the thread that made it.
            backOffice = std::make_unique<TBackOffice>();
        } catch (...) {
            started_.set_exception(std::current_exception());
            return;
        }
        started_.set_value();

        // poll waits without a time limit, so a stop request would go unnoticed without this wake.
        const std::stop_callback wakeToStop(stop, [this] { Wake(); });
        while (!stop.stop_requested()) ServeNext(*backOffice);
    }

    void ServeNext(TBackOffice& backOffice) {
        std::vector<pollfd> awaited{{wake_.Fd, POLLIN, 0}, {listener_.Fd, POLLIN, 0}};
        for (const TClient& client : clients_) awaited.push_back(client.Awaited());
        // An interrupted poll returns to the loop in Run, which checks for a stop and polls again.
        if (poll(awaited.data(), awaited.size(), -1) < 0) return;

        auto client = clients_.begin();
        // Slots 0 and 1 are the eventfd and the listener, so client slots start at 2, in list
        // order. Accept runs after this loop, so that list and slots still match here.
        for (size_t i = 2; i < awaited.size(); ++i) {
            const bool gone = awaited[i].revents != 0 && !client->Serve(backOffice);
            client = gone ? clients_.erase(client) : std::next(client);
        }
        if (awaited[0].revents != 0) RunJobs(backOffice);
        if (awaited[1].revents != 0) Accept();
    }

    void Accept() {
        const int fd = accept4(listener_.Fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        // A connection that is already gone gives -1 and is passed over.
        if (fd >= 0) clients_.emplace_back(fd);
    }

    void RunJobs(TBackOffice& backOffice) {
        eventfd_t wakes = 0;
        // Resets the counter so that poll can sleep again. This comes before the jobs are taken:
        // the other way round, it could swallow the wake of a job posted in between.
        eventfd_read(wake_.Fd, &wakes);
        const std::scoped_lock lock(mutex_);
        // Jobs run with the mutex held, so Post waits for them. What a job throws goes into its
        // future and does not end the worker.
        for (TJob& job : std::exchange(jobs_, {})) job(backOffice);
    }

    QTemporaryDir folder_{QDir::temp().filePath("backoffice-XXXXXX")};  // made with mode 0700
    TDescriptor listener_{socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
    TDescriptor wake_{eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)};
    std::list<TClient> clients_;
    std::mutex mutex_;
    std::vector<TJob> jobs_;
    std::promise<void> started_;
    std::jthread thread_;  // last, so that it has ended before the rest goes
};

TBackOfficeServer::TBackOfficeServer() : worker_(std::make_unique<TWorker>()) {}

TBackOfficeServer::~TBackOfficeServer() = default;

QString TBackOfficeServer::SocketPath() const {
    return worker_->SocketPath();
}

QList<QVariantMap> TBackOfficeServer::Query(const QString& sql, const QVariantMap& values) {
    // Capturing by reference works because this method stays in rows.get() until the job is done.
    // A faulty statement's EFailure is rethrown there, in the caller's thread.
    TWorker::TJob job([&](TBackOffice& backOffice) { return backOffice.Query(sql, values); });
    auto rows = job.get_future();
    worker_->Post(std::move(job));
    return rows.get();
}

}  // namespace vexa
