// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout, fixed in pixels, its start and end, and the handlers
// of its controls.
#include "ui/mainwindow.h"

#include "exercise/rules.h"
#include "exercise/state.h"
#include "exercise/words.h"
#include "platform/messagebox.h"
#include "resources/pictures.h"
#include "ui/cellkeyboard.h"
#include "ui/exercisescreen.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>

Tfm *fm = nullptr;
Table1<EditBox *, 20> cases;

EditBox *Tfm::*const Tfm::cellFields[20] = {
    &Tfm::Edit1,  &Tfm::Edit2,  &Tfm::Edit3,  &Tfm::Edit4,  &Tfm::Edit5,
    &Tfm::Edit6,  &Tfm::Edit7,  &Tfm::Edit8,  &Tfm::Edit9,  &Tfm::Edit10,
    &Tfm::Edit11, &Tfm::Edit12, &Tfm::Edit13, &Tfm::Edit14, &Tfm::Edit15,
    &Tfm::Edit16, &Tfm::Edit17, &Tfm::Edit18, &Tfm::Edit19, &Tfm::Edit20};

namespace {

// The cells lie on a grid of 40-pixel pitch from (224, 128).
QPoint cellPlace(int number)
{
    const PlaceCase place = placeDeLaCase(std::uint8_t(number));
    return {224 + 40 * place.colonne, 128 + 40 * place.ligne};
}

// Every control's parent is the window, which keeps it at its designed
// place at every zoom.
template <typename Control>
Control *place(Control *control, const QString &name, int left, int top, int width, int height)
{
    control->setObjectName(name);
    static_cast<Form *>(control->parentWidget())->placeControl(control, QRect(left, top, width, height));
    return control;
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

// The instruction's left edge and the stacked fraction's designed places,
// the bar's under the French instruction's gap of spaces.
constexpr int consigneLeft = 53;
constexpr QPoint traitPlace(123, 80);
constexpr QPoint numePlace(130, 72);
constexpr QPoint denoPlace(131, 104);

Label *createLabel(QWidget *parent, const char *name, int left, int top, int width,
                   const QString &caption)
{
    auto *label = place(new Label(parent), QString::fromLatin1(name), left, top, width, 23);
    label->setCaption(caption);
    return label;
}

PushButton *createButton(QWidget *parent, const char *name, int left, int top, int width,
                         const QString &caption)
{
    auto *button = place(new PushButton(parent), QString::fromLatin1(name), left, top, width, 33);
    button->setCaption(caption);
    return button;
}

} // namespace

Tfm::Tfm(QWidget *parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("fm"));
    setCaption(QStringLiteral("QUADRIVEL"));
    setBounds(187, 170, 696, 480);
    setWindowIcon(Pictures::windowIcon());
    QFont font(windowFontFamily());
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoFontMerging);
    setFont(font);

    consigne = createLabel(this, "consigne", 53, 88, 596, QString::fromStdString(consigneAffichee()));
    consigne->setTransparent(true);
    consigne->hide();

    // A screen reader reviewing the screen reads the stacked fraction as it
    // is said: the digits, and the bar as "sur".
    trait = createLabel(this, "trait", traitPlace.x(), traitPlace.y(), 40, QStringLiteral("____"));
    trait->setTransparent(true);
    //: How a screen reader reads the bar of the stacked fraction: "3 sur 4".
    trait->setAccessibleName(QCoreApplication::translate("Window", "sur"));
    trait->hide();

    nume = createLabel(this, "nume", numePlace.x(), numePlace.y(), 5, QStringLiteral(" "));
    deno = createLabel(this, "deno", denoPlace.x(), denoPlace.y(), 5, QString());
    placerFraction();

    //: Shown for a second beside the rectangle, left of it: at most 150 pixels.
    felicit = createLabel(this, "felicit", 72, 192, 112,
                          QCoreApplication::translate("Window", "Bonne réponse !"));
    felicit->hide();

    speed = place(new SpeedButton(this), QStringLiteral("speed"), 384, 304, 25, 25);
    speed->setGlyph(Pictures::paintPot(), Pictures::paintPotTwiceAsLarge());
    //: The hint of the paint pot, shown when the mouse rests on it.
    speed->setHint(QCoreApplication::translate("Window", "Cliquez ici pour tout colorier d'un coup"));
    //: The paint pot's name, for a screen reader.
    speed->setAccessibleName(QCoreApplication::translate("Window", "Tout colorier"));
    speed->setAccessibleDescription(speed->hint());
    speed->hide();
    connect(speed, &SpeedButton::clicked, this, &Tfm::speedClick);

    for (int number = 1; number <= nbCasesMax; ++number)
        this->*cellFields[number - 1] = createCell(number);
    Edit1->setFocusPolicy(Qt::ClickFocus);

    //: A button 113 pixels wide.
    nouveau = createButton(this, "nouveau", 56, 24, 113,
                           QCoreApplication::translate("Window", "Nouvelle série"));
    connect(nouveau, &PushButton::clicked, this, &Tfm::nouveauClick);

    //: A button 97 pixels wide.
    valid = createButton(this, "valid", 248, 304, 97, QCoreApplication::translate("Window", "Valider"));
    valid->hide();
    connect(valid, &PushButton::clicked, this, &Tfm::validClick);

    //: A button 97 pixels wide.
    quit = createButton(this, "quit", 504, 24, 97, QCoreApplication::translate("Window", "Quitter"));
    connect(quit, &PushButton::clicked, this, &Tfm::quitClick);

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &Timer::timer, this, &Tfm::Timer1Timer);

    // Tab order: the cells in number order, then the buttons. The paint
    // bucket follows "Valider", beside which it sits.
    QWidget *previous = nullptr;
    for (EditBox *Tfm::*field : cellFields) {
        if (previous)
            setTabOrder(previous, this->*field);
        previous = this->*field;
    }
    QWidget *const buttons[] = {nouveau, valid, speed, quit};
    for (QWidget *button : buttons) {
        setTabOrder(previous, button);
        previous = button;
    }

    announcer_ = new Announcer(this);

    FormCreate();
    new CellKeyboard(this);
}

bool Tfm::event(QEvent *event)
{
    const bool handled = Form::event(event);
    if (event->type() == QEvent::FontChange)
        placerFraction();
    return handled;
}

// The fraction keeps its designed place while two spaces part it from the
// words on either side. Another language, or a font of other widths than
// the designed one, puts the gap elsewhere: the fraction then moves to the
// middle of the gap, where it is measured with the window's font.
void Tfm::placerFraction()
{
    if (!deno)
        return;   // the font is set before the labels are made
    const QFontMetrics metrics(designedFont());
    const QString text = consigne->caption();
    const qsizetype gap = text.indexOf(QStringLiteral("   "));
    int shift = 0;
    if (gap > 0) {
        qsizetype after = gap;
        while (after < text.size() && text[after] == ' ')
            ++after;
        const int gapLeft = consigneLeft + metrics.horizontalAdvance(text.left(gap));
        const int gapRight = consigneLeft + metrics.horizontalAdvance(text.left(after));
        // The widest fraction, 19/20, whatever the question shows.
        const int left = std::min({traitPlace.x(), numePlace.x(), denoPlace.x()});
        const int right = std::max({traitPlace.x() + metrics.horizontalAdvance(trait->caption()),
                                    numePlace.x() + metrics.horizontalAdvance(QStringLiteral("19")),
                                    denoPlace.x() + metrics.horizontalAdvance(QStringLiteral("20"))});
        const int margin = 2 * metrics.horizontalAdvance(QLatin1Char(' '));
        if (left - margin < gapLeft || right + margin > gapRight)
            shift = (gapLeft + gapRight - left - right) / 2;
    }
    moveControl(trait, traitPlace + QPoint(shift, 0));
    moveControl(nume, numePlace + QPoint(shift, 0));
    moveControl(deno, denoPlace + QPoint(shift, 0));
}

EditBox *Tfm::createCell(int number)
{
    const QPoint at = cellPlace(number);
    auto *cell = place(new EditBox(this), QStringLiteral("Edit%1").arg(number), at.x(), at.y(), 41, 41);
    // Named by where it lies, which no question changes: a screen reader is
    // told nothing new about the cells as the rectangle changes shape.
    const PlaceCase where = placeDeLaCase(std::uint8_t(number));
    cell->setAccessibleName(QString::fromStdString(nomDeCase(where.ligne + 1, where.colonne + 1)));
    cell->setCursor(Qt::PointingHandCursor);
    cell->setFocusPolicy(Qt::StrongFocus);
    cell->hide();
    connect(cell, &EditBox::clicked, this, &Tfm::Edit1Click);
    return cell;
}

void Tfm::FormCreate()
{
    randomize();
    for (std::size_t i = 1; i <= cases.size(); ++i)
        cases[i] = this->*cellFields[i - 1];
}

void Tfm::nouveauClick()
{
    genererSerie();
    afficherExercice(true);
    afficherQuestion();
}

void Tfm::Edit1Click(EditBox *Sender)
{
    std::uint8_t i = 1;
    while (cases[i] != Sender)
        ++i;

    cases[i]->setTag((cases[i]->tag() + 1) % 2);
    if (cases[i]->tag() == 1) {
        cases[i]->setColor(serie[numQuestion].couleur);
        ++nbColoriees;
    } else {
        cases[i]->setColor(clWhite);
        --nbColoriees;
    }
    // The cell itself says it is coloured or not; how many are is said here.
    annoncer(casesColoriees(nbColoriees, serie[numQuestion].nbCases));
}

void Tfm::speedClick()
{
    const TQuestion &q = serie[numQuestion];
    for (std::uint8_t i = 1; i <= nbCasesMax; ++i) {
        if (caseDeLaForme(q.nbCases, i)) {
            cases[i]->setColor(q.couleur);
            cases[i]->setTag(1);
        }
    }
    nbColoriees = q.nbCases;
    annoncer(toutColorie(q.nbCases));
}

void Tfm::validClick()
{
    // The second click of a double-click on "Valider" would judge the
    // question its first click has just presented, before the child has
    // seen it: it is let go. Narrowly: only on a fresh question with no
    // cell coloured, an answer that could only be wrong.
    if (valid->clickEndsDoubleClick() && premierEssai && nbColoriees == 0)
        return;

    const std::uint8_t attendu = nombreAttendu(serie[numQuestion]);
    if (attendu == nbColoriees) {
        felicit->setVisible(true);
        annoncer(felicit->caption().toStdString());   // before the next question is read
        Timer1->setEnabled(true);
        score = static_cast<std::uint8_t>(score + pointsGagnes(premierEssai));
        questionSuivante();
    } else if (premierEssai) {
        showMessage(QString::fromStdString(messageEssayezEncore()));
        premierEssai = false;
    } else {
        showMessage(QString::fromStdString(messageIlFallait(attendu)));
        questionSuivante();
    }
}

void Tfm::quitClick()
{
    close();
}

void Tfm::Timer1Timer()
{
    felicit->setVisible(false);
    Timer1->setEnabled(false);
}

void Tfm::annoncer(const std::string &texte)
{
    announcer_->say(QString::fromStdString(texte));
}
