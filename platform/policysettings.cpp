// SPDX-License-Identifier: GPL-3.0-or-later
// Only read here: on Linux QSettings, with nothing set, writes nothing back,
// given files that were first seen to be files; on Windows the registry is
// read through its own functions, since QSettings opens a key to write it
// too, and makes it where there is none.
#include "platform/policysettings.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>
#else
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#endif

namespace {

#ifdef Q_OS_WIN
// The values of Software\Policies\NAME under root that are set: a string
// as it is, a number as digits.
void readInto(QMap<QString, QByteArray> &values, HKEY root, const QString &name, const QStringList &names)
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
            values.insert(setting, QByteArray::number(quint32(number)));
        } else if (type == REG_SZ || type == REG_EXPAND_SZ) {
            // Not always ended by a zero: the zeros added above end it.
            values.insert(setting,
                          QString::fromWCharArray(reinterpret_cast<const wchar_t *>(data.data())).toUtf8());
        }
    }
    RegCloseKey(key);
}
#else

QString &machineFolder()
{
    static QString folder = QLibraryInfo::path(QLibraryInfo::SettingsPath);
    return folder;
}

QString &userFolder()
{
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder;
}

// Qt's reader of settings files takes "12,16" for a list of two: the text
// as it was written.
QByteArray asText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).toUtf8();
    return value.toString().toUtf8();
}

// The values of the file's own lines, name=value in its [General] part,
// whose bytes are not UTF-8: Qt's reader would drop or replace the bytes.
QMap<QString, QByteArray> notUtf8(const QByteArray &file, const QStringList &names)
{
    QMap<QString, QByteArray> found;
    bool general = true;
    for (const QByteArray &raw : file.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            general = line == "[General]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!general || equals < 0)
            continue;
        const QString name = QString::fromUtf8(line.left(equals).trimmed());
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (names.contains(name) && !QUtf8StringView(value).isValidUtf8())
            found.insert(name, value);
    }
    return found;
}

// Each setting that the file sets and no file before it did. A path that
// is not a file is only looked at, never opened: a pipe would keep the
// program waiting there, a device would never end.
void readInto(PolicySettings::Read &read, const QString &path, const QStringList &names)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    if (!info.isFile()) {
        read.notFiles << path;
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QMap<QString, QByteArray> raw = notUtf8(file.readAll(), names);
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    for (const QString &name : names) {
        if (read.values.contains(name) || !settings.contains(name))
            continue;
        read.values.insert(name, raw.contains(name) ? raw.value(name) : asText(settings.value(name)));
    }
}
#endif

} // namespace

namespace PolicySettings {

Read read(const QString &name, const QStringList &settings)
{
    Read read;
#ifdef Q_OS_WIN
    readInto(read.values, HKEY_CURRENT_USER, name, settings);
    readInto(read.values, HKEY_LOCAL_MACHINE, name, settings);
#else
    // The user's file, then the machine's for what it does not set.
    const QString file = name.toLower() + QStringLiteral(".conf");
    readInto(read, QDir(userFolder()).filePath(file), settings);
    readInto(read, QDir(machineFolder()).filePath(file), settings);
#endif
    return read;
}

void setFolders([[maybe_unused]] const QString &machine, [[maybe_unused]] const QString &user)
{
#ifndef Q_OS_WIN
    machineFolder() = machine;
    userFolder() = user;
#endif
}

} // namespace PolicySettings
