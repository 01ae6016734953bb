/*
 * Holds a working copy of the editor's phrase and pairs in its own fields and writes them back
 * only on acceptance. The constructor leaves the fields empty, so MostraDatos has to run before
 * the dialog is shown. Accepting checks every row first and then stores pairs, phrase and column
 * limit in that order; cancelling writes nothing. The editor is held by reference and must outlive
 * the dialog.
 */
#include "damero_dialog.h"

#include "activities/common/activity_controls.h"
#include "damero_board.h"
#include "damero_editor.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/upper_case.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <utility>

namespace activities {

using formkit::Kind;

namespace {

// Pads to two digits, so 3 with "DE_" gives "DE_03" and 12 gives "DE_12". The constructor and the
// accessors both build field names here, which keeps creation and lookup in step.
QString numbered(const char *prefix, int n)
{
    return QString::fromLatin1(prefix) + QString::number(n).rightJustified(2, QLatin1Char('0'));
}

} // namespace

TPonDameroW::TPonDameroW(TADameroW &editor)
    : shell::ModalForm(QStringLiteral("PonDameroW"), editor.window())
    , m_editor(editor)
{
    // The dialog's background, tiled with the program's background picture.
    const QImage tile = shell::ProgramPicture(QStringLiteral("Imaxes/fondo.bmp"));
    const auto [base, grid] = MakeDialogPanel(
        *this,
        {.panelName = QStringLiteral("Base"),
         .bannerName = QStringLiteral("Image1"),
         .bannerColumns = 3,
         .background = tile.isNull() ? QBrush(QColor(0xE0, 0xE0, 0xE0)) : QBrush(tile),
         .minimumWidth = 640},
        editor.window());
    grid->setVerticalSpacing(2);

    auto *caption = add<QLabel>(QStringLiteral("Texto"), base);
    grid->addWidget(caption, 1, 0, 1, 3);
    m_phrase = add<QPlainTextEdit>(QStringLiteral("Frase"), base);
    m_phrase->setFixedHeight(48);
    caption->setBuddy(m_phrase);
    formkit::KeepUpperCase(m_phrase);
    // At most so many characters, however the text came in.
    connect(m_phrase, &QPlainTextEdit::textChanged, this, [this] {
        // Counts characters, not UTF-16 units. Of 305 pasted characters the first 299 stay.
        // Setting the text fires this handler again, but the second run finds 299 and stops.
        const QStringList characters = damero::Characters(m_phrase->toPlainText());
        if (characters.size() > damero::PhraseLimit) {
            m_phrase->setPlainText(characters.mid(0, damero::PhraseLimit).join(QString()));
            // Replacing the text puts the cursor at the start, which would break typing at the
            // limit.
            m_phrase->moveCursor(QTextCursor::End);
        }
    });
    grid->addWidget(m_phrase, 2, 0, 1, 3);

    // The heads of the two columns of pairs, which their tool tips alone would name.
    const std::pair<const char *, const char *> heads[] = {{"LabelDefinicions", "Pregunta"},
                                                          {"LabelRespostas", "Resposta"}};
    for (int column = 1; column <= 2; ++column) {
        auto *head = add<QLabel>(QString::fromLatin1(heads[column - 1].first), base);
        shell::SetTextKey(head, QString::fromLatin1(heads[column - 1].second));
        grid->addWidget(head, 3, column);
    }
    for (int n = 1; n <= damero::PairRows; ++n) {
        auto *number = new QLabel(QString::number(n), base);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Pair n sits in grid row 3 + n, so the pairs fill rows 4 to 23 and the foot buttons take
        // row 24.
        grid->addWidget(number, 3 + n, 0);
        auto *definition = add<QLineEdit>(numbered("DE_", n), base);
        definition->setMaxLength(damero::DefinitionLimit);
        shell::SetHintKey(definition, QStringLiteral("Pregunta"));
        grid->addWidget(definition, 3 + n, 1);
        auto *answer = add<QLineEdit>(numbered("PA_", n), base);
        answer->setMaxLength(damero::AnswerLimit);
        shell::SetHintKey(answer, QStringLiteral("Resposta"));
        formkit::KeepUpperCase(answer);
        grid->addWidget(answer, 3 + n, 2);
    }
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 1);

    const FootButtons foot = addFootButtons(base);
    grid->addLayout(foot.row, 4 + damero::PairRows, 0, 1, 3);
    onClick(foot.accept, &TPonDameroW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonDameroW::PalabraCancelarClick);
    shell::TranslateForms();
}

// Expects n from 1 to PairRows, the numbers the constructor gave out.
QLineEdit *TPonDameroW::definition(int n) const
{
    return find<QLineEdit>(numbered("DE_", n));
}

QLineEdit *TPonDameroW::answer(int n) const
{
    return find<QLineEdit>(numbered("PA_", n));
}

void TPonDameroW::MostraDatos()
{
    // Row 0 of the grid is its heading, so grid row n matches dialog row n without an offset.
    const formkit::StringGrid &pairs = *m_editor.Grupo1();
    for (int n = 1; n <= damero::PairRows; ++n) {
        definition(n)->setText(pairs.cell(damero::ColDefinition, n));
        answer(n)->setText(pairs.cell(damero::ColAnswer, n));
    }
    // This also passes through the length handler, so a longer phrase from the editor is cut to
    // the limit here.
    m_phrase->setPlainText(m_editor.Frase()->toPlainText());
}

void TPonDameroW::PalabraAceptarClick()
{
    // A definition without its answer, or the reverse, would shift the page's
    // pairing of every later definition: the author completes or empties it.
    for (int n = 1; n <= damero::PairRows; ++n) {
        // Blanks alone count as empty. A row with both sides empty passes, so gaps between filled
        // rows are allowed here.
        const bool hasDefinition = !definition(n)->text().trimmed().isEmpty();
        const bool hasAnswer = !answer(n)->text().trimmed().isEmpty();
        if (hasDefinition != hasAnswer) {
            // Points at the missing side: row 7 with a definition only puts the focus in "PA_07",
            // and the message ends in " (7)".
            QLineEdit *empty = hasDefinition ? answer(n) : definition(n);
            formkit::dialogs().error(shell::UiText(QStringLiteral("ErroDamero")) +
                                     QStringLiteral(" (%1)").arg(n));
            empty->setFocus();
            return;
        }
    }
    const QString phrase = damero::TidyPhrase(m_phrase->toPlainText());
    m_phrase->setPlainText(phrase);
    formkit::StringGrid &pairs = *m_editor.Grupo1();
    for (int n = 1; n <= damero::PairRows; ++n) {
        // Empty rows are written as well, which clears pairs the author removed in the dialog.
        pairs.setCell(damero::ColDefinition, n, definition(n)->text().trimmed());
        pairs.setCell(damero::ColAnswer, n,
                      formkit::UpperCase(answer(n)->text().trimmed()));
    }
    m_editor.Frase()->setPlainText(phrase);
    // Has to follow the phrase, since the limit is worked out from the text now in the editor.
    m_editor.FitColumnsToPhrase();
    closeForm(QDialog::Accepted);
}

void TPonDameroW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace activities
