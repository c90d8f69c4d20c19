// SPDX-License-Identifier: GPL-3.0-or-later
// QUADRIVEL: colour the fraction of the rectangle that the question asks for.
#include "platform/application.h"
#include "ui/identity.h"
#include "ui/programlanguage.h"
#include "ui/mainwindow.h"
#include "ui/teacherchoices.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    application.initialize();
    setProgramIdentity();
    // In the user's language, before the window is made with its texts.
    useLanguage(userLanguage());
    Tfm window;
    fm = &window;
    // What the school chose, once, in the language the reasons are given in.
    window.exercise().setChoices(teacherChoices());
    window.show();
    return QApplication::exec();
}
