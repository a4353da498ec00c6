#include "frame/ModalForm.h"

#include <QLayout>
#include <QScreen>

namespace vexa {

TModalForm::TModalForm(QWidget* owner) : QDialog(owner) {}

TModalResult TModalForm::ShowModal() {
    FormShow();
    if (layout()) layout()->activate();
    move(screen()->availableGeometry().center() - rect().center());
    const int result = ExecuteDialog(*this);
    return result == QDialog::Rejected ? mrCancel : static_cast<TModalResult>(result);
}

}  // namespace vexa
