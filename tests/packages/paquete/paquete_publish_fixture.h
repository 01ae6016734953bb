#pragma once
// A test installation with real published activities to gather: a word
// search, a hangman (its attempts counted) and a crossword from their samples, a flip book and a
// whiteboard, each published by its own generator into outside("acts"); and
// the package editor opened through its menu command, with helpers to fill
// its table and menus and to publish the package.

#include "formkit/widgets.h"
#include "packages/paquete/paquete_editor.h"
#include "packages/paquete/paquete_pages.h"
#include "shell/activity_types.h"
#include "shell/page_type.h"
#include "support/archive_listing.h"
#include "support/main_window_fixture.h"
#include "support/node_run.h"
#include "support/samples.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>

namespace paquetetest {

using testsupport::Ask;
using testsupport::DialogScript;
using testsupport::scriptedDialogs;

// The activities every package test may use, by their folder names.
struct Activity
{
    const char *code;
    const char *name;
};
inline constexpr Activity Activities[] = {
    {"SOPA", "sopa"}, {"AFORCADO", "forca"}, {"ENCRUCILLADOS", "cruzadas"}, {"MLIBRO", "libro"}, {"MPIZARRA", "encerado"},
};

class PackageFixture : public testsupport::MainWindowFixture
{
protected:
    // Publishes the real activity into folder (made when missing); its page.
    // adjust changes the sample before it is published.
    QString publishActivity(const char *code, const QString &name, const QString &folder,
                            const std::function<void(formkit::Form &)> &adjust = {})
    {
        const shell::TypeDescriptor *type = shell::FindActivityType(QString::fromLatin1(code));
        EXPECT_TRUE(type);
        shell::ProjectSaved = 1;
        choose(type->menuItem);
        formkit::Form *editor = m_window->currentEditor();
        EXPECT_TRUE(editor);
        if (const testsupport::SampleFill *fill = testsupport::SampleFor(QString::fromLatin1(code)))
            (*fill)(*editor, QStringLiteral("Ola"));
        // The hangman counts its attempts, so that using them up ends it.
        if (auto *attempts = editor->find<QCheckBox>(QStringLiteral("PanelIntentosRematar")))
            attempts->setChecked(true);
        if (auto *out = editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar")))
            out->setText(folder);
        editor->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(name);
        if (adjust)
            adjust(*editor);
        QDir().mkpath(folder);
        shell::OperationsOf(*type).generatePages(*editor, shell::PublishMode::Folder, type->generateTakesSiteFlag);
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{}) << code;
        const QString page = folder + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".htm");
        EXPECT_TRUE(QFile::exists(page)) << qPrintable(page);
        return page;
    }

    // Every activity of Activities in outside("acts"); their pages in that order.
    QStringList publishActivities()
    {
        QStringList pages;
        for (const Activity &a : Activities)
            pages << publishActivity(a.code, QString::fromLatin1(a.name), outside(QStringLiteral("acts")));
        return pages;
    }

    packages::TAPaqueteW &newPackage()
    {
        shell::ProjectSaved = 1;
        choose("PaquetePlexon");
        auto *editor = qobject_cast<packages::TAPaqueteW *>(m_window->currentEditor());
        EXPECT_TRUE(editor) << scriptedDialogs().texts(Ask::Error).join('\n').toStdString();
        setTheme(QStringLiteral("Aula"));
        return *editor;
    }

    packages::TAPaqueteW &package() { return *qobject_cast<packages::TAPaqueteW *>(m_window->currentEditor()); }

    // An activity row: title, page and the flags among "index", "sequence",
    // "advance", "main", "side", "reload".
    void activityRow(int row, const QString &title, const QString &page, const QStringList &flags = {},
                     const QString &help = {}, const QString &height = QStringLiteral("420"))
    {
        formkit::StringGrid *t = package().TablaArquivos();
        t->setCell(packages::paquete::TitleColumn, row, title);
        t->setCell(packages::paquete::PageColumn, row, page);
        t->setCell(packages::paquete::HelpColumn, row, help);
        t->setCell(packages::paquete::HeightColumn, row, height);
        const std::pair<const char *, int> columns[] = {
            {"index", packages::paquete::IndexColumn},     {"sequence", packages::paquete::SequenceColumn},
            {"advance", packages::paquete::AdvanceColumn}, {"main", packages::paquete::MainMenuColumn},
            {"side", packages::paquete::SideMenuColumn},   {"reload", packages::paquete::ReloadColumn}};
        for (const auto &[name, column] : columns)
            t->setCell(column, row, flags.contains(QLatin1String(name)) ? QStringLiteral("X") : QString());
    }

    // A menu entry as the item dialog stores it; menu is "0" (main) or "1" (side).
    void menuEntry(const char *menu, int row, const QString &label, int kind, int target, const QString &data,
                   int width = 800, int height = 600, bool scroll = false)
    {
        formkit::StringGrid *grid = QLatin1String(menu) == QLatin1String("0") ? package().DatosMenuPrincipal()
                                                                             : package().DatosMenuLateral();
        const QStringList cells = {QString::number(row), label, QString::number(kind), QString::number(target),
                                   QString::number(width), QString::number(height), data,
                                   scroll ? QStringLiteral("1") : QStringLiteral("0")};
        for (int c = 0; c < cells.size(); ++c)
            grid->setCell(c, row, cells[c]);
        package().RefreshMenuTables();
    }

    void setText(const char *name, const QString &value)
    {
        QObject *c = package().findComponent(QLatin1String(name));
        if (auto *edit = qobject_cast<QLineEdit *>(c))
            edit->setText(value);
        else if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(c))
            folder->setText(value);
        else
            ADD_FAILURE() << name;
    }
    void setChecked(const char *name, bool on)
    {
        auto *box = package().find<QAbstractButton>(QLatin1String(name));
        ASSERT_TRUE(box) << name;
        box->setChecked(on);
    }
    void setTheme(const QString &theme)
    {
        auto *combo = package().find<QComboBox>(QStringLiteral("ComboTema"));
        combo->setCurrentIndex(combo->findText(theme));
        packages::paquete::ComboTemaChange(package());
    }

    // Publishes the package as name into outside("site"); true when written.
    bool publishPackage(const QString &name, const QString &site = {})
    {
        const QString folder = site.isEmpty() ? outside(QStringLiteral("site")) : site;
        QDir().mkpath(folder);
        setText("Directorio", folder);
        setText("Iniciais", name);
        return packages::paquete::GeneratePages(package(), shell::PublishMode::Folder);
    }
    QString packageFolder(const QString &name) const { return outside(QStringLiteral("site/")) + name + QLatin1Char('/'); }

    static QStringList fileLines(const QString &path)
    {
        QStringList lines = read(path).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    static QString read(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        return QString::fromUtf8(file.readAll());
    }
};

} // namespace paquetetest
