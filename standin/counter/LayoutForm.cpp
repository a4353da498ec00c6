/*
 * Carries one business window through its life in a tab. Dock puts it on the first page of a
 * stack, Notify and the hot keys send it messages, and Close ends the tab once the window agrees.
 * The form is held by a weak pointer, which is null before docking and again after the form is
 * destroyed.
 */
#include "counter/LayoutForm.h"

#include <QVBoxLayout>

namespace vexa {
namespace {

/// The counter knows Esc and the function keys.
int QtKey(quint16 virtualKey) {
    constexpr int kEscape = 27, kF1 = 112, kF12 = 123;
    // Key 116, for example, lies 4 after 112 and becomes Qt::Key_F1 + 4, which is F5.
    if (virtualKey >= kF1 && virtualKey <= kF12) return Qt::Key_F1 + virtualKey - kF1;
    return virtualKey == kEscape ? Qt::Key_Escape : 0;
}

void Fill(QWidget& parent, QWidget& child) {
    auto* layout = new QVBoxLayout(&parent);
    layout->setContentsMargins({});
    layout->addWidget(&child);
}

}  // namespace

TLayoutForm::TLayoutForm(int menuId, IBizObjectRegistry& registry, QWidget* parent)
    : QWidget(parent), registry_(registry), pages_(new QStackedWidget(this)) {
    setObjectName('M' + QString::number(menuId));
    pages_->addWidget(new QWidget);
    Fill(*this, *pages_);
}

TLayoutForm::~TLayoutForm() {
    // Deleted while the members still exist; as a child widget it would otherwise outlive hotKeys_
    // and registry_.
    delete form_;
}

void TLayoutForm::Dock(QWidget& form) {
    form_ = &form;
    Fill(*Sheet(), form);
}

void TLayoutForm::Notify(TNotification code, qintptr argument) {
    if (form_) SendWindowMessage(*form_, kMsgNotify, code, argument);
}

IBizForm* TLayoutForm::GetBizForm(int index) {
    return index == 0 ? dynamic_cast<IBizForm*>(form_.data()) : nullptr;
}

// The two values that this counter keeps of a form: its entry name and its caption.

QVariant TLayoutForm::GetValue(int index) {
    return GetBizForm(index) ? form_->objectName() : QVariant();
}

QVariant TLayoutForm::GetValue2(int index) {
    return GetBizForm(index) ? form_->windowTitle() : QVariant();
}

void TLayoutForm::Close() {
    // A form that refuses to close keeps the tab open, and closed_ limits Closed to one emission.
    if (closed_ || (form_ && !form_->close())) return;
    closed_ = true;
    deleteLater();
    emit Closed();
}

int TLayoutForm::RegisterHotKey(IBizForm& /*form*/, int id, quint16 key, quint8 /*shift*/) {
    if (QtKey(key) == 0) return -1;
    auto shortcut = std::make_unique<QShortcut>(QKeySequence(QtKey(key)), this);
    shortcut->setAutoRepeat(false);
    connect(shortcut.get(), &QShortcut::activated, this, [this, id] { Notify(ntHotKey, id); });
    // Registering an id again deletes its earlier shortcut.
    hotKeys_[id] = std::move(shortcut);
    return 0;
}

int TLayoutForm::UnregisterHotKey(IBizForm& /*form*/, int id) {
    std::erase_if(hotKeys_, [id](const auto& hotKey) { return id == -1 || hotKey.first == id; });
    return 0;
}

}  // namespace vexa
