// SPDX-License-Identifier: GPL-3.0-or-later
// The voice that reads the question and the messages aloud when the
// teacher chose it: the system's speech through Qt TextToSpeech
// (speech-dispatcher on Linux), in the program's language, at the
// exercise's pace. Without a voice of that language, it reads nothing.
#pragma once

#include <QObject>
#include <QString>

class QTextToSpeech;

class Speaker : public QObject
{
    Q_OBJECT

public:
    // Who wants the text read: the program, as the exercise goes on, or
    // the child, with the loudspeaker.
    enum class Asked { OnItsOwn, ByTheChild };

    // Finds the voice of the program's language (QLocale()), once.
    explicit Speaker(QObject *parent = nullptr);

    // The system has a voice of the program's language.
    bool hasVoice() const { return speech_ != nullptr; }

    // Reads the text aloud, cutting off whatever is still being read, so
    // that quick clicks never pile up a queue of speech; nothing for an
    // empty text. While a screen reader listens, the program reads nothing
    // on its own: the screen reader says the same words, and the two would
    // talk over each other.
    void say(const QString &text, Asked asked = Asked::OnItsOwn);

    // The last text read aloud, for tests.
    QString lastSaid() const { return lastSaid_; }

private:
    QTextToSpeech *speech_ = nullptr;
    QString lastSaid_;
};
