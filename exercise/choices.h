// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher may choose of a series: its rectangles, its denominators,
// how many questions, whether the paint pot shows, whether the question and
// the messages are read aloud, and a series number that gives the whole
// class the same questions. Every face reads the choices under the same
// names, written as in the page's address
// (rectangles=12,16&denominators=2,4&questions=5&pot=0&voice=1&series=4271);
// nothing chosen is the designed series.
#pragma once

#include <array>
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
    // 1 to maxSeriesNumber: every series is the one the draw seeded with
    // this number gives, on every face; 0, unset: drawn from the clock.
    std::uint16_t seriesNumber = 0;

    bool operator==(const Choices &) const = default;
};

// The settings' names.
inline constexpr const char *rectanglesSetting = "rectangles";
inline constexpr const char *denominatorsSetting = "denominators";
inline constexpr const char *questionsSetting = "questions";
inline constexpr const char *potSetting = "pot";
inline constexpr const char *voiceSetting = "voice";
inline constexpr const char *seriesSetting = "series";
// Every setting a face reads, by name, in the order the address writes them.
inline constexpr std::array<const char *, 6> settingNames{rectanglesSetting, denominatorsSetting, questionsSetting,
                                                          potSetting, voiceSetting, seriesSetting};

// The largest series number a teacher may choose.
inline constexpr std::uint16_t maxSeriesNumber = 9999;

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

// The most points a series of these choices gives: twice its questions.
std::uint8_t maxScoreOf(const Choices &choices);

// A series number drawn from the clock, 1 to maxSeriesNumber, which the
// teacher's page offers a teacher who wants the same series for the class.
std::uint16_t drawnSeriesNumber();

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
    Series,
    SeriesHelp,
};
std::string choiceWords(ChoiceWords which);

// The choices written as the page's address writes them, the designed
// values left out: "rectangles=12,16&questions=5"; empty for the design.
std::string addressOf(const Choices &choices);
