// SPDX-License-Identifier: GPL-3.0-or-later
// The page's one door into the exercise, compiled with it to WebAssembly:
// the exercise's records, its operations, its texts and its layout, as
// embind gives them to JavaScript. What the window reads from the
// exercise's structs, the page reads from the same structs here; the
// records that hold lists are made into arrays by hand.
#include "exercise/captions.h"
#include "exercise/choices.h"
#include "exercise/exercise.h"
#include "exercise/gradebook.h"
#include "exercise/language.h"
#include "exercise/layout.h"
#include "exercise/rules.h"
#include "exercise/teacherpage.h"
#include "exercise/translator.h"
#include "exercise/voice.h"
#include "exercise/words.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

using emscripten::val;

namespace {

template <typename T>
val array(const std::vector<T> &values)
{
    val list = val::array();
    for (const T &v : values)
        list.call<void>("push", v);
    return list;
}

val numbers(const std::vector<std::uint8_t> &values)
{
    return array(std::vector<int>(values.begin(), values.end()));
}

// Installs a translation: an array of [context, French text, forms...];
// an empty one goes back to French, the exercise's own language.
void useTranslation(const val &entries)
{
    std::vector<TranslatedText> table;
    const auto count = entries["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const val entry = entries[i];
        const auto size = entry["length"].as<unsigned>();
        TranslatedText text{entry[0].as<std::string>(), entry[1].as<std::string>(), {}};
        for (unsigned k = 2; k < size; ++k)
            text.forms.push_back(entry[k].as<std::string>());
        table.push_back(std::move(text));
    }
    useTranslationTable(std::move(table));
}

// The names the page knows the texts by.
constexpr std::pair<const char *, Caption> captions[] = {
    {"nouveau", Caption::Nouveau}, {"valid", Caption::Valid},         {"quit", Caption::Quit},
    {"felicit", Caption::Felicit}, {"speedHint", Caption::SpeedHint}, {"speedName", Caption::SpeedName},
    {"traitName", Caption::TraitName}, {"ok", Caption::Ok},           {"closed", Caption::Closed},
    {"noScript", Caption::NoScript},   {"cannotStart", Caption::CannotStart},
    {"listenName", Caption::ListenName},
};

constexpr std::pair<const char *, TeacherText> teacherTexts[] = {
    {"link", TeacherText::Link},
    {"title", TeacherText::Title},
    {"intro", TeacherText::Intro},
    {"ignored", TeacherText::Ignored},
    {"rectanglesHelp", TeacherText::RectanglesHelp},
    {"denominatorsHelp", TeacherText::DenominatorsHelp},
    {"unavailable", TeacherText::Unavailable},
    {"nothingTicked", TeacherText::NothingTicked},
    {"potBox", TeacherText::PotBox},
    {"voiceBox", TeacherText::VoiceBox},
    {"noVoiceHere", TeacherText::NoVoiceHere},
    {"language", TeacherText::Language},
    {"browserLanguage", TeacherText::BrowserLanguage},
    {"address", TeacherText::Address},
    {"copy", TeacherText::Copy},
    {"copied", TeacherText::Copied},
    {"copyRefused", TeacherText::CopyRefused},
    {"try", TeacherText::Try},
    {"qr", TeacherText::Qr},
    {"qrHelp", TeacherText::QrHelp},
    {"back", TeacherText::Back},
    {"seriesBox", TeacherText::SeriesBox},
    {"seriesNumber", TeacherText::SeriesNumber},
    {"package", TeacherText::Package},
};

constexpr std::pair<const char *, ChoiceWords> choiceTexts[] = {
    {"rectangles", ChoiceWords::Rectangles}, {"denominators", ChoiceWords::Denominators},
    {"questions", ChoiceWords::Questions},   {"questionsHelp", ChoiceWords::QuestionsHelp},
    {"pot", ChoiceWords::Pot},               {"potHelp", ChoiceWords::PotHelp},
    {"series", ChoiceWords::Series},         {"seriesHelp", ChoiceWords::SeriesHelp},
    {"voice", ChoiceWords::Voice},           {"voiceHelp", ChoiceWords::VoiceHelp},
};

// The gradebook's words: the two notes the child reads, and the package's
// title and description, which the teacher's page writes in every language.
constexpr std::pair<const char *, GradebookText> gradebookTexts[] = {
    {"countedNote", GradebookText::Counted},     {"practiceNote", GradebookText::Practice},
    {"packageTitle", GradebookText::Title},       {"packageDescription", GradebookText::Description},
};

// The texts the page shows, in the language installed.
val texts()
{
    val object = val::object();
    for (const auto &[name, which] : captions)
        object.set(name, caption(which));
    object.set("instruction", instructionOnScreen());
    std::vector<std::string> names;
    for (std::uint8_t i = 1; i <= maxCells; ++i) {
        const CellPlace place = placeOfCell(i);
        names.push_back(cellName(place.row + 1, place.column + 1));
    }
    object.set("cellNames", array(names));
    object.set("teacherLink", teacherText(TeacherText::Link));
    for (const auto &[name, which] : gradebookTexts)
        object.set(name, gradebookText(which));
    return object;
}

// The boxes a teacher may tick: a value and its label each.
template <typename Label>
val boxes(const std::vector<std::uint8_t> &values, Label label)
{
    val list = val::array();
    for (std::uint8_t v : values) {
        val box = val::object();
        box.set("value", int(v));
        box.set("label", label(v));
        list.call<void>("push", box);
    }
    return list;
}

// The words of the teacher's page: the settings' names and help, each
// rectangle and denominator a teacher may tick, and the page's own texts.
val teacherPage(const val &codes)
{
    val object = val::object();
    for (const auto &[name, which] : teacherTexts)
        object.set(name, teacherText(which));
    for (const auto &[name, which] : choiceTexts)
        object.set(name, choiceWords(which));
    const Choices design;
    object.set("rectangleBoxes", boxes(design.rectangles, rectangleLabel));
    object.set("denominatorBoxes", boxes(design.denominators, denominatorLabel));
    object.set("questionsRange", numbers({1, maxQuestions}));
    object.set("seriesRange", array(std::vector<int>{1, maxSeriesNumber}));
    val names = val::array();
    for (const std::string &code : emscripten::vecFromJSArray<std::string>(codes)) {
        val language = val::object();
        language.set("code", code);
        language.set("name", languageName(code));
        names.call<void>("push", language);
    }
    object.set("languages", names);
    return object;
}

// The choices that settings given by name make, as readChoices() reads
// them: each setting's value a string; a name the exercise does not know
// is left alone.
ReadChoices readFrom(const val &settings)
{
    std::map<std::string, std::string> given;
    for (const std::string &name :
         emscripten::vecFromJSArray<std::string>(val::global("Object").call<val>("keys", settings)))
        given[name] = settings[name].as<std::string>();
    return readChoices(given);
}

// The choices read, the reasons in the language installed, and the
// choices written as the page's address writes them.
val chosen(const ReadChoices &read)
{
    val object = val::object();
    object.set("rectangles", numbers(read.choices.rectangles));
    object.set("denominators", numbers(read.choices.denominators));
    object.set("questions", int(read.choices.questions));
    object.set("pot", read.choices.pot);
    object.set("series", int(read.choices.seriesNumber));
    object.set("maxScore", int(maxScoreOf(read.choices)));
    object.set("voice", read.choices.voice);
    object.set("reasons", array(read.reasons));
    object.set("address", addressOf(read.choices));
    return object;
}

val readChoicesOf(const val &settings)
{
    return chosen(readFrom(settings));
}

// The designed places of the controls, in the window's pixels.
val layout()
{
    val object = val::object();
    object.set("width", Layout::window.width);
    object.set("height", Layout::window.height);
    object.set("fontPixels", Layout::fontPixels);
    object.set("bar", std::string(Layout::bar));
    object.set("commonCells", int(commonCells));
    object.set("congratulationMilliseconds", congratulationMilliseconds);
    const std::pair<const char *, Rect> controls[] = {
        {"consigne", Layout::consigne}, {"trait", Layout::trait}, {"nume", Layout::nume},
        {"deno", Layout::deno},         {"felicit", Layout::felicit}, {"speed", Layout::speed},
        {"nouveau", Layout::nouveau},   {"valid", Layout::valid},     {"quit", Layout::quit},
        {"listen", Layout::listen},
    };
    for (const auto &[name, place] : controls)
        object.set(name, place);
    std::vector<Rect> cells;
    for (std::uint8_t i = 1; i <= maxCells; ++i)
        cells.push_back(Layout::cell(i));
    object.set("cells", array(cells));
    return object;
}

// The page's language rule, for its first frame, which comes before the
// engine: the codes that mean each of its languages.
val languageRule(const val &available)
{
    const LanguageTable table = languageTable(emscripten::vecFromJSArray<std::string>(available));
    val codes = val::object();
    for (const auto &[code, language] : table.codes)
        codes.set(code, language);
    val rule = val::object();
    rule.set("codes", codes);
    rule.set("separators", table.separators);
    rule.set("source", table.source);
    return rule;
}

std::string languageOfTag(const std::string &tag)
{
    return languageOf(tag);
}

std::string chooseLanguageOf(const val &available, const val &preferred, const std::string &requested)
{
    return chooseLanguage(emscripten::vecFromJSArray<std::string>(available),
                          emscripten::vecFromJSArray<std::string>(preferred), requested)
        .code;
}

// Widths measured in the page's font, in the window's pixels.
int fractionShift(const Layout::FractionWidths &widths)
{
    return Layout::fractionShift(widths);
}

// The voice that reads in the language, among the browser's (an array of
// records with name, language, uri, local and isDefault): its index, -1
// for none.
int chooseVoiceOf(const val &voices, const std::string &language)
{
    std::vector<OfferedVoice> offered;
    const auto count = voices["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const val voice = voices[i];
        offered.push_back({voice["name"].as<std::string>(), voice["language"].as<std::string>(),
                           voice["uri"].as<std::string>(), voice["local"].as<bool>(),
                           voice["isDefault"].as<bool>()});
    }
    return chooseVoice(offered, language);
}

double readingPaceOf()
{
    return readingPace;
}

std::uint8_t cellIn(int i)
{
    return std::uint8_t(std::clamp(i, 0, 255));
}

// The series being played, as the page's handlers drive it.
class Play
{
public:
    Play() { exercise_.randomize(); }

    void randomizeWith(std::uint32_t seed) { exercise_.randomizeWith(seed); }
    // The teacher's choices, from the settings given by name; the next
    // series follows them. Gives what readChoices() gives.
    val setChoices(const val &settings)
    {
        const ReadChoices read = readFrom(settings);
        exercise_.setChoices(read.choices);
        return chosen(read);
    }
    bool pot() const { return exercise_.choices().pot; }
    bool voice() const { return exercise_.choices().voice; }
    // The current question, read aloud again.
    std::string readAgain() const { return exercise_.shown().readAloud; }
    bool coloured(int i) const { return exercise_.coloured(cellIn(i)); }
    int neighbour(int i, Direction direction) const { return exercise_.neighbour(cellIn(i), direction); }
    bool wouldBeEmptyFirstAnswer() const { return exercise_.wouldBeEmptyFirstAnswer(); }
    int score() const { return exercise_.score; }

    QuestionShown start() { return exercise_.start(); }
    CellChange toggle(int i) { return exercise_.toggle(cellIn(i)); }
    Filled fill() { return exercise_.fill(); }
    Answer validate() { return exercise_.validate(); }
    Next questionSuivante() { return exercise_.questionSuivante(); }

private:
    Exercise exercise_;
};

bool inShapeOf(int nbCases, int i)
{
    return inShape(cellIn(nbCases), cellIn(i));
}

} // namespace

EMSCRIPTEN_BINDINGS(quadrivel)
{
    using namespace emscripten;
    value_object<Rect>("Rect")
        .field("left", &Rect::left)
        .field("top", &Rect::top)
        .field("width", &Rect::width)
        .field("height", &Rect::height);
    value_object<Layout::FractionWidths>("FractionWidths")
        .field("before", &Layout::FractionWidths::before)
        .field("throughGap", &Layout::FractionWidths::throughGap)
        .field("space", &Layout::FractionWidths::space)
        .field("bar", &Layout::FractionWidths::bar)
        .field("numerator", &Layout::FractionWidths::numerator)
        .field("denominator", &Layout::FractionWidths::denominator);
    value_object<Layout::InstructionGap>("InstructionGap")
        .field("before", &Layout::InstructionGap::before)
        .field("gap", &Layout::InstructionGap::gap);
    value_object<TQuestion>("TQuestion")
        .field("nbCases", &TQuestion::nbCases)
        .field("numerateur", &TQuestion::numerateur)
        .field("denominateur", &TQuestion::denominateur)
        .field("couleur", &TQuestion::couleur);
    value_object<QuestionShown>("QuestionShown")
        .field("number", &QuestionShown::number)
        .field("question", &QuestionShown::question)
        .field("instruction", &QuestionShown::instruction)
        .field("announcement", &QuestionShown::announcement)
        .field("readAloud", &QuestionShown::readAloud);
    value_object<CellChange>("CellChange")
        .field("changed", &CellChange::changed)
        .field("cell", &CellChange::cell)
        .field("coloured", &CellChange::coloured)
        .field("colour", &CellChange::colour)
        .field("frame", &CellChange::frame)
        .field("count", &CellChange::count)
        .field("announcement", &CellChange::announcement);
    value_object<Filled>("Filled")
        .field("changed", &Filled::changed)
        .field("colour", &Filled::colour)
        .field("frame", &Filled::frame)
        .field("count", &Filled::count)
        .field("announcement", &Filled::announcement);
    enum_<Verdict>("Verdict")
        .value(verdictName(Verdict::None), Verdict::None)
        .value(verdictName(Verdict::Right), Verdict::Right)
        .value(verdictName(Verdict::TryAgain), Verdict::TryAgain)
        .value(verdictName(Verdict::Wrong), Verdict::Wrong);
    value_object<Answer>("Answer")
        .field("verdict", &Answer::verdict)
        .field("points", &Answer::points)
        .field("given", &Answer::given)
        .field("expected", &Answer::expected)
        .field("identifier", &Answer::identifier)
        .field("score", &Answer::score)
        .field("maxScore", &Answer::maxScore)
        .field("endsSeries", &Answer::endsSeries)
        .field("message", &Answer::message)
        .field("readAloud", &Answer::readAloud)
        .field("movesOn", &Answer::movesOn);
    value_object<Next>("Next")
        .field("ended", &Next::ended)
        .field("endMessage", &Next::endMessage)
        .field("finalScore", &Next::finalScore)
        .field("readAloud", &Next::readAloud)
        .field("question", &Next::question);
    enum_<Direction>("Direction")
        .value("left", Direction::Left)
        .value("right", Direction::Right)
        .value("up", Direction::Up)
        .value("down", Direction::Down);

    function("useTranslation", &useTranslation);
    function("texts", &texts);
    function("layout", &layout);
    function("languageRule", &languageRule);
    function("chooseLanguage", &chooseLanguageOf);
    function("languageOf", &languageOfTag);
    function("gapOf", &Layout::gapOf);
    function("fractionShift", &fractionShift);
    function("inShape", &inShapeOf);
    function("readChoices", &readChoicesOf);
    function("teacherTexts", &teacherPage);
    function("drawnSeriesNumber", &drawnSeriesNumber);
    function("packageHelp", &packageHelp);
    function("chooseVoice", &chooseVoiceOf);
    function("voiceHere", &voiceHere);
    function("readingPace", &readingPaceOf);
    class_<Play>("Play")
        .constructor<>()
        .function("randomizeWith", &Play::randomizeWith)
        .function("setChoices", &Play::setChoices)
        .function("pot", &Play::pot)
        .function("voice", &Play::voice)
        .function("readAgain", &Play::readAgain)
        .function("coloured", &Play::coloured)
        .function("neighbour", &Play::neighbour)
        .function("wouldBeEmptyFirstAnswer", &Play::wouldBeEmptyFirstAnswer)
        .function("score", &Play::score)
        .function("start", &Play::start)
        .function("toggle", &Play::toggle)
        .function("fill", &Play::fill)
        .function("validate", &Play::validate)
        .function("questionSuivante", &Play::questionSuivante);
}
