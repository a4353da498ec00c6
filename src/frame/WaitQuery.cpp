#include "frame/WaitQuery.h"

#include <QApplication>
#include <QBitmap>
#include <QPointer>
#include <QTimer>

#include "platform/Animation.h"
#include "platform/Guard.h"
#include "platform/Paths.h"
#include "ui_frmWaitQuery.h"

namespace vexa {
namespace {

constexpr int kStopFrame = 60;
constexpr QRgb kColourKey = qRgb(0x0B, 0x08, 0x03);

/// It is no top-most window, so messages open above it.
class TfrmWaitQuery : public QWidget {
public:
    explicit TfrmWaitQuery(QWidget& owner)
        : QWidget(&owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
          animation_(ReadAnimation(HostDir() + "Wait.avi", kStopFrame)) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        ui_.setupUi(this);
        move(owner.geometry().center() - rect().center());

        ui_.Animate1->setHidden(animation_.Frames.empty());
        if (animation_.Frames.empty()) return;
        Connect(&frameTimer_, &QTimer::timeout, this, [this] { ShowNextFrame(); });
        frameTimer_.start(animation_.FrameMilliseconds);
        ShowNextFrame();
    }

    void Show(const QString& text, int style) {
        const bool dark = style == kDarkWaitTexts;
        setWindowTitle(text);
        SetText(*ui_.Label1, text, dark ? Qt::black : Qt::white);
        SetText(*ui_.Label2, text, dark ? Qt::darkRed : Qt::blue);
        ShapeWindow();
        show();
        raise();
        // The caller is about to block, and the window system must have shown the window before it can be painted.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
        repaint();
    }

private:
    static void SetText(QLabel& label, const QString& text, const QColor& colour) {
        QPalette colours = label.palette();
        colours.setColor(QPalette::WindowText, colour);
        label.setPalette(colours);
        label.setText(text);
        label.adjustSize();
    }

    void ShapeWindow() {
        resize(size().expandedTo({childrenRect().right() + 1, 0}));
        setMask(childrenRegion());
    }

    void ShowNextFrame() {
        QPixmap frame = QPixmap::fromImage(animation_.Frames[nextFrame_++ % animation_.Frames.size()]);
        frame.setMask(frame.createMaskFromColor(kColourKey));
        ui_.Animate1->setPixmap(frame);
    }

    Ui::frmWaitQuery ui_{};
    TAnimation animation_;
    QTimer frameTimer_;
    size_t nextFrame_ = 0;
};

QPointer<TfrmWaitQuery> frmWaitQuery;
QPointer<QWidget> focusBeforeWait;

}  // namespace

void ShowWaitQuery(const QString& text, int style) {
    if (!frmWaitQuery) {
        QWidget* owner = ActiveWindow();
        if (!owner) return;
        focusBeforeWait = owner->focusWidget();
        owner->setEnabled(false);  // first, because it also disables the windows that the owner has by now
        frmWaitQuery = new TfrmWaitQuery(*owner);
    }
    frmWaitQuery->Show(text, style);
}

void HideWaitQuery() {
    if (!frmWaitQuery) return;
    QWidget* owner = frmWaitQuery->parentWidget();
    delete frmWaitQuery;
    owner->setEnabled(true);
    owner->activateWindow();
    if (focusBeforeWait) focusBeforeWait->setFocus();
}

}  // namespace vexa
