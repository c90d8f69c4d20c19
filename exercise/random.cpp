// SPDX-License-Identifier: GPL-3.0-or-later
// std::mt19937's numbers are fixed by the standard, but not what each
// standard library's uniform_int_distribution makes of them: the reduction
// to 0 .. n - 1 is written here, by rejection, so that it is exact and the
// same everywhere.
#include "exercise/random.h"

#include <chrono>
#include <utility>

void RandomSource::randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    std::seed_seq seeds{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    generator_.seed(seeds);
}

void RandomSource::randomizeWith(std::uint32_t seed)
{
    generator_.seed(seed);
}

unsigned RandomSource::below(unsigned n)
{
    if (steered_)
        return steered_(n);
    if (n <= 1)
        return 0;
    // The largest multiple of n that the generator's 2^32 values hold: a
    // number at or above it would favour the small remainders.
    const std::uint64_t range = std::uint64_t(1) << 32;
    const std::uint64_t limit = range - range % n;
    std::uint64_t x = 0;
    do {
        x = generator_();
    } while (x >= limit);
    return static_cast<unsigned>(x % n);
}

void RandomSource::steer(std::function<unsigned(unsigned)> source)
{
    steered_ = std::move(source);
}
