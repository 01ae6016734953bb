/*
 * Brings a page's sounds and pictures into its media folder. Sounds named by form fields are
 * copied one after another by CopyFields, so their order settles name clashes. Item media go
 * through CopyItemMedia, which settles clashes beforehand and can then work in parallel.
 */
#include "media_copy.h"

#include "shell/folders.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QHash>
#include <QtConcurrent/QtConcurrentMap>
#include <filesystem>

namespace pagekit {

QStringList MessageMediaFields(const PageTraits &traits)
{
    // The field names, capitals included, have to match those in the message script's audio table;
    // otherwise a page would try to play a sound that was not copied.
    static const std::pair<const char *, QStringList> kinds[] = {
        {"Ok", {"felicitacionAudioMP3", "felicitacionAudioOgg"}},
        {"Time", {"tempoAudioMP3", "tempoAudioOgg"}},
        {"Attempts", {"IntentosAudioMP3", "intentosAudioOgg"}},
        {"Error", {"erroAudioMP3", "erroAudioOgg"}},
    };
    QStringList fields;
    for (const auto &[kind, kindFields] : kinds)
        if (traits.messageSounds.contains(QLatin1String(kind)))
            fields += kindFields;
    return fields << QStringLiteral("enunciadoMP3") << QStringLiteral("enunciadoOgg");
}

static void CopyFields(const formkit::Form &form, const QString &mediaFolder,
                       const QStringList &fields)
{
    for (const QString &field : fields) {
        const QString source = FieldText(form, field);
        if (source.isEmpty())
            continue;
        const QString target = mediaFolder + shell::FileNamePart(source);
        // When source and target are one file, the removal below would delete the only copy. This
        // happens when the chosen sound already lies in the media folder.
        if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
            continue;
        if (!QFile::exists(source))
            continue;
        QFile::remove(target);
        shell::CopyFile(source, target);
    }
}

void CopyMessageMedia(const formkit::Form &form, const QString &mediaFolder,
                      const PageTraits &traits)
{
    CopyFields(form, mediaFolder, MessageMediaFields(traits));
}

void CopyStatementSound(const formkit::Form &form, const QString &mediaFolder)
{
    CopyFields(form, mediaFolder, {"enunciadoMP3", "enunciadoOgg"});
}

void CopyItemMedia(const QList<ItemMedia> &files)
{
    // Holds the last index for each target: if entries 0 and 3 both go to "m/a.mp3", it keeps 3
    // and entry 0 is skipped below. cleanPath makes "m//a.mp3" count as the same target.
    QHash<QString, qsizetype> last;
    for (qsizetype k = 0; k < files.size(); ++k)
        last[QDir::cleanPath(files[k].target)] = k;
    QList<shell::PictureFit> pictures;
    QList<const ItemMedia *> sounds;
    for (qsizetype k = 0; k < files.size(); ++k) {
        const ItemMedia &file = files[k];
        if (last.value(QDir::cleanPath(file.target)) != k)
            continue;
        if (file.picture)
            pictures.append({file.source, file.target, file.maxWidth, file.maxHeight});
        else if (QFileInfo(file.source).absoluteFilePath() != QFileInfo(file.target).absoluteFilePath())
            sounds.append(&file);
    }
    // The sounds are copied while the pictures are shrunk, not before, and several at once: each
    // target is written once, so no two copies meet.
    QFuture<void> copies = QtConcurrent::map(sounds, [](const ItemMedia *const &sound) {
        // A failed copy only sets this code, which nobody reads; the overload without it would
        // throw instead.
        std::error_code ignored;
        std::filesystem::copy_file(QFile::encodeName(sound->source).toStdString(),
                                   QFile::encodeName(sound->target).toStdString(),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    });
    try {
        shell::FitPicturesInto(pictures);
    } catch (...) {
        // The running copies still read the local list and the caller's files, and a QFuture does
        // not wait when it is destroyed, so they must end before the exception leaves.
        copies.waitForFinished();
        throw;
    }
    copies.waitForFinished();
}

} // namespace pagekit
