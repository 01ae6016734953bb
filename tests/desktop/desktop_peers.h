#pragma once

// What the desktop's tests share: a users site's file exchange page, published by its own
// generator as the teacher would, for a desktop to link.

#include "../server/usuarios/users_fixture.h"
#include "server/xarquivos/xarquivos_editor.h"
#include "server/xarquivos/xarquivos_site.h"

#include <QCheckBox>

#include <memory>

namespace desktoptest {

class PeersFixture : public servertest::ServerFixture
{
public:
    // The exchange page of usersSite under out(folder) (folder itself when it is absolute), named
    // initials, its three tabs captioned as given and its heading shown when asked; the page's
    // folder.
    QString publishExchange(const QString &usersSite, const QString &folder, const QString &initials,
                            const QStringList &tabs, bool heading = false)
    {
        std::unique_ptr<formkit::Form> page(server::xarquivos::CreateEditor());
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        const QString into = QDir::isAbsolutePath(folder) ? folder : out(folder);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(testsupport::ExistingFolder(into));
        if (heading)
            page->find<QCheckBox>(QStringLiteral("mostraCabeceira"))->setChecked(true);
        setText(*page, "Iniciais", initials);
        setText(*page, "Edit9", tabs.value(0));
        setText(*page, "Edit10", tabs.value(1));
        setText(*page, "Edit11", tabs.value(2));
        testsupport::DialogScript script;
        server::xarquivos::GeneratePages(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return into + QLatin1Char('/') + initials;
    }
};

} // namespace desktoptest
