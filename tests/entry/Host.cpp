// A host that takes the steps it is given, and prints after each how many hidden preview windows there are.

#include <dlfcn.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>

#include "host/Exports.h"

namespace {

long HiddenPreviews() {
    return std::ranges::count_if(QApplication::topLevelWidgets(), [](const QWidget* window) {
        return window->objectName() == "frmShow" && window->isHidden() && !window->parent();
    });
}

[[noreturn]] void ExitAtOnce() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A window destroyed while the process exits adds this text to the output, which then no
        // longer equals the expected digits.
        QObject::connect(window, &QObject::destroyed, [] { std::fputs(" destroyed during exit", stdout); });
    }
    // std::exit does not destroy the locals of main, so the application is still alive while the
    // static objects are torn down.
    std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> application;
    // Qt is told of the program name alone and does not see the steps as its own arguments.
    int qtArgc = 1;
    void* module = nullptr;
    for (const QByteArray step : std::span(argv, argc).subspan(2)) {
        if (step == "start") application = std::make_unique<QApplication>(qtArgc, argv);
        if (step == "start-console") application = std::make_unique<QCoreApplication>(qtArgc, argv);
        if (step == "stop") application.reset();
        if (step == "load") module = dlopen(argv[1], RTLD_NOW);
        if (step == "init")
            reinterpret_cast<decltype(&BizInit)>(dlsym(module, "BizInit"))(nullptr, "", nullptr, nullptr);
        if (step == "uninit") reinterpret_cast<decltype(&BizUninit)>(dlsym(module, "BizUninit"))();
        // A close that succeeds is not enough: if the library can still be found without loading
        // it, the host returns 1, which OutputOf reports as a failure.
        if (step == "unload" && (dlclose(module) != 0 || dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD))) return 1;
        if (step == "exit") ExitAtOnce();
        if (application) QCoreApplication::processEvents();
        std::printf("%ld", HiddenPreviews());
    }
}
