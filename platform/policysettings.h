// SPDX-License-Identifier: GPL-3.0-or-later
// Settings that whoever runs the computers sets for a program, and that the
// program only reads: on Windows its policy keys in the registry, which a
// domain fills by Group Policy; elsewhere a settings file for the whole
// machine, /etc/xdg/NAME.conf, and one of the user's own,
// ~/.config/NAME.conf, which overrides it (Qt's conventions for the XDG
// folders).
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace PolicySettings {

// The values of the settings named that are set, as text: a list written
// with commas ("12,16") comes back as it was written, a number as digits.
// On Windows, HKEY_LOCAL_MACHINE\Software\Policies\NAME overrides
// HKEY_CURRENT_USER\Software\Policies\NAME, as a computer's policy
// overrides a user's.
QMap<QString, QString> read(const QString &name, const QStringList &settings);

} // namespace PolicySettings
