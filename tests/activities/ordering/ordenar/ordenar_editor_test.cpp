// The order-the-words editor and its phrase dialog as the author uses them:
// a new editor's state, the shared buttons under this editor's names, the
// delete and its saved flag, the row preview, and the dialog's rows, picks
// and accept.
#include "activities/ordering/ordenar/ordenar_dialog.h"
#include "formkit/widgets.h"
#include "ordenar_fixture.h"
#include "shell/font_picker.h"
#include "shell/language.h"
#include "shell/media.h"
#include "support/archive_listing.h"
#include "support/dialog_commands.h"

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>

using ordenartest::Phrase;
using testsupport::scriptedDialogs;
namespace ordenar = activities::ordenar;

namespace {

class OrdenarEditorTest : public ordenartest::OrdenarFixture
{
};

TEST_F(OrdenarEditorTest, ANewEditorHasFiveEmptyRowsAndNothingToPreview)
{
    editor().show();
    EXPECT_EQ(grid().rowCount(), 6);
    EXPECT_EQ(grid().colCount(), 7);
    EXPECT_EQ(rowCells(0), (QStringList{shell::UiText("Frase"), shell::UiText("SIma2"), "mp3",
                                        "ogg", shell::UiText("Pistas"), "Alt", "🛈"}));
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(rowCells(row).join(""), "") << row;
    for (const char *hidden : {"ImaMostra", "Detalles", "peso", "b_ediima", "GroupBox4"})
        EXPECT_TRUE(part<QWidget>(hidden)->isHidden()) << hidden;
    EXPECT_EQ(part<QSpinBox>("anchoAct")->value(), 600);
    EXPECT_EQ(part<QSpinBox>("altoAct")->value(), 300);
    EXPECT_EQ(part<QSpinBox>("tamaPista")->value(), 18);
    EXPECT_EQ(part<formkit::RadioGroup>("aleatorio")->itemIndex(), 0);
    EXPECT_TRUE(part<QAbstractButton>("Al3")->isChecked());
    EXPECT_FALSE(part<formkit::SpeedButton>("aliInfoCenter")->isFlat());
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// The shared handlers reach this editor's fields under the names its
// project files and language files know.
TEST_F(OrdenarEditorTest, SharedButtonsServeTheirFields)
{
    struct Case
    {
        const char *button;
        const char *field;
    };
    const Case clears[] = {
        {"SpeedButton10", "felicitacionAudioOgg"}, {"SpeedButton11", "felicitacionAudioMP3"},
        {"SpeedButton12", "tempoAudioMP3"},        {"SpeedButton13", "tempoAudioOgg"},
        {"SpeedButton14", "intentosAudioOgg"},     {"SpeedButton15", "IntentosAudioMP3"},
        {"SpeedButton16", "erroAudioMP3"},         {"SpeedButton20", "erroAudioOgg"},
        {"SpeedButton17", "enunciadoMP3"},         {"SpeedButton18", "enunciadoOgg"}};
    for (const Case &c : clears) {
        SCOPED_TRACE(c.button);
        setText(c.field, "/somewhere/sound.file");
        shell::ProjectSaved = 1;
        part<QAbstractButton>(c.button)->click();
        EXPECT_EQ(text(c.field), "");
        // Clearing a sound is a change the author must not lose unasked.
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
    const Case fonts[] = {{"SpeedButton21", "FonteMensaxes"},
                          {"SpeedButton22", "FonteActividade"},
                          {"SpeedButton24", "FonteInfo"},
                          {"SpeedButton26", "FontePistas"}};
    for (const Case &c : fonts) {
        SCOPED_TRACE(c.button);
        scriptedDialogs().answerModal([](QDialog &window) {
            auto *picker = window.findChild<shell::TselecionaFonteW *>();
            picker->find<formkit::RadioGroup>(QStringLiteral("NotWoff"))->setItemIndex(3);
            picker->PalabraAceptarClick();
            return window.result();
        });
        setText(c.field, "Courier");
        part<QAbstractButton>(c.button)->click();
        EXPECT_EQ(text(c.field), shell::WebSafeFonts[3]);
    }
}

// Deleting a row moves the rows under it up with all seven columns and
// leaves the last row empty; it marks the project unsaved.
TEST_F(OrdenarEditorTest, DeleteMovesEveryColumnUp)
{
    struct Case
    {
        int deleted;
        QStringList expectedFirstColumn;
    };
    const Case cases[] = {{2, {"one", "three", "four", "five", ""}},
                          {5, {"one", "two", "three", "four", ""}}};
    const char *names[] = {"", "one", "two", "three", "four", "five"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.deleted);
        for (int row = 1; row <= 5; ++row) {
            const QString n = QString::fromLatin1(names[row]);
            setPhrase(row, {n, "/p/" + n + ".png", "/s/" + n + ".mp3", "/s/" + n + ".ogg", "q " + n,
                            "alt " + n, "info " + n});
        }
        shell::ProjectSaved = 1;
        editor().selectRow(c.deleted);
        click("PalabraBorrar1");
        QStringList firstColumn;
        for (int row = 1; row <= 5; ++row)
            firstColumn << grid().cell(0, row);
        EXPECT_EQ(firstColumn, c.expectedFirstColumn);
        if (c.deleted == 2) {
            EXPECT_EQ(rowCells(2),
                      (QStringList{"three", "/p/three.png", "/s/three.mp3", "/s/three.ogg",
                                   "q three", "alt three", "info three"}));
        }
        EXPECT_EQ(rowCells(5).join(""), "");
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
}

// The preview of a row's picture shows its size in pixels and in MB with a
// decimal point in any language of the system.
TEST_F(OrdenarEditorTest, RowPreviewShowsThePicturesSize)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    const QString path = picture("big.bmp", 640, 480);
    QFile bmp(path);
    ASSERT_TRUE(bmp.open(QIODevice::Append));
    bmp.write(QByteArray(1572864 - bmp.size(), '\0'));
    bmp.close();
    setPhrase(1, {"a phrase", path});
    setPhrase(2, {"no picture"});
    editor().show();
    editor().selectRow(1);
    editor().PanelFrasesClick();
    EXPECT_EQ(part<QLabel>("Detalles")->text(), "640 X 480 px");
    EXPECT_EQ(part<QLabel>("peso")->text(), "1.50 MB");
    EXPECT_FALSE(part<QWidget>("ImaMostra")->isHidden());
    EXPECT_FALSE(part<QWidget>("b_ediima")->isHidden());
    editor().selectRow(2);
    editor().PanelFrasesClick();
    for (const char *hidden : {"ImaMostra", "Detalles", "peso", "b_ediima"})
        EXPECT_TRUE(part<QWidget>(hidden)->isHidden()) << hidden;
    QLocale::setDefault(before);
}

// Picks spread over the rows from the one they start on; every file is
// copied into the working folder under a name of its own, so two sounds of
// one name stay two sounds.
TEST_F(OrdenarEditorTest, DialogPicksFillRowsFromTheirStart)
{
    const QStringList pictures = {picture("a/one.png", 20, 10), picture("a/two.png", 20, 10),
                                  picture("a/three.png", 20, 10)};
    const QStringList sounds = {file("x/say.mp3", "first"), file("y/say.mp3", "second")};
    runDialog(1, [&](activities::TPonOrdenaFrasesW &dialog) {
        scriptedDialogs().answerFiles(pictures, "AbreJPGpngMulti");
        dialog.pickPictures(4);
        scriptedDialogs().answerFiles(sounds, "AbreMp3Multi");
        dialog.pickSounds(1, "s");
        return true;
    });
    EXPECT_EQ(QFileInfo(grid().cell(1, 4)).fileName(), "one.png");
    EXPECT_EQ(QFileInfo(grid().cell(1, 5)).fileName(), "two.png");
    EXPECT_EQ(grid().cell(1, 3), "");
    const QString first = grid().cell(2, 1);
    const QString second = grid().cell(2, 2);
    EXPECT_TRUE(first.startsWith(shell::PickedMediaFolder())) << first.toStdString();
    EXPECT_TRUE(second.startsWith(shell::PickedMediaFolder())) << second.toStdString();
    EXPECT_NE(QFileInfo(first).fileName(), QFileInfo(second).fileName());
    EXPECT_EQ(testsupport::readAll(first), "first");
    EXPECT_EQ(testsupport::readAll(second), "second");
    // Every picture has its small preview in the working folder.
    for (int row : {4, 5}) {
        const QStringList thumbs =
            QDir(m_program.path() + "Temp/fitted")
                .entryList({"*_150x150_" + QFileInfo(grid().cell(1, row)).fileName()});
        ASSERT_EQ(thumbs.size(), 1) << row;
        EXPECT_FALSE(QImage(m_program.path() + "Temp/fitted/" + thumbs[0]).isNull()) << row;
    }
    // A sound on a row decides the play button's group.
    EXPECT_FALSE(part<QWidget>("GroupBox4")->isHidden());
}

TEST_F(OrdenarEditorTest, DialogAcceptWritesTheRowsAsTyped)
{
    setPhrase(3, {"keep", "", "/s/old.mp3"});
    runDialog(2, [&](activities::TPonOrdenaFrasesW &dialog) {
        EXPECT_EQ(dialog.find<QLineEdit>("s3")->text(), "/s/old.mp3");
        dialog.find<QLineEdit>("Edit1")->setText("  Ñandú  ça <b>va</b> 😀 ");
        dialog.find<QLineEdit>("Frase1")->setText("  spaced hint ");
        dialog.find<QPlainTextEdit>("Alttxt1")->setPlainText("one\r\ntwo\nthree");
        dialog.find<QPlainTextEdit>("infotxt1")->setPlainText("Some #}{@% text");
        dialog.find<QAbstractButton>("bDQuitaIma18")->click();
        return true;
    });
    EXPECT_EQ(rowCells(1), (QStringList{"Ñandú  ça <b>va</b> 😀", "", "", "", "  spaced hint ",
                                        "onetwothree", "Some #}{@% text"}));
    EXPECT_EQ(grid().cell(2, 3), "");
    EXPECT_EQ(grid().cell(0, 3), "keep");
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_TRUE(part<QWidget>("GroupBox4")->isHidden());

    // A cancelled dialog changes nothing.
    shell::ProjectSaved = 1;
    runDialog(1, [](activities::TPonOrdenaFrasesW &dialog) {
        dialog.find<QLineEdit>("Edit1")->setText("changed");
        return false;
    });
    EXPECT_EQ(grid().cell(0, 1), "Ñandú  ça <b>va</b> 😀");
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// Each row's preview shows its picture as the file holds it now, whatever its name.
TEST_F(OrdenarEditorTest, EachRowPreviewShowsItsPictureAsItIsNow)
{
    expectRowPreviewsFollowTheirPictures(grid(), activities::ordenar::ColPicture, "ImaMostra");
}

} // namespace
