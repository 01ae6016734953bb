#include "word_game_pages.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"

#include <QDir>

namespace activities::wordgames {

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + pagekit::ScriptString(text) + QLatin1Char('"');
}

QString CornerRadius(const formkit::Form &form)
{
    const auto *curve = form.find<formkit::SpeedButton>(QStringLiteral("esquinaCurva"));
    return curve && !curve->isFlat() ? QStringLiteral("4") : QStringLiteral("0");
}

void SaveWordGameProject(formkit::Form &form, const QString &saveAs,
                         const ProjectMediaLister &listMedia)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);
    listMedia(form, sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace activities::wordgames
