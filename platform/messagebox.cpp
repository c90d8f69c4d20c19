// A parentless dialog is centred on the screen by Qt itself.
#include "platform/messagebox.h"

#include "platform/application.h"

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
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("message"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
