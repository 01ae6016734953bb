/*
 * Prepares what a page-kit test needs before it generates anything: a program folder, a loaded
 * language and an empty form. SetUp points the global shell::ProgramFolder at m_program, writes
 * the language files, loads them and then creates the form, to which tests add fields through the
 * helpers. The language is global state as well, so TearDown clears it after the form is gone.
 */
#pragma once
// A small editor form and interface texts for the page-kit tests.

#include "formkit/form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace pagekittest {

class PageKitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with
        // m_form still null.
        ASSERT_TRUE(m_program.isValid());
        shell::ProgramFolder = m_program.path();
        // Texts with a quote and a line break, to show they cannot break a script.
        writeLanguage("parametro.idi",
                      {"Actividade", "Tempo", "Acertos", "Intentos", "Puntos", "ErroScormAPI"});
        writeLanguage("english.idi", {"1.- Activity", "Time \"left\"", "Succ</script>", "Att'empts",
                                      "Points", "No SCORM API"});
        // Both files must be written before these two calls; a test that writes other texts
        // repeats them afterwards.
        shell::LoadUiKeys();
        shell::SelectLanguage(QStringLiteral("I"));
        m_form = std::make_unique<formkit::Form>(QStringLiteral("TestEditorW"));
    }
    void TearDown() override
    {
        m_form.reset();
        shell::SetCurrentLanguage(QString());
    }

    void writeLanguage(const char *file, const QStringList &lines)
    {
        ASSERT_TRUE(testsupport::writeFile(m_program.file(QStringLiteral("BaseConfig/") + file),
                                           (lines.join('\n') + '\n').toUtf8()));
    }
    QLineEdit *edit(const QString &name, const QString &text = {})
    {
        auto *e = m_form->add<QLineEdit>(name, formkit::Kind::Edit, m_form.get());
        e->setText(text);
        return e;
    }
    QCheckBox *check(const QString &name, bool checked)
    {
        auto *c = m_form->add<QCheckBox>(name, formkit::Kind::CheckBox, m_form.get());
        c->setChecked(checked);
        return c;
    }
    QSpinBox *spin(const QString &name, int value)
    {
        auto *s = m_form->add<QSpinBox>(name, formkit::Kind::SpinEdit, m_form.get());
        // The range comes first because setValue clamps to it: with QSpinBox's default of 0 to 99,
        // a value of 300 would become 99.
        s->setRange(0, 1000);
        s->setValue(value);
        return s;
    }

    testsupport::ProgramFolderCopy m_program;
    std::unique_ptr<formkit::Form> m_form;
};

} // namespace pagekittest
