// Judging an answer and moving through the series.
#pragma once

// Presents the next question, or gives the score after the last one and
// returns the window to its idle state.
void questionSuivante();
