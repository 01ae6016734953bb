/*
 * Builds and runs a modal settings dialog whose controls are both the view and the store of the
 * values being edited. The constructor creates the controls once; before each modal run the
 * settings file is read over what they hold, and a SettingsValues snapshot carries the data in and
 * out. Clicking a language retranslates only this dialog as a preview, while saving writes the
 * file first and then updates the shared globals, the preview server and the start folders.
 * Closing without a save translates the dialog back. The window has no frame, so the banner
 * picture doubles as the handle for dragging it.
 */
#include "config_dialog.h"

#include "font_picker.h"

#include "file_dialogs.h"
#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "globals.h"
#include "language.h"
#include "media.h"
#include "php_server.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <algorithm>

namespace shell {

using formkit::Kind;

namespace {

// The layout is in fixed pixels: with a margin of 16 on both sides the content is 787 - 32 = 755
// wide, split into columns at 16 (370 wide) and 400 (371 wide). Changing this value means
// reworking those rectangles in build() too.
constexpr int formWidth = 787;
constexpr int formHeight = 653;

} // namespace

// build() has to come first, because FormCreate translates controls that must already exist.
TConfigurarW::TConfigurarW(QWidget *owner)
    : ModalForm(QStringLiteral("ConfigurarW"), owner)
{
    build();
    FormCreate();
}

QString TConfigurarW::TimeZoneReferenceAddress()
{
    return QStringLiteral("https://www.php.net/manual/en/timezones.php");
}

// Each entry is a whole font-family list and becomes one item of the font box, so the font setting
// is compared with these complete texts.
QStringList TConfigurarW::FontLists()
{
    return QStringList(WebSafeFonts.begin(), WebSafeFonts.end());
}

// Creates the controls and connects them, and is meant to run once, from the constructor. Later
// code relies on the member pointers set here without testing most of them for null. The object
// names must stay as they are, since texts are matched to controls by name.
void TConfigurarW::build()
{
    // Without a frame the window system offers no title bar to drag; the banner's event filter
    // below takes over that job.
    if (window()) {
        window()->setWindowFlags(window()->windowFlags() | Qt::FramelessWindowHint);
        window()->setFixedSize(formWidth, formHeight);
    }
    setFixedSize(formWidth, formHeight);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto label = [this](const char *name, const QString &caption, QWidget *parent,
                        const QRect &geometry) {
        auto *widget = add<QLabel>(QString::fromLatin1(name), Kind::Label, parent, caption);
        widget->setGeometry(geometry);
        return widget;
    };
    // The colour and time-zone boxes carry their caption in a label of their
    // own; as plain framed panels they take no text meant for other forms'
    // group boxes of the same name.
    auto box = [this](const char *name, QWidget *parent, const QRect &geometry) {
        auto *widget = add<QFrame>(QString::fromLatin1(name), Kind::Panel, parent);
        widget->setFrameShape(QFrame::StyledPanel);
        widget->setGeometry(geometry);
        return widget;
    };
    auto group = [this](const char *name, const QString &caption, QWidget *parent,
                        const QRect &geometry) {
        auto *widget = add<QGroupBox>(QString::fromLatin1(name), Kind::GroupBox, parent, caption);
        widget->setGeometry(geometry);
        return widget;
    };

    m_image2 = add<formkit::ImageView>(QStringLiteral("Image2"), Kind::Image, this);
    m_image2->setGeometry(0, 0, formWidth, 92);
    m_image2->setImage(BannerPicture(formWidth, 92));
    m_image2->setCursor(Qt::SizeAllCursor);
    m_image2->installEventFilter(this);

    label("ConfiExpli", QStringLiteral("Settings of the program"), this, QRect(16, 96, 755, 20));

    m_confiIdioma = add<formkit::RadioGroup>(QStringLiteral("ConfiIdioma"), Kind::RadioGroup, this);
    m_confiIdioma->setTitle(QStringLiteral("Idioma"));
    // The captions are added in the order of Languages(), so a language's dialogIndex must equal
    // its place there: setValues selects by dialogIndex and values() turns the position back into
    // a language.
    QStringList languageCaptions;
    for (const Language &language : Languages())
        languageCaptions << QString::fromUtf8(language.dialogCaption);
    m_confiIdioma->setColumns(4);
    m_confiIdioma->setItems(languageCaptions);
    // Every option row keeps its height: the groups below start after it.
    m_confiIdioma->setGeometry(16, 116, 755,
                               std::max(112, m_confiIdioma->minimumSizeHint().height()));
    // The groups further down are placed relative to this line. QRect::bottom() is top + height -
    // 1, so at the least height of 112 it is 116 + 111 = 227 and the groups start at 234. The
    // time-zone box then ends at 234 + 321 + 36 = 591, which leaves 30 pixels for a taller
    // language group before that box reaches the buttons at 621.
    const int groupsTop = m_confiIdioma->geometry().bottom() + 7;
    connect(m_confiIdioma, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { ConfiIdiomaClick(); }); });

    // Default colours of new activities.
    // Two colours a line, so that the server group below has room.
    auto *groupBox1 = box("GroupBox1", this, QRect(16, groupsTop, 370, 92));
    label("Cor", QStringLiteral("Colours"), groupBox1, QRect(10, 6, 340, 20));
    // Each row holds the address of the member pointer to fill, so the loop can both create the
    // button and store it in its field.
    const struct
    {
        const char *label;
        const char *caption;
        const char *button;
        formkit::ColorButton **member;
    } colours[] = {
        {"Fondo", "Background", "FondoMostra", &m_fondoMostra},
        {"Seleccion", "Selection", "SeleccionMostra", &m_seleccionMostra},
        {"boton", "Buttons", "botonMostra", &m_botonMostra},
        {"BFonte", "Text", "FonteMostra", &m_fonteMostra},
    };
    int row = 0;
    for (const auto &colour : colours) {
        // Integer division gives the line and the remainder the column. The fourth colour has row
        // 3: top = 30 + 1 * 28 = 58 and left = 10 + 1 * 180 = 190. The row is counted on in the
        // second expression, so top must be worked out first.
        const int top = 30 + row / 2 * 28;
        const int left = 10 + row++ % 2 * 180;
        label(colour.label, QString::fromLatin1(colour.caption), groupBox1,
              QRect(left, top + 2, 108, 20));
        *colour.member = add<formkit::ColorButton>(QString::fromLatin1(colour.button),
                                                   Kind::ColorButton, groupBox1);
        (*colour.member)->setGeometry(left + 112, top, 56, 24);
        (*colour.member)->setButtonColor(0);
    }

    // Statement defaults.
    auto *gEnunciado =
        group("GEnunciado", QStringLiteral("Statement"), this, QRect(400, groupsTop, 371, 145));
    m_fonteEnunciado = add<QComboBox>(QStringLiteral("FonteEnunciado"), Kind::ComboBox, gEnunciado);
    m_fonteEnunciado->addItems(FontLists());
    m_fonteEnunciado->setGeometry(80, 26, 280, 23);
    label("Fonte", QStringLiteral("Font"), gEnunciado, QRect(10, 28, 66, 20));
    m_tamaEnunciado = add<QComboBox>(QStringLiteral("TamaEnunciado"), Kind::ComboBox, gEnunciado);
    m_tamaEnunciado->addItems({QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("12"),
                               QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
                               QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"),
                               QStringLiteral("36")});
    m_tamaEnunciado->setGeometry(80, 54, 60, 23);
    // The size box stays hidden but still takes part in setValues and values(), so a size index
    // read from the file is written back by the next save. The hidden bold and italic boxes below
    // work the same way.
    m_tamaEnunciado->hide();
    label("Tamano", QStringLiteral("Size"), gEnunciado, QRect(10, 56, 66, 20))->hide();
    m_alineaEnunciado =
        add<formkit::RadioGroup>(QStringLiteral("AlineaEnunciado"), Kind::RadioGroup, gEnunciado);
    m_alineaEnunciado->setTitle(QStringLiteral("Alignment"));
    // Two options a line: the longest captions need half the width each.
    m_alineaEnunciado->setColumns(2);
    m_alineaEnunciado->setItems({QStringLiteral("Left"), QStringLiteral("Centre"),
                                 QStringLiteral("Right"), QStringLiteral("Justify")});
    m_alineaEnunciado->setItemIndex(0);
    m_alineaEnunciado->setGeometry(10, 54, 350, 85);
    m_negrita = add<QCheckBox>(QStringLiteral("Negrita"), Kind::CheckBox, gEnunciado,
                               QStringLiteral("Bold"));
    m_negrita->setGeometry(160, 56, 90, 20);
    m_negrita->hide();
    m_italica = add<QCheckBox>(QStringLiteral("Italica"), Kind::CheckBox, gEnunciado,
                               QStringLiteral("Italic"));
    m_italica->setGeometry(260, 56, 90, 20);
    m_italica->hide();

    // The web server for previews of server pages.
    auto *rutaServidorLocal =
        group("RutaServidorLocal", QStringLiteral("Web server"), this,
              QRect(16, groupsTop + 98, 370, 217));
    // The order of the items is the stored server type: 0 none, 1 internal, 2 external.
    // RadioServerClick, FormShow and save() test these numbers, so an item can't be moved or
    // inserted without changing them.
    m_radioServer = add<formkit::RadioGroup>(QStringLiteral("RadioServer"), Kind::RadioGroup,
                                             rutaServidorLocal);
    m_radioServer->setColumns(1);
    m_radioServer->setItems(
        {QStringLiteral("None"), QStringLiteral("Internal"), QStringLiteral("External")});
    m_radioServer->setGeometry(10, 20, 350, 113);
    connect(m_radioServer, &formkit::RadioGroup::clicked, this, [this] { RadioServerClick(); });
    m_gExterno = group("gExterno", QStringLiteral("External server"), rutaServidorLocal,
                       QRect(10, 137, 350, 74));
    m_gExterno->hide();
    m_directorioGardar = add<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"),
                                                     Kind::DirectoryEdit, m_gExterno);
    m_directorioGardar->setGeometry(10, 20, 300, 24);
    auto *speedButton4 =
        add<formkit::SpeedButton>(QStringLiteral("SpeedButton4"), Kind::SpeedButton, m_gExterno);
    StyleSpeedButton(speedButton4, QStyle::SP_LineEditClearButton, QRect(316, 21, 22, 22));
    SetHintKey(speedButton4, QStringLiteral("BaleirarCampo"));
    connect(speedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    // The scheme and the closing slash are labels around the edit field, so the field holds just
    // the host part.
    label("Label5", QStringLiteral("http://"), m_gExterno, QRect(10, 50, 50, 20));
    m_nLocalhost = add<QLineEdit>(QStringLiteral("n_localhost"), Kind::Edit, m_gExterno,
                                  QStringLiteral("localhost"));
    m_nLocalhost->setGeometry(62, 48, 240, 24);
    label("Label6", QStringLiteral("/"), m_gExterno, QRect(306, 50, 20, 20));
    m_gInterno = group("gInterno", QStringLiteral("Built-in server"), rutaServidorLocal,
                       QRect(10, 137, 350, 74));
    m_gInterno->hide();
    m_servPort = add<QSpinBox>(QStringLiteral("servPort"), Kind::SpinEdit, m_gInterno);
    // The range is set before the value because a spin box forces its value into the range it has
    // at that moment; with the default range of 0 to 99, 8437 would end up as 99.
    m_servPort->setRange(8001, 8999);
    m_servPort->setValue(8437);
    m_servPort->setGeometry(70, 24, 80, 24);
    label("Label7", QStringLiteral("Port:"), m_gInterno, QRect(10, 26, 56, 20));
    // Selecting an item runs RadioServerClick, which uses both server groups. This therefore has
    // to wait until m_gExterno and m_gInterno have been created.
    m_radioServer->setItemIndex(0);

    // Default folders of the file dialogs.
    auto *directorio =
        group("Directorio", QStringLiteral("Folders"), this, QRect(400, groupsTop + 151, 371, 194));
    // One row for each folder: its edit field, its two labels, its clear button, the member to
    // fill and the handler that empties the field.
    const struct
    {
        const char *edit;
        const char *label;
        const char *caption;
        const char *patternLabel;
        const char *pattern;
        const char *clearButton;
        formkit::DirectoryEdit **member;
        void (TConfigurarW::*clear)();
    } folders[] = {
        {"DirectorioIma", "imaxes", "Pictures", "Label3", "*.jpg *.png", "SpeedButton10",
         &m_directorioIma, &TConfigurarW::SpeedButton10Click},
        {"DirectorioSon", "Sons", "Sounds", "Label4", "*.mp3 *ogg", "SpeedButton1",
         &m_directorioSon, &TConfigurarW::SpeedButton1Click},
        {"DirectorioPlx", "Label2", "Projects", "Label17", "*.plx", "SpeedButton2",
         &m_directorioPlx, &TConfigurarW::SpeedButton2Click},
        {"DirectorioHTML", "Label1", "Pages", "Label18ddd", "*.html", "SpeedButton3",
         &m_directorioHTML, &TConfigurarW::SpeedButton3Click},
    };
    row = 0;
    std::vector<std::pair<const char *, std::pair<QRect, void (TConfigurarW::*)()>>> clearButtons;
    for (const auto &folder : folders) {
        // Rows are 40 pixels apart, with the caption at top and the edit field 16 below it. The
        // fourth row has top = 22 + 3 * 40 = 142, so its field ends at 142 + 16 + 24 = 182, within
        // the group's height of 194.
        const int top = 22 + row++ * 40;
        *folder.member = add<formkit::DirectoryEdit>(QString::fromLatin1(folder.edit),
                                                     Kind::DirectoryEdit, directorio);
        (*folder.member)->setGeometry(10, top + 16, 300, 24);
        auto *caption = label(folder.label, QString::fromLatin1(folder.caption), directorio,
                              QRect(10, top, 200, 16));
        // Comparing the addresses of the members picks out the project and page rows, whose
        // captions showFolderCaptions replaces later.
        if (folder.member == &m_directorioPlx)
            m_label2 = caption;
        else if (folder.member == &m_directorioHTML)
            m_label1 = caption;
        label(folder.patternLabel, QString::fromLatin1(folder.pattern), directorio,
              QRect(220, top, 90, 16));
        clearButtons.push_back({folder.clearButton, {QRect(316, top + 17, 22, 22), folder.clear}});
    }
    for (const auto &[name, place] : clearButtons) {
        auto *button =
            add<formkit::SpeedButton>(QString::fromLatin1(name), Kind::SpeedButton, directorio);
        StyleSpeedButton(button, QStyle::SP_LineEditClearButton, place.first);
        SetHintKey(button, QStringLiteral("BaleirarCampo"));
        // The handler pointer is copied into the lambda, because clearButtons is gone by the time
        // a button can be clicked.
        connect(button, &QToolButton::clicked, this,
                [this, clear = place.second] { (this->*clear)(); });
    }

    // Time zone of the PHP pages.
    auto *groupBox2 = box("GroupBox2", this, QRect(16, groupsTop + 321, 370, 36));
    label("Cor1", QStringLiteral("Time zone"), groupBox2, QRect(10, 8, 170, 20));
    m_timeZone = add<QLineEdit>(QStringLiteral("TimeZone"), Kind::Edit, groupBox2,
                                QStringLiteral("Europe/Madrid"));
    m_timeZone->setGeometry(180, 6, 146, 24);
    auto *speedButton5 =
        add<formkit::SpeedButton>(QStringLiteral("SpeedButton5"), Kind::SpeedButton, groupBox2);
    speedButton5->setText(QStringLiteral("?"));
    speedButton5->setGeometry(334, 6, 24, 24);
    speedButton5->setCursor(Qt::PointingHandCursor);
    connect(speedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });

    auto *save =
        add<formkit::SpeedButton>(QStringLiteral("BConfigGravar"), Kind::SpeedButton, this);
    StyleSpeedButton(save, QStyle::SP_DialogSaveButton, QRect(formWidth - 16 - 36, 621, 36, 30));
    connect(save, &QToolButton::clicked, this, [this] { BConfigGravarClick(); });
    auto *close =
        add<formkit::SpeedButton>(QStringLiteral("BConfigPechar"), Kind::SpeedButton, this);
    StyleSpeedButton(close, QStyle::SP_DialogCloseButton, QRect(16, 621, 36, 30));
    connect(close, &QToolButton::clicked, this, [this] { BConfigPecharClick(); });
}

// When FormShow fails, the dialog isn't opened and the caller gets the same result as for a dialog
// closed without saving.
int TConfigurarW::showModal()
{
    if (!formkit::guarded([this] { FormShow(); }))
        return QDialog::Rejected;
    // The dialog's middle is put on the middle of the owner's window. An owner of 1200 x 800 at
    // (0, 0) has its centre at (599, 399), so the dialog goes to (599 - 393, 399 - 326) = (206,
    // 73). Without a parent no position is set here.
    if (QDialog *dialog = window(); dialog && dialog->parentWidget()) {
        const QWidget *owner = dialog->parentWidget()->window();
        dialog->move(owner->geometry().center() - QPoint(formWidth / 2, formHeight / 2));
    }
    return runModal();
}

void TConfigurarW::FormCreate()
{
    TranslateForms();
}

void TConfigurarW::FormShow()
{
    // What the file does not say keeps what the dialog showed last time.
    SettingsValues shown = values();
    // shown already holds the controls' present values, so when no lines can be loaded they go
    // back into the controls as they are.
    if (const auto lines = LoadSettingsLines())
        ReadDialogSettings(*lines, shown);
    // The interface's language is ticked, not the file's: the language menu
    // and a project's own language switch the interface without writing the
    // file, and a save for another setting must not bring the file's back at
    // the next start. The dialog, like every other window, keeps that
    // language until the teacher clicks one.
    if (CurrentLanguage())
        shown.language = CurrentLanguageLetter();
    {
        // Selecting the language in setValues would otherwise run ConfiIdiomaClick and count as a
        // choice by the teacher. Just the language group is silenced: the server group's signal
        // must still get through, so that RadioServerClick shows the group that fits the loaded
        // type.
        const QSignalBlocker quiet(m_confiIdioma);
        setValues(shown);
    }
    // An earlier showing may have left this true, as neither closing nor saving resets it. If it
    // stayed true, save() would load and set a language nobody chose this time.
    m_languageChosen = false;
    showFolderCaptions();

    // One place for the two server groups, only one of them shown at a time.
    m_gInterno->setGeometry(m_gExterno->geometry());
    // Both server groups share one place, and this one is shown without a caption of its own.
    m_gInterno->setTitle(QString());
    // The built-in server is chosen in the settings file only.
    if (QRadioButton *internal = m_radioServer->button(1))
        internal->setEnabled(false);
    m_gInterno->setEnabled(false);
}

// Takes the texts as typed, without trimming; save() trims the ones it copies into globals. With
// no language ticked the language is empty, and an option group or list without a selection gives
// -1.
SettingsValues TConfigurarW::values() const
{
    SettingsValues values;
    const Language *language = LanguageAt(m_confiIdioma->itemIndex());
    values.language = language ? QString(language->letter) : QString();
    values.backgroundColor = m_fondoMostra->buttonColor();
    values.selectionColor = m_seleccionMostra->buttonColor();
    values.buttonColor = m_botonMostra->buttonColor();
    values.textColor = m_fonteMostra->buttonColor();
    values.font = m_fonteEnunciado->currentText();
    values.fontSizeIndex = m_tamaEnunciado->currentIndex();
    values.alignment = m_alineaEnunciado->itemIndex();
    values.bold = m_negrita->isChecked();
    values.italic = m_italica->isChecked();
    values.serverFolder = m_directorioGardar->text();
    values.pictureFolder = m_directorioIma->text();
    values.soundFolder = m_directorioSon->text();
    values.projectFolder = m_directorioPlx->text();
    values.pageFolder = m_directorioHTML->text();
    values.timeZone = m_timeZone->text();
    values.host = m_nLocalhost->text();
    values.serverType = m_radioServer->itemIndex();
    values.serverPort = m_servPort->value();
    return values;
}

// The counterpart of values(). An unknown language or an index outside its list leaves that
// control as it was, while -1 is accepted and clears the selection.
void TConfigurarW::setValues(const SettingsValues &values)
{
    // Selecting a language runs ConfiIdiomaClick, as a click would.
    if (const Language *language = FindLanguage(values.language))
        m_confiIdioma->setItemIndex(language->dialogIndex);
    m_fondoMostra->setButtonColor(values.backgroundColor);
    m_seleccionMostra->setButtonColor(values.selectionColor);
    m_botonMostra->setButtonColor(values.buttonColor);
    m_fonteMostra->setButtonColor(values.textColor);
    // A font the list does not offer (set by hand in the file) is kept, not
    // silently replaced by nothing on the next save.
    int font = m_fonteEnunciado->findText(values.font);
    // An added font stays in the list, so the next showing finds it and doesn't add it twice. An
    // empty font gives index -1, which leaves the box without a selection, and values() then
    // returns an empty font again.
    if (font < 0 && !values.font.isEmpty()) {
        m_fonteEnunciado->addItem(values.font);
        font = m_fonteEnunciado->count() - 1;
    }
    m_fonteEnunciado->setCurrentIndex(font);
    // The list has ten sizes, so 9 selects "36" and 10 is ignored.
    if (values.fontSizeIndex >= -1 && values.fontSizeIndex < m_tamaEnunciado->count())
        m_tamaEnunciado->setCurrentIndex(values.fontSizeIndex);
    if (values.alignment >= -1 && values.alignment < m_alineaEnunciado->count())
        m_alineaEnunciado->setItemIndex(values.alignment);
    m_negrita->setChecked(values.bold);
    m_italica->setChecked(values.italic);
    m_directorioGardar->setText(values.serverFolder);
    m_directorioIma->setText(values.pictureFolder);
    m_directorioSon->setText(values.soundFolder);
    m_directorioPlx->setText(values.projectFolder);
    m_directorioHTML->setText(values.pageFolder);
    m_timeZone->setText(values.timeZone);
    m_nLocalhost->setText(values.host);
    if (values.serverType >= -1 && values.serverType < m_radioServer->count())
        m_radioServer->setItemIndex(values.serverType);
    // The spin box limits the port to 8001 to 8999: a port of 80 from the file is shown as 8001,
    // and that is what the next save writes.
    m_servPort->setValue(values.serverPort);
}

// Runs for a click and for any selection made through setItemIndex while signals aren't blocked.
// It sets m_languageChosen, which makes save() switch the interface's language.
void TConfigurarW::ConfiIdiomaClick()
{
    const Language *language = LanguageAt(m_confiIdioma->itemIndex());
    if (!language)
        return;
    m_languageChosen = true;
    // The dialog itself speaks the language chosen in it, so the teacher
    // sees what saving will bring; the interface, Qt's own texts included,
    // keeps its language until the save.
    const BorrowedLanguageTexts chosen(*language);
    TranslateForm(*this);
    showFolderCaptions();
}

// Has to follow each translation of this dialog before it is seen again, since both captions come
// from a part of the "TabSCO" text in the language then in effect. That is why the language click,
// the closing and FormShow all call it.
void TConfigurarW::showFolderCaptions()
{
    if (!m_label2 || !m_label1)
        return;
    const QString folder = formkit::byteField(UiText(QStringLiteral("TabSCO")), 4, 50);
    m_label2->setText(folder);
    m_label1->setText(folder);
}

// Both groups are hidden first, so that at most one is visible; for "None", or with nothing
// selected, both stay hidden.
void TConfigurarW::RadioServerClick()
{
    m_gExterno->hide();
    m_gInterno->hide();
    if (m_radioServer->itemIndex() == 2)
        m_gExterno->show();
    else if (m_radioServer->itemIndex() == 1)
        m_gInterno->show();
}

// This and the similar handlers below empty just the field; the settings file and the start
// folders change when the dialog is saved.
void TConfigurarW::SpeedButton10Click()
{
    m_directorioIma->setText(QString());
}

void TConfigurarW::SpeedButton1Click()
{
    m_directorioSon->setText(QString());
}

void TConfigurarW::SpeedButton2Click()
{
    m_directorioPlx->setText(QString());
}

void TConfigurarW::SpeedButton3Click()
{
    m_directorioHTML->setText(QString());
}

void TConfigurarW::SpeedButton4Click()
{
    m_directorioGardar->setText(QString());
}

void TConfigurarW::SpeedButton5Click()
{
    OpenInBrowser(TimeZoneReferenceAddress());
}

// The size that limits dragging: that of the owner's window, or without an owner the free area of
// the primary screen. The form's own size is the last resort when there is no screen.
QSize TConfigurarW::ownerSize() const
{
    if (window() && window()->parentWidget())
        return window()->parentWidget()->window()->size();
    const QScreen *screen = QApplication::primaryScreen();
    return screen ? screen->availableSize() : QSize(formWidth, formHeight);
}

void TConfigurarW::Image2MouseDown(int x)
{
    m_dragStartX = x;
    m_dragging = true;
}

// x and y are relative to the banner, which moves along with the window. With the dialog at (100,
// 50), a press at x = 200 and a move to (230, 10), the new place is (100 + 230 - 200, 50 + 10) =
// (130, 60). Each axis is tested on its own, so a step refused in one direction can still happen
// in the other.
void TConfigurarW::Image2MouseMove(int x, int y)
{
    QWidget *dialog = window();
    if (!m_dragging || !dialog)
        return;
    const QSize owner = ownerSize();
    QPoint place = dialog->pos();
    // The top edge follows the pointer; sideways the window moves by the
    // pointer's movement. Neither may leave the main window's area.
    if (place.y() + y < owner.height() - 20)
        place.setY(place.y() + y);
    if (place.x() + x - m_dragStartX < owner.width() - 20)
        place.setX(place.x() + x - m_dragStartX);
    dialog->move(place);
}

void TConfigurarW::Image2MouseUp()
{
    m_dragging = false;
}

// Turns the banner's mouse events into the three Image2 handlers. Returning true ends the handling
// of those events here; other events and other objects go to the base class.
bool TConfigurarW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_image2)
        return ModalForm::eventFilter(watched, event);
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
        return ModalForm::eventFilter(watched, event);
    }
}

// Undoes the preview made by ConfiIdiomaClick. The controls keep their edited values; the next
// FormShow reads the file over them.
void TConfigurarW::BConfigPecharClick()
{
    // Back to the interface's language, which nothing else left.
    TranslateForm(*this);
    showFolderCaptions();
    closeForm(QDialog::Rejected);
}

// save() reports a failure by throwing. The guard catches it here, so it doesn't travel on into
// Qt's event handling.
void TConfigurarW::BConfigGravarClick()
{
    formkit::guarded([this] { save(); });
}

// Works from one snapshot, so what is written to the file and what is applied to the running
// program are the same values. The steps are ordered: file, language, server, start folders,
// handler, close.
void TConfigurarW::save()
{
    const SettingsValues chosen = values();

    // The file first: when it cannot be written nothing else changes and the
    // dialog stays open.
    if (!WriteSettings(chosen))
        throw formkit::Error(UiText(QStringLiteral("MErroGravar")) + QStringLiteral(": ") +
                             SettingsFilePath());

    // The texts of a language chosen here, whatever was loaded last: the menu
    // and the forms must agree. Unless the teacher chose one, the interface
    // keeps the language it shows (the Language menu's choice included).
    if (const Language *language = m_languageChosen ? FindLanguage(chosen.language) : nullptr) {
        // The texts are loaded and the language is made current before TranslateForms, which would
        // otherwise put the previous language into the forms.
        LoadLanguageFile(*language);
        SetCurrentLanguage(chosen.language);
    }
    TranslateForms();

    // This has to be tested before the switch below, which may replace ServerFolder and with it
    // the sign that the built-in server is in use. Saving type 1 again therefore stops the server
    // and starts it anew.
    if (ServerFolder == BuiltInServerFolder())
        StopPhpServer();
    // The next publication's scripts take the zone saved, as after a restart.
    TimeZone = formkit::trimControl(chosen.timeZone);
    // The type and port are stored before the switch, so they are already the new ones when
    // StartPhpServer is called.
    ServerType = QString::number(chosen.serverType);
    ServerPort = QString::number(chosen.serverPort);
    switch (chosen.serverType) {
    case 1:
        StartPhpServer();
        break;
    case 2:
        ServerFolder = formkit::trimControl(chosen.serverFolder);
        ServerHost = formkit::trimControl(chosen.host);
        break;
    // Covers "None" (0) and also -1, when no type is selected.
    default:
        ServerFolder.clear();
        ServerHost.clear();
        break;
    }

    // The clearing must come first, as it would otherwise wipe the folders applied in the next
    // four lines.
    ClearStartFolders();
    ApplyStartFolder(PictureDialogNames(), chosen.pictureFolder);
    ApplyStartFolder(SoundDialogNames(), chosen.soundFolder);
    ApplyStartFolder(ProjectDialogNames(), chosen.projectFolder);
    ApplyStartFolder(PageDialogNames(), chosen.pageFolder);

    // The handler is optional, and calling an empty std::function would throw. It runs after the
    // globals and start folders have been updated, so it can already read the new settings.
    if (m_savedHandler)
        m_savedHandler();
    closeForm(QDialog::Accepted);
}

} // namespace shell
