#include "media.h"

#include "file_dialogs.h"
#include "file_writes.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "formkit/working_paths.h"
#include "globals.h"
#include "language.h"
#include "paths.h"
#include "plain_png.h"

#include <QColorSpace>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace shell {

namespace {

constexpr qint64 copyChunk = 1 << 20;
// Qt's PNG writer takes zlib level (100 - quality) * 9 / 91.
constexpr int pngQuality = 70;
// The progress display's frame rate: 60 a second.
constexpr qint64 frameMilliseconds = 16;

bool sameFile(const QString &a, const QString &b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

bool sameBytes(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd()) {
        if (first.read(copyChunk) != second.read(copyChunk))
            return false;
    }
    return true;
}

// A name for the picked media folder: never empty, "." or "..".
QString pickedName(const QString &source)
{
    const QString name = SanitizeFileName(FileNamePart(source));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("media");
    return name;
}

QString numberedName(const QString &name, int number)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QLatin1Char('-') + QString::number(number);
    return dot < 0 ? name + suffix : name.left(dot) + suffix + name.mid(dot);
}

bool writeImage(const QImage &image, const QString &path, const QByteArray &format, int quality)
{
    QImage output = TrueColourPicture(image);
    const bool jpeg = format == "jpg" || format == "jpeg";
    if (jpeg && output.hasAlphaChannel()) {
        // JPEG has no transparency: what was see-through would come out black.
        QImage flat(output.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        flat.setColorSpace(output.colorSpace());
        flat.setDotsPerMeterX(output.dotsPerMeterX());
        flat.setDotsPerMeterY(output.dotsPerMeterY());
        QPainter painter(&flat);
        painter.drawImage(0, 0, output);
        painter.end();
        output = flat;
    }
    QFile part;
    if (!OpenPartBeside(path, part))
        return false;
    part.close();
    const auto replace = [&part, &path] { return PutPartInPlace(part, path); };
    if (format == "png" && quality < 0 && WritePlainPng(output, part.fileName()))
        return replace();
    // A plain write: the copies go into Temp or into a publication's folder
    // that is put in place whole, so syncing each one would only wait for the disk.
    if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        part.remove();
        return false;
    }
    QImageWriter writer(&part, format);
    if (quality >= 0) {
        writer.setQuality(quality);
    } else if (format == "png") {
        // zlib level 2 in place of the default 6: the same pixels in a fifth of the time for a
        // shrunk photograph, whose noise defeats the longer match search, for files about a
        // sixth larger (a few hundredths for drawings and screenshots). Lower qualities mean
        // harder compression here.
        writer.setQuality(pngQuality);
    }
    const bool written = writer.write(output);
    part.close();
    if (!written || part.error() != QFileDevice::NoError) {
        part.remove();
        return false;
    }
    return replace();
}

bool copyReplacing(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::copy_file(QFile::encodeName(from).toStdString(),
                               QFile::encodeName(to).toStdString(),
                               std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

void raiseAllocationLimit()
{
    // Qt refuses pictures above a small memory budget; photographs from
    // today's cameras need more.
    static std::once_flag raised;
    std::call_once(raised, [] {
        if (QImageReader::allocationLimit() < 2048)
            QImageReader::setAllocationLimit(2048);
    });
}

bool turnsQuarter(QImageReader &reader)
{
    return reader.autoTransform() &&
           (reader.transformation() & QImageIOHandler::TransformationRotate90);
}

enum class FitFailure { None, Unreadable, Unwritable };

struct Fitted
{
    FitFailure failure = FitFailure::None;
    QString written; // the path written, or the one that could not be
};

// The work of ScaleImageToTemp and FitPicturesInto for one picture. The size
// comes from the file's header where the format gives it, so a picture that
// fits is never decoded, and a large JPEG is decoded straight at a fraction
// of its size (libjpeg scales while it decodes) before the exact shrink. A format
// the image library cannot write becomes PNG, under target + ".png" when
// markPng is set.
Fitted fitPicture(const QString &source, const QString &target, int maxWidth, int maxHeight,
                  bool markPng)
{
    raiseAllocationLimit();
    QImageReader reader(source);
    reader.setDecideFormatFromContent(true);
    QSize size = reader.size();
    if (size.isValid() && turnsQuarter(reader))
        size.transpose();
    QImage image;
    if (!size.isValid()) {
        image = reader.read();
        if (image.isNull())
            return {FitFailure::Unreadable, source};
        size = image.size();
    }

    if (size.width() <= maxWidth && size.height() <= maxHeight) {
        if (!sameFile(source, target) && !copyReplacing(source, target))
            return {FitFailure::Unwritable, target};
        return {FitFailure::None, target};
    }

    const QSize box = FitToBox(size, maxWidth, maxHeight);
    if (image.isNull()) {
        if (reader.format() == "jpeg" && !turnsQuarter(reader)) {
            // libjpeg decodes at 1/2, 1/4 or 1/8 of the size for a fraction of the work. One
            // and a half times the box is kept, so the smooth shrink below still averages
            // several pixels into each as it does from the whole picture; the reader is asked
            // for exactly what libjpeg gives, as its own last step would not be smooth.
            int denominator = 8;
            auto reduced = [&size](int d) {
                return QSize((size.width() + d - 1) / d, (size.height() + d - 1) / d);
            };
            while (denominator > 1 && (2 * reduced(denominator).width() < 3 * box.width() ||
                                       2 * reduced(denominator).height() < 3 * box.height()))
                denominator /= 2;
            if (denominator > 1)
                reader.setScaledSize(reduced(denominator));
        }
        // Most PNGs take the one-pass reader; the others, and the other formats, Qt's.
        if (reader.format() != "png" || !ReadPlainPng(source, image))
            image = reader.read();
        if (image.isNull())
            return {FitFailure::Unreadable, source};
    }
    image = ScalePicture(image, box);

    QString path = target;
    QByteArray format = QFileInfo(target).suffix().toLower().toLatin1();
    if (!CanWritePictureFormat(format)) {
        // Qt writes no GIF.
        format = "png";
        if (markPng)
            path += QStringLiteral(".png");
    }
    if (!writeImage(image, path, format, -1))
        return {FitFailure::Unwritable, path};
    return {FitFailure::None, path};
}

void throwIfFailed(const Fitted &fitted)
{
    if (fitted.failure == FitFailure::Unreadable)
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroImaxe")), fitted.written));
    if (fitted.failure == FitFailure::Unwritable)
        throw formkit::Error(
            MessageWithPath(UiText(QStringLiteral("MErroGravar")), fitted.written));
}

bool looksLikeAddress(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    return scheme.match(text).hasMatch();
}

} // namespace

QString PickedMediaFolder()
{
    return WorkFolder() + PathSeparator + QStringLiteral("tmpFiM");
}

bool CopyFileReplacing(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly) || !QFileInfo(source).isFile())
        return false;
    // The copy goes to a new file beside the target, renamed over it once whole. The kernel
    // copies the bytes, and nothing is synced to disk: what is copied here is published media
    // and pages, rewritten by the next publication, and a sync per file would cost more than
    // the copy itself.
    QFile part;
    if (!OpenPartBeside(to, part)) {
        NoteCopyFailed(to, FailedForFullDisk(part));
        return false;
    }
    const auto abandon = [&part, &to] {
        NoteCopyFailed(to, FailedForFullDisk(part));
        part.close();
        part.remove();
        return false;
    };
    if (FullDiskAtThisWrite()) {
        part.write(source.read(source.size() / 2));
        errno = ENOSPC;
        return abandon();
    }
    bool copied = false;
#ifdef Q_OS_LINUX
    // copy_file_range: no round trip through this process; some file systems refuse it.
    for (;;) {
        const ssize_t n = ::copy_file_range(source.handle(), nullptr, part.handle(), nullptr,
                                            std::size_t(1) << 30, 0);
        if (n == 0) {
            copied = true;
            break;
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (part.size() > 0 || (errno != EXDEV && errno != ENOSYS && errno != EINVAL &&
                                    errno != EOPNOTSUPP && errno != EPERM))
                return abandon();
            break;
        }
    }
#endif
    while (!copied) {
        const QByteArray chunk = source.read(copyChunk);
        if (chunk.isEmpty()) {
            if (source.error() != QFileDevice::NoError)
                return abandon();
            copied = true;
        } else if (part.write(chunk) != chunk.size()) {
            return abandon();
        }
    }
    if (!part.flush() || part.error() != QFileDevice::NoError)
        return abandon();
    if (!PutPartInPlace(part, to)) {
        NoteCopyFailed(to, FailedForFullDisk(part));
        return false;
    }
    return true;
}

QString CopyToPickedMedia(const QString &source)
{
    return CopyToFolderUnder(source, PickedMediaFolder());
}

QString CopyToFolderUnder(const QString &source, const QString &folder, const QString &name,
                          const std::function<bool(const QString &name)> &taken)
{
    if (!QFileInfo(source).isFile() || !QDir().mkpath(folder))
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroCopia")), source));
    const QString first = pickedName(name.isEmpty() ? source : name);
    // The copy's name is the program's (sanitised, prefixed, numbered): wherever it is shown,
    // it shows as the file the teacher chose.
    const auto chosen = [&source](const QString &copy) {
        formkit::ShowWorkingFileAs(copy, formkit::ShownPath(QDir::cleanPath(source)).section(u'/', -1));
        return copy;
    };
    for (int number = 0;; ++number) {
        const QString free = number == 0 ? first : numberedName(first, number);
        if (taken && taken(free))
            continue;
        const QString candidate = folder + PathSeparator + free;
        if (!QFileInfo::exists(candidate)) {
            if (!QFile::copy(source, candidate)) {
                QFile::remove(candidate);
                throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroCopia")), source));
            }
            return chosen(candidate);
        }
        // The same file picked again keeps its one copy.
        if (sameFile(source, candidate) || sameBytes(source, candidate))
            return chosen(candidate);
    }
}

bool PickMediaFile(const QString &dialogName, QLineEdit *edit)
{
    bool picked = false;
    if (RunMainFileDialog(dialogName)) {
        const QString chosen = MainFileDialog(dialogName).fileName;
        try {
            const QString copy = CopyToPickedMedia(chosen);
            if (edit) {
                edit->setText(copy);
                edit->setToolTip(FileNamePart(chosen));
            }
            picked = true;
        } catch (const formkit::Error &error) {
            formkit::dialogs().error(error.message());
        }
    }
    // The copy may keep the name of the picture it replaces.
    if (picked)
        MarkProjectUnsaved();
    return picked;
}

bool PickSoundFile(const QString &kind, QLineEdit *edit)
{
    if (kind == QLatin1String("mp3"))
        return PickMediaFile(QStringLiteral("AbreMp3"), edit);
    if (kind == QLatin1String("ogg"))
        return PickMediaFile(QStringLiteral("AbreOgg"), edit);
    return false;
}

bool PickVideoFile(const QString &kind, QLineEdit *edit)
{
    if (kind == QLatin1String("mp4"))
        return PickMediaFile(QStringLiteral("AbreMp4"), edit);
    if (kind == QLatin1String("ogv"))
        return PickMediaFile(QStringLiteral("AbreOggVideo"), edit);
    return false;
}

QImage LoadPicture(const QString &path)
{
    raiseAllocationLimit();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroImaxe")), path));
    return TrueColourPicture(image);
}

QImage LoadOrientedPicture(const QString &path)
{
    raiseAllocationLimit();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroImaxe")), path));
    return image;
}

QImage ReadPictureOfFormat(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage ProgramPicture(const QString &relativePath)
{
    return QImageReader(ProgramFolder + relativePath).read();
}

QImage LoadPictureUpTo(const QString &path, qint64 maxPixels)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > maxPixels)
        return {};
    return reader.read();
}

QImage TurnedPicture(const QImage &picture, PictureTurn turn)
{
    switch (turn) {
    case PictureTurn::MirrorLeftRight:
        return picture.mirrored(true, false);
    case PictureTurn::MirrorTopBottom:
        return picture.mirrored(false, true);
    case PictureTurn::QuarterClockwise:
        return picture.transformed(QTransform().rotate(90));
    }
    return picture;
}

QImage LoadFittedPicture(const QString &path, int maxWidth, int maxHeight)
{
    const QImage picture = LoadPicture(path);
    if (picture.width() <= maxWidth && picture.height() <= maxHeight)
        return picture;
    return ScalePicture(picture, FitToBox(picture.size(), maxWidth, maxHeight));
}

QSize PictureFileSize(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (size.isValid() && turnsQuarter(reader))
        size.transpose();
    return size;
}

QImage LoadPictureAt(const QString &path, QSize size)
{
    raiseAllocationLimit();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // Only libjpeg scales while it decodes: any other reader would scale in the picture's
    // own format.
    if (reader.format() == "jpeg" && !size.isEmpty())
        reader.setScaledSize(turnsQuarter(reader) ? size.transposed() : size);
    const QImage image = reader.read();
    if (image.isNull())
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroImaxe")), path));
    return ScalePicture(image, size.isEmpty() ? image.size() : size);
}

QImage TrueColourPicture(const QImage &picture)
{
    switch (picture.format()) {
    case QImage::Format_Invalid:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return picture;
    default:
        return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                 : QImage::Format_RGB32);
    }
}

QImage ScalePicture(const QImage &picture, QSize size)
{
    const QImage colour = TrueColourPicture(picture);
    if (colour.isNull() || colour.size() == size)
        return colour;
    return colour.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool CanWritePictureFormat(const QByteArray &format)
{
    return !format.isEmpty() && QImageWriter::supportedImageFormats().contains(format.toLower());
}

bool SavePicture(const QImage &picture, const QString &path, const QByteArray &format,
                 int quality)
{
    if (picture.isNull())
        return false;
    QByteArray written = format.isEmpty() ? QFileInfo(path).suffix().toLower().toLatin1()
                                          : format.toLower();
    if (!CanWritePictureFormat(written))
        written = "png";
    return writeImage(picture, path, written, quality);
}

QSize FitToBox(QSize picture, int maxWidth, int maxHeight)
{
    const qint64 pictureWidth = qMax(1, picture.width());
    const qint64 pictureHeight = qMax(1, picture.height());
    qint64 width = qMax(1, maxWidth);
    qint64 height = width * pictureHeight / pictureWidth;
    while (height > maxHeight && width > 1) {
        --width;
        height = width * pictureHeight / pictureWidth;
    }
    const qint64 highest = qMax(1, maxHeight);
    return QSize(int(width), int(qBound(qint64(1), height, highest)));
}

QString ScaleImageToTemp(const QString &path, int maxWidth, int maxHeight)
{
    if (path.isEmpty())
        return QString();
    QDir().mkpath(WorkFolder());
    const Fitted fitted = fitPicture(path, WorkFolder() + PathSeparator + FileNamePart(path),
                                     maxWidth, maxHeight, true);
    throwIfFailed(fitted);
    return FileNamePart(fitted.written);
}

QString WorkingCopiesFolderName()
{
    return QStringLiteral("fitted");
}

QString ArchiveStagingFolder(const QString &archiveName)
{
    return WorkFolder() + QLatin1Char('/') + archiveName;
}

QString WorkingPictureCopy(const QString &source, int maxWidth, int maxHeight)
{
    if (source.isEmpty())
        return QString();
    QFile file(source);
    QCryptographicHash digest(QCryptographicHash::Sha1);
    if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file))
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroImaxe")), source));
    file.close();
    const QString folder = WorkFolder() + PathSeparator + WorkingCopiesFolderName();
    if (!QDir().mkpath(folder))
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroGravar")), folder));
    const QString target = folder + PathSeparator +
                           QString::fromLatin1(digest.result().toHex().left(24)) +
                           QStringLiteral("_%1x%2_").arg(maxWidth).arg(maxHeight) +
                           pickedName(source);
    if (QFileInfo::exists(target))
        return target;
    const Fitted fitted = fitPicture(source, target, maxWidth, maxHeight, false);
    if (fitted.failure != FitFailure::None) {
        // A copy cut short must not pass for a whole one next time.
        QFile::remove(target);
        throwIfFailed(fitted);
    }
    return target;
}

QString SaveImagePiece(const QImage &picture, int left, int top, int right, int bottom,
                       const QString &fileName)
{
    const QString target = WorkFolder() + PathSeparator + fileName;
    if (right <= left || bottom <= top)
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroGravar")), target));
    QImage piece(right - left, bottom - top, QImage::Format_RGB32);
    piece.fill(Qt::white);
    {
        QPainter painter(&piece);
        painter.drawImage(QPoint(0, 0), picture, QRect(left, top, right - left, bottom - top));
    }
    QDir().mkpath(WorkFolder());
    QImageWriter writer(target, QByteArrayLiteral("jpeg"));
    writer.setQuality(75);
    if (!writer.write(piece))
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroGravar")), target) +
                             QLatin1Char('\n') + writer.errorString());
    return fileName;
}

void FitPicturesInto(const QList<PictureFit> &pictures)
{
    struct Job
    {
        const PictureFit *picture;
        Fitted fitted;
    };
    // A picture whose target a later one overwrites is not worth reading.
    std::vector<Job> jobs;
    QSet<QString> targets;
    for (auto picture = pictures.crbegin(); picture != pictures.crend(); ++picture) {
        if (!targets.contains(QDir::cleanPath(picture->target))) {
            targets.insert(QDir::cleanPath(picture->target));
            jobs.push_back({&*picture, {}});
        }
    }
    std::reverse(jobs.begin(), jobs.end());
    // The largest files first, so that no core is left with a large picture when the others
    // have finished.
    std::vector<std::pair<qint64, Job *>> order;
    order.reserve(jobs.size());
    for (Job &job : jobs)
        order.emplace_back(QFileInfo(job.picture->source).size(), &job);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    QtConcurrent::blockingMap(order, [](const std::pair<qint64, Job *> &entry) {
        Job &job = *entry.second;
        job.fitted = fitPicture(job.picture->source, job.picture->target, job.picture->maxWidth,
                                job.picture->maxHeight, false);
    });
    for (const Job &job : jobs)
        throwIfFailed(job.fitted);
}

void ShowProgress(formkit::Form &form, int n)
{
    auto *bar = form.find<QWidget>(QStringLiteral("progreso"));
    auto *label = form.find<QLabel>(QStringLiteral("labelProgreso"));
    FORMKIT_ASSERT(bar && label, return );
    bar->setFixedWidth(qMax(0, n));
    label->setText(QString::number(n / 2) + QLatin1Char('%'));
    // At most one paint a frame: a package reports its progress some forty times in a tenth
    // of a second, and each paint of the bar draws the pages it lies over too. A value left
    // unpainted shows with the next frame, or once the generation is over. A value no higher
    // than the last is a generation starting again, which shows at once and lets the events
    // waiting since the last one through.
    static QPointer<QWidget> paintedBar;
    static QElapsedTimer sincePaint;
    static int lastValue = 0;
    const bool again = n <= lastValue;
    lastValue = n;
    if (paintedBar == bar && !again && sincePaint.isValid() &&
        sincePaint.elapsed() < frameMilliseconds)
        return;
    paintedBar = bar;
    sincePaint.start();
    // Only the two parts that changed: repainting the whole editor (its grids, tabs and
    // scroll bars) each time cost more than the files it writes.
    bar->repaint();
    label->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool OpenInBrowser(const QString &addressOrPath)
{
    const QUrl url = looksLikeAddress(addressOrPath) ? QUrl(addressOrPath, QUrl::TolerantMode)
                                                     : QUrl::fromLocalFile(addressOrPath);
    if (formkit::browser().open(url))
        return true;
    // The page exists: the teacher can still open it by hand.
    formkit::dialogs().error(UiText(QStringLiteral("NavegadorErro")) + QLatin1Char('\n') +
                             addressOrPath);
    return false;
}

void PngSize(const QString &path, quint16 &width, quint16 &height)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroImaxe")), path));
    QByteArray head = file.read(24);
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    head.resize(24, '\0'); // missing bytes count as 0
    if (!head.startsWith(signature))
        return;
    auto bigEndian16 = [&head](int offset) {
        return quint16((quint8(head[offset]) << 8) | quint8(head[offset + 1]));
    };
    width = bigEndian16(18);
    height = bigEndian16(22);
}

QImage RecolourTwoTone(const QString &path, int light, int dark)
{
    QImage image = LoadPicture(path).convertToFormat(QImage::Format_ARGB32);
    const QColor lightColor = formkit::toQColor(light);
    const QColor darkColor = formkit::toQColor(dark);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
            if (r < 80 && g < 80 && b < 80)
                line[x] =
                    qRgba(darkColor.red(), darkColor.green(), darkColor.blue(), qAlpha(pixel));
            else if (r > 170 && g > 170 && b > 170)
                line[x] =
                    qRgba(lightColor.red(), lightColor.green(), lightColor.blue(), qAlpha(pixel));
        }
    }
    return image;
}

} // namespace shell
