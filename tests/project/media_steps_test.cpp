// The per-type steps that point an opened project's media references into
// its unpack folder and refresh the editor, run on small forms that carry the
// components the steps name.

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "project/media_paths.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "support/qt_printers.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using formkit::Kind;
using formkit::StringGrid;

// Most tests treat this path as plain text and nothing in them creates the folder, so it suits
// steps that rewrite strings. Tests whose steps open a picture or read the settings use a
// QTemporaryDir instead.
const QString Unpack = QStringLiteral("/w/Temp/quiz");

// For codes, component names and prefixes, which are plain ASCII. Text that may hold accented
// letters or the "@/" shorthand goes through expand() instead.
QString latin1(const char *text)
{
    return QString::fromLatin1(text);
}

// "@/" in an expected value stands for the unpack folder and a "/".
QString expand(const char *text)
{
    // The source strings are UTF-8: the "ñ" of "C:\\a\\año\\act.htm" has to become one character,
    // where Latin-1 decoding would turn its two bytes into two.
    QString value = QString::fromUtf8(text);
    // Just the "@" is replaced, so the slash after it stays: "@/k/gato.jpg" becomes
    // "/w/Temp/quiz/k/gato.jpg". An "@" that is not followed by "/" at the very start is left as
    // it is.
    if (value.startsWith(QLatin1String("@/")))
        value.replace(0, 1, Unpack);
    return value;
}

// A test form that carries just the components a case names.
class TestEditor
{
public:
    // The form name matters as much as the components: refresh routines are looked up by it, so a
    // test must use the name its routines are registered under.
    explicit TestEditor(const QString &formName)
        : m_form(std::make_unique<formkit::Form>(formName))
    {}
    // Lends the form to the steps. The pointers handed out by the methods below belong to it, so
    // use them no longer than this object lives.
    formkit::Form &form() { return *m_form; }

    QLineEdit *edit(const QString &name, const QString &text = QString())
    {
        // Calling this twice with one name changes the text of the first field and adds no second
        // one. The message-sound test relies on that when it blanks an edit it has already filled.
        auto *edit = existing<QLineEdit>(name);
        if (!edit)
            edit = m_form->add<QLineEdit>(name, Kind::Edit, m_form.get());
        edit->setText(text);
        return edit;
    }
    StringGrid *grid(const QString &name, int cols, int rows)
    {
        // Adds without looking for an existing grid, unlike edit(), so call it once per name. The
        // size counts: steps that run to the last row take their end from it.
        auto *grid = m_form->add<StringGrid>(name, Kind::StringGrid, m_form.get());
        grid->setColCount(cols);
        grid->setRowCount(rows);
        return grid;
    }
    QWidget *hidden(const QString &name)
    {
        // Stands in for whatever control a step should reveal, labels included. Hiding it
        // explicitly gives the tests a known starting state that the steps have to change.
        auto *box = m_form->add<QGroupBox>(name, Kind::GroupBox, m_form.get());
        box->setVisible(false);
        return box;
    }
    formkit::ImageView *image(const QString &name)
    {
        return m_form->add<formkit::ImageView>(name, Kind::Image, m_form.get());
    }
    formkit::DirectoryEdit *folder(const QString &name)
    {
        return m_form->add<formkit::DirectoryEdit>(name, Kind::DirectoryEdit, m_form.get());
    }
    QSpinBox *spin(const QString &name, int value)
    {
        auto *spin = m_form->add<QSpinBox>(name, Kind::SpinEdit, m_form.get());
        // The range has to be widened before the value is set. A QSpinBox starts with 0 to 99, so
        // a value of 300 would be cut to 99 without an error.
        spin->setRange(0, 100000);
        spin->setValue(value);
        return spin;
    }
    // Reads through the same helper the refresh routines in these tests use, so a test and a
    // routine see a field's text in the same way.
    QString text(const QString &name) const { return project::steps::TextOf(*m_form, name); }
    QString cell(const QString &grid, int col, int row) const
    {
        auto *found = m_form->find<StringGrid>(grid);
        // A visible marker instead of an empty string: many cases expect an empty cell, and a
        // misspelt grid name would otherwise pass for one.
        return found ? found->cell(col, row) : QStringLiteral("<no grid>");
    }

private:
    template<class T>
    T *existing(const QString &name)
    {
        return m_form->find<T>(name);
    }
    // Sole owner of the form; the class hands out plain pointers and references into it.
    std::unique_ptr<formkit::Form> m_form;
};

// Refresh routines registered for a test and dropped afterwards.
class Routines
{
public:
    // Keep one of these on the stack for the length of a test. The form name is stored because the
    // destructor needs it again.
    explicit Routines(QString formName)
        : m_formName(std::move(formName))
    {}
    // Clears by form name and not routine by routine, so routines a test registered directly for
    // the same form go as well. The lambdas capture locals of the test by reference and must not
    // stay registered once it has ended.
    ~Routines() { project::ClearRefreshRoutines(m_formName); }
    void add(const char *name, std::function<void(formkit::Form &)> routine = {})
    {
        // With no routine given, a lambda that does nothing takes its place. An empty
        // std::function would throw std::bad_function_call when called, while this one lets the
        // call be recorded as run.
        project::RegisterRefresh(
            m_formName, latin1(name), routine ? std::move(routine) : [](formkit::Form &) {});
    }

private:
    QString m_formName;
};

// Names the refresh calls of the latest run in the order they were made. By default it includes
// calls that found no routine; pass true to keep the ones that ran.
QStringList calls(bool onlyThoseThatRan = false)
{
    QStringList names;
    // The record starts afresh with each run. A case that expects no calls, placed after one that
    // expects some, depends on this.
    for (const project::RefreshCall &call : project::LastRefreshCalls()) {
        if (!onlyThoseThatRan || call.ran)
            names << call.routine;
    }
    return names;
}

// ---------------------------------------------------------------------------
// Where a reference goes, for every form of path and every hostile name.

TEST(RepointedPath, BuildsEachFormAndRefusesNamesThatCouldLeaveTheUnpackFolder)
{
    using project::PathForm;
    struct Case
    {
        // The stored reference, as a path from Windows, from Unix, or already in the unpack
        // folder. Both separators must be understood whatever system the test runs on.
        const char *old;
        PathForm form;
        // Has a meaning for PathForm::Prefixed; the rows with another form leave it empty.
        const char *prefix;
        // An empty string means the reference was refused. The result is then cleared and does not
        // fall back to the old path or to the bare folder.
        const char *expected;
    };
    // File keeps the last name alone. FolderMember keeps the last folder too and cleans its name:
    // "Mi unidade" gives "Mi_unidade", and "año" gives "a__o", one underscore for each UTF-8 byte
    // of "ñ". Folder keeps blanks, SanitizedFolder does not. A prefix already there is not added
    // again, but the match is case-sensitive: "ima2_gato.jpg" becomes "Ima2_ima2_gato.jpg". A path
    // already in place comes back unchanged, so re-pointing can be repeated.
    const Case cases[] = {
        {"C:\\Fotos\\gato.jpg", PathForm::File, "", "@/k/gato.jpg"},
        {"/home/ana/gato.jpg", PathForm::File, "", "@/k/gato.jpg"},
        {"gato.jpg", PathForm::File, "", "@/k/gato.jpg"},
        {"@/k/gato.jpg", PathForm::File, "", "@/k/gato.jpg"},
        {"/a/Mi unidade/act.htm", PathForm::FolderMember, "", "@/k/Mi_unidade/act.htm"},
        {"C:\\a\\año\\act.htm", PathForm::FolderMember, "", "@/k/a__o/act.htm"},
        {"@/k/Mi_unidade/act.htm", PathForm::FolderMember, "", "@/k/Mi_unidade/act.htm"},
        {"/srv/Mi sitio", PathForm::Folder, "", "@/k/Mi sitio"},
        {"/srv/Mi sitio", PathForm::SanitizedFolder, "", "@/k/Mi_sitio"},
        {"gato.jpg", PathForm::Prefixed, "Ima2_", "@/k/Ima2_gato.jpg"},
        {"/x/Ima2_gato.jpg", PathForm::Prefixed, "Ima2_", "@/k/Ima2_gato.jpg"},
        {"ima2_gato.jpg", PathForm::Prefixed, "Ima2_", "@/k/Ima2_ima2_gato.jpg"},
        // Hostile or broken values name nothing in the project.
        {"", PathForm::File, "", ""},
        {"/etc/..", PathForm::File, "", ""},
        {"C:\\x\\.", PathForm::File, "", ""},
        {"/home/ana/", PathForm::File, "", ""},
        {"/a/../passwd", PathForm::FolderMember, "", ""},
        {"act.htm", PathForm::FolderMember, "", ""},
        {"/srv/..", PathForm::Folder, "", ""},
        {"/srv/..", PathForm::SanitizedFolder, "", ""},
        {"/x/", PathForm::Prefixed, "Ima2_", ""},
    };
    for (const Case &c : cases) {
        // The comparison goes through expand() on both sides, and the old path is printed on
        // failure because the loop would otherwise not tell which row broke.
        EXPECT_EQ(project::RepointedPath(Unpack, QStringLiteral("k"), expand(c.old), c.form,
                                         latin1(c.prefix)),
                  expand(c.expected))
            << c.old;
    }
    // The key must be one plain folder name. Although "x.png" itself is acceptable, an empty key,
    // a dot name or a key with either separator yields an empty path.
    for (const char *key : {"", ".", "..", "a/b", "a\\b"})
        EXPECT_EQ(
            project::RepointedPath(Unpack, latin1(key), QStringLiteral("x.png"), PathForm::File),
            QString())
            << key;
}

// ---------------------------------------------------------------------------
// Table of types: the references each one re-points, with their values
// before and after.

struct EditValue
{
    const char *name;
    const char *before;
    // Expected text after the run; equal to the old text where a step must leave the field alone.
    // The refresh-call test reuses this type without reading this member, so its rows leave it
    // empty.
    const char *after;
};

// Column comes before row, the order setCell() and cell() take. Swapping them picks another cell
// and, in a small grid, may fall outside it.
struct CellValue
{
    int col;
    int row;
    const char *before;
    const char *after;
};

// One grid with its size and the cells that matter. Cells that are not listed start blank and are
// not checked, so a cell that must stay unchanged has to be listed with equal values.
struct GridValues
{
    const char *name;
    int cols;
    int rows;
    std::vector<CellValue> cells;
};

// A whole scenario for one run of the steps. The code selects the steps and the form name goes to
// the form; several rows may share a code, as the two for "PAQUETE" do.
struct TypeCase
{
    const char *label;
    const char *code;
    const char *formName;
    std::vector<EditValue> edits;
    std::vector<GridValues> grids;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of TypeCase. Without
// it a failing case would be printed as a dump of the bytes of the struct.
void PrintTo(const TypeCase &c, std::ostream *out)
{
    *out << c.label;
}

// Carries no state of its own: the test body builds a new TestEditor for each row, so one row
// cannot leave components behind for the next.
class TypeTable : public ::testing::TestWithParam<TypeCase>
{
};

TEST_P(TypeTable, RepointsExactlyTheListedReferences)
{
    const TypeCase &c = GetParam();
    // The form holds just what the row lists. The steps also name components that are not there
    // and must pass over them, so a row can cover one part of a type's steps.
    TestEditor editor(latin1(c.formName));
    for (const EditValue &e : c.edits)
        editor.edit(latin1(e.name), expand(e.before));
    for (const GridValues &g : c.grids) {
        StringGrid *grid = editor.grid(latin1(g.name), g.cols, g.rows);
        for (const CellValue &v : g.cells)
            grid->setCell(v.col, v.row, expand(v.before));
    }

    // The version is passed in so that it need not be looked up in the unpack folder, and 10.1 is
    // one that does not trigger the conversion of old answer separators.
    project::RunTypeMediaSteps(editor.form(), latin1(c.code), Unpack, QStringLiteral("10.1"));

    // Fields with equal old and new text are checked too. The "TIMELINE" row, for instance,
    // requires its statement sound to stay "/t/e.mp3".
    for (const EditValue &e : c.edits)
        EXPECT_EQ(editor.text(latin1(e.name)), expand(e.after)) << e.name;
    for (const GridValues &g : c.grids) {
        for (const CellValue &v : g.cells)
            EXPECT_EQ(editor.cell(latin1(g.name), v.col, v.row), expand(v.after))
                << g.name << " col " << v.col << " row " << v.row;
    }
}

// Equal before and after values mean "must not change". Row 0 is a heading in the album grid but
// data in the crossword grid. Kind columns decide how a menu entry is read, and the numbers differ
// by type: in "PAQUETE", 4 takes the file with its folder ("@/MenuFol/Mi_sitio/index.htm") and 5
// the whole folder ("@/MenuFol/Mi sitio"), while in "MCAROUSEL" 5 takes the file with its folder.
// Kind 0 is a web address and stays. Menu rows without a text are left alone, even with a path in
// them.
const TypeCase typeCases[] = {
    {"album: rows 1 to last of one column, message sounds",
     "ALBUM",
     "AAlbumW",
     {{"felicitacionAudioMP3", "/home/u/sounds/ok.mp3", "@/albumSon/ok.mp3"},
      {"IntentosAudioMP3", "C:\\s\\tries.mp3", "@/albumSon/tries.mp3"},
      {"erroAudioOgg", "", ""},
      {"enunciadoOgg", "/s/e.ogg", "@/albumSon/e.ogg"}},
     {{"PanelPalabras",
       2,
       4,
       {{1, 0, "SIma2", "SIma2"},
        {1, 1, "C:\\Fotos\\gato.jpg", "@/albumIma/gato.jpg"},
        {1, 2, "", ""},
        {1, 3, "/home/ana/gato.jpg", "@/albumIma/gato.jpg"},
        {0, 1, "/not/a/medium", "/not/a/medium"}}}}},
    {"word search: three columns under three keys",
     "SOPA",
     "ASopaW",
     {},
     {{"PanelPuntos",
       6,
       3,
       {{2, 1, "/a/w.mp3", "@/sopaMp3/w.mp3"},
        {3, 1, "/a/w.ogg", "@/sopaOgg/w.ogg"},
        {4, 1, "/a/w.png", "@/sopaIma/w.png"},
        {4, 2, "@/sopaIma/in-place.png", "@/sopaIma/in-place.png"},
        {5, 1, "/a/other", "/a/other"}}}}},
    {"panel: an empty picture stays empty",
     "PANEL",
     "APanelW",
     {{"LGrafico", "", ""}, {"enunciadoMP3", "/s/e.mp3", "@/panelSon/e.mp3"}},
     {}},
    {"maze: every cell of every row and column",
     "LABERINTO",
     "ALaberintoW",
     {},
     {{"Imaxes",
       20,
       20,
       {{0, 0, "/m/a.png", "@/laberintoIma/a.png"},
        {19, 19, "/m/b.png", "@/laberintoIma/b.png"},
        {7, 3, "", ""}}}}},
    {"crossword: row 0 of a hidden grid is data",
     "ENCRUCILLADOS",
     "AEncrucilladosW",
     {},
     {{"Encru",
       12,
       2,
       {{8, 0, "/c/a.mp3", "@/cwSon/a.mp3"},
        {9, 0, "/c/a.ogg", "@/cwSon/a.ogg"},
        {5, 1, "/c/p.png", "@/cwIma/p.png"}}}}},
    {"relate: every column of the second grid",
     "RELACIONAR",
     "ARFrasesW",
     {},
     {{"PanelFrases1",
       5,
       2,
       {{4, 1, "/r/i.png", "@/relaIma/i.png"}, {1, 1, "/r/j.png", "@/relaIma/j.png"}}},
      {"PanelFrases2",
       3,
       2,
       {{0, 1, "/r/a.mp3", "@/relaActSon/a.mp3"},
        {2, 1, "/r/b.ogg", "@/relaActSon/b.ogg"},
        {1, 0, "heading", "heading"}}}}},
    {"server pages: the keys as their save routines write them",
     "TIMELINE",
     "STimeLineW",
     {{"FondoPaxina", "/t/fondo.png", "@/imaTime/fondo.png"},
      {"enunciadoMP3", "/t/e.mp3", "/t/e.mp3"}},
     {}},
    {"recorder: the second note background too",
     "GRAVADORA",
     "SGravadoraW",
     {{"EditFondoNote1", "/g/n.png", "@/imaGravadora/n.png"}},
     {}},
    {"form designer: placed pictures in column 9",
     "FORMULARIO",
     "SFormularioW",
     {{"EditFondoFormFora", "/f/out.png", "@/imaForm/out.png"}},
     {{"imaxes", 12, 3, {{9, 0, "Imaxes", "Imaxes"}, {9, 2, "/f/p.png", "@/imaFormIma/p.png"}}}}},
    {"package: folder members and menu entries by type",
     "PAQUETE",
     "APaqueteW",
     {{"mp4", "/v/intro.mp4", "@/filMultimedia/intro.mp4"}},
     {{"TablaArquivos",
       11,
       3,
       {{2, 1, "C:\\Unidades\\Mi unidade\\act.htm", "@/paqueteFol/Mi_unidade/act.htm"}}},
      {"DatosMenuPrincipal",
       8,
       7,
       {{1, 0, "TEXTO", "TEXTO"},
        {2, 0, "TIPO", "TIPO"},
        {6, 0, "DATOS", "DATOS"},
        {1, 1, "Photo", "Photo"},
        {2, 1, "2", "2"},
        {6, 1, "/p/a.jpg", "@/datMenuFiles/a.jpg"},
        {1, 2, "Pages", "Pages"},
        {2, 2, "4", "4"},
        {6, 2, "/home/ana/Mi sitio/index.htm", "@/MenuFol/Mi_sitio/index.htm"},
        {1, 3, "Site", "Site"},
        {2, 3, "5", "5"},
        {6, 3, "/home/ana/Mi sitio", "@/MenuFol/Mi sitio"},
        {1, 4, "Web", "Web"},
        {2, 4, "0", "0"},
        {6, 4, "http://x.org/a", "http://x.org/a"},
        {1, 5, "", ""},
        {2, 5, "3", "3"},
        {6, 5, "/p/untitled.pdf", "/p/untitled.pdf"}}}}},
    {"flip book: page media and book edits with their prefixes",
     "MLIBRO",
     "MLibroW",
     {{"ImaPortada", "/b/tapa.png", "@/fileLibro/IP_tapa.png"},
      {"FondoPaxina", "/b/f.png", "@/fileLibro/backBody_f.png"},
      {"enunciadoMP3", "/b/e.mp3", "/b/e.mp3"}},
     {{"datos",
       77,
       2,
       {{0, 0, "/b/page.htm", "@/fileLibro/page.htm"},
        {5, 0, "gato.jpg", "@/fileLibro/Ima2_gato.jpg"},
        {5, 1, "Ima2_gato.jpg", "@/fileLibro/Ima2_gato.jpg"},
        {2, 1, "ima1_gato.jpg", "@/fileLibro/Ima1_ima1_gato.jpg"},
        {38, 0, "/s/x.mp3", "@/fileLibro/mp32_x.mp3"},
        {69, 0, "/s/x.ogg", "@/fileLibro/ogg12_x.ogg"},
        {71, 0, "/v/x.mp4", "@/fileLibro/mp4_x.mp4"},
        {27, 0, "/b/back.png", "@/fileLibro/backPage_back.png"},
        {1, 0, "a title", "a title"}}}}},
    {"video player: \"=\" names no file",
     "MRVIDEO",
     "MRVideoW",
     {},
     {{"TablaPaxinas",
       11,
       3,
       {{1, 1, "/v/a.mp4", "@/vidFiles/a.mp4"},
        {2, 1, "=", "="},
        {2, 2, "/v/b.ogv", "@/vidFiles/b.ogv"},
        {10, 2, "/v/b.png", "@/imaFiles/b.png"}}}}},
    {"carousel: kind codes of items with a text",
     "MCAROUSEL",
     "MCarouselW",
     {},
     {{"PanelFrases", 1, 2, {{0, 1, "/c/p.jpg", "@/carouselIma/p.jpg"}}},
      {"Datos",
       4,
       4,
       {{0, 0, "a", "a"},
        {1, 0, "2", "2"},
        {2, 0, "/c/s.mp3", "@/carouselMenu/s.mp3"},
        {3, 0, "/c/s.ogg", "@/carouselMenu/s.ogg"},
        {0, 1, "b", "b"},
        {1, 1, "5", "5"},
        {3, 1, "/c/Mi web/i.htm", "@/carouselFol/Mi_web/i.htm"},
        {0, 2, "", ""},
        {1, 2, "6", "6"},
        {3, 2, "/c/f.pdf", "/c/f.pdf"},
        {0, 3, "d", "d"},
        {1, 3, "0", "0"},
        {3, 3, "http://x.org", "http://x.org"}}}}},
    {"gallery: paired rows, blank content kept, background key",
     "MGALERIA",
     "MGaleriaW",
     {{"EditFondoNote", "/g/fondo.png", "@/GaleriaBac/fondo.png"}},
     {{"PanelFrases1", 3, 3, {{0, 1, "C:\\Fotos\\gato.jpg", "@/galeriaIma/gato.jpg"}}},
      {"arquivosContido",
       5,
       4,
       {{0, 1, "/g/s.mp3", "@/galeriaSon/s.mp3"},
        {2, 1, "2", "2"},
        {3, 1, "/g/doc.pdf", "@/galeriaCon/doc.pdf"},
        {2, 2, "2", "2"},
        {3, 2, "   ", "   "},
        {0, 3, "/g/below.mp3", "/g/below.mp3"}}}}},
    {"dashboard: content and click kinds",
     "MDASHBOARD",
     "MDashboardW",
     {{"EditFondo", "/d/f.png", "@/dashFondo/f.png"}},
     {{"tablaDatos",
       68,
       2,
       {{6, 0, "5", "5"},
        {62, 0, "/d/Mi web/i.htm", "@/MenuIni/Mi_web/i.htm"},
        {26, 0, "/d/c.png", "@/clicIma/c.png"},
        {33, 0, "/d/c.ogg", "@/clicAu/c.ogg"},
        {56, 0, "3", "3"},
        {57, 0, "/d/v.mp4", "@/menuVi/v.mp4"},
        {58, 0, "/d/v.ogv", "@/menuVi/v.ogv"},
        {6, 1, "4", "4"},
        {62, 1, "/d/x.png", "/d/x.png"},
        {56, 1, "6", "6"},
        {57, 1, "/d/a.pdf", "@/menuAr/a.pdf"}}}}},
    {"svg page: only events that carry media",
     "MSVG",
     "MSvgW",
     {{"NomeArquivoSVG", "/s/map.svg", "@/arSVG/map.svg"}},
     {{"tablaEventos",
       26,
       2,
       {{10, 0, "1", "1"},
        {11, 0, "2", "2"},
        {15, 0, "/s/a.mp3", "@/svgAu/a.mp3"},
        {16, 0, "/s/a.ogg", "@/svgAu/a.ogg"},
        {10, 1, "0", "0"},
        {11, 1, "1", "1"},
        {15, 1, "/s/p.png", "/s/p.png"}}}}},
    {"hostile names are cleared, never joined to the unpack folder",
     "PAQUETE",
     "APaqueteW",
     {{"FondoPaxina", "/etc/..", ""}},
     {{"TablaArquivos",
       11,
       3,
       {{2, 1, "/a/../passwd", ""}, {2, 2, "/x/ok/act.htm", "@/paqueteFol/ok/act.htm"}}}}},
    {"hostile message sounds are cleared",
     "SOPA",
     "ASopaW",
     {{"tempoAudioMP3", "C:\\x\\..", ""}, {"tempoAudioOgg", "/s/", ""}},
     {}},
};

// The instances are numbered by position in the table, so a row put in the middle renumbers those
// after it. Use the label to tell which case failed.
INSTANTIATE_TEST_SUITE_P(MediaSteps, TypeTable, ::testing::ValuesIn(typeCases));

// ---------------------------------------------------------------------------

TEST(MediaSteps, AnUnknownCodeChangesNothingAndCallsNothing)
{
    // The form and values are ones the code "SOPA" would re-point, so an unchanged result shows
    // that the code was refused and not that there was nothing to do.
    TestEditor editor(QStringLiteral("ASopaW"));
    editor.edit(QStringLiteral("enunciadoMP3"), QStringLiteral("/s/e.mp3"));
    editor.grid(QStringLiteral("PanelPuntos"), 6, 2)->setCell(4, 1, QStringLiteral("/a/w.png"));
    Routines routines(QStringLiteral("ASopaW"));
    // Gives a wrongly made call something to run, so the empty record checked below does not come
    // from a lack of routines.
    routines.add("ShowSentence");

    // The lower-case "sopa" is in the list because codes are matched with their letter case.
    for (const char *code : {"sopa", "NOPE", ""}) {
        project::RunTypeMediaSteps(editor.form(), latin1(code), Unpack, QString());
        EXPECT_EQ(editor.text(QStringLiteral("enunciadoMP3")), QStringLiteral("/s/e.mp3")) << code;
        EXPECT_EQ(editor.cell(QStringLiteral("PanelPuntos"), 4, 1), QStringLiteral("/a/w.png"));
        // An unknown code has to leave an empty record as well, not the calls of an earlier run.
        EXPECT_TRUE(project::LastRefreshCalls().empty());
    }
}

TEST(MediaSteps, SoundCellsShowThePlaySoundGroupOnlyWhenThereIsASound)
{
    struct Case
    {
        const char *code;
        const char *formName;
        const char *gridName;
        const char *group;
        // Column of the picture cell and, below it, of the sound cell. They are separate because
        // the picture must not count as a sound.
        int picture;
        int sound;
    };
    // The ordering type keeps its sound in column 2 and the other two in column 3; the last type
    // also has its own name for the group.
    const Case cases[] = {{"AFORCADO", "AAforcadoW", "PanelPalabras", "GroupBox4", 1, 3},
                          {"ORDENAR", "AOrdenaW", "PanelFrases", "GroupBox4", 1, 2},
                          {"CONSTRUPAL", "AConstruPalW", "PanelPalabras", "_01Sons", 1, 3}};
    for (const Case &c : cases) {
        for (bool withSound : {false, true}) {
            TestEditor editor(latin1(c.formName));
            QWidget *group = editor.hidden(latin1(c.group));
            StringGrid *grid = editor.grid(latin1(c.gridName), 6, 3);
            // Row 2 and not row 1, so a step that looked at the first data row alone would miss
            // the sound. The picture is set in both rounds to show that it does not reveal the
            // group by itself.
            grid->setCell(c.picture, 2, QStringLiteral("/w/cat.gif"));
            if (withSound)
                grid->setCell(c.sound, 2, QStringLiteral("/w/cat.ogg"));
            // The build-the-word thumbnail reads the picture; none is needed here.
            if (QLatin1String(c.code) == QLatin1String("CONSTRUPAL"))
                grid->setCell(c.picture, 2, QString());
            project::RunTypeMediaSteps(editor.form(), latin1(c.code), Unpack, QString());
            // isHidden() tells whether the widget itself was hidden. isVisible() would be false in
            // both rounds, since the form is never shown.
            EXPECT_EQ(!group->isHidden(), withSound) << c.code;
        }
    }
}

TEST(MediaSteps, ClassificationShowsItsItemListForFilledGroupsOrItems)
{
    struct Case
    {
        const char *label;
        // Column of the group grid that gets a text: 1 for the name, 4 for the sound.
        int groupColumn; // -1: no group described
        bool firstItem;
        bool itemListShown;
        bool labelsShown;
    };
    // A described group, by name or by sound alone, reveals the item list and both labels. An item
    // without a group reveals the list but not the labels, so the two conditions have to be kept
    // apart.
    const Case cases[] = {{"nothing set", -1, false, false, false},
                          {"a group's name", 1, false, true, true},
                          {"a group's sound only", 4, false, true, true},
                          {"an item only", -1, true, true, false}};
    for (const Case &c : cases) {
        TestEditor editor(QStringLiteral("AClasifiW"));
        QWidget *label7 = editor.hidden(QStringLiteral("Label7"));
        QWidget *order = editor.hidden(QStringLiteral("OrdenaC"));
        StringGrid *groups = editor.grid(QStringLiteral("panelCriterios"), 6, 3);
        StringGrid *items = editor.grid(QStringLiteral("PanelPalabras"), 10, 3);
        // A grid is added without being hidden, so it has to be hidden by hand; otherwise the
        // first case would find the list already showing.
        items->setVisible(false);
        // The content does not matter, just that the cell is filled: the same path serves as a
        // "name" in column 1 and as a sound in column 4. Row 2 checks that the search goes past
        // the first group.
        if (c.groupColumn >= 0)
            groups->setCell(c.groupColumn, 2, QStringLiteral("/c/x.mp3"));
        if (c.firstItem)
            items->setCell(1, 1, QStringLiteral("apple"));
        project::RunTypeMediaSteps(editor.form(), QStringLiteral("CLASIFI"), Unpack, QString());
        EXPECT_EQ(!items->isHidden(), c.itemListShown) << c.label;
        EXPECT_EQ(!label7->isHidden(), c.labelsShown) << c.label;
        EXPECT_EQ(!order->isHidden(), c.labelsShown) << c.label;
    }
}

// A refresh routine runs at its place in the steps: it sees what was
// re-pointed before it and not what comes after.
TEST(MediaSteps, RefreshRoutinesRunInOrderAndMissingOnesAreRecordedAsSkipped)
{
    TestEditor editor(QStringLiteral("AReloxosW"));
    // The two fields belong to steps on either side of the refresh call: this one is re-pointed
    // before it, under "relSon", and the message sound after it, under "ReloxosSon".
    editor.edit(QStringLiteral("Dmp1"), QStringLiteral("/r/one.mp3"));
    editor.edit(QStringLiteral("felicitacionAudioMP3"), QStringLiteral("/r/ok.mp3"));
    QStringList seen;
    // The clock type's own routines step aside: the test gives one of its own
    // and leaves the other out.
    project::ClearRefreshRoutines(QStringLiteral("AReloxosW"));
    // Created after the clearing call above, and registers just one of the two routines the type
    // asks for.
    Routines routines(QStringLiteral("AReloxosW"));
    routines.add("UpdateSoundButtonGroup", [&](formkit::Form &form) {
        // Takes both texts at the moment of the call; reading them after the run would show the
        // end state and say nothing about order.
        seen << project::steps::TextOf(form, QStringLiteral("Dmp1"))
             << project::steps::TextOf(form, QStringLiteral("felicitacionAudioMP3"));
    });

    project::RunTypeMediaSteps(editor.form(), QStringLiteral("RELOXOS"), Unpack, QString());

    // The first path is already new while the second is still the old one, which pins the call
    // between the two steps.
    EXPECT_EQ(seen, (QStringList{Unpack + QStringLiteral("/relSon/one.mp3"),
                                 QStringLiteral("/r/ok.mp3")}));
    // The routine that was not registered is still recorded, in its place, and does not stop the
    // steps.
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("UpdateSoundButtonGroup"),
                                    QStringLiteral("ShowSoundButtonIcon")}));
    // The same record without the skipped call: asking for a routine and having run it are told
    // apart by the "ran" flag.
    EXPECT_EQ(calls(true), QStringList{QStringLiteral("UpdateSoundButtonGroup")});
    EXPECT_EQ(project::LastRefreshCalls().front().formName, QStringLiteral("AReloxosW"));
    // Read after the run, the message sound has been re-pointed too, so the skipped routine did
    // not cut the later steps short.
    EXPECT_EQ(editor.text(QStringLiteral("felicitacionAudioMP3")),
              Unpack + QStringLiteral("/ReloxosSon/ok.mp3"));
}

TEST(MediaSteps, RefreshCallsOfEachKindOfType)
{
    struct Case
    {
        const char *code;
        const char *formName;
        std::vector<EditValue> edits;
        // Row count of the dashboard grid; 0 leaves the grid out of the form altogether.
        int dashboardRows;
        // Names expected in order, whether or not a routine is registered for them. The test
        // therefore does not depend on which editors have registered theirs.
        QStringList expected;
    };
    // Some codes come twice, with and without a file, because the call hangs on it: "COMPLETAR"
    // asks for its button icon when "botonSonsArquivo" is filled and for nothing when it is empty.
    // The preview of "MDASHBOARD" is painted once per row, so three rows give three calls.
    const Case cases[] = {
        {"SELPAL", "ASelPalW", {}, 0, {"ShowSentence"}},
        {"COMPLETAR", "ACompletaW", {{"botonSonsArquivo", "", ""}}, 0, {}},
        {"COMPLETAR",
         "ACompletaW",
         {{"botonSonsArquivo", "/b/play.png", ""}},
         0,
         {"ShowSoundButtonIcon"}},
        {"DITADO", "ADitadosW", {}, 0, {"haiBotonSonClick"}},
        {"CONSTRUPAL", "AConstruPalW", {}, 0, {"EngadirClick", "AcertosClick", "TipoXogoClick"}},
        {"CARTOS", "AContaDW", {}, 0, {"LoadCurrencyCoins"}},
        {"COLOREA", "AColoreaW", {}, 0, {}},
        {"COLOREA",
         "AColoreaW",
         {{"LGrafico", "/c/p.png", ""}},
         0,
         {"LoadPicture", "PaintColouringLayer", "MarkSelectedLegend"}},
        {"MDASHBOARD",
         "MDashboardW",
         {},
         3,
         {"PaintDashboardPreview", "PaintDashboardPreview", "PaintDashboardPreview"}},
        {"MPANORAMA", "MPanoramaW", {}, 0, {"LoadPanoramaImage"}},
        {"PAQUETE", "APaqueteW", {}, 0, {"ComboTemaChange"}},
        {"EWMENU", "EWmenuW", {}, 0, {"RebuildMenuTree"}},
        {"MWEB2", "MWeb2W", {}, 0, {}},
    };
    for (const Case &c : cases) {
        TestEditor editor(latin1(c.formName));
        // The old values go in as they are, without the "@/" shorthand, and the texts after the
        // run are not compared.
        for (const EditValue &e : c.edits)
            editor.edit(latin1(e.name), latin1(e.before));
        if (c.dashboardRows > 0)
            editor.grid(QStringLiteral("tablaDatos"), 68, c.dashboardRows);
        project::RunTypeMediaSteps(editor.form(), latin1(c.code), Unpack, QString());
        EXPECT_EQ(calls(), c.expected) << c.code;
    }
}

TEST(MediaSteps, RoutinesAreFoundByTheFormTheyWereRegisteredFor)
{
    // The select-words editor registers its own routine; this test stands in its own.
    project::UnregisterRefresh(QStringLiteral("ASelPalW"), QStringLiteral("ShowSentence"));
    // Same routine name, different form: a lookup by name alone would run this one for the
    // select-words editor and fail the first check.
    Routines other(QStringLiteral("ACorrPalW"));
    other.add("ShowSentence");
    TestEditor editor(QStringLiteral("ASelPalW"));
    project::RunTypeMediaSteps(editor.form(), QStringLiteral("SELPAL"), Unpack, QString());
    // Passing true matters here, since the call itself is still recorded as skipped.
    EXPECT_EQ(calls(true), QStringList());

    Routines own(QStringLiteral("ASelPalW"));
    int ran = 0;
    own.add("ShowSentence", [&](formkit::Form &) { ++ran; });
    project::RunTypeMediaSteps(editor.form(), QStringLiteral("SELPAL"), Unpack, QString());
    EXPECT_EQ(ran, 1);
    // Removing the routine takes effect with the next run, so the counter stays at 1 although the
    // steps ask for it again.
    project::UnregisterRefresh(QStringLiteral("ASelPalW"), QStringLiteral("ShowSentence"));
    project::RunTypeMediaSteps(editor.form(), QStringLiteral("SELPAL"), Unpack, QString());
    EXPECT_EQ(ran, 1);
}

TEST(MediaSteps, OldTestProjectsGetTheirAnswerSeparatorsConverted)
{
    struct Case
    {
        const char *version;
        const char *after;
    };
    // "7.3" is converted and "7.4" is not. "7.10" is converted too: it counts as the decimal 7.1
    // and not as a tenth release after 7.9. An empty version, a word, or "7" without a decimal
    // part leaves the text alone, so a doubtful version does not alter answers.
    const Case cases[] = {{"7.3", "si~non~"},  {"7.4", "si/non/"}, {"10.1", "si/non/"},
                          {"7.10", "si~non~"}, {"", "si/non/"},    {"seven", "si/non/"},
                          {"7", "si/non/"}};
    for (const Case &c : cases) {
        TestEditor editor(QStringLiteral("ATestW"));
        StringGrid *grid = editor.grid(QStringLiteral("PanelFrases1"), 11, 2);
        // Two answer columns carry the same text, to show that the conversion is not limited to
        // the first of them.
        grid->setCell(1, 1, QStringLiteral("si/non/"));
        grid->setCell(2, 1, QStringLiteral("si/non/"));
        grid->setCell(3, 1, QStringLiteral("a/b"));
        // A slash in the heading row, which has to survive for old versions as well.
        grid->setCell(1, 0, QStringLiteral("x/y"));
        project::RunTypeMediaSteps(editor.form(), QStringLiteral("TEST"), Unpack,
                                   latin1(c.version));
        EXPECT_EQ(grid->cell(1, 1), latin1(c.after)) << c.version;
        EXPECT_EQ(grid->cell(2, 1), latin1(c.after)) << c.version;
        EXPECT_EQ(grid->cell(3, 1), QStringLiteral("a/b"));
        EXPECT_EQ(grid->cell(1, 0), QStringLiteral("x/y"));
    }
}

TEST(MediaSteps, TheVersionIsReadFromTheUnpackedSettingsWhenNotGiven)
{
    QTemporaryDir unpack;
    // The second record has "Ver#9.9" inside its value. The version must come from the record
    // whose name is "Ver", so a plain search for the last "Ver#" would give the wrong answer.
    ASSERT_TRUE(testsupport::writeFile(unpack.filePath(QStringLiteral("parametros.cfg")),
                                       "PLEXON CONFIGURACION\n=======x==x=========\nATestW\r\n"
                                       "Ver#7.3@\r\nEditTitulo#Ver#9.9@\r\n"));
    EXPECT_EQ(project::ProjectVersionText(unpack.path()), QStringLiteral("7.3"));
    // A folder that does not exist gives an empty version and no error, which the steps then treat
    // as "do not convert".
    EXPECT_EQ(project::ProjectVersionText(unpack.path() + QStringLiteral("/missing")), QString());

    TestEditor editor(QStringLiteral("ATestW"));
    StringGrid *grid = editor.grid(QStringLiteral("PanelFrases1"), 11, 2);
    grid->setCell(1, 1, QStringLiteral("a/b/"));
    // The version argument is left out on purpose: the steps have to find "7.3" in the settings
    // file by themselves, and the converted separators below show that they did.
    project::RunTypeMediaSteps(editor.form(), QStringLiteral("TEST"), unpack.path());
    EXPECT_EQ(grid->cell(1, 1), QStringLiteral("a~b~"));
}

TEST(MediaSteps, DictationCopiesTheSentenceSoundEditsIntoItsGrid)
{
    TestEditor editor(QStringLiteral("ADitadosW"));
    // The number in the name is the row and the sound format is the column: "Dmp3" belongs to
    // column 0 of row 3, "Dogg10" to column 1 of row 10.
    editor.edit(QStringLiteral("Dmp3"), QStringLiteral("C:\\son\\frase3.mp3"));
    editor.edit(QStringLiteral("Dogg10"), QStringLiteral("/son/frase10.ogg"));
    // An empty edit must not wipe the cell it belongs to; row 4 has a path of its own to show
    // this.
    editor.edit(QStringLiteral("Dmp4"), QString());
    StringGrid *grid = editor.grid(QStringLiteral("tablaDatos"), 7, 11);
    // This older path differs from the one in "Dmp3", so the check can tell which of the two ended
    // up in the cell.
    grid->setCell(0, 3, QStringLiteral("/old/earlier.mp3"));
    grid->setCell(0, 4, QStringLiteral("/old/kept.mp3"));
    editor.edit(QStringLiteral("botonSonsArquivo"), QStringLiteral("/b/play.png"));

    project::RunTypeMediaSteps(editor.form(), QStringLiteral("DITADO"), Unpack, QString());

    EXPECT_EQ(grid->cell(0, 3), Unpack + QStringLiteral("/ditASon/frase3.mp3"));
    EXPECT_EQ(grid->cell(1, 10), Unpack + QStringLiteral("/ditASon/frase10.ogg"));
    // The cell was not overwritten by the empty edit, yet its own path still got re-pointed, so
    // grid and edits are handled separately.
    EXPECT_EQ(grid->cell(0, 4), Unpack + QStringLiteral("/ditASon/kept.mp3"));
    // The edit is just the source of the copy and keeps the author's path; the grid holds the
    // re-pointed one.
    EXPECT_EQ(editor.text(QStringLiteral("Dmp3")), QStringLiteral("C:\\son\\frase3.mp3"));
    EXPECT_EQ(editor.text(QStringLiteral("botonSonsArquivo")),
              Unpack + QStringLiteral("/ditadoIma/play.png"));
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("haiBotonSonClick"),
                                    QStringLiteral("ShowSoundButtonIcon")}));
}

// A menu row emptied between two entries used to leave the entry moved into
// its place pointing at the author's old folder.
TEST(MediaSteps, TextImageBookRepointsMenuEntriesMovedUpOverEmptyRows)
{
    TestEditor editor(QStringLiteral("MTexImaW"));
    StringGrid *menu = editor.grid(QStringLiteral("DBMenu"), 6, 6);
    // Distinct heading texts would show up below if the heading row were counted as an entry or
    // moved along with the others.
    const QStringList heading = {"Texto", "a", "b", "Tipo", "Datos", "Datos2"};
    for (int col = 0; col < 6; ++col)
        menu->setCell(col, 0, heading[col]);
    menu->setCell(0, 1, QStringLiteral("Song"));
    menu->setCell(3, 1, QStringLiteral("2"));
    menu->setCell(4, 1, QStringLiteral("/m/s.mp3"));
    menu->setCell(5, 1, QStringLiteral("/m/s.ogg"));
    // The kind and the path are filled but column 0 is not, and the text alone decides whether a
    // row is an entry. The whole row must go, its path included.
    menu->setCell(3, 2, QStringLiteral("1")); // no text: emptied
    menu->setCell(4, 2, QStringLiteral("/m/orphan.png"));
    menu->setCell(0, 3, QStringLiteral("Site"));
    menu->setCell(3, 3, QStringLiteral("5"));
    // Kind 5 in this type names a page inside a folder, so the folder's name is kept and cleaned:
    // "Mi web" becomes "Mi_web".
    menu->setCell(4, 3, QStringLiteral("/m/Mi web/index.htm"));
    editor.edit(QStringLiteral("botonSonsArquivo"), QStringLiteral("/b/play.png"));

    project::RunTypeMediaSteps(editor.form(), QStringLiteral("MTEXIMA"), Unpack, QString());

    EXPECT_EQ(menu->cell(0, 0), QStringLiteral("Texto"));
    EXPECT_EQ(menu->cell(4, 1), Unpack + QStringLiteral("/menuImaText/s.mp3"));
    EXPECT_EQ(menu->cell(5, 1), Unpack + QStringLiteral("/menuImaText/s.ogg"));
    // The entry of row 3 now stands in row 2, complete with its re-pointed path. Taking the rows
    // to re-point from the positions before the move would miss it.
    EXPECT_EQ(menu->cell(0, 2), QStringLiteral("Site"));
    EXPECT_EQ(menu->cell(4, 2), Unpack + QStringLiteral("/MenuFol/Mi_web/index.htm"));
    // Covers the row the entry came from as well: it has been moved and not copied, and the
    // orphaned path appears nowhere.
    for (int row = 3; row < 6; ++row) {
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(menu->cell(col, row), QString()) << col << "," << row;
    }
    EXPECT_EQ(calls(), QStringList{QStringLiteral("ShowSoundButtonIcon")});
}

TEST(MediaSteps, SvgPageKeepsTheProjectsSizesAndRebuildsItsEventNames)
{
    TestEditor editor(QStringLiteral("MSvgW"));
    editor.edit(QStringLiteral("NomeArquivoSVG"), QStringLiteral("/s/map.svg"));
    // These three values stand for what the project stored. The parse routine below overwrites
    // them, and the steps have to put them back.
    QSpinBox *x1 = editor.spin(QStringLiteral("x1"), 12);
    QSpinBox *height = editor.spin(QStringLiteral("altoSVG"), 300);
    auto *unit =
        editor.form().add<QComboBox>(QStringLiteral("anchoUnit"), Kind::ComboBox, &editor.form());
    unit->addItems({QStringLiteral("px"), QStringLiteral("mm"), QStringLiteral("%")});
    unit->setCurrentIndex(2);
    StringGrid *events = editor.grid(QStringLiteral("tablaEventos"), 26, 5);
    events->setCell(0, 0, QStringLiteral("click"));
    // A "0" in the name column counts as no name, just like a blank one. Of the five rows, 0 and 3
    // are therefore the ones that yield an event name.
    events->setCell(0, 1, QStringLiteral("0"));
    events->setCell(0, 3, QStringLiteral("hover"));
    // One row too many and a stale name, so the list must be rebuilt and shrunk; writing over the
    // old rows would leave a remainder.
    StringGrid *names = editor.grid(QStringLiteral("var_tablaNomeEventos"), 1, 4);
    names->setCell(0, 0, QStringLiteral("Eventos"));
    names->setCell(0, 2, QStringLiteral("stale"));

    QString parsedFile;
    Routines routines(QStringLiteral("MSvgW"));
    // Acts like a parser that takes its sizes from the SVG file: it changes each value the project
    // brought, so the checks fail if they are not restored after it.
    routines.add("ParseSvgFile", [&](formkit::Form &form) {
        parsedFile = project::steps::TextOf(form, QStringLiteral("NomeArquivoSVG"));
        x1->setValue(0);
        height->setValue(999);
        unit->setCurrentIndex(0);
    });
    // Starts at a value no row count can have, so the last check also fails if the routine is not
    // called.
    int namesWhenCancelled = -1;
    routines.add("PalabraCancelarClick",
                 [&](formkit::Form &) { namesWhenCancelled = names->rowCount(); });

    project::RunTypeMediaSteps(editor.form(), QStringLiteral("MSVG"), Unpack, QString());

    // The file was parsed from its new place, so the path has to be re-pointed before the parse
    // call.
    EXPECT_EQ(parsedFile, Unpack + QStringLiteral("/arSVG/map.svg"));
    EXPECT_EQ(x1->value(), 12);
    EXPECT_EQ(height->value(), 300);
    EXPECT_EQ(unit->currentIndex(), 2);
    // Heading plus "click" and "hover" makes three rows. It is an ASSERT because the lines below
    // read those rows.
    ASSERT_EQ(names->rowCount(), 3);
    EXPECT_EQ(names->cell(0, 0), QStringLiteral("Eventos"));
    EXPECT_EQ(names->cell(0, 1), QStringLiteral("click"));
    EXPECT_EQ(names->cell(0, 2), QStringLiteral("hover"));
    EXPECT_EQ(names->currentRow(), 0);
    EXPECT_EQ(events->currentRow(), 0);
    // The routine already saw three rows and not the four of the old list, so it is called after
    // the rebuild.
    EXPECT_EQ(namesWhenCancelled, 3);
}

TEST(MediaSteps, FolderChoicesComeBackFromTheirHiddenCopies)
{
    // A folder that really exists, to set against the "/gone" one in the second case.
    QTemporaryDir usersSite;
    struct Case
    {
        const char *code;
        const char *formName;
        // The edit that carries the stored folder; the field below it is the visible one that has
        // to be filled from it.
        const char *copy;
        const char *target;
        // A QString and not a literal, because the temporary folder's path is known at run time
        // only.
        QString stored;
        QString expected;
    };
    // A users folder comes back exactly as stored and is not moved into the unpack folder. The
    // others travel with the project: the "EWMENU" one keeps its blank, the "DESKTOP" ones are
    // cleaned, so "Xestor arquivos" becomes "Xestor_arquivos". Three dots are an ordinary folder
    // name, unlike "..". An empty copy leaves the target empty and does not turn into the bare key
    // folder.
    const Case cases[] = {
        {"CHAT", "SchatW", "ChivataDirectorioUsuarios", "DirectorioUsuarios", usersSite.path(),
         usersSite.path()},
        // A users folder that is gone stays, for the teacher to correct; a type without opening
        // steps of its own gets it back too.
        {"STICKY", "SStickyW", "ChivataDirectorioUsuarios", "DirectorioUsuarios",
         usersSite.path() + QStringLiteral("/gone"), usersSite.path() + QStringLiteral("/gone")},
        {"NOSTEPS", "APaqueteW", "ChivataDirectorioUsuarios", "DirectorioUsuarios", usersSite.path(),
         usersSite.path()},
        {"EWMENU", "EWmenuW", "serIniChivato", "EditServidorIni", QStringLiteral("/srv/Mi sitio"),
         Unpack + QStringLiteral("/iniFol/Mi sitio")},
        {"DESKTOP", "DesktopW", "ChivataXestor", "DirectorioXestor",
         QStringLiteral("C:\\www\\Xestor arquivos"),
         Unpack + QStringLiteral("/FolXes/Xestor_arquivos")},
        {"DESKTOP", "DesktopW", "ChivataPizarra", "DirectorioPizarra", QStringLiteral("/www/..."),
         Unpack + QStringLiteral("/FolPiz/...")},
        {"DESKTOP", "DesktopW", "ChivataMessenger", "DirectorioMessenger", QString(), QString()},
    };
    for (const Case &c : cases) {
        TestEditor editor(latin1(c.formName));
        editor.edit(latin1(c.copy), c.stored);
        // Starts out empty, so the expected text can come from nowhere but the hidden copy.
        formkit::DirectoryEdit *target = editor.folder(latin1(c.target));
        project::RunTypeMediaSteps(editor.form(), latin1(c.code), Unpack, QString());
        EXPECT_EQ(target->text(), c.expected) << c.code << " " << c.copy;
    }
}

TEST(MediaSteps, OlderPackageMenusAreConvertedBeforeTheirDataIsRepointed)
{
    // The second round finds an entry in the new grid. The old grid is still filled then, and its
    // rows must not be brought over again.
    for (bool alreadyConverted : {false, true}) {
        TestEditor editor(QStringLiteral("APaqueteW"));
        StringGrid *old = editor.grid(QStringLiteral("TablaMenuPri"), 3, 4);
        old->setCell(0, 1, QStringLiteral("Home"));
        old->setCell(1, 1, QStringLiteral("http://x.org"));
        old->setCell(2, 1, QStringLiteral("_blank"));
        // Row 2 stays blank in between, to see whether the rows keep their places or close up.
        old->setCell(0, 3, QStringLiteral("News"));
        old->setCell(1, 3, QStringLiteral("news.htm"));
        StringGrid *menu = editor.grid(QStringLiteral("DatosMenuPrincipal"), 8, 4);
        // A single text in the new menu is enough to mark it as converted.
        if (alreadyConverted)
            menu->setCell(1, 1, QStringLiteral("Kept"));
        project::RunTypeMediaSteps(editor.form(), QStringLiteral("PAQUETE"), Unpack, QString());

        QStringList row1, row3;
        // All eight columns are joined into one string below, so a value that lands one column off
        // shows in the failure message.
        for (int col = 0; col < 8; ++col) {
            row1 << menu->cell(col, 1);
            row3 << menu->cell(col, 3);
        }
        if (alreadyConverted) {
            // Nothing was added around the existing entry: no row number, no default size, and no
            // "News" in row 3.
            EXPECT_EQ(row1.join(QLatin1Char('|')), QStringLiteral("|Kept||||||"));
            EXPECT_EQ(row3.join(QLatin1Char('|')), QStringLiteral("|||||||"));
        } else {
            EXPECT_EQ(row1.join(QLatin1Char('|')),
                      QStringLiteral("1|Home|0|_blank|800|600|http://x.org|0"));
            EXPECT_EQ(row3.join(QLatin1Char('|')), QStringLiteral("3|News|0||800|600|news.htm|0"));
            // The blank row remains blank and the entry after it is numbered 3, its row, and not
            // 2.
            EXPECT_EQ(menu->cell(0, 2), QString());
        }
    }
}

// The theme's own colours must not cover the stored ones: the editor learns
// the restored theme index before its theme handler runs.
TEST(MediaSteps, PackageTellsItsEditorTheRestoredThemeBeforeReloadingTheTheme)
{
    TestEditor editor(QStringLiteral("APaqueteW"));
    auto *themes =
        editor.form().add<QComboBox>(QStringLiteral("ComboTema"), Kind::ComboBox, &editor.form());
    themes->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // Stands for the index restored from the project; it differs from the combo box's starting
    // index, so a default passed by mistake would be noticed.
    themes->setCurrentIndex(2);
    QStringList order;
    Routines routines(QStringLiteral("APaqueteW"));
    // Registered directly because Routines::add() takes no routine with a value. The Routines
    // object above still drops it, having the same form name.
    project::RegisterRefreshWithValue(QStringLiteral("APaqueteW"), QStringLiteral("LastThemeIndex"),
                                      [&](formkit::Form &, const QVariant &value) {
                                          order << QStringLiteral("index %1").arg(value.toInt());
                                      });
    routines.add("ComboTemaChange", [&](formkit::Form &) { order << QStringLiteral("change"); });

    project::RunTypeMediaSteps(editor.form(), QStringLiteral("PAQUETE"), Unpack, QString());

    // A single list filled by both routines shows the order; two separate flags would show merely
    // that both were called.
    EXPECT_EQ(order, (QStringList{QStringLiteral("index 2"), QStringLiteral("change")}));
}

TEST(MediaSteps, GalleryShowsItsFirstPictureLast)
{
    TestEditor editor(QStringLiteral("MGaleriaW"));
    // Blanks alone name no file. They must be neither re-pointed nor trimmed away.
    editor.edit(QStringLiteral("EditFondoNote"), QStringLiteral("  "));
    QPoint cell;
    QString background;
    project::RegisterRefreshWithValue(
        QStringLiteral("MGaleriaW"), QStringLiteral("PanelFrases1SelectCell"),
        [&](formkit::Form &form, const QVariant &value) {
            cell = value.toPoint();
            background = project::steps::TextOf(form, QStringLiteral("EditFondoNote"));
        });
    project::RunTypeMediaSteps(editor.form(), QStringLiteral("MGALERIA"), Unpack, QString());
    // No Routines object guards this test, so the lambda, which refers to the two locals above,
    // has to be removed by hand.
    project::ClearRefreshRoutines(QStringLiteral("MGaleriaW"));
    // Column 0, row 1: the first picture below the heading. A default QPoint is (0, 0), so the
    // check also proves that the routine was called.
    EXPECT_EQ(cell, QPoint(0, 1));
    EXPECT_EQ(background, QStringLiteral("  "));
}

// ---------------------------------------------------------------------------
// Steps that read pictures.

class PictureSteps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        // The program folder is a global shared with the other tests, so it is kept here and put
        // back in TearDown().
        m_saved = shell::ProgramFolder;
        // The trailing slash is part of the value: paths are made by appending to it directly, as
        // temp() does.
        shell::ProgramFolder = m_program.path() + QLatin1Char('/');
        // The steps write their working copies of pictures into this folder.
        QDir().mkpath(m_program.filePath(QStringLiteral("Temp")));
    }
    void TearDown() override { shell::ProgramFolder = m_saved; }

    // A picture of that size in the fake unpack folder, under key.
    QString picture(const QString &key, const QString &name, int width, int height)
    {
        const QString path = m_unpack.path() + QLatin1Char('/') + key + QLatin1Char('/') + name;
        // QImage::save() does not create folders, so the key's folder has to be there first.
        QDir().mkpath(m_unpack.path() + QLatin1Char('/') + key);
        QImage image(width, height, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        image.fill(Qt::darkGreen);
        // EXPECT and not ASSERT, because a GoogleTest ASSERT returns without a value and would not
        // compile in a function that returns one.
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QString unpack() const { return m_unpack.path(); }
    QString temp(const QString &name) const
    {
        return shell::ProgramFolder + QStringLiteral("Temp/") + name;
    }

private:
    // Program and unpack folder are kept apart so that a test can tell a working copy under "Temp"
    // from the unpacked picture itself.
    QTemporaryDir m_program;
    QTemporaryDir m_unpack;
    QString m_saved;
};

TEST_F(PictureSteps, CompleteTheTextShowsEachTextPictureFromAFittingTempCopy)
{
    picture(QStringLiteral("completaIma"), QStringLiteral("wide.png"), 400, 300);
    TestEditor editor(QStringLiteral("ACompletaW"));
    // The author's path shares just the file name with the picture made above, so it can be loaded
    // only after re-pointing.
    editor.edit(QStringLiteral("jpg1"), QStringLiteral("C:\\pics\\wide.png"));
    editor.edit(QStringLiteral("jpg2"), QString());
    formkit::ImageView *first = editor.image(QStringLiteral("Ima1"));
    formkit::ImageView *second = editor.image(QStringLiteral("Ima2"));

    project::RunTypeMediaSteps(editor.form(), QStringLiteral("COMPLETAR"), unpack(), QString());

    EXPECT_EQ(editor.text(QStringLiteral("jpg1")),
              unpack() + QStringLiteral("/completaIma/wide.png"));
    // The field keeps the path in the unpack folder, while the view shows a copy in the temporary
    // folder.
    EXPECT_EQ(first->fileName(), temp(QStringLiteral("wide.png")));
    // Scaled by 0.34 in both directions: 400 x 300 becomes 136 x 102, so the proportions are kept.
    EXPECT_EQ(first->image().size(), QSize(136, 102));
    EXPECT_TRUE(second->image().isNull());
}

TEST_F(PictureSteps, PuzzleLoadsItsPictureAndPreviewOnlyWhenItHasOne)
{
    picture(QStringLiteral("puzleIma"), QStringLiteral("p.png"), 600, 600);
    for (bool withPicture : {true, false}) {
        TestEditor editor(QStringLiteral("APuzleW"));
        editor.edit(QStringLiteral("LGrafico"),
                    withPicture ? QStringLiteral("/home/p.png") : QString());
        // A box that is wider than high, for a square picture: the two sides can then not be
        // mistaken for each other.
        editor.spin(QStringLiteral("anchoIma1"), 300);
        editor.spin(QStringLiteral("altoIma1"), 200);
        formkit::ImageView *comodin = editor.image(QStringLiteral("ImaComodin"));
        QString preview;
        Routines routines(QStringLiteral("APuzleW"));
        project::RegisterRefreshWithValue(
            QStringLiteral("APuzleW"), QStringLiteral("PreviewPicturePath"),
            [&](formkit::Form &, const QVariant &value) { preview = value.toString(); });
        routines.add("DrawPuzzleGrid");

        project::RunTypeMediaSteps(editor.form(), QStringLiteral("PUZLE"), unpack(), QString());

        if (withPicture) {
            // 600 x 600 fitted into 300 x 200 is limited by the height, which gives 200 x 200 and
            // not a stretched 300 x 200.
            EXPECT_EQ(comodin->image().size(), QSize(200, 200));
            // The working copy of the picture the project holds.
            EXPECT_EQ(preview, shell::WorkingPictureCopy(
                                   editor.text(QStringLiteral("LGrafico")), 240, 240));
            EXPECT_EQ(QImage(preview).size(), QSize(240, 240));
            // The preview path is handed over before the grid is drawn on it.
            EXPECT_EQ(calls(), (QStringList{QStringLiteral("PreviewPicturePath"),
                                            QStringLiteral("DrawPuzzleGrid")}));
        } else {
            EXPECT_TRUE(comodin->image().isNull());
            // Without a picture neither routine is even asked for, so the record holds no skipped
            // calls.
            EXPECT_EQ(calls(), QStringList());
        }
        // overrideCursor() is null when no override is set. A wait cursor set while the picture
        // loads has to be taken off again in both rounds.
        EXPECT_FALSE(QGuiApplication::overrideCursor());
    }
}

TEST_F(PictureSteps, AMissingPictureEndsTheStepsWithAnErrorAndNoWaitCursorLeft)
{
    TestEditor editor(QStringLiteral("APuzleW"));
    // No picture is made for this name, so the re-pointed path leads to a file that does not
    // exist.
    editor.edit(QStringLiteral("LGrafico"), QStringLiteral("/home/absent.png"));
    editor.spin(QStringLiteral("anchoIma1"), 300);
    editor.spin(QStringLiteral("altoIma1"), 200);
    editor.image(QStringLiteral("ImaComodin"));
    // Belongs to a step that comes after the picture and serves to show where the run stopped.
    editor.edit(QStringLiteral("enunciadoMP3"), QStringLiteral("/s/e.mp3"));

    EXPECT_THROW(
        project::RunTypeMediaSteps(editor.form(), QStringLiteral("PUZLE"), unpack(), QString()),
        formkit::Error);
    // The wait cursor must go even when the steps are left by an exception, or it would stay on
    // for the whole application.
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    // Still the old path: the error ended the run, and what came before it is not rolled back or
    // carried further.
    EXPECT_EQ(editor.text(QStringLiteral("enunciadoMP3")), QStringLiteral("/s/e.mp3"));
}

TEST_F(PictureSteps, WhiteboardLoadsItsBackgroundFromTheRepointedPath)
{
    picture(QStringLiteral("pizFiles"), QStringLiteral("board.png"), 50, 40);
    TestEditor editor(QStringLiteral("MPizarraW"));
    editor.edit(QStringLiteral("arquivoFondo"), QStringLiteral("D:\\b\\board.png"));
    formkit::ImageView *background = editor.image(QStringLiteral("ImageFondo"));
    project::RunTypeMediaSteps(editor.form(), QStringLiteral("MPIZARRA"), unpack(), QString());
    // This view is loaded from the unpack folder directly, unlike the text pictures above, which
    // come from a copy in "Temp".
    EXPECT_EQ(background->fileName(), unpack() + QStringLiteral("/pizFiles/board.png"));
}

// ---------------------------------------------------------------------------
// The tables against the type registry.

TEST(MediaStepTables, CoverEveryRegisteredTypeAndNoOther)
{
    QStringList registered;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes()) {
        // One direction of the comparison: a newly registered type without steps fails here, with
        // its code in the message.
        registered << type.codeText();
        EXPECT_TRUE(project::HasTypeMediaSteps(type.codeText())) << type.code;
    }
    // The other direction finds steps left over for a code that is not registered. The count after
    // it catches a code listed twice.
    for (const QString &code : project::TypeCodesWithMediaSteps())
        EXPECT_TRUE(registered.contains(code)) << code.toStdString();
    EXPECT_EQ(project::TypeCodesWithMediaSteps().size(), shell::ActivityTypeCount);
}

// The keys opening uses for files are the keys saving archives them under;
// folders travel as folder trees and have no "#key#" name.
TEST(MediaStepTables, UseTheSameFileKeysAsTheSaveRoutines)
{
    // Keys the registry's save list lacks although saving writes them (the
    // package background) or although nothing is filed under them (the
    // message sounds of pages that have no sound edits).
    const QStringList knownGaps = {"PAQUETE paqueteIma", "MTEXIMA texImaSon"};
    // Collects the listed gaps that still exist, to be compared with the list once all types have
    // been visited.
    QStringList gapsSeen;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes()) {
        // An ASSERT, because the pointer is followed a few lines further down.
        ASSERT_TRUE(type.mediaSteps) << type.code;
        const shell::TypeDescriptor *registered = &type;
        QStringList folderKeys;
        // The returned keys include the folder keys, and the second argument tells which those
        // are, so that they can be left out of the save-list check.
        const QStringList keys = project::steps::MediaKeysOf(*type.mediaSteps, &folderKeys);
        for (const QString &key : keys) {
            // Checked for folder keys too, since each key becomes a folder name under the unpack
            // folder and RepointedPath() gives an empty path for an unusable one.
            EXPECT_TRUE(project::IsUsablePathName(key)) << type.code;
            const QString entry = latin1(type.code) + QLatin1Char(' ') + key;
            if (folderKeys.contains(key))
                continue;
            // A listed gap is excused from the check below, but it is noted only while the key is
            // really absent from the save list.
            if (knownGaps.contains(entry)) {
                // A gap closed since is no gap: the entry names nothing.
                if (!registered->mediaKeyList().contains(key))
                    gapsSeen << entry;
                continue;
            }
            EXPECT_TRUE(registered->mediaKeyList().contains(key))
                << type.code << " " << key.toStdString();
        }
    }
    // A gap may be met more than once, and in registry order, so both lists are brought into one
    // form before they are compared.
    gapsSeen.removeDuplicates();
    gapsSeen.sort();
    QStringList listed = knownGaps;
    listed.sort();
    // Equality works both ways: an entry whose gap has been closed, or whose key is gone, must be
    // taken off the list.
    EXPECT_EQ(gapsSeen, listed) << "a listed gap that is no longer one";
}

// Until an editor is built its type opens into the empty editor: the steps
// find only the shared controls there and re-point the statement sound, where
// the family has one, under the type's message-sound key.
TEST(MediaStepTables, RunOnTheEmptyEditorOfEveryType)
{
    for (const shell::TypeDescriptor &type : shell::ActivityTypes()) {
        ASSERT_TRUE(type.mediaSteps) << type.code;
        QString soundKey;
        // An action is a variant, and get_if() gives null for the other kinds of step. The key
        // stays empty if the type has no message-sound step.
        for (const project::steps::Step &step : type.mediaSteps->steps) {
            if (const auto *sounds = std::get_if<project::steps::MessageSounds>(&step.action))
                soundKey = latin1(sounds->key);
        }
        formkit::Form form(type.formName());
        // Builds just the controls a family shares, so the type's own components are absent and
        // the steps have to get by without them.
        shell::BuildSharedControls(form, shell::SharedControlsFor(type));
        // Families without a statement sound have nothing to compare, so they are passed over and
        // their steps are not run.
        if (!form.find<QLineEdit>(QStringLiteral("enunciadoMP3")))
            continue;
        project::steps::SetTextOf(form, QStringLiteral("enunciadoMP3"), QStringLiteral("/s/e.mp3"));
        project::RunTypeMediaSteps(form, type.codeText(), Unpack, QString());
        // With a key of "sopaSon", "/s/e.mp3" should become "/w/Temp/quiz/sopaSon/e.mp3". Without
        // a message-sound step the text must stay as it was.
        const QString expected =
            soundKey.isEmpty() ? QStringLiteral("/s/e.mp3")
                               : Unpack + QLatin1Char('/') + soundKey + QStringLiteral("/e.mp3");
        EXPECT_EQ(project::steps::TextOf(form, QStringLiteral("enunciadoMP3")), expected)
            << type.code;
    }
}

TEST(RestoreMessageSounds, RepointsTheTenSoundEditsFoundByNameInAnyLetterCase)
{
    TestEditor editor(QStringLiteral("ASopaW"));
    // The letter case varies from name to name on purpose, the first being all capitals, so an
    // exact comparison of names would miss some of the edits.
    const char *const names[] = {"FELICITACIONAUDIOMP3", "felicitacionAudioOgg", "tempoAudioMP3",
                                 "tempoAudioOgg",        "IntentosAudioMP3",     "intentosAudioOgg",
                                 "erroAudioMP3",         "erroAudioOgg",         "enunciadoMP3",
                                 "enunciadoOgg"};
    // The Ogg fields get ".mp3" names as well; the field's name decides what is re-pointed, not
    // the extension of the file.
    for (const char *name : names)
        editor.edit(latin1(name), QStringLiteral("C:\\a\\") + latin1(name) + ".mp3");
    // Blanks the field filled in the loop, as edit() finds it by name. An empty sound has to stay
    // empty and not become the bare folder.
    editor.edit(QStringLiteral("erroAudioOgg"), QString());
    // Ends like a message sound but is not one of the ten, so matching by the end of the name
    // would wrongly change it.
    editor.edit(QStringLiteral("otherAudioMP3"), QStringLiteral("/a/other.mp3"));

    // The folder is passed with its closing slash, and the file name is put straight after it.
    project::RestoreMessageSounds(editor.form(), QStringLiteral("/u/sopaSon/"));

    for (const char *name : names) {
        const QString expected = QLatin1String(name) == QLatin1String("erroAudioOgg")
                                     ? QString()
                                     : QStringLiteral("/u/sopaSon/") + latin1(name) + ".mp3";
        EXPECT_EQ(editor.text(latin1(name)), expected) << name;
    }
    EXPECT_EQ(editor.text(QStringLiteral("otherAudioMP3")), QStringLiteral("/a/other.mp3"));
}

} // namespace
