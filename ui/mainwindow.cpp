// The window's layout, fixed in pixels, and its start and end.
#include "mainwindow.h"

#include "cellkeyboard.h"
#include "../exercise/fractionwords.h"
#include "../resources/pictures.h"

#include <QAccessible>
#include <QEvent>
#include <QFontDatabase>

Tfm *fm = nullptr;
Table1<EditBox *, 20> cases;

namespace {

// Top-left corners of the cells, by cell number: four rows of four, and a
// fifth column (cells 17 to 20) on the right.
QPoint cellPlace(int number)
{
    if (number <= 16)
        return {224 + 40 * ((number - 1) % 4), 128 + 40 * ((number - 1) / 4)};
    return {384, 128 + 40 * (number - 17)};
}

template <typename Control>
Control *place(Control *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// Comic Sans MS where it is installed; elsewhere (most Linux machines)
// Comic Neue, which draws the same hand-lettered shapes at nearly the same
// widths. Naming an installed family spares the font configuration a search
// for an alias, and since every text of the window is French that either
// font covers, no fallback fonts are gathered for missing characters.
QString windowFontFamily()
{
    const QString designed = QStringLiteral("Comic Sans MS");
    return QFontDatabase::families().contains(designed) ? designed : QStringLiteral("Comic Neue");
}

Label *createLabel(QWidget *parent, const char *name, int left, int top, int width,
                   const QString &caption)
{
    auto *label = place(new Label(parent), name, left, top, width, 23);
    label->setCaption(caption);
    return label;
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

    consigne = createLabel(this, "consigne", 53, 88, 596,
                           QStringLiteral("Coloriez            du rectangle (clique sur une case "
                                          "pour la colorier ou la décolorer)"));
    consigne->setTransparent(true);
    consigne->hide();

    trait = createLabel(this, "trait", 123, 80, 40, QStringLiteral("____"));
    trait->setTransparent(true);
    trait->setAccessibleName(QStringLiteral("Trait de fraction"));
    trait->hide();

    nume = createLabel(this, "nume", 130, 72, 5, QStringLiteral(" "));
    nume->setAccessibleName(QStringLiteral("Numérateur"));
    deno = createLabel(this, "deno", 131, 104, 5, QString());
    deno->setAccessibleName(QStringLiteral("Dénominateur"));

    felicit = createLabel(this, "felicit", 72, 192, 112, QStringLiteral("Bonne réponse !"));
    felicit->hide();

    speed = place(new SpeedButton(this), "speed", 384, 304, 25, 25);
    speed->setGlyph(Pictures::paintPot(), Pictures::paintPotTwiceAsLarge());
    speed->setHint(QStringLiteral("Cliquez ici pour tout colorier d'un coup"));
    speed->setAccessibleName(QStringLiteral("Tout colorier"));
    speed->setAccessibleDescription(speed->hint());
    speed->hide();
    connect(speed, &SpeedButton::clicked, this, &Tfm::speedClick);

    EditBox **cells[] = {&Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,  &Edit7,
                         &Edit8,  &Edit9,  &Edit10, &Edit11, &Edit12, &Edit13, &Edit14,
                         &Edit15, &Edit16, &Edit17, &Edit18, &Edit19, &Edit20};
    for (int number = 1; number <= 20; ++number)
        *cells[number - 1] = createCell(number);
    Edit1->setFocusPolicy(Qt::ClickFocus);

    nouveau = place(new PushButton(this), "nouveau", 56, 24, 113, 33);
    nouveau->setCaption(QStringLiteral("Nouvelle série"));
    connect(nouveau, &PushButton::clicked, this, &Tfm::nouveauClick);

    valid = place(new PushButton(this), "valid", 248, 304, 97, 33);
    valid->setCaption(QStringLiteral("Valider"));
    valid->hide();
    connect(valid, &PushButton::clicked, this, &Tfm::validClick);

    quit = place(new PushButton(this), "quit", 504, 24, 97, 33);
    quit->setCaption(QStringLiteral("Quitter"));
    connect(quit, &PushButton::clicked, this, &Tfm::quitClick);

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &Timer::timer, this, &Tfm::Timer1Timer);

    // Tab order: the cells in number order, then the buttons. The paint
    // bucket follows "Valider", beside which it sits.
    QWidget *chain[] = {Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,  Edit7,  Edit8,
                        Edit9,  Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, Edit16,
                        Edit17, Edit18, Edit19, Edit20, nouveau, valid, speed, quit};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    connect(nume, &Label::captionChanged, this, &Tfm::describeInstruction);
    connect(deno, &Label::captionChanged, this, &Tfm::describeInstruction);
    describeInstruction();
    felicit->installEventFilter(this);

    FormCreate();
    new CellKeyboard(this);
}

EditBox *Tfm::createCell(int number)
{
    const QPoint at = cellPlace(number);
    auto *cell = place(new EditBox(this), "", at.x(), at.y(), 41, 41);
    cell->setObjectName(QStringLiteral("Edit%1").arg(number));
    cell->setCursor(Qt::PointingHandCursor);
    cell->setFocusPolicy(Qt::StrongFocus);
    cell->hide();
    connect(cell, &EditBox::clicked, this, &Tfm::Edit1Click);
    connect(cell, &EditBox::tagChanged, this, [this, cell] { describeCell(cell); });
    describeCell(cell);
    return cell;
}

void Tfm::FormCreate()
{
    randomize();
    EditBox *const cells[] = {Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,  Edit7,
                              Edit8,  Edit9,  Edit10, Edit11, Edit12, Edit13, Edit14,
                              Edit15, Edit16, Edit17, Edit18, Edit19, Edit20};
    for (std::size_t i = 1; i <= cases.size(); ++i)
        cases[i] = cells[i - 1];
}

void Tfm::quitClick()
{
    close();
}

void Tfm::describeCell(EditBox *cell)
{
    const QString number = cell->objectName().mid(4);
    const QString name = cell->tag() == 1 ? QStringLiteral("Case %1, coloriée").arg(number)
                                          : QStringLiteral("Case %1, vide").arg(number);
    if (name == cell->accessibleName())
        return;
    cell->setAccessibleName(name);
}

void Tfm::describeInstruction()
{
    const QString fraction = QString::fromStdString(
        fractionEnMots(nume->caption().trimmed().toInt(), deno->caption().trimmed().toInt()));
    consigne->setAccessibleName(QStringLiteral("Coloriez %1 du rectangle (clique sur une case pour "
                                               "la colorier ou la décolorer)")
                                    .arg(fraction));
}

bool Tfm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == felicit && event->type() == QEvent::Show) {
        QAccessibleEvent alert(felicit, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    return Form::eventFilter(watched, event);
}
