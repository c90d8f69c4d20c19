// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a school's gradebook, for the page played in a learning
// platform (a SCORM package): the note that tells the child which series
// the teacher gets, and the package's title and description, in the
// language of the translator installed.
#pragma once

#include <string>

enum class GradebookText {
    Counted,        // after the series whose score the platform records
    Practice,       // after a series played once the score is recorded
    Title,          // the package's title, in the platform
    Description,    // what the package is, in the platform
};

std::string gradebookText(GradebookText which);
