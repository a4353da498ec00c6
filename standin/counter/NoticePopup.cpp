/*
 * Shows a notice as a child of the window it belongs to, reusing one hidden frame whose texts,
 * place and timer are set afresh by each Show.
 */
#include "counter/NoticePopup.h"

#include <QVBoxLayout>

namespace vexa {
namespace {

constexpr int kWidth = 340;
constexpr QPoint kMargin(16, 110);
constexpr std::chrono::seconds kShownFor(12);

}  // namespace

TNoticePopup::TNoticePopup(QWidget& parent) : QFrame(&parent), heading_(new QLabel(this)), text_(new QLabel(this)) {
    setObjectName("PopupMsg");
    setStyleSheet("#PopupMsg { background: #ffffe1; border: 1px solid #b0a060; } QLabel { color: black; }");
    heading_->setStyleSheet("font-weight: bold;");
    auto* layout = new QVBoxLayout(this);
    for (QLabel* label : {heading_, text_}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void TNoticePopup::Show(const QString& title, const QString& subject, const QString& text) {
    heading_->setText(title + "  " + subject);
    text_->setText(text.trimmed().replace('\r', '\n'));
    // Applies the style sheets first, so that heightForWidth measures with the bold font and the
    // border.
    ensurePolished();
    // In a parent 1000 wide, the left edge is 1000 - 340 - 16 = 644.
    setGeometry(parentWidget()->width() - kWidth - kMargin.x(), kMargin.y(), kWidth, heightForWidth(kWidth));
    raise();
    show();
    // Restarts a running timer, so a newer notice gets its full 12 seconds.
    hideTimer_.start(kShownFor);
}

}  // namespace vexa
