// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing and installing the program's language.
#include "platform/languagechoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>

namespace {

bool isC(const QString &locale)
{
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX")
        || locale.startsWith(QLatin1String("C.")) || locale.startsWith(QLatin1String("C@"));
}

// The one translation installed, replaced by the next use(); owned by the
// application, with which it goes.
QPointer<QTranslator> &installed()
{
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

namespace LanguageChoice {

QStringList preferred(const std::function<QString(const char *)> &variable)
{
    QString messages;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = variable(name);
        if (!messages.isEmpty())
            break;
    }
    if (isC(messages))
        return {};
    QStringList languages = variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    languages << messages;
    return languages;
}

QStringList preferred()
{
#ifdef Q_OS_WIN
    QStringList languages = QLocale::system().uiLanguages();
    for (QString &language : languages)
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
    return languages;
#else
    return preferred([](const char *name) { return qEnvironmentVariable(name); });
#endif
}

QStringList translations(const QString &folder, const QString &name)
{
    QStringList codes;
    const QString prefix = name + QLatin1Char('_');
    for (const QString &file : QDir(folder).entryList({prefix + QLatin1String("*.qm")}, QDir::Files))
        codes << file.mid(prefix.size()).chopped(3);
    return codes;
}

bool use(const QLocale &language, QLocale::Language source, const QString &folder,
         const QString &name)
{
    QTranslator *translator = nullptr;
    if (language.language() != source) {
        translator = new QTranslator(QCoreApplication::instance());
        const QString code = QLocale::languageToCode(language.language());
        if (!translator->load(name + QLatin1Char('_') + code, folder)) {
            delete translator;
            return false;
        }
    }
    delete installed();   // which removes it from the application
    installed() = translator;
    if (translator)
        QCoreApplication::installTranslator(translator);
    QLocale::setDefault(language);
    return true;
}

} // namespace LanguageChoice
