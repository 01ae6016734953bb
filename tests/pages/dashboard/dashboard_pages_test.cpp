// Publishes the dashboard the browser tests play: 4 columns by 3 rows of
// 150 x 100 pixels, filled through the cell dialog. A1 alternates "¿Listo?"
// in #FF8000 with a click text and plays a click sound; B1 shows "Hola" over a
// 640 x 480 picture; C1:D2 is one merged cell opening an address in a new
// window; A2 a picture in the page, B2 a sound in the page, A3 an address in a
// pop-up, B3 an address in the page's dialog, C3 a folder page in the page and
// D3 embed code. The project is saved and reopened before it is published,
// and publishing again gives the same files.

#include "dashboard_fixture.h"
#include "pages/common/content_chooser.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QPainter>
#include <QRadioButton>

namespace {

using namespace dashtest;
using Kind = pages::common::ContentKind;
using Target = pages::common::ContentTarget;

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("dashboard/");

class DashboardPagesTest : public DashboardTest
{
protected:
    void fillCell(int column, int row, const std::function<void(Dialog &)> &fill)
    {
        ASSERT_TRUE(open(cellAt(column, row), [&](Dialog &dialog) {
            fill(dialog);
            dialog.PalabraAceptarClick();
        }));
    }
    static void clickAction(Dialog &dialog, Kind kind, Target target, QSize size = {})
    {
        dialog.find<QCheckBox>(QStringLiteral("HaiClic"))->setChecked(true);
        dialog.find<formkit::RadioGroup>(QStringLiteral("fClic"))->setItemIndex(int(kind));
        dialog.find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"))->setItemIndex(int(target));
        if (!size.isEmpty()) {
            dialog.find<QSpinBox>(QStringLiteral("ancho2"))->setValue(size.width());
            dialog.find<QSpinBox>(QStringLiteral("alto2"))->setValue(size.height());
        }
    }
    static void content(Dialog &dialog, Kind kind)
    {
        dialog.find<formkit::RadioGroup>(QStringLiteral("contidoInicialCelda"))->setItemIndex(int(kind));
    }
    static void setField(Dialog &dialog, const char *name, const QString &text)
    {
        QWidget *field = dialog.find<QWidget>(QString::fromLatin1(name));
        if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
            memo->setPlainText(text);
        else
            qobject_cast<QLineEdit *>(field)->setText(text);
    }
};

TEST_F(DashboardPagesTest, PlayedPage)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    setValue("subeColumnas", 4);
    setValue("anchoCelda", 150);
    const QString bell = sound(QStringLiteral("bell.mp3"));
    fillCell(1, 1, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("\u00bfListo?"));
        d.find<formkit::ColorButton>(QStringLiteral("iniCorTexto"))->setButtonColor(0x0080FF);
        setField(d, "clicTexto", QStringLiteral("<b>S\u00ed</b> &amp; ya"));
        d.find<formkit::ColorButton>(QStringLiteral("clicCorTexto"))->setButtonColor(0xFF0000);
        d.find<formkit::ColorButton>(QStringLiteral("clicCorFondo"))->setButtonColor(0x00FFFF);
        setField(d, "enunciadoMP3", bell);
    });
    const QString photo = picture(QStringLiteral("photo.png"), 640, 480, QColor(20, 120, 200));
    scriptedDialogs().answerFile(photo, QStringLiteral("AbreImaxes"));
    fillCell(2, 1, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Hola"));
        content(d, Kind::Picture);
        d.find<QAbstractButton>(QStringLiteral("Alter1Escolle2"))->click();
        setField(d, "AltInicio", QStringLiteral("A \"blue\" square"));
    });
    // C1 merged over D2: its swallowed records write nothing.
    ASSERT_TRUE(merge(3, 1, QStringLiteral("D"), 2, QStringLiteral("Big")));
    fillCell(3, 1, [&](Dialog &d) {
        clickAction(d, Kind::Address, Target::NewWindow);
        setField(d, "EditURL", QStringLiteral("https://example.org/a?b=1&c=#top"));
    });
    const QString near = picture(QStringLiteral("near.png"), 300, 200, QColor(200, 60, 60));
    scriptedDialogs().answerFile(near, QStringLiteral("AbreImaxes"));
    fillCell(1, 2, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Picture"));
        clickAction(d, Kind::Picture, Target::InPage);
        d.find<QAbstractButton>(QStringLiteral("Alter1Escolle1"))->click();
        setField(d, "TxtAlt", QStringLiteral("A red\n\"box\""));
    });
    const QString song = sound(QStringLiteral("song.mp3"));
    fillCell(2, 2, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Song"));
        clickAction(d, Kind::Sound, Target::InPage, {300, 100});
        setField(d, "editMP3", song);
    });
    fillCell(1, 3, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Pop-up"));
        clickAction(d, Kind::Address, Target::PopUp, {300, 200});
        setField(d, "EditURL", QStringLiteral("https://example.org/pop"));
    });
    fillCell(2, 3, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Inside"));
        clickAction(d, Kind::Address, Target::InPage, {400, 300});
        setField(d, "EditURL", QStringLiteral("inner.htm"));
    });
    const QString site = outside(QStringLiteral("My site/index.htm"));
    ASSERT_TRUE(testsupport::writeFile(site, "<!DOCTYPE html><html><body><p id=\"hi\">Hola sitio</p></body></html>"));
    scriptedDialogs().answerFile(site, QStringLiteral("AbreHTM"));
    fillCell(3, 3, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Site"));
        clickAction(d, Kind::Folder, Target::InPage, {400, 250});
        d.find<QAbstractButton>(QStringLiteral("PalabraBorrar5"))->click();
    });
    fillCell(4, 3, [&](Dialog &d) {
        content(d, Kind::Embed);
        setField(d, "EditInicioEmbed", QStringLiteral("<p id=\"code\" data-x='#1 {ok} @home'>Code</p>\n<p>two</p>"));
    });
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Pick a cell"));
    setText("EditTitulo", QStringLiteral("Dashboard <1>"));

    const QString project = outside(QStringLiteral("dashboard.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::dashboard::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("tablaDatos")}));

    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    setText("Iniciais", QStringLiteral("dashboard"));
    EXPECT_TRUE(pages::dashboard::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    ASSERT_TRUE(testsupport::writeFile(Pages + QStringLiteral("dashboard/inner.htm"),
                                       "<!DOCTYPE html><html><body><p id=\"inner\">Inner</p></body></html>"));
    const QString media = Pages + QStringLiteral("dashboard/dashboard_resources/media/");
    EXPECT_EQ(QImage(media + QStringLiteral("initial/15_photo.png")).size(), QSize(640, 480));
    EXPECT_EQ(QImage(media + QStringLiteral("menuFiles/ima1_near.png")).size(), QSize(300, 200));
    for (const char *copy : {"audioc/0C_bell.mp3", "menuFiles/au16_song.mp3", "menuFiles/My_site/index.htm"})
        EXPECT_TRUE(QFileInfo::exists(media + QString::fromLatin1(copy))) << copy;

    // Publishing again gives the same files.
    const auto before = testsupport::fileBytesBelow(Pages + QStringLiteral("dashboard"));
    scriptedDialogs().answerYes();
    EXPECT_TRUE(pages::dashboard::GeneratePages(*m_editor, shell::PublishMode::Folder));
    ASSERT_TRUE(testsupport::writeFile(Pages + QStringLiteral("dashboard/inner.htm"),
                                       "<!DOCTYPE html><html><body><p id=\"inner\">Inner</p></body></html>"));
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + QStringLiteral("dashboard")), before);
}

// Three columns sized as shares of the window: every one-column cell takes 33 %.
TEST_F(DashboardPagesTest, SharesPage)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    setValue("subeColumnas", 3);
    setValue("subeFilas", 2);
    part<QRadioButton>("haiAncho100")->setChecked(true);
    part<QRadioButton>("haiAlto100")->setChecked(true);
    fillCell(1, 1, [](Dialog &d) { setField(d, "iniTexto", QStringLiteral("one")); });
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    setText("Iniciais", QStringLiteral("shares"));
    EXPECT_TRUE(pages::dashboard::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
}

} // namespace
