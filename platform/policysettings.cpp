// SPDX-License-Identifier: GPL-3.0-or-later
// QSettings only reads here: nothing is set, so nothing is ever written
// back, neither a file nor a registry key.
#include "platform/policysettings.h"

#include <QSettings>

namespace {

// Qt's INI reader takes "12,16" for a list of two; the registry gives a
// number for a DWORD. Either way, the text as it was written.
QString asText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void readInto(QMap<QString, QString> &values, const QSettings &settings, const QStringList &names)
{
    for (const QString &name : names) {
        if (settings.contains(name))
            values.insert(name, asText(settings.value(name)));
    }
}

} // namespace

namespace PolicySettings {

QMap<QString, QString> read(const QString &name, const QStringList &settings)
{
    QMap<QString, QString> values;
#ifdef Q_OS_WIN
    for (const char *root : {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"}) {
        const QSettings policies(QStringLiteral("%1\\Software\\Policies\\%2").arg(QLatin1String(root), name),
                                 QSettings::NativeFormat);
        readInto(values, policies, settings);
    }
#else
    // The user's file, then the machine's for what it does not set.
    const QSettings files(QSettings::NativeFormat, QSettings::UserScope, name.toLower());
    readInto(values, files, settings);
#endif
    return values;
}

} // namespace PolicySettings
