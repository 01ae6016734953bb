// One picked file in two fields that the project archives under different
// names (two media keys, or two prefixes of one key): the saved project holds
// it under both names, each field finds its own file after reopening, and
// the published page carries it for both. The cases come from the type
// registry: every type whose opening steps re-point two fields to different
// names is held to this by being registered. Run one type with
// --gtest_filter='*/<CODE>'.

#include "../server/comentarios/server_page_fixture.h"
#include "formkit/widgets.h"
#include "project/media_paths.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "shell/media.h"
#include "shell/modal_form.h"
#include "shell/statement_frame.h"
#include "support/dialog_commands.h"
#include "support/archive_listing.h"
#include "support/main_window_fixture.h"
#include "support/picking_author.h"
#include "support/samples.h"
#include "support/test_media.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <map>

namespace {

// A field the opening steps re-point, and the archive name its file gets,
// without the file's own name ("#fileLibro#IP_").
struct MediaField
{
    QString name;
    QString archivePrefix;
};

std::vector<MediaField> mediaFieldsOf(const shell::TypeDescriptor &type)
{
    namespace steps = project::steps;
    std::vector<MediaField> fields;
    if (!type.mediaSteps)
        return fields;
    for (const steps::Step &step : type.mediaSteps->steps) {
        if (const auto *edits = std::get_if<steps::Edits>(&step.action)) {
            if (edits->form != project::PathForm::File && edits->form != project::PathForm::Prefixed)
                continue;
            const QString prefix = QLatin1Char('#') + QLatin1String(edits->key) + QLatin1Char('#') +
                                   (edits->form == project::PathForm::Prefixed ? QLatin1String(edits->prefix)
                                                                               : QLatin1String(""));
            for (const char *name : edits->names)
                fields.push_back({QLatin1String(name), prefix});
        } else if (const auto *sounds = std::get_if<steps::MessageSounds>(&step.action)) {
            for (const char *name : {"enunciadoMP3", "enunciadoOgg", "felicitacionAudioMP3", "erroAudioMP3"})
                fields.push_back({QLatin1String(name),
                                  QLatin1Char('#') + QLatin1String(sounds->key) + QLatin1Char('#')});
        }
    }
    return fields;
}

std::vector<std::string> typesWithTwoNames()
{
    std::vector<std::string> codes;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes()) {
        QStringList prefixes;
        for (const MediaField &field : mediaFieldsOf(type))
            if (!prefixes.contains(field.archivePrefix))
                prefixes << field.archivePrefix;
        if (prefixes.size() >= 2 && shell::OperationsOf(type).createEditor)
            codes.push_back(type.code);
    }
    return codes;
}

// The teacher's files, one of each kind, and which kind a picker's dialog asks for.
struct Originals
{
    explicit Originals(const QString &folder)
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(20, 140, 90));
        files[QStringLiteral("picture")] = folder + QStringLiteral("/scene.jpg");
        EXPECT_TRUE(picture.save(files[QStringLiteral("picture")], "JPG"));
        for (const char *name : {"sound.mp3", "sound.ogg", "clip.mp4", "clip.ogv"}) {
            const QString path = folder + QLatin1Char('/') + QLatin1String(name);
            EXPECT_EQ(testsupport::MakeMedia(path), QString()) << name;
            files[QFileInfo(path).suffix()] = path;
        }
    }

    QString forDialog(const QString &dialog) const
    {
        const QString kind = testsupport::KindOfFileDialog(dialog);
        return kind.isEmpty() ? QString() : files.at(kind);
    }

    std::map<QString, QString> files;
};

class SharedMedia : public testsupport::MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        m_originals = std::make_unique<Originals>(m_outside.path());
    }
    void TearDown() override
    {
        if (m_previous)
            formkit::setDialogs(std::move(m_previous));
        MainWindowFixture::TearDown();
    }

    // From now on the teacher answers every dialog (a sample is filled with the
    // scripted ones).
    void teacherAnswers()
    {
        auto author = std::make_unique<testsupport::PickingAuthor>(
            [this](const QString &dialog) { return m_originals->forDialog(dialog); });
        m_author = author.get();
        m_previous = formkit::setDialogs(std::move(author));
    }

    // Saves through the save command into path, the author answering its dialog.
    void save(const QString &path)
    {
        m_author->saveAs = path;
        choose("Gardar");
    }
    formkit::Form *reopen(const QString &path)
    {
        choose("Sopa");
        m_author->open = path;
        choose("Abrir1");
        return m_window->currentEditor();
    }
    // Publishes editor into a fresh folder through the publish command; the folder.
    QString publish(formkit::Form &editor, const QString &name)
    {
        const QString folder = outside(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        editor.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(folder);
        if (auto *initials = editor.find<QLineEdit>(QStringLiteral("Iniciais")))
            initials->setText(QStringLiteral("shared"));
        choose("PubAct");
        return folder;
    }

    std::unique_ptr<Originals> m_originals;
    testsupport::PickingAuthor *m_author = nullptr;
    std::unique_ptr<formkit::Dialogs> m_previous;
};

// The files below folder that hold the bytes of original, by name.
QStringList copiesOf(const QString &original, const QString &folder)
{
    const QByteArray bytes = testsupport::readAll(original);
    QStringList names;
    for (const QString &file : testsupport::filesBelow(folder))
        if (testsupport::readAll(folder + QLatin1Char('/') + file) == bytes)
            names << QFileInfo(file).fileName();
    return names;
}

class EveryTypeWithTwoNames : public SharedMedia, public ::testing::WithParamInterface<std::string>
{};

TEST_P(EveryTypeWithTwoNames, KeepsOneFileForBothFields)
{
    const shell::TypeDescriptor &type = *shell::FindActivityType(QString::fromStdString(GetParam()));
    choose(type.menuItem);
    formkit::Form *editor = m_window->currentEditor();
    ASSERT_TRUE(editor);
    if (const testsupport::SampleFill *fill = testsupport::SampleFor(type.codeText()))
        (*fill)(*editor, QStringLiteral("Shared"));
    // A server page is published behind a users site.
    if (auto *users = editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"));
        users && type.family == shell::TypeFamily::Server) {
        servertest::writeUsersFolder(outside(QStringLiteral("aula")));
        users->setText(outside(QStringLiteral("aula")));
    }
    teacherAnswers();

    // Every field picked with its own button; then the first two that hold
    // one file under different names.
    std::vector<MediaField> picked;
    for (const MediaField &field : mediaFieldsOf(type)) {
        auto *edit = editor->find<QLineEdit>(field.name);
        if (edit && testsupport::PickWithItsButton(*edit))
            picked.push_back(field);
    }
    std::optional<std::pair<MediaField, MediaField>> pair;
    for (size_t i = 0; i < picked.size() && !pair; ++i)
        for (size_t j = i + 1; j < picked.size() && !pair; ++j)
            if (picked[i].archivePrefix != picked[j].archivePrefix &&
                editor->find<QLineEdit>(picked[i].name)->text() == editor->find<QLineEdit>(picked[j].name)->text())
                pair = std::pair(picked[i], picked[j]);
    if (!pair)
        GTEST_SKIP() << "no two fields of one kind of file and different names have a picker";
    const QString copy = editor->find<QLineEdit>(pair->first.name)->text();
    const QString original = m_originals->files.at(QFileInfo(copy).suffix() == QLatin1String("jpg")
                                                       ? QStringLiteral("picture")
                                                       : QFileInfo(copy).suffix());
    SCOPED_TRACE(pair->first.name.toStdString() + " and " + pair->second.name.toStdString());

    const QString path = outside(type.codeText() + QStringLiteral(".plx"));
    save(path);
    ASSERT_TRUE(QFileInfo(path).isFile()) << m_author->errors.join(QLatin1Char('\n')).toStdString();
    const QStringList entries = testsupport::archiveEntries(path);
    for (const MediaField &field : {pair->first, pair->second})
        EXPECT_TRUE(entries.contains(project::PrefixedFileName(field.archivePrefix, QFileInfo(copy).fileName())))
            << qPrintable(field.archivePrefix) << " in " << qPrintable(entries.join(QLatin1Char(' ')));

    formkit::Form *opened = reopen(path);
    ASSERT_TRUE(opened);
    QStringList published;
    for (const MediaField &field : {pair->first, pair->second}) {
        const QString value = opened->find<QLineEdit>(field.name)->text();
        EXPECT_TRUE(testsupport::readAll(value) == testsupport::readAll(original))
            << qPrintable(field.name) << " names " << qPrintable(value);
        published << QFileInfo(value).fileName();
    }
    const QString folder = publish(*opened, type.codeText());
    EXPECT_EQ(m_author->errors, QStringList());
    const QStringList copies = copiesOf(original, folder);
    EXPECT_FALSE(copies.isEmpty()) << "the page carries the file";
    for (const QString &name : published)
        EXPECT_TRUE(copies.contains(name))
            << qPrintable(name) << " in " << qPrintable(copies.join(QLatin1Char(' ')));
}

// The flip book's cover picture, then the same picture on its first page, a
// save in between: the cover keeps its file at every save, and both the
// reopened book and its published pages show it.
TEST_F(SharedMedia, ABookKeepsItsCoverWhenAPageShowsThePictureToo)
{
    choose("Libro");
    formkit::Form *editor = m_window->currentEditor();
    ASSERT_TRUE(editor);
    const QString scene = m_originals->files.at(QStringLiteral("picture"));
    auto *cover = editor->find<QLineEdit>(QStringLiteral("ImaPortada"));
    {
        testsupport::DialogScript script;
        script->answerFile(scene, QStringLiteral("AbreVarios"));
        testsupport::BringForward(cover);
        auto *withCover = editor->find<QCheckBox>(QStringLiteral("Portada"));
        QTest::mouseClick(withCover, Qt::LeftButton, {}, QPoint(6, withCover->height() / 2));
        QTest::mouseClick(editor->find<QAbstractButton>(QStringLiteral("SpeedButton12")), Qt::LeftButton);
    }
    ASSERT_EQ(QFileInfo(cover->text()).fileName(), QStringLiteral("scene.jpg"));
    const QString path = outside(QStringLiteral("book.plx"));
    saveAs(path);
    EXPECT_TRUE(testsupport::archiveEntries(path).contains(QStringLiteral("#fileLibro#IP_scene.jpg")));

    // Page 1 shows the same picture, picked in its dialog.
    {
        testsupport::DialogScript script;
        script->answerFile(scene, QStringLiteral("AbreJpgPng"));
        script->answerModal([](QDialog &window) {
            auto *page = window.findChild<shell::ModalForm *>();
            if (!page)
                return int(QDialog::Rejected);
            page->findChild<shell::TKMemoFrame *>()->RichEnunciado->setPlainText(QStringLiteral("The sea"));
            QTest::mouseClick(page->findChild<QAbstractButton *>(QStringLiteral("Alter1Escolle")), Qt::LeftButton);
            QTest::mouseClick(page->findChild<QAbstractButton *>(QStringLiteral("PalabraAceptar")), Qt::LeftButton);
            return page->closeResult().value_or(QDialog::Rejected);
        });
        testsupport::UseDialogCommand(*editor, QStringLiteral("TablaArquivos"));
    }
    {
        testsupport::DialogScript script;
        choose("Gardar");
    }
    EXPECT_EQ(testsupport::archiveEntries(path).filter(QStringLiteral("scene.jpg")),
              (QStringList{QStringLiteral("#fileLibro#Ima1_scene.jpg"), QStringLiteral("#fileLibro#IP_scene.jpg")}));

    formkit::Form *opened = reopenAfter("Sopa", path);
    ASSERT_TRUE(opened);
    const QString reopenedCover = opened->find<QLineEdit>(QStringLiteral("ImaPortada"))->text();
    EXPECT_TRUE(testsupport::readAll(reopenedCover) == testsupport::readAll(scene)) << qPrintable(reopenedCover);
    teacherAnswers();
    const QString folder = publish(*opened, QStringLiteral("book"));
    EXPECT_EQ(m_author->errors, QStringList());
    const QStringList copies = copiesOf(scene, folder);
    EXPECT_TRUE(copies.contains(QStringLiteral("IP_scene.jpg")) && copies.contains(QStringLiteral("Ima1_scene.jpg")))
        << qPrintable(copies.join(QLatin1Char(' ')));
}

INSTANTIATE_TEST_SUITE_P(Types, EveryTypeWithTwoNames, ::testing::ValuesIn(typesWithTwoNames()),
                         [](const auto &info) { return info.param; });

} // namespace
