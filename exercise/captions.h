// SPDX-License-Identifier: GPL-3.0-or-later
// The captions, the hint and the names that the window's controls carry,
// in the language of the translator installed; every face shows the same.
#pragma once

#include <string>

enum class Caption {
    Nouveau,     // "Nouvelle série"
    Valid,       // "Valider"
    Quit,        // "Quitter"
    Felicit,     // "Bonne réponse !", shown and said after a right answer
    SpeedHint,   // the paint pot's hint, shown on hover
    SpeedName,   // the paint pot's name, for a screen reader
    TraitName,   // the fraction's bar as a screen reader reads it: "sur"
    Ok,          // the one button of a message box
    Closed,      // the web page after "Quitter", when the browser keeps it open
    NoScript,    // the web page where the browser runs no script
    CannotStart, // the web page where the exercise cannot start (no WebAssembly)
    ListenName,  // the loudspeaker's name and hint: it reads the question aloud again
};

std::string caption(Caption which);
