<?php
{{COMMENT_LINES}}
// What every page and script of the poster site shares: the login, the one rule that says who
// may open which board, the board folder check, the stored texts through an allow-list and one
// lock per change of a board.
if (isset($_SERVER['SCRIPT_FILENAME']) && realpath((string) $_SERVER['SCRIPT_FILENAME']) === __FILE__) {
    http_response_code(404);
    exit;
}
require_once __DIR__ . '/plexonGuard.php';
plx_start_session();
// The show page's script asks without a login; every other script makes the user log in.
$slogin_noauthpage = defined('POSTER_PUBLIC') ? 1 : 0;
$slogin_pagetitle = '';
require_once __DIR__ . '/para.php';
require_once __DIR__ . '/cfg2.php';
// The users site's copy: where the login endpoint finds it too (profUname is where it lies from
// the site folder; in a class desktop's library it is the desktop's). prof2 only says that the
// site is inside a desktop, and is no part of the path.
require_once __DIR__ . '/../' . profUname . uName . '/' . uName . '_lib.php';
// Lock times, change times and the server clock in one zone.
date_default_timezone_set({{TIME_ZONE}});

// The pages read object ids from three digits.
define('POSTER_MAX_ID', 999);
// The largest drawing, as the data URL the page sends.
define('POSTER_MAX_DRAWING', 4 * 1048576);
define('POSTER_MAX_TEXT', 100000);

function poster_user()
{
    return isset($GLOBALS['slogin_Username']) && is_string($GLOBALS['slogin_Username'])
        ? trim($GLOBALS['slogin_Username']) : '';
}

function poster_is_teacher()
{
    $user = poster_user();
    if ($user === '') return false;
    $type = plx_user_type($user);
    return $type === 'profe' || $type === 'admin';
}

// The server's clock, in seconds: on a test server the clock its environment names, as the
// logins read it (plx_login_now), so that edit times can be tested without waiting.
function poster_time()
{
    return function_exists('plx_login_now') ? plx_login_now() : time();
}

function poster_now()
{
    return date('d-m-Y H:i:s', poster_time());
}

function poster_work_folder()
{
    return __DIR__ . '/../' . folderWork;
}

function poster_folder_list()
{
    return plx_load_xml(poster_work_folder() . 'foldersWork.xml');
}

// The board access rule: a teacher opens every listed board, a pupil the boards listed with his
// or her name; the one board of a shared poster is everybody's the site lets in, whether or not
// the folder list named her when the poster was published (a pupil who joined the class since).
function poster_may_open($folderName, $doc = null)
{
    $user = poster_user();
    if ($user === '') return false;
    $doc = $doc ?? poster_folder_list();
    if ($doc === null) return false;
    $listed = false;
    $own = false;
    foreach ($doc->getElementsByTagName('folder') as $folder) {
        if (trim(plx_child_text($folder, 'folderName')) !== $folderName) continue;
        $listed = true;
        if (trim(plx_child_text($folder, 'folderUsu')) === $user) $own = true;
    }
    if (!$listed) return false;
    if ($own || poster_is_teacher()) return true;
    return postertype === '0' && $folderName === '../' . folderWork . posterfolder;
}

// A board folder's last name component as the pages send it.
function poster_valid_board_name($name)
{
    return is_string($name) && $name !== '.' && $name !== '..'
        && preg_match('/^[A-Za-z0-9_.@-]{1,64}$/', $name) === 1;
}

// The board folder that folderG names, when the user may open it; else null. A board the user
// may not open yet may be hers still to make (a pupil who joined since): the boards' upkeep runs
// first, so that whatever page or store she reaches first finds it.
function poster_board($folderG)
{
    if (!poster_valid_board_name($folderG)) return null;
    if (!poster_may_open('../' . folderWork . $folderG)) {
        if (poster_user() === '') return null;
        poster_boards_upkeep();
        if (!poster_may_open('../' . folderWork . $folderG)) return null;
    }
    $real = realpath(poster_work_folder() . $folderG);
    return $real !== false && is_dir($real) ? $real : null;
}

// The board folder that a "path" names: exactly a listed folderName, open to everyone (the show
// page is public).
function poster_board_of_path($path)
{
    if (!is_string($path) || strpos($path, '../' . folderWork) !== 0) return null;
    $name = substr($path, strlen('../' . folderWork));
    if (!poster_valid_board_name($name)) return null;
    $doc = poster_folder_list();
    if ($doc === null) return null;
    foreach ($doc->getElementsByTagName('folder') as $folder)
        if (trim(plx_child_text($folder, 'folderName')) === $path) {
            $real = realpath(poster_work_folder() . $name);
            return $real !== false && is_dir($real) ? $real : null;
        }
    return null;
}

// ---- board objects ----

function poster_objects($board)
{
    return plx_load_xml($board . '/objects.xml');
}

// Writes the board's list, unless the change leaves the acting user holding more of the board
// than she held and more than her share: whatever the change is (a new object, a text edited
// longer, another's object that her save makes hers, a background she sets), it counts against
// the one share. False when nothing was written; poster_save_refusal() then says why.
function poster_save($doc, $board)
{
    $GLOBALS['poster_save_refusal'] = '';
    $user = poster_user();
    $after = $user === '' ? 0 : poster_user_bytes($doc, $board, $user);
    if ($after > poster_user_share()) {
        $stored = poster_objects($board);
        if ($stored === null || $after > poster_user_bytes($stored, $board, $user)) {
            $GLOBALS['poster_save_refusal'] = 'share';
            return false;
        }
    }
    if (plx_save_xml($doc, $board . '/objects.xml')) return true;
    $GLOBALS['poster_save_refusal'] = 'failed';
    return false;
}

// Why the last poster_save wrote nothing: "share" (the acting user's share of the board is
// full) or "failed" (the list could not be written).
function poster_save_refusal()
{
    return ($GLOBALS['poster_save_refusal'] ?? '') ?: 'failed';
}

// A refusal as the page tells it, in its language: "type" (a kind of file not allowed), "size"
// (a file larger than allowed), "large" (a text, drawing or embed longer than one object holds),
// "share" (the user's share of the board is full), "full" (the board holds its most objects),
// "embed" (a code not accepted) or "failed" (not stored); "failed" for a disk with no room is
// "disk", answered 507.
function poster_refuse($reason)
{
    if ($reason === 'failed') plx_refuse_if_full();
    plx_refuse(['refused' => $reason]);
    exit;
}

function poster_all($doc)
{
    $all = [];
    foreach ($doc->getElementsByTagName('obj') as $obj) $all[] = $obj;
    return $all;
}

// The board's background record, known by its kind wherever it lies. A board that lost it (an
// earlier removal took it) gets the first list's one back at the front, for whoever saves next.
function poster_background(DOMDocument $doc)
{
    foreach (poster_all($doc) as $obj)
        if (trim(poster_field($obj, 'type')) === 'back') return $obj;
    $back = $doc->createElement('obj');
    $seed = ['id' => '0', 'type' => 'back', 'isOpen' => 'N', 'dtOpen' => '-', 'usrOpen' => '-', 'usr' => '',
             'coment' => '-', 'alt' => '-', 'innerHtml' => '-', 'link' => '-', 'css' => '',
             'dt' => '01-01-2001 01:00:00'];
    foreach ($seed as $name => $value) plx_add_child($doc, $back, $name, $value);
    $doc->documentElement->insertBefore($back, $doc->documentElement->firstChild);
    return $back;
}

// The board's objects, its background aside, in the order they were made.
function poster_items(DOMDocument $doc)
{
    $items = [];
    foreach (poster_all($doc) as $obj) if (trim(poster_field($obj, 'type')) !== 'back') $items[] = $obj;
    return $items;
}

// Who made an object: its maker as stored, or for an object stored before makers were, the last
// user who saved it.
function poster_maker(DOMElement $obj)
{
    $maker = trim(poster_field($obj, 'autor'));
    return $maker !== '' ? $maker : trim(poster_field($obj, 'usr'));
}

function poster_field(DOMElement $obj, $name)
{
    return plx_child_text($obj, $name);
}

function poster_set(DOMElement $obj, $name, $value)
{
    foreach ($obj->childNodes as $child)
        if ($child instanceof DOMElement && $child->tagName === $name) {
            while ($child->firstChild !== null) $child->removeChild($child->firstChild);
            $child->appendChild($obj->ownerDocument->createTextNode($value));
            return;
        }
    plx_add_child($obj->ownerDocument, $obj, $name, $value);
}

// The object whose id equals numId as text, or, with $leading, the whole number of numId's
// leading digits (the pages also send whole element ids such as "012_Text").
function poster_find($doc, $numId, $leading = false)
{
    if (!is_string($numId)) return null;
    if ($leading) {
        if (!preg_match('/^(\d+)/', $numId, $m)) return null;
        $numId = (string) (int) $m[1];
    }
    $found = null;
    foreach (poster_all($doc) as $obj)
        if (trim(poster_field($obj, 'id')) === $numId) $found = $obj;
    return $found;
}

// ---- edit locks ----

// Who holds an object's edit lock (or the background's): the login that took it, while it is
// within the editor's edit time (editTime seconds) of when she first took it; '' when it is free,
// past that time or unreadable. The server decides this itself, so that no page can keep a lock
// for ever by taking it again, nor take it from its holder.
function poster_lock_holder(DOMElement $obj)
{
    $holder = trim(poster_field($obj, 'usrOpen'));
    if (trim(poster_field($obj, 'isOpen')) !== 'Y' || $holder === '' || $holder === '-') return '';
    $taken = DateTime::createFromFormat('!d-m-Y H:i:s', trim(poster_field($obj, 'dtOpen')));
    if ($taken === false) return '';
    // A time ahead of the clock (the clock set back) holds no longer than one behind it.
    return abs(poster_time() - $taken->getTimestamp()) <= (int) editTime ? $holder : '';
}

// Whether the acting user may break another's lock of $obj: a teacher always, and the maker of
// an object (the background is no pupil's), so that no classmate keeps either from an object.
function poster_may_break_lock(DOMElement $obj)
{
    if (poster_is_teacher()) return true;
    return trim(poster_field($obj, 'type')) !== 'back' && poster_maker($obj) === poster_user();
}

// The login of another user who holds the lock of $obj; '' when the acting user may take it,
// change the object or let the lock go (free, past its time, her own, or one she may break).
function poster_lock_of_another(DOMElement $obj)
{
    $holder = poster_lock_holder($obj);
    return $holder === poster_user() || ($holder !== '' && poster_may_break_lock($obj)) ? '' : $holder;
}

// A time the lock fields hold (d-m-Y H:i:s) in seconds; null when there is none.
function poster_stamp($text)
{
    $at = DateTime::createFromFormat('!d-m-Y H:i:s', trim((string) $text));
    return $at === false ? null : $at->getTimestamp();
}

// When the acting user's last hold of $obj ended (she let it go, or its edit time ran out), if
// she was the last to hold it; null otherwise, or while she still holds it.
function poster_hold_end(DOMElement $obj)
{
    $user = poster_user();
    $taken = poster_stamp(poster_field($obj, 'dtOpen'));
    if (trim(poster_field($obj, 'isOpen')) === 'Y' && trim(poster_field($obj, 'usrOpen')) === $user && $taken !== null)
        return poster_lock_holder($obj) === $user ? null : $taken + (int) editTime;
    if (trim(poster_field($obj, 'isOpen')) === 'Y' && trim(poster_field($obj, 'usrOpen')) !== '-') return null;
    return trim(poster_field($obj, 'usrDone')) === $user ? poster_stamp(poster_field($obj, 'dtDone')) : null;
}

// The classmate whose turn it is to take $obj before the acting user takes it again; '' when
// there is none. Letting a lock go and taking it again at once would keep everybody else out
// for good, each take starting its time anew: so a classmate who asked for the object (and was
// refused) during the acting user's hold or since has it to herself for the edit time after
// that hold ended. Where nobody asked, the holder takes it again at once; the maker and a
// teacher, who break any lock, are never held back.
function poster_turn_of_another(DOMElement $obj)
{
    $waiter = trim(poster_field($obj, 'usrWait'));
    if ($waiter === '' || $waiter === '-' || $waiter === poster_user() || poster_may_break_lock($obj)) return '';
    $ended = poster_hold_end($obj);
    $asked = poster_stamp(poster_field($obj, 'dtWait'));
    if ($ended === null || $asked === null || $asked < $ended - (int) editTime) return '';
    return abs(poster_time() - $ended) < (int) editTime ? $waiter : '';
}

// Takes the lock of $obj for the acting user; false, changing nothing but noting her as waiting
// for it (poster_turn_of_another), while another holds it, or while it is another's turn.
// Her own lock taken again keeps the time she first took it, past its edit time too: it ends
// then whatever she does, and only a lock let go starts anew.
function poster_take_lock(DOMElement $obj)
{
    if (poster_lock_of_another($obj) !== '') {
        poster_set($obj, 'usrWait', poster_user());
        poster_set($obj, 'dtWait', poster_now());
        $GLOBALS['poster_waiting'] = true;
        return false;
    }
    $own = trim(poster_field($obj, 'isOpen')) === 'Y' && trim(poster_field($obj, 'usrOpen')) === poster_user()
        && poster_stamp(poster_field($obj, 'dtOpen')) !== null;
    if ($own) return true;
    if (poster_turn_of_another($obj) !== '') return false;
    poster_lock_fields($obj, true);
    if (trim(poster_field($obj, 'usrWait')) === poster_user()) poster_set($obj, 'usrWait', '-');
    return true;
}

// Lets the lock of $obj go, unless another holds it (then nothing changes); false then.
function poster_release_lock(DOMElement $obj)
{
    if (poster_lock_of_another($obj) !== '') return false;
    poster_lock_fields($obj, false);
    return true;
}

// An object's edit lock (or the background's) as the acting user meets it: one she holds herself
// (a browser of hers that ended while she edited) never keeps her out, so it reads as free to
// her, and so do one past its time and one she may break; another's names its holder as the
// users site names her (by her login where it gives no name).
function poster_lock_state($obj)
{
    if ($obj === null) return ['isOpen' => '', 'usrOpen' => '', 'dtOpen' => '', 'nameOpen' => ''];
    $holder = poster_lock_of_another($obj);
    $turn = $holder === '' ? poster_turn_of_another($obj) : '';
    if ($holder === '' && $turn === '') return ['isOpen' => 'N', 'usrOpen' => '-', 'dtOpen' => '-', 'nameOpen' => ''];
    $who = $holder !== '' ? $holder : $turn;
    $name = function_exists('dameValor') ? trim((string) dameValor($who, 'NOM')) : '';
    // Another's turn holds the object as a lock would, from when the acting user's hold ended.
    $since = $holder !== '' ? poster_field($obj, 'dtOpen') : date('d-m-Y H:i:s', poster_hold_end($obj));
    return ['isOpen' => 'Y', 'usrOpen' => $who, 'dtOpen' => $since, 'nameOpen' => $name !== '' ? $name : $who]
        + ($turn !== '' ? ['turn' => 'Y'] : []);
}

// Ends a request that would change what another's lock holds: refused, with the lock's state (who
// holds it), after the board's lock is let go.
function poster_refuse_locked(DOMElement $obj, $boardLock, $board = null)
{
    $state = poster_lock_state($obj);
    // A take refused notes who waits for the object; the refusal stands if that note is lost.
    if ($board !== null && !empty($GLOBALS['poster_waiting'])) plx_save_xml($obj->ownerDocument, $board . '/objects.xml');
    plx_unlock($boardLock);
    plx_refuse(['refused' => 'lock'] + $state);
    exit;
}

// $noted false: whose hold ends is not kept (a removed user's, who leaves no name behind).
function poster_lock_fields(DOMElement $obj, $open, $noted = true)
{
    // Whose hold ends, and when (at its edit time if it ran out before), for whose turn is next.
    $holder = trim(poster_field($obj, 'usrOpen'));
    $taken = poster_stamp(poster_field($obj, 'dtOpen'));
    if (!$open && $noted && trim(poster_field($obj, 'isOpen')) === 'Y' && $holder !== '' && $holder !== '-' && $taken !== null) {
        poster_set($obj, 'usrDone', $holder);
        poster_set($obj, 'dtDone', date('d-m-Y H:i:s', min(poster_time(), $taken + (int) editTime)));
    }
    poster_set($obj, 'isOpen', $open ? 'Y' : 'N');
    poster_set($obj, 'dtOpen', $open ? poster_now() : '-');
    poster_set($obj, 'usrOpen', $open ? poster_user() : '-');
}

// Appends an object of the acting user with the next id (poster_next_id); null when it has none.
// It goes where it covers no other object (poster_place), unless $where is false (a drawing,
// stored where it was drawn).
function poster_append($doc, $board, $type, $coment, $alt, $innerHtml, $link, $css, $where = true)
{
    $id = poster_next_id($doc, $board);
    if ($id === null) return null;
    $obj = $doc->createElement('obj');
    $doc->documentElement->appendChild($obj);
    $values = ['id' => (string) $id, 'type' => $type, 'isOpen' => 'N', 'dtOpen' => '-',
               'usrOpen' => '-', 'usr' => poster_user(), 'coment' => $coment, 'alt' => $alt,
               'innerHtml' => $innerHtml, 'link' => $link, 'css' => $css, 'dt' => poster_now(),
               'autor' => poster_user()];
    foreach ($values as $name => $value) plx_add_child($doc, $obj, $name, $value);
    if ($where) poster_place($doc, $board, $obj);
    return $obj;
}

// ---- where a new object goes ----

// An object's css entries, name => value.
function poster_css_values($css)
{
    $values = [];
    foreach (explode('|', (string) $css) as $entry) {
        $pair = explode(':', $entry, 2);
        if (count($pair) === 2) $values[strtolower(trim($pair[0]))] = trim($pair[1]);
    }
    return $values;
}

// The size the page shows an object at when its css gives none: its picture's (the shown copy,
// or the drawing), a sound's or video's button, an embed's frame, a text of one line.
function poster_shown_size(DOMElement $obj, $board)
{
    $type = trim(poster_field($obj, 'type'));
    $inner = poster_field($obj, 'innerHtml');
    if ($type === 'Image' && preg_match('#^data:image/png;base64,([A-Za-z0-9+/]{32})#', $inner, $m)) {
        $head = base64_decode($m[1]);
        return [unpack('N', substr($head, 16, 4))[1], unpack('N', substr($head, 20, 4))[1]];
    }
    if ($type === 'Image') {
        $files = poster_object_files($obj, $board);
        $size = $files ? @getimagesize($files[0]) : false;
        return $size ? [$size[0], $size[1]] : [200, 150];
    }
    if ($type === 'Audio' || $type === 'Video') return [26, 26];
    if ($type === 'Embed') {
        $code = poster_decode_embed($inner);
        $width = preg_match('/\swidth="?(\d{1,4})/', $code, $w) ? (int) $w[1] : 300;
        $height = preg_match('/\sheight="?(\d{1,4})/', $code, $h) ? (int) $h[1] : 150;
        return [$width, $height];
    }
    return [200, 30];
}

// An object's box on the board, [left, top, width, height] in pixels: its place and size as its
// css gives them, else where and as large as the page shows it; padding and border included.
function poster_box(DOMElement $obj, $board)
{
    $css = poster_css_values(poster_field($obj, 'css'));
    $px = function ($name, $default) use ($css) {
        return isset($css[$name]) && preg_match('/^(-?\d+(?:\.\d+)?)px$/', $css[$name], $m) ? (float) $m[1] : $default;
    };
    $type = trim(poster_field($obj, 'type'));
    [$width, $height] = poster_shown_size($obj, $board);
    $padding = $px('padding', $type === 'Text' ? 4 : ($type === 'Embed' ? 5 : ($type === 'Image' ? 0 : 2)));
    $edge = 2 * ($padding + $px('border-width', $type === 'Embed' ? 2 : 0));
    $kept = $type === 'Embed' || $type === 'Audio' || $type === 'Video' ? 10 : 0;
    return [$px('left', $kept), $px('top', $kept), $px('width', $width) + $edge, $px('height', $height) + $edge];
}

function poster_overlaps(array $a, array $b)
{
    return $a[0] < $b[0] + $b[2] && $b[0] < $a[0] + $a[2] && $a[1] < $b[1] + $b[3] && $b[1] < $a[1] + $a[3];
}

// Places a new object where it covers no other: at (100, 100) on an empty board, else the first
// place, row by row from the top left, beside or below the objects there, where it fits the board
// and leaves room for the handles the page puts above and left of a selected object; on a board
// with no such place (or too many objects to look through), a step down and right of the newest.
function poster_place(DOMDocument $doc, $board, DOMElement $obj)
{
    $gap = 10;
    $boardWidth = defined('boardWidth') ? max(100, (int) boardWidth) : 800;
    $boardHeight = defined('boardHeight') ? max(100, (int) boardHeight) : 400;
    $boxes = [];
    foreach (poster_items($doc) as $other) if ($other !== $obj) $boxes[] = poster_box($other, $board);
    [, , $width, $height] = poster_box($obj, $board);
    $xs = [100];
    $ys = [100];
    foreach ($boxes as $box) {
        if ($box[0] + $box[2] + $gap >= 20) $xs[] = $box[0] + $box[2] + $gap;
        if ($box[1] + $box[3] + $gap >= 45) $ys[] = $box[1] + $box[3] + $gap;
    }
    $xs = array_unique($xs);
    $ys = array_unique($ys);
    sort($xs);
    sort($ys);
    $place = null;
    $budget = 200000;
    foreach ($ys as $y) {
        if ($place !== null || $y + $height > $boardHeight || $budget <= 0) break;
        foreach ($xs as $x) {
            if ($x + $width > $boardWidth) break;
            $free = true;
            foreach ($boxes as $box) {
                --$budget;
                if (poster_overlaps([$x, $y, $width, $height], $box)) {
                    $free = false;
                    break;
                }
            }
            if ($free) {
                $place = [$x, $y];
                break;
            }
        }
    }
    if ($place === null) {
        $last = $boxes ? end($boxes) : [0, 0, 0, 0];
        $place = [fmod($last[0] + 30, max(30, $boardWidth - $width)), fmod($last[1] + 30, max(30, $boardHeight - $height))];
    }
    $css = 'left:' . round($place[0]) . 'px|top:' . round($place[1]) . 'px|';
    foreach (poster_css_values(poster_field($obj, 'css')) as $name => $value)
        if ($name !== 'left' && $name !== 'top') $css .= $name . ':' . $value . '|';
    poster_set($obj, 'css', $css);
}

// ---- what one user keeps on a board ----

// One user's share of a board, in bytes: room for many pictures, sounds and drawings, and always
// for a background and a file of the largest size the author allows, whatever she set.
function poster_user_share()
{
    return max(40 * 1048576, (int) sizeMaxBack + (int) sizeMaxMedia);
}

// The stored files of this board that an object names: its picture (shown and original), its
// sound or video, or the background's picture. Real paths.
function poster_object_files(DOMElement $obj, $board)
{
    $files = [];
    $named = function ($address, $subs) use ($board, &$files) {
        $name = basename(str_replace('\\', '/', $address));
        foreach ($subs as $sub) {
            $real = plx_confined_path($name, [$board . '/' . $sub]);
            if ($real !== null) $files[] = $real;
        }
    };
    $inner = poster_field($obj, 'innerHtml');
    $type = poster_field($obj, 'type');
    if ($type === 'Image' && strpos($inner, '/img/thumbs/') !== false) $named($inner, ['img/thumbs', 'img/original']);
    elseif (($type === 'Audio' || $type === 'Video') && strpos($inner, '/media/') !== false) $named($inner, ['media']);
    elseif (preg_match('#background-image:url\(([^)]*/back/[^)]*)\)#', poster_field($obj, 'css'), $m)) $named($m[1], ['back']);
    return $files;
}

// The stored files of the board that its objects (the background included) name, as real paths.
function poster_named_files(DOMDocument $doc, $board)
{
    $named = [];
    foreach (poster_all($doc) as $obj)
        foreach (poster_object_files($obj, $board) as $file) $named[$file] = true;
    return $named;
}

// After objects left the board (their document saved): the files they named that no object
// left names any more. A file that two objects show stays as long as one of them does.
function poster_unlink_unnamed(DOMDocument $doc, $board, array $files)
{
    $named = poster_named_files($doc, $board);
    foreach (array_unique($files) as $file) if (!isset($named[$file])) @unlink($file);
}

// Whether a new object of the acting user may show the stored file $real: not while an object
// that is not hers alone (made and last saved by her) shows it, since deleting her object would
// take that file from its holder.
function poster_file_is_free(DOMDocument $doc, $board, $real)
{
    $user = poster_user();
    foreach (poster_all($doc) as $obj)
        if (in_array($real, poster_object_files($obj, $board), true)
            && (poster_maker($obj) !== $user || trim(poster_field($obj, 'usr')) !== $user)) return false;
    return true;
}

// The bytes the user's objects of the board hold: the files they name (each once) and each
// object as the board's list stores it, its texts escaped as they are written there (a "|" of a
// text is ten bytes of the file). $skip: an object left out (the background replaced).
function poster_user_bytes(DOMDocument $doc, $board, $user, $skip = null)
{
    $files = [];
    $bytes = 0;
    foreach (poster_all($doc) as $obj) {
        if ($obj === $skip || trim(poster_field($obj, 'usr')) !== $user) continue;
        $bytes += strlen($doc->saveXML($obj));
        foreach (poster_object_files($obj, $board) as $file) $files[$file] = true;
    }
    foreach (array_keys($files) as $file) $bytes += (int) @filesize($file);
    return $bytes;
}

// The bytes a text takes in the board's list, escaped as the list stores it.
function poster_stored_bytes($text)
{
    return strlen(htmlspecialchars($text, ENT_XML1 | ENT_NOQUOTES, 'UTF-8'));
}

// Whether $bytes more of the acting user fit in her share of the board (under the board's lock).
function poster_has_room(DOMDocument $doc, $board, $bytes, $skip = null)
{
    return poster_user_bytes($doc, $board, poster_user(), $skip) + $bytes <= poster_user_share();
}

// The logins that may add to a board: those its entries in the folder list name and every
// teacher (who opens every board); the class desktop's one shared board is everybody's.
function poster_board_users($board)
{
    $listed = plx_listed_users();
    if (prof2 === '../' && postertype === '0' && basename($board) === posterfolder) return $listed;
    $users = [];
    $list = poster_folder_list();
    if ($list !== null)
        foreach ($list->getElementsByTagName('folder') as $folder)
            if (trim(plx_child_text($folder, 'folderName')) === '../' . folderWork . basename($board))
                $users[trim(plx_child_text($folder, 'folderUsu'))] = true;
    foreach ($listed as $login)
        if (in_array(plx_user_type($login), ['profe', 'admin'], true)) $users[$login] = true;
    return array_map('strval', array_keys($users));
}

// The id of the acting user's next object on the board; null when she holds her share of the
// board's POSTER_MAX_ID objects (even shares of the board's users, plx_fair_share) or no id is
// free. Ids go up as the pages expect; past the last one, the lowest that a deletion freed.
function poster_next_id(DOMDocument $doc, $board)
{
    $held = [];
    $ids = [];
    foreach (poster_items($doc) as $obj) {
        $user = trim(poster_field($obj, 'usr'));
        $held[$user] = ($held[$user] ?? 0) + 1;
        $ids[(int) poster_field($obj, 'id')] = true;
    }
    if (!plx_fair_share(poster_board_users($board), $held, poster_user(), 1, POSTER_MAX_ID)) return null;
    $max = $ids ? max(array_keys($ids)) : 0;
    if ($max < POSTER_MAX_ID) return $max + 1;
    for ($id = 1; $id <= POSTER_MAX_ID; ++$id) if (!isset($ids[$id])) return $id;
    return null;
}

// Why poster_next_id gave the acting user no id: "full" when the board holds its POSTER_MAX_ID
// objects, else "share" (she holds her share of them).
function poster_id_refusal(DOMDocument $doc)
{
    return count(poster_all($doc)) - 1 >= POSTER_MAX_ID ? 'full' : 'share';
}

// ---- a change of a board: a POST of a page of this site, one lock for read, change, write ----

function poster_begin_change($board)
{
    plx_require_same_origin();
    $lock = plx_lock($board, true);
    $doc = poster_objects($board);
    if ($doc === null) {
        plx_unlock($lock);
        return null;
    }
    return [$doc, $lock];
}

// ---- stored texts ----

// "~" and "|" separate the values of the replies: inside a value they are character references.
function poster_inert_separators($text)
{
    return str_replace(['~', '|'], ['&#126;', '&#124;'], $text);
}

function poster_text_rules()
{
    $style = 'style';
    $common = ['style' => $style, 'class' => 'class'];
    $tags = [];
    foreach (['p', 'div', 'span', 'b', 'i', 'u', 's', 'em', 'strong', 'br', 'ul', 'ol', 'li',
              'h1', 'h2', 'h3', 'h4', 'sub', 'sup', 'blockquote'] as $tag) $tags[$tag] = $common;
    $tags['font'] = ['color' => 'text', 'size' => 'number', 'face' => 'text', 'style' => $style];
    $tags['a'] = ['href' => 'url', 'target' => 'target', 'style' => $style];
    return ['tags' => $tags, 'drop' => ['script', 'style', 'iframe', 'object', 'embed', 'svg', 'math', 'template'],
            'styles' => ['color', 'background-color', 'font-size', 'font-weight', 'font-style',
                         'font-family', 'text-align', 'text-decoration'],
            'schemes' => ['http', 'https', 'mailto'], 'relative' => true, 'frames' => [],
            'classes' => []];
}

// An embed frames only the video players the comments accept (in a sandbox, see plx_filter_html),
// and plays sounds and videos of this site only: the show page is public, and any other page or
// address would be shown to, or told of, every visitor.
function poster_embed_rules()
{
    $media = ['src' => 'picture', 'width' => 'number', 'height' => 'number', 'controls' => 'text',
              'style' => 'style'];
    return ['tags' => ['iframe' => ['src' => 'frame', 'width' => 'number', 'height' => 'number',
                                    'frameborder' => 'number', 'allowfullscreen' => 'text',
                                    'title' => 'text', 'style' => 'style'],
                       'video' => $media, 'audio' => $media,
                       'source' => ['src' => 'picture', 'type' => 'text']],
            'drop' => ['script', 'style', 'object', 'embed', 'svg', 'math', 'template'],
            'styles' => ['width', 'height', 'border'],
            'schemes' => [], 'relative' => true,
            'frames' => plx_video_frames(), 'classes' => []];
}

function poster_clean_html($html)
{
    $html = plx_clean_text($html, true);
    if (plx_length($html) > POSTER_MAX_TEXT) return null;
    return poster_inert_separators(plx_filter_html($html, poster_text_rules()));
}

// An embed as it is stored: allowed code with "<", ">" and backslash-quote coded.
function poster_code_embed($code)
{
    $code = plx_clean_text($code, true);
    if (plx_length($code) > POSTER_MAX_TEXT) return null;
    $clean = poster_inert_separators(plx_filter_html($code, poster_embed_rules()));
    return str_replace(['<', '>', '\\"'], ['*;', ';*', '||'], $clean);
}

function poster_decode_embed($stored)
{
    return str_replace(['*;', ';*', '||'], ['<', '>', '\\"'], $stored);
}

// A link: http, https, mailto or relative, else "-".
function poster_clean_link($url)
{
    $url = trim(plx_clean_text($url));
    if ($url === '' || $url === '-' || plx_length($url) > 2000 || !plx_url_allowed($url, ['http', 'https', 'mailto'], true))
        return '-';
    return str_replace(['"', '<', '>', '~', '|'], ['%22', '%3C', '%3E', '%7E', '%7C'], $url);
}

// A plain text as typed, on one line and of a bounded length.
function poster_plain_text($text)
{
    $text = trim(plx_clean_text($text));
    return plx_length($text) > 2000 ? mb_substr($text, 0, 2000, 'UTF-8') : $text;
}

// A plain text (a comment, an alternative text) as inert text.
function poster_clean_plain($text)
{
    return poster_inert_separators(htmlspecialchars(poster_plain_text($text), ENT_QUOTES, 'UTF-8'));
}

// An object's css: entries "name:value|" whose values hold no markup, no separator and no
// address; the background's picture only from this board's back folder.
function poster_clean_css($css, $board = null, $folderG = '')
{
    if (!is_string($css) || strlen($css) > 4000) return '';
    $kept = '';
    foreach (explode('|', $css) as $entry) {
        $pair = explode(':', $entry, 2);
        if (count($pair) !== 2) continue;
        $name = strtolower(trim($pair[0]));
        $value = trim($pair[1]);
        if (!preg_match('/^-?[a-z][a-z-]{0,40}$/', $name) || $value === '') continue;
        if ($name === 'background-image' && $board !== null
            && preg_match('#^url\(\.\./' . preg_quote(folderWork . $folderG, '#') . '/back/([^/\\\\()\'"\s]+)\)$#', $value, $m)) {
            if (plx_confined_path($m[1], [$board . '/back']) !== null) $kept .= $name . ':' . $value . '|';
            continue;
        }
        if (!preg_match('/^[#a-zA-Z0-9 ,.%()\-]{1,200}$/', $value)) continue;
        if (preg_match_all('/([a-z\-]+)\s*\(/i', $value, $all))
            foreach ($all[1] as $function)
                if (!preg_match('/^(rgb|rgba|rotate|translate|scale)$/i', $function)) continue 2;
        $kept .= $name . ':' . $value . '|';
    }
    return $kept;
}

// A drawing: only a PNG data URL under the cap, whose bytes are a PNG.
function poster_clean_drawing($data)
{
    if (!is_string($data) || strlen($data) > POSTER_MAX_DRAWING) return null;
    if (!preg_match('#^data:image/png;base64,([A-Za-z0-9+/]+={0,2})$#', $data, $m)) return null;
    $bytes = base64_decode($m[1], true);
    if ($bytes === false || substr($bytes, 0, 8) !== "\x89PNG\r\n\x1a\n") return null;
    return $data;
}

// The address of a stored file of this board: "../" + folderWork + board + "/" + sub + "/" + name,
// the file existing there.
function poster_board_file($address, $board, $folderG, $sub)
{
    $prefix = '../' . folderWork . $folderG . '/' . $sub . '/';
    if (!is_string($address) || strpos($address, $prefix) !== 0) return null;
    $name = substr($address, strlen($prefix));
    return plx_confined_path($name, [$board . '/' . $sub]) === null ? null : $address;
}

// What a reply shows of a stored object: its texts filtered again on the way out.
function poster_shown_inner($type, $inner)
{
    if ($type === 'Text') return poster_inert_separators(plx_filter_html($inner, poster_text_rules()));
    if ($type === 'Embed')
        return str_replace(['<', '>', '\\"'], ['*;', ';*', '||'],
                           poster_inert_separators(plx_filter_html(poster_decode_embed($inner), poster_embed_rules())));
    if ($type === 'Image' && strpos($inner, 'data:') === 0) return poster_clean_drawing($inner) ?? '';
    return poster_inert_separators($inner);
}

// ---- a board's picture (its thumb in the show page's list) ----

// A board's picture is the user's who gave it, as the folder list records it beside the picture
// (thumbUsu), never as its name says: pictures are stored under names drawn at random. A picture
// stored before its giver was recorded is named "prop_" and her login with every inner dot as "_"
// (plx_one_dot_name), which two logins that differ by "." and "_" share: it is the one login of
// $logins that gives that name, else no one's.
function poster_thumb_owner(DOMElement $folder, array $logins)
{
    foreach ($folder->childNodes as $child)
        if ($child instanceof DOMElement && $child->tagName === 'thumbUsu') return trim($child->textContent);
    return poster_old_thumb_owner(basename(trim(plx_child_text($folder, 'thumb'))), $logins);
}

function poster_old_thumb_owner($name, array $logins)
{
    $dot = strrpos($name, '.');
    if (strncmp($name, 'prop_', 5) !== 0 || $dot === false) return '';
    $makers = [];
    foreach ($logins as $login)
        if (plx_one_dot_name('prop_' . $login . substr($name, $dot)) === $name) $makers[(string) $login] = true;
    return count($makers) === 1 ? (string) array_keys($makers)[0] : '';
}

// Records $owner as the giver of the picture of the entry $folder; false when it was already.
function poster_record_thumb_owner(DOMElement $folder, $owner)
{
    foreach ($folder->childNodes as $child)
        if ($child instanceof DOMElement && $child->tagName === 'thumbUsu' && trim($child->textContent) === $owner) return false;
    poster_set($folder, 'thumbUsu', $owner);
    return true;
}

// The board folder name of an entry of the folder list, '' for one that names none.
function poster_entry_board(DOMElement $folder)
{
    $name = trim(plx_child_text($folder, 'folderName'));
    $board = strpos($name, '../' . folderWork) === 0 ? substr($name, strlen('../' . folderWork)) : '';
    return poster_valid_board_name($board) && $board !== 'dummy' ? $board : '';
}

// The file an entry of the folder list shows as its board's picture, as a real path in that
// board's thumb folder; null for none.
function poster_thumb_file(DOMElement $folder)
{
    $board = poster_entry_board($folder);
    $prefix = '../' . folderWork . $board . '/thumb/';
    $thumb = trim(plx_child_text($folder, 'thumb'));
    if ($board === '' || strpos($thumb, $prefix) !== 0) return null;
    return plx_confined_path(substr($thumb, strlen($prefix)), [poster_work_folder() . $board . '/thumb']);
}

// Every board's picture that the folder list $doc shows, as real paths.
function poster_shown_thumbs(DOMDocument $doc)
{
    $shown = [];
    foreach ($doc->getElementsByTagName('folder') as $folder) {
        $file = poster_thumb_file($folder);
        if ($file !== null) $shown[$file] = true;
    }
    return $shown;
}

// Removes the pictures of $files that the folder list $doc (as saved) no longer shows.
function poster_unlink_unshown_thumbs(DOMDocument $doc, array $files)
{
    $shown = poster_shown_thumbs($doc);
    foreach (array_unique($files) as $file)
        if (!isset($shown[$file])) plx_remove_file($file, dirname($file));
}

// Removed users' board pictures, under the data folder's lock: a picture one of them gave a
// board goes, and the board shows the site's own again; one stored before its giver was recorded
// goes when only one of them could have made its name (shown or not), and one that another
// listed login could have made too is no one's from then on. False when the folder list cannot
// be read or saved (tried again at the next request).
function poster_forget_thumbs(array $logins)
{
    $work = poster_work_folder();
    $lock = plx_lock($work, true);
    $doc = poster_folder_list();
    if ($doc === null) {
        plx_unlock($lock);
        return !is_file($work . 'foldersWork.xml');
    }
    $gone = array_fill_keys($logins, true);
    $logins = array_merge(plx_listed_users(), $logins);
    $changed = false;
    $files = [];
    foreach ($doc->getElementsByTagName('folder') as $folder) {
        $file = poster_thumb_file($folder);
        if ($file === null) continue;
        $owner = poster_thumb_owner($folder, $logins);
        if (isset($gone[$owner])) {
            $files[] = $file;
            poster_set($folder, 'thumb', '');
            poster_set($folder, 'thumbUsu', '');
            $changed = true;
        } elseif ($owner === '') {
            // Recorded as no one's, so that the login left to make its name never takes it.
            $changed = poster_record_thumb_owner($folder, '') || $changed;
        }
    }
    $shown = poster_shown_thumbs($doc);
    // The pictures an earlier version left beside the shown one, named for their givers.
    foreach (@scandir($work) ?: [] as $board)
        if (poster_valid_board_name($board) && $board !== 'dummy' && is_dir($work . $board . '/thumb'))
            foreach (@scandir($work . $board . '/thumb') ?: [] as $name) {
                $file = plx_confined_path($name, [$work . $board . '/thumb']);
                if ($file !== null && !isset($shown[$file]) && is_file($file) && isset($gone[poster_old_thumb_owner($name, $logins)]))
                    $files[] = $file;
            }
    $ok = !$changed || plx_save_xml($doc, $work . 'foldersWork.xml');
    if ($ok) poster_unlink_unshown_thumbs($doc, $files);
    plx_unlock($lock);
    return $ok;
}

// Users the teacher removed since, before anything is served, on every board under its lock:
// the objects that were theirs alone (made and last saved by them) go, with the files no other
// object shows. The board's background stays, whoever set it last; an object one of them made
// and another saved, or the other way round, stays as the other's; no lock is left in their name.
// The board pictures they gave go too (poster_forget_thumbs).
function poster_forget(array $logins)
{
    $gone = array_fill_keys($logins, true);
    $done = poster_forget_thumbs($logins);
    foreach (@scandir(poster_work_folder()) ?: [] as $entry) {
        $board = poster_work_folder() . $entry;
        if (!poster_valid_board_name($entry) || !is_file($board . '/objects.xml')) continue;
        $lock = plx_lock($board, true);
        $doc = poster_objects($board);
        $changed = false;
        $files = [];
        foreach ($doc === null ? [] : poster_all($doc) as $obj) {
            $back = trim(poster_field($obj, 'type')) === 'back';
            $maker = poster_maker($obj);
            $saver = trim(poster_field($obj, 'usr'));
            if (!$back && isset($gone[$maker]) && isset($gone[$saver])) {
                $files = array_merge($files, poster_object_files($obj, $board));
                $obj->parentNode->removeChild($obj);
                $changed = true;
                continue;
            }
            if (isset($gone[trim(poster_field($obj, 'usrOpen'))])) {
                poster_lock_fields($obj, false, false);
                $changed = true;
            }
            // Nor who let its lock go last, or waits for it.
            foreach (['usrDone' => 'dtDone', 'usrWait' => 'dtWait'] as $who => $when)
                if (isset($gone[trim(poster_field($obj, $who))]))
                    foreach (iterator_to_array($obj->childNodes) as $child)
                        if ($child instanceof DOMElement && ($child->tagName === $who || $child->tagName === $when)) {
                            $obj->removeChild($child);
                            $changed = true;
                        }
            if ($back && isset($gone[$saver])) {
                poster_set($obj, 'usr', '');
                $changed = true;
            } elseif (!$back && (isset($gone[$maker]) || isset($gone[$saver]))) {
                $other = isset($gone[$maker]) ? $saver : $maker;
                poster_set($obj, 'usr', $other);
                poster_set($obj, 'autor', $other);
                $changed = true;
            }
        }
        // A board that cannot be read or saved is tried again at the next request.
        if ($changed && poster_save($doc, $board)) poster_unlink_unnamed($doc, $board, $files);
        elseif ($changed || $doc === null) $done = false;
        plx_unlock($lock);
    }
    return $done;
}
// ---- the files of a board's objects ----

// Stores an upload as $target, a new file in the board's own folders, once it fits the
// uploader's share of the board (poster_has_room; $skip: the object it replaces), under the
// board's lock the caller holds. False when it was not stored.
function poster_store_upload(DOMDocument $doc, $board, array $upload, $target, $skip = null)
{
    $folder = realpath(dirname($target));
    $base = realpath($board);
    if ($folder === false || $base === false || strncmp($folder . '/', $base . '/', strlen($base) + 1) !== 0
        || file_exists($target) || !poster_has_room($doc, $board, (int) $upload['size'], $skip)) return false;
    return is_uploaded_file($upload['tmp']) && plx_replace_with_copy($target, $upload['tmp']);
}

// A picture resized to $width x $height written as $target (the caller counts what it wrote
// against the uploader's share and removes it when it does not fit).
function poster_write_picture($image, $type, $width, $height, $target)
{
    $copy = imagecreatetruecolor($width, $height);
    imagealphablending($copy, false);
    imagesavealpha($copy, true);
    imagecopyresized($copy, $image, 0, 0, 0, 0, $width, $height, imagesx($image), imagesy($image));
    $bytes = plx_picture_bytes($copy, $type === IMAGETYPE_JPEG || $type === IMAGETYPE_GIF ? $type : IMAGETYPE_PNG);
    imagedestroy($copy);
    return $bytes !== null && plx_replace_file($target, $bytes);
}

// Removes files written for an object that was not stored, within the board's folder.
function poster_remove_files($board, array $files)
{
    foreach ($files as $file) plx_remove_file($file, $board);
}

// ---- the class desktop's boards, one a pupil ----

// Deletes a folder with everything in it; what cannot be deleted stays.
function poster_delete_folder($dir)
{
    if (!is_dir($dir) || is_link($dir)) return;
    foreach (scandir($dir) ?: [] as $entry) {
        if ($entry === '.' || $entry === '..') continue;
        $path = $dir . '/' . $entry;
        if (is_dir($path) && !is_link($path)) poster_delete_folder($path);
        else @unlink($path);
    }
    @rmdir($dir);
}

// Copies a folder into target, sub-folders included; a source that is a file is copied as a file.
function poster_copy_folder($source, $target)
{
    if (!is_dir($source)) {
        plx_replace_with_copy($target, $source);
        return;
    }
    @mkdir($target);
    foreach (scandir($source) ?: [] as $entry) {
        if ($entry === '.' || $entry === '..' || $entry === '.lock.php') continue;
        poster_copy_folder($source . '/' . $entry, $target . '/' . $entry);
    }
}

// A poster of one board per pupil gives one to every pupil of its class, those who joined after
// it was published too: wherever a user reaches a board or the list of boards, each pupil the
// site's users list holds (or, inside a class desktop, its database) and no board is listed for
// gets a copy of the template board.
// Only the desktop, whose database says who its users are, takes the board of a pupil who left
// away; behind a users site a pupil's data goes only through its list of removed users.
function poster_boards_upkeep()
{
    if (postertype !== '1') return;
    if (prof2 === '../') {
        poster_desktop_upkeep();
        return;
    }
    $pupils = [];
    foreach ((array) ($GLOBALS['slogin_user'] ?? []) as $user) {
        $user = trim((string) $user);
        if ($user !== '' && function_exists('dameValor') && dameValor($user, 'ROL') === 'alu') $pupils[] = $user;
    }
    $work = poster_work_folder();
    // Most requests find every board there: they take no lock.
    $pupils = array_filter($pupils, function ($user) use ($work) {
        return poster_valid_board_name($user) && $user !== 'dummy' && !file_exists($work . $user);
    });
    if ($pupils === []) return;
    $lock = plx_lock($work, true);
    $doc = poster_folder_list();
    if ($doc !== null) poster_add_boards($doc, $pupils);
    plx_unlock($lock);
}

// Lists a board, a copy of the template board, for each of $pupils that has no folder yet, in
// the folder list $doc (loaded under the data folder's lock), saving it after each; its id is
// past every id listed and $taken (those of entries just removed, which no new board takes).
function poster_add_boards(DOMDocument $doc, array $pupils, $taken = 0)
{
    $work = poster_work_folder();
    if (!is_dir($work . 'dummy')) return;
    $max = $taken;
    foreach ($doc->getElementsByTagName('folder') as $folder) $max = max($max, (int) plx_child_text($folder, 'id'));
    foreach ($pupils as $user) {
        if (!poster_valid_board_name($user) || $user === 'dummy' || file_exists($work . $user)) continue;
        poster_copy_folder($work . 'dummy', $work . $user);
        $folder = $doc->createElement('folder');
        $doc->documentElement->appendChild($folder);
        $values = ['id' => (string) ++$max, 'title' => $user, 'thumb' => '',
                   'folderName' => '../' . folderWork . $user, 'folderUsu' => $user];
        foreach ($values as $field => $value) plx_add_child($doc, $folder, $field, $value);
        plx_save_xml($doc, $work . 'foldersWork.xml');
    }
}

// Inside a class desktop a poster of one board per pupil follows the desktop's pupils: a pupil
// who left loses the board, a new pupil gets a copy of the template board. The desktop's user
// database is only read, and when it cannot be read, or names nobody, nothing changes: a
// missing database must not delete every pupil's work.
function poster_desktop_upkeep()
{
    // The desktop's root is where the users site lies, however deep the poster sits (an item of
    // its library, or a page of a web space there).
    $keyFile = __DIR__ . '/../' . profUname . 'php/paraUsu.php';
    if (!is_file($keyFile)) return;
    // The desktop's key file also names the users site, as para.php does.
    @include_once $keyFile;
    if (!function_exists('encod') || !function_exists('decod') || !defined('keynum') || !defined('dbFolder')) return;
    $database = dirname(realpath($keyFile), 2) . '/' . dbFolder . '/' . uName . '.db';
    if (!is_file($database)) return;
    try {
        $db = new PDO('sqlite:' . $database, null, null,
                      [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION, PDO::SQLITE_ATTR_OPEN_FLAGS => PDO::SQLITE_OPEN_READONLY]);
        $db->setAttribute(PDO::ATTR_TIMEOUT, 2);
        $everybody = [];
        foreach ($db->query('SELECT username FROM users')->fetchAll(PDO::FETCH_COLUMN) as $name) $everybody[] = (string) $name;
        $query = $db->prepare('SELECT username FROM users WHERE usertype <> ? AND usertype <> ?');
        $query->execute([encod('profe', keynum), encod('admin', keynum)]);
        $pupils = [];
        foreach ($query->fetchAll(PDO::FETCH_COLUMN) as $name) $pupils[] = trim(decod((string) $name, keynum));
        $db = null;
    } catch (Exception $e) {
        return;
    }
    if (count($everybody) === 0) return;
    $work = poster_work_folder();
    $lock = plx_lock($work, true);
    $doc = poster_folder_list();
    if ($doc === null) {
        plx_unlock($lock);
        return;
    }
    $changed = false;
    $max = 0;
    foreach (iterator_to_array($doc->getElementsByTagName('folder')) as $folder) {
        $max = max($max, (int) plx_child_text($folder, 'id'));
        $user = trim(plx_child_text($folder, 'folderUsu'));
        if (in_array(encod($user, keynum), $everybody, true)) continue;
        $name = trim(plx_child_text($folder, 'folderName'));
        $board = substr($name, strlen('../' . folderWork));
        if (strpos($name, '../' . folderWork) === 0 && poster_valid_board_name($board) && $board !== 'dummy')
            poster_delete_folder($work . $board);
        $folder->parentNode->removeChild($folder);
        $changed = true;
    }
    if ($changed) plx_save_xml($doc, $work . 'foldersWork.xml');
    poster_add_boards($doc, $pupils, $max);
    plx_unlock($lock);
}

// ---- a login changed ----

// The boards of one pupil each that are named for a login of $map and listed for her alone: the
// new name of each (her new login, or "<login>_2", ... where a folder has that name already).
function poster_moved_boards(array $map)
{
    $work = poster_work_folder();
    $list = poster_folder_list();
    if (postertype !== '1' || $list === null) return [];
    $users = [];
    foreach ($list->getElementsByTagName('folder') as $folder) {
        $name = trim(plx_child_text($folder, 'folderName'));
        if (strpos($name, '../' . folderWork) === 0)
            $users[substr($name, strlen('../' . folderWork))][trim(plx_child_text($folder, 'folderUsu'))] = true;
    }
    $leaving = [];
    foreach ($users as $board => $listed)
        if (isset($map[(string) $board]) && count($listed) === 1 && isset($listed[(string) $board]) && (string) $board !== 'dummy'
            && poster_valid_board_name((string) $board) && poster_valid_board_name($map[(string) $board]) && is_dir($work . $board))
            $leaving[(string) $board] = true;
    $taken = [];
    $boards = [];
    foreach (array_keys($leaving) as $board) {
        $to = $map[$board];
        $boards[$board] = plx_free_name($work, $to, $leaving, $taken, function ($n) use ($to) { return $to . '_' . $n; });
    }
    return $boards;
}

// An address of a board's file as its objects and the folder list store it, with the board
// renamed ($boards: old name => new).
function poster_moved_address($address, array $boards)
{
    $prefix = '../' . folderWork;
    if (strpos($address, $prefix) !== 0) return $address;
    $parts = explode('/', substr($address, strlen($prefix)), 2);
    $board = $boards[$parts[0]] ?? $parts[0];
    $rest = $parts[1] ?? null;
    return $prefix . $board . ($rest === null ? '' : '/' . $rest);
}

// Users whose login changed, as one change (the map gives them all at once, so two who swap
// logins keep their own): on every board, the objects they made or saved and the locks they hold
// name their new logins, and the folder list records a board's picture they gave as theirs; a
// pupil's own board takes her new login's name, its objects' addresses with it; the folder list
// lists each under her new login. Under the lock of the folder list and of each board.
function poster_move(array $map)
{
    $work = poster_work_folder();
    $lock = plx_lock($work, true);
    $move = plx_move_begin($work, $map);
    if ($move === null || $move === false) {
        plx_unlock($lock);
        return $move === null;
    }
    $boards = plx_move_plan($move, 'boards', function () use ($map) { return poster_moved_boards($map); });
    $ok = is_array($boards);
    // A board is renamed while its scripts wait for its lock (the lock file goes with it).
    $held = [];
    foreach ($ok ? array_keys($boards) : [] as $board)
        if (is_dir($work . $board)) $held[] = plx_lock($work . $board, true);
    $ok = $ok && plx_move_renames($move, 'boards', $work, function () use ($boards) { return $boards; });
    foreach ($held as $handle) plx_unlock($handle);
    foreach ($ok ? (@scandir($work) ?: []) : [] as $entry) {
        $board = $work . $entry;
        if (!poster_valid_board_name($entry) || !is_file($board . '/objects.xml')) continue;
        $boardLock = plx_lock($board, true);
        $ok = $ok && plx_move_rewrite($move, 'objects:' . $entry, $board . '/objects.xml', function ($text) use ($board, $map, $boards) {
            if ($text === null) return null;
            $doc = poster_objects($board);
            if ($doc === null || plx_damaged_xml($board . '/objects.xml')) return false;
            foreach (poster_all($doc) as $obj) {
                foreach (['usr', 'autor', 'usrOpen', 'usrDone', 'usrWait'] as $field) {
                    $login = trim(poster_field($obj, $field));
                    if (isset($map[$login])) poster_set($obj, $field, $map[$login]);
                }
                $inner = poster_field($obj, 'innerHtml');
                if (poster_moved_address($inner, $boards) !== $inner) poster_set($obj, 'innerHtml', poster_moved_address($inner, $boards));
                $css = poster_field($obj, 'css');
                if (preg_match('#url\(([^)]*)\)#', $css, $m) === 1 && poster_moved_address($m[1], $boards) !== $m[1])
                    poster_set($obj, 'css', str_replace($m[0], 'url(' . poster_moved_address($m[1], $boards) . ')', $css));
            }
            return $doc->saveXML();
        });
        plx_unlock($boardLock);
    }
    $list = $work . 'foldersWork.xml';
    $ok = $ok && plx_move_rewrite($move, 'folders', $list, function ($text) use ($map, $boards, $list) {
        if ($text === null) return null;
        $doc = poster_folder_list();
        if ($doc === null || plx_damaged_xml($list)) return false;
        // The logins as they were before the move, whose names an older picture's name was made of.
        $before = array_merge(array_diff(plx_listed_users(), array_map('strval', $map)), array_map('strval', array_keys($map)));
        foreach ($doc->getElementsByTagName('folder') as $folder) {
            // A board's picture stays under its name and goes with its giver's identity.
            if (trim(plx_child_text($folder, 'thumb')) !== '')
                poster_record_thumb_owner($folder, plx_moved_login(poster_thumb_owner($folder, $before), $map));
            $name = trim(plx_child_text($folder, 'folderName'));
            $board = strpos($name, '../' . folderWork) === 0 ? substr($name, strlen('../' . folderWork)) : '';
            $login = trim(plx_child_text($folder, 'folderUsu'));
            if (isset($map[$login])) poster_set($folder, 'folderUsu', $map[$login]);
            if (isset($boards[$board])) {
                poster_set($folder, 'folderName', '../' . folderWork . $boards[$board]);
                // A board's title is its pupil's login until someone gives it another.
                if (trim(plx_child_text($folder, 'title')) === $board) poster_set($folder, 'title', $boards[$board]);
            }
            $thumb = trim(plx_child_text($folder, 'thumb'));
            if ($thumb !== '' && poster_moved_address($thumb, $boards) !== $thumb)
                poster_set($folder, 'thumb', poster_moved_address($thumb, $boards));
        }
        return $doc->saveXML();
    });
    $ok = $ok && plx_move_done($move);
    plx_unlock($lock);
    return $ok;
}

if (function_exists('slogin_forget_since')) slogin_forget_since(poster_work_folder(), 'poster_forget', 'poster_move');
?>
