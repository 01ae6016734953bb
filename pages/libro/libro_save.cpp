#include "libro_save.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "libro_record.h"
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

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// The archive names handed out so far and the file each one holds.
class ArchiveNames
{
public:
    // The archive name of path in a slot with prefix. A different file that
    // would take a name already given gets a copy under a free name, and
    // setPath points the editor at the copy, so that reopening finds each
    // file under its own name.
    QString add(const QString &path, const QString &prefix,
                const std::function<void(const QString &)> &setPath)
    {
        QString source = path;
        QString name = archiveName(source, prefix);
        if (holdsOther(name, source)) {
            const QFileInfo info(source);
            const QString folder = shell::PickedMediaFolder();
            QDir().mkpath(folder);
            for (int n = 1;; ++n) {
                const QString candidate = folder + QLatin1Char('/') + info.completeBaseName() +
                                          QLatin1Char('-') + QString::number(n) +
                                          (info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix());
                if (!holdsOther(archiveName(candidate, prefix), source) &&
                    (!QFileInfo::exists(candidate) || digestOf(candidate) == digestOf(source))) {
                    if (!QFileInfo::exists(candidate))
                        QFile::copy(source, candidate);
                    source = candidate;
                    name = archiveName(candidate, prefix);
                    setPath(candidate);
                    break;
                }
            }
        }
        m_files.insert(name, source);
        m_sources << source;
        m_names << name;
        return name;
    }

    static QString archiveName(const QString &path, const QString &prefix)
    {
        const QString file = shell::FileNamePart(path);
        return Key + (file.startsWith(prefix) ? file : prefix + file);
    }

    QStringList m_sources;
    QStringList m_names;

private:
    bool holdsOther(const QString &name, const QString &source) const
    {
        const auto found = m_files.constFind(name);
        if (found == m_files.constEnd() || *found == source)
            return false;
        // The same bytes under two paths are one file.
        return digestOf(*found) != digestOf(source);
    }
    QHash<QString, QString> m_files;
};

} // namespace

void AppendProjectMedia(formkit::Form &form, QStringList &sourcePaths, QStringList &archiveNames)
{
    ArchiveNames names;
    auto *data = form.find<formkit::StringGrid>(QStringLiteral("datos"));
    auto addCell = [&](int column, int row, const QString &prefix) {
        const QString path = data->cell(column, row);
        if (!path.isEmpty())
            names.add(path, prefix,
                      [&](const QString &copy) { data->setCell(column, row, copy); });
    };
    for (int row = 0; data && row < data->rowCount(); ++row) {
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
    sourcePaths << names.m_sources;
    archiveNames << names.m_names;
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
