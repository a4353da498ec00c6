#include "frame/ShowExcuteInfo.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

#include "frame/Tools.h"
#include "platform/TextFile.h"
#include "ui_frmShowExcuteInfo.h"

namespace vexa {

TfrmShowExcuteInfo::TfrmShowExcuteInfo(QWidget& owner)
    : TModalForm(&owner), ui_(std::make_unique<Ui::frmShowExcuteInfo>()) {
    ui_->setupUi(this);
    ui_->btnSaveToFile->OnClick = [this] { btnSaveToFileClick(); };
    ui_->btnCancel->OnClick = [this] { done(mrCancel); };
    AddInfo(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat), ikHint);
}

TfrmShowExcuteInfo::~TfrmShowExcuteInfo() = default;

void TfrmShowExcuteInfo::AddInfo(const QString& text, TInfoKind kind) {
    const char* prefix = kind == ikWarning ? "[警告]:" : kind == ikError ? "[错误]:" : "[提示]:";
    Lines.push_back({kind, kind == ikDivider ? QString(69, '-') : prefix + text});
}

void TfrmShowExcuteInfo::FormShow() {
    RenderInfo();
    ui_->lblgetNum->setNum(GetCount);
    ui_->lblDoneNum->setNum(DoneCount);
    ui_->btnCancel->setFocus();
}

void TfrmShowExcuteInfo::RenderInfo() {
    const QColor olive(0x80, 0x80, 0x04);
    std::vector<TLogLine> shown;
    for (const auto& [kind, text] : Lines) {
        shown.push_back({text, kind == ikWarning ? olive : kind == ikError ? Qt::red : Qt::black});
    }
    ui_->rtfShow->ShowLines(shown);
    ui_->lblwarningNum->setNum(static_cast<int>(std::ranges::count(Lines, ikWarning, &TInfo::Kind)));
    ui_->lblErrorNum->setNum(static_cast<int>(std::ranges::count(Lines, ikError, &TInfo::Kind)));
}

void TfrmShowExcuteInfo::btnSaveToFileClick() {
    const QString fileName = AskFileToSave({.Filter = IsBlank(SaveFilter) ? "文本文件|*.txt" : SaveFilter,
                                            .DefaultExt = "txt",
                                            .FileName = SaveFileName.trimmed()});
    if (fileName.isEmpty()) return;
    WriteTextFile(fileName, ui_->rtfShow->DisplayedLines());
    done(mrCancel);
}

}  // namespace vexa
