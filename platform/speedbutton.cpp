// SPDX-License-Identifier: GPL-3.0-or-later
// The glyph is drawn at its own size in the middle of the button, never
// scaled by the style, so the picture stays sharp.
#include "platform/speedbutton.h"

#include "platform/buttonkeys.h"
#include "platform/focusmark.h"
#include "platform/zoom.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

QPixmap withTransparentCorner(const QImage &image)
{
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb corner = argb.pixel(0, argb.height() - 1);
    for (int y = 0; y < argb.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (line[x] == corner)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(argb);
}

} // namespace

SpeedButton::SpeedButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
    FocusMark::watchInput();
}

void SpeedButton::keyPressEvent(QKeyEvent *event)
{
    ButtonKeys::handleButtonPress(event, [this](QKeyEvent *key) { QAbstractButton::keyPressEvent(key); });
}

void SpeedButton::keyReleaseEvent(QKeyEvent *event)
{
    ButtonKeys::handleEnterAsSpace(event, [this](QKeyEvent *key) { QAbstractButton::keyReleaseEvent(key); });
}

void SpeedButton::setGlyph(const QImage &normal, const QImage &large)
{
    glyph_ = QIcon();
    glyphSize_ = normal.size();
    glyph_.addPixmap(withTransparentCorner(normal));
    if (!large.isNull()) {
        QPixmap pixmap = withTransparentCorner(large);
        pixmap.setDevicePixelRatio(qreal(large.width()) / normal.width());
        glyph_.addPixmap(pixmap);
    }
    update();
}

QPixmap SpeedButton::glyphFor(qreal devicePixelRatio) const
{
    return glyph_.pixmap(glyphSize_, devicePixelRatio);
}

QSize SpeedButton::sizeHint() const
{
    return glyphSize_ + QSize(1, 1);
}

void SpeedButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    option.state &= ~QStyle::State_HasFocus;   // the ring below shows it
    if (isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // The ring over the bevel: the button is hardly larger than its glyph,
    // and the glyph, drawn last, stays whole.
    const qreal zoom = Zoom::of(this);
    if (FocusMark::shows(this))
        FocusMark::draw(painter, rect(), Zoom::pixels(2, zoom));

    const QPoint shift = isDown() ? QPoint(1, 1) * Zoom::pixels(1, zoom) : QPoint();
    if (zoom == 1.0) {
        const QPixmap pixmap = glyphFor(devicePixelRatioF());
        const QRect target(QPoint(), glyphSize_);
        painter.drawPixmap(target.translated(rect().center() - target.center() + shift), pixmap);
        return;
    }
    // In a zoomed window, the picture nearest the size drawn: the 2x one
    // from half as large again up, never the small one blown up past that.
    const QPixmap pixmap = glyphFor(devicePixelRatioF() * zoom >= 1.5 ? 2.0 : 1.0);
    const QRect target(QPoint(), Zoom::scaled(QSizeF(glyphSize_), zoom));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target.translated(rect().center() - target.center() + shift), pixmap);
}
