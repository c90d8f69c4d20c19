// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's choice of questions on the school's computers: set by the
// school's IT in the program's policy settings, read at start, never
// written.
#pragma once

#include "exercise/choices.h"

// The choices set for this computer and user; each setting that cannot be
// used is left at its designed value, and why is logged for the IT.
Choices teacherChoices();
