<?php
// {{CREDIT}}
// Data endpoint of the comments page: reads the entries, and for logged-in users writes,
// edits and deletes them and stores avatars. The acting user and the rights come from the
// session of the users site, never from request fields.
require_once __DIR__ . '/plexonGuard.php';
plx_start_session();
include_once __DIR__ . '/para.php';
include_once __DIR__ . '/cfg.php';
date_default_timezone_set({{TIME_ZONE}});

// Only what reads may come as a link; every change is a POST.
$action = plx_post('action');
if (plx_get('action') === 'login') $action = 'login';

$writes = ['saveComment', 'editComment', 'deleComment', 'saveAvatar', 'logout'];
$private = defined('privateComments') && privateComments === true;
$needsLogin = in_array($action, $writes, true) || $action === 'login' || ($action === 'all' && $private);
if (in_array($action, $writes, true)) plx_require_same_origin();

// A read that needs no login still loads the login library (asking for none), so that users
// the teacher removed are forgotten before any reader sees the page.
$slogin_Username = '';
$slogin_noauthpage = $needsLogin ? 0 : 1;
$slogin_pagetitle = "";
include __DIR__ . '/../' . profUname . uName . '/' . uName . '_lib.php';
if (!$needsLogin) $slogin_Username = '';

// The largest comment (its markup, pictures included) and the largest data file: a comment
// that would pass either is refused with a message, and one stored larger before is not sent.
// The file is shared out evenly among the users the site lists: what one adds (a new comment, or
// what an edit makes larger) fits in her share, or in what no other user's share still needs.
define('PLX_COMMENT_BYTES', {{COMMENT_BYTES}});
define('PLX_COMMENTS_FILE_BYTES', 4000000);

$dataFile = __DIR__ . '/../' . xmlFile;
$dataFolder = __DIR__ . '/../' . xmlDir;

// What summernote's toolbar can produce, and nothing that runs.
$commentRules = [
    'tags' => [
        'p' => ['style' => 'style'], 'br' => [], 'span' => ['style' => 'style'],
        'div' => ['style' => 'style'], 'b' => [], 'strong' => [], 'i' => [], 'em' => [], 'u' => [],
        's' => [], 'strike' => [], 'sup' => [], 'sub' => [], 'font' => ['color' => 'text', 'face' => 'text'],
        'ul' => ['style' => 'style'], 'ol' => ['style' => 'style'], 'li' => ['style' => 'style'],
        'table' => ['class' => 'class', 'style' => 'style'], 'thead' => [], 'tbody' => [], 'tr' => [],
        'td' => ['style' => 'style', 'colspan' => 'number', 'rowspan' => 'number'],
        'th' => ['style' => 'style', 'colspan' => 'number', 'rowspan' => 'number'],
        'hr' => [], 'h1' => ['style' => 'style'], 'h2' => ['style' => 'style'], 'h3' => ['style' => 'style'],
        'h4' => ['style' => 'style'], 'h5' => ['style' => 'style'], 'h6' => ['style' => 'style'],
        'blockquote' => ['style' => 'style'], 'pre' => ['style' => 'style'], 'code' => [],
        'a' => ['href' => 'url', 'target' => 'target', 'title' => 'text'],
        'img' => ['src' => 'picture', 'alt' => 'text', 'title' => 'text', 'style' => 'style',
                  'width' => 'number', 'height' => 'number'],
        'iframe' => ['src' => 'frame', 'width' => 'number', 'height' => 'number',
                     'frameborder' => 'number', 'allowfullscreen' => 'text'],
    ],
    'drop' => ['script', 'style', 'object', 'embed', 'applet', 'form', 'input', 'button', 'select',
               'textarea', 'template', 'noscript', 'title', 'head', 'meta', 'link', 'base', 'svg',
               'math', 'frame', 'frameset'],
    'styles' => ['color', 'background-color', 'font-family', 'font-size', 'font-weight', 'font-style',
                 'text-align', 'text-decoration', 'width', 'height', 'float', 'line-height'],
    'schemes' => ['http', 'https', 'mailto', 'data-image'],
    'relative' => true,
    'frames' => plx_video_frames(),
    'classes' => ['table' => '/^[A-Za-z0-9 _\-]*$/'],
];

function comment_html($html)
{
    global $commentRules;
    $rules = $commentRules;
    return plx_filter_html($html, $rules);
}

// Today: the time alone; another day: the English date with the time.
function waveTime($stored)
{
    $date = DateTime::createFromFormat('!j-n-Y H:i:s', trim($stored));
    if ($date === false) return '';
    $today = new DateTime('now');
    if ($date->format('Y-m-d') === $today->format('Y-m-d')) return $date->format('h:i A');
    return $date->format('F jS Y h:i A');
}

function digits_only($text)
{
    return preg_match('/^[0-9]{1,9}$/', $text) === 1;
}

function may_change($author)
{
    global $slogin_Username;
    if ($slogin_Username === '') return false;
    if ($author !== '' && $author === $slogin_Username) return true;
    $type = plx_user_type($slogin_Username);
    return $type === 'profe' || $type === 'admin';
}

function load_entries()
{
    global $dataFile;
    $doc = plx_load_xml($dataFile);
    if ($doc === null) {
        $doc = new DOMDocument('1.0', 'UTF-8');
        $doc->appendChild($doc->createElement('comentarios'));
    }
    return $doc;
}

function entry_elements(DOMDocument $doc)
{
    $list = [];
    foreach ($doc->documentElement->childNodes as $node)
        if ($node instanceof DOMElement && $node->tagName === 'entrada') $list[] = $node;
    return $list;
}

// The bytes each writer's entries take in the file (the author's own seeds under "").
function entries_held(DOMDocument $doc)
{
    $held = [];
    foreach (entry_elements($doc) as $entry) {
        $user = plx_child_text($entry, 'usr');
        $held[$user] = ($held[$user] ?? 0) + strlen($doc->saveXML($entry));
    }
    return $held;
}

// Writes $entry, the session user's, into the file in place of $old (null: as a new entry last):
// 'ok', 'full' when the file has no room left for it, 'share' when it takes more than her share
// (nothing is written either way), or 'fail'. An edit that makes the entry no larger always fits.
function save_entry(DOMDocument $doc, DOMElement $entry, $old)
{
    global $dataFile, $slogin_Username;
    $held = entries_held($doc);
    $before = 0;
    if ($old !== null) {
        $before = strlen($doc->saveXML($old));
        $held[plx_child_text($old, 'usr')] -= $before;
    }
    $bytes = strlen($doc->saveXML($entry));
    if ($bytes > $before) {
        if (array_sum($held) + $bytes > PLX_COMMENTS_FILE_BYTES) return 'full';
        if (!plx_fair_share(plx_listed_users(), $held, $slogin_Username, $bytes, PLX_COMMENTS_FILE_BYTES)) return 'share';
    }
    if ($old !== null) $doc->documentElement->replaceChild($entry, $old);
    else $doc->documentElement->appendChild($entry);
    return plx_save_xml($doc, $dataFile) ? 'ok' : 'fail';
}

// A write refused by a bound ('long', 'full', 'share') answers as a refusal, with its reason.
function refuse_write($reason)
{
    // Not written at all: a full disk is said as such, anything else as a failure.
    if ($reason === 'fail') {
        plx_refuse_if_full();
        http_response_code(500);
        plx_text('0');
        return;
    }
    http_response_code(403);
    plx_text($reason);
}

// The filtered comment, or null when it passes its limit: the largest comment, and never more
// than one user's share of the file.
function posted_comment()
{
    $comment = comment_html(trim(plx_clean_text(plx_post('comment'), true)));
    $share = plx_even_share(plx_listed_users(), PLX_COMMENTS_FILE_BYTES);
    return strlen($comment) > min(PLX_COMMENT_BYTES, $share) ? null : $comment;
}

function new_entry(DOMDocument $doc, $id, $father, $user, $comment)
{
    $entry = $doc->createElement('entrada');
    plx_add_child($doc, $entry, 'id', $id);
    plx_add_child($doc, $entry, 'father', $father);
    plx_add_child($doc, $entry, 'usr', $user);
    plx_add_child($doc, $entry, 'comment', $comment, true);
    plx_add_child($doc, $entry, 'dt', date('d-m-Y H:i:s'));
    return $entry;
}

// An entry that others answered, kept when its author deleted it or was removed so that the
// answers stay in their thread: no author, no text, no date. (The page author's own entries have
// no author either, but always a text and a date.)
function placeholder_entry(DOMDocument $doc, $id, $father)
{
    $entry = $doc->createElement('entrada');
    plx_add_child($doc, $entry, 'id', $id);
    plx_add_child($doc, $entry, 'father', $father);
    plx_add_child($doc, $entry, 'usr', '');
    plx_add_child($doc, $entry, 'comment', '', true);
    plx_add_child($doc, $entry, 'dt', '');
    return $entry;
}

function is_placeholder(DOMElement $entry)
{
    return plx_child_text($entry, 'usr') === '' && plx_child_text($entry, 'dt') === ''
        && trim(plx_child_text($entry, 'comment')) === '';
}

// Takes out of the document the entries of the users $gone names (login => true) and every
// placeholder: each one that something left still answers becomes (or stays) a placeholder.
// An answer always follows what it answers, so a pass from the end meets every answer first.
// Whether anything changed.
function drop_entries(DOMDocument $doc, array $gone)
{
    $answered = [];
    $changed = false;
    foreach (array_reverse(entry_elements($doc)) as $entry) {
        $id = plx_child_text($entry, 'id');
        $theirs = isset($gone[plx_child_text($entry, 'usr')]);
        if (($theirs || is_placeholder($entry)) && !isset($answered[$id])) {
            $doc->documentElement->removeChild($entry);
            $changed = true;
            continue;
        }
        if ($theirs) {
            $doc->documentElement->replaceChild(placeholder_entry($doc, $id, plx_child_text($entry, 'father')), $entry);
            $changed = true;
        }
        $answered[plx_child_text($entry, 'father')] = true;
    }
    return $changed;
}

// Users the teacher removed since: the comments they wrote and their avatars go before anything
// is served; what others wrote stays as it is and where it was, a removed user's comment that
// others answered left as a placeholder above the answers.
function forget_entries(array $logins)
{
    global $dataFolder, $dataFile;
    $lock = plx_lock($dataFolder, true);
    $doc = plx_load_xml($dataFile);
    $ok = $doc === null ? !is_file($dataFile) : (!drop_entries($doc, array_fill_keys($logins, true)) || plx_save_xml($doc, $dataFile));
    plx_unlock($lock);
    foreach ($logins as $login)
        if (plx_file_login($login))
            plx_remove_file(__DIR__ . '/../plexonWorkFiles/avatars/' . $login . '.jpg', __DIR__ . '/../plexonWorkFiles/avatars');
    return $ok;
}
// Users whose login changed: the comments and answers they wrote and their avatars follow them
// to their new logins (the map gives them all at once: two who swap logins keep their own).
function move_entries(array $map)
{
    global $dataFolder, $dataFile;
    $lock = plx_lock($dataFolder, true);
    $move = plx_move_begin($dataFolder, $map);
    $avatars = __DIR__ . '/../plexonWorkFiles/avatars';
    $ok = $move === null || ($move !== false
        && plx_move_rewrite($move, 'entries', $dataFile, function ($text) use ($dataFile, $map) {
            if ($text === null) return null;
            $doc = plx_load_xml($dataFile);
            if ($doc === null || plx_damaged_xml($dataFile)) return false;
            foreach (entry_elements($doc) as $entry)
                foreach ($entry->childNodes as $child)
                    if ($child instanceof DOMElement && $child->tagName === 'usr' && isset($map[$child->textContent]))
                        $child->textContent = $map[$child->textContent];
            return $doc->saveXML();
        })
        && plx_move_renames($move, 'avatars', $avatars, function () use ($avatars, $map) {
            return plx_moved_files($avatars, $map, function ($login) { return $login . '.jpg'; });
        })
        && plx_move_done($move));
    plx_unlock($lock);
    return $ok;
}
if (function_exists('slogin_forget_since')) slogin_forget_since($dataFolder, 'forget_entries', 'move_entries');

if ($action === 'all') {
    $lock = plx_lock($dataFolder, false);
    $doc = load_entries();
    plx_unlock($lock);
    $answer = [];
    foreach (entry_elements($doc) as $entry) {
        if (strlen(plx_child_text($entry, 'comment')) > PLX_COMMENT_BYTES) continue;
        $answer[] = [
            'id' => plx_child_text($entry, 'id'),
            'father' => plx_child_text($entry, 'father'),
            'usr' => plx_child_text($entry, 'usr'),
            'comment' => comment_html(plx_child_text($entry, 'comment')),
            'dt' => waveTime(plx_child_text($entry, 'dt')),
        ];
    }
    plx_json($answer);
    exit;
}

if ($action === 'saveComment') {
    $parent = plx_post('parent');
    $comment = posted_comment();
    if ($comment === null) {
        refuse_write('long');
        exit;
    }
    if ($slogin_Username === '' || !digits_only($parent) || trim(strip_tags($comment, '<img><iframe><hr>')) === '') {
        plx_text('0');
        exit;
    }
    $lock = plx_lock($dataFolder, true);
    $doc = load_entries();
    $largest = 0;
    $parentFound = $parent === '0';
    foreach (entry_elements($doc) as $entry) {
        $id = plx_child_text($entry, 'id');
        $largest = max($largest, (int) $id);
        if ($id === $parent) $parentFound = true;
    }
    if (!$parentFound) {
        plx_unlock($lock);
        plx_text('0');
        exit;
    }
    $id = (string) ($largest + 1);
    $saved = save_entry($doc, new_entry($doc, $id, $parent, $slogin_Username, $comment), null);
    plx_unlock($lock);
    if ($saved === 'ok') plx_text($id);
    else refuse_write($saved);
    exit;
}

if ($action === 'editComment') {
    $id = plx_post('id');
    if (!digits_only($id)) exit;
    $comment = posted_comment();
    if ($comment === null) {
        refuse_write('long');
        exit;
    }
    $lock = plx_lock($dataFolder, true);
    $doc = load_entries();
    $saved = 'ok';
    foreach (entry_elements($doc) as $entry) {
        if (plx_child_text($entry, 'id') !== $id || !may_change(plx_child_text($entry, 'usr'))) continue;
        $replacement = new_entry($doc, $id, plx_child_text($entry, 'father'), $slogin_Username, $comment);
        $saved = save_entry($doc, $replacement, $entry);
        break;
    }
    plx_unlock($lock);
    if ($saved !== 'ok') refuse_write($saved);
    exit;
}

if ($action === 'deleComment') {
    $id = plx_post('id');
    if (digits_only($id)) {
        $lock = plx_lock($dataFolder, true);
        $doc = load_entries();
        $target = null;
        foreach (entry_elements($doc) as $entry)
            if (plx_child_text($entry, 'id') === $id && may_change(plx_child_text($entry, 'usr'))) $target = $entry;
        if ($target !== null) {
            $author = plx_child_text($target, 'usr');
            if ($author !== '' && $author === $slogin_Username) {
                // Her own comment: what others wrote in answer stays whole, below a placeholder.
                $doc->documentElement->replaceChild(placeholder_entry($doc, $id, plx_child_text($target, 'father')), $target);
            } else {
                // A teacher's delete of another's entry takes its thread.
                foreach (entry_elements($doc) as $entry)
                    if (plx_child_text($entry, 'father') === $id) $doc->documentElement->removeChild($entry);
                $doc->documentElement->removeChild($target);
                // An answer always follows what it answers, so one pass in file order finds every
                // entry left without its parent, at any depth.
                $present = [];
                foreach (entry_elements($doc) as $entry) {
                    $father = plx_child_text($entry, 'father');
                    if ($father !== '0' && !isset($present[$father])) {
                        $doc->documentElement->removeChild($entry);
                        continue;
                    }
                    $present[plx_child_text($entry, 'id')] = true;
                }
            }
            // A placeholder no answer is left under goes (her unanswered comment, or the removed
            // comment whose last answer this was).
            drop_entries($doc, []);
            if (!plx_save_xml($doc, $dataFile)) {
                plx_unlock($lock);
                refuse_write('fail');
                exit;
            }
        }
        plx_unlock($lock);
    }
    plx_text('0');
    exit;
}

if ($action === 'saveAvatar') {
    $user = plx_post('user');
    $type = plx_user_type($slogin_Username);
    $allowed = plx_user_exists($user) && $slogin_Username !== ''
        && ($user === $slogin_Username || $type === 'profe' || $type === 'admin');
    $file = plx_file('file');
    if (!$allowed || $file === null || !is_string($file['name'] ?? null) || $file['name'] === ''
        || (int) ($file['size'] ?? 0) <= 0 || (int) ($file['error'] ?? 1) !== UPLOAD_ERR_OK
        || !is_uploaded_file($file['tmp_name'])) {
        plx_json(['item' => 0]);
        exit;
    }
    $declared = is_string($file['type'] ?? null) ? $file['type'] : '';
    if ($declared !== 'image/jpeg' && $declared !== 'image/pjpeg') {
        plx_drop_upload($file);
        plx_text('Foto non válida');
        exit;
    }
    $image = plx_read_jpeg($file['tmp_name']);
    $stored = false;
    if ($image !== null) {
        $stored = plx_write_avatar($image, __DIR__ . '/../plexonWorkFiles/avatars/' . $user . '.jpg');
        imagedestroy($image);
    }
    plx_drop_upload($file);
    if (!$stored) plx_refuse_if_full();
    plx_json(['item' => $stored ? 1 : 0]);
    exit;
}

if ($action === 'logout') {
    $_SESSION['Username'] = null;
    session_destroy();
    plx_json(['status' => 'logout']);
    exit;
}

if ($action === 'login') {
    plx_text('2');
    exit;
}
?>
