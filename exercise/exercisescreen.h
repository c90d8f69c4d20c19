// The exercise screen: shows a series' controls and presents its questions.
#pragma once

// Shows or hides the exercise and restarts the series' counters.
void afficherExercice(bool visible);

// Presents serie[numQuestion]: all cells white, its shape, its fraction.
void afficherQuestion();
