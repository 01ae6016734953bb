#pragma once
// The shared editor fixture with a package editor, and helpers that fill its
// activity table and menus the way the dialogs do.

#include "packages/paquete/paquete_editor.h"
#include "shell/language.h"
#include "support/editor_fixture.h"

namespace paquetetest {

using namespace packages::paquete;

// The current language's text of key.
inline QString ui(const char *key)
{
    return shell::UiText(QString::fromLatin1(key));
}

class PaqueteFixture : public testsupport::EditorFixture
{
protected:
    PaqueteFixture()
        : EditorFixture(QStringLiteral("PAQUETE"))
    {}

    packages::TAPaqueteW &editor() { return editorAs<packages::TAPaqueteW>(); }
    formkit::StringGrid &activities() { return *editor().TablaArquivos(); }

    // Puts an activity into row of the table as the entry dialog writes it.
    void activity(int row, const QString &title, const QString &page = QString(),
                  const QString &height = QStringLiteral("420"))
    {
        activities().setCell(TitleColumn, row, title);
        activities().setCell(PageColumn, row, page.isEmpty() ? "/p/" + title + "/" + title + ".htm" : page);
        activities().setCell(HeightColumn, row, height);
    }
    QStringList titles()
    {
        QStringList list;
        for (int row = 1; row <= ActivityRows; ++row)
            list << activities().cell(TitleColumn, row);
        while (!list.isEmpty() && list.last().isEmpty())
            list.removeLast();
        return list;
    }
    int activityBound() { return part<formkit::UpDown>("maxAct")->maximum(); }
    QStringList errors() { return testsupport::scriptedDialogs().texts(testsupport::Ask::Error); }
};

} // namespace paquetetest
