/*
 * Turns the settings of the messenger editor's form into a finished site: PHP scripts, a page
 * script, a stylesheet and an XML settings file, mostly by filling the placeholders of templates
 * kept as Qt resources. GeneratePages drives the work: it gets the page folder, makes the
 * subfolders, copies pictures, libraries and fonts, and then calls the writers, which expect their
 * folders to exist. One table of attachment types feeds the page script, the server script and the
 * choice of showing an attach button, so the three agree. The settings file is not simply
 * replaced: its open mark is carried over from the file before it. UnownedEarlierNames stands
 * apart and only reads message stores that exist already.
 */
#include "messenger_page.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/arrow_font.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "server/comentarios/comentarios_page.h"
#include "server/frame/editor_fields.h"
#include "server/frame/page_language.h"
#include "server/frame/server_frame.h"
#include "shell/colors.h"
#include "shell/file_writes.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSpinBox>
#include <QXmlStreamReader>

namespace server::messenger {

namespace {

using server::fields::text;

// The fallback comes back only when the form has no spin box of that name. A box that is there and
// set to 0 gives 0.
int number(const formkit::Form &form, const char *name, int fallback)
{
    auto *spin = form.find<QSpinBox>(QString::fromLatin1(name));
    return spin ? spin->value() : fallback;
}

// One row joins what the editor offers, what a browser declares, what the stored file is called
// and what its content may turn out to be. Declared type and content are separate lists because
// they can differ for a good file: an MP3 declared as audio/mpeg may be recognised as
// application/octet-stream.
struct AttachmentType
{
    // Also the type's identity for callers without a form: ServerScriptLines hands it to its
    // allowed() callback.
    const char *checkBox;
    QStringList extensions; // as the page accepts them
    QStringList mimeTypes;  // declared by the browser
    QString stored;         // extension of the stored file
    QStringList contents;   // what the file's content may be
};

// Built on the first call and shared by reference afterwards; the order of the rows is the order
// in which extensions and server entries are written. A declared MIME type must stand in one row
// alone, because ServerScriptLines makes it a key of a PHP array, where a later equal key replaces
// the earlier one. So audio/ogg is the key for .ogg and video/ogg the key for .ogv, though either
// may hold the other's content. The branches in WritePageScript are not derived from this table,
// so a new row needs one there too.
const QList<AttachmentType> &attachmentTypes()
{
    static const QList<AttachmentType> types = {
        {"CheckBox1", {"jpg", "jpeg"}, {"image/jpeg", "image/pjpeg"}, ".jpg", {"image/jpeg"}},
        {"CheckBox2", {"png"}, {"image/png"}, ".png", {"image/png"}},
        {"CheckBox3",
         {"mp3"},
         {"audio/mpeg"},
         ".mp3",
         {"audio/mpeg", "audio/mp3", "application/octet-stream"}},
        {"CheckBox4",
         {"ogg"},
         {"audio/ogg"},
         ".ogg",
         {"audio/ogg", "application/ogg", "video/ogg"}},
        {"CheckBox5",
         {"mp4"},
         {"video/mp4"},
         ".mp4",
         {"video/mp4", "audio/mp4", "video/quicktime"}},
        {"CheckBox6",
         {"ogv"},
         {"video/ogg"},
         ".ogv",
         {"video/ogg", "application/ogg", "audio/ogg"}},
        {"CheckBox7", {"webm"}, {"video/webm"}, ".webm", {"video/webm", "audio/webm"}},
        {"CheckBox8", {"pdf"}, {"application/pdf"}, ".pdf", {"application/pdf"}}};
    return types;
}

bool allowed(const formkit::Form &form, const AttachmentType &type)
{
    return pagekit::FieldChecked(form, QString::fromLatin1(type.checkBox));
}

// The quotes are added here, so callers pass the bare text: image/png becomes 'image/png'.
QString quoted(const QString &value)
{
    return QLatin1Char('\'') + PhpSingleQuoted(value) + QLatin1Char('\'');
}

// Icons of the attachments that are no pictures, 70 pixels wide.
const QString DocumentIcon = QStringLiteral("<svg width=\"70\" height=\"70\" viewBox=\"0 0 24 "
                                            "24\"><path d=\"M6 2h9l5 5v15H6z\" fill=\"#ffffff\" "
                                            "stroke=\"#333333\"></path><path d=\"M12 9v8M8 13l4 4 "
                                            "4-4\" fill=\"none\" stroke=\"#333333\"></path></svg>");
// linkBranch puts the icons inside a single-quoted string of the page script, so their markup
// keeps to double quotes and has no line breaks. An apostrophe in an icon would end that string
// early.
const QString SoundIcon = QStringLiteral(
    "<svg width=\"70\" height=\"70\" viewBox=\"0 0 24 24\"><polygon points=\"3,9 7,9 12,5 12,19 "
    "7,15 3,15\" "
    "fill=\"#333333\"></polygon><path d=\"M15 9a4 4 0 0 1 0 6M17 6a8 8 0 0 1 0 12\" fill=\"none\" "
    "stroke=\"#333333\"></path></svg>");
const QString VideoIcon = QStringLiteral("<svg width=\"70\" height=\"70\" viewBox=\"0 0 24 "
                                         "24\"><rect x=\"2\" y=\"6\" width=\"14\" height=\"12\" "
                                         "rx=\"2\" fill=\"#333333\"></rect><polygon points=\"16,10 "
                                         "22,6 22,18 16,14\" fill=\"#333333\"></polygon></svg>");

// Writes one if statement of the page script, returning a link around the icon and then the
// comment. For mp3 and ogg the test reads: if (kind === 'mp3' || kind === 'ogg'). At least one
// kind is needed, since an empty list would write if (), a syntax error that stops the whole
// script.
QString linkBranch(const QStringList &kinds, const QString &icon)
{
    QStringList tests;
    for (const QString &kind : kinds)
        tests.append(QStringLiteral("kind === '") + kind + QLatin1Char('\''));
    // kind, path and comment are variables of the page script and not values known here; the
    // single quotes close and reopen the JavaScript string around them.
    return QStringLiteral("    if (") + tests.join(QStringLiteral(" || ")) +
           QStringLiteral(")\n        return '<a href=\"' + path + '\" target=\"_blank\">") + icon +
           QStringLiteral("</a><a>' + comment + '</a>';\n");
}

} // namespace

// Follows the order of the table, so CheckBox1 and CheckBox2 together give jpg, jpeg, png. An
// empty list means that no attachments are taken, and WriteIndexPage uses this to leave out the
// attach button and its dialog.
QStringList AllowedExtensions(const formkit::Form &form)
{
    QStringList extensions;
    for (const AttachmentType &type : attachmentTypes())
        if (allowed(form, type))
            extensions += type.extensions;
    return extensions;
}

// Writes one entry for each declared MIME type, not for each check box. With CheckBox1 alone
// FILE_TYPES becomes ['image/jpeg' => ['.jpg', ['image/jpeg']], 'image/pjpeg' => ['.jpg',
// ['image/jpeg']]], so both declarations lead to the same stored extension and the same accepted
// content. With no type allowed it is [], which is still a valid PHP array.
QStringList ServerScriptLines(const QString &prologue, int pictureHeight,
                              const std::function<bool(const char *checkBox)> &allowed)
{
    QStringList entries;
    for (const AttachmentType &type : attachmentTypes()) {
        // This is the parameter, which hides the helper of the same name above. A caller that has
        // no messenger form can therefore choose the types its own way.
        if (!allowed(type.checkBox))
            continue;
        // The accepted contents belong to the type, so they are quoted once and repeated in the
        // entry of each of its declarations.
        QStringList contents;
        for (const QString &content : type.contents)
            contents.append(quoted(content));
        for (const QString &mime : type.mimeTypes)
            entries.append(quoted(mime) + QStringLiteral(" => [") + quoted(type.stored) +
                           QStringLiteral(", [") + contents.join(QStringLiteral(", ")) +
                           QStringLiteral("]]"));
    }
    // Limits go in as plain decimal numbers: AttachmentBytes, 25 * 1024 * 1024, is written as
    // 26214400. PostChars and SettingChars are also given to the page script by WritePageScript,
    // so page and server are filled with the same limits. Trimming the prologue removes blank
    // space at its two ends only; its inner lines stay as they are.
    return pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/server/messenger/plexonMessenger.php"),
        {{QStringLiteral("CREDIT"), shell::CreditLine},
         {QStringLiteral("PROLOGUE"), prologue.trimmed()},
         {QStringLiteral("TIME_ZONE"), TimeZoneLiteral()},
         {QStringLiteral("ALTOMAX"), QString::number(pictureHeight)},
         {QStringLiteral("POST_CHARS"), QString::number(PostChars)},
         {QStringLiteral("SETTING_CHARS"), QString::number(SettingChars)},
         {QStringLiteral("ATTACHMENT_BYTES"), QString::number(AttachmentBytes)},
         {QStringLiteral("FILE_TYPES"),
          QLatin1Char('[') + entries.join(QStringLiteral(", ")) + QLatin1Char(']')}}));
}

// Nothing of the form goes into this script, only the credit line, so it comes out the same for
// every messenger and can be written by a caller that has no form at hand.
void WriteStoreScript(const QString &phpFolder)
{
    pagekit::WriteLines(phpFolder + QStringLiteral("plexonMessengerStore.php"),
                        pagekit::TextLines(pagekit::FillTemplate(QStringLiteral(":/server/messenger/plexonMessengerStore.php"),
                                                                 {{QStringLiteral("CREDIT"), shell::CreditLine}})));
}

// Writes the guard and the store together with the main script, so that a caller who renews the
// script renews what it includes as well. cfg.php is not among them and needs its own call of
// WriteSettingsFile.
void WriteServerScript(const formkit::Form &form, const QString &phpFolder)
{
    WriteGuardScript(phpFolder);
    WriteStoreScript(phpFolder);
    // The height limit for pictures comes from botonSonsAncho2, although the name suggests a
    // width, and is 400 when the form lacks that box.
    pagekit::WriteLines(
        phpFolder + QStringLiteral("plexonMessenger.php"),
        ServerScriptLines(pagekit::AssetText(QStringLiteral(":/server/messenger/users_prologue.php")),
                          number(form, "botonSonsAncho2", 400), [&form](const char *checkBox) {
                              // The form is captured by reference. That holds because
                              // ServerScriptLines calls the function while it runs and does not
                              // keep it.
                              return pagekit::FieldChecked(form, QString::fromLatin1(checkBox));
                          }));
}

// pageName comes without an extension: a page called class1 gives class1.xml. dataFolder is the
// bare name of a folder and not a path, the same name that GeneratePages puts below
// plexonWorkFiles.
void WriteSettingsFile(const QString &path, const QString &pageName, const QString &dataFolder)
{
    pagekit::WriteLines(
        path, pagekit::TextLines(pagekit::FillTemplate(
                  QStringLiteral(":/server/messenger/cfg.php"),
                  {{QStringLiteral("CREDIT"), shell::CreditLine},
                   {QStringLiteral("XML_FILE"), PhpString(pageName + QStringLiteral(".xml"))},
                   {QStringLiteral("DATA_FOLDER"), PhpString(dataFolder)}})));
}

void WriteAttachmentFolder(const QString &dataFolder)
{
    const QString media = dataFolder + QStringLiteral("/media");
    // Makes missing parent folders too, and succeeds without emptying anything when the folder
    // exists, so publishing again passes through here with the earlier attachments in place.
    QDir().mkpath(media);
    WriteClosedDataFolderGuard(media, QStringLiteral("MESSENGER"));
}

// Reads forward to the first isOpen element and lets its text decide. Y counts as open, even with
// blanks around it; N, a lower-case y or an empty element counts as closed. A file that is
// missing, cannot be read, breaks off before that element or has none is closed too, which gives a
// first publication its starting state.
bool IsOpenIn(const QString &settingsFile)
{
    QFile file(settingsFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.hasError())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("isOpen"))
            return xml.readElementText().trimmed() == QLatin1String("Y");
    return false;
}

// Acts in one case only: the previous file says open and the new one does not. Given the same path
// twice it does nothing, so a copy of the old file must be kept elsewhere until this call.
void KeepOpenState(const QString &previous, const QString &settingsFile)
{
    if (!IsOpenIn(previous) || IsOpenIn(settingsFile))
        return;
    QFile file(settingsFile);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Closed before the same path is written, because some systems refuse to replace a file that
    // is still open for reading.
    file.close();
    // Changes the mark as bytes instead of parsing the XML and writing it anew. The search is for
    // the exact spelling that WriteMessengerSettings uses, so a change of that line there, even an
    // added blank, must be made here too. The copy is needed because replace() works in place and
    // text is const.
    shell::WriteWholeFile(settingsFile, QByteArray(text).replace("<isOpen>N</isOpen>", "<isOpen>Y</isOpen>"));
}

// Each media folder is handled in three steps: load the record of files already judged, collect
// sender and text of the posts lying beside it, then test the file names. Take makers with a_b =>
// a.b, a_b. A file named a_b_ plus 32 hex digits and .png has a clear owner when a.b alone posted
// it; when neither or both did, a_b goes into the result. Nothing on disk is changed.
QSet<QString> UnownedEarlierNames(const QString &folder, const QHash<QString, QStringList> &makers)
{
    // Neither the hex digits nor the extension can contain an underscore, so the capture ends at
    // the last underscore of the name, also for logins that have underscores themselves: ana_b_
    // plus the digits gives ana_b.
    static const QRegularExpression earlierName(QStringLiteral("^([A-Za-z0-9_.@-]{1,32})_[0-9a-f]{32}\\.[a-z0-9]{1,5}$"));
    QSet<QString> unowned;
    // The name filter decides which folders are reported, not which are entered, so media folders
    // are found at any depth.
    QDirIterator media(folder, {QStringLiteral("media")}, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (media.hasNext()) {
        // next() moves the iterator on and returns the path. It must run before filePath() is used
        // below, and also for the folders that are passed over, or the loop would not advance.
        if (!media.next().contains(QStringLiteral("/plexonWorkFiles/")))
            continue;
        const QDir data = QFileInfo(media.filePath()).dir();
        // The files the store has judged already keep whatever it gave them.
        QFile recordFile(data.filePath(QStringLiteral(".attachments.php")));
        const QByteArray record = recordFile.open(QIODevice::ReadOnly) ? recordFile.readAll() : QByteArray();
        // The record starts with a PHP exit statement of 14 characters and its JSON follows, hence
        // mid(14). A record that is missing, starts otherwise or does not parse gives an empty
        // object, and then no file counts as judged.
        const QJsonObject judged =
            record.startsWith("<?php exit; ?>") ? QJsonDocument::fromJson(record.mid(14)).object() : QJsonObject();
        // Who posted what: the post that shows a file keeps it its sender's.
        QList<std::pair<QString, QString>> posts;
        for (const QString &xml : data.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            QFile file(data.filePath(xml));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QXmlStreamReader reader(&file);
            QString from, body;
            // atEnd() is also true after a parse error, so a damaged file ends the loop, and the
            // posts read up to that point still count.
            while (!reader.atEnd()) {
                reader.readNext();
                // Cleared at each new item, so that a post without a sender or a text does not
                // inherit those of the post before it.
                if (reader.isStartElement() && reader.name() == QLatin1String("item")) {
                    from.clear();
                    body.clear();
                } else if (reader.isStartElement() && reader.name() == QLatin1String("from")) {
                    from = reader.readElementText().trimmed();
                } else if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
                    body = reader.readElementText();
                } else if (reader.isEndElement() && reader.name() == QLatin1String("item")) {
                    // Stored at the end of the item, when both parts are known in whichever order
                    // they came.
                    posts.append({from, body});
                }
            }
        }
        for (const QString &name : QDir(media.filePath()).entryList(QDir::Files)) {
            const QRegularExpressionMatch match = earlierName.match(name);
            // Passed over are names of another pattern, files the store has judged, and names
            // whose login part is no key of makers.
            if (!match.hasMatch() || judged.contains(name) || !makers.contains(match.captured(1)))
                continue;
            const QStringList could = makers.value(match.captured(1));
            // A set, so that several posts of one login showing the same file count once. Posts by
            // logins that could not have made the name do not count at all.
            QSet<QString> posted;
            for (const auto &[from, body] : std::as_const(posts))
                if (could.contains(from) && body.contains(QStringLiteral("file=") + name))
                    posted.insert(from);
            // With no poster the owner is unknown, and with two or more it is undecided, so both
            // cases are reported. A single such file is enough to report the name, whatever its
            // other files show.
            if (posted.size() != 1)
                unowned.insert(match.captured(1));
        }
    }
    return unowned;
}

// The open state is read while the list is being built, before WriteLines replaces the file at the
// same path; asked afterwards, it would come from the new file. Where no file exists yet, N is
// written.
void WriteMessengerSettings(const formkit::Form &form, const QString &path)
{
    // The teacher opens the messenger from its page, and nothing in the editor says it: the
    // state she left it in outlasts a publication over the site.
    QStringList lines{QStringLiteral("<?xml version=\"1.0\"?>"), QStringLiteral("<cfg><item>"),
                      IsOpenIn(path) ? QStringLiteral("<isOpen>Y</isOpen>") : QStringLiteral("<isOpen>N</isOpen>")};
    // Both values go in through one arg() call, which does not search the inserted text for
    // placeholders, so a %1 typed by the author stays as it is.
    for (const char *name : {"txt1", "txt2", "txt3"})
        lines.append(QStringLiteral("<%1><![CDATA[%2]]></%1>")
                         .arg(QString::fromLatin1(name), comentarios::CdataText(text(form, name))));
    lines.append(QStringLiteral("</item></cfg>"));
    pagekit::WriteLines(path, lines);
}

// The ticked types shape the script itself: a type without a tick gets no extension in ALLOWED,
// and a group of types without any tick gets no code to draw it.
void WritePageScript(const formkit::Form &form, const QString &pageFolder)
{
    QStringList quotedExtensions;
    for (const QString &extension : AllowedExtensions(form))
        quotedExtensions.append(QLatin1Char('\'') + extension + QLatin1Char('\''));
    // One ticked box brings in the branch of its whole group: CheckBox3 alone still writes the
    // test for both mp3 and ogg.
    const auto on = [&form](std::initializer_list<const char *> boxes) {
        for (const char *box : boxes)
            if (pagekit::FieldChecked(form, QString::fromLatin1(box)))
                return true;
        return false;
    };
    QString branches;
    // jpeg needs no test of its own, because the table gives both spellings .jpg as the stored
    // extension.
    if (on({"CheckBox1", "CheckBox2"}))
        branches += QStringLiteral(
            "    if (kind === 'jpg' || kind === 'png')\n        return '<img class=\"imamessa\" "
            "src=\"' + path + '\"><br><span class=\"a_clear\">' + comment + '</span>';\n");
    if (on({"CheckBox8"}))
        branches += linkBranch({QStringLiteral("pdf")}, DocumentIcon);
    if (on({"CheckBox3", "CheckBox4"}))
        branches += linkBranch({QStringLiteral("mp3"), QStringLiteral("ogg")}, SoundIcon);
    if (on({"CheckBox5", "CheckBox6", "CheckBox7"}))
        branches += linkBranch(
            {QStringLiteral("mp4"), QStringLiteral("ogv"), QStringLiteral("webm")}, VideoIcon);
    // ALLOWED and ATTACHMENT_BRANCHES go in as they are, being script code already, so whatever is
    // put into them must be valid JavaScript. The message texts go through ScriptString first.
    QHash<QString, QString> values{
        {QStringLiteral("CREDIT"), shell::CreditLine},
        {QStringLiteral("ALLOWED"),
         QLatin1Char('[') + quotedExtensions.join(QStringLiteral(", ")) + QLatin1Char(']')},
        {QStringLiteral("ATTACHMENT_BRANCHES"), branches},
        {QStringLiteral("POST_CHARS"), QString::number(PostChars)},
        {QStringLiteral("SETTING_CHARS"), QString::number(SettingChars)},
        {QStringLiteral("tooLong"), pagekit::ScriptString(TooLongMessage(PostChars))},
        {QStringLiteral("settingTooLong"), pagekit::ScriptString(TooLongMessage(SettingChars))},
        {QStringLiteral("notSaved"),
         pagekit::ScriptString(shell::UiText(QStringLiteral("ServNonGardado")))},
        {QStringLiteral("attachmentsFull"),
         pagekit::ScriptString(shell::UiText(QStringLiteral("MessAnexosCheos")))}};
    // Names of the buttons the script draws, for a screen reader, and the names and notes it
    // shows itself.
    AddPageTexts(values,
                 {{"showContacts", "MessAmosarContactos"},
                  {"hideContacts", "MessOcultarContactos"},
                  {"settings", "Configurar"},
                  {"logOut", "UsuPecharSesion"},
                  {"fullScreen", "chkPantaComple"},
                  {"remove", "Borrar"},
                  {"newMessages", "MessNovas"},
                  {"cancel", "PalabraCancelar"},
                  {"refused", "MessConfNegada"},
                  {"save", "Gardar"},
                  {"group", "MessGrupo"},
                  {"sessionClosed", "MessSesionPechada"},
                  {"shareFull", "MessMaisQuePartilla"},
                  {"diskFull", "ServidorDiscoCheo"},
                  {"dateFormat", "MessFormatoData"}},
                 PageTextForm::ScriptInside);
    // Each placeholder bears the name of its form field, so a field renamed in the editor must be
    // renamed here and in the template. insert() would replace an entry of the same name made
    // above.
    for (const char *name : {"avatar3", "avatar4", "avatar7", "ConfiguracionText", "activada1",
                             "activada2", "Tit1", "Tit2", "Tit3", "tit4"})
        values.insert(QString::fromLatin1(name), pagekit::ScriptString(text(form, name)));
    pagekit::WriteLines(pageFolder + QStringLiteral("js/plexonMessenger.js"),
                        pagekit::TextLines(pagekit::FillTemplate(
                            QStringLiteral(":/server/messenger/plexonMessenger.js"), values)));
}

void WriteIndexPage(const formkit::Form &form, const QString &pageFolder)
{
    // Texts of the form and of the interface both pass through XmlText in these two helpers, so
    // their results go straight into the template and must not be escaped a second time.
    const auto attribute = [&form](const char *name) { return pagekit::XmlText(text(form, name)); };
    const auto ui = [](const char *key) {
        return pagekit::XmlText(shell::UiText(QString::fromLatin1(key)));
    };
    // One decision for the button and the dialog, so that neither is written without the other.
    const bool attachments = !AllowedExtensions(form).isEmpty();
    const QString dialog =
        attachments
            ? pagekit::FillTemplate(QStringLiteral(":/server/messenger/attach_dialog.html"),
                                    {{QStringLiteral("avatar6"), attribute("avatar6")},
                                     {QStringLiteral("Comentario"), attribute("Comentario")},
                                     {QStringLiteral("attachTitle"), ui("MessAdxuntar")},
                                     {QStringLiteral("cancel"), ui("PalabraCancelar")},
                                     {QStringLiteral("ok"), ui("PalabraAceptar")}})
            : QString();
    // The avatar opens the form its legend names.
    const QString avatarButton = text(form, "avatar1").trimmed().isEmpty()
                                     ? ui("ServAvatar")
                                     : attribute("avatar1");
    // For the name of the message box, blank counts as missing: a placeholder of three spaces
    // gives the box the text of MessCaixaMensaxe as its name. The name of the avatar button falls
    // back to ServAvatar in the same way.
    pagekit::WriteLines(
        pageFolder + QStringLiteral("index.php"),
        pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/server/messenger/index.php"),
            {{QStringLiteral("CREATOR"),
              QStringLiteral("// Created by Plexon https://") + shell::MakerHost},
             {QStringLiteral("SESSION_START"), SessionStartPhp()},
             {QStringLiteral("HTML_LANG"), pagekit::HtmlLangLine()},
             {QStringLiteral("TITLE"), pagekit::XmlText(pagekit::PageTitle(form, QStringLiteral("Tit_paxinas")).trimmed())},
             {QStringLiteral("avatar1"), attribute("avatar1")},
             {QStringLiteral("avatar2"), attribute("avatar2")},
             {QStringLiteral("placeholder"), attribute("placeholder")},
             // Named by its placeholder, or for what it is when the author left none.
             {QStringLiteral("messageBox"), text(form, "placeholder").trimmed().isEmpty()
                                                ? ui("MessCaixaMensaxe")
                                                : attribute("placeholder")},
             {QStringLiteral("ICON_BUTTONS"), pagekit::ArrowButtonsScriptElement()},
             {QStringLiteral("showConversation"), ui("MessAmosarConversa")},
             {QStringLiteral("hideContacts"), ui("MessOcultarContactos")},
             {QStringLiteral("avatarButton"), avatarButton},
             {QStringLiteral("cancel"), ui("PalabraCancelar")},
             {QStringLiteral("ok"), ui("PalabraAceptar")},
             {QStringLiteral("send"), ui("MessEnviar")},
             {QStringLiteral("close"), ui("UsuPechar")},
             {QStringLiteral("ATTACH_BUTTON"),
              attachments
                  // The file glyph of the page's own button font: no system font is sure to
                  // draw a paper clip.
                  ? QStringLiteral("<button id=\"attach\" title=\"") + ui("MessAdxuntar") +
                        QStringLiteral("\" aria-label=\"") + ui("MessAdxuntar") +
                        QStringLiteral("\">F</button>")
                  : QString()},
             {QStringLiteral("ATTACH_DIALOG"), dialog}})));
}

void WritePageCss(const formkit::Form &form, const QString &pageFolder)
{
    QStringList lines{QStringLiteral("/*")};
    lines += CommentTexts();
    lines.append(QStringLiteral("Chat interface layout after a freely licensed messenger design."));
    lines.append(QStringLiteral("*/"));
    // Relative to the css folder, where the stylesheet lies: GeneratePages copies the arrow font
    // below css/fonts. The background picture is in img beside css and therefore needs ../img/.
    const QString arrows = QStringLiteral("fonts/plexonArrows/Plexon_arrows");
    // The first src names the .eot file alone, for old browsers that cannot read a list with
    // format(). Others take the second src, which overrides the first.
    lines.append(
        QStringLiteral("@font-face { font-family: \"Plexon_arrows\"; src: url(\"") + arrows +
        QStringLiteral(".eot\"); src: url(\"") + arrows +
        QStringLiteral(".woff\") format(\"woff\"), url(\"") + arrows +
        QStringLiteral(".ttf\") format(\"truetype\"), url(\"") + arrows +
        QStringLiteral(
            ".svg#Plexon_arrows\") format(\"svg\"); font-weight: normal; font-style: normal; }"));
    lines += pagekit::FontFaceRule(text(form, "TitFont"), QStringLiteral("fontTit"));
    const QString background = text(form, "FondoPaxina");
    // Without a background the placeholder is left empty instead of naming a picture that is not
    // there, in step with GeneratePages, which then makes no img folder.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/server/messenger/plexonMessenger.css"),
        {{QStringLiteral("FONT"),
          pagekit::FontFamily(text(form, "TitFont"), QStringLiteral("fontTit"))},
         {QStringLiteral("BACKGROUND"),
          background.isEmpty()
              ? QString()
              : pagekit::MediaUrl(QStringLiteral("../img/"), background)},
         {QStringLiteral("ColorPaxina"), pagekit::ButtonColor(form, "ColorPaxina")},
         {QStringLiteral("corBackPrincipal"), pagekit::ButtonColor(form, "corBackPrincipal")},
         {QStringLiteral("corFontPrincipal"), pagekit::ButtonColor(form, "corFontPrincipal")},
         {QStringLiteral("corFondoSent"), pagekit::ButtonColor(form, "corFondoSent")},
         {QStringLiteral("corFonteSent"), pagekit::ButtonColor(form, "corFonteSent")},
         {QStringLiteral("corbacksp1"), pagekit::ButtonColor(form, "corbacksp1")},
         {QStringLiteral("corfontsp1"), pagekit::ButtonColor(form, "corfontsp1")},
         {QStringLiteral("corbacksp2"), pagekit::ButtonColor(form, "corbacksp2")},
         {QStringLiteral("corFontsp2"), pagekit::ButtonColor(form, "corFontsp2")}}));
    pagekit::WriteLines(pageFolder + QStringLiteral("css/plexonMessenger.css"), lines);
}

// Without a folder from BeginPageGeneration the call ends before it writes anything here.
// Otherwise the subfolders come first, because the later steps write into them; then the copies,
// the generated files and the guards, and FinishPageGeneration last, when the folder is complete.
void GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    const std::optional<PageFolder> folder =
        BeginPageGeneration(form, mode, QStringLiteral("messenger"));
    if (!folder)
        return;
    // The path has to end in a slash, since the names of folders and files are appended to it
    // directly.
    const QString page = folder->path();
    // This name must be the same everywhere below: it is the folder under plexonWorkFiles, the
    // place of messengercfg.xml and of the attachments, and the value in cfg.php.
    const QString data = folder->dataFolderName();
    const QString arquivos = shell::ProgramFolder + QStringLiteral("Arquivos/");
    const QString background = text(form, "FondoPaxina");
    QStringList folders{QStringLiteral("js")};
    if (!background.isEmpty())
        folders.append(QStringLiteral("img"));
    folders += {QStringLiteral("css"),
                QStringLiteral("css/fonts"),
                QStringLiteral("php"),
                QStringLiteral("plexonWorkFiles"),
                QStringLiteral("plexonWorkFiles/") + data,
                QStringLiteral("plexonWorkFiles/avatars"),
                QStringLiteral("plexonFiles"),
                QStringLiteral("plexonFiles/bootstrap")};
    for (const QString &sub : folders) {
        QDir().mkpath(page + sub);
        if (sub == QLatin1String("php"))
            shell::ShowProgress(form, 50);
    }
    shell::ShowProgress(form, 60);

    CopyBackgroundPicture(form, page);
    // The target name is fixed whatever picture the author chose, and the group's picture below
    // gets its own. Each size falls back to 40 when the form lacks its spin box.
    comentarios::WriteAvatarPicture(text(form, "avatarArquivo"), number(form, "botonSonsAncho", 40),
                                    number(form, "botonSonsAlto", 40), QStringLiteral("avatar.png"),
                                    page + QStringLiteral("plexonWorkFiles/avatars/avatar.png"));
    comentarios::WriteAvatarPicture(
        text(form, "avatarGrupoArquivo"), number(form, "botonSonsAncho1", 40),
        number(form, "botonSonsAlto1", 40), QStringLiteral("gavatar.png"),
        page + QStringLiteral("plexonWorkFiles/avatars/gavatar.png"));
    shell::ShowProgress(form, 80);
    // Stored without the version in its name, so a newer library changes the source path here and
    // not the name a page loads.
    shell::CopyFileReplacing(arquivos + QStringLiteral("jquery_3/jquery-3.6.1.min.js"),
                             page + QStringLiteral("plexonFiles/jquery.js"));
    const QString bootstrap = arquivos + QStringLiteral("bootstrap-4/");
    comentarios::CopyFiles({bootstrap + QStringLiteral("js/bootstrap.min.js"),
                            bootstrap + QStringLiteral("js/bootstrap.min.js.map"),
                            bootstrap + QStringLiteral("css/bootstrap.min.css"),
                            bootstrap + QStringLiteral("css/bootstrap.min.css.map")},
                           page + QStringLiteral("plexonFiles/bootstrap"));
    shell::ShowProgress(form, 90);
    pagekit::CopyWebFonts(page + QStringLiteral("css/"), {text(form, "TitFont")});
    shell::CopyFolder(arquivos + QStringLiteral("plexonFonts/plexonArrows"),
                      page + QStringLiteral("css/fonts"));
    shell::ShowProgress(form, 100);
    LoginHandOff(form, page, LoginLink::PageFolder);
    shell::ShowProgress(form, 120);
    WritePageCss(form, page);
    shell::ShowProgress(form, 140);
    // An earlier settings file must still be at this path now, because its open mark is read just
    // before it is replaced. No step above may empty the data folder.
    WriteMessengerSettings(form, page + QStringLiteral("plexonWorkFiles/") + data +
                                     QStringLiteral("/messengercfg.xml"));
    WriteIndexPage(form, page);
    WritePageScript(form, page);
    WriteServerScript(form, page + QStringLiteral("php/"));
    WriteConstantsFile(page + QStringLiteral("php/paraUsu.php"), UsersSiteName(form), false);
    WriteSettingsFile(page + QStringLiteral("php/cfg.php"), folder->name, data);
    shell::ShowProgress(form, 180);
    WriteDataFolderGuard(page + QStringLiteral("plexonWorkFiles"), QStringLiteral("MESSENGER"));
    WriteDataFolderGuard(page + QStringLiteral("plexonWorkFiles/") + data,
                         QStringLiteral("MESSENGER"));
    WriteDataFolderGuard(page + QStringLiteral("plexonWorkFiles/avatars"),
                         QStringLiteral("MESSENGER"));
    // Passed without a slash at the end, because WriteAttachmentFolder adds /media itself.
    WriteAttachmentFolder(page + QStringLiteral("plexonWorkFiles/") + data);
    shell::ShowProgress(form, 198);
    FinishPageGeneration(form, mode, *folder);
}

} // namespace server::messenger
