// SPDX-License-Identifier: GPL-3.0-or-later
// The program takes no command line: Qt's own options, given as a child's
// desktop might pass anything, change neither the window's title, nor its
// place and size, nor its style or direction.
#include "platform/application.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void optionsChangeNothing();
};

void TestCommandLine::optionsChangeNothing()
{
    QVERIFY(fm);
    fm->show();
    QVERIFY(QTest::qWaitForWindowExposed(fm));
    QCOMPARE(fm->windowTitle(), QStringLiteral("QUADRIVEL"));
    QTRY_COMPARE(fm->frameGeometry(), QRect(187, 170, 696, 480));
    QVERIFY2(QApplication::style()->name().compare("windows", Qt::CaseInsensitive) != 0,
             qPrintable(QApplication::style()->name()));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(QCoreApplication::arguments().size(), 1);
}

int main(int argc, char *argv[])
{
    // The program as started with options that Qt would otherwise obey.
    char title[] = "-qwindowtitle", titleValue[] = "Autre titre";
    char geometry[] = "-qwindowgeometry", geometryValue[] = "300x200+10+10";
    char style[] = "-style", styleValue[] = "Windows";
    char reverse[] = "-reverse";
    char *arguments[] = {argv[0], title, titleValue, geometry, geometryValue,
                         style, styleValue, reverse, nullptr};
    Application application(8, arguments);
    application.initialize();
    application.createForm(fm);
    TestCommandLine test;
    // The test's own options (a log file, a test function) go to QTest.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandline.moc"
