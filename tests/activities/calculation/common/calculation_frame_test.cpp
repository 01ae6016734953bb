// The frame the five calculation and chart editors share, over the five types:
// each type's row of shared controls, its save under its own media key, and
// its generation row (file names, preview name, marker, the refusals and the
// warning frame, the shared scripts' variants).
#include "activities/calculation/common/calculation_common.h"
#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "pagekit/publish.h"
#include "shell/colors.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/page_type.h"
#include "shell/product.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace calc = activities::calculation;

namespace {

// What one editor type is expected to show, save and publish; each test walks all the rows. A null
// gradient or shadow means that the form lacks those three buttons altogether, not that none of
// them is chosen.
struct Row
{
    const char *code;
    const char *form;
    const char *key;
    const char *stem;
    // Kept apart from the stem because it does not always follow from it: TARTAS publishes as
    // "Pies" but previews as "inTartas".
    const char *preview;
    const char *marker;
    int messageSize;
    const char *timeOut;      // the time-out choice's name
    bool timeBonus;
    const char *gradient;     // chosen gradient button, or none
    const char *shadow;       // chosen shadow button, or none
    bool corners;             // the corner buttons choose
    const char *folderLabel;
};

const Row rows[] = {
    {"NUMGRA", "ANumGraW", "numGraSon", "numGra", "innumGra", "<!--PlexonnumGra-->", 10,
     "PanelOpcionTempo", false, "Ima_degradadoRadial", nullptr, true, "Destino"},
    {"PUZNUM", "APuzNumW", "puzNumSon", "puzNum", "inpuzNum", "<!--PlexonpuzNum-->", 14,
     "PanelTempo2", true, nullptr, nullptr, true, "Destino"},
    {"CALCULADORA", "ACalculadoraW", "calculadoraSon", "Calculadora", "inCalculadora",
     "<!--PlexonCalculadora-->", 10, "PanelTempo2", true, "Ima_degradadoRadial", "sombraIn1",
     false, "Destino"},
    {"ESQUEMAS", "AEsquemasW", "EsquemaSon", "Esquema", "inEsquema", "<!--PlexonEsquema-->", 14,
     "PanelOpcionTempo", true, nullptr, "sombraOut1", true, "Destino"},
    {"TARTAS", "ATartasW", "tartasSon", "Pies", "inTartas", "<!--PlexonTartas-->", 14,
     "PanelOpcionTempo", false, nullptr, nullptr, true, "Destino1"},
};

// A bare editor of the type: the shared frame alone, with a statement frame.
class FrameTest : public testsupport::EditorFixture
{
protected:
    // The base fixture gets one of the five types to open; the tests themselves work on m_form,
    // which build() makes anew for each row.
    FrameTest()
        : EditorFixture(QStringLiteral("NUMGRA"))
    {}
    // Replaces the form of the previous row, so pointers obtained from in() before this call are
    // no longer valid. The current activity type is global and has to change along with the form.
    void build(const Row &row)
    {
        delete m_form;
        m_form = new formkit::Form(QString::fromLatin1(row.form));
        calc::BuildCalculationControls(*m_form, QString::fromLatin1(row.code));
        shell::SetUpEditorForm(*m_form, true);
        shell::CurrentActivityType = QString::fromLatin1(row.code);
    }
    void TearDown() override
    {
        // The form belongs to this fixture and goes before the base class takes down its own
        // state. GoogleTest makes a new fixture object for each test, so the old pointer is not
        // used again.
        delete m_form;
        EditorFixture::TearDown();
    }
    // Gives null when the form has no such widget; the tests use that to check that a control is
    // absent.
    template<class T>
    T *in(const char *name)
    {
        return m_form->find<T>(QString::fromLatin1(name));
    }
    // A generation with writers that write a page of the type's marker.
    pagekit::PageType pageType(const Row &row)
    {
        // Keeps the type's own names and checks but swaps in tiny writers, so the tests cover the
        // shared generation without any game's real content.
        pagekit::PageType type = calc::CalculationPageType(QString::fromLatin1(row.code));
        const QString marker = QString::fromLatin1(row.marker);
        // The marker is captured by value because the writers run after this function has
        // returned.
        auto lines = [marker](const pagekit::PageContext &) {
            return QStringList{QStringLiteral("<!DOCTYPE html>"), shell::CreatorCommentLine, marker};
        };
        // The game writer takes a second argument, so it wraps the common one and ignores the
        // extra string.
        auto game = [lines](const pagekit::PageContext &context, const QString &) {
            return lines(context);
        };
        pagekit::SetLineWriters(type, QStringLiteral("plexon") + type.stem,
                                {lines, lines, lines, game});
        return type;
    }
    // Null until the first build(), which can therefore delete it without a check.
    formkit::Form *m_form = nullptr;
};

TEST_F(FrameTest, EachTypesRowOfTheSharedControls)
{
    for (const Row &row : rows) {
        SCOPED_TRACE(row.code);
        build(row);
        EXPECT_EQ(in<QSpinBox>("tamaMensaxe")->value(), row.messageSize);
        auto *timeOut = in<formkit::RadioGroup>(row.timeOut);
        // Stops here on a wrong name, as the pointer is used just below.
        ASSERT_TRUE(timeOut);
        EXPECT_EQ(timeOut->count(), QLatin1String(row.timeOut) == QLatin1String("PanelTempo2") ? 2 : 3);
        EXPECT_EQ(timeOut->itemIndex(), 0);
        // The form is not shown in this test, so isVisible() would be false for every widget;
        // isHidden() tells whether this one was hidden itself.
        EXPECT_EQ(in<QWidget>("tempoBonificacion")->isHidden(), !row.timeBonus);
        for (const char *name : {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"}) {
            auto *button = in<formkit::SpeedButton>(name);
            // The three buttons exist together or not at all.
            EXPECT_EQ(bool(button), row.gradient != nullptr) << name;
            if (button) {
                // Flat means not chosen. For NUMGRA the radial button is raised and the other two
                // are flat.
                EXPECT_EQ(button->isFlat(), QLatin1String(name) != QLatin1String(row.gradient));
            }
        }
        for (const char *name : {"sombra01", "sombraIn1", "sombraOut1"}) {
            auto *button = in<formkit::SpeedButton>(name);
            EXPECT_EQ(bool(button), row.shadow != nullptr) << name;
            if (button) {
                EXPECT_EQ(button->isFlat(), QLatin1String(name) != QLatin1String(row.shadow));
            }
        }
        // The corner buttons: the curved one chosen, or in the calculator both flat and inert.
        auto *square = in<formkit::SpeedButton>("esquinaRecta");
        auto *curved = in<formkit::SpeedButton>("esquinaCurva");
        EXPECT_EQ(curved->isFlat(), !row.corners);
        EXPECT_TRUE(square->isFlat());
        // Where the corners can be chosen, the click raises the square button and flattens the
        // curved one; in the calculator both stay flat.
        square->click();
        EXPECT_EQ(square->isFlat(), !row.corners);
        EXPECT_TRUE(curved->isFlat());
        EXPECT_TRUE(in<QLabel>(row.folderLabel));
        if (QLatin1String(row.folderLabel) != QLatin1String("Destino")) {
            EXPECT_FALSE(in<QLabel>("Destino"));
        }
    }
}

TEST_F(FrameTest, EachTypeSavesItsSoundsUnderItsOwnKey)
{
    const QString ok = sound("ok.mp3");
    const QString late = sound("late.ogg");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.code);
        build(row);
        // Two fields share ok.mp3 and a third has late.ogg, so three filled fields should give two
        // sound entries.
        in<QLineEdit>("felicitacionAudioMP3")->setText(ok);
        in<QLineEdit>("erroAudioMP3")->setText(ok);
        in<QLineEdit>("tempoAudioOgg")->setText(late);
        const QString project = outside(QString::fromLatin1(row.code) + ".plx");
        scriptedDialogs().answerFile(project, "Gravar");
        calc::SaveProjectMedia(*m_form, QString::fromLatin1(row.code), QStringLiteral("S"));
        // The key goes into the entry name between # signs: for NUMGRA, "#numGraSon#ok.mp3".
        const QString key = QString::fromLatin1(row.key);
        // The same file for two messages is one entry.
        EXPECT_EQ(testsupport::archiveEntries(project),
                  QStringList({"parametros.cfg", "enunciado.rtf", "#" + key + "#ok.mp3",
                               "#" + key + "#late.ogg"}));
        EXPECT_EQ(shell::ProjectSaved, 1);
    }
}

TEST_F(FrameTest, EachTypePublishesUnderItsOwnNamesAndRefusesAlike)
{
    for (const Row &row : rows) {
        SCOPED_TRACE(row.code);
        build(row);
        const pagekit::PageType type = pageType(row);
        const QString site = outside(QStringLiteral("site/%1/").arg(QLatin1String(row.code)));
        QDir().mkpath(site);

        // Refusals: the message, the frame one pixel outside the field, nine blinks.
        for (const auto &[field, key] : {std::pair{"DirectorioGardar", "MDirectorio"},
                                         std::pair{"Iniciais", "EscribaDatos"}}) {
            // The first pass leaves the folder empty and the second fills it in. The page name is
            // blank in both, so the first pass also shows that the folder is checked before the
            // name.
            in<formkit::DirectoryEdit>("DirectorioGardar")
                ->setText(QLatin1String(field) == QLatin1String("DirectorioGardar") ? QString() : site);
            // Spaces alone count as an empty name.
            in<QLineEdit>("Iniciais")->setText(QStringLiteral("  "));
            EXPECT_FALSE(pagekit::GeneratePages(*m_form, type, shell::PublishMode::Folder));
            // An empty page name is refused naming the field.
            const QString named = QLatin1String(field) == QLatin1String("Iniciais")
                                      ? QStringLiteral(": ") + shell::UiText(QStringLiteral("PLetras"))
                                      : QString();
            // Earlier refusals stay in the list of texts, so the newest is the one to compare.
            EXPECT_EQ(scriptedDialogs().texts(Ask::Error).last(),
                      shell::UiText(QString::fromLatin1(key)) + named);
            auto *marker = in<formkit::Shape>("Chivato");
            auto *timer = in<QTimer>("Reloxo");
            // A field at (10, 20) measuring 100 by 20 gets a frame at (9, 19) measuring 102 by 22.
            EXPECT_EQ(marker->geometry(),
                      in<QWidget>(field)->geometry().adjusted(-1, -1, 1, 1)) << field;
            for (int tick = 1; tick <= 9; ++tick) {
                // Fires the timer's signal directly, so the test need not wait for real time to
                // pass.
                QMetaObject::invokeMethod(timer, "timeout");
                EXPECT_FALSE(marker->isHidden()) << tick;
            }
            // The tenth tick hides the frame and stops the timer. The second field gets its full
            // nine ticks again, so the count must start over with each refusal.
            QMetaObject::invokeMethod(timer, "timeout");
            EXPECT_TRUE(marker->isHidden());
            EXPECT_FALSE(timer->isActive());
        }

        // The page name is the sanitised initials, written back.
        in<QLineEdit>("Iniciais")->setText(QStringLiteral(" Mi p\u00e1gina 1 "));
        // The publishing folder is still the one set in the last pass of the refusals. The outer
        // spaces of the name are dropped, each inner space becomes an underscore, and the accented
        // letter becomes two, as many as its UTF-8 bytes.
        EXPECT_TRUE(pagekit::GeneratePages(*m_form, type, shell::PublishMode::Folder));
        EXPECT_EQ(in<QLineEdit>("Iniciais")->text(), "Mi_p__gina_1");
        const QString folder = site + "Mi_p__gina_1/";
        const QString stem = QStringLiteral("plexon") + QLatin1String(row.stem);
        for (const QString &file :
             {QStringLiteral("Mi_p__gina_1.htm"), "Mi_p__gina_1_resources/css/" + stem + ".css",
              "Mi_p__gina_1_resources/js/" + stem + "CFG.js", "Mi_p__gina_1_resources/js/" + stem + ".js",
              QStringLiteral("Mi_p__gina_1_resources/js/plexonTab.js"),
              QStringLiteral("Mi_p__gina_1_resources/js/plexonScorm.js")})
            EXPECT_TRUE(QFile::exists(folder + file)) << qPrintable(file);
        // Recognises the type from the published page itself, which holds the marker the test's
        // writers put there.
        EXPECT_EQ(shell::DetectPageType(folder + "Mi_p__gina_1.htm"), QString::fromLatin1(row.code));
        // The return visit stops a running start-button animation first.
        EXPECT_TRUE(testsupport::readAll(folder + "Mi_p__gina_1_resources/js/plexonScorm.js")
                        .contains("clearInterval(interval);"));

        // Only the puzzle, which checks as it goes, has no OK button to bind.
        EXPECT_EQ(testsupport::readAll(folder + "Mi_p__gina_1_resources/js/plexonTab.js")
                      .contains("$('#buttonOk').on('mousedown'"),
                  QLatin1String(row.code) != QLatin1String("PUZNUM"));

        // "No" to replacing leaves the folder as it was.
        const auto before = testsupport::fileBytesBelow(folder);
        // The folder exists by now, so generating again asks before replacing it. The answer is
        // queued first, and the refusal must come back as false with every byte below the folder
        // unchanged.
        scriptedDialogs().answerNo();
        EXPECT_FALSE(pagekit::GeneratePages(*m_form, type, shell::PublishMode::Folder));
        EXPECT_EQ(testsupport::fileBytesBelow(folder), before);

        // A preview is named by the type's prefix.
        EXPECT_TRUE(pagekit::GeneratePages(*m_form, type, shell::PublishMode::Preview));
        // The recording browser keeps the addresses it is given; the last one is the preview just
        // generated.
        const QString preview = testsupport::recordingBrowser().opened().constLast().toLocalFile();
        EXPECT_TRUE(QFileInfo(preview).fileName().startsWith(QLatin1String(row.preview)))
            << qPrintable(preview);
    }
}

} // namespace
