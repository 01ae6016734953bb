#pragma once

// What the editors, their dialogs and project opening ask of the window that
// shows them, without knowing that window: where an editor lives and how big
// it is, what its dialogs open over, the commands a page can turn off. The
// main window implements it and sets itself as the host when it is made;
// without a main window (tools, most tests) there is no host.

#include <QSize>
#include <QString>
#include <functional>

class QProgressBar;
class QWidget;

namespace shell {

struct TypeDescriptor;

class EditorHost
{
public:
    // The parent of editor forms (the tool bar's top at 0), the size of an
    // editor and the size of its pages.
    virtual QWidget *editorParent() const = 0;
    virtual QSize editorSize() const = 0;
    virtual QSize editorPagesSize() const = 0;
    // The window an editor's dialogs open over and size themselves by.
    virtual QWidget *dialogParent() const = 0;
    // Replaces the current activity by a new editor of the type, as the
    // type's menu command does.
    virtual void newActivity(const TypeDescriptor &type) = 0;
    // The progress bar that project archives advance; null for none.
    virtual QProgressBar *archiveProgress() const = 0;
    // The page-view commands (tool button and menu item): a page that cannot
    // be viewed turns them off while its editor is open.
    virtual void setViewCommandsOn(bool on) = 0;
    // Where the window's open commands and dropped files open a project.
    virtual void setOpenProjectHandler(std::function<void(const QString &path)> handler) = 0;

protected:
    ~EditorHost() = default;
};

// The host, or null while there is none.
EditorHost *Host();
// The host's dialog parent; null while there is no host.
QWidget *DialogParent();
// Set by the main window when it is made, and back to null when it goes.
void SetHost(EditorHost *host);

} // namespace shell
