// SPDX-License-Identifier: GPL-3.0-or-later
// Which of its languages a face speaks: the first of the user's that it
// has, else French, the exercise's own. The window chooses from the
// locale names of the environment ("de_CH.UTF-8"), the page from the
// browser's tags ("de-CH") and its address (?lang=de_CH); one rule for all.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The language the exercise is written in.
inline constexpr const char *sourceLanguage = "fr";

// A language chosen: its code ("de", "nb") and, where the user's tag gave
// one, its territory ("CH"), for the voice a screen reader reads with.
struct Language {
    std::string code;
    std::string territory;

    bool operator==(const Language &) const = default;
};

// The code of a tag's language, in lower case: "de" for "de-CH", "DE_ch"
// or "de_CH.UTF-8"; the code of a language that its readers read as well
// where a face lacks theirs, or that names the same one: "nb" for Nynorsk
// ("nn", both taught in Norway's schools) and for "no", "fr" for "fra".
std::string languageOf(std::string_view tag);

// The requested language if the face has it (available: the codes of its
// translations; French it always has), else the first of the preferred
// that it has, else French. A bare language ("en") takes its territory
// from a later tag of the same language ("en_GB.UTF-8").
Language chooseLanguage(const std::vector<std::string> &available, const std::vector<std::string> &preferred,
                        std::string_view requested = {});

// The rule as data, for a face that must choose before it can run the
// engine (the page's first frame, drawn before the engine is read): every
// code that means one of the available languages, with that language; the
// characters that end a tag's language; the language when none is had.
struct LanguageTable {
    std::vector<std::pair<std::string, std::string>> codes;
    std::string separators;
    std::string source;
};
LanguageTable languageTable(const std::vector<std::string> &available);
