/*
 * Checks the built module from outside, as a host would meet it: its exported symbols, what it
 * says of itself, and how long its resources and its hidden window live. Some tests load the
 * library into this process, while others start nm, the probe or the host through OutputOf and
 * compare what they print. The separate processes let a test choose when the application starts
 * and ends.
 */
#include <dlfcn.h>

#include <QFile>
#include <QProcess>

#include "host/Exports.h"
#include "platform/Gbk.h"
#include "support/CounterTest.h"

namespace vexa::test {
namespace {

constexpr const char* kModule = RUN_FOLDER "Trade/Biz/c_vexaapply.so";

// Needs a local variable named library. The name serves twice, as the declaration that gives the
// function type and as the symbol to look up.
#define EXPORT(name) library.Find<decltype(name)>(#name)

QByteArray OutputOf(const QString& program, const QStringList& arguments) {
    // Qt's own libraries leak when they are unloaded, and when a program exits with its application alive.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // These checks do not stop the function: after a failure or a time-out it still returns what
    // was printed, so the caller's comparison shows it too.
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_TRUE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0);
    return process.readAllStandardOutput();
}

TEST(Exports, TheLibraryExportsNineFunctionsAndNothingElse) {
    const QString symbols = OutputOf("nm", {"--dynamic", "--defined-only", "--just-symbols", kModule});
    EXPECT_THAT(symbols.split('\n', Qt::SkipEmptyParts),
                testing::UnorderedElementsAre("BizGetModalForm", "BizExecFlow", "BizGetLayout", "BizGetAllEntry",
                                              "BizGetCategory", "BizEntry", "BizUninit", "BizInit", "BizGetDevInfo"));
}

TEST(Exports, AProgramWithoutQtCanAskForTheCategory) {
    EXPECT_EQ(OutputOf(PROBE, {kModule}), ToGbk("c_vexaapply=Lumadex申请管理"));
}

TEST(Exports, TheModuleDescribesItself) {
    const TLibrary library(kModule);
    EXPECT_EQ(
        FromGbk(EXPORT(BizGetAllEntry)()),
        "frmVexaBidApply=Lumadex竞价申请\rfrmVexaNegoApply=Lumadex议价申请\rfrmVexaApplyWithdraw=Lumadex申请撤销\r"
        "frmVexaApplyReturn=Lumadex归还申请\rfrmVexaApplyPostpone=Lumadex展期申请");

    const QByteArray layout =
        "M850301=c_vexaapply.frmVexaNegoApply(Tag=)\rM850303=c_vexaapply.frmVexaApplyWithdraw(Tag=)\r"
        "M850302=c_vexaapply.frmVexaBidApply(Tag=)\rM850304=c_vexaapply.frmVexaApplyReturn(Tag=)\r"
        "M850305=c_vexaapply.frmVexaApplyPostpone(Tag=)";
    // The length is given, so 2048 bytes are compared and not only those up to the first zero: the
    // text must be padded with zeros to the end.
    EXPECT_EQ(QByteArray(EXPORT(BizGetLayout)(nullptr), 2048), layout.leftJustified(2048, '\0'));
    // Compares the pointers, not the texts: both calls must return the same buffer.
    EXPECT_EQ(EXPORT(BizGetLayout)(nullptr), EXPORT(BizGetLayout)(nullptr));

    std::array<char, 33> tool{};
    std::uint32_t version = 0;
    std::uint32_t build = 0;
    EXPORT(BizGetDevInfo)(tool.data(), &version, &build);
    EXPECT_STRNE(tool.data(), "");
    EXPECT_EQ(std::pair(version, build), std::pair(0x60000U, 0x600F0U));

    EXPECT_EQ(EXPORT(BizExecFlow)(nullptr, nullptr), -1);
    EXPECT_EQ(EXPORT(BizGetModalForm)(nullptr, nullptr), nullptr);
    EXPECT_EQ(EXPORT(BizEntry)("frmvexabidapply", nullptr), nullptr);
}

TEST(Exports, TheResourceModuleStaysFromTheFirstInitToTheLastUninit) {
    const TLibrary library(kModule);
    const auto init = [&](const char* file) { EXPORT(BizInit)(nullptr, file, nullptr, nullptr); };
    const auto isLoaded = [] { return QFile::exists(":/vexaapply-resource-module/vexaapply/icon.png"); };

    // Neither an uninit without an init nor an init with a missing file, followed by its uninit,
    // may upset the count. After two inits the first uninit must keep the resources and the second
    // must drop them.
    EXPORT(BizUninit)();
    init("missing.rcc");
    EXPORT(BizUninit)();
    init(RESOURCE_MODULE);
    init(RESOURCE_MODULE);
    EXPORT(BizUninit)();
    EXPECT_TRUE(isLoaded());
    EXPORT(BizUninit)();
    EXPECT_FALSE(isLoaded());
}

TEST(Exports, OneHiddenPreviewLivesWhileBothTheModuleAndTheApplicationDo) {
    // One digit stands for each step, the number of previews after it. In the second case load
    // gives 0 because there is no application yet, start still 0, init 1, unload 0 and stop 0. The
    // step exit prints no digit, as the process ends there.
    const std::pair<QString, QString> cases[] = {
        {"start load init init uninit uninit unload load unload stop", "0111110100"},
        {"load start init unload stop", "00100"},
        {"start load stop unload", "0100"},
        {"start load stop start init unload stop", "0100100"},
        {"start load stop", "010"},
        {"start load init exit", "011"},
        {"load start init exit", "001"},
        {"start-console load init uninit unload", "00000"},
    };
    for (const auto& [steps, counts] : cases) {
        SCOPED_TRACE(steps);
        EXPECT_EQ(QString(OutputOf(HOST, QStringList(kModule) + steps.split(' '))), counts);
    }
}

TEST(Exports, TheModuleIsReallyUnloadedAndLoadsAgain) {
    TRegistry registry({}, nullptr);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(TBizModule(kModule, registry).Menu().size(), 5);
        // The module object is a temporary that is gone after the line above. RTLD_NOLOAD only
        // finds a library that is still resident, so null proves the unloading, and the second
        // round proves that it loads again.
        EXPECT_EQ(dlopen(kModule, RTLD_NOW | RTLD_NOLOAD), nullptr);
    }
}

}  // namespace
}  // namespace vexa::test
