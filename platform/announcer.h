// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a screen reader something that happened away from the focus: a new
// question, what the paint pot did, a right answer. It takes no room on
// screen and no place in the tab chain.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

// One thing said: a widget that a screen reader speaks as it comes to show.
class AnnouncerVoice : public QWidget
{
    Q_OBJECT

public:
    explicit AnnouncerVoice(QWidget *window);
    void say(const QString &text);
};

class Announcer : public QObject
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    // Spoken once, after anything said before it, as a notification.
    void say(const QString &text);

    // The last thing said, for tests.
    QString lastSaid() const { return lastSaid_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A screen reader reads a voice's words when it gets to its event, so
    // things said one after the other take turns among a few voices, or the
    // last words would be heard for all of them.
    std::array<AnnouncerVoice *, 4> voices_{};
    std::size_t next_ = 0;
    QWidget *window_;
    QString lastSaid_;
    // Said while another window, a message box closing, has the screen
    // reader's ear: said when this window comes back.
    QStringList held_;
};
