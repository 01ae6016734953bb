/*
 * Edits one zone and, on accepting, spreads the result over three grids of the editor: the record,
 * the row of the visible table and the zone's corner points. A zone either heads a group, storing
 * its own number as the group, or joins another and takes over that head's colour, help, sounds
 * and message. The hidden origin label tells a new zone from an existing one, which decides
 * whether accepting checks the points and whether cancelling discards them. Single points are
 * corrected through a second dialog that writes into this form's own point grid.
 */
#include "painter_zone_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "painter_editor.h"
#include "painter_point_dialog.h"
#include "shell/colors.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace activities {

using formkit::Kind;
using namespace painter;

namespace {

constexpr int WordLimit = 30;
constexpr int MessageLimit = 300;

// The controls a group imposes on its members, by name.
const char *const GroupFields[] = {
    "Edit2",        "PanelAxuda",    "ImaxenVEscolle8", "ImaxenVEscolle9", "enunciadoMP3",
    "enunciadoOgg", "SpeedButton17", "SpeedButton18",   "MensaErro",       "MErro"};

} // namespace

TPonPaInterW::TPonPaInterW(TAPaInterW &editor, QWidget *owner)
    : shell::ModalForm(QStringLiteral("PonPaInterW"), owner)
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Image1"), .bannerColumns = 4, .minimumWidth = 407},
        owner);

    m_zone = add<QLabel>(QStringLiteral("Zona"), panel);
    QFont big = m_zone->font();
    big.setBold(true);
    big.setPixelSize(24);
    m_zone->setFont(big);
    m_zone->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_zone, 1, 3);
    // Two hidden labels carry state as text. The origin is "1" for a new zone; the outcome becomes
    // "S" on accepting and "N" when a new zone is cancelled, and stays as it was when an existing
    // one is cancelled.
    m_origin = add<QLabel>(QStringLiteral("Procedencia"), panel);
    m_origin->hide();
    m_outcome = add<QLabel>(QStringLiteral("Chivata"), panel);
    m_outcome->hide();
    grid->addWidget(add<QLabel>(QStringLiteral("Agrupar"), panel), 1, 0);
    m_group = add<QComboBox>(QStringLiteral("ComboAgrupa"), Kind::ComboBox, panel);
    m_group->setEditable(false);
    grid->addWidget(m_group, 1, 1);

    // Row 0 is the fixed heading, so points start at row 1. Cells cannot be typed in; a double
    // click opens the point dialog instead.
    m_points = add<formkit::StringGrid>(QStringLiteral("PaPuntos"), Kind::StringGrid, panel);
    m_points->setColCount(2);
    m_points->setRowCount(2);
    m_points->setFixedRows(1);
    m_points->setFixedCols(0);
    m_points->setEditable(false);
    m_points->setColumnWidth(0, 58);
    m_points->setColumnWidth(1, 58);
    m_points->setFixedWidth(140);
    m_points->setMinimumHeight(160);
    grid->addWidget(m_points, 2, 0, 3, 1);

    auto *wordBox = add<QGroupBox>(QStringLiteral("PalPanel"), Kind::GroupBox, panel);
    auto *wordGrid = new QGridLayout(wordBox);
    m_word = add<QLineEdit>(QStringLiteral("Edit1"), Kind::Edit, wordBox);
    m_word->setMaxLength(WordLimit);
    shell::SetHintKey(m_word, QStringLiteral("SPal3"));
    wordGrid->addWidget(m_word, 0, 0, 1, 2);
    m_wordX = add<QSpinBox>(QStringLiteral("MoveX"), Kind::SpinEdit, wordBox);
    m_wordY = add<QSpinBox>(QStringLiteral("MoveY"), Kind::SpinEdit, wordBox);
    m_wordX->setPrefix(QStringLiteral("X "));
    m_wordY->setPrefix(QStringLiteral("Y "));
    wordGrid->addWidget(m_wordX, 1, 0);
    wordGrid->addWidget(m_wordY, 1, 1);
    grid->addWidget(wordBox, 2, 1, 1, 3);

    grid->addWidget(add<QLabel>(QStringLiteral("TexCor"), panel), 3, 1);
    m_colour = add<formkit::ColorButton>(QStringLiteral("ZonaColor"), Kind::ColorButton, panel);
    m_colour->setButtonColor(shell::clBtnFace);
    grid->addWidget(m_colour, 3, 2);

    auto *texts = new QGridLayout;
    texts->addWidget(add<QLabel>(QStringLiteral("PanelAxuda"), panel), 0, 0);
    m_help = add<QLineEdit>(QStringLiteral("Edit2"), Kind::Edit, panel);
    texts->addWidget(m_help, 0, 1, 1, 4);
    texts->addWidget(add<QLabel>(QStringLiteral("MErro"), panel), 1, 0);
    m_wrong = add<QLineEdit>(QStringLiteral("MensaErro"), Kind::Edit, panel);
    m_wrong->setMaxLength(MessageLimit);
    texts->addWidget(m_wrong, 1, 1, 1, 4);
    texts->addWidget(add<QLabel>(QStringLiteral("Sons"), panel), 2, 0);
    // Builds one sound row and hands its box back through the reference. The box is read-only, so
    // the user changes the path only with the pick and clear buttons.
    auto soundRow = [&](int row, const char *label, const char *caption, const char *field,
                        const char *pick, const char *clear, QLineEdit *&edit) {
        auto *name = add<QLabel>(QString::fromLatin1(label), panel);
        name->setText(QString::fromLatin1(caption));
        texts->addWidget(name, row, 0, Qt::AlignRight);
        edit = add<QLineEdit>(QString::fromLatin1(field), Kind::Edit, panel);
        edit->setReadOnly(true);
        texts->addWidget(edit, row, 1, 1, 2);
        auto *pickButton =
            add<formkit::SpeedButton>(QString::fromLatin1(pick), Kind::SpeedButton, panel);
        pickButton->setText(QStringLiteral("\u2026"));
        texts->addWidget(pickButton, row, 3);
        auto *clearButton =
            add<formkit::SpeedButton>(QString::fromLatin1(clear), Kind::SpeedButton, panel);
        clearButton->setText(QStringLiteral("\u2716"));
        texts->addWidget(clearButton, row, 4);
    };
    soundRow(3, "Label26", "mp3", "enunciadoMP3", "ImaxenVEscolle8", "SpeedButton17", m_mp3);
    soundRow(4, "Label27", "ogg", "enunciadoOgg", "ImaxenVEscolle9", "SpeedButton18", m_ogg);
    grid->addLayout(texts, 5, 0, 1, 4);
    auto *line = add<formkit::Shape>(QStringLiteral("Shape1"), Kind::Shape, panel);
    line->setFixedHeight(1);
    grid->addWidget(line, 6, 0, 1, 4);

    const FootButtons foot = addFootButtons(panel, Stepping::None);
    grid->addLayout(foot.row, 7, 0, 1, 4);
    onClick(foot.accept, &TPonPaInterW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonPaInterW::PalabraCancelarClick);
    // The numbers of buttons and handlers do not match: ImaxenVEscolle8 stands in the mp3 row and
    // runs ImaxenVEscolle7Click, while ImaxenVEscolle9 in the ogg row runs ImaxenVEscolle6Click.
    onClick(find<QAbstractButton>(QStringLiteral("ImaxenVEscolle8")),
            &TPonPaInterW::ImaxenVEscolle7Click);
    onClick(find<QAbstractButton>(QStringLiteral("ImaxenVEscolle9")),
            &TPonPaInterW::ImaxenVEscolle6Click);
    onClick(find<QAbstractButton>(QStringLiteral("SpeedButton17")),
            &TPonPaInterW::SpeedButton17Click);
    onClick(find<QAbstractButton>(QStringLiteral("SpeedButton18")),
            &TPonPaInterW::SpeedButton18Click);
    // activated fires only for a choice made by the user, so code that sets the combo has to call
    // ComboAgrupaChange itself if the fields should follow.
    connect(m_group, &QComboBox::activated, this,
            [this] { formkit::guarded([this] { ComboAgrupaChange(); }); });
    connect(m_points, &QTableWidget::cellDoubleClicked, this,
            [this] { formkit::guarded([this] { PaPuntosDblClick(); }); });

    shell::TranslateForms();
    // Created last because it keeps a reference to the point grid, which must exist by now.
    m_pointDialog = new TPonCoordenadasW(*m_points, owner);
}

TPonPaInterW::~TPonPaInterW()
{
    // Deleted in the destructor body, before the base class destroys the child widgets, so the
    // grid it refers to is still there.
    delete m_pointDialog;
}

void TPonPaInterW::setPictureSize(int width, int height)
{
    // Needed before a word position is loaded: a spin box cuts a value to its current range, and
    // Qt's default maximum is 99, so an x of 250 would turn into 99.
    m_wordX->setRange(0, width);
    m_wordY->setRange(0, height);
    m_pointDialog->setMaxima(width, height);
}

void TPonPaInterW::setGroupFieldsEnabled(bool enabled)
{
    // The result of find is used directly, so each listed name must belong to a control built in
    // the constructor.
    for (const char *name : GroupFields)
        find<QWidget>(QString::fromLatin1(name))->setEnabled(enabled);
}

QString TPonPaInterW::zoneText() const
{
    return m_zone->text();
}

void TPonPaInterW::PalabraAceptarClick()
{
    const QString zoneName = zoneText();
    // The zone number is also its row in the records. The visible table has a heading, so zone 3
    // uses record row 3 and table row 4.
    const int zone = zoneName.toInt();
    formkit::StringGrid &records = *m_editor.datos();
    formkit::StringGrid &table = *m_editor.PanelPuntos();
    formkit::StringGrid &points = *m_editor.puntos();
    // A new zone the learner could never hit is refused (an existing one was
    // checked when it was new; publishing checks again).
    if (m_origin->text() == QLatin1String("1")) {
        // Rows with an empty X are not points and are left out of the check. A refusal returns
        // before any grid is written and keeps the dialog open.
        QList<QPoint> edited;
        for (int row = 1; row < m_points->rowCount(); ++row)
            if (!m_points->cell(0, row).isEmpty())
                edited << QPoint(m_points->cell(0, row).toInt(), m_points->cell(1, row).toInt());
        if (!IsClickableZone(edited)) {
            formkit::dialogs().error(shell::UiText(QStringLiteral("MZonaPuntos")));
            return;
        }
    }
    const QString group = m_group->currentText();
    // A blank choice or "X" makes the zone the head of its own group: zone 4 then stores "4" as
    // its group, whereas choosing "2" stores "2".
    const bool heads = group.isEmpty() || group == QLatin1String("X");
    const QString colour = shell::ColorToText(m_colour->buttonColor());
    records.setCell(ColNumber, zone, zoneName);
    records.setCell(ColColour, zone, colour);
    records.setCell(ColMp3, zone, m_mp3->text());
    records.setCell(ColOgg, zone, m_ogg->text());
    records.setCell(ColWord, zone, m_word->text());
    records.setCell(ColHelp, zone, m_help->text());
    records.setCell(ColUnused, zone, QString());
    records.setCell(ColGroup, zone, heads ? zoneName : group);
    records.setCell(ColWordX, zone, QString::number(m_wordX->value()));
    records.setCell(ColWordY, zone, QString::number(m_wordY->value()));
    records.setCell(ColWrong, zone, m_wrong->text());
    table.setCell(0, zone + 1, zoneName);
    table.setCell(1, zone + 1, m_word->text());
    table.setCell(2, zone + 1, m_help->text());

    // Finds the first point row tagged with this zone in column 2. If there is none, target ends
    // at the row count and the copy below does nothing.
    int target = 0;
    while (target < points.rowCount() && points.cell(2, target) != zoneName)
        ++target;
    // Copies by position: with a first match at row 5, dialog rows 1 to 4 go to rows 5 to 8. The
    // tag is not compared again, so a zone's points must lie in consecutive rows and match the
    // dialog's rows in number.
    for (int row = 1; row < m_points->rowCount() && target < points.rowCount(); ++row, ++target) {
        points.setCell(0, target, m_points->cell(0, row));
        points.setCell(1, target, m_points->cell(1, row));
    }

    if (heads) {
        // Carries the shared values to every record of the group, including this one, whose group
        // was stored above. Word, word position and group number stay each member's own.
        for (int member = 0; member < records.rowCount(); ++member) {
            if (records.cell(ColGroup, member) != zoneName)
                continue;
            records.setCell(ColColour, member, colour);
            records.setCell(ColMp3, member, m_mp3->text());
            records.setCell(ColOgg, member, m_ogg->text());
            records.setCell(ColHelp, member, m_help->text());
            records.setCell(ColUnused, member, QString());
            records.setCell(ColWrong, member, m_wrong->text());
            table.setCell(2, member + 1, m_help->text());
        }
    }
    // Set before the form closes, so that the outcome is already in place when the modal run ends.
    m_outcome->setText(QStringLiteral("S"));
    m_editor.ShowSoundsTab();
    closeForm(QDialog::Accepted);
}

void TPonPaInterW::PalabraCancelarClick()
{
    // A new zone's points are already in the editor's grid, so cancelling has to take them out. An
    // existing zone keeps everything, since only accepting writes to the editor.
    if (m_origin->text() == QLatin1String("1")) {
        formkit::StringGrid &points = *m_editor.puntos();
        for (int row = 0; row < points.rowCount(); ++row)
            if (points.cell(2, row) == zoneText())
                for (int column = 0; column < 3; ++column)
                    points.setCell(column, row, QString());
        m_outcome->setText(QStringLiteral("N"));
        // The grid is compacted only after the loop, so rows do not shift while they are being
        // searched.
        shell::CompactGridFromColumn(points, 0);
    }
    closeForm(QDialog::Rejected);
}

void TPonPaInterW::ComboAgrupaChange()
{
    const QString choice = m_group->currentText();
    // Without another zone as head, the fields become editable again and keep the values they
    // show, including any copied from a head chosen earlier.
    if (choice.isEmpty() || choice == QLatin1String("X")) {
        m_colour->setEnabled(true);
        setGroupFieldsEnabled(true);
        return;
    }
    const formkit::StringGrid &records = *m_editor.datos();
    // The head's number serves directly as a record row here, which holds because accepting stores
    // zone n in row n.
    const int head = choice.toInt();
    try {
        m_colour->setButtonColor(shell::TextToColor(records.cell(ColColour, head)));
    } catch (const formkit::Error &) {
        // A colour text that cannot be converted falls back to the button face colour, so the rest
        // of the head's values are still copied.
        m_colour->setButtonColor(shell::clBtnFace);
    }
    // The colour button is not among the names in GroupFields and is switched separately.
    m_colour->setEnabled(false);
    for (int row = 0; row < records.rowCount(); ++row) {
        if (records.cell(ColNumber, row) != choice)
            continue;
        // Copying into the fields is what gives a member its head's values, because accepting
        // stores whatever the fields hold, enabled or not. Only the first record with that number
        // is used.
        m_mp3->setText(records.cell(ColMp3, row));
        m_ogg->setText(records.cell(ColOgg, row));
        m_help->setText(records.cell(ColHelp, row));
        m_wrong->setText(records.cell(ColWrong, row));
        break;
    }
    setGroupFieldsEnabled(false);
}

void TPonPaInterW::PaPuntosDblClick()
{
    // currentRow is -1 when no cell is current and 0 on the heading; neither is a point.
    const int row = m_points->currentRow();
    if (row < 1)
        return;
    bool xOk = false;
    bool yOk = false;
    const int x = m_points->cell(0, row).toInt(&xOk);
    const int y = m_points->cell(1, row).toInt(&yOk);
    // An empty row has no point to correct.
    if (!xOk || !yOk)
        return;
    // Accepting there writes straight into this form's grid, so nothing is copied back afterwards.
    // The editor's own points change only when this dialog is accepted too.
    m_pointDialog->showPoint(row, x, y);
    m_pointDialog->runModal();
}

void TPonPaInterW::ImaxenVEscolle7Click()
{
    shell::PickSoundFile(QStringLiteral("mp3"), m_mp3);
}

void TPonPaInterW::ImaxenVEscolle6Click()
{
    shell::PickSoundFile(QStringLiteral("ogg"), m_ogg);
}

void TPonPaInterW::SpeedButton17Click()
{
    m_mp3->clear();
}

void TPonPaInterW::SpeedButton18Click()
{
    m_ogg->clear();
}

} // namespace activities
