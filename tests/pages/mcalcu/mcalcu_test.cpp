// The calculator page editor: the statement sound's play options follow the
// sound fields, one key background at a time, a saved project reopened as it
// was, and published pages that keep their libraries in their own folder.

#include "pages/mcalcu/mcalcu_editor.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

#include <QComboBox>

namespace {

using testsupport::Ask;
using testsupport::scriptedDialogs;

class CalculatorTest : public testsupport::EditorFixture
{
protected:
    CalculatorTest()
        : EditorFixture(QStringLiteral("MCALCU"))
    {}
    // Asks whether the widget would show if the editor did, so no window has to be open.
    bool shown(const char *name) { return part<QWidget>(name)->isVisibleTo(m_editor); }
    // A flat button is one that is not chosen; the chosen key background is the one that stands
    // raised.
    bool flat(const char *name) { return part<formkit::SpeedButton>(name)->isFlat(); }
    // Publishes into a "site" folder under the given name and returns the page's own folder, with
    // a closing slash. Calling it again with the same safe name writes over the earlier page.
    QString publish(const QString &name)
    {
        const QString folder = outside(QStringLiteral("site"));
        QDir().mkpath(folder);
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(folder);
        setText("Iniciais", name);
        // The question about overwriting is answered only when the page's folder already exists,
        // as for the second and third publishing of "Mi_calculadora_".
        if (QFileInfo::exists(folder + QLatin1Char('/') + name))
            scriptedDialogs().answerYes();
        EXPECT_TRUE(pages::mcalcu::GeneratePages(*m_editor, shell::PublishMode::Folder));
        // The name is read back from the field, since publishing may have changed it: "Mi
        // calculadora!" ends up in the folder "Mi_calculadora_".
        return folder + QLatin1Char('/') + text("Iniciais") + QLatin1Char('/');
    }
};

TEST_F(CalculatorTest, TheSoundOptionsFollowTheSoundFieldsAndOneKeyBackgroundIsChosen)
{
    for (const char *option : {"audioClic", "audioOver", "audioEnter"})
        EXPECT_FALSE(shown(option)) << option;
    // An Ogg file alone is enough to bring up all three play options; the MP3 field is still
    // empty.
    setText("enunciadoOgg", sound(QStringLiteral("voice.ogg")));
    for (const char *option : {"audioClic", "audioOver", "audioEnter"})
        EXPECT_TRUE(shown(option)) << option;
    click(QStringLiteral("SpeedButton18"));
    EXPECT_FALSE(shown("audioClic"));

    // A new page starts with the radial background chosen. Choosing the linear one has to release
    // it and leave the third button flat.
    EXPECT_FALSE(flat("Ima_degradadoRadial"));
    click(QStringLiteral("Ima_degradadoLineal"));
    EXPECT_TRUE(flat("Ima_degradadoRadial"));
    EXPECT_TRUE(flat("Ima_degradadoNon"));
    EXPECT_FALSE(flat("Ima_degradadoLineal"));
}

TEST_F(CalculatorTest, ASavedProjectReopensAsItWasAndHoldsOnlyItsStatement)
{
    check(QStringLiteral("HaiCientifica"), false);
    setValue(QStringLiteral("AnchoTecla"), 60);
    part<QComboBox>("ComboASF")->setCurrentIndex(2);
    part<QComboBox>("ComboRDG")->setCurrentIndex(1);
    setValue(QStringLiteral("decimala"), 3);
    click(QStringLiteral("Ima_degradadoNon"));
    check(QStringLiteral("haiBorde"), true);
    const QString project = outside(QStringLiteral("calc.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::mcalcu::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    QStringList entries = testsupport::archiveEntries(project);
    entries.sort();
    // The whole list is compared, so any extra entry fails. Without a sound, a project holds just
    // the statement and the settings.
    EXPECT_EQ(entries, (QStringList{"enunciado.rtf", "parametros.cfg"}));
    // No field is left out here, as no sound path is set that could change on reopening.
    ASSERT_TRUE(reopenWithSameValues(project));
    EXPECT_FALSE(flat("Ima_degradadoNon"));

    setText("enunciadoMP3", sound(QStringLiteral("voice.mp3")));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::mcalcu::SaveProjectMedia(*m_editor, QString());
    EXPECT_TRUE(testsupport::archiveEntries(project).contains(QStringLiteral("#MCalcuSon#voice.mp3")));
    // The sound's path changes to the unpacked copy, so it is left out of the comparison and
    // checked by its ending below. The play options have to come back with the reloaded sound,
    // without a click.
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("enunciadoMP3")}));
    EXPECT_TRUE(shown("audioClic"));
    EXPECT_TRUE(text("enunciadoMP3").endsWith(QStringLiteral("MCalcuSon/voice.mp3"))) << qPrintable(text("enunciadoMP3"));
}

TEST_F(CalculatorTest, APublishedPageKeepsItsLibrariesAndItsNameIsMadeSafe)
{
    setText("EditTitulo", QStringLiteral("<b>Calc</b>"));
    // The space and the exclamation mark each become an underscore. The double underscore in the
    // resource folder's name is therefore the page's last character followed by the one of
    // "_resources".
    const QString folder = publish(QStringLiteral("Mi calculadora!"));
    EXPECT_EQ(text("Iniciais"), "Mi_calculadora_");
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    QStringList files = testsupport::filesBelow(folder);
    files.sort();
    EXPECT_EQ(files, (QStringList{"Mi_calculadora_.htm", "Mi_calculadora__resources/css/plexonMCalcu.css",
                                  "Mi_calculadora__resources/js/jquery-ui.min.js", "Mi_calculadora__resources/js/jquery.js",
                                  "Mi_calculadora__resources/js/jquery.ui.touch-punch.min.js",
                                  "Mi_calculadora__resources/js/plexonMCalcu.js",
                                  "Mi_calculadora__resources/js/plexonMCalcuCFG.js"}));
    const QString page = QString::fromUtf8(testsupport::readAll(folder + QStringLiteral("Mi_calculadora_.htm")));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>&lt;b&gt;Calc&lt;/b&gt;</title>")));
    // value(2) is the third line of the page. On a shorter page it gives an empty string, so the
    // check fails instead of reading past the end.
    EXPECT_EQ(page.split(QLatin1Char('\n')).value(2), "<!--PlexonMCalcu-->");
    // Without scientific keys the keyboard has the four basic rows only.
    EXPECT_TRUE(page.contains(QStringLiteral("name=\"b_f16\"")));
    check(QStringLiteral("HaiCientifica"), false);
    // These bytes belong to the page with scientific keys; the box cleared just above has no
    // effect on the files until the next publishing.
    const auto before = testsupport::fileBytesBelow(folder);
    publish(QStringLiteral("Mi_calculadora_"));
    const QString plain = QString::fromUtf8(testsupport::readAll(folder + QStringLiteral("Mi_calculadora_.htm")));
    EXPECT_FALSE(plain.contains(QStringLiteral("name=\"b_f16\"")));
    EXPECT_EQ(plain.count(QStringLiteral("class=\"resetrow\"")), 4);
    // Publishing the same settings again gives the same files.
    check(QStringLiteral("HaiCientifica"), true);
    // A different page was published in between, so equal bytes also show that nothing of the
    // plain keyboard is left in the folder.
    publish(QStringLiteral("Mi_calculadora_"));
    EXPECT_EQ(testsupport::fileBytesBelow(folder), before);
}

} // namespace
