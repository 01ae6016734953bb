/*
 * Builds SCORM manifests from the course fields of a form and checks them as text and as XML. Each
 * test first sets the fields through the fixture's edit, then hands the form and a page name to
 * ScormManifestLines, whose lines are compared with a golden file, searched for defaults or parsed
 * back with QXmlStreamReader. The last test needs no form: it checks the table of language codes
 * alone.
 */
#include "fixture.h"
#include "pagekit/scorm_manifest.h"
#include "support/golden.h"

#include <QXmlStreamReader>

using namespace pagekit;
using pagekittest::PageKitTest;

namespace {

bool WellFormed(const QStringList &lines)
{
    QXmlStreamReader reader(lines.join('\n'));
    // atEnd also turns true at the first error, so the loop ends on broken XML too and hasError
    // tells the two endings apart.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

TEST_F(PageKitTest, ManifestOfAFilledScormTab)
{
    edit("ID_Curso", "PLX16122026221000");
    edit("Version_curso", "3");
    edit("Tit_Curso", "Animals");
    edit("Descri_curso", "Find the animals");
    edit("Clave_Curso", "zoo");
    edit("SCORMContenedor", "Unit 1");
    edit("SCORMActividade", "Word search");
    shell::SetCurrentLanguage("G");
    const QStringList lines = ScormManifestLines(*m_form, "animals");
    EXPECT_EQ(lines.size(), 58);
    EXPECT_TRUE(WellFormed(lines));
    testsupport::ExpectGolden("imsmanifest_filled.xml", lines);
}

// With the ID empty and the other fields given no text, the page name "sopa1" serves as title and
// as file name.
TEST_F(PageKitTest, ManifestDefaultsForAnUntouchedTab)
{
    edit("ID_Curso", "");
    for (const char *name : {"Version_curso", "Tit_Curso", "Descri_curso", "Clave_Curso",
                             "SCORMContenedor", "SCORMActividade"})
        edit(name);
    const QStringList lines = ScormManifestLines(*m_form, "sopa1");
    const QString text = lines.join('\n');
    EXPECT_TRUE(text.contains("<manifest identifier=\"PLX123456789\" version=\"1\""));
    EXPECT_TRUE(text.contains("identifier=\"Plexon_PLX123456789C01A01\""));
    EXPECT_TRUE(text.contains("<langstring>sopa1</langstring>"));
    EXPECT_TRUE(text.contains("<title> Activity</title>")) << "the \"1.-\" is removed";
    EXPECT_TRUE(text.contains("<title>sopa1.htm</title>"));
    EXPECT_TRUE(text.contains("<langstring xml:lang=\"en\"></langstring>"));
    EXPECT_TRUE(text.contains("href=\"sopa1.htm\"  adlcp:scormtype=\"sco\">"));
    EXPECT_TRUE(WellFormed(lines));
}

// Text must come back from the parser as typed, but identifiers are rewritten: in "9 a&b<c" the
// blank, & and < each become _, and ID_ goes in front because an XML identifier cannot start with
// a digit.
TEST_F(PageKitTest, ManifestStaysWellFormedWithMarkupInEveryField)
{
    edit("ID_Curso", "9 a&b<c");
    edit("Version_curso", "1\"2");
    edit("Tit_Curso", "Tom & Jerry's <b>");
    edit("Descri_curso", "a < b > c");
    edit("Clave_Curso", "\"q\"");
    edit("SCORMContenedor", "R&D");
    edit("SCORMActividade", "x</title>");
    const QStringList lines = ScormManifestLines(*m_form, "page");
    ASSERT_TRUE(WellFormed(lines)) << lines.join('\n').toStdString();
    QXmlStreamReader reader(lines.join('\n'));
    QString firstLangstring;
    // readNextStartElement also returns false at a closing tag, so atEnd decides when to stop and
    // the check below skips what is not an opening tag.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("manifest")) {
            EXPECT_EQ(reader.attributes().value("identifier"), QLatin1String("ID_9_a_b_c"));
            EXPECT_EQ(reader.attributes().value("version"), QLatin1String("1\"2"));
        } else if (reader.name() == QLatin1String("item")) {
            EXPECT_EQ(reader.attributes().value("identifier"),
                      QLatin1String("Plexon_ID_9_a_b_cC01A01"));
        } else if (reader.name() == QLatin1String("langstring") && firstLangstring.isNull()) {
            firstLangstring = reader.readElementText();
        }
    }
    EXPECT_EQ(firstLangstring, "Tom & Jerry's <b>");
}

TEST(ManifestLang, CodesDifferFromThePageLanguage)
{
    const struct
    {
        const char *letter;
        const char *code;
    } cases[] = {{"G", "ga"},    {"L", "es"}, {"S", "es"}, {"T", "es"},
                 {"B", "pt-BR"}, {"I", "en"}, {"", "es"},  {"Z", "es"}};
    for (const auto &c : cases)
        EXPECT_EQ(ManifestLangCode(c.letter), c.code) << c.letter;
}
