/*
 * Holds one shared pointer to the window's host, not owned and null until set.
 */
#include "editor_host.h"

namespace shell {

namespace {

EditorHost *current = nullptr;

} // namespace

EditorHost *Host()
{
    return current;
}

QWidget *DialogParent()
{
    return current ? current->dialogParent() : nullptr;
}

void SetHost(EditorHost *host)
{
    current = host;
}

} // namespace shell
