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
#include "support/readability.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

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
    // The teacher in the cell dialog, shown as she sees it: a click on a control (a check box or
    // radio button at its box, a tab by its title), text typed into a field in place of what it
    // held, the dialog's own ✔ and ✖.
    static void clickIn(Dialog &dialog, QWidget *control)
    {
        dialog.window()->show();
        testsupport::SettleLayouts();
        const bool box =
            qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control);
        QTest::mouseClick(control, Qt::LeftButton, {},
                          box ? QPoint(6, control->height() / 2) : control->rect().center());
    }
    static void clickIn(Dialog &dialog, const char *name)
    {
        clickIn(dialog, dialog.find<QWidget>(QString::fromLatin1(name)));
    }
    static void chooseIn(Dialog &dialog, const char *radioGroup, int item)
    {
        clickIn(dialog,
                dialog.find<formkit::RadioGroup>(QString::fromLatin1(radioGroup))->button(item));
    }
    static void openTab(Dialog &dialog, int tab)
    {
        dialog.window()->show();
        QTabBar *bar = dialog.find<QTabWidget>(QStringLiteral("pestanas"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }
    static void typeIn(Dialog &dialog, const char *name, const QString &text)
    {
        auto *field = dialog.find<QLineEdit>(QString::fromLatin1(name));
        clickIn(dialog, field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    static void acceptWithItsButton(Dialog &dialog)
    {
        clickIn(dialog, dialog.window()->findChild<QWidget *>(QStringLiteral("PalabraAceptar")));
    }
    static void cancelWithItsButton(Dialog &dialog)
    {
        clickIn(dialog, dialog.window()->findChild<QWidget *>(QStringLiteral("PalabraCancelar")));
    }

    QString joinError() const
    {
        const QString join = shell::UiText(QStringLiteral("EscribirUnir"));
        return QStringLiteral("Error: ") + join.mid(join.indexOf(QLatin1Char('#'), 1) + 1);
    }
};

} // namespace dashtest
