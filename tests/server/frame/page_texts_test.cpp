// What pupils see of a published server page starts in the teacher's language: every text field
// of a server page's editor that starts with words starts from a text key the language files
// hold, and a site published in Romanian (or Russian) shows those texts in that language.
#include "../comentarios/server_page_fixture.h"
#include "server/frame/editor_rows.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QRegularExpression>
#include <map>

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
    QStringList literals, unknownKeys;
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
            // A key the language files lack leaves the English the field was made with.
            if (!start.key.isEmpty() && shell::FindUiKey(start.key) < 0)
                unknownKeys << code + QLatin1Char(' ') + name + QStringLiteral(": ") + start.key;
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
    EXPECT_TRUE(unknownKeys.isEmpty()) << unknownKeys.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PageTextsTest, NoTextAServerPageShowsStartsEmptyUnlessTheAuthorMayLeaveItOut)
{
    // A field that starts empty and that the published page shows: the page would show nothing
    // where it needs words. Each such field is given a mark of its own and the site published;
    // a mark found in the site names it, unless it is one the page does without while empty.
    const QStringList anyTypeMayLeaveEmpty = {
        QStringLiteral("Tit_paxinas"), // the page is titled by its type's name
        QStringLiteral("EditTitulo"),  // likewise
        QStringLiteral("Tit"),         // a heading the page goes without
    };
    const std::map<QString, QStringList> mayStayEmpty = {
        // The message box is named for a screen reader all the same.
        {QStringLiteral("MESSENGER"), {QStringLiteral("placeholder")}},
        // The coordinator's account: without a login the site has no coordinator, and no
        // language gives a person's name.
        {QStringLiteral("USUARIOS"), {QStringLiteral("Edit1"), QStringLiteral("Edit2")}},
        // Hints inside fields the dialog captions already.
        {QStringLiteral("STICKY"),
         {QStringLiteral("WordPlaceHolder"), QStringLiteral("DescriPlaceHolder")}},
        {QStringLiteral("POLAROID2"),
         {QStringLiteral("WordPlaceHolder"), QStringLiteral("DescriPlaceHolder")}},
        // The link's address is the author's, not words; the address field is captioned and
        // may be left empty by the pupil.
        {QStringLiteral("TIMELINE"), {QStringLiteral("Edit35"), QStringLiteral("editDescriRequired")}},
        // Extensions beyond the ticked kinds: none while empty.
        {QStringLiteral("XARQUIVOS"), {QStringLiteral("Edit6")}},
    };
    // A package holds no activity yet and publishes nothing.
    const QStringList publishNothingAsTheyStart = {QStringLiteral("PAQUETE")};
    QStringList empty;
    QStringList unused = anyTypeMayLeaveEmpty;
    for (const auto &[code, names] : mayStayEmpty)
        for (const QString &name : names)
            unused << code + QLatin1Char(' ') + name;
    int made = 0;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes()) {
        if (type.family != shell::TypeFamily::Server && type.family != shell::TypeFamily::Site)
            continue;
        const QString code = type.codeText();
        shell::ChooseLanguage(QStringLiteral("E"));
        newActivity(code.toLatin1().constData());
        if (m_editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios")))
            testsupport::writeFile(useUsersFolder() + QStringLiteral("/aula.php"),
                                   "<?php\n$slogin_user[0]=\"ana\";\n$slogin_name[0]=\"Ana\";\n"
                                   "$slogin_curs[0]=\"1A\";\n$slogin_grup[0]=\"A\";\n"
                                   "$slogin_profe[0]=\"p\";\n?>\n");
        std::map<QString, QString> marks;
        for (const formkit::Component &component : m_editor->components()) {
            auto *edit = qobject_cast<QLineEdit *>(component.object.data());
            if (component.kind != formkit::Kind::Edit || !edit || edit->isReadOnly() ||
                !edit->text().isEmpty() || !server::PageTextKey(edit).isEmpty() ||
                component.name == QLatin1String("Iniciais"))
                continue;
            const QString mark = QStringLiteral("qzmark%1zq").arg(marks.size());
            edit->setText(mark);
            marks[mark] = component.name;
        }
        // A package keeps its pages in a folder of another name.
        setText(m_editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
                    ? "DirectorioGardar"
                    : "Directorio",
                testsupport::ExistingFolder(outside(QStringLiteral("pub"))));
        const QString name = QStringLiteral("marcas%1").arg(++made);
        setText("Iniciais", name);
        {
            testsupport::DialogScript script;
            shell::OperationsOf(type).generatePages(*m_editor, shell::PublishMode::Folder, false);
        }
        const QString site = outside(QStringLiteral("pub/")) + name;
        QString published;
        QDirIterator files(site, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (!file.endsWith(QLatin1String(".png")) && !file.endsWith(QLatin1String(".jpg")))
                published += readText(file);
        }
        if (publishNothingAsTheyStart.contains(code)) {
            EXPECT_TRUE(published.isEmpty()) << code.toStdString() << " publishes as it starts";
            continue;
        }
        ASSERT_FALSE(published.isEmpty()) << code.toStdString();
        const auto allowed = mayStayEmpty.find(code);
        for (const auto &[mark, name] : marks) {
            if (!published.contains(mark))
                continue;
            const QString entry = code + QLatin1Char(' ') + name;
            unused.removeAll(entry);
            unused.removeAll(name);
            if (!anyTypeMayLeaveEmpty.contains(name) &&
                (allowed == mayStayEmpty.end() || !allowed->second.contains(name)))
                empty << entry;
        }
    }
    EXPECT_TRUE(empty.isEmpty()) << empty.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(unused.isEmpty()) << "names no empty field a page shows: "
                                  << unused.join(QStringLiteral(", ")).toStdString();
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
         {"Lucrările elevilor", "Evenimentele tale salvate", "Trebuie să introduceți un an.",
          "Trebuie să introduceți cel puțin un titlu.", "\"Număr!\"", "Fotografie nevalidă",
          "fișierul nu a putut fi creat", "Există o eroare în dosarul imaginilor!",
          "</span>Adaugă</a>", "</span>Reîncarcă</a>", "\"Nr.\""},
         {"Students' work", "Your saved events", "You must type a year", "Number!", "Como mínimo",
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
          "lucrează chiar acum la acest obiect", "Tip de fișier nepermis", "Transparență",
          "bold:\"A\"", "italic:\"C\"", "\"left\":\"La stânga\"",
          "\"no-repeat\":\"Fără repetare\""},
         {"You do not have access", "Add text", "Add image", "Transaction not allowed",
          "is working on this object", "File type not allowed", "Transparency", "<b>N: </b>",
          "title=\"Hide\""}},
        {"L",
         "POSTER",
         "js/plexonPoster.js",
         {"Non hai accesso a questo poster", "Aggiungi un testo",
          "sta lavorando a questo oggetto", "Tipo di file non consentito", "Trasparenza",
          "Audio - video", "bold:\"G\"", "italic:\"C\"", "\"justify\":\"Giustificato\""},
         {"You do not have access", "Add text", "Transaction not allowed", "is working on this object",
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
         {"media: \"Multimedia\"", "start: \"Inizia\"", "stop: \"Ferma\"",
          "downloadLink: \"Scarica\"", "link: \"Collegamento\""},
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

} // namespace
