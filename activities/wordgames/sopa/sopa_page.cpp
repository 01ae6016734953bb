#include "sopa_page.h"

#include "formkit/form.h"

namespace activities::sopa {

pagekit::ActivityType PageType()
{
    pagekit::ActivityType type;
    type.stem = QStringLiteral("Sopa");
    type.family = pagekit::Family::WordSearch;
    type.writePageHtml = WritePageHtml;
    type.writePageCss = WritePageCss;
    type.writeSettingsScript = WriteSettingsScript;
    type.writeGameScript = WriteGameScript;
    return type;
}

void GeneratePages(formkit::Form &form, const QString &mode)
{
    pagekit::GeneratePages(form, PageType(), mode);
}

void WritePageHtml(const pagekit::PageContext &) {}
void WritePageCss(const pagekit::PageContext &) {}
void WriteSettingsScript(const pagekit::PageContext &) {}
void WriteGameScript(const pagekit::PageContext &, const QString &) {}

} // namespace activities::sopa
