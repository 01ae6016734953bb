/*
 * Builds the opening part of a generated page, from the creator line to the body tag, and reads
 * back the height such a page declares. PageHead gathers ready-made pieces and hands them to
 * FillTemplate, which joins them into the head template. The html tag and the title come from the
 * caller, who can get them from HtmlOpenTag or HtmlLangLine and from PageTitle. DeclaredPageHeight
 * works later on the written page file, and the two agree through the meta name and the exact form
 * of the tag.
 */
#include "page_head.h"

#include "page_text.h"
#include "formkit/form.h"
#include "shell/activity_types.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/product.h"

#include <QFile>
#include <QRegularExpression>

namespace pagekit {

namespace {

// Written by PageHead and searched for by DeclaredPageHeight. After a change, pages already
// written under the former name read as height 0.
const QLatin1String PageHeightMeta("plexon-page-height");

} // namespace

QString HtmlLangCode(const QString &letter)
{
    // Keys are case-sensitive. A letter not listed gives an empty string, which HtmlLangLine takes
    // as no language.
    static const QHash<QString, QString> codes = {
        {"G", "gl"}, {"C", "es"}, {"A", "ca"}, {"E", "eu"}, {"P", "pt"},  {"I", "en"}, {"F", "fr"},
        {"S", "an"}, {"B", "BR"}, {"R", "ru"}, {"U", "ro"}, {"T", "ast"}, {"L", "it"}};
    return codes.value(letter);
}

QString HtmlLangLine()
{
    const QString code = HtmlLangCode(shell::CurrentLanguageLetter());
    return code.isEmpty() ? QString() : QStringLiteral("<html lang=\"%1\">").arg(code);
}

QString HtmlOpenTag()
{
    const QString line = HtmlLangLine();
    return line.isEmpty() ? QStringLiteral("<html>") : line;
}

QString PageTitle(const formkit::Form &form, const QString &field)
{
    const QString typed = FieldText(form, field);
    // Trimming serves the test alone: a title of mere spaces counts as empty, while a real one
    // keeps its outer spaces.
    if (!typed.trimmed().isEmpty())
        return typed;
    const shell::TypeDescriptor *type = shell::FindActivityTypeByFormName(form.objectName());
    return type ? shell::RemoveAmpersands(shell::UiText(type->menuItemName())).trimmed() : QString();
}

QString UntitledFramesScriptElement()
{
    // The script runs where it stands, so it finds just the frames parsed before it. The selector
    // takes a missing title and an empty one alike.
    return QStringLiteral(
        "<script>(function () { var frames = document.querySelectorAll('iframe:not([title]), "
        "iframe[title=\"\"]'); for (var i = 0; i < frames.length; i++) { "
        "frames[i].setAttribute('title', document.title); } })();</script>");
}

QStringList NormalizeCss()
{
    return TextLines(AssetText(QStringLiteral(":/pagekit/normalize.css")));
}

QString PageHead(const QString &pageName, const QString &stem, const QString &marker,
                 const QString &title, const QString &htmlLine, bool bodyHandlers,
                 bool licenceLines, const QStringList &extraScripts, int pageHeight)
{
    // With no scripts this stays empty, yet it is still passed on, since FillTemplate needs a
    // value for its placeholder.
    QString extra;
    for (const QString &script : extraScripts)
        extra += QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" "
                                "src=\"%1_resources/js/%2\"></script>\n")
                     .arg(pageName, script);
    // The keys must match the template's placeholders exactly, as FillTemplate throws on a missing
    // and on a surplus one; optional parts are therefore passed as empty strings. The title alone
    // is escaped here, so the other values must arrive fit for their place. The final chopped(1)
    // drops the last character whatever it is, so the template has to end in one that can go, such
    // as a line feed.
    return FillTemplate(QStringLiteral(":/pagekit/page_head.htm"),
                        {{"CREATOR_COMMENT", shell::CreatorCommentLine},
                         {"MARKER", marker},
                         {"LICENCE", licenceLines ? QStringLiteral("\n<!--") + shell::LicenceLine +
                                                        QStringLiteral("\n") + shell::ContactLine +
                                                        QStringLiteral("-->")
                                                  : QString()},
                         {"HTML_LANG", htmlLine},
                         {"PAGE_HEIGHT", pageHeight > 0 ? QStringLiteral("<meta name=\"%1\" content=\"%2\" />")
                                                              .arg(PageHeightMeta)
                                                              .arg(pageHeight)
                                                        : QString()},
                         {"TITLE", XmlText(title)},
                         {"PAGE", pageName},
                         {"STEM", stem},
                         {"EXTRA_SCRIPTS", extra},
                         {"BODY", bodyHandlers ? QStringLiteral("<body onLoad=\"loadPage()\" "
                                                                "onbeforeunload=\"unloadPage()\" "
                                                                "onUnload=\"unloadPage()\">")
                                               : QStringLiteral("<body>")}})
        .chopped(1);
}

int DeclaredPageHeight(const QString &pagePath)
{
    QFile page(pagePath);
    // An unreadable file gives the same 0 as a page without a declaration.
    if (!page.open(QIODevice::ReadOnly))
        return 0;
    // The head comes first; the rest of the page is never needed.
    QString head = QString::fromUtf8(page.read(8192));
    // Cutting here keeps body text that looks like the tag from matching. If no end tag lies
    // within the bytes read, all of them are searched.
    if (const qsizetype end = head.indexOf(QLatin1String("</head>")); end >= 0)
        head.truncate(end);
    // Mirrors the tag PageHead writes, including attribute order and spacing. The quote must
    // follow at most five digits: 640 reads as 640, while 123456 does not match and gives 0.
    static const QRegularExpression meta(
        QStringLiteral("<meta name=\"%1\" content=\"(\\d{1,5})\"").arg(PageHeightMeta));
    const QRegularExpressionMatch found = meta.match(head);
    return found.hasMatch() ? found.captured(1).toInt() : 0;
}

} // namespace pagekit
