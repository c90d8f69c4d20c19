// A fraction written out in French words, as a screen reader should say it.
#pragma once

#include <string>

// "un demi", "deux tiers", "trois quarts", "sept douzièmes", ...; empty for
// a fraction that has no question (a zero or out-of-range denominator).
std::string fractionEnMots(int numerateur, int denominateur);
