// The picture fields of an editor whose pictures one media key archives and one folder of the
// page holds: pictures of one file name from several folders, each picked with its own button,
// all reach the saved project, the reopened editor and the published page with their own
// contents; one picture in two fields is one file; a project whose fields hold the teacher's
// paths (as earlier versions saved them) opens and publishes with every picture.

#include "../server/comentarios/server_page_fixture.h"
#include "formkit/widgets.h"
#include "packages/paquete/paquete_editor.h"
#include "packages/paquete/paquete_pages.h"
#include "shell/media.h"
#include "support/archive_listing.h"
#include "support/main_window_fixture.h"
#include "support/samples.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

using testsupport::Ask;
using testsupport::DialogScript;

class PictureFieldsTest;

// Picture k's "fondo.png", each in a folder of its own: "a/fondo.png", "b/fondo.png", ...
QString fondoIn(size_t k)
{
    return QStringLiteral("%1/fondo.png").arg(QLatin1Char(char('a' + k)));
}

// A picture field and the button beside it that picks its file.
struct PictureField
{
    const char *field;
    const char *button;
};

struct PictureEditor
{
    const char *menuItem;
    std::vector<PictureField> pictures;
    // What else the editor needs before it publishes (beside its folder and its name), and
    // the options under which its page shows every picture.
    void (*prepare)(PictureFieldsTest &test, formkit::Form &editor) = nullptr;
    // A package: an activity is published first, for it to gather.
    bool gathers = false;
};

void PrintTo(const PictureEditor &editor, std::ostream *out)
{
    *out << editor.menuItem;
}

class PictureFieldsTest : public testsupport::MainWindowFixture,
                          public ::testing::WithParamInterface<PictureEditor>
{
public:
    using MainWindowFixture::outside;

    // A picture of its own colour at outside(name).
    QString picture(const QString &name, int number)
    {
        const QString path = outside(name);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(number * 47 % 360, 200, 60 + number * 20));
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // The teacher ticks box (its own handlers follow).
    void tick(formkit::Form &editor, const char *box)
    {
        auto *option = editor.find<QAbstractButton>(QString::fromLatin1(box));
        ASSERT_TRUE(option) << box;
        if (!option->isChecked())
            option->click();
    }

    // A users site beside the page, for a page behind a login.
    void useUsersSite(formkit::Form &editor)
    {
        const QString users = outside(QStringLiteral("sites/aula"));
        servertest::writeUsersFolder(users);
        editor.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(users);
    }

    const QString &activityPage() const { return m_activity; }

protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        m_pictures = GetParam().pictures;
    }

    // A new editor of the row's type, ready to publish into outside("pub") as "site".
    formkit::Form &newEditor()
    {
        const PictureEditor &row = GetParam();
        if (row.gathers) {
            m_activity = publishAnActivity();
            DialogScript script;
            script->answerYes(); // the word search is unsaved
            choose(row.menuItem);
        } else {
            choose(row.menuItem);
        }
        formkit::Form &editor = *m_window->currentEditor();
        const QString folder = testsupport::ExistingFolder(outside(QStringLiteral("pub")));
        for (const char *name : {"DirectorioGardar", "Directorio"})
            if (auto *field = editor.find<formkit::DirectoryEdit>(QString::fromLatin1(name)))
                field->setText(folder);
        editor.find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("site"));
        if (row.prepare)
            row.prepare(*this, editor);
        return editor;
    }

    QLineEdit *field(formkit::Form &editor, const PictureField &picture)
    {
        auto *edit = editor.find<QLineEdit>(QString::fromLatin1(picture.field));
        EXPECT_TRUE(edit) << picture.field;
        return edit;
    }

    // The teacher brings the field's tab forward and picks file with the button beside it.
    void pick(formkit::Form &editor, const PictureField &picture, const QString &file)
    {
        auto *button = editor.find<QAbstractButton>(QString::fromLatin1(picture.button));
        ASSERT_TRUE(button) << picture.button;
        for (QWidget *page = button; page && page->parentWidget(); page = page->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()))
                if (const int index = tabs->indexOf(page); index >= 0)
                    tabs->setCurrentIndex(index);
        QCoreApplication::processEvents();
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << picture.button;
        DialogScript script;
        script->answerFile(file, QStringLiteral("AbreVarios"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Saves through command (save, or save as), its dialog answered with path; false when no
    // project was written.
    bool save(const QString &path, const char *command)
    {
        DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        choose(command);
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        return QFileInfo::exists(path);
    }

    // Publishes the editor through the publish command (over the site published before when
    // again); the site's folder.
    QString publish(bool again = false)
    {
        {
            DialogScript script;
            if (again)
                script->answerYes();
            choose("PubAct");
            EXPECT_EQ(script->texts(Ask::Error), QStringList());
        }
        return outside(QStringLiteral("pub/site/"));
    }

    // Each original's content is in the reopened editor's field that took it, and in the
    // published site under a name that the site's pages name.
    void expectEveryPictureKept(formkit::Form &reopened, const std::vector<QString> &originals,
                                const QString &site)
    {
        QString pages;
        for (const QString &file : testsupport::filesBelow(site))
            if (QStringList{QStringLiteral("css"), QStringLiteral("php"), QStringLiteral("htm"),
                            QStringLiteral("html"), QStringLiteral("js"), QStringLiteral("xml")}
                    .contains(QFileInfo(file).suffix()))
                pages += QString::fromUtf8(testsupport::readAll(site + file));
        for (size_t k = 0; k < m_pictures.size(); ++k) {
            SCOPED_TRACE(m_pictures[k].field);
            EXPECT_EQ(testsupport::readAll(field(reopened, m_pictures[k])->text()),
                      testsupport::readAll(originals[k]))
                << "the project holds the picture";
            // The page may fit a picture to its box, or name it as its part: its colour tells it.
            const QColor colour = QImage(originals[k]).pixelColor(0, 0);
            QStringList published;
            for (const QString &file : testsupport::filesBelow(site)) {
                const QImage shown(site + file);
                if (shown.isNull())
                    continue;
                const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
                if (std::abs(centre.red() - colour.red()) +
                        std::abs(centre.green() - colour.green()) +
                        std::abs(centre.blue() - colour.blue()) <
                    12)
                    published << QFileInfo(file).fileName();
            }
            EXPECT_TRUE(std::any_of(published.cbegin(), published.cend(),
                                    [&](const QString &name) { return pages.contains(name); }))
                << "the page shows it: " << qPrintable(published.join(QLatin1Char(' ')));
        }
    }

    std::vector<PictureField> m_pictures;
    QString m_activity;
};

class TwoPictureFieldsTest : public PictureFieldsTest
{
};

TEST_P(PictureFieldsTest, PicturesOfOneNameFromSeveralFoldersKeepTheirOwnFiles)
{
    formkit::Form &editor = newEditor();
    std::vector<QString> originals;
    QStringList picked;
    for (size_t k = 0; k < m_pictures.size(); ++k) {
        SCOPED_TRACE(m_pictures[k].field);
        originals.push_back(picture(fondoIn(k), int(k)));
        pick(editor, m_pictures[k], originals.back());
        const QString copy = field(editor, m_pictures[k])->text();
        EXPECT_TRUE(copy.startsWith(shell::PickedMediaFolder())) << qPrintable(copy);
        EXPECT_FALSE(picked.contains(copy)) << "a copy of its own";
        picked << copy;
    }

    const QString project = outside(QStringLiteral("pictures.plx"));
    ASSERT_TRUE(save(project, "Gardar"));
    formkit::Form *reopened = reopenAfter("Sopa", project);
    ASSERT_TRUE(reopened);
    expectEveryPictureKept(*reopened, originals, publish());

    if (m_pictures.size() < 2)
        return;
    // The opened project's pictures beside one more of their name, picked since into the
    // second field.
    originals[1] = picture(fondoIn(m_pictures.size()), int(m_pictures.size()));
    pick(*reopened, m_pictures[1], originals[1]);
    const QString again = outside(QStringLiteral("again.plx"));
    ASSERT_TRUE(save(again, "Gardarcomo"));
    reopened = reopenAfter("Sopa", again);
    ASSERT_TRUE(reopened);
    expectEveryPictureKept(*reopened, originals, publish(true));
}

TEST_P(TwoPictureFieldsTest, OnePictureInTwoFieldsIsOneFile)
{
    m_pictures.resize(2);
    formkit::Form &editor = newEditor();
    const QString original = picture(fondoIn(0), 0);
    for (const PictureField &picture : m_pictures)
        pick(editor, picture, original);
    EXPECT_EQ(field(editor, m_pictures[0])->text(), field(editor, m_pictures[1])->text());

    const QString project = outside(QStringLiteral("pictures.plx"));
    ASSERT_TRUE(save(project, "Gardar"));
    formkit::Form *reopened = reopenAfter("Sopa", project);
    ASSERT_TRUE(reopened);
    expectEveryPictureKept(*reopened, {original, original}, publish());

    // Picked again beside the opened project's copy of it.
    pick(*reopened, m_pictures[1], original);
    const QString again = outside(QStringLiteral("again.plx"));
    ASSERT_TRUE(save(again, "Gardarcomo"));
    reopened = reopenAfter("Sopa", again);
    ASSERT_TRUE(reopened);
    expectEveryPictureKept(*reopened, {original, original}, publish(true));
}

// Earlier versions kept the path the teacher chose; two pictures of one name from two folders
// are saved then as two files all the same.
TEST_P(PictureFieldsTest, FieldsHoldingTheTeachersPathsAreSavedReopenedAndPublished)
{
    formkit::Form &editor = newEditor();
    std::vector<QString> originals;
    for (size_t k = 0; k < m_pictures.size(); ++k) {
        originals.push_back(picture(fondoIn(k), int(k)));
        field(editor, m_pictures[k])->setText(originals.back());
    }
    const QString project = outside(QStringLiteral("pictures.plx"));
    ASSERT_TRUE(save(project, "Gardar"));
    // Only the project holds them now.
    for (const QString &original : originals)
        ASSERT_TRUE(QFile::rename(original, original + QStringLiteral(".moved")));
    formkit::Form *reopened = reopenAfter("Sopa", project);
    ASSERT_TRUE(reopened);
    for (QString &original : originals)
        original += QStringLiteral(".moved");
    expectEveryPictureKept(*reopened, originals, publish());
}

const PictureEditor pictureEditors[] = {
    {"Gravadora",
     {{"EditFondoNote", "SpeedButton9"},
      {"EditFondoNote1", "SpeedButton12"},
      {"FondoModal", "SpeedButton10"}},
     [](PictureFieldsTest &test, formkit::Form &editor) { test.useUsersSite(editor); }},
    {"XArquivos",
     {{"FondoPaxina", "SpeedButton5"}, {"FondoModal", "SpeedButton7"}},
     [](PictureFieldsTest &test, formkit::Form &editor) { test.useUsersSite(editor); }},
    {"ConWeb",
     {{"FondoPaxina", "SpeedButton5"},
      {"fondoPrincipal", "SpeedButton3"},
      {"EditFondoCabe", "SpeedButton7"},
      {"EFondoCentro", "SpeedButton9"},
      {"EFondoPe", "SpeedButton11"},
      {"ArquivoIconoDesplegable", "SpeedButton16"}},
     [](PictureFieldsTest &test, formkit::Form &editor) {
         for (const char *box : {"AmosaCabeceira", "AmosaPe", "AmosaFondoPe", "AmosaMenuG"})
             test.tick(editor, box);
         editor.find<formkit::RadioGroup>(QStringLiteral("TipoMenuGrafico"))->setItemIndex(1);
     }},
    {"AlbumCol",
     {{"EditFondoNote", "SpeedButton9"},
      {"FondoContent", "SpeedButton12"},
      {"FondoModal", "SpeedButton10"}},
     [](PictureFieldsTest &test, formkit::Form &editor) { test.useUsersSite(editor); }},
    {"Scomentario",
     {{"FondoPaxina", "SpeedButton5"},
      {"fondoFondo", "SpeedButton9"},
      {"imaxeFondoComentario", "SpeedButton7"},
      {"avatarFile", "SpeedButton3"}},
     [](PictureFieldsTest &test, formkit::Form &editor) {
         test.useUsersSite(editor);
         test.tick(editor, "HaiAvatar");
     }},
    {"Poster",
     {{"FondoPaxina", "SpeedButton5"},
      {"editFileThumb", "SpeedButton1"},
      {"backImage", "SpeedButton7"}},
     [](PictureFieldsTest &test, formkit::Form &editor) {
         // A board for its one pupil.
         test.useUsersSite(editor);
         testsupport::writeFile(test.outside(QStringLiteral("sites/aula/aula.php")),
                                "<?php\n$slogin_user[0]=\"ana\";\n$slogin_pass[0]=\"x\";\n"
                                "$slogin_name[0]=\"Ana\";\n$slogin_curs[0]=\"1A\";\n"
                                "$slogin_grup[0]=\"A\";\n$slogin_profe[0]=\"Rosa\";\n?>\n");
     }},
    {"Usuarios", {{"FondoPaxina", "SpeedButton7"}}},
    {"PaquetePlexon",
     {{"FondoPaxina", "SpeedButton5"}},
     [](PictureFieldsTest &test, formkit::Form &editor) {
         test.tick(editor, "HaiFondo");
         formkit::StringGrid *activities =
             qobject_cast<packages::TAPaqueteW *>(&editor)->TablaArquivos();
         activities->setCell(packages::paquete::TitleColumn, 1, QStringLiteral("Sopa"));
         activities->setCell(packages::paquete::PageColumn, 1, test.activityPage());
     },
     true},
};

std::vector<PictureEditor> withTwoPictures()
{
    std::vector<PictureEditor> editors;
    for (const PictureEditor &editor : pictureEditors)
        if (editor.pictures.size() >= 2)
            editors.push_back(editor);
    return editors;
}

std::string menuItemOf(const ::testing::TestParamInfo<PictureEditor> &info)
{
    return info.param.menuItem;
}

INSTANTIATE_TEST_SUITE_P(Editors, PictureFieldsTest, ::testing::ValuesIn(pictureEditors),
                         menuItemOf);
INSTANTIATE_TEST_SUITE_P(Editors, TwoPictureFieldsTest, ::testing::ValuesIn(withTwoPictures()),
                         menuItemOf);

} // namespace
