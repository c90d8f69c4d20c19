// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's choices on the school's computers: read from the machine's
// settings and the user's (the user's winning), or on Windows from the
// policy keys (the computer's winning), never written, each wrong one
// logged with its reason; and the window playing what was chosen.
#include "platform/policysettings.h"
#include "platform/systemlog.h"
#include "tests/support/windowfixture.h"
#include "ui/teacherchoices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif
#include <QTest>

namespace {

// The settings files, or the policy keys, of a test: made for it, gone
// after it.
class Settings
{
public:
    Settings()
    {
#ifdef Q_OS_WIN
        clear();
#else
        PolicySettings::setFolders(dir_.filePath(QStringLiteral("etc")), dir_.filePath(QStringLiteral("home")));
#endif
    }
    ~Settings()
    {
#ifdef Q_OS_WIN
        clear();
#endif
    }

    // Where the machine's file and the user's are.
    QString path(bool machine) const
    {
        return dir_.filePath(machine ? QStringLiteral("etc/quadrivel.conf") : QStringLiteral("home/quadrivel.conf"));
    }

    // Written as an IT service writes them: a file by hand, or policy keys.
    void setMachine(const QList<QPair<QString, QVariant>> &values) { write(true, values); }
    void setUser(const QList<QPair<QString, QVariant>> &values) { write(false, values); }

    // Every file in the folders, with its bytes, to see that nothing changed.
    QMap<QString, QByteArray> files() const
    {
        // Keyed by path, so comparing two of these maps catches a file added, removed or changed.
        // A folder that does not exist lists no files and adds nothing.
        QMap<QString, QByteArray> found;
        for (const char *folder : {"etc", "home"}) {
            const QDir d(dir_.filePath(QLatin1String(folder)));
            for (const QString &name : d.entryList(QDir::Files)) {
                QFile f(d.filePath(name));
                if (f.open(QIODevice::ReadOnly))
                    found.insert(d.filePath(name), f.readAll());
            }
        }
        return found;
    }

private:
    // Each call replaces the whole file. With an empty list the file is still made, holding just
    // its [General] line; on Windows no value is set.
    void write(bool machine, const QList<QPair<QString, QVariant>> &values)
    {
#ifdef Q_OS_WIN
        // The values are stored at the latest when this local object is destroyed, so they are in
        // place once write() returns. Writing under HKEY_LOCAL_MACHINE takes administrator rights.
        QSettings keys(QStringLiteral("%1\\Software\\Policies\\Quadrivel")
                           .arg(machine ? QLatin1String("HKEY_LOCAL_MACHINE") : QLatin1String("HKEY_CURRENT_USER")),
                       QSettings::NativeFormat);
        for (const auto &[name, value] : values)
            keys.setValue(name, value);
#else
        QDir().mkpath(dir_.filePath(machine ? QStringLiteral("etc") : QStringLiteral("home")));
        QFile file(dir_.filePath(machine ? QStringLiteral("etc/quadrivel.conf") : QStringLiteral("home/quadrivel.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written as plain text, not through QSettings, which would put quotes around a value with
        // commas. Unquoted, 12,16 is read back by QSettings as a list of two texts, as in a file
        // typed by hand.
        file.write("[General]\n");
        for (const auto &[name, value] : values)
            file.write((name + QLatin1Char('=') + value.toString() + QLatin1Char('\n')).toUtf8());
#endif
    }

#ifdef Q_OS_WIN
    // Opened one level up, so that the Quadrivel key itself goes with all it holds, including any
    // policy set on this computer before the test.
    static void clear()
    {
        for (const char *root : {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER"})
            QSettings(QStringLiteral("%1\\Software\\Policies").arg(QLatin1String(root)), QSettings::NativeFormat)
                .remove(QStringLiteral("Quadrivel"));
    }
#endif

    QTemporaryDir dir_;
};

using Values = QList<QPair<QString, QVariant>>;

} // namespace

class TestTeacherChoices : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, so the count of logged lines is that row's own.
    void init()
    {
        logged.clear();
        SystemLog::setHandler([this](const QString &source, const QString &text) {
            logged << source + QStringLiteral(": ") + text;
        });
    }
    // The handler holds a pointer to this object and must not outlive it.
    void cleanup() { SystemLog::setHandler({}); }

    void read_data();
    void read();
    void voiceRead();
    void hostileFiles_data();
    void hostileFiles();
    void neverWritten();
    void playedAsChosen();
    void sameSeriesForTheClass();

private:
    QStringList logged;
};

void TestTeacherChoices::read_data()
{
    QTest::addColumn<Values>("machine");
    QTest::addColumn<Values>("user");
    QTest::addColumn<QString>("rectangles");
    QTest::addColumn<QString>("denominators");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("pot");
    QTest::addColumn<int>("reasons");

    const QString all = QStringLiteral("12,15,16,20");
    // Each number that divides at least one of the rectangles, 1 left out. The rows below follow
    // the same rule when only the rectangles are chosen: 15 leaves 3,5,15, and 12 with 16 leaves
    // 2,3,4,6,8,12,16.
    const QString every = QStringLiteral("2,3,4,5,6,8,10,12,15,16,20");
    QTest::newRow("nothing set") << Values{} << Values{} << all << every << 10 << true << 0;
    const Values example{{"rectangles", "12,16"}, {"denominators", "2,4"}, {"questions", 5}, {"pot", 0}};
#ifdef Q_OS_WIN
    // The computer's policy wins over the user's.
    QTest::newRow("the computer's") << example << Values{} << "12,16" << "2,4" << 5 << false << 0;
    QTest::newRow("the user's") << Values{} << example << "12,16" << "2,4" << 5 << false << 0;
    // Decided setting by setting: questions is 7 from the computer, while pot, which the computer
    // leaves unset, is still taken from the user.
    QTest::newRow("both: the computer's wins")
        << Values{{"questions", 7}} << Values{{"questions", 3}, {"pot", 0}} << all << every << 7 << false << 0;
    QTest::newRow("a text where a number goes")
        << Values{{"questions", "five"}, {"pot", 0}} << Values{} << all << every << 10 << false << 1;
#else
    QTest::newRow("the machine's file") << example << Values{} << "12,16" << "2,4" << 5 << false << 0;
    QTest::newRow("the user's file") << Values{} << example << "12,16" << "2,4" << 5 << false << 0;
    // The user's file wins, setting by setting.
    QTest::newRow("both: the user's wins")
        << Values{{"questions", 7}, {"rectangles", "15"}} << Values{{"questions", 3}, {"pot", 0}} << "15"
        << "3,5,15" << 3 << false << 0;
    QTest::newRow("a list written with spaces") << Values{{"rectangles", "12, 16"}} << Values{} << "12,16"
                                                << "2,3,4,6,8,12,16" << 10 << true << 0;
    // Two reasons: "cinq" is no number, and 7 divides none of the rectangles. One wrong
    // denominator drops the whole list, 2 included, so every denominator is back; pot is still
    // applied.
    QTest::newRow("a wrong value, the rest applied")
        << Values{{"questions", "cinq"}, {"pot", 0}, {"denominators", "2,7"}} << Values{} << all << every << 10
        << false << 2;
#endif
}

void TestTeacherChoices::read()
{
    QFETCH(Values, machine);
    QFETCH(Values, user);
    QFETCH(QString, rectangles);
    QFETCH(QString, denominators);
    QFETCH(int, questions);
    QFETCH(bool, pot);
    QFETCH(int, reasons);
    Settings settings;
    settings.setMachine(machine);
    settings.setUser(user);
    const Choices c = teacherChoices();
    const auto joined = [](const std::vector<std::uint8_t> &v) {
        QStringList s;
        for (std::uint8_t n : v)
            s << QString::number(n);
        return s.join(QLatin1Char(','));
    };
    QCOMPARE(joined(c.rectangles), rectangles);
    QCOMPARE(joined(c.denominators), denominators);
    QCOMPARE(int(c.questions), questions);
    QCOMPARE(c.pot, pot);
    QCOMPARE(logged.size(), reasons);
    // The part before the colon is the source given to SystemLog, joined to the text by the
    // handler set in init().
    for (const QString &line : logged)
        QVERIFY2(line.startsWith(QStringLiteral("QUADRIVEL: ")) && line.contains(QStringLiteral(" est ignoré : ")),
                 qPrintable(line));
}

// Reading aloud, chosen for the computer and left off by the user, or the
// other way round: the policy or the file that wins decides, as for every
// other choice.
void TestTeacherChoices::voiceRead()
{
    Settings settings;
    settings.setMachine({{"voice", 1}});
    QVERIFY(teacherChoices().voice);
    settings.setUser({{"voice", 0}});
#ifdef Q_OS_WIN
    QVERIFY(teacherChoices().voice);
#else
    QVERIFY(!teacherChoices().voice);
#endif
    QVERIFY(logged.isEmpty());
}

#ifndef Q_OS_WIN
// What can stand where a settings file should be on a school's computer,
// or be written into one.
enum class Hostile { Pipe, Folder, Device, Bytes };
#endif

void TestTeacherChoices::hostileFiles_data()
{
#ifdef Q_OS_WIN
    QSKIP("settings files are Linux's");
#else
    QTest::addColumn<bool>("machine");   // where it stands: the machine's file, else the user's
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");   // of the file, for Bytes
    QTest::addColumn<int>("questions");      // then played; the other file asks for 5, or for nothing
    QTest::addColumn<QString>("reason");     // a part of the one reason logged
    QTest::newRow("a pipe as the user's file") << false << int(Hostile::Pipe) << QByteArray() << 5
                                               << "n'est pas un fichier";
    QTest::newRow("a pipe as the machine's file") << true << int(Hostile::Pipe) << QByteArray() << 5
                                                  << "n'est pas un fichier";
    QTest::newRow("a folder") << false << int(Hostile::Folder) << QByteArray() << 5 << "n'est pas un fichier";
    QTest::newRow("a device") << false << int(Hostile::Device) << QByteArray() << 5 << "n'est pas un fichier";
    // A byte that is not UTF-8 is not dropped: the value is refused.
    QTest::newRow("not UTF-8 at the end") << false << int(Hostile::Bytes) << QByteArray("questions=1\xe9\n") << 10
                                          << "questions=1\\xE9 est ignoré";
    QTest::newRow("not UTF-8 within") << false << int(Hostile::Bytes) << QByteArray("questions=1\xe9" "2\n") << 10
                                      << "questions=1\\xE92 est ignoré";
    QTest::newRow("an escape for the terminal")
        << false << int(Hostile::Bytes) << QByteArray("questions=\x1b[2J5\n") << 10
        << "questions=\\x1B[2J5 est ignoré";
    QTest::newRow("a right-to-left override")
        << false << int(Hostile::Bytes) << QByteArray("questions=5\xe2\x80\xae" "1\n") << 10
        << "questions=5\\u202E1 est ignoré";
    QTest::newRow("a very long value")
        << false << int(Hostile::Bytes) << QByteArray("questions=") + QByteArray(1 << 20, '7') + "\n" << 10
        << "questions=" + QString(40, '7') + QStringLiteral("… (1048576 caractères) est ignoré");
#endif
}

// None of them keeps the program from starting, each is said once, quoted
// so that it can be read, and the other file's settings apply.
void TestTeacherChoices::hostileFiles()
{
#ifndef Q_OS_WIN
    QFETCH(bool, machine);
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, questions);
    QFETCH(QString, reason);
    Settings settings;
    if (kind == int(Hostile::Bytes)) {
        QDir().mkpath(QFileInfo(settings.path(machine)).path());
        QFile file(settings.path(machine));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + bytes);
    } else {
        (machine ? settings.setUser({{"questions", 5}}) : settings.setMachine({{"questions", 5}}));
        const QString path = settings.path(machine);
        QDir().mkpath(QFileInfo(path).path());
        if (kind == int(Hostile::Pipe))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        else if (kind == int(Hostile::Folder))
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }
    // Read on a thread of its own, left behind should a read wait on the
    // pipe for ever: the test fails rather than waits with it.
    auto promise = std::make_shared<std::promise<Choices>>();
    std::future<Choices> read = promise->get_future();
    std::thread([promise] { promise->set_value(teacherChoices()); }).detach();
    QVERIFY2(read.wait_for(std::chrono::seconds(60)) == std::future_status::ready, "the settings' read never ends");
    QCOMPARE(int(read.get().questions), questions);
    QCOMPARE(logged.size(), 1);
    QVERIFY2(logged[0].contains(reason), qPrintable(logged[0]));
    QVERIFY2(logged[0].size() < 400, "the reason is cut short");
    for (const QChar c : logged[0])
        QVERIFY2(c >= QLatin1Char(' ') && c.unicode() != 0x202E && c.unicode() != 0x7F, qPrintable(logged[0]));
    if (kind != int(Hostile::Bytes))
        QVERIFY2(logged[0].contains(settings.path(machine)), qPrintable(logged[0]));
#endif
}

// Read, the files are as they were, and none is made where there was none.
void TestTeacherChoices::neverWritten()
{
    Settings settings;
    // The one line logged is for pot, which does not take "oui"; "5" is a valid number of
    // questions.
    settings.setMachine({{"questions", "5"}, {"pot", "oui"}});
#ifndef Q_OS_WIN
    // Just the machine's file exists, as setUser() is not called: a user's file made by the
    // reading would show as an extra entry.
    const auto before = settings.files();
    QCOMPARE(before.size(), 1);
    teacherChoices();
    QCOMPARE(settings.files(), before);
#else
    teacherChoices();
#endif
    QCOMPARE(logged.size(), 1);
}

// Five questions, no paint pot: the window plays them and scores out of 10.
void TestTeacherChoices::playedAsChosen()
{
    Settings settings;
    settings.setMachine({{"rectangles", "12,16"}, {"denominators", "2,4"}, {"questions", 5}, {"pot", 0}});
    WindowFixture window;
    // Set before the click on "nouveau", so that the series it starts is drawn from these choices.
    fm->exercise().setChoices(teacherChoices());
    WindowFixture::click(fm->nouveau);
    for (int k = 1; k <= 5; ++k) {
        QVERIFY(!fm->speed->isVisible());
        const TQuestion &q = play().question();
        QVERIFY(q.nbCases == 12 || q.nbCases == 16);
        QVERIFY(q.denominateur == 2 || q.denominateur == 4);
        // Multiplied before dividing, to stay exact in whole numbers: 3/4 of 12 is 36 / 4 = 9,
        // where 3 / 4 first would give 0.
        WindowFixture::colour(q.nbCases * q.numerateur / q.denominateur);
        WindowFixture::click(fm->valid);
    }
    // The list holds this one message, so none of the five answers was met with a "try again" box.
    QCOMPARE(window.messages, QStringList{QStringLiteral("C'est terminé ! Votre score est 10 sur 10")});
    QVERIFY(fm->nouveau->isVisible());
}

namespace {

// The questions a series shows in the window, as a child sees them: the
// fraction, the cells, the colour of the first cell once coloured; each
// answered right, to the score.
QStringList seriesShown()
{
    WindowFixture::click(fm->nouveau);
    QStringList shown;
    while (fm->valid->isVisible()) {
        const int cells = int(WindowFixture::visibleCells().size());
        WindowFixture::click(fm->cases[1]);
        const QColor colour = fm->cases[1]->colour();
        const auto number = std::find_if(couleurs.begin(), couleurs.end(),
                                         [&](TColor c) { return toQColor(c) == colour; });
        shown << QStringLiteral("%1/%2 of %3, colour %4")
                     .arg(fm->nume->text(), fm->deno->text())
                     .arg(cells)
                     .arg(number - couleurs.begin() + 1);
        WindowFixture::click(fm->cases[1]);
        WindowFixture::colour(cells * fm->nume->text().toInt() / fm->deno->text().toInt());
        WindowFixture::click(fm->valid);
    }
    return shown;
}

// The series that the draw seeded with this number gives, pinned in
// knownseries.json, which the page is held to as well.
QStringList knownSeries(int seed)
{
    QFile file(QStringLiteral(":/knownseries.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue &row : QJsonDocument::fromJson(file.readAll()).array()) {
        if (row[QStringLiteral("seed")].toInteger() != seed)
            continue;
        QStringList questions;
        for (const QJsonValue &q : row[QStringLiteral("series")].toArray())
            questions << q.toString();
        return questions;
    }
    return {};
}

} // namespace

// The settings file's series number: every pupil's window, every series it
// starts, the questions of that number, the same as the page's; another
// number, another series; none, each window its own.
void TestTeacherChoices::sameSeriesForTheClass()
{
    const QStringList known = knownSeries(2026);
    QCOMPARE(known.size(), 10);
    const auto played = [](const Values &values, int series) {
        Settings settings;
        settings.setMachine(values);
        WindowFixture window;
        fm->exercise().setChoices(teacherChoices());
        QList<QStringList> shown;
        for (int k = 0; k < series; ++k)
            shown << seriesShown();
        return shown;
    };
    const QList<QStringList> first = played({{"series", 2026}}, 2);
    QCOMPARE(first.value(0), known);
    QCOMPARE(first.value(1), known);
    QCOMPARE(played({{"series", "2026"}}, 1).value(0), known);
    QVERIFY(played({{"series", 2027}}, 1).value(0) != known);
    QVERIFY(played({}, 1).value(0) != played({}, 1).value(0));
    QVERIFY(logged.isEmpty());
}

QTEST_MAIN(TestTeacherChoices)
#include "tst_teacherchoices.moc"
