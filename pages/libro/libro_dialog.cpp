/*
 * Edits one page of the book in a modal form and writes it back to the editor's grids. The
 * constructor builds the widgets, sets the picture size limits from the book and then loads the
 * page's record; accepting reads the widgets into a new record, stores the text file and only then
 * writes the row. The widgets' object names are what ties these phases together, so a name changed
 * where it is built has to change where it is filled and collected too. Cancelling closes the form
 * without touching the grids.
 */
#include "libro_dialog.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "libro_editor.h"
#include "shell/dialog_drag.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/statement_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pages {

using formkit::Kind;

namespace {

// Entry k - 1 belongs to picture k. The button names follow no rule that could be computed, so
// this table and the next must keep the picture order and hold PictureCount entries each.
const char *const picturePicks[] = {"Alter1Escolle", "SpeedButton1", "SpeedButton2",
                                    "SpeedButton3",  "SpeedButton4", "SpeedButton18"};
const char *const pictureClears[] = {"SpeedButton6", "SpeedButton7",  "SpeedButton8",
                                     "SpeedButton9", "SpeedButton10", "SpeedButton11"};
// Sound n: pick MP3, pick Ogg, clear MP3, clear Ogg.
const char *const soundButtons[][4] = {
    {"ImaxenVEscolle7", "ImaxenVEscolle8", "SpeedButton26", "SpeedButton27"},
    {"ImaxenVEscolle9", "ImaxenVEscolle10", "SpeedButton29", "SpeedButton28"},
    {"ImaxenVEscolle11", "ImaxenVEscolle12", "SpeedButton31", "SpeedButton30"},
    {"ImaxenVEscolle13", "ImaxenVEscolle14", "SpeedButton33", "SpeedButton32"},
    {"ImaxenVEscolle15", "ImaxenVEscolle16", "SpeedButton35", "SpeedButton34"},
    {"ImaxenVEscolle17", "ImaxenVEscolle18", "SpeedButton37", "SpeedButton36"},
    {"ImaxenVEscolle19", "ImaxenVEscolle22", "SpeedButton39", "SpeedButton38"},
    {"ImaxenVEscolle20", "ImaxenVEscolle21", "SpeedButton41", "SpeedButton40"},
    {"ImaxenVEscolle23", "ImaxenVEscolle24", "SpeedButton43", "SpeedButton42"},
    {"ImaxenVEscolle25", "ImaxenVEscolle26", "SpeedButton45", "SpeedButton44"},
    {"ImaxenVEscolle27", "ImaxenVEscolle28", "SpeedButton47", "SpeedButton46"},
    {"ImaxenVEscolle29", "ImaxenVEscolle30", "SpeedButton49", "SpeedButton48"},
};

// Two digits with a leading zero, 3 giving 03, for the picture size spins such as ancho03. The
// function named adds its number without padding, as in Ima3; swapping the two makes a lookup
// miss.
QString n2(int k)
{
    return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

QString named(const char *stem, int k)
{
    return QString::fromLatin1(stem) + QString::number(k);
}

// A heading above a column of lines alike, in the language's text of key.
void addHeading(QGridLayout *grid, int column, const char *key)
{
    auto *heading = new QLabel(grid->parentWidget());
    shell::SetTextKey(heading, QString::fromLatin1(key));
    // Row 0 is kept for headings, so callers put line k in grid row k.
    grid->addWidget(heading, 0, column);
}

} // namespace

// row counts from zero and is shown as row + 1. The editor is used again on accepting, so it must
// outlive the dialog.
TPonLibroW::TPonLibroW(TMLibroW &editor, int row)
    : shell::ModalForm(QStringLiteral("PonLibroW"), editor.window())
    , m_editor(editor)
    , m_row(row)
{
    // Everything after build finds its widgets by name, so it has to run first. The captions below
    // are set after TranslateForms so that they have the last word.
    build();
    shell::TranslateForms();
    find<QLabel>(QStringLiteral("LabelNumero"))->setText(QString::number(row + 1));
    find<QLabel>(QStringLiteral("Label13"))->setText(shell::UiText(QStringLiteral("Paxina")));
    // The group's own name heads other groups elsewhere; this one is the page's background.
    shell::SetTextKey(find<QGroupBox>(QStringLiteral("GroupBox3")), QStringLiteral("Fondo"));

    // The size spins start from the book's page size; a stored picture brings its own.
    auto *bookWidth = editor.find<QSpinBox>(QStringLiteral("anchoPaxina"));
    auto *bookHeight = editor.find<QSpinBox>(QStringLiteral("AltoPaxina"));
    for (int k = 1; k <= libro::PictureCount; ++k) {
        auto *width = find<QSpinBox>(QStringLiteral("ancho") + n2(k));
        auto *height = find<QSpinBox>(QStringLiteral("alto") + n2(k));
        // The limit is set before the value because a spin box clamps to its present range, which
        // build left at 10 to 1500. A book page of 800 by 600 starts the pictures at 760 by 550.
        width->setMaximum(bookWidth->maximum());
        width->setValue(bookWidth->value() - 40);
        height->setMaximum(bookHeight->maximum());
        height->setValue(bookHeight->value() - 50);
    }
    // Runs after the spins are prepared, so a stored size replaces the start value but is clamped
    // to the book's maximum. If the page's text file exists and cannot be read, the error leaves
    // the constructor and no dialog opens.
    fill(libro::ReadBookPage(editor.grids(), row));
    // A book without running headers has no switch to offer.
    if (!editor.find<QCheckBox>(QStringLiteral("Cabeceira"))->isChecked()) {
        // Cabeceira names a box in the editor and another in this form; the object find is called
        // on decides which one is meant. The box is only hidden, so its state is still filled and
        // collected.
        find<QWidget>(QStringLiteral("Cabeceira"))->hide();
        find<QWidget>(QStringLiteral("Image4"))->hide();
    }
    // build hides the text and the tabs, and fill leaves the blank box unticked as it was, so
    // toggled is not emitted; without this call both would stay hidden.
    ShowPageKind();
    // The keys typed next go into the page's text.
    m_frame->RichEnunciado->setFocus(Qt::OtherFocusReason);
}

// Creates the widgets with provisional values and connects the buttons; nothing of the page's
// record is read here. Qt parents own the widgets, so the pointers captured by the button handlers
// last as long as the form.
void TPonLibroW::build()
{
    // The window loses its title bar, so the banner added below is the handle for dragging it. The
    // flag is changed before the window is shown, because Qt hides a window whose flags change.
    if (window())
        window()->setWindowFlag(Qt::FramelessWindowHint);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = add<QFrame>(QStringLiteral("Panel1"), this);
    panel->setFrameShape(QFrame::Box);
    outer->addWidget(panel);
    auto *grid = new QGridLayout(panel);

    auto *handle = shell::AddDragBanner(*this, QStringLiteral("Cabe"), panel, 1000,
                                        m_editor.window());
    grid->addWidget(handle, 0, 0, 1, 2);

    // Page settings.
    auto *settings = add<QGroupBox>(QStringLiteral("GroupBox2"), panel);
    auto *sg = new QGridLayout(settings);
    sg->addWidget(add<QLabel>(QStringLiteral("Label13"), settings), 0, 0);
    auto *number = add<QLabel>(QStringLiteral("LabelNumero"), settings);
    number->setText(QStringLiteral("00"));
    sg->addWidget(number, 0, 1);
    auto *blank = add<QCheckBox>(QStringLiteral("PaxinaB"), settings);
    // Ticked, the page shows neither text nor media: its own caption says so.
    shell::SetTextKey(blank, QStringLiteral("LibroPaxinaBranco"));
    sg->addWidget(blank, 1, 0, 1, 2);
    auto *header = add<QCheckBox>(QStringLiteral("Cabeceira"), settings);
    // Ticked means the page shows no running header.
    header->setText(QStringLiteral("Cabeceira"));
    QFont struck = header->font();
    struck.setStrikeOut(true);
    header->setFont(struck);
    sg->addWidget(header, 2, 0);
    auto *headerPicture = add<formkit::ImageView>(QStringLiteral("Image4"), Kind::Image, settings);
    sg->addWidget(headerPicture, 2, 1);
    auto *back = add<QGroupBox>(QStringLiteral("GroupBox3"), settings);
    auto *bg = new QGridLayout(back);
    auto *own = add<QCheckBox>(QStringLiteral("haiFondo"), back);
    shell::SetTextKey(own, QStringLiteral("LibroFondoPropio"));
    bg->addWidget(own, 0, 0, 1, 3);
    auto *backPath = add<QLineEdit>(QStringLiteral("FondoPaxina"), back);
    backPath->setReadOnly(true);
    shell::SetHintKey(backPath, QStringLiteral("ServImaxeFondo"));
    bg->addWidget(backPath, 1, 0);
    auto *backPick = add<formkit::SpeedButton>(QStringLiteral("SpeedButton16"), back);
    backPick->setText(QStringLiteral("…"));
    bg->addWidget(backPick, 1, 1);
    auto *backClear = add<formkit::SpeedButton>(QStringLiteral("SpeedButton17"), back);
    backClear->setText(QStringLiteral("✖"));
    bg->addWidget(backClear, 1, 2);
    auto *position = add<QComboBox>(QStringLiteral("backPositionPaxina"), back);
    // The stylesheet's values, each shown in the teacher's words.
    shell::OfferValues(position, {"bottom", "center", "inherit", "left", "right", "top"});
    // No choice until fill sets one. Pages store the index and not the word, so changing the order
    // of the values would change the meaning of stored pages; center, second in the list, is index
    // 1, which fill uses for an empty cell.
    position->setCurrentIndex(-1);
    shell::SetHintKey(position, QStringLiteral("EWPosicion"));
    bg->addWidget(position, 2, 0);
    auto *repeat = add<QComboBox>(QStringLiteral("backRepeatPaxina"), back);
    shell::OfferValues(repeat, {"inherit", "no-repeat", "repeat", "repeat-x", "repeat-y"});
    repeat->setCurrentIndex(-1);
    shell::SetHintKey(repeat, QStringLiteral("HaiRepeat"));
    bg->addWidget(repeat, 2, 1, 1, 2);
    auto *colour = add<formkit::ColorButton>(QStringLiteral("ColorPaxina"), back);
    colour->setButtonColor(0xFFFFFF);
    shell::SetHintKey(colour, QStringLiteral("CkBGColor"));
    bg->addWidget(colour, 3, 0);
    sg->addWidget(back, 3, 0, 1, 2);
    grid->addWidget(settings, 1, 0, Qt::AlignTop);

    // The page text.
    auto *text = add<QGroupBox>(QStringLiteral("TextoGr"), panel);
    text->hide();
    auto *tl = new QVBoxLayout(text);
    auto *statement = add<QGroupBox>(QStringLiteral("GroupEnunciado"), text);
    auto *stl = new QVBoxLayout(statement);
    m_frame = new shell::TKMemoFrame(statement);
    m_frame->setObjectName(QStringLiteral("PageTextFrame"));
    stl->addWidget(m_frame);
    m_frame->RichEnunciado->setStyleSheet(QStringLiteral("QTextEdit { background: #F9FFE1; }"));
    m_frame->FonteEnunciado->hide();
    m_frame->SpeedButton19->hide();
    tl->addWidget(statement, 1);
    auto *alignPanel = add<QFrame>(QStringLiteral("Panel8"), text);
    auto *al = new QHBoxLayout(alignPanel);
    const char *const alignCaptions[] = {"◧", "◨", "◫", "▤"};
    for (int i = 0; i < 4; ++i) {
        auto *option = add<QRadioButton>(named("Al", i), alignPanel);
        option->setText(QString::fromUtf8(alignCaptions[i]));
        // The option's number is what the page stores. The last one, Al3, starts ticked and stays
        // so when the stored alignment is empty or out of range.
        option->setChecked(i == 3);
        al->addWidget(option);
    }
    tl->addWidget(alignPanel);
    // Kept out of sight: this label holds the path of the page's text file between loadText,
    // collect and accepting. Empty means that the page has no file yet.
    auto *file = add<QLabel>(QStringLiteral("arquivoRTF"), text);
    file->hide();
    grid->addWidget(text, 1, 1);

    // The media tabs.
    auto *tabs = add<QTabWidget>(QStringLiteral("PageControl1"), Kind::Other, panel);
    tabs->hide();
    // Adds a tab and returns its layout; callers get the page widget back through parentWidget,
    // since the layout is installed on that page.
    auto tab = [&](const char *name, const QString &caption) {
        auto *page = add<formkit::TabSheet>(QString::fromLatin1(name), Kind::TabSheet, tabs);
        tabs->addTab(page, caption);
        return new QGridLayout(page);
    };
    QGridLayout *pictures = tab("_01imaxes", QStringLiteral("[*1]…[*6]"));
    addHeading(pictures, 4, "Ancho");
    addHeading(pictures, 5, "alto");
    addHeading(pictures, 7, "EncruAltImaxe");
    for (int k = 1; k <= libro::PictureCount; ++k) {
        QWidget *page = pictures->parentWidget();
        const int r = k - 1; // the line under the headings is k
        auto *marker = new QLabel(QStringLiteral("[*%1]").arg(k), page);
        pictures->addWidget(marker, k, 0);
        auto *path = add<QLineEdit>(named("Ima", k), page);
        path->setReadOnly(true);
        pictures->addWidget(path, k, 1);
        auto *pick = add<formkit::SpeedButton>(QString::fromLatin1(picturePicks[r]), page);
        pick->setText(QStringLiteral("…"));
        pictures->addWidget(pick, k, 2);
        auto *clear = add<formkit::SpeedButton>(QString::fromLatin1(pictureClears[r]), page);
        clear->setText(QStringLiteral("✖"));
        pictures->addWidget(clear, k, 3);
        auto *width = add<QSpinBox>(QStringLiteral("ancho") + n2(k), page);
        // Provisional numbers: the constructor replaces the maximum and the value with ones taken
        // from the book's page size.
        width->setRange(10, 1500);
        width->setValue(790);
        shell::SetHintKey(width, QStringLiteral("Ancho"));
        pictures->addWidget(width, k, 4);
        auto *height = add<QSpinBox>(QStringLiteral("alto") + n2(k), page);
        height->setRange(10, 1500);
        height->setValue(450);
        shell::SetHintKey(height, QStringLiteral("alto"));
        pictures->addWidget(height, k, 5);
        // Radio buttons exclude each other among siblings of one parent, so each picture's three
        // options need a frame of their own; placed on the page itself, choosing a side for
        // picture 2 would untick picture 1. The names are letter plus number, as in D2.
        auto *place = new QFrame(page);
        auto *pl = new QHBoxLayout(place);
        pl->setContentsMargins(0, 0, 0, 0);
        const std::pair<const char *, const char *> sides[] = {
            {"I", "Esquerda"}, {"D", "Dereita"}, {"C", "TestCentro"}};
        for (const auto &[side, key] : sides) {
            auto *option = add<QRadioButton>(named(side, k), place);
            shell::SetTextKey(option, QString::fromLatin1(key));
            option->setChecked(side[0] == 'C');
            pl->addWidget(option);
        }
        pictures->addWidget(place, k, 6);
        auto *alt = add<QPlainTextEdit>(named("Alttxt", k), page);
        alt->setFixedHeight(36);
        shell::SetHintKey(alt, QStringLiteral("EncruAltImaxe"));
        pictures->addWidget(alt, k, 7);
        // k is captured by value because the click comes after the loop has ended. A cancelled
        // dialog changes nothing.
        onClick(pick, [this, k] {
            if (shell::RunMainFileDialog(QStringLiteral("AbreJpgPng")))
                PickPicture(k, shell::MainFileDialog(QStringLiteral("AbreJpgPng")).fileName);
        });
        onClick(clear, [path] { path->clear(); });
    }

    QGridLayout *embed = tab("Embed", QStringLiteral("[*E]"));
    auto *code = add<QPlainTextEdit>(QStringLiteral("Memo1"), embed->parentWidget());
    shell::SetHintKey(code, QStringLiteral("Codigo"));
    QLabel *codeCaption =
        shell::KeyedLabel(QStringLiteral("Codigo"), QStringLiteral("Codigo"), embed->parentWidget());
    codeCaption->setBuddy(code);
    embed->addWidget(codeCaption, 0, 0);
    embed->addWidget(code, 1, 0);
    auto *clearCode = add<formkit::SpeedButton>(QStringLiteral("SpeedButton12"), embed->parentWidget());
    clearCode->setText(QStringLiteral("✖"));
    embed->addWidget(clearCode, 1, 1, Qt::AlignTop);
    onClick(clearCode, [code] { code->clear(); });

    // Set on the first pass, at n = 1, and again at n = 7 when the second tab begins, so the loop
    // body always has a layout.
    QGridLayout *sounds = nullptr;
    for (int n = 1; n <= libro::SoundCount; ++n) {
        if (n == 1 || n == 7) {
            sounds = tab(n == 1 ? "SSonV" : "_01SSonV",
                         n == 1 ? QStringLiteral("[*S1]…[*S6]") : QStringLiteral("[*S7]…[*S12]"));
            addHeading(sounds, 1, "checkMP3");
            addHeading(sounds, 4, "checkOGA");
        }
        QWidget *page = sounds->parentWidget();
        // Each tab starts again under its headings: sound 6 lands in row 6, sound 7 in row 1,
        // sound 8 in row 2.
        const int r = (n - 1) % 6 + 1;
        sounds->addWidget(new QLabel(QStringLiteral("[*S%1]").arg(n), page), r, 0);
        const char *const *buttons = soundButtons[n - 1];
        // Each kind takes three columns, path, pick and clear: MP3 fills 1 to 3 and Ogg 4 to 6,
        // under the headings at 1 and 4. After both, column is 7, where the player choice goes.
        int column = 1;
        for (const char *kind : {"mp3", "ogg"}) {
            auto *edit = add<QLineEdit>(QString::fromLatin1(kind) + QStringLiteral("Text") +
                                            QString::number(n),
                                        page);
            edit->setReadOnly(true);
            shell::SetHintKey(edit, QString::fromLatin1(kind[0] == 'm' ? "checkMP3" : "checkOGA"));
            sounds->addWidget(edit, r, column++);
            // The first letter of kind picks the entry in soundButtons, 0 or 1 for picking and 2
            // or 3 for clearing; sound 2 in Ogg gets ImaxenVEscolle10 and SpeedButton28.
            auto *pick = add<formkit::SpeedButton>(
                QString::fromLatin1(buttons[kind[0] == 'm' ? 0 : 1]), page);
            pick->setText(QString::fromLatin1(kind));
            sounds->addWidget(pick, r, column++);
            auto *clear = add<formkit::SpeedButton>(
                QString::fromLatin1(buttons[kind[0] == 'm' ? 2 : 3]), page);
            clear->setText(QStringLiteral("✖"));
            sounds->addWidget(clear, r, column++);
            // kind points to a string literal, so the captured pointer remains valid after the
            // loop.
            onClick(pick, [kind, edit] { shell::PickSoundFile(QString::fromLatin1(kind), edit); });
            onClick(clear, [edit] { edit->clear(); });
        }
        // One frame per sound keeps its two options exclusive of each other only. They are
        // numbered 2n - 1 and 2n, so sound 3 has RadioButton5 and RadioButton6; the odd one is the
        // start value and the even one is what collect stores as 0.
        auto *pair = new QFrame(page);
        auto *pl = new QHBoxLayout(pair);
        pl->setContentsMargins(0, 0, 0, 0);
        auto *button = add<QRadioButton>(named("RadioButton", 2 * n - 1), pair);
        button->setText(QStringLiteral("▶"));
        button->setChecked(true);
        pl->addWidget(button);
        auto *player = add<QRadioButton>(named("RadioButton", 2 * n), pair);
        player->setText(QStringLiteral("▶ ■ ─●─"));
        pl->addWidget(player);
        sounds->addWidget(pair, r, column);
    }

    QGridLayout *video = tab("Video", QStringLiteral("[*V1]"));
    {
        QWidget *page = video->parentWidget();
        auto *mp4 = add<QLineEdit>(QStringLiteral("mp4"), page);
        mp4->setReadOnly(true);
        shell::SetHintKey(mp4, QStringLiteral("checkMP4"));
        video->addWidget(mp4, 0, 0);
        auto *pickMp4 = add<formkit::SpeedButton>(QStringLiteral("ImaxenVEscolle31"), page);
        pickMp4->setText(QStringLiteral("mp4"));
        video->addWidget(pickMp4, 0, 1);
        auto *ogv = add<QLineEdit>(QStringLiteral("oggVideo"), page);
        ogv->setReadOnly(true);
        shell::SetHintKey(ogv, QStringLiteral("checkOGV"));
        video->addWidget(ogv, 1, 0);
        auto *pickOgv = add<formkit::SpeedButton>(QStringLiteral("ImaxenVEscolle32"), page);
        pickOgv->setText(QStringLiteral("ogv"));
        video->addWidget(pickOgv, 1, 1);
        auto *clear = add<formkit::SpeedButton>(QStringLiteral("SpeedButton24"), page);
        clear->setText(QStringLiteral("✖"));
        video->addWidget(clear, 0, 2, 2, 1);
        auto *width = add<QSpinBox>(QStringLiteral("anchoVideo"), page);
        width->setRange(10, 1500);
        // 400 by 300 remains when the stored page gives no video size; fill sets each side only if
        // it has text.
        width->setValue(400);
        auto *height = add<QSpinBox>(QStringLiteral("altoVideo"), page);
        height->setRange(10, 1500);
        height->setValue(300);
        // The video's size, each box after its caption, kept to its own width.
        auto *size = new QHBoxLayout;
        for (const auto &[spin, key] : {std::pair{width, "Ancho"}, std::pair{height, "alto"}}) {
            auto *caption = new QLabel(page);
            shell::SetTextKey(caption, QString::fromLatin1(key));
            caption->setBuddy(spin);
            size->addWidget(caption);
            size->addWidget(spin);
        }
        size->addStretch();
        video->addLayout(size, 2, 0);
        // Copied into the working folder under a free name, as every other medium.
        onClick(pickMp4, [mp4] { shell::PickVideoFile(QStringLiteral("mp4"), mp4); });
        onClick(pickOgv, [ogv] { shell::PickVideoFile(QStringLiteral("ogv"), ogv); });
        onClick(clear, [mp4, ogv] {
            mp4->clear();
            ogv->clear();
        });
    }

    QGridLayout *links = tab("Ligazon", QStringLiteral("[*L1]…[*/L7]"));
    addHeading(links, 3, "Ancho");
    addHeading(links, 4, "alto");
    for (int n = 1; n <= libro::LinkCount; ++n) {
        QWidget *page = links->parentWidget();
        const int r = n;
        links->addWidget(new QLabel(QStringLiteral("[*L%1] [*/L%1]").arg(n), page), r, 0);
        links->addWidget(add<QLineEdit>(named("liga", n), page), r, 1);
        auto *popup = add<QCheckBox>(named("Lpopup", n), page);
        popup->setText(QStringLiteral("⧉"));
        // Ticked, 790 and 450 are the values a link without an address shows, because fill skips
        // such lines.
        popup->setChecked(true);
        links->addWidget(popup, r, 2);
        auto *width = add<QSpinBox>(named("anchoLiga", n), page);
        width->setRange(10, 1500);
        width->setValue(790);
        shell::SetHintKey(width, QStringLiteral("Ancho"));
        links->addWidget(width, r, 3);
        auto *height = add<QSpinBox>(named("altoLiga", n), page);
        height->setRange(10, 1500);
        height->setValue(450);
        shell::SetHintKey(height, QStringLiteral("alto"));
        links->addWidget(height, r, 4);
    }
    // The lines of each tab stay together under their headings; what is
    // left of the page's height goes below them.
    for (int page = 0; page < tabs->count(); ++page)
        if (auto *lines = qobject_cast<QGridLayout *>(tabs->widget(page)->layout()))
            lines->setRowStretch(lines->rowCount(), 1);
    grid->addWidget(tabs, 2, 0, 1, 2);

    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, 3, 0, 1, 2);
    onClick(foot.accept, &TPonLibroW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonLibroW::PalabraCancelarClick);
    onClick(backPick, [backPath] {
        // Copied like the page's other media, so that two backgrounds of one
        // name never share a file.
        shell::PickMediaFile(QStringLiteral("AbreVarios"), backPath);
    });
    onClick(backClear, [backPath] { backPath->clear(); });
    connect(blank, &QCheckBox::toggled, this, [this] { formkit::guarded([this] { ShowPageKind(); }); });
}

// Only visibility changes: text and media stay in their widgets while the page is marked blank, so
// unticking the box before accepting brings them back.
void TPonLibroW::ShowPageKind()
{
    const bool blank = find<QCheckBox>(QStringLiteral("PaxinaB"))->isChecked();
    find<QWidget>(QStringLiteral("TextoGr"))->setVisible(!blank);
    find<QWidget>(QStringLiteral("PageControl1"))->setVisible(!blank);
}

// The path is remembered before the tests, so a page whose file is missing opens empty and is
// saved under the same path again.
void TPonLibroW::loadText(const QString &path)
{
    find<QLabel>(QStringLiteral("arquivoRTF"))->setText(path);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // A file that exists but cannot be read must stop the dialog: going on with an empty text
    // would let accepting overwrite it.
    if (!m_frame->RichEnunciado->loadRtfFile(path))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + path);
}

// Puts a stored record into the widgets, in several places replacing a start value only where the
// record has one. Numbers arrive as text; toInt gives 0 for what is no number, and the spins raise
// that to their minimum.
void TPonLibroW::fill(const libro::BookPage &page)
{
    loadText(page.textFile);
    find<QPlainTextEdit>(QStringLiteral("Memo1"))->setPlainText(page.embed);
    for (int k = 1; k <= libro::PictureCount; ++k) {
        const libro::BookPicture &picture = page.pictures[k - 1];
        find<QPlainTextEdit>(named("Alttxt", k))->setPlainText(picture.alt);
        // Without a picture the stored size is ignored, or an empty one would become 0 and end as
        // 10 instead of the size taken from the book.
        if (!picture.path.isEmpty()) {
            find<QLineEdit>(named("Ima", k))->setText(picture.path);
            find<QSpinBox>(QStringLiteral("ancho") + n2(k))->setValue(picture.width.toInt());
            find<QSpinBox>(QStringLiteral("alto") + n2(k))->setValue(picture.height.toInt());
        }
        const QString &side = picture.placement;
        // Other texts, an empty one included, leave the centre option ticked as build set it.
        if (side == QLatin1String("I") || side == QLatin1String("D") || side == QLatin1String("C"))
            find<QRadioButton>(side + QString::number(k))->setChecked(true);
    }
    const int align = page.align.toInt();
    // The length test keeps out an empty cell, whose toInt is 0 and would choose Al0. A stored 2
    // ticks Al2.
    if (page.align.size() == 1 && align >= 0 && align <= 3)
        find<QRadioButton>(named("Al", align))->setChecked(true);
    find<QLineEdit>(QStringLiteral("FondoPaxina"))->setText(page.background);
    find<QComboBox>(QStringLiteral("backPositionPaxina"))
        ->setCurrentIndex(page.backPosition.isEmpty() ? 1 : page.backPosition.toInt());
    find<QComboBox>(QStringLiteral("backRepeatPaxina"))
        ->setCurrentIndex(page.backRepeat.isEmpty() ? 1 : page.backRepeat.toInt());
    if (!page.backColor.isEmpty())
        find<formkit::ColorButton>(QStringLiteral("ColorPaxina"))
            ->setButtonColor(libro::ColorFromCellText(page.backColor));
    // Only the text 0 unticks the box; an empty value ticks it, so the page then shows no running
    // header.
    find<QCheckBox>(QStringLiteral("Cabeceira"))->setChecked(page.noHeader != QLatin1String("0"));
    find<QCheckBox>(QStringLiteral("haiFondo"))->setChecked(page.ownBackground);
    for (int n = 1; n <= libro::SoundCount; ++n) {
        const libro::BookSound &sound = page.sounds[n - 1];
        find<QLineEdit>(named("mp3Text", n))->setText(sound.mp3);
        find<QLineEdit>(named("oggText", n))->setText(sound.ogg);
        if (sound.show == QLatin1String("0"))
            find<QRadioButton>(named("RadioButton", 2 * n))->setChecked(true);
    }
    find<QLineEdit>(QStringLiteral("mp4"))->setText(page.mp4);
    find<QLineEdit>(QStringLiteral("oggVideo"))->setText(page.ogv);
    if (!page.videoWidth.isEmpty())
        find<QSpinBox>(QStringLiteral("anchoVideo"))->setValue(page.videoWidth.toInt());
    if (!page.videoHeight.isEmpty())
        find<QSpinBox>(QStringLiteral("altoVideo"))->setValue(page.videoHeight.toInt());
    for (int n = 1; n <= libro::LinkCount; ++n) {
        const libro::BookLink &link = page.links[n - 1];
        if (link.url.isEmpty())
            continue;
        find<QLineEdit>(named("liga", n))->setText(link.url);
        find<QCheckBox>(named("Lpopup", n))->setChecked(link.popup);
        find<QSpinBox>(named("anchoLiga", n))->setValue(link.width.toInt());
        find<QSpinBox>(named("altoLiga", n))->setValue(link.height.toInt());
    }
    for (const QString &name : {QStringLiteral("mp4"), QStringLiteral("oggVideo")})
        if (auto *edit = find<QLineEdit>(name); !edit->text().isEmpty())
            edit->setToolTip(shell::FileNamePart(edit->text()));
    // Every page opens with its text box, a new one too (the key typed on
    // its row is the first of its text); ticking the box makes it blank.
    find<QCheckBox>(QStringLiteral("PaxinaB"))->setChecked(false);
}

// The counterpart of fill, reading the same widgets under the same names. Widths and heights are
// written even for a picture, video or link left empty. It changes no widget and checks nothing.
libro::BookPage TPonLibroW::collect() const
{
    libro::BookPage page;
    page.textFile = find<QLabel>(QStringLiteral("arquivoRTF"))->text();
    page.embed = find<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText();
    for (int k = 1; k <= libro::PictureCount; ++k) {
        libro::BookPicture &picture = page.pictures[k - 1];
        picture.path = find<QLineEdit>(named("Ima", k))->text();
        picture.width = QString::number(find<QSpinBox>(QStringLiteral("ancho") + n2(k))->value());
        picture.height = QString::number(find<QSpinBox>(QStringLiteral("alto") + n2(k))->value());
        // The letter in the button's name is itself the stored value: D2 ticked gives D for
        // picture 2.
        for (const char *side : {"I", "D", "C"})
            if (find<QRadioButton>(named(side, k))->isChecked())
                picture.placement = QString::fromLatin1(side);
        picture.alt = find<QPlainTextEdit>(named("Alttxt", k))->toPlainText();
    }
    for (int i = 0; i < 4; ++i)
        if (find<QRadioButton>(named("Al", i))->isChecked())
            page.align = QString::number(i);
    page.background = find<QLineEdit>(QStringLiteral("FondoPaxina"))->text();
    page.backPosition =
        QString::number(find<QComboBox>(QStringLiteral("backPositionPaxina"))->currentIndex());
    page.backRepeat =
        QString::number(find<QComboBox>(QStringLiteral("backRepeatPaxina"))->currentIndex());
    page.backColor = libro::ColorCellText(
        find<formkit::ColorButton>(QStringLiteral("ColorPaxina"))->buttonColor());
    page.noHeader = find<QCheckBox>(QStringLiteral("Cabeceira"))->isChecked() ? QStringLiteral("1")
                                                                              : QStringLiteral("0");
    page.ownBackground = find<QCheckBox>(QStringLiteral("haiFondo"))->isChecked();
    for (int n = 1; n <= libro::SoundCount; ++n) {
        libro::BookSound &sound = page.sounds[n - 1];
        sound.mp3 = find<QLineEdit>(named("mp3Text", n))->text();
        sound.ogg = find<QLineEdit>(named("oggText", n))->text();
        // Tests the even button: for sound 3, RadioButton6 ticked gives 0 and otherwise 1.
        sound.show = find<QRadioButton>(named("RadioButton", 2 * n))->isChecked()
                         ? QStringLiteral("0")
                         : QStringLiteral("1");
    }
    page.mp4 = find<QLineEdit>(QStringLiteral("mp4"))->text();
    page.ogv = find<QLineEdit>(QStringLiteral("oggVideo"))->text();
    page.videoWidth = QString::number(find<QSpinBox>(QStringLiteral("anchoVideo"))->value());
    page.videoHeight = QString::number(find<QSpinBox>(QStringLiteral("altoVideo"))->value());
    for (int n = 1; n <= libro::LinkCount; ++n) {
        libro::BookLink &link = page.links[n - 1];
        link.url = find<QLineEdit>(named("liga", n))->text();
        link.popup = find<QCheckBox>(named("Lpopup", n))->isChecked();
        link.width = QString::number(find<QSpinBox>(named("anchoLiga", n))->value());
        link.height = QString::number(find<QSpinBox>(named("altoLiga", n))->value());
    }
    // Worked out afresh from the plain text at each collection; fill does not read it.
    page.summary = libro::PageSummary(m_frame->RichEnunciado->toPlainText());
    return page;
}

// Copies the picture, sizes its spins and shows the copy's path. The path is written last, so a
// file that is no readable picture leaves the line as it was.
void TPonLibroW::PickPicture(int k, const QString &file)
{
    // A copy under a name of its own: a picture picked for one page never
    // replaces the file another page uses.
    const QString copy = shell::CopyToPickedMedia(file);
    QImageReader reader(copy);
    reader.setAutoTransform(true);
    // The dimensions are read without decoding the picture; an invalid size means they cannot be
    // had, which serves as the test that this is a picture.
    const QSize natural = reader.size();
    if (!natural.isValid())
        throw formkit::Error(shell::UiText(QStringLiteral("MErroImaxe")) + QLatin1Char('\n') + file);
    auto *width = find<QSpinBox>(QStringLiteral("ancho") + n2(k));
    auto *height = find<QSpinBox>(QStringLiteral("alto") + n2(k));
    auto fit = [](QSpinBox *spin, int size) {
        // With a maximum of 1000, a width of 640 sets maximum and value to 640, while a width of
        // 2000 leaves the maximum alone and gives 1000.
        if (spin->maximum() > size) {
            spin->setMaximum(size);
            spin->setValue(size);
        } else {
            spin->setValue(spin->maximum());
        }
    };
    fit(width, natural.width());
    fit(height, natural.height());
    find<QLineEdit>(named("Ima", k))->setText(copy);
}

// Order matters: collect, store the text file, then write the row. If storing fails, the exception
// leaves the grids as they were and closeForm is not reached.
void TPonLibroW::PalabraAceptarClick()
{
    const libro::BookGrids grids = m_editor.grids();
    if (find<QCheckBox>(QStringLiteral("PaxinaB"))->isChecked()) {
        // A blank page skips collect and the text file, so what the hidden widgets hold is not
        // stored.
        libro::WriteBlankPage(grids, m_row);
    } else {
        libro::BookPage page = collect();
        // A new page has no file yet and gets a free name in Temp, chosen with the page number
        // counted from one, m_row + 1. ProgramFolder is joined without a separator and so has to
        // end in one; mkpath succeeds when the folder is already there.
        if (page.textFile.isEmpty()) {
            const QString folder = shell::ProgramFolder + QStringLiteral("Temp");
            QDir().mkpath(folder);
            page.textFile = folder + QLatin1Char('/') + libro::FreeTextFileName(grids, m_row + 1);
        }
        // A text that cannot be stored would be lost silently: the author is
        // told and the dialog stays open with the text.
        if (!m_frame->RichEnunciado->saveRtfFile(page.textFile))
            throw formkit::Error(shell::UiText(QStringLiteral("LibroSenTexto")) + QLatin1Char(' ') +
                                 page.textFile);
        // Remembered at once, so that accepting again after an error in the next step uses the
        // same file instead of looking for another name.
        find<QLabel>(QStringLiteral("arquivoRTF"))->setText(page.textFile);
        libro::WriteBookPage(grids, m_row, page);
    }
    closeForm(QDialog::Accepted);
}

void TPonLibroW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace pages
