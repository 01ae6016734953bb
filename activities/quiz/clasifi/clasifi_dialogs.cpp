/*
 * Two modal dialogs edit the classification editor's grids row by row, one for the groups and one
 * for the items. Each copies a row into its fields, and copies the fields back when the user
 * accepts or steps to a neighbouring row. The group dialog follows the grid's current row, while
 * the item dialog keeps its own TargetRow. Both work straight on the editor's grids through a
 * reference, so the editor must outlive them. In both, a change of the picture field brings its
 * size and weight up to date.
 */
#include "clasifi_dialogs.h"

#include "activities/common/activity_controls.h"
#include "clasifi_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/image_edit_dialog.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace activities {

using formkit::Kind;

namespace {

// A read-only media field with its pick and clear buttons in one line.
QAbstractButton *mediaRow(shell::ModalForm &dialog, QGridLayout *grid, int row, int column,
                          int span, const char *field, const char *pick, const char *clear)
{
    // The new components become children of the widget the grid is laid out on, so the grid must
    // already be installed there.
    QWidget *panel = grid->parentWidget();
    auto *edit = dialog.add<QLineEdit>(QString::fromLatin1(field), panel);
    // Users cannot type a path; the field changes through the pick button, the clear button or the
    // loading of a row.
    edit->setReadOnly(true);
    edit->setMinimumWidth(160);
    auto *pickButton = dialog.add<formkit::SpeedButton>(QString::fromLatin1(pick), panel);
    pickButton->setText(QStringLiteral("\u2026"));
    auto *clearButton = dialog.add<formkit::SpeedButton>(QString::fromLatin1(clear), panel);
    clearButton->setText(QStringLiteral("\u2716"));
    shell::SetHintKey(clearButton, QStringLiteral("QuitarSon"));
    auto *line = new QHBoxLayout;
    line->addWidget(edit, 1);
    line->addWidget(pickButton);
    line->addWidget(clearButton);
    // The grid takes ownership of the line's layout.
    grid->addLayout(line, row, column, 1, span);
    // Clearing is wired here, but picking depends on the kind of file, so the caller connects the
    // returned button. Clearing a picture field also sends textChanged, which sets its details
    // back to "0".
    QObject::connect(clearButton, &QAbstractButton::clicked, edit, &QLineEdit::clear);
    return pickButton;
}

// A caption of the dialog; textKey gives its text where the component's own
// name is no text key.
QLabel *caption(shell::ModalForm &dialog, QGridLayout *grid, const char *name, int row,
                int column, const char *textKey = nullptr)
{
    auto *label = dialog.add<QLabel>(QString::fromLatin1(name), grid->parentWidget());
    // Without a key the caption's text goes by its component name, as with "Texto".
    if (textKey)
        shell::SetTextKey(label, QString::fromLatin1(textKey));
    grid->addWidget(label, row, column);
    return label;
}

// The picture's size and weight beside the image edit button.
void addDetails(shell::ModalForm &dialog, QGridLayout *grid, int row, int column,
                QAbstractButton *&editButton, QLabel *&dimensions, QLabel *&weight)
{
    // The button and the two labels are handed back through the reference parameters; the dialogs
    // keep the labels as members to update them later.
    QWidget *panel = grid->parentWidget();
    editButton = dialog.add<formkit::SpeedButton>(QStringLiteral("Label10"), panel);
    editButton->setText(QStringLiteral("\u2699"));
    shell::SetHintKey(editButton, QStringLiteral("SImaV"));
    dimensions = dialog.add<QLabel>(QStringLiteral("Detalles"), panel);
    weight = dialog.add<QLabel>(QStringLiteral("peso"), panel);
    for (QLabel *label : {dimensions, weight}) {
        // The same "0" that showPictureDetails writes for no picture. An empty field sends no
        // textChanged when it is loaded with empty text, so this start value is what stays
        // visible.
        label->setText(QStringLiteral("0"));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto *line = new QHBoxLayout;
    line->addWidget(editButton);
    line->addWidget(dimensions, 1);
    line->addWidget(weight, 1);
    grid->addLayout(line, row, column, 1, 2);
}

// "W X H px" and "0.00 MB" of the picture, "0" without one or when it cannot be read.
void showPictureDetails(QLineEdit *picture, QLabel *dimensions, QLabel *weight)
{
    // Everything is reset first, so that an early return or a failed reading leaves no details of
    // the previous picture.
    dimensions->setText(QStringLiteral("0"));
    weight->setText(QStringLiteral("0"));
    picture->setToolTip(QString());
    if (picture->text().isEmpty())
        return;
    // Set before the file is read, so the name can still be seen when the picture cannot be
    // opened.
    picture->setToolTip(shell::FileNamePart(picture->text()));
    try {
        // A picture that cannot be read is no error for the dialog: the exception ends here and
        // both labels keep their "0".
        const shell::ImageFileInfo info = shell::ImageInfo(picture->text());
        dimensions->setText(shell::DimensionText(info.width, info.height));
        weight->setText(shell::WeightText(std::max<qint64>(0, info.size)));
    } catch (const formkit::Error &) {
    }
}

// Writes text into the cell and tells whether that changed it.
bool setCell(formkit::StringGrid &grid, int column, int row, const QString &text)
{
    // The grid takes the column first and then the row, and a cell that already holds the text is
    // not written again.
    if (grid.cell(column, row) == text)
        return false;
    grid.setCell(column, row, text);
    return true;
}

} // namespace

// ---- The group dialog.

TPonClasifiW::TPonClasifiW(TAClasifiW &editor)
    : shell::ModalForm(QStringLiteral("PonClasifiW"), editor.window())
    , m_editor(editor)
{
    // The constructor builds and connects the fields but loads no row; amosadatos does that.
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Image2"), .bannerColumns = 4}, editor.window());
    caption(*this, grid, "Texto", 1, 0);
    auto *name = add<QLineEdit>(QStringLiteral("DPal1"), panel);
    // A line edit also cuts text set by code, so a longer name in the grid is shown with 100
    // characters and stored that way.
    name->setMaxLength(100);
    grid->addWidget(name, 1, 1, 1, 3);
    caption(*this, grid, "SImaV", 2, 0);
    auto *pickPicture = mediaRow(*this, grid, 2, 1, 1, "DIma1", "bDIma1", "bDQuitaIma1");
    QAbstractButton *editPicture = nullptr;
    addDetails(*this, grid, 2, 2, editPicture, m_dimensions, m_weight);
    caption(*this, grid, "Label24", 3, 0, "SonMP3");
    auto *pickMp3 = mediaRow(*this, grid, 3, 1, 3, "Dmp1", "bDMp1", "BDQuitaMp1");
    caption(*this, grid, "Label25", 4, 0, "SonOgg");
    auto *pickOgg = mediaRow(*this, grid, 4, 1, 3, "Dogg1", "bDOgg1", "bDQuitaOgg1");
    caption(*this, grid, "PaquetePe1", 5, 0, "AltEti");
    m_alt = add<QPlainTextEdit>(QStringLiteral("Alttxt1"), panel);
    m_alt->setFixedHeight(40);
    grid->addWidget(m_alt, 5, 1, 1, 3);

    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    grid->addLayout(foot.row, 6, 0, 1, 4);

    onClick(foot.accept, &TPonClasifiW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonClasifiW::PalabraCancelarClick);
    onClick(foot.previous, &TPonClasifiW::SpeedButton2Click);
    onClick(foot.next, &TPonClasifiW::SpeedButton3Click);
    onClick(pickPicture, &TPonClasifiW::bDIma1Click);
    onClick(pickMp3, &TPonClasifiW::bDMp1Click);
    onClick(pickOgg, &TPonClasifiW::bDOgg1Click);
    onClick(editPicture, &TPonClasifiW::Label10Click);
    // Fires for a picked file, for the clear button and when another row is loaded, so the details
    // follow the field without being asked for. The guard is there because an exception must not
    // pass out through Qt's signal delivery.
    connect(edit("DIma1"), &QLineEdit::textChanged, this,
            [this] { formkit::guarded([this] { DIma1Change(); }); });
    // Comes after all components are made, so that the captions and hints have their keys by then.
    shell::TranslateForms();
}

QLineEdit *TPonClasifiW::edit(const char *name) const
{
    // The name must be one given to a line edit in the constructor, since the callers use the
    // result without testing it.
    return find<QLineEdit>(QString::fromLatin1(name));
}

int TPonClasifiW::selectedRow() const
{
    // The heading row 0, or no row at all, counts as row 1, so the dialog always has a group row
    // to work on.
    const int row = m_editor.panelCriterios()->currentRow();
    return std::clamp(row, 1, clasifi::LastGroupRow);
}

void TPonClasifiW::selectRow(int row)
{
    // Here the row comes first, unlike in cell and setCell, where the column does.
    m_editor.panelCriterios()->setCurrentCell(row, 0);
}

void TPonClasifiW::amosadatos()
{
    // Overwrites all the fields with the current row, so whatever the user has typed must have
    // been stored by gardadatos before.
    const formkit::StringGrid &groups = *m_editor.panelCriterios();
    const int row = selectedRow();
    edit("DPal1")->setText(groups.cell(clasifi::GroupName, row));
    edit("DIma1")->setText(groups.cell(clasifi::GroupPicture, row));
    edit("Dmp1")->setText(groups.cell(clasifi::GroupMp3, row));
    edit("Dogg1")->setText(groups.cell(clasifi::GroupOgg, row));
    m_alt->setPlainText(groups.cell(clasifi::GroupAlt, row));
}

void TPonClasifiW::gardadatos()
{
    formkit::StringGrid &groups = *m_editor.panelCriterios();
    // The row is asked of the grid again and not remembered, so this has to run before selectRow;
    // afterwards the fields would land in the neighbouring row.
    const int row = selectedRow();
    setCell(groups, clasifi::GroupName, row, edit("DPal1")->text());
    setCell(groups, clasifi::GroupPicture, row, edit("DIma1")->text());
    setCell(groups, clasifi::GroupMp3, row, edit("Dmp1")->text());
    setCell(groups, clasifi::GroupOgg, row, edit("Dogg1")->text());
    // The text loses its line breaks on the way into the grid, so a text typed on two lines comes
    // back on one.
    setCell(groups, clasifi::GroupAlt, row, shell::RemoveLineBreaks(m_alt->toPlainText()));
}

void TPonClasifiW::PalabraAceptarClick()
{
    gardadatos();
    // The list is shown after the storing, so that it works with the group's new values.
    m_editor.ShowItemList(true);
    closeForm(QDialog::Accepted);
}

void TPonClasifiW::PalabraCancelarClick()
{
    // Drops only what was typed since the current row was loaded. Rows left with the step buttons
    // have already been stored and stay changed.
    closeForm(QDialog::Rejected);
}

void TPonClasifiW::SpeedButton2Click()
{
    gardadatos();
    const int row = selectedRow();
    // On row 1 the dialog stays where it is: the group is stored and loaded again.
    if (row > 1)
        selectRow(row - 1);
    amosadatos();
}

void TPonClasifiW::SpeedButton3Click()
{
    gardadatos();
    const int row = selectedRow();
    // Stepping may go on into rows that are still empty, up to LastGroupRow, and what is typed
    // there is stored like any other group.
    if (row < clasifi::LastGroupRow)
        selectRow(row + 1);
    amosadatos();
}

void TPonClasifiW::bDIma1Click()
{
    // The path goes into the field only; it reaches the grid with the next gardadatos.
    shell::PickMediaFile(QStringLiteral("AbreJPGpngMulti"), edit("DIma1"));
}

void TPonClasifiW::bDMp1Click()
{
    shell::PickMediaFile(QStringLiteral("AbreMp3Multi"), edit("Dmp1"));
}

void TPonClasifiW::bDOgg1Click()
{
    shell::PickMediaFile(QStringLiteral("AbreOggMulti"), edit("Dogg1"));
}

void TPonClasifiW::DIma1Change()
{
    showPictureDetails(edit("DIma1"), m_dimensions, m_weight);
}

void TPonClasifiW::Label10Click()
{
    // The image dialog works on copies of the two texts, which are put back into the labels
    // afterwards. The path in the field is not changed here, so no textChanged would come to
    // refresh them.
    QString dimensions = m_dimensions->text();
    QString weight = m_weight->text();
    shell::RunImageEditDialog(edit("DIma1")->text(), dimensions, weight, this);
    m_dimensions->setText(dimensions);
    m_weight->setText(weight);
}

// ---- The item dialog.

TPonClaImaW::TPonClaImaW(TAClasifiW &editor)
    : shell::ModalForm(QStringLiteral("PonClaImaW"), editor.window())
    , m_editor(editor)
{
    // The layout has the group dialog's fields and adds the group choice, the two video files, the
    // error message and the information text. No item is loaded until open is called.
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Cab"), .bannerColumns = 5}, editor.window());
    caption(*this, grid, "Label1", 1, 0, "Grupos");
    m_group = add<QComboBox>(QStringLiteral("ComboNum"), panel);
    grid->addWidget(m_group, 1, 1, 1, 2);
    caption(*this, grid, "Texto", 2, 0);
    grid->addWidget(add<QLineEdit>(QStringLiteral("DPal1"), panel), 2, 1, 1, 4);
    caption(*this, grid, "SImaV", 3, 0);
    auto *pickPicture = mediaRow(*this, grid, 3, 1, 2, "DIma1", "bDIma1", "bDQuitaIma1");
    QAbstractButton *editPicture = nullptr;
    addDetails(*this, grid, 3, 3, editPicture, m_dimensions, m_weight);
    caption(*this, grid, "Label24", 4, 0, "SonMP3");
    auto *pickMp3 = mediaRow(*this, grid, 4, 1, 2, "Dmp1", "bDMp1", "BDQuitaMp1");
    caption(*this, grid, "Label25", 4, 3, "SonOgg");
    auto *pickOgg = mediaRow(*this, grid, 4, 4, 1, "Dogg1", "bDOgg1", "bDQuitaOgg1");
    caption(*this, grid, "Label28", 5, 0, "ArquivoMP4");
    auto *pickMp4 = mediaRow(*this, grid, 5, 1, 2, "mp4", "ImaxenVEscolle14", "SpeedButton20");
    caption(*this, grid, "Label29", 5, 3, "ArquivoOGV");
    auto *pickOgv = mediaRow(*this, grid, 5, 4, 1, "oggVideo", "ImaxenVEscolle15", "SpeedButton21");
    caption(*this, grid, "MErro", 6, 0);
    auto *error = add<QLineEdit>(QStringLiteral("MensaErro"), panel);
    error->setMaxLength(300);
    grid->addWidget(error, 6, 1, 1, 4);
    caption(*this, grid, "PaquetePe6", 7, 0, "AltEti");
    m_alt = add<QPlainTextEdit>(QStringLiteral("Alttxt"), panel);
    m_alt->setFixedHeight(36);
    grid->addWidget(m_alt, 7, 1, 1, 4);
    // The information text is named in words: a glyph alone names nothing.
    shell::SetTextKey(caption(*this, grid, "PaquetePe7", 8, 0), QStringLiteral("UnirInfo"));
    m_info = add<QPlainTextEdit>(QStringLiteral("info"), panel);
    m_info->setFixedHeight(36);
    grid->addWidget(m_info, 8, 1, 1, 4);

    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    grid->addLayout(foot.row, 9, 0, 1, 5);

    onClick(foot.accept, &TPonClaImaW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonClaImaW::PalabraCancelarClick);
    onClick(foot.previous, &TPonClaImaW::SpeedButton2Click);
    onClick(foot.next, &TPonClaImaW::SpeedButton3Click);
    onClick(pickPicture, &TPonClaImaW::bDIma1Click);
    onClick(pickMp3, &TPonClaImaW::bDMp1Click);
    onClick(pickOgg, &TPonClaImaW::bDOgg1Click);
    onClick(pickMp4, &TPonClaImaW::ImaxenVEscolle14Click);
    onClick(pickOgv, &TPonClaImaW::ImaxenVEscolle15Click);
    onClick(editPicture, &TPonClaImaW::Label10Click);
    connect(edit("DIma1"), &QLineEdit::textChanged, this,
            [this] { formkit::guarded([this] { DIma1Change(); }); });
    shell::TranslateForms();

    // The groups in row order: "2.- Animals" for the group of row 2.
    const formkit::StringGrid &groups = *m_editor.panelCriterios();
    // The list is filled once, so groups changed while the dialog is open do not show. The
    // separator ".- " has to stay the same as the one ShowRow searches for.
    for (const int row : clasifi::GroupRows(m_editor))
        m_group->addItem(groups.cell(clasifi::GroupNumber, row) + QStringLiteral(".- ") +
                         groups.cell(clasifi::GroupName, row));
    // A combo box chooses the first entry by itself as soon as it is added; without this line a
    // new item would seem to belong to the first group.
    m_group->setCurrentIndex(-1);
}

QLineEdit *TPonClaImaW::edit(const char *name) const
{
    // As in the group dialog, an unknown name is not caught, so the names must match those in the
    // constructor.
    return find<QLineEdit>(QString::fromLatin1(name));
}

void TPonClaImaW::open(int clickedRow)
{
    const formkit::StringGrid &items = *m_editor.PanelPalabras();
    // A row counts as filled when its group cell is, whatever else it holds. A click on a filled
    // row edits that item.
    if (clickedRow >= 1 && clickedRow <= clasifi::LastItemRow &&
        !items.cell(clasifi::ItemGroup, clickedRow).isEmpty()) {
        TargetRow = clickedRow;
    } else {
        TargetRow = 1;
        // Any other click goes to the row after the last filled one: with rows 1, 2 and 5 filled
        // it is 6, and the gap at 3 and 4 is not used. The loop stops one short of LastItemRow so
        // that row + 1 stays inside the grid; with all rows filled, the last one is opened.
        for (int row = 1; row < clasifi::LastItemRow; ++row)
            if (!items.cell(clasifi::ItemGroup, row).isEmpty())
                TargetRow = row + 1;
    }
    ShowRow();
}

void TPonClaImaW::ShowRow()
{
    const formkit::StringGrid &items = *m_editor.PanelPalabras();
    const int row = TargetRow;
    const QString group = items.cell(clasifi::ItemGroup, row);
    // No match leaves -1, so an item without a group, or with one that is no longer listed, shows
    // an empty choice.
    int chosen = -1;
    // The separator is part of the comparison, so that group "1" could not match an entry such as
    // "12.- ".
    for (int index = 0; index < m_group->count(); ++index)
        if (!group.isEmpty() && m_group->itemText(index).startsWith(group + QStringLiteral(".- ")))
            chosen = index;
    m_group->setCurrentIndex(chosen);
    edit("DPal1")->setText(items.cell(clasifi::ItemText, row));
    edit("DIma1")->setText(items.cell(clasifi::ItemPicture, row));
    edit("Dmp1")->setText(items.cell(clasifi::ItemMp3, row));
    edit("Dogg1")->setText(items.cell(clasifi::ItemOgg, row));
    edit("MensaErro")->setText(items.cell(clasifi::ItemError, row));
    edit("mp4")->setText(items.cell(clasifi::ItemMp4, row));
    edit("oggVideo")->setText(items.cell(clasifi::ItemOgv, row));
    m_alt->setPlainText(items.cell(clasifi::ItemAlt, row));
    m_info->setPlainText(items.cell(clasifi::ItemInfo, row));
}

void TPonClaImaW::store()
{
    formkit::StringGrid &items = *m_editor.PanelPalabras();
    const int row = TargetRow;
    // TargetRow is the only link to the grid, so a value outside the item rows stores nothing.
    if (row < 1 || row > clasifi::LastItemRow)
        return;
    // The first character of the entry is the group's number, "2" from "2.- Animals", so the
    // numbers must have a single digit. With no choice the cell is emptied, and open then treats
    // the row as free.
    const QString group = m_group->currentIndex() >= 0 ? m_group->currentText().left(1) : QString();
    setCell(items, clasifi::ItemGroup, row, group);
    setCell(items, clasifi::ItemText, row, edit("DPal1")->text());
    setCell(items, clasifi::ItemPicture, row, edit("DIma1")->text());
    setCell(items, clasifi::ItemMp3, row, edit("Dmp1")->text());
    setCell(items, clasifi::ItemOgg, row, edit("Dogg1")->text());
    setCell(items, clasifi::ItemError, row, edit("MensaErro")->text());
    setCell(items, clasifi::ItemMp4, row, edit("mp4")->text());
    setCell(items, clasifi::ItemOgv, row, edit("oggVideo")->text());
    // Both longer texts are put on one line, as the cells of the group dialog are.
    setCell(items, clasifi::ItemAlt, row, shell::RemoveLineBreaks(m_alt->toPlainText()));
    setCell(items, clasifi::ItemInfo, row, shell::RemoveLineBreaks(m_info->toPlainText()));
}

void TPonClaImaW::PalabraAceptarClick()
{
    // The row is stored before closing, so the caller finds the item in the grid when it gets
    // Accepted.
    store();
    closeForm(QDialog::Accepted);
}

void TPonClaImaW::PalabraCancelarClick()
{
    // Rejected does not mean an unchanged grid: items left with the step buttons were stored on
    // the way.
    closeForm(QDialog::Rejected);
}

void TPonClaImaW::SpeedButton2Click()
{
    // Must come before TargetRow changes, since store writes to the row it names. On row 1 the
    // item is only stored and shown again.
    store();
    if (TargetRow > 1)
        --TargetRow;
    ShowRow();
}

void TPonClaImaW::SpeedButton3Click()
{
    store();
    // The step does not skip empty rows, so going on from the last item leads to a blank one,
    // whose fields and group choice ShowRow empties.
    if (TargetRow < clasifi::LastItemRow)
        ++TargetRow;
    ShowRow();
}

void TPonClaImaW::bDIma1Click()
{
    // As with the other pick buttons here, the file is kept in the field until store copies it to
    // the grid.
    shell::PickMediaFile(QStringLiteral("AbreJpgPng"), edit("DIma1"));
}

void TPonClaImaW::bDMp1Click()
{
    shell::PickSoundFile(QStringLiteral("mp3"), edit("Dmp1"));
}

void TPonClaImaW::bDOgg1Click()
{
    shell::PickSoundFile(QStringLiteral("ogg"), edit("Dogg1"));
}

void TPonClaImaW::ImaxenVEscolle14Click()
{
    // The button's name does not tell that this is the MP4 video; the next one takes the OGV file
    // for the same item.
    shell::PickVideoFile(QStringLiteral("mp4"), edit("mp4"));
}

void TPonClaImaW::ImaxenVEscolle15Click()
{
    shell::PickVideoFile(QStringLiteral("ogv"), edit("oggVideo"));
}

void TPonClaImaW::DIma1Change()
{
    // Runs for each row loaded with a different picture too, so every such step reads that file's
    // details.
    showPictureDetails(edit("DIma1"), m_dimensions, m_weight);
}

void TPonClaImaW::Label10Click()
{
    QString dimensions = m_dimensions->text();
    QString weight = m_weight->text();
    // As in the group dialog, the edited texts are written back by hand because the path stays the
    // same.
    shell::RunImageEditDialog(edit("DIma1")->text(), dimensions, weight, this);
    m_dimensions->setText(dimensions);
    m_weight->setText(weight);
}

} // namespace activities
