/*
 * Collects the files a flip book uses and hands them to the project archive. SaveProjectMedia
 * fills two parallel lists, sources and archive names: first with the rich texts, then with what
 * AppendProjectMedia finds in the grid "datos" and in five edit fields. AppendProjectMedia may
 * write a new path back into a cell or field, so it runs before the form is passed on to the
 * archive.
 */
#include "libro_save.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "libro_record.h"
#include "project/media_archive_names.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>

namespace pages::libro {

namespace {

const QString Key = QStringLiteral("#fileLibro#");

} // namespace

void AppendProjectMedia(formkit::Form &form, QStringList &sourcePaths, QStringList &archiveNames)
{
    project::MediaArchiveNames names(Key);
    auto *data = form.find<formkit::StringGrid>(QStringLiteral("datos"));
    // The inner callback refers to this call's column and row, so it is valid only while addCell
    // runs. data is not tested here: the loop's condition has done so.
    auto addCell = [&](int column, int row, const QString &prefix) {
        const QString path = data->cell(column, row);
        if (!path.isEmpty())
            names.add(path, prefix,
                      [&](const QString &copy) { data->setCell(column, row, copy); });
    };
    for (int row = 0; data && row < data->rowCount(); ++row) {
        // A blank page adds nothing, even if its cells still name files.
        if (data->cell(col::Blank, row) == QLatin1String("1"))
            continue;
        addCell(col::Text, row, QString());
        for (int k = 1; k <= PictureCount; ++k)
            addCell(col::Picture(k), row, QStringLiteral("Ima%1_").arg(k));
        addCell(col::Background, row, QStringLiteral("backPage_"));
        for (int k = 1; k <= SoundCount; ++k) {
            addCell(col::Mp3(k), row, QStringLiteral("mp3%1_").arg(k));
            addCell(col::Ogg(k), row, QStringLiteral("ogg%1_").arg(k));
        }
        addCell(col::Mp4, row, QStringLiteral("mp4_"));
        addCell(col::Ogv, row, QStringLiteral("ogv_"));
    }
    const std::pair<const char *, const char *> bookPictures[] = {
        {"FondoPaxina", "backBody_"}, {"WLFondo", "backE_"}, {"WRFondo", "backD_"},
        {"FondoPortada", "FP_"},      {"ImaPortada", "IP_"}};
    for (const auto &[field, prefix] : bookPictures) {
        auto *edit = form.find<QLineEdit>(QString::fromLatin1(field));
        if (edit && !edit->text().isEmpty())
            names.add(edit->text(), QString::fromLatin1(prefix),
                      [edit](const QString &copy) { edit->setText(copy); });
    }
    // Both lists are extended, not replaced: the rich texts are already in them, and index i must
    // mean the same file in both.
    sourcePaths << names.sources;
    archiveNames << names.names;
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    AppendProjectMedia(form, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace pages::libro
