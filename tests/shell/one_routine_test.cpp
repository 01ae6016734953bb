// Rules that hold in every place of their kind because every such place goes through one
// routine. Each is a gate that denies by default: the program's sources are read as C++ tokens
// (comments and literals are no code), a place that uses the capability outside its routine
// fails with its file and line, and each gate is shown failing on planted wrong code first.

#include "support/cpp_tokens.h"
#include "support/test_support.h"

#include <QSet>
#include <gtest/gtest.h>
#include <set>

namespace {
// The tests of a folder are compiled as one unit: these helpers keep to their own names.
namespace oneroutine {

using testsupport::CppSource;
using testsupport::CppToken;
using testsupport::CppTokens;

const std::vector<CppSource> &programSources()
{
    static const std::vector<CppSource> sources =
        testsupport::ReadCppSources(testsupport::ProgramFolders());
    return sources;
}

CppSource planted(const char *path, const char *code)
{
    return {QString::fromLatin1(path), testsupport::TokenizeCpp(QString::fromUtf8(code))};
}

QString place(const CppSource &source, const CppToken &token)
{
    return QStringLiteral("%1:%2: %3").arg(source.path).arg(token.line).arg(token.text);
}

// What check finds in the program's sources; at least minimum files must be read, so that an
// emptied or misdirected scan fails instead of passing.
template<class Check>
QStringList foundInTheProgram(Check check, int minimum)
{
    QStringList found;
    for (const CppSource &source : programSources())
        found << check(source);
    EXPECT_GT(int(programSources().size()), minimum) << "the program's sources must be read";
    return found;
}

// --- Questions: only the dialog service makes a message box or asks for input.

QStringList messageBoxesOutsideTheService(const CppSource &source)
{
    static const QSet<QString> boxes = {"QMessageBox", "QInputDialog", "QErrorMessage"};
    QStringList found;
    if (source.path == QLatin1String("formkit/services.cpp"))
        return found;
    for (const CppToken &token : source.tokens)
        if (token.isIdentifier() && boxes.contains(token.text))
            found << place(source, token);
    return found;
}

TEST(OneRoutine, OnlyTheDialogServiceMakesAMessageBox)
{
    const struct
    {
        const char *code;
        int found;
    } cases[] = {
        {"if (QMessageBox::question(this, title, text) == QMessageBox::Yes) clear();", 2},
        {"QMessageBox box(QMessageBox::Question, title, text,\n QMessageBox::Yes | "
         "QMessageBox::No);\n"
         "box.setDefaultButton(QMessageBox::Yes);\nif (box.exec() == QMessageBox::Yes) clear();",
         6},
        {"auto *box = new QMessageBox(this); box->open();", 1},
        {"using Box = QMessageBox; Box::warning(nullptr, t, x);", 1},
        {"const QString name = QInputDialog::getText(this, t, l);", 1},
        {"// QMessageBox::question(this, t, x)\nnote(QStringLiteral(\"QMessageBox\"));\n"
         "if (formkit::dialogs().confirmDiscarding(text)) clear();",
         0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            messageBoxesOutsideTheService(planted("activities/x/x_editor.cpp", c.code)).size(),
            c.found)
            << c.code;
    EXPECT_EQ(foundInTheProgram(messageBoxesOutsideTheService, 500), QStringList());
}

// --- The main window object: only the main window's own files and the program's entry name it.

// The main window's own files (its class, its menus and its commands) and the entry's folder:
// every other file is handed what it needs of the window (the EditorHost, a widget, a callback).
const char *const mainWindowFiles[] = {
    "shell/main_window.h",
    "shell/main_window.cpp",
    "shell/main_menu.cpp",
    "shell/activity_commands.cpp",
};

bool isMainWindowFile(const QString &path)
{
    if (path.startsWith(QLatin1String("app/")))
        return true;
    for (const char *own : mainWindowFiles)
        if (path == QLatin1String(own))
            return true;
    return false;
}

// Every place of source that names the main window's global or its class.
QStringList mainWindowNamed(const CppSource &source)
{
    QStringList found;
    for (const CppToken &token : source.tokens)
        if (token.is("PrincipalW") || token.is("TPrincipalW"))
            found << place(source, token);
    return found;
}

QStringList mainWindowNamedOutsideItsFiles(const CppSource &source)
{
    return isMainWindowFile(source.path) ? QStringList() : mainWindowNamed(source);
}

TEST(OneRoutine, OnlyTheMainWindowAndTheProgramsEntryNameTheMainWindow)
{
    const struct
    {
        const char *path;
        const char *code;
        int found;
    } cases[] = {
        {"shell/single_instance.cpp", "if (PrincipalW)\n bringToFront(*PrincipalW);", 2},
        {"project/x.cpp", "shell::PrincipalW->setStatusNote(text);", 1},
        {"activities/x/x_editor.cpp", "extern shell::TPrincipalW *PrincipalW;", 2},
        {"pages/x/x_editor.cpp", "auto *main = qobject_cast<shell::TPrincipalW *>(window());", 1},
        {"server/x/x.cpp", "using Main = TPrincipalW; Main *w = ::PrincipalW;", 2},
        // Comments and texts are no code; the main window's own files and the entry may.
        {"shell/x.cpp", "// PrincipalW->raise();\nfind(QStringLiteral(\"PrincipalW\"));", 0},
        {"shell/main_menu.cpp", "void TPrincipalW::buildMenus() {}", 0},
        {"app/main.cpp", "if (PrincipalW) PrincipalW->close();", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mainWindowNamedOutsideItsFiles(planted(c.path, c.code)).size(), c.found)
            << c.path << ": " << c.code;
    EXPECT_EQ(foundInTheProgram(mainWindowNamedOutsideItsFiles, 500), QStringList());
    for (const char *own : mainWindowFiles) {
        bool names = false;
        for (const CppSource &source : programSources())
            names |= source.path == QLatin1String(own) && !mainWindowNamed(source).isEmpty();
        EXPECT_TRUE(names) << own << " names no main window: take it off the list";
    }
}

// --- Questions that discard work default to keeping it.

// The questions whose Yes loses nothing, by their text keys: every other Yes/No question goes
// through confirmDiscarding, whose default keeps the work.
const char *const harmless[] = {
    "MCrearCarpeta",   // make the publishing folder
    "CarpetaGrande",   // copy a large folder whole
    "EngadirCarpeta",  // add the activities of the subfolders to a package
    "PaqueteSenSaida", // a package whose pupils see its first activity only: publish?
    "EWLigazonPai",    // a sub-entry under an entry with a link, which is kept
    "MPa3",            // a notice that nothing is selected, asked as a question
    "ReemplazarPaxinas", // replace a published folder's pages (or, by "ReemplazarGardados" beside
                         // it, a site's): what its users stored stays either way
};

// Each confirm question of source, with the harmless key it is known by ("" for none): a
// question is known by the keys in its call, in the five lines before it (where its text is
// made) and in the three after; keys in comments are no code.
std::vector<std::pair<QString, QString>> confirmQuestions(const CppSource &source)
{
    std::vector<std::pair<QString, QString>> questions;
    if (source.path.startsWith(QLatin1String("formkit/services.")))
        return questions;
    const CppTokens &tokens = source.tokens;
    for (qsizetype k = 0; k < qsizetype(tokens.size()); ++k) {
        if (!tokens[k].is("confirm") || !testsupport::IsCalled(tokens, k))
            continue;
        QString key;
        for (const CppToken &near : tokens)
            if (near.kind == CppToken::String && near.line >= tokens[k].line - 5 &&
                near.line <= tokens[k].line + 3)
                for (const char *known : harmless)
                    if (near.text == QLatin1String(known))
                        key = near.text;
        questions.push_back({place(source, tokens[k]), key});
    }
    return questions;
}

TEST(OneRoutine, EveryQuestionThatDiscardsWorkDefaultsToKeepingIt)
{
    const CppSource wrong = planted("pages/x/x_editor.cpp", R"(
void TX::clearAll()
{
    // "MCrearCarpeta" in a comment is no question's key
    if (formkit::dialogs().confirm(shell::UiText(QStringLiteral("BorrarTodo"))))
        clear();
}

void TX::replaceAll()
{
    if (m_dialogs->confirm(shell::UiText(QStringLiteral("Substituir"))))
        replace();
}

void TX::makeFolder()
{
    const QString text = shell::UiText(QStringLiteral("MCrearCarpeta"));
    if (formkit::dialogs()
            .confirm(text))
        QDir().mkpath(m_folder);
}
)");
    QStringList unknown;
    for (const auto &[where, key] : confirmQuestions(wrong))
        if (key.isEmpty())
            unknown << where;
    EXPECT_EQ(unknown,
              (QStringList{"pages/x/x_editor.cpp:5: confirm", "pages/x/x_editor.cpp:11: confirm"}));

    QStringList outside;
    QSet<QString> used;
    for (const CppSource &source : programSources())
        for (const auto &[where, key] : confirmQuestions(source)) {
            if (key.isEmpty())
                outside << where;
            used.insert(key);
        }
    EXPECT_EQ(outside, QStringList());
    // An entry that names no question would let the next question of that key through unseen.
    for (const char *key : harmless)
        EXPECT_TRUE(used.contains(QLatin1String(key)))
            << key << " names no question: take it off the list";
}

// --- Outlines: only PlaceOutlineAround places one.

bool numberAfter(const CppTokens &tokens, std::pair<qsizetype, qsizetype> argument,
                 const char *sign)
{
    return argument.second > argument.first && tokens[argument.second].kind == CppToken::Number &&
           tokens[argument.second - 1].is(sign) &&
           tokens[argument.second].text != QLatin1String("0");
}

// Whether the call whose name is at k grows a rectangle on every side: adjusted(-a, -b, c, d),
// marginsAdded, grownBy.
bool growsARectangle(const CppTokens &tokens, qsizetype k)
{
    if (!tokens[k].isIdentifier() || !testsupport::IsCalled(tokens, k))
        return false;
    if (tokens[k].is("marginsAdded") || tokens[k].is("grownBy"))
        return true;
    if (!tokens[k].is("adjusted"))
        return false;
    const auto arguments = testsupport::ArgumentsOf(tokens, k + 1);
    if (arguments.size() != 4)
        return false;
    const auto negative = [&](std::pair<qsizetype, qsizetype> a) {
        return tokens[a.first].is("-");
    };
    return negative(arguments[0]) && negative(arguments[1]) && !negative(arguments[2]) &&
           !negative(arguments[3]) && !tokens[arguments[2].first].is("0") &&
           !tokens[arguments[3].first].is("0");
}

bool placesAWidget(const CppToken &token)
{
    static const QSet<QString> placing = {"setGeometry", "move", "resize", "setFixedSize"};
    return token.isIdentifier() && placing.contains(token.text);
}

// Whether the receiver of the member call at k is a shape filled in source: a mark laid under
// what it marks, not an outline.
bool callOnAFilledShape(const CppTokens &tokens, qsizetype k)
{
    if (!testsupport::IsMemberAccess(tokens, k) || k < 2 || !tokens[k - 2].isIdentifier())
        return false;
    const QString receiver = tokens[k - 2].text;
    if (!testsupport::DeclaredTypeOf(tokens, receiver).contains(QStringLiteral("Shape")))
        return false;
    for (qsizetype i = 2; i + 2 < qsizetype(tokens.size()); ++i)
        if (tokens[i].is("setBrushColor") && tokens[i - 2].text == receiver &&
            !tokens[i + 2].is("formkit") && !tokens[i + 2].is("NoColor"))
            return true;
    return false;
}

QStringList outlinesPlacedByHand(const CppSource &source)
{
    QStringList found;
    if (source.path == QLatin1String("shell/blinking_outline.cpp"))
        return found;
    const CppTokens &tokens = source.tokens;
    for (qsizetype k = 0; k < qsizetype(tokens.size()); ++k) {
        // A widget placed at another's place, one pixel or more larger on every side.
        if (placesAWidget(tokens[k]) && testsupport::IsCalled(tokens, k)) {
            const auto arguments = testsupport::ArgumentsOf(tokens, k + 1);
            if (arguments.size() == 4 && numberAfter(tokens, arguments[0], "-") &&
                numberAfter(tokens, arguments[1], "-") && numberAfter(tokens, arguments[2], "+") &&
                numberAfter(tokens, arguments[3], "+") && !callOnAFilledShape(tokens, k))
                found << place(source, tokens[k]);
        }
        if (!growsARectangle(tokens, k))
            continue;
        // The grown rectangle placing a widget: in the same statement, or through the variable
        // it is put in, in the rest of its block.
        const auto [first, last] = testsupport::StatementAround(tokens, k);
        bool placed = false;
        for (qsizetype i = first; i <= last; ++i)
            placed |= placesAWidget(tokens[i]) && !callOnAFilledShape(tokens, i);
        QString variable;
        for (qsizetype i = first; i < k && variable.isEmpty(); ++i)
            if (tokens[i].isIdentifier() &&
                (tokens[i + 1].is("=") || tokens[i + 1].is("(") || tokens[i + 1].is("{")) &&
                i > first &&
                (tokens[i - 1].isIdentifier() || tokens[i - 1].is("&") || tokens[i - 1].is("*")))
                variable = tokens[i].text;
        if (!placed && !variable.isEmpty()) {
            qsizetype open = testsupport::EnclosingOpen(tokens, k);
            while (open >= 0 && !tokens[open].is("{"))
                open = testsupport::EnclosingOpen(tokens, open);
            const qsizetype end =
                open < 0 ? qsizetype(tokens.size()) : testsupport::ClosingToken(tokens, open);
            for (qsizetype i = last + 1; i < end && !placed; ++i)
                if (placesAWidget(tokens[i]) && testsupport::IsCalled(tokens, i) &&
                    !callOnAFilledShape(tokens, i)) {
                    const qsizetype close = testsupport::ClosingToken(tokens, i + 1);
                    for (qsizetype a = i + 2; a < close; ++a)
                        placed |= tokens[a].isIdentifier() && tokens[a].text == variable;
                }
        }
        if (placed)
            found << place(source, tokens[k]);
    }
    // An unfilled shape made to let the mouse through is an outline; a filled mark is not.
    for (qsizetype k = 2; k < qsizetype(tokens.size()); ++k) {
        if (!tokens[k].is("WA_TransparentForMouseEvents"))
            continue;
        const qsizetype open = testsupport::EnclosingOpen(tokens, k);
        if (open < 3 || !tokens[open - 1].is("setAttribute") ||
            !testsupport::IsMemberAccess(tokens, open - 1) || !tokens[open - 3].isIdentifier())
            continue;
        if (!testsupport::DeclaredTypeOf(tokens, tokens[open - 3].text)
                 .contains(QStringLiteral("Shape")))
            continue;
        if (!callOnAFilledShape(tokens, open - 1))
            found << place(source, tokens[k]);
    }
    return found;
}

TEST(OneRoutine, EveryOutlineOverAFieldIsPlacedByTheBlinkingOutlineRoutine)
{
    // An outline placed by hand round a field, or made to let the mouse through by hand, is one
    // the routine does not place: it may take the clicks meant for the field and its buttons.
    const struct
    {
        const char *code;
        int found;
    } cases[] = {
        {"outline->setGeometry(field->geometry().adjusted(-2, -2, 2, 2));", 1},
        {"const QRect around = field->geometry()\n  .adjusted(-1, -1, 1, "
         "1);\nm_chivato->setGeometry(around);",
         1},
        {"m_mark.setGeometry(field->geometry().marginsAdded(QMargins(2, 2, 2, 2)));", 1},
        {"shape->setGeometry(at.x() - 1, at.y() - 1, field->width() + 2, field->height() + 2);", 1},
        {"formkit::Shape *edge = "
         "form.find<formkit::Shape>(name);\nedge->setAttribute(Qt::WA_TransparentForMouseEvents);",
         1},
        {"auto *edge = ControlNamed<formkit::Shape>(*this, "
         "\"Borde\");\nedge->setBrushColor(formkit::NoColor);\n"
         "edge->setAttribute(Qt::WA_TransparentForMouseEvents, true);",
         1},
        // Not an outline: a margin kept round taken places, a shrunk rectangle, a filled mark,
        // a frame of another kind, the routine itself.
        {"taken << other->geometry().adjusted(-3, -3, 3, 3);", 0},
        {"inner->setGeometry(rect().adjusted(1, 1, -1, -1));", 0},
        {"auto *mark = shell::ControlNamed<formkit::Shape>(*this, "
         "\"Marca\");\nmark->setBrushColor(0x0080FF);\n"
         "mark->setAttribute(Qt::WA_TransparentForMouseEvents);",
         0},
        {"auto *mark = shell::ControlNamed<formkit::Shape>(*this, "
         "\"Marca\");\nmark->setBrushColor(0x0080FF);\n"
         "mark->setGeometry(row.left() - 2, edit->y() - 1, row.width() + 4, edit->height() + "
         "2);\nmark->lower();",
         0},
        {"if (auto *holder = form.find<QFrame>(name))\n "
         "holder->setAttribute(Qt::WA_TransparentForMouseEvents);",
         0},
        {"shell::PlaceOutlineAround(*shape, *edit); // setGeometry(r.adjusted(-1, -1, 1, 1))", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(outlinesPlacedByHand(planted("desktop/x_dialog.cpp", c.code)).size(), c.found)
            << c.code;
    EXPECT_EQ(foundInTheProgram(outlinesPlacedByHand, 500), QStringList());
}

// --- Item forms: a list's selection moves reach the fields that edit its item only through
// shell::ItemForm, which keeps what was typed.

// The item views, and every class of the program derived from one.
QSet<QString> itemViewClasses(const std::vector<CppSource> &sources)
{
    QSet<QString> classes = {
        "QAbstractItemView", "QListView",    "QTableView",  "QTreeView", "QColumnView",
        "QListWidget",       "QTableWidget", "QTreeWidget", "QUndoView", "QItemSelectionModel"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const CppSource &source : sources) {
            const CppTokens &tokens = source.tokens;
            for (qsizetype k = 0; k + 2 < qsizetype(tokens.size()); ++k) {
                if (!(tokens[k].is("class") || tokens[k].is("struct")) ||
                    !tokens[k + 1].isIdentifier())
                    continue;
                qsizetype i = k + 2;
                if (tokens[i].is("final"))
                    ++i;
                if (i >= qsizetype(tokens.size()) || !tokens[i].is(":"))
                    continue;
                for (; i < qsizetype(tokens.size()) && !tokens[i].is("{") && !tokens[i].is(";");
                     ++i)
                    if (tokens[i].isIdentifier() && classes.contains(tokens[i].text) &&
                        !classes.contains(tokens[k + 1].text)) {
                        classes.insert(tokens[k + 1].text);
                        grew = true;
                    }
            }
        }
    }
    return classes;
}

// The signals of an item view that do not move its selection: a double click opens the item's
// own dialog, a changed cell is stored where it is typed.
const QSet<QString> notSelecting = {
    "doubleClicked", "cellDoubleClicked",          "itemDoubleClicked", "cellChanged",
    "itemChanged",   "customContextMenuRequested", "destroyed",         "objectNameChanged"};

// The selection handlers that edit no item in fields, by their class and name.
const char *const showOnly[] = {
    "TAOImaxesW::PanelFrasesClick",           // the picture's preview
    "TAOrdenaW::PanelFrasesClick",            // the picture's preview
    "TAAlbumW::PanelPalabrasClick",           // the picture's preview
    "TATestW::PanelFrases1SelectCell",        // the row its dialog edits
    "TASelImaW::PanelPalabrasClick",          // the picture's preview
    "TAAforcadoW::PanelPalabrasClick",        // the picture's preview
    "TAConstruPalW::PanelPalabrasSelectCell", // the picture's preview
    "TASopaW::PanelPuntosSelectCell",         // the cell its dialog edits
    // A form that writes every change into its row as it is made (nothing is left in its
    // fields to lose).
    "TMGaleriaW::PanelFrases1SelectCell",
    // The group the ticked pupils go to; no field edits the group's line.
    "SelectGroupLine",
};

// The handler of name as the gate lists it: Class::name when source defines Class::name.
QString handlerName(const CppTokens &tokens, const QString &name)
{
    for (qsizetype k = 2; k + 1 < qsizetype(tokens.size()); ++k)
        if (tokens[k].text == name && tokens[k].isIdentifier() && tokens[k - 1].is("::") &&
            tokens[k - 2].isIdentifier() && tokens[k + 1].is("("))
            return tokens[k - 2].text + QStringLiteral("::") + name;
    return name;
}

// Whether the qualified name that ends at k is taken as a member's pointer (&A::b::name).
bool takenAsMember(const CppTokens &tokens, qsizetype k)
{
    qsizetype start = k;
    while (start >= 2 && tokens[start - 1].is("::") && tokens[start - 2].isIdentifier())
        start -= 2;
    return start >= 1 && tokens[start - 1].is("&");
}

// Each selection connection of source outside the item form's routine, with the listed handler
// it names ("" for none).
std::vector<std::pair<QString, QString>> selectionConnections(const CppSource &source,
                                                              const QSet<QString> &views)
{
    std::vector<std::pair<QString, QString>> connections;
    if (source.path == QLatin1String("shell/item_form.cpp") ||
        source.path.startsWith(QLatin1String("activities/common/item_grid.")))
        return connections;
    const CppTokens &tokens = source.tokens;
    QSet<QString> listed;
    for (const char *handler : showOnly)
        listed.insert(QString::fromLatin1(handler));
    std::set<qsizetype> seen; // the statements reported
    for (qsizetype k = 0; k < qsizetype(tokens.size()); ++k) {
        const CppToken &token = tokens[k];
        bool selecting = false;
        if (token.is("OnSelectionMove") && testsupport::IsCalled(tokens, k))
            selecting = true; // the grid routine's own connection
        else if (token.is("selectionModel"))
            selecting = true;
        else if (token.isIdentifier() && views.contains(testsupport::QualifierOf(tokens, k)) &&
                 !notSelecting.contains(token.text) && takenAsMember(tokens, k))
            selecting = true; // &QTableWidget::currentCellChanged
        else if (token.is("SIGNAL") && testsupport::IsCalled(tokens, k) &&
                 k + 2 < qsizetype(tokens.size()) && !notSelecting.contains(tokens[k + 2].text))
            selecting = true; // a connection by the signal's name
        if (!selecting)
            continue;
        const auto [first, last] = testsupport::StatementAround(tokens, k);
        // A selection model's state read (isSelected, select) connects nothing.
        bool connecting = false;
        for (qsizetype i = first; i <= last; ++i)
            connecting |= tokens[i].is("connect") || tokens[i].is("OnSelectionMove");
        if (!connecting || !seen.insert(first).second)
            continue;
        QString handler;
        for (qsizetype i = k + 1; i <= last; ++i)
            if (tokens[i].isIdentifier() && listed.contains(handlerName(tokens, tokens[i].text)))
                handler = handlerName(tokens, tokens[i].text);
        connections.push_back({place(source, token), handler});
    }
    return connections;
}

TEST(OneRoutine, EveryItemFormKeepsWhatWasTypedWhenTheSelectionMoves)
{
    const QSet<QString> views = itemViewClasses(programSources());
    EXPECT_TRUE(views.contains(QStringLiteral("StringGrid")))
        << "the program's own grids are item views";
    const CppSource wrong = planted("activities/x/x_editor.cpp", R"(
void TAXW::TAXW()
{
    // connect(m_grid, &QTableWidget::currentCellChanged, this, [this] { PanelFrasesClick(); });
    connect(m_grid, &QAbstractItemView::clicked, this, [this] { fillFields(); });
    connect(m_grid, &QTableWidget::cellPressed, this, &TAXW::fillFields);
    QObject::connect(m_grid,
                     &formkit::StringGrid::currentCellChanged, this, [this](int row) { fillFields(row); });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { fillFields(); });
    connect(m_tree, SIGNAL(itemSelectionChanged()), this, SLOT(fillFields()));
    OnSelectionMove(m_grid, [this] { fillFields(); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { openRow(); });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] { PanelFrasesClick(); });
}

void TAXW::PanelFrasesClick()
{
}
)");
    QStringList unknown;
    for (const auto &[where, handler] : selectionConnections(wrong, views))
        if (handler.isEmpty())
            unknown << where;
    EXPECT_EQ(unknown,
              (QStringList{"activities/x/x_editor.cpp:5: clicked",
                           "activities/x/x_editor.cpp:6: cellPressed",
                           "activities/x/x_editor.cpp:8: currentCellChanged",
                           "activities/x/x_editor.cpp:9: selectionModel",
                           "activities/x/x_editor.cpp:10: SIGNAL",
                           "activities/x/x_editor.cpp:11: OnSelectionMove",
                           // Listed by class and name: another class's handler of that name is not.
                           "activities/x/x_editor.cpp:13: currentCellChanged"}));

    QStringList outside;
    QSet<QString> used;
    for (const CppSource &source : programSources())
        for (const auto &[where, handler] : selectionConnections(source, views)) {
            if (handler.isEmpty())
                outside << where;
            used.insert(handler);
        }
    EXPECT_GT(int(programSources().size()), 500);
    EXPECT_EQ(outside, QStringList()) << "a selection handler neither listed nor an ItemForm";
    for (const char *handler : showOnly)
        EXPECT_TRUE(used.contains(QLatin1String(handler)))
            << handler << " is connected nowhere: take it off the list";
}

} // namespace oneroutine
} // namespace
