/*
 * Runs the modal dialog that edits one page of the text-and-image book: its text, its title, its
 * flags, its menu entries and the numbered items its inline tags refer to. Controls are built from
 * tables of rows, then filled from the book's grids, and the buttons work on one current item
 * number per tag kind, held in m_current. Stepping between items and accepting a menu entry write
 * to the grids at once, while the text file and the page's record are written on accept. The first
 * tag deletion copies the tag grids, and closing without accepting puts that copy back.
 */
#include "texima_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/rich_memo.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pages/common/content_chooser.h"
#include "project/reserved_chars.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/file_dialogs.h"
#include "shell/folder_page.h"
#include "shell/globals.h"
#include "shell/image_edit_dialog.h"
#include "shell/item_form.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/statement_frame.h"
#include "texima_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>

namespace pages {

using formkit::Kind;
using texima::TagKind;

namespace {

using enum shell::ControlFlag;
using shell::cell;
using shell::inRow;

// build() appends the chooser's own rows right after pageRows, whose last row is the "@chooser"
// box named here as their parent.
const common::ContentChooserNames chooserNames{
    .parent = "@chooser", .sizeGroup = "DameTamano", .altText = nullptr, .playInPage = nullptr};


// clang-format off
const shell::ControlRow pageRows[] = {
    {"@left", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 0)},
    {"LabelNumero", Kind::Label, "@left", "00", NoFlag, 0, {}, cell(0, 0)},
    {"arquivoRTF", Kind::Label, "@left", "", Hidden, 0, {}, cell(0, 1)},
    {"descri", Kind::Edit, "@left", "", NoFlag, 0, {}, cell(1, 1), "SCORMDescri"},
    {"GroupEnunciado", Kind::GroupBox, "@left", "", NoFlag, 0, {}, cell(2, 0, 1, 2)},
    {"@align", Kind::Panel, "@left", "", Nested, 0, {}, cell(3, 0, 1, 2)},
    {"Al0", Kind::RadioButton, "@align", "\u25e7", NoFlag, 0, {}, inRow()},
    {"Al1", Kind::RadioButton, "@align", "\u25e8", NoFlag, 0, {}, inRow()},
    {"Al2", Kind::RadioButton, "@align", "\u25eb", NoFlag, 0, {}, inRow()},
    {"Al3", Kind::RadioButton, "@align", "\u2630", Checked, 0, {}, inRow()},
    {"PageControl1", Kind::Other, "", "", NoFlag, 0, {}, cell(1, 1)},

    {"IntroArquivos", Kind::TabSheet, "PageControl1", "Arquivos", Scrolled},
    {"GroupImaxes", Kind::GroupBox, "IntroArquivos", "Imaxes"},
    {"LabelImaxe", Kind::Label, "GroupImaxes", "[*1]", NoFlag, 0, {}, cell(0, 1)},
    {"SpeedButton16", Kind::SpeedButton, "GroupImaxes", "\u25c0", NoFlag, 0, {}, cell(0, 0)},
    {"SpeedButton17", Kind::SpeedButton, "GroupImaxes", "\u25b6", NoFlag, 0, {}, cell(0, 4)},
    {"Ima1", Kind::Edit, "GroupImaxes", "", ReadOnly, 0, {}, cell(1, 0, 1, 3)},
    {"Alter1Escolle", Kind::SpeedButton, "GroupImaxes", "\u2026", NoFlag, 0, {}, cell(1, 3)},
    {"SpeedButton6", Kind::SpeedButton, "GroupImaxes", "\u2716", Flat, 0, {}, cell(1, 4)},
    {"ancho01", Kind::SpinEdit, "GroupImaxes", "", NoFlag, 790, {10, 5000}, cell(2, 0)},
    {"alto01", Kind::SpinEdit, "GroupImaxes", "", NoFlag, 450, {10, 5000}, cell(2, 1)},
    {"Detalles", Kind::Label, "GroupImaxes", "0", NoFlag, 0, {}, cell(2, 2)},
    {"peso", Kind::Label, "GroupImaxes", "0", NoFlag, 0, {}, cell(2, 3)},
    {"Label10", Kind::SpeedButton, "GroupImaxes", "\u2699", NoFlag, 0, {}, cell(2, 4)},
    {"@place", Kind::Panel, "GroupImaxes", "", Nested, 0, {}, cell(3, 0, 1, 5)},
    {"I1", Kind::RadioButton, "@place", "\u25e7", NoFlag, 0, {}, inRow()},
    {"C1", Kind::RadioButton, "@place", "\u25eb", Checked, 0, {}, inRow()},
    {"D1", Kind::RadioButton, "@place", "\u25e8", NoFlag, 0, {}, inRow()},
    {"comentaImaxe", Kind::Edit, "GroupImaxes", "", NoFlag, 0, {}, cell(4, 1, 1, 4), "PaqueteTitulo"},
    {"PeImaxe", Kind::Memo, "GroupImaxes", "", NoFlag, 0, {}, cell(5, 1, 1, 4), "TexImaPe"},
    {"TxtAlt", Kind::Memo, "GroupImaxes", "", NoFlag, 0, {}, cell(6, 1, 1, 4), "EncruAltImaxe"},
    {"txtInfo", Kind::Memo, "GroupImaxes", "", NoFlag, 0, {}, cell(7, 1, 1, 4), "Texto"},
    {"GroupSons", Kind::GroupBox, "IntroArquivos", "Son"},
    {"LabelSon", Kind::Label, "GroupSons", "[*S1]", NoFlag, 0, {}, cell(0, 1)},
    {"SpeedButton18", Kind::SpeedButton, "GroupSons", "\u25c0", NoFlag, 0, {}, cell(0, 0)},
    {"SpeedButton19", Kind::SpeedButton, "GroupSons", "\u25b6", NoFlag, 0, {}, cell(0, 3)},
    {"mp3Text", Kind::Edit, "GroupSons", "", ReadOnly, 0, {}, cell(1, 0, 1, 2)},
    {"ImaxenVEscolle7", Kind::SpeedButton, "GroupSons", "mp3", NoFlag, 0, {}, cell(1, 2)},
    {"SpeedButton20", Kind::SpeedButton, "GroupSons", "\u2716", Flat, 0, {}, cell(1, 3)},
    {"oggText", Kind::Edit, "GroupSons", "", ReadOnly, 0, {}, cell(2, 0, 1, 2)},
    {"ImaxenVEscolle6", Kind::SpeedButton, "GroupSons", "ogg", NoFlag, 0, {}, cell(2, 2)},
    {"reproGrande", Kind::CheckBox, "GroupSons", "\u25b6 \u25a0 \u2500\u25cf\u2500", NoFlag, 0, {}, cell(3, 0, 1, 2)},
    {"reproPequeno", Kind::CheckBox, "GroupSons", "\u25b6", Checked, 0, {}, cell(3, 2, 1, 2)},
    {"GroupVideos", Kind::GroupBox, "IntroArquivos", "V\u00eddeo"},
    {"LabelVideo", Kind::Label, "GroupVideos", "[*V1]", NoFlag, 0, {}, cell(0, 1)},
    {"SpeedButton22", Kind::SpeedButton, "GroupVideos", "\u25c0", NoFlag, 0, {}, cell(0, 0)},
    {"SpeedButton23", Kind::SpeedButton, "GroupVideos", "\u25b6", NoFlag, 0, {}, cell(0, 3)},
    {"mp4", Kind::Edit, "GroupVideos", "", ReadOnly, 0, {}, cell(1, 0, 1, 2)},
    {"ImaxenVEscolle14", Kind::SpeedButton, "GroupVideos", "mp4", NoFlag, 0, {}, cell(1, 2)},
    {"SpeedButton24", Kind::SpeedButton, "GroupVideos", "\u2716", Flat, 0, {}, cell(1, 3)},
    {"oggVideo", Kind::Edit, "GroupVideos", "", ReadOnly, 0, {}, cell(2, 0, 1, 2)},
    {"ImaxenVEscolle15", Kind::SpeedButton, "GroupVideos", "ogv", NoFlag, 0, {}, cell(2, 2)},
    {"anchoVideo", Kind::SpinEdit, "GroupVideos", "", NoFlag, 400, {10, 1500}, cell(3, 0)},
    {"altoVideo", Kind::SpinEdit, "GroupVideos", "", NoFlag, 300, {10, 1500}, cell(3, 1)},
    {"@videoPlace", Kind::Panel, "GroupVideos", "", Nested, 0, {}, cell(4, 0, 1, 4)},
    {"vc0", Kind::RadioButton, "@videoPlace", "\u25eb", Checked, 0, {}, inRow()},
    {"vc1", Kind::RadioButton, "@videoPlace", "\u25e7", NoFlag, 0, {}, inRow()},
    {"vc2", Kind::RadioButton, "@videoPlace", "\u25e8", NoFlag, 0, {}, inRow()},

    {"IntroEmbed", Kind::TabSheet, "PageControl1", "Embed", Scrolled},
    {"GroupEmbed", Kind::GroupBox, "IntroEmbed", "<Embed>"},
    {"LabelEmbed", Kind::Label, "GroupEmbed", "[*E1]", NoFlag, 0, {}, cell(0, 1)},
    {"SpeedButton26", Kind::SpeedButton, "GroupEmbed", "\u25c0", NoFlag, 0, {}, cell(0, 0)},
    {"SpeedButton27", Kind::SpeedButton, "GroupEmbed", "\u25b6", NoFlag, 0, {}, cell(0, 3)},
    {"EmbedText", Kind::Memo, "GroupEmbed", "", NoFlag, 0, {}, cell(1, 0, 1, 3)},
    {"SpeedButton12", Kind::SpeedButton, "GroupEmbed", "\u2716", Flat, 0, {}, cell(1, 3)},
    {"@embedPlace", Kind::Panel, "GroupEmbed", "", Nested, 0, {}, cell(2, 0, 1, 4)},
    {"EmbedAliNone", Kind::RadioButton, "@embedPlace", "\u25a4", Checked, 0, {}, inRow()},
    {"EmbedAliIzq", Kind::RadioButton, "@embedPlace", "\u25e7", NoFlag, 0, {}, inRow()},
    {"EmbedAliDer", Kind::RadioButton, "@embedPlace", "\u25e8", NoFlag, 0, {}, inRow()},
    {"GroupEmbed1", Kind::GroupBox, "IntroEmbed", "Ligaz\u00f3n"},
    {"LabelLigazon", Kind::Label, "GroupEmbed1", "[*L1]", NoFlag, 0, {}, cell(0, 1)},
    {"LabelLigazonFin", Kind::Label, "GroupEmbed1", "[*/L1]", NoFlag, 0, {}, cell(0, 2)},
    {"SpeedButton32", Kind::SpeedButton, "GroupEmbed1", "\u25c0", NoFlag, 0, {}, cell(0, 0)},
    {"SpeedButton33", Kind::SpeedButton, "GroupEmbed1", "\u25b6", NoFlag, 0, {}, cell(0, 3)},
    {"urlText", Kind::Edit, "GroupEmbed1", "", NoFlag, 0, {}, cell(1, 0, 1, 3)},
    {"SpeedButton21", Kind::SpeedButton, "GroupEmbed1", "\u2716", Flat, 0, {}, cell(1, 3)},
    {"AltUrl", Kind::Memo, "GroupEmbed1", "", NoFlag, 0, {}, cell(2, 1, 1, 3), "PaqueteTitulo"},
    {"GroupEmbed2", Kind::GroupBox, "IntroEmbed", "Cartafol"},
    {"LabelFolder", Kind::Label, "GroupEmbed2", "[*F1]", NoFlag, 0, {}, cell(0, 1)},
    {"SpeedButton34", Kind::SpeedButton, "GroupEmbed2", "\u25c0", NoFlag, 0, {}, cell(0, 0)},
    {"SpeedButton35", Kind::SpeedButton, "GroupEmbed2", "\u25b6", NoFlag, 0, {}, cell(0, 4)},
    {"EditFolder", Kind::Edit, "GroupEmbed2", "", ReadOnly, 0, {}, cell(1, 0, 1, 3)},
    {"PalabraBorrar6", Kind::SpeedButton, "GroupEmbed2", "\u2026", NoFlag, 0, {}, cell(1, 3)},
    {"SpeedButton25", Kind::SpeedButton, "GroupEmbed2", "\u2716", Flat, 0, {}, cell(1, 4)},
    {"anchoFolder", Kind::SpinEdit, "GroupEmbed2", "", NoFlag, 600, {10, 1500}, cell(2, 1), "Ancho"},
    {"l100", Kind::Label, "GroupEmbed2", "100%", Hidden, 0, {}, cell(2, 2)},
    {"autoaxustar", Kind::CheckBox, "GroupEmbed2", "\u2194", NoFlag, 0, {}, cell(2, 3, 1, 2)},
    {"altoFolder", Kind::SpinEdit, "GroupEmbed2", "", NoFlag, 450, {10, 1500}, cell(3, 1), "alto"},
    {"anchoLinea", Kind::SpinEdit, "GroupEmbed2", "", NoFlag, 0, {0, 30}, cell(4, 1), "AnchoBorde"},
    {"@folderPlace", Kind::Panel, "GroupEmbed2", "", Nested, 0, {}, cell(4, 2, 1, 3)},
    {"I2", Kind::RadioButton, "@folderPlace", "\u25e7", NoFlag, 0, {}, inRow()},
    {"C2", Kind::RadioButton, "@folderPlace", "\u25eb", Checked, 0, {}, inRow()},
    {"D2", Kind::RadioButton, "@folderPlace", "\u25e8", NoFlag, 0, {}, inRow()},
    {"AltFolder", Kind::Memo, "GroupEmbed2", "", NoFlag, 0, {}, cell(5, 1, 1, 4), "PaqueteTitulo"},
    {"GroupEmbed3", Kind::GroupBox, "IntroEmbed", "Columnas"},
    {"LabelColumna", Kind::Label, "GroupEmbed3", "[*C1]", NoFlag, 0, {}, cell(0, 1)},
    {"LabelColumnaFin", Kind::Label, "GroupEmbed3", "[*/C1]", NoFlag, 0, {}, cell(0, 2)},
    {"SpeedButton37", Kind::SpeedButton, "GroupEmbed3", "\u25c0", NoFlag, 0, {}, cell(0, 0)},
    {"SpeedButton38", Kind::SpeedButton, "GroupEmbed3", "\u25b6", NoFlag, 0, {}, cell(0, 4)},
    {"_00LabelColumnas", Kind::CheckBox, "GroupEmbed3", "\u25a5", NoFlag, 0, {}, cell(1, 0, 1, 2)},
    {"numColu", Kind::SpinEdit, "GroupEmbed3", "", NoFlag, 2, {2, 10}, cell(1, 2)},
    {"SpeedButton36", Kind::SpeedButton, "GroupEmbed3", "\u2716", Flat, 0, {}, cell(1, 4)},
    {"Marxen", Kind::GroupBox, "GroupEmbed3", "", Disabled, 0, {}, cell(2, 0, 1, 5)},
    {"marxeColu", Kind::SpinEdit, "Marxen", "", NoFlag, 20, {1, 1500, 10}, cell(0, 0)},
    {"anchoLineaColu", Kind::SpinEdit, "Marxen", "", NoFlag, 0, {0, 30}, cell(0, 1)},
    {"borderColu", Kind::ComboBox, "Marxen", Borders, NoFlag, 6, {}, cell(0, 2)},
    {"ColorColu", Kind::ColorButton, "Marxen", "", NoFlag, 0, {}, cell(0, 3)},

    {"TabTooltip", Kind::TabSheet, "PageControl1", "Tooltip", Scrolled},
    {"GroupEmbed4", Kind::GroupBox, "TabTooltip", "Tooltip"},
    {"LabelTooltip", Kind::Label, "GroupEmbed4", "[*TT1]", NoFlag, 0, {}, cell(0, 1)},
    {"LabelTooltipFin", Kind::Label, "GroupEmbed4", "[*/TT1]", NoFlag, 0, {}, cell(0, 2)},
    {"SpeedButton40", Kind::SpeedButton, "GroupEmbed4", "\u25c0", NoFlag, 0, {}, cell(0, 0)},
    {"SpeedButton41", Kind::SpeedButton, "GroupEmbed4", "\u25b6", NoFlag, 0, {}, cell(0, 3)},
    {"TextToolTip", Kind::Memo, "GroupEmbed4", "", NoFlag, 0, {}, cell(1, 0, 1, 3)},
    {"SpeedButton39", Kind::SpeedButton, "GroupEmbed4", "\u2716", Flat, 0, {}, cell(1, 3)},

    {"introMenu", Kind::TabSheet, "PageControl1", "Men\u00fa", Scrolled},
    {"@menu", Kind::GroupBox, "introMenu", "", Holder},
    {"Etiquetas", Kind::StringGrid, "@menu", "", NoFlag, 0, {}, cell(0, 0, 4, 1)},
    {"SpeedButton7", Kind::SpeedButton, "@menu", "\u2716", NoFlag, 0, {}, cell(0, 1)},
    {"SpeedButton2", Kind::SpeedButton, "@menu", "\u25b2", NoFlag, 0, {}, cell(1, 1)},
    {"SpeedButton8", Kind::SpeedButton, "@menu", "\u25bc", NoFlag, 0, {}, cell(2, 1)},
    {"@entry", Kind::GroupBox, "introMenu", "", Holder},
    {"IndexMenu", Kind::Label, "@entry", "1", NoFlag, 0, {}, cell(0, 0)},
    {"EtiquetaEdit", Kind::Edit, "@entry", "", NoFlag, 300, {}, cell(0, 2), "Etiqueta"},
    {"AceptarMenu", Kind::SpeedButton, "@entry", "\u2714", NoFlag, 0, {}, cell(0, 3)},
    {"@chooser", Kind::GroupBox, "@entry", "", Holder, 0, {}, cell(1, 0, 1, 4)},
};
// These follow the chooser's rows in build(). The ticks given here last only until fill() reads
// the page's record.
const shell::ControlRow optionRows[] = {
    {"@options", Kind::GroupBox, "introMenu", "", Holder},
    {"PanelCheckBarra", Kind::CheckBox, "@options", "Barra", Checked},
    {"ponNegrita", Kind::CheckBox, "@options", "B", Checked},
    {"MenuDes", Kind::CheckBox, "@options", "Men\u00fa", Checked},
    {"accesibilidade", Kind::GroupBox, "introMenu", "\u267f"},
    {"b_accaudio", Kind::CheckBox, "accesibilidade", "\U0001f50a"},
    {"b_accfont", Kind::CheckBox, "accesibilidade", "A+ A-"},
    {"b_acctype", Kind::CheckBox, "accesibilidade", "Aa"},
    {"b_acctrans", Kind::CheckBox, "accesibilidade", "A"},
    {"b_acc", Kind::CheckBox, "accesibilidade", "\u267f"},
    {"engade14", Kind::SpeedButton, "accesibilidade", "\u21c4"},
};
// clang-format on

struct KindButtons
{
    // Object names from pageRows, looked up at run time: the compiler does not notice a misspelt
    // one.
    const char *back, *forward, *remove;
    // closingLabel is null for the kinds that have no closing tag, and setTagLabels() tests it
    // before use.
    const char *label, *closingLabel;
};
// Indexed by TagKind, so the rows keep the enum's order, where Link comes before Embed although
// the tab shows the Embed box first.
constexpr KindButtons kindButtons[texima::TagKindCount] = {
    {"SpeedButton16", "SpeedButton17", "SpeedButton6", "LabelImaxe", nullptr},
    {"SpeedButton18", "SpeedButton19", "SpeedButton20", "LabelSon", nullptr},
    {"SpeedButton22", "SpeedButton23", "SpeedButton24", "LabelVideo", nullptr},
    {"SpeedButton32", "SpeedButton33", "SpeedButton21", "LabelLigazon", "LabelLigazonFin"},
    {"SpeedButton26", "SpeedButton27", "SpeedButton12", "LabelEmbed", nullptr},
    {"SpeedButton34", "SpeedButton35", "SpeedButton25", "LabelFolder", nullptr},
    {"SpeedButton37", "SpeedButton38", "SpeedButton36", "LabelColumna", "LabelColumnaFin"},
    {"SpeedButton40", "SpeedButton41", "SpeedButton39", "LabelTooltip", "LabelTooltipFin"},
};

// The Etiquetas grid has one row more than this for its heading, so entries lie in rows 1 to 19.
constexpr int MenuEntries = 19;
// Flags are stored as these texts in the grids; an empty cell equals neither, and fill() gives it
// a meaning by which one it compares with.
const QString Zero = QStringLiteral("0"), One = QStringLiteral("1");

QString boolText(bool on)
{
    return on ? One : Zero;
}

} // namespace

template<class T>
static T *control(const formkit::Form &form, const char *name)
{
    return shell::ControlNamed<T>(form, name);
}

// name must be a memo or a line edit from the row tables: whatever is not a memo is taken to be a
// QLineEdit.
static QString textOf(const formkit::Form &form, const char *name)
{
    QObject *field = form.findComponent(QString::fromLatin1(name));
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        return memo->toPlainText();
    return qobject_cast<QLineEdit *>(field)->text();
}

// A changed text in Ima1 also fires its textChanged signal, so the size and weight labels follow
// without a call to Ima1Change().
static void setText(const formkit::Form &form, const char *name, const QString &text)
{
    QObject *field = form.findComponent(QString::fromLatin1(name));
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->setPlainText(text);
    else
        qobject_cast<QLineEdit *>(field)->setText(text);
}

static bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// setChecked() emits toggled but not clicked. The folder's fitting box and the columns box
// therefore react to a change made here, while the pair of player boxes, tied by clicked, must
// both be set by the caller.
static void check(const formkit::Form &form, const char *name, bool on = true)
{
    control<QAbstractButton>(form, name)->setChecked(on);
}

static bool checked(const formkit::Form &form, const char *name)
{
    return control<QAbstractButton>(form, name)->isChecked();
}

// The code of the checked one of a group of radio buttons ("0", "1", ...).
static QString choiceCode(const formkit::Form &form, std::initializer_list<const char *> group)
{
    // The code is the place in the list, not on the screen: with {"I1", "D1", "C1"}, D1 gives "1"
    // and C1 gives "2". checkChoice() needs the same list in the same order to read the code back.
    int k = 0;
    for (const char *name : group) {
        if (checked(form, name))
            return QString::number(k);
        ++k;
    }
    return Zero;
}

// A code outside the list, such as an empty cell, checks nothing and leaves the buttons as they
// were.
static void checkChoice(const formkit::Form &form, std::initializer_list<const char *> group,
                        const QString &code)
{
    int k = 0;
    for (const char *name : group) {
        if (code == QString::number(k))
            check(form, name);
        ++k;
    }
}

static QSpinBox *spin(const formkit::Form &form, const char *name)
{
    return control<QSpinBox>(form, name);
}

// row is a row of the page table. The book works on the editor's own grids, so what the dialog
// stores there is changed in the editor at once. Building comes first because fill() looks up the
// controls by name.
TPonTexImaW::TPonTexImaW(TMTexImaW &editor, int row)
    : shell::ModalForm(QStringLiteral("PonTexImaW"), editor.window())
    , m_editor(editor)
    , m_book(editor)
    , m_page(row)
{
    build();
    fill();
}

// Joins the three row lists and builds the controls, then adds the text frame, the menu grid,
// captions, hints and signals. No page data is read here; fill() does that.
void TPonTexImaW::build()
{
    const auto [panel, grid] = activities::MakeDialogPanel(
        *this,
        {.bannerName = QStringLiteral("Cabe"), .bannerColumns = 2, .background = QBrush(QColor(0xF3, 0xF3, 0xF3))},
        m_editor.window());
    std::vector<shell::ControlRow> rows(std::begin(pageRows), std::end(pageRows));
    for (const shell::ControlRow &row : common::ContentChooserRows(chooserNames))
        rows.push_back(row);
    rows.insert(rows.end(), std::begin(optionRows), std::end(optionRows));
    shell::BuildControls(*this, rows, panel);
    common::SetUpContentChooser(*this, chooserNames);
    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, 2, 0, 1, 2);
    onClick(foot.accept, &TPonTexImaW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonTexImaW::PalabraCancelarClick);

    auto *statement = control<QGroupBox>(*this, "GroupEnunciado");
    // A widget can hold one layout only, so one that the box already has is reused.
    auto *layout = statement->layout() ? statement->layout() : new QGridLayout(statement);
    m_frame = new shell::TKMemoFrame(statement);
    m_frame->setObjectName(QStringLiteral("MemoFrame"));
    layout->addWidget(m_frame);
    // These two belong to the frame; its SpeedButton19 is not the dialog's button of the same
    // name, which steps through the sounds.
    m_frame->SpeedButton19->hide();
    m_frame->FonteEnunciado->hide();
    m_frame->RichEnunciado->setStyleSheet(QStringLiteral("QTextEdit { background: #F9FFE1; }"));
    m_frame->RichEnunciado->setMinimumSize(380, 360);
    for (const char *memo : {"PeImaxe", "TxtAlt", "txtInfo", "AltUrl", "AltFolder", "EmbedText", "TextToolTip"})
        control<QWidget>(*this, memo)->setMaximumHeight(60);

    auto &labels = *control<formkit::StringGrid>(*this, "Etiquetas");
    labels.setColCount(2);
    labels.setRowCount(MenuEntries + 1);
    labels.setFixedRows(1);
    labels.setFixedCols(0);
    labels.setEditable(false);
    labels.setSelectionBehavior(QAbstractItemView::SelectRows);
    labels.setSelectionMode(QAbstractItemView::SingleSelection);
    labels.setSelectedColor(0xCC + 0xCC * 256 + 0x99 * 65536);
    labels.setColumnWidth(0, 40);
    labels.setColumnWidth(1, 180);
    labels.setMinimumSize(240, 260);
    // A menu entry's fields: what is typed for an entry goes into it when
    // another entry is chosen, as its ✔ does.
    QList<QWidget *> entryFields;
    // Of these only EtiquetaEdit comes from pageRows; the others come with the chooser, which is
    // why the list is made after the controls are built.
    for (const char *name :
         {"EtiquetaEdit", "fClic", "DestinoIframe", "EditURL", "EditIma", "editMP3", "editOgg",
          "editMP4", "editOGV", "EditEmbed", "EditCarpeta", "editArquivos", "ancho2", "alto2"})
        entryFields << control<QWidget>(*this, name);
    // storeEntry() returns false when the entry is refused, and EtiquetasClick() shows the entry
    // of the row selected by then.
    m_entryForm = new shell::ItemForm(
        labels, entryFields, [this] { return storeEntry(); },
        [this](int, int) { EtiquetasClick(); });

    shell::TranslateForms();
    auto *tabs = control<QTabWidget>(*this, "PageControl1");
    const auto caption = [tabs](QWidget *tab, const QString &text) { tabs->setTabText(tabs->indexOf(tab), text); };
    caption(control<QWidget>(*this, "IntroArquivos"), shell::UiText(QStringLiteral("Archivo")));
    caption(control<QWidget>(*this, "IntroEmbed"),
            shell::UiText(QStringLiteral("Ligazon")) + QStringLiteral("/Embed/") +
                shell::UiText(QStringLiteral("Carpeta")) + QLatin1Char('/') +
                shell::UiText(QStringLiteral("LabelColumnas")));
    caption(control<QWidget>(*this, "introMenu"), shell::UiText(QStringLiteral("MenuGrafico")));
    caption(control<QWidget>(*this, "TabTooltip"), shell::UiText(QStringLiteral("TexImaTooltips")));
    const std::pair<const char *, const char *> hints[] = {
        {"ancho01", "Ancho"}, {"alto01", "alto"}, {"oggText", "SonOgg"}, {"mp3Text", "SonMP3"},
        {"anchoVideo", "Ancho"}, {"altoVideo", "alto"}, {"oggVideo", "Video"}, {"mp4", "Video"},
        {"marxeColu", "KMemoMargin"}, {"anchoLineaColu", "AnchoBorde"}, {"borderColu", "AnchoBorde"},
        {"ColorColu", "Cor"}, {"numColu", "Columnas"},
    };
    for (const auto &[name, key] : hints)
        shell::SetHintKey(control<QWidget>(*this, name), QString::fromLatin1(key));
    // Wide enough for the whole tool bar and every tab's caption.
    m_frame->setMinimumWidth(m_frame->ToBFirst->sizeHint().width() + 20);
    // Measured after the captions are set, because the tab bar's width depends on their texts.
    tabs->setMinimumWidth(tabs->tabBar()->sizeHint().width() + 20);
    tabs->setCurrentIndex(0);
    const std::pair<const char *, const char *> keyed[] = {
        {"GroupImaxes", "imaxes"}, {"GroupSons", "SSonV"}, {"GroupVideos", "Video"},
        {"GroupEmbed1", "Ligazon"}, {"GroupEmbed2", "Carpeta"}, {"GroupEmbed3", "LabelColumnas"},
        {"MenuDes", "Menu"}, {"PanelCheckBarra", "MenuGrafico"}, {"GroupEmbed4", "TexImaTooltips"},
        {"b_accaudio", "TexImaLer"}, {"b_accfont", "TexImaTamano"}, {"b_acctype", "TexImaFontes"},
        {"b_acctrans", "TexImaTraducir"}, {"b_acc", "Accesibilidade"}, {"accesibilidade", "Accesibilidade"},
        {"ponNegrita", "Grosa"},
    };
    for (const auto &[name, key] : keyed)
        shell::SetTextKey(control<QWidget>(*this, name), QString::fromLatin1(key));

    // k is both the row of kindButtons and the value of the kind. The lambdas copy kind, since the
    // loop variable is gone when a button is clicked.
    for (int k = 0; k < texima::TagKindCount; ++k) {
        const TagKind kind = TagKind(k);
        onClick(control<QAbstractButton>(*this, kindButtons[k].back), [this, kind] { stepBack(kind); });
        onClick(control<QAbstractButton>(*this, kindButtons[k].forward), [this, kind] { stepForward(kind); });
        onClick(control<QAbstractButton>(*this, kindButtons[k].remove), [this, kind] { DeleteTagEntry(kind); });
    }
    onClick(control<QAbstractButton>(*this, "Alter1Escolle"), &TPonTexImaW::Alter1EscolleClick);
    onClick(control<QAbstractButton>(*this, "Label10"), &TPonTexImaW::Label10Click);
    onClick(control<QAbstractButton>(*this, "engade14"), &TPonTexImaW::engade14Click);
    onClick(control<QAbstractButton>(*this, "AceptarMenu"), &TPonTexImaW::AceptarMenuClick);
    onClick(control<QAbstractButton>(*this, "SpeedButton2"), &TPonTexImaW::SpeedButton2Click);
    onClick(control<QAbstractButton>(*this, "SpeedButton8"), &TPonTexImaW::SpeedButton8Click);
    onClick(control<QAbstractButton>(*this, "SpeedButton7"), &TPonTexImaW::SpeedButton7Click);
    onClick(control<QAbstractButton>(*this, "ImaxenVEscolle7"),
            [this] { shell::PickSoundFile(QStringLiteral("mp3"), control<QLineEdit>(*this, "mp3Text")); });
    onClick(control<QAbstractButton>(*this, "ImaxenVEscolle6"),
            [this] { shell::PickSoundFile(QStringLiteral("ogg"), control<QLineEdit>(*this, "oggText")); });
    // Videos are copied as the other media are, under free names.
    onClick(control<QAbstractButton>(*this, "ImaxenVEscolle14"),
            [this] { shell::PickVideoFile(QStringLiteral("mp4"), control<QLineEdit>(*this, "mp4")); });
    onClick(control<QAbstractButton>(*this, "ImaxenVEscolle15"),
            [this] { shell::PickVideoFile(QStringLiteral("ogv"), control<QLineEdit>(*this, "oggVideo")); });
    onClick(control<QAbstractButton>(*this, "PalabraBorrar6"),
            [this] { shell::PickFolderPage(control<QLineEdit>(*this, "EditFolder")); });
    // Listens to the field and not to the picture button, so a path put there by showItem()
    // refreshes the labels too.
    connect(control<QLineEdit>(*this, "Ima1"), &QLineEdit::textChanged, this,
            [this] { formkit::guarded([this] { Ima1Change(); }); });
    // The two player boxes: exactly one is ticked.
    auto *large = control<QCheckBox>(*this, "reproGrande");
    auto *small = control<QCheckBox>(*this, "reproPequeno");
    // clicked answers the user only, so the partner's change in code does not echo back. Clicking
    // a ticked box unticks it and ticks the other.
    connect(large, &QCheckBox::clicked, small, [large, small] { small->setChecked(!large->isChecked()); });
    connect(small, &QCheckBox::clicked, large, [large, small] { large->setChecked(!small->isChecked()); });
    auto *fit = control<QCheckBox>(*this, "autoaxustar");
    // toggled also fires when showItem() changes the box, which keeps the width field and the 100%
    // label in step with a loaded folder.
    connect(fit, &QCheckBox::toggled, this, [this](bool on) {
        control<QWidget>(*this, "anchoFolder")->setVisible(!on);
        control<QWidget>(*this, "l100")->setVisible(on);
    });
    connect(control<QCheckBox>(*this, "_00LabelColumnas"), &QCheckBox::toggled, this,
            [this](bool on) { control<QWidget>(*this, "Marxen")->setEnabled(on); });
}

// Reads the page from the book's grids into the controls. The page number has to be settled first,
// since the records, the aids and the items are looked up by it.
void TPonTexImaW::fill()
{
    const auto &records = m_book.records();
    const auto &pages = m_book.pageTable();
    control<QLabel>(*this, "LabelNumero")->setText(pages.cell(0, m_page));
    // Until here m_page was the row given to the constructor; from now on it is the number in that
    // row's column 0, which the grids use both as row and as key.
    m_page = pages.cell(0, m_page).toInt();
    control<QLabel>(*this, "arquivoRTF")->setText(records.cell(0, m_page));
    control<QLineEdit>(*this, "descri")->setText(pages.cell(1, m_page));
    checkChoice(*this, {"Al0", "Al1", "Al2", "Al3"}, records.cell(1, m_page));
    const char *bars[] = {"PanelCheckBarra", "ponNegrita", "MenuDes"};
    // Only "0" unticks these three, so a page whose record is still empty starts with them ticked.
    for (int k = 0; k < 3; ++k)
        check(*this, bars[k], records.cell(2 + k, m_page) != Zero);
    for (int k = 0; k < texima::TagKindCount; ++k) {
        const TagKind kind = TagKind(k);
        const int lowest = m_book.lowestItem(texima::InfoOf(kind).grid, m_page);
        // A page with items 2 and 5 opens at 2; one with none opens at 1, ready for a first item.
        m_current[k] = lowest > 0 ? lowest : 1;
        // A page without an item of the kind keeps the dialog's design values.
        if (lowest > 0)
            showItem(kind);
        setTagLabels(kind);
    }
    auto &labels = *control<formkit::StringGrid>(*this, "Etiquetas");
    shell::SetHeadingKey(labels, 0, QStringLiteral("Numero"));
    shell::SetHeadingKey(labels, 1, QStringLiteral("Etiqueta"));
    const auto &menu = m_book.grid("DBMenu");
    // The label grid shows one row for every possible number, with the text from column 2 of
    // DBMenu where the page has that entry. Should two rows share a number, the later one's label
    // stays.
    for (int i = 1; i <= MenuEntries; ++i) {
        labels.setCell(0, i, QString::number(i));
        labels.setCell(1, i, QString());
        for (int row : m_book.itemRows("DBMenu", m_page, i))
            labels.setCell(1, i, menu.cell(2, row));
    }
    labels.setCurrentCell(1, 0);
    const char *aids[] = {"b_accaudio", "b_accfont", "b_acctype", "b_acctrans", "b_acc"};
    // The opposite reading of the flags above: only "1" ticks, so an empty cell leaves the aid
    // off.
    for (int k = 0; k < 5; ++k)
        check(*this, aids[k], m_book.aids().cell(k, m_page) == One);
    // Loads the fields for row 1, which is either the first entry or the place for a new one.
    EtiquetasClick();
    loadText();
}

// A page without a file, or whose file is gone, starts with the text frame as it is. A file that
// is there but cannot be read throws; as fill() runs in the constructor, the dialog then does not
// come into being.
void TPonTexImaW::loadText()
{
    const QString path = control<QLabel>(*this, "arquivoRTF")->text();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !m_frame->RichEnunciado->loadRtf(file.readAll()).usable())
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + path);
}

void TPonTexImaW::setTagLabels(TagKind kind)
{
    const KindButtons &names = kindButtons[int(kind)];
    control<QLabel>(*this, names.label)->setText(texima::OpeningTag(kind, current(kind)));
    if (names.closingLabel)
        control<QLabel>(*this, names.closingLabel)->setText(texima::ClosingTag(kind, current(kind)));
}

// Decides whether the current number is worth a row. A picture's caption alone does not count, a
// sound or video needs at least one of its two files, and columns go by their tick because their
// number boxes are never empty.
bool TPonTexImaW::hasContent(TagKind kind) const
{
    switch (kind) {
    case TagKind::Image: return !blank(textOf(*this, "Ima1"));
    case TagKind::Sound: return !blank(textOf(*this, "mp3Text")) || !blank(textOf(*this, "oggText"));
    case TagKind::Video: return !blank(textOf(*this, "mp4")) || !blank(textOf(*this, "oggVideo"));
    case TagKind::Link: return !blank(textOf(*this, "urlText"));
    case TagKind::Embed: return !blank(textOf(*this, "EmbedText"));
    case TagKind::Folder: return !blank(textOf(*this, "EditFolder"));
    case TagKind::Columns: return checked(*this, "_00LabelColumnas");
    case TagKind::Tooltip: return !blank(textOf(*this, "TextToolTip"));
    }
    return false;
}

// The list starts at grid column 2, as storeItem() writes data[k] into column k + 2, and
// showItem() reads the same columns back. For every kind it exactly fills the columns HiddenGrids
// gives its grid, up to column 11 for a picture; a longer list needs a wider grid.
QStringList TPonTexImaW::itemData(TagKind kind) const
{
    const auto value = [this](const char *name) { return QString::number(spin(*this, name)->value()); };
    switch (kind) {
    case TagKind::Image:
        // The two maxima are stored beside width and height, so the limit taken from the picture
        // file comes back with the item. Caption lines "a" and "b" are kept in one cell as "a ~
        // b"; the alternative text loses its line ends to blanks.
        return {textOf(*this, "Ima1"),
                value("ancho01"),
                value("alto01"),
                QString::number(spin(*this, "ancho01")->maximum()),
                QString::number(spin(*this, "alto01")->maximum()),
                choiceCode(*this, {"I1", "D1", "C1"}),
                textOf(*this, "comentaImaxe"),
                textOf(*this, "PeImaxe").split(QLatin1Char('\n')).join(QStringLiteral(" ~ ")).trimmed(),
                textOf(*this, "TxtAlt").split(QLatin1Char('\n')).join(QLatin1Char(' ')).trimmed(),
                textOf(*this, "txtInfo").trimmed()};
    case TagKind::Sound:
        // Column 4 holds "0" for the large player and "1" for the small one.
        return {textOf(*this, "mp3Text"), textOf(*this, "oggText"),
                checked(*this, "reproGrande") ? Zero : One};
    case TagKind::Video:
        return {textOf(*this, "mp4"), textOf(*this, "oggVideo"), value("anchoVideo"),
                value("altoVideo"), choiceCode(*this, {"vc0", "vc1", "vc2"})};
    case TagKind::Link:
        // Encoded for the grid; showItem() decodes the address again, but takes the title as it
        // is.
        return {project::EncodeReservedChars(textOf(*this, "urlText")), textOf(*this, "AltUrl").trimmed()};
    case TagKind::Embed:
        return {project::EncodeReservedChars(textOf(*this, "EmbedText")),
                choiceCode(*this, {"EmbedAliNone", "EmbedAliIzq", "EmbedAliDer"})};
    case TagKind::Folder:
        return {textOf(*this, "EditFolder"),
                value("anchoFolder"),
                value("altoFolder"),
                value("anchoLinea"),
                choiceCode(*this, {"I2", "D2", "C2"}),
                checked(*this, "autoaxustar") ? QStringLiteral("X") : QString(),
                textOf(*this, "AltFolder").replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed()};
    case TagKind::Columns:
        return {value("numColu"), value("marxeColu"), value("anchoLineaColu"),
                formkit::ChosenValue(*control<QComboBox>(*this, "borderColu")),
                shell::ColorToText(control<formkit::ColorButton>(*this, "ColorColu")->buttonColor())};
    case TagKind::Tooltip:
        return {textOf(*this, "TextToolTip").trimmed()};
    }
    return {};
}

// Makes no check of its own: without hasContent() first, an empty item would take up a row. It
// throws when the number is new and the grid is full.
void TPonTexImaW::StoreTagEntry(TagKind kind)
{
    m_book.storeItem(texima::InfoOf(kind).grid, m_page, current(kind), itemData(kind));
}

// Puts the stored item of the current number into its controls. A number with no row is a new item
// and gets cleared text fields, so what the previous item held there is not stored again under the
// new number.
void TPonTexImaW::showItem(TagKind kind)
{
    const char *gridName = texima::InfoOf(kind).grid;
    const auto &table = m_book.grid(gridName);
    const QList<int> rows = m_book.itemRows(gridName, m_page, current(kind));
    // Several rows of one number: the last one's values stay.
    const int row = rows.isEmpty() ? -1 : rows.last();
    // Must not be called with row -1; the branches below test row first.
    const auto at = [&table, row](int column) { return table.cell(column, row); };
    switch (kind) {
    case TagKind::Image: {
        auto *width = spin(*this, "ancho01");
        auto *height = spin(*this, "alto01");
        // The previous picture may have left a lower maximum, which would cut down the new values
        // as they are set.
        width->setMaximum(1500);
        height->setMaximum(1500);
        if (row < 0) {
            setText(*this, "Ima1", QString());
            width->setValue(790);
            height->setValue(450);
            check(*this, "C1");
            for (const char *name : {"comentaImaxe", "PeImaxe", "TxtAlt", "txtInfo"})
                setText(*this, name, QString());
            break;
        }
        setText(*this, "Ima1", at(2));
        width->setValue(at(3).toInt());
        height->setValue(at(4).toInt());
        // Limits go in after the values, and never below the box's minimum of 10. Lowering a
        // maximum pulls a larger value down with it.
        width->setMaximum(std::max(width->minimum(), at(5).toInt()));
        height->setMaximum(std::max(height->minimum(), at(6).toInt()));
        checkChoice(*this, {"I1", "D1", "C1"}, at(7));
        setText(*this, "comentaImaxe", at(8));
        // A caption made of a single line end is stored as " ~ " trimmed to "~", so a lone "~"
        // means an empty caption.
        const auto lines = [](QString text) {
            text = text.trimmed();
            return text == QLatin1String("~") ? QString() : text.replace(QStringLiteral(" ~ "), QStringLiteral("\n"));
        };
        setText(*this, "PeImaxe", lines(at(9)));
        setText(*this, "TxtAlt", lines(at(10)));
        setText(*this, "txtInfo", at(11));
        break;
    }
    case TagKind::Sound:
        setText(*this, "mp3Text", row < 0 ? QString() : at(2));
        setText(*this, "oggText", row < 0 ? QString() : at(3));
        // Both boxes are set, because check() does not trigger the link between them. An unstored
        // sound shows the large player, as a stored "0" does.
        check(*this, "reproGrande", row < 0 || at(4) == Zero);
        check(*this, "reproPequeno", !(row < 0 || at(4) == Zero));
        break;
    case TagKind::Video:
        setText(*this, "mp4", row < 0 ? QString() : at(2));
        setText(*this, "oggVideo", row < 0 ? QString() : at(3));
        spin(*this, "anchoVideo")->setValue(row < 0 ? 400 : at(4).toInt());
        spin(*this, "altoVideo")->setValue(row < 0 ? 300 : at(5).toInt());
        checkChoice(*this, {"vc0", "vc1", "vc2"}, row < 0 ? Zero : at(6));
        break;
    case TagKind::Link:
        setText(*this, "urlText", row < 0 ? QString() : project::DecodeReservedChars(at(2)));
        setText(*this, "AltUrl", row < 0 ? QString() : at(3));
        break;
    case TagKind::Embed:
        setText(*this, "EmbedText", row < 0 ? QString() : project::DecodeReservedChars(at(2)));
        if (row >= 0)
            checkChoice(*this, {"EmbedAliNone", "EmbedAliIzq", "EmbedAliDer"}, at(3));
        break;
    case TagKind::Folder:
        setText(*this, "EditFolder", row < 0 ? QString() : at(2));
        setText(*this, "AltFolder", row < 0 ? QString() : at(8));
        // For a new folder the sizes, border, placing and fitting box keep the values last shown;
        // only the path and the text are cleared.
        if (row >= 0) {
            spin(*this, "anchoFolder")->setValue(at(3).toInt());
            spin(*this, "altoFolder")->setValue(at(4).toInt());
            spin(*this, "anchoLinea")->setValue(at(5).toInt());
            checkChoice(*this, {"I2", "D2", "C2"}, at(6));
            check(*this, "autoaxustar", at(7) == QLatin1String("X"));
        }
        break;
    case TagKind::Columns:
        // There is no text to go by: the row's existence is the tick, and hasContent() reads that
        // tick back.
        check(*this, "_00LabelColumnas", row >= 0);
        // Set here as well, since toggled stays silent when the tick does not change.
        control<QWidget>(*this, "Marxen")->setEnabled(row >= 0);
        if (row >= 0) {
            spin(*this, "numColu")->setValue(at(2).toInt());
            spin(*this, "marxeColu")->setValue(at(3).toInt());
            spin(*this, "anchoLineaColu")->setValue(at(4).toInt());
            formkit::ChooseValue(*control<QComboBox>(*this, "borderColu"), at(5));
            try {
                control<formkit::ColorButton>(*this, "ColorColu")->setButtonColor(shell::TextToColor(at(6)));
            } catch (const formkit::Error &) {
                // A colour text that cannot be read leaves the button's colour.
            }
        }
        break;
    case TagKind::Tooltip:
        setText(*this, "TextToolTip", row < 0 ? QString() : at(2));
        break;
    }
}

// Saves the current item under its own number before the number goes down, then shows the one
// before it. At number 1 there is nowhere to go, and nothing is stored.
void TPonTexImaW::stepBack(TagKind kind)
{
    if (kind == TagKind::Image)
        setText(*this, "PeImaxe", textOf(*this, "PeImaxe").trimmed());
    if (current(kind) <= 1)
        return;
    if (hasContent(kind))
        StoreTagEntry(kind);
    --m_current[int(kind)];
    setTagLabels(kind);
    showItem(kind);
}

// Goes on only from an item with content, so stepping forward cannot leave an empty number behind.
// From a last item 3 it leads to 4, which has no row and shows as new.
void TPonTexImaW::stepForward(TagKind kind)
{
    if (kind == TagKind::Image)
        setText(*this, "PeImaxe", textOf(*this, "PeImaxe").trimmed());
    if (!hasContent(kind))
        return;
    if (kind == TagKind::Embed)
        setText(*this, "EmbedText", textOf(*this, "EmbedText").trimmed());
    // A full grid throws here, while the number is still the old one and the fields still hold the
    // item.
    StoreTagEntry(kind);
    ++m_current[int(kind)];
    setTagLabels(kind);
    showItem(kind);
}

// Removes the current item from text and grid together, both closing the gap: the tags above n
// drop by one in the text and so do the page's items in the grid. The current number stays, and
// then stands for the item that followed.
void TPonTexImaW::DeleteTagEntry(TagKind kind)
{
    const char *gridName = texima::InfoOf(kind).grid;
    const int n = current(kind);
    // The current number may be a new one not stored yet: with items 1 to 3 and n 4 this gives 4,
    // and the text loses its tags of number 4 only.
    const int highest = std::max(n, m_book.highestItem(gridName, m_page));
    // The text first, in memory: a text that cannot be read back leaves the
    // grid as it was, so the two never disagree.
    const QString source = QString::fromUtf8(m_frame->RichEnunciado->saveRtf());
    const QString edited = texima::RemoveTagNumber(source, kind, n, highest);
    // Loading again replaces the document, so it is done only when a tag really changed.
    if (edited != source && !m_frame->RichEnunciado->loadRtf(edited.toUtf8()).usable())
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")));
    // Copied once, before the first deletion in this dialog; later deletions leave the copy alone.
    // It takes in whole grids, heading row and other pages included, because compacting can move
    // the rows of other pages as well.
    if (m_beforeDeletion.empty())
        for (const texima::TagKindInfo &info : texima::TagKinds) {
            const auto &table = m_book.grid(info.grid);
            auto &rows = m_beforeDeletion[QString::fromLatin1(info.grid)];
            for (int row = 0; row < table.rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < table.colCount(); ++column)
                    cells << table.cell(column, row);
                rows.push_back(cells);
            }
        }
    m_book.deleteItem(gridName, m_page, n);
    // Deleting 2 of 3 shows the former 3, now numbered 2; deleting the last one shows a new item.
    showItem(kind);
    m_frame->RichEnunciado->setStyleSheet(QStringLiteral("QTextEdit { background: #F9FFE1; }"));
}

// Shows the entry of the selected row. An empty place leads to the first empty one, so entries are
// added without gaps: with labels in rows 1 to 3, a click on row 10 selects row 4.
void TPonTexImaW::EtiquetasClick()
{
    auto &labels = *control<formkit::StringGrid>(*this, "Etiquetas");
    int r = labels.currentRow();
    if (r < 1)
        r = 1;
    if (labels.cell(1, r).isEmpty()) {
        int empty = MenuEntries;
        for (int row = 1; row <= MenuEntries; ++row)
            if (labels.cell(1, row).isEmpty()) {
                empty = row;
                break;
            }
        r = empty;
        if (labels.currentRow() != r)
            labels.setCurrentCell(r, 0);
    }
    // storeEntry() takes the number from this label, so it must name the entry whose values are in
    // the fields.
    control<QLabel>(*this, "IndexMenu")->setText(labels.cell(0, r));
    control<QLineEdit>(*this, "EtiquetaEdit")->clear();
    // Reset first, so a new entry does not inherit the last one's texts or choices; the two size
    // boxes are left as they were.
    control<formkit::RadioGroup>(*this, "fClic")->setItemIndex(0);
    control<formkit::RadioGroup>(*this, "DestinoIframe")->setItemIndex(0);
    for (const char *name : {"EditURL", "EditIma", "editMP3", "editOgg", "editMP4", "editOGV", "EditEmbed",
                             "EditCarpeta", "editArquivos"})
        setText(*this, name, QString());
    if (!labels.cell(1, r).isEmpty()) {
        const auto &menu = m_book.grid("DBMenu");
        for (int row : m_book.itemRows("DBMenu", m_page, labels.cell(0, r).toInt())) {
            control<QLineEdit>(*this, "EtiquetaEdit")->setText(menu.cell(2, row));
            const int kind = menu.cell(3, row).toInt();
            control<formkit::RadioGroup>(*this, "fClic")->setItemIndex(kind);
            const QString target = menu.cell(4, row);
            // Column 4 is shared by the kinds: it holds the address, the embed code or a path, and
            // the kind in column 3 decides which field gets it. Only a sound or a video reads a
            // second file from column 5.
            switch (common::ContentKind(kind)) {
            case common::ContentKind::Address: setText(*this, "EditURL", project::DecodeReservedChars(target)); break;
            case common::ContentKind::Picture: setText(*this, "EditIma", target); break;
            case common::ContentKind::Sound:
                setText(*this, "editMP3", target);
                setText(*this, "editOgg", menu.cell(5, row));
                break;
            case common::ContentKind::Video:
                setText(*this, "editMP4", target);
                setText(*this, "editOGV", menu.cell(5, row));
                break;
            case common::ContentKind::Embed: setText(*this, "EditEmbed", project::DecodeReservedChars(target)); break;
            case common::ContentKind::Folder: setText(*this, "EditCarpeta", target); break;
            case common::ContentKind::File: setText(*this, "editArquivos", target); break;
            }
            control<formkit::RadioGroup>(*this, "DestinoIframe")->setItemIndex(menu.cell(6, row).toInt());
            spin(*this, "ancho2")->setValue(menu.cell(7, row).toInt());
            spin(*this, "alto2")->setValue(menu.cell(8, row).toInt());
        }
    }
    common::ShowContentPanel(*this, chooserNames);
    // Called here after loading and in AceptarMenuClick() after storing, the two moments when
    // fields and grid agree.
    if (m_entryForm)
        m_entryForm->filled();
}

// Stores the entry and moves on to the next row, so labels can be typed one after another. A
// refused entry keeps the selection and the fields.
void TPonTexImaW::AceptarMenuClick()
{
    if (!storeEntry())
        return;
    m_entryForm->filled();
    auto &labels = *control<formkit::StringGrid>(*this, "Etiquetas");
    const int r = labels.currentRow();
    // Row 19 is the last, so the selection stays there.
    if (r >= 1 && r < MenuEntries)
        labels.setCurrentCell(r + 1, 0);
}

// Returns false, with the grid untouched, when the label or the content is missing. Both are
// checked before returning, so an entry lacking both gets both messages.
bool TPonTexImaW::storeEntry()
{
    bool refused = false;
    if (blank(textOf(*this, "EtiquetaEdit"))) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("EEtiqueta")));
        control<QWidget>(*this, "EtiquetaEdit")->setFocus();
        refused = true;
    }
    const QString missing = common::MissingContent(*this);
    if (!missing.isEmpty()) {
        formkit::dialogs().error(missing);
        refused = true;
    }
    if (refused)
        return false;
    const int kind = control<formkit::RadioGroup>(*this, "fClic")->itemIndex();
    // Taken from the label and not from the selected row, which may already be another when the
    // item form asks for the entry to be stored.
    const QString index = control<QLabel>(*this, "IndexMenu")->text();
    QString target;
    switch (common::ContentKind(kind)) {
    case common::ContentKind::Address: target = project::EncodeReservedChars(textOf(*this, "EditURL")); break;
    case common::ContentKind::Picture: target = textOf(*this, "EditIma"); break;
    case common::ContentKind::Sound: target = textOf(*this, "editMP3"); break;
    case common::ContentKind::Video: target = textOf(*this, "editMP4"); break;
    case common::ContentKind::Embed: target = project::EncodeReservedChars(textOf(*this, "EditEmbed")); break;
    case common::ContentKind::Folder: target = textOf(*this, "EditCarpeta"); break;
    case common::ContentKind::File: target = textOf(*this, "editArquivos"); break;
    }
    // Seven values for columns 2 to 8 of DBMenu, in the order EtiquetasClick() reads them. The
    // fourth, the second file, is filled in below once the old rows are known.
    QStringList data = {textOf(*this, "EtiquetaEdit"), QString::number(kind), target, QString(),
                        QString::number(control<formkit::RadioGroup>(*this, "DestinoIframe")->itemIndex()),
                        QString::number(spin(*this, "ancho2")->value()),
                        QString::number(spin(*this, "alto2")->value())};
    auto &menu = m_book.grid("DBMenu");
    const QList<int> rows = m_book.itemRows("DBMenu", m_page, index.toInt());
    // The second file only for a sound or a video; another kind keeps what the row held.
    if (kind == int(common::ContentKind::Sound))
        data[3] = textOf(*this, "editOgg");
    else if (kind == int(common::ContentKind::Video))
        data[3] = textOf(*this, "editOGV");
    else if (!rows.isEmpty())
        data[3] = menu.cell(5, rows.first());
    m_book.storeItem("DBMenu", m_page, index.toInt(), data);
    auto &labels = *control<formkit::StringGrid>(*this, "Etiquetas");
    for (int row = 1; row <= MenuEntries; ++row)
        if (labels.cell(0, row) == index)
            labels.setCell(1, row, data[0]);
    return true;
}

// Swaps the numbers of two entries in DBMenu and their labels in the grid; the DBMenu rows stay
// where they are. Both places must hold a label, so an entry cannot be moved into an empty place
// or beyond rows 1 and 19.
void TPonTexImaW::moveEntry(int from, int to)
{
    auto &labels = *control<formkit::StringGrid>(*this, "Etiquetas");
    if (from < 1 || to < 1 || from > MenuEntries || to > MenuEntries || labels.cell(1, from).isEmpty() ||
        labels.cell(1, to).isEmpty())
        return;
    auto &menu = m_book.grid("DBMenu");
    const QString page = QString::number(m_page);
    const QString i = labels.cell(0, from), j = labels.cell(0, to);
    // Three passes to swap, say, 2 and 3: 2 becomes 999, 3 becomes 2, 999 becomes 3. Without the
    // parking number both entries would end up as 2. It lies beyond the 19 entry numbers, so it
    // meets no real one.
    for (int row = 1; row < menu.rowCount(); ++row)
        if (menu.cell(0, row) == page && menu.cell(1, row) == i)
            menu.setCell(1, row, texima::ParkedPage);
    for (int row = 1; row < menu.rowCount(); ++row)
        if (menu.cell(0, row) == page && menu.cell(1, row) == j)
            menu.setCell(1, row, i);
    for (int row = 1; row < menu.rowCount(); ++row)
        if (menu.cell(0, row) == page && menu.cell(1, row) == texima::ParkedPage)
            menu.setCell(1, row, j);
    const QString kept = labels.cell(1, from);
    labels.setCell(1, from, labels.cell(1, to));
    labels.setCell(1, to, kept);
    // The selection follows the moved entry, and EtiquetasClick() sets the number label to its new
    // place.
    labels.setCurrentCell(to, 0);
    EtiquetasClick();
}

void TPonTexImaW::SpeedButton2Click()
{
    const int r = control<formkit::StringGrid>(*this, "Etiquetas")->currentRow();
    // On row 1 this asks for row 0, which moveEntry() turns down; the button for moving down meets
    // the same limit at row 19.
    moveEntry(r, r - 1);
}

void TPonTexImaW::SpeedButton8Click()
{
    const int r = control<formkit::StringGrid>(*this, "Etiquetas")->currentRow();
    moveEntry(r, r + 1);
}

void TPonTexImaW::SpeedButton7Click()
{
    auto &labels = *control<formkit::StringGrid>(*this, "Etiquetas");
    const int r = labels.currentRow();
    if (r < 1)
        return;
    const QString d = labels.cell(0, r);
    // The question names the entry by number and label, for example "3.- Home"; declining leaves
    // it in place.
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("MBorraT")) +
                                              QLatin1Char(' ') + d + QStringLiteral(".- ") +
                                              labels.cell(1, r)))
        return;
    // deleteItem() numbers the later entries one lower, and the loop below moves their labels up
    // by the same one place.
    m_book.deleteItem("DBMenu", m_page, d.toInt());
    for (int row = d.toInt(); row < MenuEntries; ++row)
        labels.setCell(1, row, labels.cell(1, row + 1));
    labels.setCell(1, MenuEntries, QString());
    EtiquetasClick();
}

void TPonTexImaW::Alter1EscolleClick()
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJpgPng")))
        return;
    PickPicture(shell::MainFileDialog(QStringLiteral("AbreJpgPng")).fileName);
}

// Takes a copy of file, sizes the two boxes to the picture and sets the path last. A picture whose
// size cannot be read throws before a control is touched, so the old picture stays.
void TPonTexImaW::PickPicture(const QString &file)
{
    // A copy under a name no other picked picture has: two pictures of one
    // name never share a file in the project or the page.
    const QString copy = shell::CopyToPickedMedia(file);
    const QSize natural = QImageReader(copy).size();
    if (!natural.isValid())
        throw formkit::Error(shell::UiText(QStringLiteral("MErroImaxe")) + QLatin1Char('\n') + file);
    const auto fit = [](QSpinBox *box, int size) {
        // With a maximum of 5000 and a picture 800 wide, maximum and value both become 800. For a
        // picture of 6 pixels both stop at the box's minimum of 10.
        if (box->maximum() > size) {
            box->setMaximum(std::max(box->minimum(), size));
            box->setValue(size);
        } else {
            box->setValue(box->maximum());
        }
    };
    fit(spin(*this, "ancho01"), natural.width());
    fit(spin(*this, "alto01"), natural.height());
    // Setting the path runs Ima1Change(), which writes the picture's dimensions and weight.
    setText(*this, "Ima1", copy);
}

// Runs on every change of the path. An empty path or a file that is not there shows "0" in both
// labels and is no error, so an item whose picture was moved away can still be shown.
void TPonTexImaW::Ima1Change()
{
    auto *path = control<QLineEdit>(*this, "Ima1");
    if (path->text().isEmpty() || !QFileInfo::exists(path->text())) {
        path->setToolTip(QString());
        control<QLabel>(*this, "Detalles")->setText(Zero);
        control<QLabel>(*this, "peso")->setText(Zero);
        return;
    }
    const shell::ImageFileInfo info = shell::ImageInfo(path->text());
    control<QLabel>(*this, "Detalles")->setText(shell::DimensionText(info.width, info.height));
    control<QLabel>(*this, "peso")->setText(shell::WeightText(std::max<qint64>(0, info.size)));
    path->setToolTip(shell::FileNamePart(path->text()));
}

// Opens the image editor on the picture file itself, then takes over the new dimensions as limits
// for the size boxes. Without a picture there is nothing to edit.
void TPonTexImaW::Label10Click()
{
    const QString path = textOf(*this, "Ima1");
    if (path.isEmpty())
        return;
    shell::TEditaImaxeW edit(window());
    edit.prepare(path, control<QLabel>(*this, "Detalles")->text(), control<QLabel>(*this, "peso")->text());
    edit.showModal();
    // Read as a dimension text here, whatever its name: it goes into the dimensions label and is
    // parsed below.
    control<QLabel>(*this, "Detalles")->setText(shell::EditedImagePath);
    control<QLabel>(*this, "peso")->setText(shell::EditedImageSize);
    // The picture file changed under its name: the watch cannot see it.
    shell::MarkProjectUnsaved();
    const QString size = shell::EditedImagePath;
    // "640 X 480 px" splits at the X into 640 and 480 once " px" and the blanks are gone. A text
    // without an X leaves the boxes alone.
    const int x = size.indexOf(QLatin1Char('X'));
    if (x < 0)
        return;
    const int width = size.left(x).trimmed().toInt();
    const int height = QString(size.mid(x + 1)).remove(QStringLiteral(" px")).trimmed().toInt();
    if (width <= 0 || height <= 0)
        return;
    for (const auto &[name, limit] : {std::pair{"ancho01", width}, std::pair{"alto01", height}}) {
        auto *box = spin(*this, name);
        // Only ever lowers the value: with a limit of 640, 790 becomes 640 but 300 stays 300. The
        // maximum then takes the new limit in either direction.
        if (box->value() > limit)
            box->setValue(limit);
        box->setMaximum(std::max(box->minimum(), limit));
    }
}

// Flips each of the five boxes by itself, so a mixed choice becomes its mirror image and not all
// on or all off.
void TPonTexImaW::engade14Click()
{
    for (const char *name : {"b_accaudio", "b_accfont", "b_acctype", "b_acctrans", "b_acc"})
        check(*this, name, !checked(*this, name));
}

// Writes the page in an order that lets failures stop early: room in the grids, then the text
// file, then the record, the page table, the items and the aids. Until the file is written this
// method has changed no grid.
void TPonTexImaW::PalabraAceptarClick()
{
    // A full grid refuses the page before anything is written.
    for (const texima::TagKindInfo &info : texima::TagKinds)
        if (hasContent(info.kind) && m_book.itemRows(info.grid, m_page, current(info.kind)).isEmpty() &&
            m_book.freeRow(info.grid) < 0)
            throw formkit::Error(shell::UiText(QStringLiteral("TexImaChea")));
    auto &records = m_book.records();
    QString file = records.cell(0, m_page);
    if (file.isEmpty()) {
        // The folder's name is joined straight on, so ProgramFolder is expected to end in a
        // separator.
        const QString folder = shell::ProgramFolder + QStringLiteral("Temp");
        QDir().mkpath(folder);
        file = folder + QLatin1Char('/') + texima::FreeTextFileName(records, m_page);
    }
    // A text that cannot be stored would be lost without a word: the author is
    // told and the dialog stays open with the text.
    if (!m_frame->RichEnunciado->saveRtfFile(file))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + file);
    // Recorded only after the save went well, so a record does not point to a file that was never
    // written.
    records.setCell(0, m_page, file);
    control<QLabel>(*this, "arquivoRTF")->setText(file);
    records.setCell(1, m_page, choiceCode(*this, {"Al0", "Al1", "Al2", "Al3"}));
    records.setCell(2, m_page, boolText(checked(*this, "PanelCheckBarra")));
    records.setCell(3, m_page, boolText(checked(*this, "ponNegrita")));
    records.setCell(4, m_page, boolText(checked(*this, "MenuDes")));
    auto &pages = m_book.pageTable();
    pages.setCell(1, m_page, textOf(*this, "descri"));
    pages.setCell(2, m_page, texima::PageSummary(m_frame->RichEnunciado->toPlainText()));
    // Stores the one current item of each kind; the others went into the grid when the author
    // stepped away from them.
    for (const texima::TagKindInfo &info : texima::TagKinds) {
        if (!hasContent(info.kind))
            continue;
        QStringList data = itemData(info.kind);
        // A new link title or tooltip text is kept as typed.
        const bool isNew = m_book.itemRows(info.grid, m_page, current(info.kind)).isEmpty();
        // isNew has to be asked before storeItem() makes the row. For a new item the typed text
        // replaces the trimmed one from itemData(): the title is the link's second value, the
        // tooltip's text its only one.
        if (isNew && info.kind == TagKind::Link)
            data[1] = textOf(*this, "AltUrl");
        if (isNew && info.kind == TagKind::Tooltip)
            data[0] = textOf(*this, "TextToolTip");
        // Needs at most one free row per grid, which the check at the top made sure of, so this
        // does not throw for want of room.
        m_book.storeItem(info.grid, m_page, current(info.kind), data);
    }
    const char *aids[] = {"b_accaudio", "b_accfont", "b_acctype", "b_acctrans", "b_acc"};
    for (int k = 0; k < 5; ++k)
        m_book.aids().setCell(k, m_page, boolText(checked(*this, aids[k])));
    // Drops the copy, so the deletions made in this dialog are kept.
    m_beforeDeletion.clear();
    closeForm(QDialog::Accepted);
}

void TPonTexImaW::PalabraCancelarClick()
{
    closeRequested();
}

void TPonTexImaW::closeRequested()
{
    // The page's file keeps its old tags: the grids go back to what they held
    // before the first deletion, so tags and items still agree.
    for (const auto &[name, rows] : m_beforeDeletion) {
        // The Latin-1 bytes are a temporary that lives to the end of this statement, long enough
        // for the lookup.
        auto &table = m_book.grid(name.toLatin1().constData());
        // The copy is written over the grid cell by cell, empty cells included, so rows stored
        // since it was made go too. The loop stays within the grid's present row count.
        for (int row = 0; row < int(rows.size()) && row < table.rowCount(); ++row)
            for (int column = 0; column < rows[row].size(); ++column)
                table.setCell(column, row, rows[row][column]);
    }
    m_beforeDeletion.clear();
    // The text file is written on accept only, so edits to the text end with the dialog here.
    closeForm(QDialog::Rejected);
}

} // namespace pages
