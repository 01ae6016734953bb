#pragma once
// A test installation with a guess-the-word editor and its word dialog run by a script.

#include "activities/wordgames/morferi/morferi_dialog.h"
#include "activities/wordgames/morferi/morferi_editor.h"
#include "formkit/widgets.h"
#include "support/dialog_commands.h"
#include "support/editor_fixture.h"

#include <QLineEdit>

namespace morferitest {

struct Entry
{
    QString word;
    QString clue;
};

class MorFeriFixture : public testsupport::EditorFixture
{
protected:
    MorFeriFixture() : EditorFixture(QStringLiteral("MORFERI")) {}

    activities::TAMortosFeridosW &editor() { return editorAs<activities::TAMortosFeridosW>(); }
    formkit::StringGrid &words() { return *editor().PanelPalabras(); }

    // Opens the word dialog as a double click on row does and runs script in it.
    bool inDialog(int row, const std::function<void(activities::TPonMortosFeridosW &)> &script)
    {
        return testsupport::RunDialog<activities::TPonMortosFeridosW>(
            [this, row] { testsupport::DoubleClickCell(words(), row, 0); }, script);
    }
    // The entries typed one after another with the next button, the last accepted.
    void enter(const QList<Entry> &entries)
    {
        ASSERT_TRUE(inDialog(1, [&](activities::TPonMortosFeridosW &dialog) {
            for (qsizetype i = 0; i < entries.size(); ++i) {
                dialog.Edit1()->setText(entries[i].word);
                dialog.Frase1()->setText(entries[i].clue);
                if (i + 1 < entries.size())
                    dialog.SpeedButton3Click();
                else
                    dialog.PalabraAceptarClick();
            }
        }));
    }
    Entry entryAt(int row) { return {words().cell(0, row), words().cell(1, row)}; }
};

} // namespace morferitest
