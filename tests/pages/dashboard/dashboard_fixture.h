#pragma once

// The dashboard editor driven as a teacher drives it: cells opened by a
// double click on the preview and filled in the cell dialog.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/dashboard/dashboard_dialog.h"
#include "pages/dashboard/dashboard_editor.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/dialog_commands.h"
#include "support/editor_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace dashtest {

using testsupport::Ask;
using testsupport::RunDialog;
using testsupport::scriptedDialogs;
using Dialog = pages::TPonDashBoardW;

class DashboardTest : public testsupport::EditorFixture
{
protected:
    DashboardTest()
        : EditorFixture(QStringLiteral("MDASHBOARD"))
    {}
    pages::TMDashboardW &editor() { return editorAs<pages::TMDashboardW>(); }
    formkit::StringGrid &cells() { return editor().cells(); }
    // Double-clicks the preview at (x, y) and runs script on the dialog; whether it opened.
    bool open(QPoint at, const std::function<void(Dialog &)> &script = {})
    {
        return RunDialog<Dialog>(
            [&] {
                testsupport::PointAndDoubleClick(*editor().find<QWidget>(QStringLiteral("base")),
                                                 at);
            },
            script);
    }
    // The centre of the preview cell (column, row), from 1.
    static QPoint cellAt(int column, int row) { return {20 * column + 10, 20 * row + 10}; }
    int recordOf(int column, int row) { return pages::dashboard::RecordAt(cells(), column, row); }
    QString rectangleOf(int record)
    {
        QStringList parts;
        for (int c = 0; c < 4; ++c)
            parts << cells().cell(c, record);
        return parts.join(QLatin1Char('_'));
    }
    // Every non-free record's rectangle, as "first_row_last_row", sorted.
    QStringList layout()
    {
        QStringList all;
        for (int r = 0; r < cells().rowCount(); ++r)
            if (cells().cell(0, r) != QLatin1String("30"))
                all << rectangleOf(r);
        all.sort();
        return all;
    }
    int freeRecords()
    {
        int n = 0;
        for (int r = 0; r < cells().rowCount(); ++r)
            n += cells().cell(0, r) == QLatin1String("30");
        return n;
    }
    // Every value of every record; the selection sign (column 4) only with signs.
    QStringList all(bool signs = false)
    {
        QStringList values;
        for (int r = 0; r < cells().rowCount(); ++r)
            for (int c = 0; c < cells().colCount(); ++c)
                values << (c == 4 && !signs ? QString() : cells().cell(c, r));
        return values;
    }
    // Opens the cell, sets its end column and row and accepts; whether the dialog closed.
    bool merge(int column, int row, const QString &lastColumn, int lastRow,
               const QString &text = {})
    {
        bool closed = false;
        open(cellAt(column, row), [&](Dialog &dialog) {
            dialog.find<QComboBox>(QStringLiteral("xFin"))->setCurrentText(lastColumn);
            dialog.find<QSpinBox>(QStringLiteral("yFin"))->setValue(lastRow);
            if (!text.isEmpty())
                dialog.find<QLineEdit>(QStringLiteral("iniTexto"))->setText(text);
            dialog.PalabraAceptarClick();
            closed = dialog.closeResult().has_value();
            if (!closed)
                dialog.PalabraCancelarClick();
        });
        return closed;
    }
    QString joinError() const
    {
        const QString join = shell::UiText(QStringLiteral("EscribirUnir"));
        return QStringLiteral("Error: ") + join.mid(join.indexOf(QLatin1Char('#'), 1) + 1);
    }
};

} // namespace dashtest
