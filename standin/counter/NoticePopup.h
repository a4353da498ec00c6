#pragma once

#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace vexa {

/// A notice in the upper right corner of its parent. It takes no focus, and goes by itself or at a click.
class TNoticePopup : public QFrame {
    Q_OBJECT

public:
    explicit TNoticePopup(QWidget& parent);

    void Show(const QString& title, const QString& subject, const QString& text);

protected:
    void mousePressEvent(QMouseEvent* /*event*/) override { hide(); }

private:
    QLabel* heading_;
    QLabel* text_;
    QTimer hideTimer_;
};

}  // namespace vexa
