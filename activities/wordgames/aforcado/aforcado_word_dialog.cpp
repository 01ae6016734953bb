/*
 * Adapts the shared row dialog to the hangman. The base class loads and stores the row's other
 * fields, while the picture description travels to and from column 0 of PanelAlter, at the same
 * row number as the word.
 */
#include "aforcado_word_dialog.h"

#include "aforcado_editor.h"
#include "formkit/widgets.h"
#include "shell/escaping.h"
#include "shell/globals.h"

#include <QPlainTextEdit>

namespace activities {

TPonAforcadoW::TPonAforcadoW(TAAforcadoW &editor)
    : TWordRowDialog(QStringLiteral("PonAforcadoW"), editor.window(), *editor.PanelPalabras(),
                     aforcado::LastWordRow)
    , m_editor(editor)
{
}

void TPonAforcadoW::loadRow(int row)
{
    TWordRowDialog::loadRow(row);
    m_alt->setPlainText(m_editor.PanelAlter()->cell(0, row));
}

void TPonAforcadoW::PalabraAceptarClick()
{
    TWordRowDialog::PalabraAceptarClick();
}

int TPonAforcadoW::selectedRow() const
{
    return m_editor.selectedRow();
}

void TPonAforcadoW::selectRow(int row)
{
    m_editor.selectRow(row);
}

void TPonAforcadoW::storeAlt(int row, Step step)
{
    QString alt = m_alt->toPlainText();
    if (step == Step::Back) {
        alt = shell::RemoveLineBreaks(alt);
    } else {
        // A CR left by pasted text is a line break too and must not reach the page.
        alt.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        // The pair CR LF has already become one space, so a Windows line break does not leave two
        // here.
        alt.replace(QLatin1Char('\n'), QLatin1Char(' '));
        alt.replace(QLatin1Char('\r'), QLatin1Char(' '));
        alt = alt.trimmed();
    }
    m_editor.PanelAlter()->setCell(0, row, alt);
}

} // namespace activities
