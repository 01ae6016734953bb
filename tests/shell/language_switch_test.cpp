// The interface language as a teacher meets it in the program's window: the
// texts Qt draws itself (a question's answers, a text field's menu) speak it
// whether Qt ships them or not, and choosing another language in the menu
// translates the editor that is open, its grids' headings and the composed
// captions included, and the status bar.

#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/modal_form.h"
#include "support/main_window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <array>
#include <memory>

namespace {

using LanguageSwitch = testsupport::MainWindowFixture;

// A menu item's or button's text as it reads: without its "&" and shortcut.
QString reading(QString text)
{
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

TEST_F(LanguageSwitch, QuestionAnswersAndTextMenusSpeakTheInterfaceLanguage)
{
    const QStringList english = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
    // Galician and Basque: Qt has none of these; Russian: Qt has them.
    for (const char *letter : {"G", "E", "R"}) {
        SCOPED_TRACE(letter);
        shell::ChooseLanguage(QString::fromLatin1(letter));
        QMessageBox question(QMessageBox::Question, QString(), QStringLiteral("?"),
                             QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(reading(question.button(QMessageBox::Yes)->text()),
                  shell::UiText(QStringLiteral("RespostaSi")));
        EXPECT_EQ(reading(question.button(QMessageBox::No)->text()),
                  shell::UiText(QStringLiteral("RespostaNon")));
        QLineEdit line;
        QPlainTextEdit box;
        QStringList shown;
        for (QMenu *menu : {line.createStandardContextMenu(), box.createStandardContextMenu()}) {
            const std::unique_ptr<QMenu> owned(menu);
            for (const QAction *action : menu->actions())
                if (!action->isSeparator())
                    shown << reading(action->text());
        }
        for (const QString &text : shown)
            EXPECT_FALSE(english.contains(text)) << text.toStdString();
        EXPECT_GE(shown.size(), 7);
    }
}

TEST_F(LanguageSwitch, ChoosingALanguageTranslatesTheOpenEditorAndTheStatusBar)
{
    const shell::TypeDescriptor &test = *shell::FindActivityType(QStringLiteral("TEST"));
    choose(test.menuItem);
    formkit::Form *editor = m_window->currentEditor();
    ASSERT_TRUE(editor);
    auto &questions = *editor->find<formkit::StringGrid>(QStringLiteral("PanelFrases1"));
    auto *counts = editor->find<QLabel>(QStringLiteral("LabelCorMInc"));
    ASSERT_TRUE(counts);
    const auto inLanguage = [&](const char *letter) {
        SCOPED_TRACE(letter);
        const QString right = shell::UiText(QStringLiteral("LabelCorrecta"));
        QStringList headings;
        for (int column = 0; column < questions.colCount(); ++column)
            headings << questions.cell(column, 0);
        EXPECT_TRUE(headings.contains(right)) << headings.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(headings.contains(shell::UiText(QStringLiteral("LabelPregunta"))));
        EXPECT_TRUE(counts->text().startsWith(right)) << counts->text().toStdString();
        EXPECT_EQ(m_window->statusText(0),
                  QStringLiteral("* ") + shell::UiText(QStringLiteral("SG")));
    };
    inLanguage("G");
    const QString galician = shell::UiText(QStringLiteral("LabelCorrecta"));
    choose("Russian1");
    ASSERT_NE(shell::UiText(QStringLiteral("LabelCorrecta")), galician);
    inLanguage("R");
    choose("English1");
    inLanguage("I");
}

// What the status bar says of the last save, and the texts Qt's own colour
// and file dialogs draw, follow a change of language too; where no catalogue
// of Qt holds them (Galician), the program's texts stand in.
TEST_F(LanguageSwitch, TheLastSaveNoteAndQtsOwnDialogsFollowTheLanguage)
{
    choose("Sopa");
    saveAs(outside(QStringLiteral("sopa.plx")));
    const QString time = formkit::clock().now().toString(QStringLiteral("HH:mm"));
    const auto inLanguage = [&](const char *letter) {
        SCOPED_TRACE(letter);
        EXPECT_EQ(m_window->statusText(1),
                  shell::UiText(QStringLiteral("ProxGardado")) + QLatin1Char(' ') + time);
        EXPECT_EQ(QFileIconProvider().type(QFileInfo(outside(QString()))),
                  shell::UiText(QStringLiteral("Carpeta")));
        QColorDialog colours;
        colours.setOption(QColorDialog::DontUseNativeDialog);
        QStringList buttons;
        for (const QPushButton *button : colours.findChildren<QPushButton *>())
            buttons << reading(button->text());
        EXPECT_TRUE(buttons.contains(shell::UiText(QStringLiteral("QtCorPantalla"))))
            << buttons.join(QLatin1Char('|')).toStdString();
    };
    inLanguage("G");
    EXPECT_EQ(shell::UiText(QStringLiteral("Carpeta")), QStringLiteral("Cartafol"));
    choose("English1");
    inLanguage("I");
    choose("Portugus1");
    inLanguage("P");
}

// Tools, Settings shows the language the interface speaks ticked (the one the
// language menu chose for this run, not the settings file's), and neither
// showing it, nor another language clicked in it, nor closing it changes the
// language of the interface (its status bar, Qt's own texts): only a language
// saved there does.
TEST_F(LanguageSwitch, OnlyALanguageSavedInTheSettingsSwitchesTheInterface)
{
    choose("Sopa");
    choose("English1");
    const QString status = m_window->statusText(0);
    const QString folder = shell::UiText(QStringLiteral("Carpeta"));
    ASSERT_EQ(status, QStringLiteral("* ") + shell::UiText(QStringLiteral("SG")));
    const auto staysEnglish = [&](const char *when) {
        SCOPED_TRACE(when);
        QCoreApplication::processEvents(); // the windows hear of any change of language
        EXPECT_EQ(shell::CurrentLanguageLetter(), QStringLiteral("I"));
        EXPECT_EQ(m_window->statusText(0), status);
        EXPECT_EQ(QFileIconProvider().type(QFileInfo(outside(QString()))), folder);
    };
    const auto settingsLanguage = [&] {
        return formkit::readLines(m_folder.file(QStringLiteral("plexon.cfg")))->value(2);
    };
    // Runs the settings dialog; in it, clicks the language of dialog index
    // language and then the button named last.
    const auto runSettings = [&](int language, const char *last) {
        testsupport::DialogScript script;
        script->answerModal([&](QDialog &window) {
            window.setWindowModality(Qt::NonModal);
            window.show();
            auto *form = window.findChild<shell::ModalForm *>();
            auto *languages = form->find<formkit::RadioGroup>(QStringLiteral("ConfiIdioma"));
            EXPECT_EQ(languages->itemIndex(), shell::FindLanguage(QStringLiteral("I"))->dialogIndex)
                << "the interface's language is ticked";
            staysEnglish("shown");
            QTest::mouseClick(languages->button(language), Qt::LeftButton, {}, QPoint(4, 4));
            EXPECT_EQ(languages->itemIndex(), language);
            if (QLatin1String(last) == QLatin1String("BConfigPechar"))
                staysEnglish("another language clicked");
            QTest::mouseClick(form->find<QAbstractButton>(QString::fromLatin1(last)), Qt::LeftButton);
            return form->closeResult().value_or(QDialog::Rejected);
        });
        choose("Configurar");
    };
    const int french = shell::FindLanguage(QStringLiteral("F"))->dialogIndex;
    runSettings(french, "BConfigPechar");
    staysEnglish("closed");
    EXPECT_EQ(settingsLanguage(), QStringLiteral("Idioma=G"));

    runSettings(french, "BConfigGravar");
    QCoreApplication::processEvents();
    EXPECT_EQ(settingsLanguage(), QStringLiteral("Idioma=F"));
    EXPECT_EQ(shell::CurrentLanguageLetter(), QStringLiteral("F"));
    EXPECT_NE(shell::UiText(QStringLiteral("SG")), status.mid(2));
    EXPECT_EQ(m_window->statusText(0), QStringLiteral("* ") + shell::UiText(QStringLiteral("SG")));
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(outside(QString()))),
              shell::UiText(QStringLiteral("Carpeta")));
}

// Qt's own file dialog, as the open command shows it, speaks the interface
// language: Qt's catalogue of it, or the nearest one where Qt ships none
// (Basque reads Spanish, European Portuguese takes what its catalogue lacks
// from the Brazilian one), the system's name of each file's type in it, and
// the program's own words for the filter line (no catalogue's misspelling).
TEST_F(LanguageSwitch, TheFileDialogsSpeakTheInterfaceLanguage)
{
    choose("Sopa");
    saveAs(outside(QStringLiteral("sopa.plx")));
    const struct
    {
        const char *menuItem;
        const char *lookIn;
        const char *computer;
        const char *zipType;
        bool programWords = false; // Qt has no catalogue of the language
    } cases[] = {
        {"Galego1", "Procurar en:", "Ordenador", "ficheiro Zip"},
        // Qt has no catalogue of these: the program's own words speak.
        {"Euskera1", "Bilatu hemen:", "Ordenagailua", "Zip artxiboa", true},
        {"Rumano", "Caută în:", "Calculator", "Arhivă zip", true},
        {"Portugus1", "Procurar em:", "Computador", "arquivo Zip"},
        {"English1", "Look in:", "Computer", "Zip archive"},
        {"Asturianu", "Buscar en:", "Ordenador", "archivador Zip"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.menuItem);
        choose(c.menuItem);
        QStringList seen;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no file dialog";
                return;
            }
            auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            const auto *model = qobject_cast<QFileSystemModel *>(list->model());
            QModelIndex project;
            EXPECT_TRUE(QTest::qWaitFor([&] {
                project = model->index(outside(QStringLiteral("sopa.plx")));
                return project.isValid() && !model->type(project).isEmpty();
            })) << "the dialog lists the project";
            seen << reading(dialog->findChild<QLabel *>(QStringLiteral("lookInLabel"))->text())
                 << reading(dialog->findChild<QLabel *>(QStringLiteral("fileTypeLabel"))->text());
            auto *sidebar = dialog->findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
            const QAbstractItemModel *places = sidebar->model();
            QStringList placeNames;
            for (int k = 0; k < places->rowCount(); ++k) {
                placeNames << places->index(k, 0).data().toString();
                // The places at the side show their names whole.
                EXPECT_GE(sidebar->viewport()->width(), sidebar->sizeHintForIndex(places->index(k, 0)).width())
                    << qPrintable(placeNames.last());
            }
            seen << (placeNames.contains(QLatin1String(c.computer)) ? QString::fromLatin1(c.computer)
                                                                     : placeNames.join(QLatin1Char('|')));
            if (c.programWords) {
                // The title, the name field, the Open button, the columns and the tool buttons too.
                const auto own = [](const char *key) {
                    return reading(shell::UiText(QString::fromLatin1(key)));
                };
                EXPECT_EQ(reading(dialog->windowTitle()), own("BAbrir"));
                EXPECT_EQ(
                    reading(dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel"))->text()),
                    own("QtFdNomeArquivo"));
                auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
                EXPECT_EQ(reading(buttons->button(QDialogButtonBox::Open)->text()),
                          own("QtFdAbrir"));
                for (int column = 0; column < 4; ++column)
                    EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(),
                              own(std::array{"QtFdNome", "QtFdTamano", "QtFdTipo",
                                             "QtFdData"}[size_t(column)]));
                for (const auto &[name, key] : {std::pair{"backButton", "QtFdAtras"},
                                                std::pair{"toParentButton", "QtFdCarpetaPai"},
                                                std::pair{"newFolderButton", "QtFdCrearCarpeta"},
                                                std::pair{"detailModeButton", "QtFdVistaDetalle"}})
                    EXPECT_EQ(
                        dialog->findChild<QToolButton *>(QString::fromLatin1(name))->toolTip(),
                        own(key))
                        << name;
            }
            seen << model->headerData(0, Qt::Horizontal).toString() << model->type(project)
                 << dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))->currentText();
            dialog->reject();
        });
        // Qt's dialog opens its places as wide as they were left: here, narrower than any name.
        QSettings qtDialogs(QSettings::UserScope, QStringLiteral("QtProject"));
        qtDialogs.setValue(QStringLiteral("FileDialog/sidebarWidth"), 40);
        // Qt restores the places with the width (none when none were kept): Qt's own two.
        qtDialogs.setValue(QStringLiteral("FileDialog/shortcuts"),
                           QStringList{QStringLiteral("file:"),
                                       QUrl::fromLocalFile(QDir::homePath()).toString()});
        qtDialogs.sync();
        std::unique_ptr<formkit::Dialogs> scripted = formkit::setDialogs(formkit::makeQtDialogs());
        {
            const testsupport::AllowModalWindows shownAndClosedHere;
            choose("Abrir1");
        }
        formkit::setDialogs(std::move(scripted));
        QFileSystemModel names;
        EXPECT_EQ(seen,
                  (QStringList{
                      QString::fromUtf8(c.lookIn), shell::UiText(QStringLiteral("QtTiposArquivo")),
                      QString::fromLatin1(c.computer),
                      names.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8(c.zipType),
                      shell::UiText(QStringLiteral("FiltroPlexon")) + QStringLiteral(" (*.plx)")}));
    }
}

// A choice that is a stylesheet value (a border style, a background's
// repetition, a link's target) shows the interface language's word for it,
// in every registered editor; the pages and the project keep the value.
TEST_F(LanguageSwitch, StylesheetChoicesShowWordsAndKeepTheirValues)
{
    const auto stylesheetWord = [](const QString &item) {
        return shell::HasValueWord(item) || item.startsWith(QLatin1Char('_')) ||
               item.contains(QStringLiteral("#_"));
    };
    QStringList bare;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes()) {
        if (!*type.menuItem)
            continue;
        shell::ProjectSaved = 1;
        choose(type.menuItem);
        formkit::Form *editor = m_window->currentEditor();
        ASSERT_TRUE(editor) << type.code;
        for (const QComboBox *combo : editor->findChildren<QComboBox *>())
            for (int i = 0; i < combo->count(); ++i)
                if (stylesheetWord(combo->itemText(i)))
                    bare << QStringLiteral("%1 %2: %3")
                                .arg(QString::fromLatin1(type.code), combo->objectName(),
                                     combo->itemText(i));
    }
    EXPECT_TRUE(bare.isEmpty()) << bare.join(QLatin1Char('\n')).toStdString();

    // The poster: the background's repetition, chosen by the keyboard.
    shell::ProjectSaved = 1;
    choose(shell::FindActivityType(QStringLiteral("POSTER"))->menuItem);
    formkit::Form *poster = m_window->currentEditor();
    ASSERT_TRUE(poster);
    auto *repeat = poster->find<QComboBox>(QStringLiteral("backCoRe"));
    ASSERT_TRUE(repeat);
    ASSERT_EQ(pagekit::FieldText(*poster, QStringLiteral("backCoRe")), QStringLiteral("repeat"));
    repeat->setFocus();
    QTest::keyClick(repeat, Qt::Key_Down);
    EXPECT_EQ(pagekit::FieldText(*poster, QStringLiteral("backCoRe")), QStringLiteral("repeat-x"));
    EXPECT_EQ(repeat->currentText(), shell::UiText(QStringLiteral("CssRepeatX")));
    choose("English1");
    EXPECT_EQ(repeat->currentText(), QStringLiteral("Repeated across"));
    EXPECT_EQ(repeat->itemText(1), QStringLiteral("No repeat"));
    EXPECT_EQ(pagekit::FieldText(*poster, QStringLiteral("backCoRe")), QStringLiteral("repeat-x"));

    const QString path = outside(QStringLiteral("poster.plx"));
    saveAs(path);
    formkit::Form *reopened = reopenAfter(
        shell::FindActivityType(QStringLiteral("TEST"))->menuItem, path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(pagekit::FieldText(*reopened, QStringLiteral("backCoRe")), QStringLiteral("repeat-x"));
    EXPECT_EQ(reopened->find<QComboBox>(QStringLiteral("backCoRe"))->currentText(),
              QStringLiteral("Repeated across"));
}

// Every grid heading of every registered editor speaks the language chosen after the editor
// opened, as one opened in that language does: headings are keyed, never written once.
class HeadingsAfterALanguageSwitch : public testsupport::MainWindowFixture,
                                     public ::testing::WithParamInterface<std::string>
{
protected:
    HeadingsAfterALanguageSwitch()
        : MainWindowFixture(testsupport::ProgramFolderCopy::Contents::Interface)
    {}

    // The editor of the type, opened by its menu command, with every grid's fixed cells read.
    QStringList openAndReadHeadings()
    {
        shell::ProjectSaved = 1;
        choose(shell::FindActivityType(QString::fromStdString(GetParam()))->menuItem);
        formkit::Form *editor = m_window->currentEditor();
        EXPECT_TRUE(editor);
        return editor ? headings(*editor) : QStringList();
    }
    static QStringList headings(const formkit::Form &editor)
    {
        QStringList cells;
        for (const formkit::StringGrid *grid : editor.findChildren<formkit::StringGrid *>())
            for (int row = 0; row < grid->fixedRows() && row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->colCount(); ++column)
                    cells << grid->objectName() + QStringLiteral("[%1,%2]: ").arg(column).arg(row) +
                                 grid->cell(column, row);
        return cells;
    }
};

TEST_P(HeadingsAfterALanguageSwitch, EveryGridHeadingIsTheNewLanguages)
{
    choose("Castellano1");
    const QStringList spanish = openAndReadHeadings();
    choose("English1");
    openAndReadHeadings();
    choose("Castellano1");
    formkit::Form *editor = m_window->currentEditor();
    ASSERT_TRUE(editor);
    const QStringList switched = headings(*editor);
    QStringList stale;
    for (int k = 0; k < switched.size(); ++k)
        if (k >= spanish.size() || switched[k] != spanish[k])
            stale << switched[k] + QStringLiteral(" (opened in Spanish: ") + spanish.value(k) +
                         QLatin1Char(')');
    EXPECT_EQ(stale.join(QLatin1Char('\n')), QString()) << GetParam();
}

std::vector<std::string> everyTypeCode()
{
    std::vector<std::string> codes;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes())
        codes.push_back(type.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Types, HeadingsAfterALanguageSwitch, ::testing::ValuesIn(everyTypeCode()),
                         [](const auto &info) { return info.param; });

} // namespace
