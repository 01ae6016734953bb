// What pupils see of a published server page starts in the teacher's language: every text field
// of a server page's editor that starts with words starts from a text key, and a site published
// in Romanian (or Russian) shows those texts in that language.
#include "../comentarios/server_page_fixture.h"
#include "server/frame/editor_rows.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <map>
#include <set>

namespace {

using servertest::readText;

// The fields whose page default is still one fixed text in every language, by type and name.
// A field routed through the language files must leave this list.
const std::set<std::pair<QString, QString>> &stillFixed()
{
    static const std::set<std::pair<QString, QString>> fields = [] {
        const char *const table[][2] = {
            {"XARQUIVOS", "Edit13"},
            {"XARQUIVOS", "Edit17"},
            {"XARQUIVOS", "Edit10"},
            {"XARQUIVOS", "Edit11"},
            {"XARQUIVOS", "Edit12"},
            {"XARQUIVOS", "newName"},
            {"XARQUIVOS", "newNameM"},
            {"XARQUIVOS", "Edit4"},
            {"XARQUIVOS", "Edit19"},
            {"XARQUIVOS", "Edit29"},
            {"XARQUIVOS", "Edit31"},
            {"XARQUIVOS", "Edit32"},
            {"XARQUIVOS", "Edit20"},
            {"XARQUIVOS", "Edit24"},
            {"USUARIOS", "Edit8"},
            {"USUARIOS", "userTitle"},
            {"USUARIOS", "PasswordTitle"},
            {"POSTER", "Edit14"},
            {"POSTER", "Edit2"},
            {"POSTER", "Edit3"},
            {"POSTER", "Edit4"},
            {"POSTER", "Edit5"},
            {"POSTER", "Edit6"},
            {"POSTER", "Edit7"},
            {"POSTER", "Edit1"},
            {"POSTER", "Edit8"},
            {"POSTER", "Edit17"},
            {"POSTER", "Edit22"},
            {"POSTER", "sombra"},
            {"POSTER", "transparencia"},
            {"POSTER", "borde"},
            {"POSTER", "transparente"},
            {"POSTER", "original"},
            {"POSTER", "thumb"},
            {"POSTER", "multimedia"},
            {"POSTER", "embedCode"},
            {"TIMELINE", "textoProfe"},
            {"TIMELINE", "editTraballos"},
            {"TIMELINE", "editData"},
            {"TIMELINE", "editDescri"},
            {"TIMELINE", "Edit10"},
            {"TIMELINE", "Edit29"},
            {"TIMELINE", "Edit1"},
            {"FORMULARIO", "e_editar"},
            {"MESSENGER", "avatar1"},
            {"PAQUETE", "MensaUserGoTo"},
            {"PAQUETE", "txtVolverVer"},
            {"EWMENU", "textoTitulo"},
            {"EWMENU", "MensaUserGoTo"},
            {"DESKTOP", "txtCoordinador"},
            {"DESKTOP", "sesionTitulo"},
            {"DESKTOP", "sesionPregunta"},
            {"DESKTOP", "txtPersonalData"},
            {"DESKTOP", "txtBPD"},
            {"DESKTOP", "ph_nomecompleto"},
            {"DESKTOP", "ph_01contrasinal"},
            {"DESKTOP", "okUsu"},
            {"DESKTOP", "alertUsu1"},
            {"DESKTOP", "alertUsu2"},
            {"DESKTOP", "okUsu1"},
            {"DESKTOP", "okUsu2"},
            {"DESKTOP", "erAlldata"},
            {"DESKTOP", "pwd_inicio"},
            {"DESKTOP", "pwd_l"},
            {"DESKTOP", "pwd_n"},
            {"DESKTOP", "pwd_c"},
            {"DESKTOP", "pwd_le"},
            {"DESKTOP", "txtUp4"},
            {"DESKTOP", "txtUp5"},
            {"DESKTOP", "txtUp6"},
            {"DESKTOP", "txtUp7"},
            {"DESKTOP", "txtUp8"},
            {"DESKTOP", "txtUp9"},
            {"DESKTOP", "txtUp11"},
            {"DESKTOP", "txtUp12"},
            {"DESKTOP", "txtUp10"},
            {"DESKTOP", "txtUp13"},
            {"DESKTOP", "txtUp14"},
            {"DESKTOP", "sesionClose3"},
            {"DESKTOP", "sesionAceptar3"},
            {"DESKTOP", "txtConfig"},
            {"DESKTOP", "linkSetUp"},
            {"DESKTOP", "txturl"},
            {"DESKTOP", "txtUpload"},
            {"DESKTOP", "txtup1"},
            {"DESKTOP", "txtUp2"},
            {"DESKTOP", "txtUp3"},
            {"DESKTOP", "txtMiniatura1"},
            {"DESKTOP", "txtMiniatura3"},
            {"DESKTOP", "txtMiniatura4"},
            {"DESKTOP", "txtInvalidURL"},
            {"DESKTOP", "txtad"},
            {"DESKTOP", "txtmenu"},
            {"DESKTOP", "itemNota3"},
            {"DESKTOP", "sesionClose1"},
            {"DESKTOP", "sesionAceptar1"},
            {"DESKTOP", "Edit23"},
            {"DESKTOP", "Edit27"},
            {"DESKTOP", "borrarText1"},
            {"DESKTOP", "borrarText2"},
            {"DESKTOP", "sesionClose2"},
            {"DESKTOP", "sesionAceptar2"},
        };
        std::set<std::pair<QString, QString>> all;
        for (const auto &[code, name] : table)
            all.emplace(QString::fromLatin1(code), QString::fromLatin1(name));
        return all;
    }();
    return fields;
}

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
    QStringList literals, listedButKeyed;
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
            const bool listed = stillFixed().count({code, name}) > 0;
            const auto there = romanian.find(name);
            const bool fixed = start.key.isEmpty() && there != romanian.end() &&
                               there->second.text == start.text &&
                               words.match(start.text).hasMatch() &&
                               !start.text.startsWith(QLatin1Char('$'));
            if (fixed && !listed)
                literals << code + QLatin1Char(' ') + name + QStringLiteral(": ") + start.text;
            if (listed && !fixed)
                listedButKeyed << code + QLatin1Char(' ') + name;
        }
    }
    EXPECT_EQ(types, 14);
    EXPECT_TRUE(literals.isEmpty()) << literals.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(listedButKeyed.isEmpty()) << "take them off the list of fixed texts:\n"
                                          << listedButKeyed.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PageTextsTest, ASiteMadeInRomanianOrRussianShowsItsPupilsTextsInThatLanguage)
{
    const struct
    {
        const char *letter;
        const char *code;
        const char *script;
        std::vector<const char *> shown;
        std::vector<const char *> english;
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
        useUsersFolder();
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
            EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << c.letter << ' ' << text;
        for (const char *text : c.english)
            EXPECT_FALSE(page.contains(QString::fromUtf8(text))) << c.letter << ' ' << text;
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
