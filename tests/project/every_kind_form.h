/*
 * Builds a form in memory with known components and fills it with known values, so that tests can
 * compare stored texts with fixed ones or carry them into a second form. everyKindForm comes first
 * and settles names, ranges and sizes; fillEveryKind then finds the components by name and sets
 * values that fit them. A name, range or item count changed in one function therefore has to be
 * changed in the other. The order in which components are added is also the order in which a form
 * dump lists them, so moving one changes the expected dump.
 */
#pragma once

// A form holding one component of every kind, and a snapshot of every value
// the project file keeps, for round trips.

#include "formkit/component_values.h"
#include "formkit/form.h"
#include "formkit/widgets.h"
#include "support/qt_printers.h"
#include "support/stored_values.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <map>
#include <memory>

namespace projecttest {

// The caller owns the form, and the components get it as their parent. The name is a parameter
// because the dump writes it as a line of its own.
inline std::unique_ptr<formkit::Form> everyKindForm(const QString &name = QStringLiteral("ATestW"))
{
    using formkit::Kind;
    auto form = std::make_unique<formkit::Form>(name);
    formkit::Form &f = *form;
    f.add<QLineEdit>(QStringLiteral("EditTitulo"), Kind::Edit, &f);
    f.add<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"), Kind::DirectoryEdit, &f);
    f.add<formkit::ColorButton>(QStringLiteral("FondoMostra"), Kind::ColorButton, &f);
    auto *group =
        f.add<formkit::RadioGroup>(QStringLiteral("AlineaEnunciado"), Kind::RadioGroup, &f);
    // Three items make 0 to 2 the valid positions; tests use 2 as a stored value and 3 as a
    // refused one.
    group->setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    f.add<QRadioButton>(QStringLiteral("Opcion1"), Kind::RadioButton, &f);
    f.add<QCheckBox>(QStringLiteral("PanelTempo"), Kind::CheckBox, &f);
    f.add<formkit::SpeedButton>(QStringLiteral("b_gardaDestino"), Kind::SpeedButton, &f);
    f.add<formkit::UpDown>(QStringLiteral("UpDown1"), Kind::UpDown, &f);
    auto *spin = f.add<QSpinBox>(QStringLiteral("tempoInicial"), Kind::SpinEdit, &f);
    // A spin box starts with the range 0 to 99 and clamps what it is given, so without this the
    // -17 set later would become 0.
    spin->setRange(-1000, 100000);
    auto *floatSpin = f.add<QDoubleSpinBox>(QStringLiteral("Escala"), Kind::FloatSpinEdit, &f);
    floatSpin->setRange(-1000, 1000);
    // The default of two decimals would round a value such as -12.125 before it could be stored.
    floatSpin->setDecimals(6);
    auto *combo = f.add<QComboBox>(QStringLiteral("ComboTema"), Kind::ComboBox, &f);
    // The digit in a text equals its position, so the text recorded for index 5 must read "t5".
    combo->addItems({QStringLiteral("t0"), QStringLiteral("t1"), QStringLiteral("t2"),
                     QStringLiteral("t3"), QStringLiteral("t4"), QStringLiteral("t5"),
                     QStringLiteral("t6")});
    auto *themes = f.add<QComboBox>(QStringLiteral("ListaTemas"), Kind::ComboBox, &f);
    themes->addItems({QStringLiteral("l0"), QStringLiteral("l1"), QStringLiteral("l2"),
                      QStringLiteral("l3"), QStringLiteral("l4"), QStringLiteral("l5"),
                      QStringLiteral("l6"), QStringLiteral("l7")});
    f.add<QPlainTextEdit>(QStringLiteral("Memo1"), Kind::Memo, &f);
    auto *grid = f.add<formkit::StringGrid>(QStringLiteral("PanelPalabras"), Kind::StringGrid, &f);
    // Three columns of four rows hold exactly the twelve texts that fillEveryKind writes.
    grid->setColCount(3);
    grid->setRowCount(4);
    auto *hidden = f.add<formkit::StringGrid>(QStringLiteral("var_tabla"), Kind::StringGrid, &f);
    hidden->setColCount(2);
    hidden->setRowCount(2);
    f.add<QLabel>(QStringLiteral("PanelTitulo"), Kind::Label, &f);
    f.add<formkit::Shape>(QStringLiteral("Progreso"), Kind::Shape, &f);
    // An action is not a widget, so it is created here with the form as its parent and then
    // registered, instead of going through add.
    f.registerComponent(new QAction(&f), QStringLiteral("MenuItem1"), Kind::MenuItem);
    return form;
}

// Sets a value in every component that keeps one, reserved characters included.
inline void fillEveryKind(formkit::Form &f)
{
    f.find<QLineEdit>(QStringLiteral("EditTitulo"))->setText(QStringLiteral("Tí#tulo @ {x} 50% }"));
    // A folder is set on purpose: the stored value must be empty even when the edit is not.
    f.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
        ->setText(QStringLiteral("/home/u/pub"));
    // The high byte is blue, so this colour is stored as "#CC6633".
    f.find<formkit::ColorButton>(QStringLiteral("FondoMostra"))->setButtonColor(0x3366CC);
    f.find<formkit::RadioGroup>(QStringLiteral("AlineaEnunciado"))->setItemIndex(2);
    f.find<QRadioButton>(QStringLiteral("Opcion1"))->setChecked(true);
    f.find<QCheckBox>(QStringLiteral("PanelTempo"))->setChecked(true);
    // Flat, not checked, because the flat state is what this button stores.
    f.find<formkit::SpeedButton>(QStringLiteral("b_gardaDestino"))->setFlat(true);
    f.find<formkit::UpDown>(QStringLiteral("UpDown1"))->setPosition(42);
    f.find<QSpinBox>(QStringLiteral("tempoInicial"))->setValue(-17);
    f.find<QDoubleSpinBox>(QStringLiteral("Escala"))->setValue(3.25);
    f.find<QComboBox>(QStringLiteral("ComboTema"))->setCurrentIndex(5);
    f.find<QComboBox>(QStringLiteral("ListaTemas"))->setCurrentIndex(3);
    f.find<QPlainTextEdit>(QStringLiteral("Memo1"))->setPlainText(QStringLiteral("liña # un@"));
    auto *grid = f.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
    // Listed column by column, four at a time. Among them are raw delimiters, texts that look like
    // escapes, a line break inside a cell, an empty cell and a lone "&" at the end.
    const QStringList cells = {QStringLiteral("Palabra"),
                               QStringLiteral("a#b"),
                               QStringLiteral("c}d@e"),
                               QStringLiteral("{50%}"),
                               QStringLiteral("Imaxe"),
                               QStringLiteral("&#39;x&#h;"),
                               QStringLiteral("|¬p;|¬"),
                               QStringLiteral("dúas\nliñas"),
                               QStringLiteral("Son"),
                               QStringLiteral("%23%40"),
                               QString(),
                               QStringLiteral("x&")};
    // The quotient is the column and the remainder the row: text 6, "|¬p;|¬", goes to column 1,
    // row 2.
    for (int i = 0; i < cells.size(); ++i)
        grid->setCell(i / 4, i % 4, cells[i]);
    // Fills just the last cell of the 2 by 2 grid, so its code "##}#v#}" shows that empty cells
    // before it keep their place.
    f.find<formkit::StringGrid>(QStringLiteral("var_tabla"))->setCell(1, 1, QStringLiteral("v"));
}

// Every stored value by component name (directory edits excluded: the file
// never holds their folder).
using testsupport::storedValues;

} // namespace projecttest
