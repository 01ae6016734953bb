/*
 * Checks how interface texts are found by key, loaded from language files and put on forms. A
 * key's line number in parametro.idi is the line number of its text in every language file, so a
 * test writes both files side by side, loads the keys, loads a language and then has the live
 * forms translated. The key list, the texts and the current language are globals of shell, which
 * the fixture empties before each of its tests. ChooseLanguage joins loading and translating in
 * one call and also moves the check mark in the language menu and switches the texts Qt draws
 * itself.
 */
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

using formkit::Kind;

// A key list and two language files written into a copy of the installation.
class LanguageTest : public ::testing::Test
{
protected:
    // The keys, texts and current letter are globals that outlive a test, so each test starts by
    // emptying them; otherwise a lookup could succeed on what the test before it loaded.
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        // The loaders read below this folder, and writeLanguage writes into the same copy, so a
        // test's files are the ones loaded.
        shell::ProgramFolder = m_program.path();
        shell::UiKeys.clear();
        shell::UiTexts.clear();
        shell::SetCurrentLanguage(QString());
    }

    // Writes one text per line, in UTF-8, each line ended by a line feed. The position in lines is
    // what ties a text to its key: the third text belongs to the third key.
    void writeLanguage(const QString &file, const QStringList &lines)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on to its own checks after a failed write.
        ASSERT_TRUE(testsupport::writeFile(m_program.file("BaseConfig/" + file),
                                           (lines.join('\n') + '\n').toUtf8()));
    }

    // Replaces the key file and loads it at once, so the keys are in place before the test loads
    // any language.
    void useKeys(const QStringList &keys)
    {
        writeLanguage(QStringLiteral("parametro.idi"), keys);
        shell::LoadUiKeys();
    }

    // GoogleTest builds a new fixture for each test, so files overwritten or removed here are gone
    // from this test's copy only.
    testsupport::ProgramFolderCopy m_program;
};

TEST_F(LanguageTest, UiTextFollowsTheKeyRules)
{
    // Eight keys against seven texts below: the keys stand at 0 to 7 and the texts end at 6, so
    // "Late" has a key but no text. The doubled "Dup" and the doubled empty key show which of two
    // equal lines is found.
    useKeys({"Fondo", "_15Fondo", "Dup", "Dup", "", "Ñandú", "", "Late"});
    writeLanguage("english.idi",
                  {"Background", "fifteen", "first", "second", "empty one", "bird", "empty two"});
    ASSERT_TRUE(shell::LoadLanguage(QStringLiteral("I")));

    const struct
    {
        const char *key;
        QString text;
    } cases[] = {
        {"Fondo", "Background"},
        {"fondo", "Background"},
        {"FONDO", "Background"},
        {"_03Fondo", "Background"},
        {"_00fondo", "Background"},
        {"_14Fondo", "Background"},
        {"_15Fondo", "fifteen"}, // not a sharing prefix: looked up whole
        {"_1aFondo", ""},
        {"Dup", "first"},  // the first line wins
        {"", "empty one"}, // the empty key finds the first empty line
        {"Ñandú", "bird"},
        {"ñandú", ""}, // only a-z are folded
        {"Late", ""},  // the text file is shorter than the key list
        {"Missing", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shell::UiText(QString::fromUtf8(c.key)), c.text) << c.key;
    // Prefix and case rules work together: "_02dup" becomes "dup", which matches "Dup" at 2 and 3,
    // and the lower line is returned.
    EXPECT_EQ(shell::FindUiKey(QStringLiteral("_02dup")), 2);
}

// Keys are looked up through an index: it must follow every way the key list changes.
TEST_F(LanguageTest, FindUiKeyFollowsTheKeyListAsItChanges)
{
    useKeys({"Uno", "Dous", "Tres"});
    EXPECT_EQ(shell::FindUiKey(QStringLiteral("dous")), 1);
    shell::UiKeys = QStringList{"Tres", "Dous"}; // assigned, as a test does
    EXPECT_EQ(shell::FindUiKey(QStringLiteral("Tres")), 0);
    EXPECT_EQ(shell::FindUiKey(QStringLiteral("Uno")), -1);
    // The list keeps its length of two here, so an index that noticed only a change of size would
    // still answer with the old key.
    shell::UiKeys[1] = QStringLiteral("Catro"); // edited in place
    EXPECT_EQ(shell::FindUiKey(QStringLiteral("Dous")), -1);
    EXPECT_EQ(shell::FindUiKey(QStringLiteral("CATRO")), 1);
    shell::UiKeys.append(QStringLiteral("Cinco"));
    EXPECT_EQ(shell::FindUiKey(QStringLiteral("Cinco")), 2);
    // With an empty list a lookup must give -1 and not an entry remembered from before the
    // clearing.
    shell::UiKeys.clear();
    EXPECT_EQ(shell::FindUiKey(QStringLiteral("Tres")), -1);
    // Enough keys for the table to grow, each found at its own line.
    QStringList many;
    for (int i = 0; i < 3000; ++i)
        many << QStringLiteral("Key%1").arg(i);
    shell::UiKeys = many;
    // Every seventh key is enough to sample the whole range, and the odd case of "kEY" makes each
    // lookup pass through the folding of letters too.
    for (int i = 0; i < 3000; i += 7)
        ASSERT_EQ(shell::FindUiKey(QStringLiteral("kEY%1").arg(i)), i);
    EXPECT_EQ(shell::FindUiKey(QStringLiteral("Key3000")), -1);
}

// A hash ends a piece rather than separating two, so a closing hash adds no empty piece: "a#b#c#"
// and "a#b#c" both give three. An empty piece counts only where a hash ends it, which is why "#"
// gives one piece and an empty text none.
TEST_F(LanguageTest, CutPiecesEndsPiecesAtHashes)
{
    const struct
    {
        QString text;
        QStringList pieces;
    } cases[] = {
        {"a#b#c#", {"a", "b", "c"}},
        {"a#b#c", {"a", "b", "c"}},
        {"a##b", {"a", "", "b"}},
        {"", {}},
        {"#", {""}},
        {"abc", {"abc"}},
        {"é#ñ#", {"é", "ñ"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shell::CutPieces(c.text), c.pieces) << c.text.toStdString();
}

TEST_F(LanguageTest, LoadingFailuresLeaveTheTextsEmpty)
{
    useKeys({"Fondo"});
    writeLanguage("english.idi", {"Background"});
    // English is loaded first so that there are texts to lose; without them the emptiness checked
    // below would prove nothing.
    ASSERT_TRUE(shell::LoadLanguage(QStringLiteral("I")));

    // A letter outside the table is no error: there are simply no texts.
    EXPECT_FALSE(shell::SelectLanguage(QStringLiteral("X")));
    EXPECT_TRUE(shell::UiTexts.isEmpty());
    EXPECT_EQ(shell::CurrentLanguageLetter(), QString());
    EXPECT_EQ(shell::UiText(QStringLiteral("Fondo")), QString());
    // Letters of languages are matched exactly, unlike keys, where case is folded.
    EXPECT_FALSE(shell::LoadLanguage(QStringLiteral("i")));
    // The table's positions run from 0 to 12, so 13 is the first one past its end.
    EXPECT_FALSE(shell::LoadLanguageAt(13));

    // A missing file is reported as an error, after the old texts are gone.
    ASSERT_TRUE(shell::LoadLanguage(QStringLiteral("I")));
    QFile::remove(m_program.file("BaseConfig/galego.idi"));
    EXPECT_THROW(shell::LoadLanguage(QStringLiteral("G")), formkit::Error);
    EXPECT_TRUE(shell::UiTexts.isEmpty());
    QFile::remove(m_program.file("BaseConfig/parametro.idi"));
    // The key list held "Fondo" until now; a failed load throws but still leaves it empty, so old
    // keys can't be paired with new texts.
    EXPECT_THROW(shell::LoadUiKeys(), formkit::Error);
    EXPECT_TRUE(shell::UiKeys.isEmpty());
}

// Needs no program folder, since it reads only the built-in table, hence no fixture.
TEST(LanguageTable, OrdersAndLettersAgree)
{
    const auto &table = shell::Languages();
    QString dialogOrder;
    for (int i = 0; i < 13; ++i) {
        // A row's position in the table must equal its dialogIndex, because LanguageAt takes a
        // position and the row with that position must come back. Reordering rows without
        // renumbering them breaks this.
        ASSERT_EQ(table[i].dialogIndex, i);
        EXPECT_EQ(shell::LanguageAt(i), &table[i]);
        EXPECT_EQ(shell::FindLanguage(QString(table[i].letter)), &table[i]);
        dialogOrder += table[i].letter;
    }
    // The letters in dialog order. "G" is at 0 and "I" at 5, for instance, so a language added or
    // moved must be changed here as well.
    EXPECT_EQ(dialogOrder, QStringLiteral("GCAEPIFSBRUTL"));
    EXPECT_EQ(QString::fromUtf8(shell::FindLanguage("P")->file), QStringLiteral("portuguesPT.idi"));
    EXPECT_EQ(QString::fromUtf8(shell::FindLanguage("U")->menuItem), QStringLiteral("Rumano"));
    // Only a single known letter finds a row; an empty text or two valid letters together give
    // null, so callers have to check the result.
    EXPECT_EQ(shell::FindLanguage(""), nullptr);
    EXPECT_EQ(shell::FindLanguage("GC"), nullptr);
    for (char letter : shell::ProjectLanguageOrder)
        EXPECT_NE(shell::FindLanguage(QString(QLatin1Char(letter))), nullptr);
    // Each menu item name must belong to exactly one language: a count of 0 would be an entry that
    // chooses nothing, 2 an ambiguous one.
    for (const char *item : shell::LanguageMenuOrder) {
        int found = 0;
        for (const auto &language : table)
            found += QByteArray(language.menuItem) == item;
        EXPECT_EQ(found, 1) << item;
    }
}

// A form holding one component of every kind the translation handles, plus
// some it leaves alone.
struct TestForm
{
    // Builds the components with "design" texts, so that a text which translation leaves alone can
    // be told from one it replaces. TranslateForms takes no form as argument, so this one has to
    // be alive when it is called.
    explicit TestForm(const QString &name)
        : form(std::make_unique<formkit::Form>(name))
    {
        formkit::Form &f = *form;
        menuItem = new QAction(QStringLiteral("design menu"), &f);
        f.registerComponent(menuItem, QStringLiteral("MenuOne"), Kind::MenuItem);
        unnamedItem = new QAction(QStringLiteral("recent.plx"), &f);
        // Registered without a name, so its text is found under the empty key.
        f.registerComponent(unnamedItem, QString(), Kind::MenuItem);
        speed = f.add<formkit::SpeedButton>("Speed", Kind::SpeedButton, &f);
        speed->setText(QStringLiteral("design speed"));
        staticText = f.add<formkit::StaticText>("Static", Kind::StaticText, &f);
        // The prefix "_01" is dropped in the lookup, so this label takes the text of "Fondo".
        label = f.add<QLabel>("_01Fondo", Kind::Label, &f, QStringLiteral("design label"));
        fallidos = f.add<QLabel>("PanelFallidos", Kind::Label, &f);
        // This label and the next two are given places to see translation move them sideways: x
        // changes, y must stay as set here.
        fallidos->move(5, 7);
        pletras = f.add<QLabel>("PLetras", Kind::Label, &f);
        pletras->move(300, 8);
        destino = f.add<QLabel>("Destino", Kind::Label, &f);
        destino->move(300, 9);
        button = f.add<QPushButton>("Button", Kind::Button, &f);
        tabs = new QTabWidget(&f);
        tab = f.add<formkit::TabSheet>("Tab", Kind::TabSheet, tabs);
        tab->attach(tabs, QStringLiteral("design tab"));
        group = f.add<QGroupBox>("Group", Kind::GroupBox, &f);
        // This box and the next have no key of their own name; their titles come from the keys
        // "Tempo" and "Intentos".
        groupTempo = f.add<QGroupBox>("GroupTempo", Kind::GroupBox, &f);
        groupIntentos = f.add<QGroupBox>("GroupIntentos", Kind::GroupBox, &f);
        check = f.add<QCheckBox>("Check", Kind::CheckBox, &f);
        rematar = f.add<QCheckBox>("PanelIntentosRematar", Kind::CheckBox, &f);
        spin = f.add<QSpinBox>("MaxIntentos", Kind::SpinEdit, &f);
        spin->move(3, 11);
        spin->setPrefix(QStringLiteral("design "));
        radio5 = f.add<formkit::RadioGroup>("Radio5", Kind::RadioGroup, &f);
        // Four items here and five in Radio3, to compare a text with a piece for each item against
        // one with too few.
        radio5->setItems({"o1", "o2", "o3", "o4"});
        radio3 = f.add<formkit::RadioGroup>("Radio3", Kind::RadioGroup, &f);
        radio3->setItems({"o1", "o2", "o3", "o4", "o5"});
        combo = f.add<QComboBox>("Combo", Kind::ComboBox, &f);
        combo->addItems({"x", "y"});
        combo->setCurrentIndex(1);
        edit = f.add<QLineEdit>("Edit", Kind::Edit, &f, QStringLiteral("design edit"));
        // The label inside is added through the frame, not the form. "Inner" does have a key and a
        // text, so only its place in the frame can keep its caption unchanged.
        auto *frame = f.add<formkit::Frame>("Frame1", Kind::Frame, &f);
        inner = frame->add<QLabel>("Inner", Kind::Label, frame);
        inner->setText(QStringLiteral("design inner"));
    }

    // Owns the components: the plain pointers below refer to objects parented within this form and
    // are valid only as long as it lives.
    std::unique_ptr<formkit::Form> form;
    QAction *menuItem, *unnamedItem;
    formkit::SpeedButton *speed;
    formkit::StaticText *staticText;
    QLabel *label, *fallidos, *pletras, *destino, *inner;
    QPushButton *button;
    QTabWidget *tabs;
    formkit::TabSheet *tab;
    QGroupBox *group, *groupTempo, *groupIntentos;
    QCheckBox *check, *rematar;
    QSpinBox *spin;
    formkit::RadioGroup *radio5, *radio3;
    QComboBox *combo;
    QLineEdit *edit;
};

// The order is a contract with the tests that write language files for it: each text must stand at
// its key's position, for example Combo at 12 and Tempo at 15. Inserting a key shifts every text
// after it.
const QStringList formKeys = {"MenuOne", "",          "Speed", "Static",      "Fondo",    "Button",
                              "Tab",     "Group",     "Check", "MaxIntentos", "Radio5",   "Radio3",
                              "Combo",   "Edit",      "Inner", "Tempo",       "Intentos", "Frases1",
                              "imaxes",  "ClaImaxes", "Sons",  "Galego1",     "English1"};

TEST_F(LanguageTest, TranslateFormsAppliesTheTextsByKind)
{
    useKeys(formKeys);
    // Tempo: 60 bytes, then "ñ" across the 61-byte cut.
    const QString tempo =
        QStringLiteral("TEMPO É") + QString(52, QLatin1Char('A')) + QStringLiteral("ñB");
    writeLanguage(
        "english.idi",
        {"Menu",    "Unnamed", "Hint",     "Static",           "Label",      "Button",    "Tab",
         "Group",   "Check",   "Spin",     "Cap#r1#r2#r3#r4#", "Cap3#r1#r2", "c1#c2#c3#", "Edit",
         "Inner",   tempo,     "INTENTOS", "Phrases",          "images",     "&Images",   "Sounds",
         "&Galego", "Englis&h"});
    ASSERT_TRUE(shell::LoadLanguage(QStringLiteral("I")));
    TestForm t(QStringLiteral("TestW"));
    // Connected after the form is built, so the choice made in its constructor isn't counted and
    // only signals from the translation are.
    int comboSignals = 0;
    QObject::connect(t.combo, &QComboBox::currentIndexChanged, [&] { ++comboSignals; });
    QObject::connect(t.combo, &QComboBox::activated, [&] { ++comboSignals; });

    shell::TranslateForms();

    EXPECT_EQ(t.menuItem->text(), QStringLiteral("Menu"));
    EXPECT_EQ(t.unnamedItem->text(), QStringLiteral("Unnamed"));
    // A speed button's text goes to its tool tip; its own caption is left alone.
    EXPECT_EQ(t.speed->toolTip(), QStringLiteral("Hint"));
    EXPECT_EQ(t.speed->text(), QStringLiteral("design speed"));
    EXPECT_EQ(t.staticText->text(), QStringLiteral("Static"));
    EXPECT_EQ(t.label->text(), QStringLiteral("Label"));
    EXPECT_EQ(t.button->text(), QStringLiteral("Button"));
    EXPECT_EQ(t.tab->caption(), QStringLiteral("Tab"));
    EXPECT_EQ(t.tabs->tabText(0), QStringLiteral("Tab"));
    EXPECT_EQ(t.group->title(), QStringLiteral("Group"));
    EXPECT_EQ(t.check->text(), QStringLiteral("Check"));

    // The first piece is the caption and the rest are the items: "Cap#r1#r2#r3#r4#" gives the
    // title "Cap" and four items.
    EXPECT_EQ(t.radio5->title(), QStringLiteral("Cap"));
    EXPECT_EQ(t.radio5->items(), QStringList({"r1", "r2", "r3", "r4"}));
    EXPECT_EQ(t.radio3->title(), QStringLiteral("Cap3"));
    // The text has only two pieces for five items, so the first two are replaced and the others
    // keep their wording; the number of items doesn't shrink.
    EXPECT_EQ(t.radio3->items(), QStringList({"r1", "r2", "o3", "o4", "o5"}));

    // Unlike a radio group, a combo box takes its whole list from the text, so it grows from two
    // items to three.
    EXPECT_EQ(t.combo->count(), 3);
    EXPECT_EQ(t.combo->itemText(2), QStringLiteral("c3"));
    EXPECT_EQ(t.combo->currentIndex(), 1) << "the chosen item stays chosen";
    EXPECT_EQ(t.combo->height(), 23);
    EXPECT_EQ(comboSignals, 0) << "a language change is no choice of the author's";

    // "TEMPO É" takes 8 bytes in UTF-8 and the 52 letters bring it to 60. The cut at 61 leaves
    // half of "ñ", which is dropped. After the first letter only A to Z are lowered, so "É" stays
    // a capital.
    EXPECT_EQ(t.groupTempo->title(), QStringLiteral("Tempo É") + QString(52, QLatin1Char('a')));
    EXPECT_EQ(t.groupIntentos->title(), QStringLiteral("Intentos"));
    EXPECT_EQ(t.fallidos->pos(), QPoint(192, 7));
    EXPECT_EQ(t.pletras->pos(), QPoint(10, 8));
    EXPECT_EQ(t.destino->pos(), QPoint(10, 9));
    EXPECT_EQ(t.rematar->width(), 135);
    // The spin box is placed and narrowed but takes no text, although its key has one: its prefix
    // must remain as designed.
    EXPECT_EQ(t.spin->pos(), QPoint(150, 11));
    EXPECT_EQ(t.spin->width(), 40);
    EXPECT_EQ(t.spin->prefix(), QStringLiteral("design "));

    // Kinds outside the table, and controls inside a frame, keep their texts.
    EXPECT_EQ(t.edit->text(), QStringLiteral("design edit"));
    EXPECT_EQ(t.inner->text(), QStringLiteral("design inner"));
}

// Dialogs translate every form when they open: the open editor's combo boxes
// (a message's link target, say) keep the item the author chose.
TEST_F(LanguageTest, TranslationKeepsEachComboBoxsChoiceWhereTheNewListHasIt)
{
    // The choice is kept by position, not by wording: the old items x, y and z share no text with
    // the new ones.
    const struct
    {
        int before;
        const char *text;
        int after;
    } cases[] = {
        {2, "_self#_blank#_parent#", 2},
        {0, "_self#_blank#_parent#", 0},
        {-1, "_self#_blank#_parent#", -1},
        {2, "_self#_blank#", -1}, // the new list has no third item
    };
    useKeys({"Combo"});
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " " << c.text);
        writeLanguage("english.idi", {c.text});
        ASSERT_TRUE(shell::LoadLanguage(QStringLiteral("I")));
        // A new form for each case, destroyed at the end of the round, so each translation starts
        // from the three design items.
        formkit::Form form(QStringLiteral("TestW"));
        auto *combo = form.add<QComboBox>("Combo", Kind::ComboBox, &form);
        combo->addItems({"x", "y", "z"});
        // A QComboBox selects item 0 by itself when an empty list gets its first item, so the case
        // of -1 holds only if translation restores the lack of a choice explicitly.
        combo->setCurrentIndex(c.before);
        int changes = 0;
        QObject::connect(combo, &QComboBox::currentIndexChanged, [&] { ++changes; });

        shell::TranslateForms();

        EXPECT_EQ(combo->currentIndex(), c.after);
        // Holds for the last case too, where the choice is lost: the index goes from 2 to -1
        // without a signal.
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(LanguageTest, ChooseLanguageSwitchesTextsMenuChecksAndMainWindowCaptions)
{
    useKeys(formKeys);
    const QStringList english = {
        "Menu",     "Unnamed", "Hint",    "Static",     "Label",     "Button",  "Tab",     "Group",
        "Check",    "Spin",    "Cap#r1#", "Cap3#r1#r2", "c1#c2#c3#", "Edit",    "Inner",   "Time",
        "Attempts", "Phrases", "images",  "&Images",    "Sounds",    "&Galego", "Englis&h"};
    // Starts as a copy of the English texts and changes single positions of formKeys, so both
    // files keep the same number of lines.
    QStringList galician = english;
    galician[0] = "Menú";
    galician[12] = "g1#g2#";
    galician[15] = "TEMPO";
    galician[17] = "Frases";
    galician[18] = "imaxes";
    galician[19] = "&Imaxes";
    galician[20] = "Sons";
    writeLanguage("english.idi", english);
    writeLanguage("galego.idi", galician);

    TestForm t(QStringLiteral("TestW"));
    // This form's name matters: the composed captions checked below are those of the main window's
    // form.
    formkit::Form main(QStringLiteral("PrincipalW"));
    auto *fraIma = new QAction(QStringLiteral("design"), &main);
    main.registerComponent(fraIma, QStringLiteral("MenuFraIma"), Kind::MenuItem);
    auto *imaxesSon = new QAction(QStringLiteral("design"), &main);
    main.registerComponent(imaxesSon, QStringLiteral("imaxesSon"), Kind::MenuItem);
    QList<QAction *> languageItems;
    int toggles = 0;
    for (const auto &language : shell::Languages()) {
        auto *item = new QAction(QString::fromUtf8(language.designCaption), &main);
        // An action has to be checkable before it can hold a check mark; the toggled signal
        // connected next would reveal a mark that is set loudly.
        item->setCheckable(true);
        QObject::connect(item, &QAction::toggled, [&toggles] { ++toggles; });
        main.registerComponent(item, QString::fromUtf8(language.menuItem), Kind::MenuItem);
        languageItems << item;
    }

    shell::ChooseLanguage(QStringLiteral("I"));
    // Joined from the texts of "Frases1" and "imaxes". The caption below joins "ClaImaxes" and
    // "Sons", with the "&" of "&Images" removed.
    EXPECT_EQ(fraIma->text(), QStringLiteral("Phrases, images"));
    EXPECT_EQ(imaxesSon->text(), QStringLiteral("Images / Sounds"));
    // Chosen after the switch to English, so the second of three items has to survive the change
    // to a Galician list of two.
    t.combo->setCurrentIndex(1);

    shell::ChooseLanguage(QStringLiteral("G"));
    EXPECT_EQ(shell::CurrentLanguageLetter(), QStringLiteral("G"));
    EXPECT_EQ(shell::CurrentLanguage(), shell::FindLanguage("G"));
    // The items were added in table order, so Galician, the first row, is the only one checked.
    for (int i = 0; i < languageItems.size(); ++i)
        EXPECT_EQ(languageItems[i]->isChecked(), i == 0) << i;
    // Counts both switches so far: the marks move without a toggled signal, so no handler takes
    // them for a choice by the user.
    EXPECT_EQ(toggles, 0);
    EXPECT_EQ(languageItems[0]->text(), QStringLiteral("&Galego"));
    EXPECT_EQ(t.menuItem->text(), QStringLiteral("Menú"));
    EXPECT_EQ(t.combo->count(), 2);
    EXPECT_EQ(t.combo->currentText(), QStringLiteral("g2"));
    EXPECT_EQ(t.groupTempo->title(), QStringLiteral("Tempo"));
    EXPECT_EQ(fraIma->text(), QStringLiteral("Frases, imaxes"));
    EXPECT_EQ(imaxesSon->text(), QStringLiteral("Imaxes / Sons"));

    // A letter outside the table: nothing checked, no texts, captions stay.
    shell::ChooseLanguage(QStringLiteral("X"));
    EXPECT_EQ(shell::CurrentLanguageLetter(), QString());
    for (QAction *item : languageItems)
        EXPECT_FALSE(item->isChecked());
    // With no texts loaded a lookup gives an empty text, and that leaves a caption as it was
    // instead of blanking it, so Galician stays on screen.
    EXPECT_EQ(t.menuItem->text(), QStringLiteral("Menú"));
    EXPECT_EQ(t.combo->count(), 2);
    EXPECT_EQ(fraIma->text(), QStringLiteral("Frases, imaxes"));
}

} // namespace

namespace {

// Qt's own dialogs and menus (the file dialogs, the text fields' menu) speak
// the interface language where Qt ships it, the nearest language Qt ships
// where it does not, and follow every switch.
TEST_F(LanguageTest, QtsOwnTextsFollowTheInterfaceLanguage)
{
    // Asks Qt at each call, not once, so the answer follows whichever translation is in force at
    // that moment.
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    const auto undo = [] { return QCoreApplication::translate("QLineEdit", "&Undo"); };
    // One Cyrillic letter is enough, so the check doesn't depend on the exact wording of Qt's
    // catalogue.
    const auto cyrillic = [](const QString &text) {
        return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
            return c.script() == QChar::Script_Cyrillic;
        });
    };
    shell::ChooseLanguage(QStringLiteral("I"));
    EXPECT_EQ(lookIn(), QStringLiteral("Look in:"));
    shell::ChooseLanguage(QStringLiteral("G"));
    EXPECT_NE(lookIn(), QStringLiteral("Look in:"));
    EXPECT_NE(undo(), QStringLiteral("&Undo"));
    shell::ChooseLanguage(QStringLiteral("R"));
    EXPECT_TRUE(cyrillic(lookIn())) << lookIn().toStdString();
    EXPECT_TRUE(cyrillic(undo())) << undo().toStdString();
    // Basque: Qt ships no catalogue of it; where the language files have no text of the
    // program's for it either (none here), the nearest catalogue Qt ships speaks.
    shell::ChooseLanguage(QStringLiteral("E"));
    EXPECT_EQ(lookIn(), QStringLiteral("Ver en:"));
    // Qt's translations apply to the whole application and not just to this fixture, so the test
    // ends with Qt's texts in English again.
    shell::ChooseLanguage(QStringLiteral("I"));
}

// Captions that are no components follow the language as components do, and
// keep the caption they were given while their key has no text.
TEST_F(LanguageTest, KeyedCaptionsFollowEveryChangeOfLanguage)
{
    useKeys({"Fondo", "Estilo"});
    writeLanguage("english.idi", {"Background", "Style#Bold#Italic#"});
    writeLanguage("galego.idi", {"Fondo", "Estilo#Negriña#Cursiva#"});
    formkit::Form form(QStringLiteral("KeyedW"));
    auto *caption = shell::KeyedLabel(QStringLiteral("Fondo"), QStringLiteral("design"), &form);
    auto *italic = new QPushButton(QStringLiteral("I"), &form);
    // The number picks a piece of the text, counted from 0: in "Style#Bold#Italic#" piece 2 is
    // "Italic".
    shell::SetTextKey(italic, QStringLiteral("Estilo"), 2);
    auto *field = new QLineEdit(&form);
    shell::SetHintKey(field, QStringLiteral("Fondo"));
    // "Nowhere" is not in the key list, so this label must keep its caption through both
    // languages.
    auto *unknown = shell::KeyedLabel(QStringLiteral("Nowhere"), QStringLiteral("kept"), &form);
    EXPECT_EQ(caption->text(), QStringLiteral("design")) << "no language loaded yet";

    // Two languages in turn show that the key stays with the widget: a caption written only once
    // would still read "Background" in the second round.
    for (const auto &[letter, background, italicText] :
         {std::tuple{"I", "Background", "Italic"}, std::tuple{"G", "Fondo", "Cursiva"}}) {
        ASSERT_TRUE(shell::LoadLanguage(QString::fromLatin1(letter)));
        shell::TranslateForms();
        EXPECT_EQ(caption->text(), QString::fromUtf8(background)) << letter;
        EXPECT_EQ(field->toolTip(), QString::fromUtf8(background)) << letter;
        EXPECT_EQ(italic->text(), QString::fromUtf8(italicText)) << letter;
        EXPECT_EQ(unknown->text(), QStringLiteral("kept")) << letter;
    }
}

} // namespace
