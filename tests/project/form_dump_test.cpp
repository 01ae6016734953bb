// "parametros.cfg": the dump of a form, byte for byte, and the record rules of
// its reader.

#include "every_kind_form.h"
#include "project/form_dump.h"
#include "shell/language.h"

#include <gtest/gtest.h>

namespace {

using Problem = project::ProjectFileParse::Problem;

// The current language is shared by the whole process, so the fixture clears it after each of its
// tests. Otherwise a language set in one would add its record to dumps made later.
class FormDump : public ::testing::Test
{
protected:
    void TearDown() override { shell::SetCurrentLanguage(QString()); }
};

TEST_F(FormDump, EveryComponentInListOrderThemeTextsAndLanguageLast)
{
    auto form = projecttest::everyKindForm(QStringLiteral("APaqueteW"));
    projecttest::fillEveryKind(*form);
    // Must come before the form is serialized, as the last record is taken from the language
    // current at that moment.
    shell::SetCurrentLanguage(QStringLiteral("I"));
    // The first "#" in a record ends the name, so a colour shows two in a row. Each combo box is
    // followed by a record with the text of its selected item. In the cell "&#39;x&#h;" the first
    // "&#" takes the short form "|¬", but the second stands before "h;", where "|¬h;" would read
    // as an escape, so its "#" is escaped alone: "|¬39;x&|¬h;h;".
    const QStringList expected = {
        QStringLiteral("PLEXON CONFIGURACION"),
        QStringLiteral("=======x==x========="),
        QStringLiteral("APaqueteW"),
        QStringLiteral("Ver#10.1@"),
        QStringLiteral("EditTitulo#Tí#tulo @ {x} 50% }@"),
        QStringLiteral("DirectorioGardar#@"),
        QStringLiteral("FondoMostra##CC6633@"),
        QStringLiteral("AlineaEnunciado#2@"),
        QStringLiteral("Opcion1#1@"),
        QStringLiteral("PanelTempo#1@"),
        QStringLiteral("b_gardaDestino#1@"),
        QStringLiteral("UpDown1#42@"),
        QStringLiteral("tempoInicial#-17@"),
        QStringLiteral("Escala#3.25@"),
        QStringLiteral("ComboTema#5@"),
        QStringLiteral("ComboTemaTXT#t5@"),
        QStringLiteral("ListaTemas#3@"),
        QStringLiteral("ListaTemasTXT#l3@"),
        QStringLiteral("Memo1#liña # un@@"),
        QStringLiteral("PanelPalabras#Palabra#a|¬h;b#c|¬c;d|¬a;e#{50%|¬c;#}Imaxe#|¬39;x&|¬h;h;#"
                       "|¬p;p;|¬p;#dúas|¬n;liñas#}Son#%23%40##x&#}@"),
        QStringLiteral("var_tabla###}#v#}@"),
        QStringLiteral("PanelTitulo#@"),
        QStringLiteral("Progreso#@"),
        QStringLiteral("MenuItem1#@"),
        QStringLiteral("plx_idi#I@"),
    };
    EXPECT_EQ(project::SerializeForm(*form), expected);

    shell::SetCurrentLanguage(QString());
    // Without a language the dump must not end with the record of the one set before.
    EXPECT_NE(project::SerializeForm(*form).last(), QStringLiteral("plx_idi#I@"));
}

TEST_F(FormDump, NoRecordEverSpansTwoLines)
{
    auto form = projecttest::everyKindForm();
    projecttest::fillEveryKind(*form);
    // Item 5 is the one the fill selected, so its text goes into the dump. The filled grid also
    // has a cell with a line break, so both ways a break could get in are covered.
    form->find<QComboBox>(QStringLiteral("ComboTema"))->setItemText(5, QStringLiteral("a\nb"));
    for (const QString &line : project::SerializeForm(*form)) {
        EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            << line.toStdString();
    }
}

TEST(ProjectFileReader, RecordRules)
{
    // The two heading lines can hold anything, and both kinds of line ending are mixed. A name
    // runs to the first "#" and a value to the last "@", so "EditTitulo#a#b@c@" gives "a#b@c". The
    // blank line and the one without a name yield no record.
    const QByteArray text = "anything\r\n"
                            "at all\r\n"
                            "ASopaW_1\r\n"
                            "Ver#7.2@\r\n"
                            "EditTitulo#a#b@c@\n"
                            "\n"
                            "#nameless@\n"
                            "FondoMostra##FF0000@\n"
                            "Empty#@\n"
                            "plx_idi#G@\n";
    const project::ProjectFileParse parse = project::ParseProjectFile(text);
    ASSERT_EQ(parse.problem, Problem::None);
    // The "_1" after the form's name is not part of it and is dropped.
    EXPECT_EQ(parse.content.formName, QStringLiteral("ASopaW"));
    // The answer depends on the version record: 7.2 asks for the shift, while 8.0 at the end of
    // this test does not.
    EXPECT_TRUE(parse.content.themeIndexShift());
    QStringList records;
    for (const auto &record : parse.content.records)
        records << record.name + QLatin1Char('=') + record.value;
    EXPECT_EQ(records, (QStringList{QStringLiteral("Ver=7.2"), QStringLiteral("EditTitulo=a#b@c"),
                                    QStringLiteral("FondoMostra=#FF0000"), QStringLiteral("Empty="),
                                    QStringLiteral("plx_idi=G")}));
    EXPECT_FALSE(project::ParseProjectFile("a\nb\nASopaW\nVer#8.0@\n").content.themeIndexShift());
}

TEST(ProjectFileReader, AFileTooShortIsRefused)
{
    // The second text stops after the form's name. Three lines are too few, since the version
    // record is expected on the fourth.
    for (const QByteArray &text : {QByteArray(), QByteArray("PLEXON CONFIGURACION\n=======x==x=========\nASopaW\n")}) {
        const project::ProjectFileParse parse = project::ParseProjectFile(text);
        EXPECT_EQ(parse.problem, Problem::TooShort) << text.toStdString();
        EXPECT_TRUE(parse.content.records.isEmpty());
    }
}

// One damaged line never costs the others: a line without "#" is skipped, a
// line that lost its "@" is read as far as it goes, and both are listed.
TEST(ProjectFileReader, DamagedLinesAreListedAndTheRestIsRead)
{
    // Damaged lines are numbered from 1 with the headings counted, so the first line after the
    // version is 5. Text after the last "@", like "lixo", is cut off and the line is listed. In
    // the fourth case the version line lacks its "#" and is skipped, and the unfinished "Y#2"
    // still gives its value, hence 4 and 6.
    const struct
    {
        QByteArray text;
        QStringList records; // name=value
        QList<int> damaged;
    } cases[] = {
        {"a\nb\nASopaW\nVer#10.1@\nEditTitulo sen cancelo@\nX#1@\n",
         {"Ver=10.1", "X=1"},
         {5}},
        {"a\nb\nASopaW\nVer#10.1@\nEditTitulo#sen arroba\nX#1@\n",
         {"Ver=10.1", "EditTitulo=sen arroba", "X=1"},
         {5}},
        {"a\nb\nASopaW\nVer#10.1@\nPanel#a#b#}@lixo\n", {"Ver=10.1", "Panel=a#b#}"}, {5}},
        {"a\nb\nASopaW\nVer10.1\nX#1@\nY#2", {"X=1", "Y=2"}, {4, 6}},
        {"a\nb\nASopaW\nVer#10.1@\nX#1@\n", {"Ver=10.1", "X=1"}, {}},
    };
    for (const auto &c : cases) {
        const project::ProjectFileParse parse = project::ParseProjectFile(c.text);
        // Damage inside a file long enough to read is not a problem of the file as a whole. It
        // shows up just in the list of lines.
        EXPECT_EQ(parse.problem, Problem::None) << c.text.toStdString();
        QStringList records;
        for (const project::ProjectRecord &record : parse.content.records)
            records << record.name + QLatin1Char('=') + record.value;
        EXPECT_EQ(records, c.records) << c.text.toStdString();
        EXPECT_EQ(parse.damagedLines, c.damaged) << c.text.toStdString();
    }
}

} // namespace
