// Three rules over the program's sources: every picker copies into the working folder through
// shell::CopyToFolderUnder (a picked file never replaces another of its name), every picture
// is scaled, converted or written through the shell's fitting routines (which turn palette, grey
// and 16-bit pictures into true colour first), and every copy of a picture kept in the working
// folder to come back to is named by shell::WorkingPictureCopy after what the picture holds. Each check is run on a small wrong source too, so
// a check that found nothing would fail.

#include "support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const char *const programFolders[] = {"formkit",    "shell",   "project", "pagekit",
                                      "activities", "pages",   "server",  "packages",
                                      "webspace",   "desktop", "app"};

struct Source
{
    QString path; // relative to the source tree
    QString text;
};

std::vector<Source> programSources()
{
    std::vector<Source> sources;
    for (const char *folder : programFolders) {
        QDirIterator it(testsupport::sourceFolder() + QString::fromLatin1(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                sources.push_back({file.fileName().mid(testsupport::sourceFolder().size()),
                                   QString::fromUtf8(file.readAll())});
        }
    }
    return sources;
}

// The source cut at each line that closes a definition at the file's top level ("}" in the
// first column, as the formatter leaves it): a function with its lambdas is one piece.
QStringList topLevelPieces(const QString &text)
{
    static const QRegularExpression end(QStringLiteral("\n\\}[^\n]*"));
    QStringList pieces;
    qsizetype from = 0;
    for (const auto &match : end.globalMatch(text)) {
        pieces << text.mid(from, match.capturedEnd() - from);
        from = match.capturedEnd();
    }
    pieces << text.mid(from);
    return pieces;
}

QString withoutComments(const QString &text)
{
    static const QRegularExpression comment(QStringLiteral("//[^\n]*"));
    return QString(text).remove(comment);
}

// What check finds in the program's sources outside the files allowed.
QStringList foundOutside(const QStringList &allowed,
                         QStringList (*check)(const Source &source))
{
    QStringList found;
    for (const Source &source : programSources())
        if (!allowed.contains(source.path))
            found << check(source);
    return found;
}

// A copy of a picked file, or into the picked media folder, made by anything but the one
// collision-free routine: "file: the copy".
QStringList pickerCopiesOutsideTheRoutine(const Source &source)
{
    static const QRegularExpression picking(QStringLiteral(
        R"(RunMainFileDialog\(|MainFileDialog\(|QFileDialog|tmpFiM|PickedMediaFolder\(\))"));
    static const QRegularExpression rawCopy(
        QStringLiteral(R"(CopyFileReplacing\(|QFile::copy\(|\.copy\(|copy_file\(|CopyFile\()"));
    QStringList found;
    for (const QString &piece : topLevelPieces(withoutComments(source.text))) {
        if (!piece.contains(picking))
            continue;
        for (const auto &match : rawCopy.globalMatch(piece))
            found << source.path + QStringLiteral(": ") + match.captured(0);
    }
    return found;
}

// A picture scaled, decoded at a scaled size, converted out of true colour or written outside the
// fitting routines.
QStringList picturesOutsideTheRoutines(const Source &source)
{
    static const QRegularExpression outside(QStringLiteral(
        R"(\.scaled\(|\.scaledToWidth\(|\.scaledToHeight\(|setScaledSize\(|\.save\(|QImageWriter\b|)"
        // A conversion into anything but 8-bit true colour (a palette, grey) loses colours.
        R"(\.convertTo(Format)?\((?!\s*QImage::Format_(RGB32|ARGB32|ARGB32_Premultiplied)\b))"));
    QStringList found;
    for (const auto &match : outside.globalMatch(withoutComments(source.text)))
        found << source.path + QStringLiteral(": ") + match.captured(0);
    return found;
}

// A path in the working folder made from a file's own name, in one statement: a copy found
// again by that name would be taken for the picture's however the picture changed.
QStringList copiesKeptByName(const Source &source)
{
    static const QRegularExpression byName(QStringLiteral(
        R"((?:"Temp(?:/[^"]*)?"|WorkFolder\(\))[^;{}]*FileNamePart\(|)"
        R"(FileNamePart\([^;{}]*(?:"Temp(?:/[^"]*)?"|WorkFolder\(\)))"));
    QStringList found;
    for (const auto &match : byName.globalMatch(withoutComments(source.text)))
        found << source.path + QStringLiteral(": ") + match.captured(0).simplified();
    return found;
}

TEST(MediaRoutes, EveryKeptWorkingCopyIsNamedByWhatThePictureHolds)
{
    const Source wrong{QStringLiteral("activities/x/x_editor.cpp"), QStringLiteral(R"(
    // shell::ProgramFolder + QStringLiteral("Temp/") + shell::FileNamePart(path) in a comment
    const QString thumb = shell::ProgramFolder + QStringLiteral("Temp/thumb_") +
                          shell::FileNamePart(picture);
    return shell::WorkFolder() + QStringLiteral("/work_") + shell::FileNamePart(picture);
    const QString fresh = shell::WorkingPictureCopy(picture, 150, 150);
)")};
    EXPECT_EQ(copiesKeptByName(wrong),
              (QStringList{QStringLiteral("activities/x/x_editor.cpp: \"Temp/thumb_\") + "
                                          "shell::FileNamePart("),
                           QStringLiteral("activities/x/x_editor.cpp: WorkFolder() + "
                                          "QStringLiteral(\"/work_\") + shell::FileNamePart(")}));

    const QStringList allowed = {
        // The routine, and ScaleImageToTemp, whose callers take the copy it writes at once.
        QStringLiteral("shell/media.cpp"),
        // The picture editor's scratch files, written anew each time it opens.
        QStringLiteral("shell/image_edit_dialog.cpp"),
    };
    EXPECT_EQ(foundOutside(allowed, copiesKeptByName), QStringList());
}

TEST(MediaRoutes, EveryPickerCopiesThroughTheOneCollisionFreeRoutine)
{
    const Source wrong{QStringLiteral("pages/x/x_editor.cpp"), QStringLiteral(R"(
void pick(QLineEdit *edit)
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreVarios")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreVarios")).fileName;
    // a comment naming CopyToFolderUnder does not count
    shell::CopyFileReplacing(chosen, shell::ProgramFolder + "Temp/tmpFiM/" + "foto.jpg");
}
)")};
    EXPECT_EQ(pickerCopiesOutsideTheRoutine(wrong),
              QStringList{QStringLiteral("pages/x/x_editor.cpp: CopyFileReplacing(")});

    // The routine itself and the folder's own unpacking of a project are the copies allowed.
    const QStringList allowed = {QStringLiteral("shell/media.cpp"),
                                 QStringLiteral("project/project_opener.cpp")};
    QStringList found;
    int pickers = 0;
    for (const Source &source : programSources()) {
        if (source.text.contains(QStringLiteral("CopyToFolderUnder(")) ||
            source.text.contains(QStringLiteral("CopyToPickedMedia(")) ||
            source.text.contains(QStringLiteral("PickMediaFile(")))
            ++pickers;
        if (!allowed.contains(source.path))
            found << pickerCopiesOutsideTheRoutine(source);
    }
    EXPECT_GT(pickers, 40) << "the scan must see the pickers";
    EXPECT_EQ(found, QStringList());
}

TEST(MediaRoutes, EveryPictureIsScaledAndWrittenThroughTheFittingRoutines)
{
    const Source wrong{QStringLiteral("activities/x/x_page.cpp"), QStringLiteral(R"(
    QImage image = shell::LoadPicture(path);
    image = image.scaled(QSize(50, 50), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.save(target, "PNG");
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const QImage colour = image.convertToFormat(QImage::Format_RGB32);
)")};
    EXPECT_EQ(picturesOutsideTheRoutines(wrong),
              (QStringList{QStringLiteral("activities/x/x_page.cpp: .scaled("),
                           QStringLiteral("activities/x/x_page.cpp: .save("),
                           QStringLiteral("activities/x/x_page.cpp: .convertToFormat(")}));

    const QStringList allowed = {
        QStringLiteral("shell/media.cpp"),
        // The component layer lies below the shell: it keeps a rich text's pictures as PNG at
        // their own size, in any format, which loses no colour.
        QStringLiteral("formkit/rtf_writer.cpp"),
    };
    EXPECT_EQ(foundOutside(allowed, picturesOutsideTheRoutines), QStringList());
}

} // namespace
