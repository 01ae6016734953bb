// The build-the-word editor and its word dialog, driven as the author drives them.
#include "construpal_fixture.h"
#include "formkit/upper_case.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

using construpaltest::Word;
using testsupport::scriptedDialogs;

namespace {

class ConstruPalEditorTest : public construpaltest::ConstruPalFixture
{
};

TEST_F(ConstruPalEditorTest, DoubleClickBelowTheWordsOpensANewOneAndTheDialogStoresCapitals)
{
    // A new activity opens on row 1 wherever the grid is clicked; "casa" is stored "CASA".
    EXPECT_EQ(openDialog(7, [&](auto &d) {
                  field(d, "Edit1")->setText(QStringLiteral("  casa "));
                  d.PalabraAceptarClick();
              }),
              1);
    EXPECT_EQ(wordAt(1).word, "CASA");
    for (int row = 2; row <= 3; ++row)
        setWord(row, {QStringLiteral("W%1").arg(row), {}, {}, {}, QStringLiteral("d%1").arg(row)});
    // Row 7 below three words opens the empty row 4, a new word; W3 stays as it was.
    EXPECT_EQ(openDialog(7, [&](auto &d) {
                  EXPECT_EQ(field(d, "Edit1")->text(), QString());
                  // Pasted text that the letter filter misses is upper-cased too.
                  field(d, "Edit1")->setText(QStringLiteral("ñandú"));
                  d.PalabraAceptarClick();
              }),
              4);
    EXPECT_EQ(wordAt(3), (Word{"W3", {}, {}, {}, "d3", {}}));
    EXPECT_EQ(wordAt(4).word, QStringLiteral("ÑANDÚ"));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(ConstruPalEditorTest, WhatAcceptPreviousAndNextStore)
{
    const QString ogg = file("only.ogg", "OggS");
    // Accept drops an entry of a definition alone; an entry of an Ogg sound alone is a word.
    openDialog(1, [&](auto &d) {
        field(d, "Frase1")->setText("just a clue");
        d.PalabraAceptarClick();
    });
    EXPECT_EQ(wordAt(1), Word{});
    openDialog(1, [&](auto &d) {
        scriptedDialogs().answerFiles({ogg}, "AbreOggMulti");
        d.PonOgg1Click();
        // The sound is copied into the working folder like a picture.
        EXPECT_TRUE(field(d, "o1")->text().startsWith(shell::PickedMediaFolder()));
        EXPECT_NE(field(d, "o1")->text(), ogg);
        d.PalabraAceptarClick();
    });
    EXPECT_TRUE(QFileInfo::exists(wordAt(1).ogg));
    EXPECT_EQ(wordAt(1).word, QString());

    // Next does nothing on an empty entry; previous writes even an empty one back.
    setWord(1, {"UN"});
    setWord(2, {"DOUS", {}, {}, {}, "dous", "a description"});
    openDialog(2, [&](auto &d) {
        field(d, "Edit1")->clear();
        d.SpeedButton3Click();
        EXPECT_EQ(editor().selectedRow(), 2);
        altField(d)->setPlainText(QStringLiteral("  two\nlines  "));
        d.SpeedButton2Click();
        EXPECT_EQ(editor().selectedRow(), 1);
        EXPECT_EQ(field(d, "Edit1")->text(), "UN");
        d.PalabraCancelarClick();
    });
    EXPECT_EQ(wordAt(2), (Word{{}, {}, {}, {}, "dous", "twolines"}));

    // Next on the last row stores it and stays there.
    for (int row = 1; row <= 10; ++row)
        setWord(row, {QStringLiteral("W%1").arg(row)});
    openDialog(10, [&](auto &d) {
        field(d, "Edit1")->setText("dez");
        d.SpeedButton3Click();
        EXPECT_EQ(editor().selectedRow(), 10);
        d.PalabraCancelarClick();
    });
    EXPECT_EQ(wordAt(10).word, "DEZ");
}

TEST_F(ConstruPalEditorTest, OptionsEnableTheirControlsAndTheSoundGroupFollowsTheWords)
{
    const auto enabled = [&](const char *name) { return part<QWidget>(name)->isEnabled(); };
    EXPECT_FALSE(enabled("numLetras"));
    EXPECT_FALSE(enabled("Recheo"));
    part<QCheckBox>("Engadir")->click();
    EXPECT_TRUE(enabled("numLetras") && enabled("Recheo"));

    const char *const found[] = {"SpeedButton23",     "tamaAcertos",       "colorAcertos",
                                 "SombraAcertos",     "PosicionAcertos",   "redondeadoAcertos",
                                 "colorBordeAcertos", "borderSeleAcertos", "anchoLineaAcertos"};
    for (const char *name : found)
        EXPECT_FALSE(enabled(name)) << name;
    part<QCheckBox>("Acertos")->click();
    for (const char *name : found)
        EXPECT_TRUE(enabled(name)) << name;

    // "Without help" says what it leaves out of the page; the choice made with the mouse.
    m_editor->show();
    auto *help = part<formkit::TabSheet>("FAxuda");
    const auto note = [&] {
        for (auto *label : m_editor->findChildren<QLabel *>())
            if (label->text() == shell::UiText(QStringLiteral("ConstruieSenAxudaNota")))
                return label;
        return static_cast<QLabel *>(nullptr);
    };
    ASSERT_TRUE(note());
    EXPECT_FALSE(help->isTabEnabled());
    EXPECT_TRUE(note()->isVisible());
    part<formkit::RadioGroup>("TipoXogo")->button(1)->click();
    EXPECT_TRUE(help->isTabEnabled());
    EXPECT_FALSE(note()->isVisible());

    const QString mp3 = file("word.mp3", "ID3");
    auto *sounds = part<QWidget>("_01Sons");
    EXPECT_TRUE(sounds->isHidden());
    openDialog(1, [&](auto &d) {
        field(d, "Edit1")->setText("SOL");
        scriptedDialogs().answerFiles({mp3, mp3}, "AbreMp3Multi");
        d.ImaxenVEscolleClick();
        d.PalabraAceptarClick();
    });
    EXPECT_FALSE(sounds->isHidden());
    openDialog(1, [&](auto &d) {
        d.bDQuitaIma20Click();
        d.PalabraAceptarClick();
    });
    EXPECT_TRUE(sounds->isHidden());
}

TEST_F(ConstruPalEditorTest, FillerLettersFollowTheInterfaceLanguage)
{
    const struct
    {
        const char *letter;
        QString set;
    } cases[] = {
        {"G", "ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ"},
        {"A", "ABCÇDEFGHIJKLMNOPQRSTUVWXYZÀÈÉÍÒÓÚ"},
        {"R", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        {"I", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.letter);
        shell::SelectLanguage(QString::fromLatin1(c.letter));
        newEditor();
        EXPECT_EQ(text("Recheo"), c.set);
    }
}

TEST_F(ConstruPalEditorTest, DeletingAWordMovesTheRowsBelowUp)
{
    for (int row = 1; row <= 4; ++row)
        setWord(row, {QStringLiteral("W%1").arg(row), {}, QStringLiteral("m%1.mp3").arg(row), {},
                      QStringLiteral("d%1").arg(row), QStringLiteral("alt %1").arg(row)});
    shell::ProjectSaved = 1;
    editor().selectRow(2);
    click("PalabraBorrar1");
    EXPECT_EQ(wordAt(2), (Word{"W3", {}, "m3.mp3", {}, "d3", "alt 3"}));
    EXPECT_EQ(wordAt(3), (Word{"W4", {}, "m4.mp3", {}, "d4", "alt 4"}));
    EXPECT_EQ(wordAt(4), Word{});
    EXPECT_EQ(shell::ProjectSaved, 0);
}

// Each word's preview shows its picture as the file holds it now, whatever its name.
TEST_F(ConstruPalEditorTest, EachWordPreviewShowsItsPictureAsItIsNow)
{
    expectRowPreviewsFollowTheirPictures(words(), activities::construpal::ColPicture, "ImaMostra");
}

} // namespace
