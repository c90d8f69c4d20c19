// SPDX-License-Identifier: GPL-3.0-or-later
// The one window of the program, with every control at its fixed place, and
// the handlers of its controls, which carry the exercise's answers to them.
#pragma once

#include "exercise/exercise.h"
#include "platform/announcer.h"
#include "platform/editbox.h"
#include "platform/form.h"
#include "platform/pushbutton.h"
#include "platform/speedbutton.h"
#include "ui/speaker.h"

#include <QColor>
#include <QLabel>
#include <QTimer>

#include <string>

class Tfm : public Form
{
    Q_OBJECT

public:
    explicit Tfm(QWidget *parent = nullptr);

    EditBox *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10,
        *Edit11, *Edit12, *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19, *Edit20;
    QLabel *consigne = nullptr;
    PushButton *nouveau;
    PushButton *valid;
    PushButton *quit;
    QLabel *trait = nullptr;
    QLabel *nume = nullptr;
    QLabel *deno = nullptr;
    QLabel *felicit;
    QTimer *Timer1;
    SpeedButton *speed;
    // Not of the design: the loudspeaker, shown with the voice the teacher
    // chose, which reads the question aloud again.
    SpeedButton *listen;

public slots:
    void FormCreate();
    void nouveauClick();
    void Edit1Click(EditBox *Sender);
    void validClick();
    void quitClick();
    void Timer1Timer();
    void speedClick();
    void listenClick();

public:
    // The series being played, which decides what each handler shows.
    Exercise &exercise() { return exercise_; }

    // Shows or hides the exercise's controls.
    void afficherExercice(bool visible);
    // Shows a question as the exercise put it: all cells white, its shape,
    // its fraction; a screen reader hears it, and the keyboard starts on its
    // first cell.
    void afficherQuestion(const QuestionShown &shown);
    // Shows what follows an answered question: the next one, or the score
    // and the idle screen.
    void questionSuivante();

    // Says to a screen reader what happened away from the focus.
    void announce(const std::string &text);
    // Says the current question again.
    void announceQuestion();
    Announcer *announcer() const { return announcer_; }
    // The voice that reads aloud, once the teacher chose it; none otherwise.
    Speaker *speaker();

    // The twenty cells, cases[i] being cell i; filled when the window is
    // created.
    Table1<EditBox *, 20> cases{};

protected:
    bool event(QEvent *event) override;

private:
    // The twenty cell fields in cell order, cell i at index i - 1.
    static EditBox *Tfm::*const cellFields[20];

    EditBox *createCell(int number);
    void placeFraction();
    void paint(std::uint8_t i, TColor colour, TColor frame);
    void readAloud(const std::string &text);

    Exercise exercise_;
    Announcer *announcer_;
    Speaker *speaker_ = nullptr;
};

// The main window, which main() makes once.
extern Tfm *fm;

// An exercise's colour as Qt draws it.
QColor toQColor(TColor colour);
