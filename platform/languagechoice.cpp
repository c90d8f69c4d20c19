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

// The language that readers of another read as well, where a program
// lacks theirs: Bokmål for Nynorsk, both taught in Norway's schools.
// AnyLanguage for the others.
QLocale::Language readAlso(QLocale::Language language)
{
    return language == QLocale::NorwegianNynorsk ? QLocale::NorwegianBokmal : QLocale::AnyLanguage;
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

QLocale choose(const QStringList &preferred, QLocale::Language source,
               const QList<QLocale::Language> &translations)
{
    const auto has = [&](QLocale::Language language) {
        return language == source || translations.contains(language);
    };
    for (int i = 0; i < preferred.size(); ++i) {
        QLocale locale(preferred[i]);
        const QLocale::Language language = locale.language();
        if (isC(preferred[i]) || language == QLocale::C)
            continue;   // a name Qt does not know
        QLocale::Language spoken = language;
        if (!has(spoken))
            spoken = readAlso(language);
        if (spoken == QLocale::AnyLanguage || !has(spoken))
            continue;
        // A bare language ("en" in LANGUAGE) takes its territory from a
        // later name of the same language ("en_GB.UTF-8" in LANG).
        if (!preferred[i].contains(QLatin1Char('_'))) {
            for (int j = i + 1; j < preferred.size(); ++j) {
                const QLocale later(preferred[j]);
                if (later.language() == language && preferred[j].contains(QLatin1Char('_'))) {
                    locale = later;
                    break;
                }
            }
        }
        return spoken == language ? locale : QLocale(spoken, locale.territory());
    }
    return QLocale(source);
}

QList<QLocale::Language> translations(const QString &folder, const QString &name)
{
    QList<QLocale::Language> languages;
    const QString prefix = name + QLatin1Char('_');
    for (const QString &file : QDir(folder).entryList({prefix + QLatin1String("*.qm")}, QDir::Files)) {
        const QString code = file.mid(prefix.size()).chopped(3);
        const QLocale::Language language = QLocale(code).language();
        if (language != QLocale::C)
            languages << language;
    }
    return languages;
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
