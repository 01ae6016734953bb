/*
 * Makes sound and video files by running ffmpeg on its generated sources, and repaints a picture
 * while keeping its size and time. MakeMedia encodes each shape and extension once into a
 * temporary folder that lasts as long as the process, then copies that file to the paths asked
 * for. Its cache is held in statics without a lock, so calls belong on one thread.
 */
#include "test_media.h"

#include "shell/folders.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

namespace {

QString encode(const QString &path, const QString &extension, const MediaShape &shape)
{
    // Any extension but these two is taken for a video, so "ogg" gives a sound and "ogv" a video.
    const bool sound = extension == "mp3" || extension == "ogg";
    QStringList arguments{"-loglevel", "error", "-y"};
    if (!sound)
        arguments << "-f" << "lavfi" << "-i"
                  << QStringLiteral("testsrc=size=64x48:rate=%1:duration=%2")
                         .arg(shape.frameRate)
                         .arg(shape.videoSeconds);
    // Beside a picture the tone lasts videoSeconds, so that both streams have the same length;
    // soundSeconds counts for sound files alone.
    if (sound || shape.videoWithSound)
        arguments << "-f" << "lavfi" << "-i"
                  << QStringLiteral("sine=frequency=%1:duration=%2")
                         .arg(shape.frequency)
                         .arg(sound ? shape.soundSeconds : shape.videoSeconds);
    if (extension == "mp4")
        arguments << "-c:v" << "libx264" << "-pix_fmt" << "yuv420p";
    else if (extension == "webm")
        arguments << "-c:v" << "libvpx";
    else if (extension == "ogv")
        arguments << "-c:v" << "libtheora";
    if (!sound && shape.videoWithSound)
        arguments << "-c:a" << (extension == "mp4" ? "aac" : "libvorbis");
    else if (extension == "ogg")
        arguments << "-c:a" << "libvorbis";
    arguments << path;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    // waitForFinished is also false when ffmpeg never started or still runs after 60 seconds. Its
    // error output may then be empty, and the fixed text below keeps that from reading as success.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0) {
        const QString complaint = QString::fromUtf8(ffmpeg.readAllStandardError()).trimmed();
        return complaint.isEmpty() ? QStringLiteral("ffmpeg did not run") : complaint;
    }
    return {};
}

} // namespace

QString MakeMedia(const QString &path, const MediaShape &shape)
{
    static QTemporaryDir made;
    static QHash<QString, QString> byKind;
    const QString extension = QFileInfo(path).suffix().toLower();
    // The key holds every field of MediaShape. A field added there must be added here too, or two
    // different shapes would share one file.
    const QString kind = QStringLiteral("%1-%2-%3-%4-%5-%6")
                             .arg(shape.soundSeconds)
                             .arg(shape.videoSeconds)
                             .arg(shape.frameRate)
                             .arg(shape.frequency)
                             .arg(int(shape.videoWithSound))
                             .arg(extension);
    QString source = byKind.value(kind);
    if (source.isEmpty()) {
        if (!made.isValid())
            return QStringLiteral("no temporary folder for test media");
        // The count of entries names the file: "0.mp4", then "1.webm". A failed encoding inserts
        // nothing, so the next one takes the same name, which "-y" lets ffmpeg overwrite.
        source = made.filePath(QString::number(byKind.size()) + "." + extension);
        if (const QString complaint = encode(source, extension, shape); !complaint.isEmpty())
            return complaint;
        byKind.insert(kind, source);
    }
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    if (!shell::CopyFile(source, path))
        return QStringLiteral("cannot copy test media to ") + path;
    return {};
}

bool RewritePictureInPlace(const QString &path, QColor colour)
{
    const QSize size = QImageReader(path).size();
    QFile file(path);
    if (!size.isValid() || !file.open(QIODevice::ReadWrite))
        return false;
    // Read before the file is emptied and written, which changes it.
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // Stored deflate blocks: the byte count depends on the size alone.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(100);
        if (!writer.write(picture))
            return false;
    }
    if (!file.resize(0) || file.write(bytes) != bytes.size())
        return false;
    // Bytes still in QFile's buffer would otherwise reach the disk after the time is set and stamp
    // the file anew.
    file.flush();
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}

} // namespace testsupport
