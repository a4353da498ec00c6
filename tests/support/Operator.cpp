/*
 * Works widgets with synthetic keys and clicks, and answers modal dialogs from inside the event
 * loop that they block in. TControls looks a control up by name below its root and throws when it
 * is missing, hidden or disabled; key presses go to whatever has the focus. TDialogs filters the
 * application's events, schedules work for each modal dialog that is shown, and hands that work a
 * TControls for the dialog. Expectations are used up in order and must be queued before the call
 * that opens the dialog.
 */
#include "support/Operator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

namespace vexa::test {
namespace {

/// No window manager hands the focus back after a dialog.
void Activate(QWidget& widget) {
    widget.activateWindow();
    QApplication::processEvents();
}

QPoint RowCentre(QTreeView& list, int row) {
    // The click lands in the second column, so a list with a single column is treated as having no
    // such row.
    const QModelIndex index = list.model()->index(row, 1);
    if (!index.isValid()) throw std::logic_error(list.objectName().toStdString() + " has no such row");
    // Scrolling comes first because visualRect depends on the scroll position.
    list.scrollTo(index);
    return list.visualRect(index).center();
}

}  // namespace

void Settle() {
    QApplication::processEvents();
    // processEvents does not reliably carry out deleteLater, so the pending deletions are sent
    // explicitly, for all objects.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget& TControls::Reach(const QString& name) const {
    // Activation also runs the pending events, so the check below sees the state that they leave.
    Activate(*root_);
    if (!IsUsable(name)) throw std::logic_error(name.toStdString() + " is hidden or disabled");
    return Find(name);
}

QString TControls::Text(const QString& name) const {
    const QWidget& widget = Find(name);
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) return combo->currentData().toString();
    // Labels, line edits and buttons share the "text" property; a widget that has neither property
    // gives an empty string.
    return widget.property(widget.inherits("QTextEdit") ? "plainText" : "text").toString();
}

bool TControls::IsUsable(const QString& name) const {
    return Find(name).isVisible() && Find(name).isEnabled();
}

QString TControls::Focused() const {
    // A window remembers its focus widget even while it is not the active one.
    const QWidget* focus = root_->window()->focusWidget();
    return focus ? focus->objectName() : QString();
}

void TControls::Type(const QString& name, const QString& text) const {
    Reach(name).setFocus();
    // The first typed character replaces the selection. Empty text types nothing, so Delete has to
    // remove it.
    Find<QLineEdit>(name).selectAll();
    if (text.isEmpty()) Press(Qt::Key_Delete);
    TypeOn(text);
}

void TControls::Enter(const QString& name, const QString& text) const {
    Type(name, text);
    Press(Qt::Key_Return);
}

void TControls::Choose(const QString& name, const QString& value) const {
    Reach(name).setFocus();
    auto& combo = Find<QComboBox>(name);
    // Without this check an unknown value would give index -1 and silently clear the choice.
    if (combo.findData(value) < 0) throw std::logic_error(name.toStdString() + " has no item " + value.toStdString());
    combo.setCurrentIndex(combo.findData(value));
}

void TControls::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    Activate(*root_);
    QWidget* focus = root_->window()->focusWidget();
    // With no focus widget the key goes to the root, so a dialog can still react to Escape.
    QTest::keyClick(focus ? focus : root_, key, modifiers);
}

void TControls::PressHeld(Qt::Key key) const {
    Activate(*root_);
    QWidget* focus = root_->window()->focusWidget();
    // The last argument marks the press as an automatic repeat. It is sent directly, and no
    // release follows it.
    QKeyEvent repeated(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(focus ? focus : root_, &repeated);
}

void TControls::TypeOn(const QString& text) const {
    for (const QChar c : text) {
        // The character travels as the event's text, so Chinese needs no key code. The focus is
        // looked up for every character, so typing follows it when it moves.
        QTest::sendKeyEvent(QTest::Click, root_->window()->focusWidget(), Qt::Key_unknown, c, Qt::NoModifier);
    }
}

void TControls::Click(const QString& name) const {
    QTest::mouseClick(&Reach(name), Qt::LeftButton);
}

void TControls::DoubleClick(const QString& name) const {
    QTest::mouseDClick(&Reach(name), Qt::LeftButton);
}

void TControls::ShowPage(const QString& name) const {
    QWidget& page = Find(name);
    // A page's parent is the tab widget's inner stack, and the tab widget is the parent of that.
    const auto& pages = *qobject_cast<QTabWidget*>(page.parentWidget()->parentWidget());
    ASSERT_TRUE(pages.isTabVisible(pages.indexOf(&page))) << name;
    Activate(*root_);
    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(pages.indexOf(&page)).center());
}

QString TControls::Header(const QString& name) const {
    const QAbstractItemModel& model = *Find<QTreeView>(name).model();
    QStringList captions;
    for (int i = 0; i < model.columnCount(); ++i) captions << model.headerData(i, Qt::Horizontal).toString();
    return captions.join('|');
}

QStringList TControls::Rows(const QString& name) const {
    const QAbstractItemModel& model = *Find<QTreeView>(name).model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int i = 0; i < model.columnCount(); ++i) cells << model.index(row, i).data().toString();
        rows << cells.join('|');
    }
    return rows;
}

QStringList TControls::Column(const QString& name, const QString& caption) const {
    const qsizetype column = Header(name).split('|').indexOf(caption);
    if (column < 0) throw std::logic_error(name.toStdString() + " has no column " + caption.toStdString());
    QStringList cells;
    // The caption's place in the header picks the cell: the second caption has index 1 and takes
    // section 1. A cell that contains "|" itself would shift the count.
    for (const QString& row : Rows(name)) cells << row.section('|', column, column);
    return cells;
}

void TControls::ClickRow(const QString& name, int row) const {
    auto& list = static_cast<QTreeView&>(Reach(name));
    // Item views receive the mouse through their viewport, and visualRect is in its coordinates.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, row));
}

void TControls::DoubleClickRow(const QString& name, int row) const {
    // This checks that the list is usable and makes the row current before the double click.
    ClickRow(name, row);
    auto& list = Find<QTreeView>(name);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, row));
}

void TControls::Tick(const QString& name, int row) const {
    ClickRow(name, row);
    // Space acts on the current row, which the click has just set.
    Press(Qt::Key_Space);
}

TDialogs::TDialogs() {
    // The filter goes on the application object, so the QApplication must exist before a TDialogs
    // does.
    QApplication::instance()->installEventFilter(this);
}

TDialogs::~TDialogs() {
    for (const auto& [text, work] : expected_) ADD_FAILURE() << "no dialog showed: " << text;
}

void TDialogs::Expect(const QString& text, const QString& button) {
    // The caption is captured by value because the work runs long after this call has returned.
    Expect(text, [button](const TControls& dialog) { EXPECT_TRUE(PressButton(dialog.Root(), button)) << button; });
}

void TDialogs::Expect(const QString& text, TWork work) {
    expected_.emplace_back(text, std::move(work));
}

void TDialogs::ExpectFile(const QString& path) {
    Expect("文件类型", [path](const TControls& controls) {
        // QFileDialog makes accept protected; through QDialog it is public, and the call is still
        // virtual.
        auto& dialog = static_cast<QDialog&>(controls.Root());
        controls.Find<QLineEdit>("fileNameEdit").setText(path);
        path.isEmpty() ? dialog.reject() : dialog.accept();
    });
}

QString TDialogs::TextOf(const QWidget& dialog) {
    // The title comes first, then the visible labels, then the logs, one per line. A box titled
    // "错误" that says "数据包接收失败" gives the two lines joined by a line break, and an expectation may
    // match any part of that.
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) texts << label->text();
    }
    for (const QTextEdit* log : dialog.findChildren<QTextEdit*>()) texts << log->toPlainText();
    return texts.join('\n');
}

bool TDialogs::PressButton(QWidget& dialog, const QString& caption) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        // Comparing only the start lets "确定" also match a caption with a mnemonic behind it, such
        // as "确定(&O)".
        if (!button->isVisible() || !button->isEnabled() || !button->text().startsWith(caption)) continue;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    return false;
}

bool TDialogs::eventFilter(QObject* object, QEvent* event) {
    auto* dialog = event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QDialog*>(object) : nullptr;
    // The work waits for the event loop, when the dialog is fully shown. With the dialog as
    // context, the call is dropped if the dialog is destroyed first.
    if (dialog && dialog->isModal()) QTimer::singleShot(0, dialog, [this, dialog] { Work(*dialog); });
    return false;
}

void TDialogs::Work(QDialog& dialog) {
    // Taken before the work runs, which may change or close the dialog; the failure message below
    // needs it too.
    const QString text = TextOf(dialog);
    Seen << text;

    // Otherwise serves only when nothing is expected. If the front expectation does not match,
    // there is no work, the dialog fails as unexpected, and the expectation stays for a later one.
    TWork work = expected_.empty() ? Otherwise : nullptr;
    if (!expected_.empty() && text.contains(expected_.front().first)) {
        work = std::move(expected_.front().second);
        // Removed before the work runs, so that a dialog opened by that work meets the next
        // expectation.
        expected_.pop_front();
    }
    try {
        // An exception must not travel through Qt's event loop, so it ends here as a test failure.
        if (work) work(TControls(&dialog));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    if (!dialog.isVisible()) return;
    ADD_FAILURE() << (work ? "this dialog stayed open: " : "unexpected dialog: ") << text;
    // Ends the modal loop, without which the test would hang in the call that opened the dialog.
    dialog.reject();
}

}  // namespace vexa::test
