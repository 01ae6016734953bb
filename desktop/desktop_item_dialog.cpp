#include "desktop_item_dialog.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "packages/paquete/paquete_item_target.h"
#include "shell/blinking_outline.h"
#include "shell/colors.h"
#include "shell/dialog_drag.h"
#include "shell/file_dialogs.h"
#include "shell/folder_page.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace desktop {

using namespace packages::paquete;

using formkit::Kind;

namespace {

constexpr int Orange = 33023; // #FF8000 as the component library stores it

} // namespace

TponDesktopW::TponDesktopW(QWidget *owner)
    : shell::ModalForm(QStringLiteral("ponDesktopW"), owner)
{
    build();
    shell::TranslateForms();
}

void TponDesktopW::build()
{
    if (window())
        window()->setWindowFlag(Qt::FramelessWindowHint);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(shell::AddDragBanner(*this, QStringLiteral("Image2"), this, 518, parentWidget()));
    auto *panel = add<QFrame>(QStringLiteral("Panel1"), Kind::Panel, this);
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, QColor(0xF3, 0xF3, 0xF3));
    panel->setPalette(grey);
    outer->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    auto *grid = new QGridLayout;
    column->addLayout(grid);
    int row = 0;
    const auto labelled = [&](const char *label, QWidget *edit) {
        grid->addWidget(add<QLabel>(QString::fromLatin1(label), Kind::Label, panel), row, 0);
        grid->addWidget(edit, row++, 1, 1, 3);
    };
    labelled("PaqueteTitulo", add<QLineEdit>(QStringLiteral("eTitulo"), panel));
    labelled("Comentario", add<QLineEdit>(QStringLiteral("eComentario"), panel));
    auto *picture = add<QLineEdit>(QStringLiteral("eImaxe"), panel);
    picture->setReadOnly(true);
    labelled("Imagen", picture);
    auto *pickPicture = add<QToolButton>(QStringLiteral("Alter1Escolle2"), Kind::SpeedButton, panel);
    pickPicture->setText(QStringLiteral("…"));
    grid->addWidget(pickPicture, row - 1, 4);
    auto *clearPicture = add<QToolButton>(QStringLiteral("BorraEdi8"), Kind::SpeedButton, panel);
    clearPicture->setText(QStringLiteral("✖"));
    grid->addWidget(clearPicture, row - 1, 5);
    onClick(pickPicture, [this] { PickPicture(QStringLiteral("eImaxe")); });
    onClick(clearPicture, [picture] { picture->clear(); });
    // Dates that may stay empty: day/month/year or nothing.
    static const QRegularExpression date(QStringLiteral("^$|^[0-3]?[0-9]/[01]?[0-9]/[0-9]{4}$"));
    for (const auto &[label, name] : {std::pair{"Inicio", "eInicio"}, std::pair{"Fin", "eFin"}}) {
        auto *edit = add<QLineEdit>(QString::fromLatin1(name), panel);
        edit->setValidator(new QRegularExpressionValidator(date, edit));
        edit->setPlaceholderText(QDate(2027, 12, 31).toString(QStringLiteral("dd/MM/yyyy")));
        labelled(label, edit);
    }
    auto *size = new QHBoxLayout;
    for (const auto &[name, value] : {std::pair{"taAncho", 800}, std::pair{"taAlto", 600}}) {
        auto *spin = add<QSpinBox>(QString::fromLatin1(name), Kind::SpinEdit, panel);
        spin->setRange(50, 2000);
        spin->setSingleStep(10);
        spin->setValue(value);
        spin->setToolTip(shell::UiText(QString::fromLatin1(value == 800 ? "Ancho" : "alto")));
        size->addWidget(spin);
    }
    grid->addWidget(add<QLabel>(QStringLiteral("Tamano"), Kind::Label, panel), row, 0);
    grid->addLayout(size, row++, 1, 1, 3);

    auto *kindChoice = add<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"), panel);
    kindChoice->setColumns(2);
    column->addWidget(kindChoice);
    auto *targets = new QGridLayout;
    column->addLayout(targets);
    AddItemTargetGroups(*this, panel, 380, 1, [targets](QGroupBox *group) { targets->addWidget(group, 0, 0); });
    auto *pictureSize = add<QGroupBox>(QStringLiteral("TamaImaxes"), Kind::GroupBox, panel);
    auto *pictureRow = new QHBoxLayout(pictureSize);
    for (const auto &[name, value] : {std::pair{"anchoIma", 800}, std::pair{"altoIma", 600}}) {
        auto *spin = add<QSpinBox>(QString::fromLatin1(name), Kind::SpinEdit, pictureSize);
        spin->setRange(50, 2000);
        spin->setSingleStep(10);
        spin->setValue(value);
        spin->setToolTip(shell::UiText(QString::fromLatin1(value == 800 ? "Ancho" : "alto")));
        pictureRow->addWidget(spin);
    }
    targets->addWidget(pictureSize, 1, 0);
    onClick(find<QToolButton>(QStringLiteral("Alter1Escolle1")), [this] { PickPicture(QStringLiteral("EditIma")); });
    onClick(find<QToolButton>(QStringLiteral("PalabraBorrar4")), &TponDesktopW::PalabraBorrar4Click);
    onClick(find<QToolButton>(QStringLiteral("PalabraBorrar5")), &TponDesktopW::PalabraBorrar5Click);
    connect(kindChoice, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { FacerClicDesplegableClick(); }); });
    auto *copying = add<formkit::ImageView>(QStringLiteral("lCopia"), Kind::Image, panel);
    copying->hide();

    const FootButtons foot = addFootButtons(panel);
    auto *check = add<QToolButton>(QStringLiteral("SpeedButton21"), Kind::SpeedButton, panel);
    check->setText(QStringLiteral("✔"));
    auto *checkFilled = add<QToolButton>(QStringLiteral("SpeedButton18"), Kind::SpeedButton, panel);
    checkFilled->setText(QStringLiteral("✔?"));
    foot.row->insertWidget(1, check);
    foot.row->insertWidget(2, checkFilled);
    column->addLayout(foot.row);
    onClick(foot.accept, &TponDesktopW::ValidateItem);
    onClick(check, &TponDesktopW::ValidateItem);
    onClick(checkFilled, &TponDesktopW::SpeedButton18Click);
    onClick(foot.cancel, &TponDesktopW::PalabraCancelarClick);

    auto *blink = add<QTimer>(QStringLiteral("Timer2"), Kind::Timer, this);
    blink->setInterval(1000);
    connect(blink, &QTimer::timeout, this, [this] { formkit::guarded([this] { Timer2Timer(); }); });
    blink->start();
}

QWidget *TponDesktopW::field(int kind) const
{
    return ItemTargetField(*this, kind);
}

QString TponDesktopW::fieldText(int kind) const
{
    return ItemTargetText(*this, kind);
}

formkit::Shape *TponDesktopW::outline(int kind) const
{
    return ItemTargetOutline(*this, kind);
}

void TponDesktopW::FormShow()
{
    const QString clickText = shell::UiText(QStringLiteral("FacerClic"));
    auto *kindChoice = find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"));
    kindChoice->setTitle(CaptionBeforeHash(clickText));
    kindChoice->setItems({QStringLiteral("URL"), QStringLiteral("<embed>"), shell::UiText(QStringLiteral("Imagen")),
                          shell::UiText(QStringLiteral("Archivo")), shell::UiText(QStringLiteral("Carpeta")),
                          CaptionAfterLastHash(clickText)});
    kindChoice->setItemIndex(0);
    FacerClicDesplegableClick();
}

void TponDesktopW::FacerClicDesplegableClick()
{
    for (int k = 0; k < ItemTargetCount - 1; ++k)
        outline(k)->setPenColor(0);
    ShowChosenItemTarget(*this);
    const int chosen = find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"))->itemIndex();
    find<QWidget>(QStringLiteral("TamaImaxes"))->setVisible(chosen == 2);
    find<QTimer>(QStringLiteral("Timer2"))->stop();
}

void TponDesktopW::ValidateItem()
{
    const QString enter = shell::UiText(QStringLiteral("EscribaDatos"));
    auto *title = find<QLineEdit>(QStringLiteral("eTitulo"));
    if (title->text().isEmpty()) {
        formkit::dialogs().error(enter + QStringLiteral(": ") + shell::UiText(QStringLiteral("PaqueteTitulo")));
        title->setFocus();
        return;
    }
    const int kind = find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"))->itemIndex();
    if (kind < 0 || !fieldText(kind).isEmpty())
        return;
    const QString parts[] = {QStringLiteral("URL"), QStringLiteral("<embed>"), shell::UiText(QStringLiteral("Imagen")),
                             shell::UiText(QStringLiteral("Archivo")), shell::UiText(QStringLiteral("Carpeta")),
                             find<QGroupBox>(QStringLiteral("AbreServidor"))->title()};
    formkit::dialogs().error(enter + QStringLiteral(": ") + parts[kind]);
    field(kind)->setFocus();
}

void TponDesktopW::SpeedButton18Click()
{
    const int kind = find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"))->itemIndex();
    bool any = kind >= 0 && !fieldText(kind).isEmpty();
    for (const char *name : {"eTitulo", "eImaxe", "eComentario", "eInicio", "eFin"})
        any = any || !find<QLineEdit>(QString::fromLatin1(name))->text().isEmpty();
    if (any)
        ValidateItem();
}

void TponDesktopW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

void TponDesktopW::closeRequested()
{
    PalabraCancelarClick();
}

void TponDesktopW::Timer2Timer()
{
    const int chosen = find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"))->itemIndex();
    if (chosen >= 0 && chosen < ItemTargetCount - 1 && fieldText(chosen).isEmpty()) {
        formkit::Shape *shape = outline(chosen);
        shell::PlaceOutlineAround(*shape, *field(chosen));
        shape->setPenColor(shape->penColor() == Orange ? 0 : Orange);
    }
    for (int k = 0; k < ItemTargetCount; ++k)
        outline(k)->update();
}

void TponDesktopW::PickPicture(const QString &name)
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJPG")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJPG")).fileName;
    const QString copy = CopyIntoWork(chosen, QStringLiteral("tmpFiM"));
    if (!copy.isEmpty())
        find<QLineEdit>(name)->setText(copy);
}

void TponDesktopW::PalabraBorrar4Click()
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreDeTodo")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreDeTodo")).fileName;
    const QString copy = CopyIntoWork(chosen, QStringLiteral("tmpFiC"));
    if (copy.isEmpty())
        return;
    auto *edit = find<QLineEdit>(QStringLiteral("editArquivos"));
    edit->setText(copy);
    edit->setToolTip(shell::FileNamePart(chosen));
}

void TponDesktopW::PalabraBorrar5Click()
{
    auto *copying = find<QWidget>(QStringLiteral("lCopia"));
    copying->show();
    shell::PickFolderPage(find<QLineEdit>(QStringLiteral("EditCarpeta")));
    copying->hide();
}

} // namespace desktop
