// The entry dialogs filled with the keyboard, as a teacher who types an
// answer and presses Tab: Tab leaves every text box instead of typing a tab
// into it, and goes where the captions lead, down a column of answers before
// the next column; and a key typed on an item that its dialog edits is the
// first key of that dialog's field.
//
// The first cases come from the type registry (every dialog of every type's
// dialog commands); the table names the dialogs whose fields stand in
// columns or in more than one box.

#include "activities/selection/selima/selima_editor.h"
#include "formkit/widgets.h"
#include "shell/modal_form.h"
#include "support/dialog_commands.h"
#include "support/main_window_fixture.h"
#include "support/samples.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>
#include <functional>

namespace {

std::vector<std::string> codesWithDialogs()
{
    std::vector<std::string> codes;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes())
        if (!type.dialogCommands.empty())
            codes.push_back(type.code);
    return codes;
}

// The dialog's window on screen and active, so that keys reach its fields.
void activate(QDialog &dialog)
{
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

class DialogKeyboard : public testsupport::MainWindowFixture
{
protected:
    DialogKeyboard()
        : MainWindowFixture(testsupport::ProgramFolderCopy::Contents::Interface)
    {}

    formkit::Form *open(const shell::TypeDescriptor &type)
    {
        shell::ProjectSaved = 1;
        choose(type.menuItem);
        formkit::Form *editor = m_window->currentEditor();
        EXPECT_TRUE(editor) << type.code;
        return editor;
    }
};

class EveryDialog : public DialogKeyboard, public ::testing::WithParamInterface<std::string>
{
protected:
    const shell::TypeDescriptor &type() const
    {
        return *shell::FindActivityType(QString::fromStdString(GetParam()));
    }
};

TEST_P(EveryDialog, TabMovesOnFromEachTextBox)
{
    formkit::Form *editor = open(type());
    ASSERT_TRUE(editor);
    QStringList stuck;
    testsupport::ForEachDialog(*editor, type(), [&](const QString &command, QDialog &dialog) {
        // A form of fields; a window that is a text of its own (a list to
        // save as a file) may keep its tabs.
        auto *form = dialog.findChild<shell::ModalForm *>();
        if (!form)
            return;
        activate(dialog);
        for (QPlainTextEdit *box : form->findChildren<QPlainTextEdit *>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly())
                continue;
            // A word typed, then Tab, as a teacher goes on to the next field.
            box->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(box, Qt::Key_X);
            QTest::keyClick(box, Qt::Key_Tab);
            if (dialog.focusWidget() == box || box->toPlainText().contains(QLatin1Char('\t')))
                stuck << command + QStringLiteral(" dialog: ") + box->objectName();
        }
    });
    EXPECT_EQ(stuck.join(QLatin1Char('\n')), QString()) << type().code;
}

INSTANTIATE_TEST_SUITE_P(Types, EveryDialog, ::testing::ValuesIn(codesWithDialogs()),
                         [](const auto &info) { return info.param; });

// "Var11", "Var21" ... "Var" + n + column for the slots from to to.
QStringList numbered(const char *stem, int from, int to, const char *tail = "")
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << QString::fromLatin1(stem) + QString::number(n) + QString::fromLatin1(tail);
    return names;
}

struct OrderCase
{
    const char *code;
    // The editor's dialog command, or the editor's own handler when the type
    // registers none.
    const char *command;
    std::function<void(formkit::Form &)> open;
    // The text fields Tab meets from the first on, in order (buttons,
    // check boxes and lists between them are passed over).
    QStringList fields;
};

TEST_F(DialogKeyboard, TabGoesDownEachColumnOfAnswers)
{
    const QStringList selpalWords = [] {
        QStringList words{QStringLiteral("Frase")};
        for (int kind = 1; kind <= 3; ++kind)
            words += numbered(qPrintable(QStringLiteral("P%1_").arg(kind)), 1, 8);
        return words + numbered("T", 1, 3);
    }();
    const OrderCase cases[] = {
        // All right answers, then all wrong ones, as the two headings say.
        {"TEST",
         "PanelFrases1",
         {},
         QStringList{"Memo1"} + numbered("Var", 1, 10, "1") + numbered("Var", 1, 10, "2") +
             QStringList{"MensaxeErro", "g1", "enunciadoMP3", "enunciadoOgg", "mp4", "oggVideo",
                         "AltText", "infoText"}},
        // The three kinds column by column, then their names.
        {"SELPAL", "Frase", {}, selpalWords},
        {"CLASIFI", "panelCriterios", {}, {"DPal1", "DIma1", "Dmp1", "Dogg1", "Alttxt1"}},
        {"CLASIFI",
         "PanelPalabras",
         {},
         {"DPal1", "DIma1", "Dmp1", "Dogg1", "mp4", "oggVideo", "MensaErro", "Alttxt", "info"}},
        {"DITADO", "tablaDatos", {}, QStringList{"Dmp1", "Dogg1"} + numbered("DPal", 1, 5)},
        // A pair is a row: its left side, then its right side.
        {"RELACIONAR",
         "PanelFrases1",
         {},
         {"Memo1E", "TxtAlt1", "g1", "mp3I_1", "oggI_1", "Memo1D", "DeTxtAlt1", "e1", "mp3D_1",
          "oggD_1", "Memo2E"}},
        {"SELIMA",
         "PanelPalabras",
         [](formkit::Form &editor) {
             qobject_cast<activities::TASelImaW *>(&editor)->PanelPalabrasDblClick();
         },
         {"DPal1", "DIma1", "Dmp1", "Dogg1", "TxtAlt1"}},
        // The answer cards in their numbers' order, those with an answer shown.
        {"SELIMA", "Preguntas",
         [](formkit::Form &editor) {
             auto *answers = editor.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
             for (int k = 1; k <= 3; ++k)
                 answers->setCell(activities::selima::AnsText, k, QStringLiteral("a%1").arg(k));
             auto &images = *qobject_cast<activities::TASelImaW *>(&editor);
             editor.find<formkit::StringGrid>(QStringLiteral("Preguntas"))->setCurrentCell(1, 0);
             images.PreguntasDblClick();
         },
         QStringList{"Frase1", "DIma1", "Dmp1", "Dogg1", "TxtAlt1", "Info"} +
             numbered("Texto", 1, 3)},
    };
    for (const OrderCase &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.command);
        const shell::TypeDescriptor *type = shell::FindActivityType(QString::fromLatin1(c.code));
        ASSERT_TRUE(type);
        formkit::Form *editor = open(*type);
        ASSERT_TRUE(editor);
        QStringList met;
        testsupport::DialogScript script;
        script->answerModal([&](QDialog &dialog) {
            dialog.setWindowModality(Qt::NonModal);
            dialog.show();
            activate(dialog);
            QWidget *first = dialog.findChild<QWidget *>(c.fields.first());
            EXPECT_TRUE(first) << qPrintable(c.fields.first());
            if (!first)
                return int(QDialog::Rejected);
            first->setFocus(Qt::OtherFocusReason);
            met << first->objectName();
            for (int presses = 0; presses < 200 && met.size() < c.fields.size(); ++presses) {
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
                QWidget *now = dialog.focusWidget();
                if (now == first)
                    break; // round the whole dialog
                if (qobject_cast<QLineEdit *>(now) || qobject_cast<QPlainTextEdit *>(now))
                    if (!qobject_cast<QComboBox *>(now->parentWidget()))
                        met << now->objectName();
            }
            dialog.hide();
            return int(QDialog::Rejected);
        });
        if (c.open)
            c.open(*editor);
        else
            testsupport::UseDialogCommand(*editor, QString::fromLatin1(c.command));
        EXPECT_EQ(met, c.fields);
        testsupport::DialogScript closing;
        closing->answerYes(); // a dialog command may leave the activity unsaved
        choose("Pechar");
    }
}

// What a field of a dialog shows.
QString textOf(const QWidget *field)
{
    if (auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(field))
        return plain->toPlainText();
    if (auto *rich = qobject_cast<const QTextEdit *>(field))
        return rich->toPlainText();
    return QStringLiteral("<%1 is no text field>").arg(field ? field->objectName() : QString());
}

// What the field that has the focus in a dialog showed when it opened (its
// text, and its selection when it is a text of several lines), then what it
// held after the teacher's keys.
struct TypedField
{
    QString shown, selected, typed;
    bool multiLine = false;
};

// Runs open, which opens an item's dialog; types keys into the field that has
// the focus and cancels.
TypedField typeInItsDialog(const std::function<void()> &open, const QString &keys)
{
    TypedField field;
    testsupport::DialogScript script;
    script->answerModal([&](QDialog &dialog) {
        dialog.setWindowModality(Qt::NonModal);
        dialog.show();
        activate(dialog);
        // The window's events before the teacher's next key.
        QCoreApplication::processEvents();
        QWidget *focused = dialog.focusWidget();
        field.shown = textOf(focused);
        if (auto *plain = qobject_cast<QPlainTextEdit *>(focused)) {
            field.multiLine = true;
            field.selected = plain->textCursor().selectedText();
        } else if (auto *rich = qobject_cast<QTextEdit *>(focused)) {
            field.multiLine = true;
            field.selected = rich->textCursor().selectedText();
        }
        if (focused && !keys.isEmpty())
            QTest::keyClicks(focused, keys);
        field.typed = textOf(focused);
        if (auto *cancel = dialog.findChild<QAbstractButton *>(QStringLiteral("PalabraCancelar")))
            cancel->click();
        dialog.hide();
        return int(QDialog::Rejected);
    });
    open();
    return field;
}

// Typing over an item, as over a spreadsheet cell: the key that opens the
// item's dialog is the first key of its field, in place of a one-line text
// and at the end of a text of several lines; Return opens the dialog with the
// text as it is.
TEST_F(DialogKeyboard, AKeyTypedOnAnItemIsTheFirstKeyOfItsDialogsField)
{
    const std::pair<const char *, const char *> cases[] = {
        {"MACORDEON", "panelPuntos"}, // the tabs' list
        {"TEST", "PanelFrases1"},     // the questions
        {"MRAUDIO", "TablaPaxinas"},  // the audio player's songs
        {"MTEXIMA", "TablaPaxinas"},  // the text-and-image book's pages
        {"COMPLETAR", "Texto1"},      // the gap text's text area
    };
    for (const auto &[code, controlName] : cases) {
        SCOPED_TRACE(std::string(code) + " " + controlName);
        formkit::Form *editor = open(*shell::FindActivityType(QString::fromLatin1(code)));
        ASSERT_TRUE(editor);
        auto *control = editor->find<QWidget>(QString::fromLatin1(controlName));
        ASSERT_TRUE(control);
        const auto onFirstItem = [&] {
            if (auto *grid = qobject_cast<formkit::StringGrid *>(control))
                grid->setCurrentCell(grid->fixedRows(),
                                     std::min(grid->fixedCols(), grid->colCount() - 1));
        };
        // Opens the item's dialog by a key (0: Return), types rest into the
        // field that has the focus and cancels; what the field showed, then
        // what it held.
        const auto typeOn = [&](char key, const QString &rest) {
            const TypedField field = typeInItsDialog(
                [&] {
                    onFirstItem();
                    if (key)
                        QTest::keyClick(control, key);
                    else
                        QTest::keyClick(control, Qt::Key_Return);
                },
                rest);
            return field;
        };
        const auto shownAndTyped = [](const TypedField &field) {
            return std::pair(field.shown, field.typed);
        };
        // A new item: the key begins its text.
        EXPECT_EQ(shownAndTyped(typeOn('S', QStringLiteral("ummer"))),
                  std::pair(QStringLiteral("S"), QStringLiteral("Summer")));
        // An item with a text: typing replaces a one-line text and goes at the end of a text
        // of several lines; Return keeps it.
        (*testsupport::SampleFor(QString::fromLatin1(code)))(*editor, QStringLiteral("Autumn"));
        const TypedField opened = typeOn(0, QString());
        const QString text = opened.shown;
        EXPECT_FALSE(text.isEmpty());
        const QString before = opened.multiLine ? text : QString();
        EXPECT_EQ(shownAndTyped(typeOn('W', QStringLiteral("inter"))),
                  std::pair(before + QStringLiteral("W"), before + QStringLiteral("Winter")));
        EXPECT_EQ(typeOn(0, QString()).shown, text);
        testsupport::DialogScript closing;
        closing->answerYes();
        choose("Pechar");
    }
}

// A sentence's dialog opened by the mouse or by Return shows the sentence
// with the cursor at its end and nothing selected: a stray key adds to it and
// never replaces it. A key typed on the sentence's item goes at its end too.
TEST_F(DialogKeyboard, AMultiLineTextOpensWithNothingSelected)
{
    const struct
    {
        const char *code;
        const char *controlName;
        bool keys; // a key on the control opens its dialog too
    } cases[] = {
        {"CORRPAL", "Grupo1", true}, // the sentences to correct
        {"SELPAL", "Frase", false},  // the sentence whose words are chosen
    };
    for (const auto &[code, controlName, keys] : cases) {
        SCOPED_TRACE(code);
        formkit::Form *editor = open(*shell::FindActivityType(QString::fromLatin1(code)));
        ASSERT_TRUE(editor);
        (*testsupport::SampleFor(QString::fromLatin1(code)))(*editor, QStringLiteral("Autumn"));
        auto *control = editor->find<QWidget>(QString::fromLatin1(controlName));
        ASSERT_TRUE(control);
        const auto onFirstItem = [&] {
            if (auto *grid = qobject_cast<formkit::StringGrid *>(control))
                grid->setCurrentCell(grid->fixedRows(), std::min(grid->fixedCols(), grid->colCount() - 1));
            control->setFocus(Qt::OtherFocusReason);
        };
        const std::pair<const char *, std::function<void()>> openings[] = {
            {"double click", [&] { testsupport::UseDialogCommand(*editor, QString::fromLatin1(controlName)); }},
            {"Return", [&] { onFirstItem(); QTest::keyClick(control, Qt::Key_Return); }},
            {"F2", [&] { onFirstItem(); QTest::keyClick(control, Qt::Key_F2); }},
        };
        for (const auto &[how, openIt] : openings) {
            if (QLatin1String(how) != QLatin1String("double click") && !keys)
                continue;
            const TypedField seen = typeInItsDialog(openIt, QStringLiteral("x"));
            SCOPED_TRACE(how);
            EXPECT_TRUE(seen.multiLine) << "the sentence is a text of several lines";
            EXPECT_FALSE(seen.shown.isEmpty());
            EXPECT_EQ(seen.selected, QString());
            EXPECT_EQ(seen.typed, seen.shown + QLatin1Char('x'));
        }
        // A key typed on the item goes at the end of the sentence, never in its place.
        if (keys) {
            const TypedField typed = typeInItsDialog(
                [&] {
                    onFirstItem();
                    QTest::keyClick(control, 'W');
                },
                QStringLiteral("x"));
            EXPECT_TRUE(typed.shown.endsWith(QLatin1Char('W')) && typed.shown.size() > 1)
                << qPrintable(typed.shown);
            EXPECT_EQ(typed.selected, QString());
            EXPECT_EQ(typed.typed, typed.shown + QLatin1Char('x'));
        }
        testsupport::DialogScript closing;
        closing->answerYes();
        choose("Pechar");
    }
}

// The same on a board its editor draws (a table's preview, the number
// crossword's squares): the arrow keys choose a cell, a typed key opens its
// dialog over the cell's text, and Return in the dialog accepts it as its ✔
// does. On a grid of items too, Return accepts what was typed.
TEST_F(DialogKeyboard, AKeyTypedOnACellReplacesItsTextAndReturnAcceptsIt)
{
    struct Case
    {
        const char *code;
        const char *control;
        QChar first;
        QString rest;
        // What the editor holds of the first cell once accepted.
        std::function<QString(formkit::Form &)> stored;
    };
    const Case cases[] = {
        {"TABLAS", "base", QLatin1Char('x'), QStringLiteral("yz"),
         [](formkit::Form &editor) {
             return editor.find<formkit::StringGrid>(QStringLiteral("Valores"))->cell(0, 0);
         }},
        // The first square holds "0": the key is not added after it.
        {"NUMGRA", "base", QLatin1Char('3'), QStringLiteral("42"),
         [](formkit::Form &editor) {
             return editor.find<formkit::StringGrid>(QStringLiteral("Chivata"))->cell(0, 0);
         }},
        {"CLASIFI", "panelCriterios", QLatin1Char('S'), QStringLiteral("ummer"), {}},
        {"CLASIFI", "PanelPalabras", QLatin1Char('S'), QStringLiteral("ummer"), {}},
        {"ORDENAR", "PanelFrases", QLatin1Char('S'), QStringLiteral("ummer"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        formkit::Form *editor = open(*shell::FindActivityType(QString::fromLatin1(c.code)));
        ASSERT_TRUE(editor);
        auto *control = editor->find<QWidget>(QString::fromLatin1(c.control));
        ASSERT_TRUE(control);
        if (auto *grid = qobject_cast<formkit::StringGrid *>(control))
            grid->setCurrentCell(grid->fixedRows(), std::min(grid->fixedCols(), grid->colCount() - 1));
        // Runs the dialog a key on the control opens: what its field showed,
        // then the keys (Return accepts, Escape cancels) typed into it.
        const auto run = [&](auto keyOnControl, const QString &typed, Qt::Key last) {
            QString shown;
            bool closed = false;
            testsupport::DialogScript script;
            script->answerModal([&](QDialog &dialog) {
                dialog.setWindowModality(Qt::NonModal);
                dialog.show();
                activate(dialog);
                QCoreApplication::processEvents();
                QWidget *focused = dialog.focusWidget();
                shown = textOf(focused);
                if (focused) {
                    QTest::keyClicks(focused, typed);
                    QTest::keyClick(focused, last);
                }
                closed = !dialog.isVisible();
                dialog.hide();
                return dialog.result();
            });
            keyOnControl();
            EXPECT_TRUE(closed) << "the dialog stayed open after key " << last;
            return shown;
        };
        // A typed key opens the first cell with that key in place of its text.
        EXPECT_EQ(run([&] { QTest::keyClick(control, c.first.toLatin1()); }, c.rest, Qt::Key_Return),
                  QString(c.first));
        const QString accepted = c.first + c.rest;
        if (c.stored)
            EXPECT_EQ(c.stored(*editor), accepted);
        // Return on the control opens the cell as it is; Escape leaves it.
        EXPECT_EQ(run([&] { QTest::keyClick(control, Qt::Key_Return); }, QStringLiteral("zz"),
                      Qt::Key_Escape),
                  accepted);
        if (c.stored) {
            EXPECT_EQ(c.stored(*editor), accepted);
            // The arrows choose the next cell, which opens on its own text.
            QTest::keyClick(control, Qt::Key_Down);
            QTest::keyClick(control, Qt::Key_Down);
            EXPECT_NE(run([&] { QTest::keyClick(control, Qt::Key_Return); }, QString(),
                          Qt::Key_Escape),
                      accepted);
        }
        testsupport::DialogScript closing;
        closing->answerYes();
        choose("Pechar");
    }
}

} // namespace
