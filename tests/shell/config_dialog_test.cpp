// The configuration dialog, driven through its handlers on a copy of the
// installation: what it shows from the settings file, the file it writes, the
// language it leaves behind and the preview server it switches.

#include "formkit/widgets.h"
#include "shell/config_dialog.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/php_server.h"
#include "support/doubles.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

using testsupport::Ask;
using testsupport::readFile;
using testsupport::writeFile;

const QByteArray settingsHead = "PLEXON CONFIGURACION\n"
                                "=======x==x=========\n";

// Lines 3 to 24 of a file whose colours, font and statement lines the tests
// keep unchanged.
const QByteArray settingsMiddle = "=====CORES======\n"
                                  "FondoR=240\n"
                                  "FondoG=248\n"
                                  "FondoB=255\n"
                                  "SeleccionR=255\n"
                                  "SeleccionG=204\n"
                                  "SeleccionB=0\n"
                                  "BotonR=0\n"
                                  "BotonG=102\n"
                                  "BotonB=204\n"
                                  "FonteR=10\n"
                                  "FonteG=20\n"
                                  "FonteB=30\n"
                                  "=ENUNCIADO======\n"
                                  "Fonte: Georgia, Serif\n"
                                  "Taman: 3\n"
                                  "Aline: 2\n"
                                  "Negri: S\n"
                                  "Itali: N\n"
                                  "============\n"
                                  "Inicio=1\n"
                                  "============\n";

const QByteArray recentLines = "TR1:/home/ana/sopa.plx\n"
                               "TR2:/home/ana/test.plx\n"
                               "\n"
                               "\n"
                               "\n";

// Gives each test its own copy of the program folder and a new dialog. The dialog is a member and
// so is built before SetUp() runs, that is, before the language files below exist; tests that look
// at translated texts therefore translate the forms or call FormShow() first.
class ConfigDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        // These globals outlive a test, so values left by an earlier save are cleared before the
        // next one is checked.
        shell::ProgramFolder = m_program.path();
        shell::ServerFolder.clear();
        shell::ServerHost.clear();
        shell::ServerType.clear();
        shell::ServerPort.clear();
        // Three languages whose texts tell them apart.
        writeLanguage("parametro.idi", {"imaxes", "TabSCO", "MErroGravar"});
        // A text belongs to the key on the same line of parametro.idi: the second line here is the
        // text of TabSCO. The two dashes and the blank are the three bytes the dialog cuts off for
        // its labels.
        writeLanguage("english.idi", {"Images", "-- Folder", "Not written"});
        writeLanguage("francais.idi", {"Photos", "-- Dossier", "Non écrit"});
        writeLanguage("galego.idi", {"Imaxes", "-- Cartafol", "Non gravado"});
        // The keys and the language come from the files just written, so both calls must follow
        // them. Tests start in English, letter I.
        shell::LoadUiKeys();
        shell::SelectLanguage(QStringLiteral("I"));
        shell::ClearStartFolders();
    }

    // A save can leave a preview server running in the shell, which would carry over into the next
    // test.
    void TearDown() override { shell::StopPhpServer(); }

    void writeLanguage(const char *file, const QStringList &lines)
    {
        ASSERT_TRUE(writeFile(m_program.file(QStringLiteral("BaseConfig/") + file),
                              (lines.join('\n') + '\n').toUtf8()));
    }

    QString settingsPath() const { return m_program.file(QStringLiteral("plexon.cfg")); }
    void writeSettings(const QByteArray &bytes) { ASSERT_TRUE(writeFile(settingsPath(), bytes)); }
    QByteArray settings() const { return readFile(settingsPath()); }

    static QByteArray fullFile(const QByteArray &language, const QByteArray &folders,
                               const QByteArray &tail)
    {
        return settingsHead + "Idioma=" + language + "\n" + settingsMiddle + folders + recentLines +
               tail;
    }

    template<class T>
    T *component(const char *name)
    {
        T *found = m_dialog.find<T>(QString::fromLatin1(name));
        // A fatal assertion can be used only in functions that return void, so a missing component
        // is reported with its name and the null pointer is still returned.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Declared before the dialog, so that the folder is removed after the dialog is destroyed.
    testsupport::ProgramFolderCopy m_program;
    shell::TConfigurarW m_dialog;
};

const QByteArray folders = "Serve: /srv/www\n"
                           "JPG: /home/ana/fotos\n"
                           "AU: \n"
                           "PLX: \n"
                           "HTML: \n";
const QByteArray externalTail = "Europe/Lisbon\n"
                                "example.org\n"
                                "serverType:2\n"
                                "serverPort:8500\n";

TEST_F(ConfigDialogTest, ShowsTheFileAndWritesItBackByteForByte)
{
    // The interface speaks the file's language, as after a start.
    shell::SelectLanguage(QStringLiteral("F"));
    const QByteArray file = fullFile("F", folders, externalTail);
    writeSettings(file);

    m_dialog.FormShow();

    const shell::SettingsValues shown = m_dialog.values();
    EXPECT_EQ(component<formkit::RadioGroup>("ConfiIdioma")->itemIndex(), 6);
    // The three lines of a colour become one value with red in the lowest byte: 240 + 63488 +
    // 16711680 = 16775408, or 0xFFF8F0.
    EXPECT_EQ(shown.backgroundColor, 240 + 248 * 256 + 255 * 65536);
    EXPECT_EQ(shown.textColor, 10 + 20 * 256 + 30 * 65536);
    EXPECT_EQ(component<QComboBox>("FonteEnunciado")->currentText(), "Georgia, Serif");
    EXPECT_EQ(component<formkit::RadioGroup>("AlineaEnunciado")->itemIndex(), 2);
    EXPECT_EQ(component<QComboBox>("TamaEnunciado")->currentIndex(), 3);
    EXPECT_EQ(component<formkit::DirectoryEdit>("DirectorioGardar")->text(), "/srv/www");
    EXPECT_EQ(component<formkit::DirectoryEdit>("DirectorioIma")->text(), "/home/ana/fotos");
    EXPECT_EQ(component<QLineEdit>("TimeZone")->text(), "Europe/Lisbon");
    EXPECT_EQ(component<QLineEdit>("n_localhost")->text(), "example.org");
    EXPECT_EQ(component<QSpinBox>("servPort")->value(), 8500);
    // isHidden() looks at the widget's own state, so it answers correctly although the dialog is
    // not on the screen; isVisible() would need the whole window to be shown.
    EXPECT_FALSE(component<QGroupBox>("gExterno")->isHidden());
    EXPECT_TRUE(component<QGroupBox>("gInterno")->isHidden());
    // The built-in server is chosen in the file only; its group shares the external one's place.
    EXPECT_FALSE(component<formkit::RadioGroup>("RadioServer")->button(1)->isEnabled());
    EXPECT_EQ(component<QGroupBox>("gInterno")->geometry(),
              component<QGroupBox>("gExterno")->geometry());
    // "TabSCO" from its fourth byte on, trimmed, in the interface's language.
    EXPECT_EQ(component<QLabel>("Label1")->text(), "Dossier");
    EXPECT_EQ(component<QLabel>("Label2")->text(), "Dossier");

    m_dialog.BConfigGravarClick();

    // Equality of the whole file covers the parts the checks above leave out, such as the
    // separator lines, the recent projects and the trailing blanks.
    EXPECT_EQ(settings(), file);
    EXPECT_EQ(m_dialog.closeResult(), QDialog::Accepted);
    EXPECT_TRUE(testsupport::scriptedDialogs().asked().isEmpty());
}

TEST_F(ConfigDialogTest, WritesWhatTheControlsHoldAndKeepsTheRecentList)
{
    writeSettings(fullFile("F", folders, externalTail));
    m_dialog.FormShow();

    // Starting from the values shown and changing a few fields means that a difference in the file
    // comes from one of these fields.
    shell::SettingsValues changed = m_dialog.values();
    changed.language = QStringLiteral("G");
    changed.textColor = 1 + 2 * 256 + 3 * 65536;
    changed.alignment = 3;
    changed.bold = false;
    changed.soundFolder = QStringLiteral("/home/ana/sons");
    // A host of nothing but blanks is written as localhost.
    changed.host = QStringLiteral("   ");
    changed.serverType = 0;
    m_dialog.setValues(changed);
    m_dialog.BConfigGravarClick();

    QByteArray middle = settingsMiddle;
    // replace() does nothing when its pattern is not found, so the patterns must repeat the
    // constant exactly; otherwise the old lines would be expected.
    middle.replace("FonteR=10\nFonteG=20\nFonteB=30\n", "FonteR=1\nFonteG=2\nFonteB=3\n");
    middle.replace("Aline: 2\nNegri: S\n", "Aline: 3\nNegri: N\n");
    QByteArray newFolders = folders;
    newFolders.replace("AU: \n", "AU: /home/ana/sons\n");
    // The port keeps its 8500 although no server is chosen, and the recent projects come back as
    // they were read.
    EXPECT_EQ(settings(), settingsHead + "Idioma=G\n" + middle + newFolders + recentLines +
                              "Europe/Lisbon\nlocalhost\nserverType:0\nserverPort:8500\n");
}

TEST_F(ConfigDialogTest, ALongFolderPathSurvivesASave)
{
    // One slash and 299 letters make 300 bytes, more than the 255 that a length held in a single
    // byte can count. The check after it makes sure of the size in UTF-8, the form the file
    // stores.
    const QString longFolder = "/" + QString(299, QLatin1Char('d'));
    ASSERT_EQ(longFolder.toUtf8().size(), 300);
    const QByteArray withLongPath =
        QByteArray(folders).replace("JPG: /home/ana/fotos", "JPG: " + longFolder.toUtf8());
    const QByteArray file = fullFile("I", withLongPath, externalTail);
    writeSettings(file);

    m_dialog.FormShow();
    EXPECT_EQ(component<formkit::DirectoryEdit>("DirectorioIma")->text(), longFolder);
    m_dialog.BConfigGravarClick();

    EXPECT_EQ(settings(), file);
}

TEST_F(ConfigDialogTest, AShortFileKeepsTheDialogsOwnValuesAndIsWrittenWhole)
{
    // Lines 0 to 36: no server type and port.
    writeSettings(fullFile("I", folders, "Europe/Lisbon\nexample.org\n"));

    m_dialog.FormShow();
    EXPECT_EQ(component<formkit::RadioGroup>("RadioServer")->itemIndex(), 0);
    EXPECT_EQ(component<QSpinBox>("servPort")->value(), 8437);
    m_dialog.BConfigGravarClick();

    const QList<QByteArray> lines = settings().split('\n');
    // Splitting after the last line feed yields one more, empty piece, hence 40 for 39 lines.
    ASSERT_EQ(lines.size(), 40); // 39 lines, each ended by a line feed
    EXPECT_EQ(lines[37], "serverType:0");
    EXPECT_EQ(lines[38], "serverPort:8437");
    EXPECT_EQ(lines[35], "Europe/Lisbon");

    // Lines 0 to 34 only: the time zone and host keep the dialog's values.
    shell::TConfigurarW fresh;
    // A second dialog is needed because the first one already holds Europe/Lisbon and example.org;
    // lines that are absent leave a control as it is, so its defaults could no longer be seen.
    writeSettings(fullFile("I", folders, ""));
    fresh.FormShow();
    EXPECT_EQ(fresh.values().timeZone, "Europe/Madrid");
    EXPECT_EQ(fresh.values().host, "localhost");
}

TEST_F(ConfigDialogTest, CloseBringsBackTheTextsShownAndSaveSwitchesEveryForm)
{
    writeSettings(fullFile("I", folders, externalTail));
    // The label bears the name of a language key, and that is how its text shows which language
    // the dialog speaks.
    auto *pictures = component<QLabel>("imaxes");
    shell::TranslateForms();
    ASSERT_EQ(pictures->text(), "Images");

    m_dialog.FormShow();
    component<formkit::RadioGroup>("ConfiIdioma")->setItemIndex(6); // French, as a click
    // The dialog speaks the choice; the interface keeps its language.
    EXPECT_EQ(pictures->text(), "Photos");
    EXPECT_EQ(shell::UiText(QStringLiteral("imaxes")), "Images");
    // Closing has to undo the preview of the language, in the label as well as in the choice,
    // without touching the file.
    m_dialog.BConfigPecharClick();

    EXPECT_EQ(shell::UiText(QStringLiteral("imaxes")), "Images");
    EXPECT_EQ(pictures->text(), "Images");
    EXPECT_EQ(shell::CurrentLanguageLetter(), "I");
    EXPECT_EQ(m_dialog.closeResult(), QDialog::Rejected);
    EXPECT_TRUE(settings().contains("Idioma=I\n"));

    m_dialog.FormShow();
    component<formkit::RadioGroup>("ConfiIdioma")->setItemIndex(6);
    m_dialog.BConfigGravarClick();

    EXPECT_EQ(pictures->text(), "Photos");
    EXPECT_EQ(shell::CurrentLanguageLetter(), "F");
    EXPECT_TRUE(settings().contains("Idioma=F\n"));
}

TEST_F(ConfigDialogTest, SavingKeepsTheInterfaceLanguageUnlessOneIsChosenInTheDialog)
{
    // The file says Galician while the interface is switched to English, so the test can tell
    // which of the two the dialog follows.
    writeSettings(fullFile("G", folders, externalTail));
    // The language menu switches to English without writing the file.
    shell::ChooseLanguage(QStringLiteral("I"));

    // The interface's language is ticked, and a colour changed and saved keeps it,
    // in the interface and in the file the next start reads.
    m_dialog.FormShow();
    auto *languages = component<formkit::RadioGroup>("ConfiIdioma");
    EXPECT_EQ(languages->itemIndex(), shell::FindLanguage(QStringLiteral("I"))->dialogIndex);
    // A change that has nothing to do with the language, so that a save happens without a choice
    // of language.
    component<formkit::ColorButton>("FondoMostra")->setButtonColor(0x00FF00);
    m_dialog.BConfigGravarClick();
    EXPECT_EQ(m_dialog.closeResult(), QDialog::Accepted);
    EXPECT_EQ(shell::CurrentLanguageLetter(), "I");
    EXPECT_EQ(shell::UiText(QStringLiteral("imaxes")), "Images");
    EXPECT_EQ(component<QLabel>("imaxes")->text(), "Images");
    EXPECT_TRUE(settings().contains("Idioma=I\n")) << settings().toStdString();

    // Chosen in the dialog, the language is the teacher's choice for the interface too.
    m_dialog.FormShow();
    // Clicks the real button, the way a user makes the choice, where the step before merely let
    // FormShow() tick one.
    languages->button(shell::FindLanguage(QStringLiteral("G"))->dialogIndex)->click();
    m_dialog.BConfigGravarClick();
    EXPECT_EQ(shell::CurrentLanguageLetter(), "G");
    EXPECT_EQ(component<QLabel>("imaxes")->text(), "Imaxes");
    EXPECT_TRUE(settings().contains("Idioma=G\n"));
}

TEST_F(ConfigDialogTest, ExternalOrNoServerSetsTheServerValues)
{
    writeSettings(fullFile("I", folders, externalTail));
    m_dialog.FormShow();
    shell::SettingsValues external = m_dialog.values();
    // Blanks around the folder and the host are trimmed for the values the shell uses, while the
    // host line of the file keeps them.
    external.serverFolder = QStringLiteral("  /srv/www  ");
    external.host = QStringLiteral(" example.org ");
    m_dialog.setValues(external);
    m_dialog.BConfigGravarClick();

    EXPECT_EQ(shell::ServerFolder, "/srv/www");
    EXPECT_EQ(shell::ServerHost, "example.org");
    EXPECT_EQ(shell::ServerType, "2");
    EXPECT_EQ(shell::ServerPort, "8500");
    // The host as typed goes to the file.
    EXPECT_TRUE(settings().contains("\n example.org \nserverType:2\n"));

    m_dialog.FormShow();
    shell::SettingsValues external2 = m_dialog.values();
    // With type 2 still chosen, an empty folder must replace the /srv/www left by the first save.
    external2.serverFolder.clear();
    m_dialog.setValues(external2);
    m_dialog.BConfigGravarClick();
    EXPECT_EQ(shell::ServerFolder, QString());

    m_dialog.FormShow();
    shell::SettingsValues none = m_dialog.values();
    // Type 0 empties the folder and the host, but the type itself is kept as the text "0".
    none.serverType = 0;
    m_dialog.setValues(none);
    m_dialog.BConfigGravarClick();
    EXPECT_EQ(shell::ServerFolder, QString());
    EXPECT_EQ(shell::ServerHost, QString());
    EXPECT_EQ(shell::ServerType, "0");
    // None of the three saves above may start a program, since types 2 and 0 do not use the
    // built-in server.
    EXPECT_TRUE(testsupport::recordingLauncher().launches().isEmpty());
}

// A port the dialog's port field accepts and nothing listens on.
quint16 freeDialogPort()
{
    // Tries 8990 down to 8002 and returns 0 if all are taken. The probe is local to the loop body,
    // so its destructor closes the socket on return and the port is free again for the test.
    for (quint16 port = 8990; port > 8001; --port) {
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port))
            return port;
    }
    return 0;
}

TEST_F(ConfigDialogTest, InternalServerIsRestartedOnEverySave)
{
    const QByteArray port = QByteArray::number(freeDialogPort());
    writeSettings(fullFile("I", folders,
                           "Europe/Madrid\nlocalhost\nserverType:1\nserverPort:" + port + "\n"));

    // The first round starts the server; the second finds the same settings and must still stop it
    // and start another.
    for (int save = 0; save < 2; ++save) {
        m_dialog.FormShow();
        ASSERT_EQ(m_dialog.values().serverType, 1);
        m_dialog.BConfigGravarClick();
    }

    const auto launches = testsupport::recordingLauncher().launches();
    ASSERT_EQ(launches.size(), 2);
    EXPECT_EQ(launches[0].program, "php");
    // The web folder and the router script are given relative to the working directory, so the
    // command is right only together with the program folder checked next.
    EXPECT_EQ(launches[0].arguments,
              QStringList({"-S", "localhost:" + QString::fromLatin1(port), "-t", "www/",
                           "Arquivos/preview/router.php"}));
    EXPECT_EQ(launches[0].workingDir, m_program.path());
    // The first process was stopped by the second save and just the second one is left running.
    EXPECT_FALSE(launches[0].running);
    EXPECT_TRUE(launches[1].running);
    EXPECT_EQ(shell::ServerFolder, m_program.path() + "/www/");
    // For the built-in server the host includes the port, unlike the external one, whose port is
    // held in ServerPort alone. The folder is absolute and ends in a slash.
    EXPECT_EQ(shell::ServerHost, "localhost:" + QString::fromLatin1(port));
}

TEST_F(ConfigDialogTest, AServerThatCannotStartIsReportedAndTheDialogStaysOpen)
{
    const QByteArray port = QByteArray::number(freeDialogPort());
    const QByteArray file =
        fullFile("I", folders, "Europe/Madrid\nlocalhost\nserverType:1\nserverPort:" + port + "\n");
    writeSettings(file);
    // Makes the recording launcher fail as if the program were absent, so the test does not depend
    // on what is installed.
    testsupport::recordingLauncher().setStartError(QStringLiteral("php: not found"));
    bool saved = false;
    m_dialog.setSavedHandler([&saved] { saved = true; });
    // A marker: a later step of the save gives the dialogs their folders and would overwrite it.
    // If it survives, the save stopped at the failed start.
    shell::MainFileDialog(QStringLiteral("AbreJPG")).initialDir = QStringLiteral("/kept");

    m_dialog.FormShow();
    m_dialog.BConfigGravarClick();

    EXPECT_EQ(testsupport::scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_FALSE(saved);
    // No result at all, neither accepted nor rejected, means that the dialog is still open.
    EXPECT_FALSE(m_dialog.closeResult().has_value());
    EXPECT_EQ(settings(), file); // written before the server step
    // The steps after the failed start did not run.
    EXPECT_EQ(shell::MainFileDialog(QStringLiteral("AbreJPG")).initialDir, "/kept");
}

TEST_F(ConfigDialogTest, AFileThatCannotBeWrittenIsReportedAndNothingElseChanges)
{
    writeSettings(fullFile("I", folders, externalTail));
    m_dialog.FormShow();
    // The file disappears after the dialog has read it. The save does not create it anew but
    // reports that it could not write.
    ASSERT_TRUE(QFile::remove(settingsPath()));
    // Differs from the type 2 in the dialog, so a save that went on to the server step would be
    // noticed.
    shell::ServerType = QStringLiteral("0");

    m_dialog.BConfigGravarClick();

    // The message is the text of the key MErroGravar in the interface's language, followed by the
    // path.
    EXPECT_EQ(testsupport::scriptedDialogs().texts(Ask::Error),
              QStringList("Not written: " + settingsPath()));
    EXPECT_EQ(shell::ServerType, "0");
    EXPECT_FALSE(m_dialog.closeResult().has_value());
}

TEST_F(ConfigDialogTest, SaveGivesEveryDialogTheFolderOfItsGroup)
{
    const QString pictures = m_program.file(QStringLiteral("Imaxes"));
    // This folder must really exist, since a save passes on existing folders and empties the
    // dialogs of the others. The sound folder below is left uncreated for that second case.
    QDir().mkpath(pictures);
    writeSettings(fullFile("I", folders, externalTail));
    // Gives the sound dialogs a folder beforehand; if they were empty from the start, the clearing
    // could not be seen.
    for (const QString &name : shell::SoundDialogNames())
        shell::MainFileDialog(name).initialDir = QStringLiteral("/before");

    m_dialog.FormShow();
    shell::SettingsValues chosen = m_dialog.values();
    chosen.pictureFolder = pictures;
    chosen.soundFolder = m_program.file(QStringLiteral("missing"));
    // The blanks around the path are trimmed before the dialogs get it.
    chosen.projectFolder = " " + m_program.path() + " ";
    m_dialog.setValues(chosen);
    m_dialog.BConfigGravarClick();

    for (const QString &name : shell::PictureDialogNames())
        EXPECT_EQ(shell::MainFileDialog(name).initialDir, pictures) << name.toStdString();
    // A folder that does not exist clears its dialogs, every one of them.
    for (const QString &name : shell::SoundDialogNames() + shell::PageDialogNames())
        EXPECT_EQ(shell::MainFileDialog(name).initialDir, QString()) << name.toStdString();
    // Expects the path without the surrounding blanks, which shows that the trimming comes before
    // the check that the folder exists.
    for (const QString &name : shell::ProjectDialogNames())
        EXPECT_EQ(shell::MainFileDialog(name).initialDir, m_program.path()) << name.toStdString();
    // The missing folder is still written to the file.
    EXPECT_TRUE(settings().contains("\nAU: " + chosen.soundFolder.toUtf8() + "\n"));
}

TEST_F(ConfigDialogTest, ButtonsClearTheirFolderAndTheQuestionMarkOpensTheZoneList)
{
    // Pairs each handler with the one field it has to clear; a handler wired to another field
    // leaves its own text standing and fails.
    const struct
    {
        void (shell::TConfigurarW::*click)();
        const char *edit;
    } cases[] = {
        {&shell::TConfigurarW::SpeedButton10Click, "DirectorioIma"},
        {&shell::TConfigurarW::SpeedButton1Click, "DirectorioSon"},
        {&shell::TConfigurarW::SpeedButton2Click, "DirectorioPlx"},
        {&shell::TConfigurarW::SpeedButton3Click, "DirectorioHTML"},
        {&shell::TConfigurarW::SpeedButton4Click, "DirectorioGardar"},
    };
    for (const auto &c : cases) {
        auto *edit = component<formkit::DirectoryEdit>(c.edit);
        // The field is filled first, because most of them could be empty already and a handler
        // that does nothing would pass.
        edit->setText(QStringLiteral("/somewhere"));
        (m_dialog.*c.click)();
        EXPECT_EQ(edit->text(), QString()) << c.edit;
    }

    m_dialog.SpeedButton5Click();
    // The recording browser stores the address instead of opening it, so the test needs neither a
    // browser nor a network.
    EXPECT_EQ(testsupport::recordingBrowser().opened(),
              QList<QUrl>({QUrl(shell::TConfigurarW::TimeZoneReferenceAddress())}));
}

TEST(ConfigDialogWindow, DragsWithinTheMainWindow)
{
    QWidget main;
    // With 1000 by 700 the limits are 980 across and 680 down.
    main.resize(1000, 700);
    shell::TConfigurarW dialog(&main);
    QDialog *window = dialog.window();
    window->move(100, 100);

    dialog.Image2MouseMove(50, 50); // not dragging: nothing moves
    EXPECT_EQ(window->pos(), QPoint(100, 100));

    // Pressing stores just the horizontal grip, 10. Moving to (30, 5) then gives 100 + 30 - 10 =
    // 120 across and 100 + 5 = 105 down.
    dialog.Image2MouseDown(10);
    dialog.Image2MouseMove(30, 5);
    EXPECT_EQ(window->pos(), QPoint(120, 105));
    // Neither edge may pass the main window's size less 20.
    dialog.Image2MouseMove(900, 600);
    // The move would lead to 120 + 900 - 10 = 1010 across and 105 + 600 = 705 down. Both are past
    // their limits, so the window stays where it was instead of stopping at the edge.
    EXPECT_EQ(window->pos(), QPoint(120, 105));
    dialog.Image2MouseUp();
    // After the release, movements are ignored again, as before the press.
    dialog.Image2MouseMove(20, 20);
    EXPECT_EQ(window->pos(), QPoint(120, 105));
}

TEST_F(ConfigDialogTest, ShowModalReadsTheFileFirst)
{
    writeSettings(fullFile("F", folders, externalTail));
    QString zoneWhenShown;
    // Stands in for the modal loop: the function runs at the moment the dialog would be open,
    // reads the field and closes the dialog through its own handler.
    testsupport::scriptedDialogs().answerModal([&](QDialog &) {
        zoneWhenShown = component<QLineEdit>("TimeZone")->text();
        m_dialog.BConfigPecharClick();
        return int(QDialog::Rejected);
    });

    EXPECT_EQ(m_dialog.showModal(), QDialog::Rejected);

    // A new dialog holds Europe/Madrid, so Lisbon here proves that the file was read before the
    // dialog opened and not after.
    EXPECT_EQ(zoneWhenShown, "Europe/Lisbon");
    EXPECT_EQ(testsupport::scriptedDialogs().texts(Ask::Modal), QStringList("ConfigurarW"));
}

} // namespace
