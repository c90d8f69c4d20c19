// SPDX-License-Identifier: GPL-3.0-or-later
// The questions a series can hold, written out by hand: the sizes of the
// rectangle and the denominators each size takes.
#pragma once

#include <map>
#include <vector>

inline const std::map<int, std::vector<int>> denominatorsBySize = {
    {12, {2, 3, 4, 6, 12}}, {15, {3, 5, 15}}, {16, {2, 4, 8, 16}}, {20, {2, 4, 5, 10, 20}}};
