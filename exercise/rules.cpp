// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the exercise, kept apart from any window.
#include "exercise/rules.h"

#include "exercise/translator.h"

CellPlace placeOfCell(std::uint8_t i)
{
    if (i <= 16)
        return {(i - 1) % 4, (i - 1) / 4};
    return {4, i - 17};
}

Shape shapeOf(std::uint8_t nbCases)
{
    switch (nbCases) {
    case 15: return {5, 3};
    case 16: return {4, 4};
    case 20: return {5, 4};
    default: return {4, 3};   // 12, and the common cells before any question
    }
}

bool inShape(std::uint8_t nbCases, std::uint8_t i)
{
    if (i < 1 || i > maxCells)
        return false;
    const Shape shape = shapeOf(nbCases);
    const CellPlace place = placeOfCell(i);
    return place.column < shape.columns && place.row < shape.rows;
}

std::uint8_t neighbourOf(std::uint8_t nbCases, std::uint8_t i, Direction direction)
{
    if (!inShape(nbCases, i))
        return 0;
    CellPlace place = placeOfCell(i);
    switch (direction) {
    case Direction::Left: --place.column; break;
    case Direction::Right: ++place.column; break;
    case Direction::Up: --place.row; break;
    case Direction::Down: ++place.row; break;
    }
    for (std::uint8_t j = 1; j <= maxCells; ++j) {
        const CellPlace other = placeOfCell(j);
        if (other.column == place.column && other.row == place.row)
            return inShape(nbCases, j) ? j : 0;
    }
    return 0;
}

std::uint8_t expectedCount(const TQuestion &q)
{
    return static_cast<std::uint8_t>((q.nbCases / q.denominateur) * q.numerateur);
}

std::uint8_t pointsFor(bool premierEssai)
{
    return premierEssai ? 2 : 1;
}

bool isLastQuestion(std::uint8_t numQuestion, std::uint8_t count)
{
    return numQuestion >= count;
}

std::string tryAgainMessage()
{
    return translated("Messages", QUADRIVEL_TRANSLATE_NOOP("Messages", "Non, essayez encore"));
}

std::string expectedMessage(std::uint8_t count)
{
    //: One cell was to be coloured. Write the one in words where a screen
    //: reader would read the digit wrong before the noun ("una casilla").
    const char *one = QUADRIVEL_TRANSLATE_NOOP("Messages", "Non, il fallait colorier 1 cases.");
    //: %n the number of cells that were to be coloured, two or more.
    const char *several = QUADRIVEL_TRANSLATE_N_NOOP("Messages", "Non, il fallait colorier %n cases.");
    if (count == 1)
        return translated("Messages", one);
    return translated("Messages", several, count);
}

std::string endMessage(std::uint8_t score, std::uint8_t outOf)
{
    //: %1 the score, from 0 to %2; %2 twice the number of questions of
    //: the series, 20 unless a teacher chose another number (2 to 40).
    const char *text = QUADRIVEL_TRANSLATE_NOOP("Messages", "C'est terminé ! Votre score est %1 sur %2");
    return fill(translated("Messages", text), {std::to_string(score), std::to_string(outOf)});
}
