#include "identity/OpenScan.h"

#include <QDir>

#include <algorithm>

#include "frame/Tools.h"
#include "host/ArchiveModule.h"
#include "platform/Paths.h"

namespace vexa {
namespace {

// The back office lists a client's images in two archives.
constexpr int kQueryImages = 703034;
constexpr int kQueryFurtherImages = 493012;
constexpr int kRecordScan = 703067;

void ReadImageRow(const TAnswer& answer, TOpenScan& item) {
    answer.Read({
        {"image_no", &item.ImageNo},
        {"image_set", &item.ImageSet},
        {"client_id", &item.ClientId},
        {"up_flag", &item.UpFlag},
        {"branch_no", &item.BranchNo},
        {"file_md5", &item.FileMd5},
        {"password_flag", &item.PasswordFlag},
    });
    item.RemoteFile = answer.Text("efile_dir") + answer.Text("file_path");
}

}  // namespace

bool TOpenScan::GetImageConfig() {
    auto* getConfig = module_.Find<decltype(::GetImageConfig)>("GetImageConfig");
    std::int32_t width = 0;
    std::int32_t height = 0;
    return getConfig && getConfig(form_, ImageNo, ImageSet, FileFormat, width, height);
}

bool TOpenScan::ScanImage(QChar mode) {
    auto* scan = module_.Find<decltype(Scan)>("Scan");
    if (!scan) return false;
    if (!Downloaded && !Scanned) QFile::remove(NativePath(LocalFile));  // left behind by an earlier run

    QString id;
    if (!scan(form_, ImageNo, BranchNo, ClientId, LocalFile, ImageSet, FileFormat, id, mode)) return false;
    ScanImageId = id;
    Scanned = true;
    return true;
}

void TOpenScan::DownloadImage() {
    auto* download = module_.Find<decltype(DownLoadImage)>("DownLoadImage");
    Downloaded =
        download && download(form_, UpFlag, BranchNo, '1', ImageSet, PasswordFlag, RemoteFile, FileMd5, LocalFile);
}

bool TOpenScan::SaveScanRecord() {
    return form_.Call(kRecordScan,
                      {Str("client_id", 18, ClientId), Str("image_no", 2, ImageNo), Int("branch_no", BranchNo),
                       Str("scanimage_id", 32, ScanImageId), Str("remark", 2000, " ")});
}

TOpenScanList::TOpenScanList(TBusiForm& owner) : form_(owner), module_(HostDir() + "Trade\\Biz\\c_lurvane.dll") {
    if (!module_.IsLoaded()) StdMessageDlg("找不到档案公用模块，请和管理员联系！", mtWarning);
}

bool TOpenScanList::GetImageCacheId(const QString& clientId, QString& cacheId) {
    auto* getCacheId = module_.Find<decltype(::GetImageCacheId)>("GetImageCacheId");
    if (!getCacheId || !getCacheId(form_, clientId, cacheId_)) return false;
    cacheId = cacheId_;
    return true;
}

void TOpenScanList::SetScanParams(const QString& cacheId, const QString& clientId, int branchNo) {
    cacheId_ = cacheId;
    clientId_ = clientId;
    branchNo_ = branchNo;
    for (const auto& item : items_) {
        item->ClientId = clientId;
        item->BranchNo = branchNo;
    }
}

void TOpenScanList::LoadImages(const QString& imageNos) {
    items_.clear();
    if (QueryImages(kQueryImages, imageNos)) QueryImages(kQueryFurtherImages, imageNos);
}

bool TOpenScanList::QueryImages(int functionId, const QString& imageNos) {
    if (!form_.Call(functionId, {Str("client_id", 18, clientId_)})) return false;
    const TAnswer answer = form_.Answer();
    answer.ForEachRow([&] {
        const QString imageNo = answer.Text("image_no");
        if (imageNo.isEmpty() || !imageNos.contains(imageNo)) return;
        ReadImageRow(answer, *items_.emplace_back(std::make_unique<TOpenScan>(form_, module_)));
    });
    for (const auto& item : items_) item->DownloadImage();
    return true;
}

TOpenScan* TOpenScanList::FindByImageNo(const QString& imageNo) const {
    const auto item = std::ranges::find(items_, imageNo, &TOpenScan::ImageNo);
    return item == items_.end() ? nullptr : item->get();
}

bool TOpenScanList::ScanImage(const QString& imageNo, QChar mode) {
    if (TOpenScan* item = FindByImageNo(imageNo)) return Capture(*item, mode);

    auto item = std::make_unique<TOpenScan>(form_, module_);
    item->ImageNo = imageNo;
    item->ClientId = clientId_;
    if (!Capture(*item, mode)) return false;
    items_.push_back(std::move(item));
    return true;
}

bool TOpenScanList::Capture(TOpenScan& item, QChar mode) {
    if (!IsPlainName(item.ClientId, "-_") || !IsPlainName(item.ImageNo, "-_")) return false;
    if (!item.GetImageConfig()) {
        StdMessageDlg("获取图片设置参数失败，请确认是否设置该图片参数！", mtInformation);
        return false;
    }
    if (IsBlank(item.LocalFile)) {
        const QString folder = NativePath(form_.GetCommonInfo().AppDir + "template\\scanfile\\OpenFile\\");
        QDir().mkpath(folder);
        item.BranchNo = branchNo_;
        item.LocalFile = folder + item.ClientId + item.ImageNo + (item.FileFormat == '2' ? ".jpg" : ".tif");
    }
    return item.ScanImage(mode);
}

bool TOpenScanList::IsScanned(const QString& imageNo) const {
    const TOpenScan* item = FindByImageNo(imageNo);
    return item && item->Scanned;
}

bool TOpenScanList::LoadPicture(const QString& imageNo, QImage& picture) const {
    const TOpenScan* item = FindByImageNo(imageNo);
    return item && picture.load(NativePath(item->LocalFile));
}

}  // namespace vexa
