// SPDX-License-Identifier: GPL-3.0-or-later
// The application object over QApplication.
#include "platform/application.h"

#include <QFileInfo>

#if QUADRIVEL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

std::thread readFontConfiguration()
{
#if QUADRIVEL_FONTCONFIG
    return std::thread([] { FcInit(); });
#else
    // Windows lists its fonts itself, and quickly.
    return {};
#endif
}

} // namespace

Application::Application(int argc, char **argv)
    : fontConfiguration_(readFontConfiguration())
    , argc_(argc > 0 ? 1 : 0)
    , argv_{argc > 0 ? argv[0] : nullptr, nullptr}
    , app_(argc_, argv_)
{
}

Application::~Application()
{
    if (fontConfiguration_.joinable())
        fontConfiguration_.join();
}

void Application::initialize()
{
    // Reading the configuration is most of the cost of the first text drawn;
    // it is done once, before any window asks for a font.
    if (fontConfiguration_.joinable())
        fontConfiguration_.join();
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
