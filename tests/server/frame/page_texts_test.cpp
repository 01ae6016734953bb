// What pupils see of a published server page starts in the teacher's language: every text field
// of a server page's editor that starts with words starts from a text key, and a site published
// in Romanian (or Russian) shows those texts in that language.
#include "../comentarios/server_page_fixture.h"
#include "server/frame/editor_rows.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QRegularExpression>
#include <map>
#include <set>

namespace {

using servertest::readText;

class PageTextsTest : public servertest::ServerPageFixture
{
protected:
    // The text fields an author may change of a new editor of code, by name: their start texts
    // and the keys they start from.
    struct Start
    {
        QString text;
        QString key;
    };
    std::map<QString, Start> starts(const QString &code)
    {
        newActivity(code.toLatin1().constData());
        std::map<QString, Start> found;
        for (const formkit::Component &component : m_editor->components())
            if (component.kind == formkit::Kind::Edit)
                if (auto *edit = qobject_cast<QLineEdit *>(component.object.data());
                    edit && !edit->isReadOnly())
                    found[component.name] = {edit->text(), server::PageTextKey(edit)};
        return found;
    }
};

TEST_F(PageTextsTest, EveryTextAServerPageStartsWithComesFromTheLanguageFiles)
{
    // Words alike in English and Romanian that no key gave: a literal of the editor's.
    const QRegularExpression words(QStringLiteral("[A-Za-z]{2,}"));
    QStringList literals;
    int types = 0;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes()) {
        if (type.family != shell::TypeFamily::Server && type.family != shell::TypeFamily::Site)
            continue;
        ++types;
        const QString code = type.codeText();
        shell::ChooseLanguage(QStringLiteral("E"));
        const std::map<QString, Start> english = starts(code);
        shell::ChooseLanguage(QStringLiteral("U"));
        const std::map<QString, Start> romanian = starts(code);
        for (const auto &[name, start] : english) {
            const auto there = romanian.find(name);
            const bool fixed = start.key.isEmpty() && there != romanian.end() &&
                               there->second.text == start.text &&
                               words.match(start.text).hasMatch() &&
                               !start.text.startsWith(QLatin1Char('$'));
            if (fixed)
                literals << code + QLatin1Char(' ') + name + QStringLiteral(": ") + start.text;
        }
    }
    EXPECT_EQ(types, 14);
    EXPECT_TRUE(literals.isEmpty()) << literals.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PageTextsTest, ASiteMadeInRomanianOrRussianShowsItsPupilsTextsInThatLanguage)
{
    // english: the texts of another language (or a fixed text of one) the site must not show.
    const struct
    {
        const char *letter;
        const char *code;
        const char *script;
        std::vector<const char *> shown;
        std::vector<const char *> english;
        std::vector<const char *> ticked = {}; // boxes ticked before publishing
    } cases[] = {
        {"U",
         "TIMELINE",
         "js/plexonTimeLine.js",
         {"Salvați acest eveniment?", "Ștergeți acest eveniment?", "Ecran complet"},
         {"Save word?", "Delete word?", "Full screen"}},
        {"U",
         "COMENTARIOS",
         "js/plexonComentarios.js",
         {"Schimbați avatarul?", "Trebuie să încărcați un fișier.",
          "Trebuie să încărcați o imagine JPEG.", "Scrieți aici", "Ecran complet"},
         {"Change avatar?", "You must upload", "Write here", "Full screen"}},
        {"R",
         "COMENTARIOS",
         "js/plexonComentarios.js",
         {"Сменить аватар?", "Нужно загрузить файл.", "Пишите здесь"},
         {"Change avatar?", "You must upload", "Write here", "Full screen"}},
        // The timeline's, the file exchange's and the poster's own scripts and server pages, and
        // the texts their editors start with.
        {"U",
         "TIMELINE",
         "php/introDatos.php",
         {"Lucrările elevilor", "Lucrări adăugate", "Trebuie să introduceți un an.",
          "Trebuie să introduceți cel puțin un titlu.", "\"Număr!\"", "Fotografie nevalidă",
          "fișierul nu a putut fi creat", "Există o eroare în dosarul imaginilor!",
          "</span>Adaugă</a>", "</span>Reîncarcă</a>", "\"Nr.\""},
         {"Students' work", "Jobs added", "You must type a year", "Number!", "Como mínimo",
          "Foto no válida", "non se pudo", "image directory", "Engadir", "Recargar", "\"Nº\""}},
        {"U",
         "XARQUIVOS",
         "js/plexonFileManager.js",
         {"Fișierul este prea mare", "Tip de fișier nepermis",
          "Dimensiunea dosarului a fost depășită", "Trebuie să scrieți un nume",
          "Plasați aici fișierele de încărcat", "Numărul maxim de fișiere", "Salvați fișierele",
          "alt=\"Dosar deschis\" longdesc=\"Imaginea unui dosar deschis\"", "\"Dosar deschis\"",
          "\"Imaginea unui dosar deschis\"", "\"Se încarcă...\"", "\"Începe\"", "\"Oprire\"",
          "Fișierul: xxx nu există", "Fișierul: xxx nu poate fi descărcat", "<!--3Elevi-->"},
         {"File too large", "File type not allowed", "Folder size exceeded",
          "You must write a name", "Drop files to upload", "Maximum number of files", "Save files",
          "Carpeta aberta", "arpeta abierta", ">Start ", ">Stop ", "El archivo", "No Puede",
          "No existe", "Students"},
         {"HaiGravadora"}},
        {"U",
         "POSTER",
         "js/plexonPoster.js",
         {"Nu aveți acces la acest poster", "Adăugați text", "Adăugați o imagine",
          "Operațiune nepermisă", "editează acest obiect", "Tip de fișier nepermis", "Transparență",
          "bold:\"A\"", "italic:\"C\"", "\"left\":\"La stânga\"",
          "\"no-repeat\":\"Fără repetare\""},
         {"You do not have access", "Add text", "Add image", "Transaction not allowed",
          "is editing this object", "File type not allowed", "Transparency", "<b>N: </b>",
          "title=\"Hide\""}},
        {"L",
         "POSTER",
         "js/plexonPoster.js",
         {"Non hai accesso a questo poster", "Aggiungi un testo", "Operazione non consentita",
          "sta modificando questo oggetto", "Tipo di file non consentito", "Trasparenza",
          "Audio - video", "bold:\"G\"", "italic:\"C\"", "\"justify\":\"Giustificato\""},
         {"You do not have access", "Add text", "Transaction not allowed", "is editing this object",
          "File type not allowed", "Transparency", "<b>N: </b>", "title=\"Hide\""}},
        // What the pages' own scripts and PHP show or write: the chat's lines of coming and
        // going, the messenger's group and closed session, the recorder's buttons and headings.
        {"U",
         "CHAT",
         "index.php",
         {"a intrat în cameră.", "a ieșit din cameră.", "a revenit în cameră.",
          "Browserul nu acceptă AJAX"},
         {"ha ingresado", "ha salido", "ha reingresado", "AJAX not"}},
        {"U",
         "MESSENGER",
         "js/plexonMessenger.js",
         {"group: 'Grup'", "Sesiune închisă, nu uitați să închideți browserul", "zz/ll/aaaa"},
         {"Grupo", "Sesión pechada", "dd/mm/aaaa"}},
        {"L",
         "GRAVADORA",
         "js/plexonGravadora.js",
         {"media: \"Multimedia\"", "start: \"Inizia\"", "stop: \"Ferma\"", "downloadLink: \"Scarica\"",
          "link: \"Collegamento\""},
         {"'Media'", "Start \\uD83D", "Stop \\u2B1B", ">Download<", "'Cancelar'", ".text('link')"}},
    };
    int made = 0;
    for (const auto &c : cases) {
        shell::ChooseLanguage(QString::fromLatin1(c.letter));
        newActivity(c.code);
        // A users site with one pupil: a poster gives each of its users a board.
        testsupport::writeFile(useUsersFolder() + QStringLiteral("/aula.php"),
                               "<?php\n$slogin_user[0]=\"ana\";\n$slogin_name[0]=\"Ana\";\n"
                               "$slogin_curs[0]=\"1A\";\n$slogin_grup[0]=\"A\";\n"
                               "$slogin_profe[0]=\"p\";\n?>\n");
        for (const char *box : c.ticked)
            field<QCheckBox>(box)->setChecked(true);
        const QString site = publish(c.code, QStringLiteral("sitio%1").arg(++made));
        shell::ChooseLanguage(QStringLiteral("G"));
        QString page;
        QDirIterator files(
            site, {QStringLiteral("*.js"), QStringLiteral("*.php"), QStringLiteral("*.html")},
            QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            page += readText(files.next());
        ASSERT_FALSE(page.isEmpty()) << c.code;
        for (const char *text : c.shown)
            EXPECT_TRUE(page.contains(QString::fromUtf8(text)))
                << c.letter << ' ' << c.code << ' ' << text;
        for (const char *text : c.english)
            EXPECT_FALSE(page.contains(QString::fromUtf8(text)))
                << c.letter << ' ' << c.code << ' ' << text;
    }
}

// The words a site's own scripts and server pages show its pupils come from the publication
// (filled in from the interface language or the editor's fields), never written into the files:
// no literal alt, title, placeholder, long description or label with words, no alert or
// question of a fixed text, no fixed words between tags, no fixed sentence a server page answers.
TEST_F(PageTextsTest, TheSitesOwnScriptsAndServerPagesCarryNoWordsOfOneLanguage)
{
    const QRegularExpression fixed[] = {
        QRegularExpression(QStringLiteral(
            R"re(\b(alt|title|placeholder|longdesc|aria-label)=\\?["'](?![^"']*://)[^"'{<\\+]*[A-Za-z]{2,}[^"'\\+]*\\?["'])re")),
        QRegularExpression(QStringLiteral(R"re(\b(alert|confirm)\(\s*['"])re")),
        QRegularExpression(QStringLiteral(R"re(>[^<>{}'"+()=;]*[A-Za-z]{3,}[^<>{}'"+()=;]*</)re")),
        QRegularExpression(
            QStringLiteral(R"re(\b(plx_text|echo)\s*\(?\s*['"][^'"]*[A-Za-z]{2,} [^'"]*['"])re")),
    };
    QStringList found;
    int files = 0;
    for (const char *folder :
         {":/server/poster", ":/server/poster/board", ":/server/timeline", ":/server/xarquivos"}) {
        QDirIterator assets(
            QString::fromLatin1(folder),
            {QStringLiteral("*.js"), QStringLiteral("*.php"), QStringLiteral("*.html")},
            QDir::Files);
        while (assets.hasNext()) {
            const QString path = assets.next();
            ++files;
            const QStringList lines = readText(path).split(QLatin1Char('\n'));
            for (qsizetype n = 0; n < lines.size(); ++n)
                for (const QRegularExpression &pattern : fixed)
                    if (const auto match = pattern.match(lines[n]); match.hasMatch())
                        found << path + QLatin1Char(':') + QString::number(n + 1) +
                                     QStringLiteral(": ") + match.captured(0);
        }
    }
    EXPECT_GT(files, 20);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// A project keeps the texts it was saved with: reopened from another language (opening takes
// the project's language) and then shown in other languages, a text that was still the start
// text of the language it was made in stays in that language, as does a text the author typed.
TEST_F(PageTextsTest, AReopenedProjectKeepsItsTextsInTheLanguageItWasSavedWith)
{
    const struct
    {
        const char *code;
        const char *started; // left as it started
        const char *typed;   // typed by the author
    } cases[] = {
        {"XARQUIVOS", "Edit13", "newName"},
        {"USUARIOS", "Edit8", "userTitle"},
        {"POSTER", "Edit2", "Edit14"},
        {"TIMELINE", "textoProfe", "Edit1"},
        {"FORMULARIO", "e_editar", "e_pantalla"},
        {"MESSENGER", "avatar3", "avatar1"},
        {"PAQUETE", "txtVolverVer", "MensaUserGoTo"},
        {"EWMENU", "textoTitulo", "MensaUserGoTo"},
    };
    const QString typed = QStringLiteral("Scris de profesoară");
    for (const auto &c : cases) {
        shell::ChooseLanguage(QStringLiteral("U"));
        newActivity(c.code);
        const QString started = field(c.started)->text();
        ASSERT_FALSE(started.isEmpty()) << c.code;
        field(c.typed)->setText(typed);
        const QString path = outside(QStringLiteral("%1.plx").arg(QLatin1String(c.code)));
        {
            // Saved as: every case asks for its own file.
            testsupport::DialogScript script;
            script->answerFile(path, QStringLiteral("Gravar"));
            shell::OperationsOf(*shell::FindActivityType(QString::fromLatin1(c.code)))
                .saveProjectMedia(*m_editor, path);
        }
        ASSERT_TRUE(QFileInfo::exists(path)) << c.code;
        closeEditor();
        shell::ChooseLanguage(QStringLiteral("L"));
        {
            testsupport::DialogScript script;
            project::OpenProject(path);
        }
        ASSERT_TRUE(m_editor) << c.code;
        for (const char *letter : {"L", "I"}) {
            shell::ChooseLanguage(QString::fromLatin1(letter));
            // Else the case could not tell a kept text from one started again.
            ASSERT_NE(shell::UiText(server::PageTextKey(field(c.started))), started) << c.code;
            EXPECT_EQ(field(c.started)->text(), started) << c.code << ' ' << letter;
            EXPECT_EQ(field(c.typed)->text(), typed) << c.code << ' ' << letter;
        }
        closeEditor();
    }
}

// The asset folders of the published pages whose texts follow the interface language: the server
// types', the shared login pages', the package's and the web space's.
const char *const TranslatedAssetFolders[] = {
    "server/chat/assets",      "server/comentarios/assets", "server/formulario/assets",
    "server/gravadora/assets", "server/messenger/assets",   "server/polaroid2/assets",
    "server/sticky/assets",    "server/wall/assets",        "server/usuarios/assets",
    "server/frame/assets",     "packages/paquete/assets",   "webspace/ewmenu/assets",
};

// Words an asset still carries as they are, by file and text, with why no key gives them. A
// text routed through the language files must leave this list.
const std::set<std::pair<QString, QString>> &fixedInAssets()
{
    static const QString users = QStringLiteral("server/usuarios/assets/login_lib.php");
    static const std::set<std::pair<QString, QString>> texts{
        // The lines of the users site's own log, which only the program's log reader shows.
        {users, QStringLiteral("Inicio de sesión fállido para")},
        {users, QStringLiteral("nombres que no están en la lista")},
        // A line of the web server's error log.
        {QStringLiteral("server/frame/assets/plexonGuard.php"),
         QStringLiteral("change is written over it")},
        // The answer to a picture that is not a JPEG, which neither page reads: each checks the
        // file's kind before it sends it, in words of the interface language.
        {QStringLiteral("server/comentarios/assets/plexonAjax.php"), QStringLiteral("Foto non válida")},
        {QStringLiteral("server/messenger/assets/plexonMessenger.php"),
         QStringLiteral("Foto non válida")},
    };
    return texts;
}

// The texts in words a page's script, PHP or HTML shows as written in the asset: what alerts,
// titles, labels, placeholders and the text of an element carry, what a script writes into the
// page, and any literal of two words or more that no code reads as a name (events, classes,
// positions). Comments, placeholders filled at publication and PHP echoed values are no texts.
QStringList visibleLiterals(const QString &source, bool php = false)
{
    static const QRegularExpression comment(QStringLiteral(R"(^\s*(//|/?\*|#))"));
    static const QRegularExpression tail(QStringLiteral(R"((?<![:"'\\])//\s.*$)"));
    static const QRegularExpression literal(QStringLiteral(R"((["'])((?:\\.|(?!\1).)*)\1)"));
    static const QRegularExpression prose(
        QStringLiteral(R"(^\s*\p{L}{2,}[\p{L},]*(\s+\p{L}[\p{L},]*)+\s*[.!?:]?\s*$)"));
    static const QRegularExpression capitalised(QStringLiteral(R"(^\p{Lu}\p{Ll}{2,}$)"));
    static const QRegularExpression shownCall(QStringLiteral(
        R"((?:alert|confirm|prompt|plxSay|\.text|\.html|\.val|\.textContent\s*=|\.innerHTML\s*=|\.title\s*=|\.placeholder\s*=)\s*\(?\s*(?:[^;"']*\?[^;"':]*:\s*)?(["'])((?:\\.|(?!\1).)*)\1)"));
    static const QRegularExpression attribute(QStringLiteral(
        R"((?:\b(?:title|alt|placeholder|aria-label|value)\s*=\s*\\?|\.attr\(\s*["'](?:title|alt|placeholder|aria-label|value)["']\s*,\s*)(["'])([^"'{}<]*)\1)"));
    static const QRegularExpression element(QStringLiteral(R"(>([^<>{}()=;$&?+"']*\p{L}{2,}[^<>{}()=;$&?+"']*)<(?!\?))"));
    static const QRegularExpression technical(QStringLiteral(
        R"(\.(?:on|off|one|trigger|addClass|removeClass|toggleClass|hasClass|find|closest|is)\(|console\.|error_log\(|\brel["']?\s*[:=,]\s*|(?:my|at|of)\s*:|class(?:Name)?\s*=?$|===?\s*$|!==?\s*$|case\s*$|\[\s*$)"));
    static const QRegularExpression words(QStringLiteral(R"(\p{L}{2,})"));
    static const QRegularExpression camelCase(QStringLiteral(R"(\p{Ll}\p{Lu})"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression escapes(QStringLiteral(R"(\\u[0-9A-Fa-f]{4})"));
    static const QRegularExpression position(
        QStringLiteral(R"(^(top|bottom|left|right|center)( (top|bottom|left|right|center))*$)"));
    QStringList found;
    const auto keep = [&](const QString &text) {
        const QString t = text.trimmed();
        if (words.match(QString(t).remove(escapes)).hasMatch() && !position.match(t).hasMatch() &&
            !t.startsWith(QStringLiteral("{{")) && !found.contains(t))
            found << t;
    };
    bool inBlock = false;
    for (QString line : source.split(QLatin1Char('\n'))) {
        if (inBlock) {
            if (!line.contains(QStringLiteral("*/")))
                continue;
            line = line.mid(line.indexOf(QStringLiteral("*/")) + 2);
            inBlock = false;
        }
        if (line.trimmed().startsWith(QStringLiteral("/*")) && !line.contains(QStringLiteral("*/"))) {
            inBlock = true;
            continue;
        }
        if (comment.match(line).hasMatch())
            continue;
        line.remove(tail);
        for (auto m = shownCall.globalMatch(line); m.hasNext();)
            keep(m.next().captured(2).remove(tags));
        for (auto m = attribute.globalMatch(line); m.hasNext();)
            keep(m.next().captured(2));
        for (auto m = element.globalMatch(line); m.hasNext();)
            keep(m.next().captured(1));
        for (auto m = literal.globalMatch(line); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            const QString text = match.captured(2);
            const QString before = line.left(match.capturedStart()).trimmed();
            if (technical.match(before).hasMatch())
                continue;
            const bool camel = camelCase.match(text).hasMatch();
            if ((prose.match(text).hasMatch() && !camel) ||
                (!php && capitalised.match(text).hasMatch() && !before.endsWith(QLatin1Char('[')) &&
                 !before.endsWith(QStringLiteral("=>")) && !before.endsWith(QLatin1Char('(')) &&
                 !text.startsWith(QStringLiteral("Username"))))
                keep(text);
        }
    }
    return found;
}

TEST(PageAssetTexts, NoAssetOfAPublishedPageShowsWordsThatNoKeyGave)
{
    const QString root = QDir::cleanPath(testsupport::SourceFolderOf() + QStringLiteral("/../../.."));
    QStringList literals, listedButGone;
    std::set<std::pair<QString, QString>> seen;
    int files = 0;
    for (const char *folder : TranslatedAssetFolders) {
        QDirIterator it(root + QLatin1Char('/') + QString::fromLatin1(folder),
                        {QStringLiteral("*.js"), QStringLiteral("*.php"), QStringLiteral("*.html"),
                         QStringLiteral("*.htm")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            ++files;
            const QString name = QDir(root).relativeFilePath(path);
            const bool php = path.endsWith(QStringLiteral(".php"));
            for (const QString &text : visibleLiterals(readText(path), php)) {
                seen.emplace(name, text);
                if (!fixedInAssets().count({name, text}))
                    literals << name + QStringLiteral(": ") + text;
            }
        }
    }
    for (const auto &entry : fixedInAssets())
        if (!seen.count(entry))
            listedButGone << entry.first + QStringLiteral(": ") + entry.second;
    EXPECT_GT(files, 40);
    EXPECT_TRUE(literals.isEmpty()) << "texts that no key gives:\n"
                                    << literals.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(listedButGone.isEmpty()) << "take them off the list of fixed texts:\n"
                                         << listedButGone.join(QLatin1Char('\n')).toStdString();
}

TEST(PageAssetTexts, TheScanFindsWhatAPupilWouldSee)
{
    // One line of each kind the scan must catch, and lines of code it must leave alone.
    const QString source = QStringLiteral(
        "alert(\"Error guardando datos: \" + e);\n"
        "$('<p></p>').text('Grupo');\n"
        "x.attr('placeholder', 'dd/mm/aaaa');\n"
        "var s = '<a href=\"#\">Download</a>';\n"
        "say(ok ? texts.done : \"Error\");\n"
        "escribir(chat_system($u . \" ha salido de la sala.\"));\n"
        "box.append(recButton('c', 'E', 'butfont butLe red', 'Cancelar'));\n"
        "// A comment in words, never shown.\n"
        "$('#a').on('touchstart click', go);\n"
        "if (answer.status === 'Error') return;\n"
        "plx_json(['status' => 'Error']);\n"
        "$x = $_SESSION[\"Username\"];\n"
        "title=\"{{SEND_TITLE}}\"\n");
    const QStringList expected{QStringLiteral("Error guardando datos:"), QStringLiteral("Grupo"),
                               QStringLiteral("dd/mm/aaaa"),             QStringLiteral("Download"),
                               QStringLiteral("Error"),                  QStringLiteral("ha salido de la sala."),
                               QStringLiteral("Cancelar")};
    QStringList found = visibleLiterals(source);
    QStringList sortedExpected = expected;
    found.sort();
    sortedExpected.sort();
    EXPECT_EQ(found, sortedExpected);
}

} // namespace
