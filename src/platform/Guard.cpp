/*
 * Runs handlers behind a barrier that turns exceptions into message boxes, after asking the
 * nearest IHandlerOwner among the context and its parents for leave. While a handler runs,
 * runningContext holds its widget, from which ActiveWindow can find a parent for dialogs.
 */
#include "platform/Guard.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "platform/Dialogs.h"
#include "platform/Errors.h"

namespace vexa {
namespace {

// A QPointer, because a handler may destroy its own widget; it then reads as null.
QPointer<QWidget> runningContext;

IHandlerOwner* FindOwner(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (auto* owner = dynamic_cast<IHandlerOwner*>(widget)) return owner;
    }
    return nullptr;
}

}  // namespace

bool RunHandler(QWidget* context, const std::function<void()>& handler) {
    if (!handler) return true;
    IHandlerOwner* owner = FindOwner(context);
    if (owner && !owner->BeginHandler()) return false;
    // Set up only after BeginHandler has agreed, so a refused handler gets no EndHandler. It
    // outlives the catch clauses, so error boxes still belong to the handler.
    const auto endHandler = qScopeGuard([owner] {
        if (owner) owner->EndHandler();
    });
    // Handlers can nest through dialogs; the outer context comes back when the inner one ends.
    const QScopedValueRollback<QPointer<QWidget>> running(runningContext, context);

    try {
        handler();
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (const std::logic_error& bug) {
        ShowMessageBox("程序内部错误：" + QString::fromUtf8(bug.what()), "错误", kIconError);
    } catch (const std::exception& failure) {
        ShowMessageBox(QString::fromUtf8(failure.what()), "错误", kIconError);
    }
    return false;
}

QWidget* ActiveWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    // Just after a dialog has closed, the window system has not yet said which window is active.
    if (runningContext && runningContext->window()->isVisible()) return runningContext->window();
    return QApplication::activeWindow();
}

}  // namespace vexa
