/*
 * Runs the built counter program as a child process and checks its exit code together with the
 * text it prints. The tests work in a temporary copy of the run folder, so they can delete the
 * module or overwrite the settings without touching the original. Start hands over the arguments
 * and a private copy of the environment, and Run joins the results into one string to match.
 */
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>

#include "support/Files.h"
#include "support/Testing.h"

namespace vexa::test {
namespace {

/// The built program, in a copy of its run folder.
class Program : public testing::Test {
protected:
    Program() {
        std::filesystem::copy(RUN_FOLDER, folder.path().toStdString(), std::filesystem::copy_options::recursive);
    }

    void Start(const QStringList& arguments) {
        process.setProcessEnvironment(environment);
        // Without this, readAll would return standard output alone and miss messages on standard
        // error.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(folder.filePath("counter"), arguments);
    }

    /// The exit code, and what the program printed.
    QString Run(const QStringList& arguments = {}) {
        Start(arguments);
        EXPECT_TRUE(process.waitForFinished());
        return QString("exit %1\n").arg(process.exitCode()) + process.readAll();
    }

    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess process;
};

TEST_F(Program, WithoutADisplayItSaysSoAndStillGivesItsUsage) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    EXPECT_THAT(Run(), HasText("exit 1\ncounter: there is no display"));
    EXPECT_THAT(Run({"--help"}), HasText("exit 0\nUsage: counter [--back-office SOCKET] [--open MENU_ID]"));
    EXPECT_THAT(Run({"--open", "x"}), HasText("exit 2\nUsage:"));
}

TEST_F(Program, ItSaysWhatKeepsItFromStarting) {
    const auto fails = [](const char* text) { return testing::AllOf(HasText("exit 1"), HasText(text)); };
    EXPECT_THAT(Run({"--back-office", folder.filePath("none")}), fails("cannot reach the back office"));
    EXPECT_THAT(Run({"--open", "7"}), fails("the module has no menu item 7"));

    // Comes after the check of the menu item, which needs the module. It stays deleted below, so a
    // bad settings file has to be reported even with no module to load.
    QFile::remove(folder.filePath("Trade/Biz/c_vexaapply.so"));
    EXPECT_THAT(Run(), fails("c_vexaapply.so"));

    // Broken syntax first, then valid JSON of the wrong shape.
    for (const char* json : {"{\"operator\":", "[]", R"({"operator":{},"review":["x"]})", R"({"operator":7})"}) {
        WriteFile(folder.filePath("counter.json"), json);
        EXPECT_THAT(Run(), fails("counter.json: ")) << json;
    }
}

}  // namespace
}  // namespace vexa::test
