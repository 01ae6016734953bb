// The word search's save operation: every media file it names, with the
// name the project file keeps it under, then the project writer.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "sopa_editor.h"
#include "sopa_media.h"
#include "sopa_words.h"

#include <QDir>
#include <QLineEdit>
#include <functional>

namespace activities::sopa {

namespace {

// The two lists the project writer takes. Opening a project finds each file
// by the file-name part of the path its field holds, so one archive name must
// never stand for two different files: a file whose name is taken by another
// is first given a name of its own (and its field the new path).
class MediaList
{
public:
    void add(const QString &path, const QString &tag,
             const std::function<void(const QString &)> &repoint)
    {
        const QString fileName = shell::FileNamePart(path);
        const QString archiveName = tag + fileName;
        const qsizetype taken = m_names.indexOf(archiveName);
        if (taken < 0 || m_sources[taken] == path) {
            append(path, archiveName);
            return;
        }
        if (SameBytes(m_sources[taken], path)) {
            repoint(m_sources[taken]);
            append(m_sources[taken], archiveName);
            return;
        }
        // A free name both in the archive and in the picked media folder.
        const QString copy = shell::CopyToFolderUnder(
            path, shell::PickedMediaFolder(), fileName,
            [this, &tag](const QString &name) { return m_names.contains(tag + name); });
        repoint(copy);
        append(copy, tag + shell::FileNamePart(copy));
    }

    void append(const QString &path, const QString &archiveName)
    {
        m_sources << path;
        m_names << archiveName;
    }

    QStringList &sources() { return m_sources; }
    QStringList &names() { return m_names; }

private:
    QStringList m_sources;
    QStringList m_names;
};

} // namespace

void SaveProjectMedia(formkit::Form &editor, const QString &saveAs)
{
    MediaList media;
    if (auto *grid = editor.find<formkit::StringGrid>(QStringLiteral("PanelPuntos"))) {
        // Picture, Ogg, MP3 of every row, words emptied or not.
        static const std::pair<int, const char *> cells[] = {
            {4, "#sopaIma#"}, {3, "#sopaOgg#"}, {2, "#sopaMp3#"}};
        for (int row = 1; row < grid->rowCount(); ++row)
            for (const auto &[column, tag] : cells) {
                const QString path = grid->cell(column, row);
                if (!path.isEmpty())
                    media.add(path, QString::fromLatin1(tag),
                              [grid, column, row](const QString &moved) {
                                  grid->setCell(column, row, moved);
                              });
            }
    }

    shell::StoreStatementFont(editor);
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(editor, work, media.sources(), media.names());

    for (const char *name : {"felicitacionAudioMP3", "felicitacionAudioOgg", "tempoAudioMP3",
                             "tempoAudioOgg", "enunciadoMP3", "enunciadoOgg"}) {
        auto *edit = editor.find<QLineEdit>(QString::fromLatin1(name));
        if (edit && !edit->text().isEmpty())
            media.add(edit->text(), QStringLiteral("#sopaSon#"),
                      [edit](const QString &moved) { edit->setText(moved); });
    }

    project::WriteProjectArchive(editor, media.sources(), media.names(), saveAs);
}

} // namespace activities::sopa
