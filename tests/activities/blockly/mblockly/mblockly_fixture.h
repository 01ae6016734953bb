#pragma once
// A free Blockly page's editor in a test installation, publishing into a
// folder outside it.

#include "activities/blockly/mblockly/mblockly_editor.h"
#include "activities/blockly/mblockly/mblockly_page.h"
#include "formkit/widgets.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QSpinBox>

namespace mblocklyTest {

namespace mblockly = activities::mblockly;
using activities::TMBlocklyW;

class MBlocklyFixture : public testsupport::EditorFixture
{
protected:
    MBlocklyFixture()
        : EditorFixture("MBLOCKLY")
    {}
    void SetUp() override
    {
        EditorFixture::SetUp();
        m_editor->show();
        prepare();
    }
    // Also for an editor opened from a project.
    void prepare(const QString &folder = {})
    {
        m_output = folder.isEmpty() ? outside("pages/x").chopped(1) : folder;
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_output);
    }
    TMBlocklyW &editor() { return *qobject_cast<TMBlocklyW *>(m_editor); }
    void statement(const QString &text)
    {
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(text);
    }
    // The author's click on a check box, which marks the page unsaved.
    void tick(const char *name, bool on = true)
    {
        if (checked(QString::fromLatin1(name)) != on)
            part<QCheckBox>(name)->click();
    }
    bool publish(const QString &name)
    {
        setText("Iniciais", name);
        return mblockly::GeneratePages(*m_editor, shell::PublishMode::Folder);
    }
    QString folderOf(const QString &name) const { return m_output + "/" + name + "/"; }
    QString read(const QString &name, const QString &path) const
    {
        return QString::fromUtf8(testsupport::readAll(folderOf(name) + path));
    }
    QString m_output;
};

} // namespace mblocklyTest
