// SPDX-License-Identifier: GPL-3.0-or-later
// The program's translations are built in from translations/*.ts; the
// exercise's words are looked up in them through Qt's translator.
#include "ui/programlanguage.h"

#include "exercise/captions.h"
#include "exercise/language.h"
#include "exercise/translator.h"
#include "platform/languagechoice.h"
#include "platform/messagebox.h"

#include <QCoreApplication>

namespace {

const QString folder = QStringLiteral(":/i18n");
const QString name = QStringLiteral("quadrivel");

std::string translateWithQt(const char *context, const char *text, int number)
{
    return QCoreApplication::translate(context, text, nullptr, number).toStdString();
}

} // namespace

QLocale userLanguage()
{
    return chosenLanguage(LanguageChoice::preferred());
}

QLocale chosenLanguage(const QStringList &preferred)
{
    std::vector<std::string> available;
    for (const QString &code : LanguageChoice::translations(folder, name))
        available.push_back(code.toStdString());
    std::vector<std::string> tags;
    for (const QString &tag : preferred)
        tags.push_back(tag.toStdString());
    const Language chosen = chooseLanguage(available, tags);
    const std::string locale = chosen.territory.empty() ? chosen.code : chosen.code + '_' + chosen.territory;
    return QLocale(QString::fromStdString(locale));
}

bool useLanguage(const QLocale &language)
{
    if (!LanguageChoice::use(language, QLocale::French, folder, name))
        return false;
    setTranslator(language.language() == QLocale::French ? nullptr : &translateWithQt);
    MessageBox::setButtonCaption(QString::fromStdString(caption(Caption::Ok)));
    return true;
}
