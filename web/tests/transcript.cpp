// SPDX-License-Identifier: GPL-3.0-or-later
// Whole series played on the native engine from seeds, each question
// answered as a plan says, everything the engine gives back written down:
// the page's test plays the same on the engine compiled to WebAssembly and
// compares the two, line by line.
//   transcript SEED:PLAN[:CHOICES]...
//                               PLAN: a letter a question
//                               (engine.test.mjs plays the same): R right,
//                               S wrong then right, W wrong twice, P the paint
//                               pot then cells cleared, T a cell too many
//                               cleared again; CHOICES: the teacher's, as the
//                               page's address writes them
//                               (rectangles=12,16&questions=5)
//   transcript --colours        the question colours, in the table's order
#include "exercise/choices.h"
#include "exercise/exercise.h"
#include "exercise/rules.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

std::string json(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string hex(TColor colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(colour & 0xFF), unsigned((colour >> 8) & 0xFF),
                  unsigned((colour >> 16) & 0xFF));
    return text;
}

class Transcript
{
public:
    std::vector<std::string> lines;

    void question(const QuestionShown &shown)
    {
        const TQuestion &q = shown.question;
        lines.push_back("question " + std::to_string(shown.number) + ": " + std::to_string(q.numerateur) + "/"
                        + std::to_string(q.denominateur) + " of " + std::to_string(q.nbCases) + ", "
                        + hex(q.couleur) + " | " + shown.announcement + " | " + shown.instruction);
        read(shown.readAloud);
    }

    // What the voice reads, when the teacher chose it.
    void read(const std::string &text)
    {
        if (!text.empty())
            lines.push_back("read: " + text);
    }

    void toggle(Exercise &e, int i)
    {
        const CellChange c = e.toggle(std::uint8_t(i));
        lines.push_back("cell " + std::to_string(i) + ": " + (c.changed ? "changed" : "unchanged") + ", "
                        + (c.coloured ? "coloured " : "white ") + hex(c.colour) + " framed " + hex(c.frame) + ", "
                        + std::to_string(c.count)
                        + " | " + c.announcement);
    }

    void fill(Exercise &e)
    {
        const Filled f = e.fill();
        lines.push_back(std::string("pot: ") + (f.changed ? "changed" : "unchanged") + ", " + hex(f.colour)
                        + " framed " + hex(f.frame) + ", " + std::to_string(f.count) + " | " + f.announcement);
    }

    bool validate(Exercise &e)
    {
        const Answer a = e.validate();
        lines.push_back(std::string("valider: ") + verdictName(a.verdict) + ", " + std::to_string(a.points)
                        + " points, score " + std::to_string(e.score) + " (" + std::to_string(a.score) + " of "
                        + std::to_string(a.maxScore) + "), " + std::to_string(a.given) + " cells for "
                        + std::to_string(a.expected) + " " + a.identifier + (a.movesOn ? ", moves on" : "")
                        + (a.endsSeries ? ", ends the series" : "") + " | " + a.message);
        read(a.readAloud);
        return a.movesOn;
    }

    // The next question, or the end; false at the end.
    bool next(Exercise &e)
    {
        const Next n = e.questionSuivante();
        if (n.ended) {
            lines.push_back("end: " + std::to_string(n.finalScore) + " | " + n.endMessage);
            read(n.readAloud);
            return false;
        }
        question(n.question);
        return true;
    }
};

std::vector<int> cellsOf(int nbCases)
{
    std::vector<int> cells;
    for (int i = 1; i <= maxCells; ++i) {
        if (inShape(std::uint8_t(nbCases), std::uint8_t(i)))
            cells.push_back(i);
    }
    return cells;
}

// The settings of an address's query, by name.
std::map<std::string, std::string> settingsOf(const std::string &query)
{
    std::map<std::string, std::string> settings;
    std::size_t start = 0;
    while (start < query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        const std::string pair = query.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        if (!pair.empty())
            settings[pair.substr(0, eq)] = eq == std::string::npos ? std::string() : pair.substr(eq + 1);
        start = end + 1;
    }
    return settings;
}

std::vector<std::string> play(std::uint32_t seed, const std::string &plan, const std::string &query)
{
    Exercise e;
    e.randomizeWith(seed);
    Transcript t;
    const ReadChoices read = readChoices(settingsOf(query));
    e.setChoices(read.choices);
    std::string line = "choices: " + addressOf(read.choices);
    for (const std::string &reason : read.reasons)
        line += " | " + reason;
    t.lines.push_back(line);
    t.question(e.start());
    for (std::size_t k = 0;; ++k) {
        const TQuestion q = e.question();
        const std::vector<int> cells = cellsOf(q.nbCases);
        const int expected = q.nbCases / q.denominateur * q.numerateur;
        const char how = plan.empty() ? 'R' : plan[k % plan.size()];
        if (how == 'S') {
            t.validate(e);
        } else if (how == 'W') {
            for (int c = 0; c < expected - 1; ++c)
                t.toggle(e, cells[std::size_t(c)]);
            t.validate(e);
        } else if (how == 'P') {
            t.fill(e);
            for (int c = 0; c < q.nbCases - expected; ++c)
                t.toggle(e, cells[std::size_t(c)]);
        } else if (how == 'T') {
            for (int c = 0; c <= expected; ++c)
                t.toggle(e, cells[std::size_t(c)]);
            t.toggle(e, cells[std::size_t(expected)]);
        }
        if (how == 'S' || how == 'R') {
            for (int c = 0; c < expected; ++c)
                t.toggle(e, cells[std::size_t(c)]);
        }
        if (!t.validate(e))
            t.validate(e);   // W's second answer, as wrong as its first
        if (!t.next(e))
            break;
    }
    // Out of turn, once the series is over: nothing changes.
    t.toggle(e, 1);
    t.fill(e);
    t.validate(e);
    return t.lines;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::string(argv[1]) == "--colours") {
        std::printf("[");
        for (std::size_t k = 1; k <= couleurs.size(); ++k)
            std::printf("%s%s", k > 1 ? "," : "", json(hex(couleurs[k])).c_str());
        std::printf("]\n");
        return 0;
    }
    std::printf("[");
    for (int a = 1; a < argc; ++a) {
        const std::string run = argv[a];
        const std::size_t colon = run.find(':');
        const std::size_t second = colon == std::string::npos ? colon : run.find(':', colon + 1);
        const auto seed = std::uint32_t(std::strtoul(run.substr(0, colon).c_str(), nullptr, 10));
        const std::string plan = colon == std::string::npos ? std::string() : run.substr(colon + 1, second - colon - 1);
        const std::string query = second == std::string::npos ? std::string() : run.substr(second + 1);
        std::printf("%s\n[", a > 1 ? "," : "");
        const std::vector<std::string> lines = play(seed, plan, query);
        for (std::size_t i = 0; i < lines.size(); ++i)
            std::printf("%s\n%s", i ? "," : "", json(lines[i]).c_str());
        std::printf("]");
    }
    std::printf("]\n");
    return 0;
}
