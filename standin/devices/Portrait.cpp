#include "devices/Portrait.h"

#include <QPainter>

namespace vexa {

QImage DrawPortrait(const QString& whose, QSize size) {
    const int hue = qChecksum(whose.toUtf8()) % 360;
    QImage image(size, QImage::Format_RGB888);
    image.fill(QColor::fromHsv(hue, 30, 240));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, 100, 124);
    painter.setPen(Qt::NoPen);
    const auto oval = [&](const QColor& colour, QPointF centre, qreal across, qreal down) {
        painter.setBrush(colour);
        painter.drawEllipse(centre, across, down);
    };
    const QColor skin(236, 200, 170);
    const QColor hair(50, 40, 40);
    oval(QColor::fromHsv(hue, 150, 130), {50, 128}, 46, 42);
    oval(skin, {50, 82}, 10, 12);
    oval(hair, {50, 44}, 26, 28);
    oval(skin, {50, 55}, 22, 26);
    oval(hair, {41, 53}, 2, 2);
    oval(hair, {59, 53}, 2, 2);
    oval(skin.darker(140), {50, 69}, 6, 1.5);
    return image;
}

}  // namespace vexa
