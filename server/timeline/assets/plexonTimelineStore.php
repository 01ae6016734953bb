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

// An event's picture and its thumb ("<id>.<extension>", the one name an event's picture has),
// removed.
function plx_remove_pictures($image)
{
    global $orig_directory, $thumb_directory;
    if (preg_match('/^[A-Za-z0-9_.@-]+_[0-9]{1,6}\.(jpg|gif|png)$/', $image) !== 1) return;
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
    $doc = plx_load_data();
    plx_remove_event($doc, $id);
    if (!plx_save_xml($doc, $xml_file)) return false;
    if ($withPictures && $lines !== null) {
        $image = trim(plx_line($lines, 17));
        plx_remove_pictures($image);
    }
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
