// SPDX-License-Identifier: GPL-3.0-or-later
// A series being played: the questions, where the child stands in them, the
// score and each cell's mark, with what a face does (start a series, click
// a cell, the paint pot, "Valider") and what each gives it back to show and
// to say. Every rule of play is here; a face shows and listens.
#pragma once

#include "exercise/rules.h"
#include "exercise/series.h"

#include <cstdint>
#include <string>

// A question as it is put to the child.
struct QuestionShown {
    std::uint8_t number = 0;        // 1 to the number of questions
    TQuestion question;             // its rectangle, fraction and colour
    std::string instruction;        // the instruction as a screen reader reads it
    std::string announcement;       // the question said as it appears
    // Read aloud as it appears, when the teacher chose the voice (empty
    // otherwise): the question, after the congratulation of the right
    // answer that led to it, as one reading.
    std::string readAloud;
};

// A cell clicked.
struct CellChange {
    bool changed = false;           // false: not a cell of the question's rectangle
    std::uint8_t cell = 0;
    bool coloured = false;
    TColor colour = clWhite;
    TColor frame = clWhite;         // the darker frame of a coloured cell (frameColour())
    std::uint8_t count = 0;         // the cells now coloured
    std::string announcement;       // how many, said after the cell's own state
};

// The paint pot's work: every cell of the rectangle coloured.
struct Filled {
    bool changed = false;           // false: no question is being played, or no paint pot
    TColor colour = clWhite;
    TColor frame = clWhite;
    std::uint8_t count = 0;
    std::string announcement;
};

enum class Verdict {
    None,       // nothing judged: no question is waiting for an answer
    Right,
    TryAgain,   // a first wrong answer: the question stays for a second
    Wrong,      // a second wrong answer
};

// The verdict by a name another face can carry: "none", "right",
// "tryAgain", "wrong".
const char *verdictName(Verdict verdict);

// A question's identifier, for whoever records the answers (a school's
// learning platform): the series of the run it belongs to and its number
// there, its fraction and its rectangle, "s1-q3-3of4-12cells", in the
// letters, digits and hyphens that every platform takes.
std::string questionIdentifier(std::uint16_t seriesPlayed, std::uint8_t number, const TQuestion &q);

// What "Valider" gives.
struct Answer {
    Verdict verdict = Verdict::None;
    std::uint8_t points = 0;        // won by this answer: 2, 1 or 0
    std::uint8_t given = 0;         // the cells coloured, as judged
    std::uint8_t expected = 0;      // the cells the question asks for
    std::string identifier;         // the question's (questionIdentifier())
    std::uint8_t score = 0;         // the series' points so far, this answer's with them
    std::uint8_t maxScore = 0;      // the most a series of these choices gives
    bool endsSeries = false;        // the last question is over: score is the series'
    // A right answer's congratulation, shown a moment and said; otherwise
    // the text of the message box to show.
    std::string message;
    // Read aloud as the message box opens, when the teacher chose the
    // voice: its text. Empty for a right answer, whose congratulation is
    // read with what follows it.
    std::string readAloud;
    // The question is over: once the face has shown the message, it asks
    // questionSuivante() for what comes next.
    bool movesOn = false;
};

// What follows a question: the next one, or the end of the series.
struct Next {
    bool ended = false;             // the score given, the series is over
    std::string endMessage;
    std::uint8_t finalScore = 0;
    // Read aloud as the score's box opens, when the teacher chose the
    // voice: the score, after the congratulation of a last right answer.
    std::string readAloud;
    QuestionShown question;         // when it is not over
};

class Exercise
{
public:
    // The questions of the series and their draw.
    Series series;
    // The current question, 1 to the number of questions (10 as designed).
    std::uint8_t numQuestion = 0;
    // Points won in this series, 0 to twice the number of questions.
    std::uint8_t score = 0;
    // The current question is at its first attempt.
    bool premierEssai = false;
    // Coloured cells of the current question.
    std::uint8_t nbColoriees = 0;

    // Seeds the draw: from the clock, once at start, or with a number to
    // replay a series.
    void randomize() { series.random.randomize(); }
    void randomizeWith(std::uint32_t seed) { series.random.randomizeWith(seed); }

    // What the teacher chose; the next series follows it.
    const Choices &choices() const { return series.choices; }
    void setChoices(const Choices &choices) { series.choices = choices; }
    // The number of questions of a series, and the most points it gives.
    std::uint8_t questionCount() const { return series.choices.questions; }
    std::uint8_t maxScore() const { return maxScoreOf(series.choices); }
    // The series started in this run, 1 for the first; 0 before any.
    std::uint16_t seriesPlayed() const { return seriesPlayed_; }

    // A series is being played (between "Nouvelle série" and its end).
    bool running() const { return running_; }
    const TQuestion &question() const { return series.serie[numQuestion]; }
    // Cell i's mark: coloured or not, and its colour.
    bool coloured(std::uint8_t i) const;
    TColor colourOf(std::uint8_t i) const;
    // The cell beside cell i that an arrow key goes to, in the current
    // question's rectangle; 0 at its edge, or when no question is played.
    std::uint8_t neighbour(std::uint8_t i, Direction direction) const;

    // "Nouvelle série": a new series drawn, its first question put.
    QuestionShown start();
    // The current question put afresh: every cell white, the count at 0.
    QuestionShown afficherQuestion();
    // The current question as it was put, to say it again (its readAloud
    // the question alone).
    QuestionShown shown() const;

    // A click on cell i: it changes from white to the question's colour or
    // back.
    CellChange toggle(std::uint8_t i);
    // The paint pot, unless the teacher took it away.
    Filled fill();
    // "Valider": the count judged.
    Answer validate();
    // After an answer that moves on: the next question put, or the score
    // given and the series over. Nothing otherwise.
    Next questionSuivante();
    // Whether "Valider" now would judge an empty first answer: a fresh
    // question with no cell coloured, which could only be wrong.
    bool wouldBeEmptyFirstAnswer() const { return awaitingAnswer() && premierEssai && nbColoriees == 0; }

private:
    void afficherExercice(bool visible);
    bool awaitingAnswer() const { return running_ && !over_; }

    // What the voice reads, if the teacher chose it: the texts one after
    // the other, as one reading, the congratulation of a right answer first.
    std::string readAloud(const std::string &text) const;

    bool running_ = false;
    std::uint16_t seriesPlayed_ = 0;
    bool over_ = false;   // the current question is answered; the next is not put yet
    bool answeredRight_ = false;   // the question over was answered right
    Table1<std::uint8_t, maxCells> marks_{};   // each cell's mark, 0 or 1
};
