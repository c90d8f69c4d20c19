// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher may choose of a series: its rectangles, its denominators,
// how many questions, whether the paint pot shows, and whether the question
// and the messages are read aloud. Every face reads the choices under the
// same names, written as in the page's address
// (rectangles=12,16&denominators=2,4&questions=5&pot=0); nothing chosen is
// the designed series.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Choices {
    // The designed series: every rectangle and denominator, ten questions,
    // the paint pot, nothing read aloud.
    Choices();

    // In the order of the tables: some of 12, 15, 16 and 20.
    std::vector<std::uint8_t> rectangles;
    // Some of the denominators the chosen rectangles allow, smallest first.
    std::vector<std::uint8_t> denominators;
    // 1 to 20; the score is out of twice as many.
    std::uint8_t questions = 10;
    bool pot = true;
    // The question and the messages read aloud, for a child who does not
    // read well yet (exercise/voice.h).
    bool voice = false;

    bool operator==(const Choices &) const = default;
};

// The settings' names.
inline constexpr const char *rectanglesSetting = "rectangles";
inline constexpr const char *denominatorsSetting = "denominators";
inline constexpr const char *questionsSetting = "questions";
inline constexpr const char *potSetting = "pot";
inline constexpr const char *voiceSetting = "voice";

// The choices read from settings given by name (the others are left at
// their designed value). A value that is malformed, out of range or
// impossible is ignored in favour of that setting's designed value, and
// why is said in the current language, one reason a setting ignored.
struct ReadChoices {
    Choices choices;
    std::vector<std::string> reasons;
};
ReadChoices readChoices(const std::map<std::string, std::string> &settings);

// A value as a reason quotes it, whole and readable whatever it holds: a
// control character (a NUL, which would end a line of the log; an escape,
// which would command a terminal), a byte that is not UTF-8 and a mark
// that turns text around or hides it are written as their codes (\x00,
// \x1B, \xE9, \u202E), and past longest characters the value is cut, its
// length said.
std::string quoted(const std::string &value, std::size_t longest = 40);

// Why a settings file is passed over, unread: where it is, quoted, is
// not a file (a pipe, a device, a folder).
std::string notAFileReason(const std::string &path);

// How many distinct questions the choices allow; a series of more repeats
// them only once each has been asked.
int distinctQuestions(const Choices &choices);

// The words of the choices, for whoever sets them: on the teacher's page
// and in the template of Windows' Group Policy.
enum class ChoiceWords {
    Rectangles,         // a setting's name
    RectanglesHelp,     // what it does, how it is written, what stands unset
    Denominators,
    DenominatorsHelp,
    Questions,
    QuestionsHelp,
    Pot,
    PotHelp,
    PotPolicy,          // the paint pot as a policy: enabled, disabled, unset
    Voice,
    VoiceHelp,
    VoicePolicy,        // reading aloud as a policy: enabled, disabled, unset
};
std::string choiceWords(ChoiceWords which);

// The choices written as the page's address writes them, the designed
// values left out: "rectangles=12,16&questions=5"; empty for the design.
std::string addressOf(const Choices &choices);
