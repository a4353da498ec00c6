#include "counter/SocketConnection.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "counter/Packers.h"

namespace vexa {
namespace {

enum TErrorNo { enUnreachable = -1, enTimeout = -2, enConnectionLost = -3, enNoAnswer = -4 };

bool WaitFor(int socket, short events, QDeadlineTimer deadline) {
    pollfd wanted{socket, events, 0};
    int ready = 0;
    do {
        ready = poll(&wanted, 1, static_cast<int>(deadline.remainingTime()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

}  // namespace

TSocketConnection::~TSocketConnection() {
    Disconnect();
}

int TSocketConnection::Fail(TError error) {
    error_ = std::move(error);
    return -1;
}

bool TSocketConnection::Connect() {
    // Finds out whether the back office has hung up since the last request, before the next is entrusted to it.
    while (socket_ >= 0 && Read(QDeadlineTimer(0), nullptr)) {
    }
    if (socket_ >= 0) return true;

    sockaddr_un address{.sun_family = AF_UNIX};
    const QByteArray path = QFile::encodeName(path_);
    errno = ENAMETOOLONG;
    if (path.size() < std::ssize(address.sun_path)) {
        std::ranges::copy(path, address.sun_path);
        socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    }
    Fail({enUnreachable, "无法连接后台" + path_ + "：" + std::strerror(errno)});
    Disconnect();
    return false;
}

void TSocketConnection::Disconnect() {
    if (socket_ >= 0) close(std::exchange(socket_, -1));
    unfinishedLine_.clear();
    for (auto& [id, outcome] : awaited_) {
        if (outcome.IsPending()) outcome.Error = {enConnectionLost, "与后台的连接已断开"};
    }
}

int TSocketConnection::Send(const QByteArray& envelope, int timeout) {
    if (!Connect()) return -1;
    const int id = ++lastId_;
    const QByteArrayView rest = envelope.isEmpty() ? QByteArrayView() : QByteArrayView(envelope).sliced(1);
    QByteArray line;
    line.reserve(rest.size() + 16);
    AppendNumber(line.append("{\"id\":"), id).append(',').append(rest).append('\n');
    if (!Write(line, QDeadlineTimer(timeout))) {
        Disconnect();  // half a line must not be taken for the beginning of the next request
        return Fail({enConnectionLost, "后台未接收请求"});
    }
    awaited_[id] = {};
    return id;
}

bool TSocketConnection::Write(QByteArrayView bytes, QDeadlineTimer deadline) {
    while (!bytes.isEmpty()) {
        const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes = bytes.sliced(sent);
        } else if (errno != EAGAIN || !WaitFor(socket_, POLLOUT, deadline)) {
            return false;
        }
    }
    return true;
}

int TSocketConnection::Receive(int handle, int wait, QByteArray& reply) {
    const auto found = awaited_.find(handle);
    if (found == awaited_.end()) return Fail({enNoAnswer, "没有等待应答的请求"});

    TOutcome& outcome = found->second;
    const QDeadlineTimer deadline(wait);
    while (outcome.IsPending() && Read(deadline, &outcome) && !deadline.hasExpired()) {
    }
    if (!outcome.Reply) return Fail(outcome.Error.value_or(TError{enTimeout, "等待后台应答超时"}));

    reply = *outcome.Reply;
    awaited_.erase(found);
    return 0;
}

bool TSocketConnection::Read(QDeadlineTimer deadline, TOutcome* reading) {
    if (!WaitFor(socket_, POLLIN, deadline)) return false;
    std::array<char, 1 << 16> bytes;
    const ssize_t count = recv(socket_, bytes.data(), bytes.size(), 0);
    if (count <= 0) {
        Disconnect();
        return false;
    }

    qsizetype searchFrom = unfinishedLine_.size();
    unfinishedLine_.append(bytes.data(), count);
    qsizetype begin = 0;
    for (qsizetype end = 0; (end = unfinishedLine_.indexOf('\n', searchFrom)) >= 0; searchFrom = begin = end + 1) {
        const auto answer = TWireAnswer::Parse(QByteArrayView(unfinishedLine_).sliced(begin, end - begin));
        if (!answer) {
            if (reading && reading->IsPending()) reading->Error = {enNoAnswer, "后台的应答无法解析"};
        } else if (const auto found = awaited_.find(answer->Id); found != awaited_.end() && found->second.IsPending()) {
            found->second.Reply = answer->Reply();
        }
    }
    unfinishedLine_.remove(0, begin);
    if (unfinishedLine_.isEmpty()) unfinishedLine_.clear();  // gives back what a long answer took
    return true;
}

}  // namespace vexa
