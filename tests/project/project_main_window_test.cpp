// Saving and reopening through the main window's own commands, as an author
// does: every one of the 69 types, from its (empty) editor to a project file
// and back, with every stored value equal.

#include "every_kind_form.h"
#include "formkit/bytes.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "project/project_opener.h"
#include "project/project_writer.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/long_operation.h"
#include "shell/main_window.h"
#include "shell/php_server.h"
#include "shell/product.h"
#include "shell/settings.h"
#include "shell/statement_frame.h"
#include "support/doubles.h"
#include "support/main_window_fixture.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testsupport::Ask;
using testsupport::DialogScript;

// The edits opening re-points into the unpack folder: they keep their empty
// value here, since a re-pointed path is not the stored one.
bool repointed(const QString &name)
{
    static const QStringList names = {
        QStringLiteral("felicitacionAudioMP3"), QStringLiteral("felicitacionAudioOgg"),
        QStringLiteral("tempoAudioMP3"),        QStringLiteral("tempoAudioOgg"),
        QStringLiteral("intentosAudioMP3"),     QStringLiteral("intentosAudioOgg"),
        QStringLiteral("erroAudioMP3"),         QStringLiteral("erroAudioOgg"),
        QStringLiteral("enunciadoMP3"),         QStringLiteral("enunciadoOgg")};
    for (const QString &known : names)
        if (formkit::sameNameIgnoringAsciiCase(known, name))
            return true;
    return false;
}

// Gives every component that keeps a value a value other than its default.
void fillEveryValue(formkit::Form &form)
{
    using formkit::Kind;
    for (const formkit::Component &component : form.components()) {
        QObject *object = component.object.data();
        switch (component.kind) {
        case Kind::Edit:
            if (auto *edit = qobject_cast<QLineEdit *>(object); edit && !repointed(component.name))
                edit->setText(QStringLiteral("v#%1@}{%").arg(component.name));
            break;
        case Kind::CheckBox:
        case Kind::RadioButton:
            if (auto *box = qobject_cast<QAbstractButton *>(object))
                box->setChecked(!box->isChecked());
            break;
        case Kind::SpeedButton:
            if (auto *button = qobject_cast<formkit::SpeedButton *>(object))
                button->setFlat(!button->isFlat());
            break;
        case Kind::UpDown:
        case Kind::SpinEdit:
            if (auto *spin = qobject_cast<QSpinBox *>(object))
                spin->setValue(spin->value() < spin->maximum() ? spin->value() + 1
                                                               : spin->minimum());
            break;
        case Kind::FloatSpinEdit:
            if (auto *spin = qobject_cast<QDoubleSpinBox *>(object))
                spin->setValue(spin->minimum() + (spin->maximum() - spin->minimum()) / 4);
            break;
        case Kind::ComboBox:
            if (auto *combo = qobject_cast<QComboBox *>(object))
                combo->setCurrentIndex(combo->count() - 1);
            break;
        case Kind::RadioGroup:
            if (auto *group = qobject_cast<formkit::RadioGroup *>(object))
                group->setItemIndex(group->count() - 1);
            break;
        case Kind::ColorButton:
            if (auto *button = qobject_cast<formkit::ColorButton *>(object))
                button->setButtonColor(0x123456);
            break;
        case Kind::Memo:
            if (auto *memo = qobject_cast<QPlainTextEdit *>(object))
                memo->setPlainText(QStringLiteral("memo # @ }"));
            break;
        case Kind::StringGrid:
            if (auto *grid = qobject_cast<formkit::StringGrid *>(object))
                grid->setCell(grid->colCount() - 1, grid->rowCount() - 1, QStringLiteral("x#}@y"));
            break;
        default:
            break;
        }
    }
}

std::map<QString, QString> valuesKept(const formkit::Form &form)
{
    auto values = projecttest::storedValues(form);
    std::erase_if(values,
                  [](const auto &entry) { return entry.first.startsWith(QLatin1String("var_")); });
    return values;
}

using ProjectThroughMainWindow = testsupport::MainWindowFixture;

TEST_F(ProjectThroughMainWindow, EveryTypeSavesAndReopensWithEveryValue)
{
    shell::TPrincipalW &window = *m_window;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes()) {
        // An editor of its own holds media paths in its grids, which a blind fill
        // cannot name; its own round-trip test fills it with real content.
        if (shell::OperationsOf(type).createEditor)
            continue;
        SCOPED_TRACE(type.code);
        choose(type.menuItem);
        formkit::Form *editor = window.currentEditor();
        ASSERT_TRUE(editor);
        fillEveryValue(*editor);
        shell::ShowStatementFont(*editor); // the frame shows the stored statement font
        const auto saved = valuesKept(*editor);
        EXPECT_GE(std::count_if(saved.begin(), saved.end(),
                                [](const auto &entry) { return !entry.second.isEmpty(); }),
                  1);
        const QString path = outside(type.codeText() + QStringLiteral(".plx"));
        saveAs(path);
        ASSERT_TRUE(QFileInfo(path).isFile());
        EXPECT_EQ(window.statusText(0), path);
        EXPECT_EQ(shell::ProjectSaved, 1);

        // Another activity in between, then the project through the open command.
        formkit::Form *opened = reopenAfter("Sopa", path);
        ASSERT_TRUE(opened);
        EXPECT_EQ(shell::CurrentActivityType, type.codeText());
        EXPECT_EQ(opened->objectName(), type.formName());
        EXPECT_EQ(valuesKept(*opened), saved);
        EXPECT_EQ(window.statusText(0), path);
        EXPECT_EQ(shell::ProjectSaved, 1);
        EXPECT_TRUE(opened->isVisible());
    }
}

// The folder a teacher publishes into, once remembered by the icon beside
// it, is where every editor starts: a new activity of every type and every
// project reopened show it (the project file keeps no folder of its own).
TEST_F(ProjectThroughMainWindow, EveryEditorStartsInTheRememberedPublishingFolder)
{
    const QString folder = outside(QStringLiteral("published"));
    ASSERT_TRUE(QDir().mkpath(folder));
    bool remembered = false;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes()) {
        SCOPED_TRACE(type.code);
        choose(type.menuItem);
        formkit::Form *editor = m_window->currentEditor();
        ASSERT_TRUE(editor);
        formkit::DirectoryEdit *field = shell::PublishFolderField(*editor);
        ASSERT_TRUE(field);
        auto *remember = editor->find<QAbstractButton>(QStringLiteral("b_gardaDestino"));
        ASSERT_TRUE(remember);
        if (!remembered) {
            // Typed by the teacher, then kept by the icon, which goes away.
            field->lineEdit()->clear();
            QTest::keyClicks(field->lineEdit(), folder);
            ASSERT_TRUE(remember->isVisible());
            QTest::mouseClick(remember, Qt::LeftButton);
            EXPECT_FALSE(remember->isVisible());
            remembered = true;
        }
        EXPECT_EQ(field->text(), folder) << "new";
        EXPECT_FALSE(remember->isVisible());
        const QString path = outside(type.codeText() + QStringLiteral(".plx"));
        saveAs(path);
        formkit::Form *opened = reopenAfter("Sopa", path);
        ASSERT_TRUE(opened);
        formkit::DirectoryEdit *reopened = shell::PublishFolderField(*opened);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->text(), folder) << "reopened";
    }
}

TEST_F(ProjectThroughMainWindow, TheStatementAndItsPageFontComeBack)
{
    shell::TPrincipalW &window = *m_window;
    choose("Sopa");
    auto *frame = window.currentEditor()->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"));
    ASSERT_TRUE(frame); // every editor with a statement group carries the frame
    frame->RichEnunciado->setPlainText(QStringLiteral("Atopa os animais: ñu, óso & <can>"));
    frame->FonteEnunciado->setText(QStringLiteral("Georgia, Serif"));
    const QString path = outside(QStringLiteral("enunciado.plx"));
    saveAs(path);
    auto *opened =
        reopenAfter("Texto", path)->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->RichEnunciado->toPlainText(),
              QStringLiteral("Atopa os animais: ñu, óso & <can>"));
    EXPECT_EQ(opened->FonteEnunciado->text(), QStringLiteral("Georgia, Serif"));
}

TEST_F(ProjectThroughMainWindow, DroppedAndRecentProjectsOpenAndAHostileOneIsRefused)
{
    shell::TPrincipalW &window = *m_window;
    window.NewActivity(*shell::FindActivityType(QStringLiteral("LINEAS")));
    fillEveryValue(*window.currentEditor());
    shell::ShowStatementFont(*window.currentEditor());
    const auto saved = valuesKept(*window.currentEditor());
    const QString path = outside(QStringLiteral("lineas.plx"));
    {
        DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        window.BGardarClick();
    }
    window.NewActivity(*shell::FindActivityType(QStringLiteral("TEST")));
    {
        DialogScript script;
        script->answerYes();
        window.FormDropFiles({path});
    }
    EXPECT_EQ(shell::CurrentActivityType, QStringLiteral("LINEAS"));
    EXPECT_EQ(valuesKept(*window.currentEditor()), saved);

    // A file that is not a project: a message, and the matching game stays.
    const QString bad = outside(QStringLiteral("bad.plx"));
    ASSERT_TRUE(testsupport::writeFile(bad, "not a zip"));
    formkit::Form *album = window.currentEditor();
    {
        DialogScript script;
        window.FormDropFiles({bad});
        EXPECT_EQ(script->texts(Ask::Error).size(), 1);
    }
    EXPECT_EQ(window.currentEditor(), album);
    EXPECT_EQ(window.statusText(0), path);

    window.NewActivity(*shell::FindActivityType(QStringLiteral("SOPA")));
    {
        DialogScript script;
        script->answerYes();
        window.RecentItemClick(2); // the first recent entry
    }
    EXPECT_EQ(shell::CurrentActivityType, QStringLiteral("LINEAS"));
    EXPECT_EQ(window.statusText(0), path);
}

TEST_F(ProjectThroughMainWindow, NoCommandCanReplaceTheEditorWhileItOpens)
{
    shell::TPrincipalW &window = *m_window;
    window.NewActivity(*shell::FindActivityType(QStringLiteral("SOPA")));
    const QString path = outside(QStringLiteral("sopa.plx"));
    {
        DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        window.BGardarClick();
    }
    // The type's refresh runs late in the opening, with the event loop turning.
    bool running = false;
    QStringList enabled;
    QPointer<formkit::Form> refreshed;
    shell::TypeOperations operations =
        shell::OperationsOf(*shell::FindActivityType(QStringLiteral("SOPA")));
    operations.refresh = [&](formkit::Form &editor) {
        running = shell::LongOperation::running();
        for (const char *name : {"Abrir1", "Pechar", "NovaA", "Gardar", "BAbrir"}) {
            QObject *item = window.findComponent(QString::fromLatin1(name));
            if (auto *menu = qobject_cast<QMenu *>(item))
                item = menu->menuAction();
            const bool on =
                qobject_cast<QAction *>(item)
                    ? static_cast<QAction *>(item)->isEnabled()
                    : qobject_cast<QWidget *>(item) && static_cast<QWidget *>(item)->isEnabled();
            if (on || !item)
                enabled << QString::fromLatin1(name);
        }
        window.PecharClick();
        window.NewActivity(*shell::FindActivityType(QStringLiteral("LINEAS")));
        refreshed = &editor;
    };
    shell::SetTypeOperations(QStringLiteral("SOPA"), operations);
    {
        DialogScript script;
        window.FormDropFiles({path});
    }
    EXPECT_TRUE(running);
    EXPECT_EQ(enabled, QStringList());
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(window.currentEditor(), refreshed.data());
    EXPECT_EQ(shell::CurrentActivityType, QStringLiteral("SOPA"));
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_TRUE(window.find<QAction>(QStringLiteral("Abrir1"))->isEnabled());
}

} // namespace

namespace {

// A picture the teacher picked has gone from the disk when the project is saved by the tool
// bar's button: the message names that file, no save dialog opens, no project file is written
// and the activity stays open and unsaved. The flip book's cover picture and the text-and-image
// book's background are picked on the editors themselves.
// A project holds every password of a users site: saved where a published site is, or in one,
// the teacher is told after it is saved, once for each folder, and goes on saving there unasked.
TEST_F(ProjectThroughMainWindow, ASaveAmongPublishedSitesIsSaidOnceForItsFolderAndSaves)
{
    const QString classFolder = outside(QStringLiteral("clase"));
    // The first lines of a published site's page, which name the program.
    ASSERT_TRUE(testsupport::writeFile(classFolder + QStringLiteral("/troca/index.php"),
                                       "<?php\n// Created by Plexon https://" + shell::MakerHost.toUtf8() +
                                           "\n//XestorArquivos\n"));
    ASSERT_TRUE(testsupport::writeFile(outside(QStringLiteral("propios/index.php")), "<?php echo 1;"));
    const struct
    {
        QString path;
        QString toldOf; // the folder the warning names, or empty for none
    } saves[] = {
        {classFolder + QStringLiteral("/aula.plx"), classFolder},
        {classFolder + QStringLiteral("/aula.plx"), {}},
        {classFolder + QStringLiteral("/outra.plx"), {}},
        {classFolder + QStringLiteral("/troca/copia.plx"), classFolder + QStringLiteral("/troca")},
        {outside(QStringLiteral("propios/p.plx")), {}},
    };
    choose("Sopa");
    for (const auto &save : saves) {
        SCOPED_TRACE(save.path.toStdString());
        shell::MarkProjectUnsaved();
        DialogScript script;
        script->answerFile(save.path, QStringLiteral("Gravar"));
        m_window->find<QAbstractButton>(QStringLiteral("BGardarComo"))->click();
        EXPECT_EQ(script->texts(Ask::Warning),
                  save.toldOf.isEmpty() ? QStringList()
                                        : QStringList{shell::UiText(QStringLiteral("ProxXuntoSitios"))
                                                          .replace(QStringLiteral("xxx"), QDir::toNativeSeparators(save.toldOf),
                                                                   Qt::CaseInsensitive)});
        EXPECT_TRUE(QFileInfo(save.path).isFile());
        EXPECT_EQ(m_window->statusText(0), save.path);
        EXPECT_EQ(shell::ProjectSaved, 1);
    }
}

// A folder a save found without a site is not looked into again at the next save (a site put
// there by hand meanwhile goes unsaid), until this program publishes something; and only so many
// of its subfolders are looked into.
TEST_F(ProjectThroughMainWindow, AFolderFoundWithoutASiteIsLookedIntoAgainOnlyAfterAPublication)
{
    const QString home = outside(QStringLiteral("casa"));
    const QString many = outside(QStringLiteral("moitos"));
    const QByteArray page = "<?php\n// Created by Plexon https://" + shell::MakerHost.toUtf8() + "\n";
    // A site behind a hundred other subfolders is not looked for.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(QDir().mkpath(many + QStringLiteral("/c%1").arg(i, 3, 10, QLatin1Char('0'))));
    ASSERT_TRUE(testsupport::writeFile(many + QStringLiteral("/z/troca/index.php"), page));
    ASSERT_TRUE(QDir().mkpath(home));
    choose("Sopa");
    const auto save = [this](const QString &path) {
        shell::MarkProjectUnsaved();
        DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        m_window->find<QAbstractButton>(QStringLiteral("BGardarComo"))->click();
        EXPECT_TRUE(QFileInfo(path).isFile());
        return script->texts(Ask::Warning).size();
    };
    EXPECT_EQ(save(many + QStringLiteral("/p.plx")), 0);
    EXPECT_EQ(save(home + QStringLiteral("/p.plx")), 0);
    ASSERT_TRUE(testsupport::writeFile(home + QStringLiteral("/troca/index.php"), page));
    EXPECT_EQ(save(home + QStringLiteral("/p.plx")), 0) << "the folder is read again";
    // As a publication does when it starts.
    project::ForgetFoldersWithoutSites();
    EXPECT_EQ(save(home + QStringLiteral("/p.plx")), 1);
    EXPECT_EQ(save(home + QStringLiteral("/p.plx")), 0) << "said once";
}

TEST_F(ProjectThroughMainWindow, ASaveThatMissesAFileNamesItAndKeepsTheActivityUnsaved)
{
    const struct
    {
        const char *menuItem;
        const char *field;
        const char *pick;
        const char *revealing; // a check box that shows the field, or null
    } cases[] = {
        {"Libro", "ImaPortada", "SpeedButton12", "Portada"},
        {"TexIma", "EditFondo", "SpeedButton7", nullptr},
    };
    shell::ChooseLanguage(QStringLiteral("I"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.menuItem);
        if (shell::ProjectSaved == 0) {
            DialogScript script;
            script->answerYes(); // the activity before is left unsaved
            choose(c.menuItem);
        } else {
            choose(c.menuItem);
        }
        formkit::Form *editor = m_window->currentEditor();
        ASSERT_TRUE(editor);
        if (c.revealing)
            editor->find<QAbstractButton>(QString::fromLatin1(c.revealing))->click();
        const QString chosen = outside(QStringLiteral("scene.png"));
        ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(chosen));
        {
            DialogScript script;
            script->answerFile(chosen, QStringLiteral("AbreVarios"));
            editor->find<QAbstractButton>(QString::fromLatin1(c.pick))->click();
        }
        const QString referenced = editor->find<QLineEdit>(QString::fromLatin1(c.field))->text();
        ASSERT_FALSE(referenced.isEmpty());
        ASSERT_TRUE(QFile::remove(referenced));
        ASSERT_EQ(shell::ProjectSaved, 0);

        DialogScript script;
        m_window->find<QAbstractButton>(QStringLiteral("BGardar"))->click();
        // Named as the teacher picked it, not by the program's working copy.
        EXPECT_EQ(script->texts(Ask::Error),
                  QStringList{shell::UiText(QStringLiteral("ProxFaltaArquivo")) +
                              QLatin1Char('\n') + QFileInfo(chosen).fileName()});
        EXPECT_TRUE(script->fileDialogs().isEmpty());
        EXPECT_EQ(QDir(m_outside.path()).entryList({QStringLiteral("*.plx")}), QStringList());
        EXPECT_EQ(m_window->currentEditor(), editor);
        EXPECT_EQ(shell::ProjectSaved, 0);
        EXPECT_TRUE(m_window->statusText(0).startsWith(QLatin1Char('*')));
        QFile::remove(chosen);
    }
}

} // namespace
