// Rules that hold in every place of their kind because every such place goes
// through one routine: the sources are read, and a place of that kind written
// by hand outside its routine fails the test with its file and line.

#include "support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

// "file:line: text" of every line of the program's sources that matches
// pattern, the files of allowed (paths from the source folder) left out.
QStringList placesMatching(const QRegularExpression &pattern, const QStringList &allowed)
{
    static const char *const folders[] = {"formkit",    "shell",   "project", "pagekit",
                                          "activities", "pages",   "server",  "packages",
                                          "webspace",   "desktop", "app"};
    const QString root = testsupport::sourceFolder();
    // A file allowed that is no longer in the tree names nothing: the list is stale.
    for (const QString &file : allowed)
        EXPECT_TRUE(QFileInfo::exists(root + file)) << "allowed, but not in the tree: " << qPrintable(file);
    QStringList places;
    for (const char *folder : folders) {
        QDirIterator it(root + QString::fromLatin1(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(root.size());
            if (allowed.contains(relative))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int k = 0; k < lines.size(); ++k)
                if (pattern.match(lines[k]).hasMatch())
                    places << QStringLiteral("%1:%2: %3")
                                  .arg(relative)
                                  .arg(k + 1)
                                  .arg(lines[k].trimmed());
        }
    }
    return places;
}

TEST(OneRoutine, EveryOutlineOverAFieldIsPlacedByTheBlinkingOutlineRoutine)
{
    // An outline placed by hand round a field, or made to let the mouse
    // through by hand, is one the routine does not place: it may take the
    // clicks meant for the field and its buttons.
    const QRegularExpression byHand(QStringLiteral(
        R"re(geometry\(\)\.adjusted\(-1, -1, 1, 1\)|(?i:shape|outline|chivato|borde)\w*->setAttribute\(Qt::WA_TransparentForMouseEvents)re"));
    EXPECT_EQ(placesMatching(byHand, {QStringLiteral("shell/blinking_outline.cpp")}),
              QStringList());
}

TEST(OneRoutine, EveryQuestionThatDiscardsWorkDefaultsToKeepingIt)
{
    // The questions whose Yes loses nothing, by their text keys: every other
    // Yes/No question goes through confirmDiscarding, whose default keeps the
    // work. A question is known by the keys written on its call's line, the
    // five before it (where its text is made) and the three after.
    static const char *const harmless[] = {
        "MCrearCarpeta",       // make the publishing folder
        "CarpetaGrande",       // copy a large folder whole
        "EngadirCarpeta",      // add the activities of the subfolders to a package
        "PaqueteSenSaida",     // a package whose pupils see its first activity only: publish?
        "EWLigazonPai",        // a sub-entry under an entry with a link, which is kept
        "MPa3",                // a notice that nothing is selected, asked as a question
    };
    const QString root = testsupport::sourceFolder();
    const QRegularExpression call(QStringLiteral(R"re(dialogs\(\)\.confirm\()re"));
    QStringList outside;
    std::set<QString> asked;
    for (const QString &place : placesMatching(call, {})) {
        const QString relative = place.section(QLatin1Char(':'), 0, 0);
        const int line = place.section(QLatin1Char(':'), 1, 1).toInt();
        QFile file(root + relative);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(relative);
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QString around = lines.mid(std::max(0, line - 6), 9).join(QLatin1Char('\n'));
        bool known = false;
        for (const char *key : harmless)
            if (around.contains(QLatin1Char('"') + QLatin1String(key) + QLatin1Char('"'))) {
                known = true;
                asked.insert(QLatin1String(key));
            }
        if (!known)
            outside << place;
    }
    EXPECT_EQ(outside, QStringList());
    // A key no question asks any longer names nothing: the list is stale.
    for (const char *key : harmless)
        EXPECT_TRUE(asked.count(QLatin1String(key))) << "no question asks " << key;
}

TEST(OneRoutine, EveryItemFormKeepsWhatWasTypedWhenTheSelectionMoves)
{
    // A grid or list whose selection fills fields that edit its item keeps
    // what was typed through shell::ItemForm, which makes no such connection
    // in the editor's source. Every other selection handler is listed: the
    // ones that only show the item (a preview) or remember the row, and a
    // form that stores as it is typed.
    static const char *const showOnly[] = {
        "activities/ordering/oimaxes/oimaxes_editor.cpp",        // the picture's preview
        "activities/ordering/ordenar/ordenar_editor.cpp",        // the picture's preview
        "activities/picture/album/album_editor.cpp",             // the picture's preview
        "activities/quiz/test/test_editor.cpp",                  // the row its dialog edits
        "activities/selection/selima/selima_editor.cpp",         // the picture's preview
        "activities/wordgames/aforcado/aforcado_editor.cpp",     // the picture's preview
        "activities/wordgames/construpal/construpal_editor.cpp", // the picture's preview
        "activities/wordgames/sopa/sopa_editor.cpp",             // the cell its dialog edits
    };
    // A form that writes every change into its row as it is made (nothing
    // is left in its fields to lose).
    static const char *const storedAsTyped[] = {
        "pages/mgaleria/mgaleria_editor.cpp",
    };
    const QRegularExpression selection(QStringLiteral(
        R"re(currentCellChanged|itemSelectionChanged|currentRowChanged|currentItemChanged|QItemSelectionModel::currentChanged|QItemSelectionModel::selectionChanged|QTableWidget::cellClicked|QListWidget::itemClicked|QTreeWidget::itemClicked|\bOnSelectionMove\()re"));
    QStringList files;
    for (const QString &place :
         placesMatching(selection, {QStringLiteral("shell/item_form.cpp"),
                                    QStringLiteral("activities/common/item_grid.cpp"),
                                    QStringLiteral("activities/common/item_grid.h")}))
        if (const QString file = place.section(QLatin1Char(':'), 0, 0); !files.contains(file))
            files << file;
    QStringList listed;
    for (const char *file : showOnly)
        listed << QString::fromLatin1(file);
    for (const char *file : storedAsTyped)
        listed << QString::fromLatin1(file);
    files.sort();
    listed.sort();
    EXPECT_EQ(files, listed) << "a selection handler neither listed nor an ItemForm";
}

} // namespace
