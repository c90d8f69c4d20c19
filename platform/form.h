// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window placed and sized by its outer frame, as designed.
#pragma once

#include <QRect>
#include <QWidget>

class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(QWidget *parent = nullptr);

    QString caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    // Left, top, width and height of the whole window, frame included. The
    // window keeps that place where it fits in the free area of its screen
    // (the area the desktop's panels leave) and is otherwise moved the least
    // needed to lie within it; its size stays.
    void setBounds(int left, int top, int width, int height);

    void close() { QWidget::close(); }

protected:
    bool event(QEvent *event) override;

private:
    void fitFrameToBounds();

    QRect bounds_;
    bool framed_ = false;
    bool firstPainted_ = false;
};
