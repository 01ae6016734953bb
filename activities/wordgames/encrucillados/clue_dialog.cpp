/*
 * Builds a modal dialog over two grids that belong to the crossword editor and moves clue data
 * between them and its fields. The caller sets WordIndex and calls LoadWord before running the
 * dialog; LoadWord finds the entry by the word's four coordinates and StoreWord writes the fields
 * back under the same key. The arrow handlers chain the two, storing the word on show before they
 * move the index. Accepting stores once more and then adapts the editor's clue width to the
 * pictures. The dialog keeps no copy of the entries, so whatever StoreWord writes is in the
 * editor's grid at once.
 */
#include "clue_dialog.h"

#include "crossword_grid.h"
#include "encrucillados_editor.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/editor_host.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/media.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>

namespace activities {

namespace {

// Clue entry columns.
enum Column {
    // The four coordinates stay together at 0 to 3, because wordSpan and StoreWord loop from X1 to
    // Y2. These columns and WordText have the same numbers in Encru and in pasoEncru.
    X1 = 0,
    Y1 = 1,
    X2 = 2,
    Y2 = 3,
    WordText = 4,
    // From here on the columns belong to Encru alone: the editor sets up pasoEncru with five
    // columns, 0 to 4.
    Picture = 5,
    Width = 6,
    Height = 7,
    Mp3 = 8,
    Ogg = 9,
    Clue = 10,
    AltText = 11
};

// The height of the banner strip: the 22-point product name it shows, with
// a little room above and below.
int bannerHeight(const QWidget &strip)
{
    // The font is measured against a QImage and not against the strip, so that the 22 points turn
    // into pixels at the resolution an image reports. The 8 added pixels are the room above and
    // below.
    QFont font = strip.font();
    font.setPointSize(22);
    font.setBold(true);
    const QImage sample(1, 1, QImage::Format_RGB32);
    return QFontMetrics(font, &sample).height() + 8;
}

} // namespace

// Creates the widgets from top to bottom, connects them, and sets the interface texts last, when
// all the components exist. The fields show no word yet after this; that is left to LoadWord. Each
// click and shortcut handler runs through formkit::guarded.
TDefinicionsW::TDefinicionsW(TAEncrucilladosW &editor, QWidget *owner)
    : shell::ModalForm(QStringLiteral("DefinicionsW"), owner)
    , m_editor(editor)
{
    using formkit::Kind;
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Without a frame there is no title bar to drag the window by, so the banner strip takes over
    // that task in eventFilter.
    if (window())
        window()->setWindowFlag(Qt::FramelessWindowHint);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // At least as wide as the design; wider where the captions need it.
    outer->addStrut(604);

    auto *panel = add<QFrame>(QStringLiteral("Panel1"), this);
    // A child widget paints the Window colour of its palette only when it fills its own
    // background; without this the white of the dialog would show through the grey.
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    panel->setPalette(grey);

    auto *strip = add<formkit::ImageView>(QStringLiteral("Image1"), this);
    strip->setCursor(Qt::SizeAllCursor);
    strip->setFixedHeight(bannerHeight(*strip));
    strip->installEventFilter(this);
    m_dragStrip = strip;
    outer->addWidget(strip);
    outer->addWidget(panel);

    auto *lines = new QVBoxLayout(panel);
    lines->setContentsMargins(8, 6, 8, 8);
    auto button = [&](const QString &name, const QString &glyph, const QString &hintKey,
                      void (TDefinicionsW::*handler)()) {
        auto *b = add<formkit::SpeedButton>(name, panel);
        b->setText(glyph);
        b->setMinimumSize(24, 22);
        shell::SetHintKey(b, hintKey);
        // The member pointer is captured by value, since the connection lives on after this
        // constructor and its local variables are gone.
        connect(b, &QAbstractButton::clicked, this,
                [this, handler] { formkit::guarded([this, handler] { (this->*handler)(); }); });
        return b;
    };
    auto row = [&lines] {
        auto *box = new QHBoxLayout;
        lines->addLayout(box);
        return box;
    };

    // The word line: previous, direction, word, span, next.
    QHBoxLayout *wordLine = row();
    m_previous = button(QStringLiteral("SpeedButton2"), QStringLiteral("◀"),
                        QStringLiteral("EncruAnterior"), &TDefinicionsW::SpeedButton2Click);
    gHori = add<QLabel>(QStringLiteral("gHori"), panel);
    PalHori = add<QLabel>(QStringLiteral("PalHori"), panel);
    QFont bold = PalHori->font();
    bold.setBold(true);
    PalHori->setFont(bold);
    CooHori = add<QLabel>(QStringLiteral("CooHori"), panel);
    CooHori->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_next = button(QStringLiteral("SpeedButton3"), QStringLiteral("▶"),
                    QStringLiteral("EncruSeguinte"), &TDefinicionsW::SpeedButton3Click);
    wordLine->addWidget(m_previous);
    wordLine->addSpacing(6);
    wordLine->addWidget(gHori);
    wordLine->addSpacing(12);
    wordLine->addWidget(PalHori, 1);
    wordLine->addWidget(CooHori);
    wordLine->addSpacing(6);
    wordLine->addWidget(m_next);
    auto *line = add<QFrame>(QStringLiteral("Shape14"), Kind::Shape, panel);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(2);
    lines->addWidget(line);

    // The clue and its media, each field after its caption.
    auto *fields = new QGridLayout;
    fields->setColumnStretch(1, 1);
    lines->addLayout(fields);
    // Puts a label in column 0 and its field in column 1. When the field shares its line with
    // buttons, the whole line goes into the grid instead, but the label's buddy is still the
    // field, so that the caption's shortcut leads to the right widget.
    auto caption = [&](QLabel *label, int at, QWidget *field, QLayout *inLine = nullptr) {
        label->setBuddy(field);
        fields->addWidget(label, at, 0, Qt::AlignLeft | Qt::AlignVCenter);
        if (inLine)
            fields->addLayout(inLine, at, 1);
        else
            fields->addWidget(field, at, 1);
    };
    auto *clueLabel = add<QLabel>(QStringLiteral("definicions"), panel);
    definicion = add<QLineEdit>(QStringLiteral("definicion"), panel);
    definicion->setMinimumWidth(480);
    caption(clueLabel, 0, definicion);

    auto *pictureLine = new QHBoxLayout;
    imaxe = add<QLineEdit>(QStringLiteral("imaxe"), panel);
    // Typing is shut out here: the text changes through the picker, the clear button and LoadWord.
    imaxe->setReadOnly(true);
    pictureLine->addWidget(imaxe, 1);
    pictureLine->addWidget(button(QStringLiteral("SpeedButton1"), QStringLiteral("…"),
                                  QStringLiteral("EncruEscolleImaxe"),
                                  &TDefinicionsW::SpeedButton1Click));
    // The button's own text speaks of deleting a word; here it removes the picture.
    pictureLine->addWidget(button(QStringLiteral("PalabraBorrar"), QStringLiteral("✕"),
                                  QStringLiteral("PalabraBorrar4"),
                                  &TDefinicionsW::PalabraBorrarClick));
    pictureLine->addSpacing(12);
    anchoImaxe = add<QSpinBox>(QStringLiteral("anchoImaxe"), panel);
    // The range has to come before the value. A QSpinBox starts with 0 to 99 and would cut 150
    // down to 99.
    anchoImaxe->setRange(10, 600);
    anchoImaxe->setValue(150);
    shell::SetHintKey(anchoImaxe, QStringLiteral("Ancho"));
    auto *times = add<QLabel>(QStringLiteral("Label1"), panel);
    times->setText(QStringLiteral("×"));
    altoImaxe = add<QSpinBox>(QStringLiteral("altoImaxe"), panel);
    altoImaxe->setRange(10, 600);
    altoImaxe->setValue(150);
    shell::SetHintKey(altoImaxe, QStringLiteral("alto"));
    pictureLine->addWidget(anchoImaxe);
    pictureLine->addWidget(times);
    pictureLine->addWidget(altoImaxe);
    caption(shell::KeyedLabel(QStringLiteral("SIma2"), QStringLiteral("Imaxe"), panel), 1, imaxe,
            pictureLine);

    auto *altLabel = add<QLabel>(QStringLiteral("PaquetePe1"), panel);
    altLabel->setText(QStringLiteral("Alt"));
    shell::SetTextKey(altLabel, QStringLiteral("EncruAltImaxe"));
    Alttxt1 = add<QPlainTextEdit>(QStringLiteral("Alttxt1"), panel);
    Alttxt1->setFixedHeight(44);
    caption(altLabel, 2, Alttxt1);

    // Builds one sound line: caption, read-only field, pick button and clear button. The field
    // parameter is a reference to the member pointer, so the call itself sets mp3 or ogg; a plain
    // pointer parameter would leave the member null.
    auto soundLine = [&](const char *labelName, const char *designCaption, const char *captionKey,
                         QLineEdit *&field, const char *fieldName, const char *pickName,
                         const char *pickKey, void (TDefinicionsW::*pick)(), const char *clearName,
                         const char *clearKey, void (TDefinicionsW::*clear)(), int at) {
        auto *label = add<QLabel>(QString::fromLatin1(labelName), panel);
        label->setText(QString::fromLatin1(designCaption));
        shell::SetTextKey(label, QString::fromLatin1(captionKey));
        field = add<QLineEdit>(QString::fromLatin1(fieldName), panel);
        field->setReadOnly(true);
        auto *box = new QHBoxLayout;
        box->addWidget(field, 1);
        box->addWidget(button(QString::fromLatin1(pickName), QStringLiteral("…"),
                              QString::fromLatin1(pickKey), pick));
        box->addWidget(button(QString::fromLatin1(clearName), QStringLiteral("✕"),
                              QString::fromLatin1(clearKey), clear));
        caption(label, at, field, box);
    };
    soundLine("Label24", "mp3", "EncruSonMp3", mp3, "mp3", "ImaxenVEscolle7", "EncruEscolleMp3",
              &TDefinicionsW::ImaxenVEscolle7Click, "SpeedButton17", "EncruQuitaMp3",
              &TDefinicionsW::SpeedButton17Click, 3);
    soundLine("Label25", "ogg", "EncruSonOgg", ogg, "ogg", "ImaxenVEscolle6", "EncruEscolleOgg",
              &TDefinicionsW::ImaxenVEscolle6Click, "SpeedButton18", "EncruQuitaOgg",
              &TDefinicionsW::SpeedButton18Click, 4);

    // Cancel at the left, OK at the right; Enter in the clue field accepts.
    QHBoxLayout *buttons = row();
    auto *cancel = add<QPushButton>(QStringLiteral("PalabraCancelar"), panel);
    // Push buttons in a dialog are auto-default and may take over Enter when they get the focus.
    // Cancel gives that up, so that Enter stays with the OK button.
    cancel->setAutoDefault(false);
    cancel->setMinimumWidth(100);
    connect(cancel, &QPushButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraCancelarClick(); }); });
    auto *accept = add<QPushButton>(QStringLiteral("PalabraAceptar"), panel);
    accept->setDefault(true);
    accept->setMinimumWidth(100);
    connect(accept, &QPushButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraAceptarClick(); }); });
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    buttons->addWidget(accept);

    // Page Up and Page Down walk the words from the clue field as the arrows do.
    for (const auto &[key, handler] :
         {std::pair{QKeySequence(Qt::Key_PageUp), &TDefinicionsW::SpeedButton2Click},
          std::pair{QKeySequence(Qt::Key_PageDown), &TDefinicionsW::SpeedButton3Click}}) {
        // These shortcuts are not tied to the enabled state of the arrow buttons, so the handlers
        // themselves check whether there is a word to go to.
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this,
                [this, handler] { formkit::guarded([this, handler] { (this->*handler)(); }); });
    }

    // The interface texts of the dialog's components, then its keyed captions.
    for (const formkit::Component &component : components()) {
        // An empty text counts as no text for that name, and the component keeps the one it was
        // built with.
        const QString text = shell::UiText(component.name);
        if (text.isEmpty())
            continue;
        // A label or push button shows the text on its face. A speed button gets it as a hint,
        // because its face already carries a glyph such as ◀.
        if (auto *label = component.as<QLabel>())
            label->setText(text);
        else if (auto *push = component.as<QPushButton>())
            push->setText(text);
        else if (auto *speed = component.as<formkit::SpeedButton>())
            speed->setHint(text);
    }
    shell::ApplyTextKeys(this);
}

// The grid is owned by the editor and looked up by name at each call. The editor must hold a
// component of this name and outlive the dialog.
formkit::StringGrid &TDefinicionsW::encru() const
{
    return *m_editor.find<formkit::StringGrid>(QStringLiteral("Encru"));
}

formkit::StringGrid &TDefinicionsW::pasoEncru() const
{
    return *m_editor.find<formkit::StringGrid>(QStringLiteral("pasoEncru"));
}

// Returns the key of a word as four texts, for example {"2", "3", "6", "3"} for a word that runs
// along row 3 from column 2 to column 6. Keys are compared as text, so both grids must write the
// numbers in the same form, without padding.
QStringList TDefinicionsW::wordSpan(int row) const
{
    QStringList span;
    for (int c = X1; c <= Y2; ++c)
        span << pasoEncru().cell(c, row);
    return span;
}

// Looks the entry up by its cells and not by its letters: when a letter inside a word is changed
// but its first and last cells stay, the clue is still found.
void TDefinicionsW::LoadWord()
{
    const formkit::StringGrid &entries = encru();
    const QStringList span = wordSpan(WordIndex);
    PalHori->setText(pasoEncru().cell(WordText, WordIndex));
    CooHori->setText(encrucillados::SpanText(span));
    imaxe->clear();
    mp3->clear();
    ogg->clear();
    definicion->clear();
    // The search goes on after a match. If two rows had the same span, the later one would decide
    // what the fields show, and StoreWord would write both rows alike.
    for (int row = 0; row < entries.rowCount(); ++row) {
        if (QStringList{entries.cell(X1, row), entries.cell(Y1, row), entries.cell(X2, row),
                        entries.cell(Y2, row)} != span)
            continue;
        // An entry without a width leaves the size fields as they are. Converting the empty text
        // would give 0, which the range would turn into 10.
        if (!entries.cell(Width, row).isEmpty()) {
            anchoImaxe->setValue(entries.cell(Width, row).toInt());
            altoImaxe->setValue(entries.cell(Height, row).toInt());
        }
        imaxe->setText(entries.cell(Picture, row));
        mp3->setText(entries.cell(Mp3, row));
        ogg->setText(entries.cell(Ogg, row));
        definicion->setText(entries.cell(Clue, row));
        Alttxt1->setPlainText(entries.cell(AltText, row));
    }
    // The arrows show whether there is a word to go to.
    m_previous->setEnabled(WordIndex > 0);
    m_next->setEnabled(hasNextWord());
    definicion->setFocus();
}

bool TDefinicionsW::hasNextWord() const
{
    // ScanWords fills the list from row 0 without gaps, so an empty first coordinate marks its
    // end. The bound is tested first, which keeps the read of the following row inside the grid.
    return WordIndex < pasoEncru().rowCount() - 2 && !pasoEncru().cell(X1, WordIndex + 1).isEmpty();
}

// One pass over the list both updates the rows with the word's key and notes the last row in use,
// in case a new one has to be added behind it. The word's letters are written again each time, so
// the entry follows changes made in the crossword.
bool TDefinicionsW::StoreWord()
{
    formkit::StringGrid &entries = encru();
    const QStringList span = wordSpan(WordIndex);
    auto fill = [&](int row) {
        entries.setCell(WordText, row, PalHori->text());
        entries.setCell(Picture, row, imaxe->text());
        entries.setCell(Width, row, QString::number(anchoImaxe->value()));
        entries.setCell(Height, row, QString::number(altoImaxe->value()));
        entries.setCell(Mp3, row, mp3->text());
        entries.setCell(Ogg, row, ogg->text());
        entries.setCell(Clue, row, definicion->text());
        // The field accepts several lines, but the entry keeps the text as one.
        entries.setCell(AltText, row, shell::RemoveLineBreaks(Alttxt1->toPlainText()));
    };
    bool matched = false;
    // Starting from -1 makes an empty list append at row 0. With rows 0 to 3 in use the new entry
    // goes to row 4; with all 125 in use the candidate is row 125, which is past the end and leads
    // to the warning.
    int lastUsed = -1;
    for (int row = 0; row < entries.rowCount(); ++row) {
        if (!entries.cell(X1, row).isEmpty())
            lastUsed = row;
        if (QStringList{entries.cell(X1, row), entries.cell(Y1, row), entries.cell(X2, row),
                        entries.cell(Y2, row)} != span)
            continue;
        matched = true;
        fill(row);
    }
    if (matched)
        return true;
    const int row = lastUsed + 1;
    if (row >= entries.rowCount()) {
        // Every row of the clue list is taken: say so instead of losing the clue.
        formkit::dialogs().warning(shell::UiText(QStringLiteral("EncruMaxPistas")));
        return false;
    }
    // The key is written for a new row alone; a row that matched has it already.
    for (int c = X1; c <= Y2; ++c)
        entries.setCell(c, row, span[c]);
    fill(row);
    return true;
}

// When the entry can't be stored the dialog stays open, so the author's text is not lost. After
// storing, the clue box on the page is kept at least as wide as the widest picture among all
// entries, whichever direction they belong to.
void TDefinicionsW::PalabraAceptarClick()
{
    if (!StoreWord())
        return;
    auto *areaWidth = m_editor.find<QSpinBox>(QStringLiteral("anchoDef"));
    if (areaWidth) {
        const formkit::StringGrid &entries = encru();
        // The search starts from the present minimum, so this handler can raise the limit but not
        // lower it. With a minimum of 50, a value of 250 and pictures 150 and 300 wide, both the
        // value and the minimum become 300.
        int widest = areaWidth->minimum();
        for (int row = 0; row < entries.rowCount(); ++row) {
            // Entries without a picture are passed over, because they carry a width as well:
            // StoreWord writes the size fields in any case.
            if (!entries.cell(X1, row).isEmpty() && !entries.cell(Picture, row).isEmpty())
                widest = std::max(widest, entries.cell(Width, row).toInt());
        }
        if (areaWidth->value() < widest)
            areaWidth->setValue(widest);
        areaWidth->setMinimum(widest);
    }
    closeForm(QDialog::Accepted);
}

// Gives up the fields on show. Words left earlier through the arrows have been written to Encru
// already and stay there.
void TDefinicionsW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

// The order matters: StoreWord and LoadWord both work on WordIndex, so moving it first would write
// these fields into the neighbour's entry. If storing fails, the index stays and the same word
// remains on show.
void TDefinicionsW::SpeedButton2Click()
{
    if (WordIndex <= 0)
        return;
    if (!StoreWord())
        return;
    --WordIndex;
    LoadWord();
}

// Asks hasNextWord again although the button follows it, because Page Down arrives here too.
// Storing comes before the move for the same reason as in the other direction.
void TDefinicionsW::SpeedButton3Click()
{
    if (!hasNextWord())
        return;
    if (!StoreWord())
        return;
    ++WordIndex;
    LoadWord();
}

void TDefinicionsW::SpeedButton1Click()
{
    shell::PickMediaFile(QStringLiteral("AbreJpgPng"), imaxe);
}

// Takes away the path alone; the size and the alternative text stay in their fields and are stored
// with the entry.
void TDefinicionsW::PalabraBorrarClick()
{
    imaxe->clear();
}

void TDefinicionsW::ImaxenVEscolle7Click()
{
    shell::PickSoundFile(QStringLiteral("mp3"), mp3);
}

void TDefinicionsW::ImaxenVEscolle6Click()
{
    shell::PickSoundFile(QStringLiteral("ogg"), ogg);
}

void TDefinicionsW::SpeedButton17Click()
{
    mp3->clear();
}

void TDefinicionsW::SpeedButton18Click()
{
    ogg->clear();
}

// LoadWord asks for the focus before the dialog is on screen, so the request is repeated once it
// is shown.
void TDefinicionsW::showEvent(QShowEvent *event)
{
    shell::ModalForm::showEvent(event);
    // The author types the clue at once.
    definicion->setFocus();
}

// The strip has a fixed height but follows the width of the dialog, so the banner is made anew for
// each size. The cast of a null strip gives null, which covers a resize that comes before the
// strip exists.
void TDefinicionsW::resizeEvent(QResizeEvent *event)
{
    shell::ModalForm::resizeEvent(event);
    if (auto *strip = qobject_cast<formkit::ImageView *>(m_dragStrip); strip && strip->width() > 0)
        strip->setImage(shell::BannerPicture(strip->width(), strip->height()));
}

// Lets the author drag the frameless window by its banner. Press, move and release on the strip
// are consumed here; its other events, and those of other widgets, go on to the base class.
bool TDefinicionsW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dragStrip && window()) {
        // The pointer is read in the press and move cases alone, where the event really is a mouse
        // event. The filter sees other event types as well, and for those it must not be used.
        auto *mouse = static_cast<QMouseEvent *>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_dragging = true;
            m_dragX = mouse->position().toPoint().x();
            return true;
        case QEvent::MouseMove:
            if (m_dragging) {
                // The position is relative to the strip, which travels with the window. Pressed at
                // x 200 and now at x 230, the window moves 30 to the right, and the next event is
                // measured from there.
                const QPoint at = mouse->position().toPoint();
                QWidget *frame = window();
                // Each axis is checked by itself, so a window stopped on one can still move on the
                // other. With a parent 800 wide, a move that would bring the left edge to 780 or
                // beyond is not made; without a parent the huge size amounts to no limit.
                const QSize limit =
                    shell::DialogParent() ? shell::DialogParent()->size() : QSize(100000, 100000);
                int top = frame->y();
                int left = frame->x();
                if (top + at.y() < limit.height() - 20)
                    top += at.y();
                if (left + at.x() - m_dragX < limit.width() - 20)
                    left += at.x() - m_dragX;
                frame->move(left, top);
            }
            return true;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            return true;
        default:
            break;
        }
    }
    return shell::ModalForm::eventFilter(watched, event);
}

} // namespace activities
