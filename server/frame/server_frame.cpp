/*
 * Gathers what the editors of server pages share: the linked-folder fields with their checks and
 * blinking outlines, the start and end of a publication, and the PHP, .htaccess and login files a
 * site is given. A publication runs from BeginPageGeneration to FinishPageGeneration, and the
 * PageFolder returned by the first carries the replaced site, its settings and the held lists to
 * the second. Checks and questions about the new publication come before the old site is moved
 * aside, and the replacement is completed only after the records are written. The rules of a
 * linked folder live in a child object of the form and are found again by the field's name
 * whenever a signal or a timer tick needs them.
 */
#include "server_frame.h"

#include "editor_fields.h"
#include "editor_rows.h"
#include "publication_folders.h"
#include "users_copies.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "project/media_archive_names.h"
#include "project/media_steps.h"
#include "project/project_writer.h"
#include "shell/activity_types.h"
#include "shell/blinking_outline.h"
#include "shell/colors.h"
#include "shell/editor_form.h"
#include "shell/editor_host.h"
#include "shell/escaping.h"
#include "shell/field_caption.h"
#include "shell/file_writes.h"
#include "shell/folders.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/statement_frame.h"
#include "shell/status_notes.h"

#include <algorithm>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace server {

namespace {

constexpr int OutlineColor = shell::OutlineOrange;

// The right side of the new row is an empty line for the caller to fill. The form layout takes
// ownership of it, so nobody deletes it by hand.
QHBoxLayout *row(QFormLayout *layout, QWidget *group, const QString &key, const QString &design)
{
    auto *line = new QHBoxLayout;
    layout->addRow(shell::KeyedLabel(key, design, group), line);
    return line;
}

} // namespace

// Order matters here: WriteSiteConstantsFile takes these by position, the first before its marker
// line and the other two after it.
QStringList CommentTexts()
{
    return {shell::CreditLine, QStringLiteral("Licencia: GNU GPL v2 o posterior"),
            QStringLiteral("https://") + shell::MakerHost};
}

QStringList PhpCommentLines()
{
    QStringList lines;
    for (const QString &text : CommentTexts())
        lines.append(QStringLiteral("// ") + text);
    return lines;
}

// Each carriage return, line feed or NUL becomes one blank, so the length stays the same ("a\r\nb"
// gets two blanks) and a text put in a one-line PHP statement cannot run on to the next line.
static QString withoutBreaks(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            c = QLatin1Char(' ');
    return out;
}

// For text between double quotes in PHP. The "$" is escaped too, or PHP would read a variable's
// name there: cost$a becomes cost\$a. It is done in one pass over the characters, so the
// backslashes added are not escaped again.
QString PhpString(const QString &text)
{
    QString out;
    for (const QChar c : withoutBreaks(text)) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// Between single quotes PHP gives a meaning just to the backslash and the apostrophe. A "$" is
// left alone, because a backslash before it would stay in the value.
QString PhpSingleQuoted(const QString &text)
{
    QString out;
    for (const QChar c : withoutBreaks(text)) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('\''))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString TooLongMessage(int limit)
{
    return shell::UiText(QStringLiteral("ServTextoLongo")) + QLatin1Char(' ') +
           QString::number(limit);
}

// A title of blanks alone counts as none, and the interface language's own title takes its place.
QString LoginFrameTitle(const formkit::Form &form)
{
    const QString typed = pagekit::FieldText(form, QStringLiteral("TxtUsuarios")).trimmed();
    return typed.isEmpty() ? shell::UiText(QStringLiteral("UsuTituloAcceso")) : typed;
}

// The outer test skips it all when a session is already running, since PHP refuses to change
// session settings or cookie parameters by then. The cookie is marked secure just for requests
// that came by HTTPS: over plain HTTP the browser would not send it back and each request would
// start a new session. Some servers set HTTPS to "off" instead of leaving it out, hence the second
// half of that test.
QString SessionStartStatements()
{
    // One line, so that pages which replace or read other lines of a file keep their places.
    return QStringLiteral(
        "if (session_status() !== PHP_SESSION_ACTIVE) { "
        "ini_set(\"session.use_strict_mode\", \"1\"); ini_set(\"session.use_only_cookies\", \"1\"); "
        "session_set_cookie_params([\"path\" => \"/\", \"httponly\" => true, \"samesite\" => \"Lax\", "
        "\"secure\" => !empty($_SERVER[\"HTTPS\"]) && strtolower((string) $_SERVER[\"HTTPS\"]) !== \"off\"]); "
        "session_cache_limiter(\"nocache\"); session_start(); }");
}

// Adds the two $slogin_ variables to the session statements, on the same line. WriteGuardScript
// takes the bare statements instead.
QString SessionStartPhp()
{
    return SessionStartStatements() + QStringLiteral("$slogin_noauthpage = 0;$slogin_pagetitle = \"\";");
}

QString SiteStorePhp()
{
    return pagekit::FillTemplate(QStringLiteral(":/server/frame/site_store.php"),
                                 {{QStringLiteral("CREDIT"), shell::CreditLine}});
}

// The store's code is filled in first and travels inside this text, so a page that takes the login
// checks has SiteStorePhp with them.
QString LoginChecksPhp()
{
    return pagekit::FillTemplate(QStringLiteral(":/server/frame/login_checks.php"),
                                 {{QStringLiteral("SITE_STORE"), SiteStorePhp()}});
}

namespace {

// The files of the users site folder lacks, all five for a folder without a name.
QStringList missingUsersSiteFiles(const QString &folder)
{
    // The files are named after the folder they lie in: a folder called aula must hold index.php,
    // aula.php, aula_lib.php, aula_para.php and aula_slogin.php. A users site whose folder was
    // renamed on disk therefore no longer passes as one.
    const QString name = shell::FileNamePart(folder);
    const QStringList files{QStringLiteral("index.php"), name + QStringLiteral(".php"),
                            name + QStringLiteral("_lib.php"), name + QStringLiteral("_para.php"),
                            name + QStringLiteral("_slogin.php")};
    if (name.isEmpty())
        return files;
    QStringList missing;
    for (const QString &file : files)
        if (!QFileInfo(folder + QLatin1Char('/') + file).isFile())
            missing << file;
    return missing;
}

} // namespace

bool IsUsersSiteFolder(const QString &folder)
{
    return !folder.trimmed().isEmpty() && missingUsersSiteFiles(folder).isEmpty();
}

// Gives one of three answers: empty for a usable folder, a message with the path when there is no
// such folder, or the path with the list of files it lacks. An empty path gets the second answer,
// but linkedFolderProblem does not ask about an empty field.
QString UsersSiteProblem(const QString &folder)
{
    if (IsUsersSiteFolder(folder))
        return {};
    if (!QFileInfo(folder).isDir())
        return shell::UiText(QStringLiteral("MPa6")) + QLatin1Char('\n') + folder;
    return folder + QLatin1Char('\n') + shell::UiText(QStringLiteral("UsuCartafolNonSitio")) + QLatin1Char(' ') +
           missingUsersSiteFiles(folder).join(QStringLiteral(", "));
}

// With no server folder set there is nowhere to preview a server page, so the view commands go off
// while this editor lives. Nothing is changed when a server folder is set or no host is there.
void TakeViewCommandWithoutServer(formkit::Form &editor)
{
    shell::EditorHost *host = shell::Host();
    if (!shell::ServerFolder.trimmed().isEmpty() || !host)
        return;
    editor.setProperty(shell::NoPreviewProperty, true);
    host->setViewCommandsOn(false);
    // Bound to the host's dialog parent, so the connection ends if that goes before the editor
    // does. The host is asked for again inside, since the one found above may be gone by the time
    // the editor is destroyed.
    QObject::connect(&editor, &QObject::destroyed, host->dialogParent(), [] {
        if (shell::EditorHost *host = shell::Host())
            host->setViewCommandsOn(true);
    });
}

namespace {

// The rules an editor gave one of its linked-folder fields, kept on the form.
class LinkedFolderWatch : public QObject
{
public:
    LinkedFolderWatch(QObject *parent, LinkedFolderRules rules)
        : QObject(parent), rules(std::move(rules))
    {
        // Every watch gets the same name, and linkedFolderWatch tells them apart by the field in
        // their rules, so one form can hold several. When two are given for the same field, the
        // first one made is the one found.
        setObjectName(QStringLiteral("LinkedFolderWatch"));
    }
    LinkedFolderRules rules;
    // While the field's problem is on screen: the message box takes the focus (and closes a menu
    // that took it first), which finishes the field's editing, and its leaving must not say the
    // same words again.
    bool telling = false;
};

LinkedFolderWatch *linkedFolderWatch(const formkit::Form &form, const QString &field)
{
    // The class declares no Q_OBJECT, so a search by type alone would match other child objects as
    // well. The name is what picks out the watches, and it must stay the one the constructor sets.
    for (auto *watch : form.findChildren<LinkedFolderWatch *>(QStringLiteral("LinkedFolderWatch"),
                                                              Qt::FindDirectChildrenOnly))
        if (watch->rules.field == field)
            return watch;
    return nullptr;
}

// Says what is wrong with the field's folder, once.
void tellLinkedFolderProblem(formkit::Form &form, const QString &field, const QString &problem)
{
    // The form can be closed while the error is on screen, and its watch goes with it. The
    // QPointer is null then and the flag is not written to freed memory. It is null from the start
    // for a field without a watch.
    const QPointer<LinkedFolderWatch> watch(linkedFolderWatch(form, field));
    if (watch)
        watch->telling = true;
    formkit::dialogs().error(problem);
    if (watch)
        watch->telling = false;
}

const LinkedFolderRules *linkedFolderRules(const formkit::Form &form, const QString &field)
{
    const LinkedFolderWatch *watch = linkedFolderWatch(form, field);
    return watch ? &watch->rules : nullptr;
}

// A users-folder field no editor gave rules to: the users site's own, blinking on Timer2.
LinkedFolderRules usersFolderLinkRules(UsersFolderRules rules)
{
    LinkedFolderRules linked;
    linked.field = QStringLiteral("DirectorioUsuarios");
    linked.copy = QStringLiteral("ChivataDirectorioUsuarios");
    linked.outline = QStringLiteral("bordeUsuarios");
    linked.timer = rules.timer;
    linked.required = true;
    // The users site's own files are checked first, and the editor's additional check is asked
    // just about a folder that passed, so it can count on finding a users site there.
    linked.problem = [own = std::move(rules.ownProblem)](const QString &folder) {
        if (QString problem = UsersSiteProblem(folder); !problem.isEmpty())
            return problem;
        return own ? own(folder) : QString();
    };
    linked.changed = std::move(rules.changed);
    return linked;
}

// Gives a reference that is valid in every case: the rules in the field's watch, the plain
// users-folder rules for DirectorioUsuarios, or empty rules for another field. Empty rules have no
// problem function, so an unwatched field is never refused. The two fallbacks are static because
// callers hold on to the reference.
const LinkedFolderRules &rulesOf(const formkit::Form &form, const QString &field)
{
    if (const LinkedFolderRules *rules = linkedFolderRules(form, field))
        return *rules;
    static const LinkedFolderRules users = usersFolderLinkRules({});
    static const LinkedFolderRules none;
    return field == users.field ? users : none;
}

// Brings every tab page that holds field to the front.
void showTabOf(QWidget *field)
{
    // QTabWidget puts its pages inside a stack of its own, so a page's direct parent is not the
    // tab widget. For each widget from the field upwards the inner loop therefore looks through
    // all its ancestors for a tab widget that lists it. Nested tabs are each turned to the right
    // page, and a null field does nothing.
    for (QWidget *page = field; page; page = page->parentWidget())
        for (QWidget *up = page->parentWidget(); up; up = up->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(up); tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
}

// Outlines the field and starts its blink.
void outlineLinkedFolder(formkit::Form &form, const LinkedFolderRules &rules)
{
    auto *field = form.find<formkit::DirectoryEdit>(rules.field);
    auto *outline = form.find<formkit::Shape>(rules.outline);
    if (field && outline)
        shell::StartBlinkingOutline(*outline, *field, form.find<QTimer>(rules.timer));
}

void outlineUsersFolder(formkit::Form &form)
{
    outlineLinkedFolder(form, rulesOf(form, QStringLiteral("DirectorioUsuarios")));
}

// An empty field is no problem here. Whether it may stay empty is a separate matter:
// blinkLinkedFolder asks the required rule, and beginGeneration refuses an empty users folder by
// itself.
QString linkedFolderProblem(const formkit::Form &form, const QString &field)
{
    auto *edit = form.find<formkit::DirectoryEdit>(field);
    const QString folder = edit ? edit->text() : QString();
    const LinkedFolderRules &rules = rulesOf(form, field);
    return folder.isEmpty() || !rules.problem ? QString() : rules.problem(folder);
}

// Runs at every change of the text, so it shows no message. The hidden copy follows each
// keystroke, good path or not, and the rules' changed function is told last, when copy and outline
// already agree with the field.
void linkedFolderChanged(formkit::Form &form, const QString &name)
{
    auto *field = form.find<formkit::DirectoryEdit>(name);
    if (!field)
        return;
    const LinkedFolderRules &rules = rulesOf(form, name);
    const QString folder = field->text();
    if (auto *copy = rules.copy.isEmpty() ? nullptr : form.find<QLineEdit>(rules.copy))
        copy->setText(folder);
    // A half-typed path goes on blinking if it already did; it is told about once left.
    if (folder.isEmpty() || linkedFolderProblem(form, name).isEmpty())
        if (auto *outline = form.find<formkit::Shape>(rules.outline))
            shell::StopBlinkingOutline(*outline, form.find<QTimer>(rules.timer), true);
    if (rules.changed)
        rules.changed(folder);
}

// The problem is told when the field is left. Showing the message box makes the field lose the
// focus, which calls this again, and the watch's telling flag ends that second call at once.
void linkedFolderLeft(formkit::Form &form, const QString &field)
{
    if (const LinkedFolderWatch *watch = linkedFolderWatch(form, field); watch && watch->telling)
        return;
    const QString problem = linkedFolderProblem(form, field);
    if (problem.isEmpty())
        return;
    // The outline starts before the message opens, so the field in question is already marked
    // while the message is being read.
    outlineLinkedFolder(form, rulesOf(form, field));
    tellLinkedFolderProblem(form, field, problem);
}

// Judges the field afresh at each tick: an empty one blinks when it is required and stops when it
// is optional, and a filled one blinks as long as it has a problem. The rules' problem function is
// therefore called again and again, looks at the disk each time, and must be quick and show
// nothing.
void blinkLinkedFolder(formkit::Form &form, const QString &name)
{
    const LinkedFolderRules &rules = rulesOf(form, name);
    auto *outline = form.find<formkit::Shape>(rules.outline);
    if (!outline)
        return;
    auto *field = form.find<formkit::DirectoryEdit>(name);
    const bool empty = !field || field->text().isEmpty();
    const bool good = empty ? !rules.required : linkedFolderProblem(form, name).isEmpty();
    // A page mended on disk while its folder blinked stops it without a key in the field.
    if (good)
        shell::StopBlinkingOutline(*outline, form.find<QTimer>(rules.timer), true);
    else
        shell::BlinkOutlineWhileEmpty(*outline, true); // empty, or a folder that cannot be used
}

} // namespace

// The field and the timer are looked up once, here, so both must already be on the form: one added
// afterwards is never connected. The outline and the hidden copy are looked up at each use
// instead.
void WatchLinkedFolder(formkit::Form &form, LinkedFolderRules rules)
{
    auto *field = form.find<formkit::DirectoryEdit>(rules.field);
    auto *timer = form.find<QTimer>(rules.timer);
    // Taken before the next line moves the rules away, which would leave the handlers below with
    // an empty name. They capture just this name and fetch the rules anew each time. The watch
    // belongs to the form and goes with it.
    const QString name = rules.field;
    new LinkedFolderWatch(&form, std::move(rules));
    if (field) {
        QObject::connect(field, &formkit::DirectoryEdit::textChanged, &form,
                         [&form, name] { formkit::guarded([&form, name] { linkedFolderChanged(form, name); }); });
        QObject::connect(field, &formkit::DirectoryEdit::editingFinished, &form,
                         [&form, name] { formkit::guarded([&form, name] { linkedFolderLeft(form, name); }); });
    }
    if (timer)
        QObject::connect(timer, &QTimer::timeout, &form, [&form, name] { blinkLinkedFolder(form, name); });
}

// True tells the caller to stop. An empty field gives false, so a caller that needs a folder must
// test for that itself, as beginGeneration does. The field's tab is brought forward and the
// progress panel hidden before the message, so that the user sees the field the message is about.
bool RefuseLinkedFolder(formkit::Form &form, const QString &name)
{
    const QString problem = linkedFolderProblem(form, name);
    if (problem.isEmpty())
        return false;
    auto *field = form.find<formkit::DirectoryEdit>(name);
    showTabOf(field);
    pagekit::ShowProgressPanel(form, false);
    outlineLinkedFolder(form, rulesOf(form, name));
    tellLinkedFolderProblem(form, name, problem);
    // Left until the message has been closed, because the message box takes the focus while it is
    // open.
    if (field)
        field->setFocus();
    return true;
}

void WatchUsersFolder(formkit::Form &form, UsersFolderRules rules)
{
    // The project file keeps the folder only through its hidden copy, so a users folder without
    // one would come back empty: an editor that places none gets it beside the field.
    auto *field = form.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"));
    if (field && !form.find<QLineEdit>(QStringLiteral("ChivataDirectorioUsuarios"))) {
        auto *copy = form.add<QLineEdit>(QStringLiteral("ChivataDirectorioUsuarios"), formkit::Kind::Edit,
                                         field->parentWidget());
        // Text that is already in the field has to be copied now, since linkedFolderChanged hears
        // of later changes only.
        copy->setText(field->text());
        copy->hide();
    }
    WatchLinkedFolder(form, usersFolderLinkRules(std::move(rules)));
}

QString UsersFolderProblem(const formkit::Form &form)
{
    return linkedFolderProblem(form, QStringLiteral("DirectorioUsuarios"));
}

bool RefuseUsersFolder(formkit::Form &form)
{
    return RefuseLinkedFolder(form, QStringLiteral("DirectorioUsuarios"));
}

void BlinkUsersFolder(formkit::Form &form)
{
    blinkLinkedFolder(form, QStringLiteral("DirectorioUsuarios"));
}

QString UsersSiteName(const formkit::Form &form)
{
    return shell::FileNamePart(fields::text(form, "DirectorioUsuarios"));
}

// The object names given here are how the rest of the code reaches these controls:
// DirectorioUsuarios, Timer2, bordeUsuarios, FondoPaxina and chivataFontEnunciado are all looked
// up by name elsewhere. Much of that code skips a control it does not find, so a changed name
// would switch off its part without an error.
void BuildFrameControls(formkit::Form &form, QWidget *parent, const FrameOptions &options)
{
    using formkit::Kind;
    auto *box = new QVBoxLayout(parent);
    box->setContentsMargins(0, 0, 0, 0);

    auto *users = form.add<QGroupBox>(QStringLiteral("Usuarios"), Kind::GroupBox, parent,
                                      QStringLiteral("Usuarios"));
    box->addWidget(users);
    auto *usersLayout = new QHBoxLayout(users);
    auto *folder = form.add<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"),
                                                    Kind::DirectoryEdit, users);
    shell::SetHintKey(folder, QStringLiteral("ServCartafolUsuarios"));
    shell::SetHintKey(folder->lineEdit(), QStringLiteral("ServCartafolUsuarios"));
    usersLayout->addWidget(folder);
    auto *copy =
        form.add<QLineEdit>(QStringLiteral("ChivataDirectorioUsuarios"), Kind::Edit, users);
    copy->hide();
    auto *outline = form.add<formkit::Shape>(QStringLiteral("bordeUsuarios"), Kind::Shape, users);
    outline->setPenColor(OutlineColor);
    outline->setBrushColor(formkit::NoColor);
    outline->hide();
    // Half a second a tick. The timer is just set up here; outlineLinkedFolder hands it to
    // StartBlinkingOutline when the field needs attention.
    auto *blink = form.add<QTimer>(QStringLiteral("Timer2"), Kind::Timer, &form);
    blink->setInterval(500);

    auto *page = form.add<QGroupBox>(QStringLiteral("GrupoPaxina2"), Kind::GroupBox, parent,
                                     QStringLiteral("Páxina"));
    box->addWidget(page);
    auto *pageLayout = new QFormLayout(page);
    pageLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto *title = form.add<QLineEdit>(QStringLiteral("Tit_paxinas"), Kind::Edit, page);
    title->setMaxLength(100);
    pageLayout->addRow(
        shell::KeyedLabel(QStringLiteral("PanelTitulo"), QStringLiteral("Título"), page), title);
    auto *fontLine = row(pageLayout, page, QStringLiteral("Fonte"), QStringLiteral("Fonte"));
    auto *titleFont = form.add<QLineEdit>(QStringLiteral("TitFont"), Kind::Edit, page,
                                          QStringLiteral("Verdana, Geneva, sans-serif"));
    titleFont->setReadOnly(true);
    fontLine->addWidget(titleFont);
    auto *fontButton =
        form.add<formkit::SpeedButton>(QStringLiteral("SpeedButton22"), Kind::SpeedButton, page);
    fontButton->setText(ChooseCaption);
    shell::SetHintKey(fontButton, QStringLiteral("ServEscolleFonte"));
    fontLine->addWidget(fontButton);
    auto *backLine = row(pageLayout, page, QStringLiteral("Fondo"), QStringLiteral("Fondo"));
    auto *background = form.add<QLineEdit>(QStringLiteral("FondoPaxina"), Kind::Edit, page);
    background->setReadOnly(true);
    background->setMinimumWidth(120);
    shell::SetHintKey(background, QStringLiteral("ServImaxeFondo"));
    backLine->addWidget(background);
    auto *pick =
        form.add<formkit::SpeedButton>(QStringLiteral("SpeedButton5"), Kind::SpeedButton, page);
    pick->setText(ChooseCaption);
    shell::SetHintKey(pick, QStringLiteral("ServEscolleImaxe"));
    backLine->addWidget(pick);
    auto *clear =
        form.add<formkit::SpeedButton>(QStringLiteral("SpeedButton6"), Kind::SpeedButton, page);
    clear->setText(ClearCaption);
    shell::SetHintKey(clear, QStringLiteral("ServQuitaImaxe"));
    backLine->addWidget(clear);
    auto *position =
        form.add<QComboBox>(QStringLiteral("backPositionPaxina"), Kind::ComboBox, page);
    shell::OfferValues(position, BackgroundPositions());
    // Entry 1 of BackgroundPositions is "center". A change in that list's order changes this
    // default.
    position->setCurrentIndex(1);
    shell::SetHintKey(position, QStringLiteral("ServPosicionFondo"));
    backLine->addWidget(position);
    auto *repeat = form.add<QComboBox>(QStringLiteral("backRepeatPaxina"), Kind::ComboBox, page);
    shell::OfferValues(repeat, BackgroundRepeats());
    // Entry 2 of BackgroundRepeats is "repeat", and it depends on that list's order in the same
    // way.
    repeat->setCurrentIndex(2);
    shell::SetHintKey(repeat, QStringLiteral("ServRepeticionFondo"));
    backLine->addWidget(repeat);
    auto *colour =
        form.add<formkit::ColorButton>(options.pageColour, Kind::ColorButton, page);
    colour->setButtonColor(0xFFFFFF);
    shell::SetHintKey(colour, QStringLiteral("ServCorFondo"));
    backLine->addWidget(colour);

    // The statement's group and the hidden copy of its font are made in this branch too, so a form
    // without a heading has neither. That is why beginGeneration looks for the copy before it
    // writes to it.
    if (options.heading) {
        auto *headingLine =
            row(pageLayout, page, QStringLiteral("Cabeceira"), QStringLiteral("Cabeceira"));
        auto *heading = form.add<QLineEdit>(QStringLiteral("Tit"), Kind::Edit, page);
        heading->setMaxLength(100);
        headingLine->addWidget(heading);
        auto *size = form.add<QSpinBox>(QStringLiteral("titTama"), Kind::SpinEdit, page);
        size->setRange(4, 2000);
        size->setValue(20);
        shell::SetHintKey(size, QStringLiteral("ServTama"));
        headingLine->addWidget(size);
        auto *headingColour =
            form.add<formkit::ColorButton>(QStringLiteral("TitColor"), Kind::ColorButton, page);
        headingColour->setButtonColor(0);
        shell::SetHintKey(headingColour, QStringLiteral("ServCorTexto"));
        headingLine->addWidget(headingColour);
        // The heading's style has a line of its own: long captions need the room.
        auto *styleLine = new QHBoxLayout;
        pageLayout->addRow(static_cast<QWidget *>(nullptr), styleLine);
        auto *shadow = form.add<QCheckBox>(QStringLiteral("TitSombra"), Kind::CheckBox, page,
                                           QStringLiteral("Sombra"));
        shadow->setChecked(true);
        styleLine->addWidget(shadow);
        auto *underline = form.add<QCheckBox>(QStringLiteral("TitLinea"), Kind::CheckBox, page,
                                              QStringLiteral("Liña"));
        styleLine->addWidget(underline);
        auto *curved =
            form.add<formkit::SpeedButton>(QStringLiteral("esquinaCurva"), Kind::SpeedButton, page);
        curved->setText(QStringLiteral("("));
        shell::SetTextKey(curved, QStringLiteral("esquinaCurva"));
        curved->setFlat(false);
        styleLine->addWidget(curved);
        auto *straight =
            form.add<formkit::SpeedButton>(QStringLiteral("esquinaRecta"), Kind::SpeedButton, page);
        straight->setText(QStringLiteral("["));
        shell::SetTextKey(straight, QStringLiteral("esquinaRecta"));
        straight->setFlat(true);
        styleLine->addWidget(straight);
        styleLine->addStretch(1);
        // The two buttons work as a pair in which the raised one, not flat, is the choice. Each
        // click sets both, so exactly one stays raised; the form starts with the curved corner.
        QObject::connect(curved, &QToolButton::clicked, &form, [curved, straight] {
            straight->setFlat(true);
            curved->setFlat(false);
        });
        QObject::connect(straight, &QToolButton::clicked, &form, [curved, straight] {
            straight->setFlat(false);
            curved->setFlat(true);
        });

        auto *statement = form.add<QGroupBox>(QStringLiteral("GroupEnunciado"), Kind::GroupBox,
                                              parent, QStringLiteral("Enunciado"));
        box->addWidget(statement);
        // Not shown to the user: beginGeneration writes the statement frame's present font into it
        // at the start of each publication.
        auto *fontCopy = form.add<QLineEdit>(QStringLiteral("chivataFontEnunciado"), Kind::Edit,
                                             parent, QStringLiteral("Verdana, Geneva, sans-serif"));
        fontCopy->setReadOnly(true);
        fontCopy->hide();
    }

    // Has to come after the users folder, its copy and Timer2 are made. The watch connects what it
    // finds at that moment, and with the copy already there it does not add a second one.
    WatchUsersFolder(form);
    QObject::connect(fontButton, &QToolButton::clicked, &form, [&form, titleFont] {
        formkit::guarded([&] {
            titleFont->setText(shell::PickFont(titleFont->text(), &form));
        });
    });
    QObject::connect(pick, &QToolButton::clicked, &form, [background] {
        formkit::guarded([&] { shell::PickMediaFile(QStringLiteral("AbreVarios"), background); });
    });
    QObject::connect(clear, &QToolButton::clicked, &form, [background] { background->clear(); });
}

// Ends in "/" in both cases, and callers append file names straight to it. With base /srv/www and
// name quiz it gives /srv/www/quiz/, or /srv/www/ when the preview lies at the base.
QString PageFolder::path() const
{
    return atBase ? base + QLatin1Char('/') : base + QLatin1Char('/') + name + QLatin1Char('/');
}

// Looks in the page's plexonWorkFiles for a store left by an earlier publication, so the kept
// folders must already be in place when this is asked. With none there the name is freshly drawn,
// and until its folder exists a second call would draw another: ask once and keep the answer.
QString PageFolder::dataFolderName() const
{
    return KeptDataName(path() + QStringLiteral("plexonWorkFiles"), name);
}

namespace {
// What a publication of the site killed on its way left beside it (named as below, where a site
// waits while it is replaced), finished before anything of the site is read.
void finishKilledPublication(const QString &outputFolder, const QString &pageName, const QString &site)
{
    // For the page quiz this matches .quiz-0123456789abcdef, alone or with one of the three
    // endings, which then stands in capture 1. The name is escaped so that a dot in it matches
    // just a dot. The sixteen digits and the end anchor keep the leftovers of a page called quiz-2
    // from being taken for those of quiz.
    const QRegularExpression left(QStringLiteral("^\\.") + QRegularExpression::escape(pageName) +
                                  QStringLiteral("-[0-9a-f]{16}(\\.kept|\\.failed|\\.done)?$"));
    QStringList asides;
    QStringList dropped;
    const QString base = QDir::cleanPath(outputFolder) + QLatin1Char('/');
    for (const QString &entry : QDir(outputFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QRegularExpressionMatch match = left.match(entry);
        if (!match.hasMatch())
            continue;
        // A store of replaced files, or a replaced site whose deletion was under way.
        if (match.captured(1) == QLatin1String(".kept") || match.captured(1) == QLatin1String(".done"))
            dropped << base + entry;
        else
            asides << base + entry;
    }
    // The site set aside before the new pages it was putting back.
    std::sort(asides.begin(), asides.end(), [](const QString &a, const QString &b) {
        return !a.endsWith(QLatin1String(".failed")) && b.endsWith(QLatin1String(".failed"));
    });
    pagekit::FinishKilledReplacement(site, asides, dropped);
    shell::RemoveLeftParts();
}

// Both forms of BeginPageGeneration end here and differ in how keptFolders answers. The steps run
// from checks that change nothing, through the questions, to moving the old site aside and making
// the new folder. No value means that a check refused or a question was answered with No, and the
// caller must write nothing; a failure to write is thrown.
std::optional<PageFolder> beginGeneration(formkit::Form &form, shell::PublishMode mode,
                                          const QString &previewName, const KeptFolders &keptFolders,
                                          bool previewAtBase)
{
    shell::ShowProgress(form, 0);
    pagekit::ShowProgressPanel(form, true);
    shell::ShowProgress(form, 5);
    // The hidden copy is brought up to date here, since the font may have been changed in the
    // statement's frame after the copy was last written.
    if (auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        if (auto *copy = form.find<QLineEdit>(QStringLiteral("chivataFontEnunciado")))
            copy->setText(frame->FonteEnunciado->text());

    // Asked apart from RefuseUsersFolder, which lets an empty field pass. Without this test a page
    // could be published with no users site to copy.
    if (fields::text(form, "DirectorioUsuarios").isEmpty()) {
        formkit::dialogs().error(
            shell::EmptyFieldMessage(form.find<QWidget>(QStringLiteral("DirectorioUsuarios"))));
        outlineUsersFolder(form);
        if (auto *field = form.find<QWidget>(QStringLiteral("DirectorioUsuarios")))
            field->setFocus();
        pagekit::ShowProgressPanel(form, false);
        return std::nullopt;
    }
    if (RefuseUsersFolder(form))
        return std::nullopt;

    // A server page is never packaged: anything but a preview is a folder.
    const shell::PublishMode asked =
        mode == shell::PublishMode::Preview ? mode : shell::PublishMode::Folder;
    pagekit::TargetOptions options;
    options.previewName = previewName;
    options.previewPlace = pagekit::PreviewPlace::LocalServer;
    // A users site previewed there stays, since this page copies it.
    options.keepInPreviews = QFileInfo(fields::text(form, "DirectorioUsuarios")).absoluteFilePath();
    options.inputTab.clear();
    // Counts for ResolveTarget alone. It is set again before ConfirmReplacing, where it depends on
    // whether this is a preview.
    options.writeInPlace = true;
    const auto target = pagekit::ResolveTarget(form, asked, options);
    if (!target)
        return std::nullopt;
    // The folders of the site replaced that the new one keeps: what its users stored.
    const QString usersFolder = fields::text(form, "DirectorioUsuarios");
    const QString site = QDir::cleanPath(target->activityFolder);
    // A publication killed halfway may have left the old site under its waiting name. Unless that
    // is settled first, the test for the site's folder below would take this for a first
    // publication, and the stored data and keys would not be carried over.
    if (asked != shell::PublishMode::Preview)
        finishKilledPublication(target->outputFolder, target->pageName, site);
    QStringList keptHere;
    PreviousSettings previous;
    HeldForgetLists forgetLists;
    QStringList dataBefore;
    if (asked != shell::PublishMode::Preview && QFileInfo(site).isDir()) {
        // These must be read while the old site still stands in its place, because the replacement
        // moves it away further down. The settings are read first, since TakeSettingsOfKeptData
        // corrects what was read.
        previous = ReadPreviousSettings(site);
        TakeSettingsOfKeptData(previous, site);
        // Remembers which data folders were there beforehand, so that FinishPageGeneration can
        // record which ones this publication made itself.
        dataBefore = StoreDataFolders(site);
        // Taken before the questions and carried in the PageFolder to the end, where
        // RememberUsersCopies gets them. No value ends the publication with the old site still in
        // place.
        std::optional<HeldForgetLists> held = HoldForgetLists(site, usersFolder);
        if (!held) {
            pagekit::ShowProgressPanel(form, false);
            return std::nullopt;
        }
        forgetLists = std::move(*held);
        const std::optional<QStringList> chosen = keptFolders(site);
        if (!chosen) {
            pagekit::ShowProgressPanel(form, false);
            return std::nullopt;
        }
        for (const QString &folder : *chosen) {
            // A folder inside another kept one goes with it.
            const bool inner = std::any_of(chosen->cbegin(), chosen->cend(), [&folder](const QString &outer) {
                return !outer.isEmpty() && folder.startsWith(outer + QLatin1Char('/'));
            });
            if (!folder.isEmpty() && !inner && QFileInfo(site + QLatin1Char('/') + folder).isDir())
                keptHere << folder;
        }
    }
    // Nothing of the old site is touched before every folder the publication writes is known to
    // take what it writes.
    QStringList written{target->outputFolder, site};
    for (const QString &folder : keptHere)
        written << site + QLatin1Char('/') + folder;
    // A preview is not entered in the users site's record of copies, so that folder need not be
    // writable for one; for a published site it must be.
    if (RefusePublicationFolders(form, written, usersFolder, asked != shell::PublishMode::Preview))
        return std::nullopt;
    // The question says the users' data stays only where some does.
    options.stored = keptHere.isEmpty() ? pagekit::StoredData::None : pagekit::StoredData::Kept;
    // A preview's folder goes at once; a published site waits beside its replacement.
    options.writeInPlace = asked == shell::PublishMode::Preview;
    if (!pagekit::ConfirmReplacing(form, asked, *target, options))
        return std::nullopt;
    if (asked != shell::PublishMode::Preview) {
        // Done while the old site is still untouched, so a failure here costs nothing but the
        // publication. The progress panel is hidden before the error goes on to the caller, or it
        // would stay on screen.
        try {
            WriteOutputFolderRules(target->outputFolder);
        } catch (...) {
            pagekit::ShowProgressPanel(form, false);
            throw;
        }
    }
    // A published site waits beside its replacement; a new one is made here, and goes again
    // unless its publication completes.
    std::shared_ptr<pagekit::ReplacedFolder> replaced;
    // Covers a site that is a folder and one that does not exist yet. When something else than a
    // folder has that name, no replacement is set up.
    if (asked != shell::PublishMode::Preview && (QFileInfo(site).isDir() || !QFileInfo::exists(site))) {
        // This name must keep the pattern that finishKilledPublication looks for: a dot, the
        // page's name, a hyphen and the token. Otherwise a site left waiting by a killed run would
        // not be found again.
        const QString aside = QDir::cleanPath(target->outputFolder) + QStringLiteral("/.") +
                              target->pageName + QLatin1Char('-') + PassingToken();
        try {
            replaced = std::make_shared<pagekit::ReplacedFolder>(site, aside, keptHere);
        } catch (...) {
            pagekit::ShowProgressPanel(form, false);
            throw;
        }
    }
    // Hands over everything the publication needs until its end. The values are moved, so
    // previous, forgetLists, replaced and dataBefore must not be used below. The replacement is
    // shared: copies of the PageFolder refer to the same one, and it stays open until
    // FinishPageGeneration completes it.
    const PageFolder page{target->outputFolder, target->pageName,
                          previewAtBase && asked == shell::PublishMode::Preview, std::move(previous),
                          std::move(forgetLists), std::move(replaced), std::move(dataBefore)};
    shell::ShowProgress(form, 20);
    QDir().mkpath(page.base);
    if (page.atBase)
        return page;
    // Throwing here also lets go of the replacement held by page without completing it, so the
    // publication does not count as done.
    if (!QDir().mkpath(page.base + QLatin1Char('/') + page.name)) {
        pagekit::ShowProgressPanel(form, false);
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') +
                             page.path());
    }
    return page;
}
} // namespace

std::optional<PageFolder> BeginPageGeneration(formkit::Form &form, shell::PublishMode mode,
                                              const QString &previewName,
                                              const QString &keptFolder, bool previewAtBase,
                                              const std::function<QStringList(const QString &)> &dropped)
{
    // The function is called just when a published site already exists, so a preview or a first
    // publication asks nothing about dropped results. The site is given to dropped with a "/" at
    // its end. A No there becomes no value, which ends the publication.
    return beginGeneration(
        form, mode, previewName,
        [&keptFolder, &dropped](const QString &site) -> std::optional<QStringList> {
            // What the new publication would drop is asked before the old site is touched.
            if (dropped && !pagekit::ConfirmDroppingResults(dropped(site + QLatin1Char('/'))))
                return std::nullopt;
            return keptFolder.isEmpty() ? QStringList() : QStringList{keptFolder};
        },
        previewAtBase);
}

std::optional<PageFolder> BeginPageGeneration(formkit::Form &form, shell::PublishMode mode,
                                              const QString &previewName, const KeptFolders &kept)
{
    return beginGeneration(form, mode, previewName, kept, false);
}

// For a published site the order is the point: the data folders' records, the site's own record,
// the check for a filled disk, the entry in the users site's record, and last complete(). An
// exception from any earlier step leaves the replacement uncompleted. A preview needs none of this
// and is just opened in the browser.
void FinishPageGeneration(formkit::Form &form, shell::PublishMode mode, const PageFolder &page)
{
    if (mode == shell::PublishMode::Preview) {
        shell::OpenInBrowser(QStringLiteral("http://") + shell::ServerHost + QLatin1Char('/') +
                             QStringLiteral("TempPlexon/") +
                             (page.atBase ? QString() : page.name + QLatin1Char('/')) +
                             QStringLiteral("index.php"));
    } else {
        // A page behind a users site carries a copy of it, which that site's publication updates
        // (an editor without the field reads it empty, which is never remembered). Until that is
        // recorded the publication is not complete, and the site it replaced can come back.
        // Each store's folder records, once, what it holds and the scripts that name it: a site
        // copied over without deleting still finds which folder holds the data, and its keys.
        const QString site = QDir::cleanPath(page.path());
        // A folder that already has a record keeps it, so the record goes on telling what was
        // there the first time. One that the old site had as well is recorded as not made by this
        // publication, because it may hold users' data already.
        for (const QString &folder : StoreDataFolders(site))
            if (!QFileInfo::exists(site + QLatin1Char('/') + folder + QLatin1Char('/') + DataFolderRecord))
                WriteDataFolderRecord(site, folder, !page.dataBefore.contains(folder),
                                      shell::UiText(QStringLiteral("ServDatosAoLado")),
                                      shell::UiText(QStringLiteral("ServPublicarDeNovo")));
        // And the site, beside its scripts, which folders it has: one gone is said, never served empty.
        WriteExpectedDataRecord(site, shell::UiText(QStringLiteral("ServDatosBorrados")));
        if (page.replaced)
            page.replaced->refuseIfDiskFilled();
        RememberUsersCopies(page.path(), fields::text(form, "DirectorioUsuarios"), page.forgetLists);
        if (page.replaced)
            page.replaced->complete();
        formkit::dialogs().information(shell::UiText(QStringLiteral("MCreado01")) +
                                       QLatin1Char(' ') + page.base + QLatin1Char('/') + page.name);
        // Else the status line would go on saying what an earlier publication, or a No, left.
        shell::NotePublishedPage(page.base + QLatin1Char('/') + page.name);
    }
    pagekit::ShowProgressPanel(form, false);
}

void LoginHandOff(const formkit::Form &form, const QString &pageFolder, LoginLink link)
{
    LoginHandOff(fields::text(form, "DirectorioUsuarios"), pageFolder, link);
}

// Copies the users site into the page's folder and then corrects the one stylesheet link in the
// copied login script. pageFolder must end in "/", since the script's path is built by appending
// to it. When the script cannot be opened or has no such line, the copy stays as it came.
void LoginHandOff(const QString &users, const QString &pageFolder, LoginLink link)
{
    const QString name = shell::FileNamePart(users);
    CopyUsersSite(users, pageFolder.endsWith(QLatin1Char('/')) ? pageFolder.chopped(1) : pageFolder);
    const QString copied = pageFolder + shell::SanitizeFileName(name) + QLatin1Char('/') + name +
                           QStringLiteral("_slogin.php");
    QFile file(copied);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QStringList lines = pagekit::TextLines(QString::fromUtf8(file.readAll()));
    file.close();
    const QString wanted =
        QStringLiteral("<link type=\"text/css\" href=\"css/plexonLogin.css\" rel=\"stylesheet\"/>");
    // A browser resolves a relative link from the address of the page it shows, not from the place
    // of the included script. For a users site called aula the link becomes
    // aula/css/plexonLogin.css beside the page, ../aula/css/plexonLogin.css from the php folder,
    // and ../../aula/css/plexonLogin.css from two folders down.
    const QString prefix = link == LoginLink::PhpFolder        ? QStringLiteral("../")
                           : link == LoginLink::TwoFoldersDown ? QStringLiteral("../../")
                                                               : QString();
    for (QString &line : lines) {
        // The whole line must be this link, apart from blanks around it. The first match is
        // rewritten and ends the search, so a second one would stay as it is.
        if (line.trimmed() == wanted) {
            line = QStringLiteral("<link type=\"text/css\" href=\"") + prefix + name +
                   QStringLiteral("/css/plexonLogin.css\" rel=\"stylesheet\"/>");
            pagekit::WriteLines(copied, lines);
            return;
        }
    }
}

// The site's name lands between double quotes, so it goes through PhpString: a quote in it would
// otherwise end the string early. prof2 is defined just for callers that ask for it.
void WriteConstantsFile(const QString &path, const QString &usersSiteName, bool withProf2)
{
    QStringList lines{QStringLiteral("<?php")};
    lines += PhpCommentLines();
    lines.append(QStringLiteral("define(\"profUname\",\"\");"));
    if (withProf2)
        lines.append(QStringLiteral("define(\"prof2\",\"\");"));
    lines.append(QStringLiteral("define (\"uName\",\"") + PhpString(usersSiteName) +
                 QStringLiteral("\");"));
    lines.append(QStringLiteral("?>"));
    pagekit::WriteLines(path, lines);
}

// The comment lines and the session start are set here for each asset, and they replace values a
// caller passed under the same two names. The map is taken by value, so the caller's own is not
// changed.
static void writeFromAsset(const QString &asset, const QString &path, QHash<QString, QString> values = {})
{
    values.insert(QStringLiteral("COMMENT_LINES"), PhpCommentLines().join(QLatin1Char('\n')));
    values.insert(QStringLiteral("SESSION_START"), SessionStartPhp());
    const QString text = pagekit::FillTemplate(asset, values);
    pagekit::WriteLines(path, pagekit::TextLines(text));
}

// phpFolder must end in "/", as for WriteLoginEndpoint and WriteLoginFrame, because the file name
// is appended directly.
void WriteGuardScript(const QString &phpFolder)
{
    pagekit::WriteLines(phpFolder + QStringLiteral("plexonGuard.php"),
                        pagekit::TextLines(pagekit::FillTemplate(
                            QStringLiteral(":/server/frame/plexonGuard.php"),
                            {{QStringLiteral("CREDIT"), shell::CreditLine},
                             {QStringLiteral("SESSION_START"), SessionStartStatements()},
                             {QStringLiteral("SITE_STORE"), SiteStorePhp()}})));
}

// Returns the lines without writing them, so that a caller can supply its own include statements
// for loginLibrary. WriteLoginEndpoint passes those of a site with a php folder.
QStringList LoginEndpointLines(const QString &loginLibrary)
{
    return pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/server/frame/plexonAjaxLogin.php"),
        {{QStringLiteral("COMMENT_LINES"), PhpCommentLines().join(QLatin1Char('\n'))},
         {QStringLiteral("SESSION_START"), SessionStartPhp()},
         {QStringLiteral("LOGIN_LIBRARY"), loginLibrary},
         {QStringLiteral("TIME_ZONE"), TimeZoneLiteral()}}));
}

void WriteLoginEndpoint(const QString &phpFolder)
{
    // The library's include has to stay last, because its path uses the constants profUname and
    // uName, which must be defined by then. With an empty profUname and the users site aula it
    // leads to ../aula/aula_lib.php, seen from the php folder.
    pagekit::WriteLines(phpFolder + QStringLiteral("plexonAjaxLogin.php"),
                        LoginEndpointLines(QStringLiteral("include_once(__DIR__ . \"/cfg.php\");\n"
                                                          "include_once(__DIR__ . \"/para.php\");\n"
                                                          "include_once(__DIR__ . \"/../\" . profUname . uName . \"/\" . uName . \"_lib.php\");")));
}

void WriteLoginFrame(const QString &phpFolder)
{
    writeFromAsset(QStringLiteral(":/server/frame/plexonLogin.php"),
                   phpFolder + QStringLiteral("plexonLogin.php"));
}

void WriteSiteConstantsFile(const QString &path, const QString &usersSiteName,
                            const QString &marker, const QStringList &extraLines)
{
    // The marker goes after the first comment, on the file's third line, and the other two follow
    // it. They are taken with value(), which gives an empty line where a comment is lacking.
    const QStringList comments = PhpCommentLines();
    QStringList lines{QStringLiteral("<?php"), comments.value(0), QStringLiteral("//") + marker,
                      comments.value(1), comments.value(2), QString(),
                      QStringLiteral("define(\"profUname\",\"\");"),
                      QStringLiteral("define (\"uName\",\"") + PhpString(usersSiteName) +
                          QStringLiteral("\");")};
    lines += extraLines;
    lines.append(QStringLiteral("?>"));
    pagekit::WriteLines(path, lines);
}

// These are the two files that WriteDataFolderGuardOf puts into a data folder; the names must stay
// the same in both places.
bool IsDataFolderGuard(const QString &fileName)
{
    return fileName == QLatin1String("index.php") || fileName == QLatin1String(".htaccess");
}

// The page prints nothing, so where the server uses index.php as a folder's index, a request for
// the bare folder gets an empty answer and no list of its files. The folder is made if it is not
// there.
void WritePlaceholderPage(const QString &folder, const QString &marker)
{
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QDir().mkpath(base);
    pagekit::WriteLines(base + QStringLiteral("index.php"),
                        {QStringLiteral("<?php"),
                         QStringLiteral("// Created by Plexon https://") + shell::MakerHost,
                         QStringLiteral("//") + marker + QStringLiteral("-dummy php"),
                         QStringLiteral("?>")});
}

// There are three cases. Without a file, one is written with our block alone. A file with our
// marked block, or one that begins with the older unmarked form, gets just those lines replaced. A
// file with neither, even an empty one, is left as it is.
void WriteOutputFolderRules(const QString &folder)
{
    const QString path = QDir::cleanPath(folder) + QStringLiteral("/.htaccess");
    // The host may keep rules of his own in this folder: ours stand between two marker lines and
    // are the only lines rewritten.
    const QByteArray begin("# BEGIN Plexon: the projects kept beside the sites are never served");
    const QByteArray end("# END Plexon");
    // AuthConfig alone, which every site's rules need already: a rule the folder's overrides do
    // not allow would fail every request below it. The part a site's PHP leaves of a file it was
    // writing when its request died is refused here too, once for every site below.
    const QList<QByteArray> rules{QByteArrayLiteral("<FilesMatch \"(?i)(\\.plx(\\.|$)|\\.part$)\">"),
                                  QByteArrayLiteral("Require all denied"), QByteArrayLiteral("</FilesMatch>")};
    // The form written before the markers: the projects' rule alone under a comment line of its own.
    const QList<QByteArray> unmarked{QByteArrayLiteral("# Plexon: the projects kept beside the sites are never served"),
                                     QByteArrayLiteral("<FilesMatch \"(?i)\\.plx(\\.|$)\">"),
                                     QByteArrayLiteral("Require all denied"), QByteArrayLiteral("</FilesMatch>")};
    const QList<QByteArray> block = QList<QByteArray>{begin} + rules + QList<QByteArray>{end};

    QList<QByteArray> lines;
    qsizetype from = 0;
    qsizetype to = 0;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray text = file.readAll();
        file.close();
        lines = text.split('\n');
        // Splitting after a final line break leaves an empty last piece. It is taken off here, and
        // the empty element joined on at the end puts the break back, so repeated publications do
        // not add blank lines.
        if (text.endsWith('\n'))
            lines.removeLast();
        // Compares without a trailing carriage return, so our lines are still recognised in a file
        // that was saved with Windows line ends.
        const auto bare = [&lines](qsizetype i) { return lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i]; };
        const auto startsUnmarked = [&] {
            if (lines.size() < unmarked.size())
                return false;
            for (qsizetype i = 0; i < unmarked.size(); ++i)
                if (bare(i) != unmarked[i])
                    return false;
            return true;
        };
        from = -1;
        for (qsizetype i = 0; i < lines.size() && from < 0; ++i)
            if (bare(i) == begin)
                from = i;
        // Looks for the end marker after the first begin marker. If there is none, "to" reaches
        // the number of lines and the marked case below does not apply, so lines of the host's
        // that follow a cut block are not swallowed.
        for (to = from + 1; from >= 0 && to < lines.size() && bare(to) != end;)
            ++to;
        if (from >= 0 && to < lines.size()) {
            ++to;
        } else if (startsUnmarked()) {
            from = 0;
            to = unmarked.size();
        } else {
            // Not written by this program, or its markers cut: the host's file.
            return;
        }
        // A block that is already right is not written again. The comparison is exact, so one with
        // Windows line ends counts as different and is rewritten.
        if (lines.mid(from, to - from) == block)
            return;
    }
    lines = lines.mid(0, from) + block + lines.mid(to);
    shell::WriteWholeFile(path, (lines + QList<QByteArray>{QByteArray()}).join('\n'));
}

// The script pattern looks for the extension anywhere in the name, followed by a dot or the end:
// "x.php.txt" is denied, "x.phpdoc" is not. The engine is switched off under both mod_php.c and
// mod_php7.c because the PHP module's name differs between versions, and each block is skipped
// where that module is not loaded. The caller's own denied extensions are added last.
QStringList DataFolderRules(const QStringList &denied)
{
    // Nothing in a data folder is a script of the site, so a file that a faulty name check let
    // through can never run: mod_php's engine is off here, none of the server's handlers is left
    // (wherever the extension stands in the name, as AddHandler matches them), and the scripts
    // are denied outright, since with the engine off they would be sent as their source (a
    // log kept as a PHP file that exits included). Type maps (Debian's "AddHandler type-map
    // var": a stored "x.var.pdf" would be served as the page its body says) and files that send
    // their own headers are sent as they are: a RemoveHandler repeated in the .htaccess of a
    // folder inside another gives the handler back, so the default handler is set for them too.
    QStringList rules{QStringLiteral("<IfModule mod_php.c>"), QStringLiteral("php_flag engine off"),
                      QStringLiteral("</IfModule>"), QStringLiteral("<IfModule mod_php7.c>"),
                      QStringLiteral("php_flag engine off"), QStringLiteral("</IfModule>"),
                      QStringLiteral("SetHandler none"),
                      QStringLiteral("RemoveHandler .var .asis .map"),
                      QStringLiteral("<FilesMatch \"(?i)\\.(var|asis|map)(\\.|$)\">"),
                      QStringLiteral("SetHandler default-handler"), QStringLiteral("</FilesMatch>"),
                      QStringLiteral("RemoveHandler .php .php3 .php4 .php5 .php7 .php8 .phtml .phar .pht .phps"),
                      QStringLiteral("RemoveType .php .php3 .php4 .php5 .php7 .php8 .phtml .phar .pht .phps"),
                      QStringLiteral("<FilesMatch \"(?i)\\.(php[0-9]?|phtml|phar|pht|phps|pgif|shtml|cgi|pl|asp|"
                                     "aspx|jsp)(\\.|$)\">"),
                      QStringLiteral("SetHandler none"), QStringLiteral("Require all denied"),
                      QStringLiteral("</FilesMatch>")};
    return rules + DenyRules(denied);
}

// The extensions are joined into a pattern as they stand, so they must be given without the dot
// and with nothing special to a regular expression. With xml and log, "a.XML" is denied and
// "a.xml.pdf" is not. An empty list gives no rule at all, since an empty group would match names
// that end in a dot.
QStringList DenyRules(const QStringList &denied)
{
    // Case-blind: Apache's match is not, and "X.XML" is as private as "x.xml".
    if (denied.isEmpty())
        return {};
    return {QStringLiteral("<FilesMatch \"(?i)\\.(") + denied.join(QLatin1Char('|')) +
                QStringLiteral(")$\">"),
            QStringLiteral("Require all denied"), QStringLiteral("</FilesMatch>")};
}

// Waits until no other process holds the lock, and tries again when a signal interrupts the wait.
// The lock file is opened, never made: if it cannot be opened the handle stays negative, no lock
// is held and the work goes on without one.
DataFolderLock::DataFolderLock(const QString &folder, const QString &lockFile)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder) + QLatin1Char('/') + lockFile);
    // Reading is enough for flock. O_CLOEXEC keeps a program started meanwhile from inheriting the
    // handle, which would hold the lock after this object is gone.
    m_handle = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (m_handle >= 0)
        while (::flock(m_handle, LOCK_EX) != 0 && errno == EINTR) {
        }
}

// Closing the handle gives the lock up, so it lasts exactly as long as the object does.
DataFolderLock::~DataFolderLock()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

void WriteDataFolderGuard(const QString &folder, const QString &marker, const QStringList &denied)
{
    WriteDataFolderGuardOf(folder, marker, DataFolderRules(denied));
}

// Nothing in this folder is sent on a direct request. The site's own scripts still read it, since
// Apache's rules do not apply to PHP's access to files.
void WriteClosedDataFolderGuard(const QString &folder, const QString &marker)
{
    WriteDataFolderGuardOf(folder, marker, {QStringLiteral("Require all denied")});
}

void WriteDataFolderGuardOf(const QString &folder, const QString &marker, const QStringList &rules)
{
    // The rules are written once, whole: over a site, any other rules there first would serve
    // the folder's files until they were replaced.
    WritePlaceholderPage(folder, marker);
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    pagekit::WriteLines(base + QStringLiteral(".htaccess"), rules);
}

// Both headers let the page be framed by pages of its own site alone. The second one is for
// browsers that do not know frame-ancestors.
QString FrameHeadersStatements()
{
    return QStringLiteral("header(\"Content-Security-Policy: frame-ancestors 'self'\"); "
                          "header(\"X-Frame-Options: SAMEORIGIN\");");
}

// This belongs at the very start of a page: PHP cannot send headers once output has begun, and
// even a blank line before it is output.
QString FrameHeadersPhp()
{
    return QStringLiteral("<?php ") + FrameHeadersStatements() + QStringLiteral(" ?>");
}

// The quotes are part of the result, so a template must not put its own around it. A setting that
// is empty or just blanks gives "Europe/Madrid".
QString TimeZoneLiteral()
{
    const QString zone = shell::TimeZone.trimmed();
    return QLatin1Char('"') + PhpString(zone.isEmpty() ? QStringLiteral("Europe/Madrid") : zone) + QLatin1Char('"');
}

// Finds these folders at any depth, hidden ones too, and gives their paths relative to root. The
// iterator promises no order, so they are sorted to make the result the same each time. A root
// that does not exist gives an empty list.
QStringList WorkFolders(const QString &root)
{
    QStringList found;
    const QDir top(root);
    QDirIterator it(root, {QStringLiteral("plexonWorkFiles")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << top.relativeFilePath(it.next());
    found.sort();
    return found;
}

// Lists the folders directly inside each plexonWorkFiles, by their paths from root, such as
// quiz/plexonWorkFiles/quiz_ with its digits. What lies deeper belongs to the store and is not
// listed.
QStringList WorkDataFolders(const QString &root)
{
    QStringList found;
    for (const QString &work : WorkFolders(root))
        for (const QString &data : QDir(root + QLatin1Char('/') + work)
                                       .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
            found << work + QLatin1Char('/') + data;
    found.sort();
    return found;
}

// Searches subfolders too and stops at the first file that is neither a guard nor housekeeping.
// Both guards are named here because IsSiteHousekeeping does not count ".htaccess" as its own. A
// missing folder holds nothing.
bool HoldsStoredData(const QString &folder)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        if (name != QLatin1String("index.php") && name != QLatin1String(".htaccess") && !IsSiteHousekeeping(name))
            return true;
    }
    return false;
}

namespace {

// The packages' results stores in a site's avalia folder, each named after its package: name +
// "_" + a token.
QStringList resultsStores(const QString &site)
{
    // The underscore and the 32 digits make 33 characters, the number ResultsOfPreviousSite cuts
    // off to get the package's name. The two must change together.
    static const QRegularExpression token(QStringLiteral("_[0-9a-f]{32}$"));
    return QDir(QDir::cleanPath(site) + QStringLiteral("/avalia"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)
        .filter(token);
}

} // namespace

// A store counts as soon as its folder exists, even with nothing in it yet. ResultsOfPreviousSite
// does look inside before it calls a store dropped.
pagekit::StoredData StoredDataIn(const QString &site)
{
    const bool any = !resultsStores(site).isEmpty() || !WorkDataFolders(QDir::cleanPath(site)).isEmpty();
    return any ? pagekit::StoredData::Kept : pagekit::StoredData::None;
}

// Compares the stores of the old site with those the new one was built with. A store whose folder
// is in the new site too is carried over. One that is missing there counts as dropped if it holds
// data, and goes unmentioned if it is empty. Without a previous site both lists are empty.
PreviousResults ResultsOfPreviousSite(const QString &previousSite, const QString &newSite, int placeParts)
{
    PreviousResults results;
    if (previousSite.isEmpty())
        return results;
    const QString previous = QDir::cleanPath(previousSite) + QLatin1Char('/');
    const QString built = QDir::cleanPath(newSite) + QLatin1Char('/');
    // The carried list holds paths from the site, while the dropped list holds names to show:
    // "avalia/quiz_" with its 32 digits is carried under that path but dropped as "quiz".
    for (const QString &folder : resultsStores(previous)) {
        const QString store = QStringLiteral("avalia/") + folder;
        if (QFileInfo(built + store).isDir())
            results.carried << store;
        else if (HoldsStoredData(previous + store))
            results.dropped << folder.chopped(33);
    }
    // The server pages copied into the site keep what their users stored too, named by the
    // folder they lie in.
    for (const QString &folder : WorkDataFolders(previous)) {
        // placeParts says how many parts of the path name the place. With 2,
        // "avalia/quiz/plexonWorkFiles/" and a store's name is shown as "avalia/quiz".
        if (QFileInfo(built + folder).isDir())
            results.carried << folder;
        else if (HoldsStoredData(previous + folder))
            results.dropped << folder.section(QLatin1Char('/'), 0, placeParts - 1);
    }
    // Several stores in one place give the same name, which should be shown once.
    results.dropped.removeDuplicates();
    return results;
}

// The number holds red in its lowest byte and blue in its third, and the text is written with blue
// first. 0x4080FF has red FF, green 80 and blue 40, and becomes "$004080FF".
QString ColourNotation(int colour)
{
    const int red = colour & 0xFF;
    const int green = (colour >> 8) & 0xFF;
    const int blue = (colour >> 16) & 0xFF;
    return QStringLiteral("$00%1%2%3")
        .arg(blue, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(red, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Reads back what ColourNotation writes, with or without the "$": "$004080FF" gives 0x4080FF
// again. The highest byte is dropped. Text that is empty, not hexadecimal or too large for an int
// gives white.
int ColourOfNotation(const QString &text)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1Char('$')))
        digits.remove(0, 1);
    bool ok = false;
    const int value = digits.toInt(&ok, 16);
    return ok ? (value & 0xFFFFFF) : 0xFFFFFF;
}

// Adds twelve hidden read-only fields that carry four colours as separate red, green and blue
// numbers. names and values run in parallel, so an entry added to one needs its partner at the
// same place in the other, and the loops' count of 12 has to follow.
void AddColourCarriers(formkit::Form &form, QWidget *parent)
{
    const char *names[] = {"FondoR", "FondoG", "FondoB", "SeleccionR", "SeleccionG", "SeleccionB",
                           "BotonR", "BotonG", "BotonB", "FonteR",     "FonteG",     "FonteB"};
    QStringList values = {QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("255"),
                          QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("64"),
                          QStringLiteral("204"), QStringLiteral("204"), QStringLiteral("255"),
                          QStringLiteral("0"),   QStringLiteral("0"),   QStringLiteral("0")};
    // The values above stand when this file cannot be opened or has five lines or fewer.
    QFile settings(shell::ProgramFolder + QStringLiteral("plexon.cfg"));
    if (settings.open(QIODevice::ReadOnly)) {
        // The twelve numbers are read from the fifth line on, one to a line, as three characters
        // after the first 7, or after the first 11 for entries 3 to 5, the Seleccion ones. In a
        // file of eight lines the first four values are taken from it and the other eight keep
        // their defaults.
        const QStringList lines = pagekit::TextLines(QString::fromUtf8(settings.readAll()));
        if (lines.size() > 5)
            for (int i = 0; i < 12 && 4 + i < lines.size(); ++i)
                values[i] = lines[4 + i].mid(i >= 3 && i <= 5 ? 11 : 7, 3).trimmed();
    }
    for (int i = 0; i < 12; ++i) {
        auto *field = form.add<QLineEdit>(QString::fromLatin1(names[i]), formkit::Kind::Edit,
                                          parent, values[i]);
        field->setReadOnly(true);
        field->hide();
    }
}

// pageFolder must end in "/". The picture keeps its own file name inside img, and one of that name
// already there is replaced. An empty field makes no img folder.
void CopyBackgroundPicture(const formkit::Form &form, const QString &pageFolder)
{
    const QString picture = fields::text(form, "FondoPaxina");
    if (picture.isEmpty())
        return;
    QDir().mkpath(pageFolder + QStringLiteral("img"));
    shell::CopyFileReplacing(picture,
                             pageFolder + QStringLiteral("img/") + shell::FileNamePart(picture));
}

// The files and the names they get in the archive are gathered first, and the archive is written
// last, since gathering also stores the statement's font in the form and can change its picture
// fields.
void SaveStatementProject(formkit::Form &form, const QString &saveAs, const QString &pictureKey)
{
    QStringList sources;
    QStringList names;
    StatementProjectMedia(form, pictureKey, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

// sources and names run in parallel: the file at a place in the first goes into the archive under
// the name at the same place in the second. Entries are added to what the caller passes, so its
// own stay in front.
void StatementProjectMedia(formkit::Form &form, const QString &pictureKey, QStringList &sources,
                           QStringList &names)
{
    const QString temp = shell::ProgramFolder + QStringLiteral("Temp/");
    QDir().mkpath(temp);
    // Just formkit::Error is passed over here; another kind of exception still ends the save. The
    // font and the pictures below are stored either way.
    try {
        project::WriteRichTexts(form, temp, sources, names);
    } catch (const formkit::Error &) {
        // The save goes on without the statement's own files.
    }
    shell::StoreStatementFont(form);
    AddPictureMedia(form, pictureKey, sources, names);
}

void AddPictureMedia(formkit::Form &form, const QString &pictureKey, QStringList &sources,
                     QStringList &names)
{
    // The fields are those opening re-points under the key, so that none is left out of the
    // project that opening looks for in it.
    const shell::TypeDescriptor *type = shell::FindActivityTypeByFormName(form.objectName());
    // A form whose name belongs to no known activity type has no such fields, so nothing is added
    // for it.
    const QStringList fields =
        type ? project::EditsRepointedUnder(type->codeText(), pictureKey) : QStringList();
    project::MediaArchiveNames pictures(QLatin1Char('#') + pictureKey + QLatin1Char('#'));
    for (const QString &field : fields) {
        auto *edit = form.find<QLineEdit>(field);
        if (edit && !edit->text().isEmpty())
            pictures.add(edit->text(), QString(),
                         [edit](const QString &copy) { edit->setText(copy); });
    }
    sources << pictures.sources;
    names << pictures.names;
}

// BuildFrameControls picks its default by place in this list, as it does in BackgroundRepeats, so
// a new value put before that place moves the default.
const QStringList &BackgroundPositions()
{
    static const QStringList positions = {
        QStringLiteral("bottom"), QStringLiteral("center"), QStringLiteral("inherit"),
        QStringLiteral("left"),   QStringLiteral("right"),  QStringLiteral("top")};
    return positions;
}

const QStringList &BackgroundRepeats()
{
    static const QStringList repeats = {QStringLiteral("inherit"), QStringLiteral("no-repeat"),
                                        QStringLiteral("repeat"), QStringLiteral("repeat-x"),
                                        QStringLiteral("repeat-y")};
    return repeats;
}

const QStringList &BorderStyles()
{
    static const QStringList styles = {
        QStringLiteral("dashed"), QStringLiteral("dotted"), QStringLiteral("double"),
        QStringLiteral("groove"), QStringLiteral("none"),   QStringLiteral("ridge"),
        QStringLiteral("solid")};
    return styles;
}

} // namespace server
