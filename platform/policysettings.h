// SPDX-License-Identifier: GPL-3.0-or-later
// Settings that whoever runs the computers sets for a program, and that the
// program only reads: on Windows its policy keys in the registry, which a
// domain fills by Group Policy; elsewhere a settings file for the whole
// machine, /etc/xdg/NAME.conf, and one of the user's own,
// ~/.config/NAME.conf, which overrides it (Qt's conventions for the XDG
// folders).
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace PolicySettings {

struct Read {
    // The values of the settings named that are set, as UTF-8 text: a list
    // written with commas ("12,16") comes back as it was written, a number
    // as digits. A value whose bytes are not UTF-8 comes back as its bytes,
    // for whoever reads it to refuse, never mended by dropping any.
    QMap<QString, QByteArray> values;
    // Where a settings file should be and something else is (a pipe, a
    // device, a folder): passed over without being opened, so that no
    // read can wait on it for ever.
    QStringList notFiles;
};

// On Windows, HKEY_LOCAL_MACHINE\Software\Policies\NAME overrides
// HKEY_CURRENT_USER\Software\Policies\NAME, as a computer's policy
// overrides a user's. Elsewhere the user's NAME.conf, then the machine's
// for what it does not set.
Read read(const QString &name, const QStringList &settings);

// The folders of the machine's file and of the user's, /etc/xdg and
// ~/.config (or $XDG_CONFIG_HOME) unless a test sets others; not on
// Windows.
void setFolders(const QString &machine, const QString &user);

} // namespace PolicySettings
