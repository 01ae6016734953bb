#pragma once
// What the money-counting tests share: the editor with its item list and coin
// table, the item dialog run as a double click opens it, a currency chosen
// as the author chooses it, counts set on the slots and items typed in.

#include "activities/measurement/contad/contad_dialog.h"
#include "activities/measurement/contad/contad_editor.h"
#include "shell/media.h"
#include "support/dialog_commands.h"
#include "support/editor_fixture.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace contad = activities::contad;

class ContaDFixture : public testsupport::EditorFixture
{
protected:
    ContaDFixture()
        : EditorFixture(QStringLiteral("CARTOS"))
    {}

    activities::TAContaDW &editor() { return editorAs<activities::TAContaDW>(); }
    formkit::StringGrid &items() { return *editor().PanelPalabras(); }
    formkit::StringGrid &table() { return *editor().TablaDatos(); }

    // The author picks currency index in the list.
    void chooseCurrency(int index)
    {
        // By the keys, as the author picks from the list. Picking the currency already shown
        // by keys changes nothing, so the author steps off it and back, and its counts start
        // from nought as a new pick's do.
        auto *names = part<QComboBox>("NomeMoeda");
        if (names->currentIndex() == index)
            QTest::keyClick(names, index == 0 ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(names, Qt::Key_Home);
        for (int k = 0; k < index; ++k)
            QTest::keyClick(names, Qt::Key_Down);
        settle();
    }
    // Counts on coin and note slots: {slot, count}.
    void coins(std::initializer_list<std::pair<int, int>> counts)
    {
        for (const auto &[slot, count] : counts)
            setValue(contad::CoinStepper(slot), count);
    }
    void notes(std::initializer_list<std::pair<int, int>> counts)
    {
        for (const auto &[slot, count] : counts)
            setValue(contad::NoteStepper(slot), count);
    }
    // One of a pair of choices: "RadioButton1" (".") or "RadioButton2" (","), "RadioButton3"
    // (symbol after) or "RadioButton4" (before).
    void pick(const char *radioButton) { part<QRadioButton>(radioButton)->setChecked(true); }
    // Opens the item dialog as a double click on row does and runs script in it.
    bool inDialog(int row, const std::function<void(activities::TPonContaDW &)> &script)
    {
        return testsupport::RunDialog<activities::TPonContaDW>(
            [&] { testsupport::DoubleClickCell(items(), row, 0); }, script);
    }
    static void fill(activities::TPonContaDW &dialog, int units, int cents,
                     const QString &text = QString())
    {
        dialog.find<QSpinBox>(QStringLiteral("euros"))->setValue(units);
        dialog.find<QSpinBox>(QStringLiteral("centimos"))->setValue(cents);
        dialog.find<QLineEdit>(QStringLiteral("t1"))->setText(text);
    }
    // An item written straight into row, as the dialog writes it.
    void item(int row, int units, int cents, const QString &text = QString(),
              const QString &picture = QString(), const QString &mp3 = QString(),
              const QString &ogg = QString(), const QString &alt = QString())
    {
        const QString cells[] = {QString::number(units), QString::number(cents), text, picture,
                                 mp3, ogg, alt};
        for (int column = 0; column < contad::ColumnCount; ++column)
            items().setCell(column, row, cells[column]);
    }
    QStringList row(int r)
    {
        QStringList cells;
        for (int column = 0; column < contad::ColumnCount; ++column)
            cells << items().cell(column, r);
        return cells;
    }
    QStringList tableRow(int r)
    {
        return {table().cell(0, r), table().cell(1, r), table().cell(2, r)};
    }
};
