/*
 * Checks the reading of identity cards through a device library, the upload of the card data and
 * their export to files. LayCard puts a simulated card, or an error answer, in place for the
 * library, and Replace swaps the library for one that lacks entries or behaves oddly. Settings in
 * an ini file choose the port and turn on the export. The exported table is read back by a
 * separate Python program, so that the writer is not judged by its own code.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "identity/IdentityTest.h"

namespace vexa::test {
namespace {

using testing::IsEmpty;

constexpr const char* kIdNo = "990000199001010113";

class CardReader : public IdentityTest {
protected:
    static void SetOptions(const QString& lines) {
        WriteHostFile("Trade/Data/vuduvir20.ini", "[SUBSYS_ASSET]\n" + lines);
    }

    // The options are written first and a new device is made for each call, so the read works with
    // the path just given.
    bool ReadAndExport(const QString& exportPath) {
        SetOptions("PMRX_AUTOUPLOAD_PERSON_IDIMG=1\nPMRX_IDINFOFILE_PATH=" + exportPath);
        return TTermBDevice(Form()).Read();
    }

    /// The records as an independent reader sees them, each as its values joined by "|".
    static QStringList ReadTable(const QString& path) {
        QProcess python;
        // UTF-8 mode fixes the encoding of the output, which QString expects, while the table
        // itself is decoded as GBK.
        python.start("/usr/bin/python3", {"-X", "utf8", "-c",
                                          "import dbfread, sys\n"
                                          "for r in dbfread.DBF(sys.argv[1], encoding='gbk'):\n"
                                          "    print(*(f'{k}={v}' for k, v in r.items()), sep='|')",
                                          path});
        python.waitForFinished();
        // An error in the script would otherwise look like an empty table.
        EXPECT_EQ(QString(python.readAllStandardError()), "");
        return QString(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST_F(CardReader, AReadCardIsUploadedForTheClientAndTheLibraryIsLetGo) {
    // These fields cover the conversions in the upload: the name is trimmed, 女 becomes 1, an
    // unreadable birthday becomes 0, and 长期 becomes the end date 30001231.
    LayCard({{"name", " 冯通办 "}, {"gender", "女"}, {"birthday", "不详"}, {"end_date", "长期"}});
    TTermBDevice reader(Form());
    Line->Next(143053, TReply::Refusal(1, "上传失败"));
    Dialogs.Expect("上传失败");
    EXPECT_TRUE(reader.Authenticate());
    // A refused upload is shown to the operator, but the card still counts as read.
    EXPECT_TRUE(reader.ReadCard("77"));
    EXPECT_EQ(reader.Card.Photo.size(), QSize(102, 126));
    EXPECT_EQ(QDir::currentPath(), HostDir() + "Trade");
    // On Linux this file lists the libraries mapped into the process, so it shows whether the
    // reader library was really unloaded.
    EXPECT_FALSE(ReadFile("/proc/self/maps").contains(kReaderLibrary));

    const TSentRequest upload = Line->Last(143053);
    EXPECT_THAT(upload.Layout,
                HasText("audit_action:S1 id_auth_type:S1 client_id:S18 client_name:S60 client_gender:S1 id_nation:S18 "
                        "id_kind:S1 id_no:S32 id_begindate:I id_enddate:I birthday:I id_address:S120 remark:S2000 "
                        "up_flag:S1 issued_depart:S64"));
    EXPECT_EQ(upload.Values("function_id client_id client_name client_gender id_nation id_no id_begindate id_enddate "
                            "birthday id_address remark issued_depart"),
              "0|77|冯通办|1|汉|990000199001010113|20160101|30001231|0|示例市虚构路1号|证件信息由二代证读卡器获取|"
              "示例市公安局");

    // A failed read has to clear the data of the card before it.
    Remove("card.json");
    EXPECT_FALSE(reader.ReadCard("77"));
    EXPECT_EQ(reader.Card.IdNo, "");
}

TEST_F(CardReader, TheOperatorIsToldOnceWhyNoCardWasRead) {
    const auto expectFailure = [&](const QString& message) {
        Dialogs.Expect(message);
        EXPECT_FALSE(ReadIdCard(Form())) << message;
    };
    const char* noCard = "未读到身份证";
    expectFailure(noCard);
    // Answers 2 and -11 have messages of their own. The others, 0 among them, fall back to the
    // general one.
    for (const auto& [answer, message] : {std::pair{2, "接收数据超时"}, {-11, "解码失败"}, {-7, noCard}, {0, noCard}}) {
        LayCard({{"error", answer}});
        expectFailure(message);
    }

    // From here on a good card is in place, so each failure comes from the library.
    LayCard();
    Replace(kReaderLibrary, HostDir() + kArchiveModule);  // has none of the entries
    expectFailure(noCard);
    Remove(kReaderLibrary);
    expectFailure(noCard);
    WriteHostFile(kReaderLibrary, "no library");
    // A file that exists but cannot be loaded is reported with its path, unlike a library that is
    // absent or lacks the entries.
    expectFailure(HostDir() + "sdtapi.dll");
    EXPECT_THAT(Asked(), IsEmpty());
}

TEST_F(CardReader, ThePortSettingChoosesThePortsAndHowAMissingCardIsJudged) {
    // No card has been laid. Without the setting this makes Authenticate fail; with COM1 it
    // passes, although the port itself does not open.
    EXPECT_FALSE(TTermBDevice(Form()).Authenticate());
    SetOptions("IDCARD_READER_COM=COM1");
    EXPECT_TRUE(TTermBDevice(Form()).Authenticate());
    EXPECT_FALSE(TTermBDevice(Form()).OpenPort());

    // This library opens on COM1 and USB but not on COM2, which shows that the setting reaches it.
    Replace(kReaderLibrary, ODD_DEVICE);
    for (const auto& [setting, opens] : {std::pair{"COM1", true}, {"USB", true}, {"COM2", false}}) {
        SetOptions(QString("IDCARD_READER_COM=") + setting);
        EXPECT_EQ(TTermBDevice(Form()).OpenPort(), opens) << setting;
    }
}

TEST_F(CardReader, ACarelessLibraryGivesNeitherStrayBytesNorThePreviousCardsPhoto) {
    LayCard();
    TTermBDevice reader(Form());
    ASSERT_TRUE(reader.Read());
    // A second copy of the photo lies one folder higher, so that a leftover photo is there to be
    // picked up by mistake.
    ASSERT_TRUE(QFile::copy(HostDir() + "Trade/photo.bmp", HostDir() + "photo.bmp"));

    Replace(kReaderLibrary, ODD_DEVICE);
    ASSERT_TRUE(reader.Read());
    // The number ends after twenty characters, with nothing from the memory behind them.
    EXPECT_EQ(reader.Card.IdNo, QString(20, 'x'));
    EXPECT_TRUE(reader.Card.Photo.isNull());

    qputenv("ODD_DEVICE_THROWS", "1");
    EXPECT_FALSE(reader.Read());
    // The variable belongs to the whole process and would make the library throw in later tests as
    // well.
    qunsetenv("ODD_DEVICE_THROWS");
}

TEST_F(CardReader, TheExportKeepsTheFirstImagesAndWritesTheTableAnew) {
    const QTemporaryDir folder;
    LayCard();
    WriteHostFile("Trade/1.jpg", "abc");
    // The path is only a prefix: cards\id and the number 990000199001010113 together name the
    // folder, and backslashes separate folders.
    ASSERT_TRUE(ReadAndExport(folder.path() + "\\cards\\id"));
    LayCard({{"address", "新址"}, {"end_date", "长期"}});
    // The front image is changed between the two exports to show that the first copy stays.
    WriteHostFile("Trade/1.jpg", "changed");
    ASSERT_TRUE(ReadAndExport(folder.path() + "\\cards\\id"));

    const QString stem = folder.filePath(QString("cards/id%1/%1").arg(kIdNo));
    const QString photoMd5 = QCryptographicHash::hash(ReadFile(stem + "_photo.bmp"), QCryptographicHash::Md5).toHex();
    // The address 新址 comes from the second export, but frontmd5 is the MD5 of abc, the image of
    // the first. No back image exists, so its name is entered while backmd5 stays empty.
    const QString record =
        "name=冯通办|id_no=990000199001010113|gender=男|birthday=19900101|id_addr=新址|national=汉|id_begin=20160101|"
        "id_end=30001231|police=示例市公安局|photo=%1_photo.bmp|front=%1_1.jpg|back=%1_2.jpg|photomd5=%2|"
        "frontmd5=900150983cd24fb0d6963f7d28e17f72|backmd5=";
    EXPECT_EQ(ReadTable(stem + ".dbf"), QStringList{record.arg(stem, photoMd5)});
}

TEST_F(CardReader, OnlyAPlainNumberIsExportedAndOnlyOnRequest) {
    // Lists the folders in Trade by name. An export to a relative path would add one there.
    const auto folders = [] { return QDir(HostDir() + "Trade").entryList(QDir::Dirs | QDir::NoDotAndDotDot); };
    LayCard();
    EXPECT_TRUE(TTermBDevice(Form()).Read());
    // The number becomes part of a path, so one with separators and an empty one are not exported.
    // The read itself still succeeds.
    for (const char* idNo : {"../Trade/x", ""}) {
        LayCard({{"id_no", idNo}});
        EXPECT_TRUE(ReadAndExport("Cards\\"));
    }
    EXPECT_EQ(folders(), QStringList({"Biz", "Data"}));

    LayCard();
    // With an empty path the folder named by the number is created directly in Trade.
    EXPECT_TRUE(ReadAndExport(""));
    EXPECT_EQ(folders(), QStringList({kIdNo, "Biz", "Data"}));
}

}  // namespace
}  // namespace vexa::test
