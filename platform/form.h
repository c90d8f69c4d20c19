// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window placed and sized by its outer frame, as designed, whose
// controls keep their designed places at every zoom and in full screen.
#pragma once

#include <QFont>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

class Form : public QWidget
{
    Q_OBJECT
    // Read by the controls (Zoom::of()), which draw their frames and rings
    // at the zoom.
    Q_PROPERTY(qreal zoom READ zoom)

public:
    explicit Form(QWidget *parent = nullptr);

    // Left, top, width and height of the whole window, frame included. The
    // window keeps that place where it fits in the free area of its screen
    // (the area the desktop's panels leave) and is otherwise moved the least
    // needed to lie within it; where it is larger than that area, it opens
    // zoomed down by the least needed to fit.
    void setBounds(int left, int top, int width, int height);

    // How a placed control is sized: at its designed size times the zoom,
    // or to its content (a label to its text), from its designed top-left.
    enum class Sizing { Designed, ToContent };

    // Puts a control at its designed place and size, in the window's
    // designed pixels; the window keeps it there, zoomed, from then on.
    void placeControl(QWidget *control, const QRect &designed, Sizing sizing = Sizing::Designed);
    // Moves a placed control to another designed place, its size kept.
    void moveControl(QWidget *control, QPoint designedTopLeft);
    // The font set on the window, which the zoom scales.
    QFont designedFont() const { return designedFont_; }

    // The zoom of the window and its content, 1 as designed. The font's
    // pixel size, the controls' places and sizes and what they draw follow.
    qreal zoom() const { return zoom_; }
    // Zooms the window and its content together, keeping its top-left
    // corner where the free area allows. In full screen the screen decides.
    // Maximised, the screen keeps the window's size and the content alone is
    // zoomed; the window takes that zoom, its size with it, once restored.
    void setZoom(qreal zoom);
    // The zoom keys: a step up, never beyond what fits the free area of the
    // screen; a step down; back to the design, or what fits of it.
    void zoomIn();
    void zoomOut();
    void resetZoom();
    // Full screen, the designed window zoomed to fill it and centred; again
    // gives the window back with its place, size and zoom.
    void toggleFullScreen();

protected:
    bool event(QEvent *event) override;
    // F11, the zoom keys (Ctrl+plus, Ctrl+minus, Ctrl+0, each as every
    // keyboard gives it) and Ctrl+wheel, on the window or on any control
    // that leaves them to it.
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct Placed
    {
        QPointer<QWidget> control;
        QRect designed;
        Sizing sizing;
    };

    void fitFrameToBounds();
    void zoomNormalWindow(qreal zoom, const QSizeF &unzoomed);
    void leaveNormalState();
    void restoreNormalState();
    void layOut(qreal zoom, QPoint offset);
    void layOutFullScreen();
    void applyFont();
    QRect placeOf(const QRect &designed) const;
    QSizeF unzoomedSize() const;
    qreal largestZoom() const;
    static QRect withinFreeArea(const QRect &outer, const QRect &area);
    void moveIntoFreeArea(const QRect &outer);

    QRect bounds_;
    QSize designedSize_;
    bool framed_ = false;
    bool firstPainted_ = false;

    std::vector<Placed> placed_;
    QFont designedFont_;
    bool settingFont_ = false;
    qreal zoom_ = 1.0;
    QPoint offset_;   // of the designed layout, centred in full screen
    // The client size at zoom 1 behind the size last set by the zoom; once
    // the user resizes the window, its size at the zoom counts instead.
    QSizeF unzoomedSize_;
    QSize zoomedSize_;
    // The zoom that the size of the window, when neither maximised, minimised
    // nor in full screen, goes with.
    qreal normalZoom_ = 1.0;
    // That window's place and size and its frame, as they were when it was
    // last maximised, minimised or put in full screen.
    QRect normalGeometry_;
    QMargins normalFrame_;
    int wheelAngle_ = 0;

    bool fullScreen_ = false;
    qreal zoomBeforeFullScreen_ = 1.0;
    bool maximizedBeforeFullScreen_ = false;
    QRect geometryBeforeFullScreen_;   // when F11 put it there
};
