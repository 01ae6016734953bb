// The pupil import from a comma-separated file and the pupil list, driven
// through scripted modal dialogs as the author would use them.

#include "server/usuarios/user_dialogs.h"
#include "users_fixture.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

using testsupport::Ask;
using testsupport::DialogScript;

namespace {

// Checks how pupils from a comma-separated file reach the editor's pupil grid, and how the
// filtered grid becomes a plain text list. A test fills the class of the shared fixture where it
// needs existing records, writes a small file, and either works the import dialog directly or lets
// runImport open it from the editor's button. Scripts queue the answers first, because a modal
// dialog blocks the call that opens it. Results are then read back from the editor's grids, where
// the class already holds rows 1 to 3 and imported pupils start at row 4.
class UserDialogsTest : public servertest::ServerFixture
{
public:
    // Writes to the same name each time, so a second call in a test replaces the first file. The
    // write is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    QString csv(const QByteArray &content)
    {
        const QString path = out(QStringLiteral("pupils.csv"));
        EXPECT_TRUE(testsupport::writeFile(path, content));
        return path;
    }
    // Runs the import dialog: reads the file, lets adjust() set the
    // choices, then imports (or not).
    void runImport(const QString &file,
                   const std::function<void(server::PonUsuariosDialog &)> &adjust,
                   bool accept = true)
    {
        // Must exist before the button is clicked: the click returns only once the modal dialog
        // has been answered.
        DialogScript script;
        script->answerModal([&](QDialog &dialog) {
            auto &import = static_cast<server::PonUsuariosDialog &>(dialog);
            // The file dialog opens from within the import dialog, so it gets a script of its own,
            // nested in the outer answer.
            DialogScript inner;
            inner->answerFile(file, QStringLiteral("OpenDialog1"));
            import.Alter1EscolleClick();
            // Runs after the file is read and before the import, so the choices apply to rows
            // already in the table.
            adjust(import);
            if (accept)
                import.PalabraAceptar->click();
            return import.result();
        });
        users().find<QAbstractButton>(QStringLiteral("bCargaArquivo"))->click();
        // Keeps the information boxes of this import for the test to check, since the script ends
        // with this function.
        m_informations = script->texts(Ask::Information);
    }
    // The seven cells of a pupil: number, name, login, password, then course, group and teacher as
    // row numbers in their own grids.
    QStringList record(int row)
    {
        QStringList cells;
        for (int col = 0; col < 7; ++col)
            cells << grid("GridUnions").cell(col, row);
        return cells;
    }
    QStringList m_informations;
};

TEST_F(UserDialogsTest, AFileBecomesNumberedRowsWithSanitisedLoginNames)
{
    fillClass();
    server::PonUsuariosDialog dialog(users());
    DialogScript script;
    // The byte order mark must not end up in the first name, and neither the empty line nor the
    // one of blanks may become a row.
    script->answerFile(csv("\xEF\xBB\xBF"
                           "Xoán Pérez,Xoán P\n\n   \nLia Mar,lia,,1A,extra1,extra2,extra3\n"),
                       QStringLiteral("OpenDialog1"));
    // The dialog is never shown here, so isVisible() would be false throughout; isHidden() tells
    // whether the button itself was hidden.
    EXPECT_TRUE(dialog.PalabraAceptar->isHidden());
    dialog.Alter1EscolleClick();
    // Two pupils and the heading row 0.
    ASSERT_EQ(dialog.TablaDatos->rowCount(), 3);
    // In "Xoán P" the á is two bytes in UTF-8 and gives two underscores, the blank a third:
    // "Xo__n_P". The full name keeps its accent. The last field, extra3, lies beyond the seven
    // columns.
    const QStringList expected[] = {{"1", "Xoán Pérez", "Xo__n_P", "", "", "", ""},
                                    {"2", "Lia Mar", "lia", "", "1A", "extra1", "extra2"}};
    for (int row = 1; row <= 2; ++row)
        for (int col = 0; col < 7; ++col)
            EXPECT_EQ(dialog.TablaDatos->cell(col, row), expected[row - 1][col])
                << row << "," << col;
    EXPECT_FALSE(dialog.PalabraAceptar->isHidden());
    // A role chosen twice hides the import until each role is chosen once.
    dialog.cb4->setCurrentIndex(0);
    EXPECT_TRUE(dialog.PalabraAceptar->isHidden());
    dialog.cb4->setCurrentIndex(1);
    EXPECT_FALSE(dialog.PalabraAceptar->isHidden());
    // A second file shows only its own rows.
    script->answerFile(csv("Solo,uno\n"), QStringLiteral("OpenDialog1"));
    dialog.Alter1EscolleClick();
    EXPECT_EQ(dialog.TablaDatos->rowCount(), 2);
}

TEST_F(UserDialogsTest, ImportMakesRecordsCreatesReferencesAndKeepsLoginsUnique)
{
    fillClass();
    // Set after fillClass(), so that the 0 expected at the end can only come from the import.
    shell::ProjectSaved = 1;
    runImport(csv("Ana Outra,Ana\nAna Terceira,ana\nNovo,Nuno,,3C,G1,Rosa Prof\nSen,Curso\n"),
              [](server::PonUsuariosDialog &d) {
                  d.Contrasinal->setCurrentIndex(1); // name + number
                  d.cbCurso->setCurrentIndex(1);     // 2B for rows without a course
              });
    // Logins are taken in small letters; "ana", which the class's "Ana" holds
    // but for letter case, gets the record's number. The default lists have
    // no "none": position 0 is the first entry.
    EXPECT_EQ(record(4), (QStringList{"4", "Ana Outra", "ana4", "Ana1", "2", "1", "1"}));
    // The password joins the login as the file spells it to the row in the file, not in the grid:
    // "ana" in file row 2 gives "ana2", while the login takes record number 5.
    EXPECT_EQ(record(5), (QStringList{"5", "Ana Terceira", "ana5", "ana2", "2", "1", "1"}));
    // G1 exists and is reused as group 1; course 3C and teacher Rosa Prof are new and both become
    // number 3.
    EXPECT_EQ(record(6), (QStringList{"6", "Novo", "nuno", "Nuno3", "3", "1", "3"}));
    EXPECT_EQ(record(7), (QStringList{"7", "Sen", "curso", "Curso4", "2", "1", "1"}));
    EXPECT_EQ(grid("GridCursos").cell(1, 3), QStringLiteral("3C"));
    EXPECT_EQ(grid("GridProfes").cell(1, 3), QStringLiteral("Rosa Prof"));
    EXPECT_EQ(grid("GridProfes").cell(2, 3), QString()) << "a created teacher has no login";
    // The editor's own list starts with an entry for none, so the position equals the course
    // number.
    EXPECT_EQ(list("cCursoEdit").findText(QStringLiteral("3C")), 3);
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(m_informations, QStringList()) << "no password was made at random";
}

TEST_F(UserDialogsTest, RandomPasswordsAreTheFirstChoiceAndShownOnce)
{
    fillClass();
    QByteArray lines;
    for (int i = 0; i < 12; ++i)
        lines += "Pupil " + QByteArray::number(i) + ",p" + QByteArray::number(i) + "\n";
    // A separate dialog, used just to read the default choice; runImport then leaves that choice
    // untouched.
    server::PonUsuariosDialog probe(users());
    EXPECT_EQ(probe.Contrasinal->currentIndex(), 0);
    runImport(csv(lines), [](server::PonUsuariosDialog &) {});
    static const QRegularExpression sixAlnum(QStringLiteral("^[A-Za-z0-9]{6}$"));
    QString previous;
    QStringList shown;
    // Twelve pupils after the three of the class fill rows 4 to 15.
    for (int row = 4; row < 16; ++row) {
        const QString password = grid("GridUnions").cell(3, row);
        EXPECT_TRUE(sixAlnum.match(password).hasMatch()) << password.toStdString();
        EXPECT_NE(password, previous);
        previous = password;
        shown << grid("GridUnions").cell(2, row) + QStringLiteral(": ") + password;
    }
    ASSERT_EQ(m_informations.size(), 1);
    // Only the end of the message is compared, one "login: password" line per pupil in grid order,
    // so the introductory wording may vary with the language.
    EXPECT_TRUE(m_informations[0].endsWith(shown.join(QLatin1Char('\n'))));
}

TEST_F(UserDialogsTest, ACommonPasswordMustBeTypedAndCancelImportsNothing)
{
    fillClass();
    const QString file = csv("A,a\n");
    {
        DialogScript script;
        script->answerModal([&](QDialog &dialog) {
            auto &import = static_cast<server::PonUsuariosDialog &>(dialog);
            DialogScript inner;
            inner->answerFile(file, QStringLiteral("OpenDialog1"));
            import.Alter1EscolleClick();
            import.Contrasinal->setCurrentIndex(3);
            import.contraIgual->setText(QStringLiteral("   "));
            import.PalabraAceptarClick();
            EXPECT_EQ(inner->texts(Ask::Error),
                      QStringList{shell::UiText(QStringLiteral("Contrasinal")) +
                                  QStringLiteral(" - ") +
                                  shell::UiText(QStringLiteral("EEtiqueta"))});
            import.PalabraCancelar->click();
            return import.result();
        });
        handlers().bCargaArquivoClick();
    }
    // Row 4 would be the first imported pupil.
    EXPECT_EQ(grid("GridUnions").cell(0, 4), QString());
    runImport(file, [](server::PonUsuariosDialog &d) {
        d.Contrasinal->setCurrentIndex(3);
        d.contraIgual->setText(QStringLiteral(" aula1 "));
    });
    // The blanks around the typed password are trimmed. The record lands in row 4, which the
    // cancelled import left free.
    EXPECT_EQ(record(4)[3], QStringLiteral("aula1"));
}

TEST_F(UserDialogsTest, PupilListShowsTheFilteredGridAndSavesPlainText)
{
    fillClass();
    handlers().FormShow();
    handlers().PageControl1Change();
    // Position 0 is no filter by course, so 2 is the second course. Berto is its one pupil.
    list("cCursoFilter").setCurrentIndex(2); // 2B
    handlers().RefreshStudentsGrid();
    const QString saved = out(QStringLiteral("list.rtf"));
    DialogScript script;
    script->answerModal([&](QDialog &dialog) {
        auto &list = static_cast<server::PonRTFDialog &>(dialog);
        const QString text = list.RichEdit1->toPlainText();
        const QString user = shell::UiText(QStringLiteral("NomeUsu"));
        // Berto keeps his number 2 although he is the only one listed. Having neither group nor
        // teacher, he leaves nothing after "2B - " and after the teacher label.
        EXPECT_EQ(text, QStringList({"", "2", "Berto Gil", "", user + ": berto",
                                     shell::UiText(QStringLiteral("Contrasinal")) + ": b3rto", "",
                                     shell::UiText(QStringLiteral("Cursos")) + ": 2B - ",
                                     shell::UiText(QStringLiteral("Profes")) + ": ", "",
                                     QString(62, QLatin1Char('_'))})
                            .join('\n'));
        // Text that looks like RTF markup must reach the file literally, which also shows that the
        // edited text is saved.
        list.RichEdit1->appendPlainText(QStringLiteral("{\\rtf1 not markup}"));
        DialogScript inner;
        inner->answerFile(saved, QStringLiteral("SaveDialog1"));
        list.SpeedButton1Click();
        return QDialog::Rejected;
    });
    handlers().SpeedButton20Click();
    const QString written = servertest::readText(saved);
    // The blank line that opens the list is kept in the file.
    EXPECT_TRUE(written.startsWith(QStringLiteral("\n2\nBerto Gil\n")));
    EXPECT_TRUE(written.endsWith(QStringLiteral("{\\rtf1 not markup}\n")));
}

} // namespace
