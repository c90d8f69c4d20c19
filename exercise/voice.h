// SPDX-License-Identifier: GPL-3.0-or-later
// The voice that reads the question and the messages aloud, when the
// teacher chose it: how fast it reads, and which of the voices a device
// offers it is. What it reads is the exercise's (the readAloud of what
// exercise.h gives back).
#pragma once

#include <string>
#include <vector>

// The pace of the reading, as a fraction of the voice's normal speed:
// somewhat slower, for a child who follows the words as they are said.
inline constexpr double readingPace = 0.85;

// A voice as a device offers it: its name and language tag ("fr-FR",
// "fr_FR"), and for a browser's voice its address and whether the browser
// says it runs on the device.
struct OfferedVoice {
    std::string name;
    std::string language;
    std::string uri;
    bool local = false;
    bool isDefault = false;
};

// Whether the voice runs on the device, so that reading sends no text
// anywhere: the ones that say so, and speech-dispatcher's, which Firefox on
// Linux marks as not local although speech-dispatcher runs on the machine;
// never a voice that sends the text to a server, whatever it says of
// itself (Chrome's "Google ...", Edge's "... Online").
bool runsOnDevice(const OfferedVoice &voice);

// The voice that reads in the language (a code among the exercise's,
// "fr"): the device's default one among those of that language that run
// on the device, else the first of them; -1 when there is none.
int chooseVoice(const std::vector<OfferedVoice> &voices, const std::string &language);
