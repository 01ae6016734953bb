/*
 * Builds the dialog that edits one cell of the table activity and moves the cell between its
 * fields and the editor's grids. loadCell notes the cell's coordinates in the hidden labels Col
 * and Fil and fills the fields, ContidoCeldaClick shows the group that fits the chosen kind, and
 * PalabraAceptarClick reads the coordinates back and stores the cell. Kind, value, alternatives
 * and the hidden mark sit in parallel grids at the cell's own position; pictures and sounds also
 * have a record in the grid Media, found by its stored column and row. Until the dialog is
 * accepted, only its own fields change.
 */
#include "tablas_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "tablas_editor.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace activities {

using formkit::Kind;
namespace t = tablas;

namespace {

// The values are the positions of the choices in ContidoCelda, so their order must follow the
// captions set in the constructor. They are not the stored kinds: a text that ignores case is
// TextItem with MayusMin ticked.
enum Item { TextItem, CheckItem, ListItem, PictureItem, SoundItem };

} // namespace

// Makes the fields, connects the buttons, translates the texts and only then completes the list of
// kinds. The names given to the components are the keys by which the other methods find them, so a
// name changed here has to change there too.
TPonTablasW::TPonTablasW(TATablasW &editor)
    : shell::ModalForm(QStringLiteral("PonTablasW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Image1"), .bannerColumns = 4}, editor.window());
    // These labels are never shown: they carry the cell's column and row from loadCell to
    // PalabraAceptarClick.
    for (const char *name : {"Col", "Fil"})
        add<QLabel>(QString::fromLatin1(name), panel)->hide();

    auto *kinds = add<formkit::RadioGroup>(QStringLiteral("ContidoCelda"), Kind::RadioGroup, panel);
    kinds->setItems({QStringLiteral("Texto"), QStringLiteral("Marcar"), QStringLiteral("Selección")});
    grid->addWidget(kinds, 1, 0, 1, 3);
    auto *hidden = add<QCheckBox>(QStringLiteral("CeldaOculta"), Kind::CheckBox, panel);
    hidden->setText(QStringLiteral("Oculta"));
    grid->addWidget(hidden, 1, 3);

    auto *texts = add<QGroupBox>(QStringLiteral("GTexto"), Kind::GroupBox, panel);
    auto *textGrid = new QGridLayout(texts);
    // The alternatives' component names are a picture's alternative text
    // elsewhere: each has a caption of its own.
    const struct
    {
        const char *label, *field, *captionKey;
    } textFields[] = {{"Texto", "TextoBo", nullptr},
                      {"Alt1", "A1", "TablasAlt1"},
                      {"Alt2", "A2", "TablasAlt2"},
                      {"Alt3", "A3", "TablasAlt3"}};
    int line = 0;
    for (const auto &[label, field, captionKey] : textFields) {
        auto *caption = add<QLabel>(QString::fromLatin1(label), texts);
        caption->setText(line == 0 ? QStringLiteral("Texto") : QString::number(line));
        if (captionKey)
            shell::SetTextKey(caption, QString::fromLatin1(captionKey));
        auto *input = add<QLineEdit>(QString::fromLatin1(field), texts);
        // The limit also holds for text set by the program: QLineEdit cuts a longer stored value
        // when loadCell shows it, and accepting would then store the shortened text.
        input->setMaxLength(500);
        textGrid->addWidget(caption, line, 0);
        textGrid->addWidget(input, line, 1);
        ++line;
    }
    auto *caseFree = add<QCheckBox>(QStringLiteral("MayusMin"), Kind::CheckBox, texts);
    caseFree->setText(QStringLiteral("Ignorar maiúsculas e minúsculas"));
    textGrid->addWidget(caseFree, line, 0, 1, 2);
    grid->addWidget(texts, 2, 0, 1, 4);

    auto *tick = add<QGroupBox>(QStringLiteral("GMarcar"), Kind::GroupBox, panel);
    auto *tickBox = new QVBoxLayout(tick);
    auto *ticked = add<QCheckBox>(QStringLiteral("CheckBox1"), Kind::CheckBox, tick);
    // The caption matches what is stored, "1" for a ticked cell and "0" for an unticked one.
    ticked->setText(QStringLiteral("=1"));
    tickBox->addWidget(ticked);
    grid->addWidget(tick, 3, 0, 1, 4);

    // Captions are read as UTF-8 because signs such as "✖" do not exist in Latin-1; the component
    // names are plain ASCII.
    auto mediaButton = [&](const char *name, const char *caption, QWidget *parent) {
        auto *button = add<formkit::SpeedButton>(QString::fromLatin1(name), parent);
        button->setText(QString::fromUtf8(caption));
        return button;
    };
    auto *picture = add<QGroupBox>(QStringLiteral("GImaxe"), Kind::GroupBox, panel);
    auto *pictureGrid = new QGridLayout(picture);
    auto *path = add<QLineEdit>(QStringLiteral("EditIma"), picture);
    // The path can't be typed, so it comes from the file choice or the loaded record.
    path->setReadOnly(true);
    pictureGrid->addWidget(path, 0, 0, 1, 2);
    auto *pickPicture = mediaButton("Alter1Escolle1", "…", picture);
    auto *clearPicture = mediaButton("BorraEdi5", "✖", picture);
    shell::SetHintKey(pickPicture, QStringLiteral("Alter1Escolle"));
    pictureGrid->addWidget(pickPicture, 0, 2);
    pictureGrid->addWidget(clearPicture, 0, 3);
    pictureGrid->addWidget(add<QLineEdit>(QStringLiteral("Etique"), picture), 1, 0, 1, 2);
    auto *pictureWidth = add<QSpinBox>(QStringLiteral("ancho2"), Kind::SpinEdit, picture);
    // The spin box pulls values set by the program into this range too: a stored width that is
    // empty or no number reads as 0 and shows as 10.
    pictureWidth->setRange(10, 1500);
    pictureWidth->setValue(200);
    shell::SetHintKey(pictureWidth, QStringLiteral("Ancho"));
    pictureGrid->addWidget(pictureWidth, 1, 2, 1, 2);
    auto *alt = add<QPlainTextEdit>(QStringLiteral("TxtAlt"), Kind::Memo, picture);
    alt->setFixedHeight(40);
    shell::SetHintKey(alt, QStringLiteral("AltEti"));
    pictureGrid->addWidget(alt, 2, 0, 1, 4);
    grid->addWidget(picture, 4, 0, 1, 4);

    auto *sound = add<QGroupBox>(QStringLiteral("GAudio"), Kind::GroupBox, panel);
    auto *soundGrid = new QGridLayout(sound);
    auto *mp3 = add<QLineEdit>(QStringLiteral("editMP3"), sound);
    auto *ogg = add<QLineEdit>(QStringLiteral("editOgg"), sound);
    mp3->setReadOnly(true);
    ogg->setReadOnly(true);
    auto *pickMp3 = mediaButton("ImaxenVEscolle11", "…", sound);
    auto *pickOgg = mediaButton("ImaxenVEscolle10", "…", sound);
    auto *clearSounds = mediaButton("SpeedButton28", "✖", sound);
    shell::SetHintKey(pickMp3, QStringLiteral("EscollerMP3"));
    shell::SetHintKey(pickOgg, QStringLiteral("EscollerOgg"));
    shell::SetHintKey(clearSounds, QStringLiteral("QuitarSon"));
    soundGrid->addWidget(mp3, 0, 0);
    soundGrid->addWidget(pickMp3, 0, 1);
    soundGrid->addWidget(ogg, 1, 0);
    soundGrid->addWidget(pickOgg, 1, 1);
    soundGrid->addWidget(clearSounds, 0, 2, 2, 1);
    soundGrid->addWidget(add<QLineEdit>(QStringLiteral("EtiqueAudio"), sound), 2, 0);
    auto *soundWidth = add<QSpinBox>(QStringLiteral("ancho3"), Kind::SpinEdit, sound);
    soundWidth->setRange(10, 1500);
    soundWidth->setValue(200);
    shell::SetHintKey(soundWidth, QStringLiteral("Ancho"));
    soundGrid->addWidget(soundWidth, 2, 1, 1, 2);
    // Repo and Icono share a parent, so Qt lets only one of them be checked. loadCell relies on
    // this when it checks one without clearing the other.
    auto *player = add<QRadioButton>(QStringLiteral("Repo"), Kind::RadioButton, sound);
    player->setText(QStringLiteral("▶ ▬"));
    player->setChecked(true);
    auto *iconMode = add<QRadioButton>(QStringLiteral("Icono"), Kind::RadioButton, sound);
    iconMode->setText(QStringLiteral("♪"));
    soundGrid->addWidget(player, 3, 0);
    soundGrid->addWidget(iconMode, 3, 1, 1, 2);
    grid->addWidget(sound, 5, 0, 1, 4);

    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, 6, 0, 1, 4);

    onClick(foot.accept, &TPonTablasW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonTablasW::PalabraCancelarClick);
    onClick(pickPicture, &TPonTablasW::Alter1Escolle1Click);
    onClick(clearPicture, &TPonTablasW::BorraEdi5Click);
    onClick(pickMp3, &TPonTablasW::ImaxenVEscolle11Click);
    onClick(pickOgg, &TPonTablasW::ImaxenVEscolle10Click);
    onClick(clearSounds, &TPonTablasW::SpeedButton28Click);
    connect(kinds, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { ContidoCeldaClick(); }); });

    // Translation has to wait until all the components exist, and it has to come before the
    // captions are read back below; otherwise the list would be rebuilt with untranslated ones.
    shell::TranslateForms();
    // The two media kinds are named after the editor's picture and sound texts.
    kinds->setItems({kinds->itemCaption(TextItem), kinds->itemCaption(CheckItem),
                     kinds->itemCaption(ListItem), shell::UiText(QStringLiteral("SImaV")),
                     shell::UiText(QStringLiteral("SSonV"))});
    kinds->setColumns(5);
    kinds->setItemIndex(TextItem);
    picture->hide();
    sound->hide();
}

// Callers use the result without a check, so the name must be that of a line edit made in the
// constructor.
QLineEdit *TPonTablasW::edit(const char *name) const
{
    return find<QLineEdit>(QString::fromLatin1(name));
}

// Only the fields of the cell's own kind are filled; in a new dialog the others keep the
// constructor's values, such as a width of 200. A kind that matches no branch, as in a cell not
// yet set, leaves the choice on text.
void TPonTablasW::loadCell(int column, int row)
{
    find<QLabel>(QStringLiteral("Col"))->setText(QString::number(column));
    find<QLabel>(QStringLiteral("Fil"))->setText(QString::number(row));
    for (const char *name : {"TextoBo", "A1", "A2", "A3"})
        edit(name)->clear();
    auto *kinds = find<formkit::RadioGroup>(QStringLiteral("ContidoCelda"));
    const QString kind = t::CellOf(m_editor, "Tipos", column, row);
    // These three kinds keep their texts in the same grids. Case-free text is no choice of its own
    // but the tick in MayusMin.
    if (kind == t::TextKind || kind == t::CaseFreeTextKind || kind == t::ListKind) {
        edit("TextoBo")->setText(t::CellOf(m_editor, "Valores", column, row));
        const std::pair<const char *, const char *> alternatives[] = {
            {"A1", "Alternativas1"}, {"A2", "Alternativas2"}, {"A3", "Alternativas3"}};
        for (const auto &[field, store] : alternatives)
            edit(field)->setText(t::CellOf(m_editor, store, column, row));
        find<QCheckBox>(QStringLiteral("MayusMin"))->setChecked(kind == t::CaseFreeTextKind);
        kinds->setItemIndex(kind == t::ListKind ? ListItem : TextItem);
    } else if (kind == t::CheckKind) {
        find<QCheckBox>(QStringLiteral("CheckBox1"))
            ->setChecked(t::CellOf(m_editor, "Valores", column, row) == QLatin1String("1"));
        kinds->setItemIndex(CheckItem);
    } else if (kind == t::PictureKind || kind == t::SoundKind) {
        // A negative row means the cell has no record in Media: the fields then stay as they are,
        // but the kind is still selected.
        const int k = t::MediaRowOf(m_editor, column, row);
        const formkit::StringGrid &media = *m_editor.grid("Media");
        if (k >= 0 && kind == t::PictureKind) {
            edit("EditIma")->setText(media.cell(t::MediaPath, k));
            find<QSpinBox>(QStringLiteral("ancho2"))->setValue(media.cell(t::MediaWidth, k).toInt());
            edit("Etique")->setText(media.cell(t::MediaLabel, k));
            find<QPlainTextEdit>(QStringLiteral("TxtAlt"))->setPlainText(media.cell(t::MediaExtra, k));
        } else if (k >= 0) {
            edit("editMP3")->setText(media.cell(t::MediaPath, k));
            edit("editOgg")->setText(media.cell(t::MediaOgg, k));
            find<QSpinBox>(QStringLiteral("ancho3"))->setValue(media.cell(t::MediaWidth, k).toInt());
            edit("EtiqueAudio")->setText(media.cell(t::MediaLabel, k));
            // MediaExtra has two uses: the description for a picture and the display mode for a
            // sound. Anything but "1" selects the player, an empty cell included.
            const QString mode = media.cell(t::MediaExtra, k);
            find<QRadioButton>(mode == QLatin1String("1") ? QStringLiteral("Icono")
                                                          : QStringLiteral("Repo"))
                ->setChecked(true);
        }
        kinds->setItemIndex(kind == t::PictureKind ? PictureItem : SoundItem);
    }
    find<QCheckBox>(QStringLiteral("CeldaOculta"))
        ->setChecked(t::CellOf(m_editor, "Oculta", column, row) == QLatin1String("1"));
    // Setting the choice in code is followed by this call so that the visible group matches the
    // loaded kind.
    ContidoCeldaClick();
}

// All four groups are hidden first and one is shown again, so the result does not depend on the
// kind chosen before. Hidden fields keep their contents, and an author who switches kinds and back
// finds the text still there.
void TPonTablasW::ContidoCeldaClick()
{
    for (const char *name : {"GTexto", "GMarcar", "GImaxe", "GAudio"})
        find<QWidget>(QString::fromLatin1(name))->hide();
    auto *hidden = find<QWidget>(QStringLiteral("CeldaOculta"));
    hidden->show();
    auto *caseFree = find<QWidget>(QStringLiteral("MayusMin"));
    switch (find<formkit::RadioGroup>(QStringLiteral("ContidoCelda"))->itemIndex()) {
    case TextItem:
        caseFree->show();
        find<QWidget>(QStringLiteral("GTexto"))->show();
        break;
    case CheckItem:
        find<QWidget>(QStringLiteral("GMarcar"))->show();
        break;
    case ListItem:
        // A list has no case-free form among the stored kinds, so the tick would have no effect.
        caseFree->hide();
        find<QWidget>(QStringLiteral("GTexto"))->show();
        break;
    case PictureItem:
        find<QWidget>(QStringLiteral("GImaxe"))->show();
        // Pictures and sounds can't be hidden cells. The tick itself is left alone;
        // PalabraAceptarClick ignores it for these kinds.
        hidden->hide();
        break;
    case SoundItem:
        find<QWidget>(QStringLiteral("GAudio"))->show();
        hidden->hide();
        break;
    default:
        break;
    }
}

void TPonTablasW::Alter1Escolle1Click()
{
    shell::PickMediaFile(QStringLiteral("AbreJpgPng"), edit("EditIma"));
}

void TPonTablasW::BorraEdi5Click()
{
    // Only the path goes; the label, the width and the description stay in their fields.
    edit("EditIma")->clear();
}

void TPonTablasW::ImaxenVEscolle11Click()
{
    shell::PickSoundFile(QStringLiteral("mp3"), edit("editMP3"));
}

void TPonTablasW::ImaxenVEscolle10Click()
{
    shell::PickSoundFile(QStringLiteral("ogg"), edit("editOgg"));
}

void TPonTablasW::SpeedButton28Click()
{
    edit("editMP3")->clear();
    edit("editOgg")->clear();
}

// Runs both checks before the first write to the cell, so a refusal leaves its stored contents as
// they were and the dialog open.
void TPonTablasW::PalabraAceptarClick()
{
    const int column = find<QLabel>(QStringLiteral("Col"))->text().toInt();
    const int row = find<QLabel>(QStringLiteral("Fil"))->text().toInt();
    // Trimming comes before the test for an empty answer, so an answer made of blanks counts as
    // missing.
    for (const char *name : {"TextoBo", "A1", "A2", "A3"})
        edit(name)->setText(edit(name)->text().trimmed());
    const int item = find<formkit::RadioGroup>(QStringLiteral("ContidoCelda"))->itemIndex();
    const bool hidden = find<QCheckBox>(QStringLiteral("CeldaOculta"))->isChecked();
    const bool media = item == PictureItem || item == SoundItem;
    // A hidden text or list without its answer could never be solved.
    if ((item == TextItem || item == ListItem) && hidden && edit("TextoBo")->text().isEmpty()) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("MTablaOculta")));
        edit("TextoBo")->setFocus();
        return;
    }
    // A cell that already has a record reuses it, so that no second one arises for the same
    // coordinates. Only a picture or sound without a record looks for a free row, and a negative
    // result there means there is none.
    int mediaRow = t::MediaRowOf(m_editor, column, row);
    if (media && mediaRow < 0)
        mediaRow = t::FreeMediaRow(m_editor);
    if (media && mediaRow < 0) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("MTablaMedia")));
        return;
    }

    auto set = [&](const char *grid, const QString &text) {
        m_editor.grid(grid)->setCell(column, row, text);
    };
    // All four texts are written, empty ones too, so that an alternative the author has cleared
    // does not survive in its grid.
    auto setTexts = [&] {
        set("Valores", edit("TextoBo")->text());
        set("Alternativas1", edit("A1")->text());
        set("Alternativas2", edit("A2")->text());
        set("Alternativas3", edit("A3")->text());
    };
    switch (item) {
    case TextItem:
        set("Tipos", find<QCheckBox>(QStringLiteral("MayusMin"))->isChecked() ? t::CaseFreeTextKind
                                                                                : t::TextKind);
        setTexts();
        break;
    case CheckItem:
        set("Tipos", t::CheckKind);
        set("Valores", find<QCheckBox>(QStringLiteral("CheckBox1"))->isChecked()
                           ? QStringLiteral("1")
                           : QStringLiteral("0"));
        break;
    case ListItem:
        set("Tipos", t::ListKind);
        setTexts();
        break;
    // Pictures and sounds set their kind and value further down, together with their record in
    // Media.
    default:
        break;
    }
    set("Oculta", hidden && !media ? QStringLiteral("1") : QStringLiteral("0"));
    formkit::StringGrid &mediaGrid = *m_editor.grid("Media");
    // A value's place in the list is its column in Media, so both callers must keep the order
    // column, row, path, Ogg path, width, label, extra. A picture therefore passes an empty string
    // in the Ogg place. mediaRow is valid here, because a picture or sound without a row has
    // already returned.
    auto record = [&](const QStringList &values) {
        for (int k = 0; k < values.size(); ++k)
            mediaGrid.setCell(k, mediaRow, values[k]);
    };
    // Media keeps the coordinates as text, and the search for old records below compares them as
    // text.
    const QString c = QString::number(column);
    const QString r = QString::number(row);
    if (item == PictureItem) {
        const QString path = edit("EditIma")->text();
        set("Tipos", t::PictureKind);
        set("Valores", path.isEmpty() ? QString() : shell::FileNamePart(path));
        record({c, r, path, QString(), QString::number(find<QSpinBox>(QStringLiteral("ancho2"))->value()),
                edit("Etique")->text(),
                shell::RemoveLineBreaks(find<QPlainTextEdit>(QStringLiteral("TxtAlt"))->toPlainText())});
    } else if (item == SoundItem) {
        const QString mp3 = edit("editMP3")->text();
        // The stored value joins both file names with a blank, and the trim removes it when one is
        // missing: "a.mp3" and "a.ogg" give "a.mp3 a.ogg", "a.mp3" alone gives "a.mp3", and no
        // file gives an empty value.
        const QString ogg = edit("editOgg")->text();
        set("Tipos", t::SoundKind);
        set("Valores", ((mp3.isEmpty() ? QString() : shell::FileNamePart(mp3)) + QLatin1Char(' ') +
                        (ogg.isEmpty() ? QString() : shell::FileNamePart(ogg)))
                           .trimmed());
        record({c, r, mp3, ogg, QString::number(find<QSpinBox>(QStringLiteral("ancho3"))->value()),
                edit("EtiqueAudio")->text(),
                find<QRadioButton>(QStringLiteral("Icono"))->isChecked() ? QStringLiteral("1")
                                                                         : QStringLiteral("0")});
    } else {
        // The cell is no picture or sound any more: its records go.
        bool dropped = false;
        // The loop goes on after a match, so each record with these coordinates is emptied.
        for (int k = 0; k < mediaGrid.rowCount(); ++k)
            if (mediaGrid.cell(t::MediaColumn, k) == c && mediaGrid.cell(t::MediaRow, k) == r) {
                for (int field = 0; field < mediaGrid.colCount(); ++field)
                    mediaGrid.setCell(field, k, QString());
                dropped = true;
            }
        // Compacting waits until the loop is done, since moving rows inside it could carry a
        // record past the index. Other cells' records may change rows, which does no harm as they
        // are found by their coordinates.
        if (dropped)
            shell::CompactGridRows(mediaGrid);
    }
    closeForm(QDialog::Accepted);
}

void TPonTablasW::PalabraCancelarClick()
{
    // No grid has been written at this point, so closing is all that a cancel needs.
    closeForm(QDialog::Rejected);
}

} // namespace activities
