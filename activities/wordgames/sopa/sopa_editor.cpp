#include "sopa_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/editor_controls.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "sopa_word_dialog.h"
#include "sopa_words.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <cmath>
#include <memory>

namespace activities {

namespace {

using formkit::Kind;

constexpr int ColumnWidths[] = {150, 315, 140, 140, 140, 80};

// A picture of a writing direction: an arrow from the centre of a small
// square, dx and dy giving its way.
QImage arrowPicture(int dx, int dy)
{
    QImage picture(24, 24, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double length = std::hypot(double(dx), double(dy));
    const QPointF way(dx / length, dy / length);
    const QPointF centre(12, 12);
    const QPointF tip = centre + way * 9;
    const QPointF tail = centre - way * 9;
    painter.setPen(QPen(QColor(0, 90, 160), 2.2));
    painter.drawLine(tail, tip);
    const QPointF side(-way.y(), way.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - way * 6 + side * 4);
    head.lineTo(tip - way * 6 - side * 4);
    head.closeSubpath();
    painter.fillPath(head, QColor(0, 90, 160));
    return picture;
}

} // namespace

namespace sopa {

QString FillLettersFor(const QString &languageLetter)
{
    // The alphabet of each interface language, by its letter; any other
    // language (English, Italian, none) fills with the Latin letters.
    static const std::pair<const char *, const char *> alphabets[] = {
        {"TSGC", "abcdefghijklmn\u00f1opqrstuvwxyz\u00e1\u00e9\u00ed\u00f3\u00fa\u00fc"},
        {"A", "abc\u00e7defghijklmnopqrstuvwxyz\u00e0\u00e8\u00e9\u00ed\u00f2\u00f3\u00fa"},
        {"E", "abcdefghijklmn\u00f1opqrstuvwxyz"},
        {"PB", "abcdefghijklmnopqrstuvwxyz\u00e7"},
        {"R", "\u0430\u0431\u0432\u0433\u0434\u0435\u0451\u0436\u0437\u0438\u0439\u043a\u043b"
              "\u043c\u043d\u043e\u043f\u0440\u0441\u0442\u0443\u0444\u0445\u0446\u0447\u0448"
              "\u0449\u044a\u044b\u044c\u044d\u044e\u044f"},
        {"U", "a\u0103\u00e2bcdefghi\u00eejklmnopqrs\u0219t\u021buvwxyz"},
        {"F", "abcdefghijklmnopqrstuvwxyz\u00e2\u00ea\u00f4\u00e9\u00f3\u00e8\u00e0\u00f2\u00eb"
              "\u00ef\u00fc"},
    };
    QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    if (languageLetter.size() == 1)
        for (const auto &[languages, alphabet] : alphabets)
            if (QString::fromLatin1(languages).contains(languageLetter))
                letters = QString::fromUtf8(alphabet);
    return letters.toUpper();
}

} // namespace sopa

TASopaW::TASopaW(QWidget *parent)
    : formkit::Form(QStringLiteral("ASopaW"), parent)
{
    pagekit::BuildWordGameControls(*this, pagekit::WordGame::WordSearch);
    buildContent();
}

QSpinBox *TASopaW::addSpin(const QString &name, QWidget *parent, int minimum, int maximum,
                           int value)
{
    auto *box = add<QSpinBox>(name, Kind::SpinEdit, parent);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

void TASopaW::buildContent()
{
    QWidget *page = pagekit::TabContent(*this, QStringLiteral("Actividade"));
    FORMKIT_ASSERT(page, throw formkit::Error(QStringLiteral("No content tab")));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    if (auto *box = qobject_cast<QBoxLayout *>(page->layout()))
        box->insertWidget(0, content, 3);
    else
        content->setParent(page);

    // The word list and its delete button.
    auto *words = new QGroupBox(content);
    column->addWidget(words);
    auto *wordsLayout = new QGridLayout(words);
    auto *step1 =
        add<QLabel>(QStringLiteral("Label4"), Kind::Label, words, QStringLiteral("\u2780"));
    auto *hint = add<QLabel>(QStringLiteral("SopaPaso1"), Kind::Label, words,
                             QStringLiteral("Dobre clic na lista para escribir as palabras"));
    PalabraBorrar =
        add<formkit::SpeedButton>(QStringLiteral("PalabraBorrar"), Kind::SpeedButton, words);
    shell::StyleSpeedButton(PalabraBorrar, QStyle::SP_TrashIcon, QRect(0, 0, 26, 26));
    PalabraBorrar->setHint(QStringLiteral("Eliminar a palabra"));
    PanelPuntos = add<formkit::StringGrid>(QStringLiteral("PanelPuntos"), Kind::StringGrid, words);
    PanelPuntos->setColCount(6);
    PanelPuntos->setRowCount(sopa::WordListRows + 1);
    PanelPuntos->setFixedRows(1);
    PanelPuntos->setFixedCols(0);
    PanelPuntos->setEditable(false);
    PanelPuntos->setSelectionBehavior(QAbstractItemView::SelectRows);
    PanelPuntos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanelPuntos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row <= sopa::WordListRows; ++row)
        PanelPuntos->setRowHeightOf(row, 18);
    int width = 4;
    for (int col = 0; col < 6; ++col)
        width += ColumnWidths[col];
    PanelPuntos->setMinimumSize(std::min(width, 700), 18 * (sopa::WordListRows + 1) + 4);
    wordsLayout->addWidget(step1, 0, 0);
    wordsLayout->addWidget(hint, 0, 1);
    wordsLayout->addWidget(PalabraBorrar, 0, 2, Qt::AlignRight);
    wordsLayout->addWidget(PanelPuntos, 1, 0, 1, 3);
    wordsLayout->setColumnStretch(1, 1);

    // Help, board and letters.
    auto *board = add<QGroupBox>(QStringLiteral("LabelTaSopa"), Kind::GroupBox, content,
                                 QStringLiteral("Taboleiro"));
    column->addWidget(board);
    auto *boardLayout = new QGridLayout(board);
    boardLayout->addWidget(
        add<QLabel>(QStringLiteral("Label7"), Kind::Label, board, QStringLiteral("\u2781")), 0, 0);
    SopaMetodo = add<formkit::RadioGroup>(QStringLiteral("SopaMetodo"), Kind::RadioGroup, board);
    SopaMetodo->setTitle(QStringLiteral("Axuda"));
    SopaMetodo->setItems({QStringLiteral("Lista de palabras"), QStringLiteral("Definici\u00f3ns"),
                          QStringLiteral("Sen axuda")});
    SopaMetodo->setItemIndex(0);
    boardLayout->addWidget(SopaMetodo, 0, 1, 4, 1);
    boardLayout->addWidget(
        add<QLabel>(QStringLiteral("LabelFilas"), Kind::Label, board, QStringLiteral("Filas")), 0,
        2);
    filas = addSpin(QStringLiteral("filas"), board, sopa::MinBoardSide, sopa::MaxBoardSide, 10);
    boardLayout->addWidget(filas, 0, 3);
    boardLayout->addWidget(add<QLabel>(QStringLiteral("LabelColumnas"), Kind::Label, board,
                                       QStringLiteral("Columnas")),
                           1, 2);
    columnas =
        addSpin(QStringLiteral("columnas"), board, sopa::MinBoardSide, sopa::MaxBoardSide, 10);
    boardLayout->addWidget(columnas, 1, 3);
    boardLayout->addWidget(
        add<QLabel>(QStringLiteral("LabelGeo1"), Kind::Label, board, QStringLiteral("Letra")), 2,
        2);
    FonteActividade = add<QLineEdit>(QStringLiteral("FonteActividade"), Kind::Edit, board,
                                     QStringLiteral("Verdana, Geneva, sans-serif"));
    FonteActividade->setReadOnly(true);
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(FonteActividade, 1);
    if (auto *fontButton = find<QWidget>(QStringLiteral("SpeedButton21")))
        fontRow->addWidget(fontButton);
    tamaTexto = addSpin(QStringLiteral("tamaTexto"), board, 4, 2000, 14);
    fontRow->addWidget(tamaTexto);
    boardLayout->addLayout(fontRow, 2, 3);
    boardLayout->addWidget(add<QLabel>(QStringLiteral("Label1"), Kind::Label, board,
                                       QStringLiteral("Letras de recheo")),
                           3, 2);
    auto *lettersRow = new QHBoxLayout;
    lettersRow->addWidget(
        add<QLabel>(QStringLiteral("Label3"), Kind::Label, board, QStringLiteral("ABC")));
    Recheo = add<QLineEdit>(QStringLiteral("Recheo"), Kind::Edit, board);
    sopa::KeepUpperCase(Recheo);
    lettersRow->addWidget(Recheo, 1);
    boardLayout->addLayout(lettersRow, 3, 3);
    boardLayout->setColumnStretch(3, 1);

    // Directions and definitions.
    PageControl2 = add<QTabWidget>(QStringLiteral("PageControl2"), Kind::Other, content);
    column->addWidget(PageControl2);
    SentidoEscrita =
        add<formkit::TabSheet>(QStringLiteral("SentidoEscrita"), Kind::TabSheet, PageControl2);
    SentidoEscrita->attach(PageControl2, QStringLiteral("Sentido da escrita"));
    definicions =
        add<formkit::TabSheet>(QStringLiteral("definicions"), Kind::TabSheet, PageControl2);
    definicions->attach(PageControl2, QStringLiteral("Definici\u00f3ns"));
    PageControl2->setCurrentIndex(0);

    auto *directionsLayout = new QGridLayout(SentidoEscrita);
    struct Direction
    {
        const char *box;
        const char *image;
        int dx;
        int dy;
    };
    static constexpr Direction directionRows[] = {
        {"H_D", "Image1", 1, 0},    {"H_I", "Image13", -1, 0}, {"V_D", "Image3", 0, 1},
        {"V_I", "Image15", 0, -1},  {"X1_D", "Image11", 1, 1}, {"X1_I", "Image14", -1, -1},
        {"X2_D", "Image12", -1, 1}, {"X2_I", "Image16", 1, -1}};
    for (int k = 0; k < 8; ++k) {
        const Direction &row = directionRows[k];
        auto *image =
            add<formkit::ImageView>(QString::fromLatin1(row.image), Kind::Image, SentidoEscrita);
        image->setImage(arrowPicture(row.dx, row.dy));
        directions[k] =
            add<QCheckBox>(QString::fromLatin1(row.box), Kind::CheckBox, SentidoEscrita);
        directions[k]->setChecked(k == 0 || k == 2);
        directionsLayout->addWidget(image, k / 4, (k % 4) * 2);
        directionsLayout->addWidget(directions[k], k / 4, (k % 4) * 2 + 1);
        connect(directions[k], &QCheckBox::clicked, this,
                [this] { formkit::guarded([this] { H_DClick(); }); });
    }

    auto *definitionsLayout = new QGridLayout(definicions);
    AnchoLa =
        add<QLabel>(QStringLiteral("AnchoLa"), Kind::Label, definicions, QStringLiteral("Ancho"));
    anchoDef = addSpin(QStringLiteral("anchoDef"), definicions, 100, 1000, 350);
    anchoDef->setSingleStep(5);
    auto *sizeLabel = add<QLabel>(QStringLiteral("Fonte"), Kind::Label, definicions,
                                  QStringLiteral("Tama\u00f1o"));
    tamaDefi = addSpin(QStringLiteral("tamaDefi"), definicions, 4, 2000, 12);
    Cabeceira = add<QCheckBox>(QStringLiteral("Cabeceira"), Kind::CheckBox, definicions,
                               QStringLiteral("Cabeceira"));
    Cabeceira->setChecked(true);
    TxtCabeceira = add<QLineEdit>(QStringLiteral("TxtCabeceira"), Kind::Edit, definicions);
    definitionsLayout->addWidget(AnchoLa, 0, 0);
    definitionsLayout->addWidget(anchoDef, 0, 1);
    definitionsLayout->addWidget(sizeLabel, 1, 0);
    definitionsLayout->addWidget(tamaDefi, 1, 1);
    definitionsLayout->addWidget(Cabeceira, 2, 0);
    definitionsLayout->addWidget(TxtCabeceira, 2, 1);
    definitionsLayout->setColumnStretch(1, 1);

    // Points and word media.
    auto *lower = new QHBoxLayout;
    column->addLayout(lower);
    auto *points = add<QGroupBox>(QStringLiteral("GroupPun"), Kind::GroupBox, content,
                                  QStringLiteral("Puntos"));
    auto *pointsLayout = new QGridLayout(points);
    pointsLayout->addWidget(add<QLabel>(QStringLiteral("LabelPunCorrec"), Kind::Label, points,
                                        QStringLiteral("Acerto")),
                            0, 0);
    acertosPuntos = addSpin(QStringLiteral("acertosPuntos"), points, 1, 1000, 1);
    pointsLayout->addWidget(acertosPuntos, 0, 1);
    lower->addWidget(points);

    auto *media = add<QGroupBox>(QStringLiteral("PanelVer"), Kind::GroupBox, content,
                                 QStringLiteral("Multimedia"));
    PanelVer = media;
    auto *mediaLayout = new QGridLayout(media);
    Sons = add<QCheckBox>(QStringLiteral("Sons"), Kind::CheckBox, media, QStringLiteral("Sons"));
    imaxes =
        add<QCheckBox>(QStringLiteral("imaxes"), Kind::CheckBox, media, QStringLiteral("Imaxes"));
    anchoIma = addSpin(QStringLiteral("anchoIma"), media, 40, 800, 200);
    altoIma = addSpin(QStringLiteral("altoIma"), media, 40, 800, 150);
    mediaLayout->addWidget(Sons, 0, 0);
    mediaLayout->addWidget(imaxes, 1, 0);
    mediaLayout->addWidget(anchoIma, 1, 1);
    mediaLayout->addWidget(new QLabel(QStringLiteral("x"), media), 1, 2);
    mediaLayout->addWidget(altoIma, 1, 3);
    // Kept for the project file only, out of sight.
    Edit3 = add<QLineEdit>(QStringLiteral("Edit3"), Kind::Edit, media, QStringLiteral("200"));
    ancho = add<formkit::UpDown>(QStringLiteral("ancho"), Kind::UpDown, media);
    Edit4 = add<QLineEdit>(QStringLiteral("Edit4"), Kind::Edit, media, QStringLiteral("100"));
    alto = add<formkit::UpDown>(QStringLiteral("alto"), Kind::UpDown, media);
    ancho->setRange(30, 1020);
    ancho->setPosition(200);
    alto->setRange(30, 1020);
    alto->setPosition(100);
    for (QWidget *hidden : {static_cast<QWidget *>(Edit3), static_cast<QWidget *>(ancho),
                            static_cast<QWidget *>(Edit4), static_cast<QWidget *>(alto)}) {
        hidden->setGeometry(-2000, 0, 40, 20);
        hidden->hide();
    }
    lower->addWidget(media, 1);
    column->addStretch(1);

    connect(PanelPuntos, &QTableWidget::cellDoubleClicked, this,
            [this] { formkit::guarded([this] { PanelPuntosDblClick(); }); });
    connect(PanelPuntos, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row >= 0 && col >= 0)
            PanelPuntosSelectCell(col, row);
    });
    connect(PalabraBorrar, &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraBorrarClick(); }); });
    connect(SopaMetodo, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { SopaMetodoClick(); }); });
    // Only the author's own use runs them: restoring a project must not
    // resize the board.
    connect(ancho, &QSpinBox::editingFinished, this,
            [this] { formkit::guarded([this] { UpDown1Click(); }); });
    connect(alto, &QSpinBox::editingFinished, this,
            [this] { formkit::guarded([this] { UpDown2Click(); }); });
}

void TASopaW::FormCreate()
{
    shell::SetUpEditorForm(*this, true);
    if (auto *timeOption = find<formkit::RadioGroup>(QStringLiteral("PanelOpcionTempo")))
        timeOption->setItemIndex(0);
    for (const char *name : {"EditTitulo", "EditAutor"})
        if (auto *edit = find<QLineEdit>(QString::fromLatin1(name)))
            edit->clear();
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *content = find<formkit::TabSheet>(QStringLiteral("Actividade")))
            pages->setCurrentIndex(content->tabIndex());
    for (const char *name : {"ComboFelicitacion", "ComboTempo"})
        if (auto *combo = find<QComboBox>(QString::fromLatin1(name)))
            combo->setCurrentIndex(0);
    for (int col = 0; col < 6; ++col)
        PanelPuntos->setColumnWidth(col, ColumnWidths[col]);
    Recheo->setText(sopa::FillLettersFor(shell::CurrentLanguageLetter()));
    for (int k = 0; k < SopaMetodo->count(); ++k) {
        QFont font = SopaMetodo->button(k)->font();
        font.setBold(false);
        SopaMetodo->button(k)->setFont(font);
    }
    TxtCabeceira->setText(shell::UiText(QStringLiteral("Definicions")));
    SopaMetodoClick();
}

void TASopaW::writeHeadings(bool withAlt)
{
    PanelPuntos->setCell(0, 0, shell::UiText(QStringLiteral("palabras")));
    PanelPuntos->setCell(1, 0, shell::UiText(QStringLiteral("definicions")));
    PanelPuntos->setCell(2, 0, QStringLiteral("mp3"));
    PanelPuntos->setCell(3, 0, QStringLiteral("ogg"));
    PanelPuntos->setCell(4, 0, shell::UiText(QStringLiteral("imaxes")));
    if (withAlt)
        PanelPuntos->setCell(5, 0, QStringLiteral("Alt"));
}

void TASopaW::FormShow()
{
    pagekit::ShowWordGameEditor(*this, pagekit::WordGame::WordSearch);
    writeHeadings(true);
    if (auto *statementSounds = find<QGroupBox>(QStringLiteral("Sons1")))
        statementSounds->setTitle(shell::UiText(QStringLiteral("Sons")));
    PanelVer->setVisible(true);
    AnchoLa->setText(shell::UiText(QStringLiteral("Ancho")));
    // A message target the interface texts emptied has no value to keep: the
    // page needs one of the three.
    for (const char *name : {"ComboFelicitacion", "ComboTempo"})
        if (auto *combo = find<QComboBox>(QString::fromLatin1(name));
            combo && combo->currentIndex() < 0 && combo->count() > 0)
            combo->setCurrentIndex(0);
}

void TASopaW::RefreshAfterOpening()
{
    FormShow();
    SopaMetodoClick();
}

void TASopaW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    formkit::guarded([this] { FormShow(); });
}

void TASopaW::PanelPuntosSelectCell(int column, int row)
{
    SelectedWordRow = row;
    SelectedWordColumn = column;
}

void TASopaW::PanelPuntosDblClick()
{
    // Creating the dialog applies the interface texts to every form, which
    // empties the message target lists.
    auto *success = find<QComboBox>(QStringLiteral("ComboFelicitacion"));
    auto *timeOut = find<QComboBox>(QStringLiteral("ComboTempo"));
    const int successIndex = success ? success->currentIndex() : -1;
    const int timeOutIndex = timeOut ? timeOut->currentIndex() : -1;

    auto dialog = std::make_unique<TSopaPalW>(*this, shell::PrincipalW);
    dialog->FormCreate();
    shell::ProjectSaved = 0;
    for (int k = 0; k < TSopaPalW::Lines; ++k) {
        const int row = k + 1;
        dialog->Pal[k]->setText(PanelPuntos->cell(0, row));
        dialog->Def[k]->setText(PanelPuntos->cell(1, row));
        dialog->s[k]->setText(PanelPuntos->cell(2, row));
        dialog->o[k]->setText(PanelPuntos->cell(3, row));
        dialog->i[k]->setText(PanelPuntos->cell(4, row));
        dialog->Alttxt[k]->setPlainText(PanelPuntos->cell(5, row));
    }
    dialog->ShowModal();
    writeHeadings(false);
    dialog.reset();
    if (success && successIndex < success->count())
        success->setCurrentIndex(successIndex);
    if (timeOut && timeOutIndex < timeOut->count())
        timeOut->setCurrentIndex(timeOutIndex);
}

void TASopaW::PalabraBorrarClick()
{
    // Before a word is selected the recorded row is the heading row, which is
    // no word to delete.
    if (SelectedWordRow < 1 || SelectedWordRow > sopa::WordListRows)
        return;
    if (!formkit::dialogs().confirm(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    const int last = PanelPuntos->rowCount() - 1;
    for (int row = SelectedWordRow; row < last; ++row)
        for (int col = 0; col < 6; ++col)
            PanelPuntos->setCell(col, row, PanelPuntos->cell(col, row + 1));
    for (int col = 0; col < 6; ++col)
        PanelPuntos->setCell(col, last, QString());
    shell::ProjectSaved = 0;
}

void TASopaW::SopaMetodoClick()
{
    const bool definitions = SopaMetodo->itemIndex() == 1;
    anchoDef->setEnabled(definitions);
    AnchoLa->setEnabled(definitions);
}

void TASopaW::H_DClick()
{
    for (const QCheckBox *box : directions)
        if (box->isChecked())
            return;
    directions[0]->setChecked(true);
}

void TASopaW::UpDown1Click()
{
    for (int row = 1; row <= sopa::WordListRows; ++row) {
        const int length = sopa::WordByteLength(PanelPuntos->cell(0, row));
        if (length >= filas->value() && length >= columnas->value())
            filas->setValue(length);
    }
}

void TASopaW::UpDown2Click()
{
    for (int row = 1; row <= sopa::WordListRows; ++row) {
        const int length = sopa::WordByteLength(PanelPuntos->cell(0, row));
        if (length >= filas->value() && length >= columnas->value())
            columnas->setValue(length);
    }
}

} // namespace activities
