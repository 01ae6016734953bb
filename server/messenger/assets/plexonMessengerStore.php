<?php
// {{CREDIT}}
// The messenger's store of attachments: the one place its server script writes a file. The
// class desktop's removals and moves of users use its record too (the guard: one definition when
// it loads the store of each messenger it carries).
if (!function_exists('messenger_store_attachment')) {

// Stores the upload $file as $target, a picture resized to $height pixels high at most, within
// the room of one user: $used is what she keeps already, and a file that would take her past
// PLX_ATTACHMENT_BYTES is removed again. 'stored', 'quota', 'disk' (no room on the disk) or 'failed'.
function messenger_store_attachment(array $file, $target, $extension, $used, $height)
{
    $folder = dirname($target);
    if (!is_dir($folder)) @mkdir($folder, 0755);
    $written = false;
    if ($extension === '.jpg' || $extension === '.png') {
        $info = @getimagesize($file['tmp_name']);
        $wanted = $extension === '.jpg' ? IMAGETYPE_JPEG : IMAGETYPE_PNG;
        if (is_array($info) && $info[2] === $wanted && $info[0] > 0 && $info[1] > 0 && $info[0] * $info[1] <= 40000000) {
            $image = $extension === '.jpg' ? @imagecreatefromjpeg($file['tmp_name']) : @imagecreatefrompng($file['tmp_name']);
            if ($image !== false) {
                $width = $info[0];
                $high = $info[1];
                if ($high >= $height) {
                    $width = max(1, (int) round($height * $info[0] / $info[1]));
                    $high = $height;
                }
                $canvas = imagecreatetruecolor($width, $high);
                imagecopyresampled($canvas, $image, 0, 0, 0, 0, $width, $high, $info[0], $info[1]);
                $bytes = plx_picture_bytes($canvas, $wanted);
                $written = $bytes !== null && plx_replace_file($target, $bytes);
                imagedestroy($canvas);
                imagedestroy($image);
            }
        }
    } else {
        $written = is_uploaded_file($file['tmp_name']) && plx_replace_with_copy($target, $file['tmp_name']);
    }
    if (!$written) return plx_write_failure() === 'full' ? 'disk' : 'failed';
    // What the user keeps, this file with it, stays within the room of one user.
    if ($used + (int) filesize($target) > PLX_ATTACHMENT_BYTES) {
        @unlink($target);
        return 'quota';
    }
    return 'stored';
}

// An attachment's name: 32 random hexadecimal digits and its extension. Its sender is in the
// store's record, never in the name.
function messenger_attachment_name($extension)
{
    return bin2hex(random_bytes(16)) . $extension;
}

// Where the store records whose each attachment of the data folder $data (ending in "/") is.
function messenger_owners_path($data)
{
    return $data . '.attachments.php';
}

// The part an earlier version named an attachment by (its sender's login, each dot made "_"),
// or null for a name of another form.
function messenger_old_stem($name)
{
    return preg_match('/^([A-Za-z0-9_.@-]{1,32})_[0-9a-f]{32}\.[a-z0-9]{1,5}$/', $name, $m) === 1 ? $m[1] : null;
}

// Whose each stored attachment of $data is: name => login, '' for one held for no one. A file
// stored under an earlier name that the record does not hold yet is recorded once, as its
// maker's where the store can tell her for sure: the one login of $makers (those listed, and
// those a removal or a move names) that could have made the name, or of several the one whose
// posts show it ($posts: the posts file read, or a routine that reads it when needed); otherwise
// as no one's, for good, so that neither classmate nor a login given again later counts, reads,
// moves or removes it as hers. A removal gives the logins it removes ($only, login => true): it
// judges only the names one of them could have made, and leaves the others to be judged among
// the logins as they were before the moves that follow it (a login it lists already corrected).
function messenger_attachment_owners($data, array $makers, $posts, $only = null)
{
    $media = $data . 'media/';
    $record = messenger_owners_path($data);
    $owners = plx_files_record($record);
    $changed = false;
    foreach (is_dir($media) ? (scandir($media) ?: []) : [] as $name) {
        $stem = messenger_old_stem($name);
        if ($stem === null || array_key_exists($name, $owners) || !is_file($media . $name)) continue;
        if ($only !== null && plx_one_dot_makers($stem, array_map('strval', array_keys($only))) === []) continue;
        $could = plx_one_dot_makers($stem, $makers);
        if (count($could) > 1 && is_callable($posts)) $posts = $posts();
        if (count($could) > 1 && $posts instanceof DOMDocument) {
            $posted = [];
            foreach ($posts->documentElement->childNodes as $item)
                if ($item instanceof DOMElement && $item->tagName === 'item'
                    && strpos(plx_child_text($item, 'text'), 'file=' . $name) !== false) $posted[] = plx_child_text($item, 'from');
            $could = array_values(array_intersect($could, $posted));
        }
        $owners[$name] = count($could) === 1 ? $could[0] : '';
        $changed = true;
    }
    foreach (array_keys($owners) as $name)
        if (!is_file($media . $name)) {
            unset($owners[$name]);
            $changed = true;
        }
    if ($changed) plx_write_files_record($record, $owners);
    return $owners;
}

// Records the attachment $name, stored already, as $owner's; false, the file removed again,
// when the record cannot be written.
function messenger_record_attachment($data, $name, $owner, array $makers, $posts)
{
    $owners = messenger_attachment_owners($data, $makers, $posts);
    $owners[$name] = $owner;
    if (plx_write_files_record(messenger_owners_path($data), $owners)) return true;
    plx_remove_file($data . 'media/' . $name, $data . 'media/');
    return false;
}

// Removes the attachments $names (plain files of the media folder) and their entries ($only: as
// messenger_attachment_owners takes it).
function messenger_remove_attachments($data, array $names, array $makers, $posts, $only = null)
{
    $owners = messenger_attachment_owners($data, $makers, $posts, $only);
    foreach ($names as $name) {
        plx_remove_file($data . 'media/' . $name, $data . 'media/');
        unset($owners[$name]);
    }
    return $names === [] || plx_write_files_record(messenger_owners_path($data), $owners);
}

// The attachments the record gives the logins $logins (login => true), as a removal takes them.
function messenger_attachments_of_logins($data, array $logins, array $makers, $posts)
{
    $theirs = [];
    foreach (messenger_attachment_owners($data, $makers, $posts, $logins) as $name => $owner)
        if ($owner !== '' && isset($logins[$owner])) $theirs[] = (string) $name;
    return $theirs;
}

// A step of a move of logins (plx_move_begin): the record gives each attachment of a login of
// the map to her new login. The files keep their names, which name no one. Files of earlier
// names are judged first among the logins listed before the move ($makers, those listed now).
function messenger_move_attachments(array &$move, $data, array $makers, $posts)
{
    $map = $move['map'];
    $before = array_merge(array_diff($makers, array_map('strval', $map)), array_map('strval', array_keys($map)));
    messenger_attachment_owners($data, $before, $posts);
    return plx_move_rewrite($move, 'attachments', messenger_owners_path($data), function ($text) use ($map) {
        if ($text === null) return null;
        $owners = plx_files_record_of($text);
        $moved = false;
        foreach ($owners as $name => $owner)
            if ($owner !== '' && isset($map[$owner])) {
                $owners[$name] = (string) $map[$owner];
                $moved = true;
            }
        return $moved ? plx_files_record_text($owners) : $text;
    });
}

}
?>
