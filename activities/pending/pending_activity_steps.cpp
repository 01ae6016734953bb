// Opening steps of the activity editors not built yet: their media references, then
// (unless a row says otherwise) the message sounds, then their other steps.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pending_types.h"
#include "project/media_step_table.h"
#include "shell/globals.h"
#include "shell/main_window.h"
#include "shell/media.h"

#include <QLabel>

namespace activities::pending {

namespace {

using namespace project;
using namespace project::steps;

// The number the test editor reads from a version text: the digits before
// the first "." followed by the first character after it ("7.3" gives 73,
// "10.1" gives 101). -1 when the text is not of that form.
int testVersionNumber(const QString &version)
{
    const qsizetype dot = version.indexOf(QLatin1Char('.'));
    // Covers a text without a dot (indexOf gives -1), one that starts with it (".3") and one that
    // ends with it ("7."). Past this point there is a character on both sides of the dot.
    if (dot <= 0 || dot + 1 >= version.size())
        return -1;
    // Just one character after the dot is taken, so "7.3.1" gives 73 as "7.3" does.
    const QString digits = version.left(dot) + version.at(dot + 1);
    // toInt accepts a sign, so without this test "+7.3" would pass as 73. Digits of other scripts
    // are refused as well.
    for (const QChar ch : digits) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return -1;
    }
    // By now the text is all digits, so the conversion can fail only when the number is too large
    // for an int; that too gives -1.
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok ? number : -1;
}

// Test projects written before 7.4 ended each answer field with "/"; the
// editor now uses "~". A version text that cannot be read counts as current.
void convertOldAnswerSeparators(Context &context, formkit::StringGrid &grid, int row)
{
    // Runs before each row of the test grid, as the grid's beforeRow hook. "7.3" gives 73 and is
    // converted, "7.4" gives 74 and is left alone, and an unreadable text gives -1 and is left
    // alone.
    const int version = testVersionNumber(context.versionText);
    if (version < 0 || version >= 74)
        return;
    // Just the two answer columns are touched; the media columns, 4 to 8, hold paths in which "/"
    // must stay. Every "/" in the cell is replaced, not only the last, so a second pass would find
    // nothing to change.
    for (int column : {1, 2}) {
        QString text = grid.cell(column, row);
        grid.setCell(column, row, text.replace(QLatin1Char('/'), QLatin1Char('~')));
    }
}

// A group row that describes anything brings the item list into view.
void showItemListForFilledGroup(Context &context, formkit::StringGrid &grid, int row)
{
    // Column 0 is not looked at, so a row with text there alone shows nothing. The controls are
    // only ever shown here, never hidden, so an empty row after a filled one undoes nothing.
    for (int column = 1; column <= 4; ++column) {
        if (!grid.cell(column, row).isEmpty()) {
            for (const char *name : {"Label7", "OrdenaC", "PanelPalabras"})
                MakeVisible(context.editor, QString::fromLatin1(name));
            // One filled column settles it; the others need no look.
            return;
        }
    }
}

void showItemListWhenItemsExist(Context &context)
{
    // Only column 1 of row 1 decides: a list whose first item is blank there does not bring the
    // grid into view. Nothing is hidden in that case, so a grid already shown by a group row stays
    // visible.
    auto *items = context.editor.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
    if (items && !items->cell(1, 1).isEmpty())
        items->setVisible(true);
}

// The same header text the type's menu command sets.
void setImagesAndSoundsCaption(Context &context)
{
    // An editor without this label is left as it is. The text is the two menu captions joined by a
    // colon, so it follows the captions of the menu.
    if (auto *label = context.editor.find<QLabel>(QStringLiteral("SelImaAudio"))) {
        label->setText(shell::MenuItemCaption(QStringLiteral("Sel1")) + QStringLiteral(": ") +
                       shell::MenuItemCaption(QStringLiteral("imaxesSon")));
    }
}

// The puzzle editor draws its grid over a 240 x 240 copy of the picture.
void setPuzzlePreview(Context &context)
{
    // Reads the path held in LGrafico, so it must run after the step that re-points that field;
    // puzleSteps keeps this order. The result is a file name, to which the Temp folder is added
    // for the editor.
    const QString name =
        shell::ScaleImageToTemp(TextOf(context.editor, QStringLiteral("LGrafico")), 240, 240);
    CallRefresh(context, QStringLiteral("PreviewPicturePath"),
                shell::ProgramFolder + QStringLiteral("Temp/") + name);
}

std::vector<Step> completarSteps()
{
    // The edit fields are re-pointed before anything reads them: the icon call follows the button
    // picture's edit, and the picture loads come after the four jpg fields.
    std::vector<Step> steps = {
        edits({"botonSonsArquivo"}, "completaIma"),
        call("ShowSoundButtonIcon", "botonSonsArquivo"),
        edits({"jpg1", "jpg2", "jpg3", "jpg4"}, "completaIma"),
    };
    const char *const pictures[][2] = {
        {"Ima1", "jpg1"}, {"Ima2", "jpg2"}, {"Ima3", "jpg3"}, {"Ima4", "jpg4"}};
    // Each image is loaded from its own field, Ima1 from jpg1 and so on, at 136 x 104. The field
    // is also the step's condition, so it is named twice.
    for (const auto &picture : pictures) {
        steps.push_back(Step{
            LoadPicture{.image = picture[0], .source = picture[1], .width = 136, .height = 104},
            picture[1]});
    }
    steps.push_back(
        edits({"mp31", "mp32", "mp33", "mp34", "ogg1", "ogg2", "ogg3", "ogg4"}, "completaSon"));
    steps.push_back(sounds("completaSon"));
    return steps;
}

std::vector<Step> puzleSteps()
{
    // The picture field is the condition of the steps that need a picture.
    const char *when = "LGrafico";
    // The order matters: the path is re-pointed, the picture is loaded from it, the preview copy
    // is made, and only then is the grid drawn over it. Switching the wait cursor off has no
    // condition, unlike switching it on, so it is reset in either case.
    return {
        Step{WaitCursor{true}, when},
        edits({"LGrafico"}, "puzleIma"),
        Step{LoadPicture{.image = "ImaComodin",
                         .source = "LGrafico",
                         .widthFrom = "anchoIma1",
                         .heightFrom = "altoIma1"},
             when},
        Step{Custom{setPuzzlePreview}, when},
        call("DrawPuzzleGrid", when),
        Step{ProcessEvents{}, when},
        Step{WaitCursor{false}},
        sounds("puzleSon"),
    };
}

std::vector<Step> coloreaSteps()
{
    const char *when = "LGrafico";
    // Here the editor's own LoadPicture handler is called, not the LoadPicture step the puzzle
    // uses. It follows the edit that re-points the path, and the colouring layer and the legend
    // mark come after the picture they belong to.
    return {
        Step{WaitCursor{true}, when},
        edits({"LGrafico"}, "coloreaIma"),
        call("LoadPicture", when),
        call("PaintColouringLayer", when),
        call("MarkSelectedLegend", when),
        Step{WaitCursor{false}},
        sounds("coloreaSon"),
    };
}

std::vector<Step> ditadoSteps()
{
    // The sentences' sound edits fill the grid before the grid itself is walked.
    const char *const mp3[] = {"Dmp1", "Dmp2", "Dmp3", "Dmp4", "Dmp5",
                               "Dmp6", "Dmp7", "Dmp8", "Dmp9", "Dmp10"};
    const char *const ogg[] = {"Dogg1", "Dogg2", "Dogg3", "Dogg4", "Dogg5",
                               "Dogg6", "Dogg7", "Dogg8", "Dogg9", "Dogg10"};
    std::vector<Step> steps;
    // Sentence k uses row k, with the mp3 in column 0 and the ogg in column 1: Dmp3 goes to column
    // 0 of row 3 and Dogg3 to column 1 of the same row. The arrays count from 0, hence k - 1; row
    // 0 of the grid is not written.
    for (int k = 1; k <= 10; ++k)
        steps.push_back(Step{EditIntoCell{mp3[k - 1], "tablaDatos", 0, k, "ditASon"}});
    for (int k = 1; k <= 10; ++k)
        steps.push_back(Step{EditIntoCell{ogg[k - 1], "tablaDatos", 1, k, "ditASon"}});
    steps.push_back(rows("tablaDatos", {c(0, "ditASon"), c(1, "ditASon")}));
    // Called after the sounds are in the grid, then the button picture is re-pointed and last its
    // icon shown from the new path.
    steps.push_back(call("haiBotonSonClick"));
    steps.push_back(edits({"botonSonsArquivo"}, "ditadoIma"));
    steps.push_back(call("ShowSoundButtonIcon", "botonSonsArquivo"));
    steps.push_back(sounds("ditSon"));
    return steps;
}

std::vector<Step> construpalSteps()
{
    std::vector<Cell> cells =
        PictureAndSounds(1, "conspalIma", "conspalMp3", "conspalOgg", "_01Sons");
    // Relies on PictureAndSounds putting the picture first, before the two sounds. The size is set
    // before the cells go into the row step below.
    cells[0].thumbnail = QSize(150, 100);
    std::vector<Step> steps = {rows("PanelPalabras", cells),
                               edits({"botonSonsArquivo"}, "conspalIma"), sounds("conspalSon")};
    // The editor's switches enable their controls from their restored state.
    for (const char *handler : {"EngadirClick", "AcertosClick", "TipoXogoClick"})
        steps.push_back(call(handler));
    return steps;
}

} // namespace

// Builds the table afresh on each call. The first item of an entry is the type's code, the second
// its list of steps in the order they are meant to run.
std::vector<CodeSteps> ActivitySteps()
{
    // The separator hook changes columns 1 and 2 while the walk handles columns 4 to 8, so neither
    // disturbs the other.
    Grid test{.name = "PanelFrases1",
              .cells = {c(4, "testIma"), c(5, "testMp3"), c(6, "testOgg"), c(7, "testMp4"),
                        c(8, "testOgv")},
              .beforeRow = convertOldAnswerSeparators};
    // Columns 3 and 4 are both archived under the one audio key, as elsewhere in the table where a
    // sound has two columns.
    Grid groups{.name = "panelCriterios",
                .cells = {c(2, "clasiImgCr"), c(3, "clasiAudCr"), c(4, "clasiAudCr")},
                .beforeRow = showItemListForFilledGroup};
    Grid relaSounds{.name = "PanelFrases2", .cells = {c(0, "relaActSon")}, .everyColumn = true};
    Grid maze{.name = "Imaxes",
              .rows = Rows::All,
              .cells = {c(0, "laberintoIma")},
              .everyColumn = true,
              .columnMajor = true};

    // Order within an entry counts: CLASIFI looks at its item list after walking it, and SELPAL,
    // PAINTER and CARTOS call their editor's handler last, when the media steps are done. The
    // ORDENAR entry lists the same steps as the descriptor in ordenar_type.cpp, so a change to one
    // belongs in the other too.
    return {
        {"ALBUM", {rows("PanelPalabras", {c(1, "albumIma")}), sounds("albumSon")}},
        {"PANEL", {edits({"LGrafico"}, "panelIma"), sounds("panelSon")}},
        {"COMPLETAR", completarSteps()},
        {"PUZLE", puzleSteps()},
        {"TEST", {Step{test}, sounds("testSon")}},
        {"RELACIONAR",
         {rows("PanelFrases1", {c(4, "relaIma"), c(1, "relaIma")}), Step{relaSounds},
          sounds("relaSon")}},
        {"UNIR", {sounds("unirSon"), edits({"imaIz"}, "variosIma")}},
        {"MEMORIA",
         {rows("PanelFrases1", {c(1, "memoIma"), c(6, "memoIma"), c(2, "memoMp3"), c(7, "memoMp3"),
                                c(3, "memoOgg"), c(8, "memoOgg")}),
          sounds("memoSon")}},
        {"ORDENAR",
         {rows("PanelFrases", PictureAndSounds(1, "ordeIma", "ordeMp3", "ordeOgg", "GroupBox4")),
          edits({"botonSonsArquivo"}, "ordeIma"), sounds("ordeSon")}},
        {"OPARRAFOS", {sounds("oparSon")}},
        {"OIMAXES", {rows("PanelFrases", {c(0, "oimaIma")}), sounds("oimaSon")}},
        {"PAINTER",
         {edits({"LGrafico"}, "paInterIma"), edits({"botonSonsArquivo"}, "paInterIma"),
          allRows("datos", {c(2, "paInterFiles"), c(3, "paInterFiles")}), sounds("paInterSon"),
          call("LoadBaseImage")}},
        {"CORRPAL", {sounds("cpSon")}},
        {"SELPAL", {sounds("spSon"), call("ShowSentence")}},
        {"SELIMA",
         {rows("PanelPalabras", {c(2, "siIma"), c(3, "siAudio"), c(4, "siAudio")}),
          rows("Preguntas", {c(4, "siAudio"), c(5, "siAudio"), c(6, "siIma")}),
          edits({"botonSonsArquivo"}, "siIma"), sounds("siSon"),
          Step{Custom{setImagesAndSoundsCaption}}}},
        {"CLASIFI",
         {Step{groups},
          rows("PanelPalabras", {c(2, "clasiImg"), c(3, "clasiAud"), c(4, "clasiAud"),
                                 c(6, "clasiVid"), c(7, "clasiVid")}),
          Step{Custom{showItemListWhenItemsExist}}, sounds("clasiSon")}},
        {"DITADO", ditadoSteps()},
        {"PCONSIL",
         {rows("PanelPalabras", {c(5, "silIma"), c(6, "silAud"), c(7, "silAud")}),
          sounds("silSon")}},
        {"TABLAS",
         {sounds("tablaSon"), allRows("Media", {c(2, "tablaMedia"), c(3, "tablaMedia")}),
          edits({"botonSonsArquivo"}, "tablaMedia")}},
        {"SIMETRIAS", {sounds("simetriaSon")}},
        {"NUMGRA", {sounds("numGraSon")}},
        {"DAMERO", {sounds("dameroSon")}},
        {"CONSTRUPAL", construpalSteps()},
        {"PUZNUM", {sounds("puzNumSon")}},
        {"COLOREA", coloreaSteps()},
        {"ESQUEMAS", {sounds("EsquemaSon")}},
        {"TARTAS", {sounds("tartasSon")}},
        {"LINEAS", {sounds("LineasSon")}},
        {"RELOXOS",
         {edits({"Dmp1",  "Dmp2",  "Dmp3",  "Dmp4",  "Dmp5",  "Dmp6",  "Dmp7",
                 "Dmp8",  "Dmp9",  "Dmp10", "Dogg1", "Dogg2", "Dogg3", "Dogg4",
                 "Dogg5", "Dogg6", "Dogg7", "Dogg8", "Dogg9", "Dogg10"},
                "relSon"),
          edits({"botonSonsArquivo"}, "butSon"), call("UpdateSoundButtonGroup"),
          call("ShowSoundButtonIcon"), sounds("ReloxosSon")}},
        {"CARTOS",
         {sounds("ContaDSon"),
          rows("PanelPalabras", {c(3, "ContaDIma"), c(4, "ContaDSonAct"), c(5, "ContaDSonAct")}),
          edits({"botonSonsArquivo"}, "ContaDIma"), call("LoadCurrencyCoins")}},
        {"TANGRAM", {sounds("tangramSon")}},
        {"BLOCKLY_MOVER", {sounds("Blockly_MoverSon")}},
        {"BLOCKLY_GEOMETRIA", {sounds("Blockly_GeometriaSon")}},
        {"LABERINTO", {Step{maze}, sounds("laberintoSon")}},
        {"CALCULADORA", {sounds("calculadoraSon")}},
        {"PENTA", {sounds("pentaSon")}},
        {"MORFERI", {sounds("MorFeriSon")}},
    };
}

} // namespace activities::pending
