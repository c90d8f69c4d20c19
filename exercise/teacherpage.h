// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the teacher's page of the web page, where a teacher ticks
// the choices of a series (exercise/choices.h) and gets the link that
// carries them, in the language of the translator installed. The settings'
// own names and help come from choiceWords().
#pragma once

#include <string>

enum class TeacherText {
    Link,               // the link to the teacher's page, on the idle screen
    Title,              // the page's heading
    Intro,              // what the page is for, under the heading
    Ignored,            // above the reasons the page's own address was not followed
    RectanglesHelp,     // under the rectangles' check boxes
    DenominatorsHelp,   // under the denominators' check boxes
    Unavailable,        // beside a denominator that no ticked rectangle allows
    NothingTicked,      // under a list with no box ticked
    PotBox,             // the paint pot's check box
    VoiceBox,           // the check box of reading aloud
    NoVoiceHere,        // this device has no voice of the language
    Language,           // the choice of the pupils' language
    BrowserLanguage,    // its first option: no language forced
    Address,            // the link's field
    Copy,               // the button that copies the link
    Copied,             // said once it is copied
    CopyRefused,        // said when the browser does not let the page copy
    Try,                // the link itself, opened in a new tab
    Qr,                 // the QR code's name, for a screen reader
    QrHelp,             // under the QR code
    Back,               // back to the exercise
    SeriesBox,          // the check box of the same series for the whole class
    SeriesNumber,       // the series number's field
    Package,            // the button that downloads the SCORM package
};

std::string teacherText(TeacherText which);

// Under the SCORM package's button: what to do with it, and the most
// points a series of these choices gives (maxScoreOf()), the grade to set.
std::string packageHelp(int maxScore);

// A rectangle's check box: "12 cases".
std::string rectangleLabel(int nbCases);

// A denominator's check box: "quarts (1/4)".
std::string denominatorLabel(int denominator);

// Under the check box of reading aloud: the voice that the teacher's own
// browser reads with, by its name.
std::string voiceHere(const std::string &name);

// A language by its own name ("Deutsch"), for the choice of the pupils'
// language; the code itself when the page does not know it.
std::string languageName(const std::string &code);
