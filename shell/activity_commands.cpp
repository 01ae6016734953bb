// The current activity: creating a new one of a type, ending it, and
// dispatching save and generate to the type's operations.

#include "activity_types.h"
#include "editor_form.h"
#include "escaping.h"
#include "file_dialogs.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "globals.h"
#include "language.h"
#include "long_operation.h"
#include "main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace shell {

namespace {

// The fields that a ClearFeedback step empties in one go; a name the editor lacks is passed over.
const char *const feedbackEdits[] = {
    "MensaxeFelicitacion", "MensaxeIntentos", "MensaxeTempo", "MErro_1",
    "URLFelicitacion",     "URLIntentos",     "URLTempo",     "URLErro"};

// The component of that name when it is of that kind; editors that lack it
// (the empty editor lacks most) are simply not changed.
template<class T>
T *component(const formkit::Form &form, const char *name, formkit::Kind kind)
{
    // The kind is compared before the cast, so a component with the right name but another kind
    // gives null instead of a wrongly typed pointer.
    const formkit::Component *found = form.componentList().find(QString::fromLatin1(name));
    return found && found->kind == kind ? found->as<T>() : nullptr;
}

// Carries out one default. The meaning of the fields depends on the step: number may be an index,
// a value, a column or a switch, and a may be a text, a key or another component's name.
void applyStep(formkit::Form &form, const MenuDefault &step)
{
    using formkit::Kind;
    using Step = MenuStep;
    switch (step.step) {
    case Step::Uncheck:
    case Step::Check:
        if (auto *box = component<QCheckBox>(form, step.component, Kind::CheckBox))
            box->setChecked(step.step == Step::Check);
        break;
    case Step::Option:
        // An index past the end leaves the group alone: in a group of three options, 2 is selected
        // and 3 is ignored.
        if (auto *group = component<formkit::RadioGroup>(form, step.component, Kind::RadioGroup);
            group && step.number < group->count())
            group->setItemIndex(step.number);
        break;
    case Step::Item:
        // Changing the index from code does not emit activated; a default that needs that handler
        // has to add a RunComboChange step after this one.
        if (auto *combo = component<QComboBox>(form, step.component, Kind::ComboBox))
            combo->setCurrentIndex(step.number);
        break;
    case Step::Clear:
    case Step::Text:
        // Both steps write a, so Clear relies on a being null or empty.
        if (auto *edit = component<QLineEdit>(form, step.component, Kind::Edit))
            edit->setText(QString::fromUtf8(step.a));
        break;
    case Step::Value:
        // A spin box clamps to its own range, so a number outside it ends up at the nearest limit.
        if (auto *spin = component<QSpinBox>(form, step.component, Kind::SpinEdit))
            spin->setValue(step.number);
        break;
    case Step::ClearFeedback:
        for (const char *name : feedbackEdits)
            if (auto *edit = component<QLineEdit>(form, name, Kind::Edit))
                edit->clear();
        break;
    case Step::Translate:
        TranslateForms();
        break;
    case Step::MenuCaption:
        // Builds first caption + b + second caption. With number 1 only the first loses its
        // ampersands: "&New", " - " and "&Quiz" give "New - &Quiz". An empty c leaves the second
        // part out, but c must not be null, as it is dereferenced.
        if (auto *label = component<QLabel>(form, step.component, Kind::Label)) {
            QString first = MenuItemCaption(QString::fromLatin1(step.a));
            if (step.number == 1)
                first = RemoveAmpersands(first);
            const QString second =
                *step.c ? MenuItemCaption(QString::fromLatin1(step.c)) : QString();
            label->setText(first + QString::fromUtf8(step.b) + second);
        }
        break;
    // Copies the text the source has at this moment, so the step must follow any that sets the
    // source label.
    case Step::CopyCaption: {
        auto *label = component<QLabel>(form, step.component, Kind::Label);
        auto *source = component<QLabel>(form, step.a, Kind::Label);
        if (label && source)
            label->setText(source->text());
        break;
    }
    case Step::Heading:
    case Step::LiteralHeading:
        // Both fill the heading in column number: Heading through a text key, LiteralHeading by
        // writing a into row 0 as it stands.
        if (auto *grid = component<formkit::StringGrid>(form, step.component, Kind::StringGrid)) {
            if (step.step == Step::Heading)
                SetHeadingKey(*grid, step.number, QString::fromLatin1(step.a));
            else
                grid->setCell(step.number, 0, QString::fromUtf8(step.a));
        }
        break;
    case Step::ClearColumns:
        // Row 0 holds the headings and is kept. The column bound is inclusive: number 2 clears
        // columns 0, 1 and 2.
        if (auto *grid = component<formkit::StringGrid>(form, step.component, Kind::StringGrid))
            for (int row = 1; row < grid->rowCount(); ++row)
                for (int col = 0; col <= step.number; ++col)
                    grid->setCell(col, row, QString());
        break;
    case Step::NumberRows:
        // Numbers the rows below the heading in column 0, so four rows get 1, 2 and 3. A later
        // ClearColumns step would wipe them, since it starts at column 0.
        if (auto *grid = component<formkit::StringGrid>(form, step.component, Kind::StringGrid))
            for (int row = 1; row < grid->rowCount(); ++row)
                grid->setCell(0, row, QString::number(row));
        break;
    case Step::RunComboChange:
        // Emits the signal a user's choice would give, so the connected handlers run for the item
        // already selected.
        if (auto *combo = component<QComboBox>(form, step.component, Kind::ComboBox))
            Q_EMIT combo->activated(combo->currentIndex());
        break;
    }
}

// The type's own defaults, then the interface texts for the types that apply
// them again (unless a default step already placed them).
void applyMenuDefaults(formkit::Form &form, const TypeDescriptor &type)
{
    bool translated = false;
    for (const MenuDefault &step : type.menuDefaults) {
        applyStep(form, step);
        translated = translated || step.step == MenuStep::Translate;
    }
    // With a Translate step in the list, the texts were placed at that point and the steps after
    // it keep the last word; another pass here would run after them.
    if (type.texts && !translated)
        TranslateForms();
}

} // namespace

void TPrincipalW::NewActivity(const TypeDescriptor &type)
{
    // The running operation is tested first, so the question about unsaved work is not asked while
    // one is in progress.
    if (LongOperation::running() || !askToDropUnsavedWork())
        return;
    // Comes before the new state is set, because closing clears the type code and both status
    // panels and marks the project as saved.
    CloseActivityEditor();
    const TypeOperations &operations = OperationsOf(type);
    formkit::Form *editor =
        operations.createEditor ? operations.createEditor() : CreateEmptyEditor(type);
    FORMKIT_ASSERT(editor, return );
    // The editor and type code are recorded before the defaults are applied, and the editor is
    // shown only after them.
    m_editor = editor;
    CurrentActivityType = type.codeText();
    setStatusText(1, QString());
    showNewActivityStatus();
    MarkProjectUnsaved();
    applyMenuDefaults(*editor, type);
    EnablePackageCommands(type.package);
    editor->show();
}

void TPrincipalW::CloseActivityEditor()
{
    // The editor is freed here and now: nothing of it may run afterwards, and
    // the commands that reach this are off while its code is on the stack.
    if (formkit::Form *editor = m_editor.data()) {
        // Cleared before the delete, so code that runs during destruction finds no current editor.
        m_editor = nullptr;
        delete editor;
    }
    ResetWorkFolders();
    CurrentActivityType.clear();
    ProjectSaved = 1;
    // Forgets the last file name, so the next activity does not begin with the previous one's.
    MainFileDialog(QStringLiteral("Gravar")).fileName.clear();
    setStatusText(0, QString());
    setStatusText(1, QString());
    PaintBackgroundReporting();
    updateCommandStates();
    SetDefaultCursor();
}

void TPrincipalW::SaveActivity(const QString &saveAs)
{
    DefaultCursorAtEnd cursor;
    const TypeDescriptor *type = FindActivityType(CurrentActivityType);
    if (!type || !m_editor)
        return;
    const TypeOperations &operations = OperationsOf(*type);
    // A type without a save operation returns here silently, and the status panels stay as they
    // were.
    if (!operations.saveProjectMedia)
        return;
    // Panel 0 keeps the project's path; panel 1 tells the teacher the save
    // went through (the writer records every file it has written).
    m_recordedProject.clear();
    m_saving = true;
    // The destructor resets the flag however the save ends, by exception too.
    struct SavingEnds
    {
        bool &saving;
        ~SavingEnds() { saving = false; }
    } ends{m_saving};
    operations.saveProjectMedia(*m_editor, saveAs);
    // The path was emptied before the call, so a value here comes from this save; otherwise no
    // note appears.
    if (!m_recordedProject.isEmpty())
        setStatusNote(QStringLiteral("ProxGardado"),
                      formkit::clock().now().toString(QStringLiteral("HH:mm")));
}

void TPrincipalW::GenerateActivity(PublishMode mode)
{
    QDir().mkpath(ProgramFolder + QStringLiteral("Temp/"));
    const TypeDescriptor *type = FindActivityType(CurrentActivityType);
    if (!type || !m_editor)
        return;
    const TypeOperations &operations = OperationsOf(*type);
    if (!operations.generatePages) {
        // The type can be edited and saved, but its pages cannot be made yet.
        formkit::dialogs().information(UiText(QStringLiteral("SenPaxinas")));
        return;
    }
    // Lives until the function returns, so NewActivity refuses to replace the editor while its
    // pages are being written.
    const LongOperation running;
    operations.generatePages(*m_editor, mode, type->generateTakesSiteFlag);
}

} // namespace shell
