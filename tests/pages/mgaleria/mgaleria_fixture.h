#pragma once

// The gallery editor driven as a teacher drives it: pictures picked into the
// list, a row chosen and its fields typed, the row buttons pressed.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/mgaleria/mgaleria_editor.h"
#include "support/editor_fixture.h"

#include <QPlainTextEdit>

namespace galtest {

using testsupport::Ask;
using testsupport::scriptedDialogs;

class GalleryTest : public testsupport::EditorFixture
{
protected:
    GalleryTest()
        : EditorFixture(QStringLiteral("MGALERIA"))
    {}
    pages::TMGaleriaW &editor() { return editorAs<pages::TMGaleriaW>(); }
    formkit::StringGrid &list() { return editor().pictures(); }
    formkit::StringGrid &extras() { return editor().extras(); }

    // Picks files in AbreJPGpngMulti as a double click on the list does.
    void add(const QStringList &files)
    {
        scriptedDialogs().answerFiles(files, QStringLiteral("AbreJPGpngMulti"));
        formkit::guarded([this] { editor().PanelFrases1DblClick(); });
        settle();
    }
    QStringList pictures(int count, const QString &stem = QStringLiteral("p"), QSize size = {40, 30})
    {
        QStringList files;
        for (int k = 1; k <= count; ++k)
            files << picture(QStringLiteral("%1%2.png").arg(stem).arg(k), size.width(), size.height(),
                             QColor::fromHsv(k * 37 % 360, 200, 200));
        return files;
    }
    void row(int r)
    {
        editor().selectRow(r);
        settle();
    }
    void memo(const char *name, const QString &text) { part<QPlainTextEdit>(name)->setPlainText(text); }
    QString memoText(const char *name) { return part<QPlainTextEdit>(name)->toPlainText(); }
    // Fills the current row's fields and stores them as the accept button does.
    void store(const QString &title, const QString &text = {}, int kind = -1, const QString &content = {},
               const QString &alt = {})
    {
        setText("Edit5", title);
        memo("Memo2", text);
        if (kind >= 0) {
            choose("tipoContido", kind);
            const char *fields[] = {"EditURL", "MemoEmbed", "EditArquivo", "EditCarpeta"};
            if (kind == 1)
                memo("MemoEmbed", content);
            else
                setText(fields[kind], content);
        }
        memo("Alttxt1", alt);
        click(QStringLiteral("PalabraAceptar"));
    }
    QStringList column(formkit::StringGrid &grid, int c, int from = 1, int to = pages::galeria::LastRow)
    {
        QStringList cells;
        for (int r = from; r <= to; ++r)
            cells << grid.cell(c, r);
        return cells;
    }
    QStringList names(formkit::StringGrid &grid, int c, int from, int to)
    {
        QStringList cells;
        for (int r = from; r <= to; ++r)
            cells << (grid.cell(c, r).isEmpty() ? QString() : QFileInfo(grid.cell(c, r)).fileName());
        return cells;
    }
};

} // namespace galtest
