#include "media_copy.h"

#include "shell/paths.h"

#include <QFile>
#include <QFileInfo>

namespace pagekit {

QStringList MessageMediaFields(const PageTraits &traits)
{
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
        if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
            continue;
        if (!QFile::exists(source))
            continue;
        QFile::remove(target);
        QFile::copy(source, target);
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

} // namespace pagekit
