#pragma once

// An editor that publishes into its own folder of the web pages the browser
// tests play, set up with the messages, score and attempts those tests expect
// unless a test says otherwise.

#include "pagekit/publish.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

namespace testsupport {

class PagesFixture : public EditorFixture
{
protected:
    using Generator = bool (*)(formkit::Form &, pagekit::PublishMode);

    PagesFixture(QString typeCode, QString pages, Generator generate, QString statement)
        : EditorFixture(std::move(typeCode))
        , m_pages(std::move(pages))
        , m_generate(generate)
        , m_statement(std::move(statement))
    {}

    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(StartPagesFolder(m_pages));
        prepare();
    }
    // Also for an editor made afresh in the middle of a test.
    void prepare()
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_pages);
        setText("MErro_1", "Try again");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        check("EComenzar", false);
        check("PanelIntentos", true);
        check("PanelPuntuacion", true);
        setValue("MaxIntentos", 5);
        setValue("TempoMensaxe", 2);
        setValue("acertosPuntos", 2);
        setValue("quitaPun", 1);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(m_statement);
    }

    // Publishes the folder name and says whether the editor went through with it.
    bool published(const QString &name)
    {
        setText("Iniciais", name);
        return m_generate(*m_editor, shell::PublishMode::Folder);
    }
    // Publishes the folder name, expecting no error and its page written.
    void publish(const QString &name)
    {
        EXPECT_TRUE(published(name));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(m_pages + name + "/" + name + ".htm"));
    }
    // Publishes the package mode ("scorm", "moodle", ...) as the file zip.
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(m_generate(*m_editor, ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    }

    // The page of the folder name, or one of its resources (such as "js/x.js").
    QByteArray file(const QString &name, const QString &inResources = {})
    {
        return readAll(inResources.isEmpty()
                           ? m_pages + name + "/" + name + ".htm"
                           : m_pages + name + "/" + name + "_resources/" + inResources);
    }
    QString page(const QString &name) { return QString::fromUtf8(file(name)); }
    QString resource(const QString &name, const QString &inResources)
    {
        return QString::fromUtf8(file(name, inResources));
    }

    const QString m_pages;
    const Generator m_generate;
    const QString m_statement;
};

} // namespace testsupport
