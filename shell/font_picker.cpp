/*
 * Shows a modal font chooser and keeps the program's store of installed web fonts, one sub-folder
 * per font. PickFont hands the current value to the dialog and reads the answer from the shared
 * ChosenFont. A value is either one of the WebSafeFonts strings or WebFontPrefix followed by a
 * font folder's name. While the dialog is open, the read-only SelectedFont line holds the
 * candidate, and accepting copies it to ChosenFont. Adding a font switches the same file fields
 * into entry mode; storeFont then gathers the picked files in a hidden folder before it touches an
 * installed font.
 */
#include "font_picker.h"

#include "blinking_outline.h"
#include "field_caption.h"
#include "folders.h"
#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "globals.h"
#include "language.h"
#include "media.h"
#include "modal_form.h"
#include "paths.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <utility>

namespace shell {

// One variable for the whole program, so it holds the answer of the last dialog. showModal presets
// it, the accept and cancel handlers write it, and PickFont reads it once the dialog has ended.
QString ChosenFont;

// The position in this array is also the item index in the NotWoff radio group, and the
// constructor relies on 15 being Verdana for its default. FormShow compares whole strings, so
// editing an entry means that values holding the old text no longer match it.
const std::array<QString, 16> WebSafeFonts = {
    QStringLiteral("'Arial Black', Gadget, sans-serif"),
    QStringLiteral("'Arial Narrow', sans-serif"),
    QStringLiteral("Arial, Helvetica, sans-serif"),
    QStringLiteral("Century Gothic, sans-serif"),
    QStringLiteral("Copperplate / Copperplate Gothic Light, sans-serif"),
    QStringLiteral("'Courier New', Courier, mono"),
    QStringLiteral("Georgia, Serif"),
    QStringLiteral("Gill Sans / Gill Sans MT, sans-serif"),
    QStringLiteral("Impact, Charcoal, sans-serif"),
    QStringLiteral("'Lucida Console', Monaco, monospace"),
    QStringLiteral("'Lucida Sans Unicode', 'Lucida Grande', sans-serif"),
    QStringLiteral("'Palatino Linotype', 'Book Antiqua', Palatino, serif"),
    QStringLiteral("Tahoma, Geneva, sans-serif"),
    QStringLiteral("'Times New Roman', Times, serif"),
    QStringLiteral("'Trebuchet MS', Helvetica, sans-serif"),
    QStringLiteral("Verdana, Geneva, sans-serif"),
};

// Seven characters long; WebFontName counts on that length, so the two have to change together.
const QString WebFontPrefix = QStringLiteral("[woff]_");

namespace {

constexpr int flashColor = 33023;       // orange, as the component library numbers colours
constexpr int panelColor = 15987699;    // light grey
constexpr int selectedColor = 14811129; // pale green
constexpr int flashTicks = 10;

// "Woff fonts|*.woff" in Qt's form and the interface language: the text of
// "FiltroFontes" with the format's name for "xxx", or of "FiltroTexto" for
// the licence's "Txt". Without a text the declared words stay.
QString qtFilter(const QString &designFilter)
{
    // For "Woff fonts|*.woff" the parts are "Woff fonts" and "*.woff" and the format becomes
    // "WOFF"; a language text "Fonts xxx" then gives "Fonts WOFF (*.woff)".
    const QStringList parts = designFilter.split(QLatin1Char('|'));
    QString description = parts.value(0);
    if (description.endsWith(QLatin1String(" fonts"))) {
        const QString text = UiText(QStringLiteral("FiltroFontes"));
        const QString format = description.section(QLatin1Char(' '), 0, 0).toUpper();
        // An empty or missing text holds no "xxx" either, so this one test also covers a language
        // without the entry.
        if (text.contains(QLatin1String("xxx")))
            description = QString(text).replace(QLatin1String("xxx"), format);
    } else if (description == QLatin1String("Txt")) {
        if (const QString text = UiText(QStringLiteral("FiltroTexto")); !text.isEmpty())
            description = text;
    }
    return description + QStringLiteral(" (") + parts.value(1) + QLatin1Char(')');
}

bool isLink(const QString &path)
{
    return QFileInfo(path).isSymLink();
}

// Removes an installed font's folder; a link is removed as a link so the
// folder it points to is never emptied. True when nothing is left.
bool removeFontFolder(const QString &folder)
{
    // The link test has to come first, because the path of a linked folder would otherwise go to
    // the recursive delete.
    if (isLink(folder))
        return QFile::remove(folder);
    return DeleteFolderTree(folder);
}

void setLabelGeometry(QLabel *label, const QString &caption, const QRect &geometry)
{
    label->setText(caption);
    label->setGeometry(geometry);
}

} // namespace

QString WebFontStore()
{
    // ProgramFolder is joined without a separator, so it must already end with one. The result has
    // none at its end; callers add it.
    return ProgramFolder + QStringLiteral("Arquivos") + PathSeparator + QStringLiteral("woff");
}

bool IsWebFontValue(const QString &value)
{
    return value.startsWith(WebFontPrefix);
}

QString WebFontName(const QString &value)
{
    // The prefix fills positions 1 to 7, so the name starts at 8, counted from one:
    // "[woff]_Lobster" gives "Lobster". The prefix is not checked here; callers ask IsWebFontValue
    // first.
    return formkit::copyBytes(value, 8, 300);
}

// A name must be usable as one folder directly in the store. Refusing a leading dot rules out "."
// and ".." as well as hidden names, which the list of installed fonts would not show; refusing
// both slashes keeps the name to a single path step.
bool IsValidWebFontName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Turns a font name into the absolute path of its folder, or an empty string when the name is not
// acceptable. The folder need not exist. Callers must test for the empty result before they list,
// replace or delete anything.
QString WebFontFolder(const QString &name)
{
    if (!IsValidWebFontName(name))
        return QString();
    // Both paths are made absolute and cleaned in the same way, since the check below compares
    // them as plain text.
    const QString store = QDir::cleanPath(QFileInfo(WebFontStore()).absoluteFilePath());
    const QString folder = QDir::cleanPath(store + PathSeparator + name);
    // A direct child of the store, whatever the name held.
    if (folder == store || QFileInfo(folder).path() != store)
        return QString();
    return folder;
}

// ---------------------------------------------------------------- FontFileEdit

FontFileEdit::FontFileEdit(QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_button(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit);
    layout->addWidget(m_button);
    m_button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    SetHintKey(m_button, QStringLiteral("EscollerFicheiro"));
    // The click goes through the guard, so an error thrown by the file dialog or by a slot of
    // acceptFileName is caught there and does not pass through Qt's signal code.
    connect(m_button, &QToolButton::clicked, this,
            [this] { formkit::guarded([this] { browse(); }); });
}

QString FontFileEdit::text() const
{
    return m_edit->text();
}

// Does not emit acceptFileName, so FillFontFiles can fill the neighbouring fields without setting
// off another round of filling.
void FontFileEdit::setText(const QString &text)
{
    m_edit->setText(text);
}

// The line edit holds the state and the folder button follows it: a read-only field shows a file
// but offers no way to pick another.
void FontFileEdit::setReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
    m_button->setEnabled(!readOnly);
}

bool FontFileEdit::isReadOnly() const
{
    return m_edit->isReadOnly();
}

// Lets the user pick a file, tells the listeners, then shows the path. A cancelled dialog leaves
// the text and the remembered folder as they were.
void FontFileEdit::browse()
{
    if (isReadOnly())
        return;
    formkit::FileDialog dialog;
    dialog.name = objectName();
    dialog.mode = formkit::FileDialog::Mode::Open;
    dialog.filter = qtFilter(m_filter);
    dialog.initialDir = m_initialDir;
    dialog.fileName = text();
    if (!formkit::dialogs().runFileDialog(dialog))
        return;
    const QString path = dialog.fileName;
    // The next dialog of this field opens in the folder just used.
    m_initialDir = FolderPart(path);
    // The signal goes out before the text is set, so whatever a listener writes into this field
    // gives way to the path the user really picked, for instance "Font.WOFF" where a listener
    // looks for "Font.woff".
    Q_EMIT acceptFileName(path);
    setText(path);
}

// ------------------------------------------------------------ TselecionaFonteW

TselecionaFonteW::TselecionaFonteW(QWidget *owner)
    : ModalForm(QStringLiteral("selecionaFonteW"), owner)
{
    using formkit::Kind;
    setFixedSize(801, 513);
    // The window has no frame and hence no title bar to drag; the strip built below takes over
    // that part through the event filter.
    if (QDialog *frame = window()) {
        frame->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        frame->setFixedSize(801, 513);
        frame->setObjectName(objectName());
    }

    auto *panel = add<QWidget>(QStringLiteral("Panel1"), Kind::Panel, this);
    panel->setGeometry(0, 0, 801, 513);
    panel->setAutoFillBackground(true);
    QPalette background = panel->palette();
    background.setColor(QPalette::Window, formkit::toQColor(panelColor));
    panel->setPalette(background);

    m_image2 = add<formkit::ImageView>(QStringLiteral("Image2"), Kind::Image, panel);
    m_image2->setGeometry(0, 0, 801, 22);
    QImage strip(801, 22, QImage::Format_RGB32);
    strip.fill(QColor(0x5b, 0x7f, 0xa6));
    m_image2->setImage(strip);
    m_image2->setCursor(Qt::SizeAllCursor);
    // Mouse events on the strip arrive in eventFilter, which turns them into moves of the window.
    m_image2->installEventFilter(this);

    m_fonte = add<formkit::RadioGroup>(QStringLiteral("Fonte"), Kind::RadioGroup, panel);
    m_fonte->setGeometry(10, 30, 380, 56);
    m_fonte->setColumns(2);
    m_fonte->setItems({QStringLiteral("Not woff"), QStringLiteral("Woff")});
    m_fonte->setItemIndex(0);
    // The group's text ("Fonte") is a caption only, shared with other forms:
    // its options take keys of their own.
    SetTextKey(m_fonte->button(0), QStringLiteral("FonteComun"));
    SetTextKey(m_fonte->button(1), QStringLiteral("FonteWeb"));

    m_notWoff = add<formkit::RadioGroup>(QStringLiteral("NotWoff"), Kind::RadioGroup, panel);
    m_notWoff->setGeometry(10, 92, 380, 370);
    m_notWoff->setItems(QStringList(WebSafeFonts.begin(), WebSafeFonts.end()));
    // Verdana, the same default that the SelectedFont line is given further down. It stays chosen
    // when the current value is not found in the list.
    m_notWoff->setItemIndex(15);

    m_woff = add<QGroupBox>(QStringLiteral("Woff"), Kind::GroupBox, panel);
    m_woff->setTitle(QStringLiteral("Woff"));
    m_woff->setGeometry(400, 30, 391, 432);
    // One of the two groups is enabled at a time; FonteClick switches them when the kind of font
    // changes.
    m_woff->setEnabled(false);

    m_fontesWoff = add<QComboBox>(QStringLiteral("fontesWoff"), Kind::ComboBox, m_woff);
    m_fontesWoff->setEditable(false);
    m_fontesWoff->setGeometry(12, 28, 280, 28);
    SetHintKey(m_fontesWoff, QStringLiteral("FontesInstaladas"));

    // Builds a file field that starts read-only, as it first shows the files of an installed font.
    // engadirFonteClick opens the fields for entry.
    const auto addFileEdit = [this](const QString &name, const QString &filter, int top) {
        auto *edit = add<FontFileEdit>(name, Kind::Other, m_woff);
        edit->setObjectName(name);
        edit->setFilter(filter);
        edit->setGeometry(12, top, 366, 28);
        edit->setReadOnly(true);
        return edit;
    };
    m_fileWoff = addFileEdit(QStringLiteral("fileWoff"), QStringLiteral("Woff fonts|*.woff"), 96);
    m_fileEot = addFileEdit(QStringLiteral("fileEot"), QStringLiteral("Eot fonts|*.eot"), 156);
    m_fileTtf = addFileEdit(QStringLiteral("fileTtf"), QStringLiteral("Ttf fonts|*.ttf"), 216);
    m_fileSvg = addFileEdit(QStringLiteral("fileSvg"), QStringLiteral("Svg fonts|*.svg"), 276);
    m_laWoff = add<QLabel>(QStringLiteral("laWoff"), Kind::Label, m_woff);
    setLabelGeometry(m_laWoff, QStringLiteral("*.woff"), QRect(12, 76, 200, 18));
    m_laEot = add<QLabel>(QStringLiteral("laEot"), Kind::Label, m_woff);
    setLabelGeometry(m_laEot, QStringLiteral("*.eot"), QRect(12, 136, 200, 18));
    m_laTtf = add<QLabel>(QStringLiteral("laTtf"), Kind::Label, m_woff);
    setLabelGeometry(m_laTtf, QStringLiteral("*.ttf"), QRect(12, 196, 200, 18));
    m_laSvg = add<QLabel>(QStringLiteral("LaSvg"), Kind::Label, m_woff);
    setLabelGeometry(m_laSvg, QStringLiteral("*.svg"), QRect(12, 256, 200, 18));
    m_fileLicense = addFileEdit(QStringLiteral("fileLicense"), QStringLiteral("Txt|*.txt"), 346);
    m_laLicense = add<QLabel>(QStringLiteral("laLicense"), Kind::Label, m_woff);
    setLabelGeometry(m_laLicense, QStringLiteral("License file:"), QRect(12, 326, 200, 18));
    // Each caption names the file field below it.
    for (const auto &[label, field] : {std::pair{m_laWoff, m_fileWoff}, {m_laEot, m_fileEot},
                                       {m_laTtf, m_fileTtf}, {m_laSvg, m_fileSvg},
                                       {m_laLicense, m_fileLicense}})
        label->setBuddy(field->lineEdit());

    const auto addImageButton = [this](const QString &name, QStyle::StandardPixmap icon,
                                       const QRect &geometry) {
        auto *button = add<formkit::SpeedButton>(name, Kind::SpeedButton, m_woff);
        button->setIcon(StandardIcon(this, icon));
        button->setIconSize(QSize(20, 20));
        button->setGeometry(geometry);
        return button;
    };
    m_engadirFonte = addImageButton(QStringLiteral("engadirFonte"), QStyle::SP_FileDialogNewFolder,
                                    QRect(302, 26, 32, 32));
    m_borrarFonte =
        addImageButton(QStringLiteral("borrarFonte"), QStyle::SP_TrashIcon, QRect(344, 26, 32, 32));
    // Save and cancel lie exactly over the add and delete buttons and start hidden; entry mode
    // swaps the two pairs.
    m_buGardaNF = addImageButton(QStringLiteral("buGardaNF"), QStyle::SP_DialogSaveButton,
                                 QRect(302, 26, 32, 32));
    m_buGardaNF->hide();
    m_buCancelaNF = addImageButton(QStringLiteral("buCancelaNF"), QStyle::SP_DialogCancelButton,
                                   QRect(344, 26, 32, 32));
    m_buCancelaNF->hide();

    // A child of the Woff group like the file fields, so that the outline can be laid around one
    // of them. It stays hidden until FlashField needs it.
    m_chivato = add<formkit::Shape>(QStringLiteral("Chivato"), Kind::Shape, m_woff);
    m_chivato->setPenColor(flashColor);
    m_chivato->hide();

    // Set up but not started; FlashField starts it and ReloxoTimer stops it.
    m_reloxo = add<QTimer>(QStringLiteral("Reloxo"), Kind::Timer, this);
    m_reloxo->setInterval(500);

    m_selectedFont = add<QLineEdit>(QStringLiteral("SelectedFont"), Kind::Edit, panel);
    m_selectedFont->setGeometry(150, 474, 501, 28);
    m_selectedFont->setReadOnly(true);
    // The answer is read back from this line, and QLineEdit cuts text beyond the limit. The prefix
    // and a name of 300 characters make 307, which fits.
    m_selectedFont->setMaxLength(400);
    QPalette selected = m_selectedFont->palette();
    selected.setColor(QPalette::Base, formkit::toQColor(selectedColor));
    m_selectedFont->setPalette(selected);
    m_selectedFont->setText(WebSafeFonts[15]);
    SetHintKey(m_selectedFont, QStringLiteral("FonteEscollida"));

    m_palabraAceptar = add<QPushButton>(QStringLiteral("PalabraAceptar"), Kind::Button, panel);
    m_palabraAceptar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_palabraAceptar->setGeometry(661, 472, 130, 32);
    m_palabraAceptar->setDefault(true);
    m_palabraCancelar = add<QPushButton>(QStringLiteral("PalabraCancelar"), Kind::Button, panel);
    m_palabraCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    m_palabraCancelar->setGeometry(10, 472, 130, 32);
    // Captions and hints are texts of the language files, as the language
    // layer sets them again on every change of language.
    m_palabraAceptar->setText(UiText(QStringLiteral("PalabraAceptar")));
    m_palabraCancelar->setText(UiText(QStringLiteral("PalabraCancelar")));
    m_engadirFonte->setHint(UiText(QStringLiteral("engadirFonte")));
    m_borrarFonte->setHint(UiText(QStringLiteral("borrarFonte")));
    m_buGardaNF->setHint(UiText(QStringLiteral("buGardaNF")));
    m_buCancelaNF->setHint(UiText(QStringLiteral("buCancelaNF")));

    // Every control runs its handler through the guard, so a failure ends in a
    // message box and never reaches the event loop.
    const auto guard = [this](void (TselecionaFonteW::*handler)()) {
        // The handler is captured by value in the outer lambda, because the connection calls it
        // long after this constructor has returned.
        return [this, handler] { formkit::guarded([&] { (this->*handler)(); }); };
    };
    connect(m_fonte, &formkit::RadioGroup::clicked, this, guard(&TselecionaFonteW::FonteClick));
    connect(m_notWoff, &formkit::RadioGroup::clicked, this, guard(&TselecionaFonteW::NotWoffClick));
    // activated is sent for a choice by the user and not for an index set in code, so
    // LoadWebFontList and FormShow call fontesWoffChange themselves after moving the index.
    connect(m_fontesWoff, &QComboBox::activated, this, guard(&TselecionaFonteW::fontesWoffChange));
    connect(m_engadirFonte, &QToolButton::clicked, this,
            guard(&TselecionaFonteW::engadirFonteClick));
    connect(m_borrarFonte, &QToolButton::clicked, this, guard(&TselecionaFonteW::borrarFonteClick));
    connect(m_buGardaNF, &QToolButton::clicked, this, guard(&TselecionaFonteW::buGardaNFClick));
    connect(m_buCancelaNF, &QToolButton::clicked, this, guard(&TselecionaFonteW::buCancelaNFClick));
    connect(m_palabraAceptar, &QPushButton::clicked, this,
            guard(&TselecionaFonteW::PalabraAceptarClick));
    connect(m_palabraCancelar, &QPushButton::clicked, this,
            guard(&TselecionaFonteW::PalabraCancelarClick));
    connect(m_reloxo, &QTimer::timeout, this, guard(&TselecionaFonteW::ReloxoTimer));
    // The licence field is left out on purpose of this table: picking a licence says nothing about
    // the names of the font files, so it fills no other field.
    const std::array<std::pair<FontFileEdit *, void (TselecionaFonteW::*)(const QString &)>, 4>
        pickers = {{{m_fileWoff, &TselecionaFonteW::fileWoffAcceptFileName},
                    {m_fileEot, &TselecionaFonteW::fileEotAcceptFileName},
                    {m_fileTtf, &TselecionaFonteW::fileTtfAcceptFileName},
                    {m_fileSvg, &TselecionaFonteW::fileSvgAcceptFileName}}};
    for (const auto &[edit, handler] : pickers) {
        connect(edit, &FontFileEdit::acceptFileName, this, [this, handler](const QString &path) {
            formkit::guarded([&] { (this->*handler)(path); });
        });
    }
    // Made on demand: it comes up in the interface language of the moment.
    TranslateForm(*this);
}

// The licence comes last, after the four font formats. Code that needs the formats alone lists
// them itself.
std::array<FontFileEdit *, 5> TselecionaFonteW::fileEdits() const
{
    return {m_fileWoff, m_fileEot, m_fileTtf, m_fileSvg, m_fileLicense};
}

std::array<QLabel *, 5> TselecionaFonteW::fileLabels() const
{
    return {m_laWoff, m_laEot, m_laTtf, m_laSvg, m_laLicense};
}

void TselecionaFonteW::setStruck(QLabel *label, bool struck)
{
    QFont font = label->font();
    font.setStrikeOut(struck);
    label->setFont(font);
}

// CurrentFont must be set before this call. ChosenFont starts out equal to it, so a dialog that
// ends without either button's handler still answers with the old value.
int TselecionaFonteW::showModal()
{
    ChosenFont = CurrentFont;
    FormShow();
    if (QDialog *frame = window()) {
        // Centred on the screen, as the dialog was designed.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            frame->move(screen->availableGeometry().center() - frame->rect().center());
    }
    return runModal();
}

// Fills the list from the store and shows the first font's files. With an empty store the choice
// falls back to the web-safe fonts. It overwrites SelectedFont through fontesWoffChange, so
// FormShow sets that line again afterwards.
void TselecionaFonteW::LoadWebFontList()
{
    m_fontesWoff->clear();
    // ListPlainSubfolders expects the separator at the end of the path.
    m_fontesWoff->addItems(ListPlainSubfolders(WebFontStore() + PathSeparator));
    if (m_fontesWoff->count() > 0) {
        m_fontesWoff->setCurrentIndex(0);
        fontesWoffChange();
    } else {
        m_fonte->setItemIndex(0);
    }
}

// Brings the controls in line with CurrentFont. The list has to be loaded first, as the search for
// a web font looks through its entries.
void TselecionaFonteW::FormShow()
{
    LoadWebFontList();
    if (!IsWebFontValue(CurrentFont)) {
        m_fonte->setItemIndex(0);
        for (int i = 0; i < int(WebSafeFonts.size()); ++i) {
            if (WebSafeFonts[i] == CurrentFont)
                m_notWoff->setItemIndex(i);
        }
    } else {
        if (m_fontesWoff->count() > 0)
            m_fontesWoff->setCurrentIndex(0);
        // A web font that is no longer installed gives -1, and the first installed font stays
        // selected instead.
        const int index = m_fontesWoff->findText(WebFontName(CurrentFont), Qt::MatchExactly);
        if (index >= 0)
            m_fontesWoff->setCurrentIndex(index);
        fontesWoffChange();
        m_fonte->setItemIndex(1);
    }
    // Comes last because the steps above may have left a web font in SelectedFont; this call
    // rewrites the line for the kind of font now chosen and enables the matching group.
    FonteClick();
}

// With no installed font the combo box text is empty and SelectedFont holds the bare prefix, a
// value PickFont does not accept as an answer.
void TselecionaFonteW::FonteClick()
{
    const bool webFont = m_fonte->itemIndex() == 1;
    m_notWoff->setEnabled(!webFont);
    m_woff->setEnabled(webFont);
    if (webFont) {
        m_selectedFont->setText(WebFontPrefix + m_fontesWoff->currentText());
    } else {
        const int index = m_notWoff->itemIndex();
        // A radio group without a selection can answer with an index outside the array; the line
        // then keeps its text.
        if (index >= 0 && index < int(WebSafeFonts.size()))
            m_selectedFont->setText(WebSafeFonts[index]);
    }
}

void TselecionaFonteW::NotWoffClick()
{
    const int index = m_notWoff->itemIndex();
    if (index >= 0 && index < int(WebSafeFonts.size()))
        m_selectedFont->setText(WebSafeFonts[index]);
}

// Shows the files of the font selected in the combo box. Fields and labels are first reset to
// "missing", then the files found in the folder clear that state one by one. The fields get bare
// file names here, while in entry mode they hold full paths.
void TselecionaFonteW::fontesWoffChange()
{
    const QString name = m_fontesWoff->currentText();
    m_selectedFont->setText(WebFontPrefix + name);
    for (QLabel *label : fileLabels())
        setStruck(label, true);
    for (FontFileEdit *edit : fileEdits()) {
        edit->setText(QString());
        edit->setReadOnly(true);
    }
    const QString folder = WebFontFolder(name);
    if (folder.isEmpty())
        return;
    // The labels left struck through show which files the font lacks.
    for (const QString &file : ListFiles(folder)) {
        // The endings are compared with their case. When several files share one of these endings,
        // the last one listed is shown, in an order the file system decides.
        if (file.right(3) == QLatin1String("eot")) {
            m_fileEot->setText(file);
            setStruck(m_laEot, false);
        }
        // A font's further letters (Name.cyrillic.woff) never hide its own file.
        if (file.right(4) == QLatin1String("woff") &&
            (m_fileWoff->text() != name + QStringLiteral(".woff") || file == m_fileWoff->text())) {
            // For a font "Name", a listing of Name.cyrillic.woff, Name.woff, Name.latin.woff first
            // shows the cyrillic file, then replaces it with Name.woff, and the condition above
            // then keeps out the latin one.
            m_fileWoff->setText(file);
            setStruck(m_laWoff, false);
        }
        if (file.right(3) == QLatin1String("ttf")) {
            m_fileTtf->setText(file);
            setStruck(m_laTtf, false);
        }
        if (file.right(3) == QLatin1String("svg")) {
            m_fileSvg->setText(file);
            setStruck(m_laSvg, false);
        }
        if (file.right(3) == QLatin1String("txt")) {
            m_fileLicense->setText(file);
            setStruck(m_laLicense, false);
        }
    }
}

// Starts entry mode: the fields are emptied and opened, save and cancel replace add and delete,
// and the font list is hidden so that its selection cannot change meanwhile.
void TselecionaFonteW::engadirFonteClick()
{
    m_buGardaNF->move(m_engadirFonte->x(), m_buGardaNF->y());
    m_buCancelaNF->move(m_borrarFonte->x(), m_buCancelaNF->y());
    m_borrarFonte->hide();
    m_engadirFonte->hide();
    m_fontesWoff->hide();
    for (FontFileEdit *edit : fileEdits()) {
        edit->setText(QString());
        edit->setReadOnly(false);
    }
    for (QLabel *label : fileLabels())
        setStruck(label, false);
    m_buGardaNF->show();
    m_buCancelaNF->show();
    m_entryMode = true;
}

// Ends entry mode, after a cancel and also after a successful save. The typed paths are dropped.
void TselecionaFonteW::buCancelaNFClick()
{
    m_borrarFonte->show();
    m_engadirFonte->show();
    m_fontesWoff->show();
    m_buGardaNF->hide();
    m_buCancelaNF->hide();
    m_entryMode = false;
    // Makes the fields read-only again and refills them from the font still selected in the list.
    fontesWoffChange();
}

void TselecionaFonteW::fileWoffAcceptFileName(const QString &path)
{
    FillFontFiles(path);
}

void TselecionaFonteW::fileEotAcceptFileName(const QString &path)
{
    FillFontFiles(path);
}

void TselecionaFonteW::fileTtfAcceptFileName(const QString &path)
{
    FillFontFiles(path);
}

void TselecionaFonteW::fileSvgAcceptFileName(const QString &path)
{
    FillFontFiles(path);
}

void TselecionaFonteW::FillFontFiles(const QString &path)
{
    const QString base = NameWithoutExtension(path);
    const std::array<std::pair<FontFileEdit *, const char *>, 4> kinds = {
        {{m_fileWoff, ".woff"}, {m_fileEot, ".eot"}, {m_fileTtf, ".ttf"}, {m_fileSvg, ".svg"}}};
    for (const auto &[edit, extension] : kinds) {
        const QString candidate = base + QLatin1String(extension);
        if (QFileInfo(candidate).isFile())
            edit->setText(candidate);
    }
    // A licence usually lies with the font, so its dialog opens in that folder; its name cannot be
    // guessed, so the field is not filled.
    m_fileLicense->setInitialDir(FolderPart(path));
}

// Checks the picked files, asks before replacing a font and stores it. A return before storeFont,
// or an error thrown by it, leaves entry mode on with the paths still in the fields.
void TselecionaFonteW::buGardaNFClick()
{
    const std::array<FontFileEdit *, 4> fontEdits = {m_fileWoff, m_fileEot, m_fileTtf, m_fileSvg};
    FontFileEdit *named = nullptr;
    // The first filled field, in the order woff, eot, ttf, svg, gives the font its name. With
    // Foo.eot and Bar.ttf picked the font is called Foo, and storeFont saves them as Foo.eot and
    // Foo.ttf.
    for (FontFileEdit *edit : fontEdits) {
        if (!edit->text().isEmpty()) {
            named = edit;
            break;
        }
    }

    bool flagged = false;
    for (FontFileEdit *edit : fileEdits()) {
        // Empty fields pass, since a font need not have every format. There is a single outline,
        // so with several missing files it ends up around the last one checked.
        if (!edit->text().isEmpty() && !QFileInfo(edit->text()).isFile()) {
            FlashField(edit);
            flagged = true;
        }
    }
    if (!named || flagged)
        return;

    const QString name = NameWithoutExtension(FileNamePart(named->text()));
    const QString target = WebFontFolder(name);
    if (target.isEmpty()) {
        // "..woff" would name the store itself, "...woff" the folder above it.
        FlashField(named);
        formkit::dialogs().error(EmptyFieldMessage(named));
        return;
    }
    // exists() follows links and answers false for one whose goal is gone, so the link itself is
    // tested too.
    if (QFileInfo::exists(target) || isLink(target)) {
        if (!formkit::dialogs().confirmDiscarding(UiText(QStringLiteral("Reemplazar")) +
                                                  QLatin1Char(' ') + name))
            return;
    }
    storeFont(name, target);
    // Entry mode ends once the font is in place; the list is read again afterwards so that the new
    // font appears in it.
    buCancelaNFClick();
    LoadWebFontList();
}

// Puts the picked files into the folder target under the font's name. target must come from
// WebFontFolder and not be empty. Failures are thrown as formkit::Error; those raised while
// gathering the files happen before the old font is touched.
void TselecionaFonteW::storeFont(const QString &name, const QString &target)
{
    const QString store = WebFontStore();
    if (!QDir().mkpath(store))
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroGravar")), store));
    // The new files are gathered beside the old font first: a picked file may
    // lie in the very folder being replaced, and a failed copy must leave an
    // installed font as it was. The hidden name keeps it out of the list.
    QTemporaryDir staging(store + PathSeparator + QStringLiteral(".nova-XXXXXX"));
    // The folder is made inside the store, so the later rename stays within one file system. When
    // an error is thrown, the destructor removes it with the files gathered so far.
    if (!staging.isValid())
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroGravar")), store));

    const std::array<std::pair<FontFileEdit *, const char *>, 4> kinds = {
        {{m_fileWoff, ".woff"}, {m_fileEot, ".eot"}, {m_fileTtf, ".ttf"}, {m_fileSvg, ".svg"}}};
    QStringList names;
    // Copies one file into the staging folder and notes its bare name, which the file-by-file
    // replacement at the end needs.
    const auto stage = [&](const QString &source, const QString &fileName) {
        if (!CopyFileReplacing(source, staging.path() + PathSeparator + fileName))
            throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroCopia")), source));
        names << fileName;
    };
    for (const auto &[edit, extension] : kinds) {
        if (!edit->text().isEmpty())
            stage(edit->text(), name + QLatin1String(extension));
    }
    // The licence keeps its own name but gets the ending .txt, by which fontesWoffChange
    // recognises it: LICENSE.md is stored as LICENSE.txt.
    if (const QString licence = m_fileLicense->text(); !licence.isEmpty())
        stage(licence, NameWithoutExtension(FileNamePart(licence)) + QStringLiteral(".txt"));

    if (QFileInfo::exists(target) || isLink(target))
        removeFontFolder(target);
    // Looks at the disk again rather than at the delete's answer: the rename is possible just when
    // nothing is left under that name.
    if (!QFileInfo::exists(target) && !isLink(target)) {
        if (!QDir().rename(staging.path(), target))
            throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroGravar")), target));
        // The folder now lives on as the font's own, so the temporary object must give up its
        // clean-up of the staging path.
        staging.setAutoRemove(false);
        // A temporary folder is private to its owner; a font folder is not.
        QFile::setPermissions(target, QFile::permissions(store));
        return;
    }
    // The old folder could not be removed: its files are replaced one by one.
    for (const QString &fileName : std::as_const(names)) {
        // Files with the same name are overwritten. Old files under other names that could not be
        // deleted stay in the folder.
        const QString to = target + PathSeparator + fileName;
        if (!CopyFileReplacing(staging.path() + PathSeparator + fileName, to))
            throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroGravar")), to));
    }
}

// Deletes the selected font after a confirmation. The list is read from disk again, so a font
// whose folder could not be removed shows up in it once more.
void TselecionaFonteW::borrarFonteClick()
{
    const QString name = m_fontesWoff->currentText();
    if (name.isEmpty())
        return;
    const QString target = WebFontFolder(name);
    if (target.isEmpty()) {
        formkit::dialogs().error(EmptyFieldMessage(m_fontesWoff));
        return;
    }
    if (!formkit::dialogs().confirmDiscarding(UiText(QStringLiteral("MBorraT")) +
                                              QStringLiteral(":  ") + name + QStringLiteral(" ?")))
        return;
    removeFontFolder(target);
    LoadWebFontList();
}

void TselecionaFonteW::PalabraAceptarClick()
{
    ChosenFont = m_selectedFont->text();
    closeForm(QDialog::Accepted);
}

void TselecionaFonteW::PalabraCancelarClick()
{
    ChosenFont = CurrentFont;
    closeForm(QDialog::Rejected);
}

// Closing the window by other means counts as a cancel. This call does not come through the
// guarded connections, so it brings its own guard.
void TselecionaFonteW::closeRequested()
{
    formkit::guarded([this] { PalabraCancelarClick(); });
}

// Calling it again while an outline is flashing moves the outline and starts the count afresh.
void TselecionaFonteW::FlashField(FontFileEdit *field)
{
    PlaceOutlineAround(*m_chivato, *field);
    m_ticks = 0;
    m_reloxo->start();
}

void TselecionaFonteW::ReloxoTimer()
{
    ++m_ticks;
    // At 500 ms a tick the outline changes colour nine times and disappears on the tenth tick,
    // about five seconds after FlashField.
    if (m_ticks == flashTicks) {
        m_reloxo->stop();
        m_chivato->hide();
        return;
    }
    m_chivato->setPenColor(m_chivato->penColor() != 0 ? 0 : flashColor);
}

void TselecionaFonteW::Image2MouseDown(int x)
{
    // Remembers where in the strip the drag began, so that the window does not jump sideways to
    // put its left edge under the pointer.
    m_pressX = x;
    m_dragging = true;
}

void TselecionaFonteW::Image2MouseUp()
{
    m_dragging = false;
}

// The coordinates are relative to the strip, which moves along with the window. Pressed at x 100
// and now at 130, the window goes 30 to the right, which brings the pointer back to 100 within the
// strip.
void TselecionaFonteW::Image2MouseMove(int x, int y)
{
    if (!m_dragging)
        return;
    QWidget *frame = window() ? static_cast<QWidget *>(window()) : this;
    // The dialog stays within reach inside the main window (or the screen).
    QSize limit;
    if (QWidget *owner = frame->parentWidget())
        limit = owner->window()->size();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        limit = screen->availableGeometry().size();
    // The two directions are tested separately, so at one limit the window can still slide along
    // the other. With a limit 1000 wide, a new left edge of 979 is taken and 980 is refused.
    if (frame->y() + y < limit.height() - 20)
        frame->move(frame->x(), frame->y() + y);
    if (frame->x() + x - m_pressX < limit.width() - 20)
        frame->move(frame->x() + x - m_pressX, frame->y());
}

bool TselecionaFonteW::eventFilter(QObject *watched, QEvent *event)
{
    // The strip's press, move and release events are used up here; other events of the strip and
    // those of other objects go on to the base class.
    if (watched == m_image2) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            Image2MouseDown(static_cast<QMouseEvent *>(event)->position().toPoint().x());
            return true;
        case QEvent::MouseMove: {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            Image2MouseMove(at.x(), at.y());
            return true;
        }
        case QEvent::MouseButtonRelease:
            Image2MouseUp();
            return true;
        default:
            break;
        }
    }
    return ModalForm::eventFilter(watched, event);
}

// Runs the dialog and answers with the chosen value, or with currentFont after a cancel. The
// caller cannot tell a cancel from accepting the same font again.
QString PickFont(const QString &currentFont, QWidget *owner)
{
    QString result = currentFont;
    {
        TselecionaFonteW picker(owner);
        picker.CurrentFont = currentFont;
        picker.showModal();
        // The bare prefix means "web font" was accepted with no font installed; the caller then
        // gets its old value back.
        if (!ChosenFont.isEmpty() && ChosenFont != WebFontPrefix)
            result = ChosenFont;
    }
    return result;
}

} // namespace shell
