<?php
{{COMMENT_LINES}}
// Uploads to a board (background, pictures, sounds and videos), new embeds, the board's
// properties and the background lock. Files are accepted by their content, stored under names
// the server makes, inside the board's own folders.
ini_set('memory_limit', '80M');
require_once __DIR__ . '/plexonPosterLib.php';
$reading = ($_SERVER['REQUEST_METHOD'] ?? '') === 'GET' && plx_get('typeObj') === 'isOpenBack';
if (!$reading) plx_require_same_origin();
$field = function ($name) { return plx_post($name) !== '' ? plx_post($name) : plx_get($name); };
$folderG = $field('folderG');
$board = poster_board($folderG);
// An upload to no board the user may open is stored nowhere, and told so.
if ($board === null) {
    if ($reading) exit;
    poster_refuse('failed');
}

if ($reading) {
    $doc = poster_objects($board);
    if ($doc !== null) plx_json(poster_lock_state(poster_background($doc)));
    exit;
}

// The upload's own name: its last path component only.
function poster_upload_name($name)
{
    $name = str_replace('\\', '/', is_string($name) ? $name : '');
    return basename($name);
}

function poster_extension($name)
{
    $at = strrpos($name, '.');
    return $at === false ? '' : strtolower(substr($name, $at + 1));
}

// A stored file's name that no one can build, since the board's folders are reached by address
// (the show page is public): drawn at random, never from the uploader, the time or the upload's
// name; $suffix ends it ("_back" for a background), then its extension.
function poster_stored_name($folders, $extension, $suffix = '')
{
    for (;;) {
        $name = plx_one_dot_name(bin2hex(random_bytes(16)) . $suffix . '.' . $extension);
        $taken = false;
        foreach ($folders as $folder) if (file_exists($folder . '/' . $name)) $taken = true;
        if (!$taken) return $name;
    }
}

// The reason of a refused upload check.
function poster_upload_refusal($error)
{
    return $error === 'size' ? 'size' : ($error === 'type' || $error === 'pixels' ? 'type' : 'failed');
}

function poster_decode($file, $type)
{
    if ($type === IMAGETYPE_JPEG) return @imagecreatefromjpeg($file);
    if ($type === IMAGETYPE_GIF) return @imagecreatefromgif($file);
    if ($type === IMAGETYPE_PNG) return @imagecreatefrompng($file);
    return false;
}

function poster_type_extension($type)
{
    return $type === IMAGETYPE_JPEG ? 'jpg' : ($type === IMAGETYPE_GIF ? 'gif' : 'png');
}

// A sound or video by its first bytes.
function poster_is_media($file, $extension)
{
    $head = (string) @file_get_contents($file, false, null, 0, 16);
    if ($extension === 'mp3') return substr($head, 0, 3) === 'ID3' || (strlen($head) > 1 && ord($head[0]) === 0xFF && (ord($head[1]) & 0xE0) === 0xE0);
    if (in_array($extension, ['ogg', 'ogv', 'oga'], true)) return substr($head, 0, 4) === 'OggS';
    if ($extension === 'mp4') return substr($head, 4, 4) === 'ftyp';
    if ($extension === 'webm') return substr($head, 0, 4) === "\x1A\x45\xDF\xA3";
    return false;
}

function poster_hex($colour)
{
    return preg_match('/^[0-9a-fA-F]{6}$/', $colour) ? $colour : '000000';
}

function poster_number($value, $min, $max, $default)
{
    if (!preg_match('/^-?\d+(\.\d+)?$/', trim($value))) return $default;
    return max($min, min($max, 0 + $value));
}

$pictureTypes = [IMAGETYPE_JPEG, IMAGETYPE_GIF, IMAGETYPE_PNG];
$action = plx_get('action') !== '' ? plx_get('action') : plx_post('action');
$reply = null;

if (plx_post('typeObj') === '0' || plx_post('typeSave') === 'escSaveBack') {
    [$doc, $lock] = poster_begin_change($board) ?? [null, null];
    if ($doc !== null) {
        $back = poster_background($doc);
        if (plx_post('typeObj') === '0' && !poster_take_lock($back)) poster_refuse_locked($back, $lock, $board);
        if (plx_post('typeObj') === '0' || poster_release_lock($back)) poster_save($doc, $board);
    }
    plx_unlock($lock);
    exit;
}

// The board keeps one background: a new picture replaces the one the background shows, which
// goes once the new one is stored; the picture counts against the share of who sets it.
if ($action === 'saveBack') {
    $upload = null;
    if (plx_get('ischk') === 'Y') {
        $upload = plx_check_upload('imaxenBack', (int) sizeMaxBack, $pictureTypes);
        $name = poster_upload_name($_FILES['imaxenBack']['name'] ?? '');
        $extension = poster_extension($name);
        if (!in_array($extension, ['jpg', 'jpeg', 'gif', 'png'], true) || plx_forbidden_name($name))
            poster_refuse('type');
        if (isset($upload['error'])) poster_refuse(poster_upload_refusal($upload['error']));
    }
    $position = in_array(plx_get('position'), ['bottom', 'center', 'inherit', 'left', 'right', 'top'], true) ? plx_get('position') : 'center';
    $repeat = in_array(plx_get('repeat'), ['inherit', 'no-repeat', 'repeat', 'repeat-x', 'repeat-y'], true) ? plx_get('repeat') : 'repeat';
    [$doc, $lock] = poster_begin_change($board) ?? [null, null];
    $back = $doc !== null ? poster_background($doc) : null;
    if ($back === null) {
        plx_unlock($lock);
        poster_refuse('failed');
    }
    if (poster_lock_of_another($back) !== '') poster_refuse_locked($back, $lock);
    $old = poster_object_files($back, $board);
    $css = '';
    $stored = null;
    if ($upload !== null) {
        if (!poster_has_room($doc, $board, (int) $upload['size'], $back)) {
            plx_unlock($lock);
            poster_refuse('share');
        }
        // A name safe in a css address and on every server, never the one the old picture has.
        $stored = $board . '/back/' . poster_stored_name([$board . '/back'], $extension, '_back');
        if (!poster_store_upload($doc, $board, $upload, $stored, $back)) {
            plx_unlock($lock);
            poster_refuse('failed');
        }
        $css = 'background-image:url(../' . folderWork . $folderG . '/back/' . basename($stored) . ')|';
    }
    $css .= 'background-color:#' . poster_hex(plx_get('color')) . '|background-position:' . $position . '|background-repeat:' . $repeat . '|';
    poster_lock_fields($back, false);
    poster_set($back, 'usr', poster_user());
    foreach (['coment', 'alt', 'innerHtml', 'link'] as $name) poster_set($back, $name, '-');
    poster_set($back, 'css', $css);
    poster_set($back, 'dt', poster_now());
    $saved = poster_save($doc, $board);
    if (!$saved && $stored !== null) poster_remove_files($board, [$stored]);
    // The picture no longer shown (a new one, or none), unless another object shows it.
    if ($saved) poster_unlink_unnamed($doc, $board, $old);
    plx_unlock($lock);
    if (!$saved) poster_refuse(poster_save_refusal());
    plx_json(['error' => 'OK']);
    exit;
}

if ($action === 'saveImage' || $action === 'saveMedia') {
    $picture = $action === 'saveImage';
    $input = $picture ? 'imaxen' : 'media';
    $max = (int) ($picture ? sizeMaxBack : sizeMaxMedia);
    $name = poster_upload_name($_FILES[$input]['name'] ?? '');
    $extension = poster_extension($name);
    $allowed = $picture ? ['jpg', 'jpeg', 'gif', 'png'] : ['mp3', 'ogg', 'ogv', 'oga', 'mp4', 'webm'];
    if (!in_array($extension, $allowed, true) || plx_forbidden_name($name)) poster_refuse('type');
    $upload = plx_check_upload($input, $max, $picture ? $pictureTypes : []);
    if (isset($upload['error'])) poster_refuse(poster_upload_refusal($upload['error']));
    if (!$picture && !poster_is_media($upload['tmp'], $extension)) poster_refuse('type');
    // Under the board's lock: its room for one more object and the uploader's share are checked
    // before anything is written, and what was written goes again when the object is not stored.
    $lockFiles = plx_lock($board, true);
    $doc = poster_objects($board);
    $refuse = function ($reason, $written = []) use ($lockFiles, $board) {
        poster_remove_files($board, $written);
        plx_unlock($lockFiles);
        poster_refuse($reason);
    };
    if ($doc === null) $refuse('failed');
    if (poster_next_id($doc, $board) === null) $refuse(poster_id_refusal($doc));
    if (!poster_has_room($doc, $board, (int) $upload['size'])) $refuse('share');
    if ($picture) {
        $image = poster_decode($upload['tmp'], $upload['image']);
        if ($image === false) $refuse('type');
        $type = $upload['image'];
        $stored = poster_stored_name([$board . '/img/original', $board . '/img/thumbs'], poster_type_extension($type));
        $written = [$board . '/img/original/' . $stored, $board . '/img/thumbs/' . $stored];
        $ratio = imagesy($image) / imagesx($image);
        $large = (int) poster_number(plx_post('anchoOriginal'), 50, 2000, 600);
        $small = (int) poster_number(plx_post('anchoThumb'), 25, 2000, 200);
        $ok = poster_write_picture($image, $type, $large, max(1, (int) round($large * $ratio)), $written[0])
            && poster_write_picture($image, $type, $small, max(1, (int) round($small * $ratio)), $written[1]);
        imagedestroy($image);
        plx_drop_upload($upload);
        $css = 'text-align:' . (in_array(plx_post('fontAliImg'), ['left', 'right', 'center', 'justify'], true) ? plx_post('fontAliImg') : 'left')
             . '|transform:rotate(' . poster_number(plx_post('xiroImg'), -360, 360, 0) . 'deg)|opacity:' . poster_number(plx_post('transparenciaImg'), 0, 1, 1)
             . '|border-style:solid|border-width:' . (int) poster_number(plx_post('bordeImg'), 0, 50, 0) . 'px|padding:0px|border-color:#' . poster_hex(plx_post('cBorde')) . '|';
        if (plx_post('iTransparente') === 'N') $css .= 'background-color:#' . poster_hex(plx_post('cFondo')) . '|';
        if (plx_post('iSombra') === 'Y') $css .= 'box-shadow:rgb(136, 136, 136) 0px 0px 5px 0px|';
        $object = ['Image', poster_clean_plain(plx_post('comentaImaxen')), poster_clean_plain(plx_post('altImaxen')),
                   '../' . folderWork . $folderG . '/img/thumbs/' . $stored, poster_clean_link(plx_post('urlImaxen')), $css];
    } else {
        $stored = poster_stored_name([$board . '/media'], $extension);
        $written = [$board . '/media/' . $stored];
        $ok = poster_store_upload($doc, $board, $upload, $written[0]);
        $object = [in_array($extension, ['mp4', 'webm', 'ogv'], true) ? 'Video' : 'Audio', '-', '-',
                   '../' . folderWork . $folderG . '/media/' . $stored, '-', 'background-image:none|'];
    }
    if (!$ok) $refuse('failed', $written);
    // The pictures as written (the original may be larger than the upload) against the share.
    if (!poster_has_room($doc, $board, (int) array_sum(array_map('filesize', $written))))
        $refuse('share', $written);
    $added = poster_append($doc, $board, ...$object);
    if ($added === null) $refuse(poster_id_refusal($doc), $written);
    if (!poster_save($doc, $board)) $refuse(poster_save_refusal(), $written);
    plx_unlock($lockFiles);
    plx_json(['error' => 'OK']);
    exit;
}

if ($action === 'saveEmbed') {
    $code = poster_code_embed(plx_post('codigoEmbed'));
    [$doc, $lock] = poster_begin_change($board) ?? [null, null];
    $empty = $code === null || $code === '';
    // The code is stored in the board's list, against the user's share of the board.
    $fits = !$empty && $doc !== null && poster_has_room($doc, $board, poster_stored_bytes($code));
    $added = $fits ? poster_append($doc, $board, 'Embed', '-', '-', $code, '-', 'text-align:center|') : null;
    $saved = $added !== null && poster_save($doc, $board);
    plx_unlock($lock);
    if ($code === null) poster_refuse('large');
    if ($empty) poster_refuse('embed');
    if ($doc === null) poster_refuse('failed');
    if (!$fits) poster_refuse('share');
    if ($added === null) poster_refuse(poster_id_refusal($doc));
    if (!$saved) poster_refuse(poster_save_refusal());
    plx_json(['error' => 'OK']);
    exit;
}

if ($action === 'saveProp') {
    $thumb = null;
    $upload = plx_check_upload('imaxenProper', (int) sizeMaxBack, $pictureTypes);
    if (!isset($upload['error']) || $upload['error'] !== 'none') {
        $image = isset($upload['error']) ? false : poster_decode($upload['tmp'], $upload['image']);
        if ($image === false) poster_refuse(isset($upload['error']) ? poster_upload_refusal($upload['error']) : 'type');
        // Named at random, never for its giver (two logins may make one name): the folder list
        // records whose it is.
        $name = poster_stored_name([$board . '/thumb'], poster_type_extension($upload['image']), '_prop');
        $width = min(2000, max(1, (int) round(75 * imagesx($image) / imagesy($image))));
        $written = poster_write_picture($image, $upload['image'], $width, 75, $board . '/thumb/' . $name);
        imagedestroy($image);
        if (!$written) poster_refuse('failed');
        $thumb = '../' . folderWork . $folderG . '/thumb/' . $name;
    }
    $work = poster_work_folder();
    $lock = plx_lock($work, true);
    $list = poster_folder_list();
    $saved = false;
    $replaced = [];
    if ($list !== null) {
        foreach ($list->getElementsByTagName('folder') as $folder)
            if (trim(plx_child_text($folder, 'folderName')) === '../' . folderWork . $folderG) {
                // As typed, as the generator writes the titles: every page escapes it when showing it.
                poster_set($folder, 'title', poster_plain_text(plx_post('comentaProper')));
                if ($thumb === null) continue;
                $replaced[] = poster_thumb_file($folder);
                poster_set($folder, 'thumb', $thumb);
                poster_record_thumb_owner($folder, poster_user());
            }
        $saved = plx_save_xml($list, $work . 'foldersWork.xml');
    }
    // The board's picture it replaced goes; the new one, when it is not listed, goes itself.
    if ($saved) poster_unlink_unshown_thumbs($list, array_filter($replaced));
    elseif ($thumb !== null) poster_remove_files($board, [$board . '/thumb/' . basename($thumb)]);
    plx_unlock($lock);
    if (!$saved) poster_refuse('failed');
    plx_json(['error' => 'OK']);
}
?>
