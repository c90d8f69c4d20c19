// SPDX-License-Identifier: GPL-3.0-or-later
// A second yardstick: the empty window with one push button of text, the
// least a window that shows any text costs.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("one button"));
    window.setGeometry(187, 170, 696, 480);
    QPushButton button(QStringLiteral("Quitter"), &window);
    button.setGeometry(504, 24, 97, 33);
    window.show();
    return QApplication::exec();
}
