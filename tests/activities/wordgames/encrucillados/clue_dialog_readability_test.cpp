// The clue dialog as a teacher sees it, with the installed language files:
// in every interface language its captions and hints are that language's
// texts; in English, Galician and Russian nothing in it is cut, drawn over
// something else or left without a caption. The editor's own checks cannot
// reach it: it opens only on a word of a filled grid.

#include "activities/wordgames/encrucillados/clue_dialog.h"
#include "activities/wordgames/encrucillados/encrucillados_editor.h"
#include "support/main_window_fixture.h"
#include "support/readability.h"

#include <QDialog>

namespace {

using activities::TAEncrucilladosW;
using activities::TDefinicionsW;

class ClueDialogReadability : public testsupport::MainWindowFixture
{
protected:
    ClueDialogReadability()
        : MainWindowFixture(testsupport::ProgramFolderCopy::Contents::Interface)
    {}

    // The faults check finds in the clue dialog opened on an across word in
    // the language of letter. The word is one the checks take for a sample
    // of letters: what the author typed is no caption.
    QStringList faultsIn(const QString &letter,
                         const std::function<QStringList(QDialog &, TDefinicionsW &)> &check)
    {
        shell::ChooseLanguage(letter);
        shell::ProjectSaved = 1;
        choose("Encrucillados");
        auto *cw = qobject_cast<TAEncrucilladosW *>(m_window->currentEditor());
        EXPECT_TRUE(cw);
        if (!cw)
            return {};
        cw->baseMouseDown(
            QPoint(TAEncrucilladosW::GridOriginX + 12, TAEncrucilladosW::GridOriginY + 12));
        for (const QChar letterKey : QStringLiteral("ABC"))
            cw->Memo2KeyDown(letterKey.unicode(), QString(letterKey));
        QStringList faults;
        testsupport::DialogScript script;
        script->answerModal([&](QDialog &window) {
            window.setWindowModality(Qt::NonModal);
            window.show();
            testsupport::SettleLayouts();
            faults = check(window, *window.findChild<TDefinicionsW *>());
            window.hide();
            return int(QDialog::Rejected);
        });
        cw->PanelHorizontaisDblClick();
        return faults;
    }
};

TEST_F(ClueDialogReadability, EveryCaptionIsTheInterfaceLanguagesText)
{
    for (const shell::Language &language : shell::Languages()) {
        const QString letter(language.letter);
        QStringList faults = faultsIn(letter, [](QDialog &window, TDefinicionsW &dialog) {
            return testsupport::CaptionFaults(&window, &dialog);
        });
        // The clear button of the picture shares its component name with the
        // word search's delete button; its hint is a text of its own.
        faults.removeIf([](const QString &fault) { return fault.startsWith("PalabraBorrar: "); });
        EXPECT_EQ(faults.join(QLatin1Char('\n')), QString()) << language.file;
    }
}

TEST_F(ClueDialogReadability, NothingIsCutOverlappingOrUncaptioned)
{
    for (const char *letter : {"I", "G", "R"}) {
        const QStringList faults =
            faultsIn(QString::fromLatin1(letter), [](QDialog &window, TDefinicionsW &) {
                return testsupport::LayoutFaults(&window);
            });
        EXPECT_EQ(faults.join(QLatin1Char('\n')), QString()) << letter;
    }
}

} // namespace
