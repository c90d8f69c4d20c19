// SPDX-License-Identifier: GPL-3.0-or-later
// QUADRIVEL: colour the fraction of the rectangle that the question asks for.
#include "platform/application.h"
#include "ui/identity.h"
#include "ui/programlanguage.h"
#include "ui/mainwindow.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    application.initialize();
    setProgramIdentity();
    // In the user's language, before the window is made with its texts.
    useLanguage(userLanguage());
    application.createForm(fm);
    return application.run();
}
