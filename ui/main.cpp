// QUADRIVEL: colour the fraction of the rectangle that the question asks for.
#include "mainwindow.h"

#include "../platform/application.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    application.initialize();
    application.createForm(fm);
    return application.run();
}
