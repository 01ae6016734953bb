// The photo-wall editor: its toolbar dialog on CKEditorTabla, the project
// save, the stylesheet, the rich-text editor's configuration and the site.
#include "../comentarios/server_page_fixture.h"
#include "formkit/widgets.h"
#include "project/project_opener.h"
#include "server/frame/cfg_ckeditor.h"
#include "server/frame/editor_rows.h"
#include "server/polaroid2/polaroid2_editor.h"
#include "server/polaroid2/polaroid2_page.h"
#include "server/wall/wall_css.h"
#include "shell/colors.h"
#include "shell/statement_frame.h"
#include "support/golden.h"
#include "support/stored_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using servertest::readText;

class PolaroidTest : public servertest::ServerPageFixture
{
protected:
    formkit::StringGrid &grid() const { return *field<formkit::StringGrid>("CKEditorTabla"); }
    QStringList rows() const
    {
        QStringList cells;
        for (int row = 0; row < grid().rowCount(); ++row)
            cells << grid().cell(0, row);
        return cells;
    }
    void click(const char *name) const { field<QAbstractButton>(name)->click(); }
    QString picture(const QString &relative, int width) const
    {
        const QString path = outside(relative);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(width, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(path);
        return path;
    }
    void pick(const char *button, const QString &path) const
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("AbreVarios"));
        click(button);
    }
    // Opens the toolbar dialog by its button; work acts on it and returns its result.
    void toolbarDialog(const std::function<int(server::TcfgCKEditorW &)> &work) const
    {
        testsupport::DialogScript script;
        script->answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<server::TcfgCKEditorW *>();
            EXPECT_TRUE(dialog);
            return dialog ? work(*dialog) : int(QDialog::Rejected);
        });
        click("SpeedButton14");
    }
    static QCheckBox *box(server::TcfgCKEditorW &dialog, const char *name)
    {
        return dialog.find<QCheckBox>(QString::fromLatin1(name));
    }
};

const int HiddenRows[] = {1, 2, 7, 11, 12, 13, 14, 19, 20, 27, 29, 30, 31, 37, 38, 39, 40, 41, 46, 47, 50};

TEST_F(PolaroidTest, TheToolbarDialogShowsTheGridAndOnlyItsAcceptWritesIt)
{
    newActivity("POLAROID2");
    QStringList fresh{QStringLiteral("100")};
    for (int row = 1; row <= 50; ++row)
        fresh << (std::find(std::begin(HiddenRows), std::end(HiddenRows), row) != std::end(HiddenRows)
                      ? QStringLiteral("0")
                      : QStringLiteral("1"));
    ASSERT_EQ(rows(), fresh);
    // The boxes follow the rows; cancelling keeps the grid.
    toolbarDialog([&](server::TcfgCKEditorW &dialog) {
        EXPECT_EQ(dialog.find<QSpinBox>(QStringLiteral("altoCKEditor"))->value(), 100);
        for (int row = 1; row <= 50; ++row) {
            const char *name = server::CkToolbarButtons()[row - 1].check;
            EXPECT_EQ(box(dialog, name)->isChecked(), fresh[row] == QLatin1String("1")) << name;
        }
        box(dialog, "Smiley")->setChecked(false);
        dialog.PalabraCancelarClick();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(rows(), fresh);
    toolbarDialog([&](server::TcfgCKEditorW &dialog) {
        box(dialog, "Smiley")->setChecked(false);
        box(dialog, "Print")->setChecked(true);
        dialog.find<QSpinBox>(QStringLiteral("altoCKEditor"))->setValue(150);
        dialog.PalabraAceptarClick();
        return int(QDialog::Accepted);
    });
    QStringList changed = fresh;
    changed[0] = QStringLiteral("150");
    changed[17] = QStringLiteral("0");
    changed[2] = QStringLiteral("1");
    EXPECT_EQ(rows(), changed);
}

TEST_F(PolaroidTest, AHeightThatIsNoNumberIsRefusedBeforeTheDialogOpens)
{
    newActivity("POLAROID2");
    grid().setCell(0, 0, QStringLiteral("cen"));
    testsupport::DialogScript script;
    click("SpeedButton14");
    EXPECT_EQ(script->texts(testsupport::Ask::Modal), QStringList());
    ASSERT_EQ(script->texts(testsupport::Ask::Error).size(), 1);
    EXPECT_EQ(grid().cell(0, 0), QStringLiteral("cen"));
}

TEST_F(PolaroidTest, TheRoundedCornerOfThePhotosSelectsTheBarsRoundedButtons)
{
    newActivity("POLAROID2");
    click("esquinaRecta");
    ASSERT_TRUE(field<formkit::SpeedButton>("esquinaCurva")->isFlat());
    click("esquinaCurva1");
    EXPECT_FALSE(field<formkit::SpeedButton>("esquinaCurva")->isFlat());
    EXPECT_TRUE(field<formkit::SpeedButton>("esquinaRecta")->isFlat());
    // The window's second colour shows only with a gradient.
    EXPECT_TRUE(field<QWidget>("cFondoSecundario1")->isHidden());
    click("Ima_degradadoLineal1");
    EXPECT_FALSE(field<QWidget>("cFondoSecundario1")->isHidden());
}

TEST_F(PolaroidTest, TheEntryAndDeleteDialogsStartWithTextsThatSayWhatEachIs)
{
    shell::ChooseLanguage(QStringLiteral("I"));
    newActivity("POLAROID2");
    const struct
    {
        const char *field, *key, *english;
    } starts[] = {{"WordEdit", "FotoCampoTitulo", "Title"},
                  {"TitArquivo", "FotoCampoImaxe", "Photo"},
                  {"DescriEdit", "SCORMDescri", "Description"},
                  {"erroText", "FotoAvisoTitulo", "Write the photo's title."},
                  {"BorraCabe", "FotoBorrarCabe", "Delete the photo"},
                  {"BorraTxt", "FotoBorrarTexto", "Do you want to delete the photo"}};
    for (const auto &start : starts) {
        const auto *edit = field<QLineEdit>(start.field);
        EXPECT_EQ(edit->text(), QString::fromUtf8(start.english)) << start.field;
        EXPECT_EQ(server::PageTextKey(edit), QLatin1String(start.key)) << start.field;
    }
    // The title's line is the photo's, not a note's.
    QStringList captions;
    for (const QLabel *label : m_editor->findChildren<QLabel *>())
        captions << label->text();
    EXPECT_FALSE(captions.contains(shell::UiText(QStringLiteral("MuroTitulo")))) << captions.join(u'|').toStdString();
    // In another language the same fields start in it.
    shell::ChooseLanguage(QStringLiteral("U"));
    newActivity("POLAROID2");
    EXPECT_EQ(field<QLineEdit>("BorraTxt")->text(), QStringLiteral("Vrei să ștergi fotografia"));
}

TEST_F(PolaroidTest, ASavedProjectReopensWithEveryValueTheToolbarAndThreePicturesRepointed)
{
    newActivity("POLAROID2");
    useUsersFolder();
    pick("SpeedButton9", picture(QStringLiteral("a/fondo.png"), 10));
    pick("SpeedButton12", picture(QStringLiteral("b/xanela.png"), 20));
    pick("SpeedButton10", picture(QStringLiteral("c/caixa.png"), 30));
    toolbarDialog([&](server::TcfgCKEditorW &dialog) {
        for (const char *off : {"Smiley", "TableC", "FontC"})
            box(dialog, off)->setChecked(false);
        dialog.find<QSpinBox>(QStringLiteral("altoCKEditor"))->setValue(225);
        dialog.PalabraAceptarClick();
        return int(QDialog::Accepted);
    });
    setText("TitArquivo", QStringLiteral("A túa foto"));
    setText("TitUpdate", QStringLiteral("Cambiar {foto} #1 @ 50%"));
    setText("erroText1", QStringLiteral("Non é unha \"imaxe\""));
    field<QSpinBox>("UpDown6")->setValue(801);
    field<QSpinBox>("MaxPalabras1")->setValue(500);
    field<QCheckBox>("Scroll")->setChecked(true);
    field<QCheckBox>("LPublic")->setChecked(false);
    field<QRadioButton>("AliCentroAV")->setChecked(true);
    click("Ima_degradadoRadial1");
    click("esquinaRecta");
    field<formkit::ColorButton>("corFondoPe")->setButtonColor(shell::RgbToColor(0, 0, 128));
    m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
        ->RichEnunciado->setPlainText(QStringLiteral("Colga unha foto"));
    const auto before = testsupport::storedValues(*m_editor);
    const QStringList toolbar = rows();
    const QString path = outside(QStringLiteral("fotos.plx"));
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        server::polaroid2::SaveProjectMedia(*m_editor, QString());
    }
    closeEditor();
    {
        testsupport::DialogScript script;
        project::OpenProject(path);
    }
    ASSERT_TRUE(m_editor);
    auto after = testsupport::storedValues(*m_editor);
    const QString unpack = m_program.file(QStringLiteral("Temp/fotos/"));
    const struct
    {
        const char *field, *file;
        int width;
    } pictures[] = {{"EditFondoNote", "fondo.png", 10}, {"FondoContent", "xanela.png", 20},
                    {"FondoModal", "caixa.png", 30}};
    for (const auto &p : pictures) {
        EXPECT_EQ(after[QString::fromLatin1(p.field)], unpack + QStringLiteral("imaPolaroid/") + QString::fromLatin1(p.file));
        EXPECT_EQ(QImage(after[QString::fromLatin1(p.field)]).width(), p.width) << p.field;
    }
    for (const auto &[name, stored] : before) {
        if (name == QLatin1String("EditFondoNote") || name == QLatin1String("FondoContent") ||
            name == QLatin1String("FondoModal") || name == QLatin1String("DirectorioUsuarios"))
            continue;
        EXPECT_EQ(after[name], stored) << name.toStdString();
    }
    EXPECT_EQ(rows(), toolbar);
    EXPECT_EQ(field<QLineEdit>("TitArquivo")->text(), QStringLiteral("A túa foto"));
    EXPECT_FALSE(field<QWidget>("cFondoSecundario1")->isHidden());
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// Every switch of the stylesheet away from its default.
void flipEverySwitch(formkit::Form &editor)
{
    const auto set = [&editor](const char *name, const QString &text) {
        editor.find<QLineEdit>(QString::fromLatin1(name))->setText(text);
    };
    const auto check = [&editor](const char *name, bool on) {
        editor.find<QAbstractButton>(QString::fromLatin1(name))->setChecked(on);
    };
    const auto spin = [&editor](const char *name, int value) {
        editor.find<QSpinBox>(QString::fromLatin1(name))->setValue(value);
    };
    const auto press = [&editor](const char *name) {
        editor.find<QAbstractButton>(QString::fromLatin1(name))->click();
    };
    check("Scroll", true);
    set("EditFondoNote", QStringLiteral("/algures/fondo.png"));
    set("FondoContent", QStringLiteral("C:\\fotos\\xanela.jpg"));
    press("Ima_degradadoLineal");
    press("Ima_degradadoRadial1");
    press("esquinaRecta");
    for (const char *off : {"TitSombra3", "sombraJob1", "sombraJob", "sombraPe", "nJob", "AliJusAv"})
        check(off, false);
    for (const char *on : {"NegritaCorpo", "ItalicaCorpo", "lineaJob", "nPe", "iPe", "nAutor", "iAutor", "iJob"})
        check(on, true);
    spin("Transparencia", 10);
    spin("UpDown6", 701);
    spin("radiusItems1", 12);
    spin("picW", 200);
    formkit::ChooseValue(*editor.find<QComboBox>(QStringLiteral("borderItems")), QStringLiteral("dotted"));
    formkit::ChooseValue(*editor.find<QComboBox>(QStringLiteral("BorderStyleTitulo")), QStringLiteral("double"));
    formkit::ChooseValue(*editor.find<QComboBox>(QStringLiteral("backRepeatCabeNote1")), QStringLiteral("no-repeat"));
    editor.find<formkit::ColorButton>(QStringLiteral("fondoLetreiro"))->setButtonColor(shell::RgbToColor(255, 128, 0));
}

TEST_F(PolaroidTest, StylesheetsWithTheDefaultsAndWithEverySwitchFlipped)
{
    newActivity("POLAROID2");
    const auto &options = server::polaroid2::PolaroidShell();
    testsupport::ExpectGolden(QStringLiteral("plexonPolaroid.default.css"), server::polaroid2::PageCss(*m_editor));
    testsupport::ExpectGolden(QStringLiteral("plexonNavBar.default.css"), server::wall::NavBarCss(*m_editor, options));
    flipEverySwitch(*m_editor);
    testsupport::ExpectGolden(QStringLiteral("plexonPolaroid.flipped.css"), server::polaroid2::PageCss(*m_editor));
}

TEST_F(PolaroidTest, TheEditorConfigurationFollowsTheInterfaceLanguageAndTheToolbarTheGrid)
{
    newActivity("POLAROID2");
    QStringList configs;
    for (const shell::Language &language : shell::Languages()) {
        shell::SetCurrentLanguage(QString(language.letter));
        configs << QString::fromLatin1(language.menuItem) + QStringLiteral(":");
        configs += server::polaroid2::EditorConfig(*m_editor);
    }
    shell::SetCurrentLanguage(QString());
    configs << QStringLiteral("none: ") + server::polaroid2::EditorLanguage();
    testsupport::ExpectGolden(QStringLiteral("ckeditor_config.js"), configs);

    QStringList toolbars{QStringLiteral("default:"), server::polaroid2::EditorSettings(*m_editor)};
    for (int only : {9, 8, 0}) {
        for (int row = 1; row <= 50; ++row)
            grid().setCell(0, row, row == only ? QStringLiteral("1") : QStringLiteral("0"));
        toolbars << QStringLiteral("row %1 alone:").arg(only) << server::polaroid2::EditorSettings(*m_editor);
    }
    testsupport::ExpectGolden(QStringLiteral("toolbar.js"), toolbars);
}

TEST_F(PolaroidTest, ThePublishedSiteHoldsItsFilesAndTheEditorsLanguageAlone)
{
    const QString lang = m_program.file(QStringLiteral("Arquivos/ckeditor_4_6/lang/"));
    QDir().mkpath(lang);
    for (const char *code : {"gl", "es", "en", "pt-br"})
        testsupport::writeFile(lang + QString::fromLatin1(code) + QStringLiteral(".js"), code);
    testsupport::writeFile(m_program.file(QStringLiteral("Arquivos/ckeditor_4_6/ckeditor.js")), "//");
    newActivity("POLAROID2");
    useUsersFolder();
    const QString site = publish("POLAROID2", QStringLiteral("Fotos"));
    EXPECT_EQ(servertest::readLines(site + QStringLiteral("index.php")).value(2), QStringLiteral("PlexonPolaroid"));
    EXPECT_EQ(QDir(site + QStringLiteral("ckeditor_4_6/lang")).entryList(QDir::Files), QStringList{"gl.js"});
    EXPECT_EQ(readText(site + QStringLiteral("ckeditor_4_6/lang/gl.js")), QStringLiteral("gl"));
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("ckeditor_4_6/ckeditor.js")).isFile());
    EXPECT_EQ(servertest::readLines(site + QStringLiteral("ckeditor_4_6/plexon/ckeditor_config.js")).value(1),
              QStringLiteral("config.language = \"gl\";"));
    for (const char *file : {"plexonFiles/js/jquery.js", "js/plexonPolaroid.js", "js/plexonNavBar.js",
                             "css/plexonPolaroid.css", "css/plexonNavBar.css", "php/plexonXML.php",
                             "php/plexonPhoto.php", "php/plexonPublic.php", "php/cfgUsu.php",
                             "php/plexonAjaxLogin.php", "php/plexonWall.php", "php/plexonGuard.php"})
        EXPECT_TRUE(QFileInfo(site + QString::fromLatin1(file)).isFile()) << file;
    EXPECT_TRUE(readText(site + QStringLiteral("php/plexonPublic.php"))
                    .contains(QStringLiteral("plx_photo_print_jobs(['dat', 'tit', 'des', 'ima', 'htm']);")));
    EXPECT_TRUE(readText(site + QStringLiteral("js/plexonNavBar.js"))
                    .contains(QStringLiteral("customConfig: \"plexon/ckeditor_config.js\"")));
    for (const QString &file : QDir(site + QStringLiteral("php")).entryList({QStringLiteral("*.php")}))
        EXPECT_EQ(servertest::phpLint(site + QStringLiteral("php/") + file), QString()) << file.toStdString();
}

} // namespace
