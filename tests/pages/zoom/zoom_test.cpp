// The zoom editor and its page: the picture chosen and shown, the widths kept
// multiples of the factor (and always ending), the sizes the stylesheet
// writes, the two picture copies, the alternative text on one line, a page
// without a picture refused, and a reopened project keeping its widths.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/zoom/zoom_editor.h"
#include "shell/colors.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

#include <QImageReader>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

using testsupport::Ask;
using testsupport::readAll;
using testsupport::scriptedDialogs;

// A test chooses a picture through the scripted file dialog, adjusts the widths and publishes into
// m_site, then compares the editor's values with the stylesheet, script, page and picture copies
// on disk. The sizes hang together: the area is the picture width divided by the factor, and the
// region in the thumbnail is the thumbnail width divided by it. Where a test sets the factor or
// the picture width, it calls anchoImaChange() afterwards to bring the dependent widths up to
// date.
class ZoomTest : public testsupport::EditorFixture
{
protected:
    ZoomTest()
        : EditorFixture(QStringLiteral("MZOOM"))
    {}
    void SetUp() override
    {
        EditorFixture::SetUp();
        m_site = outside(QStringLiteral("site"));
        QDir().mkpath(m_site);
    }
    pages::TMzoomW &editor() { return editorAs<pages::TMzoomW>(); }
    // One flat colour is enough, because the tests look only at the sizes and names of pictures,
    // not at their contents.
    QString jpeg(const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return picture(name, image, "JPG");
    }
    // The dialog's answer is queued before the click, since the click is what asks for the file.
    void choose(const QString &path)
    {
        scriptedDialogs().answerFile(path, QStringLiteral("AbreJPG"));
        click(QStringLiteral("PanelPaso1"));
    }
    bool publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_site);
        setText("Iniciais", name);
        // Only a folder left by an earlier publication of the same name gets a scripted yes.
        if (QFileInfo::exists(m_site + "/" + name))
            scriptedDialogs().answerYes();
        return pages::zoom::GeneratePages(*m_editor, shell::PublishMode::Folder);
    }
    QString resource(const QString &name, const QString &file)
    {
        return m_site + "/" + name + "/" + name + "_resources/" + file;
    }
    // The sheet comes back as a list of lines because contains() on a list matches whole elements:
    // a rule with anything added before or after it on its line fails. Where part of a line is
    // enough, tests join the list first.
    QStringList cssLines(const QString &name)
    {
        return QString::fromUtf8(readAll(resource(name, "css/plexonMZoom.css"))).split('\n');
    }
    QString m_site;
};

TEST_F(ZoomTest, APictureSetsTheWidthsAndTheStylesheetWritesEverySize)
{
    // The flag starts at 1 so that choosing the picture can be seen to set it to 0.
    shell::ProjectSaved = 1;
    choose(jpeg("photo one.jpg", 1000, 600));
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_TRUE(QFileInfo(text("LGrafico")).isFile());
    EXPECT_TRUE(part<QWidget>("Imagen")->isEnabled());
    // At factor 2 the 1000 pixels give an area of 1000 / 2 = 500 and a first thumbnail of 500 / 2
    // = 250. The picture's own width is also the upper limit of the spin box.
    EXPECT_EQ(value("anchoIma"), 1000);
    EXPECT_EQ(part<QSpinBox>("anchoIma")->maximum(), 1000);
    // The area is what the reader sees of the full picture, so its width times the factor gives
    // back the picture width.
    EXPECT_EQ(value("anchoArea"), 500);
    EXPECT_EQ(value("anchoMini"), 250);
    EXPECT_EQ(part<QSpinBox>("anchoMini")->singleStep(), 250);
    // A picture higher than 400 pixels is previewed 400 high.
    EXPECT_EQ(part<formkit::ImageView>("imaxen")->size(), QSize(666, 400));

    // This replaces the proposed 250, so the sizes below must follow the chosen thumbnail: 150 x
    // 90 from the 1000 x 600 shape.
    setValue("anchoMini", 150);
    part<formkit::ColorButton>("FondoMostra")->setButtonColor(shell::RgbToColor(10, 20, 30));
    part<QPlainTextEdit>("TxtAlt")->setPlainText(QStringLiteral("A \"big\" &\nphoto"));
    check("CheckSeparaAutor", true);
    ASSERT_TRUE(publish(QStringLiteral("zoom")));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    const QStringList css = cssLines(QStringLiteral("zoom"));
    const QString name = QFileInfo(text("LGrafico")).fileName();
    // The height follows the picture's proportions: 600 / 2 = 300 beside the width of 500.
    EXPECT_TRUE(css.contains("#zoomer{width:500px;height:300px;display:block;position:absolute;overflow:hidden;"
                             "margin:10px;border:1px #000000 solid;border-color:#000000;cursor:move;}"))
        << qPrintable(css.join('\n'));
    // This line and the next expectation's line are two lines of one rule. The left position is
    // the area's width of 500 plus 15.
    EXPECT_TRUE(css.contains("#zoomer_thumb {display:block;left:515px;position:relative;overflow:hidden;"
                             "margin:10px;border:1px #000000 solid;border-color:#000000;background-color: #FF8000;"));
    EXPECT_TRUE(css.contains("width:150px;height:90px;background-image: url(\"../media/t_" + name + "\");}"));
    // The region is the thumbnail divided by the factor: 150 / 2 = 75 wide and 90 / 2 = 45 high.
    EXPECT_TRUE(css.contains("#zoomer_region {background-color:#FFFFFF;border:none;position:absolute;top:0px;"
                             "left:0px;cursor:move;opacity: .7;width:75px;height:45px;}"));
    EXPECT_TRUE(css.contains("#plexonAutor{padding-left:5px; clear:both; font-size: 10px; margin-top:210px;"
                             "color:#000000;border-top:thin; border-top-style:solid;border-color:#000000;}"));
    // No sound was chosen, so the pointer cursor rule must be missing here, as isPlayEnu is from
    // the script below.
    EXPECT_FALSE(css.join('\n').contains("cursor:pointer;"));
    // The t_ copy is really scaled down to the thumbnail's size, while the i_ copy keeps the full
    // picture for the moving area.
    EXPECT_EQ(QImageReader(resource("zoom", "media/t_" + name)).size(), QSize(150, 90));
    EXPECT_EQ(QImageReader(resource("zoom", "media/i_" + name)).size(), QSize(1000, 600));
    for (const char *library : {"css/normalize.css", "js/jquery.js", "js/jquery-ui-1.10.4.min.js",
                                "js/jquery.ui.touch-punch.min.js"})
        EXPECT_TRUE(QFileInfo(m_site + "/zoom/plexonFiles/" + library).isFile()) << library;

    // The alternative text on one line, in the editor too, and safe in its attribute.
    EXPECT_EQ(part<QPlainTextEdit>("TxtAlt")->toPlainText(), QStringLiteral("A \"big\" & photo"));
    const QString html = QString::fromUtf8(readAll(m_site + "/zoom/zoom.htm"));
    EXPECT_TRUE(html.contains("<div id=\"plexon_zoom\"><div id=\"zoomer\"><img alt=\"A &quot;big&quot; &amp; photo\" "
                              "src=\"zoom_resources/media/i_" + name + "\"/></div><div id=\"zoomer_thumb\">"
                              "<div id=\"zoomer_region\"></div></div></div>"))
        << qPrintable(html);
    // The background colour reaches the page through the script: 10, 20, 30 becomes #0A141E.
    const QString script = QString::fromUtf8(readAll(resource("zoom", "js/plexonMZoom.js")));
    EXPECT_FALSE(script.contains("isPlayEnu"));
    EXPECT_TRUE(script.contains("$(\"body\").css(\"background-color\", \"#0A141E\");"));
}

TEST_F(ZoomTest, TheWidthsStayMultiplesOfTheFactorAndTheLoweringAlwaysEnds)
{
    choose(jpeg("wide.jpg", 1000, 600));
    // 1000 is not a multiple of 3, so the width drops to 999, which gives 999 / 3 = 333 for the
    // area and 333 / 3 = 111 for the thumbnail.
    setValue("proporcion", 3);
    editor().anchoImaChange();
    EXPECT_EQ(value("anchoIma"), 999);
    EXPECT_EQ(value("anchoArea"), 333);
    EXPECT_EQ(value("anchoMini"), 111);

    // One call of MultipleWithin(): value is the starting width, k the factor, and minimum and
    // maximum are the inclusive limits of the result.
    struct Case
    {
        int value, k, minimum, maximum, expected;
    };
    // The usual answer is the nearest multiple at or below the value: 150 becomes 4 x 37 = 148 and
    // 7 becomes 4. In the third row 399 lies under the minimum of 400, so 402 is taken. In the
    // last two rows the neighbouring multiples, 0 and 4 for the one and 399 and 406 for the other,
    // all fall outside the limits.
    const Case cases[] = {
        {150, 4, 1, 8000, 148}, {7, 4, 1, 8000, 4},
        // The spin's minimum stops the lowering: the next multiple up.
        {400, 3, 400, 8000, 402},
        // No multiple in range at all: the value stays.
        {3, 4, 1, 3, 3},        {400, 7, 400, 400, 400},
    };
    // The value and the factor in the message tell which row failed, as no two rows share both.
    for (const Case &c : cases)
        EXPECT_EQ(pages::zoom::MultipleWithin(c.value, c.k, c.minimum, c.maximum), c.expected)
            << c.value << " " << c.k;

    // A picture narrower than the smallest width, a factor that divides nothing.
    choose(jpeg("narrow.jpg", 300, 100));
    // 300 is 7 x 42 + 6. The width nevertheless stays at 300 instead of dropping to 294, and the
    // area is the quotient cut down to 42.
    setValue("proporcion", 7);
    editor().anchoImaChange();
    EXPECT_EQ(value("anchoIma"), 300);
    EXPECT_EQ(value("anchoArea"), 42);
    ASSERT_TRUE(publish(QStringLiteral("narrow")));
    // This is read after publishing, when the thumbnail width is a multiple of the factor too.
    EXPECT_EQ(value("anchoMini"), 7);
    EXPECT_EQ(QImageReader(resource("narrow", "media/i_narrow.jpg")).size(), QSize(300, 100));
    // A picture no higher than 400 pixels is previewed at its own size.
    EXPECT_EQ(part<formkit::ImageView>("imaxen")->size(), QSize(300, 100));
}

TEST_F(ZoomTest, APageWithoutAPictureIsRefusedAndAnUnreadablePictureChangesNothing)
{
    EXPECT_FALSE(publish(QStringLiteral("none")));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText(QStringLiteral("EscollaImaxe"))});
    EXPECT_FALSE(part<formkit::Shape>("Chivato")->isHidden());
    // The controls in Imagen stay disabled until there is a picture; the first test sees them
    // enabled after a choice.
    EXPECT_FALSE(part<QWidget>("Imagen")->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(m_site + "/none"));

    shell::ProjectSaved = 1;
    // The name ends in .jpg but the bytes are no picture, so the contents decide. The path field
    // stays empty and the flag stays at 1.
    choose(file("broken.jpg", "not a picture"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 2);
    EXPECT_EQ(text("LGrafico"), QString());
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(ZoomTest, AReopenedProjectKeepsItsWidthsAndShowsItsPicture)
{
    choose(jpeg("photo.jpg", 1000, 600));
    // At factor 2 a width of 600 gives an area of 300, and halving again would give a thumbnail of
    // 150. Setting 100 by hand makes the difference visible: reopening must bring back 100, not
    // work the value out again.
    setValue("anchoIma", 600);
    editor().anchoImaChange();
    setValue("anchoMini", 100);
    part<QPlainTextEdit>("TxtAlt")->setPlainText(QStringLiteral("Two\nlines # } @"));
    setText("enunciadoMP3", file("voice.mp3"));
    const QString path = outside(QStringLiteral("zoom.plx"));
    scriptedDialogs().answerFile(path, QStringLiteral("Gravar"));
    pages::zoom::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());

    // Both named fields hold file paths. After reopening, LGrafico points to the project's own
    // copy under zoomImg instead of the file chosen above, so its value cannot be the same.
    ASSERT_TRUE(reopenWithSameValues(path, {QStringLiteral("LGrafico"), QStringLiteral("enunciadoMP3")}));
    EXPECT_TRUE(text("LGrafico").endsWith(QStringLiteral("/zoomImg/photo.jpg"))) << qPrintable(text("LGrafico"));
    EXPECT_EQ(value("anchoIma"), 600);
    EXPECT_EQ(value("anchoArea"), 300);
    EXPECT_EQ(value("anchoMini"), 100);
    // The limit comes from the picture's real width and not from the saved 600, so the author can
    // still widen it after reopening.
    EXPECT_EQ(part<QSpinBox>("anchoIma")->maximum(), 1000);
    EXPECT_EQ(part<formkit::ImageView>("Image2")->image().size(), QSize(1000, 600));
    EXPECT_FALSE(part<QWidget>("imaxen")->isHidden());
    EXPECT_TRUE(part<QWidget>("Miniatura")->isEnabled());
    // The line break has become a space, while # } and @ come through the project file unchanged.
    EXPECT_EQ(part<QPlainTextEdit>("TxtAlt")->toPlainText(), QStringLiteral("Two lines # } @"));

    ASSERT_TRUE(publish(QStringLiteral("again")));
    const QStringList css = cssLines(QStringLiteral("again"));
    // 300 wide in the shape of 1000 x 600 gives a height of 180.
    EXPECT_TRUE(css.contains("#zoomer{width:300px;height:180px;display:block;position:absolute;overflow:hidden;"
                             "margin:10px;border:1px #000000 solid;border-color:#000000;cursor:move;}"));
    // With a sound, the pointer rule and the isPlayEnu variable appear, the two things the first
    // test finds missing.
    EXPECT_TRUE(css.join('\n').contains("cursor:pointer;"));
    EXPECT_TRUE(QString::fromUtf8(readAll(resource("again", "js/plexonMZoom.js"))).contains("var isPlayEnu = false;"));
}

} // namespace
