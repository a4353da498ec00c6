#pragma once

#include <memory>
#include <vector>

#include "frame/ModalForm.h"

namespace Ui {
class frmShowExcuteInfo;
}

namespace vexa {

enum TInfoKind { ikHint = 1, ikWarning = 2, ikError = 3, ikDivider = 4 };

struct TInfo {
    TInfoKind Kind;
    QString Text;  ///< as shown, with its prefix
};

/// The log of an import or a batch, which the operator can save.
class TfrmShowExcuteInfo : public TModalForm {
    Q_OBJECT

public:
    explicit TfrmShowExcuteInfo(QWidget& owner);
    ~TfrmShowExcuteInfo() override;

    // What the save dialog proposes; blank for its own.
    QString SaveFileName;
    QString SaveFilter;

    void AddInfo(const QString& text, TInfoKind kind);
    void SetGetCount(int count) { GetCount = count; }
    void SetDoneCount(int count) { DoneCount = count; }

private:
    void FormShow() override;
    void RenderInfo();
    void btnSaveToFileClick();

    std::unique_ptr<Ui::frmShowExcuteInfo> ui_;
    std::vector<TInfo> Lines;
    int GetCount = 0;
    int DoneCount = 0;
};

}  // namespace vexa
