// SPDX-License-Identifier: GPL-3.0-or-later
// A parentless dialog is centred on the screen by Qt itself.
#include "platform/messagebox.h"

#include "platform/application.h"
#include "platform/pushbutton.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStyleHints>

#include <utility>

namespace {

// The presses that act on a control, by what makes them: a mouse button (a
// tap comes as one), or a key that presses a button.
enum class Press { None, Mouse, Key };

Press pressOf(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return Press::Mouse;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ? Press::Key : Press::None;
    }
    default:
        return Press::None;
    }
}

// Watches the presses while a box is open, by the platform's own times
// (which it gives them as they are made, however late they are read), and
// once it closes lets go those of the same kind within the double-click
// interval after the last of them: the rest of a quick double press that
// closed it, a second Enter, the second click of a double-click. A press
// of the other kind (a click after Enter) is the child's next move. A time
// of 0 (an event made by a program, not by a person) is never let go.
class Aftermath : public QObject
{
public:
    // Owned by the application, should no press come after the box.
    Aftermath()
        : QObject(qApp)
    {
        qApp->installEventFilter(this);
    }

    void boxClosed()
    {
        closed_ = true;
        if (!last_)
            deleteLater();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const Press press = pressOf(event);
        if (press == Press::None)
            return false;
        const quint64 at = static_cast<const QInputEvent *>(event)->timestamp();
        if (!closed_) {
            if (at) {
                last_ = at;
                kind_ = press;
            }
            return false;
        }
        const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        if (at >= last_ + interval) {
            deleteLater();
            return false;
        }
        return at && at >= last_ && press == kind_;
    }

private:
    bool closed_ = false;
    quint64 last_ = 0;
    Press kind_ = Press::None;
};

MessageBox::Handler &handler()
{
    static MessageBox::Handler instance;
    return instance;
}

QString &caption()
{
    static QString instance = QStringLiteral("OK");
    return instance;
}

} // namespace

void MessageBox::setHandler(Handler h)
{
    handler() = std::move(h);
}

void MessageBox::setButtonCaption(const QString &text)
{
    caption() = text;
}

void MessageBox::show(const QString &text)
{
    const QString title = Application::title();
    if (const Handler &h = handler()) {
        h(title, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text);
    box.setObjectName(QStringLiteral("message"));
    // A button of the window's own kind: its focus ring, Enter as Space, and
    // no stock icon beside "OK", which the style would give a standard one.
    // Qt's own translation of "OK" is not built in: the program gives its.
    auto *ok = new PushButton(&box);
    ok->setText(caption());
    box.addButton(ok, QMessageBox::AcceptRole);
    // As large as the window the child is reading, however it is zoomed.
    // The text and the button each have a font of their kind, not the box's.
    if (const qreal zoom = Zoom::active(); zoom != 1.0) {
        for (QWidget *part : std::initializer_list<QWidget *>{
                 box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")), ok}) {
            if (part)
                part->setFont(Zoom::font(part->font(), zoom));
        }
    }
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    // One box at a time: the one before it is over with this one.
    static QPointer<Aftermath> aftermath;
    delete aftermath;
    aftermath = new Aftermath;
    box.exec();
    if (aftermath)
        aftermath->boxClosed();
}
