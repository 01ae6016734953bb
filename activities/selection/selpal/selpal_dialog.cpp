/*
 * Lets the user enter a sentence and sort some of its words into named, coloured groups. Fill
 * copies the editor's content into the boxes; the constructor does not, so it has to be called
 * separately. Accept tidies the sentence, checks everything and only then writes back to the
 * editor, so a refused entry changes nothing there. The boxes are found again by names built from
 * group and word number.
 */
#include "selpal_dialog.h"

#include "activities/common/activity_controls.h"
#include "activities/selection/common/selection_common.h"
#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "selpal_editor.h"
#include "shell/colors.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>

namespace activities {

using formkit::Kind;

namespace {

// QPlainTextEdit has no maximum length of its own, so a handler in the constructor applies this
// one.
constexpr int SentenceLimit = 5000;
constexpr int BoxLimit = 30;

// Creation and lookup both build names here, so they cannot drift apart: nameBox(2) gives "T2" and
// wordBox(2, 5) gives "P2_5".
QString nameBox(int kind)
{
    return QStringLiteral("T%1").arg(kind);
}
QString wordBox(int kind, int n)
{
    return QStringLiteral("P%1_%2").arg(kind).arg(n);
}

} // namespace

TPonSelPalW::TPonSelPalW(TASelPalW &editor)
    : shell::ModalForm(QStringLiteral("PonSelPalW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Image1"), .bannerColumns = 4, .fitContents = false},
        editor.window());

    grid->addWidget(add<QLabel>(QStringLiteral("Texto"), panel), 1, 0, 1, 4);
    m_sentence = add<QPlainTextEdit>(QStringLiteral("Frase"), Kind::Memo, panel);
    QFont font = m_sentence->font();
    font.setPixelSize(16);
    m_sentence->setFont(font);
    m_sentence->setFixedHeight(130);
    grid->addWidget(m_sentence, 2, 0, 1, 4);
    // Setting the shortened text emits textChanged once more. That second call finds exactly
    // SentenceLimit characters and stops, so the handler does not loop.
    connect(m_sentence, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_sentence->toPlainText();
        if (text.size() > SentenceLimit)
            m_sentence->setPlainText(text.left(SentenceLimit));
    });

    // Registered in the keyboard order: the 24 word boxes column by column,
    // then the names.
    for (int kind = 1; kind <= selpal::Kinds; ++kind) {
        auto *label = add<QLabel>(QStringLiteral("Label%1").arg(kind), panel);
        label->setText(QString::number(kind));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, 3, kind, Qt::AlignCenter);
        for (int n = 1; n <= selpal::WordsPerKind; ++n) {
            auto *box = add<QLineEdit>(wordBox(kind, n), panel);
            box->setMaxLength(BoxLimit);
            shell::SetHintKey(box, QStringLiteral("SPal3"));
            // Only the word boxes are watched for losing the focus, not the name boxes.
            box->installEventFilter(this);
            // Word 1 sits in row 5, right under the name in row 4. The colour buttons are fixed in
            // rows 13 and 14, so more than 8 words per group would run into them.
            grid->addWidget(box, 4 + n, kind);
        }
    }
    for (int kind = 1; kind <= selpal::Kinds; ++kind) {
        auto *box = add<QLineEdit>(nameBox(kind), panel);
        box->setMaxLength(BoxLimit);
        shell::SetHintKey(box, QStringLiteral("UsuGrupo"));
        box->setStyleSheet(QStringLiteral("QLineEdit { background: yellow; font-weight: bold; }"));
        grid->addWidget(box, 4, kind);
    }
    // The first line names each group, the lines under it are its words.
    grid->addWidget(shell::KeyedLabel(QStringLiteral("NomeGrupo"), QStringLiteral("NomeGrupo"), panel),
                    4, 0);
    grid->addWidget(shell::KeyedLabel(QStringLiteral("palabras"), QStringLiteral("palabras"), panel), 5,
                    0, selpal::WordsPerKind, 1, Qt::AlignTop);
    grid->addWidget(add<QLabel>(QStringLiteral("Seleccion"), panel), 13, 0);
    grid->addWidget(add<QLabel>(QStringLiteral("BFonte"), panel), 14, 0);
    for (int kind = 1; kind <= selpal::Kinds; ++kind) {
        auto *back = add<formkit::ColorButton>(QStringLiteral("M%1").arg(kind), panel);
        // Groups count from 1, the table of defaults from 0. Fill later replaces these colours
        // with the editor's own.
        back->setButtonColor(shell::HtmlToColor(selpal::DefaultBackgrounds[kind - 1]));
        shell::SetHintKey(back, QStringLiteral("Seleccion"));
        grid->addWidget(back, 13, kind);
        auto *text = add<formkit::ColorButton>(QStringLiteral("S%1").arg(kind), panel);
        text->setButtonColor(0);
        shell::SetHintKey(text, QStringLiteral("BFonte"));
        grid->addWidget(text, 14, kind);
    }

    const FootButtons foot = addFootButtons(panel, Stepping::None);
    grid->addLayout(foot.row, 15, 0, 1, 4);
    onClick(foot.accept, &TPonSelPalW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonSelPalW::PalabraCancelarClick);
    shell::TranslateForms();
}

// Group numbers run from 1 to Kinds, here and in the three lookups below, and word numbers from 1
// to WordsPerKind.
QLineEdit *TPonSelPalW::name(int kind) const
{
    return find<QLineEdit>(nameBox(kind));
}
QLineEdit *TPonSelPalW::word(int kind, int n) const
{
    return find<QLineEdit>(wordBox(kind, n));
}
formkit::ColorButton *TPonSelPalW::background(int kind) const
{
    return find<formkit::ColorButton>(QStringLiteral("M%1").arg(kind));
}
formkit::ColorButton *TPonSelPalW::textColour(int kind) const
{
    return find<formkit::ColorButton>(QStringLiteral("S%1").arg(kind));
}

// Reads the same places that Accept writes: cell 0 of a group's grid holds its name, cells 1 and
// up its words, and the colours are kept as HTML text in the editor's fields.
void TPonSelPalW::Fill()
{
    m_sentence->clear();
    m_sentence->setPlainText(m_editor.Frase()->toPlainText());
    for (int kind = 1; kind <= selpal::Kinds; ++kind) {
        const formkit::StringGrid &grid = *m_editor.Grupo(kind);
        name(kind)->setText(grid.cell(0, 0));
        for (int n = 1; n <= selpal::WordsPerKind; ++n)
            word(kind, n)->setText(grid.cell(0, n));
        // Prefix "M" with group 2 reads the field "M2Color", the background; "S" reads the text
        // colour.
        const auto colourText = [&](const char *prefix) {
            return m_editor.find<QLineEdit>(QStringLiteral("%1%2Color").arg(QLatin1String(prefix)).arg(kind))
                ->text();
        };
        background(kind)->setButtonColor(shell::HtmlToColor(colourText("M")));
        textColour(kind)->setButtonColor(shell::HtmlToColor(colourText("S")));
    }
}

// Trimming matters because Accept compares whole words exactly: " dog" would not be found in a
// sentence that contains "dog".
bool TPonSelPalW::eventFilter(QObject *watched, QEvent *event)
{
    // A word box is trimmed as it loses the focus.
    if (event->type() == QEvent::FocusOut)
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            box->setText(formkit::trimControl(box->text()));
    return shell::ModalForm::eventFilter(watched, event);
}

// Splits at spaces, line breaks and the listed punctuation. Several separators in a row yield no
// empty words, so "Hi, big dog." gives Hi, big and dog. Other characters stay in the word:
// "well-known" is one word.
QStringList TPonSelPalW::SentenceWords(const QString &sentence)
{
    static const QString separators = QStringLiteral(" ,;.\"?!:\r\n");
    QStringList words;
    QString current;
    for (const QChar c : sentence) {
        if (separators.contains(c)) {
            if (!current.isEmpty())
                words << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // A sentence that does not end in a separator still has its last word waiting here.
    if (!current.isEmpty())
        words << current;
    return words;
}

// Shows the message, then moves the focus to the field concerned. Being void, it can be returned
// directly, which ends Accept at the first problem.
void TPonSelPalW::refuse(const QString &text, QWidget *field)
{
    formkit::dialogs().error(text);
    field->setFocus();
}

// Checks run from the sentence to the groups, then the words, then the colours, and the first
// failure ends the method with the dialog still open.
void TPonSelPalW::PalabraAceptarClick()
{
    QString sentence = m_sentence->toPlainText();
    // Matches two or more spaces, so "a   b" becomes "a b"; line breaks are left alone.
    static const QRegularExpression spaces(QStringLiteral("  +"));
    sentence = formkit::trimControl(sentence.replace(spaces, QStringLiteral(" ")));
    // The tidied sentence goes back into the memo, so the user sees the very text that is being
    // checked, even if it is then refused.
    if (m_sentence->toPlainText() != sentence)
        m_sentence->setPlainText(sentence);

    const QStringList words = SentenceWords(sentence);
    if (sentence.isEmpty())
        return refuse(shell::UiText(QStringLiteral("MFrase")), m_sentence);
    if (words.size() > selpal::MaxWords)
        return refuse(QString::number(words.size()) + QLatin1Char(' ') +
                          shell::UiText(QStringLiteral("MPalabras")),
                      m_sentence);
    // The page marks its line breaks with a word "~".
    if (selection::HasLineBreakWord(sentence))
        return refuse(QStringLiteral("\"~\" ") + shell::UiText(QStringLiteral("MTil")),
                      m_sentence);
    // A group with words needs a name, but a name without words is accepted.
    for (int kind = 1; kind <= selpal::Kinds; ++kind) {
        bool anyWord = false;
        for (int n = 1; n <= selpal::WordsPerKind; ++n)
            anyWord = anyWord || !word(kind, n)->text().isEmpty();
        if (anyWord && name(kind)->text().trimmed().isEmpty())
            return refuse(shell::UiText(QStringLiteral("MGrupo")) + QStringLiteral(" %1").arg(kind),
                          name(kind));
    }
    // One set for all groups, so a word may be given once in the whole dialog, not once per group.
    QSet<QString> given;
    for (int kind = 1; kind <= selpal::Kinds; ++kind) {
        for (int n = 1; n <= selpal::WordsPerKind; ++n) {
            QLineEdit *box = word(kind, n);
            const QString text = box->text();
            if (text.isEmpty())
                continue;
            const QString quoted = QLatin1Char('"') + text + QStringLiteral("\" ");
            // The match is exact and case matters: "Dog" is refused if the sentence has only
            // "dog". A box with two words is refused too, as no single word equals it.
            if (!words.contains(text))
                return refuse(quoted + shell::UiText(QStringLiteral("MAtopa")), box);
            if (given.contains(text))
                return refuse(quoted + shell::UiText(QStringLiteral("MRepetida")), box);
            given.insert(text);
        }
    }
    // The page tells a word's kind by its background: two named kinds of
    // one background could not be told apart.
    for (int kind = 2; kind <= selpal::Kinds; ++kind) {
        if (name(kind)->text().trimmed().isEmpty())
            continue;
        // Comparing with lower numbers only takes each pair once: group 3 is held against 1 and 2.
        // The message and the focus go to the higher one.
        for (int other = 1; other < kind; ++other)
            if (!name(other)->text().trimmed().isEmpty() &&
                background(other)->buttonColor() == background(kind)->buttonColor())
                return refuse(shell::UiText(QStringLiteral("MCorIgual")) +
                                  QStringLiteral(" %1").arg(kind),
                              background(kind));
    }

    // Every check has passed, so from here on the editor is changed. Empty boxes are written too,
    // which clears words removed in the dialog.
    for (int kind = 1; kind <= selpal::Kinds; ++kind)
        m_editor.Grupo(kind)->setCell(0, 0, name(kind)->text());
    for (int kind = 1; kind <= selpal::Kinds; ++kind)
        for (int n = 1; n <= selpal::WordsPerKind; ++n)
            m_editor.Grupo(kind)->setCell(0, n, word(kind, n)->text());
    for (int kind = 1; kind <= selpal::Kinds; ++kind) {
        // Stored as HTML text, the form that Fill turns back into a colour.
        m_editor.find<QLineEdit>(QStringLiteral("M%1Color").arg(kind))
            ->setText(shell::ColorToHtml(background(kind)->buttonColor()));
        m_editor.find<QLineEdit>(QStringLiteral("S%1Color").arg(kind))
            ->setText(shell::ColorToHtml(textColour(kind)->buttonColor()));
    }
    m_editor.Frase()->clear();
    m_editor.Frase()->setPlainText(sentence);
    closeForm(QDialog::Accepted);
}

void TPonSelPalW::PalabraCancelarClick()
{
    // The editor is written only at the end of Accept, so nothing has to be undone.
    closeForm(QDialog::Rejected);
}

} // namespace activities
