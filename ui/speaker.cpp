// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's rate runs from -1 to 1 around the voice's normal speed, which its
// speech-dispatcher backend hands on as speech-dispatcher's -100 to 100;
// Firefox hands a Web Speech rate r below 1 on as 100 log2(r). So the
// program gives the log2 of the exercise's pace where the page gives the
// pace itself: speech-dispatcher reads both at the same rate. A build
// without Qt TextToSpeech (the Windows one) has no voice.
#include "ui/speaker.h"

#include "exercise/language.h"
#include "exercise/voice.h"

#include <QAccessible>
#include <QLocale>

#ifdef QUADRIVEL_SPEECH
#include <QTextToSpeech>

#include <cmath>
#include <vector>
#endif

Speaker::Speaker(QObject *parent)
    : QObject(parent)
{
#ifdef QUADRIVEL_SPEECH
    auto *speech = new QTextToSpeech(this);
    const QList<QLocale> locales = speech->availableLocales();
    std::vector<OfferedVoice> offered;
    // Speech-dispatcher's voices run on the machine.
    for (const QLocale &locale : locales)
        offered.push_back({locale.name().toStdString(), locale.name().toStdString(), {}, true, false});
    const int chosen = chooseVoice(offered, languageOf(QLocale().name().toStdString()));
    if (chosen < 0) {
        delete speech;
        return;
    }
    speech->setLocale(locales[chosen]);
    speech->setRate(std::log2(readingPace));
    speech_ = speech;
#endif
}

void Speaker::say(const QString &text, Asked asked)
{
    if (text.isEmpty() || !speech_ || (asked == Asked::OnItsOwn && QAccessible::isActive()))
        return;
    lastSaid_ = text;
#ifdef QUADRIVEL_SPEECH
    // Qt stops a reading under way before the next (speech-dispatcher would
    // queue it), but only once its backend has said that the reading began,
    // which a busy machine delays: stopping first cuts it off all the same.
    speech_->stop();
    speech_->say(text);
#endif
}
