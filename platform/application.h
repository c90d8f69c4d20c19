// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: starts the toolkit, creates the main window and
// runs the event loop until that window closes.
#pragma once

#include <QApplication>
#include <QString>

#include <memory>
#include <thread>

class Form;

class Application
{
public:
    // The program takes no command line: Qt is given the program's name
    // alone, so that no option changes the window, its title, its place or
    // its style. Qt's environment variables still apply.
    Application(int argc, char **argv);
    ~Application();

    void initialize();

    // Creates a window; the first one created becomes the main window,
    // which run() shows and which the application owns.
    template <typename TForm>
    void createForm(TForm *&reference)
    {
        reference = new TForm();
        adopt(reference);
    }

    int run();

    // The title of the message boxes, taken from the program's file name.
    static QString title();
    // The rule behind title(): the file name without folder and extension,
    // every letter after the first in lower case.
    static QString titleFromFileName(const QString &path);

private:
    void adopt(Form *form);

    // Reads the font configuration (fontconfig's, where Qt uses it) on the
    // second core while the toolkit connects to the display; declared first
    // so that it starts first.
    std::thread fontConfiguration_;
    // What Qt is given for a command line; it must outlive app_.
    int argc_;
    char *argv_[2];
    QApplication app_;
    std::unique_ptr<Form> mainForm_;
};
