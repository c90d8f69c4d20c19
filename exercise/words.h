// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the exercise: the instruction as the window shows it, and as
// a screen reader should say it, with the fraction written out in words, in
// French or in the language of the translator installed (exercise/translator.h).
// The examples are the French.
#pragma once

#include <string>

// "un demi", "deux tiers", "trois quarts", "sept douzièmes", ...; empty for
// a fraction that has no question (a zero or out-of-range denominator).
std::string fractionInWords(int numerator, int denominator);

// The parts a denominator cuts into, in the plural: "demis", "tiers",
// "quarts", "douzièmes"; empty out of range (2 to 20).
std::string partsInWords(int denominator);

// The instruction on screen: the stacked fraction fills its gap of twelve
// spaces between "Coloriez" and "du rectangle".
std::string instructionOnScreen();

// The same instruction with the fraction in words in the gap and the size
// of the rectangle, as a screen reader reads the label.
std::string instructionInWords(int numerator, int denominator, int nbCases);

// The question as it is announced when it appears: "Coloriez trois quarts
// du rectangle de 12 cases."
std::string questionInWords(int numerator, int denominator, int nbCases);

// A cell as a screen reader names it, by its row and column counted from
// 1 at the top left: "Ligne 2, colonne 3", the same in every rectangle.
std::string cellName(int row, int column);

// How many of the rectangle's cells are coloured: "aucune case coloriée
// sur 12", "1 case coloriée sur 12", "5 cases coloriées sur 12".
std::string colouredCount(int count, int nbCases);

// What the paint pot did: "Tout le rectangle est colorié, 12 cases
// coloriées sur 12."
std::string allColoured(int nbCases);
