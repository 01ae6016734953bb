#include "construpal_dialog.h"

#include "construpal_editor.h"
#include "formkit/upper_case.h"
#include "formkit/widgets.h"
#include "shell/escaping.h"
#include "shell/media.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace activities {

TPonConstruPalW::TPonConstruPalW(TAConstruPalW &editor)
    : TWordRowDialog(QStringLiteral("PonConstruPalW"), editor.window(), *editor.PanelPalabras(),
                     construpal::LastWordRow)
    , m_editor(editor)
{
}

void TPonConstruPalW::loadRow(int row)
{
    TWordRowDialog::loadRow(row);
    m_alt->setPlainText(m_editor.PanelPalabras()->cell(construpal::ColAlt, row));
}

int TPonConstruPalW::selectedRow() const
{
    return m_editor.selectedRow();
}

void TPonConstruPalW::selectRow(int row)
{
    m_editor.selectRow(row);
}

bool TPonConstruPalW::filled() const
{
    // A definition or a description alone is no word.
    for (const QLineEdit *field : {m_word, m_picture, m_mp3, m_ogg})
        if (!field->text().trimmed().isEmpty())
            return true;
    return false;
}

void TPonConstruPalW::beforeStore()
{
    // Every letter in capitals, as the page compares the tiles' letters with it.
    m_word->setText(formkit::UpperCase(m_word->text()).trimmed());
    // An unreadable picture stops here, before the row is written; the preview
    // the editor shows for the row is made on the way.
    shell::WorkingPictureCopy(m_picture->text(), 150, 100);
}

void TPonConstruPalW::storeAlt(int row, Step)
{
    m_editor.PanelPalabras()->setCell(construpal::ColAlt, row,
                                      shell::RemoveLineBreaks(m_alt->toPlainText()).trimmed());
}

} // namespace activities
