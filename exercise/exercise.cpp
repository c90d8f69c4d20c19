// SPDX-License-Identifier: GPL-3.0-or-later
// The play of a series, as the exercise's rules lay it down.
#include "exercise/exercise.h"

#include "exercise/captions.h"
#include "exercise/colours.h"
#include "exercise/words.h"

#include <utility>

// Plays a series as a small state machine on running_ and over_. start() draws the questions and
// puts the first; toggle() and fill() change marks_ and keep nbColoriees in step, and validate()
// compares that count with the expected one. An answer that ends the question sets over_, so
// validate() judges nothing more until questionSuivante() puts the next question or closes the
// series.
bool Exercise::coloured(std::uint8_t i) const
{
    return i >= 1 && i <= maxCells && marks_[i] == 1;
}

TColor Exercise::colourOf(std::uint8_t i) const
{
    return coloured(i) ? question().couleur : clWhite;
}

std::uint8_t Exercise::neighbour(std::uint8_t i, Direction direction) const
{
    return running_ ? neighbourOf(question().nbCases, i, direction) : 0;
}

void Exercise::afficherExercice(bool visible)
{
    score = 0;
    numQuestion = 1;
    premierEssai = visible;
    running_ = visible;
    over_ = false;
    answeredRight_ = false;
}

QuestionShown Exercise::start()
{
    // The teacher's series number gives every series the same questions,
    // for each pupil and on each face: the draw starts from it each time.
    if (series.choices.seriesNumber != 0)
        randomizeWith(series.choices.seriesNumber);
    series.genererSerie();
    ++seriesPlayed_;
    afficherExercice(true);
    return afficherQuestion();
}

QuestionShown Exercise::afficherQuestion()
{
    over_ = false;
    nbColoriees = 0;
    premierEssai = true;
    for (std::uint8_t &mark : marks_)
        mark = 0;
    return shown();
}

QuestionShown Exercise::shown() const
{
    const TQuestion &q = question();
    std::string announcement = questionInWords(q.numerateur, q.denominateur, q.nbCases);
    std::string read = series.choices.voice ? announcement : std::string();
    return {numQuestion, q, instructionInWords(q.numerateur, q.denominateur, q.nbCases), std::move(announcement),
            std::move(read)};
}

std::string Exercise::readAloud(const std::string &text) const
{
    if (!series.choices.voice)
        return {};
    return answeredRight_ ? caption(Caption::Felicit) + ' ' + text : text;
}

CellChange Exercise::toggle(std::uint8_t i)
{
    // A cell outside the rectangle shows nothing and counts for nothing.
    if (!running_ || !inShape(question().nbCases, i))
        return {};
    marks_[i] = static_cast<std::uint8_t>((marks_[i] + 1) % 2);
    if (marks_[i] == 1)
        ++nbColoriees;
    else
        --nbColoriees;
    const TColor colour = colourOf(i);
    return {true, i, coloured(i), colour, coloured(i) ? frameColour(colour) : clWhite, nbColoriees,
            colouredCount(nbColoriees, question().nbCases)};
}

Filled Exercise::fill()
{
    if (!running_ || !series.choices.pot)
        return {};
    const TQuestion &q = question();
    for (std::uint8_t i = 1; i <= maxCells; ++i) {
        if (inShape(q.nbCases, i))
            marks_[i] = 1;
    }
    nbColoriees = q.nbCases;
    return {true, q.couleur, frameColour(q.couleur), nbColoriees, allColoured(q.nbCases)};
}

Answer Exercise::validate()
{
    Answer answer;
    // Once per question: a second press while its message shows (an
    // assistive tool can press a button behind a modal box) judges nothing.
    if (!awaitingAnswer())
        return answer;
    const std::uint8_t expected = expectedCount(question());
    answer.given = nbColoriees;
    answer.expected = expected;
    answer.identifier = questionIdentifier(seriesPlayed_, numQuestion, question());
    if (expected == nbColoriees) {
        answer.verdict = Verdict::Right;
        answer.points = pointsFor(premierEssai);
        answer.message = caption(Caption::Felicit);
        score = static_cast<std::uint8_t>(score + answer.points);
        answer.movesOn = true;
    } else if (premierEssai) {
        answer.verdict = Verdict::TryAgain;
        answer.message = tryAgainMessage();
        premierEssai = false;
    } else {
        answer.verdict = Verdict::Wrong;
        answer.message = expectedMessage(expected);
        answer.movesOn = true;
    }
    over_ = answer.movesOn;
    answer.score = score;
    answer.maxScore = maxScore();
    answer.endsSeries = answer.movesOn && isLastQuestion(numQuestion, questionCount());
    answeredRight_ = answer.verdict == Verdict::Right;
    if (!answeredRight_)
        answer.readAloud = readAloud(answer.message);
    return answer;
}

Next Exercise::questionSuivante()
{
    Next next;
    if (!running_ || !over_)
        return next;
    over_ = false;
    if (isLastQuestion(numQuestion, questionCount())) {
        next.ended = true;
        next.finalScore = score;
        next.endMessage = endMessage(score, maxScore());
        next.readAloud = readAloud(next.endMessage);
        afficherExercice(false);
    } else {
        ++numQuestion;
        next.question = afficherQuestion();
        next.question.readAloud = readAloud(next.question.announcement);
    }
    answeredRight_ = false;
    return next;
}

std::string questionIdentifier(std::uint16_t seriesPlayed, std::uint8_t number, const TQuestion &q)
{
    return "s" + std::to_string(seriesPlayed) + "-q" + std::to_string(number) + "-" + std::to_string(q.numerateur)
        + "of" + std::to_string(q.denominateur) + "-" + std::to_string(q.nbCases) + "cells";
}

const char *verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right: return "right";
    case Verdict::TryAgain: return "tryAgain";
    case Verdict::Wrong: return "wrong";
    case Verdict::None: break;
    }
    return "none";
}
