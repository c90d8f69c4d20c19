// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: starts the toolkit with no command line, reading
// the font configuration meanwhile, and names the program's message boxes.
#pragma once

#include <QApplication>
#include <QString>

#include <thread>

class Application
{
public:
    // The program takes no command line: Qt is given the program's name
    // alone, so that no option changes the window, its title, its place or
    // its style. Qt's environment variables still apply.
    Application(int argc, char **argv);
    ~Application();

    // Waits for the font configuration, before any window asks for a font.
    void initialize();

    // The title of the message boxes, taken from the program's file name.
    static QString title();
    // The rule behind title(): the file name without folder and extension,
    // every letter after the first in lower case.
    static QString titleFromFileName(const QString &path);

private:
    // Reads the font configuration (fontconfig's, where Qt uses it) on the
    // second core while the toolkit connects to the display; declared first
    // so that it starts first.
    std::thread fontConfiguration_;
    // What Qt is given for a command line; it must outlive app_.
    int argc_;
    char *argv_[2];
    QApplication app_;
};
