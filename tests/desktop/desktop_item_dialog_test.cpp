// The desktop item dialog: what accept reports for an incomplete entry, the
// groups each target kind shows, the dates that may stay empty and its fit
// on small screens.
#include "../server/comentarios/server_page_fixture.h"
#include "desktop/desktop_item_dialog.h"
#include "formkit/widgets.h"
#include "shell/language.h"
#include "support/readability.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

class DesktopItemDialogTest : public servertest::ServerPageFixture
{
protected:
    void SetUp() override
    {
        ServerPageFixture::SetUp();
        shell::SelectLanguage(QStringLiteral("I")); // English
        dialog = std::make_unique<desktop::TponDesktopW>();
        dialog->FormShow();
    }
    QLineEdit *edit(const char *name) { return dialog->find<QLineEdit>(QString::fromLatin1(name)); }
    void choose(int kind)
    {
        dialog->find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"))->setItemIndex(kind);
        dialog->FacerClicDesplegableClick();
    }
    // The error boxes one accept shows.
    QStringList accept()
    {
        testsupport::DialogScript script;
        dialog->ValidateItem();
        return script->texts(testsupport::Ask::Error);
    }
    std::unique_ptr<desktop::TponDesktopW> dialog;
};

TEST_F(DesktopItemDialogTest, AcceptReportsTheFirstMissingPartOnly)
{
    struct Case
    {
        const char *title;
        int kind;
        const char *target; // the chosen kind's field, when it takes text
        QString message;
    } cases[] = {
        {"", 0, "", QStringLiteral("Enter the data: Title")},
        {"", 3, "file.pdf", QStringLiteral("Enter the data: Title")},
        {"Quiz", 0, "", QStringLiteral("Enter the data: URL")},
        {"Quiz", 1, "", QStringLiteral("Enter the data: <embed>")},
        {"Quiz", 2, "", QStringLiteral("Enter the data: Picture")},
        {"Quiz", 3, "", QStringLiteral("Enter the data: File")},
        {"Quiz", 4, "", QStringLiteral("Enter the data: Folder")},
        // The server folder is named by the caption its group takes from the kind.
        {"Quiz", 5, "", QStringLiteral("Enter the data: Folder of a server site")},
        {"Quiz", 0, "https://example.org", QString()},
        {"Quiz", 1, "<iframe></iframe>", QString()},
    };
    for (const Case &c : cases) {
        edit("eTitulo")->setText(QString::fromLatin1(c.title));
        choose(c.kind);
        const QString target = QString::fromLatin1(c.target);
        edit("EditURL")->setText(c.kind == 0 ? target : QString());
        dialog->find<QPlainTextEdit>(QStringLiteral("EditEmbed"))->setPlainText(c.kind == 1 ? target : QString());
        edit("EditIma")->setText(QString());
        edit("editArquivos")->setText(c.kind == 3 ? target : QString());
        edit("EditCarpeta")->setText(QString());
        EXPECT_EQ(accept(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.title << " " << c.kind;
    }
}

TEST_F(DesktopItemDialogTest, EachKindShowsItsGroupAndOnlyPicturesTheirSize)
{
    const char *groups[] = {"urlGB", "AbreEmbed", "AbreIma", "AbreAr", "AbreCarpeta", "AbreServidor"};
    EXPECT_FALSE(dialog->find<QTimer>(QStringLiteral("Timer2"))->isActive()) << "the kind choice at show stops the blink";
    for (int kind = 0; kind < 6; ++kind) {
        choose(kind);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(!dialog->find<QWidget>(QString::fromLatin1(groups[k]))->isHidden(), k == kind) << kind << groups[k];
        EXPECT_EQ(!dialog->find<QWidget>(QStringLiteral("TamaImaxes"))->isHidden(), kind == 2) << kind;
    }
}

TEST_F(DesktopItemDialogTest, TheFilledCheckWaitsForSomeTextAndDatesMayStayEmpty)
{
    {
        testsupport::DialogScript script;
        dialog->SpeedButton18Click();
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList()) << "an empty dialog says nothing";
    }
    edit("eInicio")->setText(QStringLiteral("01/09/2027"));
    {
        testsupport::DialogScript script;
        dialog->SpeedButton18Click();
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList{QStringLiteral("Enter the data: Title")});
    }
    // A date field takes a day/month/year or nothing, not any text.
    auto *end = edit("eFin");
    EXPECT_TRUE(end->hasAcceptableInput());
    end->setText(QStringLiteral("31/12/2027"));
    EXPECT_TRUE(end->hasAcceptableInput());
    end->setText(QStringLiteral("tomorrow"));
    EXPECT_FALSE(end->hasAcceptableInput());
}

} // namespace

// No editor opens the dialog, so the readability walk of the editors never
// meets it: it is walked here, each choice clicked once, on the small screens
// teachers have and in the languages with the longest captions.
TEST_F(DesktopItemDialogTest, FitsTheSmallScreensWhateverIsChosen)
{
    QStringList faults;
    for (const char *letter : {"I", "G", "R"}) {
        shell::SelectLanguage(QString::fromLatin1(letter));
        for (const QSize size : {QSize(1366, 768), QSize(1280, 800)}) {
            QWidget owner;
            owner.resize(size);
            owner.show();
            desktop::TponDesktopW item(&owner);
            item.FormShow();
            testsupport::DialogScript script;
            script->answerModal([&](QDialog &window) {
                window.show();
                testsupport::ForEachChoice(&window, [&] {
                    for (const QString &fault : testsupport::FitFaults(&window, owner.geometry()))
                        faults << QStringLiteral("%1 at %2x%3: %4")
                                      .arg(QString::fromLatin1(letter))
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(fault);
                });
                return int(QDialog::Rejected);
            });
            item.runModal();
        }
    }
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(QLatin1Char('\n')), QString());
}
