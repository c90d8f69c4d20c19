// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the window in the middle of a question, for the README:
//   quadrivel-screenshot OUT.png
// The question is fixed, so the picture changes only when the window does.
#include "exercise/rules.h"
#include "exercise/series.h"
#include "platform/application.h"
#include "ui/mainwindow.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quadrivel-screenshot OUT.png\n");
        return 2;
    }
    Application application(argc, argv);
    application.initialize();
    Tfm window;
    fm = &window;
    fm->show();

    fm->nouveau->click();
    Exercise &exercise = fm->exercise();
    exercise.series.serie[1] = {20, 3, 4, couleurs[3]};
    fm->afficherQuestion(exercise.afficherQuestion());
    // Eleven of the fifteen cells coloured: the child is on the way.
    for (std::uint8_t i = 1; i <= 20 && exercise.nbColoriees < 11; ++i)
        fm->cases[i]->click();

    return fm->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
