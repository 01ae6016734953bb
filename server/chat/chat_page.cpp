/*
 * Builds the editor of the chat activity and publishes the chat page from it. The two halves share
 * nothing but the form and its control names: CreateChatEditor registers the controls, and
 * GenerateChat and WriteChatCss read them back by the same strings, so a name changed in one place
 * must change in the others. GenerateChat prepares the page folder, copies fonts and theme, has
 * WriteChatCss write the style sheet and then fills the PHP and script templates. Saving goes
 * through the shared statement routine.
 */
#include "chat_page.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_head.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "project/project_writer.h"
#include "server/frame/editor_fields.h"
#include "server/frame/editor_rows.h"
#include "server/frame/page_language.h"
#include "server/frame/server_frame.h"
#include "shell/activity_types.h"
#include "shell/colors.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/folders.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/rich_text_html.h"
#include "shell/statement_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace server {

namespace {

using server::fields::text;

using formkit::Kind;

// Looks for a spin box of that name first and otherwise converts the control's text. A text that
// is no whole number gives 0, so a caller that needs a lower bound has to set it itself, as
// GenerateChat does for MAX_LINES.
int number(const formkit::Form &form, const char *name)
{
    if (auto *spin = form.find<QSpinBox>(QString::fromLatin1(name)))
        return spin->value();
    return text(form, name).toInt();
}

shell::TKMemoFrame *statementFrame(const formkit::Form &form)
{
    return form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"));
}

// With a statement frame the font name is the text of the frame's own font control; without one it
// is read from the field chivataFontEnunciado. WriteChatCss and GenerateChat both ask here, so the
// font declared in the style sheet is the one whose files are copied.
QString statementFont(const formkit::Form &form)
{
    auto *frame = statementFrame(form);
    return frame ? frame->FonteEnunciado->text() : text(form, "chivataFontEnunciado");
}

} // namespace

// The form is held by a unique_ptr while it is built, so an exception on the way frees it. The
// finished form is released to the caller, who then owns it.
formkit::Form *CreateChatEditor()
{
    const auto *type = shell::FindActivityType(QStringLiteral("CHAT"));
    auto form = std::make_unique<formkit::Form>(QStringLiteral("SchatW"));
    shell::BuildSharedControls(*form, type ? shell::SharedControlsFor(*type)
                                           : shell::SharedControlOptions{});
    // The chat's only page is the one that holds the publishing group: the
    // publication and the page settings on the left, the chat's own on the right.
    auto *publishGroup = form->find<QWidget>(QStringLiteral("BPublicar"));
    // Without a publishing group the columns are laid out in the form itself, and the step near
    // the end that moves the group is skipped.
    QWidget *content = publishGroup ? publishGroup->parentWidget() : form.get();
    const PageColumns columns = ColumnsInside(content);
    auto *holder = new QWidget(content);
    columns.left->addWidget(holder);
    BuildFrameControls(*form, holder, FrameOptions{true});

    EditorRows theme(*form, columns.right, QStringLiteral("TemaUI"), QStringLiteral("jQuery UI"));
    auto *themeLine = theme.line(QStringLiteral("ChatTema"), QStringLiteral("Tema"));
    auto *themes =
        form->add<QComboBox>(QStringLiteral("ListaTemas"), Kind::ComboBox, theme.group());
    // The list offers the names of the subfolders found under Arquivos/ui-themes. GenerateChat
    // appends the chosen name to that same path, so the entries must stay plain folder names and
    // not become translated captions.
    QStringList names =
        shell::ListPlainSubfolders(shell::ProgramFolder + QStringLiteral("Arquivos/ui-themes/"));
    names.sort();
    themes->addItems(names);
    // The first theme in sorted order is the starting choice. With no theme installed the list
    // stays empty, and an empty name makes GenerateChat publish the page without a theme link.
    if (!names.isEmpty())
        themes->setCurrentIndex(0);
    themeLine->addWidget(themes, 1);
    auto *designer = form->add<QPushButton>(QStringLiteral("Button1"), Kind::Button, theme.group(),
                                            QStringLiteral("Deseñar un tema"));
    shell::SetTextKey(designer, QStringLiteral("ChatDesenador"));
    themeLine->addWidget(designer);
    QObject::connect(designer, &QPushButton::clicked, form.get(), [] {
        shell::OpenInBrowser(QStringLiteral("https://jqueryui.com/themeroller/"));
    });

    EditorRows look(*form, columns.right, QStringLiteral("GroupBox3"), QStringLiteral("Chat"));
    // The fields of a row are the text key, the caption, the control name, the lowest value, the
    // highest and the starting one: anchoChat runs from 100 to 1200 and starts at 300. Captions
    // are read as UTF-8 because of letters such as "ñ"; keys and names are plain ASCII.
    const std::tuple<const char *, const char *, const char *, int, int, int> numbers[] = {
        {"ChatAncho", "Largura do chat", "anchoChat", 100, 1200, 300},
        {"ChatLinas", "Liñas gardadas", "MaxPalabras", 2, 2000, 10},
        {"ChatFilas", "Filas da caixa", "taFilas", 1, 2000, 3}};
    for (const auto &[key, design, name, low, high, value] : numbers) {
        auto *line = look.line(QString::fromLatin1(key), QString::fromUtf8(design));
        look.number(line, QString::fromLatin1(name), low, high, value);
        line->addStretch(1);
    }
    // The starting caption is taken from the interface language when the editor is created. From
    // then on it is the author's text, which GenerateChat escapes and writes as SEND_TITLE.
    look.edit(look.line(QStringLiteral("ChatBotonEnviar"), QStringLiteral("Botón de enviar")),
              QStringLiteral("aceptarText"), shell::UiText(QStringLiteral("Gardar")), 100);
    // Messages and entry box have a font and a size of their own: fonteItems and tamaItems end up
    // in the #mse rule of the style sheet, fonteForm and tamaForm in the #a rule.
    auto *messages =
        look.line(QStringLiteral("ChatFonteMensaxes"), QStringLiteral("Letra das mensaxes"));
    look.font(messages, QStringLiteral("fonteItems"), QStringLiteral("SpeedButton26"));
    look.number(messages, QStringLiteral("tamaItems"), 4, 2000, 16, QStringLiteral("ServTama"));
    auto *entry = look.line(QStringLiteral("ChatFonteEntrada"), QStringLiteral("Letra da caixa"));
    look.font(entry, QStringLiteral("fonteForm"), QStringLiteral("SpeedButton27"));
    look.number(entry, QStringLiteral("tamaForm"), 4, 2000, 10, QStringLiteral("ServTama"));
    auto *entryStyle = look.line();
    look.colour(entryStyle, QStringLiteral("colorEntrada"), 0, QStringLiteral("ServCorTexto"));
    look.check(entryStyle, QStringLiteral("negritaEntrada"), QStringLiteral("Negra"), false);
    look.check(entryStyle, QStringLiteral("ItalicaEntrada"), QStringLiteral("Cursiva"), false);
    entryStyle->addStretch(1);
    // The last field is the starting colour. WriteChatCss reads these controls back by name:
    // colorUser for .user, colorUserMensage for .mensaje and colorMen for .sistema.
    const std::tuple<const char *, const char *, const char *, int> colours[] = {
        {"ChatCorUsuario", "Cor dos nomes", "colorUser", shell::RgbToColor(255, 0, 0)},
        {"ChatCorMensaxe", "Cor das mensaxes", "colorUserMensage", 0},
        // Grey enough to set the notices apart, dark enough to read on white (4.5:1).
        {"ChatCorSistema", "Cor dos avisos", "colorMen", shell::RgbToColor(112, 112, 112)}};
    for (const auto &[key, design, name, value] : colours) {
        auto *line = look.line(QString::fromLatin1(key), QString::fromUtf8(design));
        look.colour(line, QString::fromLatin1(name), value);
        line->addStretch(1);
    }

    if (publishGroup)
        PutFirst(columns.left, publishGroup);
    // The stretch comes after the last row of both columns, so that spare height gathers at the
    // bottom and does not spread the groups apart. A group added later has to go in before it.
    columns.left->addStretch(1);
    columns.right->addStretch(1);
    shell::SetUpEditorForm(*form, false);
    return form.release();
}

// Collects the rules as a list of lines and writes them in one go at the end. The folder name must
// end with a slash, since "css" is joined to it directly.
void WriteChatCss(const formkit::Form &form, const QString &pageFolder)
{
    const QString title = text(form, "TitFont");
    const QString statement = statementFont(form);
    const QString items = text(form, "fonteItems");
    const QString entry = text(form, "fonteForm");
    QStringList css;
    // The second argument is the family name the rule is declared under. The FontFamily calls
    // below pass the same pairs of font and name, so both places have to change together or the
    // text falls back to another font.
    css += pagekit::FontFaceRule(title, QStringLiteral("fontTit"));
    css += pagekit::FontFaceRule(statement, QStringLiteral("fontEnun"));
    css += pagekit::FontFaceRule(items, QStringLiteral("fontItems"));
    css += pagekit::FontFaceRule(entry, QStringLiteral("fontForm"));
    // The other widths of the page derive from this one. For 300, the entry box gets 276, the
    // message box 300 and the heading 320, which equals the message box with its padding of 10 on
    // both sides. GenerateChat adds 16 for the toolbar, giving 316.
    const int width = number(form, "anchoChat");
    QString body = QStringLiteral("body{background-color:") +
                   pagekit::ButtonColor(form, "ColorPaxina") + QLatin1Char(';');
    // The path starts with "../img/" because a browser resolves it from the style sheet, which
    // lies in css, and not from the page. Without a picture the image, position and repeat
    // properties are left out and the background colour alone remains.
    const QString picture = text(form, "FondoPaxina");
    if (!picture.isEmpty())
        body += QStringLiteral("background-image:") +
                pagekit::MediaUrl(QStringLiteral("../img/"), picture) +
                QStringLiteral(";background-position:") + text(form, "backPositionPaxina") +
                QStringLiteral("; background-repeat:") + text(form, "backRepeatPaxina") +
                QLatin1Char(';');
    css.append(body + QLatin1Char('}'));
    css.append(
        QStringLiteral("#a{font-size:") + QString::number(number(form, "tamaForm")) +
        QStringLiteral("px; float:left; width:") + QString::number(width - 24) +
        QStringLiteral("px; border:1px solid #000; font-family:") +
        pagekit::FontFamily(entry, QStringLiteral("fontForm")) + QStringLiteral("; color:") +
        pagekit::ButtonColor(form, "colorEntrada") + QStringLiteral("; font-weight:") +
        (pagekit::FieldChecked(form, QStringLiteral("negritaEntrada")) ? QStringLiteral("bold")
                                                                       : QStringLiteral("normal")) +
        QStringLiteral("; font-style:") +
        (pagekit::FieldChecked(form, QStringLiteral("ItalicaEntrada")) ? QStringLiteral("italic")
                                                                       : QStringLiteral("normal")) +
        QStringLiteral(";}"));
    css.append(QStringLiteral("#mse{border:1px solid #000; width:") + QString::number(width) +
               QStringLiteral("px; overflow:auto; padding:10px; font-family:") +
               pagekit::FontFamily(items, QStringLiteral("fontItems")) +
               QStringLiteral("; font-size:") + QString::number(number(form, "tamaItems")) +
               QStringLiteral("px;}"));
    css.append(QStringLiteral(".user{color:") + pagekit::ButtonColor(form, "colorUser") +
               QStringLiteral("; font-weight:bold;}"));
    css.append(QStringLiteral(".mensaje{color:") + pagekit::ButtonColor(form, "colorUserMensage") +
               QStringLiteral(";}"));
    css.append(QStringLiteral(".sistema{color:") + pagekit::ButtonColor(form, "colorMen") +
               QStringLiteral(";}"));
    css.append(QStringLiteral("h3{font-size:10px; padding:0;color:#707070;}"));
    css.append(QStringLiteral("#cabeceira{text-align:justify; width:") +
               QString::number(width + 20) + QStringLiteral("px;}"));
    QString h1 = QStringLiteral("#cabeceira h1{font-family:") +
                 pagekit::FontFamily(title, QStringLiteral("fontTit")) +
                 QStringLiteral("; font-size:") + QString::number(number(form, "titTama")) +
                 QStringLiteral("px; margin:0px; color:") + pagekit::ButtonColor(form, "TitColor") +
                 QLatin1Char(';');
    // The rule is still open here: shadow and underline are added when their boxes are checked,
    // and the closing brace follows after both.
    if (pagekit::FieldChecked(form, QStringLiteral("TitSombra")))
        h1 += QStringLiteral(" text-shadow: 2px 2px 2px rgba(150, 150, 150, 1);");
    if (pagekit::FieldChecked(form, QStringLiteral("TitLinea")))
        h1 += QStringLiteral(" border-bottom-style: solid; border-bottom-width: 1px; "
                             "border-bottom-color: black;");
    css.append(h1 + QLatin1Char('}'));
    auto *frame = statementFrame(form);
    // A form without a statement frame gets a size of 16, so the rule is complete in either case.
    const int size = frame ? frame->tamaEnunciado->currentText().toInt() : 16;
    css.append(QStringLiteral("#cabeceira p{font-family:") +
               pagekit::FontFamily(statement, QStringLiteral("fontEnun")) +
               QStringLiteral("; font-size:") + QString::number(size) +
               QStringLiteral("px; margin:0px; padding-bottom:5px; text-align:justify;}"));
    // GenerateChat has made this folder already, and mkpath succeeds on a folder that exists.
    // Making it here lets the style sheet be written into a page folder that has none yet.
    QDir().mkpath(pageFolder + QStringLiteral("css"));
    pagekit::WriteLines(pageFolder + QStringLiteral("css/plexonChat.css"), css);
}

// Runs from start to finish in one call: the page folder is obtained, filled step by step while
// the progress value rises, and handed to FinishPageGeneration. Nothing is written here when no
// page comes back from BeginPageGeneration.
void GenerateChat(formkit::Form &form, shell::PublishMode mode)
{
    const auto page = BeginPageGeneration(form, mode, QStringLiteral("chat"));
    if (!page)
        return;
    const QString folder = page->path();
    // An exception from a step inside this block hides the progress panel and is then passed on to
    // the caller. FinishPageGeneration is not reached in that case, so a half-written page is not
    // finished as if it were complete.
    try {
        QDir().mkpath(folder + QStringLiteral("js"));
        CopyBackgroundPicture(form, folder);
        QDir().mkpath(folder + QStringLiteral("css"));
        shell::ShowProgress(form, 50);
        const QString dataFolder = page->dataFolderName();
        // Three folders get a guard: plexonWorkFiles itself and the two below it, named by
        // page->name and by dataFolder. The second of these names is the one index.php receives,
        // as DATA_FOLDER.
        WriteDataFolderGuard(folder + QStringLiteral("plexonWorkFiles"), QStringLiteral("CHAT"));
        WriteDataFolderGuard(folder + QStringLiteral("plexonWorkFiles/") + page->name,
                             QStringLiteral("CHAT"));
        WriteDataFolderGuard(folder + QStringLiteral("plexonWorkFiles/") + dataFolder,
                             QStringLiteral("CHAT"));
        QDir().mkpath(folder + QStringLiteral("plexonFiles/ui-themes"));
        shell::ShowProgress(form, 60);
        const QString title = text(form, "TitFont");
        const QString statement = statementFont(form);
        shell::ShowProgress(form, 80);
        // The four fonts are the ones WriteChatCss declares, and they go into css, the folder of
        // the style sheet. A font added to the rules has to be added to this list as well.
        pagekit::CopyWebFonts(
            folder + QStringLiteral("css/"),
            {title, statement, text(form, "fonteForm"), text(form, "fonteItems")});
        shell::ShowProgress(form, 100);
        LoginHandOff(form, folder, LoginLink::PageFolder);
        shell::ShowProgress(form, 120);
        const QString theme = text(form, "ListaTemas");
        const QString themeFolder =
            shell::ProgramFolder + QStringLiteral("Arquivos/ui-themes/") + theme;
        // Both tests are needed. With an empty name themeFolder is the ui-themes folder itself,
        // which exists, and the whole collection would be copied; with a name whose folder is
        // gone, the page would link a missing style sheet.
        const bool hasTheme = !theme.isEmpty() && QFileInfo(themeFolder).isDir();
        if (hasTheme)
            shell::CopyFolderContents(themeFolder,
                                      folder + QStringLiteral("plexonFiles/ui-themes"));
        WriteChatCss(form, folder);
        QDir().mkpath(folder + QStringLiteral("php"));
        WriteGuardScript(folder + QStringLiteral("php/"));
        shell::ShowProgress(form, 140);
        const QString users = UsersSiteName(form);
        auto *frame = statementFrame(form);
        // Without a statement frame the statement is empty, and the login heading then ends in an
        // empty paragraph.
        const QString statementHtml =
            frame ? shell::RichTextToHtml(*frame->RichEnunciado).trimmed() : QString();
        // The title stays unescaped here because it goes to two places with different rules:
        // through PhpString into LOGIN_TITLE and HTML-escaped into TITLE. The heading is used as
        // HTML in both of its places, so it is escaped at once.
        const QString pageTitle = pagekit::PageTitle(form, QStringLiteral("Tit_paxinas")).trimmed();
        const QString heading = text(form, "Tit").trimmed().toHtmlEscaped();
        // The keys are the placeholder names of the index.php template. Plain texts are escaped
        // for the place they land in, while the statement goes in as the HTML it already is.
        // USERS_LIB repeats the site name as folder and file prefix, so a site "abc" gives
        // "abc/abc_lib.php". MAX_LINES is held at 2 or more, even when the control yields 0.
        QHash<QString, QString> values{
            {QStringLiteral("MAKER_HOST"), shell::MakerHost},
             {QStringLiteral("LOGIN_TITLE"), PhpString(pageTitle)},
             {QStringLiteral("LOGIN_HEADING"),
              PhpString(QStringLiteral("<h1>") + heading + QStringLiteral("</h1><p>") +
                        statementHtml + QStringLiteral("</p>"))},
             {QStringLiteral("SESSION_START"), SessionStartPhp()},
             {QStringLiteral("USERS_LIB"),
              PhpString(users + QLatin1Char('/') + users) + QStringLiteral("_lib.php")},
             {QStringLiteral("DATA_FOLDER"), PhpString(dataFolder)},
             {QStringLiteral("MAX_LINES"),
              QString::number(std::max(2, number(form, "MaxPalabras")))},
             {QStringLiteral("THEME_LINK"),
              hasTheme ? QStringLiteral("<link type=\"text/css\" href=\"plexonFiles/ui-themes/") +
                             shell::SanitizeFileName(theme) +
                             QStringLiteral("/ui.all.css\" rel=\"stylesheet\" />")
                       : QString()},
             {QStringLiteral("TITLE"), pageTitle.toHtmlEscaped()},
             {QStringLiteral("HTML_LANG"), pagekit::HtmlOpenTag()},
             {QStringLiteral("HEADING"), heading},
             {QStringLiteral("STATEMENT"), statementHtml},
             {QStringLiteral("TOOLBAR_WIDTH"), QString::number(number(form, "anchoChat") + 16)},
             {QStringLiteral("ROWS"), QString::number(number(form, "taFilas"))},
             {QStringLiteral("SEND_TITLE"), text(form, "aceptarText").toHtmlEscaped()},
             {QStringLiteral("BOX_NAME"), shell::UiText(QStringLiteral("MessCaixaMensaxe")).toHtmlEscaped()},
             {QStringLiteral("LINE_CHARS"), QString::number(ChatLineChars)},
             {QStringLiteral("TOO_LONG"), TooLongMessage(ChatLineChars).toHtmlEscaped()}};
        // Adds the three notices for joining, leaving and going back to the same table, so it has
        // to run before the template is filled.
        AddPageTexts(values, {{"JOINED", "ChatEntraSala"}, {"LEFT", "ChatSaeSala"}, {"BACK", "ChatVoltaSala"}},
                     PageTextForm::PhpHtml);
        const QString index = pagekit::FillTemplate(QStringLiteral(":/server/chat/index.php"), values);
        pagekit::WriteLines(folder + QStringLiteral("index.php"), pagekit::TextLines(index));
        pagekit::WriteLines(folder + QStringLiteral("php/plexonChatStore.php"),
                            pagekit::TextLines(pagekit::FillTemplate(QStringLiteral(":/server/chat/plexonChatStore.php"),
                                                                     {{QStringLiteral("CREDIT"), shell::CreditLine}})));
        // These messages are placed inside JavaScript, hence the ScriptLiteral form instead of the
        // PhpHtml form used for the texts of index.php.
        pagekit::WriteLines(
            folder + QStringLiteral("js/plexonchat.js"),
            pagekit::TextLines(pagekit::FillTemplate(
                QStringLiteral(":/server/chat/plexonchat.js"),
                {{QStringLiteral("NO_AJAX"), PageText(QStringLiteral("ChatSenAjax"), PageTextForm::ScriptLiteral)},
                 {QStringLiteral("SHARE_FULL"),
                  PageText(QStringLiteral("ChatMaisQuePartilla"), PageTextForm::ScriptLiteral)},
                 {QStringLiteral("DISK_FULL"),
                  PageText(QStringLiteral("ServidorDiscoCheo"), PageTextForm::ScriptLiteral)}})));
        shell::ShowProgress(form, 180);
        shell::ShowProgress(form, 198);
    } catch (...) {
        pagekit::ShowProgressPanel(form, false);
        throw;
    }
    FinishPageGeneration(form, mode, *page);
}

// Leaves the whole save to the shared routine for editors with a statement; the chat contributes
// just the name "imachat".
void SaveChatProject(formkit::Form &form, const QString &saveAs)
{
    SaveStatementProject(form, saveAs, QStringLiteral("imachat"));
}

} // namespace server
