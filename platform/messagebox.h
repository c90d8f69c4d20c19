// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message box: a text, one OK button, no icon, centred on the
// screen and titled with the application's title.
#pragma once

#include <QString>

#include <functional>

class MessageBox
{
public:
    // Shows the box and returns once it is closed. What a quick child does
    // next within the platform's double-click interval of the press that
    // closed it (a second Enter or Space, the second click of a
    // double-click on OK) reaches nothing behind it.
    static void show(const QString &text);

    // The caption of its one button, in the program's language: "OK" until
    // the program gives its own.
    static void setButtonCaption(const QString &caption);

    // While a handler is set, show() hands it the title and text instead of
    // opening a box, so tests answer boxes without a person.
    using Handler = std::function<void(const QString &title, const QString &text)>;
    static void setHandler(Handler handler);
};
