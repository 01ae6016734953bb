// The fixed texts a published page shows the pupil (alternative texts,
// titles, labels, alerts, button captions) are said in the interface language
// of the publication: the page writers name them by key, every key a page
// takes exists, and pages published in Romanian and Italian carry them. That
// no asset holds such a text as written is checked over every asset folder
// by the test support's own check.

#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/activity_types.h"
#include "shell/language.h"
#include "support/archive_listing.h"
#include "support/main_window_fixture.h"
#include "support/samples.h"
#include "support/visible_texts.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// The files of the page kit, the activities and the multimedia pages that
// match patterns, as paths from the source folder.
QStringList pageSources(const QStringList &patterns)
{
    const QString root = testsupport::sourceFolder();
    QStringList files;
    for (const char *folder : {"pagekit", "activities", "pages"}) {
        QDirIterator it(root + QString::fromLatin1(folder), patterns, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next().mid(root.size());
    }
    files.sort();
    return files;
}

// The scripts and pages of every asset folder a publication copies.
QStringList pageAssets()
{
    return testsupport::PublishedAssetFiles().filter(
        QRegularExpression(QStringLiteral(R"(\.(js|htm|html)$)")));
}

QStringList linesOf(const QString &relative)
{
    QFile file(testsupport::sourceFolder() + relative);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(relative);
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

TEST(PageTexts, NoPageWriterWritesAnAttributeTextInWords)
{
    // The writers that build markup in C++ name the pupil's alternative
    // texts and labels by key (PageText) or take the author's.
    static const QRegularExpression attribute(QStringLiteral(
        R"re(\b(?:alt|title|aria-label|placeholder)=(?:\\"[^\\"%]*\p{L}{2}[^\\"%]*\\"|'[^'%"]*\p{L}{2}[^'%"]*'))re"));
    static const QRegularExpression editorSide(QStringLiteral(R"(_(editor|dialog|dialogs)\.cpp$)"));
    QStringList outside;
    for (const QString &writer : pageSources({QStringLiteral("*.cpp")})) {
        if (editorSide.match(writer).hasMatch())
            continue;
        const QStringList lines = linesOf(writer);
        for (int k = 0; k < lines.size(); ++k)
            if (attribute.match(lines[k]).hasMatch())
                outside
                    << QStringLiteral("%1:%2: %3").arg(writer).arg(k + 1).arg(lines[k].trimmed());
    }
    EXPECT_EQ(outside, QStringList());
}

TEST(PageTexts, EveryTextAPageTakesIsAKeyOfTheProgramAndSitsWhereItCanBeEscaped)
{
    QStringList keys;
    for (const QString &key : linesOf(QStringLiteral("data/BaseConfig/parametro.idi")))
        keys << key.trimmed().toUpper();
    static const QRegularExpression marker(QStringLiteral(R"(\{\{text:([A-Za-z0-9_]+)\}\})"));
    // In a script the text is a string of its own or begins or ends one,
    // never inside markup the script builds (it is escaped for a script
    // string, not for HTML).
    static const QRegularExpression inScript(
        QStringLiteral(R"re((['"])[^'"<>]*\{\{text:[A-Za-z0-9_]+\}\}[^'"<>]*\1)re"));
    QStringList wrong;
    int markers = 0;
    // Every key that pattern's first group names in files is a key of the program.
    const auto checkKeys = [&](const QStringList &files, const QRegularExpression &pattern) {
        for (const QString &file : files) {
            const QStringList lines = linesOf(file);
            for (int k = 0; k < lines.size(); ++k) {
                auto matches = pattern.globalMatch(lines[k]);
                while (matches.hasNext()) {
                    ++markers;
                    const QString key = matches.next().captured(1);
                    if (!keys.contains(key.toUpper()))
                        wrong << QStringLiteral("%1:%2: unknown key %3")
                                     .arg(file)
                                     .arg(k + 1)
                                     .arg(key);
                }
                if (file.endsWith(QLatin1String(".js")) &&
                    lines[k].count(QLatin1String("{{text:")) != lines[k].count(inScript))
                    wrong << QStringLiteral("%1:%2: a text inside markup").arg(file).arg(k + 1);
            }
        }
    };
    checkKeys(pageAssets(), marker);
    // The page writers that build markup with such a text name its key.
    checkKeys(pageSources({QStringLiteral("*.cpp")}),
              QRegularExpression(
                  QStringLiteral(R"re(PageText\(QStringLiteral\("([A-Za-z0-9_]+)"\)\))re")));
    EXPECT_EQ(wrong, QStringList());
    EXPECT_GT(markers, 0);
}

class AssetTextInLanguage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        shell::ProgramFolder = m_program.path();
        write("parametro.idi", {"ErroScormAPI", "Numero"});
        // Quotes, a backslash and an end tag, which must not end the string or the script.
        write("english.idi", {"It's \"gone\" \\ </script>", "N\xc2\xba"});
        shell::LoadUiKeys();
        shell::SelectLanguage(QStringLiteral("I"));
    }
    void TearDown() override { shell::SetCurrentLanguage(QString()); }
    void write(const char *file, const QStringList &lines)
    {
        ASSERT_TRUE(testsupport::writeFile(m_program.file(QStringLiteral("BaseConfig/") + file),
                                           (lines.join('\n') + '\n').toUtf8()));
    }
    testsupport::ProgramFolderCopy m_program{testsupport::ProgramFolderCopy::Contents::Interface};
};

TEST_F(AssetTextInLanguage, AScriptTakesTheTextAsAStringLiteral)
{
    const QString scorm = pagekit::AssetText(QStringLiteral(":/pagekit/plexonScorm.js"));
    EXPECT_TRUE(scorm.contains(QStringLiteral("alert('It\\'s \\\"gone\\\" \\\\ <\\/script>')")))
        << qPrintable(scorm.section(QStringLiteral("alert("), 1, 1).left(80));
    EXPECT_FALSE(scorm.contains(QLatin1String("{{text:")));
    // Filled templates take the texts too.
    const QString report = pagekit::AssetText(QStringLiteral(":/pagekit/avalia.js"));
    EXPECT_TRUE(report.contains(QStringLiteral("'N\u00ba'")));
    EXPECT_FALSE(report.contains(QLatin1String("{{text:")));
}

// Where a type shows a fixed text: the type, the mode that writes the script
// or page holding it, its key, and the words the page once held in its place.
struct Shown
{
    const char *type;
    const char *mode;
    const char *key;
    const char *fixed;
};
const Shown shownTexts[] = {
    {"CARTOS", "publica", "AltReproducir", "alt: 'Play'"},
    {"ORDENAR", "publica", "AltReproducir", "alt: 'Play'"},
    {"SELIMA", "publica", "AltReproducir", "alt: 'Play'"},
    {"CONSTRUPAL", "publica", "AltReproducir", "'alt': 'Play'"},
    {"DITADO", "publica", "AltSon", "alt: 'Sound'"},
    {"AFORCADO", "publica", "AltSon", "alt: 'Sound'"},
    {"COLOREA", "publica", "ImaxeParaPintar", "Image to paint"},
    {"CALCULADORA", "publica", "CalcModoAuto", "Automatic mode"},
    {"CALCULADORA", "publica", "CalcMemoria", "'Memory'"},
    {"MCALCU", "publica", "CalcGrados", "Angle units in grads"},
    {"MCALCU", "publica", "CalcMemoria", "title=\"Memory\""},
    {"MPANORAMA", "publica", "PanoPunto", "aria-label=\\\"point "},
    {"MBLOCKLY", "publica", "CaracteresNonValidos", "Invalid characters"},
    {"CARTOS", "scorm", "ErroScormAPI", "Error API not found"},
    {"SOPA", "moodle", "ErroGardarDatos", "Error guardando datos"},
    {"ENCRUCILLADOS", "moodle", "ErroGardarDatos", "Error guardando datos"},
    {"MEMORIA", "moodle", "ErroGardarDatos", "Error guardando datos"},
    {"MEMORIA", "moodle", "Numero", "'N\\u00BA'"},
    {"RELOXOS", "publica", "ReloxoFondo", "clock back"},
    {"LINEAS", "publica", "EixosCoordenadas", "Coordinate axes"},
    // The gallery's full view names its buttons as the author named them.
    {"MGALERIA", "publica", nullptr, "\"Close\", true"},
};

class PublishedInLanguage : public testsupport::MainWindowFixture
{
protected:
    // Every text file the type's sample publishes in mode, joined.
    QString published(const char *code, const char *mode, const QString &name)
    {
        const shell::TypeDescriptor &type = *shell::FindActivityType(QString::fromLatin1(code));
        shell::ProjectSaved = 1;
        choose(type.menuItem);
        formkit::Form *editor = m_window->currentEditor();
        const testsupport::SampleFill *fill = testsupport::SampleFor(QString::fromLatin1(code));
        EXPECT_TRUE(editor && fill) << code;
        if (!editor || !fill)
            return {};
        (*fill)(*editor, QStringLiteral("Ola"));
        const QString site = outside(QStringLiteral("site/"));
        QDir().mkpath(site);
        editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(site);
        editor->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(name);
        const QString zip = outside(name + QStringLiteral(".zip"));
        {
            testsupport::DialogScript script;
            if (QLatin1String(mode) != QLatin1String("publica"))
                script->answerFile(zip, QStringLiteral("GardaZIP"));
            shell::OperationsOf(type).generatePages(
                *editor, testsupport::ModeNamed(QString::fromLatin1(mode)),
                type.generateTakesSiteFlag);
        }
        const QString folder = site + name + QLatin1Char('/');
        if (QFileInfo::exists(zip))
            testsupport::unpack(zip, folder);
        QString all;
        for (const QByteArray &bytes : testsupport::fileBytesBelow(folder))
            all += QString::fromUtf8(bytes);
        EXPECT_FALSE(all.isEmpty()) << code << " " << mode;
        return all;
    }

    void expectEveryTextIn(const char *menuItem)
    {
        choose(menuItem);
        int n = 0;
        for (const Shown &shown : shownTexts) {
            const QString page = published(shown.type, shown.mode, QStringLiteral("p%1").arg(++n));
            if (shown.key) {
                const QString text = shell::UiText(QString::fromLatin1(shown.key));
                ASSERT_FALSE(text.isEmpty()) << shown.key;
                EXPECT_TRUE(page.contains(pagekit::ScriptString(text)) ||
                            page.contains(pagekit::XmlText(text)))
                    << menuItem << " " << shown.type << " " << shown.key << ": "
                    << qPrintable(text);
            }
            EXPECT_FALSE(page.contains(QString::fromUtf8(shown.fixed)))
                << menuItem << " " << shown.type << ": " << shown.fixed;
        }
        EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList());
    }
};

TEST_F(PublishedInLanguage, RomanianPagesSayTheirFixedTextsInRomanian)
{
    expectEveryTextIn("Rumano");
    EXPECT_EQ(shell::UiText(QStringLiteral("AltReproducir")), QStringLiteral("Red\u0103"));
}

TEST_F(PublishedInLanguage, ItalianPagesSayTheirFixedTextsInItalian)
{
    expectEveryTextIn("Italiano");
    EXPECT_EQ(shell::UiText(QStringLiteral("AltSon")), QStringLiteral("Suono"));
}

} // namespace
