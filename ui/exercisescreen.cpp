// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a series' controls, presenting its questions and moving through
// it: the unit-level routines that the window's handlers call.
#include "ui/exercisescreen.h"

#include "exercise/rules.h"
#include "exercise/series.h"
#include "exercise/state.h"
#include "exercise/words.h"
#include "platform/messagebox.h"
#include "ui/mainwindow.h"

void afficherExercice(bool visible)
{
    score = 0;
    numQuestion = 1;
    premierEssai = visible;

    fm->consigne->setVisible(visible);
    fm->valid->setVisible(visible);
    fm->speed->setVisible(visible);
    fm->trait->setVisible(visible);
    fm->nume->setVisible(visible);
    fm->deno->setVisible(visible);
    fm->nouveau->setVisible(!visible);

    for (std::uint8_t i = 1; i <= nbCasesCommunes; ++i)
        cases[i]->setVisible(visible);
    if (!visible) {
        for (std::uint8_t i = nbCasesCommunes + 1; i <= nbCasesMax; ++i)
            cases[i]->setVisible(false);
        // Back to where a new series starts, not on "Quitter", where the
        // next key stroke would end the program.
        fm->nouveau->setFocus(Qt::OtherFocusReason);
    }
}

void afficherQuestion()
{
    nbColoriees = 0;
    premierEssai = true;

    for (std::uint8_t i = 1; i <= nbCasesMax; ++i) {
        cases[i]->setTag(0);
        cases[i]->setColor(clWhite);
    }

    const TQuestion &q = serie[numQuestion];
    for (std::uint8_t i = nbCasesCommunes + 1; i <= nbCasesMax; ++i)
        cases[i]->setVisible(caseDeLaForme(q.nbCases, i));

    fm->nume->setCaption(QString::number(q.numerateur));
    fm->deno->setCaption(QString::number(q.denominateur));

    // For a screen reader: the instruction with the fraction in words and the
    // size, and the question said as it appears.
    fm->consigne->setAccessibleName(
        QString::fromStdString(consigneEnMots(q.numerateur, q.denominateur, q.nbCases)));
    annoncerQuestion();
    // The keyboard starts each question on the rectangle's first cell, not
    // on "Valider", where a stray key stroke would judge an empty answer.
    cases[1]->setFocus(Qt::OtherFocusReason);
}

void annoncerQuestion()
{
    const TQuestion &q = serie[numQuestion];
    fm->annoncer(questionEnMots(q.numerateur, q.denominateur, q.nbCases));
}

void questionSuivante()
{
    if (derniereQuestion(numQuestion)) {
        showMessage(QString::fromStdString(messageTermine(score)));
        afficherExercice(false);
    } else {
        ++numQuestion;
        afficherQuestion();
    }
}
