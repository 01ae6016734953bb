#pragma once

// A test installation with one activity editor made as the main window makes
// it, a stand-in for the main window's part in saving and opening, media files
// made outside the installation, and modal dialogs run with a script.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "project/archive.h"
#include "project/project_host.h"
#include "project/project_opener.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "support/dialog_commands.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/stored_values.h"
#include "support/test_media.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace testsupport {

// Answers the next modal window with script run on its Dialog, after open()
// asked for it; the window closes with what the dialog's own buttons chose.
// Returns whether a Dialog opened.
template<class Dialog>
bool RunDialog(const std::function<void()> &open, const std::function<void(Dialog &)> &script)
{
    bool opened = false;
    scriptedDialogs().answerModal([&](QDialog &window) {
        auto *dialog = window.findChild<Dialog *>();
        opened = dialog != nullptr;
        if (dialog && script)
            script(*dialog);
        return int(dialog && dialog->closeResult() ? *dialog->closeResult() : QDialog::Rejected);
    });
    open();
    // The event that opened it is over (and the saved flag judged).
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
    return opened;
}

// Answers the next modal window, an item dialog of class Dialog: act works it and says how
// it ends, true with its accept button, false with its cancel button. The window closes with
// what the dialog's button chose (an accept it refuses leaves it cancelled).
template<class Dialog>
void AnswerItemDialog(std::function<bool(Dialog &)> act)
{
    scriptedDialogs().answerModal([act = std::move(act)](QDialog &window) {
        auto *dialog = window.findChild<Dialog *>();
        EXPECT_TRUE(dialog);
        if (!dialog)
            return int(QDialog::Rejected);
        if (act(*dialog))
            dialog->PalabraAceptarClick();
        else
            dialog->PalabraCancelarClick();
        return dialog->closeResult().value_or(int(QDialog::Rejected));
    });
}

// The same for the dialog a double click on the cell at row and column of grid opens.
template<class Dialog>
void RunItemDialog(QAbstractItemView &grid, int row, int column,
                   const std::function<bool(Dialog &)> &act)
{
    AnswerItemDialog<Dialog>(act);
    DoubleClickCell(grid, row, column);
}

class EditorFixture : public ::testing::Test
{
protected:
    explicit EditorFixture(QString typeCode)
        : m_typeCode(std::move(typeCode))
    {}

    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid() && m_outside.isValid());
        UseInstallation(m_program, QStringLiteral("I"));
        shell::ProjectSaved = 1;
        project::ProjectHost host = StatusHost(m_status);
        host.replaceEditor = [this](const shell::TypeDescriptor &type) {
            delete m_editor.data();
            m_editor = shell::OperationsOf(type).createEditor();
            shell::CurrentActivityType = type.codeText();
            return m_editor.data();
        };
        project::SetHost(host);
        newEditor();
    }
    // A fresh editor of the type in place of the one there.
    void newEditor()
    {
        delete m_editor.data();
        const shell::TypeDescriptor *type = shell::FindActivityType(m_typeCode);
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor) << qPrintable(m_typeCode);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = m_typeCode;
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    // The editor as its own class (it may have been replaced by opening a project).
    template<class Editor>
    Editor &editorAs()
    {
        return *qobject_cast<Editor *>(m_editor);
    }

    template<class T>
    T *part(const char *name)
    {
        T *found = m_editor->find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    template<class T>
    T *part(const QString &name)
    {
        return part<T>(name.toLatin1().constData());
    }
    QString text(const char *name) { return part<QLineEdit>(name)->text(); }
    QString text(const QString &name) { return part<QLineEdit>(name)->text(); }
    void setText(const char *name, const QString &value) { part<QLineEdit>(name)->setText(value); }
    void setText(const QString &name, const QString &value)
    {
        part<QLineEdit>(name)->setText(value);
    }
    int value(const QString &name) { return part<QSpinBox>(name)->value(); }
    void setValue(const QString &name, int number) { part<QSpinBox>(name)->setValue(number); }
    bool checked(const QString &name) { return part<QCheckBox>(name)->isChecked(); }
    void check(const QString &name, bool on) { part<QCheckBox>(name)->setChecked(on); }
    void choose(const QString &radioGroup, int item)
    {
        part<formkit::RadioGroup>(radioGroup)->setItemIndex(item);
    }

    // The author's own changes, made with the mouse and the keys; each returns
    // once the events that follow it are over (the saved flag judged).
    static void settle()
    {
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
    }
    void click(const QString &button)
    {
        part<QAbstractButton>(button)->click();
        settle();
    }
    void pick(const QString &radioGroup, int item)
    {
        part<formkit::RadioGroup>(radioGroup)->button(item)->click();
        settle();
    }
    void typeValue(const QString &spin, int number)
    {
        QSpinBox *box = part<QSpinBox>(spin);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(number));
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    }
    // A press of the left button at point of widget, and its release.
    static void pressAt(QWidget *widget, QPoint point)
    {
        const QPointF at(point);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
        settle();
    }

    // The path of name outside the installation, its folder made.
    QString outside(const QString &name)
    {
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        return path;
    }
    QString picture(const QString &name, const QImage &image, const char *format = nullptr,
                    int quality = -1)
    {
        const QString path = outside(name);
        EXPECT_TRUE(image.save(path, format, quality)) << qPrintable(path);
        return path;
    }
    QString picture(const QString &name, int width, int height, QColor colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        return picture(name, image);
    }
    QString file(const QString &name, const QByteArray &bytes = "sound")
    {
        const QString path = outside(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }
    // A short sound (".mp3", ".ogg") or video (".mp4", ".ogv", others) made by ffmpeg from a
    // test source; a file of plain bytes when ffmpeg is missing (a page then shows it broken).
    QString media(const QString &name, int frequency = 440)
    {
        const QString path = outside(name);
        if (!MakeMedia(path, {.frequency = frequency}).isEmpty())
            return file(name, name.toUtf8());
        return path;
    }
    QString sound(const QString &name, int frequency = 440) { return media(name, frequency); }
    // A sound long enough that a browser test's play, pause and play again never race its end.
    QString longSound(const QString &name)
    {
        const QString path = outside(name);
        EXPECT_EQ(MakeMedia(path, {.soundSeconds = 5}), QString());
        return path;
    }

    // The preview an item list shows for its rows' pictures follows what each picture holds
    // now: rows 1 and 2 of grid get two pictures of one name from two folders in column (one
    // from an opened project beside one picked since) and each, clicked, shows its own in the
    // image named preview; the first rewritten in place (same size, byte count and
    // modification time) shows its new pixels when clicked again.
    void expectRowPreviewsFollowTheirPictures(formkit::StringGrid &grid, int column,
                                              const char *preview)
    {
        grid.setCell(column, 1, picture(QStringLiteral("a/foto.png"), 60, 40, Qt::red));
        grid.setCell(column, 2, picture(QStringLiteral("b/foto.png"), 60, 40, Qt::green));
        m_editor->show();
        const auto shown = [&](int row) {
            ClickCell(grid, row, 0);
            const QImage image = part<formkit::ImageView>(preview)->image();
            return image.pixelColor(image.width() / 2, image.height() / 2);
        };
        EXPECT_EQ(shown(1), QColor(Qt::red));
        EXPECT_EQ(shown(2), QColor(Qt::green));
        ASSERT_TRUE(RewritePictureInPlace(grid.cell(column, 1), Qt::blue));
        EXPECT_EQ(shown(1), QColor(Qt::blue));
        EXPECT_EQ(shown(2), QColor(Qt::green));
    }

    // A picture put into the activity by put (a path, as the editor's own control takes it)
    // and published by publish (which returns the published files that show it, whole or in
    // part, with the point of each to look at) is published as its file holds it now: put
    // from a/foto.png, then rewritten in place where the editor names it (same size, byte
    // count and modification time, as an image tool saves it), then replaced by b/foto.png.
    void expectPublishedPictureFollowsItsFile(
        const std::function<void(const QString &path)> &put, const std::function<QString()> &named,
        const std::function<std::vector<std::pair<QString, QPoint>>()> &publish)
    {
        const auto expectShown = [&](QColor colour) {
            for (const auto &[file, at] : publish()) {
                const QColor shown = QImage(file).pixelColor(at);
                EXPECT_LT(std::abs(shown.red() - colour.red()) +
                              std::abs(shown.green() - colour.green()) +
                              std::abs(shown.blue() - colour.blue()),
                          12)
                    << qPrintable(file) << " shows " << qPrintable(shown.name());
            }
        };
        put(picture(QStringLiteral("a/foto.png"), 300, 210, Qt::red));
        expectShown(Qt::red);
        ASSERT_TRUE(RewritePictureInPlace(named(), Qt::blue));
        expectShown(Qt::blue);
        put(picture(QStringLiteral("b/foto.png"), 300, 210, Qt::green));
        expectShown(Qt::green);
    }

    // A project file as an older version wrote it, with only the values given ("name#value@"
    // lines of the form formName); every other component keeps the value a new editor has.
    QString olderProject(const QString &name, const QString &formName, const QStringList &values)
    {
        const QString dump = outside(name + QStringLiteral(".cfg"));
        EXPECT_TRUE(writeFile(dump, (QStringList{QStringLiteral("PLEXON CONFIGURACION"),
                                                 QStringLiteral("=======x==x========="), formName,
                                                 QStringLiteral("Ver#10.1@")} +
                                     values + QStringList{QStringLiteral("plx_idi#I@"), QString()})
                                        .join(QLatin1Char('\n'))
                                        .toUtf8()));
        const QString path = outside(name);
        QString error;
        EXPECT_TRUE(project::WriteArchive(path, {{dump, QStringLiteral("parametros.cfg")}}, &error))
            << qPrintable(error);
        return path;
    }

    // Opens the saved project at path in place of the editor and expects it marked saved
    // with every value the project file keeps as it was, but those of `moved` (media fields
    // and grids whose paths now point into the opened project), which the caller checks.
    // False when no editor came back.
    bool reopenWithSameValues(const QString &path, const QStringList &moved = {})
    {
        auto before = storedValues(*m_editor);
        for (const QString &name : moved)
            before.erase(name);
        project::OpenProject(path);
        if (!m_editor) {
            ADD_FAILURE() << "no editor after opening " << qPrintable(path);
            return false;
        }
        EXPECT_EQ(shell::ProjectSaved, 1);
        auto after = storedValues(*m_editor);
        for (const QString &name : moved)
            after.erase(name);
        for (const auto &[name, value] : before) {
            const auto found = after.find(name);
            EXPECT_TRUE(found != after.end() && found->second == value) << qPrintable(name);
        }
        EXPECT_EQ(after.size(), before.size());
        return true;
    }

    QString m_typeCode;
    ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

} // namespace testsupport
