// SPDX-License-Identifier: GPL-3.0-or-later
// The page's one door into the exercise, compiled with it to WebAssembly:
// each operation of the exercise, its texts and its layout, given to the
// page's code as plain objects. Nothing is decided here; what the window
// reads from the exercise's structs, the page reads from these objects.
#include "exercise/captions.h"
#include "exercise/choices.h"
#include "exercise/exercise.h"
#include "exercise/layout.h"
#include "exercise/rules.h"
#include "exercise/teacherpage.h"
#include "exercise/translator.h"
#include "exercise/words.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

using emscripten::val;

namespace {

// The translation in use, each text by its context and French source, with
// its forms: one, or two for a text with plural forms.
std::map<std::pair<std::string, std::string>, std::vector<std::string>> translation;

// Every language the page carries sets one apart from all other numbers,
// as Qt's rules for them do: the first form for 1, the second for the rest.
// The page's build refuses a language whose translations have other forms.
std::string translateFromTable(const char *context, const char *text, int number)
{
    const auto found = translation.find({context, text});
    if (found == translation.end() || found->second.empty())
        return text;
    const std::vector<std::string> &forms = found->second;
    const std::size_t form = number >= 0 && number != 1 ? 1 : 0;
    return forms[std::min(form, forms.size() - 1)];
}

// Installs a translation: an array of [context, French text, forms...];
// an empty one goes back to French, the exercise's own language.
void useTranslation(const val &entries)
{
    translation.clear();
    const auto count = entries["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const val entry = entries[i];
        const auto size = entry["length"].as<unsigned>();
        std::vector<std::string> forms;
        for (unsigned k = 2; k < size; ++k)
            forms.push_back(entry[k].as<std::string>());
        translation[{entry[0].as<std::string>(), entry[1].as<std::string>()}] = std::move(forms);
    }
    setTranslator(translation.empty() ? nullptr : &translateFromTable);
}

// A colour as CSS writes it: TColor is 0x00BBGGRR.
std::string cssColor(TColor color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(color & 0xFF), unsigned((color >> 8) & 0xFF),
                  unsigned((color >> 16) & 0xFF));
    return text;
}

val rect(const Rect &r)
{
    val object = val::object();
    object.set("left", r.left);
    object.set("top", r.top);
    object.set("width", r.width);
    object.set("height", r.height);
    return object;
}

val question(const QuestionShown &shown)
{
    const TQuestion &q = shown.question;
    val object = val::object();
    object.set("number", shown.number);
    object.set("nbCases", q.nbCases);
    object.set("numerateur", q.numerateur);
    object.set("denominateur", q.denominateur);
    object.set("color", cssColor(q.couleur));
    object.set("instruction", shown.instruction);
    object.set("announcement", shown.announcement);
    // Which of the twenty cells the question's rectangle shows, cell 1 first.
    val cells = val::array();
    for (std::uint8_t i = 1; i <= maxCells; ++i)
        cells.call<void>("push", inShape(q.nbCases, i));
    object.set("cells", cells);
    return object;
}

val numbers(const std::vector<std::uint8_t> &values)
{
    val array = val::array();
    for (std::uint8_t v : values)
        array.call<void>("push", int(v));
    return array;
}

// The words of the teacher's page: the settings' names and help, each
// rectangle and denominator a teacher may tick, and the page's own texts.
val teacherTexts(const val &codes)
{
    const auto languages = emscripten::vecFromJSArray<std::string>(codes);
    val object = val::object();
    const auto set = [&](const char *name, const std::string &text) { object.set(name, text); };
    set("link", teacherText(TeacherText::Link));
    set("title", teacherText(TeacherText::Title));
    set("intro", teacherText(TeacherText::Intro));
    set("ignored", teacherText(TeacherText::Ignored));
    set("rectangles", choiceWords(ChoiceWords::Rectangles));
    set("rectanglesHelp", teacherText(TeacherText::RectanglesHelp));
    set("denominators", choiceWords(ChoiceWords::Denominators));
    set("denominatorsHelp", teacherText(TeacherText::DenominatorsHelp));
    set("unavailable", teacherText(TeacherText::Unavailable));
    set("nothingTicked", teacherText(TeacherText::NothingTicked));
    set("questions", choiceWords(ChoiceWords::Questions));
    set("questionsHelp", choiceWords(ChoiceWords::QuestionsHelp));
    set("pot", choiceWords(ChoiceWords::Pot));
    set("potHelp", choiceWords(ChoiceWords::PotHelp));
    set("potBox", teacherText(TeacherText::PotBox));
    set("language", teacherText(TeacherText::Language));
    set("browserLanguage", teacherText(TeacherText::BrowserLanguage));
    set("address", teacherText(TeacherText::Address));
    set("copy", teacherText(TeacherText::Copy));
    set("copied", teacherText(TeacherText::Copied));
    set("copyRefused", teacherText(TeacherText::CopyRefused));
    set("try", teacherText(TeacherText::Try));
    set("qr", teacherText(TeacherText::Qr));
    set("qrHelp", teacherText(TeacherText::QrHelp));
    set("back", teacherText(TeacherText::Back));
    const Choices design;
    val rectangles = val::array();
    for (std::uint8_t n : design.rectangles) {
        val box = val::object();
        box.set("value", int(n));
        box.set("label", rectangleLabel(n));
        rectangles.call<void>("push", box);
    }
    object.set("rectangleBoxes", rectangles);
    val denominators = val::array();
    for (std::uint8_t d : design.denominators) {
        val box = val::object();
        box.set("value", int(d));
        box.set("label", denominatorLabel(d));
        denominators.call<void>("push", box);
    }
    object.set("denominatorBoxes", denominators);
    object.set("questionsRange", numbers({1, maxQuestions}));
    val names = val::array();
    for (const std::string &code : languages) {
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
    const val names = val::global("Object").call<val>("keys", settings);
    const auto count = names["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const std::string name = names[i].as<std::string>();
        given[name] = settings[name].as<std::string>();
    }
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
    val reasons = val::array();
    for (const std::string &reason : read.reasons)
        reasons.call<void>("push", reason);
    object.set("reasons", reasons);
    object.set("address", addressOf(read.choices));
    return object;
}

val readChoicesOf(const val &settings)
{
    return chosen(readFrom(settings));
}

// The texts the page shows, in the language installed.
val texts()
{
    val object = val::object();
    object.set("nouveau", caption(Caption::Nouveau));
    object.set("valid", caption(Caption::Valid));
    object.set("quit", caption(Caption::Quit));
    object.set("felicit", caption(Caption::Felicit));
    object.set("speedHint", caption(Caption::SpeedHint));
    object.set("speedName", caption(Caption::SpeedName));
    object.set("traitName", caption(Caption::TraitName));
    object.set("ok", caption(Caption::Ok));
    object.set("closed", caption(Caption::Closed));
    object.set("instruction", instructionOnScreen());
    val names = val::array();
    for (std::uint8_t i = 1; i <= maxCells; ++i) {
        const CellPlace place = placeOfCell(i);
        names.call<void>("push", cellName(place.row + 1, place.column + 1));
    }
    object.set("cellNames", names);
    object.set("teacherLink", teacherText(TeacherText::Link));
    return object;
}

// The designed places of the controls, in the window's pixels.
val layout()
{
    val object = val::object();
    object.set("width", Layout::window.width);
    object.set("height", Layout::window.height);
    object.set("fontPixels", Layout::fontPixels);
    object.set("bar", std::string(Layout::bar));
    object.set("consigne", rect(Layout::consigne));
    object.set("trait", rect(Layout::trait));
    object.set("nume", rect(Layout::nume));
    object.set("deno", rect(Layout::deno));
    object.set("felicit", rect(Layout::felicit));
    object.set("speed", rect(Layout::speed));
    object.set("nouveau", rect(Layout::nouveau));
    object.set("valid", rect(Layout::valid));
    object.set("quit", rect(Layout::quit));
    val cells = val::array();
    for (std::uint8_t i = 1; i <= maxCells; ++i)
        cells.call<void>("push", rect(Layout::cell(i)));
    object.set("cells", cells);
    return object;
}

val gapOf(const std::string &instruction)
{
    const Layout::InstructionGap gap = Layout::gapOf(instruction);
    val object = val::object();
    object.set("before", gap.before);
    object.set("gap", gap.gap);
    return object;
}

// Widths measured in the page's font, in the window's pixels.
int fractionShift(const val &widths)
{
    return Layout::fractionShift({widths["before"].as<int>(), widths["throughGap"].as<int>(),
                                  widths["space"].as<int>(), widths["bar"].as<int>(),
                                  widths["numerator"].as<int>(), widths["denominator"].as<int>()});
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
    bool running() const { return exercise_.running(); }
    bool coloured(int i) const { return exercise_.coloured(std::uint8_t(i)); }
    bool wouldBeEmptyFirstAnswer() const { return exercise_.wouldBeEmptyFirstAnswer(); }
    int score() const { return exercise_.score; }

    val start() { return question(exercise_.start()); }

    val toggle(int i)
    {
        const CellChange change = exercise_.toggle(std::uint8_t(std::clamp(i, 0, 255)));
        val object = val::object();
        object.set("changed", change.changed);
        object.set("cell", change.cell);
        object.set("coloured", change.coloured);
        object.set("color", cssColor(change.color));
        object.set("count", change.count);
        object.set("announcement", change.announcement);
        return object;
    }

    val fill()
    {
        const Filled filled = exercise_.fill();
        val object = val::object();
        object.set("changed", filled.changed);
        object.set("color", cssColor(filled.color));
        object.set("count", filled.count);
        object.set("announcement", filled.announcement);
        val cells = val::array();
        for (std::uint8_t i = 1; i <= maxCells; ++i)
            cells.call<void>("push", exercise_.coloured(i));
        object.set("cells", cells);
        return object;
    }

    val validate()
    {
        const Answer answer = exercise_.validate();
        val object = val::object();
        object.set("verdict", std::string(verdictName(answer.verdict)));
        object.set("points", answer.points);
        object.set("message", answer.message);
        object.set("movesOn", answer.movesOn);
        return object;
    }

    val questionSuivante()
    {
        const Next next = exercise_.questionSuivante();
        val object = val::object();
        object.set("ended", next.ended);
        object.set("endMessage", next.endMessage);
        object.set("finalScore", next.finalScore);
        object.set("question", next.question.number ? question(next.question) : val::null());
        return object;
    }

private:
    Exercise exercise_;
};

} // namespace

EMSCRIPTEN_BINDINGS(quadrivel)
{
    emscripten::function("useTranslation", &useTranslation);
    emscripten::function("texts", &texts);
    emscripten::function("layout", &layout);
    emscripten::function("gapOf", &gapOf);
    emscripten::function("fractionShift", &fractionShift);
    emscripten::function("readChoices", &readChoicesOf);
    emscripten::function("teacherTexts", &teacherTexts);
    emscripten::class_<Play>("Play")
        .constructor<>()
        .function("randomizeWith", &Play::randomizeWith)
        .function("setChoices", &Play::setChoices)
        .function("pot", &Play::pot)
        .function("running", &Play::running)
        .function("coloured", &Play::coloured)
        .function("wouldBeEmptyFirstAnswer", &Play::wouldBeEmptyFirstAnswer)
        .function("score", &Play::score)
        .function("start", &Play::start)
        .function("toggle", &Play::toggle)
        .function("fill", &Play::fill)
        .function("validate", &Play::validate)
        .function("questionSuivante", &Play::questionSuivante);
}
