// A hangman made as a teacher makes it, through the program's window: words
// typed into the word dialog, the publishing folder chosen, saved, reopened
// after another activity, published into a folder and as both packages.
#include "formkit/widgets.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "support/dialog_commands.h"
#include "support/main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

namespace {

using testsupport::Ask;
using testsupport::DialogScript;

class AforcadoTeacherTest : public testsupport::MainWindowFixture
{
protected:
    formkit::Form &editor() { return *m_window->currentEditor(); }
    template<class T>
    T *part(formkit::Form &form, const char *name)
    {
        auto *found = form.find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    formkit::StringGrid &words() { return *part<formkit::StringGrid>(editor(), "PanelPalabras"); }

    // A new activity from its menu item; the one open is left unsaved.
    void newActivity(const char *item)
    {
        DialogScript script;
        if (shell::ProjectSaved == 0 && !shell::CurrentActivityType.isEmpty())
            script->answerYes();
        choose(item);
    }
    // reopenAfter, the activity open left unsaved.
    void reopen(const char *between, const QString &project)
    {
        DialogScript script;
        if (shell::ProjectSaved == 0 && !shell::CurrentActivityType.isEmpty())
            script->answerYes();
        reopenAfter(between, project);
    }

    // The field's text replaced by keys, as a teacher types it.
    static void typeInto(QLineEdit *field, const QString &text)
    {
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    void typeFolder(const QString &folder)
    {
        typeInto(shell::PublishFolderField(editor())->lineEdit(), folder);
    }

    // The word dialog, opened by the teacher's double click on the row, is
    // handed to fill while it shows; fill presses ✔ or ✖ itself. Whether it opened.
    bool inWordDialog(int row, const std::function<void(QDialog &)> &fill)
    {
        bool opened = false;
        DialogScript script;
        script->answerModal([&](QDialog &dialog) {
            opened = true;
            dialog.setWindowModality(Qt::NonModal);
            dialog.show();
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            fill(dialog);
            dialog.hide();
            return int(QDialog::Accepted);
        });
        testsupport::DoubleClickCellAsAPerson(words(), row, 0);
        return opened;
    }
    static QLineEdit *field(QDialog &dialog, const char *name)
    {
        return dialog.findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    static void press(QDialog &dialog, const char *button)
    {
        auto *found = dialog.findChild<QAbstractButton *>(QString::fromLatin1(button));
        ASSERT_TRUE(found) << button;
        QTest::mouseClick(found, Qt::LeftButton);
    }

    // A spontaneous wheel turn over the widget, as the mouse gives it: Qt hands
    // what the widget does not take on to the widgets that hold it.
    static void wheel(QWidget *widget, int steps)
    {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(widget, &event);
    }
};

// Each project keeps the folder it is published into: reopened after another
// activity remembered a folder of its own, it shows its own; a folder not made
// yet is offered to be made; each package proposes its own file.
TEST_F(AforcadoTeacherTest, AProjectKeepsItsOwnDestinationAndEachPackageItsOwnName)
{
    const QString remembered = testsupport::ExistingFolder(outside(QStringLiteral("arquivo")));
    newActivity("Aforcado");
    typeFolder(remembered);
    auto *remember = part<QAbstractButton>(editor(), "b_gardaDestino");
    ASSERT_TRUE(remember->isVisible());
    QTest::mouseClick(remember, Qt::LeftButton);

    newActivity("Aforcado");
    // The remembered folder is where a new activity starts.
    EXPECT_EQ(shell::PublishFolderField(editor())->text(), remembered);
    inWordDialog(1, [&](QDialog &dialog) {
        QTest::keyClicks(field(dialog, "Edit1"), QStringLiteral("MAZA"));
        press(dialog, "PalabraAceptar");
    });
    ASSERT_EQ(words().cell(0, 1), QStringLiteral("MAZA"));
    const QString destination = outside(QStringLiteral("clase/aforcado-froitas"));
    typeFolder(destination);
    typeInto(part<QLineEdit>(editor(), "Iniciais"), QStringLiteral("froitas"));
    const QString project = outside(QStringLiteral("froitas.plx"));
    saveAs(project);

    // Another activity remembers another folder, then the project comes back.
    newActivity("Sopa");
    const QString other = testsupport::ExistingFolder(outside(QStringLiteral("outra")));
    typeFolder(other);
    QTest::mouseClick(part<QAbstractButton>(editor(), "b_gardaDestino"), Qt::LeftButton);
    reopen("Aforcado", project);
    EXPECT_EQ(shell::PublishFolderField(editor())->text(), destination);
    EXPECT_EQ(shell::ProjectSaved, 1);

    {
        DialogScript script;
        script->answerYes(); // make the folder
        choose("PubAct");
        EXPECT_EQ(script->texts(Ask::Confirm),
                  QStringList{shell::UiText(QStringLiteral("MCrearCarpeta")) + QLatin1Char('\n') +
                              destination});
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
    }
    EXPECT_TRUE(QFileInfo(destination + QStringLiteral("/froitas/froitas.htm")).isFile());

    // SCORM, then Moodle: each proposes its own name where the project lies.
    const struct
    {
        const char *command;
        const char *proposed;
    } packages[] = {{"MenuScorm", "froitas-scorm.zip"}, {"MenuMoodle", "froitas-moodle.zip"}};
    for (const auto &package : packages) {
        SCOPED_TRACE(package.command);
        DialogScript script;
        const QString chosen = outside(QString::fromLatin1(package.proposed));
        script->answerFile(chosen, QStringLiteral("GardaZIP"));
        choose(package.command);
        ASSERT_EQ(script->fileDialogs().size(), 1);
        const formkit::FileDialog &asked = script->fileDialogs().first();
        EXPECT_EQ(asked.fileName, QString::fromLatin1(package.proposed));
        EXPECT_EQ(QDir(asked.initialDir), QDir(outside(QString())));
        // A file of that name is replaced only after the dialog's question.
        EXPECT_TRUE(asked.overwritePrompt);
        EXPECT_TRUE(QFileInfo(chosen).isFile());
    }

    // Save As starts where the project lies, not in the home folder.
    DialogScript script;
    script->cancelFile(QStringLiteral("Gravar"));
    choose("Gardarcomo");
    ASSERT_EQ(script->fileDialogs().size(), 1);
    EXPECT_EQ(QDir(script->fileDialogs().first().initialDir), QDir(outside(QString())));
}

// A project saved before projects kept their folder opens with none, never
// with the folder another activity remembered, and publishing then asks for one.
TEST_F(AforcadoTeacherTest, AProjectWithoutAFolderOfItsOwnShowsNone)
{
    const QString remembered = testsupport::ExistingFolder(outside(QStringLiteral("arquivo")));
    newActivity("Aforcado");
    typeFolder(remembered);
    QTest::mouseClick(part<QAbstractButton>(editor(), "b_gardaDestino"), Qt::LeftButton);
    newActivity("Aforcado");
    inWordDialog(1, [&](QDialog &dialog) {
        QTest::keyClicks(field(dialog, "Edit1"), QStringLiteral("PERA"));
        press(dialog, "PalabraAceptar");
    });
    typeFolder(QString());
    const QString project = outside(QStringLiteral("vella.plx"));
    saveAs(project);
    reopen("Sopa", project);
    EXPECT_EQ(shell::PublishFolderField(editor())->text(), QString());
    DialogScript script;
    choose("PubAct");
    EXPECT_EQ(script->texts(Ask::Error), QStringList{shell::UiText(QStringLiteral("MDirectorio"))});
    EXPECT_TRUE(QDir(remembered).isEmpty());
}

// ▶ takes the cursor back to the word, so the next word never goes into the
// last one's picture description; a sound chosen where a picture is asked is
// refused by its own name and leaves the field as it was.
TEST_F(AforcadoTeacherTest, TheNextWordIsTypedIntoTheWordAndARefusedFileLeavesTheField)
{
    newActivity("Aforcado");
    const QString song = outside(QStringLiteral("cancion.mp3"));
    ASSERT_TRUE(testsupport::writeFile(song, "ID3 not a picture"));
    inWordDialog(1, [&](QDialog &dialog) {
        QTest::keyClicks(field(dialog, "Edit1"), QStringLiteral("LIMON"));
        auto *description = dialog.findChild<QPlainTextEdit *>(QStringLiteral("TxtAlt1"));
        description->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(description, QStringLiteral("Un limon amarelo"));
        press(dialog, "SpeedButton3"); // ▶
        EXPECT_EQ(dialog.focusWidget(), field(dialog, "Edit1"));
        QTest::keyClicks(dialog.focusWidget(), QStringLiteral("UVA"));
        {
            DialogScript picker;
            picker->answerFile(song, QStringLiteral("AbreJPGpngMulti"));
            press(dialog, "Alter1Escolle");
            EXPECT_EQ(picker->texts(Ask::Error),
                      QStringList{shell::UiText(QStringLiteral("MTipoArquivo")) +
                                  QLatin1Char('\n') + song});
        }
        EXPECT_EQ(field(dialog, "g1")->text(), QString());
        press(dialog, "PalabraAceptar");
    });
    EXPECT_EQ(words().cell(0, 1), QStringLiteral("LIMON"));
    EXPECT_EQ(words().cell(0, 2), QStringLiteral("UVA"));
    EXPECT_EQ(words().cell(1, 2), QString());
    auto *alts = part<formkit::StringGrid>(editor(), "PanelAlter");
    EXPECT_EQ(alts->cell(0, 1), QStringLiteral("Un limon amarelo"));
    EXPECT_EQ(alts->cell(0, 2), QString());
    EXPECT_TRUE(QDir(picked()).entryList(QDir::Files).isEmpty());

    // The play-sound button's picture: a sound, then a file that only looks
    // like a picture; the teacher is told of her file, the field keeps nothing.
    auto *buttonPicture = part<QLineEdit>(editor(), "botonSonsArquivo");
    const QString fake = outside(QStringLiteral("boton.png"));
    ASSERT_TRUE(testsupport::writeFile(fake, "not a png"));
    for (const QString &chosen : {song, fake}) {
        DialogScript picker;
        picker->answerFile(chosen, QStringLiteral("AbreJpgPng"));
        QTest::mouseClick(part<QAbstractButton>(editor(), "Alter1Escolle"), Qt::LeftButton);
        ASSERT_EQ(picker->texts(Ask::Error).size(), 1);
        EXPECT_TRUE(picker->texts(Ask::Error).first().contains(chosen));
        EXPECT_FALSE(picker->texts(Ask::Error).first().contains(picked()));
        EXPECT_EQ(buttonPicture->text(), QString());
    }

    const QString project = outside(QStringLiteral("froitas.plx"));
    saveAs(project);
    reopen("Sopa", project);
    EXPECT_EQ(words().cell(0, 2), QStringLiteral("UVA"));
    EXPECT_EQ(part<formkit::StringGrid>(editor(), "PanelAlter")->cell(0, 2), QString());
}

// Scrolling the editor with the wheel leaves the numbers it passes over as
// they were; the number the teacher clicked into turns with the wheel.
TEST_F(AforcadoTeacherTest, TheWheelTurnsOnlyTheNumberThatHasTheFocus)
{
    newActivity("Aforcado");
    saveAs(outside(QStringLiteral("rodas.plx")));
    auto *size = part<QSpinBox>(editor(), "tamaTexto");
    ASSERT_EQ(size->value(), 36);
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    auto *name = part<QLineEdit>(editor(), "Iniciais");
    QTest::mouseClick(name, Qt::LeftButton);
    ASSERT_TRUE(name->hasFocus());
    QScrollArea *area = nullptr; // the editor's page at this window size
    for (QWidget *up = size->parentWidget(); up && !area; up = up->parentWidget())
        area = qobject_cast<QScrollArea *>(up);
    const int scrolled = area ? area->verticalScrollBar()->value() : 0;
    wheel(size, -1);
    wheel(size, -1);
    EXPECT_EQ(size->value(), 36);
    EXPECT_FALSE(size->hasFocus());
    // The page that holds it scrolls instead.
    ASSERT_TRUE(area);
    ASSERT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(area->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(shell::ProjectSaved, 1);

    QTest::mouseClick(size->findChild<QLineEdit *>(), Qt::LeftButton);
    ASSERT_TRUE(size->hasFocus());
    wheel(size, -1);
    EXPECT_EQ(size->value(), 35);
    EXPECT_EQ(shell::ProjectSaved, 0);
}

// A double click on the free row under a word opens a new word: what the
// teacher types there is a word of its own, and the word above keeps its
// question, picture and sound, also once closed and reopened.
TEST_F(AforcadoTeacherTest, ADoubleClickOnAFreeRowOpensANewWordAndKeepsTheOneAbove)
{
    newActivity("Aforcado");
    const QString cat = outside(QStringLiteral("cat.png"));
    const QString sun = outside(QStringLiteral("sun.png"));
    for (const QString &path : {cat, sun}) {
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(path == cat ? Qt::gray : Qt::yellow);
        ASSERT_TRUE(picture.save(path));
    }
    const QString meow = outside(QStringLiteral("meow.mp3"));
    ASSERT_TRUE(testsupport::writeFile(meow, "ID3 meow"));
    // The teacher types into the dialog's fields and picks the files with its buttons.
    const auto enterWord = [&](QDialog &dialog, const QString &word, const QString &question,
                               const QString &picture, const QString &sound) {
        EXPECT_EQ(field(dialog, "Edit1")->text(), QString()) << "a new word";
        EXPECT_EQ(field(dialog, "Frase1")->text(), QString());
        EXPECT_EQ(field(dialog, "g1")->text(), QString());
        QTest::keyClicks(field(dialog, "Edit1"), word);
        QTest::keyClicks(field(dialog, "Frase1"), question);
        DialogScript picker;
        picker->answerFile(picture, QStringLiteral("AbreJPGpngMulti"));
        press(dialog, "Alter1Escolle");
        if (!sound.isEmpty()) {
            picker->answerFile(sound, QStringLiteral("AbreMp3Multi"));
            press(dialog, "ImaxenVEscolle");
        }
        press(dialog, "PalabraAceptar");
    };
    ASSERT_TRUE(inWordDialog(1, [&](QDialog &dialog) {
        enterWord(dialog, QStringLiteral("CAT"), QStringLiteral("Which pet says meow?"), cat, meow);
    }));
    ASSERT_TRUE(inWordDialog(2, [&](QDialog &dialog) {
        enterWord(dialog, QStringLiteral("SUN"), QStringLiteral("What shines by day?"), sun, {});
    }));
    const auto expectBothWords = [&] {
        EXPECT_EQ(words().cell(0, 1), QStringLiteral("CAT"));
        EXPECT_EQ(words().cell(4, 1), QStringLiteral("Which pet says meow?"));
        EXPECT_TRUE(words().cell(1, 1).endsWith(QStringLiteral("cat.png")));
        EXPECT_TRUE(words().cell(2, 1).endsWith(QStringLiteral("meow.mp3")));
        EXPECT_EQ(words().cell(0, 2), QStringLiteral("SUN"));
        EXPECT_EQ(words().cell(4, 2), QStringLiteral("What shines by day?"));
        EXPECT_TRUE(words().cell(1, 2).endsWith(QStringLiteral("sun.png")));
        EXPECT_EQ(words().cell(2, 2), QString());
    };
    expectBothWords();
    const QString project = outside(QStringLiteral("pets.plx"));
    saveAs(project);
    choose("Pechar");
    {
        DialogScript script;
        script->answerFile(project, QStringLiteral("Abrir"));
        choose("Abrir1");
    }
    expectBothWords();
}

// The preview of a word's picture has a place of its own beside the grid: the
// first click on such a word moves nothing, so a double click on it, right
// after opening, opens its dialog, whatever the window's size.
TEST_F(AforcadoTeacherTest, ADoubleClickOnAWordWithAPictureOpensItRightAfterOpening)
{
    newActivity("Aforcado");
    const QString cat = outside(QStringLiteral("cat.png"));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(cat));
    ASSERT_TRUE(inWordDialog(1, [&](QDialog &dialog) {
        QTest::keyClicks(field(dialog, "Edit1"), QStringLiteral("CAT"));
        DialogScript picker;
        picker->answerFile(cat, QStringLiteral("AbreJPGpngMulti"));
        press(dialog, "Alter1Escolle");
        press(dialog, "PalabraAceptar");
    }));
    const QString project = outside(QStringLiteral("cat.plx"));
    saveAs(project);
    for (const QSize size : {QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        m_window->resize(size);
        reopen("Sopa", project);
        const QPoint before = words().mapTo(m_window.get(), QPoint());
        QString shown;
        EXPECT_TRUE(inWordDialog(1, [&](QDialog &dialog) {
            shown = field(dialog, "Edit1")->text();
            press(dialog, "PalabraCancelar");
        }));
        EXPECT_EQ(shown, QStringLiteral("CAT"));
        EXPECT_EQ(words().mapTo(m_window.get(), QPoint()), before);
        EXPECT_TRUE(part<QWidget>(editor(), "ImaMostra")->isVisible());
    }
}

} // namespace
