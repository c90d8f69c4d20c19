// Starting a series, presenting a question and colouring cells.
#include "exercisescreen.h"

#include "rules.h"
#include "series.h"
#include "state.h"
#include "../ui/mainwindow.h"

namespace {

// A click on nouveau draws a series, resets the counters and shows question 1; clicks on cells or
// on speed then colour it. A cell's tag is 1 while coloured and 0 while white, and nbColoriees
// must change together with the tags.
void colorier(std::uint8_t i, TColor couleur)
{
    cases[i]->setColor(couleur);
    cases[i]->setTag(1);
}

} // namespace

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

    for (std::uint8_t i = 1; i <= 12; ++i)
        cases[i]->setVisible(visible);
    // Hiding covers cells 13 to 20 too; showing leaves them to afficherQuestion, since they depend
    // on the question's rectangle.
    if (!visible) {
        for (std::uint8_t i = 13; i <= 20; ++i)
            cases[i]->setVisible(false);
    }
}

void afficherQuestion()
{
    nbColoriees = 0;
    premierEssai = true;

    for (std::uint8_t i = 1; i <= 20; ++i) {
        cases[i]->setTag(0);
        cases[i]->setColor(clWhite);
    }

    const TQuestion &q = serie[numQuestion];
    for (std::uint8_t i = 13; i <= 20; ++i)
        cases[i]->setVisible(caseDeLaForme(q.nbCases, i));

    fm->nume->setCaption(QString::number(q.numerateur));
    fm->deno->setCaption(QString::number(q.denominateur));
}

void Tfm::nouveauClick()
{
    // afficherQuestion reads serie[numQuestion], so the series must be drawn and numQuestion back
    // at 1 before it runs.
    genererSerie();
    afficherExercice(true);
    afficherQuestion();
}

void Tfm::Edit1Click(EditBox *Sender)
{
    std::uint8_t i = 1;
    while (cases[i] != Sender)
        ++i;

    cases[i]->setTag((cases[i]->tag() + 1) % 2);
    if (cases[i]->tag() == 1) {
        cases[i]->setColor(serie[numQuestion].couleur);
        ++nbColoriees;
    } else {
        cases[i]->setColor(clWhite);
        --nbColoriees;
    }
}

void Tfm::speedClick()
{
    const TQuestion &q = serie[numQuestion];
    for (std::uint8_t i = 1; i <= nbCasesMax; ++i) {
        if (caseDeLaForme(q.nbCases, i))
            colorier(i, q.couleur);
    }
    // Set, not added to: with 3 of 12 cells already coloured by hand, the count becomes 12, not
    // 15.
    nbColoriees = q.nbCases;
}
