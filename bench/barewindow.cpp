// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: an empty Qt window of QUADRIVEL's size and place.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setGeometry(187, 170, 696, 480);
    window.show();
    return QApplication::exec();
}
