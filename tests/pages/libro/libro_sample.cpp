// A small flip book: three pages of the sample's text, a contents entry, the go-to-page box and
// read-aloud; its titles are the sample's text.

#include "formkit/rich_memo.h"
#include "formkit/widgets.h"
#include "pages/libro/libro_editor.h"
#include "pages/libro/libro_record.h"
#include "shell/globals.h"
#include "support/samples.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>

namespace {

const bool libroRegistered = testsupport::RegisterSample("MLIBRO", [](formkit::Form &form, const QString &text) {
    auto &editor = *qobject_cast<pages::TMLibroW *>(&form);
    const QString folder = shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/");
    QDir().mkpath(folder);
    for (int row = 0; row < 3; ++row) {
        formkit::RichMemo memo;
        memo.setPlainText(text);
        pages::libro::BookPage page;
        page.textFile = folder + QStringLiteral("sample%1.rtf").arg(row + 1);
        memo.saveRtfFile(page.textFile);
        page.summary = pages::libro::PageSummary(text);
        pages::libro::WriteBookPage(editor.grids(), row, page);
    }
    editor.TablaIndice()->setCell(0, 0, QStringLiteral("1"));
    editor.TablaIndice()->setCell(1, 0, text);
    editor.find<QSpinBox>(QStringLiteral("RemataEn"))->setValue(3);
    editor.find<QCheckBox>(QStringLiteral("HaiIrPax"))->setChecked(true);
    editor.find<QCheckBox>(QStringLiteral("HaiAudio"))->setChecked(true);
    editor.find<QLineEdit>(QStringLiteral("Tit_paxinas"))->setText(text);
    editor.find<QLineEdit>(QStringLiteral("Tit"))->setText(text);
});

// A new book publishes as a book of empty pages.
const bool libroWhole = testsupport::RegisterPublishesWhenNew("MLIBRO");

} // namespace
