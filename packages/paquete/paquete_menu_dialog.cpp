/*
 * Edits the items of a package menu one at a time in a modal form, on top of that menu's data
 * grid. Two labels, VentanaPai and IndexLabel, hold which menu and which row is shown; data() and
 * shownRow() read them back. FormShow() has to run before the form opens: it settles the row and
 * fills the choices, then ShowMenuItem() loads the cells. StoreMenuItem() checks the fields,
 * writes the row, moves IndexLabel and loads again. A refused check starts a timer that blinks the
 * empty field's outline until a kind is chosen or an item is loaded.
 */
#include "paquete_menu_dialog.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "paquete_dialogs.h"
#include "paquete_editor.h"
#include "paquete_item_target.h"
#include "project/reserved_chars.h"
#include "shell/blinking_outline.h"
#include "shell/colors.h"
#include "shell/dialog_drag.h"
#include "shell/field_caption.h"
#include "shell/file_dialogs.h"
#include "shell/folder_page.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace packages {

using formkit::Kind;
using namespace paquete;

namespace {

// Row 0 holds no item, so the last usable row is one less than the row count.
constexpr int LastItemRow = MenuRows - 1; // 49

} // namespace

// build() comes first because the two labels that receive the menu and the row are created there.
// The row is taken as given; FormShow() brings it into range.
TPonMenusW::TPonMenusW(TAPaqueteW &editor, const char *menu, int row)
    : shell::ModalForm(QStringLiteral("PonMenusW"), editor.window())
    , m_editor(editor)
{
    build();
    shell::TranslateForms();
    find<QLabel>(QStringLiteral("VentanaPai"))->setText(QString::fromLatin1(menu));
    find<QLabel>(QStringLiteral("IndexLabel"))->setText(QString::number(row));
}

// Creates the controls under the names that the other methods pass to find(), so renaming one here
// means renaming it there as well. The choices get their final items and captions in FormShow().
void TPonMenusW::build()
{
    // Done while the form is still hidden, since Qt hides a window whose flags change.
    if (window())
        window()->setWindowFlag(Qt::FramelessWindowHint);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *handle = shell::AddDragBanner(*this, QStringLiteral("Image2"), this, 560,
                                        m_editor.window());
    outer->addWidget(handle);

    auto *panel = add<QFrame>(QStringLiteral("Panel1"), Kind::Panel, this);
    outer->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    auto *item = add<QGroupBox>(QStringLiteral("GrupoDatos"), Kind::GroupBox, panel);
    column->addWidget(item);
    auto *itemGrid = new QGridLayout(item);
    auto *labelCaption = add<QLabel>(QStringLiteral("Etiqueta"), Kind::Label, item);
    labelCaption->setText(shell::UiText(QStringLiteral("Ligazon")));
    itemGrid->addWidget(labelCaption, 0, 0);
    auto *label = add<QLineEdit>(QStringLiteral("DatosTexto"), item);
    label->setMaxLength(300);
    label->setMinimumWidth(360);
    itemGrid->addWidget(label, 0, 1);
    auto *clearLabel = add<QToolButton>(QStringLiteral("PalabraBorrar"), Kind::SpeedButton, item);
    clearLabel->setText(QStringLiteral("✖"));
    itemGrid->addWidget(clearLabel, 0, 2);
    onClick(clearLabel, [label] { label->clear(); });
    auto *index = add<QLabel>(QStringLiteral("IndexLabel"), Kind::Label, item);
    index->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    itemGrid->addWidget(index, 0, 3);

    auto *target = add<QGroupBox>(QStringLiteral("GrupoDestino"), Kind::GroupBox, item);
    itemGrid->addWidget(target, 1, 0, 1, 4);
    auto *targetGrid = new QGridLayout(target);
    auto *kindChoice = add<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"), target);
    kindChoice->setColumns(2);
    targetGrid->addWidget(kindChoice, 0, 0);
    auto *where = add<formkit::RadioGroup>(QStringLiteral("DestinoIframe"), target);
    where->setItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    targetGrid->addWidget(where, 0, 1);
    auto *size = add<QGroupBox>(QStringLiteral("GroupBox3"), Kind::GroupBox, target);
    auto *sizeRow = new QHBoxLayout(size);
    // The same 800 by 600 that ShowMenuItem() sets for a row with empty size cells.
    for (const auto &[name, value] : {std::pair{"anchoDialog", 800}, std::pair{"altoDialog", 600}}) {
        auto *spin = add<QSpinBox>(QString::fromLatin1(name), Kind::SpinEdit, size);
        spin->setRange(50, 2000);
        spin->setSingleStep(10);
        spin->setValue(value);
        sizeRow->addWidget(spin);
    }
    auto *scroll = add<QCheckBox>(QStringLiteral("scroll"), Kind::CheckBox, size);
    scroll->setText(QStringLiteral("Scroll"));
    sizeRow->addWidget(scroll);
    targetGrid->addWidget(size, 0, 2);

    // The six kinds' groups share one place; only the chosen kind's shows.
    AddItemTargetGroups(*this, target, 420, 2,
                        [targetGrid](QGroupBox *group) { targetGrid->addWidget(group, 1, 0, 1, 3); });
    // These three buttons are made by AddItemTargetGroups(), so they can be found only after that
    // call.
    onClick(find<QToolButton>(QStringLiteral("Alter1Escolle1")), &TPonMenusW::PickImage);
    onClick(find<QToolButton>(QStringLiteral("PalabraBorrar4")), &TPonMenusW::PickFile);
    onClick(find<QToolButton>(QStringLiteral("PalabraBorrar5")), &TPonMenusW::PickFolderPage);
    connect(kindChoice, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { FacerClicDesplegableClick(); }); });
    connect(where, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { DestinoIframeClick(); }); });

    auto *menu = add<QLabel>(QStringLiteral("VentanaPai"), Kind::Label, panel);
    menu->hide();
    // The two step buttons go in after the first widget of the foot row, back before forward.
    const FootButtons foot = addFootButtons(panel);
    auto *back = add<QToolButton>(QStringLiteral("butAtras"), Kind::SpeedButton, panel);
    back->setText(QStringLiteral("◀"));
    auto *forward = add<QToolButton>(QStringLiteral("butAdiante"), Kind::SpeedButton, panel);
    forward->setText(QStringLiteral("▶"));
    foot.row->insertWidget(1, back);
    foot.row->insertWidget(2, forward);
    column->addLayout(foot.row);
    onClick(foot.accept, &TPonMenusW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonMenusW::PalabraCancelarClick);
    onClick(back, [this] { StoreMenuItem(QStringLiteral("-")); });
    onClick(forward, [this] { StoreMenuItem(QStringLiteral("+")); });

    // Created idle: CheckMenuItem() starts it and FacerClicDesplegableClick() stops it.
    auto *blink = add<QTimer>(QStringLiteral("Timer2"), Kind::Timer, this);
    blink->setInterval(500);
    connect(blink, &QTimer::timeout, this, [this] { formkit::guarded([this] { Timer2Timer(); }); });
}

// The menu is decided anew at each call from the hidden label; any text other than MainMenu means
// the side menu.
formkit::StringGrid &TPonMenusW::data() const
{
    return find<QLabel>(QStringLiteral("VentanaPai"))->text() == QLatin1String(MainMenu)
               ? *m_editor.DatosMenuPrincipal()
               : *m_editor.DatosMenuLateral();
}

// A label that is not a number reads as 0, which FormShow() raises to 1.
int TPonMenusW::shownRow() const
{
    return find<QLabel>(QStringLiteral("IndexLabel"))->text().toInt();
}

QWidget *TPonMenusW::field(int kind) const
{
    return ItemTargetField(*this, kind);
}

QString TPonMenusW::fieldText(int kind) const
{
    return ItemTargetText(*this, kind);
}

void TPonMenusW::setFieldText(int kind, const QString &text)
{
    SetItemTargetText(*this, kind, text);
}

formkit::Shape *TPonMenusW::outline(int kind) const
{
    return ItemTargetOutline(*this, kind);
}

void TPonMenusW::blackOutlines()
{
    for (int k = 0; k < ItemTargetCount - 1; ++k)
        outline(k)->setPenColor(0);
}

// Prepares the form for the row it was opened on. An empty row moves up to just below the nearest
// filled one, so new items follow the existing ones without a gap: with rows 1 to 3 filled,
// opening row 10 shows row 4, while opening row 2 stays there.
void TPonMenusW::FormShow()
{
    formkit::StringGrid &grid = data();
    int row = std::clamp(shownRow(), 1, LastItemRow);
    if (grid.cell(MenuText, row).isEmpty())
        while (row > 1 && grid.cell(MenuText, row - 1).isEmpty())
            --row;
    find<QLabel>(QStringLiteral("IndexLabel"))->setText(QString::number(row));
    find<QGroupBox>(QStringLiteral("GrupoDatos"))->setTitle(QString());
    const QString clickText = shell::UiText(QStringLiteral("FacerClic"));
    auto *kindChoice = find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"));
    kindChoice->setTitle(CaptionBeforeHash(clickText));
    // The position of a choice is the number stored in the MenuKind cell, so the order must not
    // change: 0 and 1 hold typed text, 2 to 5 hold paths.
    kindChoice->setItems({QStringLiteral("URL"), QStringLiteral("<embed>"), shell::UiText(QStringLiteral("Imagen")),
                          shell::UiText(QStringLiteral("Archivo")), shell::UiText(QStringLiteral("Carpeta")),
                          CaptionAfterLastHash(clickText)});
    find<QGroupBox>(QStringLiteral("GroupBox3"))->setTitle(shell::UiText(QStringLiteral("Tamano")));
    kindChoice->setItemIndex(0);
    auto *where = find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"));
    // build() makes four targets and three remain here. This has to come before ShowMenuItem(),
    // which checks the stored target against the number of choices.
    if (where->count() > 3)
        where->setItems(where->items().mid(0, 3));
    ShowMenuItem();
}

void TPonMenusW::ShowMenuItem()
{
    const int row = shownRow();
    formkit::StringGrid &grid = data();
    // Stepping is closed at both ends, so back is off at row 1.
    find<QWidget>(QStringLiteral("butAtras"))->setEnabled(row != 1);
    find<QWidget>(QStringLiteral("butAdiante"))->setEnabled(row != LastItemRow);
    find<QLineEdit>(QStringLiteral("DatosTexto"))->setText(grid.cell(MenuText, row));
    auto *kindChoice = find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"));
    auto *where = find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"));
    // Reads a stored choice and gives the fallback for an empty, unreadable or out-of-range cell:
    // with a count of 6, "5" gives 5, while "6" and "" give 0.
    const auto numberIn = [](const QString &text, int count, int fallback) {
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok && value >= 0 && value < count ? value : fallback;
    };
    const int kind = numberIn(grid.cell(MenuKind, row), ItemTargetCount, 0);
    kindChoice->setItemIndex(kind);
    where->setItemIndex(numberIn(grid.cell(MenuTarget, row), where->count(), 0));
    auto *width = find<QSpinBox>(QStringLiteral("anchoDialog"));
    auto *height = find<QSpinBox>(QStringLiteral("altoDialog"));
    // Set before the cells are read, because an empty size cell is skipped; without this the size
    // of the item shown before would remain.
    width->setValue(800);
    height->setValue(600);
    if (!grid.cell(MenuWidth, row).isEmpty())
        width->setValue(grid.cell(MenuWidth, row).toInt());
    if (!grid.cell(MenuHeight, row).isEmpty())
        height->setValue(grid.cell(MenuHeight, row).toInt());
    const QString stored = grid.cell(MenuData, row);
    // Kinds 0 and 1 are stored encoded by StoreMenuItem(), so the same two are decoded here. The
    // two conditions must change together.
    setFieldText(kind, kind <= 1 ? project::DecodeReservedChars(stored) : stored);
    find<QCheckBox>(QStringLiteral("scroll"))->setChecked(grid.cell(MenuScroll, row) == QLatin1String("1"));
    // Called directly so that the group and the size box match the values just loaded; this also
    // ends a blink left over from the previous item.
    FacerClicDesplegableClick();
    DestinoIframeClick();
}

void TPonMenusW::FacerClicDesplegableClick()
{
    blackOutlines();
    ShowChosenItemTarget(*this);
    DestinoIframeClick();
    find<QTimer>(QStringLiteral("Timer2"))->stop();
}

// Shows the size box where a window size applies: for an image (kind 2) with any target but the
// first, for the other kinds with target 1 alone. With target 2 an image shows the box and a URL
// does not.
void TPonMenusW::DestinoIframeClick()
{
    blackOutlines();
    const int kind = find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"))->itemIndex();
    const int target = find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"))->itemIndex();
    find<QWidget>(QStringLiteral("GroupBox3"))->setVisible(kind == 2 ? target != 0 : target == 1);
}

// Tells whether the shown item may be stored, and reports the reason when not. A label needs the
// field of its chosen kind to be filled. An empty label is refused for "+" but accepted for other
// directions, so one can step back from a blank row.
bool TPonMenusW::CheckMenuItem(const QString &direction)
{
    const int kind = find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"))->itemIndex();
    if (!find<QLineEdit>(QStringLiteral("DatosTexto"))->text().trimmed().isEmpty()) {
        // With no kind chosen the index is -1 and there is no field to look at.
        if (kind >= 0 && fieldText(kind).isEmpty()) {
            formkit::Shape *shape = outline(kind);
            QWidget *edit = field(kind);
            shell::PlaceOutlineAround(*shape, *edit);
            shape->setPenColor(BlinkColour);
            find<QTimer>(QStringLiteral("Timer2"))->start();
            formkit::dialogs().error(shell::EmptyFieldMessage(edit));
            return false;
        }
        return true;
    }
    if (direction == QLatin1String("+")) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("EEtiqueta")));
        return false;
    }
    return true;
}

// Writes the whole row and then steps; a refused check leaves both the grid and the shown row as
// they were.
void TPonMenusW::StoreMenuItem(const QString &direction)
{
    if (!CheckMenuItem(direction))
        return;
    const int row = shownRow();
    formkit::StringGrid &grid = data();
    // No choice (-1) is stored as 0, the same value ShowMenuItem() falls back to.
    const int kind = std::max(0, find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"))->itemIndex());
    const int target = std::max(0, find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"))->itemIndex());
    grid.setCell(MenuIndex, row, QString::number(row));
    grid.setCell(MenuText, row, find<QLineEdit>(QStringLiteral("DatosTexto"))->text());
    grid.setCell(MenuKind, row, QString::number(kind));
    grid.setCell(MenuTarget, row, QString::number(target));
    grid.setCell(MenuWidth, row, QString::number(find<QSpinBox>(QStringLiteral("anchoDialog"))->value()));
    grid.setCell(MenuHeight, row, QString::number(find<QSpinBox>(QStringLiteral("altoDialog"))->value()));
    const QString value = fieldText(kind);
    grid.setCell(MenuData, row, kind <= 1 ? project::EncodeReservedChars(value) : value);
    grid.setCell(MenuScroll, row,
                 find<QCheckBox>(QStringLiteral("scroll"))->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // The step only changes the label. The cells had to be written first, since ShowMenuItem()
    // then fills the fields from the new row. Without a step the same row is loaded again.
    auto *index = find<QLabel>(QStringLiteral("IndexLabel"));
    if (direction == QLatin1String("+") && row < MenuRows - 2)
        index->setText(QString::number(row + 1));
    else if (direction == QLatin1String("-") && row > 1)
        index->setText(QString::number(row - 1));
    ShowMenuItem();
}

// Each tick flips an empty field's outline between black and the blink colour; a field that has
// text is passed over.
void TPonMenusW::Timer2Timer()
{
    const int chosen = find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"))->itemIndex();
    for (int k = 0; k < ItemTargetCount; ++k) {
        if ((k != 0 && k != chosen) || !fieldText(k).isEmpty())
            continue;
        formkit::Shape *shape = outline(k);
        shape->setPenColor(shape->penColor() == BlinkColour ? 0 : BlinkColour);
    }
    for (int k = 0; k < ItemTargetCount; ++k)
        outline(k)->update();
}

void TPonMenusW::PalabraAceptarClick()
{
    // Checked here as well because StoreMenuItem() gives no result: a refusal must keep the form
    // open. Passing "+" makes an empty label a refusal too.
    if (!CheckMenuItem(QStringLiteral("+")))
        return;
    StoreMenuItem(QStringLiteral("+"));
    closeForm(QDialog::Accepted);
}

// Drops what is in the fields now. Items already stored with the step buttons stay in the grid.
void TPonMenusW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

void TPonMenusW::closeRequested()
{
    PalabraCancelarClick();
}

// The field receives the path of the working copy, not of the chosen file. Cancelling the file
// dialog or a failed copy leaves the field as it was.
void TPonMenusW::PickImage()
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJPG")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJPG")).fileName;
    const QString copy = CopyIntoWork(chosen, QStringLiteral("tmpFiM"));
    if (copy.isEmpty()) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + chosen);
        return;
    }
    find<QLineEdit>(QStringLiteral("EditIma"))->setText(copy);
}

void TPonMenusW::PickFile()
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreDeTodo")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreDeTodo")).fileName;
    const QString copy = CopyIntoWork(chosen, QStringLiteral("tmpFiC"));
    if (copy.isEmpty()) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("MErroCopia")) + QLatin1Char(' ') + chosen);
        return;
    }
    auto *edit = find<QLineEdit>(QStringLiteral("editArquivos"));
    edit->setText(copy);
    // The field shows the copy's path, so the tip keeps the name of the file the author picked.
    edit->setToolTip(shell::FileNamePart(chosen));
}

void TPonMenusW::PickFolderPage()
{
    // The qualifier is needed: without it the name would find this method, which takes no
    // argument.
    shell::PickFolderPage(find<QLineEdit>(QStringLiteral("EditCarpeta")));
}

// Opens the dialog on one row of one menu and returns once it is closed. The tables are refreshed
// after a cancel as well, since the step buttons may have written items by then.
void RunMenuItemDialog(TAPaqueteW &editor, const char *menu, int row)
{
    TPonMenusW dialog(editor, menu, row);
    dialog.FormShow();
    dialog.runModal();
    editor.RefreshMenuTables();
}

} // namespace packages
