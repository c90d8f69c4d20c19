// SPDX-License-Identifier: GPL-3.0-or-later
// QUADRIVEL: colour the fraction of the rectangle that the question asks for.
#include "platform/application.h"
#include "resources/pictures.h"
#include "ui/langue.h"
#include "ui/mainwindow.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    application.initialize();
    // Who the program is, for the desktop: its menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quadrivel.Quadrivel"));
    QGuiApplication::setWindowIcon(Pictures::programIcon());
    // In the user's language, before the window is made with its texts.
    utiliserLangue(langueDeLUtilisateur());
    application.createForm(fm);
    return application.run();
}
