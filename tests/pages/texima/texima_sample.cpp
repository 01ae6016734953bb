// A small book: two pages, the first with a picture, a link, a tooltip and a
// menu entry whose texts are the sample's text, the title too.

#include "formkit/form.h"
#include "formkit/rich_memo.h"
#include "formkit/widgets.h"
#include "pages/texima/texima_editor.h"
#include "project/reserved_chars.h"
#include "shell/globals.h"
#include "support/samples.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>

namespace {

// The constant is there for the side effect of its initialiser, which hands the filler for MTEXIMA
// to RegisterSample. The filler writes its picture and page files to disk and puts their paths in
// the editor's grids.
const bool teximaRegistered = testsupport::RegisterSample("MTEXIMA", [](formkit::Form &form, const QString &text) {
    auto &editor = *qobject_cast<pages::TMTexImaW *>(&form);
    const QString folder = shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/");
    // QImage::save creates no folders, so the path has to exist first; mkpath also makes the
    // parents and accepts a folder that is already there.
    QDir().mkpath(folder);
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(folder + QStringLiteral("sample.png"), "PNG");
    // Fills one grid row from column 0 rightwards. Columns beyond the list keep what they hold, so
    // a short list leaves the rest of the row untouched.
    const auto set = [&editor](const char *grid, int row, const QStringList &cells) {
        for (int column = 0; column < cells.size(); ++column)
            editor.grid(grid).setCell(column, row, cells[column]);
    };
    // The page number doubles as the grid row, so counting starts at 1 and row 0 is left alone.
    for (int page = 1; page <= 2; ++page) {
        formkit::RichMemo memo;
        memo.setPlainText(page == 1 ? text + QStringLiteral(" [*1] [*L1]") + text + QStringLiteral("[*/L1] [*TT1]") +
                                          text + QStringLiteral("[*/TT1]")
                                    : text);
        // Gives sample1.rtf and sample2.rtf; this path becomes column 0 of the page's DBPaxinas
        // row.
        const QString file = shell::ProgramFolder + QStringLiteral("Temp/sample%1.rtf").arg(page);
        memo.saveRtfFile(file);
        set("DBPaxinas", page, {file, "3", "1", "1", "1"});
        set("TablaPaxinas", page, {QString::number(page), text, text.left(40)});
    }
    set("DBImaxes", 1, {"1", "1", folder + QStringLiteral("sample.png"), "120", "80", "120", "80", "2", text,
                        QString(text).replace('\n', ' ') + QStringLiteral(" ~ 2"), QString(text).replace('\n', ' '), text});
    set("DBLigazons", 1, {"1", "1", project::EncodeReservedChars(QStringLiteral("https://example.org/a#b")), text});
    set("DBTooltips", 1, {"1", "1", text});
    set("DBMenu", 1, {"1", "1", text, "0", project::EncodeReservedChars(QStringLiteral("https://example.org/")), "", "2",
                      "800", "600"});
    editor.find<QLineEdit>(QStringLiteral("EditTitulo"))->setText(text);
});

} // namespace
