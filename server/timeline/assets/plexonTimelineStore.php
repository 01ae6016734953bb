<?php
{{COMMENT_LINES}}
// The timeline's store of events: their text files and their pictures, the one place its server
// script writes a file. What bounds them (each user's share of the events and of the data file)
// is checked, under the data folder's lock, before these are called.

// An event's own text file, named by its id, written whole (beside it, then renamed). False when
// it cannot be written (plx_write_failure says why).
function plx_write_event($id, $text)
{
    global $datos_directory;
    return preg_match('/^[A-Za-z0-9_.@-]+_[0-9]{1,6}$/', $id) === 1
        && plx_replace_file($datos_directory . $id . '.txt', $text);
}

// A new picture's name: 32 random hexadecimal digits and its extension. It is the picture of the
// one event that names it; whose the event is, the event says.
function plx_new_picture_name($extension)
{
    return bin2hex(random_bytes(16)) . $extension;
}

// Whether $image is a name an earlier version gave a picture: its event's id (the login, each dot
// made "_", and its number), which two logins that differ only by "." and "_" could both have made.
function plx_old_picture($image)
{
    return preg_match('/^[A-Za-z0-9_.@-]+_[0-9]{1,6}\.(jpg|gif|png)$/', $image) === 1;
}

// The pictures of earlier names held for no one (name => ''): one that events of two authors named
// when it was first seen is recorded so, and no deletion, removal or change of either removes it.
function plx_held_pictures()
{
    global $datos_directory;
    $record = $datos_directory . '.pictures.php';
    $held = plx_files_record($record);
    $authors = [];
    foreach (plx_event_files() as $file) {
        $lines = plx_read_lines($datos_directory . $file) ?? [];
        $image = trim(plx_line($lines, 17));
        if (plx_old_picture($image)) $authors[$image][trim(plx_line($lines, 0))] = true;
    }
    $more = false;
    foreach ($authors as $image => $by)
        if (count($by) > 1 && !isset($held[$image])) {
            $held[(string) $image] = '';
            $more = true;
        }
    if ($more) plx_write_files_record($record, $held);
    return $held;
}

// The picture and thumb of the event $id removed: the name it was given, or one of an earlier
// name that no other event names and that is held for no one.
function plx_remove_pictures($image, $id)
{
    global $datos_directory, $orig_directory, $thumb_directory;
    if (preg_match('/^[0-9a-f]{32}\.(jpg|gif|png)$/', $image) !== 1) {
        if (!plx_old_picture($image) || isset(plx_held_pictures()[$image])) return;
        foreach (plx_event_files() as $file)
            if ($file !== $id . '.txt' && trim(plx_line(plx_read_lines($datos_directory . $file) ?? [], 17)) === $image) return;
    }
    plx_remove_file($orig_directory . $image, $orig_directory);
    plx_remove_file($thumb_directory . $image, $thumb_directory);
}

// An event deleted: first from the data file, then its own files, so that an event the data file
// still shows keeps them. False, nothing removed, when the data file could not be written.
function plx_delete_event($owner, $n, $withPictures)
{
    global $datos_directory, $xml_file;
    $id = $owner . '_' . $n;
    $path = $datos_directory . $id . '.txt';
    $lines = plx_read_lines($path);
    $image = $lines === null ? '' : trim(plx_line($lines, 17));
    // A picture of an earlier name is judged while this event still names it.
    if (plx_old_picture($image)) plx_held_pictures();
    $doc = plx_load_data();
    plx_remove_event($doc, $id);
    if (!plx_save_xml($doc, $xml_file)) return false;
    if ($withPictures && $lines !== null) plx_remove_pictures($image, $id);
    plx_remove_file($path, $datos_directory);
    return true;
}

// The picture at $width pixels wide, proportions kept, scaled without resampling, written in
// the upload's own format.
function plx_write_picture($image, $type, $width, $target)
{
    $w = imagesx($image);
    $h = imagesy($image);
    $height = max(1, (int) round($width * $h / $w));
    // A very tall picture is made narrower, so that no picture stored is higher than 4000
    // pixels (GD would allocate the whole of it).
    if ($height > 4000) {
        $width = max(1, (int) round(4000 * $w / $h));
        $height = 4000;
    }
    $scaled = imagecreatetruecolor($width, $height);
    if ($type !== IMAGETYPE_JPEG) {
        imagealphablending($scaled, false);
        imagesavealpha($scaled, true);
        imagefill($scaled, 0, 0, imagecolorallocatealpha($scaled, 0, 0, 0, 127));
    }
    imagecopyresized($scaled, $image, 0, 0, 0, 0, $width, $height, $w, $h);
    $bytes = plx_picture_bytes($scaled, $type);
    imagedestroy($scaled);
    return $bytes !== null && plx_replace_file($target, $bytes);
}
?>
