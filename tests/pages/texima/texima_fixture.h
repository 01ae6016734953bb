/*
 * Lets a test write a book through the page dialog and read the editor's grids back. writePage()
 * goes through openPage(), which selects a page and runs a script on the dialog that the double
 * click opens; inside such a script, set() and get() reach the dialog's fields by name. putItem()
 * passes the dialog by and writes cells directly, while items() and snapshot() turn grids into
 * string lists that a test can compare.
 */
#pragma once

// The book editor driven as a teacher drives it: pages opened by a double
// click on the page table, written and filled in the page dialog, accepted
// or cancelled.

#include "formkit/guard.h"
#include "formkit/rich_memo.h"
#include "formkit/widgets.h"
#include "pages/texima/texima_book.h"
#include "pages/texima/texima_dialog.h"
#include "pages/texima/texima_editor.h"
#include "shell/statement_frame.h"
#include "support/editor_fixture.h"

#include <QPlainTextEdit>

namespace teximatest {

using testsupport::Ask;
using testsupport::RunDialog;
using testsupport::scriptedDialogs;
using Dialog = pages::TPonTexImaW;
using pages::texima::TagKind;

class TexImaTest : public testsupport::EditorFixture
{
protected:
    TexImaTest()
        : EditorFixture(QStringLiteral("MTEXIMA"))
    {}
    pages::TMTexImaW &editor() { return editorAs<pages::TMTexImaW>(); }
    formkit::StringGrid &grid(const char *name) { return editor().grid(name); }

    // Opens page place n, runs script on the dialog; whether it opened.
    bool openPage(int n, const std::function<void(Dialog &)> &script)
    {
        return RunDialog<Dialog>(
            [&] {
                // The double click handler takes no page number, so the page is selected first.
                editor().selectPage(n);
                formkit::guarded([this] { editor().TablaPaxinasDblClick(); });
            },
            script);
    }
    // A page with a title and a plain text, accepted.
    void writePage(int n, const QString &title, const QString &text,
                   const std::function<void(Dialog &)> &more = {})
    {
        // A failed ASSERT returns from writePage() only; the test that called it goes on.
        ASSERT_TRUE(openPage(n, [&](Dialog &dialog) {
            dialog.find<QLineEdit>(QStringLiteral("descri"))->setText(title);
            dialog.MemoFrame()->RichEnunciado->setPlainText(text);
            // Runs after the title and text are set, so it can replace them, and before the page
            // is accepted, so its changes count. Calling an empty std::function would throw.
            if (more)
                more(dialog);
            formkit::guarded([&] { dialog.PalabraAceptarClick(); });
        }));
    }
public:
    static QString plainText(Dialog &dialog) { return dialog.MemoFrame()->RichEnunciado->toPlainText(); }
    static void set(Dialog &dialog, const char *name, const QString &value)
    {
        // The name must belong to a QPlainTextEdit or a QLineEdit, as the result of the second
        // cast is used unchecked. get() reads labels as well.
        QObject *field = dialog.findComponent(QString::fromLatin1(name));
        if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
            memo->setPlainText(value);
        else
            qobject_cast<QLineEdit *>(field)->setText(value);
    }
    static QString get(Dialog &dialog, const char *name)
    {
        QObject *field = dialog.findComponent(QString::fromLatin1(name));
        if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
            return memo->toPlainText();
        if (auto *label = qobject_cast<QLabel *>(field))
            return label->text();
        return qobject_cast<QLineEdit *>(field)->text();
    }
protected:
    // The item rows of a grid as "page:number:column 2".
    QStringList items(const char *name)
    {
        QStringList all;
        auto &table = grid(name);
        // Row 0 and rows with an empty first cell are left out. Cells 2, 1 and sea.png give
        // "2:1:sea.png".
        for (int row = 1; row < table.rowCount(); ++row)
            if (!table.cell(0, row).isEmpty())
                all << table.cell(0, row) + QLatin1Char(':') + table.cell(1, row) + QLatin1Char(':') +
                           table.cell(2, row);
        return all;
    }
    void putItem(const char *name, int row, const QStringList &cells)
    {
        // Columns past the end of the list keep what they held.
        for (int column = 0; column < cells.size(); ++column)
            grid(name).setCell(column, row, cells[column]);
    }
    QStringList snapshot()
    {
        QStringList all;
        // Row 0 and empty cells are included and nothing marks where a grid ends, so a row added
        // to one grid shifts all the entries after it.
        for (const char *name : {"TablaPaxinas", "DBPaxinas", "DBAccesibilidade", "DBImaxes", "DBSons",
                                 "DBVideos", "DBLigazons", "DBEmbeds", "DBCarpetas", "DBColumnas",
                                 "DBTooltips", "DBMenu"})
            for (int row = 0; row < grid(name).rowCount(); ++row)
                for (int c = 0; c < grid(name).colCount(); ++c)
                    all << grid(name).cell(c, row);
        return all;
    }
};

} // namespace teximatest
