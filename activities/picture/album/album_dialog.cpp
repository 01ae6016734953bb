/*
 * Edits the album's entries one at a time in a modal form: a name, a picture, further answers and
 * a description. MostraDatos() loads the editor's selected row from two grids into the fields, and
 * Garda() writes them back to the row selected at that moment. The constructor builds the form but
 * loads no row, so MostraDatos() has to be called to fill it. Previous, next and accept check
 * complete() before they save; cancel just closes. When the picture path changes, g1Change()
 * refreshes the tooltip, the dimensions and the file size.
 */
#include "album_dialog.h"

#include "activities/common/activity_controls.h"
#include "album_editor.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/image_edit_dialog.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace activities {

using formkit::Kind;

namespace {

// QLineEdit applies this limit to text set by code as well as to typing. The description has no
// limit.
constexpr int TextLimit = 30;
// Field k shows column k of the Alternativas grid, so the order of the names matters.
const char *const alternativeFields[album::AlternativeCount] = {"al1", "al2", "al3", "al4", "al5"};

} // namespace

// The object names given here are what the other methods find the widgets by; a name changed in
// one place only shows up at run time, not when compiling.
TponAAlbumW::TponAAlbumW(TAAlbumW &editor)
    : shell::ModalForm(QStringLiteral("ponAAlbumW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(*this,
                                               {.bannerName = QStringLiteral("Image2"),
                                                .bannerColumns = 4,
                                                .background = QColor(243, 243, 243),
                                                .minimumWidth = 420},
                                               editor.window());

    auto *nameLabel = add<QLabel>(QStringLiteral("Label1"), panel);
    grid->addWidget(nameLabel, 1, 0, 1, 4);
    auto *name = add<QLineEdit>(QStringLiteral("Edit1"), panel);
    name->setMaxLength(TextLimit);
    nameLabel->setBuddy(name);
    grid->addWidget(name, 2, 0, 1, 4);

    auto *pictureLabel = add<QLabel>(QStringLiteral("Label2"), panel);
    grid->addWidget(pictureLabel, 3, 0, 1, 4);
    auto *pick = add<formkit::SpeedButton>(QStringLiteral("Alter1Escolle"), panel);
    pick->setText(QStringLiteral("…"));
    shell::SetHintKey(pick, QStringLiteral("EscollerImaxes"));
    grid->addWidget(pick, 4, 0);
    auto *path = add<QLineEdit>(QStringLiteral("g1"), panel);
    path->setReadOnly(true);
    pictureLabel->setBuddy(path);
    grid->addWidget(path, 4, 1);
    auto *clear = add<formkit::SpeedButton>(QStringLiteral("PalabraBorrar"), panel);
    clear->setText(QStringLiteral("✖"));
    shell::SetHintKey(clear, QStringLiteral("PalabraBorrar4"));
    grid->addWidget(clear, 4, 2);
    auto *editPicture = add<formkit::SpeedButton>(QStringLiteral("Label10"), panel);
    editPicture->setText(QStringLiteral("⚙"));
    grid->addWidget(editPicture, 4, 3);
    auto *details = add<QLabel>(QStringLiteral("Detalles"), panel);
    details->setAlignment(Qt::AlignRight);
    grid->addWidget(details, 5, 1);
    auto *weight = add<QLabel>(QStringLiteral("peso"), panel);
    weight->setAlignment(Qt::AlignRight);
    grid->addWidget(weight, 5, 2, 1, 2);

    auto *answersLabel = add<QLabel>(QStringLiteral("LabelAlternativa"), panel);
    grid->addWidget(answersLabel, 6, 0, 1, 4);
    auto *answers = new QGridLayout;
    // Three answers to a line: k = 4, the field al5, lands in row 1, column 1.
    for (int k = 0; k < album::AlternativeCount; ++k) {
        auto *answer = add<QLineEdit>(QString::fromLatin1(alternativeFields[k]), panel);
        answer->setMaxLength(TextLimit);
        shell::SetHintKey(answer, QStringLiteral("LabelAlternativa"));
        answers->addWidget(answer, k / 3, k % 3);
    }
    grid->addLayout(answers, 7, 0, 1, 4);
    auto *altLabel = add<QLabel>(QStringLiteral("Alt"), panel);
    shell::SetTextKey(altLabel, QStringLiteral("TextoAlt"));
    grid->addWidget(altLabel, 8, 0, 1, 4);
    auto *alt = add<QPlainTextEdit>(QStringLiteral("TxtAlt1"), panel);
    alt->setFixedHeight(60);
    alt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    altLabel->setBuddy(alt);
    grid->addWidget(alt, 9, 0, 1, 4);

    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    grid->addLayout(foot.row, 10, 0, 1, 4);
    onClick(pick, &TponAAlbumW::Alter1EscolleClick);
    onClick(clear, &TponAAlbumW::PalabraBorrarClick);
    onClick(foot.previous, &TponAAlbumW::SpeedButton2Click);
    onClick(foot.next, &TponAAlbumW::SpeedButton3Click);
    onClick(foot.accept, &TponAAlbumW::PalabraAceptarClick);
    onClick(foot.cancel, &TponAAlbumW::PalabraCancelarClick);
    onClick(editPicture, &TponAAlbumW::Label10Click);
    // Sent for setText() and clear() too, but only when the text differs. g1Change() can throw,
    // and Qt does not support exceptions leaving a slot, hence guarded().
    connect(path, &QLineEdit::textChanged, this, [this] { formkit::guarded([this] { g1Change(); }); });
    // Runs before the two labels below are set, so that the grid's headings have the last word.
    shell::TranslateForms();
    // The headings of the editor's list name the two fields.
    nameLabel->setText(m_editor.PanelPalabras()->cell(album::ColName, 0));
    pictureLabel->setText(m_editor.PanelPalabras()->cell(album::ColPicture, 0));
    // The path is still empty and has sent no signal, so the labels get their zeros from this
    // call.
    g1Change();
}

// Asked anew on each call, so after selectRow() it already gives the new row; saving has to come
// first.
int TponAAlbumW::currentRow() const
{
    return m_editor.selectedRow();
}

QString TponAAlbumW::text(const char *name) const
{
    return find<QLineEdit>(QString::fromLatin1(name))->text();
}

void TponAAlbumW::MostraDatos()
{
    const int row = currentRow();
    const formkit::StringGrid &items = *m_editor.PanelPalabras();
    const formkit::StringGrid &more = *m_editor.Alternativas();
    find<QLineEdit>(QStringLiteral("Edit1"))->setText(items.cell(album::ColName, row));
    find<QLineEdit>(QStringLiteral("g1"))->setText(items.cell(album::ColPicture, row));
    for (int k = 0; k < album::AlternativeCount; ++k)
        find<QLineEdit>(QString::fromLatin1(alternativeFields[k]))->setText(more.cell(k, row));
    find<QPlainTextEdit>(QStringLiteral("TxtAlt1"))
        ->setPlainText(more.cell(album::ColDescription, row));
}

void TponAAlbumW::Garda()
{
    // Setting the copied path also runs g1Change(), now for the copy.
    auto *path = find<QLineEdit>(QStringLiteral("g1"));
    // A picture from elsewhere (the author's folder, an opened project) is
    // copied into the picked media folder; a file of that name holding
    // another picture keeps its own name there.
    if (!path->text().isEmpty() &&
        QFileInfo(path->text()).absolutePath() != QFileInfo(shell::PickedMediaFolder()).absoluteFilePath())
        path->setText(shell::CopyToPickedMedia(path->text()));
    const int row = currentRow();
    formkit::StringGrid &items = *m_editor.PanelPalabras();
    formkit::StringGrid &more = *m_editor.Alternativas();
    // Positions 0 and 1 are name and picture, 2 to 6 the answers and 7 the description, which is
    // why the last line below relies on exactly five answers.
    QStringList values{text("Edit1"), path->text()};
    for (const char *field : alternativeFields)
        values << text(field);
    values << shell::RemoveLineBreaks(find<QPlainTextEdit>(QStringLiteral("TxtAlt1"))->toPlainText());
    items.setCell(album::ColName, row, values[0]);
    items.setCell(album::ColPicture, row, values[1]);
    for (int k = 0; k < album::AlternativeCount; ++k)
        more.setCell(k, row, values[2 + k]);
    more.setCell(album::ColDescription, row, values[7]);
}

void TponAAlbumW::Alter1EscolleClick()
{
    if (shell::RunMainFileDialog(QStringLiteral("AbreJPGpngMulti")))
        CopyChosenPictures(1, shell::MainFileDialog(QStringLiteral("AbreJPGpngMulti")).files);
}

// Fills the fields g1, g2 and so on; a number without a field is skipped and uses up no file. This
// form has g1 alone, so of three chosen files the first is copied and the other two are left out.
void TponAAlbumW::CopyChosenPictures(int firstSlot, const QStringList &files)
{
    qsizetype next = 0;
    for (int slot = firstSlot; slot <= album::LastRow && next < files.size(); ++slot) {
        auto *edit = find<QLineEdit>(QStringLiteral("g%1").arg(slot));
        if (!edit)
            continue;
        edit->setText(shell::CopyToPickedMedia(files[next++]));
    }
}

// Empties the field only; the grid keeps its picture, and complete() refuses to save until another
// is chosen.
void TponAAlbumW::PalabraBorrarClick()
{
    find<QLineEdit>(QStringLiteral("g1"))->clear();
}

void TponAAlbumW::Label10Click()
{
    const QString picture = text("g1");
    if (picture.isEmpty())
        return;
    auto *details = find<QLabel>(QStringLiteral("Detalles"));
    auto *weight = find<QLabel>(QStringLiteral("peso"));
    QString dimensions = details->text();
    QString size = weight->text();
    shell::RunImageEditDialog(picture, dimensions, size, window());
    // The path stays the same, so no signal refreshes these labels; they are set here by hand.
    details->setText(dimensions);
    weight->setText(size);
}

void TponAAlbumW::g1Change()
{
    auto *path = find<QLineEdit>(QStringLiteral("g1"));
    auto *details = find<QLabel>(QStringLiteral("Detalles"));
    auto *weight = find<QLabel>(QStringLiteral("peso"));
    if (path->text().isEmpty()) {
        path->setToolTip(QString());
        details->setText(QStringLiteral("0"));
        weight->setText(QStringLiteral("0"));
        return;
    }
    path->setToolTip(shell::FileNamePart(path->text()));
    QImageReader reader(path->text());
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Thrown before the labels are set, so they keep their former values while the tooltip already
    // names the new file.
    if (!size.isValid())
        throw formkit::Error(shell::UiText(QStringLiteral("MErroImaxe")) + QLatin1Char('\n') +
                             path->text());
    details->setText(QStringLiteral("%1 X %2 px").arg(size.width()).arg(size.height()));
    // Bytes divided by 1024 x 1024, with two decimals: 3145728 bytes give "3.00 MB", and 2000
    // bytes give "0.00 MB".
    weight->setText(QString::number(double(QFileInfo(path->text()).size()) / 1048576.0, 'f', 2) +
                    QStringLiteral(" MB"));
}

// Name and picture are required; answers and description may be empty. It reports the error
// itself, so callers simply return.
bool TponAAlbumW::complete()
{
    if (!text("Edit1").isEmpty() && !text("g1").isEmpty())
        return true;
    formkit::dialogs().error(shell::UiText(QStringLiteral("ErroAlbum")));
    return false;
}

void TponAAlbumW::SpeedButton2Click()
{
    if (!complete())
        return;
    Garda();
    // Row 0 holds the headings, so row 1 is the first entry. There the entry is saved and shown
    // again.
    if (currentRow() > 1)
        m_editor.selectRow(currentRow() - 1);
    MostraDatos();
}

void TponAAlbumW::SpeedButton3Click()
{
    if (!complete())
        return;
    Garda();
    // On the last row the entry is likewise saved and reloaded without moving.
    if (currentRow() < album::LastRow)
        m_editor.selectRow(currentRow() + 1);
    MostraDatos();
}

void TponAAlbumW::PalabraAceptarClick()
{
    if (!complete())
        return;
    Garda();
    closeForm(QDialog::Accepted);
}

// Discards only what is in the fields now; rows already saved by previous or next stay changed in
// the grids.
void TponAAlbumW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace activities
