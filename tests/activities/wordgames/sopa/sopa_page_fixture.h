/*
 * Gives page tests an editor form without a main window. SetUp puts a private copy of the program
 * folder in use, creates the form and loads it with fixed values; TearDown undoes this in reverse.
 * Tests then change the form through setters that find a control by its name, and write words into
 * the grid by row. The form and the program copy are shared state for the length of one test, so
 * what one step sets stays until another step overwrites it.
 */
#pragma once
// The word-search editor for the page tests, filled with a small known
// activity whose values do not follow the settings of the machine.

#include "activities/common/activity_controls.h"
#include "activities/wordgames/sopa/sopa_editor.h"
#include "activities/wordgames/sopa/sopa_page.h"
#include "formkit/form.h"
#include "formkit/rich_memo.h"
#include "formkit/widgets.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <memory>

namespace sopapagetest {

// One grid row, with the members in the order of the grid's columns 0 to 5. Tests fill it by
// position, so {"SOL", "", "", "", file} puts file into column 4; reordering the members would
// shift those values without a compile error.
struct Word
{
    QString word;
    QString definition = {};
    QString mp3 = {};
    QString ogg = {};
    QString picture = {};
    QString alt = {};
};

class SopaPageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        testsupport::UseInstallation(m_program, QStringLiteral("G"));
        m_form = std::make_unique<activities::TASopaW>();
        buildForm(*m_form);
    }
    void TearDown() override
    {
        m_form.reset();
        testsupport::LeaveInstallation();
    }

    formkit::Form &form() { return *m_form; }
    // A missing control is reported with its name, and the null pointer is still returned.
    template<class T>
    T *field(const char *name) const
    {
        T *found = m_form->find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // The name is tried as a DirectoryEdit first, without an expectation, because most names are
    // line edits and must not fail there.
    void setText(const char *name, const QString &text)
    {
        if (auto *folder = m_form->find<formkit::DirectoryEdit>(QString::fromLatin1(name)))
            folder->setText(text);
        else
            field<QLineEdit>(name)->setText(text);
    }
    void setNumber(const char *name, int value) { field<QSpinBox>(name)->setValue(value); }
    void setChecked(const char *name, bool on) { field<QAbstractButton>(name)->setChecked(on); }
    void setIndex(const char *name, int index)
    {
        if (auto *group = m_form->find<formkit::RadioGroup>(QString::fromLatin1(name)))
            group->setItemIndex(index);
        else
            field<QComboBox>(name)->setCurrentIndex(index);
    }
    // The list is the complete choice: boxes it leaves out are switched off, including H_D and
    // V_D, which buildForm ticks.
    void setDirections(const QStringList &on)
    {
        for (const char *box : {"H_D", "H_I", "V_D", "V_I", "X1_D", "X1_I", "X2_D", "X2_I"})
            setChecked(box, on.contains(QString::fromLatin1(box)));
    }
    // The words in rows 1, 2, ... of the word grid (an empty word leaves its row free).
    void setWords(const QList<Word> &words)
    {
        auto *grid = field<formkit::StringGrid>("PanelPuntos");
        // Clearing rows 1 and up first keeps words of an earlier, longer list from staying behind.
        // Row 0 is left alone.
        for (int row = 1; row < grid->rowCount(); ++row)
            for (int col = 0; col < 6; ++col)
                grid->setCell(col, row, QString());
        // Word i lands in row i + 1, so an empty Word in the middle makes a gap in the list.
        for (int i = 0; i < words.size(); ++i) {
            const Word &w = words[i];
            const QString cells[] = {w.word, w.definition, w.mp3, w.ogg, w.picture, w.alt};
            for (int col = 0; col < 6; ++col)
                grid->setCell(col, i + 1, cells[col]);
        }
    }
    shell::TKMemoFrame *statement() const { return m_form->findChild<shell::TKMemoFrame *>(); }
    // A file below the program folder's working folder, as the pickers leave them.
    QString mediaFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_program.path() + QStringLiteral("Temp/tmpFiM/") + name;
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }
    // The suffix of name picks the picture format. QImage::save creates no folders, so Temp/tmpFiM
    // has to exist before this is called.
    QString pictureFile(const QString &name, int width, int height)
    {
        const QString path = m_program.path() + QStringLiteral("Temp/tmpFiM/") + name;
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    testsupport::ProgramFolderCopy m_program;
    std::unique_ptr<formkit::Form> m_form;

private:
    // Runs FormCreate first and then sets the fixed values over what it leaves. The form is held
    // by its base type, hence the cast to reach FormCreate.
    static void buildForm(formkit::Form &form)
    {
        static_cast<activities::TASopaW &>(form).FormCreate();
        form.find<QLineEdit>(QStringLiteral("FonteActividade"))
            ->setText(QStringLiteral("Verdana, Geneva, sans-serif"));
        form.find<QLineEdit>(QStringLiteral("Recheo"))
            ->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        form.find<QLineEdit>(QStringLiteral("TxtCabeceira"))->setText(QStringLiteral("Palabras"));
        for (const char *name : {"Cabeceira", "H_D", "V_D", "SombraIma"})
            form.find<QCheckBox>(QString::fromLatin1(name))->setChecked(true);

        // Values every page reads, fixed so that the pages do not follow the
        // settings of the machine.
        auto color = [&form](const char *name, int value) {
            form.find<formkit::ColorButton>(QString::fromLatin1(name))->setButtonColor(value);
        };
        color("FondoMostra", 0xF0FFFF);
        color("SeleccionMostra", 0x00D7FF);
        color("botonMostra", 0xCC9966);
        color("FonteMostra", 0x202020);
        form.find<formkit::Shape>(QStringLiteral("bordeFeli"))->setPenColor(0x008000);
        form.find<formkit::Shape>(QStringLiteral("bordeTempo"))->setPenColor(0x0000FF);
        auto text = [&form](const char *name, const QString &value) {
            form.find<QLineEdit>(QString::fromLatin1(name))->setText(value);
        };
        text("FonteMensaxes", QStringLiteral("Verdana, Geneva, sans-serif"));
        text("MensaxeFelicitacion", QStringLiteral("Moi ben!"));
        text("MensaxeTempo", QStringLiteral("Rematou o tempo"));
        text("EtiquetaComenzar", QStringLiteral("Comezar"));
        text("SCORMB_puntuacion", QStringLiteral("10"));
        // The digits behind the letters come back in generated names, as in the preview folder
        // inSopa15052024103015 and in the Moodle parameters file, so tests that spell out those
        // names depend on this value.
        text("ID_Curso", QStringLiteral("PLX15052024103015"));
        text("Version_curso", QStringLiteral("1"));
        text("EditTitulo", QStringLiteral("Sopa"));
        form.find<QCheckBox>(QStringLiteral("EComenzar"))->setChecked(false);
        form.find<QSpinBox>(QStringLiteral("tempoInicial"))->setValue(60);
        form.find<QSpinBox>(QStringLiteral("TempoMensaxe"))->setValue(2);
        form.find<QSpinBox>(QStringLiteral("tamaMensaxe"))->setValue(20);
        auto *frame = form.findChild<shell::TKMemoFrame *>();
        frame->FonteEnunciado->setText(QStringLiteral("Verdana, Geneva, sans-serif"));
        frame->tamaEnunciado->setCurrentText(QStringLiteral("16"));
        frame->RichEnunciado->setPlainText(QStringLiteral("Atopa as palabras."));
    }
};

} // namespace sopapagetest
