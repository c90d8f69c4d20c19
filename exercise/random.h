// SPDX-License-Identifier: GPL-3.0-or-later
// The random source of the draw: Random(n), uniform over 0 to n - 1, from
// one generator seeded once. The same seed gives the same numbers on every
// platform and with every standard library, so that the page and the
// program replay the same series.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

class RandomSource
{
public:
    // Seeds the generator from the clock, as a program does once at start.
    void randomize();
    // Seeds it with a number, to replay what followed that seed.
    void randomizeWith(std::uint32_t seed);

    // A number uniform over 0 to n - 1 (n at least 1).
    unsigned below(unsigned n);

    // Answers below(n) with a function instead of the generator; an empty
    // function gives the generator back. Lets a test watch and steer every
    // draw.
    void steer(std::function<unsigned(unsigned n)> source);

private:
    std::mt19937 generator_;
    std::function<unsigned(unsigned)> steered_;
};
