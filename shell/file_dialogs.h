#pragma once

// The main window's shared file dialogs ("Abrir", "Gravar", "AbreJPG", ...),
// each with its filter, multi-select and overwrite settings and the state it
// keeps between uses (initial folder, last file name). Editors run them by name.

#include "formkit/services.h"

#include <QString>

namespace shell {

// The dialog of that name (exact name as the main window declares it).
// Throws formkit::Error for an unknown name, a programming mistake.
formkit::FileDialog &MainFileDialog(const QString &name);

// Runs the named dialog through the dialog service; false when cancelled.
bool RunMainFileDialog(const QString &name);

// Names of the dialogs whose initial folder comes from the settings lines
// "JPG:", "AU:", "PLX:" and "HTML:".
QStringList PictureDialogNames(); // AbreJPG, AbreJPGMulti, AbreJpgPng, AbreJPGpngMulti, AbreVarios
QStringList SoundDialogNames();   // AbreMp3, AbreOgg
QStringList ProjectDialogNames(); // Abrir, Gravar
QStringList PageDialogNames();    // AbreHTM, GravarHtml

} // namespace shell
