/*
 * Drives the font picker and the store of installed web fonts, finding its widgets by name and
 * calling its handlers directly. CurrentFont goes in before FormShow, which selects the kind and
 * the entry; accepting or cancelling then writes the result to the global ChosenFont. A web font
 * is passed around as "[woff]_" plus the name of its folder in the store, a web-safe font as its
 * plain font list. engadirFonteClick starts an entry mode for giving files, and buGardaNFClick
 * installs them. Answers to questions and dialogs are queued in scriptedDialogs before the call
 * that asks.
 */
#include "formkit/widgets.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace shell;
using testsupport::Ask;
using testsupport::readFile;
using testsupport::scriptedDialogs;
using testsupport::writeFile;

namespace {

// Keeps the comparisons independent of the order in which the picker or the file system lists
// names.
QStringList sortedNames(QStringList list)
{
    list.sort();
    return list;
}

// Hidden files are included, so a leftover of an installation would show up in the comparison.
QStringList filesIn(const QString &folder)
{
    return sortedNames(QDir(folder).entryList(QDir::Files | QDir::Hidden));
}

// Gives each test its own program folder, an emptied store and known interface texts. The three
// replaced globals are put back in TearDown, because other tests in the same process share them.
class FontPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        ASSERT_TRUE(m_sources.isValid());
        m_savedFolder = ProgramFolder;
        m_savedKeys = UiKeys;
        m_savedTexts = UiTexts;
        ProgramFolder = m_program.path();
        // The two lists run in parallel: the text at an index belongs to the key at the same
        // index. The tests below compare whole messages built from these texts, such as "Replace?
        // Lato".
        UiKeys = QStringList{"Reemplazar", "MBorraT", "EscribaDatos", "MErroCopia"};
        UiTexts = QStringList{"Replace?", "Delete", "Name?", "Cannot copy"};
        // This has to come after ProgramFolder is set, since the store's path is built from it.
        store = WebFontStore();
        // The starter fonts of the installation stay only where a test looks at them.
        if (!keepsStarterFonts()) {
            // Only folders are removed. The file .gitkeep stays in the store, and the installation
            // test counts on finding it.
            for (const QString &font : QDir(store).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                ASSERT_TRUE(QDir(store + "/" + font).removeRecursively()) << font.toStdString();
            }
        }
        src = m_sources.path() + "/";
        // No font has this value, so a test can tell whether accepting or cancelling wrote a new
        // one.
        ChosenFont = "stale";
        ProjectSaved = 1;
    }

    void TearDown() override
    {
        ProgramFolder = m_savedFolder;
        UiKeys = m_savedKeys;
        UiTexts = m_savedTexts;
    }

    // SetUp asks this rather than a constructor, where a derived fixture's override would not yet
    // be in effect.
    virtual bool keepsStarterFonts() const { return false; }

    // Writes a font straight into the store without the picker. Its files begin with "old " and
    // those from source() with "new ", so the content tells which of the two a stored file came
    // from.
    void install(const QString &name, const QStringList &files)
    {
        for (const QString &file : files)
            ASSERT_TRUE(writeFile(store + "/" + name + "/" + file, "old " + file.toUtf8()));
    }

    // Writes a file outside the store, as the user would have it, and returns its full path.
    // EXPECT is used because the ASSERT macros cannot be used in a function that returns a value.
    QString source(const QString &name)
    {
        EXPECT_TRUE(writeFile(src + name, "new " + name.toUtf8()));
        return src + name;
    }

    // Looks up one of the picker's widgets by name and type. A wrong name or type is recorded as a
    // failure that shows the name.
    template<class T>
    static T *part(TselecionaFonteW &picker, const char *name)
    {
        T *found = picker.find<T>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static FontFileEdit *edit(TselecionaFonteW &picker, const char *name)
    {
        return part<FontFileEdit>(picker, name);
    }
    static QString selected(TselecionaFonteW &picker)
    {
        return part<QLineEdit>(picker, "SelectedFont")->text();
    }
    // 0 is the web-safe kind and 1 the web font kind.
    static int kind(TselecionaFonteW &picker)
    {
        return part<formkit::RadioGroup>(picker, "Fonte")->itemIndex();
    }
    // A label is struck out when the selected font has no file of that sort. The names differ in
    // case, "LaSvg" beside "laWoff", and have to be given as they are.
    static bool struck(TselecionaFonteW &picker, const char *label)
    {
        return part<QLabel>(picker, label)->font().strikeOut();
    }
    static QStringList listed(TselecionaFonteW &picker)
    {
        auto *list = part<QComboBox>(picker, "fontesWoff");
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        return names;
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_sources;
    QString m_savedFolder;
    QStringList m_savedKeys, m_savedTexts;
    QString store, src;
};

} // namespace

TEST_F(FontPickerTest, TheStoreIsTheInstallationsWoffFolder)
{
    EXPECT_TRUE(QFileInfo(store).isDir());
    // ProgramFolder ends with a slash, so names are appended to it directly, while store has none
    // at its end.
    EXPECT_EQ(store, ProgramFolder + "Arquivos/woff");
    TselecionaFonteW picker;
    picker.LoadWebFontList();
    EXPECT_TRUE(listed(picker).isEmpty());
}

class StarterFontsTest : public FontPickerTest
{
protected:
    bool keepsStarterFonts() const override { return true; }
};

// The installation ships open fonts, each with its licence; the picker shows
// the font's own file, not the files of its further letters beside it.
TEST_F(StarterFontsTest, ThePickerListsTheStarterStore)
{
    TselecionaFonteW picker;
    picker.LoadWebFontList();
    // Must match the installed folders exactly and stay in sorted order, so a font added to or
    // taken from the installation needs a change here too.
    const QStringList starter = {"Atkinson Hyperlegible", "Lato", "Lobster", "Merriweather",
                                 "Montserrat", "Open Sans", "OpenDyslexic", "Roboto"};
    ASSERT_EQ(sortedNames(listed(picker)), starter);
    auto *list = part<QComboBox>(picker, "fontesWoff");
    for (const QString &name : starter) {
        list->setCurrentIndex(list->findText(name));
        // The handler is called directly, so the test does not depend on whether changing the
        // index from code triggers it.
        picker.fontesWoffChange();
        EXPECT_EQ(selected(picker), "[woff]_" + name);
        // Roboto, for one, also holds Roboto.latin-ext.woff and Roboto.cyrillic.woff; the field
        // has to show Roboto.woff, the file named like the folder.
        EXPECT_EQ(edit(picker, "fileWoff")->text(), name + ".woff");
        EXPECT_EQ(edit(picker, "fileLicense")->text(), "LICENSE.txt");
        EXPECT_FALSE(struck(picker, "laWoff")) << name.toStdString();
        EXPECT_TRUE(struck(picker, "laEot")) << name.toStdString();
        EXPECT_TRUE(readFile(store + "/" + name + "/LICENSE.txt").contains("Open Font License")) << name.toStdString();
    }
    // Galician, Romanian and Russian letters where the font has them.
    for (const char *file : {"Roboto/Roboto.latin-ext.woff", "Roboto/Roboto.cyrillic.woff",
                             "Atkinson Hyperlegible/Atkinson Hyperlegible.latin-ext.woff"})
        EXPECT_TRUE(QFileInfo::exists(store + "/" + file)) << file;
}

TEST_F(FontPickerTest, WebSafeValuesAreSelectedExactly)
{
    // current is the value handed to the picker, item the index expected in the web-safe group,
    // and accepted what ChosenFont holds after accepting.
    struct Case
    {
        QString current;
        int item;
        QString accepted;
    };
    const Case cases[] = {
        {"Georgia, Serif", 6, "Georgia, Serif"},
        {"'Arial Black', Gadget, sans-serif", 0, "'Arial Black', Gadget, sans-serif"},
        // Not one of the 16 (letter case counts): the preselected 16th stays.
        {"georgia, serif", 15, "Verdana, Geneva, sans-serif"},
        {"Comic Sans MS", 15, "Verdana, Geneva, sans-serif"},
    };
    // With a web font installed, the web-safe kind chosen below comes from the value itself and
    // not from an empty list.
    install("Lato", {"Lato.woff"});
    for (const Case &c : cases) {
        TselecionaFonteW picker;
        picker.CurrentFont = c.current;
        picker.FormShow();
        EXPECT_EQ(kind(picker), 0) << c.current.toStdString();
        EXPECT_EQ(part<formkit::RadioGroup>(picker, "NotWoff")->itemIndex(), c.item);
        EXPECT_TRUE(part<formkit::RadioGroup>(picker, "NotWoff")->isEnabled());
        // Only the group of the chosen kind can be used; the other one is disabled.
        EXPECT_FALSE(part<QGroupBox>(picker, "Woff")->isEnabled());
        // Accepting can change an unknown value: "Comic Sans MS" goes in, index 15 stays selected,
        // and "Verdana, Geneva, sans-serif" comes out.
        picker.PalabraAceptarClick();
        EXPECT_EQ(ChosenFont, c.accepted);
    }
    // Without FormShow the picker already has its 16 entries and the last one selected.
    TselecionaFonteW fresh;
    EXPECT_EQ(part<formkit::RadioGroup>(fresh, "NotWoff")->count(), 16);
    EXPECT_EQ(selected(fresh), "Verdana, Geneva, sans-serif");
}

TEST_F(FontPickerTest, WebFontsAreListedWithTheirFiles)
{
    install("Lato", {"Lato.woff", "Lato.ttf", "OFL.txt"});
    // A font with no file the picker can show is still listed and can still be selected by its
    // name.
    install("Roboto", {"Roboto.woff2"});

    TselecionaFonteW picker;
    picker.CurrentFont = "[woff]_Roboto";
    picker.FormShow();
    EXPECT_EQ(sortedNames(listed(picker)), QStringList({"Lato", "Roboto"}));
    EXPECT_EQ(kind(picker), 1);
    EXPECT_EQ(part<QComboBox>(picker, "fontesWoff")->currentText(), "Roboto");
    EXPECT_EQ(selected(picker), "[woff]_Roboto");
    EXPECT_FALSE(part<formkit::RadioGroup>(picker, "NotWoff")->isEnabled());
    // "woff2" ends in "off2": it fills no field.
    for (const char *label : {"laWoff", "laEot", "laTtf", "LaSvg", "laLicense"})
        EXPECT_TRUE(struck(picker, label)) << label;
    EXPECT_EQ(edit(picker, "fileWoff")->text(), "");

    auto *list = part<QComboBox>(picker, "fontesWoff");
    list->setCurrentIndex(list->findText("Lato"));
    picker.fontesWoffChange();
    EXPECT_EQ(selected(picker), "[woff]_Lato");
    EXPECT_EQ(edit(picker, "fileWoff")->text(), "Lato.woff");
    EXPECT_EQ(edit(picker, "fileTtf")->text(), "Lato.ttf");
    // The licence is OFL.txt here and LICENSE.txt in the starter fonts, so its name is not fixed.
    EXPECT_EQ(edit(picker, "fileLicense")->text(), "OFL.txt");
    // Outside entry mode the fields only show what is installed and cannot be edited.
    EXPECT_TRUE(edit(picker, "fileWoff")->isReadOnly());
    EXPECT_FALSE(struck(picker, "laWoff"));
    EXPECT_TRUE(struck(picker, "laEot"));
    EXPECT_FALSE(struck(picker, "laTtf"));
    EXPECT_TRUE(struck(picker, "LaSvg"));
    EXPECT_FALSE(struck(picker, "laLicense"));
    picker.PalabraAceptarClick();
    EXPECT_EQ(ChosenFont, "[woff]_Lato");

    // A web font that is no longer installed leaves the first one selected.
    TselecionaFonteW again;
    again.CurrentFont = "[woff]_Gone";
    again.FormShow();
    EXPECT_EQ(kind(again), 1);
    // Compares with the first name the picker itself lists, because the test makes no claim about
    // the order of the list.
    EXPECT_EQ(selected(again), "[woff]_" + listed(again).value(0));
}

TEST_F(FontPickerTest, CancelAlwaysGivesTheCallersValueBack)
{
    install("Lato", {"Lato.woff"});
    TselecionaFonteW picker;
    picker.CurrentFont = "Georgia, Serif";
    picker.FormShow();
    part<formkit::RadioGroup>(picker, "Fonte")->setItemIndex(1); // as a click does
    // Changing the kind is enough to select the first web font; no entry of the list was touched.
    EXPECT_EQ(selected(picker), "[woff]_Lato");
    picker.PalabraCancelarClick();
    EXPECT_EQ(ChosenFont, "Georgia, Serif");

    // The editor's font button: accept, cancel, and Escape.
    scriptedDialogs()
        .answerModal([](QDialog &window) {
            // Each queued function serves one PickFont call, in the order queued. The picker is a
            // child of the dialog it receives.
            auto *picker = window.findChild<TselecionaFonteW *>();
            picker->find<formkit::RadioGroup>("NotWoff")->setItemIndex(2);
            picker->PalabraAceptarClick();
            return window.result();
        })
        .answerModal([](QDialog &window) {
            auto *picker = window.findChild<TselecionaFonteW *>();
            // The selection is changed before cancelling, so getting Georgia back shows that the
            // change was dropped.
            picker->find<formkit::RadioGroup>("NotWoff")->setItemIndex(2);
            picker->PalabraCancelarClick();
            return window.result();
        })
        .answerModal([](QDialog &window) {
            window.findChild<TselecionaFonteW *>()
                ->find<formkit::RadioGroup>("NotWoff")
                ->setItemIndex(4);
            // reject() is what QDialog does on Escape. The picker's cancel handler is not called
            // here, and the caller's value still has to come back.
            window.reject();
            return window.result();
        });
    EXPECT_EQ(PickFont("Georgia, Serif"), "Arial, Helvetica, sans-serif");
    // The font lands in the caller's field, whose change the editor's watch sees.
    EXPECT_EQ(ProjectSaved, 1);
    EXPECT_EQ(PickFont("Georgia, Serif"), "Georgia, Serif");
    EXPECT_EQ(PickFont("[woff]_Lato"), "[woff]_Lato");
    // The call before this one left "Georgia, Serif" here, so the global was written again on
    // Escape and agrees with the returned value.
    EXPECT_EQ(ChosenFont, "[woff]_Lato");
    EXPECT_EQ(scriptedDialogs().texts(Ask::Modal).value(0), "selecionaFonteW");
}

TEST_F(FontPickerTest, AnEmptyStoreReturnsNoUsableWebFont)
{
    TselecionaFonteW picker;
    picker.CurrentFont = "[woff]_Lato";
    picker.FormShow();
    // The prefix of the value decides the kind, even when no web font is there to be selected.
    EXPECT_EQ(kind(picker), 1);
    EXPECT_TRUE(listed(picker).isEmpty());
    picker.PalabraAceptarClick();
    // Only the prefix is left, because there is no folder name to put after it.
    EXPECT_EQ(ChosenFont, "[woff]_");

    // The editor keeps its value when the picker returns "[woff]_" alone.
    scriptedDialogs().answerModal([](QDialog &window) {
        window.findChild<TselecionaFonteW *>()->PalabraAceptarClick();
        return window.result();
    });
    EXPECT_EQ(PickFont("[woff]_Lato"), "[woff]_Lato");

    // A missing store lists nothing and selects the web-safe kind.
    ASSERT_TRUE(QDir(store).removeRecursively());
    TselecionaFonteW missing;
    missing.CurrentFont = "Tahoma, Geneva, sans-serif";
    missing.FormShow();
    EXPECT_EQ(kind(missing), 0);
    // A web-safe value needs nothing from the store, so it is still found and selected.
    EXPECT_EQ(selected(missing), "Tahoma, Geneva, sans-serif");
}

TEST_F(FontPickerTest, InstallingAFontFromPickedFiles)
{
    // Only the .woff and the licence will be picked by hand. The .ttf and .svg just have to lie
    // beside them, and no .eot is written.
    const QString woff = source("Lato.woff");
    source("Lato.ttf");
    source("Lato.svg");
    const QString licence = source("OFL.txt");

    TselecionaFonteW picker;
    picker.FormShow();
    picker.engadirFonteClick();
    EXPECT_TRUE(picker.isEntryMode());
    // In entry mode the list of installed fonts gives way to the save button and editable fields.
    EXPECT_TRUE(part<QComboBox>(picker, "fontesWoff")->isHidden());
    EXPECT_FALSE(part<QWidget>(picker, "buGardaNF")->isHidden());
    EXPECT_FALSE(edit(picker, "fileWoff")->isReadOnly());

    // Picking the .woff finds the .ttf and .svg beside it, not a missing .eot.
    scriptedDialogs().answerFile(woff, "fileWoff").answerFile(licence, "fileLicense");
    // browse() takes the queued answer in place of a real file dialog and then fills the empty
    // fields from files with the same base name.
    edit(picker, "fileWoff")->browse();
    EXPECT_EQ(edit(picker, "fileWoff")->text(), woff);
    EXPECT_EQ(edit(picker, "fileTtf")->text(), src + "Lato.ttf");
    EXPECT_EQ(edit(picker, "fileSvg")->text(), src + "Lato.svg");
    EXPECT_EQ(edit(picker, "fileEot")->text(), "");
    // After the first pick the licence dialog starts in the folder of the .woff, so the user need
    // not look for it again.
    EXPECT_EQ(edit(picker, "fileLicense")->initialDir(), m_sources.path());
    edit(picker, "fileLicense")->browse();
    EXPECT_EQ(scriptedDialogs().fileDialogs().value(0).filter, "Woff fonts (*.woff)");
    EXPECT_EQ(scriptedDialogs().fileDialogs().value(1).initialDir, m_sources.path());

    // Saving copies the files, leaves entry mode, reloads the list and selects the new font, all
    // of which the checks below rely on.
    picker.buGardaNFClick();
    EXPECT_FALSE(picker.isEntryMode());
    EXPECT_EQ(filesIn(store + "/Lato"),
              QStringList({"Lato.svg", "Lato.ttf", "Lato.woff", "OFL.txt"}));
    EXPECT_EQ(readFile(store + "/Lato/Lato.woff"), "new Lato.woff");
    EXPECT_EQ(listed(picker), QStringList{"Lato"});
    EXPECT_EQ(selected(picker), "[woff]_Lato");
    EXPECT_TRUE(struck(picker, "laEot"));
    // Nothing of the staging is left in the store.
    EXPECT_EQ(QDir(store).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({".gitkeep", "Lato"}));
}

TEST_F(FontPickerTest, StoredNamesFollowTheFirstGivenFile)
{
    struct Case
    {
        QStringList woffEotTtfSvg;
        QString folder;
        QStringList files;
    };
    // The first file given, in the order woff, eot, ttf, svg, names the folder and the other font
    // files. In the last case x.eot comes before Gothic.svg, so the folder is "x" and Gothic.svg
    // is stored as x.svg.
    const Case cases[] = {
        {{"", "", "Roboto-Regular.ttf", ""}, "Roboto-Regular", {"Roboto-Regular.ttf"}},
        {{"Open.woff", "Other.eot", "", ""}, "Open", {"Open.eot", "Open.woff"}},
        {{"", "x.eot", "", "Gothic.svg"}, "x", {"x.eot", "x.svg"}},
    };
    for (const Case &c : cases) {
        TselecionaFonteW picker;
        picker.FormShow();
        picker.engadirFonteClick();
        // The order must match that of woffEotTtfSvg, since one index is used for both.
        const char *edits[] = {"fileWoff", "fileEot", "fileTtf", "fileSvg"};
        for (int i = 0; i < 4; ++i) {
            if (!c.woffEotTtfSvg[i].isEmpty())
                edit(picker, edits[i])->setText(source(c.woffEotTtfSvg[i]));
        }
        picker.buGardaNFClick();
        EXPECT_EQ(filesIn(store + "/" + c.folder), c.files) << c.folder.toStdString();
    }
    TselecionaFonteW picker;
    picker.CurrentFont = "[woff]_Roboto-Regular";
    picker.FormShow();
    EXPECT_FALSE(struck(picker, "laTtf"));
    for (const char *label : {"laWoff", "laEot", "LaSvg"})
        EXPECT_TRUE(struck(picker, label)) << label;
}

TEST_F(FontPickerTest, ReplacingAnInstalledFontAsksFirst)
{
    // The file old.txt has no counterpart in the new font, so it shows whether the old folder is
    // replaced whole or merged with the new files.
    install("Lato", {"Lato.woff", "old.txt"});
    TselecionaFonteW picker;
    picker.FormShow();
    picker.engadirFonteClick();
    edit(picker, "fileWoff")->setText(source("Lato.woff"));

    scriptedDialogs().answerNo();
    picker.buGardaNFClick();
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm), QStringList{"Replace? Lato"});
    // After a refusal the picker stays in entry mode with its fields as they were, so the next
    // click repeats the installation without filling them in again.
    EXPECT_TRUE(picker.isEntryMode());
    EXPECT_EQ(readFile(store + "/Lato/Lato.woff"), "old Lato.woff");
    EXPECT_TRUE(QFile::exists(store + "/Lato/old.txt"));

    scriptedDialogs().answerYes();
    picker.buGardaNFClick();
    EXPECT_FALSE(picker.isEntryMode());
    EXPECT_EQ(filesIn(store + "/Lato"), QStringList{"Lato.woff"});
    EXPECT_EQ(readFile(store + "/Lato/Lato.woff"), "new Lato.woff");

    // Re-installing from the installed files themselves keeps them.
    picker.engadirFonteClick();
    // The source now lies in the folder that is about to be replaced, so its content must be
    // secured before the old folder goes.
    edit(picker, "fileWoff")->setText(store + "/Lato/Lato.woff");
    scriptedDialogs().answerYes();
    picker.buGardaNFClick();
    EXPECT_EQ(readFile(store + "/Lato/Lato.woff"), "new Lato.woff");
}

TEST_F(FontPickerTest, AMissingFileFlashesItsFieldAndStoresNothing)
{
    TselecionaFonteW picker;
    picker.FormShow();
    picker.engadirFonteClick();
    edit(picker, "fileWoff")->setText(source("Lato.woff"));
    // One existing and one missing file: the missing one has to stop the whole installation, not
    // just its own copy.
    edit(picker, "fileEot")->setText(src + "gone.eot");
    picker.buGardaNFClick();

    auto *outline = part<formkit::Shape>(picker, "Chivato");
    auto *timer = part<QTimer>(picker, "Reloxo");
    EXPECT_FALSE(outline->isHidden());
    // The outline lies one pixel outside the field on each side: a field at 10,10 of 100 by 20
    // gets an outline at 9,9 of 102 by 22.
    EXPECT_EQ(outline->geometry(), edit(picker, "fileEot")->geometry().adjusted(-1, -1, 1, 1));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_FALSE(QFileInfo::exists(store + "/Lato"));
    EXPECT_TRUE(picker.isEntryMode());

    // Ten ticks: the outline blinks between black and orange, then goes.
    QList<int> colours;
    // Calling the handler directly replaces waiting five seconds for ten ticks of 500 ms. Odd
    // ticks give 0 and even ones 33023.
    for (int tick = 1; tick < 10; ++tick) {
        picker.ReloxoTimer();
        colours << outline->penColor();
    }
    EXPECT_EQ(colours, QList<int>({0, 33023, 0, 33023, 0, 33023, 0, 33023, 0}));
    EXPECT_FALSE(outline->isHidden());
    picker.ReloxoTimer();
    EXPECT_TRUE(outline->isHidden());
    EXPECT_FALSE(timer->isActive());

    // With no font file at all nothing is stored, but a missing licence still flashes.
    TselecionaFonteW other;
    other.engadirFonteClick();
    edit(other, "fileLicense")->setText(src + "gone.txt");
    other.buGardaNFClick();
    EXPECT_TRUE(part<QTimer>(other, "Reloxo")->isActive());
    EXPECT_TRUE(other.isEntryMode());
}

TEST_F(FontPickerTest, NamesThatWouldLeaveTheStoreAreRefused)
{
    // Refused are the empty name, a name that begins with a dot, and one that holds a slash or a
    // backslash.
    for (const char *name : {"", ".", "..", ".hidden", "a/b", "a\\b", "../x"})
        EXPECT_FALSE(IsValidWebFontName(name)) << name;
    // Dots inside a name, spaces and accented letters are allowed; only a dot at the start is
    // refused.
    for (const char *name : {"Lato", "Open Sans", "a..b", "Ñandú"})
        EXPECT_TRUE(IsValidWebFontName(name)) << name;
    // A refused name gives an empty path, which callers have to check before using it as a folder.
    EXPECT_EQ(WebFontFolder(".."), "");
    EXPECT_EQ(WebFontFolder("Lato"), store + "/Lato");

    // "..woff" names the store itself, "...woff" the folder above it.
    install("Keep", {"Keep.woff"});
    // Lies in the folder above the store, the one that would be replaced if ".." were accepted as
    // a font name.
    ASSERT_TRUE(writeFile(ProgramFolder + "Arquivos/sentinel.js", "keep"));
    // The name is what remains without ".woff": "..woff" leaves "." and "...woff" leaves "..".
    for (const char *file : {"..woff", "...woff"}) {
        TselecionaFonteW picker;
        picker.FormShow();
        picker.engadirFonteClick();
        edit(picker, "fileWoff")->setText(source(file));
        picker.buGardaNFClick();
        // The refusal names the field it flashes (here by its group's caption).
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{"Name?: Woff"}) << file;
        // The name is checked before the question about replacing, so the user is never asked to
        // confirm a refused name.
        EXPECT_TRUE(scriptedDialogs().texts(Ask::Confirm).isEmpty());
        EXPECT_TRUE(picker.isEntryMode());
        // Without this the next round would also find the error of this one and its comparison
        // would fail.
        scriptedDialogs().clearAsked();
    }
    EXPECT_EQ(readFile(store + "/Keep/Keep.woff"), "old Keep.woff");
    EXPECT_EQ(readFile(ProgramFolder + "Arquivos/sentinel.js"), "keep");
    EXPECT_FALSE(QFile::exists(store + "/..woff"));

    // A folder whose name holds a backslash is listed, but never deleted.
    install("a\\b", {"x.woff"});
    TselecionaFonteW picker;
    picker.FormShow();
    auto *list = part<QComboBox>(picker, "fontesWoff");
    list->setCurrentIndex(list->findText("a\\b"));
    // Deleting applies the same name rule as installing, so the error comes before any question.
    picker.borrarFonteClick();
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{"Name?: Woff"});
    EXPECT_TRUE(QFile::exists(store + "/a\\b/x.woff"));
}

TEST_F(FontPickerTest, DeletingAFontAsksAndReloadsTheList)
{
    install("Lato", {"Lato.woff"});
    TselecionaFonteW picker;
    picker.FormShow();
    part<formkit::RadioGroup>(picker, "Fonte")->setItemIndex(1);

    // The first click gets the no and the second the yes, so the same font is kept once and then
    // deleted.
    scriptedDialogs().answerNo().answerYes();
    picker.borrarFonteClick();
    EXPECT_TRUE(QFile::exists(store + "/Lato/Lato.woff"));
    picker.borrarFonteClick();
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm),
              QStringList({"Delete:  Lato ?", "Delete:  Lato ?"}));
    EXPECT_FALSE(QFileInfo::exists(store + "/Lato"));
    // The only font is gone: the list is empty and the web-safe kind is chosen.
    EXPECT_TRUE(listed(picker).isEmpty());
    EXPECT_EQ(kind(picker), 0);
    EXPECT_EQ(selected(picker), "Verdana, Geneva, sans-serif");

    // With nothing listed, deleting asks nothing.
    picker.borrarFonteClick();

    // A font folder that is a link goes as a link; what it points to stays.
    QTemporaryDir shared;
    ASSERT_TRUE(writeFile(shared.path() + "/Shared.woff", "shared"));
    ASSERT_TRUE(QFile::link(shared.path(), store + "/Shared"));
    // The link was made without the picker, so its list has to be read again before the font can
    // be selected.
    picker.LoadWebFontList();
    ASSERT_EQ(listed(picker), QStringList{"Shared"});
    scriptedDialogs().answerYes();
    picker.borrarFonteClick();
    // isSymLink looks at the entry itself, so it would still report a link whose target had been
    // deleted.
    EXPECT_FALSE(QFileInfo(store + "/Shared").isSymLink());
    EXPECT_EQ(readFile(shared.path() + "/Shared.woff"), "shared");
}
