#include "entry/HiddenPreview.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

#include <utility>

#include "printing/AutoPrt.h"
#include "printing/Show.h"

namespace vexa {
namespace {

QPointer<TfrmShow> frmShow;
bool created = false;

void FreePrinting() {
    created = false;
    FreeAutoPrt();
    delete frmShow;
}

// When the library is unloaded, Unload runs before the destructors of its static objects. When the process exits it
// runs after them, and Qt may be half gone by then, so the window is left to the system.

struct TLifetime {
    TLifetime() { CreateHiddenPreview(); }
    ~TLifetime() {
        if (std::exchange(created, false)) qRemovePostRoutine(FreePrinting);
    }
} lifetime;

[[gnu::destructor]] void Unload() {
    if (!created) return;
    qRemovePostRoutine(FreePrinting);
    FreePrinting();
}

}  // namespace

void CreateHiddenPreview() {
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (created || !application || application->thread() != QThread::currentThread()) return;
    frmShow = new TfrmShow;
    created = true;
    qAddPostRoutine(FreePrinting);
}

}  // namespace vexa
