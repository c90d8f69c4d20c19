// SPDX-License-Identifier: GPL-3.0-or-later
// The program's translations are built in from translations/*.ts; the
// exercise's words are looked up in them through Qt's translator.
#include "ui/langue.h"

#include "exercise/traduction.h"
#include "platform/language.h"

#include <QCoreApplication>

namespace {

const QString dossier = QStringLiteral(":/i18n");
const QString nom = QStringLiteral("quadrivel");

std::string traduireAvecQt(const char *contexte, const char *texte, int nombre)
{
    return QCoreApplication::translate(contexte, texte, nullptr, nombre).toStdString();
}

} // namespace

QLocale langueDeLUtilisateur()
{
    return Language::choose(Language::preferred(), QLocale::French,
                            Language::translations(dossier, nom));
}

bool utiliserLangue(const QLocale &langue)
{
    if (!Language::use(langue, QLocale::French, dossier, nom))
        return false;
    installerTraducteur(langue.language() == QLocale::French ? nullptr : &traduireAvecQt);
    return true;
}
