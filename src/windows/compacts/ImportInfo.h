#pragma once

#include <QStringList>

#include <memory>

#include "frame/ModalForm.h"

namespace Ui {
class frmImportInfo;
}

namespace vexa {

/// What a batch of returns or extensions has to report.
struct TResultLists {
    QStringList FailList;
    QStringList PartList;  ///< carried out, but with another quantity or amount than was asked
    QStringList AllList;

    bool IsEmpty() const { return FailList.isEmpty() && PartList.isEmpty() && AllList.isEmpty(); }
};

/// The result log of a batch, which the operator can save.
class TfrmImportInfo : public TModalForm {
    Q_OBJECT

public:
    TfrmImportInfo(QWidget& owner, const TResultLists& lists);
    ~TfrmImportInfo() override;

private:
    void FormShow() override { ShowLists(); }
    void ShowLists();
    void hbtOKClick();
    /// Throws EFailure.
    void SaveToFile(const QString& fileName) const;

    std::unique_ptr<Ui::frmImportInfo> ui_;
    const TResultLists& lists_;
};

}  // namespace vexa
