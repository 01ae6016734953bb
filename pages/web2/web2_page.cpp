// The Web 2.0 page: the embed code between the statement and the author line,
// its stylesheet, and the statement sound's script in the page's head.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pages/common/multimedia_frame.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "shell/language.h"
#include "shell/product.h"
#include "web2_editor.h"

#include <QPlainTextEdit>

namespace pages::web2 {

namespace {

using pagekit::FieldText;

const common::FrameTraits &traits()
{
    // The editor's constructor and the type's registration use this same key, so all three must
    // change together.
    return common::TraitsOf("MWEB2");
}

QString embedCode(const formkit::Form &form)
{
    // A form without a Memo2 control gives an empty text, which the check in GeneratePages refuses
    // just as it refuses an empty box.
    const auto *code = form.find<QPlainTextEdit>(QStringLiteral("Memo2"));
    return code ? code->toPlainText() : QString();
}

void writePage(const formkit::Form &form, const common::PageBuild &page)
{
    // The file name in this link must stay the one writeStyleSheet writes, or the page loses its
    // styles.
    QStringList head{QStringLiteral("<link type=\"text/css\" href=\"") + page.pageName +
                     QStringLiteral("_resources/css/plexonW2.css\" rel=\"stylesheet\" />")};
    // Only a page with a statement sound loads jQuery and this handler. It is bound in
    // window.onload because the head is read before the elements it looks up by id exist. A click
    // plays a paused or finished sound and pauses one that is playing.
    if (pagekit::HasStatementSound(form))
        head << QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" "
                               "src=\"plexonFiles/js/jquery.js\"></script>")
             << QStringLiteral("<script language=\"javascript\" type=\"text/javascript\">")
             << QStringLiteral("window.onload = function () {")
             << QStringLiteral("    $(\"#plexonEnu\").click(function () {")
             << QStringLiteral("        var sound = document.getElementById(\"audioEnu\");")
             << QStringLiteral("        if (sound.paused || sound.ended) { sound.play(); } else { sound.pause(); }")
             << QStringLiteral("    });")
             << QStringLiteral("};")
             << QStringLiteral("</script>");
    QStringList lines = common::PageOpening(form, traits(), page.pageName, head);
    // The embed code is the author's HTML, written as pasted.
    lines << QStringLiteral("<div id=\"plexonAct\">") << embedCode(form) << QStringLiteral("</div>");
    // Placed after the embed code, so the pasted markup is already in the document when the
    // browser reaches this element.
    lines << pagekit::UntitledFramesScriptElement();
    lines << common::PageClosing(form);
    pagekit::WriteLines(page.folder + page.pageName + QStringLiteral(".htm"), lines);
}

void writeStyleSheet(const formkit::Form &form, const common::PageBuild &page)
{
    QStringList lines{QStringLiteral("/* ") + shell::CreditLine + QStringLiteral(" */")};
    lines << common::StatementFontFace(form);
    lines << QStringLiteral("#plexonMain{ font-family:") + common::StatementFamily(form) +
                 QStringLiteral(";background-color:") + pagekit::ButtonColor(form, QStringLiteral("FondoMostra")) +
                 QStringLiteral("; padding: 5px; position: relative;}");
    lines << common::StatementRule(form);
    lines << QStringLiteral("#plexonAct{text-align: center;}");
    // The author line's rule is left out when the page has no such line. With a size of 12 and the
    // separator checked it ends in "font-size: 12px; border-top:thin; border-top-style:solid;}",
    // and unchecked it closes right after the size.
    if (pagekit::HasAuthorLine(form))
        lines << QStringLiteral("#plexonAutor{padding-left:5px; clear:both; font-size: ") +
                     QString::number(pagekit::SpinValue(form, "tamaFonteAutor")) + QStringLiteral("px; ") +
                     (pagekit::FieldChecked(form, QStringLiteral("CheckSeparaAutor"))
                          ? QStringLiteral("border-top:thin; border-top-style:solid;")
                          : QString()) +
                     QStringLiteral("}");
    pagekit::WriteLines(page.resources + QStringLiteral("css/plexonW2.css"), lines);
}

} // namespace

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    common::SaveFrameProject(form, traits(), saveAs);
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    common::Generation generation;
    // A page with nothing embedded shows nothing to the pupil.
    generation.check = [](formkit::Form &editor) {
        // Trimming serves this test only: a box holding nothing but spaces and line breaks counts
        // as empty, while writePage still writes the text untrimmed.
        if (!embedCode(editor).trimmed().isEmpty())
            return true;
        pagekit::RefuseEmptyField(editor, QStringLiteral("Memo2"), QStringLiteral("Contido"));
        return false;
    };
    // The form is captured by reference, so this callback must not be kept beyond the call below.
    generation.write = [&form](const common::PageBuild &page) {
        writePage(form, page);
        writeStyleSheet(form, page);
    };
    return common::GenerateFramePage(form, mode, traits(), generation);
}

} // namespace pages::web2
