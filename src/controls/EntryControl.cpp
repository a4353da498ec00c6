#include "controls/EntryControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>

#include <utility>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Guard.h"

namespace vexa {
namespace {

constexpr const char* kMustNotBeEmpty = "不能为空！";

TEntryControl* AsEntryControl(QWidget* widget) {
    return dynamic_cast<TEntryControl*>(widget);
}

/// The widgets below `root`, in tab order from `start` on.
std::vector<QWidget*> TabOrder(const QWidget& root, const QWidget& start) {
    std::vector<QWidget*> widgets;
    for (QWidget* next = start.nextInFocusChain(); next != &start; next = next->nextInFocusChain()) {
        if (root.isAncestorOf(next)) widgets.push_back(next);
    }
    return widgets;
}

bool IsOffered(const QWidget& widget, const QWidget& root) {
    return widget.isVisibleTo(&root) && widget.isEnabledTo(&root);
}

void FocusVisibly(QWidget& widget) {
    widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);  // or buttons and combos would not show it
    widget.setFocus(Qt::TabFocusReason);
}

}  // namespace

bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QLabel* TEntryControl::Label() const {
    for (QLabel* label : widget_.window()->findChildren<QLabel*>()) {
        if (label->buddy() == &widget_) return label;
    }
    return nullptr;
}

QString TEntryControl::Caption() const {
    const QLabel* label = Label();
    return label ? label->text().remove(':').remove("：").trimmed() : QString();
}

void TEntryControl::SetShown(bool shown) {
    widget_.setVisible(shown);
    if (QLabel* label = Label()) label->setVisible(shown);
}

void TEntryControl::SetOffered(bool offered) {
    ZrSetEnabled(offered);
    SetShown(offered);
}

bool TEntryControl::Refuse(const QString& reason) const {
    StdMessageDlg(Caption() + reason, mtWarning);
    return false;
}

bool TEntryControl::Check() {
    if (OnValidate && !OnValidate()) return false;
    return !IsMissing() || Refuse(kMustNotBeEmpty);
}

bool TEntryControl::Validate() {
    if (validating_) return false;
    if (IsAccepted()) return true;

    const QScopedValueRollback validating(validating_, true);
    bool accepted = false;
    RunHandler(&widget_, [&] { accepted = Check(); });
    state_ = accepted ? TState::Accepted : TState::Refused;
    if (!accepted) RunHandler(&widget_, OnRefuse);
    return accepted;
}

void TEntryControl::ContentChanged(bool raiseEvent) {
    if (validating_) return;
    Invalidate();
    if (raiseEvent) RunHandler(&widget_, OnChange);
}

void TEntryControl::Focus() {
    // A window that is not active gets no focus events, so leaving and entering are noted here as well.
    TEntryControl* previous = AsEntryControl(widget_.window()->focusWidget());
    if (previous && previous != this) previous->entered_ = false;
    FocusVisibly(widget_);
    if (widget_.window()->focusWidget() == &widget_) Enter();
}

void TEntryControl::Refocus() {
    entered_ = true;
    Focus();
    entered_ = widget_.window()->focusWidget() == &widget_;
}

void TEntryControl::Enter() {
    if (!std::exchange(entered_, true)) RunHandler(&widget_, OnEnter);
}

bool TEntryControl::HandleEntryEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return HandleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (!clickedFrom_) Enter();
        return false;
    case QEvent::FocusOut:
        HandleFocusOut(static_cast<QFocusEvent*>(event)->reason());
        return false;
    case QEvent::MouseButtonPress:
        return clickedFrom_ && !ValidateControlClickedFrom();
    default:
        return false;
    }
}

bool TEntryControl::HandleKey(const QKeyEvent& key) {
    if (key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) return false;
    const bool tab = key.key() == Qt::Key_Tab;
    if (key.key() == Qt::Key_Backtab || (tab && key.modifiers().testFlag(Qt::ShiftModifier))) {
        return !IsEmpty() && !Validate();
    }
    if (!tab && !IsEnterKey(key.key())) return false;
    if (key.isAutoRepeat()) return true;  // a key held down must not run through the panel and confirm it

    const QWidget* focusBefore = widget_.window()->focusWidget();
    if (!CompleteInput(key.key())) return true;
    if (!Validate()) {
        Refocus();
    } else if (const QWidget* focus = widget_.window()->focusWidget(); focus == focusBefore || focus == &widget_) {
        PassFocusOn();  // unless a handler has chosen where to go on
    }
    return true;
}

void TEntryControl::HandleFocusOut(Qt::FocusReason reason) {
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    entered_ = false;
    clickedFrom_.clear();

    // Qt moves the focus before it delivers the click; the control that was clicked validates this one then.
    TEntryControl* next = AsEntryControl(QApplication::focusWidget());
    if (reason == Qt::MouseFocusReason && next && !IsEmpty() && !IsAccepted()) next->clickedFrom_ = &widget_;
}

bool TEntryControl::ValidateControlClickedFrom() {
    TEntryControl& previous = *AsEntryControl(std::exchange(clickedFrom_, nullptr));
    previous.entered_ = true;  // it has never really been left
    previous.widget_.setFocus(Qt::OtherFocusReason);
    if (!previous.Validate() || !IsOffered(widget_, *widget_.window())) return false;
    Focus();
    return true;
}

void TEntryControl::PassFocusOn() {
    const QWidget& window = *widget_.window();
    for (QWidget* next : TabOrder(window, widget_)) {
        if ((next->focusPolicy() & Qt::TabFocus) == 0 || next->focusProxy() || !IsOffered(*next, window)) continue;
        if (TEntryControl* control = AsEntryControl(next)) {
            control->Focus();
        } else {
            entered_ = false;
            FocusVisibly(*next);
        }
        return;
    }
}

bool ValidateEntries(QWidget& root) {
    for (QWidget* widget : TabOrder(root, root)) {
        TEntryControl* control = AsEntryControl(widget);
        if (!control || !IsOffered(*widget, root)) continue;
        if (control->IsMissing() ? control->Refuse(kMustNotBeEmpty) : control->Validate()) continue;
        control->Refocus();
        return false;
    }
    return true;
}

void FocusFirstMissingEntry(QWidget& root) {
    for (QWidget* widget : TabOrder(root, *root.window())) {
        TEntryControl* control = AsEntryControl(widget);
        if (control && IsOffered(*widget, root) && control->IsMissing()) return control->Focus();
    }
}

}  // namespace vexa
