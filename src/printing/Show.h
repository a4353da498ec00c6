#pragma once

#include <memory>

#include "frame/ModalForm.h"

namespace Ui {
class frmShow;
}

namespace vexa {

/// Shows a voucher as text, to be printed or saved.
class TfrmShow : public TModalForm {
    Q_OBJECT

public:
    TfrmShow();
    ~TfrmShow() override;

    /// The section of the settings that belongs to this kind of voucher; blank for none.
    QString Section;

    void SetLines(const QStringList& lines);

    /// Sets the line printer's mode and, in the driver mode, its font and printer. Always true.
    bool PreparePrinter(const QString& section);
    void RestorePrinter();

private:
    QStringList Lines() const;
    void btnPrintToFileClick();
    void btnPrintClick();
    void btnCancelClick();

    std::unique_ptr<Ui::frmShow> ui_;
    int SavedPrinterIndex = 0;
};

}  // namespace vexa
