#pragma once

#include <QFlags>
#include <QLabel>

#include <memory>

#include "frame/ModalForm.h"

namespace vexa {

enum TMsgDlgBtn {
    mbYes = 1 << 0,
    mbNo = 1 << 1,
    mbOK = 1 << 2,
    mbCancel = 1 << 3,
    mbAbort = 1 << 4,
    mbRetry = 1 << 5,
    mbIgnore = 1 << 6,
    mbAll = 1 << 7,
    mbNoToAll = 1 << 8,
    mbYesToAll = 1 << 9,
    mbHelp = 1 << 10,
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

/// The module's own message dialog, with Chinese titles and buttons. Ctrl+C copies it as text.
class TMessageForm : public TModalForm {
    Q_OBJECT

public:
    TMessageForm(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons);

    int HelpContext = 0;

    QString GetFormText() const;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* CreateText(const QString& msg, TMsgDlgType dlgType);
    QLayout* CreateButtons(TMsgDlgButtons buttons);
    void ShowHelp();
    // Dialog units: a quarter of the font's average width, and an eighth of its height.
    int UnitsAcross(int units) const;
    int UnitsDown(int units) const;

    QLabel* Message = nullptr;
    TModalResult escapeResult_ = mrCancel;
};

std::unique_ptr<TMessageForm> CreateMessageDialog(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons);
TModalResult MessageDlg(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons = mbOK, int helpCtx = 0);

/// Warns with MessageDlg and gives false: how a check refuses.
bool RefuseWith(const QString& msg);
/// Asks with MessageDlg; true for Yes.
bool Confirm(const QString& question);

}  // namespace vexa
