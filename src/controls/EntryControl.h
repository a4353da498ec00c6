#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QLabel;

namespace vexa {

/// What the edits and the combo box share: the validation rule.
///
/// A control is accepted once its OnValidate has accepted it, until its content changes; what its own validation
/// writes into it is no change. Enter, Tab and a click into another entry control validate a control that is not yet
/// accepted, and a refusal keeps the focus. Nothing else that moves the focus validates anything.
class TEntryControl {
public:
    virtual ~TEntryControl() = default;

    std::function<bool()> OnValidate;  ///< true accepts; a refusal shows its own message
    std::function<void()> OnRefuse;    ///< follows a validation that has refused, for whatever reason
    std::function<void()> OnChange;
    std::function<void()> OnEnter;
    bool Nullable = false;

    virtual bool IsEmpty() const = 0;
    bool IsMissing() const { return IsEmpty() && !Nullable; }
    /// The text of the label whose buddy this control is.
    virtual QString Caption() const;

    /// Validates the control unless it is accepted already.
    bool Validate();
    bool IsAccepted() const { return state_ == TState::Accepted; }
    /// Whether the content has changed since it was last accepted or refused.
    bool IsUnchecked() const { return state_ == TState::Unchecked; }
    /// For a control whose check depends on something that has changed.
    void Invalidate() { state_ = TState::Unchecked; }
    /// For content that the program has written and checked itself.
    void MarkAccepted() { state_ = TState::Accepted; }

    void Focus();
    /// Gives the focus back after a refusal. That is no entering: OnEnter does not run, and the refused content stays
    /// for the operator to correct.
    void Refocus();
    void ZrSetEnabled(bool enabled) { widget_.setEnabled(enabled); }
    /// Shows or hides the control together with its label.
    void SetShown(bool shown);
    /// Shown and enabled, or hidden and disabled.
    void SetOffered(bool offered);

protected:
    explicit TEntryControl(QWidget& widget) : widget_(widget) {}

    /// To be called first in the widget's event(); true when the event is dealt with.
    bool HandleEntryEvent(QEvent* event);
    void ContentChanged(bool raiseEvent);
    bool IsValidating() const { return validating_; }
    /// Shows the caption and the reason, and gives false.
    bool Refuse(const QString& reason) const;

    /// The control's own tests and its OnValidate.
    virtual bool Check();
    /// The operator has pressed Enter or Tab; false when there is nothing to validate after all.
    virtual bool CompleteInput(int /*key*/) { return true; }

private:
    enum class TState { Unchecked, Refused, Accepted };

    QLabel* Label() const;
    void Enter();
    bool HandleKey(const QKeyEvent& key);
    void HandleFocusOut(Qt::FocusReason reason);
    bool ValidateControlClickedFrom();
    void PassFocusOn();

    QWidget& widget_;
    TState state_ = TState::Unchecked;
    bool validating_ = false;
    bool entered_ = false;
    QPointer<QWidget> clickedFrom_;

    friend bool ValidateEntries(QWidget& root);
};

/// What a button that confirms the entries does first: validates, in tab order, each visible and enabled control
/// below `root`. It stops at the first refusal and focuses that control.
bool ValidateEntries(QWidget& root);

/// Focuses the first control below `root` that the operator has yet to fill.
void FocusFirstMissingEntry(QWidget& root);

bool IsEnterKey(int key);

}  // namespace vexa
