/*
 * Defines a widget that is at once a tab's content, the host that a business form talks to and the
 * layout that this host returns, so GetLayoutForm and GetWindow both answer with the object
 * itself. It holds at most one form, at index 0, and passes requests for activation and closing
 * outwards as signals.
 */
#pragma once

#include <QPointer>
#include <QShortcut>
#include <QStackedWidget>

#include <map>
#include <memory>

#include "host/Embedding.h"
#include "host/WindowMessage.h"

namespace vexa {

/// One tab of the counter: the container and layout of one business window.
class TLayoutForm : public QWidget, public IBizFormHost, public ILayoutForm {
    Q_OBJECT

public:
    TLayoutForm(int menuId, IBizObjectRegistry& registry, QWidget* parent);
    ~TLayoutForm() override;

    /// The tab sheet, which owns the business window.
    QWidget* Sheet() const { return pages_->widget(0); }
    void Dock(QWidget& form);
    void Notify(TNotification code, qintptr argument = 0);
    bool IsClosed() const { return closed_; }

    ILayoutForm& GetLayoutForm() override { return *this; }
    IBizObjectRegistry& GetObjectRegistry() override { return registry_; }
    void ActivateForm(IBizForm& /*form*/) override { emit ActivationWanted(); }

    QWidget& GetWindow() override { return *this; }
    IBizForm* GetBizForm(int index) override;
    // Without a form GetBizForm(0) is null, which no reference's address equals, so the answer is
    // -1.
    int IndexOf(IBizForm& form) override { return &form == GetBizForm(0) ? 0 : -1; }
    QVariant GetValue(int index) override;
    QVariant GetValue2(int index) override;
    void Close() override;
    int RegisterHotKey(IBizForm& form, int id, quint16 key, quint8 shift) override;
    int UnregisterHotKey(IBizForm& form, int id) override;

signals:
    void ActivationWanted();
    void Closed();

private:
    IBizObjectRegistry& registry_;
    QStackedWidget* pages_;
    QPointer<QWidget> form_;
    // The map is destroyed before QWidget deletes its children, so no shortcut is deleted twice.
    std::map<int, std::unique_ptr<QShortcut>> hotKeys_;
    bool closed_ = false;
};

}  // namespace vexa
