#pragma once
// A test installation with a damero editor and its entry dialog run by a script.

#include "activities/wordgames/damero/damero_board.h"
#include "activities/wordgames/damero/damero_dialog.h"
#include "activities/wordgames/damero/damero_editor.h"
#include "formkit/widgets.h"
#include "support/dialog_commands.h"
#include "support/editor_fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace damerotest {

struct Pair
{
    QString definition;
    QString answer;
};

class DameroFixture : public testsupport::EditorFixture
{
protected:
    DameroFixture() : EditorFixture(QStringLiteral("DAMERO")) {}

    activities::TADameroW &editor() { return editorAs<activities::TADameroW>(); }
    formkit::StringGrid &pairs() { return *editor().Grupo1(); }
    QString phrase() { return editor().Frase()->toPlainText(); }
    QSpinBox &columns() { return *editor().subeColumnas(); }

    // Opens the entry dialog as a double click on the phrase does and runs script in it.
    bool inDialog(const std::function<void(activities::TPonDameroW &)> &script)
    {
        return testsupport::RunDialog<activities::TPonDameroW>([this] { testsupport::UseDialogCommand(*m_editor, "Frase"); },
                                                               script);
    }
    // The phrase and the pairs (dialog row n holds pairs[n - 1]) entered and accepted.
    void enter(const QString &text, const QList<Pair> &list)
    {
        ASSERT_TRUE(inDialog([&](activities::TPonDameroW &dialog) {
            dialog.Frase()->setPlainText(text);
            for (int n = 1; n <= activities::damero::PairRows; ++n) {
                dialog.definition(n)->setText(n <= list.size() ? list[n - 1].definition : QString());
                dialog.answer(n)->setText(n <= list.size() ? list[n - 1].answer : QString());
            }
            dialog.PalabraAceptarClick();
        }));
    }
    Pair pairAt(int row) { return {pairs().cell(0, row), pairs().cell(1, row)}; }
};

} // namespace damerotest
