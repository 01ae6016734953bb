// The recorder editor on the wall-page shell: the visibility rule of its
// public switches, its own captions, its defaults and the project save with
// three pictures.
#include "../comentarios/server_page_fixture.h"
#include "formkit/widgets.h"
#include "project/project_opener.h"
#include "server/gravadora/gravadora_editor.h"
#include "server/gravadora/gravadora_page.h"
#include "server/wall/wall_css.h"
#include "shell/colors.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/golden.h"
#include "support/readability.h"
#include "support/stored_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

using servertest::readText;

// Every helper works on the editor that newActivity opened last, so a test calls newActivity
// first; after closeEditor the helpers have no editor until another is opened.
class GravadoraTest : public servertest::ServerPageFixture
{
protected:
    // isHidden reports only that the widget itself was hidden. isVisible would also be false for a
    // control on another tab or in a window not yet shown, and these tests seldom show the window.
    bool hidden(const char *name) const { return field<QWidget>(name)->isHidden(); }
    void click(const char *name) const { field<QAbstractButton>(name)->click(); }
    // Writes a plain green picture under the test's outside folder and returns its path. The width
    // is the picture's mark: a test gives each picture another width and later tells by it which
    // file a field points to. The folder is made first because QImage::save does not create one.
    QString picture(const QString &relative, int width) const
    {
        const QString path = outside(relative);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(width, 4, QImage::Format_RGB32);
        image.fill(Qt::green);
        image.save(path);
        return path;
    }
    // The answer is queued before the click because click() runs the button's handlers before it
    // returns, and the script has to outlive that call.
    void pick(const char *button, const QString &path) const
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("AbreVarios"));
        click(button);
    }
};

// Each click on LPublic turns the list from public to private or back. The two controls of the
// teacher's answer and the Individual switch change places each time, so one side is shown while
// the other is hidden.
TEST_F(GravadoraTest, APublicListOffersTheTeachersAnswerAPrivateOneTheOwnRecordingsSwitch)
{
    newActivity("GRAVADORA");
    EXPECT_FALSE(hidden("haiComentarioProfe"));
    EXPECT_FALSE(hidden("Image38"));
    EXPECT_TRUE(hidden("Individual"));
    click("LPublic");
    EXPECT_TRUE(hidden("haiComentarioProfe"));
    EXPECT_TRUE(hidden("Image38"));
    EXPECT_FALSE(hidden("Individual"));
    // Individual is checked while the list is private, and the next click makes the list public
    // again. That gives the last check of the box a value which hiding it could have lost.
    click("Individual");
    click("LPublic");
    EXPECT_FALSE(hidden("haiComentarioProfe"));
    EXPECT_TRUE(hidden("Individual"));
    // The hidden box keeps its value.
    EXPECT_TRUE(field<QCheckBox>("Individual")->isChecked());
    // Defaults that differ from the other walls.
    EXPECT_EQ(field<QSpinBox>("MaxPalabras")->value(), 100);
    EXPECT_TRUE(field<QCheckBox>("Scroll")->isChecked());
    // find returns null for a name the editor lacks, and that null is the expected result here.
    EXPECT_EQ(m_editor->find<QWidget>(QStringLiteral("haiRefresco")), nullptr);
    EXPECT_EQ(field<QLineEdit>("txtPalabra")->text(), shell::UiText(QStringLiteral("PaqueteTitulo")));
    EXPECT_EQ(field<QLineEdit>("txtComentario")->text(), shell::UiText(QStringLiteral("Comentario")));
    // The button clicked and the one examined differ: a click on esquinaCurva1 has to leave
    // esquinaCurva raised.
    click("esquinaRecta");
    click("esquinaCurva1");
    EXPECT_FALSE(field<formkit::SpeedButton>("esquinaCurva")->isFlat());
}

// The recorder speaks of recordings, not of the photo wall's notes and photos, and its bar's
// last text shows whole, in every language a teacher reads it in.
TEST_F(GravadoraTest, TheEditorNamesRecordingsAndShowsTheBarsTextsWhole)
{
    // The language is chosen before the editor is built, and the editor is built anew for each
    // letter, so that every caption is made in the language under test.
    for (const char *letter : {"I", "C", "B", "R"}) {
        shell::SelectLanguage(QString::fromLatin1(letter));
        formkit::Form &editor = newActivity("GRAVADORA");
        // The width of the bar's field is measured further down, and it means something only once
        // the window has a size, is shown and its layouts have run.
        editor.resize(1260, 740);
        editor.show();
        testsupport::SettleLayouts();
        // Tells whether a label or group title of the editor equals the text of this key in the
        // current language. The whole text must match, so a caption that merely contains it does
        // not count.
        const auto shownText = [&](const char *key) {
            QStringList shown;
            // On every tab, the current one or not.
            for (QWidget *w : editor.findChildren<QWidget *>()) {
                if (auto *label = qobject_cast<QLabel *>(w))
                    shown << label->text();
                else if (auto *group = qobject_cast<QGroupBox *>(w))
                    shown << group->title();
            }
            return shown.contains(shell::UiText(QString::fromLatin1(key)));
        };
        for (const char *own : {"GravaMaximos", "GravaMaxPaxina", "GravaLenda"})
            EXPECT_TRUE(shownText(own)) << letter << ' ' << own;
        // The same search must come up empty for the photo wall's captions; with only the check
        // above, an editor showing both sets would pass.
        for (const char *wall : {"MuroMaximos", "MuroMaxMuro", "FotoLenda"})
            EXPECT_FALSE(shownText(wall)) << letter << ' ' << wall;

        auto *close = field<QLineEdit>("txtPecha");
        ASSERT_EQ(close->text(), shell::UiText(QStringLiteral("BConfigPechar")));
        // initFrom copies the field's rectangle, state and font metrics but not the frame's width.
        // That is set by hand, since the style takes it off the rectangle when it works out the
        // room for the text.
        QStyleOptionFrame option;
        option.initFrom(close);
        option.lineWidth =
            close->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, close);
        const QRect inside =
            close->style()->subElementRect(QStyle::SE_LineEditContents, &option, close);
        // The text and the field's own margin of two pixels on either side.
        EXPECT_LE(close->fontMetrics().horizontalAdvance(close->text()) + 4, inside.width())
            << letter << ' ' << qPrintable(close->text());
        // The next round opens its own editor in another language, so this one goes first.
        closeEditor();
    }
}

// Saves a private recorder, closes it and opens the file again, then compares every stored value.
// The three pictures are the exception: their fields must point to the copies unpacked from the
// project.
TEST_F(GravadoraTest, APrivateListReopensWithItsSwitchShownAndThreePicturesRepointed)
{
    newActivity("GRAVADORA");
    useUsersFolder();
    // Widths 10, 20 and 30 tie each button to one field, so two pictures swapped while saving or
    // opening would show.
    pick("SpeedButton9", picture(QStringLiteral("a/fondo.png"), 10));
    pick("SpeedButton12", picture(QStringLiteral("b/tesela.png"), 20));
    pick("SpeedButton10", picture(QStringLiteral("c/caixa.png"), 30));
    // The list is made private first, because the Individual switch is offered only then.
    click("LPublic");
    click("Individual");
    click("haiBdown");
    click("Ima_degradadoLineal1");
    // Braces, the number sign and double quotes are characters a file format may use for itself;
    // here they have to come back as plain text.
    setText("txtProfesorado", QStringLiteral("Mestra {a} #1"));
    setText("txtScreen", QStringLiteral("Pantalla \"toda\""));
    field<QSpinBox>("MaxUsuario")->setValue(1);
    field<QSpinBox>("tamaCorpo1")->setValue(18);
    field<formkit::ColorButton>("tooltipfondo")->setButtonColor(shell::RgbToColor(0, 0, 128));
    field<QRadioButton>("AliCentroAV")->setChecked(true);
    m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
        ->RichEnunciado->setPlainText(QStringLiteral("Grava a túa voz"));
    // Taken after the last change and before saving, so it holds what the project must give back.
    const auto before = testsupport::storedValues(*m_editor);
    const QString path = outside(QStringLiteral("gravadora.plx"));
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        server::gravadora::SaveProjectMedia(*m_editor, QString());
    }
    closeEditor();
    {
        testsupport::DialogScript script;
        // Opening builds a new editor from the file alone, as the old one is closed by now.
        project::OpenProject(path);
    }
    // An assertion, because everything below dereferences the editor and would crash if the
    // project had not opened.
    ASSERT_TRUE(m_editor);
    auto after = testsupport::storedValues(*m_editor);
    // The folder takes its name from the project file: gravadora.plx unpacks into Temp/gravadora.
    const QString unpack = m_program.file(QStringLiteral("Temp/gravadora/"));
    const struct
    {
        const char *field, *file;
        int width;
    } pictures[] = {{"EditFondoNote", "fondo.png", 10}, {"EditFondoNote1", "tesela.png", 20},
                    {"FondoModal", "caixa.png", 30}};
    for (const auto &p : pictures) {
        EXPECT_EQ(after[QString::fromLatin1(p.field)],
                  unpack + QStringLiteral("imaGravadora/") + QString::fromLatin1(p.file));
        // The path alone could be right with the wrong picture behind it. Loading the file also
        // proves that it exists, since an unreadable image has width 0.
        EXPECT_EQ(QImage(after[QString::fromLatin1(p.field)]).width(), p.width) << p.field;
    }
    for (const auto &[name, stored] : before) {
        // The three picture paths were checked above with their new folder, and the users folder
        // is left out of the comparison. Any other field that changes on the way through the file
        // fails here by name.
        if (name == QLatin1String("EditFondoNote") || name == QLatin1String("EditFondoNote1") ||
            name == QLatin1String("FondoModal") || name == QLatin1String("DirectorioUsuarios"))
            continue;
        EXPECT_EQ(after[name], stored) << name.toStdString();
    }
    // The visibility follows from the loaded values: the list came back private, so the switch
    // shows and the answer's control does not, with no click made after opening.
    EXPECT_FALSE(hidden("Individual"));
    EXPECT_TRUE(hidden("haiComentarioProfe"));
    EXPECT_FALSE(hidden("cFondoSecundario1"));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// Every switch of the stylesheet away from its default.
void flipEverySwitch(formkit::Form &editor)
{
    // These helpers use what find returns without checking it, so a control renamed in the editor
    // makes them crash on a null pointer.
    const auto set = [&editor](const char *name, const QString &text) {
        editor.find<QLineEdit>(QString::fromLatin1(name))->setText(text);
    };
    const auto check = [&editor](const char *name, bool on) {
        editor.find<QAbstractButton>(QString::fromLatin1(name))->setChecked(on);
    };
    const auto spin = [&editor](const char *name, int value) {
        editor.find<QSpinBox>(QString::fromLatin1(name))->setValue(value);
    };
    // Unlike setChecked, click() also emits clicked, so handlers tied to that signal run as they
    // do for a teacher.
    const auto press = [&editor](const char *name) {
        editor.find<QAbstractButton>(QString::fromLatin1(name))->click();
    };
    check("Scroll", false);
    set("EditFondoNote", QStringLiteral("/algures/fondo.png"));
    set("EditFondoNote1", QStringLiteral("C:\\voces\\tesela.jpg"));
    press("Ima_degradadoRadial");
    press("Ima_degradadoLineal1");
    check("TitSombra3", false);
    check("NegritaCorpo", true);
    check("ItalicaCorpo", true);
    check("RB_TL", true);
    check("AliCentroAV", true);
    spin("Transparencia", 10);
    spin("tamaCorpo", 15);
    spin("grosorItems", 0);
    spin("radiusItems", 12);
    formkit::ChooseValue(*editor.find<QComboBox>(QStringLiteral("borderItems")), QStringLiteral("dotted"));
    formkit::ChooseValue(*editor.find<QComboBox>(QStringLiteral("backRepeatCabeNote1")), QStringLiteral("no-repeat"));
    editor.find<QComboBox>(QStringLiteral("posOrienta"))->setCurrentIndex(0);
    // Neither colour reads the same backwards: 255, 128, 0 is ff8000, and with red and blue
    // swapped it would be 0080ff. A mix-up of the channels therefore shows in the stylesheet.
    editor.find<formkit::ColorButton>(QStringLiteral("fondoLetreiro"))->setButtonColor(shell::RgbToColor(255, 128, 0));
    editor.find<formkit::ColorButton>(QStringLiteral("tooltipfondo"))->setButtonColor(shell::RgbToColor(0, 0, 128));
}

// The default stylesheets are compared first, because the flip changes the same editor and nothing
// sets it back.
TEST_F(GravadoraTest, StylesheetsWithTheDefaultsAndWithEverySwitchFlipped)
{
    newActivity("GRAVADORA");
    testsupport::ExpectGolden(QStringLiteral("plexonGravadora.default.css"), server::gravadora::PageCss(*m_editor));
    testsupport::ExpectGolden(QStringLiteral("plexonNavBar.default.css"),
                              server::wall::NavBarCss(*m_editor, server::gravadora::RecorderShell()));
    flipEverySwitch(*m_editor);
    testsupport::ExpectGolden(QStringLiteral("plexonGravadora.flipped.css"), server::gravadora::PageCss(*m_editor));
}

// The page script's settings carry the editor's texts as script strings, whatever they hold.
TEST_F(GravadoraTest, TheScriptSettingsHoldTheEditorsTextsAsScriptStrings)
{
    newActivity("GRAVADORA");
    // The closing script tag could end a script block early, and the quotes could end a string.
    setText("txtProfesorado", QStringLiteral("Mestra </script><b>\"x\"</b>"));
    // The backslash comes last on purpose: left as it is, it would escape the quote that closes
    // the string.
    setText("txtComentario", QStringLiteral("Comenta 'isto'\\"));
    click("ckbFullScreen");
    testsupport::ExpectGolden(QStringLiteral("settings.public.js"), server::gravadora::ScriptSettings(*m_editor));
    click("LPublic");
    click("Individual");
    // The settings come as a list of lines; joined, they can be searched with one call. Now that
    // the list is private and Individual is on, open and answers must turn false and ownList true.
    const QString settings = server::gravadora::ScriptSettings(*m_editor).join(QLatin1Char('\n'));
    EXPECT_TRUE(settings.contains(QStringLiteral("    open: false,"))) << settings.toStdString();
    EXPECT_TRUE(settings.contains(QStringLiteral("ownList: true,")));
    EXPECT_TRUE(settings.contains(QStringLiteral("answers: false,")));
}

TEST_F(GravadoraTest, APublishedSiteHoldsItsFilesAndARepublishedOneKeepsItsRecordings)
{
    newActivity("GRAVADORA");
    useUsersFolder();
    const QString site = publish("GRAVADORA", QStringLiteral("Voces"));
    // The third line names the kind of page. value(2) gives an empty string for a shorter file, so
    // the check fails instead of reading past the end.
    EXPECT_EQ(servertest::readLines(site + QStringLiteral("index.php")).value(2), QStringLiteral("PlexonGravadora"));
    for (const char *file : {"plexonFiles/js/jquery.js", "js/plexonGravadora.js", "css/plexonGravadora.css",
                             "css/plexonNavBar.css", "php/plexonXML.php", "php/plexonWRCTupload.php",
                             "php/plexonRecorder.php", "php/plexonPublic.php", "php/cfgUsu.php",
                             "php/plexonAjaxLogin.php", "php/plexonWall.php", "php/plexonGuard.php"})
        EXPECT_TRUE(QFileInfo(site + QString::fromLatin1(file)).isFile()) << file;
    // The bar has its stylesheet on the site but no script file of its own.
    EXPECT_FALSE(QFileInfo::exists(site + QStringLiteral("js/plexonNavBar.js")));
    EXPECT_TRUE(readText(site + QStringLiteral("php/plexonPublic.php")).contains(QStringLiteral("plx_rec_print_jobs([]);")));
    // phpLint returns an empty string for a file PHP can parse, otherwise the text that the
    // failure then prints.
    for (const QString &file : QDir(site + QStringLiteral("php")).entryList({QStringLiteral("*.php")}))
        EXPECT_EQ(servertest::phpLint(site + QStringLiteral("php/") + file), QString()) << file.toStdString();

    // A recording and the shared file that lists it stay when the page is published again.
    const QString settings = readText(site + QStringLiteral("php/cfgUsu.php"));
    // Captures the data file's path from the settings. The same expression reads them again after
    // the second publishing, so both paths are found in one way.
    const QRegularExpression file(QStringLiteral("define\\(\"xmlFile\",\"([^\"]+)\"\\);"));
    const QString data = file.match(settings).captured(1);
    ASSERT_TRUE(data.startsWith(QStringLiteral("plexonWorkFiles/Voces_"))) << settings.toStdString();
    // These two files play the part of what a class leaves on the site between two publishings:
    // the list, and a recording beside it.
    testsupport::writeFile(site + data, "<files/>");
    testsupport::writeFile(QFileInfo(site + data).path() + QStringLiteral("/ana202435972.ogg"), "OggS");
    publish("GRAVADORA", QStringLiteral("Voces"), true);
    // The path has to be the very same one. With a new token in it the page would look in another
    // folder, and the old recordings, though still on the disk, would be gone from the list.
    EXPECT_EQ(file.match(readText(site + QStringLiteral("php/cfgUsu.php"))).captured(1), data);
    EXPECT_EQ(readText(site + data), QStringLiteral("<files/>"));
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(site + data).path() + QStringLiteral("/ana202435972.ogg")));
}

} // namespace
