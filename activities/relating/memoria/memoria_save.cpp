/*
 * Saves a memory game as a project archive. The rich texts, the statement and message sounds and
 * the media of the pairs are gathered in two parallel lists, source files and archive names, which
 * the archive writer receives at the end.
 */
#include "memoria_editor.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::memoria {

namespace {

void add(QStringList &sourcePaths, QStringList &archiveNames, const QString &path, const char *key)
{
    if (path.isEmpty())
        return;
    // Both lists grow together, so equal positions belong to the same file: key memoIma and a file
    // cat.png give the name #memoIma#cat.png.
    sourcePaths << path;
    archiveNames << QStringLiteral("#%1#").arg(QLatin1String(key)) + shell::FileNamePart(path);
}

} // namespace

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    // The statement and the three messages' sounds (the game has no error message).
    for (const char *field : {"felicitacionAudioMP3", "felicitacionAudioOgg", "tempoAudioMP3",
                              "tempoAudioOgg", "IntentosAudioMP3", "intentosAudioOgg",
                              "enunciadoMP3", "enunciadoOgg"})
        add(sources, names, pagekit::FieldText(form, QString::fromLatin1(field)), "memoSon");
    // Each pair's media, card A's before card B's of each kind.
    const std::pair<int, const char *> columns[] = {
        {ColCardA + Picture, "memoIma"}, {ColCardB + Picture, "memoIma"},
        {ColCardA + Mp3, "memoMp3"},     {ColCardB + Mp3, "memoMp3"},
        {ColCardA + Ogg, "memoOgg"},     {ColCardB + Ogg, "memoOgg"}};
    // Emptied rows need no test here, because add skips empty paths.
    for (int row = 1; row <= Pairs; ++row)
        for (const auto &[column, key] : columns)
            add(sources, names, PairCell(form, column, row), key);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::memoria
