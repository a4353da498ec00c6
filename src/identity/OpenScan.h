#pragma once

#include <QImage>

#include <memory>
#include <vector>

#include "frame/BusiForm.h"
#include "platform/Library.h"

namespace vexa {

/// One archive image of a client.
class TOpenScan {
public:
    TOpenScan(TBusiForm& owner, const TLibrary& module) : form_(owner), module_(module) {}

    QString ImageNo;
    QChar ImageSet;
    int BranchNo = 0;
    QString ClientId;
    QChar UpFlag;
    QChar PasswordFlag;
    QString RemoteFile;
    QString FileMd5;
    QChar FileFormat;  ///< '2' JPEG, any other TIFF
    QString LocalFile;
    QString ScanImageId;
    bool Downloaded = false;
    bool Scanned = false;

    bool GetImageConfig();
    bool ScanImage(QChar mode);
    void DownloadImage();
    /// Records the captured image with the back office.
    bool SaveScanRecord();

private:
    TBusiForm& form_;
    const TLibrary& module_;
};

/// A client's archive images, fetched and captured through the module of host/ArchiveModule.h. Without that module,
/// or without one of its entries, whatever needs it gives false.
class TOpenScanList {
public:
    /// Warns when the module cannot be loaded.
    explicit TOpenScanList(TBusiForm& owner);

    bool GetImageCacheId(const QString& clientId, QString& cacheId);
    void SetScanParams(const QString& cacheId, const QString& clientId, int branchNo);

    /// Replaces the items by the client's archived images whose numbers occur in the text, and downloads them.
    void LoadImages(const QString& imageNos);
    /// Null when there is none.
    TOpenScan* FindByImageNo(const QString& imageNo) const;
    bool ScanImage(const QString& imageNo, QChar mode);
    bool IsScanned(const QString& imageNo) const;
    /// False when there is no such item, or its file is no picture.
    bool LoadPicture(const QString& imageNo, QImage& picture) const;

private:
    bool QueryImages(int functionId, const QString& imageNos);
    bool Capture(TOpenScan& item, QChar mode);

    TBusiForm& form_;
    TLibrary module_;
    std::vector<std::unique_ptr<TOpenScan>> items_;
    QString cacheId_;
    QString clientId_;
    int branchNo_ = 0;
};

}  // namespace vexa
