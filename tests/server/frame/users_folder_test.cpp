// The users-folder field of every editor that has one, driven with the keys and its
// folder button: what is typed stays, a folder that is no users site is told in words
// when the field is left, and publishing with it is refused in the same words before
// anything is written.

#include "shell/activity_types.h"
#include "shell/language.h"
#include "support/editor_fixture.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>

namespace {

using testsupport::Ask;
using testsupport::DialogScript;

struct EditorCase
{
    const char *code;
    // The blink timer of the field's outline.
    const char *timer;
    // The field publishing writes into.
    const char *publishFolder;
    // Fields publishing needs before it looks at the users folder.
    std::vector<std::pair<const char *, const char *>> filled;
    // A users site whose folder name the editor refuses on its own, with its reason.
    const char *ownRuleName = nullptr;
    const char *ownRuleKey = nullptr;
};

void PrintTo(const EditorCase &c, std::ostream *out) { *out << c.code; }

class UsersFolderTest : public testsupport::EditorFixture,
                        public ::testing::WithParamInterface<EditorCase>
{
protected:
    UsersFolderTest()
        : EditorFixture(QString::fromLatin1(GetParam().code))
    {}

    void SetUp() override
    {
        EditorFixture::SetUp();
        m_editor->resize(1280, 900);
        m_editor->show();
        QApplication::setActiveWindow(m_editor);
        m_field = part<formkit::DirectoryEdit>("DirectorioUsuarios");
    }

    // A users site at name, without the files of leaveOut.
    QString site(const QString &name, const QStringList &leaveOut = {})
    {
        const QString folder = outside(name);
        const QString stem = QFileInfo(folder).fileName();
        for (const QString &file : {QStringLiteral("index.php"), stem + ".php", stem + "_lib.php",
                                    stem + "_para.php", stem + "_slogin.php"})
            if (!leaveOut.contains(file))
                EXPECT_TRUE(testsupport::writeFile(folder + "/" + file, "<?php"));
        return folder;
    }
    // Types path over what the field holds, key by key, and checks that each key kept it.
    void type(const QString &path)
    {
        QLineEdit *line = m_field->lineEdit();
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        for (const QChar c : path) {
            QTest::keyClicks(line, QString(c));
            ASSERT_TRUE(path.startsWith(line->text())) << qPrintable(line->text());
        }
        EXPECT_EQ(line->text(), path);
        if (auto *copy = m_editor->find<QLineEdit>(QStringLiteral("ChivataDirectorioUsuarios")))
            EXPECT_EQ(copy->text(), path);
        settle();
    }
    void leaveWith(Qt::Key key)
    {
        QTest::keyClick(m_field->lineEdit(), key);
        settle();
    }
    void chooseWithButton(const QString &folder)
    {
        auto *button = m_field->findChild<QToolButton *>();
        ASSERT_TRUE(button);
        testsupport::scriptedDialogs().answerFolder(folder);
        button->click();
        settle();
    }
    bool blinking()
    {
        return !part<formkit::Shape>("bordeUsuarios")->isHidden() &&
               part<QTimer>(GetParam().timer)->isActive();
    }
    // Publishes into an empty folder; returns what the publication wrote there.
    QStringList publish()
    {
        const QString target = outside("published");
        QDir().mkpath(target);
        part<formkit::DirectoryEdit>(GetParam().publishFolder)->setText(target);
        for (const auto &[name, value] : GetParam().filled)
            setText(name, QString::fromUtf8(value));
        const shell::TypeDescriptor *type = shell::FindActivityType(QString::fromLatin1(GetParam().code));
        shell::OperationsOf(*type).generatePages(*m_editor, shell::PublishMode::Folder, false);
        settle();
        return QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    formkit::DirectoryEdit *m_field = nullptr;
};

TEST_P(UsersFolderTest, TypedTextStaysAndABadFolderIsToldWhenLeftAndWhenPublished)
{
    const QString lacking = site("sites/clase", {"clase_slogin.php"});
    const QString lackingWords = lacking + "\n" + shell::UiText("UsuCartafolNonSitio") + " clase_slogin.php";
    {
        DialogScript script;
        type(lacking);
        EXPECT_EQ(script->texts(Ask::Error), QStringList()) << "nothing is said while typing";
        leaveWith(Qt::Key_Tab);
        EXPECT_EQ(script->texts(Ask::Error), QStringList{lackingWords});
    }
    EXPECT_EQ(m_field->text(), lacking);
    EXPECT_TRUE(blinking());
    {
        DialogScript script;
        EXPECT_EQ(publish(), QStringList());
        EXPECT_EQ(script->texts(Ask::Error), QStringList{lackingWords});
    }
    EXPECT_EQ(m_field->text(), lacking);
    EXPECT_TRUE(m_field->lineEdit()->hasFocus());

    const QString missing = outside("sites/nowhere");
    {
        DialogScript script;
        type(missing);
        leaveWith(Qt::Key_Return);
        EXPECT_EQ(script->texts(Ask::Error), QStringList{shell::UiText("MPa6") + "\n" + missing});
    }

    const QString good = site("sites/aula");
    {
        DialogScript script;
        chooseWithButton(good);
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
    }
    EXPECT_EQ(m_field->text(), good);
    EXPECT_FALSE(blinking());

    // Emptied again, the field stops blinking: an empty folder is no error while editing.
    {
        DialogScript script;
        type(lacking);
        leaveWith(Qt::Key_Tab);
        type(QString());
        EXPECT_FALSE(blinking());
        EXPECT_EQ(script->texts(Ask::Error), QStringList{lackingWords});
    }

    if (!GetParam().ownRuleName)
        return;
    const QString refused = site(QStringLiteral("sites/") + QString::fromUtf8(GetParam().ownRuleName));
    const QString refusedWords = refused + "\n" + shell::UiText(QString::fromLatin1(GetParam().ownRuleKey));
    {
        DialogScript script;
        chooseWithButton(refused);
        EXPECT_EQ(script->texts(Ask::Error), QStringList{refusedWords});
        EXPECT_EQ(publish(), QStringList());
        EXPECT_EQ(script->texts(Ask::Error), (QStringList{refusedWords, refusedWords}));
    }
    EXPECT_EQ(m_field->text(), refused);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEditorWithAUsersFolder, UsersFolderTest,
    ::testing::Values(EditorCase{"CHAT", "Timer2", "DirectorioGardar", {{"Iniciais", "sala"}}},
                      EditorCase{"COMENTARIOS", "Timer2", "DirectorioGardar", {{"Iniciais", "debate"}}},
                      EditorCase{"MESSENGER", "Timer2", "DirectorioGardar", {{"Iniciais", "correo"}}},
                      EditorCase{"TIMELINE", "Timer2", "DirectorioGardar", {{"Iniciais", "linha"}}},
                      EditorCase{"XARQUIVOS", "Timer2", "DirectorioGardar", {{"Iniciais", "arquivos"}}},
                      EditorCase{"GRAVADORA", "Timer2", "DirectorioGardar", {{"Iniciais", "gravacion"}}},
                      EditorCase{"POLAROID2", "Timer2", "DirectorioGardar", {{"Iniciais", "fotos"}}},
                      EditorCase{"FORMULARIO", "Timer2", "DirectorioGardar", {{"Iniciais", "enquisa"}}},
                      EditorCase{"STICKY", "Timer2", "DirectorioGardar", {{"Iniciais", "muro"}}},
                      EditorCase{"POSTER", "Timer2", "DirectorioGardar", {{"Iniciais", "cartel"}}},
                      EditorCase{"PAQUETE", "Timer2", "Directorio", {{"Iniciais", "paquete"}}},
                      EditorCase{"EWMENU", "Timer3", "DirectorioGardar", {{"Iniciais", "espazo"}}},
                      EditorCase{"DESKTOP", "Timer3", "DirectorioGardar", {{"Iniciais", "aula"}},
                                 "my class", "UsuCartafolNomeSeguro"}),
    [](const ::testing::TestParamInfo<EditorCase> &info) { return std::string(info.param.code); });

} // namespace
