/*
 * Builds the class desktop's editor from tables of rows and keeps its controls in step with one
 * another. The constructor makes the controls first, then gives them texts, hints and starting
 * values, then connects the handlers and finally runs those that enable or disable dependent
 * controls. Controls are found by name, so the names written here must match those in the row
 * tables. When a project's values have been put into the form, ShowRestoredState brings toggles
 * and dependent controls into line with them. Linked folders and the calculator are recognised by
 * one exact line at a fixed place in their page.
 */
#include "desktop_editor.h"

#include "desktop_rows.h"
#include "desktop_site.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "server/frame/editor_rows.h"
#include "server/frame/server_frame.h"
#include "shell/activity_types.h"
#include "shell/blinking_outline.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/folder_page.h"
#include "shell/folders.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace desktop {

namespace {

using field::latin;
using shell::ControlNamed;

// The lines of a text file, line ends of any system; empty when it cannot be read.
QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // The pair goes first: turning single returns into line feeds before it would make two breaks
    // of each "\r\n", and the line numbers that lineIs counts by would shift.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

// Whether line number index (0 for the first) of the file is exactly line.
bool lineIs(const QString &path, int index, const char *line)
{
    // A folder or an absent path is refused here, and a file with too few lines by the size test
    // below. The comparison is exact, so blanks and capitals count.
    if (!QFileInfo(path).isFile())
        return false;
    const QStringList lines = fileLines(path);
    return index < lines.size() && lines.at(index) == latin(line);
}

// The outline 1 pixel outside the field on every side, orange and shown.
void showOutline(formkit::Shape *shape, QWidget *field)
{
    if (!shape || !field)
        return;
    shell::StartBlinkingOutline(*shape, *field, nullptr);
}

// One bar position and the margins it brings. The position is the name of a radio button, which
// bindHandlers connects and posicionClick looks up again.
struct Margins
{
    const char *position;
    int left, right, top, bottom;
};
// The side the bar stands on gets 45 and the other three get 10, so that PosBarEsquerda has 45 on
// the left.
constexpr Margins marginsByBar[] = {
    {"PosBarAbaixo", 10, 10, 10, 45},
    {"PosBarArriba", 10, 10, 45, 10},
    {"PosBarDereita", 10, 45, 10, 10},
    {"PosBarEsquerda", 45, 10, 10, 10},
};

// The web libraries the published desktop is built on, with the home pages
// their acknowledgement labels open.
struct Credit
{
    // The label's control name, the key of its interface text and the page it opens.
    const char *label;
    const char *key;
    const char *site;
};
constexpr Credit credits[] = {
    {"Label36", "DeskCreditoJquery", "https://jquery.com/"},
    {"Label37", "DeskCreditoJspanel", "https://jspanel.de/"},
    {"Label2", "DeskCreditoSummernote", "https://summernote.org/"},
};

} // namespace

TDesktopW::TDesktopW(QWidget *parent)
    : formkit::Form(QStringLiteral("DesktopW"), parent)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("DESKTOP"));
    // The type is dereferenced right below, so an unregistered type ends the construction with an
    // exception.
    FORMKIT_ASSERT(type, throw formkit::Error(QStringLiteral("No type DESKTOP")));
    shell::BuildSharedControls(*this, shell::SharedControlsFor(*type));
    // The shared controls come first, because lookColumn looks for the tab PanelProp among them.
    shell::BuildControls(*this, LookRows(), lookColumn());
    shell::BuildControls(*this, EditorRows());
    // Texts are set by key rather than as ready strings, and only after all rows are built, since
    // each control is looked up by its name.
    for (const CaptionKey &caption : CaptionKeys())
        shell::SetTextKey(ControlNamed<QWidget>(*this, caption.control), latin(caption.key));
    const std::pair<const char *, const char *> hints[] = {
        {"SpeedButton7", "ServEscolleImaxe"},  {"borraFondoCabe", "ServQuitaImaxe"},
        {"SpeedButton9", "ServEscolleImaxe"},  {"borraFondoCabe2", "ServQuitaImaxe"},
        {"PalabraBorrar4", "EscollerFicheiro"}, {"PalabraBorrar9", "Borrar"},
        {"SpeedButton23", "Fonte"},            {"SpeedButton24", "Fonte"},
        {"Ima_degradadoNon1", "Ima_degradadoNon"}, {"Ima_degradadoLineal1", "Ima_degradadoLineal"},
        {"Ima_degradadoRadial1", "Ima_degradadoRadial"}, {"SpinEdit1", "Tamano"},
    };
    for (const auto &[control, key] : hints)
        shell::SetHintKey(ControlNamed<QWidget>(*this, control), latin(key));
    for (const Credit &credit : credits)
        shell::SetLinkKey(ControlNamed<QLabel>(*this, credit.label), latin(credit.key),
                          latin(credit.site));
    shell::SetUpEditorForm(*this, type->appliesEditorDefaults);
    if (auto *tabs = find<QTabWidget>(QStringLiteral("PageControl1")))
        tabs->setCurrentWidget(ControlNamed<QWidget>(*this, "PanelProp"));
    // The texts a new desktop starts with, in the interface language; an opened project writes
    // its own over them.
    for (const KeyedStart &start : KeyedStartTexts())
        server::StartInInterfaceLanguage(ControlNamed<QLineEdit>(*this, start.field), latin(start.key));
    server::StartInInterfaceLanguage(ControlNamed<QLineEdit>(*this, "ferramentasLabel"),
                                     QStringLiteral("Herra"));
    // The users check blinks only once it has failed; the others tick from
    // the start, their outlines hidden until a check fails.
    for (const char *name : {"Timer4", "Timer5", "Timer6", "Timer7"})
        ControlNamed<QTimer>(*this, name)->start();
    server::TakeViewCommandWithoutServer(*this);
    bindHandlers();
    // The check boxes got their values before any handler was connected, so each dependent group
    // is set once by hand here. Without these calls a control could stay enabled although its box
    // is off.
    autoChange();
    haiCarpetasClick();
    HaiReloxoClick();
    HaiFondoNotesChange();
}

// Makes an empty widget for the look rows and places it in the shared tab. The caller builds the
// rows into it.
QWidget *TDesktopW::lookColumn()
{
    // The shared tab lays out its publishing group in the first of two columns.
    auto *tab = ControlNamed<QWidget>(*this, "PanelProp");
    // When the tab holds a scroll area directly, its content widget carries the columns; otherwise
    // the tab itself does.
    QWidget *area = tab;
    if (auto *scroll = tab->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        scroll && scroll->widget())
        area = scroll->widget();
    // The parent is given at once, so the widget is owned by the area even when no horizontal
    // layout is there to take it.
    auto *holder = new QWidget(area);
    auto *columns = qobject_cast<QHBoxLayout *>(area->layout());
    // Item 1 is the second column. It counts only when it is itself a box layout; if it is a
    // widget, layout() gives null and the holder is added as a further column instead. Inside an
    // existing column the holder goes to the top.
    QBoxLayout *second = columns && columns->count() > 1 && columns->itemAt(1)->layout()
                             ? qobject_cast<QBoxLayout *>(columns->itemAt(1)->layout())
                             : nullptr;
    if (second)
        second->insertWidget(0, holder);
    else if (columns)
        columns->addWidget(holder, 1);
    return holder;
}

void TDesktopW::bindHandlers()
{
    const auto button = [this](const char *name) {
        return ControlNamed<QAbstractButton>(*this, name);
    };
    const auto onClick = [this, button](const char *name, auto handler) {
        // The handler is captured by copy, because onClick's parameter is gone when the click
        // arrives. With this as context object, Qt drops the connection together with the form.
        connect(button(name), &QAbstractButton::clicked, this,
                [handler] { formkit::guarded(handler); });
    };
    server::UsersFolderRules users;
    users.timer = QStringLiteral("Timer3");
    // Every script of the desktop names the users site by its folder's own
    // name, so a name the sanitiser would change is no usable site.
    users.ownProblem = [](const QString &folder) {
        // An empty result means no problem. Otherwise the message names the folder on its first
        // line and the reason on the next.
        const QString name = shell::FileNamePart(folder);
        return shell::SanitizeFileName(name) == name
                   ? QString()
                   : folder + QLatin1Char('\n') + shell::UiText(QStringLiteral("UsuCartafolNomeSeguro"));
    };
    server::WatchUsersFolder(*this, std::move(users));
    // The problem rule keeps a reference to its entry of LinkedPages and is called long after this
    // loop, so that table has to outlive the form.
    for (const LinkedPage &page : LinkedPages) {
        server::LinkedFolderRules rules;
        rules.field = latin(page.field);
        rules.copy = latin(page.copy);
        rules.outline = latin(page.outline);
        rules.timer = latin(page.timer);
        rules.problem = [&page](const QString &folder) { return LinkedPageProblem(page, folder); };
        server::WatchLinkedFolder(*this, std::move(rules));
    }
    onClick("PalabraBorrar4", [this] { PalabraBorrar4Click(); });
    onClick("PalabraBorrar9", [this] { ControlNamed<QLineEdit>(*this, "calctxt")->clear(); });
    // This box and HaiReloxo listen to clicked, which setChecked from code does not emit. After
    // values are set by code, their handlers must be called directly, as ShowRestoredState does.
    onClick("haiCarpetas", [this] { haiCarpetasClick(); });
    onClick("HaiReloxo", [this] { HaiReloxoClick(); });
    // Unlike clicked, toggled also fires when code changes the box, so this group and the margins
    // below follow a restored value at once.
    connect(ControlNamed<QCheckBox>(*this, "HaiFondoNotes"), &QCheckBox::toggled, this,
            [this] { formkit::guarded([this] { HaiFondoNotesChange(); }); });
    connect(ControlNamed<QCheckBox>(*this, "auto"), &QCheckBox::toggled, this,
            [this] { formkit::guarded([this] { autoChange(); }); });
    for (const Margins &bar : marginsByBar)
        // Clicked, not toggled: a restored bar position keeps the restored margins.
        connect(ControlNamed<QRadioButton>(*this, bar.position), &QRadioButton::clicked, this,
                [this] { formkit::guarded([this] { posicionClick(); }); });
    // The same eight names are listed in ShowRestoredState, and each must belong to a group of
    // SelectToggle. A name in no group would be clicked without effect.
    for (const char *toggle : {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial",
                               "Ima_degradadoNon1", "Ima_degradadoLineal1",
                               "Ima_degradadoRadial1", "esquinaCurva", "esquinaRecta"})
        onClick(toggle, [this, toggle] { SelectToggle(toggle); });
    // The buttons are paired with the field they fill. Only the names are captured, and the
    // control is looked up at the click.
    const std::pair<const char *, const char *> pictures[] = {{"SpeedButton7", "EditFondo"},
                                                              {"SpeedButton9", "EditFondoNote"}};
    for (const auto &[pick, field] : pictures)
        onClick(pick, [this, field] {
            shell::PickMediaFile(QStringLiteral("AbreVarios"), ControlNamed<QLineEdit>(*this, field));
        });
    const std::pair<const char *, const char *> clears[] = {{"borraFondoCabe", "EditFondo"},
                                                            {"borraFondoCabe2", "EditFondoNote"}};
    for (const auto &[clear, field] : clears)
        onClick(clear, [this, field] { ControlNamed<QLineEdit>(*this, field)->clear(); });
    const std::pair<const char *, const char *> fonts[] = {{"SpeedButton23", "FonteData"},
                                                           {"SpeedButton24", "FonteNota"}};
    for (const auto &[pick, field] : fonts)
        onClick(pick, [this, field] {
            // The field's present text is handed to the font picker, and the picker's result
            // replaces it.
            auto *edit = ControlNamed<QLineEdit>(*this, field);
            edit->setText(shell::PickFont(edit->text(), window()));
        });
    // The linked pages' outlines blink through their watch; the calculator's while it is empty.
    connect(ControlNamed<QTimer>(*this, "Timer5"), &QTimer::timeout, this,
            [this] { blink("calctxt", "bordeCalculadora"); });
}

void TDesktopW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. FormShow empties the preview folder, so it runs only when the program itself shows
    // the form.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TDesktopW::FormShow()
{
    // The preview of a desktop is written under the server folder's TempPlexon.
    if (!shell::ServerFolder.trimmed().isEmpty()) {
        // A blank server folder is ruled out above; with an empty one the path would be
        // "/TempPlexon", at the root of the file system. TempPlexon itself stays and only its
        // content goes.
        const QString previews = shell::ServerFolder + QStringLiteral("/TempPlexon");
        QDir folder(previews);
        // NoDotAndDotDot is essential: with ".." in the list, the loop would delete the server
        // folder around the previews. Hidden entries are included so that none is left behind.
        for (const QString &entry :
             folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QString path = previews + QLatin1Char('/') + entry;
            // isDir follows symbolic links, so a link to a folder is singled out and not walked
            // into, which keeps the folder it points to out of the deletion.
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
                shell::DeleteFolderTree(path);
            else
                QFile::remove(path);
        }
    }
    shell::SetComposedText(ControlNamed<QLabel>(*this, "minTama"), [] {
        return shell::UiText(QStringLiteral("Tamano")) + QStringLiteral(">= ");
    });
    haiCarpetasClick();
}

QString LinkedPageProblem(const LinkedPage &page, const QString &folder)
{
    // An empty result means that the folder can be used; every other result is the text to show,
    // naming the folder.
    if (!QFileInfo(folder).isDir())
        return shell::UiText(QStringLiteral("MPa6")) + QLatin1Char('\n') + folder;
    // A named page is called after its folder, so a folder "board" must hold "board.htm"; the
    // other kind is found by index.php.
    const QString file = page.namedPage ? shell::FileNamePart(folder) + QStringLiteral(".htm") : QStringLiteral("index.php");
    if (lineIs(folder + QLatin1Char('/') + file, page.lineIndex, page.line))
        return {};
    // The placeholder "xxx" is replaced in the interface text only, before the folder is joined
    // on, so a folder whose path contains "xxx" is shown unchanged.
    return folder + QLatin1Char('\n') +
           shell::UiText(QStringLiteral("CartafolNonPaxinaLigada")).replace(QStringLiteral("xxx"), file, Qt::CaseInsensitive);
}

// Goes through the linked pages in table order and stops at the first one refused, so one call
// reports at most one of them. A tool that is switched off is skipped, whatever its folder field
// holds.
bool RefuseLinkedPages(formkit::Form &form)
{
    for (const LinkedPage &page : LinkedPages)
        if (pagekit::FieldChecked(form, latin(page.tool)) && server::RefuseLinkedFolder(form, latin(page.field)))
            return true;
    return false;
}

void TDesktopW::PalabraBorrar4Click()
{
    auto *field = ControlNamed<QLineEdit>(*this, "calctxt");
    auto *shape = ControlNamed<formkit::Shape>(*this, "bordeCalculadora");
    auto *timer = ControlNamed<QTimer>(*this, "Timer5");
    // The function passed here decides whether the chosen page is taken. ProgramFolder is joined
    // without a separator, so it has to end in one.
    const bool picked = shell::PickFolderPage(
        field, shell::ProgramFolder + QStringLiteral("Temp/tmpFolderCalc"),
        [&](const QString &page) {
            // Index 2 is the third line of the page.
            if (lineIs(page, 2, CalculatorLine))
                return true;
            // The calculator chosen before stays; the refused page is told in words.
            formkit::dialogs().error(shell::FolderPart(page) + QLatin1Char('\n') +
                                     shell::UiText(QStringLiteral("CartafolNonPaxinaLigada"))
                                         .replace(QStringLiteral("xxx"), shell::FileNamePart(page), Qt::CaseInsensitive));
            // An earlier choice keeps the field filled, and then there is nothing to draw
            // attention to: the outline and Timer5 start only for an empty field.
            if (field->text().isEmpty()) {
                showOutline(shape, field);
                timer->start();
            }
            return false;
        });
    // Stopping the timer along with hiding the outline matters, since its next tick would go
    // through blink again. When nothing was picked, both stay as they are.
    if (picked) {
        shape->hide();
        timer->stop();
    }
}

void TDesktopW::blink(const char *fieldName, const char *outlineName)
{
    QString text;
    // The folder fields are DirectoryEdit controls and the calculator's is a plain line edit, so
    // the first kind is tried and the second taken when it is not found.
    if (auto *folder = find<formkit::DirectoryEdit>(latin(fieldName)))
        text = folder->text();
    else
        text = ControlNamed<QLineEdit>(*this, fieldName)->text();
    shell::BlinkOutlineWhileEmpty(*ControlNamed<formkit::Shape>(*this, outlineName), text.isEmpty());
}

void TDesktopW::haiCarpetasClick()
{
    // Only the enabled state changes; what the two dependent controls hold is kept and is there
    // again when the box is switched on.
    const bool on = ControlNamed<QCheckBox>(*this, "haiCarpetas")->isChecked();
    ControlNamed<QWidget>(*this, "_01Proctext")->setEnabled(on);
    ControlNamed<QWidget>(*this, "_01Pizarra")->setEnabled(on);
}

void TDesktopW::HaiReloxoClick()
{
    const bool on = ControlNamed<QCheckBox>(*this, "HaiReloxo")->isChecked();
    for (const char *name : {"corFondoReloxo", "TransparenciaReloxo", "letraReloxo", "haiDrag"})
        ControlNamed<QWidget>(*this, name)->setEnabled(on);
}

void TDesktopW::HaiFondoNotesChange()
{
    const bool on = ControlNamed<QCheckBox>(*this, "HaiFondoNotes")->isChecked();
    for (const char *name :
         {"SpeedButton9", "EditFondoNote", "borraFondoCabe2", "backPositionCabeNote",
          "backRepeatCabeNote", "cFondoCabe2", "cFondoCabe3", "Ima_degradadoNon1",
          "Ima_degradadoLineal1", "Ima_degradadoRadial1"})
        ControlNamed<QWidget>(*this, name)->setEnabled(on);
}

void TDesktopW::autoChange()
{
    // Works the other way round from the groups above: the box on means the margins are disabled.
    // The numbers in them do not change here, only when a bar position is clicked.
    const bool automatic = ControlNamed<QCheckBox>(*this, "auto")->isChecked();
    for (const char *name : {"marLef", "marDe", "marSu", "MarIn"})
        ControlNamed<QWidget>(*this, name)->setEnabled(!automatic);
}

void TDesktopW::posicionClick()
{
    // Margins set by hand are left alone when the bar is moved.
    if (!ControlNamed<QCheckBox>(*this, "auto")->isChecked())
        return;
    for (const Margins &bar : marginsByBar) {
        if (!ControlNamed<QRadioButton>(*this, bar.position)->isChecked())
            continue;
        // The spin boxes are disabled while auto is on, which keeps the user out but not setValue.
        // A click on PosBarArriba gives 10, 10, 45 and 10 in this order.
        ControlNamed<QSpinBox>(*this, "marLef")->setValue(bar.left);
        ControlNamed<QSpinBox>(*this, "marDe")->setValue(bar.right);
        ControlNamed<QSpinBox>(*this, "marSu")->setValue(bar.top);
        ControlNamed<QSpinBox>(*this, "MarIn")->setValue(bar.bottom);
    }
}

void TDesktopW::ShowRestoredState()
{
    // A raised toggle, one that is not flat, is the chosen one. Selecting it again flattens the
    // rest of its group and shows or hides the end colour. If two of a group were raised, the one
    // listed first wins, because the other is flat by the time it is reached.
    for (const char *chosen : {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial",
                               "Ima_degradadoNon1", "Ima_degradadoLineal1",
                               "Ima_degradadoRadial1", "esquinaCurva", "esquinaRecta"})
        if (!ControlNamed<formkit::SpeedButton>(*this, chosen)->isFlat())
            SelectToggle(chosen);
    // These run after the toggles and only enable or disable, so the restored margins and texts
    // stay as they were loaded.
    autoChange();
    haiCarpetasClick();
    HaiReloxoClick();
    HaiFondoNotesChange();
}

void TDesktopW::SelectToggle(const char *chosen)
{
    // A group of four holds three toggles and, last, the control for the end colour; a group of
    // two holds toggles only. The toggle for no gradient must stay first in its group, because the
    // visibility test below goes by that position.
    const std::vector<std::vector<const char *>> groups = {
        {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial", "cFondoCabe1"},
        {"Ima_degradadoNon1", "Ima_degradadoLineal1", "Ima_degradadoRadial1", "cFondoCabe3"},
        {"esquinaCurva", "esquinaRecta"},
    };
    // A string_view makes the comparisons below go by text; two const char pointers would be
    // compared by address.
    const std::string_view name(chosen);
    for (const auto &group : groups) {
        // The search ends before the colour control, so its name never counts as a toggle.
        const int toggles = group.size() == 4 ? 3 : 2;
        const auto found = std::find(group.begin(), group.begin() + toggles, name);
        if (found == group.begin() + toggles)
            continue;
        // For Ima_degradadoLineal1 the first group has no match; in the second it is found at
        // position 1, so it is raised, Ima_degradadoNon1 and Ima_degradadoRadial1 go flat, and
        // cFondoCabe3 is shown because the match is not the first entry.
        for (int i = 0; i < toggles; ++i)
            ControlNamed<formkit::SpeedButton>(*this, group[i])->setFlat(group[i] != name);
        // The end colour of a gradient shows while a gradient is chosen.
        if (toggles == 3)
            ControlNamed<QWidget>(*this, group[3])->setVisible(found != group.begin());
    }
}

} // namespace desktop
