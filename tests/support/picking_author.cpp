/*
 * Answers the dialogs an editor opens with files and results set by the test, and drives the mouse
 * to use the picker button beside a field. PickWithItsButton first brings the field's tab forward,
 * then ticks an option if the field is still out of reach, and only then clicks buttons, because
 * buttonsBeside leaves out hidden and disabled ones. Events are processed after each step so that
 * the next one sees its effect.
 */
#include "picking_author.h"

#include "formkit/widgets.h"
#include "shell/media.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace testsupport {

namespace {

// The buttons beside edit that may pick its file, as the teacher can reach them.
QList<QAbstractButton *> buttonsBeside(const QLineEdit &edit)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button :
         edit.parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QCheckBox *>(button) && !qobject_cast<QRadioButton *>(button) &&
            !qobject_cast<formkit::ColorButton *>(button) && button->isVisible() &&
            button->isEnabled())
            buttons << button;
    return buttons;
}

// A field used only with an option (a cover, a background picture) is
// reached as the teacher reaches it: the option on its tab ticked first.
void reachOption(QLineEdit &edit)
{
    // Climbs to the tab page holding the field; with no tab widget above it, page ends as the
    // window and its check boxes are all candidates.
    QWidget *page = &edit;
    while (page->parentWidget() &&
           !qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()))
        page = page->parentWidget();
    for (QCheckBox *option : page->findChildren<QCheckBox *>()) {
        // Checked before each option, so a field already within reach gets no click and a tick
        // that helped stays.
        if (!buttonsBeside(edit).isEmpty() && edit.isVisible())
            return;
        if (option->isChecked() || !option->isVisible() || !option->isEnabled())
            continue;
        // Clicks near the left edge, on the indicator: a check box wider than its text ignores
        // clicks in the blank part.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        QCoreApplication::processEvents();
        // A tick that did not bring the field within reach is undone before the next option is
        // tried.
        if (buttonsBeside(edit).isEmpty() || !edit.isVisible()) {
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
            QCoreApplication::processEvents();
        }
    }
}

} // namespace

bool PickingAuthor::runFileDialog(formkit::FileDialog &dialog)
{
    QString answer;
    // These two names never fall back to m_pick: with saveAs or open left empty, the dialog is
    // cancelled.
    if (dialog.name == QLatin1String("Gravar"))
        answer = saveAs;
    else if (dialog.name == QLatin1String("Abrir"))
        answer = open;
    else if (m_pick)
        answer = m_pick(dialog.name);
    if (answer.isEmpty())
        return false;
    dialog.fileName = answer;
    dialog.files = {answer};
    return true;
}

int PickingAuthor::runModal(QDialog &dialog)
{
    return window ? window(dialog) : int(QDialog::Rejected);
}

QString KindOfFileDialog(const QString &dialog)
{
    static const std::pair<const char *, const char *> kinds[] = {
        {"AbreJPG", "picture"},     {"AbreJPGMulti", "picture"}, {"AbreVarios", "picture"},
        {"AbreImaxes", "picture"},  {"AbreJpgPng", "picture"},   {"AbreJPGpngMulti", "picture"},
        {"AbreMp3", "mp3"},         {"AbreMp3Multi", "mp3"},     {"AbreVariosAudio", "mp3"},
        {"AbreOgg", "ogg"},         {"AbreOggMulti", "ogg"},     {"AbreMp4", "mp4"},
        {"AbreVariosVideo", "mp4"}, {"AbreVariosVideo1", "mp4"}, {"AbreOggVideo", "ogv"},
    };
    for (const auto &[name, kind] : kinds)
        if (dialog == QLatin1String(name))
            return QLatin1String(kind);
    return {};
}

void BringForward(QWidget *widget)
{
    for (QWidget *page = widget; page && page->parentWidget(); page = page->parentWidget()) {
        // QTabWidget keeps its pages in an inner stack, so the tab widget is the page's
        // grandparent. The climb goes on to the window, so nested tabs are switched at each level.
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()))
            if (const int index = tabs->indexOf(page); index >= 0)
                tabs->setCurrentIndex(index);
    }
}

bool PickWithItsButton(QLineEdit &edit)
{
    if (!edit.parentWidget())
        return false;
    BringForward(&edit);
    QCoreApplication::processEvents();
    reachOption(edit);
    for (QAbstractButton *button : buttonsBeside(edit)) {
        const QString before = edit.text();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        // Needs both a change and a path in the picked media folder; picking again what the field
        // already holds does not count.
        if (edit.text() != before && edit.text().startsWith(shell::PickedMediaFolder()))
            return true;
    }
    return false;
}

} // namespace testsupport
