/*
 * Builds modal Qt dialogs for messages, text input and file or folder choice, each parented to
 * ActiveWindow, and runs them through ExecuteDialog, which adjusts the cursor and filters keys for
 * as long as the dialog is open. For a standard message, the type selects flags and a title, the
 * flags select icon and buttons, and the clicked button becomes the result. For a file, the filter
 * string is first rewritten into Qt's name filters.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <array>

#include "platform/Guard.h"

namespace vexa {
namespace {

QMessageBox::Icon IconOf(int flags) {
    constexpr std::array kIcons{QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question, QMessageBox::Warning,
                                QMessageBox::Information};
    // Bits 4 to 6 are the icon's index: kIconWarning is 48, and 48 / 16 = 3 picks Warning. An
    // index above 4 makes at() throw.
    return kIcons.at((flags & 0x70) / 16);
}

QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Parts are taken in pairs, so a description left without patterns at the end is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        // A description that already ends in its patterns would show them twice:
        // "Text(*.txt;*.csv)|*.txt;*.csv" becomes "Text (*.txt *.csv)".
        const QString description = QString(parts[i]).remove("(" + parts[i + 1] + ")");
        filters << description + " (" + patterns + ")";
    }
    return filters;
}

QString AskFile(const TFileDialog& settings, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(ActiveWindow(), settings.Title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(settings.Filter));
    dialog.setDefaultSuffix(settings.DefaultExt);
    dialog.selectFile(settings.FileName);
    return ExecuteDialog(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

/// Enter that repeats because it is held down, perhaps since it opened the dialog, must not answer it unread.
class THeldEnterFilter : public QObject {
protected:
    // Returning true swallows the event. The first press of Enter is no repeat and passes.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        return key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    }
};

}  // namespace

int ExecuteDialog(QDialog& dialog) {
    const bool underHourglass = QApplication::overrideCursor() != nullptr;
    // The arrow is pushed on top of the hourglass only if there is one, so the restore below must
    // stand under the same condition: it takes off the arrow and the hourglass shows again.
    if (underHourglass) QApplication::setOverrideCursor(Qt::ArrowCursor);
    THeldEnterFilter heldEnter;
    // Installed on the application, the filter sees key presses before whichever control of the
    // dialog has the focus.
    QApplication::instance()->installEventFilter(&heldEnter);
    const int result = dialog.exec();
    QApplication::instance()->removeEventFilter(&heldEnter);
    if (underHourglass) QApplication::restoreOverrideCursor();
    return result;
}

TModalResult ShowMessageBox(const QString& text, const QString& caption, int flags) {
    QMessageBox box(IconOf(flags), caption, {}, QMessageBox::NoButton, ActiveWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);

    const bool yesNo = (flags & 0xF) == kButtonsYesNo;
    QPushButton* first = box.addButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    QPushButton* second = first;
    // With a lone OK button, second stays equal to first, so Escape and the default button both
    // lead to it.
    if ((flags & 0xF) != kButtonOk) second = box.addButton(yesNo ? QMessageBox::No : QMessageBox::Cancel);
    box.setDefaultButton((flags & kDefaultSecondButton) != 0 ? second : first);
    box.setEscapeButton(second);
    ExecuteDialog(box);

    // Closing the box by Escape counts as a click on second. The test for a single button makes
    // that mrOk instead of mrCancel.
    if (box.clickedButton() == first || second == first) return yesNo ? mrYes : mrOk;
    return yesNo ? mrNo : mrCancel;
}

QString DialogTitle(TMsgDlgType type) {
    constexpr std::array kTitles{"警告", "错误", "信息", "确认"};
    // mtCustom has no entry in the table, so it must be handled before at().
    return type == mtCustom ? QApplication::applicationDisplayName() : kTitles.at(type);
}

TModalResult StdMessageDlg(const QString& text, TMsgDlgType type) {
    // Indexed by TMsgDlgType, so the order must follow that enum: mtConfirmation is 3 and gets the
    // question icon with Yes and No.
    constexpr std::array kFlags{kIconWarning, kIconError, kIconInformation, kIconQuestion | kButtonsYesNo, kButtonOk};
    return ShowMessageBox(text, DialogTitle(type), kFlags.at(type));
}

std::optional<QString> AskText(const QString& prompt, const QString& proposal) {
    QInputDialog dialog(ActiveWindow());
    dialog.setWindowTitle(DialogTitle(mtCustom));
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposal);
    // An accepted empty line is an empty text, distinct from the nullopt of a cancel.
    return ExecuteDialog(dialog) == QDialog::Accepted ? std::optional(dialog.textValue()) : std::nullopt;
}

QString AskFileToOpen(const TFileDialog& settings) {
    return AskFile(settings, QFileDialog::AcceptOpen);
}

QString AskFileToSave(const TFileDialog& settings) {
    return AskFile(settings, QFileDialog::AcceptSave);
}

QString AskFolder(const QString& title) {
    QFileDialog dialog(ActiveWindow(), title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return ExecuteDialog(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace vexa
