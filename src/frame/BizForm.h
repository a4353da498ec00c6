#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "host/Embedding.h"
#include "host/WindowMessage.h"
#include "platform/Guard.h"

namespace vexa {

/// The root of every business window: what the host sees of it, and the rules that keep its handlers apart. While a
/// handler waits the window takes no input, and it closes only when no handler is running.
class TBizFormBase : public QWidget, public IBizForm, public IHandlerOwner {
    Q_OBJECT

public:
    explicit TBizFormBase(QWidget* owner);
    ~TBizFormBase() override;

    QWidget& GetForm() override { return *this; }
    IBizFormHost& GetHost() override;
    ILayoutForm& GetLayoutForm() override { return GetHost().GetLayoutForm(); }
    IBizObjectRegistry& GetObjectRegistry() override { return GetHost().GetObjectRegistry(); }
    QVariant GetLayoutValue() override;
    QVariant GetLayoutValue2() override;
    bool IsActivePage() override;
    void SetParam(const QString& param) override { param_ = param; }
    QString GetParam() override { return param_; }
    qintptr SendFormMessage(quint32 msg, qintptr wParam, qintptr lParam) override;
    bool PostFormMessage(quint32 msg, qintptr wParam, qintptr lParam) override;
    int RegisterHotKey(int id, quint16 key, quint8 shift) override;
    int UnregisterHotKey(int id) override;
    void ActivateInHost() override { GetHost().ActivateForm(*this); }

    bool BeginHandler() override;
    void EndHandler() override;

    /// Lets the application, or only `window`, handle its pending events. Meanwhile this window and its dialogs take
    /// no input and run no handler, so what the operator clicked or typed at them while they were busy is dropped.
    void PumpMessages(QWidget* window = nullptr);
    /// For a handler that goes on for long: pumps the messages a few times a second, however often it is called.
    void KeepRepainting();

protected:
    virtual int DoLinkage(int param1, qintptr wParam, int param2, const QString& text, QObject* obj,
                          const QVariant& value);
    virtual int DoLinkageBuffer(qintptr wParam, int first, char* buffer, int second);
    virtual void DoInit() {}
    virtual void DoHotKey(int /*id*/) {}
    virtual void DoSetState(bool /*state*/) {}
    virtual void InitBusiFormUI() {}
    virtual void DoCommand10() {}
    virtual void DoCommand11() {}

    /// The host's container, three parents up; null when the window is not that deep.
    QWidget* HostPage() const;
    bool IsEmbedded() const { return dynamic_cast<IBizFormHost*>(HostPage()) != nullptr; }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void HandleLinkage(TWindowMessage& message);
    void HandleLinkageBuffer(TWindowMessage& message);
    void HandleNotification(qintptr code, qintptr argument);

    QString param_;
    int runningHandlers_ = 0;
    bool pumping_ = false;
    bool closeWanted_ = false;
    bool closed_ = false;
    QElapsedTimer sinceRepaint_;
};

}  // namespace vexa
