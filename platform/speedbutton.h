// SPDX-License-Identifier: GPL-3.0-or-later
// A small button that shows a picture (its glyph) and a hint on hover.
#pragma once

#include <QAbstractButton>
#include <QIcon>

class SpeedButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SpeedButton(QWidget *parent = nullptr);

    // The picture, with a twice-as-large one for dense screens when given;
    // the colour of the bottom-left pixel is drawn transparent.
    void setGlyph(const QImage &normal, const QImage &large = QImage());
    // The picture drawn on a screen of the given pixel ratio.
    QPixmap glyphFor(qreal devicePixelRatio) const;
    QSize glyphSize() const { return glyphSize_; }

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon glyph_;
    QSize glyphSize_;
};
