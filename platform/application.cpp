// The application object over QApplication.
#include "application.h"

#include "form.h"

#include <QFileInfo>
#include <QFont>

Application::Application(int &argc, char **argv)
    : app_(argc, argv)
{
}

Application::~Application() = default;

void Application::initialize()
{
    // Comic Sans MS is seldom on a Linux machine; Comic Neue draws the same
    // hand-lettered shapes at nearly the same widths.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quadrivel.Quadrivel"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/program.png")));
}

void Application::adopt(Form *form)
{
    if (!mainForm_)
        mainForm_.reset(form);
}

int Application::run()
{
    if (!mainForm_)
        return 0;
    mainForm_->show();
    return QApplication::exec();
}

QString Application::title()
{
    return titleFromFileName(QCoreApplication::applicationFilePath());
}

QString Application::titleFromFileName(const QString &path)
{
    const QString name = QFileInfo(path).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}
