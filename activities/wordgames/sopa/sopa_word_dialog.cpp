/*
 * Builds and runs the modal dialog in which the author edits the word list of the word search, one
 * line per word with its definition, sounds, picture and alternative text. The widgets of a line
 * sit at the same index in parallel arrays, and the pick buttons fill its read-only media fields.
 * Accepting checks all the words against the board first, and only then copies every line into the
 * editor's grid and closes; cancelling leaves the grid as it was. The window has no frame, so an
 * event filter on the banner lets the mouse drag it.
 */
#include "sopa_word_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/editor_host.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "sopa_words.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace activities {

namespace sopa {

// Rewrites the text in capitals after each change, whether typed, pasted or set by code.
void KeepUpperCase(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
        const QString upper = text.toUpper();
        // The setText below emits textChanged again; this test ends that second round, as the text
        // is then already upper case.
        if (upper == text)
            return;
        // setText moves the cursor to the end, which would disturb typing in the middle of a word,
        // so the position is put back. It is limited to the new length because capitals can change
        // the length, as when "ß" becomes "SS".
        const int cursor = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(std::min(cursor, int(edit->text().size())));
    });
}

} // namespace sopa

namespace {

using formkit::Kind;

// The names of the six buttons of line n (1 to 15), in the order of
// TSopaPalW::lineButtons.
std::array<QString, 6> buttonNames(int n)
{
    auto speed = [](int number) { return QStringLiteral("SpeedButton%1").arg(number); };
    return {n == 1 ? QStringLiteral("ImaxenVEscolle") : speed(n == 2 ? 1 : 2 * (n - 1)),
            speed(n == 1 ? 2 : 2 * n - 1),
            n == 1 ? QStringLiteral("ImaxenVEscolle1") : speed(75 - n),
            speed(73 + n),
            speed(28 + 2 * n),
            speed(29 + 2 * n)};
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// The editor is kept by reference and must outlive the dialog, which reads the board size from it
// and writes the words back.
TSopaPalW::TSopaPalW(formkit::Form &editor, QWidget *owner)
    : shell::ModalForm(QStringLiteral("SopaPalW"), owner)
    , m_editor(editor)
{
    build();
}

void TSopaPalW::build()
{
    // Without a title bar the banner is the handle for moving the window, which is why it gets the
    // event filter below.
    if (QDialog *frame = window())
        frame->setWindowFlag(Qt::FramelessWindowHint);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Image1 = add<formkit::ImageView>(QStringLiteral("Image1"), this);
    MakeDialogBanner(Image1);
    Image1->installEventFilter(this);
    outer->addWidget(Image1);

    Panel1 = add<QFrame>(QStringLiteral("Panel1"), this);
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setAutoFillBackground(true);
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, QColor(0xF3, 0xF3, 0xF3));
    Panel1->setPalette(palette);
    outer->addWidget(Panel1, 1);
    auto *grid = new QGridLayout(Panel1);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);

    auto label = [this](const QString &name, const QString &caption) {
        return add<QLabel>(name, Panel1, caption);
    };
    // Column headings.
    LPalabra = label(QStringLiteral("LPalabra"), QStringLiteral("Palabras"));
    LDefinicion = label(QStringLiteral("LDefinicion"), QStringLiteral("Definici\u00f3ns"));
    QLabel *mp3 = label(QStringLiteral("mp3"), QStringLiteral("mp3"));
    QLabel *ogg = label(QStringLiteral("ogg"), QStringLiteral("ogg"));
    QLabel *pictures = label(QStringLiteral("imaxes"), QStringLiteral("Imaxes"));
    QLabel *alt = label(QStringLiteral("imaxes1"), QStringLiteral("Alt"));
    // "Alt" is jargon a teacher need not know; the label says what it holds.
    shell::SetTextKey(alt, QStringLiteral("TextoAlt"));
    grid->addWidget(label(QStringLiteral("Label16"), QString()), 0, 0);
    grid->addWidget(LPalabra, 0, 1);
    grid->addWidget(LDefinicion, 0, 2);
    grid->addWidget(mp3, 0, 3, 1, 3);
    grid->addWidget(ogg, 0, 6, 1, 3);
    grid->addWidget(pictures, 0, 9, 1, 3);
    grid->addWidget(alt, 0, 12);

    // n is the line the author sees and also the layout row, since row 0 holds the headings; k is
    // the array index, one less.
    for (int n = 1; n <= Lines; ++n) {
        const int k = n - 1;
        grid->addWidget(label(QStringLiteral("Label%1").arg(n), QString::number(n)), n, 0);

        // The headings stand above the lines, so each field says what it holds.
        Pal[k] = add<QLineEdit>(QStringLiteral("Pal") + twoDigits(n), Panel1);
        shell::SetHintKey(Pal[k], QStringLiteral("SPal3"));
        Pal[k]->setMaxLength(sopa::MaxWordLength);
        Pal[k]->setMinimumWidth(170);
        sopa::KeepUpperCase(Pal[k]);
        grid->addWidget(Pal[k], n, 1);

        Def[k] = add<QLineEdit>(QStringLiteral("Def") + twoDigits(n), Panel1);
        Def[k]->setMaxLength(150);
        shell::SetHintKey(Def[k], QStringLiteral("Definicion"));
        Def[k]->setMinimumWidth(300);
        grid->addWidget(Def[k], n, 2);

        const std::array<QString, 6> names = buttonNames(n);
        // A media field with its pick and empty buttons, each with its hint.
        auto media = [&](const QString &name, int column, int firstButton,
                         std::array<const char *, 3> hints) {
            auto *edit = add<QLineEdit>(name, Panel1);
            // Read-only, so a path comes in through the pick button and goes out through the empty
            // button, never by typing.
            edit->setReadOnly(true);
            edit->setMinimumWidth(110);
            shell::SetHintKey(edit, QString::fromLatin1(hints[0]));
            grid->addWidget(edit, n, column);
            // firstButton is 0, 2 or 4 and picks the pair in both names and lineButtons. For the
            // Ogg field, at column 6 with firstButton 2, the pick button is names[2] in column 7
            // and the empty button names[3] in column 8.
            for (int b = 0; b < 2; ++b) {
                auto *button = add<formkit::SpeedButton>(names[firstButton + b], Panel1);
                shell::StyleSpeedButton(
                    button, b == 0 ? QStyle::SP_DialogOpenButton : QStyle::SP_DialogDiscardButton,
                    QRect(0, 0, 22, 22));
                shell::SetHintKey(button, QString::fromLatin1(hints[1 + b]));
                lineButtons[k][firstButton + b] = button;
                grid->addWidget(button, n, column + 1 + b);
            }
            return edit;
        };
        s[k] = media(QStringLiteral("s%1").arg(n), 3, 0, {"mp3", "EscollerMP3", "QuitarSon"});
        o[k] = media(QStringLiteral("o%1").arg(n), 6, 2, {"ogg", "EscollerOgg", "QuitarSon"});
        i[k] = media(QStringLiteral("i%1").arg(n), 9, 4,
                     {"SIma2", "EscollerImaxes", "PalabraBorrar4"});

        Alttxt[k] = add<QPlainTextEdit>(QStringLiteral("Alttxt%1").arg(n), Panel1);
        Alttxt[k]->setFixedHeight(24);
        Alttxt[k]->setMinimumWidth(140);
        Alttxt[k]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        shell::SetHintKey(Alttxt[k], QStringLiteral("TextoAlt"));
        grid->addWidget(Alttxt[k], n, 12);

        auto on = [this](formkit::SpeedButton *button, auto &&action) {
            connect(button, &QAbstractButton::clicked, this,
                    [action] { formkit::guarded(action); });
        };
        // The click handlers run long after this pass of the loop, so they capture copies of the
        // field pointers and of n, not references to loop variables.
        QLineEdit *mp3Field = s[k];
        QLineEdit *oggField = o[k];
        QLineEdit *pictureField = i[k];
        on(lineButtons[k][0],
           [mp3Field] { shell::PickSoundFile(QStringLiteral("mp3"), mp3Field); });
        on(lineButtons[k][1], [mp3Field] { mp3Field->clear(); });
        on(lineButtons[k][2],
           [oggField] { shell::PickSoundFile(QStringLiteral("ogg"), oggField); });
        on(lineButtons[k][3], [oggField] { oggField->clear(); });
        // Takes the line number, not the field, because one choice of several pictures can also
        // fill the lines below.
        on(lineButtons[k][4], [this, n] { PickImageFiles(n); });
        on(lineButtons[k][5], [pictureField] { pictureField->clear(); });
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    PalabraAceptar =
        add<QPushButton>(QStringLiteral("PalabraAceptar"), Panel1, QStringLiteral("Aceptar"));
    PalabraCancelar =
        add<QPushButton>(QStringLiteral("PalabraCancelar"), Panel1, QStringLiteral("Cancelar"));
    buttons->addWidget(PalabraAceptar);
    buttons->addWidget(PalabraCancelar);
    // The row after the last line, across all 13 columns.
    grid->addLayout(buttons, Lines + 1, 0, 1, 13);
    grid->setColumnStretch(2, 1);
    connect(PalabraAceptar, &QPushButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraAceptarClick(); }); });
    connect(PalabraCancelar, &QPushButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraCancelarClick(); }); });
}

void TSopaPalW::FormCreate()
{
    shell::TranslateForms();
}

// Sets the two headings in the current language and drops any drag left from an earlier showing.
// ShowModal calls it before measuring the window.
void TSopaPalW::FormActivate()
{
    LPalabra->setText(shell::UiText(QStringLiteral("palabras")));
    LDefinicion->setText(shell::UiText(QStringLiteral("definicions")));
    m_dragging = false;
}

// The order matters: the captions are set first, then the size is fitted to them, and only with
// the final size can the frame be centred on the main window. Without a parent window both fitting
// and centring are skipped.
int TSopaPalW::ShowModal()
{
    FormActivate();
    if (QDialog *frame = window(); frame && shell::DialogParent()) {
        // As large as the fields and their captions in this language need.
        frame->adjustSize();
        const QRect main = shell::DialogParent()->frameGeometry();
        frame->move(main.center() - QPoint(frame->width() / 2, frame->height() / 2));
    }
    return runModal();
}

void TSopaPalW::PickImageFiles(int firstLine)
{
    const QString dialogName = QStringLiteral("AbreJPGpngMulti");
    if (!shell::RunMainFileDialog(dialogName))
        return;
    const QStringList files = shell::MainFileDialog(dialogName).files;
    for (int k = 0; k < files.size(); ++k) {
        const int line = firstLine + k;
        if (line > Lines)
            break;
        // The line in the name keeps pictures of the same name on different
        // lines apart; a different picture of the same name on the same line
        // gets a numbered name, so no word loses its picture to another.
        const QString name = QStringLiteral("i%1_").arg(line) +
                             shell::SanitizeFileName(shell::FileNamePart(files[k]));
        // Caught for each file: a failed copy is reported, its line keeps the old path and the
        // remaining files are still tried.
        try {
            i[line - 1]->setText(
                shell::CopyToFolderUnder(files[k], shell::PickedMediaFolder(), name));
        } catch (const formkit::Error &error) {
            formkit::dialogs().error(error.message());
        }
    }
}

// Nothing in the editor changes until every word has passed the check. After a problem the dialog
// stays open, so the author's entries are kept.
void TSopaPalW::PalabraAceptarClick()
{
    auto *rows = m_editor.find<QSpinBox>(QStringLiteral("filas"));
    auto *columns = m_editor.find<QSpinBox>(QStringLiteral("columnas"));
    auto *list = m_editor.find<formkit::StringGrid>(QStringLiteral("PanelPuntos"));
    FORMKIT_ASSERT(rows && columns && list, return );

    QStringList words;
    for (QLineEdit *word : Pal) {
        // The trimmed word goes back into the field, so the check here and the copy to the grid
        // below use the same text.
        word->setText(word->text().trimmed());
        words << word->text();
    }
    const sopa::WordCheck check =
        sopa::CheckWords(words, rows->value(), columns->value(), sopa::DirectionsOf(m_editor));
    if (check.problem != sopa::WordProblem::None) {
        formkit::dialogs().error(sopa::ProblemMessage(check));
        // check.line counts from 1, the array from 0.
        Pal[check.line - 1]->setFocus();
        return;
    }
    // The check also returns a board size. Where it differs from the editor's, the spin boxes take
    // it over, so the board and the accepted words stay in agreement.
    if (check.columns != columns->value() || check.rows != rows->value()) {
        columns->setValue(check.columns);
        rows->setValue(check.rows);
    }
    // Empty lines are written too, otherwise a word removed here would remain in the grid. Row 0
    // is skipped. The column numbers are a contract with the save operation, which reads MP3, Ogg
    // and picture from columns 2, 3 and 4.
    for (int k = 0; k < Lines; ++k) {
        const int row = k + 1;
        list->setCell(0, row, Pal[k]->text());
        list->setCell(1, row, Def[k]->text());
        list->setCell(2, row, s[k]->text());
        list->setCell(3, row, o[k]->text());
        list->setCell(4, row, i[k]->text());
        // The field accepts several lines of text, but a grid cell is to hold one.
        list->setCell(5, row, shell::RemoveLineBreaks(Alttxt[k]->toPlainText()));
    }
    closeForm(QDialog::Accepted);
}

void TSopaPalW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

// Remembers where on the banner the button went down, as the horizontal reference for the moves
// that follow.
void TSopaPalW::Image1MouseDown(int x)
{
    m_pressX = x;
    m_dragging = true;
}

// x is relative to the banner, which travels with the window, so the distance from the press point
// is the step still to make. Pressed at 40 and now at 55, the window moves 15 to the right, and
// the pointer is then over 40 again. A step that would bring the left edge to within 20 pixels of
// the editor's width or beyond is not taken.
void TSopaPalW::Image1MouseMove(int x, int y)
{
    QWidget *frame = window();
    if (!m_dragging || !frame)
        return;
    const int mainHeight = shell::DialogParent() ? shell::DialogParent()->height() : 0;
    QPoint place = frame->pos();
    if (place.y() + y < mainHeight - 20)
        place.setY(place.y() + y);
    if (place.x() + x - m_pressX < m_editor.width() - 20)
        place.setX(place.x() + x - m_pressX);
    frame->move(place);
}

void TSopaPalW::Image1MouseUp()
{
    m_dragging = false;
}

// Press, move and release on the banner are consumed here; other events, and those of other
// watched objects, go on to the base class.
bool TSopaPalW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image1) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            Image1MouseDown(static_cast<QMouseEvent *>(event)->position().toPoint().x());
            return true;
        case QEvent::MouseMove: {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            Image1MouseMove(at.x(), at.y());
            return true;
        }
        case QEvent::MouseButtonRelease:
            Image1MouseUp();
            return true;
        default:
            break;
        }
    }
    return shell::ModalForm::eventFilter(watched, event);
}

} // namespace activities
