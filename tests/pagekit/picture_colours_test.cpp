// Every type whose small activity shows pictures publishes each kind of picture file image tools
// write (palette, grey, grey with alpha, 16-bit, interlaced, CMYK and progressive JPEG) in its
// own colours: each picture of the sample is replaced by one of the kind, three times its size
// so that the type's box shrinks it, and every published picture made from it is compared with
// it.

#include "formkit/widgets.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "shell/page_type.h"
#include "support/main_window_fixture.h"
#include "support/samples.h"
#include "support/test_pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>

namespace {

QStringList typesWithSamples()
{
    QStringList codes;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes())
        if (type.operations.generatePages && testsupport::SampleFor(type.codeText()))
            codes << type.codeText();
    return codes;
}

bool isPicture(const QString &path)
{
    static const QStringList suffixes = {QStringLiteral("png"), QStringLiteral("jpg"),
                                         QStringLiteral("jpeg"), QStringLiteral("gif")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

QImage read(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

QStringList picturesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (isPicture(path))
            found << path;
    }
    found.sort();
    return found;
}

class PictureColours : public testsupport::MainWindowFixture,
                       public ::testing::WithParamInterface<QString>
{
protected:
    const shell::TypeDescriptor &type() const { return *shell::FindActivityType(GetParam()); }

    formkit::Form &sampleActivity()
    {
        shell::ProjectSaved = 1;
        choose(type().menuItem);
        formkit::Form *editor = m_window->currentEditor();
        EXPECT_TRUE(editor);
        (*testsupport::SampleFor(GetParam()))(*editor, QStringLiteral("text"));
        return *editor;
    }

    QString publish(formkit::Form &editor, const QString &name)
    {
        editor.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
            ->setText(outside(QStringLiteral("site")));
        if (auto *initials = editor.find<QLineEdit>(QStringLiteral("Iniciais")))
            initials->setText(name);
        QDir().mkpath(outside(QStringLiteral("site")));
        shell::OperationsOf(type()).generatePages(editor, testsupport::ModeNamed(QStringLiteral("publica")),
                                                  type().generateTakesSiteFlag);
        return outside(QStringLiteral("site/") + name);
    }
};

TEST_P(PictureColours, EveryKindOfPictureIsPublishedInItsColours)
{
    formkit::Form &editor = sampleActivity();
    // The sample's pictures, in the picked media folder.
    const QStringList pictures = picturesBelow(shell::PickedMediaFolder());
    if (pictures.isEmpty())
        GTEST_SKIP() << "the sample shows no picture of its own";
    QList<QSize> sizes;
    for (const QString &picture : pictures)
        sizes.push_back(read(picture).size());

    int number = 0;
    for (const auto &[kind, kindName] : testsupport::PictureKinds()) {
        SCOPED_TRACE(kindName);
        for (qsizetype k = 0; k < pictures.size(); ++k)
            ASSERT_TRUE(testsupport::WriteTwoColourPicture(kind, pictures[k],
                                                           (sizes[k] * 3).boundedTo(QSize(1200, 1200))));
        // Working copies an editor made of the sample's pictures are made again from the new ones.
        for (const QString &picture : pictures)
            for (const QFileInfo &copy : QDir(shell::WorkFolder()).entryInfoList(QDir::Files))
                if (copy.fileName().contains(QFileInfo(picture).completeBaseName()))
                    QFile::remove(copy.filePath());
        const QImage source = read(pictures.first());
        ASSERT_FALSE(source.isNull());
        const QString site = publish(editor, QStringLiteral("p%1").arg(++number));
        int compared = 0;
        for (const QString &published : picturesBelow(site)) {
            // A picture made from one of the sample's keeps its name, with a prefix at most.
            // The puzzle names its working copy and its whole picture itself.
            static const QStringList ownNames = {QStringLiteral("original.jpg"), QStringLiteral("0.jpg")};
            const bool fromSample =
                (GetParam() == QLatin1String("PUZLE") && ownNames.contains(QFileInfo(published).fileName())) ||
                std::any_of(pictures.begin(), pictures.end(), [&published](const QString &picture) {
                    return QFileInfo(published).fileName().contains(QFileInfo(picture).completeBaseName());
                });
            if (!fromSample)
                continue;
            ++compared;
            EXPECT_EQ(testsupport::TwoColourProblem(source, read(published)), QString())
                << qPrintable(published.mid(site.size()));
        }
        EXPECT_GT(compared, 0) << "no published picture found for " << qPrintable(pictures.join(' '));
    }
}

INSTANTIATE_TEST_SUITE_P(Types, PictureColours, ::testing::ValuesIn(typesWithSamples()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
