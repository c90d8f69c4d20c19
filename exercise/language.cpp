// SPDX-License-Identifier: GPL-3.0-or-later
// Tags are read loosely, as users and systems write them: a browser's
// "de-CH", an address's "de_CH", a locale's "de_CH.UTF-8" or "fr_BE@euro".
#include "exercise/language.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// What ends a tag's language, and each part after it: a subtag, the
// locale's encoding, its modifier.
constexpr std::string_view separators = "-_.@";

// The codes that mean a language under another code: ISO 639-2's for the
// six, and the Norwegian ones.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> aliases{{
    {"fra", "fr"}, {"fre", "fr"}, {"eng", "en"}, {"deu", "de"}, {"ger", "de"}, {"spa", "es"},
    {"ita", "it"}, {"no", "nb"}, {"nor", "nb"}, {"nob", "nb"}, {"nn", "nb"}, {"nno", "nb"},
}};

std::string lower(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lowered;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The territory a tag names after its language (and a script, "zh-Hant-TW"),
// up to its encoding or modifier: "CH" for "de_CH.UTF-8".
std::string territoryOf(std::string_view tag)
{
    tag = trimmed(tag);
    tag = tag.substr(0, std::min(tag.find('.'), tag.find('@')));
    std::size_t start = tag.find_first_of("-_");
    while (start != std::string_view::npos) {
        const std::size_t end = tag.find_first_of("-_", start + 1);
        const std::string_view part = tag.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
        const bool letters = std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isalpha(c); });
        const bool digits = std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
        if ((part.size() == 2 && letters) || (part.size() == 3 && digits)) {
            std::string territory(part);
            std::transform(territory.begin(), territory.end(), territory.begin(),
                           [](unsigned char c) { return char(std::toupper(c)); });
            return territory;
        }
        if (!(part.size() == 4 && letters))
            break;   // a script may come first; anything else ends the search
        start = end;
    }
    return {};
}

bool has(const std::vector<std::string> &available, const std::string &code)
{
    return code == sourceLanguage || std::find(available.begin(), available.end(), code) != available.end();
}

} // namespace

std::string languageOf(std::string_view tag)
{
    tag = trimmed(tag);
    const std::string code = lower(tag.substr(0, tag.find_first_of(separators)));
    for (const auto &[alias, language] : aliases) {
        if (code == alias)
            return std::string(language);
    }
    return code;
}

Language chooseLanguage(const std::vector<std::string> &available, const std::vector<std::string> &preferred,
                        std::string_view requested)
{
    if (const std::string code = languageOf(requested); !code.empty() && has(available, code))
        return {code, territoryOf(requested)};
    for (std::size_t i = 0; i < preferred.size(); ++i) {
        const std::string code = languageOf(preferred[i]);
        if (code.empty() || !has(available, code))
            continue;
        std::string territory = territoryOf(preferred[i]);
        for (std::size_t j = i + 1; j < preferred.size() && territory.empty(); ++j) {
            if (languageOf(preferred[j]) == code)
                territory = territoryOf(preferred[j]);
        }
        return {code, territory};
    }
    return {sourceLanguage, {}};
}

LanguageTable languageTable(const std::vector<std::string> &available)
{
    LanguageTable table{{}, std::string(separators), sourceLanguage};
    table.codes.emplace_back(sourceLanguage, sourceLanguage);
    for (const std::string &code : available) {
        if (code != sourceLanguage)
            table.codes.emplace_back(code, code);
    }
    for (const auto &[alias, language] : aliases) {
        if (has(available, std::string(language)))
            table.codes.emplace_back(alias, language);
    }
    return table;
}
