// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the exercise: where each cell lies, the shape of each
// rectangle, the count a question expects, the points an attempt earns and
// the texts that say so.
#pragma once

#include "exercise/tables.h"

#include <cstdint>
#include <string>

// Cells are numbered 1 to maxCells; cells 1 to commonCells belong to every
// rectangle, only the others change from one question to the next.
inline constexpr std::uint8_t maxCells = 20;
inline constexpr std::uint8_t commonCells = 12;

// Where cell i (1 to 20) lies, counted from 0: cells 1 to 16 make four
// rows of four, cells 17 to 20 a fifth column to their right.
struct CellPlace {
    int column;
    int row;
};
CellPlace placeOfCell(std::uint8_t i);

// The rectangle of nbCases cells: 12 is 4 x 3, 15 is 5 x 3, 16 is 4 x 4 and
// 20 is 5 x 4 (columns x rows), each made of the cells lying in it.
struct Shape {
    int columns;
    int rows;
};
Shape shapeOf(std::uint8_t nbCases);

// Whether cell i belongs to the rectangle of nbCases cells.
bool inShape(std::uint8_t nbCases, std::uint8_t i);

// The ways the arrow keys go on the rectangle, as it lies on the screen.
enum class Direction { Left, Right, Up, Down };

// The cell beside cell i in that direction, within the rectangle of nbCases
// cells; 0 at the rectangle's edge, and for a cell outside it.
std::uint8_t neighbourOf(std::uint8_t nbCases, std::uint8_t i, Direction direction);

// The number of cells that the question's fraction of its rectangle makes.
std::uint8_t expectedCount(const TQuestion &q);

// Points for a right answer: 2 at the first attempt, 1 at the second.
std::uint8_t pointsFor(bool premierEssai);

// How long "Bonne réponse !" shows after a right answer, in milliseconds;
// another right answer meanwhile does not make it last longer.
inline constexpr int congratulationMilliseconds = 1000;

// Whether question numQuestion is the last of a series of count.
bool isLastQuestion(std::uint8_t numQuestion, std::uint8_t count = nbQuestions);

// The texts of the message boxes, in UTF-8.
std::string tryAgainMessage();
std::string expectedMessage(std::uint8_t count);
// The score out of outOf: twice the number of questions, 20 as designed.
std::string endMessage(std::uint8_t score, std::uint8_t outOf = 2 * nbQuestions);
