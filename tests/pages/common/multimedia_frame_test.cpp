// What every multimedia page editor built on the common frame does alike, one
// table over the types: the preview on the local PHP server, the refused
// publishing fields with the warning frame's ten ticks, the sanitised page
// name written back, the old folder kept on No, the page's marker, and a
// project saved and reopened with every value.

#include "formkit/widgets.h"
#include "pages/common/multimedia_frame.h"
#include "shell/field_caption.h"
#include "shell/activity_types.h"
#include "shell/page_type.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"
#include "support/samples.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace {

using testsupport::Ask;
using testsupport::scriptedDialogs;

// Every file below folder by its relative path, with its bytes.
std::map<QString, QByteArray> filesOf(const QString &folder)
{
    // The map is sorted by path, so two snapshots compare equal whatever order the iterator walks
    // in. Callers pass folder with a trailing slash; the keys then start without one, as in
    // "My_page_/My_page_.htm". A folder without files gives an empty map.
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path.mid(folder.size())] = testsupport::readAll(path);
    }
    return files;
}

// The status line of a GET of path on 127.0.0.1:port.
QByteArray statusOf(quint16 port, const QString &path)
{
    // Each attempt waits up to 200 ms to connect and then pauses 100 ms, so the search gives up
    // after about 15 seconds. The empty result then fails the caller's comparison.
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        // The server takes a moment to listen.
        if (!socket.waitForConnected(200)) {
            QThread::msleep(100);
            continue;
        }
        socket.write("GET " + path.toUtf8() + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
        socket.waitForBytesWritten(1000);
        QByteArray answer;
        // An HTTP/1.0 request without keep-alive lets the server close the connection after its
        // answer. That ends the loop; otherwise two silent seconds do.
        while (socket.waitForReadyRead(2000))
            answer += socket.readAll();
        // The first carriage return ends the status line, so "HTTP/1.0 200 OK\r\n..." yields
        // "HTTP/1.0 200 OK".
        return answer.left(answer.indexOf('\r'));
    }
    return {};
}

// Runs every test once for each page type. The parameter is the type code: it opens the right
// editor, selects the sample content and picks the traits in which the types differ, such as
// preview prefix, marker, style sheet and sound key. The bodies must therefore take such values
// from traits() and not write them out.
class MultimediaFrameTest : public testsupport::EditorFixture,
                            public ::testing::WithParamInterface<const char *>
{
protected:
    MultimediaFrameTest()
        : EditorFixture(QString::fromLatin1(GetParam()))
    {}
    void SetUp() override
    {
        EditorFixture::SetUp();
        const testsupport::SampleFill *fill = testsupport::SampleFor(m_typeCode);
        // A type without sample content stops here. GoogleTest doesn't run the test body after a
        // fatal failure in SetUp, so no test works on an unfilled editor.
        ASSERT_TRUE(fill);
        (*fill)(*m_editor, QStringLiteral("Ola"));
        // Set after the sample has been filled in, so this text is the one the reopening test
        // finds again.
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Look closely"));
    }
    void TearDown() override
    {
        // Both are globals that outlive the fixture. Left set, they would point the next test at
        // this test's server folder.
        shell::ServerFolder.clear();
        shell::ServerHost.clear();
        EditorFixture::TearDown();
    }
    const pages::common::FrameTraits &traits() const { return pages::common::TraitsOf(GetParam()); }
    void generate(shell::PublishMode mode)
    {
        // The operations are looked up by type code, so the tests need no knowledge of the
        // editor's class.
        shell::OperationsOf(*shell::FindActivityType(m_typeCode)).generatePages(*m_editor, mode, false);
    }
    void publish(const QString &folder, const QString &name)
    {
        // Questions are asked while generate runs, so a Yes, a No or a file has to be scripted
        // before calling publish.
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(folder);
        setText("Iniciais", name);
        generate(shell::PublishMode::Folder);
    }
};

TEST_P(MultimediaFrameTest, APreviewOnTheLocalServerIsServedAndOnlyTheLatestIsKept)
{
    // Port 0 lets the system pick a free port. The inner block closes the probe again, so that PHP
    // can bind the same number later.
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    shell::ServerFolder = outside(QStringLiteral("www"));
    QDir().mkpath(shell::ServerFolder);
    shell::ServerHost = QStringLiteral("127.0.0.1:%1").arg(port);
    const QString host = shell::ServerHost;
    // The preview's name contains the time as day, month, year, hour, minute and second. Stopping
    // the clock at 10:30:15 on 15 May 2024 makes it end in 15052024103015.
    testsupport::fixedClock().setNow(QDateTime(QDate(2024, 5, 15), QTime(10, 30, 15)));

    generate(shell::PublishMode::Preview);
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    const QString first = QString::fromLatin1(traits().previewPrefix) + QStringLiteral("15052024103015");
    // Fatal, because the next check takes the last opened address and an empty list has none.
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 1);
    // %2 stands for both the folder and the page, which share one name.
    EXPECT_EQ(testsupport::recordingBrowser().opened().constLast().toString(),
              QStringLiteral("http://%1/TempPlexon/%2/%2.htm").arg(host, first));
    EXPECT_TRUE(QFile::exists(shell::ServerFolder + "/TempPlexon/" + first + "/" + first + ".htm"));
    // A preview asks for no publishing field and changes none.
    EXPECT_EQ(text("Iniciais"), QString());
    EXPECT_EQ(part<formkit::DirectoryEdit>("DirectorioGardar")->text(), QString());

    // One second is the smallest step that changes the name, here from ...15 to ...16. With the
    // same name, the removal of the older preview couldn't be told from an overwrite.
    testsupport::fixedClock().advanceSeconds(1);
    generate(shell::PublishMode::Preview);
    const QString second = QString::fromLatin1(traits().previewPrefix) + QStringLiteral("15052024103016");
    EXPECT_FALSE(QFileInfo::exists(shell::ServerFolder + "/TempPlexon/" + first));
    ASSERT_TRUE(QFile::exists(shell::ServerFolder + "/TempPlexon/" + second + "/" + second + ".htm"));

    // PHP's built-in server, on the folder the shell calls its server folder, serves the
    // preview at the address the browser was given.
    if (QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty())
        GTEST_SKIP() << "php is not installed";
    // Everything about files and the browser has been checked by now, so a machine without PHP
    // loses only the request itself.
    QProcess php;
    php.start(QStringLiteral("php"), {QStringLiteral("-S"), host, QStringLiteral("-t"), shell::ServerFolder});
    ASSERT_TRUE(php.waitForStarted());
    EXPECT_EQ(statusOf(port, QStringLiteral("/TempPlexon/%1/%1.htm").arg(second)), "HTTP/1.0 200 OK");
    // The server runs until it is told to stop. Waiting for its end keeps the QProcess from being
    // destroyed while its program is still running.
    php.terminate();
    php.waitForFinished();
}

TEST_P(MultimediaFrameTest, RefusedPublishingFieldsWriteNothingAndFlashTenTicks)
{
    // This folder exists and must stay empty through all the cases; that is checked once at the
    // end.
    const QString site = outside(QStringLiteral("site"));
    QDir().mkpath(site);
    struct Case
    {
        QString folder;
        QString name;
        QString message;
        const char *field;
    };
    // One field is wrong at a time. A name of blanks counts as empty, and ".." is refused in the
    // same way, although it has characters.
    const Case cases[] = {
        {QString(), QStringLiteral("page"), QStringLiteral("MDirectorio"), "DirectorioGardar"},
        {site, QStringLiteral("   "), QStringLiteral("EscribaDatos"), "Iniciais"},
        {site, QStringLiteral(".."), QStringLiteral("EscribaDatos"), "Iniciais"},
    };
    auto *outline = part<formkit::Shape>("Chivato");
    auto *timer = part<QTimer>("Reloxo");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        // Forgets the previous case's error, so that exactly one message is expected each time.
        scriptedDialogs().clearAsked();
        publish(c.folder, c.name);
        auto *field = part<QWidget>(c.field);
        // An empty field is named in the refusal; a folder has its own message.
        const QString expected = c.message == QLatin1String("EscribaDatos") ? shell::EmptyFieldMessage(field)
                                                                            : shell::UiText(c.message);
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{expected});
        // The outline lies one pixel outside the field on every side: a field at (10, 10) sized
        // 100 x 20 gets an outline at (9, 9) sized 102 x 22.
        EXPECT_EQ(outline->geometry(), field->geometry().adjusted(-1, -1, 1, 1));
        EXPECT_FALSE(outline->isHidden());
        // The timer's signal is raised by hand, so no real time has to pass. Nine ticks leave the
        // outline up and the tenth, after the loop, hides it.
        for (int tick = 1; tick < 10; ++tick)
            QMetaObject::invokeMethod(timer, "timeout");
        EXPECT_FALSE(outline->isHidden());
        QMetaObject::invokeMethod(timer, "timeout");
        EXPECT_TRUE(outline->isHidden());
        // isVisibleTo asks whether the panel would show if the editor did, so the check means
        // something even when the editor isn't on screen.
        EXPECT_FALSE(part<QWidget>("PanelProgreso")->isVisibleTo(m_editor));
    }
    // A folder that is not there yet is offered to be made; No makes nothing.
    const QString absent = m_outside.path() + QStringLiteral("/absent/deeper");
    scriptedDialogs().clearAsked();
    scriptedDialogs().answerNo();
    publish(absent, QStringLiteral("page"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm),
              QStringList{shell::UiText(QStringLiteral("MCrearCarpeta")) + QLatin1Char('\n') + absent});
    // Answering No is a choice and not a mistake, so no error may follow it.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    EXPECT_FALSE(part<QWidget>("PanelProgreso")->isVisibleTo(m_editor));
    EXPECT_EQ(filesOf(site + "/"), (std::map<QString, QByteArray>{}));
    EXPECT_FALSE(QFileInfo::exists(m_outside.path() + QStringLiteral("/absent")));
    EXPECT_EQ(testsupport::recordingBrowser().opened().size(), 0);
}

TEST_P(MultimediaFrameTest, APublishedFolderIsNamedSafelyAndKeptWhenTheAuthorSaysNo)
{
    const QString site = outside(QStringLiteral("site"));
    QDir().mkpath(site);
    publish(site, QStringLiteral("My page!"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    // The space and the exclamation mark each become an underscore, and the field shows the name
    // that was really used.
    EXPECT_EQ(text("Iniciais"), QStringLiteral("My_page_"));
    const QString page = site + "/My_page_/My_page_.htm";
    ASSERT_TRUE(QFile::exists(page));
    // The resources folder is the page name plus "_resources". The name already ends in an
    // underscore, hence the two in a row.
    EXPECT_TRUE(QFileInfo(site + "/My_page_/My_page__resources/css/" + traits().styleSheet).isFile());
    EXPECT_EQ(shell::DetectPageType(page), m_typeCode);
    // The marker must be the page's third line, index 2. value() gives an empty array for a
    // shorter page, so the test fails there without reading past the end.
    EXPECT_EQ(testsupport::readAll(page).split('\n').value(2), QByteArray(traits().marker));

    const auto before = filesOf(site + "/");
    // Without a change, a page wrongly rewritten after No would have the same bytes and go
    // unnoticed.
    setText("EditTitulo", QStringLiteral("Another title"));
    scriptedDialogs().answerNo();
    publish(site, QStringLiteral("My_page_"));
    EXPECT_EQ(filesOf(site + "/"), before);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());

    // Yes replaces it; the same editor publishes the same files again.
    setText("EditTitulo", QString());
    scriptedDialogs().answerYes();
    publish(site, QStringLiteral("My_page_"));
    // Equality here also needs the output to be repeatable: anything that varied between two runs,
    // or a file left over from the first, would show up.
    EXPECT_EQ(filesOf(site + "/"), before);
}

TEST_P(MultimediaFrameTest, ASavedProjectComesBackWithEveryValue)
{
    // The title holds punctuation that a project file could confuse with its own syntax, and the
    // author field below holds markup. Both must come back unchanged.
    setText("EditTitulo", QStringLiteral("Title # } @ % {"));
    // Not every type has the author controls, and looking for them where they are absent would
    // fail.
    if (traits().authorFields) {
        setText("EditAutor", QStringLiteral("<i>Ana</i>"));
        setValue("tamaFonteAutor", 14);
        check("CheckSeparaAutor", true);
        check("PanelCheckSepara", true);
    }
    choose("AlineaEnunciado", 3);
    auto *frame = part<shell::TKMemoFrame>("KMemoFrame");
    frame->FonteEnunciado->setText(QStringLiteral("Georgia, serif"));
    setText("enunciadoMP3", file("voice.mp3"));
    const QString path = outside(QStringLiteral("saved.plx"));
    scriptedDialogs().answerFile(path, QStringLiteral("Gravar"));
    shell::OperationsOf(*shell::FindActivityType(m_typeCode)).saveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    EXPECT_EQ(shell::ProjectSaved, 1);

    // These fields hold paths to media that may lie elsewhere after reopening, so they are listed
    // apart from the values that must match. The new path of "enunciadoMP3" is checked on its own
    // below.
    QStringList moved{QStringLiteral("enunciadoMP3"), QStringLiteral("enunciadoOgg"), QStringLiteral("LGrafico")};
    ASSERT_TRUE(reopenWithSameValues(path, moved));
    // The frame is looked up again, since the pointer taken earlier dates from before the
    // reopening.
    EXPECT_EQ(part<shell::TKMemoFrame>("KMemoFrame")->FonteEnunciado->text(), QStringLiteral("Georgia, serif"));
    EXPECT_EQ(part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->toPlainText(), QStringLiteral("Look closely"));
    EXPECT_TRUE(QFile::exists(text("enunciadoMP3")));
    // The sound must be found under the type's own key, which shows that the path is the reopened
    // project's and not the original file's.
    EXPECT_TRUE(text("enunciadoMP3").contains(QLatin1String(traits().soundKey)));
}

// A new type is added here by its code; it also needs sample content and traits. The code becomes
// the end of the test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Types, MultimediaFrameTest, ::testing::Values("MWEB2", "MZOOM"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
