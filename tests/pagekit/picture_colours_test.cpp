// Every type whose small activity shows pictures publishes each kind of picture file image tools
// write (palette, grey, grey with alpha, 16-bit, interlaced, CMYK and progressive JPEG) in its
// own colours: each picture of the small activity (or one put in for a type whose small activity
// has none) is replaced by one of the kind, enlarged so that the type's box shrinks it, and every
// published picture made from it is compared with it.

#include "activities/completion/pconsil/pconsil_editor.h"
#include "activities/measurement/contad/contad_editor.h"
#include "activities/ordering/ordenar/ordenar_editor.h"
#include "activities/quiz/test/test_editor.h"
#include "activities/relating/relacionar/relacionar_editor.h"
#include "activities/selection/laberinto/laberinto_editor.h"
#include "activities/wordgames/aforcado/aforcado_editor.h"
#include "activities/wordgames/construpal/construpal_editor.h"
#include "formkit/widgets.h"
#include "pages/dashboard/dashboard_editor.h"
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
#include <QHash>
#include <QImageReader>
#include <QLineEdit>
#include <QRegularExpression>
#include <functional>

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

// The picture files the editor's fields and grids name.
QStringList picturesNamedBy(const formkit::Form &editor)
{
    QStringList found;
    const auto take = [&found](const QString &value) {
        if (!value.isEmpty() && isPicture(value) && QFileInfo(value).isFile() &&
            !found.contains(value))
            found << value;
    };
    for (const QLineEdit *edit : editor.findChildren<QLineEdit *>())
        take(edit->text());
    for (const formkit::StringGrid *grid : editor.findChildren<formkit::StringGrid *>())
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->colCount(); ++column)
                take(grid->cell(column, row));
    found.sort();
    return found;
}

// A picture for the types whose small activity shows none (the maze, relate pairs, money,
// syllables, the hangman, build the word, order the words, the test and the dashboard): where it
// goes in the editor.
using PictureFill = std::function<void(formkit::Form &editor, const QString &picture)>;
const QHash<QString, PictureFill> &pictureFills()
{
    static const QHash<QString, PictureFill> fills = {
        {QStringLiteral("LABERINTO"),
         [](formkit::Form &form, const QString &picture) {
             auto &editor = *qobject_cast<activities::TALaberintoW *>(&form);
             editor.PanelPalabrasSelectCell(0, 0);
             editor.find<QLineEdit>(QStringLiteral("imaxe"))->setText(picture);
             editor.PalabraAceptarClick();
         }},
        {QStringLiteral("RELACIONAR"),
         [](formkit::Form &form, const QString &picture) {
             qobject_cast<activities::TARFrasesW *>(&form)->PanelFrases1()->setCell(
                 activities::relacionar::ColLeftPicture, 1, picture);
         }},
        {QStringLiteral("CARTOS"),
         [](formkit::Form &form, const QString &picture) {
             qobject_cast<activities::TAContaDW *>(&form)->PanelPalabras()->setCell(
                 activities::contad::ColPicture, 1, picture);
         }},
        {QStringLiteral("PCONSIL"),
         [](formkit::Form &form, const QString &picture) {
             qobject_cast<activities::TACompletaSilabasW *>(&form)->PanelPalabras()->setCell(
                 activities::pconsil::ColPicture, 1, picture);
         }},
        {QStringLiteral("AFORCADO"),
         [](formkit::Form &form, const QString &picture) {
             qobject_cast<activities::TAAforcadoW *>(&form)->PanelPalabras()->setCell(
                 activities::aforcado::ColPicture, 1, picture);
         }},
        {QStringLiteral("CONSTRUPAL"),
         [](formkit::Form &form, const QString &picture) {
             qobject_cast<activities::TAConstruPalW *>(&form)->PanelPalabras()->setCell(
                 activities::construpal::ColPicture, 1, picture);
         }},
        {QStringLiteral("ORDENAR"),
         [](formkit::Form &form, const QString &picture) {
             qobject_cast<activities::TAOrdenaW *>(&form)->PanelFrases()->setCell(
                 activities::ordenar::ColPicture, 1, picture);
         }},
        {QStringLiteral("TEST"),
         [](formkit::Form &form, const QString &picture) {
             qobject_cast<activities::TATestW *>(&form)->PanelFrases1()->setCell(
                 activities::test::ColPicture, 1, picture);
         }},
        {QStringLiteral("MDASHBOARD"),
         [](formkit::Form &form, const QString &picture) {
             // The first cell's picture shown on a click, in a box of 40 x 30.
             auto &cells = qobject_cast<pages::TMDashboardW *>(&form)->cells();
             cells.setCell(26, 0, picture);
             cells.setCell(34, 0, QStringLiteral("40"));
             cells.setCell(35, 0, QStringLiteral("30"));
         }},
    };
    return fills;
}

// The types that publish a picture under a name of their own, not the author's.
const QHash<QString, QRegularExpression> &ownNames()
{
    static const QHash<QString, QRegularExpression> names = {
        // The working copy and the whole picture.
        {QStringLiteral("PUZLE"), QRegularExpression(QStringLiteral("^(original|0)\\.jpg$"))},
        // The grid row's number.
        {QStringLiteral("ALBUM"), QRegularExpression(QStringLiteral("^[0-9]+\\.png$"))},
    };
    return names;
}

// A size of the same shape at least 600 wide, so that every type's box shrinks it.
QSize larger(QSize size)
{
    const int factor = std::max(3, (600 + size.width() - 1) / std::max(1, size.width()));
    return (size * factor).boundedTo(QSize(1600, 1600));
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
        shell::OperationsOf(type()).generatePages(editor,
                                                  testsupport::ModeNamed(QStringLiteral("publica")),
                                                  type().generateTakesSiteFlag);
        return outside(QStringLiteral("site/") + name);
    }
};

TEST_P(PictureColours, EveryKindOfPictureIsPublishedInItsColours)
{
    // The colouring page draws the picture's lines in black and white on purpose.
    if (GetParam() == QLatin1String("COLOREA"))
        GTEST_SKIP() << "the page shows line art made from the picture";
    formkit::Form &editor = sampleActivity();
    if (const auto fill = pictureFills().constFind(GetParam()); fill != pictureFills().constEnd()) {
        const QString picture = shell::PickedMediaFolder() + QStringLiteral("/filled.png");
        QDir().mkpath(shell::PickedMediaFolder());
        QImage base(60, 40, QImage::Format_RGB32);
        base.fill(Qt::darkCyan);
        ASSERT_TRUE(base.save(picture));
        (*fill)(editor, picture);
    }
    const QStringList pictures = picturesNamedBy(editor);
    if (pictures.isEmpty())
        GTEST_SKIP() << "the small activity shows no picture";
    QList<QSize> sizes;
    for (const QString &picture : pictures)
        sizes.push_back(read(picture).size());

    int number = 0;
    for (const auto &[kind, kindName] : testsupport::PictureKinds()) {
        SCOPED_TRACE(kindName);
        for (qsizetype k = 0; k < pictures.size(); ++k)
            ASSERT_TRUE(testsupport::WriteTwoColourPicture(kind, pictures[k], larger(sizes[k])));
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
            const auto ownName = ownNames().constFind(GetParam());
            const bool fromSample =
                (ownName != ownNames().constEnd() &&
                 ownName->match(QFileInfo(published).fileName()).hasMatch()) ||
                std::any_of(pictures.begin(), pictures.end(), [&published](const QString &picture) {
                    return QFileInfo(published).fileName().contains(
                        QFileInfo(picture).completeBaseName());
                });
            if (!fromSample)
                continue;
            ++compared;
            EXPECT_EQ(testsupport::TwoColourProblem(source, read(published)), QString())
                << qPrintable(published.mid(site.size()));
        }
        EXPECT_GT(compared, 0) << "no published picture found for "
                               << qPrintable(pictures.join(' '));
    }
}

INSTANTIATE_TEST_SUITE_P(Types, PictureColours, ::testing::ValuesIn(typesWithSamples()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
