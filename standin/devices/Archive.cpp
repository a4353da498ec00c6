// An archive that keeps its images in the folder "Archive" beside the counter, as "<client id>_<image number>.jpg" or
// ".tif". It knows every client: an image that it is asked for and lacks is drawn.

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QUuid>
#include <QVBoxLayout>

#include "devices/Portrait.h"
#include "host/ArchiveModule.h"
#include "platform/Paths.h"

using namespace vexa;

namespace {

constexpr QSize kPhotoSize(204, 252);
constexpr char kJpeg = '2';

QPointer<QWidget> gallery;

QDir Folder(const QString& path) {
    QDir folder(HostDir() + path);
    folder.mkpath(".");
    return folder;
}

bool CopyOver(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to);
}

QLayout* Exhibit(const QImage& image, const QString& title) {
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(image.scaled(kPhotoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    auto* caption = new QLabel(title);
    caption->setTextFormat(Qt::PlainText);

    auto* column = new QVBoxLayout;
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(caption, 0, Qt::AlignHCenter);
    column->addStretch();
    return column;
}

}  // namespace

bool GetImageCacheId(IBizForm& /*window*/, const QString& clientId, QString& cacheId) {
    cacheId = 'C' + clientId;
    return true;
}

bool GetImageConfig(IBizForm& /*window*/, const QString& imageNo, QChar& imageSet, QChar& fileFormat,
                    std::int32_t& width, std::int32_t& height) {
    if (imageNo != "80" && imageNo != "81") return false;
    imageSet = '0';
    fileFormat = kJpeg;
    width = kPhotoSize.width();
    height = kPhotoSize.height();
    return true;
}

bool Scan(IBizForm& /*window*/, const QString& imageNo, std::int32_t /*branchNo*/, const QString& clientId,
          const QString& localFile, QChar /*imageSet*/, QChar /*fileFormat*/, QString& scanImageId, QChar /*mode*/) {
    const QString name = clientId + '_' + imageNo;
    if (!IsPlainName(name, "-_")) return false;
    const QString archived = Folder("Archive").filePath(name + ".jpg");
    scanImageId = QUuid::createUuid().toString(QUuid::Id128);
    return DrawPortrait(scanImageId, kPhotoSize).save(archived) && CopyOver(archived, localFile);
}

bool DownLoadImage(IBizForm& /*window*/, QChar /*upFlag*/, std::int32_t /*branchNo*/, QChar /*kind*/,
                   QChar /*imageSet*/, QChar /*passwordFlag*/, const QString& remoteFile, const QString& /*fileMd5*/,
                   QString& localFile) {
    const QString name = QFileInfo(NativePath(remoteFile)).fileName();
    const QString archived = Folder("Archive").filePath(name);
    if (!QFile::exists(archived)) {
        const bool tiff = name.endsWith(".tif", Qt::CaseInsensitive);
        DrawPortrait(name.section('_', 0, 0), kPhotoSize).save(archived, tiff ? "TIFF" : "JPEG");
    }
    const QString copy = Folder("Archive/Downloads").filePath(name);
    if (!QFileInfo(archived).isFile() || !CopyOver(archived, copy)) return false;
    localFile = copy;
    return true;
}

void ShowClientImage(IBizForm& /*window*/, QWidget& panel, const QString& clientId) {
    auto* images = new QWidget;
    auto* row = new QHBoxLayout(images);
    for (const QFileInfo& file : Folder("Archive").entryInfoList(QDir::Files)) {
        if (!file.fileName().startsWith(clientId + '_')) continue;
        row->addLayout(Exhibit(QImage(file.filePath()), file.fileName()));
    }
    if (row->count() == 0) row->addLayout(Exhibit(DrawPortrait(clientId, kPhotoSize), clientId));
    row->addStretch();

    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(images);
    (new QVBoxLayout(&panel))->addWidget(area);
    gallery = area;
}

void FreeClientImage() {
    delete gallery;
}
