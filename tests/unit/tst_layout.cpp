// SPDX-License-Identifier: GPL-3.0-or-later
// Where the stacked fraction goes in the instruction's gap, from the widths
// a face measures: the designed font's, Comic Neue's and DejaVu's at 16
// pixels, the designed instruction's and translated ones.
#include "exercise/layout.h"

#include <QTest>

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void fractionShift_data();
    void fractionShift();
    void gapOf_data();
    void gapOf();
    void loudspeakerCoversNothing_data();
    void loudspeakerCoversNothing();
};

void TestLayout::fractionShift_data()
{
    QTest::addColumn<int>("before");       // the words before the gap
    QTest::addColumn<int>("throughGap");   // and the gap with them
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("numerator");    // "19"
    QTest::addColumn<int>("denominator");  // "20"
    QTest::addColumn<int>("shift");

    // The designed font, Comic Sans MS: a 5-pixel space, a 40-pixel bar, a
    // gap of 12 spaces that holds the fraction and exactly two spaces each
    // side when "Coloriez" is 60 pixels wide. Its width rounds to 59 or 61
    // on some screens: a pixel less on one side, and the fraction stays.
    QTest::newRow("Comic Sans MS, Coloriez 59") << 59 << 119 << 5 << 40 << 18 << 18 << 0;
    QTest::newRow("Comic Sans MS, Coloriez 60") << 60 << 120 << 5 << 40 << 18 << 18 << 0;
    QTest::newRow("Comic Sans MS, Coloriez 61") << 61 << 121 << 5 << 40 << 18 << 18 << 0;
    // Two pixels off the middle still stay; three go to the middle.
    QTest::newRow("Comic Sans MS, Coloriez 62") << 62 << 122 << 5 << 40 << 18 << 18 << 0;
    QTest::newRow("Comic Sans MS, Coloriez 57") << 57 << 117 << 5 << 40 << 18 << 18 << -3;

    // Comic Neue, where Comic Sans MS is missing: three spaces each side.
    QTest::newRow("Comic Neue, French") << 55 << 119 << 5 << 32 << 15 << 18 << 0;
    // A translation's gap that leaves two spaces each side keeps the place.
    QTest::newRow("Comic Neue, English") << 45 << 120 << 5 << 32 << 15 << 18 << 0;
    // "Fargelegg" ends where the designed fraction begins.
    QTest::newRow("Comic Neue, Norwegian Bokmål") << 67 << 142 << 5 << 32 << 15 << 18 << 18;

    // DejaVu's wider words put the gap to the right, a space or less from
    // the designed fraction: it goes to the middle, two spaces and more each
    // side.
    QTest::newRow("DejaVu Sans, French") << 64 << 125 << 5 << 32 << 20 << 20 << 8;
    QTest::newRow("DejaVu Sans, Spanish") << 61 << 122 << 5 << 32 << 20 << 20 << 5;
    QTest::newRow("DejaVu Serif, French") << 67 << 128 << 5 << 32 << 20 << 20 << 11;
    QTest::newRow("DejaVu Sans Mono, French") << 77 << 193 << 10 << 39 << 20 << 19 << 45;
    QTest::newRow("DejaVu Sans Mono, Italian") << 58 << 193 << 10 << 39 << 20 << 19 << 36;

    // Exactly half a space off the middle, a space and more each side: it
    // stays; a pixel further, it goes to the middle.
    QTest::newRow("half a space left of the middle") << 55 << 135 << 10 << 40 << 20 << 20 << 0;
    QTest::newRow("half a space right of the middle") << 45 << 125 << 10 << 40 << 20 << 20 << 0;
    QTest::newRow("a pixel more than half a space off") << 56 << 135 << 10 << 40 << 20 << 20 << 5;
    // In the middle but less than a space from the words on one side.
    QTest::newRow("less than a space on the left") << 66 << 116 << 5 << 40 << 18 << 18 << 1;
    // The widest of the bar and the digits counts.
    QTest::newRow("a denominator wider than the bar") << 60 << 120 << 5 << 20 << 36 << 44 << -6;
    // A gap narrower than the fraction: the middle still.
    QTest::newRow("a gap narrower than the fraction") << 60 << 90 << 5 << 40 << 18 << 18 << -15;
    QTest::newRow("no gap") << 100 << 100 << 5 << 40 << 18 << 18 << 0;
}

void TestLayout::fractionShift()
{
    QFETCH(int, before);
    QFETCH(int, throughGap);
    QFETCH(int, space);
    QFETCH(int, bar);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, shift);
    QCOMPARE(Layout::fractionShift({before, throughGap, space, bar, numerator, denominator}), shift);
}

void TestLayout::gapOf_data()
{
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("gap");   // spaces
    QTest::newRow("French") << "Coloriez            du rectangle (clique sur une case)" << "Coloriez" << 12;
    QTest::newRow("one space between words is no gap") << "Farg  alt" << "Farg  alt" << 0;
    QTest::newRow("at the end") << "Colour    " << "Colour" << 4;
    QTest::newRow("at the start: none") << "    du rectangle" << "    du rectangle" << 0;
}

void TestLayout::gapOf()
{
    QFETCH(QString, instruction);
    QFETCH(QString, before);
    QFETCH(int, gap);
    const Layout::InstructionGap split = Layout::gapOf(instruction.toStdString());
    QCOMPARE(QString::fromStdString(split.before), before);
    QCOMPARE(QString::fromStdString(split.gap), QString(gap, ' '));
}


Q_DECLARE_METATYPE(Rect)

void TestLayout::loudspeakerCoversNothing_data()
{
    QTest::addColumn<Rect>("control");
    QTest::newRow("consigne") << Layout::consigne;
    QTest::newRow("trait") << Layout::trait;
    QTest::newRow("nume") << Layout::nume;
    QTest::newRow("deno") << Layout::deno;
    QTest::newRow("felicit") << Layout::felicit;
    QTest::newRow("speed") << Layout::speed;
    QTest::newRow("nouveau") << Layout::nouveau;
    QTest::newRow("valid") << Layout::valid;
    QTest::newRow("quit") << Layout::quit;
    for (std::uint8_t i = 1; i <= 20; ++i)
        QTest::addRow("Edit%d", i) << Layout::cell(i);
}

// The loudspeaker, which the design has not, lies in the window clear of
// every designed control, with a gap of a few pixels.
void TestLayout::loudspeakerCoversNothing()
{
    QFETCH(Rect, control);
    const Rect &l = Layout::listen;
    QVERIFY(l.left >= 0 && l.top >= 0 && l.left + l.width <= Layout::window.width
            && l.top + l.height <= Layout::window.height);
    const int gap = 4;
    const bool apart = l.left + l.width + gap <= control.left || control.left + control.width + gap <= l.left
        || l.top + l.height + gap <= control.top || control.top + control.height + gap <= l.top;
    QVERIFY(apart);
}

QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
