/*
 * Builds and drives the fields that say what a menu item opens, for whatever form asks.
 * AddItemTargetGroups must run first: it creates the components under the names in ItemTargets,
 * and the other functions find them again by those names, so no pointers are kept between calls. A
 * kind is the index into that table, from 0 to 5, and also the position in the radio group that
 * ShowChosenItemTarget reads. Text goes in and out through ItemTargetText and SetItemTargetText,
 * which hide which widget a kind uses.
 */
#include "paquete_item_target.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/colors.h"
#include "shell/globals.h"
#include "shell/media.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace packages::paquete {

// The order is fixed: AddItemTargetGroups picks the widget by index (1 a memo, 5 a directory
// field), and ShowChosenItemTarget matches the index with the radio group's. A row moved here must
// move in both.
const ItemTargetParts ItemTargets[ItemTargetCount] = {
    {"urlGB", "EditURL", "BordeURL", nullptr, nullptr},
    {"AbreEmbed", "EditEmbed", "BordeEmbed", nullptr, "BorraEdi6"},
    {"AbreIma", "EditIma", "BordeIma", "Alter1Escolle1", "BorraEdi5"},
    {"AbreAr", "editArquivos", "BordeAr", "PalabraBorrar4", "PalabraBorrar1"},
    {"AbreCarpeta", "EditCarpeta", "bordeSER", "PalabraBorrar5", "BorraEdi7"},
    {"AbreServidor", "DirectorioServidor", "bordeSERVIDOR", nullptr, "PalabraBorrar9"},
};

// "A#B#C" gives "A"; a text that starts with "#" gives an empty caption.
QString CaptionBeforeHash(const QString &text)
{
    const int hash = text.indexOf(QLatin1Char('#'));
    return hash < 0 ? text : text.left(hash);
}

// "A#B#C" gives "C"; a text that ends with "#" gives an empty caption.
QString CaptionAfterLastHash(const QString &text)
{
    const int hash = text.lastIndexOf(QLatin1Char('#'));
    return hash < 0 ? text : text.mid(hash + 1);
}

QString CopyIntoWork(const QString &source, const QString &folder)
{
    try {
        return shell::CopyToFolderUnder(source, shell::ProgramFolder + QStringLiteral("Temp/") + folder);
    } catch (const formkit::Error &) {
        // A formkit::Error ends here, so callers must test for an empty path; other exceptions
        // pass through.
        return QString();
    }
}

void AddItemTargetGroups(formkit::Form &form, QWidget *parent, int editWidth, int outlineWidth,
                         const std::function<void(QGroupBox *)> &place)
{
    using formkit::Kind;
    for (int k = 0; k < ItemTargetCount; ++k) {
        const ItemTargetParts &parts = ItemTargets[k];
        auto *group = form.add<QGroupBox>(QString::fromLatin1(parts.group), Kind::GroupBox, parent);
        place(group);
        auto *row = new QGridLayout(group);
        QWidget *edit = nullptr;
        const QString name = QString::fromLatin1(parts.field);
        if (k == 1) {
            auto *memo = form.add<QPlainTextEdit>(name, group);
            memo->setFixedHeight(90);
            edit = memo;
        } else if (k == 5) {
            edit = form.add<formkit::DirectoryEdit>(name, group);
        } else {
            auto *line = form.add<QLineEdit>(name, group);
            // Kinds 2 and 4 cannot be typed into, so their text changes only through code, such as
            // a picker's handler or the clear button.
            line->setReadOnly(k == 2 || k == 4);
            edit = line;
        }
        edit->setMinimumWidth(editWidth);
        row->addWidget(edit, 0, 0);
        auto *shape = form.add<formkit::Shape>(QString::fromLatin1(parts.outline), Kind::Shape, group);
        shape->setPenColor(0);
        shape->setPenWidth(outlineWidth);
        shape->setBrushColor(shell::clNone);
        shape->hide(); // drawn round the field only while it blinks
        if (k == 0)
            edit->setToolTip(QStringLiteral("URL"));
        // Buttons fill the columns from 1 on: kind 2 has its picker in 1 and its clear button in
        // 2, while kind 1, without a picker, has the clear button in 1.
        int column = 1;
        if (parts.pick) {
            auto *pick = form.add<QToolButton>(QString::fromLatin1(parts.pick), Kind::SpeedButton, group);
            pick->setText(QStringLiteral("…"));
            row->addWidget(pick, 0, column++);
        }
        if (parts.clear) {
            auto *clear = form.add<QToolButton>(QString::fromLatin1(parts.clear), Kind::SpeedButton, group);
            clear->setText(QStringLiteral("✖"));
            row->addWidget(clear, 0, column);
            // k is captured by value because the loop goes on changing it; the form is held by
            // reference and must outlive the button.
            form.onClick(clear, [&form, k] { SetItemTargetText(form, k, QString()); });
        }
    }
}

QWidget *ItemTargetField(const formkit::Form &form, int kind)
{
    return form.find<QWidget>(QString::fromLatin1(ItemTargets[kind].field));
}

QString ItemTargetText(const formkit::Form &form, int kind)
{
    QWidget *edit = ItemTargetField(form, kind);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(edit))
        return memo->toPlainText();
    if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(edit))
        return folder->text();
    // What is neither memo nor folder field is taken for a line edit without a check, which holds
    // because AddItemTargetGroups creates no fourth type.
    return static_cast<QLineEdit *>(edit)->text();
}

void SetItemTargetText(const formkit::Form &form, int kind, const QString &text)
{
    QWidget *edit = ItemTargetField(form, kind);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(edit))
        memo->setPlainText(text);
    else if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(edit))
        folder->setText(text);
    else
        static_cast<QLineEdit *>(edit)->setText(text);
}

formkit::Shape *ItemTargetOutline(const formkit::Form &form, int kind)
{
    return form.find<formkit::Shape>(QString::fromLatin1(ItemTargets[kind].outline));
}

void ShowChosenItemTarget(const formkit::Form &form)
{
    auto *kindChoice = form.find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"));
    // With no choice, a negative index, no k matches and every group is hidden.
    const int chosen = kindChoice->itemIndex();
    for (int k = 0; k < ItemTargetCount; ++k)
        form.find<QWidget>(QString::fromLatin1(ItemTargets[k].group))->setVisible(k == chosen);
    form.find<QGroupBox>(QStringLiteral("AbreIma"))->setTitle(kindChoice->itemCaption(2));
    form.find<QGroupBox>(QStringLiteral("AbreAr"))->setTitle(kindChoice->itemCaption(3));
    // Both folder groups take the chosen caption, whichever it is; this does no harm, as just the
    // chosen group is visible. The guard keeps a negative index out of itemCaption.
    if (chosen >= 0) {
        form.find<QGroupBox>(QStringLiteral("AbreCarpeta"))->setTitle(kindChoice->itemCaption(chosen));
        form.find<QGroupBox>(QStringLiteral("AbreServidor"))->setTitle(kindChoice->itemCaption(chosen));
    }
}

} // namespace packages::paquete
