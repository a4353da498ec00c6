/*
 * Checks how a client's archive images are listed, downloaded and captured. Two queries, 703034
 * and 493012, supply the rows; wanted images are fetched into the download folder, while a capture
 * ends up in the scan folder under the client id and the image number. The tests compare the files
 * on disk with the entries of the list, also when a query, a capture or the archive module fails.
 */
#include <QDir>
#include <QImageReader>

#include "identity/IdentityTest.h"
#include "identity/OpenScan.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;

class Archive : public IdentityTest {
protected:
    TOpenScanList& ImagesOf(const QString& clientId) {
        // Each call destroys the former list and builds a new one, so references and entries taken
        // from the former one must not be used any more.
        images_.emplace(Form()).SetScanParams("cache", clientId, 8);
        return *images_;
    }

private:
    std::optional<TOpenScanList> images_;
};

TEST_F(Archive, TheWantedImagesOfBothQueriesAreDownloaded) {
    const auto row = [](const char* imageNo, const char* file) {
        return QVariantMap{{"image_no", imageNo}, {"image_set", "0"}, {"client_id", "X-1"},
                           {"up_flag", "1"},      {"branch_no", 3},   {"efile_dir", "far\\away\\"},
                           {"file_path", file},   {"file_md5", "00"}, {"password_flag", "0"}};
    };
    // For the wanted text 80 the rows 80 and 8 are both fetched. Row 81 and the row without a
    // number are not.
    Line->Next(703034, TReply::With({row("81", "a.jpg"), row("", "b.jpg"), row("8", "c.jpg")}));
    Line->Next(493012, TReply::With({row("80", "d.tif")}));
    TOpenScanList& images = ImagesOf("X-1");
    images.LoadImages("80");

    EXPECT_THAT(QDir(HostDir() + "Archive/Downloads").entryList(QDir::Files), ElementsAre("c.jpg", "d.tif"));
    const TOpenScan* photo = images.FindByImageNo("80");
    ASSERT_TRUE(photo && photo->Downloaded);
    // The remote name is the folder of the row with the file name appended, so the folder has to
    // bring its own trailing separator.
    EXPECT_EQ(photo->RemoteFile, "far\\away\\d.tif");
    EXPECT_EQ(QImageReader::imageFormat(photo->LocalFile), "tiff");

    const QString downloaded = photo->LocalFile;
    // A downloaded image does not count as scanned. Capturing it as well leaves LocalFile at the
    // download.
    EXPECT_FALSE(images.IsScanned("80"));
    EXPECT_TRUE(images.ScanImage("80", ' '));
    EXPECT_EQ(photo->LocalFile, downloaded);
    EXPECT_EQ(photo->BranchNo, 3);

    Line->Next(703034, TReply::Refusal(1, "档案不可用"));
    Dialogs.Expect("档案不可用");
    // The refused first query ends the loading before 493012 is asked, and the old entries are
    // gone. The pointer photo must not be used after this.
    images.LoadImages("80");
    EXPECT_EQ(images.FindByImageNo("80"), nullptr);
    EXPECT_THAT(Asked(), ElementsAre(703034, 493012, 703034));
}

TEST_F(Archive, ACaptureGoesIntoTheScanFolderAndAFileOfAnEarlierRunNeverPassesForIt) {
    // The name is the client id X_1 followed directly by the image number 81.
    const QString file = HostDir() + "Trade/template/scanfile/OpenFile/X_181.jpg";
    EXPECT_TRUE(ImagesOf("X_1").ScanImage("81", ' '));
    EXPECT_EQ(QImageReader::imageFormat(file), "jpeg");

    QDir(HostDir() + "Archive").removeRecursively();
    // A plain file now stands where the capture folder should be, so the capture fails. The
    // picture from the first run has to go, or it would be taken for the new one.
    WriteHostFile("Archive", "no folder, so no capture");
    TOpenScanList& images = ImagesOf("X_1");
    EXPECT_FALSE(images.ScanImage("81", ' '));
    EXPECT_EQ(images.FindByImageNo("81"), nullptr);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(Archive, NothingIsCapturedForAnUnknownImageNumberOrIntoAForeignPath) {
    Dialogs.Expect("获取图片设置参数失败，请确认是否设置该图片参数！");
    EXPECT_FALSE(ImagesOf("1").ScanImage("99", ' '));

    // Three steps up from the OpenFile folder lead to Trade, so the client id ../../../ with image
    // 80 would hit exactly this file. It has to survive.
    WriteHostFile("Trade/80.jpg", "not ours");
    EXPECT_FALSE(ImagesOf("../../../").ScanImage("80", ' '));
    EXPECT_FALSE(ImagesOf("1").ScanImage("/80", ' '));
    EXPECT_TRUE(QFile::exists(HostDir() + "Trade/80.jpg"));
    EXPECT_FALSE(QFile::exists(HostDir() + "Trade/template"));
}

TEST_F(Archive, AModuleWithoutTheEntriesDoesNothing) {
    Replace(kArchiveModule, ODD_DEVICE);
    TOpenScanList& images = ImagesOf("1012000001");
    QString cacheId;
    EXPECT_FALSE(images.GetImageCacheId("1012000001", cacheId));
    // The images are still listed when the module lacks the entries, but they stay marked as not
    // downloaded.
    images.LoadImages("80");
    ASSERT_NE(images.FindByImageNo("80"), nullptr);
    EXPECT_FALSE(images.FindByImageNo("80")->Downloaded);
}

}  // namespace
}  // namespace vexa::test
