#pragma once
// A test installation and a users site editor filled through its own edit
// groups, for the users site, frame and chat tests.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "server/usuarios/users_site.h"
#include "server/usuarios/usuarios_editor.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "support/doubles.h"
#include "support/test_support.h"
#include "../server_files.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace servertest {

// A picture name holding what ends a url() or its address: blanks, parentheses, both quotes
// and "#".
inline const QString OddPictureName = QStringLiteral("fondo (1) 'a' \"b\" #2.png");

inline bool phpAvailable()
{
    return QFile::exists(QStringLiteral("/usr/bin/php"));
}

// Runs PHP code with the CLI; returns standard output, or "<failed ...>".
inline QString runPhp(const QStringList &arguments, const QString &workingDir = {})
{
    QProcess php;
    if (!workingDir.isEmpty())
        php.setWorkingDirectory(workingDir);
    php.start(QStringLiteral("/usr/bin/php"),
              QStringList{QStringLiteral("-d"), QStringLiteral("error_reporting=-1"),
                          QStringLiteral("-d"), QStringLiteral("display_errors=stderr")} +
                  arguments);
    if (!php.waitForFinished(20000))
        return QStringLiteral("<failed: timeout>");
    const QString errors = QString::fromUtf8(php.readAllStandardError());
    if (php.exitCode() != 0 || !errors.isEmpty())
        return QStringLiteral("<failed: %1 %2>")
            .arg(QString::fromUtf8(php.readAllStandardOutput()), errors);
    return QString::fromUtf8(php.readAllStandardOutput());
}

// php -l on every .php file below folder; the failures, empty when all pass. Each file gets a
// PHP of its own, as php -l lints one file, started without the extensions' settings: compiling
// needs none of them, and loading them is most of a start-up (php.ini, whose settings such as
// short_open_tag change the parse, is still read).
inline QStringList phpLintFailures(const QString &folder)
{
    QStringList failures;
    for (const QString &file : filesBelow(folder)) {
        if (!file.endsWith(QStringLiteral(".php")))
            continue;
        QProcess php;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PHP_INI_SCAN_DIR"), QString());
        php.setProcessEnvironment(environment);
        php.start(QStringLiteral("/usr/bin/php"),
                  {QStringLiteral("-d"), QStringLiteral("error_reporting=-1"), QStringLiteral("-d"),
                   QStringLiteral("display_errors=stderr"), QStringLiteral("-l"),
                   folder + QLatin1Char('/') + file});
        if (!php.waitForFinished(20000)) {
            failures << file + QStringLiteral(": <failed: timeout>");
            continue;
        }
        const QString errors = QString::fromUtf8(php.readAllStandardError());
        if (php.exitCode() != 0 || !errors.isEmpty())
            failures << file + QStringLiteral(": <failed: %1 %2>")
                                   .arg(QString::fromUtf8(php.readAllStandardOutput()), errors);
    }
    return failures;
}

class ServerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid() && m_out.isValid());
        shell::ProgramFolder = m_program.path();
        QDir().mkpath(m_program.file(QStringLiteral("Temp")));
        shell::ServerFolder.clear();
        shell::ServerHost.clear();
        shell::LoadUiKeys();
        shell::SelectLanguage(QStringLiteral("I"));
    }
    void TearDown() override
    {
        m_users.reset();
        shell::SetCurrentLanguage(QString());
        shell::ProgramFolder.clear();
        shell::ServerFolder.clear();
    }

public:
    QString out(const QString &relative = {}) const
    {
        return m_out.path() + (relative.isEmpty() ? QString() : QLatin1Char('/') + relative);
    }

    formkit::Form &users()
    {
        // Made as the main window makes it: watched for the author's changes.
        if (!m_users) {
            const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("USUARIOS"));
            EXPECT_TRUE(type);
            m_users.reset(type ? shell::OperationsOf(*type).createEditor() : server::CreateUsuariosEditor());
        }
        return *m_users;
    }
    server::UsuariosEditor &handlers() { return *server::UsuariosEditor::of(users()); }

    void setText(formkit::Form &form, const char *name, const QString &text)
    {
        auto *edit = form.find<QLineEdit>(QString::fromLatin1(name));
        ASSERT_TRUE(edit) << name;
        edit->setText(text);
    }
    formkit::StringGrid &grid(const char *name)
    {
        return *users().find<formkit::StringGrid>(QString::fromLatin1(name));
    }
    QComboBox &list(const char *name)
    {
        return *users().find<QComboBox>(QString::fromLatin1(name));
    }

    void addTeacher(const QString &name, const QString &login, const QString &password)
    {
        setText(users(), "NomeCoProfe", name);
        setText(users(), "NomeUsuProfe", login);
        setText(users(), "ContraProfe", password);
        handlers().PalabraAceptarClick();
    }
    void addCourse(const QString &name)
    {
        setText(users(), "NomeCurso", name);
        handlers().SpeedButton8Click();
    }
    void addGroup(const QString &name)
    {
        setText(users(), "NomeGrupo", name);
        handlers().SpeedButton9Click();
    }
    // course, group, teacher: list positions (0 none).
    void addPupil(const QString &name, const QString &login, const QString &password,
                  int course = 0, int group = 0, int teacher = 0)
    {
        handlers().PageControl1Change();
        setText(users(), "NomeCoAlumnos", name);
        setText(users(), "NomeUsuAlumnos", login);
        setText(users(), "contraAlumnos", password);
        list("cCursoEdit").setCurrentIndex(course);
        list("cGrupoEdit").setCurrentIndex(group);
        list("ComboProfeEdit").setCurrentIndex(teacher);
        handlers().SpeedButton6Click();
    }

    // A class: admin "coord", teachers "luis" and "marta", courses 1A and 2B,
    // group G1, pupils Ana (1A, G1, Luis) "Ana", "berto" (2B, no group, no
    // teacher) and "carla" (1A, Marta).
    void fillClass()
    {
        setText(users(), "Edit1", QStringLiteral("Coordinación"));
        setText(users(), "Edit2", QStringLiteral("coord"));
        setText(users(), "Edit3", QStringLiteral("c00rd"));
        addTeacher(QStringLiteral("Luis Pena"), QStringLiteral("luis"), QStringLiteral("lu1s"));
        addTeacher(QStringLiteral("Marta Souto"), QStringLiteral("marta"), QStringLiteral("m4rta"));
        addCourse(QStringLiteral("1A"));
        addCourse(QStringLiteral("2B"));
        addGroup(QStringLiteral("G1"));
        addPupil(QStringLiteral("Ana Díaz"), QStringLiteral("Ana"), QStringLiteral("an4pass"), 1, 1,
                 1);
        addPupil(QStringLiteral("Berto Gil"), QStringLiteral("berto"), QStringLiteral("b3rto"), 2,
                 0, 0);
        addPupil(QStringLiteral("Carla Vidal"), QStringLiteral("carla"), QStringLiteral("c4rla"), 1,
                 0, 2);
    }

    // The users of the editor are the people the users site at usersFolder lists, as the project
    // file that published it keeps them: each takes the identity published for her login.
    void samePeopleAs(const QString &usersFolder)
    {
        setText(users(), server::CoordinatorIdentityField, QString());
        for (const auto &[name, column] : {std::pair{"GridProfes", server::TeacherIdentityColumn},
                                           std::pair{"GridUnions", server::PupilIdentityColumn}})
            for (int row = 1; row < grid(name).rowCount(); ++row)
                grid(name).setCell(column, row, QString());
        server::GiveUserIdentities(users(), server::ReadUserList(server::UserListFile(usersFolder)));
    }

    // Thirty more pupils of course 1A, "alu01" to "alu30" with the passwords "clave01" to
    // "clave30", for the tests of many pupils at once; but the one whose login is except.
    void addClassOfThirty(const QString &except = {})
    {
        for (int i = 1; i <= 30; ++i) {
            const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            if (QStringLiteral("alu") + n == except)
                continue;
            addPupil(QStringLiteral("Alumno ") + n, QStringLiteral("alu") + n,
                     QStringLiteral("clave") + n, 1, 0, 1);
        }
    }

    // A picture of width x height pixels at out("fotos/" + name).
    QString picture(const QString &name, int width, int height)
    {
        const QString path = out(QStringLiteral("fotos/")) + name;
        QDir().mkpath(QFileInfo(path).path());
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(200, 220, 240));
        EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
        return path;
    }

    // Publishes the users site as out()/<initials>; the information box is expected.
    QString publishUsers(const QString &initials, const QString &destination = {})
    {
        users()
            .find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
            ->setText(testsupport::ExistingFolder(destination.isEmpty() ? out() : destination));
        setText(users(), "Iniciais", initials);
        testsupport::DialogScript script;
        server::GenerateUsersSite(users(), shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Information).size(), 1)
            << script->texts(testsupport::Ask::Error).join(QLatin1Char('|')).toStdString();
        return (destination.isEmpty() ? out() : destination) + QLatin1Char('/') +
               shell::SanitizeFileName(initials);
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_out;
    std::unique_ptr<formkit::Form> m_users;
};

} // namespace servertest
