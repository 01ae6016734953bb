/*
 * Reads the controls of an editor form into the short texts a generated page is written from, and
 * saves the form as a project archive. The statement's font, size and HTML come from the statement
 * frame when the form has one, and each reader has its own fallback when it has none. Saving
 * passes one pair of lists through its steps, so that the archive is written from everything the
 * earlier steps gathered.
 */
#include "word_game_pages.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"
#include "shell/rich_text_html.h"
#include "shell/statement_frame.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace pagekit {

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + ScriptString(text) + QLatin1Char('"');
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString ButtonColor(const formkit::Form &form, const QString &name)
{
    // A form without that button gives the text of colour 0 instead of failing.
    const auto *button = form.find<formkit::ColorButton>(name);
    return formkit::colorToHexText(button ? button->buttonColor() : 0);
}

QString PenColor(const formkit::Form &form, const QString &name)
{
    const auto *shape = form.find<formkit::Shape>(name);
    return formkit::colorToHexText(shape ? shape->penColor() : 0);
}

const shell::TKMemoFrame *StatementFrame(const formkit::Form &form)
{
    // The form's components are tried in their order, and its child objects only when no component
    // is a frame. The result is null when neither search finds one.
    for (const formkit::Component &component : form.components()) {
        if (auto *frame = qobject_cast<const shell::TKMemoFrame *>(component.object.data()))
            return frame;
    }
    return form.findChild<const shell::TKMemoFrame *>();
}

QString StatementFont(const formkit::Form &form)
{
    const shell::TKMemoFrame *frame = StatementFrame(form);
    return frame ? frame->FonteEnunciado->text()
                 : FieldText(form, QStringLiteral("chivataFontEnunciado"));
}

QString StatementSize(const formkit::Form &form, const QString &withoutFrame)
{
    const shell::TKMemoFrame *frame = StatementFrame(form);
    return frame ? frame->tamaEnunciado->currentText() : withoutFrame;
}

QString StatementHtml(const formkit::Form &form)
{
    const shell::TKMemoFrame *frame = StatementFrame(form);
    return frame ? shell::RichTextToHtml(*frame->RichEnunciado) : QString();
}

bool HasStatementSound(const formkit::Form &form)
{
    return !FieldText(form, QStringLiteral("enunciadoMP3")).isEmpty() ||
           !FieldText(form, QStringLiteral("enunciadoOgg")).isEmpty();
}

bool IsWebFont(const QString &font)
{
    return font.startsWith(QLatin1String("[woff]_"));
}

QString WebFontName(const QString &font)
{
    // The mark "[woff]_" is 7 characters long, so "[woff]_Lato" gives "Lato". Ask IsWebFont first:
    // a plain "Arial" would come out empty.
    return font.mid(7, 100).trimmed();
}

QString FontFamily(const QString &font, const QString &webFamily)
{
    return IsWebFont(font) ? webFamily : font;
}

QString CornerRadius(const formkit::Form &form)
{
    const auto *curve = form.find<formkit::SpeedButton>(QStringLiteral("esquinaCurva"));
    // A raised button means curved corners, "4"; a flat or absent one gives "0".
    return curve && !curve->isFlat() ? QStringLiteral("4") : QStringLiteral("0");
}

const QStringList &FeedbackSoundFields()
{
    static const QStringList fields = {
        QStringLiteral("felicitacionAudioMP3"), QStringLiteral("felicitacionAudioOgg"),
        QStringLiteral("tempoAudioMP3"),        QStringLiteral("tempoAudioOgg"),
        QStringLiteral("IntentosAudioMP3"),     QStringLiteral("intentosAudioOgg"),
        QStringLiteral("erroAudioMP3"),         QStringLiteral("erroAudioOgg"),
        QStringLiteral("enunciadoMP3"),         QStringLiteral("enunciadoOgg")};
    return fields;
}

void SaveWordGameProject(formkit::Form &form, const QString &saveAs,
                         const ProjectMediaLister &listMedia)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    // Both lists run in parallel: a lister that adds a file to sources must add its archive name
    // to names at the same position.
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    listMedia(form, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace pagekit
