/*
 * Reads the word games' shared controls by object name for page writing, and gathers a project's
 * media for its archive. SaveWordGameProject creates two lists that its steps extend: the rich
 * texts first, then whatever the game's lister adds, for which AppendWordRowMedia does the common
 * work. A source and its archive name share one position, so both lists must grow together.
 */
#include "word_game_pages.h"
#include "word_row_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QDir>

namespace activities::wordgames {

// The letter must match exactly; one without a rule below, such as "L", keeps the plain 26
// letters.
QString FillerAlphabet(const QString &letter)
{
    // Later rules overwrite earlier ones, as the language menu allows only one
    // ticked item; Italian keeps the first set.
    QString set = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    if (letter == "T" || letter == "S" || letter == "G" || letter == "C")
        set = QStringLiteral("abcdefghijklmnñopqrstuvwxyzáéíóúü");
    if (letter == "I")
        set = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    if (letter == "A")
        set = QStringLiteral("abcçdefghijklmnopqrstuvwxyzàèéíòóú");
    if (letter == "E")
        set = QStringLiteral("abcdefghijklmnñopqrstuvwxyz");
    if (letter == "P" || letter == "B")
        set = QStringLiteral("abcdefghijklmnopqrstuvwxyzç");
    if (letter == "R")
        set = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    if (letter == "U")
        set = QStringLiteral("aăâbcdefghiîjklmnopqrsștțuvwxyz");
    if (letter == "F")
        set = QStringLiteral("abcdefghijklmnopqrstuvwxyzâêôéóèàòëïü");
    return set.toUpper();
}

bool AnyWordRowSound(const formkit::Form &form)
{
    const auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
    if (!grid)
        return false;
    // Rows count from 1, as in the word dialog, whose back button also stops at row 1.
    for (int row = 1; row < grid->rowCount(); ++row)
        if (!grid->cell(RowColMp3, row).isEmpty() || !grid->cell(RowColOgg, row).isEmpty())
            return true;
    return false;
}

QString CornerRadius(const formkit::Form &form)
{
    const auto *curve = form.find<formkit::SpeedButton>(QStringLiteral("esquinaCurva"));
    // A form without the button counts as having straight corners.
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

void AppendWordRowMedia(const formkit::Form &form, const WordRowMediaKeys &keys,
                        QStringList &sourcePaths, QStringList &archiveNames)
{
    auto add = [&](const QString &path, const char *key) {
        if (path.isEmpty())
            return;
        sourcePaths << path;
        // With the key aforIma, a path ending in "/gato.png" gives "#aforIma#gato.png". The file
        // name is joined on after arg() has run, so a "%1" inside it is left as it is.
        archiveNames << QStringLiteral("#%1#").arg(QLatin1String(key)) + shell::FileNamePart(path);
    };
    for (const QString &field : FeedbackSoundFields())
        add(pagekit::FieldText(form, field), keys.sound);
    if (auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"))) {
        for (int row = 1; row < grid->rowCount(); ++row) {
            add(grid->cell(RowColPicture, row), keys.picture);
            add(grid->cell(RowColMp3, row), keys.mp3);
            add(grid->cell(RowColOgg, row), keys.ogg);
        }
    }
    add(pagekit::FieldText(form, QStringLiteral("botonSonsArquivo")), keys.picture);
}

} // namespace activities::wordgames
