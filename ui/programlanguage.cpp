// SPDX-License-Identifier: GPL-3.0-or-later
// The program's translations are built in from translations/*.ts; the
// exercise's words are looked up in them through Qt's translator.
#include "ui/programlanguage.h"

#include "exercise/captions.h"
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
    return LanguageChoice::choose(LanguageChoice::preferred(), QLocale::French,
                                  LanguageChoice::translations(folder, name));
}

bool useLanguage(const QLocale &language)
{
    if (!LanguageChoice::use(language, QLocale::French, folder, name))
        return false;
    setTranslator(language.language() == QLocale::French ? nullptr : &translateWithQt);
    MessageBox::setButtonCaption(QString::fromStdString(caption(Caption::Ok)));
    return true;
}
