// SPDX-License-Identifier: GPL-3.0-or-later
// The settings are read whole or not at all: a list with one wrong item is
// ignored with its reason, rather than played in part behind the teacher's
// back.
#include "exercise/choices.h"

#include "exercise/random.h"
#include "exercise/tables.h"
#include "exercise/translator.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace {

std::string trimmed(const std::string &text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    const auto last = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); });
    return first < last.base() ? std::string(first, last.base()) : std::string();
}

// A whole number of one to digits digits, nothing else.
std::optional<int> number(const std::string &text, std::size_t digits = 2)
{
    const std::string t = trimmed(text);
    if (t.empty() || t.size() > digits || !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(t);
}

// A list of numbers parted by commas, sorted, each once; nothing if any
// item is not a number or the list is empty.
std::optional<std::vector<std::uint8_t>> numbers(const std::string &text)
{
    std::vector<std::uint8_t> found;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const auto n = number(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!n)
            return std::nullopt;
        found.push_back(static_cast<std::uint8_t>(*n));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::string joined(const std::vector<std::uint8_t> &values)
{
    std::string text;
    for (std::uint8_t v : values)
        text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

bool contains(const std::vector<std::uint8_t> &values, std::uint8_t v)
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

std::vector<std::uint8_t> allowedBy(const std::vector<std::uint8_t> &rectangles)
{
    std::vector<std::uint8_t> allowed;
    for (std::uint8_t size : rectangles) {
        for (std::uint8_t d : denominatorsOf(size)) {
            if (!contains(allowed, d))
                allowed.push_back(d);
        }
    }
    std::sort(allowed.begin(), allowed.end());
    return allowed;
}

std::string reason(const char *pattern, std::initializer_list<std::string> values)
{
    return fill(translated("Choices", pattern), values);
}

// The code point of the UTF-8 sequence at text[at], and its length; a
// length of 0 for a byte that does not start a valid one (an overlong
// form, a surrogate, beyond U+10FFFF, cut short).
std::pair<char32_t, std::size_t> codePointAt(const std::string &text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size())
        return {0, 0};
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {0, 0};
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {0, 0};
    return {c, length};
}

// A control character, or a mark that changes the direction of the text
// around it or is not seen.
bool shownAsCode(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || (c >= 0x200B && c <= 0x200F)
        || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

std::string hexCode(const char *prefix, unsigned value, int digits)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string code = prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        code += hex[(value >> shift) & 0xF];
    return code;
}

} // namespace

std::string quoted(const std::string &value, std::size_t longest)
{
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < value.size(); ++characters) {
        const auto [c, length] = codePointAt(value, at);
        if (characters < longest) {
            if (length == 0)
                shown += hexCode("\\x", static_cast<unsigned char>(value[at]), 2);
            else if (shownAsCode(c))
                shown += c < 0x80 ? hexCode("\\x", unsigned(c), 2) : hexCode("\\u", unsigned(c), 4);
            else
                shown += value.substr(at, length);
        }
        at += length == 0 ? 1 : length;
    }
    if (characters <= longest)
        return shown;
    //: A value too long to be shown whole: %1 its first 40 characters, %2
    //: how many it has.
    return reason(QUADRIVEL_TRANSLATE_NOOP("Choices", "%1… (%2 caractères)"), {shown, std::to_string(characters)});
}

std::string notAFileReason(const std::string &path)
{
    //: %1 where the program looks for its settings file, which is a pipe,
    //: a device or a folder there.
    return reason(QUADRIVEL_TRANSLATE_NOOP("Choices", "%1 n'est pas un fichier : les réglages qu'il devrait "
                                                      "donner sont laissés de côté, sans le lire."),
                  {quoted(path, std::string::npos)});
}

Choices::Choices()
    : rectangles(tailles.begin(), tailles.end())
    , denominators(allowedBy(rectangles))
{
}

ReadChoices readChoices(const std::map<std::string, std::string> &settings)
{
    ReadChoices read;
    Choices &c = read.choices;
    const auto given = [&](const char *name) -> const std::string * {
        const auto at = settings.find(name);
        return at == settings.end() ? nullptr : &at->second;
    };

    if (const std::string *value = given(rectanglesSetting)) {
        const auto list = numbers(*value);
        if (list && std::all_of(list->begin(), list->end(), [](std::uint8_t n) { return contains({12, 15, 16, 20}, n); })) {
            c.rectangles = *list;
        } else {
            //: A setting ignored; %1 the value as it was written. The
            //: setting's name, "rectangles", stays as it is in every language.
            read.reasons.push_back(reason(QUADRIVEL_TRANSLATE_NOOP("Choices",
                                                                   "rectangles=%1 est ignoré : il faut une liste de "
                                                                   "rectangles parmi 12, 15, 16 et 20, comme "
                                                                   "12,16. Les quatre rectangles sont utilisés."),
                                          {quoted(trimmed(*value))}));
        }
    }
    // The denominators of the rectangles used, all of them unless some are
    // chosen.
    c.denominators = allowedBy(c.rectangles);
    if (const std::string *value = given(denominatorsSetting)) {
        const auto list = numbers(*value);
        std::vector<std::uint8_t> refused;
        if (list) {
            for (std::uint8_t d : *list) {
                if (!contains(c.denominators, d))
                    refused.push_back(d);
            }
        }
        if (!list) {
            //: A setting ignored; %1 the value as it was written. The
            //: setting's name, "denominators", stays as it is in every language.
            read.reasons.push_back(reason(QUADRIVEL_TRANSLATE_NOOP("Choices",
                                                                   "denominators=%1 est ignoré : il faut une liste de "
                                                                   "dénominateurs, comme 2,4. Tous ceux des rectangles "
                                                                   "utilisés le sont."),
                                          {quoted(trimmed(*value))}));
        } else if (!refused.empty()) {
            //: A setting ignored; %1 the denominators that no chosen
            //: rectangle allows ("7" or "7,9"), %2 the rectangles used
            //: ("12,16"), %3 the denominators they allow.
            read.reasons.push_back(reason(QUADRIVEL_TRANSLATE_NOOP("Choices",
                                                                   "denominators=%1 est ignoré : aucun des rectangles "
                                                                   "%2 ne se partage ainsi ; ils permettent %3. Tous "
                                                                   "ceux-là sont utilisés."),
                                          {joined(refused), joined(c.rectangles), joined(c.denominators)}));
        } else {
            c.denominators = *list;
        }
    }
    if (const std::string *value = given(questionsSetting)) {
        const auto n = number(*value);
        if (n && *n >= 1 && *n <= maxQuestions) {
            c.questions = static_cast<std::uint8_t>(*n);
        } else {
            //: A setting ignored; %1 the value as it was written. The
            //: setting's name, "questions", stays as it is in every language.
            read.reasons.push_back(reason(QUADRIVEL_TRANSLATE_NOOP("Choices",
                                                                   "questions=%1 est ignoré : il faut un nombre de 1 à "
                                                                   "20. La série a 10 questions."),
                                          {quoted(trimmed(*value))}));
        }
    }
    if (const std::string *value = given(potSetting)) {
        const std::string v = trimmed(*value);
        if (v == "0" || v == "1") {
            c.pot = v == "1";
        } else {
            //: A setting ignored; %1 the value as it was written. The
            //: setting's name, "pot", stays as it is in every language.
            read.reasons.push_back(reason(QUADRIVEL_TRANSLATE_NOOP("Choices",
                                                                   "pot=%1 est ignoré : il faut 0 (sans le pot de "
                                                                   "peinture) ou 1 (avec). Le pot de peinture est "
                                                                   "affiché."),
                                          {quoted(v)}));
        }
    }
    if (const std::string *value = given(voiceSetting)) {
        const std::string v = trimmed(*value);
        if (v == "0" || v == "1") {
            c.voice = v == "1";
        } else {
            //: A setting ignored; %1 the value as it was written. The
            //: setting's name, "voice", stays as it is in every language.
            read.reasons.push_back(reason(QUADRIVEL_TRANSLATE_NOOP("Choices",
                                                                   "voice=%1 est ignoré : il faut 0 (sans lecture à "
                                                                   "voix haute) ou 1 (avec). Rien n'est lu à voix "
                                                                   "haute."),
                                          {quoted(v)}));
        }
    }
    if (const std::string *value = given(seriesSetting)) {
        const auto n = number(*value, 4);
        if (n && *n >= 1 && *n <= maxSeriesNumber) {
            c.seriesNumber = static_cast<std::uint16_t>(*n);
        } else {
            //: A setting ignored; %1 the value as it was written. The
            //: setting's name, "series", stays as it is in every language.
            read.reasons.push_back(reason(QUADRIVEL_TRANSLATE_NOOP("Choices",
                                                                   "series=%1 est ignoré : il faut un nombre de 1 à "
                                                                   "9999. Chaque série est tirée au hasard."),
                                          {quoted(trimmed(*value))}));
        }
    }
    return read;
}

int distinctQuestions(const Choices &choices)
{
    int count = 0;
    for (std::uint8_t size : choices.rectangles) {
        for (std::uint8_t d : denominatorsOf(size)) {
            if (contains(choices.denominators, d))
                count += d - 1;
        }
    }
    return count;
}

std::uint8_t maxScoreOf(const Choices &choices)
{
    return static_cast<std::uint8_t>(2 * choices.questions);
}

std::uint16_t drawnSeriesNumber()
{
    RandomSource random;
    random.randomize();
    return static_cast<std::uint16_t>(1 + random.below(maxSeriesNumber));
}

std::string addressOf(const Choices &choices)
{
    const Choices design;
    std::string address;
    const auto add = [&](const char *name, const std::string &value) {
        address += (address.empty() ? "" : "&") + std::string(name) + '=' + value;
    };
    if (choices.rectangles != design.rectangles)
        add(rectanglesSetting, joined(choices.rectangles));
    if (choices.denominators != allowedBy(choices.rectangles))
        add(denominatorsSetting, joined(choices.denominators));
    if (choices.questions != design.questions)
        add(questionsSetting, std::to_string(choices.questions));
    if (choices.pot != design.pot)
        add(potSetting, "0");
    if (choices.voice != design.voice)
        add(voiceSetting, "1");
    if (choices.seriesNumber != design.seriesNumber)
        add(seriesSetting, std::to_string(choices.seriesNumber));
    return address;
}

// Each text carries the name the Group Policy template knows it by (the
// "admx" field), which packaging/windows/policies.py reads from the
// translations.
std::string choiceWords(ChoiceWords which)
{
    const char *text = "";
    switch (which) {
    case ChoiceWords::Rectangles:
        //: The setting of which rectangles a series uses, as a title.
        //~ admx rectangles
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "Rectangles");
        break;
    case ChoiceWords::RectanglesHelp:
        //~ admx rectangles_help
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "Les rectangles des questions : 12, 15, 16 ou 20 cases, "
                                                   "séparés par des virgules, par exemple 12,16. Sans ce "
                                                   "choix, les quatre.");
        break;
    case ChoiceWords::Denominators:
        //: The setting of which denominators the fractions have, as a title.
        //~ admx denominators
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "Dénominateurs");
        break;
    case ChoiceWords::DenominatorsHelp:
        //~ admx denominators_help
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "Les dénominateurs des fractions, parmi ceux que les "
                                                   "rectangles choisis permettent (12 cases : 2, 3, 4, 6, 12 ; "
                                                   "15 : 3, 5, 15 ; 16 : 2, 4, 8, 16 ; 20 : 2, 4, 5, 10, 20), "
                                                   "séparés par des virgules, par exemple 2,4. Sans ce choix, "
                                                   "tous ceux des rectangles.");
        break;
    case ChoiceWords::Questions:
        //: The setting of how many questions a series has, as a title.
        //~ admx questions
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "Nombre de questions");
        break;
    case ChoiceWords::QuestionsHelp:
        //~ admx questions_help
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "De 1 à 20 questions par série ; le score est donné sur le "
                                                   "double. Sans ce choix, 10 questions et un score sur 20.");
        break;
    case ChoiceWords::Pot:
        //: The setting of whether the paint pot shows, as a title.
        //~ admx pot
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "Pot de peinture");
        break;
    case ChoiceWords::PotHelp:
        //: Beside a check box on the teacher's page.
        //~ admx pot_help
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "Le pot de peinture colorie tout le rectangle d'un coup. "
                                                   "Sans lui, l'enfant colorie les cases une à une, et les "
                                                   "compte.");
        break;
    case ChoiceWords::PotPolicy:
        //: The explanation of the Windows policy "Pot de peinture", which
        //: can be enabled, disabled or left unset ("Activée", "Désactivée",
        //: "Non configurée": use Windows' own words in the language).
        //~ admx pot_policy
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "Activée : le pot de peinture est affiché ; il colorie tout "
                                                   "le rectangle d'un coup. Désactivée : il n'est pas affiché, "
                                                   "et l'enfant colorie les cases une à une. Non configurée : "
                                                   "il est affiché.");
        break;
    case ChoiceWords::Series:
        //: The setting of a series number that gives every pupil the same
        //: questions, as a title.
        //~ admx series
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "Série de la classe");
        break;
    case ChoiceWords::SeriesHelp:
        //~ admx series_help
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "Un numéro de 1 à 9999 : tous les élèves qui ont le même "
                                                   "numéro ont les mêmes questions, dans le même ordre, sur la "
                                                   "page comme dans le programme, et la classe peut les corriger "
                                                   "ensemble. Sans ce choix, chaque série est tirée au hasard.");
        break;
    case ChoiceWords::Voice:
        //: The setting of whether the question and the messages are read
        //: aloud, as a title.
        //~ admx voice
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "Lecture à voix haute");
        break;
    case ChoiceWords::VoiceHelp:
        //: Beside a check box on the teacher's page.
        //~ admx voice_help
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "Pour l'enfant qui lit encore difficilement : chaque question, "
                                                   "« Bonne réponse ! » et les messages sont lus à voix haute par "
                                                   "une voix de l'appareil, dans la langue de l'exercice, et un "
                                                   "bouton fait réentendre la question. Sans voix de cette langue "
                                                   "sur l'appareil, rien n'est lu et le bouton n'est pas affiché.");
        break;
    case ChoiceWords::VoicePolicy:
        //: The explanation of the Windows policy "Lecture à voix haute",
        //: which can be enabled, disabled or left unset ("Activée",
        //: "Désactivée", "Non configurée": use Windows' own words in the
        //: language).
        //~ admx voice_policy
        text = QUADRIVEL_TRANSLATE_NOOP("Choices", "Activée : chaque question, « Bonne réponse ! » et les "
                                                   "messages sont lus à voix haute par une voix de l'ordinateur, "
                                                   "dans la langue du programme, et un bouton fait réentendre la "
                                                   "question ; sans voix de cette langue, rien n'est lu. Quand un "
                                                   "lecteur d'écran est actif, le programme ne lit rien de "
                                                   "lui-même. Désactivée ou non configurée : rien n'est lu.");
        break;
    }
    return translated("Choices", text);
}
