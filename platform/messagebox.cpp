// SPDX-License-Identifier: GPL-3.0-or-later
// A parentless dialog is centred on the screen by Qt itself.
#include "platform/messagebox.h"

#include "platform/application.h"
#include "platform/pushbutton.h"
#include "platform/zoom.h"

#include <QLabel>
#include <QMessageBox>

#include <utility>

namespace {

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
    box.exec();
}
