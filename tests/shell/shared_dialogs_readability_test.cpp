// The shell's own dialogs that no main-window command opens directly (the
// Moodle module export, the web-font picker, the image edit dialog, the class desktop's item dialog and the
// statement frame's dialogs), as a teacher sees them: in every interface
// language every caption is that language's text, and in English, Galician
// and Russian nothing is cut, drawn over something else or left unnamed.

#include "desktop/desktop_item_dialog.h"
#include "shell/font_picker.h"
#include "shell/image_edit_dialog.h"
#include "shell/language.h"
#include "shell/moodle_export.h"
#include "shell/statement_dialogs.h"
#include "support/main_window_fixture.h"
#include "support/readability.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>

namespace {

using testsupport::CaptionFaults;
using testsupport::ForEachTabState;
using testsupport::LayoutFaults;

// A dialog made for the check: the window to show and the form inside it
// (null for a dialog that is no form). It owns what it made.
struct MadeDialog
{
    std::shared_ptr<QObject> owner;
    QDialog *window = nullptr;
    formkit::Form *form = nullptr;
};

template<class Form, class... Args>
MadeDialog madeForm(Args &&...args)
{
    // Made as their openers make them: each comes up in the current language.
    auto form = std::make_shared<Form>(std::forward<Args>(args)...);
    return {form, form->window(), form.get()};
}

template<class Dialog>
MadeDialog madeDialog(QWidget *parent)
{
    auto dialog = std::make_shared<Dialog>(parent);
    return {dialog, dialog.get(), nullptr};
}

struct DialogCase
{
    const char *name;
    std::function<MadeDialog(QWidget *owner)> make;
    // Widgets that show the author's data, not captions (font lists, a path,
    // a file size): no language has their words.
    QStringList data = {};
};

const DialogCase dialogCases[] = {
    {"Moodle module export", [](QWidget *owner) { return madeForm<shell::TMoodleExtW>(owner); }},
    {"web-font picker", [](QWidget *owner) { return madeForm<shell::TselecionaFonteW>(owner); },
     {"selecionaFonteW/Panel1/NotWoff/QRadioButton"}},
    {"image edit",
     [](QWidget *owner) {
         const QString picture = shell::ProgramFolder + QStringLiteral("Temp/foto.png");
         QImage image(320, 200, QImage::Format_RGB32);
         image.fill(Qt::darkCyan);
         image.save(picture);
         MadeDialog made = madeForm<shell::TEditaImaxeW>(owner);
         static_cast<shell::TEditaImaxeW *>(made.form)
             ->prepare(picture, QStringLiteral("320 X 200 px"), QStringLiteral("0.01 MB"));
         static_cast<shell::TEditaImaxeW *>(made.form)->FormShow();
         return made;
     },
     {"EditaImaxeW/N_Ima", "EditaImaxeW/peso"}},
    {"hyperlink", [](QWidget *owner) { return madeDialog<shell::HyperlinkDialog>(owner); }},
    {"image block", [](QWidget *owner) { return madeDialog<shell::ImageBlockDialog>(owner); }},
    {"text box", [](QWidget *owner) { return madeDialog<shell::TextBoxDialog>(owner); }},
    // No command opens the desktop item dialog, so it is walked here.
    {"desktop item",
     [](QWidget *owner) {
         MadeDialog made = madeForm<desktop::TponDesktopW>(owner);
         static_cast<desktop::TponDesktopW *>(made.form)->FormShow();
         return made;
     }},
};

class SharedDialogReadability : public testsupport::MainWindowFixture,
                                public ::testing::WithParamInterface<char>
{
protected:
    SharedDialogReadability()
        : MainWindowFixture(testsupport::ProgramFolderCopy::Contents::Interface)
    {
    }
};

TEST_P(SharedDialogReadability, SpeakTheInterfaceLanguageAndFitTheirCaptions)
{
    const QString letter{QLatin1Char(GetParam())};
    shell::ChooseLanguage(letter);
    const bool checkLayout = QStringLiteral("IGR").contains(letter);
    testsupport::AllowModalWindows showing;
    for (const DialogCase &dialogCase : dialogCases) {
        const MadeDialog made = dialogCase.make(m_window.get());
        ASSERT_TRUE(made.window) << dialogCase.name;
        made.window->show();
        testsupport::SettleLayouts();
        QStringList faults;
        ForEachTabState(made.window, [&] {
            for (const QString &fault : CaptionFaults(made.window, made.form))
                if (!dialogCase.data.contains(fault.section(QLatin1Char(':'), 0, 0)))
                    faults << fault;
            if (checkLayout)
                faults += LayoutFaults(made.window);
        });
        made.window->hide();
        faults.removeDuplicates();
        EXPECT_EQ(faults.join(QLatin1Char('\n')), QString())
            << dialogCase.name << " in language " << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SharedDialogReadability,
                         ::testing::Values('G', 'C', 'A', 'E', 'P', 'I', 'F', 'S', 'B', 'R', 'U',
                                           'T', 'L'),
                         [](const auto &info) { return std::string(1, info.param); });

} // namespace
