// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader speaks an object of the notification role when it comes
// to show; one that merely changes its name, away from the focus, it keeps
// quiet about. So each text is said by showing a voice anew, with no size,
// and hiding it at once: it never lingers in a review of the screen.
// Windows' screen readers hear UI Automation's notifications instead, which
// Qt raises for a value that changes to a text.
#include "platform/announcer.h"

#include "platform/accessibleclass.h"

#include <QAccessible>
#include <QEvent>

#include <utility>

AnnouncerVoice::AnnouncerVoice(QWidget *window)
    : QWidget(window)
{
    AccessibleClass::describeRole("AnnouncerVoice", QAccessible::Notification);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void AnnouncerVoice::say(const QString &text)
{
    hide();
    setAccessibleName(text);
    show();
#ifdef Q_OS_WIN
    QAccessibleValueChangeEvent notification(this, text);
    QAccessible::updateAccessibility(&notification);
#endif
    hide();
}

Announcer::Announcer(QWidget *window)
    : QObject(window)
    , window_(window)
{
    for (AnnouncerVoice *&voice : voices_)
        voice = new AnnouncerVoice(window);
    window->installEventFilter(this);
}

void Announcer::say(const QString &text)
{
    lastSaid_ = text;
    // A screen reader may drop what an inactive window says, as just after
    // a message box closes, before the window is active again.
    if (!window_->isActiveWindow()) {
        held_ << text;
        return;
    }
    voices_[next_]->say(text);
    next_ = (next_ + 1) % voices_.size();
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        const QStringList held = std::exchange(held_, {});
        for (const QString &text : held)
            say(text);
    }
    return QObject::eventFilter(watched, event);
}
