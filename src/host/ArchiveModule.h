#pragma once

#include <cstdint>

#include "host/Embedding.h"

// What the archive image module exports: "Trade/Biz/c_lurvane.so". `window` is the business window that asks.
// File format '2' is JPEG, any other TIFF.
#pragma GCC visibility push(default)
extern "C" {

/// True when the client's cache id was written.
bool GetImageCacheId(vexa::IBizForm& window, const QString& clientId, QString& cacheId);

/// True when the image number is configured, and its set and format were written.
bool GetImageConfig(vexa::IBizForm& window, const QString& imageNo, QChar& imageSet, QChar& fileFormat,
                    std::int32_t& width, std::int32_t& height);

/// True when an image was captured into `localFile`, and its id was written.
bool Scan(vexa::IBizForm& window, const QString& imageNo, std::int32_t branchNo, const QString& clientId,
          const QString& localFile, QChar imageSet, QChar fileFormat, QString& scanImageId, QChar mode);

/// True when the archived image is at hand, and its path was written to `localFile`. `kind` is always '1'.
bool DownLoadImage(vexa::IBizForm& window, QChar upFlag, std::int32_t branchNo, QChar kind, QChar imageSet,
                   QChar passwordFlag, const QString& remoteFile, const QString& fileMd5, QString& localFile);

/// Draws the client's images inside the panel.
void ShowClientImage(vexa::IBizForm& window, QWidget& panel, const QString& clientId);

/// Releases what ShowClientImage created. Called once, before the module is unloaded.
void FreeClientImage();
}
#pragma GCC visibility pop
