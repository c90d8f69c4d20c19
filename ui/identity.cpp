// SPDX-License-Identifier: GPL-3.0-or-later
// The menu entry's name comes from the build, which installs the entry
// under that same name.
#include "ui/identity.h"

#include "resources/pictures.h"

#include <QGuiApplication>

void setProgramIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(QUADRIVEL_APP_ID));
    QGuiApplication::setWindowIcon(Pictures::programIcon());
}
