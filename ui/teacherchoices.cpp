// SPDX-License-Identifier: GPL-3.0-or-later
// The settings carry the page's names and are written as its address
// writes them, so that one explanation serves the IT and the teacher.
#include "ui/teacherchoices.h"

#include "platform/policysettings.h"
#include "platform/systemlog.h"

Choices teacherChoices()
{
    const QStringList names{QLatin1String(rectanglesSetting), QLatin1String(denominatorsSetting),
                            QLatin1String(questionsSetting), QLatin1String(potSetting),
                            QLatin1String(voiceSetting)};
    const PolicySettings::Read settingsRead = PolicySettings::read(QStringLiteral("Quadrivel"), names);
    for (const QString &path : settingsRead.notFiles)
        SystemLog::warning(QStringLiteral("QUADRIVEL"), QString::fromStdString(notAFileReason(path.toStdString())));
    std::map<std::string, std::string> settings;
    for (auto at = settingsRead.values.cbegin(); at != settingsRead.values.cend(); ++at)
        settings[at.key().toStdString()] = at.value().toStdString();
    const ReadChoices read = readChoices(settings);
    for (const std::string &reason : read.reasons)
        SystemLog::warning(QStringLiteral("QUADRIVEL"), QString::fromStdString(reason));
    return read.choices;
}
