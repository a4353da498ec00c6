/*
 * Runs the import page, from choosing a workbook to filing its rows. btnImportClick has the sheet
 * read and checked, which leaves the accepted rows in ImportList, and SaveImportedRows later sends
 * them as one batch. What differs between the windows comes from importKind_: the sheet layout,
 * the row check and the batch format. HasImportRows remembers whether saving is on offer while the
 * operator changes pages.
 */
#include <utility>

#include "frame/ShowExcuteInfo.h"
#include "frame/WaitQuery.h"
#include "windows/applications/ApplyForm.h"

namespace vexa {

void TApplyForm::ApplyPageChanged(bool importPage) {
    controls_.pnlExcute->setHidden(importPage);
    controls_.Import->setVisible(importPage);
    // One button serves both pages. On the import page it saves, and is enabled only while there
    // are rows on offer.
    controls_.btnOK->setText(importPage ? "保存" : "确定");
    controls_.btnOK->setEnabled(!importPage || HasImportRows);
}

void TApplyForm::OfferSave(bool offered) {
    HasImportRows = offered;
    controls_.btnOK->setEnabled(offered);
}

void TApplyForm::btnImportClick() {
    // The checks get copies of the window's objects; PrepareImport may add the market parameters
    // to them or call the import off.
    TImportChecks checks{*Fund, *ClientInfo, *StkHolder, *Margin, VexaApply, InitDate};
    if (!PrepareImport(checks)) return;

    const QString fileName = AskFileToOpen({.Filter = "EXCEL(*.xls;*.xlsx)|*.xls;*.xlsx", .DefaultExt = "xls"});
    if (fileName.isEmpty()) return;
    const QString question = "确认使用 " + fileName + " 批量导入" + importKind_.Subject + "申请信息？";
    if (MsgBox(question, "确认", kButtonsOkCancel | kIconQuestion) != mrOk) return;

    // Emptied only after the operator has agreed, so that cancelling keeps the earlier rows, while
    // a failed read cannot leave them to be saved.
    ImportList.clear();
    ShowImportedRows();
    const auto readCount = ImportFromExcel(fileName, checks);
    if (!readCount) return OfferSave(false);

    ShowImportedRows();
    ShowLog(checks.ErrorLines, *readCount, static_cast<int>(ImportList.size()));
    if (!ImportList.empty()) OfferSave(true);
}

/// Gives the number of rows read; empty, with no row kept, after a failure that the operator has been told about.
std::optional<int> TApplyForm::ImportFromExcel(const QString& fileName, TImportChecks& checks) {
    // Stays in force when the sheet has the right titles but no row below them.
    const char* failure = "竞价申请信息记录不存在，请检查！";
    try {
        const auto hourglass = ScopedHourglass();
        const TWorksheet sheet = ReadFirstWorksheet(fileName);
        if (!HasTitles(sheet, importKind_.Sheet)) {
            failure = "文件格式不正确，请检查！";
        } else if (sheet.RowCount() > 1) {
            return ReadRows(sheet, checks);
        }
    } catch (const EWorkbookError&) {
        failure = "文件读取失败，请检查！";
    } catch (const std::runtime_error&) {
        failure = "文件导入失败，请检查数据格式！";
    }
    // Shown after the try block, when the hourglass has gone out of scope.
    StdMessageDlg(failure, mtWarning);
    return std::nullopt;
}

int TApplyForm::ReadRows(const TWorksheet& sheet, TImportChecks& checks) {
    TVexaPreApplyList accepted;
    int readCount = 0;
    KeepClientContext([&] {
        // A row that ends the data is not counted: with data in rows 2 and 3 and row 4 blank, the
        // result is 2.
        for (int r = 2; r <= sheet.RowCount(); ++r, ++readCount) {
            TImportRow row = ReadImportRow(sheet, importKind_.Sheet, r);
            if (IsEndOfData(row)) break;
            if (std::invoke(importKind_.CheckImportRow, checks, row))
                accepted.push_back(std::make_shared<TVexaPreApply>(row));
            KeepRepainting();
        }
    });
    // Replaced only after the whole sheet has been read, so an exception half way keeps none of
    // its rows.
    ImportList = std::move(accepted);
    return readCount;
}

void TApplyForm::SaveImportedRows() {
    // Taken out first, so that whatever happens they cannot be sent a second time.
    const TVexaPreApplyList rows = std::exchange(ImportList, {});
    if (rows.empty()) {
        MsgBox(importKind_.Subject + QString("利率没有数据，无需保存!"), "提示", kButtonOk);
    } else {
        const QStringList errorLines = SubmitImportedRows(*this, importKind_.Batch, rows);
        const int fetched = static_cast<int>(rows.size());
        // SubmitImportedRows gives one line for each application that failed, so 10 rows with 3
        // lines count as 7 processed.
        const int processed = std::max(fetched - static_cast<int>(errorLines.size()), 0);
        ShowLog(errorLines, fetched, processed);
        if (processed > 0) OfferSave(false);
    }
    ShowImportedRows();
}

void TApplyForm::ShowLog(const QStringList& errorLines, int fetched, int processed) {
    TfrmShowExcuteInfo log(*this);
    log.setWindowTitle("执行日志");
    log.SaveFileName = importKind_.Subject + ("申请执行日志_" + QString::number(InitDate));
    log.SaveFilter = "日志文件(*.log)|*.log|所有文件(*.*)|*.*";
    if (errorLines.isEmpty()) log.AddInfo("操作成功！", ikHint);
    for (const QString& line : errorLines) log.AddInfo(line, ikError);
    log.SetGetCount(fetched);
    log.SetDoneCount(processed);
    log.ShowModal();
}

}  // namespace vexa
