// SPDX-License-Identifier: GPL-3.0-or-later
// A voice's language is matched by the exercise's own rule for tags, so
// that "fr-CA", "fr_FR" and "nn" read as they are chosen.
#include "exercise/voice.h"

#include "exercise/language.h"

bool runsOnDevice(const OfferedVoice &voice)
{
    const bool remote = voice.name.rfind("Google ", 0) == 0 || voice.name.find(" Online") != std::string::npos;
    if (remote)
        return false;
    return voice.local || voice.uri.rfind("urn:moz-tts:speechd:", 0) == 0;
}

int chooseVoice(const std::vector<OfferedVoice> &voices, const std::string &language)
{
    int chosen = -1;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const OfferedVoice &voice = voices[i];
        if (!runsOnDevice(voice) || languageOf(voice.language) != language)
            continue;
        if (voice.isDefault)
            return int(i);
        if (chosen < 0)
            chosen = int(i);
    }
    return chosen;
}
