/*
 * Builds a whole counter for the end-to-end tests and takes it down again: back office, relay,
 * slow line, registry, module and window, destroyed in the reverse order. Restart replaces the
 * last three alone, so the demo data and the relay's list of requests outlive it. The slow line
 * sends as usual, but can cut one wait short and post a callback to the event loop.
 */
#include "endtoend/Counter.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include "platform/Paths.h"
#include "support/Files.h"

namespace vexa::test {

void TSlowLine::Delay(int function, std::function<void()> meanwhile) {
    delayedFunction_ = function;
    meanwhile_ = std::move(meanwhile);
}

int TSlowLine::Send(const QByteArray& envelope, int timeout) {
    const int handle = socket_.Send(envelope, timeout);
    if (meanwhile_ && QJsonDocument::fromJson(envelope)["function"].toInt() == delayedFunction_) {
        delayedHandle_ = handle;
    }
    return handle;
}

int TSlowLine::Receive(int handle, int wait, QByteArray& reply) {
    if (handle != delayedHandle_ || !meanwhile_) return socket_.Receive(handle, wait, reply);
    // Queued, so the callback runs once the caller gets back to the event loop, not inside
    // Receive. The exchange disarms the delay, and the next Receive for this handle waits on the
    // socket.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::exchange(meanwhile_, {}), Qt::QueuedConnection);
    return -1;
}

RealCounter::RealCounter() : Settings(ReadCounterSettings(RUN_FOLDER "counter.json")) {
    Settings.Operator["Password"] = "s3cret";
    EmptyHostFolder();
    for (const char* path : {"Trade", "Cards", "sdtapi.so"}) CopyFromRunFolder(path);
}

RealCounter::~RealCounter() {
    Stop();
    EXPECT_THAT(Dialogs.Seen, testing::Each(testing::Not(HasText("s3cret"))));
}

void RealCounter::Start() {
    // Emplacing over a running counter would replace the back office while the old window and
    // module still stood.
    Stop();
    backOffice_.emplace();
    relay_.emplace(backOffice_->SocketPath());
    line_ = std::make_shared<TSlowLine>(relay_->SocketPath());
    StartHost();
}

void RealCounter::Restart() {
    StopHost();
    StartHost();
}

void RealCounter::Stop() {
    StopHost();
    line_.reset();
    relay_.reset();
    backOffice_.reset();
}

void RealCounter::StartHost() {
    registry_.emplace(Settings, line_);
    module_.emplace(HostDir() + "Trade/Biz/c_vexaapply.so", *registry_);
    counter_.emplace(*registry_, module_->Category(), module_->Menu());
    counter_->show();
    counter_->activateWindow();
    Settle();
}

void RealCounter::StopHost() {
    root_ = nullptr;
    counter_.reset();
    Settle();  // the module's deferred deletions, while its code is still loaded
    module_.reset();
    registry_.reset();
}

bool RealCounter::Open(int menuId) {
    TLayoutForm* layout = counter_->Open(menuId);
    form_ = root_ = layout ? &layout->GetBizForm(0)->GetForm() : nullptr;
    // A window that goes away while events are handled empties form_, a QPointer, and so counts as
    // not opened.
    Settle();
    return form_;
}

void RealCounter::CloseWindows() {
    for (TLayoutForm* layout : counter_->findChildren<TLayoutForm*>()) layout->Close();
    Settle();
}

bool RealCounter::IsOpen() {
    Settle();
    return form_;
}

QStringList RealCounter::Holds(const QString& sql) {
    QStringList rows;
    // The map is sorted by column name, so first is the selected column only when there is just
    // one.
    for (const QVariantMap& row : backOffice_->Query(sql)) rows << row.first().toString();
    return rows;
}

}  // namespace vexa::test
