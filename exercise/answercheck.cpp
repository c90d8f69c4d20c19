// "Valider", the points, the messages and the end of a series.
#include "answercheck.h"

#include "exercisescreen.h"
#include "rules.h"
#include "series.h"
#include "state.h"
#include "../platform/messagebox.h"
#include "../ui/mainwindow.h"

namespace {

void message(const std::string &text)
{
    showMessage(QString::fromStdString(text));
}

} // namespace

void questionSuivante()
{
    // The test comes before the increment, so numQuestion stays on the last question instead of
    // stepping past it.
    if (derniereQuestion(numQuestion)) {
        message(messageTermine(score));
        afficherExercice(false);
    } else {
        ++numQuestion;
        afficherQuestion();
    }
}

void Tfm::validClick()
{
    const std::uint8_t attendu = nombreAttendu(serie[numQuestion]);
    if (attendu == nbColoriees) {
        felicit->setVisible(true);
        Timer1->setEnabled(true);
        // The points go in before questionSuivante(), because after the last question it puts
        // score in the closing message.
        score = static_cast<std::uint8_t>(score + pointsGagnes(premierEssai));
        questionSuivante();
    } else if (premierEssai) {
        message(messageEssayezEncore());
        // The question stays up, so a second wrong count takes the branch below, which tells the
        // expected number and moves on.
        premierEssai = false;
    } else {
        message(messageIlFallait(attendu));
        questionSuivante();
    }
}

void Tfm::Timer1Timer()
{
    felicit->setVisible(false);
    // The timer stops itself, and the next right answer starts it again.
    Timer1->setEnabled(false);
}
