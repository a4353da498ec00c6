/*
 * Starts the counter: main parses the arguments, checks for a display and creates the application,
 * and Run builds the rest and enters the event loop. Run reads the settings, reaches a back
 * office, fills the registry, loads the module with it and opens the window on the module's menu.
 * Each step needs the one before it. Failures thrown on the way end in main as a message and exit
 * status 1.
 */
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <iostream>
#include <optional>
#include <span>

#include "backoffice/BackOfficeServer.h"
#include "counter/CounterWindow.h"
#include "counter/SocketConnection.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

namespace vexa {
namespace {

constexpr const char* kUsage = R"(Usage: counter [--back-office SOCKET] [--open MENU_ID]

A securities counter that hosts the module Trade/Biz/c_vexaapply.so.

  --back-office SOCKET  use the back office on this Unix socket instead of the demo back office
  --open MENU_ID        open this window at the start, for example 850302
  --help                show this text

The operator is described in counter.json; the password is taken from COUNTER_PASSWORD.
)";

struct TOptions {
    std::optional<QString> BackOffice;
    std::optional<int> MenuId;
    bool Help = false;
};

/// Empty when the arguments are not understood.
std::optional<TOptions> ParseOptions(std::span<char*> arguments) {
    TOptions options;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        // A value is consumed by the ++i below, so in "--open 850302" the loop goes on after the
        // number. A missing or non-numeric value falls through to nullopt.
        const bool hasValue = i + 1 < arguments.size();
        if (name == "--help") {
            options.Help = true;
        } else if (name == "--back-office" && hasValue) {
            options.BackOffice = QFileInfo(QFile::decodeName(arguments[++i])).absoluteFilePath();
        } else if (name == "--open" && hasValue && TryStrToInt(arguments[i + 1])) {
            options.MenuId = StrToInt(arguments[++i]);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// One non-empty variable is enough. This is asked before QApplication is constructed, because that
// aborts the process when it finds no display.
bool HasDisplay() {
    return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                qEnvironmentVariableIsEmpty);
}

int Run(const TOptions& options) {
    TCounterSettings settings = ReadCounterSettings(HostDir() + "counter.json");
    // Must precede the registry, which copies the operator's values. It replaces a password from
    // the settings, even with an empty text when the variable is unset.
    settings.Operator["Password"] = qEnvironmentVariable("COUNTER_PASSWORD");

    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // installTranslator takes no ownership, so the translator has to live until the event loop
    // ends.
    QTranslator chinese;
    if (chinese.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&chinese);
    }

    // Filled only when no socket was given. Declared out here, the demo server outlives the
    // connection variable, module and window below.
    std::optional<TBackOfficeServer> demo;
    const QString socketPath = options.BackOffice ? *options.BackOffice : demo.emplace().SocketPath();
    const auto connection = std::make_shared<TSocketConnection>(socketPath);
    if (!connection->Connect()) throw EFailure("cannot reach the back office: " + connection->ErrorText());

    TRegistry registry(settings, connection);
    const TBizModule module(HostDir() + "Trade/Biz/c_vexaapply.so", registry);
    TCounterWindow window(registry, module.Category(), module.Menu());
    if (const auto menuId = options.MenuId) {
        // Checked before the window is shown, so an unknown id ends the program with a message.
        if (std::ranges::count(module.Menu(), *menuId, &TMenuItem::MenuId) == 0) {
            throw EFailure("the module has no menu item " + QString::number(*menuId));
        }
        // A zero timer fires once the event loop runs, after show() below.
        QTimer::singleShot(0, &window, [&window, menuId] { window.Open(*menuId); });
    }
    window.show();
    return QApplication::exec();
}

}  // namespace
}  // namespace vexa

int main(int argc, char** argv) {
    const auto options = vexa::ParseOptions({argv, static_cast<size_t>(argc)});
    // Requested help goes to standard output with status 0, misunderstood arguments to standard
    // error with status 2.
    if (!options || options->Help) {
        (options ? std::cout : std::cerr) << vexa::kUsage;
        return options ? 0 : 2;
    }
    if (!vexa::HasDisplay()) {
        std::cerr << "counter: there is no display to open a window on. Start it from a desktop, or set DISPLAY.\n";
        return 1;
    }

    const QApplication application(argc, argv);
    try {
        return vexa::Run(*options);
    } catch (const std::exception& failure) {
        std::cerr << "counter: " << failure.what() << '\n';
        return 1;
    }
}
