#include "media_copy.h"

#include "shell/paths.h"

#include <QFile>
#include <QFileInfo>

namespace pagekit {

QStringList MessageMediaFields(Family family)
{
    if (family == Family::WordSearch) {
        return {"felicitacionAudioMP3", "felicitacionAudioOgg", "tempoAudioMP3",
                "tempoAudioOgg",        "enunciadoMP3",         "enunciadoOgg"};
    }
    return {"felicitacionAudioMP3", "felicitacionAudioOgg", "tempoAudioMP3", "tempoAudioOgg",
            "IntentosAudioMP3",     "intentosAudioOgg",     "erroAudioMP3",  "erroAudioOgg",
            "enunciadoMP3",         "enunciadoOgg"};
}

static void CopyFields(const formkit::Form &form, const QString &mediaFolder,
                       const QStringList &fields)
{
    for (const QString &field : fields) {
        const QString source = FieldText(form, field);
        if (source.isEmpty())
            continue;
        const QString target = mediaFolder + shell::FileNamePart(source);
        if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
            continue;
        if (!QFile::exists(source))
            continue;
        QFile::remove(target);
        QFile::copy(source, target);
    }
}

void CopyMessageMedia(const formkit::Form &form, const QString &mediaFolder, Family family)
{
    CopyFields(form, mediaFolder, MessageMediaFields(family));
}

void CopyStatementSound(const formkit::Form &form, const QString &mediaFolder)
{
    CopyFields(form, mediaFolder, {"enunciadoMP3", "enunciadoOgg"});
}

} // namespace pagekit
