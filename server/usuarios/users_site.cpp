#include "users_site.h"

#include "formkit/bytes.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "project/project_writer.h"
#include "server/frame/editor_fields.h"
#include "server/frame/kept_names.h"
#include "server/frame/publication_folders.h"
#include "server/frame/server_frame.h"
#include "server/frame/users_copies.h"
#include "server/messenger/messenger_page.h"
#include "shell/colors.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/folders.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/rich_text_html.h"
#include "shell/settings.h"
#include "shell/statement_frame.h"
#include "shell/status_notes.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QFileInfo>
#include <QLibrary>
#include <QLineEdit>
#include <QSpinBox>
#include <QVariantMap>
#include <utility>
#include <vector>

namespace server {

namespace {

using server::fields::text;
using server::fields::checked;
using server::fields::rgb;

int number(const formkit::Form &form, const char *name)
{
    if (auto *spin = form.find<QSpinBox>(QString::fromLatin1(name)))
        return spin->value();
    return text(form, name).toInt();
}

formkit::StringGrid *grid(const formkit::Form &form, const char *name)
{
    return form.find<formkit::StringGrid>(QString::fromLatin1(name));
}

shell::TKMemoFrame *statementFrame(const formkit::Form &form)
{
    return form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"));
}

QString statementHtml(const formkit::Form &form)
{
    auto *frame = statementFrame(form);
    return frame ? shell::RichTextToHtml(*frame->RichEnunciado).trimmed() : QString();
}

QString statementFont(const formkit::Form &form)
{
    auto *frame = statementFrame(form);
    return frame ? frame->FonteEnunciado->text() : text(form, "chivataFontEnunciado");
}

int statementSize(const formkit::Form &form)
{
    auto *frame = statementFrame(form);
    return frame ? frame->tamaEnunciado->currentText().toInt() : 16;
}

// The name in column 1 of the row of a reference grid whose number
// (column 0) is the given text; empty when none.
QString nameOfNumber(const formkit::StringGrid *table, const QString &numberText)
{
    if (!table || numberText.isEmpty())
        return {};
    for (int row = 1; row < table->rowCount(); ++row)
        if (table->cell(0, row) == numberText)
            return table->cell(1, row);
    return {};
}

QStringList headerLines()
{
    QStringList lines{QStringLiteral("<?php")};
    lines += PhpCommentLines();
    return lines;
}

// The head of a file that is only ever included: opened by its address it
// answers nothing.
QStringList includeHeaderLines()
{
    QStringList lines = headerLines();
    lines.append(QStringLiteral("if (isset($_SERVER[\"SCRIPT_FILENAME\"]) && "
                                "realpath((string)$_SERVER[\"SCRIPT_FILENAME\"]) "
                                "=== __FILE__) { http_response_code(404); exit; }"));
    return lines;
}

QString htmlText(const QString &value)
{
    return value.toHtmlEscaped();
}

// The page's title, its heading when the author left it empty, and the type's name without either.
QString loginTitle(const formkit::Form &form)
{
    for (const char *field : {"Tit_paxinas", "Tit"})
        if (const QString typed = text(form, field).trimmed(); !typed.isEmpty())
            return typed;
    return pagekit::PageTitle(form);
}

// The opening of the site's pages (the login page, the page after the login) up to the
// stylesheet, each part on its own line: other types find the html and stylesheet lines.
QString pageHead(const formkit::Form &form)
{
    return QStringList{pagekit::HtmlLangLine().isEmpty() ? QStringLiteral("<html>")
                                                         : pagekit::HtmlLangLine(),
                       QStringLiteral("<head>"), QStringLiteral("<meta charset=\"utf-8\">"),
                       QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, "
                                      "initial-scale=1\">"),
                       // A page that shows this login in its place names it after itself.
                       QStringLiteral("<title><?php echo isset($slogin_pagetitle) && "
                                      "is_string($slogin_pagetitle) && $slogin_pagetitle !== \"\" ? "
                                      "htmlspecialchars($slogin_pagetitle, ENT_QUOTES, \"UTF-8\") : \"") +
                           PhpString(htmlText(loginTitle(form))) + QStringLiteral("\"; ?></title>"),
                       QStringLiteral("<link type=\"text/css\" href=\"css/plexonLogin.css\" "
                                      "rel=\"stylesheet\"/>")}
        .join(QLatin1Char('\n'));
}

using CryptGensalt = char *(*)(const char *, unsigned long, const char *, int, char *, int);
using CryptRn = char *(*)(const char *, const char *, void *, int);

QString systemHash(const QString &password);

PasswordHasher currentHasher = systemHash;

// The system's crypt library, loaded once (resolve gives null when it is missing).
QLibrary &cryptLibrary()
{
    static QLibrary library(QStringLiteral("crypt"), 1);
    static const bool loaded = library.load();
    Q_UNUSED(loaded);
    return library;
}

// Whether hash (a bcrypt hash as systemHash writes it) is that of password.
bool systemHashMatches(const QString &password, const QString &hash)
{
    if (!hash.startsWith(QLatin1String("$2")))
        return false;
    static auto crypt = reinterpret_cast<CryptRn>(cryptLibrary().resolve("crypt_rn"));
    if (!crypt)
        return false;
    std::vector<char> data(1 << 16, 0);
    const QByteArray setting = hash.toLatin1();
    const char *again = crypt(password.toUtf8().constData(), setting.constData(), data.data(),
                              static_cast<int>(data.size()));
    return again && QByteArray(again) == setting;
}


QByteArray linesBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

} // namespace

PasswordHasher SetPasswordHasher(PasswordHasher hasher)
{
    return std::exchange(currentHasher, hasher);
}

QString PasswordHash(const QString &password)
{
    return currentHasher(password);
}

bool IsRoleName(const QString &name)
{
    const QString folded = name.trimmed().toLower();
    return folded == QLatin1String("admin") || folded == QLatin1String("profe");
}

namespace {

QString systemHash(const QString &password)
{
    static auto gensalt = reinterpret_cast<CryptGensalt>(cryptLibrary().resolve("crypt_gensalt_rn"));
    static auto crypt = reinterpret_cast<CryptRn>(cryptLibrary().resolve("crypt_rn"));
    if (!gensalt || !crypt)
        return {};
    const QByteArray random = PasswordSalt(16);
    QByteArray setting(128, 0);
    if (!gensalt("$2y$", 10, random.constData(), random.size(), setting.data(), setting.size()))
        return {};
    std::vector<char> data(1 << 16, 0);
    const QByteArray phrase = password.toUtf8();
    const char *hash =
        crypt(phrase.constData(), setting.constData(), data.data(), static_cast<int>(data.size()));
    if (!hash || hash[0] != '$')
        return {};
    return QString::fromLatin1(hash);
}

} // namespace

bool IsLoginText(const QString &value)
{
    if (value.isEmpty() || value.size() > MaxLoginLength)
        return false;
    for (const QChar c : value) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                        (u >= '0' && u <= '9') || u == '_' || u == '.' || u == '@' || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

QString SiteInitials(const formkit::Form &form)
{
    // Publishing has already written the sanitised initials into the field;
    // a preview takes them as typed, so they are made safe for file names here.
    return shell::SanitizeFileName(text(form, "Iniciais").trimmed());
}

QList<UserEntry> UserEntries(const formkit::Form &form)
{
    QList<UserEntry> entries;
    const QString admin = text(form, "Edit2");
    if (!admin.isEmpty())
        entries.append({admin, text(form, "Edit3"), text(form, "Edit1"), QStringLiteral("-"),
                        QStringLiteral("-"), QStringLiteral("admin"), QStringLiteral("admin"),
                        text(form, CoordinatorIdentityField)});
    const auto *teachers = grid(form, "GridProfes");
    if (teachers) {
        for (int row = 1; row < teachers->rowCount(); ++row) {
            if (teachers->cell(2, row).isEmpty())
                continue;
            entries.append({teachers->cell(2, row), teachers->cell(3, row), teachers->cell(1, row),
                            QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("profe"),
                            QStringLiteral("profe"), teachers->cell(TeacherIdentityColumn, row)});
        }
    }
    // Every pupil record, whatever filter the pupils grid shows: a filter in
    // the editor must not lock pupils out of the site.
    const auto *records = grid(form, "GridUnions");
    if (records) {
        for (int row = 1; row < records->rowCount(); ++row) {
            if (records->cell(0, row).isEmpty() || records->cell(2, row).isEmpty())
                continue;
            entries.append({records->cell(2, row), records->cell(3, row), records->cell(1, row),
                            nameOfNumber(grid(form, "GridCursos"), records->cell(4, row)),
                            nameOfNumber(grid(form, "GridGrupos"), records->cell(5, row)),
                            nameOfNumber(teachers, records->cell(6, row)), QStringLiteral("alu"),
                            records->cell(PupilIdentityColumn, row)});
        }
    }
    return entries;
}

namespace {

constexpr char IdentitySeed[] = "plexonIdentitySeed";
constexpr char IdentitiesNotInFile[] = "plexonIdentitiesNotInFile";

// A user's identity where the editor keeps it, with her login.
struct IdentityCell
{
    QString login;
    QString identity;
    std::function<void(const QString &)> set;
};

QList<IdentityCell> identityCells(formkit::Form &form)
{
    QList<IdentityCell> cells;
    auto *coordinator = form.find<QLineEdit>(QString::fromLatin1(CoordinatorIdentityField));
    if (const QString admin = text(form, "Edit2"); coordinator && !admin.isEmpty())
        cells.append({admin, coordinator->text(), [coordinator](const QString &value) { coordinator->setText(value); }});
    const std::pair<const char *, int> grids[] = {{"GridProfes", TeacherIdentityColumn},
                                                  {"GridUnions", PupilIdentityColumn}};
    for (const auto &[name, column] : grids)
        if (auto *table = grid(form, name))
            for (int row = 1; row < table->rowCount(); ++row)
                if (!table->cell(2, row).isEmpty())
                    cells.append({table->cell(2, row), table->cell(column, row),
                                  [table, column = column, row](const QString &value) { table->setCell(column, row, value); }});
    return cells;
}

// What the identities a project file does not hold are made from: the project's own identity as
// the file gives it, or else one made from what the file holds of its users site as opened (its
// name, the coordinator, every teacher's and pupil's row). Never what the program finds on disk,
// which another opening or another computer may not find.
QString openedSeed(const formkit::Form &form)
{
    if (const QString held = text(form, "chivataProxecto"); !held.isEmpty())
        return held;
    QStringList parts{text(form, "Iniciais"), text(form, "Edit1"), text(form, "Edit2"), text(form, "Edit3")};
    for (const char *name : {"GridProfes", "GridUnions"})
        if (const auto *table = grid(form, name))
            for (int row = 1; row < table->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < table->colCount(); ++column)
                    cells << table->cell(column, row);
                parts << cells.join(QChar(0x1f));
            }
    return DerivedIdentity(QStringLiteral("project\n") + parts.join(QChar(0x1e)));
}

QString seedOf(const formkit::Form &form)
{
    const QString opened = form.property(IdentitySeed).toString();
    return opened.isEmpty() ? text(form, "chivataProxecto") : opened;
}

QString derivedUserIdentity(const QString &seed, const QString &login)
{
    return DerivedIdentity(QStringLiteral("user\n") + seed + QLatin1Char('\n') + login);
}

// The identities the editor holds that its project file does not (made at opening, or taken from
// a published list since), by login.
QVariantMap identitiesNotInFile(const formkit::Form &form)
{
    return form.property(IdentitiesNotInFile).toMap();
}

// A user whose identity the project file does not hold is the one the list a publication replaces
// (its own site's) gives her login: an earlier publication may have written another identity for
// her than the one made at this opening.
void preferPublishedIdentities(formkit::Form &form, const QList<UserEntry> &replaced)
{
    QVariantMap notInFile = identitiesNotInFile(form);
    for (const IdentityCell &cell : identityCells(form)) {
        if (notInFile.value(cell.login).toString() != cell.identity || cell.identity.isEmpty())
            continue;
        for (const UserEntry &entry : replaced)
            if (entry.login == cell.login && !entry.identity.isEmpty() && entry.identity != cell.identity) {
                cell.set(entry.identity);
                notInFile.insert(cell.login, entry.identity);
            }
    }
    form.setProperty(IdentitiesNotInFile, notInFile);
}

} // namespace

void GiveUserIdentities(formkit::Form &form, const QList<UserEntry> &published)
{
    const QString seed = seedOf(form);
    QVariantMap notInFile = identitiesNotInFile(form);
    for (const IdentityCell &cell : identityCells(form)) {
        if (!cell.identity.isEmpty())
            continue;
        QString identity = derivedUserIdentity(seed, cell.login);
        for (const UserEntry &entry : published)
            if (entry.login == cell.login && !entry.identity.isEmpty())
                identity = entry.identity;
        cell.set(identity);
        notInFile.insert(cell.login, identity);
    }
    form.setProperty(IdentitiesNotInFile, notInFile);
}

void WriteIndexAndParams(const formkit::Form &form, const QString &folder, const QString &dataKey,
                         const QString &siteKey)
{
    const QString initials = SiteInitials(form);
    QStringList index = headerLines();
    index += {QStringLiteral("    ") + SessionStartPhp(),
              QStringLiteral("    include_once(__DIR__ . \"/") + PhpString(initials) +
                  QStringLiteral("_lib.php\");"),
              QStringLiteral("?>")};
    // Past the login: what the user's role sees.
    const auto ui = [](const char *key) {
        return htmlText(shell::UiText(QString::fromLatin1(key)));
    };
    index += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/server/usuarios/home.php"),
        {{QStringLiteral("PAGE_HEAD"), pageHead(form)},
         {QStringLiteral("HEADING"), htmlText(text(form, "Tit").trimmed())},
         {QStringLiteral("WELCOME"), ui("UsuBenvida")},
         {QStringLiteral("COURSE"), ui("UsuCurso")},
         {QStringLiteral("GROUP"), ui("UsuGrupo")},
         {QStringLiteral("TEACHER"), ui("UsuProfe")},
         {QStringLiteral("TEACHERS"), ui("Profes")},
         {QStringLiteral("PUPILS"), ui("PanelAlumnos")},
         {QStringLiteral("COORDINATOR"), ui("CoorBox")},
         {QStringLiteral("PAGES"), ui("UsuPaxinasClase")},
         {QStringLiteral("NO_PAGES"), ui("UsuSenPaxinas")},
         {QStringLiteral("LOGOUT"), ui("UsuPecharSesion")}}));
    pagekit::WriteLines(folder + QStringLiteral("index.php"), index);

    const auto assign = [](const char *variable, const QString &value) {
        return QStringLiteral("   $") + QString::fromLatin1(variable) + QStringLiteral("=\"") +
               PhpString(value) + QStringLiteral("\";");
    };
    QStringList para = includeHeaderLines();
    para.append(QStringLiteral("   $presentaLogin='") + PhpSingleQuoted(statementHtml(form)) +
                QStringLiteral("';"));
    para.append(assign("tituloLogin", QString()));
    para.append(assign("subtituloLogin", text(form, "Edit5").trimmed()));
    para.append(assign("nomeLogin", text(form, "Edit6").trimmed()));
    para.append(assign("contrasinalLogin", text(form, "Edit7").trimmed()));
    para.append(assign("entrarLogin", text(form, "Edit8").trimmed()));
    para.append(assign("erroLogin", text(form, "Edit9").trimmed()));
    // Shown in place of the error while a name or an address is locked after failed logins.
    para.append(assign("bloqueoLogin", shell::UiText(QStringLiteral("UsuBloqueoLogin"))));
    // Shown in place of the error while a login cannot be counted (the disk full): it is not checked.
    para.append(assign("rexistroLogin", shell::UiText(QStringLiteral("UsuSenRexistroLogin"))));
    // Shown in place of any page while the site cannot read its users whole.
    para.append(assign("usuariosLogin", shell::UiText(QStringLiteral("UsuSenUsuarios"))));
    para.append(assign("arquiUsr", initials + QStringLiteral(".php")));
    para.append(assign("arquiPass", initials + QStringLiteral("_slogin.php")));
    para.append(assign("arquiLib", initials + QStringLiteral("_lib.php")));
    // Binds a session to this users site (and its copies in the pages).
    para.append(assign("slogin_sitekey", siteKey.isEmpty() ? SessionKey() : siteKey));
    para.append(assign("slogin_datakey", dataKey));
    para.append(QStringLiteral("?>"));
    pagekit::WriteLines(folder + SiteInitials(form) + QStringLiteral("_para.php"), para);
}

std::optional<QStringList> UserListLines(const formkit::Form &form, const QList<UserEntry> &published,
                                         const QString &replaced)
{
    QStringList lines = includeHeaderLines();
    int n = 0;
    for (const UserEntry &entry : UserEntries(form)) {
        ++n;
        // A password the site already holds keeps its hash: the sessions of the site's copies
        // are bound to it and would all end at each publication. A site never stores a clear
        // password it could have hashed.
        const auto held = std::find_if(published.cbegin(), published.cend(), [&](const UserEntry &old) {
            return old.login == entry.login && systemHashMatches(entry.password, old.password);
        });
        const QString hash = held != published.cend() ? held->password : PasswordHash(entry.password);
        if (hash.isEmpty())
            return std::nullopt;
        // Six lines that other programs read as a block, then the role and the identity.
        const std::pair<const char *, QString> values[] = {
            {"slogin_user", entry.login}, {"slogin_pass", hash},
            {"slogin_name", entry.name},  {"slogin_curs", entry.course},
            {"slogin_grup", entry.group}, {"slogin_profe", entry.type},
            {"slogin_role", entry.role}, {"slogin_ident", entry.identity}};
        for (const auto &[array, value] : values) {
            if (value.isEmpty() && qstrcmp(array, "slogin_ident") == 0)
                continue;
            lines.append(QLatin1Char('$') + QString::fromLatin1(array) + QLatin1Char('[') +
                         QString::number(n) + QStringLiteral("]=\"") + PhpString(value) +
                         QStringLiteral("\";"));
        }
    }
    // Which publication wrote the list, so that a site never takes an older list for a newer one,
    // and, last, how many users it holds, so that a list cut short is never taken for a whole one.
    // The list of an unchanged publication is the one it replaces, byte for byte.
    static const QRegularExpression serialLine(QStringLiteral(R"re((?m)^\$slogin_serial=([0-9]+);$)re"));
    const QRegularExpressionMatch held = serialLine.match(replaced);
    const QString count = QStringLiteral("$slogin_count=") + QString::number(n) + QLatin1Char(';');
    QString unchanged = replaced;
    unchanged.remove(serialLine);
    const bool same = held.hasMatch() && unchanged == (lines + QStringList{QString(), count, QStringLiteral("?>")}).join(QLatin1Char('\n')) + QLatin1Char('\n');
    lines.append(QStringLiteral("$slogin_serial=") +
                 (same ? held.captured(1)
                       : QString::number(std::max(RecordNumberNow(), held.captured(1).toLongLong() + 1))) +
                 QLatin1Char(';'));
    lines.append(count);
    lines.append(QStringLiteral("?>"));
    return lines;
}

QString UserListFile(const QString &usersFolder)
{
    QString folder = QDir::cleanPath(usersFolder);
    return folder + QLatin1Char('/') + QFileInfo(folder).fileName() + QStringLiteral(".php");
}

QList<UserEntry> ParseUserList(const QString &text)
{
    static const QRegularExpression line(
        QStringLiteral(R"re(^\s*\$(slogin_[a-z]+)\[(\d+)\]\s*=\s*"((?:[^"\\]|\\.)*)"\s*;\s*$)re"));
    QMap<int, UserEntry> byIndex;
    QSet<int> withRole;
    for (const QString &row : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(row);
        if (!m.hasMatch())
            continue;
        // The inverse of PhpString: a backslash keeps the character after it.
        QString value;
        const QString quoted = m.captured(3);
        for (qsizetype i = 0; i < quoted.size(); ++i) {
            if (quoted[i] == QLatin1Char('\\') && i + 1 < quoted.size())
                ++i;
            value += quoted[i];
        }
        const int index = m.captured(2).toInt();
        UserEntry &entry = byIndex[index];
        const QString array = m.captured(1);
        if (array == QLatin1String("slogin_user"))
            entry.login = value;
        else if (array == QLatin1String("slogin_pass"))
            entry.password = value;
        else if (array == QLatin1String("slogin_name"))
            entry.name = value;
        else if (array == QLatin1String("slogin_curs"))
            entry.course = value;
        else if (array == QLatin1String("slogin_grup"))
            entry.group = value;
        else if (array == QLatin1String("slogin_profe"))
            entry.type = value;
        else if (array == QLatin1String("slogin_ident"))
            entry.identity = value;
        else if (array == QLatin1String("slogin_role")) {
            entry.role = value;
            withRole.insert(index);
        }
    }
    QList<UserEntry> entries;
    for (auto it = byIndex.begin(); it != byIndex.end(); ++it) {
        if (it->login.isEmpty())
            continue;
        if (!withRole.contains(it.key()))
            it->role = it->type == QLatin1String("admin")   ? QStringLiteral("admin")
                       : it->type == QLatin1String("profe") ? QStringLiteral("profe")
                                                             : QStringLiteral("alu");
        entries.append(*it);
    }
    return entries;
}

namespace {

std::optional<qint64> assignedNumber(const QString &text, QLatin1String name)
{
    const QRegularExpression line(QStringLiteral(R"re((?m)^[ \t]*\$%1[ \t]*=[ \t]*([0-9]+)[ \t]*;[ \t\r]*$)re")
                                      .arg(name));
    const QRegularExpressionMatch m = line.match(text);
    return m.hasMatch() ? std::optional<qint64>(m.captured(1).toLongLong()) : std::nullopt;
}

} // namespace

UserList ReadWholeUserList(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(f.readAll());
    UserList list;
    list.entries = ParseUserList(text);
    list.serial = assignedNumber(text, QLatin1String("slogin_serial")).value_or(0);
    static const QRegularExpression ended(QStringLiteral(R"re((?m)^[ \t]*\?>[ \t\r\n]*\z)re"));
    const std::optional<qint64> count = assignedNumber(text, QLatin1String("slogin_count"));
    list.whole = count ? *count == list.entries.size() : !list.entries.isEmpty() && ended.match(text).hasMatch();
    return list;
}

QList<UserEntry> ReadUserList(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return ParseUserList(QString::fromUtf8(f.readAll()));
}

void WriteLoginPage(const formkit::Form &form, const QString &folder)
{
    const QString page = pagekit::FillTemplate(
        QStringLiteral(":/server/usuarios/slogin.php"),
        {{QStringLiteral("COMMENT_LINES"), CommentTexts().join(QLatin1Char('\n'))},
         {QStringLiteral("PAGE_HEAD"), pageHead(form)},
         {QStringLiteral("HEADING"), htmlText(text(form, "Tit").trimmed())},
         {QStringLiteral("STATEMENT"), statementHtml(form)},
         {QStringLiteral("PROMPT"), htmlText(text(form, "Edit5").trimmed())},
         {QStringLiteral("USER_TITLE"), htmlText(text(form, "userTitle").trimmed())},
         {QStringLiteral("NAME_PLACEHOLDER"), htmlText(text(form, "Edit6").trimmed())},
         {QStringLiteral("PASSWORD_TITLE"), htmlText(text(form, "PasswordTitle").trimmed())},
         {QStringLiteral("PASSWORD_PLACEHOLDER"), htmlText(text(form, "Edit7").trimmed())},
         {QStringLiteral("SUBMIT"), htmlText(text(form, "Edit8"))},
         {QStringLiteral("WAIT"), htmlText(shell::UiText(QStringLiteral("UsuEsperaLogin")))},
         {QStringLiteral("FULL"), htmlText(shell::UiText(QStringLiteral("ServidorDiscoCheo")))}});
    pagekit::WriteLines(folder + SiteInitials(form) + QStringLiteral("_slogin.php"),
                        pagekit::TextLines(page));
}

QString LoginLibraryText(const formkit::Form &form)
{
    return pagekit::FillTemplate(
        QStringLiteral(":/server/usuarios/login_lib.php"),
        {{QStringLiteral("PARA_FILE"), PhpString(SiteInitials(form) + QStringLiteral("_para.php"))},
         {QStringLiteral("SESSION_START"), SessionStartStatements()},
         {QStringLiteral("LOGIN_CHECKS"), LoginChecksPhp()},
         {QStringLiteral("TIME_ZONE"), TimeZoneLiteral()}});
}

void WriteLoginLibrary(const formkit::Form &form, const QString &folder)
{
    pagekit::WriteLines(folder + SiteInitials(form) + QStringLiteral("_lib.php"),
                        pagekit::TextLines(LoginLibraryText(form)));
}

void WriteLoginCss(const formkit::Form &form, const QString &cssFolder)
{
    QStringList css{QStringLiteral("/*")};
    css += CommentTexts();
    css.last() += QStringLiteral("*/");
    css += {QStringLiteral("@font-face { font-family: \"Plexon_arrows\";"),
            QStringLiteral("src: url(\"fonts/plexonArrows/Plexon_arrows.eot\");"),
            QStringLiteral("src: local(\"?\"), url(\"fonts/plexonArrows/Plexon_arrows.woff\") "
                           "format(\"woff\"), url(\"fonts/plexonArrows/Plexon_arrows.ttf\") "
                           "format(\"truetype\"), url(\"fonts/plexonArrows/Plexon_arrows.svg\") "
                           "format(\"svg\");"),
            QStringLiteral("font-weight: normal;font-style: normal;}")};
    const QString titleFont = text(form, "TitFont");
    const QString statement = statementFont(form);
    const QString formFont = text(form, "FonteForm");
    const QString itemsFont = text(form, "FonteItems");
    css += pagekit::FontFaceRule(titleFont, QStringLiteral("fontTit"));
    css += pagekit::FontFaceRule(statement, QStringLiteral("fontEnun"));
    css += pagekit::FontFaceRule(formFont, QStringLiteral("fontForm"));
    css += pagekit::FontFaceRule(itemsFont, QStringLiteral("fontItems"));

    static const char *const alignments[] = {"left", "center", "right", "justify"};
    const int alignment =
        std::clamp(pagekit::FieldIndex(form, QStringLiteral("AlineaEnunciado")), 0, 3);
    const QString px = QStringLiteral("px;");
    QString h1 = QStringLiteral("#cabeceira h1 { font-size: ") +
                 QString::number(number(form, "titTama")) + px + QStringLiteral(" font-family: ") +
                 pagekit::FontFamily(titleFont, QStringLiteral("fontTit")) + QLatin1Char(';');
    if (checked(form, "TitSombra"))
        h1 += QStringLiteral(" text-shadow: 2px 2px 2px rgba(150, 150, 150, 1);");
    if (checked(form, "TitLinea"))
        h1 += QStringLiteral(" border-bottom: 1px solid black;");
    h1 +=
        QStringLiteral(" color: ") + pagekit::ButtonColor(form, "TitColor") + QStringLiteral("; }");
    QString body = QStringLiteral("body { background-color: ") +
                   pagekit::ButtonColor(form, "ColorPaxina") + QLatin1Char(';');
    const QString picture = text(form, "FondoPaxina");
    if (!picture.isEmpty())
        body += QStringLiteral(" background-image: ") +
                pagekit::MediaUrl(QStringLiteral("../"), picture) +
                QStringLiteral("; background-position: ") + text(form, "backPositionPaxina") +
                QStringLiteral("; background-repeat: ") + text(form, "backRepeatPaxina") +
                QLatin1Char(';');
    body += QStringLiteral(" }");
    QString p = QStringLiteral(".formLogin p { padding: 0 0 10px 0; font-size: ") +
                QString::number(number(form, "FonteUsu")) + px;
    if (checked(form, "TitSombra1"))
        p += QStringLiteral(" text-shadow: 3px 4px 5px rgba(0,0,0,0.4);");
    p += QStringLiteral(" color: ") + pagekit::ButtonColor(form, "TitColor1") +
         QStringLiteral("; }");
    const bool fieldShadow = checked(form, "TitSombra2");
    QString inputs =
        QStringLiteral(".formLogin input[type=\"text\"], .formLogin input[type=\"password\"] { "
                       "width: calc(100% - 30px); padding: 8px 4px 8px 10px; margin-bottom: "
                       "15px; border: 1px solid; border-radius: 4px; float: left; border-color: ") +
        pagekit::ButtonColor(form, "DatosCor2") + QStringLiteral("; color: ") +
        pagekit::ButtonColor(form, "DatosCor2") + QLatin1Char(';');
    if (fieldShadow)
        inputs += QStringLiteral(" box-shadow: 2px 2px 10px 0px rgba(50, 50, 50, 0.75);");
    inputs += QStringLiteral(" font-size: ") + QString::number(number(form, "DatosFonteTama")) +
              px + QStringLiteral(" background-color: ") +
              pagekit::ButtonColor(form, "DatosFondoCor") + QStringLiteral("; }");
    css +=
        {QStringLiteral("#cabeceira { padding: 5px; }"),
         h1,
         QStringLiteral("#cabeceira p { text-align: ") +
             QString::fromLatin1(alignments[alignment]) + QStringLiteral("; font-family: ") +
             pagekit::FontFamily(statement, QStringLiteral("fontEnun")) +
             QStringLiteral("; font-size: ") + QString::number(statementSize(form)) +
             QStringLiteral("px; }"),
         body,
         QStringLiteral("*, *:after, *:before { box-sizing: border-box; padding: 0; margin: 0; }"),
         QStringLiteral(".clearfix:after { content: \"\"; display: table; clear: both; }"),
         QStringLiteral(".formLogin { margin: 60px auto 30px; padding: 10px; position: relative; "
                        "width: ") +
             QString::number(number(form, "PantaX")) + QStringLiteral("px; font-family: ") +
             pagekit::FontFamily(formFont, QStringLiteral("fontForm")) + QStringLiteral("; }"),
         p,
         inputs};
    for (const char *placeholder : {"::-webkit-input-placeholder", "::-moz-placeholder",
                                    ":-moz-placeholder", "::-ms-input-placeholder"}) {
        QString rule = QStringLiteral(".formLogin ") + QString::fromLatin1(placeholder) +
                       QStringLiteral(" { color: ") + pagekit::ButtonColor(form, "DatosCor2") +
                       QLatin1Char(';');
        if (fieldShadow)
            rule += QStringLiteral(" text-shadow: 0 1px 0 rgba(255,255,255,0.15);");
        css.append(rule + QStringLiteral(" }"));
    }
    const QString link1 = pagekit::ButtonColor(form, "CorLink1");
    const QString link2 = pagekit::ButtonColor(form, "CorLink2");
    css +=
        {QStringLiteral(".formLogin input[type=\"text\"]:hover, .formLogin "
                        "input[type=\"password\"]:hover { border-color: ") +
             pagekit::ButtonColor(form, "DatosCor1") + QStringLiteral("; }"),
         QStringLiteral(".formLogin input[type=\"text\"]:focus, .formLogin "
                        "input[type=\"password\"]:focus, .formLogin input[type=\"submit\"]:focus "
                        "{ outline: none; box-shadow: inset 2px 2px 10px 0px rgba(50, 50, 50, "
                        "0.75); border-color: ") +
             link1 + QStringLiteral("; color: ") + pagekit::ButtonColor(form, "DatosCor1") +
             QStringLiteral("; }"),
         QStringLiteral(".no-boxshadow .formLogin input[type=\"text\"]:focus, .no-boxshadow "
                        ".formLogin input[type=\"password\"]:focus { outline: 1px solid white; }"),
         QStringLiteral(".formLogin input[type=\"submit\"] { width: 100%; padding: 8px 5px; "
                        "border-radius: 5px; box-shadow: inset 0 1px rgba(255,255,255,0.4), 0 "
                        "2px 1px rgba(0,0,0,0.1); cursor: pointer; transition: all 0.3s "
                        "ease-out; color: black; text-shadow: 0 1px 0 rgba(0,0,0,0.3); "
                        "font-weight: bold; border: 1px solid ") +
             pagekit::ButtonColor(form, "DatosCor1") + QStringLiteral("; font-size: ") +
             QString::number(number(form, "FonteUsu2")) +
             QStringLiteral("px; background: linear-gradient(to bottom, rgba(") +
             rgb(form, "CorLink1") + QStringLiteral(",1) 0%, rgba(") + rgb(form, "CorLink2") +
             QStringLiteral(",1) 100%); filter: progid:DXImageTransform.Microsoft.gradient( "
                            "startColorstr='") +
             link1 + QStringLiteral("', endColorstr='") + link2 +
             QStringLiteral("',GradientType=0 ); }"),
         QStringLiteral(".formLogin input[type=\"submit\"]:hover { box-shadow: inset 0 1px "
                        "rgba(10,10,10,0.2), inset 0 20px 30px rgba(0,0,0,0.5); color: ") +
             pagekit::ButtonColor(form, "DatosFondoCor") + QStringLiteral("; }"),
         QStringLiteral(".no-boxshadow .formLogin input[type=\"submit\"]:hover { background: ") +
             pagekit::ButtonColor(form, "DatosCor1") + QStringLiteral("; }"),
         QStringLiteral(".formLogin label { visibility: hidden; }"),
         QStringLiteral(".no-placeholder .formLogin label { display: block; }"),
         QStringLiteral("#mensaxe { padding: 4px 0 4px 0; text-align: justify; }"),
         QStringLiteral(".iconForm { font-family: \"Plexon_arrows\"; float: left; width: 28px; "
                        "margin: 0; padding: 0; }"),
         QStringLiteral(".iconForm p { margin-top: 10px; font-size: 18px; }"),
         QStringLiteral("#warning_i p { color: red; font-size: 38px; margin-top: 0; }"),
         QStringLiteral("#warning_m { color: red; margin-left: 48px; }"),
         QStringLiteral("#warning_m p { color: red; font-size: ") +
             QString::number(number(form, "IncorrectoTama")) + QStringLiteral("px; }"),
         QStringLiteral("#name, #password { font-family: ") +
             pagekit::FontFamily(itemsFont, QStringLiteral("fontItems")) + QStringLiteral("; }")};
    pagekit::WriteLines(cssFolder + QStringLiteral("plexonLogin.css"), css);
}

namespace {

// The users the site could never log in: the same name twice across admin,
// teachers and pupil records, an empty password, characters the login form
// drops, or a password too short. One line per finding, the short passwords
// one line for all their logins.
bool checkUsers(formkit::Form &form)
{
    QStringList messages;
    const QString admin = text(form, "Edit2").trimmed();
    QStringList teacherNames;
    if (const auto *teachers = grid(form, "GridProfes"))
        for (int row = 1; row < teachers->rowCount(); ++row)
            teacherNames.append(teachers->cell(2, row));
    QStringList pupilNames;
    if (const auto *records = grid(form, "GridUnions"))
        for (int row = 1; row < records->rowCount(); ++row)
            pupilNames.append(records->cell(2, row));
    const QString repeated = QStringLiteral(": ") + shell::UiText(QStringLiteral("UsuarioRepe"));
    if (!admin.isEmpty()) {
        for (const QString &name : teacherNames)
            if (name == admin)
                messages.append(admin + repeated);
        for (const QString &name : pupilNames)
            if (name == admin)
                messages.append(admin + repeated);
    }
    for (const QString &teacher : teacherNames) {
        if (teacher.isEmpty())
            continue;
        for (const QString &pupil : pupilNames)
            if (pupil == teacher)
                messages.append(teacher + repeated);
    }
    if (const auto *teachers = grid(form, "GridProfes"))
        for (int row = 1; row < teachers->rowCount(); ++row)
            if (IsRoleName(teachers->cell(1, row)))
                messages.append(teachers->cell(1, row) + QStringLiteral(": ") +
                                shell::UiText(QStringLiteral("UsuarioRol")));
    QStringList shortPasswords;
    for (const UserEntry &entry : UserEntries(form)) {
        if (entry.password.isEmpty())
            messages.append(entry.login + QStringLiteral(": ") +
                            shell::UiText(QStringLiteral("Contrasinal")) + QStringLiteral(" - ") +
                            shell::UiText(QStringLiteral("EEtiqueta")));
        else if (!IsLoginText(entry.login))
            messages.append(entry.login + QStringLiteral(": ") +
                            shell::UiText(QStringLiteral("CaracteresLogin")));
        else if (entry.password.toUcs4().size() < MinPasswordLength)
            shortPasswords.append(entry.login);
    }
    // A class typed with the old short passwords would otherwise be one box per pupil.
    if (!shortPasswords.isEmpty())
        messages.append(shortPasswords.join(QStringLiteral(", ")) + QStringLiteral(": ") +
                        shell::UiText(QStringLiteral("UsuContrasinalCurto")) + QLatin1Char(' ') +
                        QString::number(MinPasswordLength));
    if (messages.isEmpty())
        return true;
    formkit::dialogs().error(messages.join(QLatin1Char('\n')));
    return false;
}

// An earlier version named a messenger's attachment by its sender's login with every dot made
// "_", so two logins that differ only by "." and "_" make one such name. The messenger gives a
// file of such a name, the first time it meets it, to the one listed login that could have made
// it (of several, the one whose posts show it), or to no one for good. A publication that lists a
// new login beside the one holder of such files would leave them to no one: these are the new
// logins that would, each with the login whose files they are, as "new (holder)", apart by ", ".
QString loginsTakingEarlierFiles(const UsersCopiesRecord &copies, const QString &usersFolder,
                                 const QList<UserEntry> &held, const QList<UserEntry> &listed)
{
    const auto oldName = [](const QString &login) { return QString(login).replace(QLatin1Char('.'), QLatin1Char('_')); };
    QSet<QString> before;
    for (const UserEntry &entry : held)
        before.insert(entry.login);
    QMap<QString, QStringList> byOldName;
    for (const UserEntry &entry : listed)
        if (QStringList &logins = byOldName[oldName(entry.login)]; !logins.contains(entry.login))
            logins << entry.login;
    // The sets where exactly one login was listed before and another is new.
    QMap<QString, std::pair<QString, QStringList>> changed;
    for (auto it = byOldName.cbegin(); it != byOldName.cend(); ++it) {
        QStringList was, fresh;
        for (const QString &login : it.value())
            (before.contains(login) ? was : fresh) << login;
        if (was.size() == 1 && !fresh.isEmpty())
            changed.insert(it.key(), {was.first(), fresh});
    }
    if (changed.isEmpty())
        return {};
    // Each changed set's logins, by the earlier name they share.
    QHash<QString, QStringList> makers;
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        makers.insert(it.key(), byOldName.value(it.key()));
    QSet<QString> atRisk;
    for (const UsersCopiesRecord::Site &site : copies.sites)
        if (const QString folder = UsersCopySiteFolder(usersFolder, site); !folder.isEmpty())
            atRisk.unite(messenger::UnownedEarlierNames(folder, makers));
    QStringList named;
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        if (atRisk.contains(it.key()))
            for (const QString &fresh : it.value().second)
                named << fresh + QStringLiteral(" (") + it.value().first + QLatin1Char(')');
    return named.join(QStringLiteral(", "));
}

// What the project's hidden fields hold of its publications: its identity, the folder it published
// to last, the logins deleted since and the identities its last publication listed.
QStringList publicationRecord(const formkit::Form &form)
{
    return {text(form, "chivataProxecto"), text(form, "chivataPublicado"), text(form, "chivataRetirados"),
            text(form, "chivataPublicados")};
}

constexpr char RecordInFile[] = "plexonPublicationRecordInFile";

// A project saved or published by this version has an identity of its own: a new project draws it
// the first time it is needed (an opened one has its file's, or one made at opening).
void giveIdentity(formkit::Form &form)
{
    if (auto *identity = form.find<QLineEdit>(QStringLiteral("chivataProxecto")); identity && identity->text().isEmpty())
        identity->setText(ProjectIdentity());
}

// The project file holds the record as it is now: the project was opened or saved.
void noteRecordInFile(formkit::Form &form)
{
    form.setProperty(RecordInFile, publicationRecord(form));
}

// The logins a publication releases, each with the identity it had where the replaced list (held)
// gives one: a login the new list (listed) no longer holds or gives to another identity. A login
// deleted in the editor since the last publication (removed) counts only where the replaced list
// gives it no identity to compare it by (an older list, a list without it, or none: the folder was
// deleted); where it gives one, the comparison says whether it was released already, so that a
// project not saved after the publication that released it releases nothing again.
QList<UsersCopiesRecord::Released> releasedLogins(const QList<UserEntry> &held,
                                                  const QList<UserEntry> &listed,
                                                  const QStringList &removed)
{
    const auto find = [](const QList<UserEntry> &entries, const QString &login) {
        return std::find_if(entries.cbegin(), entries.cend(),
                            [&](const UserEntry &entry) { return entry.login == login; });
    };
    QList<UsersCopiesRecord::Released> released;
    const auto release = [&](const QString &login, const QString &identity) {
        if (std::none_of(
                released.cbegin(), released.cend(),
                [&](const UsersCopiesRecord::Released &entry) { return entry.login == login; }))
            released.append({0, login, identity});
    };
    for (const UserEntry &entry : held) {
        const auto now = find(listed, entry.login);
        if (now == listed.cend())
            release(entry.login, entry.identity);
        else if (!entry.identity.isEmpty() && !now->identity.isEmpty() &&
                 now->identity != entry.identity)
            release(entry.login, entry.identity);
    }
    for (const QString &login : removed) {
        const auto before = find(held, login);
        if (before == held.cend() || before->identity.isEmpty())
            release(login, QString());
    }
    return released;
}

// The users of the list a publication replaces (its own site's) whom the project does not hold,
// by name and login: an identity none of its users has, under a login not deleted in the editor
// since the last publication. A list without identities tells none.
QString usersNotInProject(const formkit::Form &form, const QList<UserEntry> &replaced)
{
    QSet<QString> held;
    for (const UserEntry &entry : UserEntries(form))
        held.insert(entry.identity);
    const QStringList removed = text(form, "chivataRetirados").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList unknown;
    QHash<QString, QString> names;
    for (const UserEntry &entry : replaced)
        if (!entry.identity.isEmpty() && !held.contains(entry.identity) && !removed.contains(entry.login)) {
            unknown << entry.login;
            names.insert(entry.login, entry.name.trimmed());
        }
    return PeopleText(unknown, names);
}

// A user the project added since its last publication (an identity no publication of it listed)
// whom the list a publication replaces names by the same login and the same name under an identity
// the project does not hold may be the very person another computer, or another copy of the
// project, gave the site: only the teacher can tell. On her yes each such user takes the identity
// the site gives her, so that what she stored there stays hers; on no the publication goes on with
// the identities drawn here (its later questions then name the site's ones as other people). A
// project file that holds none (saved before its first publication, or by an earlier version)
// cannot tell who was published: every such user is asked about.
void askAboutUsersListedElsewhere(formkit::Form &form, const QList<UserEntry> &replaced)
{
    const QStringList published = text(form, "chivataPublicados").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList removed = text(form, "chivataRetirados").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QSet<QString> held;
    QHash<QString, QString> names;
    for (const UserEntry &entry : UserEntries(form)) {
        held.insert(entry.identity);
        names.insert(entry.login, entry.name.trimmed());
    }
    QList<std::pair<IdentityCell, QString>> same;
    QStringList logins;
    for (const IdentityCell &cell : identityCells(form)) {
        if (cell.identity.isEmpty() || published.contains(cell.identity) || removed.contains(cell.login) ||
            names.value(cell.login).isEmpty())
            continue;
        for (const UserEntry &entry : replaced)
            if (entry.login == cell.login && !entry.identity.isEmpty() && !held.contains(entry.identity) &&
                entry.name.trimmed() == names.value(cell.login)) {
                same.append({cell, entry.identity});
                logins << cell.login;
            }
    }
    // Taken for the wrong person, her data would reach another pupil: the default button says no.
    if (same.isEmpty() ||
        !formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("UsuMesmaPersoa"))
                                                  .replace(QStringLiteral("xxx"), PeopleText(logins, names), Qt::CaseInsensitive)))
        return;
    for (const auto &[cell, identity] : same)
        cell.set(identity);
    shell::MarkProjectUnsaved();
}

// The users site in the folder the project publishes to, under its initials; empty when there is
// none.
QString publishedSiteFolder(const formkit::Form &form)
{
    const QString destination = text(form, "DirectorioGardar").trimmed();
    if (destination.isEmpty() || SiteInitials(form).isEmpty())
        return {};
    const QString folder = QDir::cleanPath(destination + QLatin1Char('/') + SiteInitials(form));
    return IsUsersSiteFolder(folder) ? folder : QString();
}

// The users of the site the project publishes over, when it is the project's own (its record names
// the project, or no project); none otherwise.
QList<UserEntry> ownPublishedUsers(const formkit::Form &form)
{
    const QString folder = publishedSiteFolder(form);
    if (folder.isEmpty())
        return {};
    const QString recorded = ReadUsersCopiesRecord(folder).project;
    if (!recorded.isEmpty() && recorded != text(form, "chivataProxecto"))
        return {};
    return ReadUserList(UserListFile(folder));
}

// A publication recorded what the project file does not hold yet (a site's record and the project
// must agree whose site it is and where it was published, so that the next publication finds its
// copies): the project is unsaved, and closing it asks to save.
void markRecordUnsaved(formkit::Form &form)
{
    if (publicationRecord(form) != form.property(RecordInFile).toStringList())
        shell::MarkProjectUnsaved();
}

} // namespace

void GenerateUsersSite(formkit::Form &form, shell::PublishMode mode)
{
    shell::ShowProgress(form, 0);
    pagekit::ShowProgressPanel(form, true);
    shell::ShowProgress(form, 5);
    // The site is never packaged: anything but a preview is a folder.
    const shell::PublishMode asked =
        mode == shell::PublishMode::Preview ? mode : shell::PublishMode::Folder;
    pagekit::TargetOptions options;
    options.previewName = QStringLiteral("xestUsr");
    options.previewPlace = pagekit::PreviewPlace::LocalServer;
    // The pages previewed beside it copy it, so they stay.
    options.clearPreviews = false;
    options.inputTab = QStringLiteral("TabSheet1");
    // Written in place; a published site holds its users' log and upgraded
    // passwords, so it is replaced only when the author says so.
    options.writeInPlace = true;
    const auto target = pagekit::ResolveTarget(form, asked, options);
    if (!target)
        return;
    shell::ShowProgress(form, 20);
    bool valid = checkUsers(form);
    if (valid && PasswordHash(QStringLiteral("probe")).isEmpty()) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("SenHashContrasinais")));
        valid = false;
    }
    shell::ShowProgress(form, 30);
    if (!valid) {
        pagekit::ShowProgressPanel(form, false);
        // The status line would still show the last publication's page as if this one made it.
        shell::NoteNothingPublished();
        return;
    }
    // The site is written in place: a folder it cannot write is said by its name before any file
    // of the site serving there is touched.
    if (asked == shell::PublishMode::Folder &&
        RefusePublicationFolders(form, {target->shownFolder}, {}, false))
        return;
    // The record of the sites that carry a copy of this one outlives the folder it replaces.
    UsersCopiesRecord copies =
        asked == shell::PublishMode::Folder ? ReadUsersCopiesRecord(target->shownFolder) : UsersCopiesRecord();
    if (asked == shell::PublishMode::Folder)
        giveIdentity(form);
    const QString project = text(form, "chivataProxecto");
    if (asked == shell::PublishMode::Folder && !copies.project.isEmpty() && copies.project != project &&
        IsUsersSiteFolder(target->shownFolder) &&
        !formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("UsuOutroProxecto"))
                                        .replace(QStringLiteral("xxx"), QDir::toNativeSeparators(target->shownFolder),
                                                 Qt::CaseInsensitive))) {
        pagekit::ShowProgressPanel(form, false);
        shell::NoteNothingPublished();
        return;
    }
    // The site's private data folder (its locks of failed logins, its browsers' marks) and the key
    // that names it outlive the folder this publication replaces, as every store does; a site
    // published before it had a key of its own goes on with the folder its site key named. Not a
    // second project's site, whose users are others.
    const bool ours = asked == shell::PublishMode::Folder && (copies.project.isEmpty() || copies.project == project);
    // Nor does anything of a second project's record: its sites keep their class, and its users
    // are not this project's to release against them.
    if (!ours)
        copies = UsersCopiesRecord();
    const QList<UserEntry> heldUsers =
        ours ? ReadUserList(target->shownFolder + QLatin1Char('/') + SiteInitials(form) +
                            QStringLiteral(".php"))
             : QList<UserEntry>();
    // The new list is numbered after the one it replaces, whatever the clock says.
    QString replacedList;
    if (QFile list(target->shownFolder + QLatin1Char('/') + SiteInitials(form) + QStringLiteral(".php"));
        ours && list.open(QIODevice::ReadOnly))
        replacedList = QString::fromUtf8(list.readAll());
    const PreviousSettings previous = ours ? ReadPreviousSettings(target->shownFolder, QString()) : PreviousSettings();
    // A user the project file holds without an identity is the one the replaced list names by her
    // login; another project's users are other people.
    preferPublishedIdentities(form, heldUsers);
    GiveUserIdentities(form, heldUsers);
    const QString para = SiteInitials(form) + QStringLiteral("_para.php");
    static const QRegularExpression keyShape(QStringLiteral("[0-9A-Za-z]{16,128}"));
    const QString dataKey = previous.kept(para, QStringLiteral("slogin_datakey"), keyShape, [&] {
        return previous.kept(para, QStringLiteral("slogin_sitekey"), keyShape, [] { return FreshKey(16); });
    });
    // Only asked here: the site it replaces serves on until every question is answered.
    pagekit::TargetOptions asking = options;
    asking.writeInPlace = false;
    if (!pagekit::ConfirmReplacing(form, asked, *target, asking))
        return;
    askAboutUsersListedElsewhere(form, heldUsers);
    // Users the site lists whom this project does not hold (listed since by another copy of the
    // project, by this one not saved after, or the site put back from a backup: the program cannot
    // tell which): publishing takes them out, and the teacher is told so before anything changes.
    if (const QString unknown = usersNotInProject(form, heldUsers);
        !unknown.isEmpty() &&
        !formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("UsuAlleosAoProxecto"))
                                                  .replace(QStringLiteral("xxx"), unknown, Qt::CaseInsensitive))) {
        pagekit::ShowProgressPanel(form, false);
        shell::NoteNothingPublished();
        return;
    }
    const QString folder = target->shownFolder;
    const QString base = folder + QLatin1Char('/');
    const bool toFolder = asked == shell::PublishMode::Folder;
    // The site as this publication leaves it, made before anything of it is written: every
    // question is asked of it, so that a pupil meets its new list and record only once the
    // teacher has given her last answer.
    const QString siteKey = SessionKey();
    const std::optional<QStringList> list = UserListLines(form, heldUsers, replacedList);
    if (!list) {
        pagekit::ShowProgressPanel(form, false);
        throw formkit::Error(shell::UiText(QStringLiteral("SenHashContrasinais")));
    }
    // Where the project published last: the sites made with a copy of that one follow only when told.
    auto *published = form.find<QLineEdit>(QStringLiteral("chivataPublicado"));
    const QString earlier = published ? published->text() : QString();
    auto *removed = form.find<QLineEdit>(QStringLiteral("chivataRetirados"));
    UsersSiteToBe site{folder, siteKey, linesBytes(*list), {}, LoginLibraryText(form)};
    UsersCopiesAnswers answers;
    if (toFolder) {
        const QList<UsersCopiesRecord::Released> released =
            releasedLogins(heldUsers, UserEntries(form),
                           removed ? removed->text().split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList());
        // What the folder's record lacks of the one the project kept (the folder deleted, or
        // restored from before a site was published) comes back from the sites themselves.
        TakeUsersCopiesList(copies, text(form, "chivataCopias"), folder, project);
        if (const QString taking = loginsTakingEarlierFiles(copies, folder, heldUsers, UserEntries(form));
            !taking.isEmpty() &&
            !formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("UsuLoginsPuntoGuionNovos"))
                                                      .replace(QStringLiteral("xxx"), taking, Qt::CaseInsensitive))) {
            pagekit::ShowProgressPanel(form, false);
            shell::NoteNothingPublished();
            return;
        }
        site.record = KeptUsersCopiesRecord(folder, copies, siteKey, project, released, earlier);
        // Every question of the publication comes before it writes, and before it says it is done.
        answers = AskAboutUsersCopies(site, earlier, project);
    }
    if (toFolder) {
        try {
            WriteOutputFolderRules(target->outputFolder);
        } catch (...) {
            pagekit::ShowProgressPanel(form, false);
            throw;
        }
    }
    // Every question answered, the site it replaces goes (what it must keep is held above, but
    // its private data folder, held last: the site wrote there while the questions were open).
    const HeldLoginData logins = ours ? HoldLoginData(target->shownFolder) : HeldLoginData();
    if (const QString replaced = QDir::cleanPath(target->activityFolder);
        QFileInfo::exists(replaced) && !shell::DeleteFolderTree(replaced)) {
        pagekit::ShowProgressPanel(form, false);
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + folder);
    }
    if (!QDir().mkpath(base + QStringLiteral("css/fonts"))) {
        pagekit::ShowProgressPanel(form, false);
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') +
                             folder);
    }
    try {
        shell::CopyFolder(shell::ProgramFolder +
                              QStringLiteral("Arquivos/plexonFonts/plexonArrows"),
                          base + QStringLiteral("css/fonts"));
        shell::ShowProgress(form, 40);
        const QString picture = text(form, "FondoPaxina");
        if (!picture.isEmpty())
            shell::CopyFileReplacing(picture, base + shell::FileNamePart(picture));
        pagekit::CopyWebFonts(base + QStringLiteral("css/"),
                              {text(form, "TitFont"), statementFont(form), text(form, "FonteForm"),
                               text(form, "FonteItems")});
        WriteLoginCss(form, base + QStringLiteral("css/"));
        shell::ShowProgress(form, 60);
        WriteIndexAndParams(form, base, dataKey, siteKey);
        if (logins.key == dataKey)
            RestoreLoginData(folder, logins);
        shell::ShowProgress(form, 100);
        // The record before the list: a copy that reads the new list finds what the teacher
        // answered of its update (a no keeps whom it lists).
        if (toFolder) {
            WriteUsersCopiesRecord(folder, site.record);
            if (removed)
                removed->clear();
        }
        pagekit::WriteLines(base + SiteInitials(form) + QStringLiteral(".php"), *list);
        SettleOwnersRecord(folder);
        shell::ShowProgress(form, 140);
        WriteLoginPage(form, base);
        shell::ShowProgress(form, 170);
        WriteLoginLibrary(form, base);
        shell::ShowProgress(form, 190);
        shell::ShowProgress(form, 200);
        const QString licence =
            shell::ProgramFolder + QStringLiteral("Arquivos/sitefilo/license.txt");
        if (!QFileInfo::exists(licence) ||
            !shell::CopyFileReplacing(licence, base + QStringLiteral("license.txt")))
            pagekit::WriteLines(base + QStringLiteral("license.txt"),
                                pagekit::TextLines(pagekit::AssetText(
                                    QStringLiteral(":/server/usuarios/license.txt"))));
    } catch (...) {
        pagekit::ShowProgressPanel(form, false);
        throw;
    }
    if (!toFolder) {
        FinishPageGeneration(form, asked, PageFolder{target->outputFolder, target->pageName});
        return;
    }
    if (published)
        published->setText(QDir::cleanPath(folder));
    // Whom this publication listed: a user added after it is told from one published already.
    if (auto *listed = form.find<QLineEdit>(QStringLiteral("chivataPublicados"))) {
        QStringList identities;
        for (const UserEntry &entry : UserEntries(form))
            if (!entry.identity.isEmpty())
                identities << entry.identity;
        listed->setText(identities.join(QLatin1Char(' ')));
    }
    // A copy published later from its own editor tells a list put back from a backup by this.
    shell::RememberPublishedUsersList(folder, ReadWholeUserList(base + SiteInitials(form) + QStringLiteral(".php")).serial);
    ApplyUsersCopiesAnswers(folder, answers);
    if (auto *kept = form.find<QLineEdit>(QStringLiteral("chivataCopias")))
        kept->setText(UsersCopiesList(folder));
    markRecordUnsaved(form);
    FinishPageGeneration(form, asked, PageFolder{target->outputFolder, target->pageName});
}

namespace {

void takeSiteRecord(formkit::Form &form)
{
    auto *identity = form.find<QLineEdit>(QStringLiteral("chivataProxecto"));
    auto *published = form.find<QLineEdit>(QStringLiteral("chivataPublicado"));
    const QString folder = publishedSiteFolder(form);
    if (!identity || !published || folder.isEmpty())
        return;
    const QString recorded = ReadUsersCopiesRecord(folder).project;
    if (recorded.isEmpty())
        return;
    if (identity->text().isEmpty())
        identity->setText(recorded);
    if (published->text().isEmpty() && recorded == identity->text())
        published->setText(folder);
}

} // namespace

void TakeProjectRecord(formkit::Form &form)
{
    noteRecordInFile(form);
    form.setProperty(IdentitiesNotInFile, QVariantMap());
    const QString seed = openedSeed(form);
    form.setProperty(IdentitySeed, seed);
    takeSiteRecord(form);
    // Set by code, the project left saved: what the file does not hold is made again alike at the
    // next opening.
    if (auto *identity = form.find<QLineEdit>(QStringLiteral("chivataProxecto")); identity && identity->text().isEmpty())
        identity->setText(seed);
    GiveUserIdentities(form, ownPublishedUsers(form));
}

void SaveUsersProject(formkit::Form &form, const QString &saveAs)
{
    giveIdentity(form);
    GiveUserIdentities(form, ownPublishedUsers(form));
    const unsigned saves = shell::ProjectSaved.savedCount();
    SaveStatementProject(form, saveAs, QStringLiteral("imaUsu"));
    if (shell::ProjectSaved.savedCount() != saves) {
        noteRecordInFile(form);
        form.setProperty(IdentitiesNotInFile, QVariantMap());
    }
}

} // namespace server
