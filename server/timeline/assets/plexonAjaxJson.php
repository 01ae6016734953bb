<?php
{{COMMENT_LINES}}
//POLAROID-plexonAjaxJson
// Server script of the timeline: the events of the data folder, one text file per event and one
// element of the data file the widget reads. The owner, the rights and the dates' form come
// from the session and this script, never from request fields; every change is a POST of this
// site's pages (plx_same_origin), made under one lock.
require_once __DIR__ . '/plexonGuard.php';
require_once __DIR__ . '/plexonTimelineStore.php';
plx_start_session();
$slogin_noauthpage = 0;
$slogin_pagetitle = "";
include_once __DIR__ . '/para.php';
include_once __DIR__ . '/cfg.php';
include_once __DIR__ . '/' . profUname . '../' . uName . '/' . uName . '_lib.php';

// What one event may hold: characters of the title, the link and the comment, the picture's
// bytes, and the bytes of the data file (a save that would pass them is refused).
define('PLX_TITLE_CHARS', 50);
define('PLX_LINK_CHARS', 500);
define('PLX_COMMENT_CHARS', {{COMMENT_CHARS}});
define('PLX_PICTURE_BYTES', 8000000);
define('PLX_DATA_FILE_BYTES', 4000000);
define('PLX_MAX_EVENTS', {{MAX_EVENTS}});
// The answer to a change while the data file is damaged: it is kept, and nothing changes.
define('PLX_DAMAGED_TEXT', '{{DAMAGED}}');
// The answers of a save that stores nothing, in the site's language.
define('PLX_NO_FOLDER_TEXT', '{{NO_FOLDER}}');
define('PLX_BAD_PHOTO_TEXT', '{{BAD_PHOTO}}');
define('PLX_NOT_CREATED_TEXT', '{{NOT_CREATED}}');
// The answer of a save that the user's share of the timeline refuses, in the site's language.
define('PLX_SHARE_FULL_TEXT', '{{SHARE_FULL}}');
// The answer of a save the server's disk has no room for, in the site's language.
define('PLX_DISK_FULL_TEXT', '{{DISK_FULL}}');

$datos_directory = __DIR__ . '/../plexonWorkFiles/' . xmlName . '/';
$orig_directory = $datos_directory . 'img/original/';
$thumb_directory = $datos_directory . 'img/thumbs/';
$xml_file = $datos_directory . xmlName . '.xml';

$dir_handle = @opendir($datos_directory);
if ($dir_handle === false) {
    echo PLX_NO_FOLDER_TEXT;
    exit;
}

$me = isset($slogin_Username) && is_string($slogin_Username) ? $slogin_Username : '';
// Teachers' rights come from the role the users site stores apart from the type.
function plx_is_teacher($user)
{
    if (!function_exists('dameValor')) return false;
    $role = dameValor($user, 'ROL');
    if (!is_string($role) || $role === '') $role = dameValor($user, 'TIP');
    return $role === 'profe' || $role === 'admin';
}

// The event files of a user: exactly the user's name, "_", digits and ".txt".
function plx_event_index($file, $user)
{
    $prefix = $user . '_';
    if (strncmp($file, $prefix, strlen($prefix)) !== 0) return -1;
    $rest = substr($file, strlen($prefix));
    return preg_match('/^([0-9]{1,6})\.txt$/', $rest, $m) === 1 ? (int) $m[1] : -1;
}

// What each user holds on the timeline: her events, or with $doc the bytes of her events in the
// data file (login => amount).
function plx_held($doc = null)
{
    $held = [];
    if ($doc === null) {
        foreach (plx_event_files() as $file)
            if (preg_match('/^(.+)_[0-9]{1,6}\.txt$/', $file, $m) === 1) $held[$m[1]] = ($held[$m[1]] ?? 0) + 1;
        return $held;
    }
    foreach ($doc->getElementsByTagName('event') as $event) {
        $author = $event->getAttribute('autor');
        $held[$author] = ($held[$author] ?? 0) + strlen($doc->saveXML($event));
    }
    return $held;
}

function plx_event_files()
{
    global $datos_directory;
    $files = [];
    foreach (scandir($datos_directory) ?: [] as $file)
        if (preg_match('/^[A-Za-z0-9_.@-]{1,32}_[0-9]{1,6}\.txt$/', $file) === 1) $files[] = $file;
    sort($files, SORT_STRING);
    return $files;
}

function plx_read_lines($path)
{
    $text = @file_get_contents($path);
    if ($text === false) return null;
    $lines = explode("\n", $text);
    $out = [];
    foreach ($lines as $i => $line) $out[] = $i < count($lines) - 1 ? $line . "\n" : $line;
    return $out;
}

function plx_line($lines, $i)
{
    return isset($lines[$i]) ? $lines[$i] : '';
}

function plx_comment($lines)
{
    return implode('', array_slice($lines, 19));
}

// A whole number of at most six digits, or null.
function plx_whole($text, $lowest)
{
    if (!is_string($text) || preg_match('/^[0-9]{1,6}$/', trim($text)) !== 1) return null;
    $n = (int) trim($text);
    return $n >= $lowest ? $n : null;
}

// The date text of the widget from the parts as stored.
function plx_date_text($year, $month, $day, $hour, $minute, $second, $endOnlyYear)
{
    if ($endOnlyYear) return $year;
    $months = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
    $m = preg_match('/^(0?[1-9]|1[0-2])$/', $month) === 1 ? $months[(int) $month - 1] : 'Jan';
    if ($day === '' || !ctype_digit($day) || (int) $day > 31) $day = '01';
    if (strlen($day) === 1) $day = '0' . $day;
    if ($year === '') $year = '0';
    $pad = function ($v) { return strlen($v) === 1 ? '0' . $v : $v; };
    if ($hour === '' || !ctype_digit($hour) || (int) $hour > 23) {
        $time = '00:00:00';
    } else {
        $mm = '00';
        $ss = '00';
        if ($minute !== '' && ctype_digit($minute) && (int) $minute <= 59) {
            $mm = $pad($minute);
            if ($second !== '' && ctype_digit($second) && (int) $second <= 59) $ss = $pad($second);
        }
        $time = $pad($hour) . ':' . $mm . ':' . $ss;
    }
    return $m . ' ' . $day . ' ' . $year . ' ' . $time . ' GMT';
}

function plx_load_data()
{
    global $xml_file;
    $doc = plx_load_xml($xml_file);
    if ($doc === null) {
        $doc = new DOMDocument('1.0', 'UTF-8');
        $root = $doc->createElement('data');
        $root->setAttribute('wiki-url', '');
        $root->setAttribute('wiki-section', '');
        $doc->appendChild($root);
    }
    return $doc;
}

function plx_remove_event(DOMDocument $doc, $id)
{
    $gone = [];
    foreach ($doc->getElementsByTagName('event') as $event)
        if ($event->getAttribute('id') === $id) $gone[] = $event;
    foreach ($gone as $event) $event->parentNode->removeChild($event);
}

function plx_field($name, $chars)
{
    $text = trim(plx_clean_text(plx_post($name), $name === 'comenta'));
    return plx_length($text) > $chars ? null : $text;
}

function plx_part($name, $pattern)
{
    $text = trim(plx_post($name));
    return preg_match($pattern, $text) === 1 ? $text : '';
}

// Users the teacher removed since, before anything is served: their events (their files, their
// pictures and their elements of the data file) go; the others' stay as they are. Not while
// the data file is damaged: it is kept, and they go once it is read again.
function plx_forget_users(array $logins)
{
    global $xml_file;
    if (plx_damaged_xml($xml_file)) return false;
    $gone = array_fill_keys($logins, true);
    $lock = plx_lock(__DIR__ . '/../plexonWorkFiles', true);
    foreach (plx_event_files() as $file)
        foreach ($logins as $login)
            if (plx_event_index($file, $login) >= 0) plx_delete_event($login, plx_event_index($file, $login), true);
    $doc = plx_load_data();
    $theirs = [];
    foreach ($doc->getElementsByTagName('event') as $event)
        if (isset($gone[$event->getAttribute('autor')])) $theirs[] = $event;
    foreach ($theirs as $event) $event->parentNode->removeChild($event);
    $ok = $theirs === [] || plx_save_xml($doc, $xml_file);
    plx_unlock($lock);
    return $ok;
}

// Where the events of the logins of $map go: [old id, new id, old picture, new picture, new
// login] an event. An event keeps its number where her new login holds none of that number (but
// one that moves away), else takes the lowest free one; its picture keeps its name, which names
// no one.
function plx_moved_events(array $map)
{
    global $datos_directory;
    $moving = [];
    foreach (plx_event_files() as $file)
        foreach ($map as $from => $to)
            if (plx_event_index($file, (string) $from) >= 0) $moving[] = [(string) $from, plx_event_index($file, (string) $from), (string) $to];
    $leaving = [];
    foreach ($moving as [$from, $n]) $leaving[$from . '_' . $n . '.txt'] = true;
    $taken = [];
    $plan = [];
    foreach ($moving as [$from, $n, $to]) {
        $picture = trim(plx_line(plx_read_lines($datos_directory . $from . '_' . $n . '.txt') ?? [], 17));
        $free = function ($index) use ($to, $leaving, $taken, $datos_directory) {
            $name = $to . '_' . $index . '.txt';
            return !isset($taken[$name]) && (!file_exists($datos_directory . $name) || isset($leaving[$name]));
        };
        $index = $n;
        if (!$free($index)) for ($index = 0; !$free($index); ++$index);
        $id = $to . '_' . $index;
        $taken[$id . '.txt'] = true;
        $plan[] = [$from . '_' . $n, $id, $picture, $picture, $to];
    }
    return $plan;
}

// Users whose login changed: their events (their files, their pictures and their elements of the
// data file) follow them to their new logins, named for them; the others' stay as they are. Not
// while the data file is damaged, as for a removal.
function plx_move_users(array $map)
{
    global $xml_file, $datos_directory, $orig_directory, $thumb_directory;
    if (plx_damaged_xml($xml_file)) return false;
    $lock = plx_lock(__DIR__ . '/../plexonWorkFiles', true);
    $move = plx_move_begin($datos_directory, $map);
    $plan = $move === null || $move === false ? [] : plx_move_plan($move, 'events', function () use ($map) { return plx_moved_events($map); });
    $renames = function ($column) use ($plan) {
        return function () use ($plan, $column) {
            $pairs = [];
            foreach ($plan as $event)
                if ($event[$column] !== '' && $event[$column] !== $event[$column + 1]) $pairs[$event[$column] . ($column === 0 ? '.txt' : '')] = $event[$column + 1] . ($column === 0 ? '.txt' : '');
            return $pairs;
        };
    };
    $ok = $move === null || ($move !== false && is_array($plan)
        && plx_move_renames($move, 'events', $datos_directory, $renames(0))
        && plx_move_renames($move, 'originals', $orig_directory, $renames(2))
        && plx_move_renames($move, 'thumbs', $thumb_directory, $renames(2)));
    // Each event's file names its author and its picture: they are set to the plan's, which
    // done again changes nothing.
    foreach ($ok && $move !== null ? $plan : [] as [, $id, , $picture, $to])
        $ok = $ok && plx_move_rewrite($move, 'event:' . $id, $datos_directory . $id . '.txt', function ($text) use ($to, $picture) {
            if ($text === null) return null;
            $lines = explode("\n", $text);
            $lines[0] = $to;
            if (count($lines) > 17) $lines[17] = $picture;
            return implode("\n", $lines);
        });
    if ($ok && $move !== null)
        $ok = plx_move_rewrite($move, 'data', $xml_file, function ($text) use ($plan, $map, $xml_file) {
            if ($text === null) return null;
            $doc = plx_load_xml($xml_file);
            if ($doc === null) return false;
            $ids = [];
            foreach ($plan as [$old, $id, , $picture]) $ids[$old] = [$id, $picture];
            foreach ($doc->getElementsByTagName('event') as $event) {
                [$id, $picture] = $ids[$event->getAttribute('id')] ?? [null, null];
                if ($id !== null) {
                    $event->setAttribute('id', $id);
                    if ($event->hasAttribute('image') && $picture !== '') $event->setAttribute('image', 'img/original/' . $picture);
                }
                if (isset($map[$event->getAttribute('autor')])) $event->setAttribute('autor', $map[$event->getAttribute('autor')]);
            }
            return $doc->saveXML();
        }) && plx_move_done($move);
    plx_unlock($lock);
    return $ok;
}
if (function_exists('slogin_forget_since')) slogin_forget_since($datos_directory, 'plx_forget_users', 'plx_move_users');

// This script answers only when it is the page asked for: the entry page includes it for
// xmlName and dameTitulo.
$asked = isset($_SERVER['SCRIPT_FILENAME']) && realpath((string) $_SERVER['SCRIPT_FILENAME']) === __FILE__;
$isPost = ($_SERVER['REQUEST_METHOD'] ?? '') === 'POST';
$action = $asked && $isPost ? plx_post('action') : '';
$queryAction = $asked && $isPost && isset($_GET['action']) && is_string($_GET['action']) ? $_GET['action'] : '';
if ($action !== '' || $queryAction !== '') {
    if (in_array($action, ['deleteItem', 'dele'], true) || $queryAction === 'saveItem') {
        plx_require_same_origin();
        // Events live in their own files and in the data file; neither changes while the data
        // file is damaged, so that no event is left out of it or kept in it after it is gone.
        if (plx_damaged_xml($xml_file)) {
            http_response_code(409);
            plx_text(PLX_DAMAGED_TEXT);
            exit;
        }
    }
}

if ($action === 'all') {
    $lock = plx_lock(__DIR__ . '/../plexonWorkFiles', false);
    $all = [];
    foreach (plx_event_files() as $file) {
        $lines = plx_read_lines($datos_directory . $file);
        if ($lines === null) continue;
        $comment = plx_comment($lines);
        preg_match('/_([0-9]{1,6})\.txt$/', $file, $m);
        $all[] = ['word' => plx_line($lines, 1), 'url' => plx_line($lines, 2),
                  'author' => plx_line($lines, 0), 'srcIma' => plx_line($lines, 17), 'txt' => $file,
                  'describe' => mb_substr($comment, 0, 35, 'UTF-8'),
                  'idP' => substr($m[1], 0, 4), 'key' => strtolower(normaliza(trim(plx_line($lines, 1))))];
    }
    plx_unlock($lock);
    usort($all, function ($a, $b) { $c = strcmp($a['key'], $b['key']); return $c !== 0 ? $c : strcmp($a['txt'], $b['txt']); });
    $reply = [];
    foreach ($all as $i => $e)
        $reply[] = ['i' => $i, 'word' => $e['word'], 'url' => $e['url'], 'author' => $e['author'],
                    'srcIma' => $e['srcIma'], 'txt' => $e['txt'], 'describe' => $e['describe'], 'idP' => $e['idP']];
    plx_json($reply);
} elseif ($action === 'deleteItem') {
    $author = trim(plx_post('author'));
    $item = plx_whole(plx_post('item'), 1);
    if (plx_valid_login($author) && $item !== null && ($author === $me || plx_is_teacher($me))) {
        $lock = plx_lock(__DIR__ . '/../plexonWorkFiles', true);
        $deleted = plx_delete_event($author, $item - 1, true);
        plx_unlock($lock);
        if (!$deleted) {
            plx_refuse_if_full();
            http_response_code(500);
        }
    }
} elseif ($action === 'getDataUser') {
    $author = trim(plx_post('author'));
    if (plx_valid_login($author) && ($author === $me || plx_is_teacher($me))) {
        $known = plx_user_exists($author);
        plx_json(['type' => $known ? dameValor($author, 'TIP') : null,
                  'userName' => $known ? dameValor($author, 'NOM') : null,
                  'course' => $known ? dameValor($author, 'CUR') : null,
                  'group' => $known ? dameValor($author, 'GRU') : null]);
    }
} elseif ($action === 'dele') {
    $indi = plx_whole(plx_post('indi'), 1);
    if ($indi !== null && plx_valid_login($me)) {
        $lock = plx_lock(__DIR__ . '/../plexonWorkFiles', true);
        $deleted = plx_delete_event($me, $indi - 1, false);
        plx_unlock($lock);
        if (!$deleted) {
            plx_refuse_if_full();
            http_response_code(500);
        }
    }
} elseif ($queryAction === 'saveItem') {
    $indi = isset($_GET['indi']) && is_string($_GET['indi']) ? plx_whole($_GET['indi'], 0) : null;
    if ($indi === null || !plx_valid_login($me)) {
        plx_text(PLX_BAD_PHOTO_TEXT);
        exit;
    }
    $title = plx_field('titulo', PLX_TITLE_CHARS);
    $link = plx_field('url1', PLX_LINK_CHARS);
    $comment = plx_field('comenta', PLX_COMMENT_CHARS);
    $year = plx_part('anoI', '/^-?[0-9]{1,6}$/');
    if ($title === null || $title === '' || $link === null || $comment === null || $year === '') {
        http_response_code(400);
        plx_text(PLX_NOT_CREATED_TEXT);
        exit;
    }
    // A link is only ever a web address: another scheme would run in the reader's page.
    if ($link !== '' && preg_match('#^https?://[^\s"<>]+$#i', $link) !== 1) $link = '';
    $two = '/^[0-9]{1,2}$/';
    $start = [$year, plx_part('mesI', $two), plx_part('diaI', $two), plx_part('horaI', $two),
              plx_part('minutoI', $two), plx_part('segundoI', $two)];
    $end = [plx_part('anoF', '/^-?[0-9]{1,6}$/'), plx_part('mesF', $two), plx_part('diaF', $two),
            plx_part('horaF', $two), plx_part('minutoF', $two), plx_part('segundoF', $two)];
    $marker = plx_post('bc');
    if (!in_array($marker, ['red', 'green', 'blue', 'none'], true)) $marker = 'red';
    $colour = plx_part('cor', '/^#[0-9a-fA-F]{6}$/');
    if ($colour === '') $colour = '#ff2600';
    $width = plx_whole(plx_post('ancho'), 0);
    $width = $width === null ? 75 : max(20, min(1000, $width));

    $lock = plx_lock(__DIR__ . '/../plexonWorkFiles', true);
    if ($indi === 0) {
        $n = 0;
        while (is_file($datos_directory . $me . '_' . $n . '.txt')) $n++;
    } else {
        $n = $indi - 1;
    }
    $id = $me . '_' . $n;
    $old = plx_read_lines($datos_directory . $id . '.txt');
    // A new event, or one at an index where she has none: refused once the timeline holds its
    // most events (three fewer than the author's limit, as the entry page counts), or once the
    // user holds her share of them. An edit of one of hers is held to her share of the data file.
    if ($old === null && !plx_fair_share(plx_listed_users(), plx_held(), $me, 1, PLX_MAX_EVENTS - 3)) {
        plx_unlock($lock);
        plx_refuse(PLX_SHARE_FULL_TEXT);
        exit;
    }
    $oldImage = $old !== null ? trim(plx_line($old, 17)) : '';
    $image = $oldImage;
    $picture = null;
    $upload = plx_check_upload('imaxen', PLX_PICTURE_BYTES, [IMAGETYPE_JPEG, IMAGETYPE_GIF, IMAGETYPE_PNG]);
    if (isset($upload['tmp'])) {
        $declared = isset($_FILES['imaxen']['type']) ? (string) $_FILES['imaxen']['type'] : '';
        if (in_array($declared, ['image/jpeg', 'image/pjpeg', 'image/gif', 'image/png', 'image/x-png'], true)) {
            $kind = $upload['image'];
            $picture = $kind === IMAGETYPE_JPEG ? @imagecreatefromjpeg($upload['tmp'])
                : ($kind === IMAGETYPE_GIF ? @imagecreatefromgif($upload['tmp']) : @imagecreatefrompng($upload['tmp']));
        }
        plx_drop_upload($upload);
        if (!$picture) {
            plx_unlock($lock);
            plx_text(PLX_BAD_PHOTO_TEXT);
            exit;
        }
        $extension = $kind === IMAGETYPE_JPEG ? '.jpg' : ($kind === IMAGETYPE_GIF ? '.gif' : '.png');
        $image = plx_new_picture_name($extension);
    } elseif ($upload['error'] !== 'none') {
        plx_unlock($lock);
        plx_text(PLX_BAD_PHOTO_TEXT);
        exit;
    }

    $lines = array_merge([$me, $title, $link], $start, [$marker], $end, [$colour, $image, (string) $width]);
    $text = implode("\n", $lines) . "\n" . $comment;
    $doc = plx_load_data();
    $before = 0;
    foreach ($doc->getElementsByTagName('event') as $kept)
        if ($kept->getAttribute('id') === $id) $before += strlen($doc->saveXML($kept));
    plx_remove_event($doc, $id);
    $event = $doc->createElement('event');
    $onlyYear = $start[1] === '' && $start[2] === '';
    $event->setAttribute('start', plx_date_text($start[0], $start[1], $start[2], $start[3], $start[4], $start[5], $onlyYear));
    if ($end[0] !== '') {
        $event->setAttribute('durationEvent', $marker === 'none' ? 'true' : 'false');
        $event->setAttribute('end', plx_date_text($end[0], $end[1], $end[2], $end[3], $end[4], $end[5], $onlyYear));
    }
    $event->setAttribute('id', $id);
    $event->setAttribute('autor', $me);
    // The title and the comment are stored as the pupil typed them: the widget shows both as
    // text (the comment with its line breaks).
    $event->setAttribute('title', $title);
    if ($marker !== 'none') $event->setAttribute('icon', 'images/' . $marker . '-circle.png');
    if ($image !== '') $event->setAttribute('image', 'img/original/' . $image);
    if ($link !== '') $event->setAttribute('link', $link);
    if ($end[0] !== '') $event->setAttribute('color', $colour);
    if ($comment !== '') $event->appendChild($doc->createTextNode($comment));
    // The data file is shared out as the events are: a change that makes the user's events
    // larger fits in her share of it.
    $bytes = strlen($doc->saveXML($event));
    $fits = $bytes <= $before || plx_fair_share(plx_listed_users(), plx_held($doc), $me, $bytes, PLX_DATA_FILE_BYTES);
    $doc->documentElement->appendChild($event);
    $xml = $doc->saveXML();
    // Refused, nothing of hers changes: the pictures are written only once the event fits.
    if (!$fits || $xml === false || strlen($xml) > PLX_DATA_FILE_BYTES) {
        if ($picture) imagedestroy($picture);
        plx_unlock($lock);
        plx_refuse(PLX_SHARE_FULL_TEXT);
        exit;
    }
    // A picture of an earlier name is judged while this event still names it.
    if ($picture && plx_old_picture($oldImage)) plx_held_pictures();
    // Not stored, she is told so (a full disk as such) and what the event was before stays: its
    // text, its entry and, but for a picture of the same name, its pictures.
    $notStored = function () use ($lock) {
        plx_unlock($lock);
        plx_refuse_if_full(PLX_DISK_FULL_TEXT);
        http_response_code(500);
        plx_text(PLX_NOT_CREATED_TEXT);
        exit;
    };
    if ($picture) {
        $written = plx_write_picture($picture, $kind, $width, $orig_directory . $image)
            && plx_write_picture($picture, $kind, 200, $thumb_directory . $image);
        imagedestroy($picture);
        if (!$written) {
            if ($image !== $oldImage) plx_remove_pictures($image, $id);
            $notStored();
        }
    }
    if (!plx_write_event($id, $text)) {
        if ($picture && $image !== $oldImage) plx_remove_pictures($image, $id);
        $notStored();
    }
    if (!plx_save_xml($doc, $xml_file)) {
        $why = plx_write_failure();
        if ($old === null) plx_remove_file($datos_directory . $id . '.txt', $datos_directory);
        else plx_write_event($id, implode("", $old));
        if ($picture && $image !== $oldImage) plx_remove_pictures($image, $id);
        plx_write_failure($why);
        $notStored();
    }
    // The new picture replaces the one the event showed, which goes.
    if ($picture && $oldImage !== $image) plx_remove_pictures($oldImage, $id);
    plx_unlock($lock);
    // The timeline opens on the event she saved.
    header('Location: ../index.php?event=' . rawurlencode($id));
}

// The title of the user's event num - 1 (empty for 0 or an event he does not have); the other
// fields of the event into the globals the entry page writes.
function dameTitulo($num, $user)
{
    global $datos_directory, $url, $gAnoI, $gMesI, $gDiaI, $gHoraI, $gMinutoI, $gSegundoI, $corBoton,
        $gAnoF, $gMesF, $gDiaF, $gHoraF, $gMinutoF, $gSegundoF, $corlinea, $nomeThumb, $ancho, $textoCom;
    $url = $gAnoI = $gMesI = $gDiaI = $gHoraI = $gMinutoI = $gSegundoI = '';
    $gAnoF = $gMesF = $gDiaF = $gHoraF = $gMinutoF = $gSegundoF = $nomeThumb = $textoCom = '';
    $corBoton = 'red';
    $corlinea = '#ff2600';
    $ancho = 75;
    $num = (int) $num;
    if ($num <= 0 || !plx_valid_login($user)) return '';
    $lines = plx_read_lines($datos_directory . $user . '_' . ($num - 1) . '.txt');
    if ($lines === null) return '';
    $url = trim(plx_line($lines, 2));
    list($gAnoI, $gMesI, $gDiaI, $gHoraI, $gMinutoI, $gSegundoI) = array_map('trim', array_slice(array_pad($lines, 19, ''), 3, 6));
    $corBoton = trim(plx_line($lines, 9));
    list($gAnoF, $gMesF, $gDiaF, $gHoraF, $gMinutoF, $gSegundoF) = array_map('trim', array_slice(array_pad($lines, 19, ''), 10, 6));
    $corlinea = trim(plx_line($lines, 16));
    $nomeThumb = trim(plx_line($lines, 17));
    $ancho = trim(plx_line($lines, 18));
    $textoCom = plx_comment($lines);
    return plx_line($lines, 1);
}
closedir($dir_handle);
?>
