// SPDX-License-Identifier: GPL-3.0-or-later
// The window fixture: a window per test, message boxes answered by the test.
#include "tests/support/windowfixture.h"

#include "exercise/rules.h"
#include "platform/messagebox.h"

#include <QScreen>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>

// Drives the real window for a test through the global fm, which the constructor points at a
// window the fixture owns, so the static helpers work only while a fixture lives. Message boxes go
// to a handler that records title and text, then runs whileBoxOpen if set. A test usually begins
// with startWith, plays with the click helpers, then reads the cells or the screen.
WindowFixture::WindowFixture()
{
    // First, so that no real box can ever wait for a person.
    MessageBox::setHandler([this](const QString &title, const QString &text) {
        titles << title;
        messages << text;
        if (whileBoxOpen)
            whileBoxOpen();
    });
    window_.reset(new Tfm());
    fm = window_.get();
    fm->show();
    QVERIFY(QTest::qWaitForWindowExposed(fm));
    fm->activateWindow();   // as the program's window is, under a window manager
    QVERIFY(QTest::qWaitForWindowActive(fm));
    QCoreApplication::processEvents();   // the frame is fitted after the first paint
}

WindowFixture::~WindowFixture()
{
    // The handler captures this, so it must go before the members it writes to.
    MessageBox::setHandler({});
    fm = nullptr;
}

void WindowFixture::setSerie(const std::vector<TQuestion> &questions)
{
    // Slot 0 is left alone, and slots past the last given question keep what was drawn.
    std::size_t k = 1;
    for (const TQuestion &q : questions)
        play().series.serie[k++] = q;
}

void WindowFixture::click(QWidget *widget)
{
    // A failed check returns from this helper only; the caller carries on.
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName() + " is hidden"));
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void WindowFixture::platformClick(QWidget *widget, int time)
{
    QWindow *window = widget->window()->windowHandle();
    const QPointF at = widget->mapTo(widget->window(), widget->rect().center());
    const QPointF global = widget->mapToGlobal(widget->rect().center());
    qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                        time);
    // The release reports no button still held, 40 ms after the press.
    qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                        time + 40);
    QCoreApplication::processEvents();
}

void WindowFixture::platformKey(QWidget *widget, int key, int time)
{
    QWindow *window = widget->window()->windowHandle();
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, ulong(time), QEvent::KeyPress, key, Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, ulong(time + 40), QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::processEvents();
}

void WindowFixture::clickOnScreen(QWidget *widget)
{
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName() + " is hidden"));
    // Timestamps after QTest's own, which keeps its clicks apart.
    platformClick(widget, QTest::lastMouseTimestamp + 10000);
    QTest::lastMouseTimestamp += 20000;
}

void WindowFixture::clickTwice(QWidget *widget, int gapMs)
{
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName() + " is hidden"));
    // Timestamps after QTest's own, which keeps its clicks apart.
    int time = QTest::lastMouseTimestamp + 10000;
    // The gap exists only in the timestamps, with no real wait: from 0 with a gap of 100, the
    // presses are stamped 10000 and 10100, and QTest's clock ends at 20200.
    for (int click = 0; click < 2; ++click) {
        platformClick(widget, time);
        time += gapMs;
    }
    QTest::lastMouseTimestamp = time + 10000;
}

void WindowFixture::startWith(const std::vector<TQuestion> &questions)
{
    // Must come first, since the click draws a series that would replace the given one.
    click(fm->nouveau);
    setSerie(questions);
    fm->afficherQuestion(play().afficherQuestion());
}

void WindowFixture::colour(int n)
{
    // Counts from cell 1 on every call, and stops early if the shape has fewer than n cells.
    for (std::uint8_t i = 1; i <= maxCells && n > 0; ++i) {
        if (inShape(play().series.serie[play().numQuestion].nbCases, i)) {
            click(fm->cases[i]);
            --n;
        }
    }
}

int WindowFixture::colouredCells()
{
    int n = 0;
    for (EditBox *cell : fm->cases)
        n += cell->isColoured() ? 1 : 0;
    return n;
}

QList<int> WindowFixture::visibleCells()
{
    QList<int> shown;
    for (std::size_t i = 1; i <= fm->cases.size(); ++i) {
        if (fm->cases[i]->isVisible())
            shown << int(i);
    }
    return shown;
}

QList<int> WindowFixture::cellsOf(int nbCases)
{
    // Worked out from the shape rule, not the window, so it can be checked against visibleCells.
    QList<int> cells;
    for (int i = 1; i <= maxCells; ++i) {
        if (inShape(std::uint8_t(nbCases), std::uint8_t(i)))
            cells << i;
    }
    return cells;
}

QImage WindowFixture::onScreen(QWidget *widget)
{
    QCoreApplication::processEvents();
    QWidget *window = widget->window();
    // The grab takes coordinates relative to the window, not the widget's parent.
    const QPoint at = widget->mapTo(window, QPoint());
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage();
}

double WindowFixture::contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Larger over smaller makes the order of arguments irrelevant: black and white give 1.05 /
    // 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
