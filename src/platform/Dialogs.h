#pragma once

#include <QString>

#include <optional>

class QDialog;

// The system's own dialogs: message boxes, the input box, the choice of a file or folder. All lie over the active
// window.

namespace vexa {

/// How a dialog was closed.
enum TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

// Message box flags: one set of buttons, at most one icon, and which button is the default.
constexpr int kButtonOk = 0;
constexpr int kButtonsOkCancel = 1;
constexpr int kButtonsYesNo = 4;
constexpr int kIconError = 16;
constexpr int kIconQuestion = 32;
constexpr int kIconWarning = 48;
constexpr int kIconInformation = 64;
constexpr int kDefaultSecondButton = 256;

/// Runs a dialog modally, with the normal cursor also in the middle of a long run.
int ExecuteDialog(QDialog& dialog);

/// Shows the text as it is, never as markup.
TModalResult ShowMessageBox(const QString& text, const QString& caption, int flags);

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

QString DialogTitle(TMsgDlgType type);

/// The standard message dialog, titled by its type. A confirmation has Yes and No, every other type OK.
TModalResult StdMessageDlg(const QString& text, TMsgDlgType type);

/// Asks for one line, under the application's title; nothing when the operator cancels.
std::optional<QString> AskText(const QString& prompt, const QString& proposal);

struct TFileDialog {
    QString Title;
    QString Filter;  ///< pairs of a description and its patterns: "文本文件|*.txt|所有文件|*.*"
    QString DefaultExt;
    QString FileName;
};

// Each gives an empty text when the operator cancels.
QString AskFileToOpen(const TFileDialog& settings);
QString AskFileToSave(const TFileDialog& settings);
QString AskFolder(const QString& title);

}  // namespace vexa
