/*
 * Drives a chooser in which one radio group picks the kind of content, another picks the target,
 * and only the panel of the chosen kind is shown. A table indexed by kind ties each item of fClic
 * to its panel, title and fields, and showing and checking content both go through it. The rows
 * have to be turned into controls before SetUpContentChooser looks them up by name. That call
 * fills the two choices, connects the buttons and ends by showing the first state, and later
 * clicks on either choice lead back to ShowContentPanel. No choice is stored outside the controls,
 * so the state is read from the dialog each time.
 */
#include "content_chooser.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/folder_page.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <string_view>

namespace pages::common {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;
using shell::cell;

// Each kind's panel, its title label and the fields that hold its content.
struct Panel
{
    // A kind with a single field leaves fields[1] null. That null is tested both when labels are
    // tied to fields and when content is checked, so the second place must not be filled with an
    // empty name.
    const char *panel;
    const char *title;
    const char *fields[2];
};
// The position in this table is the ContentKind value and also the item index of fClic. A new kind
// therefore goes at the same place here, in the enum and in kindItems(), and ContentKindCount
// grows with it.
constexpr Panel panels[ContentKindCount] = {
    {"URLGB", "LabelAbreURLGB", {"EditURL", nullptr}},
    {"abreIma", "LabelAbreIma", {"EditIma", nullptr}},
    {"abreSon", "LabelAbreSon", {"editMP3", "editOgg"}},
    {"abreVideo", "LabelAbreVideo", {"editMP4", "editOGV"}},
    {"abreEmbed", "LabelAbreEmbed", {"EditEmbed", nullptr}},
    {"abreCarpeta", "LabelAbreCarpeta", {"EditCarpeta", nullptr}},
    {"AbreArquivo", "LabelAbreArquivo", {"editArquivos", nullptr}},
};

// The item texts of fClic: fixed ones and interface texts.
QStringList kindItems()
{
    // Same order as ContentKind. The list is built anew at each call, so it takes the interface
    // texts as they are at that moment. The last text loses its ampersands, which Qt would
    // otherwise read as shortcut marks in a button's caption.
    return {QStringLiteral("URL"),
            shell::UiText(QStringLiteral("SImaV")),
            shell::UiText(QStringLiteral("SSonV")),
            shell::UiText(QStringLiteral("Video")),
            QStringLiteral("<Embed>"),
            shell::UiText(QStringLiteral("Carpeta")),
            shell::RemoveAmpersands(shell::UiText(QStringLiteral("Arquivo")))};
}


// Goes by the control's real class, so the one function serves the embed memo and the line fields
// alike. A name that finds neither kind of control is ignored.
void clear(formkit::Form &dialog, const char *name)
{
    QObject *field = dialog.findComponent(QString::fromLatin1(name));
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->clear();
    else if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->clear();
}

// Runs a file dialog of the main window and copies the chosen file into the
// working folder's sub-folder (a free name for a different file of that name).
void pickCopy(QLineEdit *edit, const char *dialogName, const char *subFolder)
{
    // A dialog that is not accepted leaves the field with the file it had.
    if (!shell::RunMainFileDialog(QString::fromLatin1(dialogName)))
        return;
    const QString chosen = shell::MainFileDialog(QString::fromLatin1(dialogName)).fileName;
    // The field receives what the copying returns, not the path the author picked, so that later
    // steps work with the file in the working folder.
    edit->setText(shell::CopyToFolderUnder(chosen, shell::ProgramFolder + QStringLiteral("Temp/") +
                                                       QLatin1String(subFolder)));
    // The copy may have been given another name, so the tooltip keeps the name of the file as the
    // author knows it.
    edit->setToolTip(shell::FileNamePart(chosen));
}

// Gives -1 when the group is missing, the same value the callers already treat as nothing chosen.
// They test the range before using the result as an index into panels.
int kindOf(const formkit::Form &dialog)
{
    const auto *kinds = dialog.find<formkit::RadioGroup>(QStringLiteral("fClic"));
    return kinds ? kinds->itemIndex() : -1;
}

} // namespace

std::vector<shell::ControlRow> ContentChooserRows(const ContentChooserNames &names)
{
    // Each panel's row stands before the rows that name it as their parent. Keep that order when
    // adding a control.
    const char *in = names.parent;
    // clang-format off
    std::vector<shell::ControlRow> rows{
        {"fClic", Kind::RadioGroup, in, "Clic|URL|Imaxe|Son|V\u00eddeo|<Embed>|Cartafol|Arquivo", NoFlag, 0},
        {"DestinoIframe", Kind::RadioGroup, in, "Destino|_blank|Pop-up|Iframe|-", NoFlag, 0},
        {names.sizeGroup, Kind::GroupBox, in, "Tama\u00f1o"},
        {"ancho2", Kind::SpinEdit, names.sizeGroup, "", NoFlag, 800, {10, 1500}, {}, "Ancho"},
        {"alto2", Kind::SpinEdit, names.sizeGroup, "", NoFlag, 600, {10, 1500}, {}, "alto"},
        {"URLGB", Kind::Panel, in, ""},
        {"LabelAbreURLGB", Kind::Label, "URLGB", "URL", NoFlag, 0, {}, cell(0, 0, 1, 3)},
        {"EditURL", Kind::Edit, "URLGB", "", NoFlag, 0, {}, cell(1, 0, 1, 3)},
        {"abreIma", Kind::Panel, in, ""},
        {"LabelAbreIma", Kind::Label, "abreIma", "Imaxe", NoFlag, 0, {}, cell(0, 0, 1, 3)},
        {"EditIma", Kind::Edit, "abreIma", "", ReadOnly, 0, {}, cell(1, 0)},
        {"Alter1Escolle1", Kind::SpeedButton, "abreIma", "\u2026", NoFlag, 0, {}, cell(1, 1)},
        {"BorraEdi5", Kind::SpeedButton, "abreIma", "\u2716", NoFlag, 0, {}, cell(1, 2)},
        {"abreSon", Kind::Panel, in, ""},
        // The two files of a sound or a video, each captioned by its format.
        {"LabelAbreSon", Kind::Label, "abreSon", "Son", NoFlag, 0, {}, cell(0, 0, 1, 4)},
        {"editMP3", Kind::Edit, "abreSon", "", ReadOnly, 0, {}, cell(1, 1), "SonMP3"},
        {"ImaxenVEscolle11", Kind::SpeedButton, "abreSon", "\u2026", NoFlag, 0, {}, cell(1, 2)},
        {"SpeedButton28", Kind::SpeedButton, "abreSon", "\u2716", NoFlag, 0, {}, cell(1, 3)},
        {"editOgg", Kind::Edit, "abreSon", "", ReadOnly, 0, {}, cell(2, 1), "SonOgg"},
        {"ImaxenVEscolle10", Kind::SpeedButton, "abreSon", "\u2026", NoFlag, 0, {}, cell(2, 2)},
        {"SpeedButton29", Kind::SpeedButton, "abreSon", "\u2716", NoFlag, 0, {}, cell(2, 3)},
        {names.playInPage, Kind::CheckBox, "abreSon", "Reprodutor", NoFlag, 0, {}, cell(3, 0, 1, 4)},
        {"abreVideo", Kind::Panel, in, ""},
        {"LabelAbreVideo", Kind::Label, "abreVideo", "V\u00eddeo", NoFlag, 0, {}, cell(0, 0, 1, 4)},
        {"editMP4", Kind::Edit, "abreVideo", "", ReadOnly, 0, {}, cell(1, 1), "ArquivoMP4"},
        {"ImaxenVEscolle13", Kind::SpeedButton, "abreVideo", "\u2026", NoFlag, 0, {}, cell(1, 2)},
        {"SpeedButton30", Kind::SpeedButton, "abreVideo", "\u2716", NoFlag, 0, {}, cell(1, 3)},
        {"editOGV", Kind::Edit, "abreVideo", "", ReadOnly, 0, {}, cell(2, 1), "ArquivoOGV"},
        {"ImaxenVEscolle12", Kind::SpeedButton, "abreVideo", "\u2026", NoFlag, 0, {}, cell(2, 2)},
        {"SpeedButton31", Kind::SpeedButton, "abreVideo", "\u2716", NoFlag, 0, {}, cell(2, 3)},
        {"abreEmbed", Kind::Panel, in, ""},
        {"LabelAbreEmbed", Kind::Label, "abreEmbed", "<Embed>", NoFlag, 0, {}, cell(0, 0, 1, 2)},
        {"EditEmbed", Kind::Memo, "abreEmbed", "", NoFlag, 0, {}, cell(1, 0)},
        {"BorraEdi6", Kind::SpeedButton, "abreEmbed", "\u2716", NoFlag, 0, {}, cell(1, 1)},
        {"abreCarpeta", Kind::Panel, in, ""},
        {"LabelAbreCarpeta", Kind::Label, "abreCarpeta", "Cartafol", NoFlag, 0, {}, cell(0, 0, 1, 3)},
        {"EditCarpeta", Kind::Edit, "abreCarpeta", "", ReadOnly, 0, {}, cell(1, 0)},
        {"PalabraBorrar5", Kind::SpeedButton, "abreCarpeta", "\u2026", NoFlag, 0, {}, cell(1, 1)},
        {"BorraEdi7", Kind::SpeedButton, "abreCarpeta", "\u2716", NoFlag, 0, {}, cell(1, 2)},
        {"AbreArquivo", Kind::Panel, in, ""},
        {"LabelAbreArquivo", Kind::Label, "AbreArquivo", "Arquivo", NoFlag, 0, {}, cell(0, 0, 1, 3)},
        {"editArquivos", Kind::Edit, "AbreArquivo", "", ReadOnly, 0, {}, cell(1, 0)},
        {"PalabraBorrar4", Kind::SpeedButton, "AbreArquivo", "\u2026", NoFlag, 0, {}, cell(1, 1)},
        {"PalabraBorrar1", Kind::SpeedButton, "AbreArquivo", "\u2716", NoFlag, 0, {}, cell(1, 2)},
    };
    // clang-format on
    if (names.altText) {
        // These two rows belong to the chooser's parent and not to the picture panel, so hiding
        // abreIma does not hide them. ShowContentPanel switches them separately.
        rows.push_back({"LabelAlt", Kind::Label, in, "Alt"});
        rows.push_back({names.altText, Kind::Memo, in, ""});
    }
    // A sound panel without its player switch leaves a nameless row.
    std::erase_if(rows, [](const shell::ControlRow &row) { return !row.name; });
    return rows;
}

// Call it once for a dialog: a second call would connect every button again, and each click would
// then run its handler twice.
void SetUpContentChooser(formkit::Form &dialog, const ContentChooserNames &names)
{
    // Captions of other keys: the kind's from the first part of "FacerClic".
    shell::SetTextKey(shell::ControlNamed<QWidget>(dialog, "fClic"), QString::fromLatin1(names.kindsKey),
                      names.kindsPiece);
    // A null altText or playInPage means that its row was never built, so the control is looked up
    // only when it has a name.
    if (names.altText)
        shell::SetTextKey(shell::ControlNamed<QWidget>(dialog, "LabelAlt"), QStringLiteral("EncruAltImaxe"));
    if (names.playInPage)
        shell::SetTextKey(shell::ControlNamed<QWidget>(dialog, names.playInPage), QStringLiteral("reproductor"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(dialog, names.sizeGroup), QStringLiteral("Tamano"));
    // The title of a kind of one field names that field (a sound's and a video's two files have
    // captions of their own).
    for (const auto &panel : panels)
        if (!panel.fields[1])
            shell::ControlNamed<QLabel>(dialog, panel.title)
                ->setBuddy(shell::ControlNamed<QWidget>(dialog, panel.fields[0]));
    auto *kinds = shell::ControlNamed<formkit::RadioGroup>(dialog, "fClic");
    // The index is read before the items are replaced and set again afterwards, so a choice of 3,
    // the video, stays the video. With nothing chosen, -1 becomes 0 and the chooser starts on the
    // web address.
    const int chosen = std::max(0, kinds->itemIndex());
    kinds->setItems(kindItems());
    kinds->setItemIndex(chosen);
    auto *targets = shell::ControlNamed<formkit::RadioGroup>(dialog, "DestinoIframe");
    // The row gives this group four items and ContentTarget has three. The length test leaves a
    // list that is already short enough untouched.
    if (targets->count() > 3) {
        const int target = targets->itemIndex();
        targets->setItems(targets->items().mid(0, 3));
        // Index 2 stays as it is, while 3, the removed item, and -1 both fall back to 0, the new
        // window.
        targets->setItemIndex(target >= 0 && target < 3 ? target : 0);
    }

    const auto edit = [&dialog](const char *name) { return shell::ControlNamed<QLineEdit>(dialog, name); };
    const auto onClick = [&dialog](const char *button, std::function<void()> run) {
        // The dialog is the connection's context object, so Qt drops the handler along with it and
        // the captured reference is not used afterwards. Buttons bound through this helper all run
        // inside formkit::guarded.
        QObject::connect(shell::ControlNamed<QAbstractButton>(dialog, button), &QAbstractButton::clicked, &dialog,
                         [run = std::move(run)] { formkit::guarded(run); });
    };
    // EditIma is read-only, so this picker and its clear button are how the author changes it. The
    // copy goes into Temp/tmpFiM.
    onClick("Alter1Escolle1", [edit] { pickCopy(edit("EditIma"), "AbreImaxes", "tmpFiM"); });
    onClick("ImaxenVEscolle11", [edit] { shell::PickSoundFile(QStringLiteral("mp3"), edit("editMP3")); });
    onClick("ImaxenVEscolle10", [edit] { shell::PickSoundFile(QStringLiteral("ogg"), edit("editOgg")); });
    // Videos are copied too, so that the project and the page carry them.
    onClick("ImaxenVEscolle13", [edit] { shell::PickVideoFile(QStringLiteral("mp4"), edit("editMP4")); });
    onClick("ImaxenVEscolle12", [edit] { shell::PickVideoFile(QStringLiteral("ogv"), edit("editOGV")); });
    onClick("PalabraBorrar5", [edit] { shell::PickFolderPage(edit("EditCarpeta")); });
    // Works as the picture's picker does, with its own dialog and the sub-folder Temp/tmpFiC.
    onClick("PalabraBorrar4", [edit] { pickCopy(edit("editArquivos"), "AbreDeTodo", "tmpFiC"); });
    // Each pair is a clear button and the field it empties. The names are string literals, so the
    // handlers can keep the bare pointer after this local array is gone. EditURL has no button, as
    // the author can type in it.
    const std::pair<const char *, const char *> clears[] = {
        {"BorraEdi5", "EditIma"},       {"SpeedButton28", "editMP3"}, {"SpeedButton29", "editOgg"},
        {"SpeedButton30", "editMP4"},   {"SpeedButton31", "editOGV"}, {"BorraEdi6", "EditEmbed"},
        {"BorraEdi7", "EditCarpeta"},   {"PalabraBorrar1", "editArquivos"},
    };
    for (const auto &[button, field] : clears)
        onClick(button, [&dialog, field] { clear(dialog, field); });
    // Both choices share one handler because the size group depends on the kind and the target
    // together. The handler keeps a copy of names, but that copy still holds pointers, so the
    // strings behind them must live as long as the dialog.
    for (formkit::RadioGroup *choice : {kinds, targets})
        QObject::connect(choice, &formkit::RadioGroup::clicked, &dialog, [&dialog, names] {
            formkit::guarded([&] { ShowContentPanel(dialog, names); });
        });
    ShowContentPanel(dialog, names);
}

void ShowContentPanel(formkit::Form &dialog, const ContentChooserNames &names)
{
    const int kind = kindOf(dialog);
    const int target = shell::ControlNamed<formkit::RadioGroup>(dialog, "DestinoIframe")->itemIndex();
    // Every panel is set at each call, visible or not, so the one shown before is always put away.
    // A kind of -1 hides all seven.
    for (int k = 0; k < ContentKindCount; ++k)
        shell::ControlNamed<QWidget>(dialog, panels[k].panel)->setVisible(k == kind);
    if (kind >= 0 && kind < ContentKindCount) {
        const auto *kinds = shell::ControlNamed<formkit::RadioGroup>(dialog, "fClic");
        // The title repeats the caption of the chosen item, which keeps it in the interface
        // language. MissingContent later reads this same label.
        shell::ControlNamed<QLabel>(dialog, panels[kind].title)->setText(kinds->itemCaption(kind));
    }
    const auto is = [kind](ContentKind k) { return kind == int(k); };
    // For example, a web address in a new window needs no size, while the same address in a pop-up
    // or inside the page does. A picture or a video shows the size group for all three targets.
    // With no kind chosen, only the pop-up shows it.
    const bool picture = is(ContentKind::Picture);
    // A picture and a video take their size; a pop-up any content; a window in the page all but those two.
    const bool size = picture || is(ContentKind::Video) || target == int(ContentTarget::PopUp) ||
                      (target == int(ContentTarget::InPage) && kind >= 0 && !picture && !is(ContentKind::Video));
    // Pass the same names the rows were built with: the lookups from here on expect to find their
    // controls.
    QWidget *sizeGroup = dialog.find<QWidget>(QString::fromLatin1(names.sizeGroup));
    sizeGroup->setVisible(size);
    if (names.altText)
        for (const char *name : {"LabelAlt", names.altText})
            dialog.find<QWidget>(QString::fromLatin1(name))->setVisible(picture);
}

// An empty result means that nothing is missing, and it is also the answer when no kind is chosen.
// Callers that need a kind have to check for one themselves.
QString MissingContent(const formkit::Form &dialog)
{
    const int kind = kindOf(dialog);
    if (kind < 0 || kind >= ContentKindCount)
        return {};
    // One filled field is enough, so a sound with only its Ogg file passes. Blanks do not count:
    // an address of two spaces is reported as missing.
    for (const char *field : panels[kind].fields)
        if (field && !DialogFieldText(dialog, field).trimmed().isEmpty())
            return {};
    // The title is the one ShowContentPanel last wrote, so that function must have run since the
    // kind was last changed.
    return shell::UiText(QStringLiteral("EscribaDatos")) + QStringLiteral(": ") +
           dialog.find<QLabel>(QString::fromLatin1(panels[kind].title))->text();
}

QString DialogFieldText(const formkit::Form &dialog, const char *name)
{
    // The text comes back untrimmed. An empty result can mean an empty field, an unknown name or
    // another type of control, and the caller cannot tell these apart.
    QObject *field = dialog.findComponent(QString::fromLatin1(name));
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        return memo->toPlainText();
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit->text();
    return {};
}

void SetDialogFieldText(formkit::Form &dialog, const char *name, const QString &text)
{
    // A memo takes the text as plain text, so the tags of embed code stay visible characters and
    // are not interpreted. A name that finds no text field changes nothing.
    QObject *field = dialog.findComponent(QString::fromLatin1(name));
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->setPlainText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setText(text);
}

} // namespace pages::common
