// SPDX-License-Identifier: GPL-3.0-or-later
// Only read here: on Linux QSettings, with nothing set, writes nothing back;
// on Windows the registry is read through its own functions, since
// QSettings opens a key to write it too, and makes it where there is none.
#include "platform/policysettings.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>
#else
#include <QSettings>
#endif

namespace {

#ifdef Q_OS_WIN
// The values of Software\Policies\NAME under root that are set: a string
// as it is, a number as digits.
void readInto(QMap<QString, QString> &values, HKEY root, const QString &name, const QStringList &names)
{
    const std::wstring path = (QStringLiteral("Software\\Policies\\") + name).toStdWString();
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return;
    for (const QString &setting : names) {
        const std::wstring valueName = setting.toStdWString();
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExW(key, valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            continue;
        std::vector<BYTE> data(size + sizeof(wchar_t));
        if (RegQueryValueExW(key, valueName.c_str(), nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
            continue;
        if (type == REG_DWORD && size == sizeof(DWORD)) {
            DWORD number = 0;
            std::memcpy(&number, data.data(), sizeof number);
            values.insert(setting, QString::number(number));
        } else if (type == REG_SZ || type == REG_EXPAND_SZ) {
            // Not always ended by a zero: the zeros added above end it.
            values.insert(setting, QString::fromWCharArray(reinterpret_cast<const wchar_t *>(data.data())));
        }
    }
    RegCloseKey(key);
}
#else

// Qt's reader of settings files takes "12,16" for a list of two: the text
// as it was written.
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
#endif

} // namespace

namespace PolicySettings {

QMap<QString, QString> read(const QString &name, const QStringList &settings)
{
    QMap<QString, QString> values;
#ifdef Q_OS_WIN
    readInto(values, HKEY_CURRENT_USER, name, settings);
    readInto(values, HKEY_LOCAL_MACHINE, name, settings);
#else
    // The user's file, then the machine's for what it does not set.
    const QSettings files(QSettings::NativeFormat, QSettings::UserScope, name.toLower());
    readInto(values, files, settings);
#endif
    return values;
}

} // namespace PolicySettings
