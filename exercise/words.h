// The words of the exercise: the instruction as the window shows it, and as
// a screen reader should say it, with the fraction written out in French.
#pragma once

#include <string>

// "un demi", "deux tiers", "trois quarts", "sept douzièmes", ...; empty for
// a fraction that has no question (a zero or out-of-range denominator).
std::string fractionEnMots(int numerateur, int denominateur);

// The instruction on screen: the stacked fraction fills its gap of twelve
// spaces between "Coloriez" and "du rectangle".
std::string consigneAffichee();

// The same instruction with the fraction in words in the gap.
std::string consigneEnMots(int numerateur, int denominateur);
