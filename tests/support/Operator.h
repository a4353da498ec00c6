#pragma once

#include <QDialog>
#include <QLineEdit>

#include <deque>
#include <functional>

#include "support/Testing.h"

// Plays the operator: finds controls by name, works them by key and click, and answers modal dialogs.

namespace vexa::test {

/// The controls of one window or dialog. Working one that is hidden or disabled fails the test.
class TControls {
public:
    explicit TControls(QWidget* root = nullptr) : root_(root) {}

    template <class Widget = QWidget>
    Widget& Find(const QString& name) const {
        auto* widget = root_->findChild<Widget*>(name);
        if (!widget) throw std::logic_error("no control " + name.toStdString());
        return *widget;
    }

    /// Of a label, edit, log or button; of a combo, its chosen value.
    QString Text(const QString& name) const;
    /// Visible and enabled.
    bool IsUsable(const QString& name) const;
    /// The name of the control that has the focus.
    QString Focused() const;

    /// Moves the focus as the program would, so nothing is validated, and replaces the text by typing.
    void Type(const QString& name, const QString& text) const;
    /// Types the text and presses Enter.
    void Enter(const QString& name, const QString& text) const;
    /// Chooses a combo's item by its value.
    void Choose(const QString& name, const QString& value) const;
    /// Presses a key, or types, where the focus is.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    /// A key that repeats where the focus is, since it is held down.
    void PressHeld(Qt::Key key) const;
    void TypeOn(const QString& text) const;
    void Click(const QString& name) const;
    void DoubleClick(const QString& name) const;
    /// Clicks the tab of a page.
    void ShowPage(const QString& name) const;

    /// A list's captions, and its rows, each as its cells joined by "|".
    QString Header(const QString& name) const;
    QStringList Rows(const QString& name) const;
    QStringList Column(const QString& name, const QString& caption) const;
    void ClickRow(const QString& name, int row) const;
    void DoubleClickRow(const QString& name, int row) const;
    /// Changes a row's tick.
    void Tick(const QString& name, int row) const;

    QWidget& Root() const { return *root_; }

protected:
    QWidget* root_;

private:
    QWidget& Reach(const QString& name) const;
};

/// Watches for modal dialogs. One that is not the next expected, or one that stays open, fails the test and is closed.
class TDialogs : public QObject {
public:
    using TWork = std::function<void(const TControls& dialog)>;

    TDialogs();
    ~TDialogs() override;

    /// The next dialog shows this text, as a part of its title, labels or log, and `button` is pressed.
    void Expect(const QString& text, const QString& button = "确定");
    /// The same for a dialog that `work` fills in and closes. Dialogs that open meanwhile are expected after it.
    void Expect(const QString& text, TWork work);
    /// The next dialog asks for a file or folder; an empty path cancels it.
    void ExpectFile(const QString& path);

    /// When set, it works the dialogs that come while none is expected.
    TWork Otherwise;
    /// The text of every dialog so far.
    QStringList Seen;

    static QString TextOf(const QWidget& dialog);
    /// False when the dialog has no such button.
    static bool PressButton(QWidget& dialog, const QString& caption);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Work(QDialog& dialog);

    std::deque<std::pair<QString, TWork>> expected_;
};

/// Handles the pending events, deletions among them.
void Settle();

}  // namespace vexa::test
