// What a teacher reads on the word-search and hangman editors and their word
// dialogs: each caption beside the field it names, in the interface language
// (also after the language changes with the editor open), and the dialogs'
// banner tall enough for its name.

#include "activities/wordgames/aforcado/aforcado_editor.h"
#include "activities/wordgames/sopa/sopa_editor.h"
#include "formkit/widgets.h"
#include "shell/activity_types.h"
#include "support/main_window_fixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

namespace {

// The label a reader takes for the caption of field: the nearest label to
// its left in the row of the grid that lays it out (a field inside a row of
// its own, such as a font field with its button, counts as that row).
QString captionBeside(QWidget *field)
{
    // The climb starts with the field itself and goes up one parent at a time until an item is
    // found that its parent's grid lays out directly. A widget without a parent ends the search.
    for (QWidget *item = field; item && item->parentWidget(); item = item->parentWidget()) {
        // qobject_cast gives null for a missing layout or one of another kind, so such a parent
        // yields -1 and the climb goes on.
        auto *grid = qobject_cast<QGridLayout *>(item->parentWidget()->layout());
        const int index = grid ? grid->indexOf(item) : -1;
        if (index < 0)
            continue;
        // For an item spanning several cells this is the top left one, so the caption is looked
        // for in the item's first row.
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Empty cells, nested layouts and widgets other than labels are passed over: for a field
        // in column 3 with a button in column 2 and a label in column 1, the label's text is
        // returned.
        for (int left = column - 1; left >= 0; --left)
            if (QLayoutItem *cell = grid->itemAtPosition(row, left))
                if (auto *label = qobject_cast<QLabel *>(cell->widget()))
                    return label->text();
        // The first grid that holds the item decides. Without a label there the result is empty,
        // which fails the caller's comparison, since expected captions are never empty.
        return QString();
    }
    return QString();
}

// Runs the editors inside the real main window, so captions are read as the menu commands and
// ChooseLanguage leave them. The tests differ in when the language is chosen: before the editor
// opens, or while it is open.
class WordGameCaptionsTest : public testsupport::MainWindowFixture
{
protected:
    // Marking the project as saved first keeps the menu command from asking about unsaved work, a
    // question for which no answer is scripted here. Fetch the editor again after each call rather
    // than keeping an earlier reference.
    formkit::Form &open(const char *menuItem)
    {
        shell::ProjectSaved = 1;
        choose(menuItem);
        formkit::Form *editor = m_window->currentEditor();
        EXPECT_TRUE(editor) << menuItem;
        return *editor;
    }
};

// Codes as ChooseLanguage takes them. The next test goes through the same three in an order of its
// own.
const char *const languages[] = {"G", "I", "R"};

TEST_F(WordGameCaptionsTest, EachFieldIsCaptionedWithWhatItHolds)
{
    struct Case
    {
        const char *menuItem;
        const char *field;
        const char *key; // of the caption beside it
    };
    // Keys often differ from field names and may be shared: t_letra is captioned by tamaFonte,
    // while tamaTexto and tamaPista both use TamaLetra. Swapped captions between t_letra and
    // tamaTexto would therefore be noticed.
    const Case cases[] = {
        {"Sopa", "FonteActividade", "Fonte"},
        {"Sopa", "Recheo", "LabelGeo1"},
        {"Sopa", "filas", "LabelFilas"},
        {"Sopa", "tamaDefi", "TamaLetra"},
        {"Sopa", "anchoDef", "Ancho"},
        {"Sopa", "acertosPuntos", "LabelPunCorrec"},
        {"Aforcado", "FonteActividade", "Fonte"},
        {"Aforcado", "tamaTexto", "TamaLetra"},
        {"Aforcado", "t_letra", "tamaFonte"},
        {"Aforcado", "FontePista", "Fonte"},
        {"Aforcado", "tamaPista", "TamaLetra"},
        {"Aforcado", "tamaFontBoton", "tamaF"},
        {"Aforcado", "anchoIma", "TamaImaxes"},
        {"Aforcado", "quitaPun", "LabelPunInco"},
    };
    // The language is set before the editor is opened, so this covers captions given at opening.
    // The editor is opened anew for each case: 3 languages times 14 cases make 42 openings.
    for (const char *language : languages) {
        shell::ChooseLanguage(QString::fromLatin1(language));
        for (const Case &c : cases) {
            formkit::Form &editor = open(c.menuItem);
            auto *field = editor.find<QWidget>(QString::fromLatin1(c.field));
            ASSERT_TRUE(field) << c.field;
            const QString expected = shell::UiText(QString::fromLatin1(c.key));
            // Without this, an unknown key and a field with no label could both give an empty text
            // and pass as equal.
            ASSERT_FALSE(expected.isEmpty()) << c.key;
            EXPECT_EQ(captionBeside(field), expected)
                << language << " " << c.menuItem << " " << c.field;
        }
    }
}

TEST_F(WordGameCaptionsTest, CaptionsAndHintsFollowALanguageChosenWithTheEditorOpen)
{
    // Only Hint steers the reading below; for Text and Title the widget's own class decides where
    // the text is taken from.
    enum class Shown { Text, Title, Hint };
    struct Case
    {
        const char *menuItem;
        const char *component;
        Shown shown;
        const char *key;
    };
    const Case cases[] = {
        {"Sopa", "SombraIma", Shown::Text, "SombraIma"},
        {"Sopa", "AnchoLa", Shown::Text, "Ancho"},
        {"Sopa", "Sons1", Shown::Title, "Sons"},
        {"Sopa", "Label1", Shown::Text, "SopaRecheo"},
        {"Sopa", "X2_I", Shown::Text, "X2_I"},
        {"Sopa", "Recheo", Shown::Hint, "SopaRecheoAxuda"},
        {"Sopa", "esquinaCurva", Shown::Hint, "esquinaCurva"},
        {"Sopa", "SpeedButton21", Shown::Hint, "EscollerFonte"},
        {"Sopa", "ImaxenVEscolle1", Shown::Hint, "EscollerOgg"},
        {"Aforcado", "tamaFonte", Shown::Text, "tamaFonte"},
        {"Aforcado", "N_fontePista", Shown::Text, "N_fontePista"},
        {"Aforcado", "I_fontePista", Shown::Text, "I_fontePista"},
        {"Aforcado", "Ima_degradadoRadial", Shown::Hint, "Ima_degradadoRadial"},
        {"Aforcado", "botonSonsArquivo", Shown::Hint, "BotonSonsImaxe"},
        {"Aforcado", "SpeedButton26", Shown::Hint, "EscollerFonte"},
    };
    for (const char *menuItem : {"Sopa", "Aforcado"}) {
        // The editor is opened once in G and stays open. The loop then goes to I, R and back to G,
        // so each step is a real change and the last shows that captions also return to the first
        // language.
        shell::ChooseLanguage(QStringLiteral("G"));
        formkit::Form &editor = open(menuItem);
        for (const char *language : {"I", "R", "G"}) {
            shell::ChooseLanguage(QString::fromLatin1(language));
            for (const Case &c : cases) {
                // qstrcmp gives 0 for equal text. Comparing the pointers would not do, as equal
                // literals need not share an address.
                if (qstrcmp(c.menuItem, menuItem) != 0)
                    continue;
                auto *widget = editor.find<QWidget>(QString::fromLatin1(c.component));
                ASSERT_TRUE(widget) << c.component;
                QString shown;
                // The hint is asked for before the class is looked at, because buttons and fields
                // carry hints too. A widget of no class listed here leaves shown empty, and the
                // comparison fails.
                if (c.shown == Shown::Hint)
                    shown = widget->toolTip();
                else if (auto *group = qobject_cast<QGroupBox *>(widget))
                    shown = group->title();
                else if (auto *label = qobject_cast<QLabel *>(widget))
                    shown = label->text();
                else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                    shown = button->text();
                const QString expected = shell::UiText(QString::fromLatin1(c.key));
                ASSERT_FALSE(expected.isEmpty()) << c.key;
                EXPECT_EQ(shown, expected) << language << " " << menuItem << " " << c.component;
            }
        }
    }
}

TEST_F(WordGameCaptionsTest, TheWordDialogsOpenFromTheirCommandsWithTheWholeBanner)
{
    struct Case
    {
        const char *code;
        const char *menuItem;
        const char *banner;
    };
    const Case cases[] = {
        {"SOPA", "Sopa", "Image1"},
        {"AFORCADO", "Aforcado", "Image2"},
    };
    for (const Case &c : cases) {
        const shell::TypeDescriptor *type = shell::FindActivityType(QString::fromLatin1(c.code));
        ASSERT_TRUE(type);
        // Exactly one command is required because front() is used below as the name of the grid
        // that opens the dialog.
        ASSERT_EQ(type->dialogCommands.size(), 1u) << c.code;
        formkit::Form &editor = open(c.menuItem);
        auto *list =
            editor.find<formkit::StringGrid>(QString::fromLatin1(type->dialogCommands.front()));
        ASSERT_TRUE(list) << c.code;

        bool opened = false;
        // Registered before the double click, as the dialog is answered while that signal is being
        // handled. The captured locals are still alive then.
        testsupport::scriptedDialogs().answerModal([&](QDialog &window) {
            opened = true;
            // Laid out as showing would lay it out (a modal window must not show here).
            window.adjustSize();
            // Applies the layout at once; otherwise the banner's height could be read before it
            // has its final size.
            window.layout()->activate();
            auto *banner = window.findChild<formkit::ImageView *>(QString::fromLatin1(c.banner));
            EXPECT_TRUE(banner) << c.code;
            if (banner) {
                // The name is drawn in 22 point bold type.
                QFont type = banner->font();
                type.setPointSize(22);
                type.setBold(true);
                EXPECT_GE(banner->height(), QFontMetrics(type).height()) << c.code;
                // The picture must match the banner's height exactly, while its width only has to
                // be enough for the name in the same bold type.
                EXPECT_EQ(banner->image().height(), banner->height()) << c.code;
                EXPECT_GE(banner->image().width(),
                          QFontMetrics(type).horizontalAdvance(QStringLiteral("Plexon")))
                    << c.code;
            }
            // Ends the dialog as cancelled, since only its layout is of interest.
            return int(QDialog::Rejected);
        });
        // Emitting the grid's signal replaces real mouse events. The dialog must be handled within
        // this call, because opened is read on the next line.
        Q_EMIT list->cellDoubleClicked(1, 0);
        EXPECT_TRUE(opened) << c.code;
    }
}

} // namespace
