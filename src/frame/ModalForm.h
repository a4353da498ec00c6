#pragma once

#include <QDialog>

#include "platform/Dialogs.h"

namespace vexa {

/// The base of the module's dialogs. Closed with `done(result)`; Esc and the window's own close button give mrCancel.
class TModalForm : public QDialog {
    Q_OBJECT

public:
    explicit TModalForm(QWidget* owner);

    /// Runs FormShow, and then the dialog, in the middle of the screen.
    TModalResult ShowModal();

protected:
    /// Runs before the dialog appears. An exception reaches the caller of ShowModal, and nothing is shown.
    virtual void FormShow() {}
};

}  // namespace vexa
