// SPDX-License-Identifier: GPL-3.0-or-later
// Each text with the note its translator reads. The teacher's page is an
// ordinary web page: its texts wrap, and have the room they need.
#include "exercise/teacherpage.h"

#include "exercise/translator.h"
#include "exercise/words.h"

#include <array>
#include <utility>

std::string teacherText(TeacherText which)
{
    const char *text = "";
    switch (which) {
    case TeacherText::Link:
        //: A small link at the bottom of the web page's idle screen, to the
        //: page where a teacher chooses the series: at most 170 pixels.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Pour l'enseignant");
        break;
    case TeacherText::Title:
        //: The heading of the teacher's page of the web page.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Les choix de l'enseignant");
        break;
    case TeacherText::Intro:
        //: The ENT is the school's digital workspace, where a teacher puts
        //: links for the pupils: use the name the schools of the language
        //: give it.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Cochez ce que la série propose, puis donnez le lien aux "
                                                   "élèves : dans l'ENT, ou par le code QR, que les tablettes "
                                                   "lisent au tableau. Rien n'est enregistré : le lien porte "
                                                   "les choix.");
        break;
    case TeacherText::Ignored:
        //: Above a list of the settings of the page's own address that were
        //: ignored, each with its reason.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "L'adresse de cette page a des choix qui ne sont pas suivis :");
        break;
    case TeacherText::RectanglesHelp:
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Les questions se posent sur les rectangles cochés.");
        break;
    case TeacherText::DenominatorsHelp:
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Les fractions des questions ont les dénominateurs cochés, "
                                                   "parmi ceux des rectangles cochés.");
        break;
    case TeacherText::Unavailable:
        //: Beside a denominator that cannot be ticked.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "aucun rectangle coché ne se partage ainsi");
        break;
    case TeacherText::NothingTicked:
        //: Under the rectangles, or the denominators, when none is ticked.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Rien n'est coché : tous sont utilisés.");
        break;
    case TeacherText::PotBox:
        //: The check box of the paint pot, under its title "Pot de peinture".
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Afficher le pot de peinture");
        break;
    case TeacherText::VoiceBox:
        //: The check box of reading aloud, under its title "Lecture à voix
        //: haute".
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Lire à voix haute la question et les messages");
        break;
    case TeacherText::NoVoiceHere:
        //: Under the check box of reading aloud, when the teacher's own
        //: browser has no voice of the pupils' language that runs on the
        //: device.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Sur cet appareil, ce navigateur n'a aucune voix de cette "
                                                   "langue qui fonctionne sans réseau : rien n'y serait lu, et "
                                                   "le bouton n'y serait pas affiché.");
        break;
    case TeacherText::Language:
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Langue des élèves");
        break;
    case TeacherText::BrowserLanguage:
        //: The first choice of the pupils' language: the page follows each
        //: pupil's browser.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Celle de leur navigateur");
        break;
    case TeacherText::Address:
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Le lien à donner aux élèves");
        break;
    case TeacherText::Copy:
        //: A button.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Copier le lien");
        break;
    case TeacherText::Copied:
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Le lien est copié.");
        break;
    case TeacherText::CopyRefused:
        //: When the browser does not let the page copy, the link's text is
        //: selected for the teacher to copy.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Le navigateur ne laisse pas la page copier : le lien est "
                                                   "sélectionné, copiez-le au clavier (Ctrl+C).");
        break;
    case TeacherText::Try:
        //: A link that opens the exercise with these choices in a new tab.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Essayer le lien");
        break;
    case TeacherText::Qr:
        //: The QR code's name, for a screen reader.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Code QR du lien");
        break;
    case TeacherText::QrHelp:
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Affiché au tableau, il ouvre le lien sur les tablettes qui "
                                                   "le photographient.");
        break;
    case TeacherText::Back:
        //: A link back to the exercise, from the teacher's page.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Retour à l'exercice");
        break;
    case TeacherText::SeriesBox:
        //: A check box: every pupil gets the same questions in the same
        //: order, from the series number beside it.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Les mêmes questions pour toute la classe");
        break;
    case TeacherText::SeriesNumber:
        //: Before the field of the series number, which reads on as "Série
        //: n° 4271".
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Série n°");
        break;
    case TeacherText::Package:
        //: A button that downloads the exercise as a SCORM package, for the
        //: learning platforms (Moodle; Éléa is the Moodle of French
        //: secondary schools: name the platforms the schools of the
        //: language use). "SCORM" stays as it is.
        text = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Pour Moodle, Éléa… (SCORM)");
        break;
    }
    return translated("Teacher", text);
}

std::string packageHelp(int maxScore)
{
    //: Under the button that downloads the SCORM package; %1 the most
    //: points a series gives (20 for ten questions).
    const char *pattern = QUADRIVEL_TRANSLATE_NOOP("Teacher", "Le paquet SCORM de ces choix, à déposer dans la "
                                                              "plateforme comme activité SCORM : la note de "
                                                              "chaque élève va dans le carnet de notes. Note "
                                                              "maximale : %1.");
    return fill(translated("Teacher", pattern), {std::to_string(maxScore)});
}

std::string rectangleLabel(int nbCases)
{
    //: A check box of the teacher's page: the rectangle of %1 cells.
    const char *pattern = QUADRIVEL_TRANSLATE_NOOP("Teacher", "%1 cases");
    return fill(translated("Teacher", pattern), {std::to_string(nbCases)});
}

std::string denominatorLabel(int denominator)
{
    //: A check box of the teacher's page: %1 the parts in words, in the
    //: plural ("quarts"), %2 the denominator.
    const char *pattern = QUADRIVEL_TRANSLATE_NOOP("Teacher", "%1 (1/%2)");
    return fill(translated("Teacher", pattern), {partsInWords(denominator), std::to_string(denominator)});
}

std::string voiceHere(const std::string &name)
{
    //: Under the check box of reading aloud: what the teacher's own
    //: browser would read with, in the pupils' language; %1 the voice's
    //: name as the browser gives it.
    const char *pattern = QUADRIVEL_TRANSLATE_NOOP("Teacher",
                                                   "Sur cet appareil, ce navigateur lit avec la voix « %1 ».");
    return fill(translated("Teacher", pattern), {name});
}

std::string languageName(const std::string &code)
{
    // Each in its own language, whatever the page's.
    static constexpr std::array<std::pair<const char *, const char *>, 6> names{{
        {"fr", "Français"},
        {"en", "English"},
        {"de", "Deutsch"},
        {"es", "Español"},
        {"it", "Italiano"},
        {"nb", "Norsk bokmål"},
    }};
    for (const auto &[known, name] : names) {
        if (code == known)
            return name;
    }
    return code;
}
