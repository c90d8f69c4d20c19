// SPDX-License-Identifier: GPL-3.0-or-later
// The routines that present a series on the window: the exercise shown or
// hidden, each question laid out, and the move to the next one.
#pragma once

// Shows or hides the exercise and restarts the series' counters.
void afficherExercice(bool visible);

// Presents serie[numQuestion]: all cells white, its shape, its fraction;
// a screen reader hears it, and the keyboard starts on its first cell.
void afficherQuestion();

// Says the question to a screen reader: "Coloriez trois quarts du
// rectangle de 12 cases."
void annoncerQuestion();

// Presents the next question, or gives the score after the last one and
// returns the window to its idle state.
void questionSuivante();
