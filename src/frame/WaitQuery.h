#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QString>

namespace vexa {

constexpr int kLightWaitTexts = 1;
constexpr int kDarkWaitTexts = 2;

/// Shows the wait window over the active window and disables that. A second call only changes the text and style.
void ShowWaitQuery(const QString& text, int style);
void HideWaitQuery();

/// The wait window, for as long as the result lives.
[[nodiscard]] inline auto ScopedWaitQuery(const QString& text, int style) {
    ShowWaitQuery(text, style);
    return qScopeGuard(HideWaitQuery);
}

/// The hourglass cursor, for as long as the result lives.
[[nodiscard]] inline auto ScopedHourglass() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard(QGuiApplication::restoreOverrideCursor);
}

}  // namespace vexa
