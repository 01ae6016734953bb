// Every picture a teacher puts into an editor with its own pickers is the saved project's own
// file: saved, the program's working folder emptied and the teacher's files gone (another
// computer, a cleaned machine), the project reopens without a word, each field and cell names a
// file with its picture's bytes, and the published site shows every picture. The fields are
// found by the editors' pickers, not by what a type declares, so a picture field the archive
// forgets fails here; every registered type with an editor is held to it. Run one type with
// --gtest_filter='*/<CODE>'.

#include "../server/comentarios/server_page_fixture.h"
#include "formkit/widgets.h"
#include "packages/paquete/paquete_editor.h"
#include "pages/dashboard/dashboard_dialog.h"
#include "project/media_paths.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "shell/item_form.h"
#include "shell/media.h"
#include "shell/modal_form.h"
#include "support/dialog_commands.h"
#include "support/main_window_fixture.h"
#include "support/picking_author.h"
#include "support/samples.h"
#include "support/test_media.h"
#include "support/test_pictures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QTest>

namespace {

// One picture the teacher gave: where the editor keeps it and what it is.
struct PictureKept
{
    QString where; // "field" or "grid column,row"
    QByteArray bytes;
    QColor colour;
};

// A drawing (SVG) is no picture here: its page writes it into its own markup.
bool isPicture(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile() &&
           QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) != 0 &&
           QImageReader(path).canRead();
}

// What a type needs before its pictures can be picked beyond its fields' own buttons: the
// dashboard's cell pictures come from its cell dialog.
void pickInDialogs(const shell::TypeDescriptor &type, formkit::Form &editor,
                   testsupport::PickingAuthor &author)
{
    if (type.codeText() != QLatin1String("MDASHBOARD"))
        return;
    author.window = [](QDialog &window) {
        auto *cell = window.findChild<pages::TPonDashBoardW *>();
        if (!cell)
            return int(QDialog::Rejected);
        cell->find<formkit::RadioGroup>(QStringLiteral("contidoInicialCelda"))->setItemIndex(1);
        cell->find<QAbstractButton>(QStringLiteral("Alter1Escolle2"))->click();
        cell->find<QCheckBox>(QStringLiteral("HaiClic"))->click();
        cell->find<QAbstractButton>(QStringLiteral("Alter1Escolle3"))->click();
        cell->PalabraAceptarClick();
        return cell->closeResult().value_or(QDialog::Rejected);
    };
    testsupport::UseDialogCommand(editor, QStringLiteral("base@30,30"));
    author.window = {};
}

// A picture a page shows only beside something the activity here lacks.
bool shownOnlyWithMore(const shell::TypeDescriptor &type, const QString &field)
{
    // The play button beside a zone's sound.
    return type.codeText() == QLatin1String("PAINTER") &&
           field == QLatin1String("botonSonsArquivo");
}

class PicturesOutliveTheWorkingFolder : public testsupport::MainWindowFixture,
                                        public ::testing::WithParamInterface<std::string>
{
protected:
    void TearDown() override
    {
        if (m_previous)
            formkit::setDialogs(std::move(m_previous));
        MainWindowFixture::TearDown();
    }

    // A picture of a colour of its own, in a folder of the teacher's of its own.
    QString nextPicture()
    {
        const int n = m_given++;
        const QString path = outside(QStringLiteral("teacher/%1/picture%1.png").arg(n));
        QDir().mkpath(QFileInfo(path).path());
        QImage image(24, 18, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(n * 53 % 360, 220, 120 + n * 37 % 120));
        EXPECT_TRUE(image.save(path));
        return path;
    }

    void teacherAnswers()
    {
        auto author = std::make_unique<testsupport::PickingAuthor>([this](const QString &dialog) {
            return testsupport::KindOfFileDialog(dialog) == QLatin1String("picture") ? nextPicture()
                                                                                     : QString();
        });
        m_author = author.get();
        m_previous = formkit::setDialogs(std::move(author));
    }

    // Every picture the editor's fields and grid cells name, by where it is kept.
    std::map<QString, PictureKept> picturesIn(const formkit::Form &editor)
    {
        std::map<QString, PictureKept> kept;
        const auto note = [&](const QString &where, const QString &path) {
            if (isPicture(path)) {
                const QImage picture(path);
                kept[where] = {where, testsupport::readAll(path),
                               picture.pixelColor(picture.width() / 2, picture.height() / 2)};
            }
        };
        for (const formkit::Component &component : editor.components()) {
            if (auto *edit = qobject_cast<QLineEdit *>(component.object.data())) {
                note(component.name, edit->text());
            } else if (auto *grid = qobject_cast<formkit::StringGrid *>(component.object.data())) {
                for (int row = 0; row < grid->rowCount(); ++row)
                    for (int column = 0; column < grid->colCount(); ++column)
                        note(QStringLiteral("%1 %2,%3").arg(component.name).arg(column).arg(row),
                             grid->cell(column, row));
            }
        }
        return kept;
    }

    // A file a sample names without making it (a sentence's sound) is made, with its name in a
    // folder of the sample's, so that the project can hold it.
    void makeMissingFiles(formkit::Form &editor)
    {
        const auto made = [this](const QString &path) {
            if (!QFileInfo(path).isAbsolute() || QFileInfo::exists(path) ||
                QFileInfo(path).suffix().isEmpty())
                return path;
            const QString file = outside(QStringLiteral("sample/") + QFileInfo(path).fileName());
            EXPECT_EQ(testsupport::MakeMedia(file), QString()) << qPrintable(path);
            return file;
        };
        for (const formkit::Component &component : editor.components()) {
            if (auto *edit = qobject_cast<QLineEdit *>(component.object.data())) {
                edit->setText(made(edit->text()));
            } else if (auto *grid = qobject_cast<formkit::StringGrid *>(component.object.data())) {
                for (int row = 0; row < grid->rowCount(); ++row)
                    for (int column = 0; column < grid->colCount(); ++column)
                        if (const QString cell = grid->cell(column, row), file = made(cell);
                            file != cell)
                            grid->setCell(column, row, file);
            }
        }
    }

    testsupport::PickingAuthor *m_author = nullptr;
    std::unique_ptr<formkit::Dialogs> m_previous;
    int m_given = 0;
};

TEST_P(PicturesOutliveTheWorkingFolder, SavedReopenedAndPublishedWithEveryPicture)
{
    const shell::TypeDescriptor &type =
        *shell::FindActivityType(QString::fromStdString(GetParam()));
    // A package gathers an activity published before.
    const QString gathered =
        type.codeText() == QLatin1String("PAQUETE") ? publishAnActivity() : QString();
    {
        testsupport::DialogScript script;
        if (!gathered.isEmpty())
            script->answerYes(); // the activity is unsaved
        choose(type.menuItem);
    }
    formkit::Form *editor = m_window->currentEditor();
    ASSERT_TRUE(editor);
    if (const testsupport::SampleFill *fill = testsupport::SampleFor(type.codeText()))
        (*fill)(*editor, QStringLiteral("Pictures"));
    if (auto *package = qobject_cast<packages::TAPaqueteW *>(editor)) {
        package->TablaArquivos()->setCell(packages::paquete::TitleColumn, 1,
                                          QStringLiteral("Sopa"));
        package->TablaArquivos()->setCell(packages::paquete::PageColumn, 1, gathered);
    }
    // A page behind a login is published with a users site of one pupil.
    if (auto *users = editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))) {
        const QString folder = outside(QStringLiteral("sites/aula"));
        servertest::writeUsersFolder(folder);
        testsupport::writeFile(folder + QStringLiteral("/aula.php"),
                               "<?php\n$slogin_user[0]=\"ana\";\n$slogin_pass[0]=\"x\";\n"
                               "$slogin_name[0]=\"Ana\";\n$slogin_curs[0]=\"1A\";\n"
                               "$slogin_grup[0]=\"A\";\n$slogin_profe[0]=\"Rosa\";\n?>\n");
        users->setText(folder);
    }
    makeMissingFiles(*editor);
    teacherAnswers();

    // Every empty field with a picker beside it, picked as the teacher picks it; the fields of
    // an item form are the grid's, which its accept button fills.
    QList<QWidget *> itemFields;
    for (const shell::ItemForm *form : editor->findChildren<shell::ItemForm *>())
        itemFields << form->fields();
    for (const formkit::Component &component : editor->components()) {
        auto *edit = qobject_cast<QLineEdit *>(component.object.data());
        if (edit && (edit->isReadOnly() || !edit->isEnabled()) && !itemFields.contains(edit) &&
            edit->text().isEmpty())
            testsupport::PickWithItsButton(*edit);
    }
    pickInDialogs(type, *editor, *m_author);
    const std::map<QString, PictureKept> picked = picturesIn(*editor);
    if (picked.empty())
        GTEST_SKIP() << "no picture field";
    QStringList where;
    for (const auto &[name, kept] : picked)
        where << name;
    SCOPED_TRACE(where.join(QLatin1Char(' ')).toStdString());

    const QString project = outside(type.codeText() + QStringLiteral(".plx"));
    m_author->saveAs = project;
    choose("Gardar");
    ASSERT_TRUE(QFileInfo(project).isFile())
        << m_author->errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_author->errors, QStringList());

    // Another activity, then nothing left of the working folder nor of the teacher's files.
    choose("Sopa");
    ASSERT_TRUE(QDir(shell::ProgramFolder + QStringLiteral("Temp")).removeRecursively());
    ASSERT_TRUE(QDir(outside(QStringLiteral("teacher"))).removeRecursively());
    m_author->open = project;
    m_author->errors.clear();
    m_author->warnings.clear();
    choose("Abrir1");
    formkit::Form *opened = m_window->currentEditor();
    ASSERT_TRUE(opened);
    EXPECT_EQ(m_author->errors + m_author->warnings, QStringList()) << "nothing said at opening";
    const std::map<QString, PictureKept> reopened = picturesIn(*opened);
    for (const auto &[name, kept] : picked) {
        const auto found = reopened.find(name);
        EXPECT_TRUE(found != reopened.end() && found->second.bytes == kept.bytes)
            << qPrintable(name) << " holds its picture";
    }

    const QString folder = testsupport::ExistingFolder(outside(QStringLiteral("pub")));
    for (const char *name : {"DirectorioGardar", "Directorio"})
        if (auto *field = opened->find<formkit::DirectoryEdit>(QString::fromLatin1(name)))
            field->setText(folder);
    if (auto *initials = opened->find<QLineEdit>(QStringLiteral("Iniciais")))
        initials->setText(QStringLiteral("site"));
    choose("PubAct");
    EXPECT_EQ(m_author->errors, QStringList());
    for (const auto &[name, kept] : picked)
        if (!shownOnlyWithMore(type, name))
            EXPECT_FALSE(testsupport::PicturesShowing(folder, kept.colour).isEmpty())
                << qPrintable(name) << " is published";
}

// Saving archives the fields the opening steps name, and opening looks for their files: a name
// in the steps that no field of the editor has would leave its field out of both.
TEST_P(PicturesOutliveTheWorkingFolder, EveryFieldTheOpeningStepsNameIsAFieldOfTheEditor)
{
    const shell::TypeDescriptor &type =
        *shell::FindActivityType(QString::fromStdString(GetParam()));
    choose(type.menuItem);
    formkit::Form *editor = m_window->currentEditor();
    ASSERT_TRUE(editor);
    for (const project::steps::Step &step : type.mediaSteps->steps)
        if (const auto *edits = std::get_if<project::steps::Edits>(&step.action))
            for (const char *name : edits->names)
                EXPECT_TRUE(editor->find<QLineEdit>(QString::fromLatin1(name)) ||
                            editor->find<formkit::DirectoryEdit>(QString::fromLatin1(name)))
                    << name;
}

std::vector<std::string> typesWithEditors()
{
    std::vector<std::string> codes;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes())
        if (shell::OperationsOf(type).createEditor)
            codes.push_back(type.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Types, PicturesOutliveTheWorkingFolder,
                         ::testing::ValuesIn(typesWithEditors()),
                         [](const auto &info) { return info.param; });

} // namespace
