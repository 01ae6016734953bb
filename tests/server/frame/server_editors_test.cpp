// The server page editors as an author meets them in the main window: each
// opens on its first page, its captions follow a change of the interface
// language while it is open, and the commands its type names open its
// dialogs in the interface language.

#include "server/usuarios/user_dialogs.h"
#include "support/main_window_fixture.h"
#include "support/readability.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <map>

using testsupport::DialogScript;

namespace {

// Drives the real main window from its menu, then compares what an open editor shows with the text
// the language files give. The tests take an editor from open(), read its captions through shown()
// and lineCaption(), and get the expected wording from text(), which answers in whatever language
// is chosen at that moment. So the order of ChooseLanguage, open() and text() decides what each
// comparison means. An editor is closed with "Pechar" under a DialogScript that is already in
// place to answer the question about unsaved work.
class ServerEditorsTest : public testsupport::MainWindowFixture
{
public:
    formkit::Form &open(const char *menuItem)
    {
        choose(menuItem);
        formkit::Form *editor = m_window->currentEditor();
        EXPECT_TRUE(editor) << menuItem;
        return *editor;
    }
};

// Walks a layout item depth first and compares widgets by identity. It goes down through nested
// layouts only: a field inside a container widget of the row is not found, since a widget's item
// has no layout of its own.
bool holds(QLayoutItem *item, QWidget *field)
{
    // A form row with an empty field cell gives a null item.
    if (!item)
        return false;
    if (item->widget() == field)
        return true;
    if (QLayout *layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            if (holds(layout->itemAt(i), field))
                return true;
    return false;
}

// The caption of the form-layout line that holds field.
QString lineCaption(QWidget *field)
{
    for (QWidget *up = field->parentWidget(); up; up = up->parentWidget()) {
        auto *lines = qobject_cast<QFormLayout *>(up->layout());
        // An ancestor with no layout, or with one of another kind, is passed over and the climb
        // goes on.
        if (!lines)
            continue;
        for (int row = 0; row < lines->rowCount(); ++row)
            if (holds(lines->itemAt(row, QFormLayout::FieldRole), field))
                if (QLayoutItem *label = lines->itemAt(row, QFormLayout::LabelRole))
                    if (auto *text = qobject_cast<QLabel *>(label->widget()))
                        return text->text();
    }
    // A marker rather than an empty string, so that a failed comparison says what was missing.
    return QStringLiteral("<no line caption>");
}

enum class Shown { Text, LineCaption, Hint, TabCaption };

QString shown(formkit::Form &editor, const char *name, Shown what)
{
    QObject *component = editor.findComponent(QString::fromLatin1(name));
    // A name that is not found and a component that is not a widget both end as null here, and
    // both are reported with the name asked for.
    auto *widget = qobject_cast<QWidget *>(component);
    if (!widget)
        return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    switch (what) {
    case Shown::LineCaption:
        return lineCaption(widget);
    case Shown::Hint:
        return widget->toolTip();
    case Shown::TabCaption:
        if (auto *tab = qobject_cast<formkit::TabSheet *>(widget))
            return tab->caption();
        break;
    case Shown::Text:
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        // Check boxes are abstract buttons too, so CheckBox3 of the messenger is read here.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return button->text();
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            return group->title();
        break;
    }
    return QStringLiteral("<no caption>");
}

// With no piece the whole text is the answer. Otherwise the text is cut and pieces count from 0,
// so {"MessTiposAdx", 2} expects the third one.
QString text(const char *key, int piece = -1)
{
    const QString whole = shell::UiText(QString::fromLatin1(key));
    return piece < 0 ? whole : shell::CutPieces(whole).value(piece);
}

TEST_F(ServerEditorsTest, EachEditorOpensOnItsFirstPage)
{
    for (const char *item : {"Usuarios", "Chat", "Scomentario", "Messenger"}) {
        formkit::Form &editor = open(item);
        auto *pages = editor.find<QTabWidget>(QStringLiteral("PageControl1"));
        ASSERT_TRUE(pages) << item;
        EXPECT_EQ(pages->currentIndex(), 0) << item;
        // Index 0 alone would not show that the page's tab can be seen.
        EXPECT_TRUE(pages->isTabVisible(0)) << item;
        DialogScript script;
        script->answerYes(); // the new editor is unsaved
        choose("Pechar");
    }
}

TEST_F(ServerEditorsTest, CaptionsFollowTheInterfaceLanguageWhileTheEditorIsOpen)
{
    // Each row pairs a component with the key its caption comes from. The two names often differ:
    // Label7 takes its text from UsuCurso.
    const struct
    {
        const char *item;
        const char *component;
        Shown what;
        const char *key;
        int piece = -1;
    } cases[] = {
        {"Usuarios", "CoorBox", Shown::Text, "CoorBox"},
        {"Usuarios", "Label7", Shown::Text, "UsuCurso"},
        {"Usuarios", "Edit5", Shown::LineCaption, "UsuTextoFormulario"},
        {"Usuarios", "TitSombra2", Shown::Text, "TitSombra2"},
        {"Usuarios", "SpeedButton20", Shown::Text, "UsuListaAlumnos"},
        {"Usuarios", "PanelAlumnos", Shown::TabCaption, "PanelAlumnos"},
        {"Usuarios", "SpeedButton5", Shown::Hint, "UsuBorraAlumno"},
        {"Chat", "GrupoPaxina2", Shown::Text, "GrupoPaxina2"},
        {"Chat", "anchoChat", Shown::LineCaption, "ChatAncho"},
        {"Chat", "Tit", Shown::LineCaption, "Cabeceira"},
        {"Chat", "negritaEntrada", Shown::Text, "negritaEntrada"},
        {"Chat", "Button1", Shown::Text, "ChatDesenador"},
        {"Chat", "ColorPaxina", Shown::Hint, "ServCorFondo"},
        {"Scomentario", "EtiquetaMensaxe", Shown::TabCaption, "EtiquetaMensaxe"},
        {"Scomentario", "TitComen", Shown::Text, "ContidoInicial"},
        {"Scomentario", "editarText", Shown::LineCaption, "ComenEtEditar"},
        {"Scomentario", "SpeedButton14", Shown::Hint, "ComenBorraFila"},
        {"Messenger", "placeholder", Shown::LineCaption, "MessMarcador"},
        {"Messenger", "ConfiguracionText", Shown::LineCaption, "MessLenda"},
        {"Messenger", "GroupBox4", Shown::Text, "MessAvatarGrupo"},
        {"Messenger", "CheckBox3", Shown::Text, "MessTiposAdx", 2},
    };
    for (const auto &c : cases) {
        shell::ChooseLanguage(QStringLiteral("G"));
        formkit::Form &editor = open(c.item);
        // Read before the language changes, because text() would answer in Russian afterwards.
        const QString galician = text(c.key, c.piece);
        EXPECT_EQ(shown(editor, c.component, c.what), galician) << c.component;
        // The editor stays open across this switch, so the second comparison sees captions
        // replaced in place and not those of a newly made form.
        shell::ChooseLanguage(QStringLiteral("R"));
        const QString russian = text(c.key, c.piece);
        ASSERT_FALSE(russian.isEmpty()) << c.key;
        // If both languages had the same words, a caption that never changed would pass the check
        // below.
        EXPECT_NE(russian, galician) << c.key;
        EXPECT_EQ(shown(editor, c.component, c.what), russian) << c.component;
        DialogScript script;
        script->answerYes();
        choose("Pechar");
    }
}

TEST_F(ServerEditorsTest, TheUsersSiteCommandsOpenItsDialogsInTheInterfaceLanguage)
{
    shell::ChooseLanguage(QStringLiteral("I"));
    formkit::Form &editor = open("Usuarios");
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("USUARIOS"));
    ASSERT_TRUE(type);
    // Keyed by std::string, so that the lookups below compare the command's characters and not
    // pointers.
    std::map<std::string, QString> opened;
    for (const char *command : type->dialogCommands) {
        auto *button = editor.find<QAbstractButton>(QString::fromLatin1(command));
        ASSERT_TRUE(button) << command;
        DialogScript script;
        // Set before the click that opens the dialog. It notes the dialog's name and title, then
        // rejects it so the next command can run.
        script->answerModal([&](QDialog &dialog) {
            opened[command] = dialog.objectName() + QLatin1Char(' ') + dialog.windowTitle();
            return int(QDialog::Rejected);
        });
        button->click();
    }
    // A command that opened no dialog leaves no entry and the sizes differ. This comes before the
    // lookups below, since operator[] adds an entry for a missing key.
    EXPECT_EQ(opened.size(), type->dialogCommands.size());
    EXPECT_EQ(opened["bCargaArquivo"], QStringLiteral("PonUsuariosW ") + text("UsuImportarTitulo"));
    EXPECT_EQ(opened["SpeedButton20"], QStringLiteral("PonRTFW ") + text("UsuListaTitulo"));
}

TEST_F(ServerEditorsTest, ThePupilImportIsReadableOnceAFileIsRead)
{
    const QString file = outside(QStringLiteral("pupils.csv"));
    // One full row with an empty third value, and one that stops after two of the six values.
    ASSERT_TRUE(testsupport::writeFile(file, "Ana Díaz,ana,,1A,G1,Luis Pena\nBerto Gil,berto\n"));
    for (const char *letter : {"I", "G", "R"}) {
        shell::ChooseLanguage(QString::fromLatin1(letter));
        formkit::Form &editor = open("Usuarios");
        // Declared outside the handler, which fills it while the dialog is up; it is checked after
        // the click.
        QStringList faults;
        DialogScript script;
        script->answerModal([&](QDialog &dialog) {
            dialog.show();
            // The import asks for its file from inside the outer handler, so that question needs a
            // script of its own, in place before the call.
            DialogScript inner;
            inner->answerFile(file, QStringLiteral("OpenDialog1"));
            // The cast is unchecked: it relies on bCargaArquivo opening a PonUsuariosDialog.
            static_cast<server::PonUsuariosDialog &>(dialog).Alter1EscolleClick();
            // The rows just read change what the dialog must fit, so layouts settle before they
            // are measured.
            testsupport::SettleLayouts();
            faults =
                testsupport::LayoutFaults(&dialog) + testsupport::CaptionFaults(&dialog, nullptr);
            return int(QDialog::Rejected);
        });
        editor.find<QAbstractButton>(QStringLiteral("bCargaArquivo"))->click();
        // Compared as joined text, so a failure prints the faults themselves.
        EXPECT_EQ(faults.join(QLatin1Char('\n')), QString()) << letter;
        DialogScript close;
        close->answerYes();
        choose("Pechar");
    }
}

} // namespace
