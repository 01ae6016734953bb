#include "chat_page.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "project/project_writer.h"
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

using formkit::Kind;

QString text(const formkit::Form &form, const char *name)
{
    return pagekit::FieldText(form, QString::fromLatin1(name));
}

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

QString statementFont(const formkit::Form &form)
{
    auto *frame = statementFrame(form);
    return frame ? frame->FonteEnunciado->text() : text(form, "chivataFontEnunciado");
}

QSpinBox *spin(formkit::Form &form, const char *name, QWidget *parent, int low, int high, int value)
{
    auto *box = form.add<QSpinBox>(QString::fromLatin1(name), Kind::SpinEdit, parent);
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

formkit::ColorButton *colourButton(formkit::Form &form, const char *name, QWidget *parent,
                                   int value)
{
    auto *button =
        form.add<formkit::ColorButton>(QString::fromLatin1(name), Kind::ColorButton, parent);
    button->setButtonColor(value);
    return button;
}

void fontField(formkit::Form &form, QFormLayout *layout, QWidget *parent, const char *fieldName,
               const char *buttonName)
{
    auto *line = new QHBoxLayout;
    auto *field = form.add<QLineEdit>(QString::fromLatin1(fieldName), Kind::Edit, parent,
                                      QStringLiteral("Verdana, Geneva, sans-serif"));
    field->setReadOnly(true);
    line->addWidget(field);
    auto *button =
        form.add<formkit::SpeedButton>(QString::fromLatin1(buttonName), Kind::SpeedButton, parent);
    button->setText(QStringLiteral("..."));
    line->addWidget(button);
    layout->addRow(QString::fromLatin1(fieldName), line);
    QObject::connect(button, &QToolButton::clicked, &form, [&form, field] {
        formkit::guarded([&] {
            field->setText(shell::PickFont(field->text(), &form));
            SetUnsaved();
        });
    });
}

} // namespace

formkit::Form *CreateChatEditor()
{
    const auto *type = shell::FindActivityType(QStringLiteral("CHAT"));
    auto form = std::make_unique<formkit::Form>(QStringLiteral("SchatW"));
    shell::BuildSharedControls(*form, type ? shell::SharedControlsFor(*type)
                                           : shell::SharedControlOptions{});
    // The chat's groups share the one page that holds the publishing group.
    auto *publishGroup = form->find<QWidget>(QStringLiteral("BPublicar"));
    QWidget *content = publishGroup ? publishGroup->parentWidget() : form.get();
    auto *holder = new QWidget(content);
    if (content->layout())
        content->layout()->addWidget(holder);
    BuildFrameControls(*form, holder, FrameOptions{true});
    auto *outer = qobject_cast<QVBoxLayout *>(holder->layout());

    auto *theme = form->add<QGroupBox>(QStringLiteral("TemaUI"), Kind::GroupBox, holder,
                                       QStringLiteral("jQuery UI"));
    outer->addWidget(theme);
    auto *themeLine = new QHBoxLayout(theme);
    auto *themes = form->add<QComboBox>(QStringLiteral("ListaTemas"), Kind::ComboBox, theme);
    QStringList names =
        shell::ListPlainSubfolders(shell::ProgramFolder + QStringLiteral("Arquivos/ui-themes/"));
    names.sort();
    themes->addItems(names);
    if (!names.isEmpty())
        themes->setCurrentIndex(0);
    themeLine->addWidget(themes);
    auto *designer = form->add<QPushButton>(QStringLiteral("Button1"), Kind::Button, theme,
                                            QStringLiteral("ThemeRoller"));
    themeLine->addWidget(designer);
    QObject::connect(designer, &QPushButton::clicked, form.get(), [] {
        shell::OpenInBrowser(QStringLiteral("https://jqueryui.com/themeroller/"));
    });

    auto *look = form->add<QGroupBox>(QStringLiteral("GroupBox3"), Kind::GroupBox, holder,
                                      QStringLiteral("Chat"));
    outer->addWidget(look);
    auto *lookLayout = new QFormLayout(look);
    lookLayout->addRow(QStringLiteral("anchoChat"), spin(*form, "anchoChat", look, 100, 1200, 300));
    lookLayout->addRow(QStringLiteral("MaxPalabras"),
                       spin(*form, "MaxPalabras", look, 2, 2000, 10));
    lookLayout->addRow(QStringLiteral("taFilas"), spin(*form, "taFilas", look, 1, 2000, 3));
    auto *send = form->add<QLineEdit>(QStringLiteral("aceptarText"), Kind::Edit, look,
                                      shell::UiText(QStringLiteral("Gardar")));
    send->setMaxLength(100);
    lookLayout->addRow(QStringLiteral("aceptarText"), send);
    fontField(*form, lookLayout, look, "fonteItems", "SpeedButton26");
    lookLayout->addRow(QStringLiteral("tamaItems"), spin(*form, "tamaItems", look, 4, 2000, 16));
    fontField(*form, lookLayout, look, "fonteForm", "SpeedButton27");
    lookLayout->addRow(QStringLiteral("tamaForm"), spin(*form, "tamaForm", look, 4, 2000, 10));
    auto *entry = new QHBoxLayout;
    entry->addWidget(colourButton(*form, "colorEntrada", look, 0));
    entry->addWidget(form->add<QCheckBox>(QStringLiteral("negritaEntrada"), Kind::CheckBox, look,
                                          QStringLiteral("B")));
    entry->addWidget(form->add<QCheckBox>(QStringLiteral("ItalicaEntrada"), Kind::CheckBox, look,
                                          QStringLiteral("I")));
    entry->addWidget(colourButton(*form, "colorUser", look, shell::RgbToColor(255, 0, 0)));
    entry->addWidget(colourButton(*form, "colorUserMensage", look, 0));
    entry->addWidget(colourButton(*form, "colorMen", look, shell::RgbToColor(192, 192, 192)));
    lookLayout->addRow(QStringLiteral("colours"), entry);

    if (auto *publish = form->find<QWidget>(QStringLiteral("BPublicar"))) {
        publish->setParent(holder);
        outer->addWidget(publish);
        publish->show();
    }
    shell::SetUpEditorForm(*form, false);
    return form.release();
}

void WriteChatCss(const formkit::Form &form, const QString &pageFolder)
{
    const QString title = text(form, "TitFont");
    const QString statement = statementFont(form);
    const QString items = text(form, "fonteItems");
    const QString entry = text(form, "fonteForm");
    QStringList css;
    css += pagekit::FontFaceRule(title, QStringLiteral("fontTit"));
    css += pagekit::FontFaceRule(statement, QStringLiteral("fontEnun"));
    css += pagekit::FontFaceRule(items, QStringLiteral("fontItems"));
    css += pagekit::FontFaceRule(entry, QStringLiteral("fontForm"));
    const int width = number(form, "anchoChat");
    QString body = QStringLiteral("body{background-color:") +
                   pagekit::ButtonColor(form, "ColorPaxina") + QLatin1Char(';');
    const QString picture = text(form, "FondoPaxina");
    if (!picture.isEmpty())
        body += QStringLiteral("background-image:url(../img/") + shell::FileNamePart(picture) +
                QStringLiteral(");background-position:") + text(form, "backPositionPaxina") +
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
    css.append(QStringLiteral("h3{font-size:10px; padding:0;color:#999;}"));
    css.append(QStringLiteral("#cabeceira{text-align:justify; width:") +
               QString::number(width + 20) + QStringLiteral("px;}"));
    QString h1 = QStringLiteral("#cabeceira h1{font-family:") +
                 pagekit::FontFamily(title, QStringLiteral("fontTit")) +
                 QStringLiteral("; font-size:") + QString::number(number(form, "titTama")) +
                 QStringLiteral("px; margin:0px; color:") + pagekit::ButtonColor(form, "TitColor") +
                 QLatin1Char(';');
    if (pagekit::FieldChecked(form, QStringLiteral("TitSombra")))
        h1 += QStringLiteral(" text-shadow: 2px 2px 2px rgba(150, 150, 150, 1);");
    if (pagekit::FieldChecked(form, QStringLiteral("TitLinea")))
        h1 += QStringLiteral(" border-bottom-style: solid; border-bottom-width: 1px; "
                             "border-bottom-color: black;");
    css.append(h1 + QLatin1Char('}'));
    auto *frame = statementFrame(form);
    const int size = frame ? frame->tamaEnunciado->currentText().toInt() : 16;
    css.append(QStringLiteral("#cabeceira p{font-family:") +
               pagekit::FontFamily(statement, QStringLiteral("fontEnun")) +
               QStringLiteral("; font-size:") + QString::number(size) +
               QStringLiteral("px; margin:0px; padding-bottom:5px; text-align:justify;}"));
    QDir().mkpath(pageFolder + QStringLiteral("css"));
    pagekit::WriteLines(pageFolder + QStringLiteral("css/plexonChat.css"), css);
}

void GenerateChat(formkit::Form &form, shell::PublishMode mode)
{
    const auto page = BeginPageGeneration(form, mode, QStringLiteral("chat"));
    if (!page)
        return;
    const QString folder = page->path();
    try {
        QDir().mkpath(folder + QStringLiteral("js"));
        CopyBackgroundPicture(form, folder);
        QDir().mkpath(folder + QStringLiteral("css"));
        shell::ShowProgress(form, 50);
        const QString dataFolder = DataFolderName(page->name);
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
        pagekit::CopyWebFonts(
            folder + QStringLiteral("css/"),
            {title, statement, text(form, "fonteForm"), text(form, "fonteItems")});
        shell::ShowProgress(form, 100);
        LoginHandOff(form, folder, LoginLink::PageFolder);
        shell::ShowProgress(form, 120);
        const QString theme = text(form, "ListaTemas");
        const QString themeFolder =
            shell::ProgramFolder + QStringLiteral("Arquivos/ui-themes/") + theme;
        const bool hasTheme = !theme.isEmpty() && QFileInfo(themeFolder).isDir();
        if (hasTheme)
            shell::CopyFolderContents(themeFolder,
                                      folder + QStringLiteral("plexonFiles/ui-themes"));
        WriteChatCss(form, folder);
        shell::ShowProgress(form, 140);
        const QString users = UsersSiteName(form);
        auto *frame = statementFrame(form);
        const QString statementHtml =
            frame ? shell::RichTextToHtml(*frame->RichEnunciado).trimmed() : QString();
        const QString index = pagekit::FillTemplate(
            QStringLiteral(":/server/chat/index.php"),
            {{QStringLiteral("MAKER_HOST"), shell::MakerHost},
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
             {QStringLiteral("TITLE"), text(form, "Tit_paxinas").trimmed().toHtmlEscaped()},
             {QStringLiteral("HEADING"), text(form, "Tit").trimmed().toHtmlEscaped()},
             {QStringLiteral("STATEMENT"), statementHtml},
             {QStringLiteral("TOOLBAR_WIDTH"), QString::number(number(form, "anchoChat") + 16)},
             {QStringLiteral("ROWS"), QString::number(number(form, "taFilas"))},
             {QStringLiteral("SEND_TITLE"), text(form, "aceptarText").toHtmlEscaped()}});
        pagekit::WriteLines(folder + QStringLiteral("index.php"), pagekit::TextLines(index));
        pagekit::WriteLines(
            folder + QStringLiteral("js/plexonchat.js"),
            pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/server/chat/plexonchat.js"))));
        shell::ShowProgress(form, 180);
        shell::ShowProgress(form, 198);
    } catch (...) {
        pagekit::ShowProgressPanel(form, false);
        throw;
    }
    FinishPageGeneration(form, mode, *page);
}

void SaveChatProject(formkit::Form &form, const QString &saveAs)
{
    SaveStatementProject(form, saveAs, QStringLiteral("imachat"));
}

} // namespace server
