#include "aforcado_editor.h"

#include "aforcado_word_dialog.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/editor_controls.h"
#include "pagekit/page_text.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace activities {

using formkit::Kind;

namespace aforcado {

QString LetterSetFor(const QString &letter)
{
    // Later rules overwrite earlier ones, as the language menu allows only one
    // ticked item; Italian keeps the first set.
    QString set = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    if (letter == "T" || letter == "S" || letter == "G" || letter == "C")
        set = QStringLiteral("abcdefghijklmnñopqrstuvwxyzáéíóúü");
    if (letter == "I")
        set = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    if (letter == "A")
        set = QStringLiteral("abcçdefghijklmnopqrstuvwxyzàèéíòóú");
    if (letter == "E")
        set = QStringLiteral("abcdefghijklmnñopqrstuvwxyz");
    if (letter == "P" || letter == "B")
        set = QStringLiteral("abcdefghijklmnopqrstuvwxyzç");
    if (letter == "R")
        set = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    if (letter == "U")
        set = QStringLiteral("aăâbcdefghiîjklmnopqrsștțuvwxyz");
    if (letter == "F")
        set = QStringLiteral("abcdefghijklmnopqrstuvwxyzâêôéóèàòëïü");
    return set.toUpper();
}

bool AnyWordSound(const formkit::Form &form)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
    if (!grid)
        return false;
    for (int row = 1; row < grid->rowCount(); ++row)
        if (!grid->cell(ColMp3, row).isEmpty() || !grid->cell(ColOgg, row).isEmpty())
            return true;
    return false;
}

} // namespace aforcado

namespace {

// A content control: the shared word-game controls may already hold one of
// this name, which is then used where it is; otherwise it is created here.
template<class T>
T *control(formkit::Form &form, const QString &name, Kind kind, QWidget *parent)
{
    if (auto *existing = form.find<T>(name))
        return existing;
    return form.add<T>(name, kind, parent);
}

QGroupBox *group(formkit::Form &form, const QString &name, const QString &caption, QWidget *parent)
{
    auto *box = form.add<QGroupBox>(name, Kind::GroupBox, parent);
    box->setTitle(caption);
    new QGridLayout(box);
    return box;
}

// Places widget in its group's grid at row, column; a shared style or font
// button moves there from where the shared controls put it.
void place(QGroupBox *box, QWidget *widget, int row, int column, int columnSpan = 1)
{
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (!grid || grid->indexOf(widget) >= 0)
        return;
    grid->addWidget(widget, row, column, 1, columnSpan);
}

QLabel *label(formkit::Form &form, const QString &name, const QString &caption, QWidget *parent)
{
    auto *l = control<QLabel>(form, name, Kind::Label, parent);
    l->setText(caption);
    return l;
}

QSpinBox *spin(formkit::Form &form, const QString &name, QWidget *parent, int low, int high,
               int value, int step = 1)
{
    auto *s = control<QSpinBox>(form, name, Kind::SpinEdit, parent);
    s->setRange(low, high);
    s->setSingleStep(step);
    s->setValue(value);
    return s;
}

formkit::SpeedButton *speedButton(formkit::Form &form, const QString &name, const QString &glyph,
                                  QWidget *parent)
{
    auto *b = control<formkit::SpeedButton>(form, name, Kind::SpeedButton, parent);
    if (b->text().isEmpty())
        b->setText(glyph);
    return b;
}

QLineEdit *readOnlyEdit(formkit::Form &form, const QString &name, QWidget *parent,
                        const QString &text = {})
{
    auto *e = control<QLineEdit>(form, name, Kind::Edit, parent);
    e->setReadOnly(true);
    if (!text.isEmpty())
        e->setText(text);
    return e;
}

// Keeps the edit's text in capitals as the author types.
void upperCaseEdit(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(cursor);
        }
    });
}

const QString DefaultFont = QStringLiteral("Verdana, Geneva, sans-serif");

} // namespace

TAAforcadoW::TAAforcadoW(QWidget *parent)
    : formkit::Form(QStringLiteral("AAforcadoW"), parent)
{
    pagekit::BuildWordGameControls(*this, pagekit::WordGame::Hangman);
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    // The words' sounds decide this group; a new hangman has none.
    UpdateSoundGroup();
}

void TAAforcadoW::buildContent()
{
    auto *publish = find<QWidget>(QStringLiteral("BPublicar"));
    QWidget *page = publish ? publish->parentWidget() : this;
    auto *content = new QWidget(page);
    content->setObjectName(QStringLiteral("AforcadoContent"));
    auto *layout = new QGridLayout(content);
    if (auto *box = qobject_cast<QBoxLayout *>(page->layout()))
        box->insertWidget(0, content, 3);

    // The title and description, unless the shared top panel carries them.
    if (!find<QLabel>(QStringLiteral("Aforcado"))) {
        auto *title = label(*this, QStringLiteral("Aforcado"), QStringLiteral("Aforcado"), content);
        QFont big = title->font();
        big.setBold(true);
        title->setFont(big);
        layout->addWidget(title, 0, 0, 1, 3);
    }
    if (!find<QLabel>(QStringLiteral("DescribeAforcado"))) {
        auto *describe = label(*this, QStringLiteral("DescribeAforcado"), QString(), content);
        describe->setWordWrap(true);
        layout->addWidget(describe, 1, 0, 1, 3);
    }

    m_words = add<formkit::StringGrid>(QStringLiteral("PanelPalabras"), Kind::StringGrid, content);
    m_words->setColCount(5);
    m_words->setRowCount(aforcado::GridRows);
    m_words->setFixedRows(1);
    m_words->setFixedCols(0);
    m_words->setEditable(false);
    m_words->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_words->setSelectionMode(QAbstractItemView::SingleSelection);
    m_words->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_words->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int widths[] = {190, 135, 135, 135, 260};
    for (int column = 0; column < 5; ++column)
        m_words->setColumnWidth(column, widths[column]);
    for (int row = 0; row < aforcado::GridRows; ++row)
        m_words->setRowHeightOf(row, 18);
    m_words->setMinimumSize(190 + 3 * 135 + 260 + 4, 18 * aforcado::GridRows + 4);
    layout->addWidget(m_words, 2, 0, 1, 2);

    m_alter = add<formkit::StringGrid>(QStringLiteral("PanelAlter"), Kind::StringGrid, content);
    m_alter->setColCount(1);
    m_alter->setRowCount(aforcado::GridRows);
    m_alter->setFixedRows(1);
    m_alter->setFixedCols(0);
    m_alter->setEditable(false);
    m_alter->hide();

    auto *preview = add<formkit::ImageView>(QStringLiteral("ImaMostra"), Kind::Image, content);
    preview->setStretch(true);
    preview->hide();
    layout->addWidget(preview, 2, 2, Qt::AlignTop);

    auto *remove =
        speedButton(*this, QStringLiteral("PalabraBorrar1"), QStringLiteral("✖"), content);
    layout->addWidget(remove, 3, 0, Qt::AlignLeft);

    // The game.
    auto *modes = new QWidget(content);
    auto *modesLayout = new QGridLayout(modes);
    auto *type = add<formkit::RadioGroup>(QStringLiteral("TipoAforcado"), Kind::RadioGroup, modes);
    type->setTitle(QStringLiteral("Xogo"));
    type->setItems({QStringLiteral("1"), QStringLiteral("2")});
    type->setItemIndex(0);
    QFont bold = type->font();
    bold.setBold(true);
    type->setFont(bold);
    for (int item = 0; item < type->count(); ++item) {
        QFont regular = type->button(item)->font();
        regular.setBold(false);
        type->button(item)->setFont(regular);
    }
    modesLayout->addWidget(type, 0, 0, 2, 1);
    modesLayout->addWidget(label(*this, QStringLiteral("Label4"), QStringLiteral("➀"), modes), 0,
                           1);
    modesLayout->addWidget(label(*this, QStringLiteral("LabelGeo1"), QString(), modes), 0, 2);
    modesLayout->addWidget(label(*this, QStringLiteral("Label7"), QStringLiteral("➁"), modes), 1,
                           1);
    modesLayout->addWidget(label(*this, QStringLiteral("OrdenaC"), QString(), modes), 1, 2);
    layout->addWidget(modes, 4, 0, 1, 2);

    // Letter keys and their look.
    auto *letters = group(*this, QStringLiteral("Letras"), QStringLiteral("Letras"), content);
    place(letters, label(*this, QStringLiteral("Label3"), QStringLiteral("ABC"), letters), 0, 0);
    auto *fill = control<QLineEdit>(*this, QStringLiteral("Recheo"), Kind::Edit, letters);
    upperCaseEdit(fill);
    fill->setText(aforcado::LetterSetFor(shell::CurrentLanguageLetter()));
    place(letters, fill, 0, 1, 5);
    const char *gradients[][2] = {
        {"Ima_degradadoNon", "▭"}, {"Ima_degradadoLineal", "▤"}, {"Ima_degradadoRadial", "◉"}};
    int column = 0;
    for (const auto &[name, glyph] : gradients) {
        auto *button =
            speedButton(*this, QString::fromLatin1(name), QString::fromUtf8(glyph), letters);
        button->setFlat(QLatin1String(name) != QLatin1String("Ima_degradadoRadial"));
        place(letters, button, 1, column++);
    }
    const char *corners[][2] = {{"esquinaRecta", "▢"}, {"esquinaCurva", "▢"}};
    for (const auto &[name, glyph] : corners) {
        auto *button =
            speedButton(*this, QString::fromLatin1(name), QString::fromUtf8(glyph), letters);
        button->setFlat(QLatin1String(name) != QLatin1String("esquinaCurva"));
        place(letters, button, 1, column++);
    }
    auto *shadow = control<QCheckBox>(*this, QStringLiteral("SombraIma"), Kind::CheckBox, letters);
    if (shadow->text().isEmpty())
        shadow->setText(QStringLiteral("Sombra"));
    shadow->setChecked(true);
    place(letters, shadow, 2, 0, 2);
    place(letters, label(*this, QStringLiteral("tamaFonte"), QStringLiteral("Tamaño"), letters), 2,
          2);
    place(letters, spin(*this, QStringLiteral("t_letra"), letters, 4, 200, 24), 2, 3);
    layout->addWidget(letters, 5, 0);

    // Word cells, fonts and picture sizes.
    auto *look = group(*this, QStringLiteral("GroupBox3"), QStringLiteral("Aspecto"), content);
    place(look, spin(*this, QStringLiteral("tamaTexto"), look, 4, 200, 36), 0, 0);
    place(look, readOnlyEdit(*this, QStringLiteral("FonteActividade"), look, DefaultFont), 0, 1, 2);
    place(look, speedButton(*this, QStringLiteral("SpeedButton22"), QStringLiteral("A"), look), 0,
          3);
    place(look, label(*this, QStringLiteral("TamaImaxes"), QStringLiteral("Imaxes"), look), 1, 0);
    place(look, spin(*this, QStringLiteral("anchoIma"), look, 50, 1000, 250, 10), 1, 1);
    place(look, spin(*this, QStringLiteral("altoIma"), look, 50, 1000, 200, 10), 1, 2);
    place(look, label(*this, QStringLiteral("Ancho"), QStringLiteral("Ancho"), look), 2, 0);
    place(look, spin(*this, QStringLiteral("anchoAct"), look, 150, 2000, 550, 10), 2, 1);
    layout->addWidget(look, 5, 1);

    // The play-sound button of words with a sound.
    auto *sound = group(*this, QStringLiteral("GroupBox4"), QString(), content);
    place(sound, label(*this, QStringLiteral("Label6"), QStringLiteral("Sons"), sound), 0, 0, 3);
    place(sound, readOnlyEdit(*this, QStringLiteral("botonSonsArquivo"), sound), 1, 0, 2);
    place(sound, speedButton(*this, QStringLiteral("Alter1Escolle"), QStringLiteral("…"), sound), 1,
          2);
    place(sound, speedButton(*this, QStringLiteral("PalabraBorrar4"), QStringLiteral("✖"), sound),
          1, 3);
    place(sound, spin(*this, QStringLiteral("botonSonsAncho"), sound, 5, 50, 16), 2, 0);
    place(sound, spin(*this, QStringLiteral("botonSonsAlto"), sound, 5, 50, 16), 2, 1);
    auto *icon = add<formkit::ImageView>(QStringLiteral("imageBotonSons"), Kind::Image, sound);
    icon->setFixedSize(50, 50);
    icon->setAlignment(Qt::AlignCenter);
    place(sound, icon, 2, 2, 2);
    layout->addWidget(sound, 6, 0);

    // The next-word button.
    auto *next = group(*this, QStringLiteral("_01BotonSeg"), QString(), content);
    auto *nextOn = control<QCheckBox>(*this, QStringLiteral("BotonSeg"), Kind::CheckBox, next);
    place(next, nextOn, 0, 0, 2);
    place(next, label(*this, QStringLiteral("Texto"), QStringLiteral("Texto"), next), 1, 0);
    auto *nextText = control<QLineEdit>(*this, QStringLiteral("TextoSeguinte"), Kind::Edit, next);
    nextText->setMaxLength(200);
    place(next, nextText, 1, 1);
    place(next, label(*this, QStringLiteral("tamaF"), QStringLiteral("Tamaño"), next), 2, 0);
    place(next, spin(*this, QStringLiteral("tamaFontBoton"), next, 8, 100, 14), 2, 1);
    layout->addWidget(next, 6, 1);

    // The question text.
    auto *question = group(*this, QStringLiteral("_01Pistas"), QString(), content);
    place(question, readOnlyEdit(*this, QStringLiteral("FontePista"), question, DefaultFont), 0, 0,
          3);
    place(question,
          speedButton(*this, QStringLiteral("SpeedButton26"), QStringLiteral("A"), question), 0, 3);
    place(question, spin(*this, QStringLiteral("tamaPista"), question, 4, 200, 14), 1, 0);
    auto *colour = control<formkit::ColorButton>(*this, QStringLiteral("corFontePista"),
                                                 Kind::ColorButton, question);
    colour->setButtonColor(0);
    place(question, colour, 1, 1);
    auto *boldCheck =
        control<QCheckBox>(*this, QStringLiteral("N_fontePista"), Kind::CheckBox, question);
    boldCheck->setText(QStringLiteral("N"));
    place(question, boldCheck, 1, 2);
    auto *italic =
        control<QCheckBox>(*this, QStringLiteral("I_fontePista"), Kind::CheckBox, question);
    italic->setText(QStringLiteral("I"));
    place(question, italic, 1, 3);
    layout->addWidget(question, 7, 0);

    // Points, when the shared controls did not bring them.
    auto *points = find<QGroupBox>(QStringLiteral("GroupPun"));
    if (!points) {
        points = group(*this, QStringLiteral("GroupPun"), QStringLiteral("Puntos"), content);
        layout->addWidget(points, 7, 1);
    }
    place(points, label(*this, QStringLiteral("LabelPunCorrec"), QStringLiteral("Acerto"), points),
          0, 0);
    place(points, spin(*this, QStringLiteral("acertosPuntos"), points, 1, 1000, 1), 0, 1);
    place(points, label(*this, QStringLiteral("LabelPunInco"), QStringLiteral("Erro"), points), 1,
          0);
    place(points, spin(*this, QStringLiteral("quitaPun"), points, 0, 1000, 0), 1, 1);

    // The hangman's own handlers.
    connect(m_words, &QTableWidget::cellClicked, this,
            [this] { formkit::guarded([this] { PanelPalabrasClick(); }); });
    connect(m_words, &QTableWidget::cellDoubleClicked, this,
            [this] { formkit::guarded([this] { PanelPalabrasDblClick(); }); });
    connect(remove, &QToolButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraBorrar1Click(); }); });
    connect(find<QToolButton>(QStringLiteral("Alter1Escolle")), &QToolButton::clicked, this,
            [this] { formkit::guarded([this] { Alter1EscolleClick(); }); });
    connect(find<QToolButton>(QStringLiteral("PalabraBorrar4")), &QToolButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraBorrar4Click(); }); });
    connect(type, &formkit::RadioGroup::clicked, this, [this] { TipoAforcadoClick(); });
}

int TAAforcadoW::selectedRow() const
{
    return m_words->currentRow();
}

void TAAforcadoW::selectRow(int row)
{
    m_words->setCurrentCell(row, 0);
}

void TAAforcadoW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TAAforcadoW::FormShow()
{
    pagekit::ShowWordGameEditor(*this, pagekit::WordGame::Hangman);
    m_words->setCell(aforcado::ColWord, 0, shell::UiText(QStringLiteral("SPal3")));
    m_words->setCell(aforcado::ColPicture, 0, shell::UiText(QStringLiteral("SIma2")));
    m_words->setCell(aforcado::ColMp3, 0, QStringLiteral("mp3"));
    m_words->setCell(aforcado::ColOgg, 0, QStringLiteral("ogg"));
    m_words->setCell(aforcado::ColQuestion, 0, shell::UiText(QStringLiteral("Pistas")));
    if (auto *caption = find<QLabel>(QStringLiteral("Label6")))
        caption->setText(shell::UiText(QStringLiteral("Sons")));
    UpdateSoundGroup();
    if (!pagekit::FieldText(*this, QStringLiteral("botonSonsArquivo")).isEmpty())
        ShowSoundButtonIcon(false);
}

void TAAforcadoW::PanelPalabrasClick()
{
    const int row = selectedRow();
    if (row < 1)
        return;
    auto *preview = find<formkit::ImageView>(QStringLiteral("ImaMostra"));
    const QString path = m_words->cell(aforcado::ColPicture, row);
    if (path.isEmpty()) {
        preview->hide();
        return;
    }
    const QImage picture = shell::LoadPicture(path);
    preview->setFixedSize(105, picture.height() * 105 / std::max(1, picture.width()));
    preview->setImage(picture);
    preview->show();
}

void TAAforcadoW::PanelPalabrasDblClick()
{
    TPonAforcadoW dialog(*this);
    int row = selectedRow();
    while (row > 1 && m_words->cell(aforcado::ColWord, row).isEmpty())
        --row;
    selectRow(std::max(row, 1));
    dialog.loadRow(selectedRow());
    dialog.setCaptions(m_words->cell(aforcado::ColWord, 0), m_words->cell(aforcado::ColPicture, 0),
                       m_words->cell(aforcado::ColQuestion, 0));
    dialog.runModal();
    UpdateSoundGroup();
    shell::ProjectSaved = 0;
}

void TAAforcadoW::PalabraBorrar1Click()
{
    const int row = selectedRow();
    // Without a selected word row there is nothing to delete (the heading row
    // must never receive a word).
    if (row < 1)
        return;
    if (!formkit::dialogs().confirm(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    for (int i = row; i < aforcado::LastWordRow; ++i) {
        for (int column = 0; column < m_words->colCount(); ++column)
            m_words->setCell(column, i, m_words->cell(column, i + 1));
        m_alter->setCell(0, i, m_alter->cell(0, i + 1));
    }
    for (int column = 0; column < m_words->colCount(); ++column)
        m_words->setCell(column, aforcado::LastWordRow, QString());
    m_alter->setCell(0, aforcado::LastWordRow, QString());
    shell::ProjectSaved = 0;
    PanelPalabrasClick();
}

void TAAforcadoW::Alter1EscolleClick()
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJpgPng")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJpgPng")).fileName;
    find<QLineEdit>(QStringLiteral("botonSonsArquivo"))->setText(shell::CopyToPickedMedia(chosen));
    ShowSoundButtonIcon(true);
}

void TAAforcadoW::PalabraBorrar4Click()
{
    find<QLineEdit>(QStringLiteral("botonSonsArquivo"))->clear();
    ShowSoundButtonIcon(true);
}

void TAAforcadoW::TipoAforcadoClick()
{
    shell::ProjectSaved = 0;
}

void TAAforcadoW::ShowSoundButtonIcon(bool byAuthor)
{
    if (byAuthor)
        shell::ProjectSaved = 0;
    auto *icon = find<formkit::ImageView>(QStringLiteral("imageBotonSons"));
    const QString picture = pagekit::FieldText(*this, QStringLiteral("botonSonsArquivo"));
    if (!picture.isEmpty()) {
        const QString name = shell::ScaleImageToTemp(
            picture, find<QSpinBox>(QStringLiteral("botonSonsAncho"))->value(),
            find<QSpinBox>(QStringLiteral("botonSonsAlto"))->value());
        icon->loadFromFile(shell::ProgramFolder + QStringLiteral("Temp/") + name);
        return;
    }
    const QString standard =
        shell::ProgramFolder + QStringLiteral("Arquivos/statusIcons/sound.png");
    if (QFileInfo::exists(standard))
        icon->loadFromFile(standard);
    else
        icon->clearImage();
    find<QSpinBox>(QStringLiteral("botonSonsAncho"))->setValue(16);
    find<QSpinBox>(QStringLiteral("botonSonsAlto"))->setValue(16);
}

void TAAforcadoW::UpdateSoundGroup()
{
    if (auto *group = find<QWidget>(QStringLiteral("GroupBox4")))
        group->setVisible(aforcado::AnyWordSound(*this));
}

} // namespace activities
