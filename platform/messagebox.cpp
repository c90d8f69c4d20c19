// SPDX-License-Identifier: GPL-3.0-or-later
// A parentless dialog is centred on the screen by Qt itself.
#include "platform/messagebox.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/pushbutton.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {

MessageBox::Handler &handler()
{
    static MessageBox::Handler instance;
    return instance;
}

} // namespace

void MessageBox::setHandler(Handler h)
{
    handler() = std::move(h);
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
    auto *ok = new PushButton(&box);
    ok->setCaption(QStringLiteral("OK"));
    box.addButton(ok, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    // As large as the window the child is reading, however it is zoomed.
    if (const qreal zoom = Form::zoomOf(QApplication::activeWindow()); zoom != 1.0)
        box.setFont(Form::zoomedFont(box.font(), zoom));
    box.exec();
}
