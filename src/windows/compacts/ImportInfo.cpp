/*
 * Shows the outcome of a batch as a coloured log and writes it to a text file on request. The file
 * is made from the text in the control, not from the lists, so it holds what is on screen. The
 * lists are held by reference and must outlive the form.
 */
#include "windows/compacts/ImportInfo.h"

#include <QDateTime>
#include <QDir>

#include "platform/TextFile.h"
#include "ui_frmImportInfo.h"

namespace vexa {

TfrmImportInfo::TfrmImportInfo(QWidget& owner, const TResultLists& lists)
    : TModalForm(&owner), ui_(std::make_unique<Ui::frmImportInfo>()), lists_(lists) {
    ui_->setupUi(this);
    ui_->hbtOK->OnClick = [this] { hbtOKClick(); };
    ui_->hbtCancel->OnClick = [this] { done(mrCancel); };
    ui_->hbtCancel->setFocus();
}

// Defined here because the unique_ptr needs the complete Ui::frmImportInfo to delete it, and the
// header only declares that class.
TfrmImportInfo::~TfrmImportInfo() = default;

void TfrmImportInfo::ShowLists() {
    std::vector<TLogLine> shown;
    const auto addSection = [&](const QString& heading, const QStringList& lines, const QColor& colour) {
        if (lines.isEmpty()) return;
        shown.push_back({heading, colour});
        for (const QString& line : lines) shown.push_back({line, colour});
        shown.push_back({" ", colour});
    };
    addSection("批量导入所有记录信息：", lists_.AllList, Qt::black);
    addSection("批量导入部分成功记录信息：", lists_.PartList, Qt::blue);
    addSection("批量导入失败记录信息：", lists_.FailList, Qt::red);
    ui_->redtImportInfo->ShowLines(shown);
}

void TfrmImportInfo::hbtOKClick() {
    const QString folder = AskFolder("请选择一个文件夹");
    if (folder.isEmpty()) return;
    const QString fileName = QDir(folder).filePath(QDateTime::currentDateTime().toString("yyyyMMddHHmmss") + ".txt");
    // If this throws, the success message and done are skipped.
    SaveToFile(fileName);
    StdMessageDlg("保存成功" + fileName, mtInformation);
    done(mrOk);
}

void TfrmImportInfo::SaveToFile(const QString& fileName) const {
    WriteTextFile(fileName, ui_->redtImportInfo->toPlainText().split('\n'));
}

}  // namespace vexa
