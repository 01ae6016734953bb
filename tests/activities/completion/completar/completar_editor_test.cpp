// The gap-text editor, its entry dialog and its project: the shared tab
// handlers it carries under its own names, the gap checks of the dialog, the
// answer grid that keeps further answers and help on their rows, the game
// type's options, and a save, reopen and save that keeps every text.
#include "activities/completion/completar/completar_page.h"
#include "completar_fixture.h"
#include "formkit/component_values.h"
#include "project/project_opener.h"
#include "support/archive_listing.h"

#include <QComboBox>
#include <QFile>
#include <QTest>

using completartest::Slot;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace completar = activities::completar;

namespace {

class CompletarEditorTest : public completartest::CompletarFixture
{
};

QByteArray entryBytes(const QString &archive, const QString &name)
{
    project::ArchiveReader reader;
    EXPECT_EQ(reader.open(archive), project::ArchiveProblem::None);
    return reader.read(name, 1 << 20).value_or("<missing>");
}

TEST(CompletarGaps, AnswersAreTheTextBetweenEachPairOfSigns)
{
    EXPECT_EQ(completar::GapAnswers("The $cat$ sat on the $mat$."), (QStringList{"cat", "mat"}));
    EXPECT_EQ(completar::GapAnswers("No gap"), QStringList{});
    EXPECT_EQ(completar::GapAnswers("$$ and $ two words $"), (QStringList{"", " two words "}));
}

// The handlers every completion editor shares, under the names the gap text
// gives them: each button serves its field.
TEST_F(CompletarEditorTest, SharedTabHandlersServeTheirFieldsUnderTheGapTextsNames)
{
    struct Case
    {
        const char *button;
        const char *field;
    };
    // Clear buttons: each empties its own sound and no other.
    const Case clears[] = {
        {"SpeedButton10", "felicitacionAudioMP3"}, {"SpeedButton9", "felicitacionAudioOgg"},
        {"SpeedButton11", "tempoAudioMP3"},        {"SpeedButton12", "tempoAudioOgg"},
        {"SpeedButton14", "IntentosAudioMP3"},     {"SpeedButton13", "intentosAudioOgg"},
        {"SpeedButton15", "erroAudioMP3"},         {"SpeedButton16", "erroAudioOgg"},
        {"SpeedButton17", "enunciadoMP3"},         {"SpeedButton18", "enunciadoOgg"},
    };
    for (const Case &c : clears) {
        for (const Case &each : clears)
            setText(each.field, QStringLiteral("/x/") + each.field);
        part<QAbstractButton>(c.button)->click();
        for (const Case &each : clears)
            EXPECT_EQ(text(each.field).isEmpty(), each.field == c.field)
                << c.button << " " << each.field;
    }
    // Font buttons: a cancelled picker keeps the field and the saved flag.
    const Case fonts[] = {{"SpeedButton20", "FonteMensaxes"},
                          {"SpeedButton21", "FonteActividade"},
                          {"SpeedButton22", "fHelp"},
                          {"SpeedButton24", "FonteInfo"}};
    for (const Case &c : fonts) {
        setText(c.field, "Georgia, serif");
        shell::ProjectSaved = 1;
        scriptedDialogs().answerModal([](QDialog &) { return int(QDialog::Rejected); });
        part<QAbstractButton>(c.button)->click();
        EXPECT_EQ(scriptedDialogs().texts(Ask::Modal).size(), 1) << c.button;
        scriptedDialogs().clearAsked();
        EXPECT_EQ(text(c.field), "Georgia, serif") << c.button;
        EXPECT_EQ(shell::ProjectSaved, 1) << c.button;
    }
    // Groups of one choice: the clicked button is the only one raised.
    const QStringList groups[] = {
        {"aliActXus", "aliActLeft", "aliActCenter", "aliActRight"},
        {"aliInfoXus", "aliInfoLeft", "aliInfoCenter", "aliInfoRight"},
        {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"},
        {"esquinaRecta", "esquinaCurva"},
    };
    EXPECT_FALSE(part<formkit::SpeedButton>("aliActXus")->isFlat());
    EXPECT_FALSE(part<formkit::SpeedButton>("aliInfoCenter")->isFlat());
    for (const QStringList &group : groups) {
        for (const QString &chosen : group) {
            part<QAbstractButton>(chosen)->click();
            for (const QString &button : group)
                EXPECT_EQ(part<formkit::SpeedButton>(button)->isFlat(), button != chosen)
                    << qPrintable(chosen) << " " << qPrintable(button);
        }
    }
    // The gap text's gradients show the second colour; the plain fill its transparency.
    m_editor->show();
    part<QAbstractButton>("Ima_degradadoNon")->click();
    EXPECT_FALSE(part<QWidget>("cSele")->isVisible());
    EXPECT_TRUE(part<QWidget>("Transparencia")->isVisible());
    part<QAbstractButton>("Ima_degradadoLineal")->click();
    EXPECT_TRUE(part<QWidget>("cSele")->isVisible());
    EXPECT_FALSE(part<QWidget>("Transparencia")->isVisible());
    // The border colour of a message comes from the colour dialog, digit for digit.
    scriptedDialogs().answerColor(18 + 52 * 256 + 86 * 65536);
    activities::HandlersOf(*m_editor)->bordeFeliMouseUp();
    EXPECT_EQ(text("bordeFeliR") + "," + text("bordeFeliG") + "," + text("bordeFeliB"), "18,52,86");
}

TEST_F(CompletarEditorTest, GameTypeShowsItsOptionsWithoutChangingThem)
{
    m_editor->show();
    auto *type = part<formkit::RadioGroup>("tipoXogo");
    part<QCheckBox>("HaiMicro")->setChecked(true);
    struct Case
    {
        int type;
        bool microphone, width, caseOption;
    };
    for (const Case c : {Case{2, true, true, true}, Case{0, false, true, false},
                         Case{1, false, false, false}}) {
        type->setItemIndex(c.type);
        editor().tipoXogoClick();
        EXPECT_EQ(part<QWidget>("HaiMicro")->isVisible(), c.microphone) << c.type;
        EXPECT_EQ(part<QWidget>("ComboLang")->isVisible(), c.microphone) << c.type;
        EXPECT_EQ(part<QWidget>("Editable")->isVisible(), c.microphone) << c.type;
        EXPECT_EQ(part<QWidget>("AnchoAreaTexto")->isVisible(), c.width) << c.type;
        EXPECT_EQ(part<QWidget>("MayusMin")->isEnabled(), c.caseOption) << c.type;
    }
    EXPECT_TRUE(part<QCheckBox>("HaiMicro")->isChecked());
    EXPECT_EQ(part<QComboBox>("ComboLang")->currentText(), "en-GB");
    EXPECT_EQ(part<QComboBox>("ComboLang")->count(), 61);
    // Unticking the microphone hides the typing option with it.
    type->setItemIndex(2);
    editor().tipoXogoClick();
    part<QCheckBox>("HaiMicro")->click();
    EXPECT_FALSE(part<QWidget>("Editable")->isVisible());
    // Text size raises the line height, never lowers it.
    part<QSpinBox>("tamaTexto")->setValue(30);
    EXPECT_EQ(part<QSpinBox>("espacioLineas")->value(), 30);
    part<QSpinBox>("tamaTexto")->setValue(10);
    EXPECT_EQ(part<QSpinBox>("espacioLineas")->value(), 30);
}

TEST_F(CompletarEditorTest, TheDialogRefusesGapsThatCouldNeverBeAnswered)
{
    QString many;
    for (int k = 1; k <= 51; ++k)
        many += QStringLiteral("w $a%1$ ").arg(k);
    struct Case
    {
        QString text;
        const char *key; // null: accepted
    };
    const Case cases[] = {
        {"The $cat$ sat on the $mat", "MPonPar"},
        {"Empty $$ gap", "MPonOco"},
        {"Blank $   $ gap", "MPonOco"},
        {many, "MPonMaxOcos"},
        // A text without a gap has nothing to complete: said when accepted.
        {"No gap at all", "MPonSenOco"},
        {"", nullptr}, // an empty text leaves the slot unused
        {many.section(' ', 0, 99), nullptr}, // fifty gaps fit
    };
    for (const Case &c : cases) {
        scriptedDialogs().clearAsked();
        bool closed = false;
        openDialog(1, [&](activities::TponCompletaW &dialog) {
            dialog.find<QPlainTextEdit>("Memo1")->setPlainText(c.text);
            dialog.PalabraAceptarClick();
            closed = dialog.closeResult().has_value();
            if (!closed)
                dialog.PalabraCancelarClick();
        });
        const QStringList errors = scriptedDialogs().texts(Ask::Error);
        if (c.key) {
            EXPECT_EQ(errors, QStringList{shell::UiText(c.key)}) << qPrintable(c.text.left(40));
            EXPECT_FALSE(closed);
        } else {
            EXPECT_EQ(errors, QStringList{});
            EXPECT_TRUE(closed);
        }
    }
    EXPECT_EQ(completar::GapAnswers(completar::SlotText(*m_editor, 1)).size(), 50);
    EXPECT_EQ(editor().datos(1)->cell(0, 50), "a50");
}

// The text is written in its dialog: a key typed into the editor's text
// area opens it as the double click does, and the dialog says how a gap is
// written where the text goes.
TEST_F(CompletarEditorTest, TypingIntoTheTextOpensItsDialogWhichSaysHowAGapIsWritten)
{
    auto *area = editor().texto(2);
    QString hint, placeholder;
    const auto typing = [&](Qt::Key key) {
        return testsupport::RunDialog<activities::TponCompletaW>(
            [&] { QTest::keyClick(area, key); },
            [&](activities::TponCompletaW &dialog) {
                hint = dialog.find<QPlainTextEdit>("Memo1")->toolTip();
                placeholder = dialog.find<QPlainTextEdit>("Memo1")->placeholderText();
                EXPECT_EQ(dialog.TextNumber, 2);
                dialog.PalabraCancelarClick();
            });
    };
    // The arrows move through the text and open nothing (an unscripted dialog fails the test).
    QTest::keyClick(area, Qt::Key_Down);
    EXPECT_TRUE(typing(Qt::Key_L));
    EXPECT_EQ(hint, shell::UiText("CompletarComoOco"));
    EXPECT_EQ(placeholder, shell::UiText("CompletarComoOco"));
    EXPECT_TRUE(hint.contains(QLatin1Char('$')));
}

TEST_F(CompletarEditorTest, FurtherAnswersAndHelpStayOnTheirRowsWhenGapsMove)
{
    openDialog(2, [](activities::TponCompletaW &dialog) {
        dialog.find<QPlainTextEdit>("Memo1")->setPlainText("$one$ $two$ $three$");
        dialog.Memo1Exit();
        auto *grid = dialog.find<formkit::StringGrid>("PalabrasCompleta");
        for (int row = 1; row <= 3; ++row) {
            grid->setCell(1, row, QStringLiteral("other %1").arg(row));
            grid->setCell(completar::ColHelp, row, QStringLiteral("help %1").arg(row));
        }
        // The first gap goes: the answers move up, the rest stays.
        dialog.find<QPlainTextEdit>("Memo1")->setPlainText("$two$ $three$");
        dialog.PalabraAceptarClick();
    });
    formkit::StringGrid &grid = *editor().datos(2);
    EXPECT_EQ(grid.cell(0, 1), "two");
    EXPECT_EQ(grid.cell(0, 2), "three");
    EXPECT_EQ(grid.cell(0, 3), "");
    EXPECT_EQ(grid.cell(1, 3), "other 3");
    EXPECT_EQ(grid.cell(completar::ColHelp, 1), "help 1");
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(CompletarEditorTest, AcceptKeepsThePicturesSizeInsideTheBoxAndItsSide)
{
    const QString wide = picture("wide.png", 1000, 500);
    writeSlot(3, {.text = "A $picture$.", .picture = wide, .alt = "Line one\nline two",
                  .pictureRight = true});
    EXPECT_EQ(text("ancho3") + "x" + text("alto3"), "300x150");
    EXPECT_TRUE(part<formkit::SpeedButton>("aliLeft3")->isFlat());
    EXPECT_FALSE(part<formkit::SpeedButton>("aliRight3")->isFlat());
    EXPECT_EQ(part<QPlainTextEdit>("AltText3")->toPlainText(), "Line oneline two");
    EXPECT_TRUE(text("jpg3").contains("/Temp/tmpFiM/"));
    EXPECT_FALSE(part<formkit::ImageView>("Ima3")->image().isNull());
    // A dialog translating every form keeps the editor's chosen link targets.
    part<QComboBox>("ComboErro")->setCurrentIndex(2);
    openDialog(1, [](activities::TponCompletaW &dialog) { dialog.PalabraCancelarClick(); });
    EXPECT_EQ(part<QComboBox>("ComboErro")->currentIndex(), 2);
}

TEST_F(CompletarEditorTest, SaveReopenSaveKeepsTextsGridsAndMedia)
{
    const QString picture2 = picture("two.png", 200, 100);
    const QString sound2 = file("two.mp3", "sound");
    writeSlot(1, {.text = "Braces {x} and \\ backslash, $cat$ ~ tilde\nsecond line",
                  .further = {{"dog", "cow"}}, .help = {"an animal"}});
    writeSlot(2, {.text = "Pay $5$ or ${ok}$.", .picture = picture2, .mp3 = sound2,
                  .alt = "a $ sign", .info = "About ~ it"});
    part<formkit::RadioGroup>("tipoXogo")->setItemIndex(2);
    part<QCheckBox>("HaiMicro")->setChecked(true);
    part<QComboBox>("ComboLang")->setCurrentIndex(35); // gl-ES
    EXPECT_EQ(part<QComboBox>("ComboLang")->currentText(), "gl-ES");

    QStringList sources, names;
    completar::AppendProjectMedia(*m_editor, sources, names);
    EXPECT_EQ(names, (QStringList{"#completaIma#two.png", "#completaSon#two.mp3"}));

    const QString first = m_outside.path() + "/first.plx";
    scriptedDialogs().answerFile(first, "Gravar");
    completar::SaveProjectMedia(*m_editor, QString());
    const QStringList entries = testsupport::archiveEntries(first);
    for (const char *name : {"T1.rtf", "T2.rtf", "T3.rtf", "T4.rtf", "enunciado.rtf",
                             "#completaIma#two.png", "#completaSon#two.mp3"})
        EXPECT_TRUE(entries.contains(name)) << name << " in " << qPrintable(entries.join(' '));

    editor().FormShow();
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));
    const QString texts[] = {completar::SlotText(*m_editor, 1), completar::SlotText(*m_editor, 2)};

    project::OpenProject(first);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(completar::SlotText(*m_editor, 1), texts[0]);
    EXPECT_EQ(completar::SlotText(*m_editor, 2), texts[1]);
    for (const auto &component : m_editor->components()) {
        const QString value = formkit::storedValue(component);
        if (component.name.startsWith("jpg") || component.name.startsWith("mp3")) {
            EXPECT_EQ(QFileInfo(value).fileName(), QFileInfo(before.value(component.name)).fileName());
            if (!value.isEmpty()) {
                EXPECT_TRUE(QFileInfo::exists(value)) << qPrintable(value);
            }
        } else if (before.contains(component.name)) {
            EXPECT_EQ(value, before.value(component.name)) << qPrintable(component.name);
        }
    }
    EXPECT_FALSE(part<formkit::ImageView>("Ima2")->image().isNull());

    // A second save writes the same texts.
    const QString second = m_outside.path() + "/second.plx";
    scriptedDialogs().answerFile(second, "Gravar");
    completar::SaveProjectMedia(*m_editor, "S");
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    for (const char *name : {"T1.rtf", "T2.rtf", "T3.rtf", "T4.rtf"})
        EXPECT_EQ(entryBytes(second, name), entryBytes(first, name)) << name;
}

TEST_F(CompletarEditorTest, PublishingRefusesTextsWithNothingToAnswer)
{
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path());
    setText("Iniciais", "page");
    struct Case
    {
        QString text;
        const char *key;
    };
    // The refusal names the text it is about.
    const QString named = shell::UiText("EscribaDatos") + ": " + shell::UiText("Texto");
    const Case cases[] = {{"", "EscribaDatos"}, {"No gap at all", "EscribaDatos"}};
    for (const Case &c : cases) {
        editor().texto(1)->setPlainText(c.text);
        scriptedDialogs().clearAsked();
        EXPECT_FALSE(completar::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{named}) << c.key;
        EXPECT_TRUE(part<QWidget>("Chivato")->isVisibleTo(m_editor));
        EXPECT_FALSE(QFileInfo::exists(m_outside.path() + "/page"));
    }
    // An old project's blank gap, which the dialog now refuses, is refused here too.
    editor().texto(1)->setPlainText("A $ $ gap");
    scriptedDialogs().clearAsked();
    EXPECT_FALSE(completar::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText("MPonOco")});
}

} // namespace

namespace {

// The settings script of the editor as it stands, for a page named "p".
QString settingsScript(formkit::Form &form)
{
    const pagekit::PageContext context{form, QStringLiteral("/unused/"), QStringLiteral("p")};
    return completar::SettingsScriptLines(context).join('\n');
}

TEST_F(CompletarEditorTest, TheSettingsScriptNumbersGapsOnAndKeepsTextsAsWritten)
{
    const QString wide = picture("pic.png", 90, 70);
    // Slot 1 blank; slot 2 with a picture whose description holds "$" and "~".
    writeSlot(1, {.text = "Not shown $x$.", .info = "Slot one"});
    writeSlot(1, {.text = " "});
    writeSlot(2, {.text = "One $a$ two $b$ three $c$.\nNext ~ line", .picture = wide,
                  .alt = "cost $5 ~ less", .info = "Slot two"});
    writeSlot(3, {.text = "Then $d$ <i>&</i>."});
    part<formkit::RadioGroup>("tipoXogo")->setItemIndex(1);
    const QString script = settingsScript(*m_editor);
    // Gaps run on across the shown texts; the description is attribute text, not gaps.
    for (const char *id : {"item1", "item2", "item3", "item4"})
        EXPECT_TRUE(script.contains(QStringLiteral("id=\\\"%1\\\"").arg(id))) << id;
    EXPECT_FALSE(script.contains("item5"));
    EXPECT_TRUE(script.contains("alt=\\\"cost $5 ~ less\\\"")) << qPrintable(script);
    // A line break is a paragraph, a typed "~" and "<", "&" are text.
    EXPECT_TRUE(script.contains("<\\/p><p>Next ~ line<\\/p>")) << qPrintable(script);
    EXPECT_TRUE(script.contains("&lt;i&gt;&amp;&lt;/i&gt;"));
    // Each shown text has its own slot's size and information.
    EXPECT_TRUE(script.contains("var imaW=[\"90\",\"300\"]; var imaH=[\"70\",\"225\"];"))
        << qPrintable(script);
    EXPECT_TRUE(script.contains("var info=[\"Slot two\",\"\"];"));
    EXPECT_TRUE(script.contains("successesMax=4;"));
}

} // namespace
