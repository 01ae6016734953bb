// Publishes the zoom pages the browser tests play into the web pages folder:
// "zoom", a 1000 x 600 JPEG at factor 2 with a 150 pixel thumbnail, a
// statement with its sound and an author line; "large", a 3000 x 2000 photo
// at factor 3, saved and reopened before publishing.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/zoom/zoom_editor.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

#include <QPainter>
#include <QPlainTextEdit>

using testsupport::scriptedDialogs;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("zoom/");

class ZoomPagesTest : public testsupport::EditorFixture
{
protected:
    ZoomPagesTest()
        : EditorFixture(QStringLiteral("MZOOM"))
    {}
    // A picture with a grid of coloured squares, so that a part of it tells where it is.
    QString photo(const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        QPainter painter(&image);
        for (int y = 0; y < height; y += 100)
            for (int x = 0; x < width; x += 100)
                painter.fillRect(x, y, 100, 100, QColor::fromHsv((x / 100 * 37 + y / 100 * 91) % 360, 160, 220));
        painter.end();
        return picture(name, image, "JPG", 90);
    }
    void choose(const QString &path)
    {
        scriptedDialogs().answerFile(path, QStringLiteral("AbreJPG"));
        formkit::guarded([this] { editorAs<pages::TMzoomW>().PanelPaso1Click(); });
    }
    void publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("Iniciais", name);
        EXPECT_TRUE(pages::zoom::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
};

TEST_F(ZoomPagesTest, PlayedPages)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    choose(photo(QStringLiteral("town.jpg"), 1000, 600));
    setValue("anchoMini", 150);
    part<formkit::ColorButton>("FondoMostra")->setButtonColor(0xFFFFFF);
    part<QPlainTextEdit>("TxtAlt")->setPlainText(QStringLiteral("The \"old\" town & its river"));
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Find the bridge"));
    setText("enunciadoMP3", longSound(QStringLiteral("voice.mp3")));
    setText("EditTitulo", QStringLiteral("Zoom"));
    setText("EditAutor", QStringLiteral("Ana Souto"));
    publish(QStringLiteral("zoom"));

    newEditor();
    choose(photo(QStringLiteral("large.jpg"), 3000, 2000));
    setValue("proporcion", 3);
    editorAs<pages::TMzoomW>().anchoImaChange();
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("A large photo"));
    const QString project = outside(QStringLiteral("large.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::zoom::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("LGrafico")}));
    publish(QStringLiteral("large"));
}

} // namespace
