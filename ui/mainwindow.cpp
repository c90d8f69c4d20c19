// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout, fixed in pixels, its start and end, and the handlers
// of its controls: each asks the exercise what a click does and shows it.
#include "ui/mainwindow.h"

#include "exercise/captions.h"
#include "exercise/layout.h"
#include "exercise/rules.h"
#include "exercise/words.h"
#include "platform/messagebox.h"
#include "resources/pictures.h"
#include "ui/cellkeyboard.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>

Tfm *fm = nullptr;

EditBox *Tfm::*const Tfm::cellFields[20] = {
    &Tfm::Edit1,  &Tfm::Edit2,  &Tfm::Edit3,  &Tfm::Edit4,  &Tfm::Edit5,
    &Tfm::Edit6,  &Tfm::Edit7,  &Tfm::Edit8,  &Tfm::Edit9,  &Tfm::Edit10,
    &Tfm::Edit11, &Tfm::Edit12, &Tfm::Edit13, &Tfm::Edit14, &Tfm::Edit15,
    &Tfm::Edit16, &Tfm::Edit17, &Tfm::Edit18, &Tfm::Edit19, &Tfm::Edit20};

namespace {

QRect toQRect(const Rect &r)
{
    return {r.left, r.top, r.width, r.height};
}

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

// Every control's parent is the window, which keeps it at its designed
// place at every zoom.
template <typename Control>
Control *place(Control *control, const QString &name, const Rect &designed,
               Form::Sizing sizing = Form::Sizing::Designed)
{
    control->setObjectName(name);
    static_cast<Form *>(control->parentWidget())->placeControl(control, toQRect(designed), sizing);
    return control;
}

// A label sizes itself to its text, from its top-left corner, as the
// window's labels are designed to.
void setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

// Comic Sans MS where it is installed; elsewhere (most Linux machines)
// Comic Neue, which draws the same hand-lettered shapes at nearly the same
// widths. Naming an installed family spares the font configuration a search
// for an alias, and since every text of the window, in each of its
// languages, is in the Latin letters that either font covers, no fallback
// fonts are gathered for missing characters.
QString windowFontFamily()
{
    const QString designed = QStringLiteral("Comic Sans MS");
    return QFontDatabase::families().contains(designed) ? designed : QStringLiteral("Comic Neue");
}

// Left-aligned, of plain text; a transparent one lets what lies under it
// show through.
QLabel *createLabel(QWidget *parent, const char *name, const Rect &designed, const QString &text,
                    bool transparent = false)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(!transparent);
    label->setText(text);
    return place(label, QString::fromLatin1(name), designed, Form::Sizing::ToContent);
}

PushButton *createButton(QWidget *parent, const char *name, const Rect &designed, Caption caption)
{
    auto *button = place(new PushButton(parent), QString::fromLatin1(name), designed);
    button->setText(fromUtf8(::caption(caption)));
    return button;
}

QPoint topLeft(const Rect &r)
{
    return {r.left, r.top};
}

} // namespace

Tfm::Tfm(QWidget *parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("fm"));
    setWindowTitle(QStringLiteral("QUADRIVEL"));
    setBounds(Layout::window.left, Layout::window.top, Layout::window.width, Layout::window.height);
    setWindowIcon(Pictures::windowIcon());
    QFont font(windowFontFamily());
    font.setPixelSize(Layout::fontPixels);
    font.setStyleStrategy(QFont::NoFontMerging);
    setFont(font);

    consigne = createLabel(this, "consigne", Layout::consigne, fromUtf8(instructionOnScreen()), true);
    consigne->hide();

    // A screen reader reviewing the screen reads the stacked fraction as it
    // is said: the digits, and the bar as "sur".
    trait = createLabel(this, "trait", Layout::trait, QString::fromLatin1(Layout::bar), true);
    trait->setAccessibleName(fromUtf8(::caption(Caption::TraitName)));
    trait->hide();

    nume = createLabel(this, "nume", Layout::nume, QStringLiteral(" "));
    deno = createLabel(this, "deno", Layout::deno, QString());
    placeFraction();

    felicit = createLabel(this, "felicit", Layout::felicit, fromUtf8(::caption(Caption::Felicit)));
    felicit->hide();

    speed = place(new SpeedButton(this), QStringLiteral("speed"), Layout::speed);
    speed->setGlyph(Pictures::paintPot(), Pictures::paintPotTwiceAsLarge());
    speed->setToolTip(fromUtf8(::caption(Caption::SpeedHint)));
    speed->setAccessibleName(fromUtf8(::caption(Caption::SpeedName)));
    speed->setAccessibleDescription(speed->toolTip());
    speed->hide();
    connect(speed, &SpeedButton::clicked, this, &Tfm::speedClick);

    for (int number = 1; number <= maxCells; ++number)
        this->*cellFields[number - 1] = createCell(number);
    Edit1->setFocusPolicy(Qt::ClickFocus);

    nouveau = createButton(this, "nouveau", Layout::nouveau, Caption::Nouveau);
    connect(nouveau, &PushButton::clicked, this, &Tfm::nouveauClick);

    valid = createButton(this, "valid", Layout::valid, Caption::Valid);
    valid->hide();
    connect(valid, &PushButton::clicked, this, &Tfm::validClick);

    quit = createButton(this, "quit", Layout::quit, Caption::Quit);
    connect(quit, &PushButton::clicked, this, &Tfm::quitClick);

    // Made after the designed controls, which it does not overlap.
    listen = place(new SpeedButton(this), QStringLiteral("listen"), Layout::listen);
    listen->setGlyph(Pictures::loudspeaker(), Pictures::loudspeakerTwiceAsLarge());
    listen->setToolTip(fromUtf8(::caption(Caption::ListenName)));
    listen->setAccessibleName(listen->toolTip());
    listen->hide();
    connect(listen, &SpeedButton::clicked, this, &Tfm::listenClick);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(congratulationMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &Tfm::Timer1Timer);

    // Tab order: the cells in number order, then the buttons. The paint
    // pot follows "Valider", beside which it sits. The loudspeaker follows
    // "Quitter", where the chain goes round to the cells: it comes before
    // them, as it comes before the instruction.
    QWidget *previous = nullptr;
    for (EditBox *Tfm::*field : cellFields) {
        if (previous)
            setTabOrder(previous, this->*field);
        previous = this->*field;
    }
    QWidget *const buttons[] = {nouveau, valid, speed, quit, listen};
    for (QWidget *button : buttons) {
        setTabOrder(previous, button);
        previous = button;
    }

    announcer_ = new Announcer(this);

    FormCreate();
    new CellKeyboard(this, cases, exercise_, [this] { announceQuestion(); });
}

bool Tfm::event(QEvent *event)
{
    const bool handled = Form::event(event);
    if (event->type() == QEvent::FontChange)
        placeFraction();
    // The system's speech found once the window shows, before the first
    // question needs it.
    if (event->type() == QEvent::Show && exercise_.choices().voice && !speaker_)
        QTimer::singleShot(0, this, [this] { speaker(); });
    return handled;
}

Speaker *Tfm::speaker()
{
    if (!speaker_ && exercise_.choices().voice)
        speaker_ = new Speaker(this);
    return speaker_;
}

void Tfm::readAloud(const std::string &text)
{
    if (!text.empty() && speaker())
        speaker_->say(fromUtf8(text));
}

// The fraction's place in the instruction's gap, measured with the
// window's font at its designed size.
void Tfm::placeFraction()
{
    if (!deno)
        return;   // the font is set before the labels are made
    const QFontMetrics metrics(designedFont());
    const Layout::InstructionGap gap = Layout::gapOf(consigne->text().toStdString());
    const QString before = fromUtf8(gap.before);
    const int shift = Layout::fractionShift({metrics.horizontalAdvance(before),
                                             metrics.horizontalAdvance(before + fromUtf8(gap.gap)),
                                             metrics.horizontalAdvance(QLatin1Char(' ')),
                                             metrics.horizontalAdvance(trait->text()),
                                             metrics.horizontalAdvance(QStringLiteral("19")),
                                             metrics.horizontalAdvance(QStringLiteral("20"))});
    moveControl(trait, topLeft(Layout::trait) + QPoint(shift, 0));
    moveControl(nume, topLeft(Layout::nume) + QPoint(shift, 0));
    moveControl(deno, topLeft(Layout::deno) + QPoint(shift, 0));
}

EditBox *Tfm::createCell(int number)
{
    auto *cell = place(new EditBox(this), QStringLiteral("Edit%1").arg(number), Layout::cell(std::uint8_t(number)));
    // Named by where it lies, which no question changes: a screen reader is
    // told nothing new about the cells as the rectangle changes shape.
    const CellPlace where = placeOfCell(std::uint8_t(number));
    cell->setAccessibleName(fromUtf8(cellName(where.row + 1, where.column + 1)));
    cell->setCursor(Qt::PointingHandCursor);
    cell->setFocusPolicy(Qt::StrongFocus);
    cell->hide();
    connect(cell, &EditBox::clicked, this, &Tfm::Edit1Click);
    return cell;
}

void Tfm::FormCreate()
{
    exercise_.randomize();
    for (std::size_t i = 1; i <= cases.size(); ++i)
        cases[i] = this->*cellFields[i - 1];
}

void Tfm::afficherExercice(bool visible)
{
    consigne->setVisible(visible);
    valid->setVisible(visible);
    speed->setVisible(visible && exercise_.choices().pot);
    listen->setVisible(visible && speaker() && speaker_->hasVoice());
    trait->setVisible(visible);
    nume->setVisible(visible);
    deno->setVisible(visible);
    nouveau->setVisible(!visible);

    for (std::uint8_t i = 1; i <= commonCells; ++i)
        cases[i]->setVisible(visible);
    if (!visible) {
        for (std::uint8_t i = commonCells + 1; i <= maxCells; ++i)
            cases[i]->setVisible(false);
        // Back to where a new series starts, not on "Quitter", where the
        // next key stroke would end the program.
        nouveau->setFocus(Qt::OtherFocusReason);
    }
}

void Tfm::paint(std::uint8_t i, TColor colour, TColor frame)
{
    cases[i]->setColour(toQColor(colour), colour == clWhite ? QColor() : toQColor(frame));
}

void Tfm::afficherQuestion(const QuestionShown &shown)
{
    for (std::uint8_t i = 1; i <= maxCells; ++i)
        paint(i, clWhite, clWhite);
    const TQuestion &q = shown.question;
    for (std::uint8_t i = commonCells + 1; i <= maxCells; ++i)
        cases[i]->setVisible(inShape(q.nbCases, i));

    setLabelText(nume, QString::number(q.numerateur));
    setLabelText(deno, QString::number(q.denominateur));

    // For a screen reader: the instruction with the fraction in words and the
    // size, and the question said as it appears.
    consigne->setAccessibleName(fromUtf8(shown.instruction));
    announce(shown.announcement);
    readAloud(shown.readAloud);
    // The keyboard starts each question on the rectangle's first cell, not
    // on "Valider", where a stray key stroke would judge an empty answer.
    cases[1]->setFocus(Qt::OtherFocusReason);
}

void Tfm::questionSuivante()
{
    const Next next = exercise_.questionSuivante();
    if (next.ended) {
        readAloud(next.readAloud);
        MessageBox::show(fromUtf8(next.endMessage));
        afficherExercice(false);
    } else {
        afficherQuestion(next.question);
    }
}

void Tfm::announceQuestion()
{
    announce(exercise_.shown().announcement);
}

void Tfm::nouveauClick()
{
    const QuestionShown first = exercise_.start();
    afficherExercice(true);
    afficherQuestion(first);
}

void Tfm::Edit1Click(EditBox *Sender)
{
    std::uint8_t i = 1;
    while (cases[i] != Sender)
        ++i;
    const CellChange change = exercise_.toggle(i);
    if (!change.changed)
        return;
    paint(i, change.colour, change.frame);
    // The cell itself says it is coloured or not; how many are is said here.
    announce(change.announcement);
}

void Tfm::speedClick()
{
    const Filled filled = exercise_.fill();
    if (!filled.changed)
        return;
    for (std::uint8_t i = 1; i <= maxCells; ++i) {
        if (exercise_.coloured(i))
            paint(i, filled.colour, filled.frame);
    }
    announce(filled.announcement);
}

void Tfm::validClick()
{
    // The second click of a double-click on "Valider", or the third of a
    // triple click, would judge the question its first click has just
    // presented, before the child has seen it: it is let go. Narrowly:
    // only an answer that could only be wrong, on a fresh question with no
    // cell coloured.
    if (valid->clickRepeatsQuickly() && exercise_.wouldBeEmptyFirstAnswer())
        return;

    const Answer answer = exercise_.validate();
    switch (answer.verdict) {
    case Verdict::None:
        return;
    case Verdict::Right:
        felicit->setVisible(true);
        announce(answer.message);   // before the next question is read
        // A second right answer within the second leaves it running.
        if (!Timer1->isActive())
            Timer1->start();
        break;
    case Verdict::TryAgain:
    case Verdict::Wrong:
        readAloud(answer.readAloud);
        MessageBox::show(fromUtf8(answer.message));
        break;
    }
    if (answer.movesOn)
        questionSuivante();
}

void Tfm::listenClick()
{
    if (exercise_.running() && speaker())
        speaker_->say(fromUtf8(exercise_.shown().readAloud), Speaker::Asked::ByTheChild);
}

void Tfm::quitClick()
{
    close();
}

void Tfm::Timer1Timer()
{
    felicit->setVisible(false);
    Timer1->stop();
}

QColor toQColor(TColor colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void Tfm::announce(const std::string &text)
{
    announcer_->say(fromUtf8(text));
}
