// The settings script of the word-search page: every value of the editor
// the page's scripts read, as global script variables.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "pagekit/settings_header.h"
#include "shell/escaping.h"
#include "shell/product.h"
#include "sopa_page.h"
#include "sopa_page_parts.h"

#include <QLineEdit>

namespace activities::sopa {

using namespace page;

namespace {

// Turns the index of a target combo into a script literal, quotes included, because the template
// takes this value without passing it through Quoted. Index 0, a negative index and anything above
// 2 all give a new window.
QString target(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("\"_self\"");
    case 2:
        return QStringLiteral("\"_parent\"");
    default:
        return QStringLiteral("\"_blank\"");
    }
}

QString fontValue(const QString &font, const QString &webFamily)
{
    return Quoted(FontFamily(font, webFamily));
}

// The fill letters with every character of the words they lack, in the
// order the words bring them; A-Z when none are set.
QString completedFillLetters(const QString &fill, const QList<WordRow> &rows)
{
    // A fill of blanks alone counts as unset. Any other fill is kept untrimmed here; the settings
    // script trims it only when it is written out.
    QString letters =
        fill.trimmed().isEmpty() ? QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") : fill;
    // Compared as whole code points, so a character that takes two UTF-16 units is found and added
    // as one. With the fill "ABC" and the word "CASA", only the S is missing and the result is
    // "ABCS".
    QList<uint> present = letters.toUcs4();
    for (const WordRow &row : rows) {
        for (const uint c : row.word.toUcs4()) {
            if (!present.contains(c)) {
                // Recorded at once, so a character that several words share is appended a single
                // time. Repeats the author typed into the fill stay as they are.
                present << c;
                const char32_t character = c;
                letters += QString::fromUcs4(&character, 1);
            }
        }
    }
    return letters;
}

} // namespace

void WriteSettingsScript(const pagekit::PageContext &context)
{
    const formkit::Form &form = context.form;
    const QList<WordRow> rows = WordsInGrid(form);
    // Kept raw because only index 1 asks for definitions; the template gets it through qMax, so a
    // negative index is written as 0.
    const int help = pagekit::FieldIndex(form, QStringLiteral("SopaMetodo"));

    int fixedScore = 0;
    if (!ParseWholeNumber(pagekit::FieldText(form, QStringLiteral("SCORMB_puntuacion")),
                          &fixedScore))
        fixedScore = 0; // only a used score must be a number (checked before publishing)

    QStringList words, lengths, definitions, paintSolved;
    for (const WordRow &row : rows) {
        // Base64 keeps the solution words from standing in plain text in the script. The words,
        // lengths, definitions and paintSolved lists grow together, one entry per row, so the same
        // index means the same word in each of them.
        words << Quoted(shell::EncodeBase64Text(row.word));
        // Counted in code points, as in completedFillLetters: a character outside the basic plane
        // counts as 1, where QString::size() would give 2.
        lengths << QString::number(row.word.toUcs4().size());
        // One definition per word, also an empty one, so that every tick
        // lands on its own word's definition.
        definitions << Quoted(row.definition);
        // One "N" for each word, so the list is as long as the word list.
        paintSolved << QStringLiteral("\"N\"");
    }
    // Stays empty unless help is 1, and then the script has no defs, wDefs or posCheck from here.
    QString definitionLines;
    if (help == 1)
        definitionLines = QStringLiteral("var defs=[") + definitions.join(QLatin1Char(',')) +
                          QStringLiteral("];\nvar wDefs=") +
                          pagekit::FieldText(form, QStringLiteral("anchoDef")) +
                          QStringLiteral("; posCheck=[];\n");

    QStringList directions;
    // The two tables are parallel: entry k of boxes names the check box, entry k of codes is what
    // the script receives. With only H_D and X1_D checked the list is "HD","X1D". A new direction
    // needs an entry in both tables and a higher loop bound.
    const char *const codes[] = {"HD", "HI", "VD", "VI", "X1D", "X1I", "X2D", "X2I"};
    const char *const boxes[] = {"H_D", "H_I", "V_D", "V_I", "X1_D", "X1_I", "X2_D", "X2_I"};
    for (int k = 0; k < 8; ++k) {
        if (pagekit::FieldChecked(form, QString::fromLatin1(boxes[k])))
            directions << QLatin1Char('"') + QString::fromLatin1(codes[k]) + QLatin1Char('"');
    }

    const int boardRows = NumberOf(form, QStringLiteral("filas"));
    const int boardColumns = NumberOf(form, QStringLiteral("columnas"));
    // The empty board is one row text repeated. With 3 columns and 2 rows it becomes
    // [".",".","."],[".",".","."], which must agree with the COLUMNS and ROWS values written
    // below.
    QStringList cells, board;
    for (int c = 0; c < boardColumns; ++c)
        cells << QStringLiteral("\".\"");
    const QString boardRow = QLatin1Char('[') + cells.join(QLatin1Char(',')) + QLatin1Char(']');
    for (int r = 0; r < boardRows; ++r)
        board << boardRow;

    // The author sees the letters the page will fill the board with.
    auto *fillEdit = form.find<QLineEdit>(QStringLiteral("Recheo"));
    // Completed after the words are read, since a letter of a word that is missing from the fill
    // has to be added. A form without the field still gets A-Z plus the missing letters.
    const QString fill = completedFillLetters(fillEdit ? fillEdit->text() : QString(), rows);
    if (fillEdit)
        fillEdit->setText(fill);

    // Time and points go into the script as typed, without quotes, so they must read as script
    // numbers there.
    const QString time = pagekit::FieldText(form, QStringLiteral("tempoInicial"));
    const QString points = pagekit::FieldText(form, QStringLiteral("acertosPuntos"));
    // The board found whole is the one success.
    pagekit::SettingsHeader scoring;
    // One success at most, scored once, is what ScoreMax needs to work out the highest score of
    // this activity.
    scoring.successesMax = 1;
    scoring.scoring = pagekit::SettingsHeader::Scoring::Once;
    // Free text passes through Quoted, while numbers, flags and the lists built above go in as
    // they are. The qMax calls turn a negative combo index into 0. The cell size is the text size
    // plus 6, so a size of 14 gives cells of 20.
    const QString text = pagekit::FillTemplate(
        Asset(QStringLiteral("plexonSopaCFG.js")),
        {{"CREDIT", shell::CreditLine},
         {"TIME", time},
         {"BONUS", pagekit::FieldText(form, QStringLiteral("tempoBonificacion"))},
         {"POINTS", points},
         {"SCORE_MAX", QString::number(pagekit::ScoreMax(form, scoring))},
         {"TIME_LIMIT", BoolText(pagekit::FieldChecked(form, QStringLiteral("PanelTempo")))},
         {"TIME_OPTION",
          QString::number(qMax(0, pagekit::FieldIndex(form, QStringLiteral("PanelOpcionTempo"))))},
         {"SCORE_PANEL", BoolText(pagekit::FieldChecked(form, QStringLiteral("PanelPuntuacion")))},
         {"START_BUTTON", BoolText(pagekit::FieldChecked(form, QStringLiteral("EComenzar")))},
         {"START_CAPTION", Quoted(pagekit::FieldText(form, QStringLiteral("EtiquetaComenzar")))},
         {"HELP", QString::number(qMax(0, help))},
         {"COLOR_BACK", Quoted(ButtonColor(form, QStringLiteral("FondoMostra")))},
         {"COLOR_BUTTON", Quoted(ButtonColor(form, QStringLiteral("botonMostra")))},
         {"COLOR_TEXT", Quoted(ButtonColor(form, QStringLiteral("FonteMostra")))},
         {"COLOR_SELECTION", Quoted(ButtonColor(form, QStringLiteral("SeleccionMostra")))},
         {"SCO_OK",
          QString::number(qMax(0, pagekit::FieldIndex(form, QStringLiteral("FacerSiFeita"))))},
         {"SCO_WRONG",
          QString::number(qMax(0, pagekit::FieldIndex(form, QStringLiteral("FacerSiErro"))))},
         {"SCO_OK_DO",
          QString::number(qMax(0, pagekit::FieldIndex(form, QStringLiteral("SCORMBen_ptos"))))},
         {"SCO_WRONG_DO",
          QString::number(qMax(0, pagekit::FieldIndex(form, QStringLiteral("SCORMMal_ptos"))))},
         {"SCO_MESSAGE", Quoted(pagekit::FieldText(form, QStringLiteral("scoMensaxe")))},
         {"SCO_POINTS", QString::number(fixedScore)},
         {"FONT_MESSAGES", fontValue(pagekit::FieldText(form, QStringLiteral("FonteMensaxes")),
                                     QStringLiteral("fontMens"))},
         {"FONT_ACTIVITY", fontValue(pagekit::FieldText(form, QStringLiteral("FonteActividade")),
                                     QStringLiteral("fontActi"))},
         {"FONT_STATEMENT", fontValue(StatementFont(form), QStringLiteral("fontEnun"))},
         {"MESSAGE_SECONDS", pagekit::FieldText(form, QStringLiteral("TempoMensaxe"))},
         {"MESSAGE_OK", Quoted(pagekit::FieldText(form, QStringLiteral("MensaxeFelicitacion")))},
         {"MESSAGE_TIME", Quoted(pagekit::FieldText(form, QStringLiteral("MensaxeTempo")))},
         {"URL_OK", Quoted(pagekit::FieldText(form, QStringLiteral("URLFelicitacion")))},
         {"URL_TIME", Quoted(pagekit::FieldText(form, QStringLiteral("URLTempo")))},
         {"TARGET_OK", target(pagekit::FieldIndex(form, QStringLiteral("ComboFelicitacion")))},
         {"TARGET_TIME", target(pagekit::FieldIndex(form, QStringLiteral("ComboTempo")))},
         {"BORDER_OK", Quoted(PenColor(form, QStringLiteral("bordeFeli")))},
         {"BORDER_TIME", Quoted(PenColor(form, QStringLiteral("bordeTempo")))},
         {"WORDS", words.join(QLatin1Char(','))},
         {"LENGTHS", lengths.join(QLatin1Char(','))},
         {"DEFINITIONS", definitionLines},
         {"COLUMNS", QString::number(boardColumns)},
         {"ROWS", QString::number(boardRows)},
         {"CELL", QString::number(NumberOf(form, QStringLiteral("tamaTexto")) + 6)},
         {"DIRECTIONS", directions.join(QLatin1Char(','))},
         {"BOARD", board.join(QLatin1Char(','))},
         {"PAINT_SOLVED", paintSolved.join(QLatin1Char(','))},
         {"FILL_LETTERS", Quoted(fill.trimmed())}});
    // The folder and the file name are simply joined, so context.folder must already end with a
    // separator.
    pagekit::WriteLines(context.folder + QStringLiteral("plexonSopaCFG.js"),
                        pagekit::TextLines(text));
}

} // namespace activities::sopa
