// SPDX-License-Identifier: GPL-3.0-or-later
// Each text with the note its translator reads: how much room it has.
#include "exercise/captions.h"

#include "exercise/translator.h"

std::string caption(Caption which)
{
    const char *text = "";
    switch (which) {
    case Caption::Nouveau:
        //: A button 113 pixels wide.
        text = QUADRIVEL_TRANSLATE_NOOP("Window", "Nouvelle série");
        break;
    case Caption::Valid:
        //: A button 97 pixels wide.
        text = QUADRIVEL_TRANSLATE_NOOP("Window", "Valider");
        break;
    case Caption::Quit:
        //: A button 97 pixels wide.
        text = QUADRIVEL_TRANSLATE_NOOP("Window", "Quitter");
        break;
    case Caption::Felicit:
        //: Shown for a second beside the rectangle, left of it: at most 150 pixels.
        text = QUADRIVEL_TRANSLATE_NOOP("Window", "Bonne réponse !");
        break;
    case Caption::SpeedHint:
        //: The hint of the paint pot, shown when the mouse rests on it.
        text = QUADRIVEL_TRANSLATE_NOOP("Window", "Cliquez ici pour tout colorier d'un coup");
        break;
    case Caption::SpeedName:
        //: The paint pot's name, for a screen reader.
        text = QUADRIVEL_TRANSLATE_NOOP("Window", "Tout colorier");
        break;
    case Caption::TraitName:
        //: How a screen reader reads the bar of the stacked fraction: "3 sur 4".
        text = QUADRIVEL_TRANSLATE_NOOP("Window", "sur");
        break;
    case Caption::Ok:
        //: The one button of the message boxes, in the window and the web
        //: page, as wide as its caption.
        text = QUADRIVEL_TRANSLATE_NOOP("Window", "OK");
        break;
    case Caption::Closed:
        //: Shown in the web page in the instruction's place after "Quitter", when
        //: the browser keeps the page open (a page may close only a tab that was
        //: opened for it). At most 596 pixels.
        text = QUADRIVEL_TRANSLATE_NOOP("Window", "Vous pouvez fermer cette page.");
        break;
    case Caption::NoScript:
        //: Shown by the web page, in every language at once, when the browser
        //: runs no script: the page then can do nothing else.
        text = QUADRIVEL_TRANSLATE_NOOP("Window", "Cet exercice a besoin de JavaScript : activez-le dans le "
                                                  "navigateur, puis rechargez la page.");
        break;
    case Caption::CannotStart:
        //: Shown by the web page in place of "Nouvelle série" when the browser
        //: cannot run the exercise (it lacks WebAssembly, or has it turned
        //: off). On up to three lines of 596 pixels.
        text = QUADRIVEL_TRANSLATE_NOOP("Window", "L'exercice ne peut pas démarrer dans ce navigateur. Essayez-en "
                                                  "un autre, ou une version plus récente.");
        break;
    case Caption::ListenName:
        //: The name of the loudspeaker beside the instruction, for a screen
        //: reader, and its hint when the mouse rests on it: it reads the
        //: question aloud again.
        text = QUADRIVEL_TRANSLATE_NOOP("Window", "Écouter la question");
        break;
    }
    return translated("Window", text);
}
