#include "project/project_opener.h"
#include "shell/startup.h"

int main(int argc, char **argv)
{
    // Project saving and opening behind the main window's commands.
    project::InstallProjectFile();
    return shell::RunProgram(argc, argv);
}
