#pragma once

#include <QWidget>

#include <functional>

namespace vexa {

/// Mixed into a window that needs to know when its handlers run. Those of its controls and dialogs count as its own.
class IHandlerOwner {
public:
    virtual ~IHandlerOwner() = default;

    /// False keeps the handler from running.
    virtual bool BeginHandler() = 0;
    virtual void EndHandler() = 0;
};

/// Runs a handler of `context`, a control or window, so that Qt never sees an exception: an error is shown to the
/// operator, an EAbort is not. True when the handler ran to its end. An empty handler does nothing.
bool RunHandler(QWidget* context, const std::function<void()>& handler);

/// Connects a signal through RunHandler.
template <class Sender, class Signal>
void Connect(Sender* sender, Signal signal, QWidget* context, std::function<void()> handler) {
    QObject::connect(sender, signal, context,
                     [context, handler = std::move(handler)] { RunHandler(context, handler); });
}

/// The top-level window that the operator is working in, over which a message belongs; null when there is none.
QWidget* ActiveWindow();

}  // namespace vexa
