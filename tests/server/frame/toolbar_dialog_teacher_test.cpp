// The rich-text toolbar dialog as a teacher meets it in the form editor: its
// buttons unticked by mouse, the project saved and reopened, the dialog opened
// again from the editor's own button.
#include "server/frame/cfg_ckeditor.h"
#include "support/main_window_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QTest>

namespace {

using testsupport::DialogScript;

using ToolbarDialogTeacherTest = testsupport::MainWindowFixture;

// The check boxes of the group's buttons, in the dialog.
QList<QCheckBox *> groupButtons(QDialog &dialog, int group)
{
    QList<QCheckBox *> boxes;
    for (const server::CkButton &button : server::CkToolbarButtons())
        if (button.group == group)
            boxes << dialog.findChild<QCheckBox *>(QString::fromLatin1(button.check));
    return boxes;
}

// A group's box shows whether its buttons are on: ticked while all are, clear
// once one is off, after the project is saved and reopened as well.
TEST_F(ToolbarDialogTeacherTest, AGroupsBoxShowsItsButtonsAfterReopening)
{
    const int links = 9;
    const QString groupBox = QString::fromLatin1(server::CkGroups()[links].check);
    const auto openDialog = [this](const std::function<void(QDialog &)> &use) {
        DialogScript script;
        script->answerModal([&](QDialog &dialog) {
            dialog.setWindowModality(Qt::NonModal);
            dialog.show();
            use(dialog);
            dialog.hide();
            return int(QDialog::Accepted);
        });
        auto *button =
            m_window->currentEditor()->find<QAbstractButton>(QStringLiteral("SpeedButton14"));
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    choose("Formulario");
    openDialog([&](QDialog &dialog) {
        auto *all = dialog.findChild<QCheckBox *>(groupBox);
        ASSERT_TRUE(all);
        EXPECT_TRUE(all->isChecked());
        const QList<QCheckBox *> boxes = groupButtons(dialog, links);
        ASSERT_GE(boxes.size(), 2);
        QTest::mouseClick(boxes.first(), Qt::LeftButton);
        EXPECT_FALSE(all->isChecked()) << "one button off";
        for (QCheckBox *box : boxes.mid(1))
            QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_FALSE(all->isChecked());
        QTest::mouseClick(dialog.findChild<QAbstractButton *>(QStringLiteral("PalabraAceptar")),
                          Qt::LeftButton);
    });
    const QString project = outside(QStringLiteral("enquisa.plx"));
    saveAs(project);
    reopenAfter("Sopa", project);
    openDialog([&](QDialog &dialog) {
        EXPECT_FALSE(dialog.findChild<QCheckBox *>(groupBox)->isChecked());
        for (QCheckBox *box : groupButtons(dialog, links))
            EXPECT_FALSE(box->isChecked()) << qPrintable(box->objectName());
        // Every other group keeps its buttons and shows so.
        for (int group = 0; group < server::CkGroupCount; ++group)
            if (group != links)
                EXPECT_TRUE(dialog
                                .findChild<QCheckBox *>(
                                    QString::fromLatin1(server::CkGroups()[group].check))
                                ->isChecked())
                    << group;
        // The group's box turns its buttons on again.
        QTest::mouseClick(dialog.findChild<QCheckBox *>(groupBox), Qt::LeftButton);
        for (QCheckBox *box : groupButtons(dialog, links))
            EXPECT_TRUE(box->isChecked()) << qPrintable(box->objectName());
        QTest::mouseClick(dialog.findChild<QAbstractButton *>(QStringLiteral("PalabraCancelar")),
                          Qt::LeftButton);
    });
}

} // namespace
