/*
 * Connects a window to the host page around it and passes the host's messages on to virtual
 * handlers. event() sorts the messages, and the work they ask for goes through RunHandler.
 * BeginHandler and EndHandler count the running handlers, and a close that arrives meanwhile is
 * put off until the count is back at 0. While PumpMessages lets events through, an input block and
 * the pumping flag keep new work from starting.
 */
#include "frame/BizForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QStackedWidget>

#include <memory>
#include <utility>

#include "platform/Errors.h"

namespace vexa {
namespace {

// Long enough that an operator who types ahead of a quick back office loses no key.
constexpr int kRepaintMilliseconds = 250;

/// While it lives, no input reaches the form, its controls or its dialogs.
class TInputBlock : public QObject {
public:
    // A filter on the application sees events before their receivers do, so dialogs are covered as
    // well. Qt removes it when this object is destroyed.
    explicit TInputBlock(const QWidget& form) : form_(form) { QApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // A close of the form itself passes, so that closeEvent can note it for later.
        const bool closesDialog = event->type() == QEvent::Close && receiver != &form_;
        const bool input = event->isInputEvent() || event->type() == QEvent::Shortcut ||
                           event->type() == QEvent::InputMethod || event->type() == QEvent::Drop;
        if ((!input && !closesDialog) || !BelongsToForm(receiver)) return false;
        // For a close, input is false and the event is ignored, which keeps the dialog open; left
        // accepted, Qt would hide it.
        event->setAccepted(input);  // an accepted key also keeps the host's hot keys from firing
        return true;
    }

private:
    // Follows QObject parents, so a dialog counts when the form is among its ancestors, although
    // it is a window of its own.
    bool BelongsToForm(const QObject* object) const {
        while (object && object != &form_) object = object->parent();
        return object != nullptr;
    }

    const QWidget& form_;
};

}  // namespace

TBizFormBase::TBizFormBase(QWidget* owner) : QWidget(owner) {
    setWindowTitle("BizFormBase");
    resize(509, 310);
}

TBizFormBase::~TBizFormBase() {
    if (!IsEmbedded()) return;
    ILayoutForm& layout = TBizFormBase::GetLayoutForm();
    layout.UnregisterHotKey(*this, -1);
    // The derived parts are already destroyed here, so the receiver may use the address only to
    // tell which window has gone. It is that of the QWidget base and must be cast back as such.
    SendWindowMessage(layout.GetWindow(), kMsgFormDestroyed, 0, reinterpret_cast<qintptr>(static_cast<QWidget*>(this)));
}

QWidget* TBizFormBase::HostPage() const {
    QWidget* ancestor = parentWidget();
    // The parent is level 1, so two more steps reach level 3: the sheet, the stacked widget, then
    // the host's page.
    for (int level = 1; ancestor && level < 3; ++level) ancestor = ancestor->parentWidget();
    return ancestor;
}

IBizFormHost& TBizFormBase::GetHost() {
    // The cast also gives null for a null page, so a window that is not nested deeply enough
    // throws as well.
    auto* host = dynamic_cast<IBizFormHost*>(HostPage());
    if (!host) throw EFailure("业务窗口不在宿主的页面中");
    return *host;
}

QVariant TBizFormBase::GetLayoutValue() {
    return GetLayoutForm().GetValue(GetLayoutForm().IndexOf(*this));
}

QVariant TBizFormBase::GetLayoutValue2() {
    return GetLayoutForm().GetValue2(GetLayoutForm().IndexOf(*this));
}

bool TBizFormBase::IsActivePage() {
    const QWidget* sheet = parentWidget();
    const auto* pages = sheet ? qobject_cast<QStackedWidget*>(sheet->parentWidget()) : nullptr;
    return pages && pages->currentWidget() == sheet;
}

qintptr TBizFormBase::SendFormMessage(quint32 msg, qintptr wParam, qintptr lParam) {
    return SendWindowMessage(*this, msg, wParam, lParam);
}

bool TBizFormBase::PostFormMessage(quint32 msg, qintptr wParam, qintptr lParam) {
    PostWindowMessage(*this, msg, wParam, lParam);
    return true;
}

int TBizFormBase::RegisterHotKey(int id, quint16 key, quint8 shift) {
    return GetLayoutForm().RegisterHotKey(*this, id, key, shift);
}

int TBizFormBase::UnregisterHotKey(int id) {
    return IsEmbedded() ? GetLayoutForm().UnregisterHotKey(*this, id) : 0;
}

bool TBizFormBase::BeginHandler() {
    if (pumping_ || closed_) return false;
    // Only the outermost handler starts the clock; nested ones share it.
    if (runningHandlers_++ == 0) sinceRepaint_.start();
    return true;
}

void TBizFormBase::EndHandler() {
    // A nested handler that ends takes the count from 2 to 1 and leaves the wish alone. The last
    // one clears it before closing, so one wish closes the layout once.
    if (--runningHandlers_ == 0 && std::exchange(closeWanted_, false) && IsEmbedded()) GetLayoutForm().Close();
}

void TBizFormBase::closeEvent(QCloseEvent* event) {
    closeWanted_ = runningHandlers_ > 0;
    // From an accepted close on, BeginHandler refuses new handlers.
    closed_ = !closeWanted_;
    event->setAccepted(closed_);
}

void TBizFormBase::PumpMessages(QWidget* window) {
    // Puts back the earlier value, not simply false, so a nested pump does not lift the outer
    // one's ban.
    const QScopedValueRollback pumping(pumping_, true);
    const TInputBlock block(*this);
    if (window) {
        // Delivers only what is already posted to that one window; the other branch handles the
        // whole application's events.
        QApplication::sendPostedEvents(window);
    } else {
        QApplication::processEvents();
    }
    sinceRepaint_.start();
}

void TBizFormBase::KeepRepainting() {
    // The clock is valid only once BeginHandler has started it, hence the test of the count first.
    // Called every 10 ms, this pumps about four times a second.
    if (runningHandlers_ > 0 && sinceRepaint_.hasExpired(kRepaintMilliseconds)) PumpMessages();
}

int TBizFormBase::DoLinkage(int, qintptr, int, const QString&, QObject*, const QVariant&) {
    return 0;
}

int TBizFormBase::DoLinkageBuffer(qintptr, int, char*, int) {
    return 0;
}

bool TBizFormBase::event(QEvent* event) {
    TWindowMessage* message = TWindowMessage::From(event);
    // Ordinary Qt events give no message and take the value 0, which leads to the default branch.
    switch (message ? message->Msg : 0) {
    case kMsgClose:
        close();
        return true;
    case kMsgLinkage:
        HandleLinkage(*message);
        return true;
    case kMsgLinkageBuffer:
        HandleLinkageBuffer(*message);
        return true;
    case kMsgNotify:
        HandleNotification(message->WParam, message->LParam);
        return true;
    default:
        return QWidget::event(event);
    }
}

void TBizFormBase::HandleLinkage(TWindowMessage& message) {
    auto* link = reinterpret_cast<TLinkageParam*>(message.LParam);
    // With OwnsData set, the record and its object are freed here even if the handler throws, so
    // DoLinkage must not keep a pointer to either.
    const std::unique_ptr<TLinkageParam> ownedRecord(link->OwnsData ? link : nullptr);
    const std::unique_ptr<QObject> ownedObject(link->OwnsData ? link->Obj : nullptr);
    RunHandler(this, [&] {
        message.Result = DoLinkage(link->Param1, message.WParam, link->Param2, link->Text, link->Obj, link->Value);
    });
}

void TBizFormBase::HandleLinkageBuffer(TWindowMessage& message) {
    // This record has no ownership flag: it and its buffer are deleted here in any case, so the
    // sender must allocate them with new and new[].
    const std::unique_ptr<TLinkageBuffer> record(reinterpret_cast<TLinkageBuffer*>(message.LParam));
    const std::unique_ptr<char[]> buffer(record->Buffer);
    RunHandler(this,
               [&] { message.Result = DoLinkageBuffer(message.WParam, record->First, buffer.get(), record->Second); });
}

void TBizFormBase::HandleNotification(qintptr code, qintptr argument) {
    // A hot key is dropped while a handler runs; the other notifications may nest inside it.
    if (code == ntHotKey && runningHandlers_ > 0) return;
    RunHandler(this, [&] {
        switch (code) {
        case ntInit:
            return DoInit();
        case ntActivate:
            return InitBusiFormUI();
        case ntHotKey:
            return DoHotKey(static_cast<int>(argument));
        case ntSetState:
            return DoSetState(argument != 0);
        case ntCommand10:
            return DoCommand10();
        case ntCommand11:
            return DoCommand11();
        default:
            return;
        }
    });
}

}  // namespace vexa
