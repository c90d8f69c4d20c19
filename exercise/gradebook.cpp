// SPDX-License-Identifier: GPL-3.0-or-later
// Each text with the note its translator reads. The two notes show in the
// instruction's place on the idle screen, as the note after "Quitter".
#include "exercise/gradebook.h"

#include "exercise/translator.h"

std::string gradebookText(GradebookText which)
{
    const char *text = "";
    switch (which) {
    case GradebookText::Counted:
        //: Shown to the child, on the web page played in the school's
        //: learning platform, once the first series is over: its score is
        //: the one the teacher gets. One line of at most 596 pixels, in
        //: the instruction's place.
        text = QUADRIVEL_TRANSLATE_NOOP("Gradebook", "Ce score est envoyé à l'enseignant.");
        break;
    case GradebookText::Practice:
        //: Shown to the child after a series played once the score is
        //: recorded: the teacher keeps the first series' score. One line of
        //: at most 596 pixels.
        text = QUADRIVEL_TRANSLATE_NOOP("Gradebook", "Série pour s'entraîner : l'enseignant garde la première.");
        break;
    case GradebookText::Title:
        //: The exercise's title in a learning platform (Moodle), which the
        //: teacher may change there.
        text = QUADRIVEL_TRANSLATE_NOOP("Gradebook", "QUADRIVEL : colorier une fraction d'un rectangle");
        break;
    case GradebookText::Description:
        //: The exercise's description in a learning platform.
        text = QUADRIVEL_TRANSLATE_NOOP("Gradebook", "L'élève colorie la fraction d'un rectangle que demande "
                                                     "chaque question : 2 points à la première tentative, 1 à "
                                                     "la seconde. La note est le score de la première série "
                                                     "terminée ; chaque réponse est enregistrée.");
        break;
    }
    return translated("Gradebook", text);
}
