/*
 * Checks path lookup, ini settings, GBK text output and AVI reading against real files. Each test
 * starts from an emptied host folder, writes what it needs there and reads it back through the
 * platform code. The clip is built byte by byte from nested chunks, so the expected colours and
 * timing follow from numbers in the test.
 */
#include <QtEndian>

#include "platform/Animation.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "support/Files.h"
#include "support/Testing.h"

namespace vexa::test {
namespace {

class Files : public testing::Test {
    void SetUp() override { EmptyHostFolder(); }
};

TEST_F(Files, APathFindsItsFileInAnyCaseAndKeepsWhatIsNew) {
    WriteHostFile("Trade/Biz/c_lurvane.so", "");
    EXPECT_EQ(NativePath(HostDir() + "trade\\BIZ\\C_Lurvane.dll"), HostDir() + "Trade/Biz/c_lurvane.so");
    // Trade exists and takes its case from the disk; New does not, so it stays as written and only
    // the backslashes turn.
    EXPECT_EQ(NativePath(HostDir() + "trade\\New\\"), HostDir() + "Trade/New/");
}

TEST_F(Files, SettingsAreReadAsWritten) {
    WriteHostFile("Trade/a.ini",
                  "[Printer]\r\nInit=27;64\r\nPath = D:\\exp\r\nFONTNAME=宋体\r\nEmpty=\r\nSingle=0\r\n");
    const TIniFile ini(HostDir() + "Trade\\A.ini");
    EXPECT_EQ(ini.ReadString("PRINTER", "INIT", ""), "27;64");
    EXPECT_EQ(ini.ReadString("PRINTER", "Path", ""), "D:\\exp");
    EXPECT_EQ(ini.ReadString("PRINTER", "FontName", ""), "宋体");
    EXPECT_EQ(ini.ReadString("PRINTER", "Empty", "x"), "");
    // A value that is no number yields the default, while a key that is present but empty, as
    // above, does not.
    EXPECT_EQ(ini.ReadInteger("PRINTER", "FontName", 12), 12);
    EXPECT_FALSE(ini.ReadBool("PRINTER", "Single", true));
    EXPECT_FALSE(TIniFile(HostDir() + "none.ini").Exists());
}

TEST_F(Files, ATextFileIsGbkWithCrLfAndAFailedWriteIsReported) {
    WriteTextFile(HostDir() + "a.txt", {"申", " "});
    EXPECT_EQ(ReadFile(HostDir() + "a.txt"), "\xC9\xEA\r\n \r\n");
    EXPECT_THROW(WriteTextFile(HostDir() + "none/a.txt", {"a"}), EFailure);
    // /dev/full opens normally and fails only once bytes are written out, so checking the opening
    // alone is not enough.
    EXPECT_THROW(WriteTextFile("/dev/full", {"a"}), EFailure);
}

QByteArray Word(quint32 value) {
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// No padding byte is added, though RIFF wants one after odd content, so contents must have an even
// size.
QByteArray Chunk(const char* id, const QByteArray& content) {
    return id + Word(content.size()) + content;
}

TEST_F(Files, AClipGivesItsFramesUpToTheLimit) {
    const QByteArray onePixel24Bits = Word(40) + Word(1) + Word(1) + Word(0x180001) + QByteArray(24, 0);
    // 0xFF0000 is stored as 00 00 FF 00, blue first, hence red; the fourth byte fills the row to
    // four. The third frame lies beyond the limit of 2.
    const QByteArray frames = Chunk("00db", Word(0xFF0000)) + Chunk("00db", Word(0xFF)) + Chunk("00db", Word(0));
    WriteFile(
        HostDir() + "Wait.avi",
        Chunk("RIFF", "AVI " + Chunk("LIST", "hdrl" + Chunk("avih", Word(50000)) + Chunk("strf", onePixel24Bits)) +
                          Chunk("LIST", "movi" + frames)));

    const TAnimation clip = ReadAnimation(HostDir() + "Wait.avi", 2);
    ASSERT_EQ(clip.Frames.size(), 2);
    EXPECT_EQ(clip.Frames[0].pixelColor(0, 0), Qt::red);
    EXPECT_EQ(clip.Frames[1].pixelColor(0, 0), Qt::blue);
    EXPECT_EQ(clip.FrameMilliseconds, 50);
    EXPECT_TRUE(ReadAnimation(HostDir() + "none.avi", 2).Frames.empty());
}

}  // namespace
}  // namespace vexa::test
