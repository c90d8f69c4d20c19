// SPDX-License-Identifier: GPL-3.0-or-later
// The program takes no command line: Qt's own options, given as a child's
// desktop might pass anything, change neither the window's title, nor its
// place and size, nor its style or direction.
#include "platform/application.h"
#include "ui/identity.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void optionsChangeNothing();
    void namedAsItsMenuEntry();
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

// The window's application id is the name of the menu entry that the build
// installs, so that a taskbar shows the entry's icon and groups the window
// with it; the entry names an icon of that name too.
void TestCommandLine::namedAsItsMenuEntry()
{
    QFile entry(QStringLiteral(DATA_DIR "/%1.desktop").arg(QGuiApplication::desktopFileName()));
    QVERIFY2(entry.open(QIODevice::ReadOnly), qPrintable(entry.fileName()));
    const QList<QByteArray> lines = entry.readAll().split('\n');
    QVERIFY(lines.contains("Icon=" + QGuiApplication::desktopFileName().toUtf8()));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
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
    setProgramIdentity();
    Tfm window;
    fm = &window;
    TestCommandLine test;
    // The test's own options (a log file, a test function) go to QTest.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandline.moc"
