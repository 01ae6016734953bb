#include "project_opener.h"

#include "archive.h"
#include "formkit/component_values.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/rich_memo.h"
#include "formkit/services.h"
#include "media_steps.h"
#include "project_host.h"
#include "project_writer.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/editor_host.h"
#include "shell/file_dialogs.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/item_form.h"
#include "shell/language.h"
#include "shell/long_operation.h"
#include "shell/main_window.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/settings.h"
#include "shell/statement_frame.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <algorithm>
#include <memory>

namespace project {

namespace {

inline constexpr qint64 MaxProjectFileBytes = 64 * 1024 * 1024;

const QStringList richTextNames = {QStringLiteral("enunciado.rtf"), QStringLiteral("richEdit1.rtf"),
                                   QStringLiteral("T1.rtf"),        QStringLiteral("T2.rtf"),
                                   QStringLiteral("T3.rtf"),        QStringLiteral("T4.rtf")};

// An opening that ends before the current activity is touched: the interface
// text to show and what it is about.
struct Refusal
{
    QString key;
    QString detail;
};

void letEventsRun()
{
    // Input stays queued: no click can reach a command while opening runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void showWaitCursor()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        shell::SetDefaultCursor();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

// Form names compare exactly here: "asopaw" names no editor.
const shell::TypeDescriptor *typeOfForm(const QString &formName)
{
    for (const shell::TypeDescriptor &type : shell::ActivityTypes())
        if (type.formName() == formName)
            return &type;
    return nullptr;
}

formkit::Form *createEditor(const shell::TypeDescriptor &type)
{
    const shell::TypeOperations &operations = shell::OperationsOf(type);
    return operations.createEditor ? operations.createEditor() : shell::CreateEmptyEditor(type);
}

// The rich texts of the archive, and which of them a line has loaded.
struct RichTexts
{
    const QMap<QString, QByteArray> &files;
    QStringList loaded;
};

void loadRichText(formkit::RichMemo *memo, RichTexts &richTexts, const QString &name)
{
    if (!memo)
        return;
    richTexts.loaded << name;
    const auto found = richTexts.files.constFind(name);
    if (found == richTexts.files.constEnd()) {
        memo->clearAll();
        return;
    }
    if (!memo->loadRtf(*found).usable())
        throw formkit::Error(name);
}

// The control each rich-text file of the archive belongs to, as the writer
// chose it: the first statement frame, the first second frame, Texto1 to Texto4.
formkit::RichMemo *richTextControl(const formkit::Form &editor, const QString &name)
{
    for (const formkit::Component &component : editor.components()) {
        QObject *object = component.object.data();
        if (auto *second = qobject_cast<shell::TKMemoFr2 *>(object)) {
            if (name == QLatin1String("richEdit1.rtf"))
                return second->RichEnunciado;
        } else if (auto *frame = qobject_cast<shell::TKMemoFrame *>(object)) {
            if (name == QLatin1String("enunciado.rtf"))
                return frame->RichEnunciado;
        } else if (component.kind == formkit::Kind::RichMemo) {
            for (int i = 1; i <= 4; ++i)
                if (component.name == QStringLiteral("Texto%1").arg(i) &&
                    name == QStringLiteral("T%1.rtf").arg(i))
                    return qobject_cast<formkit::RichMemo *>(object);
        }
    }
    return nullptr;
}

void setComboIndex(QComboBox *combo, int index, const QString &name)
{
    if (index < -1 || index >= combo->count())
        throw formkit::ConversionError(QStringLiteral("%1: no item %2").arg(name).arg(index));
    combo->setCurrentIndex(index);
}

// Lines of older editors that name a component the form may lack.
void restoreOldName(formkit::Form &editor, const ProjectRecord &record, RichTexts &richTexts)
{
    auto frameMemo = [&editor](const char *name) -> formkit::RichMemo * {
        auto *frame = editor.find<shell::TKMemoFrame>(QString::fromLatin1(name));
        return frame ? frame->RichEnunciado : nullptr;
    };
    if (record.name == QLatin1String("RichEnunciado")) {
        loadRichText(frameMemo("KMemoFrame"), richTexts, QStringLiteral("enunciado.rtf"));
    } else if (record.name == QLatin1String("RichEdit1")) {
        loadRichText(frameMemo("KMemoFrame2"), richTexts, QStringLiteral("richEdit1.rtf"));
    } else if (record.name == QLatin1String("FonteEnunciado")) {
        if (auto *edit = editor.find<QLineEdit>(QStringLiteral("chivataFontEnunciado")))
            edit->setText(record.value);
    } else if (record.name == QLatin1String("FonteTexto")) {
        if (auto *edit = editor.find<QLineEdit>(QStringLiteral("chivataFonteTexto")))
            edit->setText(record.value);
    }
}

void restoreComponent(const formkit::Component &component, const ProjectRecord &record,
                      const ProjectFileContent &content, RichTexts &richTexts)
{
    QObject *object = component.object.data();
    if (auto *second = qobject_cast<shell::TKMemoFr2 *>(object)) {
        loadRichText(second->RichEnunciado, richTexts, QStringLiteral("richEdit1.rtf"));
        return;
    }
    if (auto *frame = qobject_cast<shell::TKMemoFrame *>(object)) {
        loadRichText(frame->RichEnunciado, richTexts, QStringLiteral("enunciado.rtf"));
        return;
    }
    if (component.kind == formkit::Kind::RichMemo) {
        for (int i = 1; i <= 4; ++i)
            if (component.name == QStringLiteral("Texto%1").arg(i))
                loadRichText(qobject_cast<formkit::RichMemo *>(object), richTexts,
                             QStringLiteral("T%1.rtf").arg(i));
        return;
    }
    // A grid the editor fills itself is written for the record but never read.
    if (component.kind == formkit::Kind::StringGrid &&
        component.name.startsWith(QLatin1String("var_")))
        return;
    formkit::restoreValue(component, record.value);
    if (component.kind == formkit::Kind::ComboBox && content.themeIndexShift() &&
        (component.name == QLatin1String("ListaTemas") ||
         component.name == QLatin1String("ComboTema"))) {
        auto *combo = component.as<QComboBox>();
        if (combo && combo->currentIndex() > 1)
            setComboIndex(combo, combo->currentIndex() + 1, component.name);
    }
}

void applyThemeTexts(formkit::Form &editor, const QString &typeCode,
                     const RestoredProject &restored)
{
    if (typeCode == QLatin1String("PAQUETE") && !restored.packageTheme.isEmpty()) {
        if (auto *combo = editor.find<QComboBox>(QStringLiteral("ComboTema")))
            combo->setCurrentText(restored.packageTheme);
    }
    if (typeCode == QLatin1String("EWMENU")) {
        auto *combo = editor.find<QComboBox>(QStringLiteral("ListaTemas"));
        if (!combo)
            return;
        if (!restored.webTheme.isEmpty())
            combo->setCurrentText(restored.webTheme);
        else if (combo->currentIndex() + 3 < combo->count())
            combo->setCurrentIndex(combo->currentIndex() + 3); // older files named no theme
    }
}

// The language stored in the file, chosen as the language menu does; combo
// boxes whose items the texts refill keep their restored choice.
void switchLanguage(const QString &letter)
{
    if (letter.isEmpty() || !shell::FindLanguage(letter))
        return; // an unknown letter keeps the interface as it is
    // Translating keeps every combo box's chosen item.
    shell::ChooseLanguage(letter);
}

struct PreparedProject
{
    const shell::TypeDescriptor *type = nullptr;
    ProjectFileContent content;
    QList<int> damagedLines;
    QMap<QString, QByteArray> richTexts;
};

// Tells the author what a damaged project lost: its damaged lines and the
// entries left out, once the rest is open.
void reportDamage(const QList<int> &damagedLines, const QStringList &skippedEntries)
{
    if (damagedLines.isEmpty() && skippedEntries.isEmpty())
        return;
    QStringList details;
    if (!damagedLines.isEmpty()) {
        QStringList numbers;
        for (const int line : damagedLines)
            numbers << QString::number(line);
        details << ProjectFileName + QStringLiteral(": ") + numbers.join(QStringLiteral(", "));
    }
    details << skippedEntries;
    formkit::dialogs().warning(shell::UiText(QStringLiteral("ProxSaltado")) + QLatin1Char('\n') +
                               details.join(QLatin1Char('\n')));
}

// The first half: nothing outside this function changes, whatever it finds.
PreparedProject prepare(ArchiveReader &reader, const QString &path)
{
    switch (reader.open(path)) {
    case ArchiveProblem::None:
        break;
    case ArchiveProblem::UnsafeEntry:
        throw Refusal{QStringLiteral("ProxPerigoso"), reader.detail()};
    case ArchiveProblem::TooLarge:
        throw Refusal{QStringLiteral("ProxGrande"), path};
    default:
        throw Refusal{QStringLiteral("ProxNonValido"), path};
    }
    const std::optional<QByteArray> dump = reader.read(ProjectFileName, MaxProjectFileBytes);
    if (!dump)
        throw Refusal{QStringLiteral("ProxNonValido"), path};
    ProjectFileParse parse = ParseProjectFile(*dump);
    if (parse.problem != ProjectFileParse::Problem::None)
        throw Refusal{QStringLiteral("ProxDanado"), ProjectFileName};

    PreparedProject prepared;
    prepared.content = std::move(parse.content);
    prepared.damagedLines = std::move(parse.damagedLines);
    prepared.type = typeOfForm(prepared.content.formName);
    if (!prepared.type)
        throw Refusal{QStringLiteral("ProxTipo"), prepared.content.formName};
    for (const QString &name : richTextNames) {
        if (!reader.find(name))
            continue;
        const std::optional<QByteArray> text = reader.read(name, formkit::RtfMaxInputBytes);
        if (!text)
            throw Refusal{QStringLiteral("ProxDanado"), name};
        prepared.richTexts.insert(name, *text);
    }

    // Every value must go into an editor of the type before the current one goes.
    std::unique_ptr<formkit::Form> scratch(createEditor(*prepared.type));
    if (!scratch)
        throw Refusal{QStringLiteral("ProxTipo"), prepared.content.formName};
    scratch->hide();
    try {
        const RestoredProject restored =
            RestoreValues(*scratch, prepared.type->codeText(), prepared.content, prepared.richTexts,
                          {.take = MediaEdits::Take::Left});
        prepared.damagedLines << restored.skippedLines;
        std::sort(prepared.damagedLines.begin(), prepared.damagedLines.end());
        prepared.damagedLines.erase(
            std::unique(prepared.damagedLines.begin(), prepared.damagedLines.end()),
            prepared.damagedLines.end());
    } catch (const formkit::Error &error) {
        throw Refusal{QStringLiteral("ProxDanado"), error.message()};
    }
    return prepared;
}

void unpack(ArchiveReader &reader, const QString &unpackFolder)
{
    if (QFileInfo::exists(unpackFolder))
        shell::DeleteFolderTree(unpackFolder);
    if (!QDir().mkpath(unpackFolder))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QStringLiteral("\n") +
                             unpackFolder);
    QProgressBar *bar = Host().progressBar();
    if (bar) {
        if (QWidget *panel = bar->parentWidget())
            bar->setGeometry(0, panel->height() - 10, panel->width(), 10);
        bar->setRange(0, int(reader.entries().size()));
        bar->setValue(0);
        bar->show();
        bar->raise();
        bar->repaint();
    }
    const ArchiveProblem problem = reader.extractAll(unpackFolder, [bar](int done) {
        if (bar) {
            bar->setValue(done);
            bar->repaint();
        }
        letEventsRun();
    });
    if (bar)
        bar->hide();
    if (problem != ArchiveProblem::None)
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QStringLiteral("\n") +
                             reader.detail());
}

void openFile(const QString &path)
{
    ArchiveReader reader;
    const QString previousStatus = Host().statusText();
    Host().setStatusText(shell::UiText(QStringLiteral("Cargando")));
    letEventsRun();
    PreparedProject prepared;
    try {
        prepared = prepare(reader, path);
    } catch (const Refusal &refusal) {
        Host().setStatusText(previousStatus);
        formkit::dialogs().error(shell::UiText(refusal.key) + QStringLiteral("\n") +
                                 refusal.detail);
        return;
    }

    // The second half: the current activity gives way.
    const shell::TypeDescriptor &type = *prepared.type;
    formkit::Form *editor = Host().replaceEditor(type);
    if (!editor)
        return;
    // These editors are on screen while they fill, so that their folder
    // handlers, which act only while the form shows, run.
    static const QStringList shownAtOnce = {QStringLiteral("XARQUIVOS"), QStringLiteral("PAQUETE"),
                                            QStringLiteral("EWMENU"), QStringLiteral("DESKTOP")};
    // Every other editor leaves the screen while it fills: its show step reads
    // what it draws (a figure, a board, a designer's table) from the restored
    // components, so it runs once they hold the project.
    if (shownAtOnce.contains(type.codeText()))
        editor->show();
    else
        editor->hide();
    // The graphic panel asks before a new picture replaces the opened one's points.
    if (type.codeText() == QLatin1String("PANEL"))
        editor->setProperty("PictureLoaded", true);
    const shell::LongOperation opening;
    showWaitCursor();
    Host().setStatusText(shell::UiText(QStringLiteral("Cargando")));
    const QPointer<formkit::Form> guard(editor);
    try {
        // The files first, so that a media field is given the file the project holds, never the
        // path it was saved with (a working folder emptied since, or another computer's).
        const QString name = UnpackFolderName(path);
        const QString unpackFolder = shell::WorkFolder() + QLatin1Char('/') + name;
        unpack(reader, unpackFolder);
        RestoreProjectMedia(name);
        const RestoredProject restored =
            RestoreValues(*editor, type.codeText(), prepared.content, prepared.richTexts,
                          {.take = MediaEdits::Take::Repointed, .unpackFolder = unpackFolder});
        shell::AddRecentProject(path);
        switchLanguage(restored.languageLetter);
        RunTypeMediaSteps(*editor, type.codeText(), unpackFolder, restored.versionText);
        if (const auto &refresh = shell::OperationsOf(type).refresh)
            refresh(*editor);
        // An editor filled on screen ran its show step before the values came.
        shell::ShowStatementFont(*editor);
    } catch (...) {
        // What was restored stays in the shown editor, which is marked unsaved so
        // that it is not dropped without a question; the error is reported above.
        if (QProgressBar *bar = Host().progressBar())
            bar->hide();
        if (guard) {
            Host().setStatusText(path);
            shell::MarkProjectUnsaved();
            guard->show();
        }
        throw;
    }
    Host().setStatusText(path);
    letEventsRun();
    shell::ProjectSaved = 1;
    if (guard) {
        guard->show();
        // The item forms show what was restored and shown: no author's entry.
        shell::ItemForm::AllFilled(*guard);
    }
    shell::SetDefaultCursor();
    letEventsRun();
    reportDamage(prepared.damagedLines, reader.skipped());
    // The class's users folder moved or was deleted since the project was saved: the field keeps
    // the path for the teacher to correct, and publishing refuses it until then.
    if (guard)
        if (const QString missing = MissingUsersFolder(*guard); !missing.isEmpty())
            formkit::dialogs().warning(shell::UiText(QStringLiteral("UsuCartafolGardadoNon")) +
                                       QLatin1Char('\n') + missing);
}

} // namespace

QString UnpackFolderName(const QString &projectPath)
{
    static const QStringList taken = {StagingFolderName,
                                      QStringLiteral("tmpFiM"),
                                      ProjectFileName,
                                      QStringLiteral("enunciado.rtf"),
                                      QStringLiteral("richEdit1.rtf"),
                                      QStringLiteral("T1.rtf"),
                                      QStringLiteral("T2.rtf"),
                                      QStringLiteral("T3.rtf"),
                                      QStringLiteral("T4.rtf")};
    QString name = shell::FileNamePart(projectPath);
    name.chop(4);
    name = shell::SanitizeFileName(name);
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return QStringLiteral("proxecto");
    if (taken.contains(name) || name == shell::WorkingCopiesFolderName())
        name += QLatin1Char('_');
    return name;
}

void RestoreProjectMedia(const QString &folderName)
{
    const QString folder = shell::WorkFolder() + QLatin1Char('/') + folderName;
    for (const QString &file : shell::ListFiles(folder)) {
        const std::optional<MediaName> media = ParseMediaName(file);
        if (!media)
            continue;
        QString keyFolder = folder + QLatin1Char('/') + media->key;
        if (!media->subKey.isEmpty())
            keyFolder += QLatin1Char('/') + media->subKey;
        if (!QDir().mkpath(keyFolder))
            continue;
        const QString source = folder + QLatin1Char('/') + file;
        const QString target = keyFolder + QLatin1Char('/') + media->fileName;
        if (QFileInfo(target).isDir())
            continue;
        QFile::remove(target);
        if (!QFile::rename(source, target) && QFile::copy(source, target))
            QFile::remove(source);
    }
}

RestoredProject RestoreValues(formkit::Form &editor, const QString &typeCode,
                              const ProjectFileContent &content,
                              const QMap<QString, QByteArray> &richTexts,
                              const MediaEdits &mediaEdits)
{
    RestoredProject restored;
    RichTexts texts{richTexts, {}};
    for (const ProjectRecord &record : content.records) {
        try {
            if (record.name == QLatin1String("Ver"))
                restored.versionText = record.value;
            else if (record.name == QLatin1String("ComboTemaTXT"))
                restored.packageTheme = record.value;
            else if (record.name == QLatin1String("ListaTemasTXT"))
                restored.webTheme = record.value;
            else if (record.name == QLatin1String("plx_idi"))
                restored.languageLetter = record.value.left(1);
            if (const formkit::Component *component = editor.componentList().find(record.name)) {
                if (mediaEdits.take == MediaEdits::Take::AsStored ||
                    !RepointsEdit(typeCode, component->name)) {
                    restoreComponent(*component, record, content, texts);
                } else if (mediaEdits.take == MediaEdits::Take::Repointed) {
                    ProjectRecord repointed = record;
                    repointed.value = RepointedEditValue(typeCode, component->name, record.value,
                                                         mediaEdits.unpackFolder)
                                          .value_or(record.value);
                    restoreComponent(*component, repointed, content, texts);
                }
            } else
                restoreOldName(editor, record, texts);
        } catch (const formkit::ConversionError &) {
            // A word where a number, index or colour belongs costs only its own
            // line: the control keeps the value it has.
            restored.skippedLines.append(record.line);
        } catch (const formkit::Error &error) {
            throw formkit::Error(QStringLiteral("%1 (%2 %3): %4")
                                     .arg(ProjectFileName)
                                     .arg(record.line)
                                     .arg(record.name, error.message()));
        }
    }
    // A rich text the archive holds is the author's even when the line of its
    // control is missing from the file.
    for (const QString &name : richTextNames) {
        if (!richTexts.contains(name) || texts.loaded.contains(name))
            continue;
        try {
            loadRichText(richTextControl(editor, name), texts, name);
        } catch (const formkit::Error &error) {
            throw formkit::Error(ProjectFileName + QStringLiteral(": ") + error.message());
        }
    }
    applyThemeTexts(editor, typeCode, restored);
    return restored;
}

void OpenProject(const QString &path)
{
    if (shell::LongOperation::running())
        return;
    shell::DefaultCursorAtEnd cursor;
    showWaitCursor();
    letEventsRun();
    if (shell::ProjectSaved == 0 && !shell::CurrentActivityType.isEmpty() &&
        !formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("MPa9"))))
        return;
    QString file = path;
    formkit::FileDialog &dialog = shell::MainFileDialog(QStringLiteral("Abrir"));
    if (file.isEmpty()) {
        if (!shell::RunMainFileDialog(QStringLiteral("Abrir")))
            return;
        file = dialog.fileName;
    }
    dialog.fileName = file;
    shell::NoteProjectFolder(file);
    openFile(file);
}

void InstallProjectFile()
{
    for (const shell::TypeDescriptor &type : shell::ActivityTypes()) {
        shell::TypeOperations operations = shell::OperationsOf(type);
        if (operations.saveProjectMedia)
            continue;
        operations.saveProjectMedia = SaveEditorProject;
        shell::SetTypeOperations(type.codeText(), operations);
    }
    static const auto connect = [] {
        if (shell::EditorHost *host = shell::Host())
            host->setOpenProjectHandler(
                [](const QString &file) { formkit::guarded([&file] { OpenProject(file); }); });
    };
    if (shell::Host()) {
        connect();
    } else if (QCoreApplication::instance()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), connect, Qt::QueuedConnection);
    } else {
        // The main window is made after the application object: look for it
        // once the event loop starts.
        qAddPreRoutine([] {
            QMetaObject::invokeMethod(QCoreApplication::instance(), connect, Qt::QueuedConnection);
        });
    }
}

} // namespace project
