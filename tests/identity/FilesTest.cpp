/*
 * Tests the DBF table class and the MD5 functions on real files in temporary folders. The DBF
 * tests write through the table and compare the raw bytes, damage the file and open it again, or
 * hold lock regions from a forked process. A table has to be open before it appends, and a record
 * takes an Append, its field values and a Post, as Add shows.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDate>
#include <QTemporaryDir>
#include <QTimer>

#include "identity/DbfTable.h"
#include "identity/FileMd5.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "support/Files.h"
#include "support/Testing.h"

namespace vexa::test {
namespace {

/// A second process that holds a region of a file until it is released.
class TOtherProcess {
public:
    // Locks from fcntl do not conflict within one process, hence the fork. The child reports over
    // the pipe whether it holds the region, and the constructor waits for that byte, so the lock
    // is in place before the test goes on.
    TOtherProcess(const QString& fileName, off_t offset, off_t length) {
        const QByteArray path = QFile::encodeName(fileName);
        std::array<int, 2> ready{};
        EXPECT_EQ(pipe(ready.data()), 0);
        pid_ = fork();
        if (pid_ == 0) {
            const struct flock lock = {F_WRLCK, SEEK_SET, offset, length};
            const bool locked = fcntl(open(path.constData(), O_RDWR), F_SETLK, &lock) == 0;
            if (write(ready[1], &locked, 1) == 1) pause();
            _exit(0);
        }
        bool locked = false;
        EXPECT_TRUE(pid_ > 0 && read(ready[0], &locked, 1) == 1 && locked);
        for (const int end : ready) close(end);
    }
    ~TOtherProcess() { Release(); }

    void Release() {
        // kill with 0 or -1 would reach a whole set of processes instead of one child. The
        // exchange below sets pid_ to 0, so the destructor does nothing after a Release.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(std::exchange(pid_, 0), nullptr, 0);
    }

private:
    pid_t pid_;
};

QString FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EFailure& failure) {
        return failure.what();
    }
    return {};
}

class Dbf : public testing::Test {
protected:
    // 32 bytes of file header, 32 for each of the two fields and one terminator make 97. A record
    // is one mark byte plus 5 and 4, which makes 10.
    static constexpr int kHeaderLength = 97;
    static constexpr int kRecordLength = 10;

    Dbf() {
        EXPECT_TRUE(CreateDbfFile(path, {"name|C|5", "size|N|4|1"}));
        table.SetFileName(path);
    }

    static void Add(TZrDBF& to, const QString& name, int size) {
        to.Open();
        to.Append();
        to.GetField(0).SetAsString(name);
        to.GetField(1).SetAsInteger(size);
        to.Post();
    }

    QString Position() const {
        return QString::number(table.RecNo()) + (table.Bof() ? " bof" : "") + (table.Eof() ? " eof" : "");
    }

    // The order matters: path is built from folder, and table is destroyed before the folder is
    // removed.
    QTemporaryDir folder;
    QString path = folder.filePath("table.dbf");
    TZrDBF table;
};

TEST_F(Dbf, ANewTableIsItsHeaderAndAnExistingFileIsLeftAlone) {
    const QString other = folder.filePath("other.dbf");
    const QDate before = QDate::currentDate();
    ASSERT_TRUE(CreateDbfFile(other, {"photo_file_name|C|128", "a一二三四五|N|x|2"}));
    EXPECT_TRUE(CreateDbfFile(other, {"x|C|1"}));
    EXPECT_FALSE(CreateDbfFile(folder.filePath("no/table.dbf"), {"x|C|1"}));

    const QByteArray bytes = ReadFile(other);
    const auto block = [](const QByteArray& start) { return start.leftJustified(32, '\0'); };
    const auto hex = QByteArray::fromHex;
    // 0x61 is the header length of 97, 0x81 the record length of 129: one mark byte, 128 for the
    // first field and 0 for the second, whose length x is no number. Names are cut at ten bytes
    // without splitting a character: a一二三四 takes nine, and 五 would need two more.
    EXPECT_EQ(bytes, block("\3" + bytes.mid(1, 3) + hex("00000000 6100 8100")) +
                         block("photo_file" + hex("00 43 01000000 80 00")) +
                         block(ToGbk("a一二三四") + hex("0000 4e 81000000 00 02")) + '\r');
    EXPECT_THAT(QDate(2000 + bytes[1], bytes[2], bytes[3]), testing::AnyOf(before, QDate::currentDate()));
}

TEST_F(Dbf, RecordsAreAlignedCutAndAppendedAfterThoseOfOtherWriters) {
    TZrDBF other;
    other.SetFileName(path);
    other.Open();
    Add(table, "甲乙丙", 7);
    Add(other, "", 123456);
    Add(table, "ab", -1);
    table.Post();

    const QByteArray bytes = ReadFile(path);
    EXPECT_EQ(bytes.mid(4, 4), QByteArray::fromHex("03000000"));
    // 甲乙丙 has six bytes for a field of five, so 丙 is dropped whole and a space fills up. 123456
    // keeps its first four digits. The Post without an Append adds nothing.
    EXPECT_EQ(bytes.mid(kHeaderLength), ToGbk(" 甲乙    7      1234 ab     -1\x1a"));
    EXPECT_EQ(table.RecNo(), 3);
}

TEST_F(Dbf, GoKeepsTrackOfBothEnds) {
    table.Open();
    table.Go(1);
    EXPECT_EQ(Position(), "1 bof eof");
    Add(table, "a", 1);
    Add(table, "b", 2);
    for (const auto& [record, position] : {std::pair{2, "2"}, {3, "3 eof"}, {0, "1 bof"}}) {
        table.Go(record);
        EXPECT_EQ(Position(), position);
    }

    // Cuts the file inside record 2, which the header still counts.
    QFile::resize(path, kHeaderLength + kRecordLength + 3);
    EXPECT_EQ(FailureOf([&] { table.Go(2); }), path + "记录号超出范围(2)");
    EXPECT_EQ(FailureOf([&] { table.SetFileName("x"); }), "文件已经打开");
    table.Close();
    EXPECT_EQ(Position(), "0 bof eof");
    EXPECT_EQ(FailureOf([&] { table.Append(); }), "文件尚未打开");
}

TEST_F(Dbf, ADamagedHeaderIsRefused) {
    const QByteArray sound = ReadFile(path);
    const auto with = [&](int offset, const char* hex) {
        return QByteArray(sound).replace(offset, 2, QByteArray::fromHex(hex));
    };
    // A header length of 33 leaves room for no field, 0x2001 for 255; both are refused. A record
    // length of 9 contradicts the fields, which need 10, and 70 bytes end inside the second
    // field's description.
    const std::pair<QByteArray, const char*> cases[] = {
        {sound.left(31), "不是有效的DBF文件"}, {with(10, "0900"), "不是有效的DBF文件"},
        {with(8, "2100"), "的字段个数无效"},   {with(8, "0120"), "的字段个数无效"},
        {sound.left(70), "的字段个数错误"},
    };
    for (const auto& [bytes, reason] : cases) {
        WriteFile(path, bytes);
        EXPECT_EQ(FailureOf([&] { table.Open(); }), path + reason);
        EXPECT_FALSE(table.Active());
    }
}

TEST_F(Dbf, AnExclusiveTableHasNoOtherUsersAndAReadOnlyOneTakesNoRecords) {
    TZrDBF other;
    other.SetFileName(path);
    other.Exclusive = true;
    other.Open();
    EXPECT_THROW(table.Open(), EFailure);
    other.Close();

    table.ReadOnly = true;
    table.Open();
    EXPECT_THROW(Add(table, "a", 1), EFailure);
}

TEST_F(Dbf, AnotherProcessesLockStopsOnlyWhatNeedsItsRegion) {
    Add(table, "a", 1);
    Add(table, "b", 2);
    table.Close();
    table.Open();
    table.LockTimeout = 0;
    // The lock regions lie 0x40000000 above the data they stand for; this one is record 2, at 97 +
    // 10. Record 1 can still be locked, while the table and file modes run into the held region.
    const TOtherProcess other(path, 0x40000000 + kHeaderLength + kRecordLength, kRecordLength);

    const std::tuple<TZrDBF::TLockMode, int, bool> cases[] = {
        {TZrDBF::lmTable, 1, false}, {TZrDBF::lmRecord, 1, true}, {TZrDBF::lmRecord, 2, false},
        {TZrDBF::lmFile, 1, false},  {TZrDBF::lmNone, 2, true},
    };
    for (const auto& [mode, record, free] : cases) {
        table.LockMode = mode;
        EXPECT_EQ(FailureOf([&] { table.Go(record); }), free ? "" : path + "加锁失败") << mode << record;
    }
    table.LockMode = TZrDBF::lmRecord;
    table.NoReadLock = true;
    EXPECT_NO_THROW(table.Go(2));
    EXPECT_THROW(Add(table, "c", 3), EFailure);
}

TEST_F(Dbf, TheWaitForALockHandlesEventsAndEndsWithTheLock) {
    TOtherProcess other(path, 0x40000000, 1);
    // Runs when events are handled, so Open must handle them while it waits, or the lock would
    // stay.
    QTimer::singleShot(0, [&] { other.Release(); });
    EXPECT_NO_THROW(table.Open());
}

TEST(Md5, AgreesWithRfc1321AndReportsAFileThatItCannotRead) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("file");
    const char* ofNothing = "d41d8cd98f00b204e9800998ecf8427e";
    QByteArray digest;
    // A failed reading leaves the same digest as an empty file, so the return value alone tells
    // them apart.
    EXPECT_FALSE(MD5File(path, digest));
    EXPECT_EQ(MD5Print(digest), ofNothing);

    const std::pair<QByteArray, const char*> cases[] = {
        {"", ofNothing},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {QByteArray("1234567890").repeated(8), "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [bytes, text] : cases) {
        WriteFile(path, bytes);
        EXPECT_TRUE(MD5File(path, digest));
        EXPECT_EQ(MD5Print(digest), text);
    }
}

}  // namespace
}  // namespace vexa::test
