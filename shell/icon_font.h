#pragma once

// The program's own icon font: the symbols the editors show that the
// system's fonts do not draw (alignment, duplicate, information, lock...).

namespace shell {

// Loads "icons/Plexon_icons.ttf" of the program folder once and puts it
// behind the interface font, so every control draws those symbols from it.
// Without the file nothing changes.
void LoadIconFont();

} // namespace shell
