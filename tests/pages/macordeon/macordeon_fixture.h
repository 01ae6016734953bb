#pragma once

// The tabs and accordion editor driven as a teacher drives it: panels added
// by a double click on the list and stored by the content dialog.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/common/content_chooser.h"
#include "pages/macordeon/macordeon_dialog.h"
#include "pages/macordeon/macordeon_editor.h"
#include "support/editor_fixture.h"

#include <QPlainTextEdit>

namespace tabstest {

using testsupport::Ask;
using testsupport::RunDialog;
using testsupport::scriptedDialogs;
using Dialog = pages::TPonMAcordeonW;
using Kind = pages::common::ContentKind;

struct Content
{
    QString label;
    Kind kind = Kind::Address;
    QString main = {};
    QString second = {}; // the Ogg sound or video
    QSize size = {};     // empty: the dialog's own
    QString alt = {};
};

class TabsTest : public testsupport::EditorFixture
{
protected:
    TabsTest()
        : EditorFixture(QStringLiteral("MACORDEON"))
    {}
    pages::TMAcordeonW &editor() { return editorAs<pages::TMAcordeonW>(); }
    formkit::StringGrid &panels() { return editor().panels(); }
    formkit::StringGrid &data() { return editor().data(); }

    static void fill(Dialog &dialog, const Content &c)
    {
        dialog.find<QLineEdit>(QStringLiteral("EditEtiqueta"))->setText(c.label);
        dialog.find<formkit::RadioGroup>(QStringLiteral("fClic"))->setItemIndex(int(c.kind));
        const char *fields[] = {"EditURL", "EditIma", "editMP3", "editMP4", "EditEmbed", "EditCarpeta", "editArquivos"};
        QWidget *field = dialog.find<QWidget>(QString::fromLatin1(fields[int(c.kind)]));
        if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
            memo->setPlainText(c.main);
        else
            qobject_cast<QLineEdit *>(field)->setText(c.main);
        if (!c.second.isEmpty())
            dialog.find<QLineEdit>(QString::fromLatin1(c.kind == Kind::Sound ? "editOgg" : "editOGV"))
                ->setText(c.second);
        if (!c.size.isEmpty()) {
            dialog.find<QSpinBox>(QStringLiteral("ancho2"))->setValue(c.size.width());
            dialog.find<QSpinBox>(QStringLiteral("alto2"))->setValue(c.size.height());
        }
        if (!c.alt.isEmpty())
            dialog.find<QPlainTextEdit>(QStringLiteral("Alttxt1"))->setPlainText(c.alt);
    }
    // Double-clicks row of the list and runs script on the dialog it opens.
    bool openRow(int row, const std::function<void(Dialog &)> &script)
    {
        panels().setCurrentCell(row, 0);
        return RunDialog<Dialog>([this] { editor().panelPuntosDblClick(); }, script);
    }
    // A new panel, stored by the dialog from the first empty row.
    bool add(const Content &c)
    {
        int row = 1;
        while (row < panels().rowCount() && !panels().cell(0, row).isEmpty())
            ++row;
        return openRow(std::min(row, panels().rowCount() - 1), [&c](Dialog &dialog) {
            fill(dialog, c);
            dialog.PalabraAceptarClick();
        });
    }
    QStringList column(formkit::StringGrid &grid, int c, int fromRow = 0)
    {
        QStringList values;
        for (int row = fromRow; row < grid.rowCount(); ++row)
            if (!grid.cell(c, row).isEmpty())
                values << grid.cell(c, row);
        return values;
    }
    // The content row of panel n, its cells from column 1 on.
    QStringList contentOf(const QString &n)
    {
        for (int row = 0; row < data().rowCount(); ++row)
            if (data().cell(0, row) == n) {
                QStringList cells;
                for (int c = 1; c < data().colCount(); ++c)
                    cells << data().cell(c, row);
                return cells;
            }
        return {};
    }
};

} // namespace tabstest
