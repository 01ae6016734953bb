// The activity types register themselves from their own folders (see
// CMakeLists.txt); this file keeps the library defined before the first type exists.
