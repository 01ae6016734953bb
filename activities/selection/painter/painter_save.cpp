/*
 * Collects the files an activity refers to into two parallel lists, source paths and tagged
 * archive names, and passes them to the archive writer. Rich texts go in first, then feedback
 * sounds, the two picture fields and the sounds of each record.
 */
#include "activities/common/activity_controls.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "painter_editor.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>
#include <QPlainTextEdit>

namespace activities::painter {

namespace {

// Appends to both lists or to neither, so that an index means the same file in each. A path ending
// in dog.mp3 with the tag paInterFiles is named "#paInterFiles#dog.mp3".
void add(QStringList &sources, QStringList &names, const QString &path, const char *tag)
{
    if (path.isEmpty())
        return;
    sources << path;
    names << QStringLiteral("#%1#").arg(QLatin1String(tag)) + shell::FileNamePart(path);
}

} // namespace

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    // The control is rewritten only when it really holds a line break.
    if (auto *alt = form.find<QPlainTextEdit>(QStringLiteral("TxtAlt1")))
        if (alt->toPlainText().contains(QLatin1Char('\n')))
            alt->setPlainText(shell::RemoveLineBreaks(alt->toPlainText()));
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    for (const QString &field : FeedbackSoundFields())
        add(sources, names, pagekit::FieldText(form, field), "paInterSon");
    add(sources, names, pagekit::FieldText(form, QStringLiteral("LGrafico")), "paInterIma");
    add(sources, names, pagekit::FieldText(form, QStringLiteral("botonSonsArquivo")), "paInterIma");
    // Records without sounds need no test here, as add skips empty paths.
    if (auto *records = form.find<formkit::StringGrid>(QStringLiteral("datos")))
        for (int row = 0; row < records->rowCount(); ++row)
            for (const int column : {ColMp3, ColOgg})
                add(sources, names, records->cell(column, row), "paInterFiles");
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::painter
