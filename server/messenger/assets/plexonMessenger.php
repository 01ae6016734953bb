<?php
// {{CREDIT}}
// Server script of the messenger: conversations, settings, avatars and attachments. The
// writer, the reader and the rights come from the session, never from request fields.
{{PROLOGUE}}
require_once __DIR__ . '/plexonMessengerStore.php';
@date_default_timezone_set({{TIME_ZONE}});

// Limits that keep one user from making the page too large for everyone: the characters of a
// post as typed, the bytes of its stored markup (attachments carry an icon), the characters of a
// settings text, the bytes of the posts file (each user's even share of it; past it, the oldest
// posts of whoever holds more than hers go first) and the posts of one conversation sent to the
// page.
define('PLX_POST_CHARS', {{POST_CHARS}});
define('PLX_POST_BYTES', 20000);
define('PLX_SETTING_CHARS', {{SETTING_CHARS}});
define('PLX_POSTS_FILE_BYTES', 2000000);
define('PLX_POSTS_SHOWN', 300);
// The bytes of attachments one user may keep, and how long an attachment that no post shows yet
// is kept for the post that will show it.
define('PLX_ATTACHMENT_BYTES', {{ATTACHMENT_BYTES}});
define('PLX_UNPOSTED_SECONDS', 600);

$folderN = __DIR__ . '/../' . xmlDir;
$xmlPath = $folderN . xmlFile;
$cfgPath = $folderN . 'messengercfg.xml';
// Attachments lie inside the data folder, whose name no page tells, under names no one can
// guess; only this script hands them out, to those who may read the post that shows them.
$mediaDir = $folderN . 'media' . DIRECTORY_SEPARATOR;
$mediaAddress = 'php/plexonMessenger.php?file=';

// Every action that changes something is a POST: a link can change nothing here.
$action = plx_post('action');
if (in_array($action, ['savePost', 'delPosts', 'saveCFG', 'changeAvatar', 'saveFile', 'logout'], true))
    plx_require_same_origin();

// An attachment's name: 32 random hexadecimal digits and its extension (one stored by an earlier
// version begins with a login and "_"). Whose it is, the store's record says.
$attachmentName = '(?:[A-Za-z0-9_.@\-]{1,32}_)?[0-9a-f]{32}\.(jpg|png|pdf|mp3|ogg|mp4|ogv|webm)';

// Users the teacher removed since, before anything is served: the posts they wrote and the
// posts only they were sent, their attachments and their avatar go; the others' posts to the
// group and to each other stay as they are.
function forget_users(array $logins)
{
    global $folderN, $xmlPath;
    $gone = array_fill_keys($logins, true);
    $lock = plx_lock($folderN, true);
    $doc = load_posts(false);
    // Their attachments by the record, told before their posts go (a post may be what tells it).
    $makers = array_merge(messenger_users(), $logins);
    $theirs = messenger_attachments_of_logins($folderN, $gone, $makers, $doc);
    $removed = false;
    foreach (post_items($doc) as $item)
        if (isset($gone[plx_child_text($item, 'from')])
            || (plx_child_text($item, 'type') !== 'G' && isset($gone[plx_child_text($item, 'to')]))) {
            $doc->documentElement->removeChild($item);
            $removed = true;
        }
    $ok = !$removed || plx_save_xml($doc, $xmlPath);
    $ok = messenger_remove_attachments($folderN, $theirs, $makers, null, $gone) && $ok;
    plx_unlock($lock);
    foreach ($logins as $login) {
        $avatar = __DIR__ . '/../plexonWorkFiles/avatars/avatar_' . $login . '.jpg';
        if (plx_file_login($login)) plx_remove_file($avatar, dirname($avatar));
    }
    return $ok;
}

// Users whose login changed, as one change (the map gives them all at once, so two who swap
// logins keep their own): the posts they wrote and were sent name their new logins, the record
// gives them their attachments (whose names, and the posts that show them, stay as they are), and
// their avatars follow.
function move_users(array $map)
{
    global $folderN, $xmlPath;
    $lock = plx_lock($folderN, true);
    $move = plx_move_begin($folderN, $map);
    $avatars = __DIR__ . '/../plexonWorkFiles/avatars';
    $ok = $move === null || ($move !== false
        && messenger_move_attachments($move, $folderN, messenger_users(), load_posts(false))
        && plx_move_rewrite($move, 'posts', $xmlPath, function ($text) use ($map, $xmlPath) {
            if ($text === null) return null;
            $doc = load_posts(false);
            if ($doc === null || plx_damaged_xml($xmlPath)) return false;
            foreach (post_items($doc) as $item) {
                $group = plx_child_text($item, 'type') === 'G';
                foreach (iterator_to_array($item->childNodes) as $child)
                    if ($child instanceof DOMElement && ($child->tagName === 'from' || ($child->tagName === 'to' && !$group))
                        && isset($map[$child->textContent]))
                        $child->textContent = $map[$child->textContent];
            }
            return $doc->saveXML();
        })
        && plx_move_renames($move, 'avatars', $avatars, function () use ($avatars, $map) {
            return plx_moved_files($avatars, $map, function ($login) { return 'avatar_' . $login . '.jpg'; });
        })
        && plx_move_done($move));
    plx_unlock($lock);
    return $ok;
}
if (function_exists('slogin_forget_since')) slogin_forget_since($folderN, 'forget_users', 'move_users');

$lock = plx_lock($folderN, in_array($action, ['savePost', 'delPosts', 'saveCFG', 'saveFile'], true));
// Files stored under an earlier version's names get their owners first, while every post that
// may tell one is there (a post removed below could be what tells it).
attachment_owners(function () { return load_posts(false); });

function read_settings()
{
    global $cfgPath;
    $settings = ['isOpen' => 'N', 'txt1' => '', 'txt2' => '', 'txt3' => ''];
    $doc = plx_load_xml($cfgPath);
    if ($doc === null) return $settings;
    foreach ($doc->getElementsByTagName('item') as $item)
        foreach (array_keys($settings) as $key) $settings[$key] = plx_child_text($item, $key);
    return $settings;
}
$settings = read_settings();
$isOpen = $settings['isOpen'];

// The forms of posts the page writes: text with line breaks and one link, a picture
// attachment with its comment, or a link to a document, sound or video with its icon
// (an attachment's name above).
$mediaPattern = '#^' . preg_quote($mediaAddress, '#') . $attachmentName . '$#';
// The types the messenger takes, as the browser declares them: [stored extension, contents].
$attachmentTypes = {{FILE_TYPES}};
$svgAttributes = ['width' => 'number', 'height' => 'number', 'viewbox' => 'text', 'fill' => 'text',
                  'stroke' => 'text', 'stroke-width' => 'text', 'd' => 'text', 'x' => 'text', 'y' => 'text',
                  'rx' => 'text', 'cx' => 'text', 'cy' => 'text', 'r' => 'text', 'points' => 'text',
                  'x1' => 'text', 'y1' => 'text', 'x2' => 'text', 'y2' => 'text', 'xmlns' => 'text'];
$postRules = [
    'tags' => [
        'br' => [], 'a' => ['href' => 'url', 'target' => 'target'],
        'img' => ['src' => 'picture', 'class' => 'class'], 'span' => ['class' => 'class'],
        'svg' => $svgAttributes, 'path' => $svgAttributes, 'rect' => $svgAttributes,
        'circle' => $svgAttributes, 'polygon' => $svgAttributes, 'line' => $svgAttributes,
        'g' => $svgAttributes,
    ],
    'drop' => ['script', 'style', 'iframe', 'object', 'embed', 'form', 'input', 'button', 'select',
               'textarea', 'template', 'noscript', 'title', 'head', 'meta', 'link', 'base', 'math',
               'foreignobject', 'use', 'animate', 'set', 'image'],
    'styles' => [],
    'schemes' => ['http', 'https'],
    'relative' => $mediaPattern,
    'frames' => [],
    'classes' => ['img' => '/^imamessa$/', 'span' => '/^(a_clear|cusu_name)$/'],
];

function clean_post($text)
{
    global $postRules, $mediaPattern;
    $html = plx_filter_html($text, $postRules);
    // A picture is only ever an attachment of this messenger.
    if (strpos($html, '<img') !== false) {
        $doc = new DOMDocument('1.0', 'UTF-8');
        $previous = libxml_use_internal_errors(true);
        $doc->loadHTML('<meta http-equiv="Content-Type" content="text/html; charset=utf-8"><body>' . $html . '</body>',
                       LIBXML_NONET | LIBXML_HTML_NODEFDTD);
        libxml_clear_errors();
        libxml_use_internal_errors($previous);
        foreach (iterator_to_array($doc->getElementsByTagName('img')) as $img)
            if (preg_match($mediaPattern, $img->getAttribute('src')) !== 1) $img->parentNode->removeChild($img);
        $html = '';
        foreach ($doc->getElementsByTagName('body')->item(0)->childNodes as $child) $html .= $doc->saveHTML($child);
    }
    return $html;
}

function load_posts($create)
{
    global $xmlPath;
    $doc = plx_load_xml($xmlPath);
    if ($doc === null && $create) {
        $doc = new DOMDocument('1.0', 'UTF-8');
        $doc->appendChild($doc->createElement('mensa'));
    }
    return $doc;
}

function post_items($doc)
{
    $items = [];
    if ($doc === null) return $items;
    foreach ($doc->documentElement->childNodes as $node)
        if ($node instanceof DOMElement && $node->tagName === 'item') $items[] = $node;
    return $items;
}

function messages_to_me($doc)
{
    global $me;
    $to = [];
    $ids = [];
    foreach (post_items($doc) as $item) {
        if (plx_child_text($item, 'to') !== $me) continue;
        $to[] = plx_child_text($item, 'from');
        $ids[] = plx_child_text($item, 'id');
    }
    return [$to, $ids];
}

function is_valid_date($value)
{
    if (!is_string($value) || strlen($value) < 6) return false;
    if (!preg_match('#(0?[1-9]|[1-2][0-9]|3[0-1])/(0?[1-9]|1[0-2])/((19|20)?[0-9][0-9])$#', $value)) return false;
    $parts = explode('/', $value);
    if (count($parts) !== 3) return false;
    return ctype_digit($parts[0]) && ctype_digit($parts[1]) && ctype_digit($parts[2])
        && checkdate((int) $parts[1], (int) $parts[0], (int) $parts[2]);
}

function compararFechas($first, $second)
{
    $a = explode('/', $first);
    $b = explode('/', $second);
    if (count($a) !== 3 || count($b) !== 3) return 0;
    foreach (array_merge($a, $b) as $part) if (!ctype_digit($part)) return 0;
    if (!checkdate((int) $a[1], (int) $a[0], (int) $a[2]) || !checkdate((int) $b[1], (int) $b[0], (int) $b[2])) return 0;
    return gregoriantojd((int) $a[1], (int) $a[0], (int) $a[2]) - gregoriantojd((int) $b[1], (int) $b[0], (int) $b[2]);
}

function uploaded_file()
{
    $file = plx_file('file');
    if ($file === null || !is_string($file['name'] ?? null) || $file['name'] === '' || (int) ($file['size'] ?? 0) <= 0
        || (int) ($file['error'] ?? 1) !== UPLOAD_ERR_OK || !is_uploaded_file($file['tmp_name'])) return null;
    return $file;
}

// The attachment file name that a post's address names, or null.
function attachment_of($address)
{
    global $mediaPattern, $mediaAddress;
    if (!is_string($address) || preg_match($mediaPattern, $address) !== 1) return null;
    return substr($address, strlen($mediaAddress));
}

// Whose each stored attachment is, by the store's record (name => login, '' for no one's).
function attachment_owners($posts)
{
    global $folderN;
    return messenger_attachment_owners($folderN, messenger_users(), $posts);
}

// The stored attachments of a user: [file name => [bytes, last change]].
function attachments_of($user, $posts)
{
    global $mediaDir;
    $found = [];
    foreach (attachment_owners($posts) as $name => $owner) {
        if ($owner !== $user || !is_file($mediaDir . $name)) continue;
        $found[$name] = [(int) filesize($mediaDir . $name), (int) filemtime($mediaDir . $name)];
    }
    return $found;
}

// Whether a post of its sender shows the attachment.
function attachment_posted($name, $sender, $posts)
{
    global $mediaAddress;
    foreach (post_items($posts) as $item)
        if (plx_child_text($item, 'from') === $sender
            && strpos(plx_child_text($item, 'text'), $mediaAddress . $name) !== false) return true;
    return false;
}

// Whether the session user may read the attachment: its sender, a teacher or the
// administrator, and whoever may read a post of its sender that shows it (everyone for the
// group conversation, the addressee for a personal one).
function may_read_attachment($name)
{
    global $me, $myType, $mediaAddress;
    if ($myType === 'profe' || $myType === 'admin') return true;
    $posts = load_posts(false);
    // One held for no one is nobody's to read but the teachers'.
    $sender = attachment_owners($posts)[$name] ?? '';
    if ($sender === '') return false;
    if ($sender === $me) return true;
    $address = $mediaAddress . $name;
    foreach (post_items($posts) as $item) {
        if (plx_child_text($item, 'from') !== $sender) continue;
        $to = plx_child_text($item, 'to');
        if (($to === 'G' || $to === $me) && strpos(plx_child_text($item, 'text'), $address) !== false) return true;
    }
    return false;
}

// Sends a stored attachment as the data it is: its type from the fixed list of its extension
// (anything else as a download) and never sniffed, so no file is ever read as a page.
function send_attachment($path, $name)
{
    global $attachmentTypes;
    $types = [];
    foreach ($attachmentTypes as $declared => list($stored)) $types[substr($stored, 1)] = $types[substr($stored, 1)] ?? $declared;
    $extension = strtolower(pathinfo($name, PATHINFO_EXTENSION));
    $type = $types[$extension] ?? 'application/octet-stream';
    header('Content-Type: ' . $type);
    header('X-Content-Type-Options: nosniff');
    header('Content-Disposition: ' . (isset($types[$extension]) ? 'inline' : 'attachment') . '; filename="' . $name . '"');
    header('Content-Length: ' . filesize($path));
    readfile($path);
}

// An attachment, asked for by the address a post shows (a GET, as a picture or a link asks).
if (($_SERVER['REQUEST_METHOD'] ?? '') === 'GET' && isset($_GET['file'])) {
    $name = attachment_of($mediaAddress . plx_get('file'));
    $path = $name === null ? null : plx_confined_path($name, [$mediaDir]);
    if ($path === null || !is_file($path) || !may_read_attachment($name)) {
        http_response_code($path === null || !is_file($path) ? 404 : 403);
        plx_text('');
    } else {
        send_attachment($path, $name);
    }
    plx_unlock($lock);
    exit;
}

if ($action === 'isOpen') {
    plx_json(['userType' => $myType, 'iduser' => $me, 'is_o' => $isOpen,
              'txt1' => $settings['txt1'], 'txt2' => $settings['txt2'], 'txt3' => $settings['txt3']]);
}

if ($action === 'getIdUser') {
    $info = messenger_user_info();
    plx_json(['userType' => $myType, 'userName' => $info['name'], 'userCur' => $info['cur'],
              'userGru' => $info['gru'], 'iduser' => $me]);
}

if ($action === 'getuserlist') {
    list($names, $ids) = messenger_contacts();
    list($to, $messageIds) = messages_to_me(load_posts(false));
    plx_json(['listusername' => $names, 'listuserid' => $ids, 'lasmessageto' => $to, 'lasmessageid' => $messageIds]);
}

if ($action === 'getPosts') {
    $with = plx_post('to');
    $doc = load_posts(false);
    if ($doc === null) {
        plx_json(['listid' => null, 'listfrom' => [''], 'listto' => [''], 'liststart' => [''], 'listhour' => null,
                  'listtext' => [''], 'lastid' => null, 'lasmessageto' => [], 'lasmessageid' => []]);
    } else {
        $lists = ['listid' => [], 'listfrom' => [], 'listto' => [], 'liststart' => [], 'listhour' => [], 'listtext' => []];
        $shown = [];
        foreach (post_items($doc) as $item) {
            $from = plx_child_text($item, 'from');
            $to = plx_child_text($item, 'to');
            $mine = $with === 'G' ? $to === 'G'
                : ($with !== '' && (($from === $me && $to === $with) || ($from === $with && $to === $me)));
            if ($mine) $shown[] = $item;
        }
        // The newest posts only; one stored before the limits existed that is too large is left out.
        foreach (array_slice($shown, -PLX_POSTS_SHOWN) as $item) {
            if (strlen(plx_child_text($item, 'text')) > PLX_POST_BYTES) continue;
            $from = plx_child_text($item, 'from');
            $to = plx_child_text($item, 'to');
            $lists['listid'][] = plx_child_text($item, 'id');
            $lists['listfrom'][] = $from;
            $lists['listto'][] = $to;
            $lists['liststart'][] = plx_child_text($item, 'start');
            $lists['listhour'][] = plx_child_text($item, 'hour');
            $lists['listtext'][] = clean_post(plx_child_text($item, 'text'));
        }
        $lists['lastid'] = count($lists['listid']) ? (int) end($lists['listid']) : 0;
        list($lists['lasmessageto'], $lists['lasmessageid']) = messages_to_me($doc);
        plx_json($lists);
    }
}

// Brings the file within its limit: the posts file is shared out evenly among the users who may
// post, and past its limit the oldest posts of whoever holds more than her share go, never those
// of a user within hers. False, with nothing dropped, when $new (the post being added) takes more
// than one user's share: it could not be kept.
function trim_posts(DOMDocument $doc, DOMElement $new)
{
    if (strlen($doc->saveXML($new)) > plx_even_share(messenger_users(), PLX_POSTS_FILE_BYTES)) return false;
    $size = strlen($doc->saveXML());
    if ($size <= PLX_POSTS_FILE_BYTES) return true;
    $items = post_items($doc);
    $records = [];
    $sizes = 0;
    foreach ($items as $item) {
        $records[] = [plx_child_text($item, 'from'), strlen($doc->saveXML($item))];
        $sizes += end($records)[1];
    }
    $room = PLX_POSTS_FILE_BYTES - ($size - $sizes);
    $dropped = plx_fair_trim(messenger_users(), $records, $room);
    foreach ($dropped as $i) if ($items[$i]->isSameNode($new)) return false;
    foreach ($dropped as $i) $doc->documentElement->removeChild($items[$i]);
    return true;
}

if ($action === 'savePost') {
    $type = plx_post('type');
    $to = plx_post('to');
    // The date and hour of a post are the server's, whatever the page sends.
    $start = date('d:m:Y');
    $hour = date('G:i');
    $text = clean_post(plx_clean_text(plx_post('text'), true));
    $valid = (($type === 'G' && $to === 'G') || ($type === 'P' && $to !== $me && messenger_user_exists($to)))
        && trim(strip_tags($text, '<img><svg>')) !== '';
    $fits = strlen($text) <= PLX_POST_BYTES
        && plx_length(html_entity_decode(strip_tags($text), ENT_QUOTES | ENT_HTML5, 'UTF-8')) <= PLX_POST_CHARS;
    $shared = true;
    $kept = true;
    if ($isOpen === 'Y' && $valid && $fits) {
        $doc = load_posts(true);
        $largest = null;
        foreach (post_items($doc) as $item) $largest = max($largest ?? 0, (int) plx_child_text($item, 'id'));
        $id = $largest === null ? (is_file($xmlPath) ? 1 : 0) : $largest + 1;
        $item = $doc->createElement('item');
        plx_add_child($doc, $item, 'id', (string) $id);
        plx_add_child($doc, $item, 'start', $start);
        plx_add_child($doc, $item, 'hour', $hour);
        plx_add_child($doc, $item, 'text', $text, true);
        plx_add_child($doc, $item, 'type', $type);
        plx_add_child($doc, $item, 'from', $me);
        plx_add_child($doc, $item, 'to', $to);
        $doc->documentElement->appendChild($item);
        $shared = trim_posts($doc, $item);
        if ($shared) $kept = plx_save_xml($doc, $xmlPath);
        if (!$kept) plx_refuse_if_full();
    }
    // A refusal answers as one and says why: the post is too long, larger than its sender's
    // share of the file, or could not be written.
    $refused = !$fits ? 'size' : ($shared ? ($kept ? null : 'failed') : 'share');
    if ($refused !== null && $isOpen === 'Y') http_response_code($kept ? 403 : 500);
    plx_json($refused === null || $isOpen !== 'Y' ? ['id' => $isOpen] : ['id' => $isOpen, 'error' => $refused]);
}

if ($action === 'delPosts') {
    $id = plx_post('id');
    $delefile = plx_post('delefile');
    $doc = load_posts(false);
    foreach (post_items($doc) as $item) {
        if (plx_child_text($item, 'id') !== $id) continue;
        $from = plx_child_text($item, 'from');
        if ($from !== $me && $myType !== 'profe' && $myType !== 'admin') continue;
        $text = plx_child_text($item, 'text');
        $doc->documentElement->removeChild($item);
        if (!plx_save_xml($doc, $xmlPath)) {
            plx_refuse_if_full();
            http_response_code(500);
            plx_json(['id' => '0', 'error' => 'failed']);
            exit;
        }
        // Only this post's own attachment: one its writer sent, that the post shows.
        $name = attachment_of($delefile);
        if ($name !== null && strpos($text, $delefile) !== false && plx_confined_path($name, [$mediaDir]) !== null
            && (attachment_owners($doc)[$name] ?? '') === $from)
            messenger_remove_attachments($folderN, [$name], messenger_users(), $doc);
        break;
    }
    plx_json(['id' => '1']);
}

if ($action === 'saveCFG') {
    if (!$mayManage) {
        plx_json(['profundidade' => -1]);
    } else {
        $open = plx_post('is_o') === 'Y' ? 'Y' : 'N';
        $texts = [];
        foreach (['txt1', 'txt2', 'txt3'] as $key) $texts[$key] = trim(plx_clean_text(plx_post($key)));
        $fits = max(array_map('plx_length', $texts)) <= PLX_SETTING_CHARS;
        $doc = new DOMDocument('1.0', 'UTF-8');
        $root = $doc->createElement('cfg');
        $doc->appendChild($root);
        $item = $doc->createElement('item');
        $root->appendChild($item);
        plx_add_child($doc, $item, 'isOpen', $open);
        foreach ($texts as $key => $value) plx_add_child($doc, $item, $key, $value, true);
        // 0: nothing was saved (a text too long, or the file could not be written).
        $outcome = $fits && plx_save_xml($doc, $cfgPath) ? 1 : 0;
        if ($fits && $outcome === 0) plx_refuse_if_full();
        if ($outcome === 1 && plx_post('delmes') === 'Y') {
            $limit = plx_post('bdeldate');
            if (!is_valid_date($limit)) {
                $outcome = 2;
            } else {
                $outcome = 3;
                $posts = load_posts(false);
                if ($posts !== null) {
                    $items = post_items($posts);
                    for ($i = count($items) - 1; $i >= 0; $i--) {
                        $start = str_replace(':', '/', plx_child_text($items[$i], 'start'));
                        if (compararFechas($limit, $start) > 0) {
                            $posts->documentElement->removeChild($items[$i]);
                            $outcome = 4;
                        }
                    }
                    if ($outcome === 4 && !plx_save_xml($posts, $xmlPath)) {
                        plx_refuse_if_full();
                        $outcome = 0;
                    }
                }
            }
        }
        plx_json($fits ? ['profundidade' => $outcome] : ['profundidade' => 0, 'error' => 'size']);
    }
}

if ($action === 'changeAvatar') {
    $file = uploaded_file();
    if ($file !== null) {
        $declared = is_string($file['type'] ?? null) ? $file['type'] : '';
        if ($declared !== 'image/jpeg' && $declared !== 'image/pjpeg') {
            plx_drop_upload($file);
            plx_text('Foto non válida');
            plx_unlock($lock);
            exit;
        }
        $image = plx_read_jpeg($file['tmp_name']);
        if ($image !== null && plx_valid_login($me)) {
            $written = plx_write_avatar($image, __DIR__ . '/../plexonWorkFiles/avatars/avatar_' . $me . '.jpg');
            imagedestroy($image);
            if (!$written) plx_refuse_if_full();
        }
        plx_drop_upload($file);
    }
}

//altomax={{ALTOMAX}}
if ($action === 'saveFile') {
    $altomax = {{ALTOMAX}};
    $types = $attachmentTypes;
    $file = uploaded_file();
    $answer = ['namefile' => 'X'];
    if ($file !== null && $isOpen !== 'Y') {
        // While the messenger is closed nothing is posted, so nothing is stored either.
        plx_drop_upload($file);
        $answer['error'] = 'closed';
    } elseif ($file !== null) {
        $declared = is_string($file['type'] ?? null) ? $file['type'] : '';
        if (!isset($types[$declared])) {
            plx_drop_upload($file);
            plx_text('Foto non válida -->' . htmlspecialchars($declared, ENT_QUOTES, 'UTF-8'));
            plx_unlock($lock);
            exit;
        }
        list($extension, $contents) = $types[$declared];
        $finfo = new finfo(FILEINFO_MIME_TYPE);
        $real = (string) $finfo->file($file['tmp_name']);
        // An earlier upload that no post shows was given up: it leaves the user's room.
        $used = 0;
        $posts = load_posts(false);
        $given = [];
        foreach (attachments_of($me, $posts) as $old => list($bytes, $changed)) {
            if ($changed < time() - PLX_UNPOSTED_SECONDS && !attachment_posted($old, $me, $posts)) $given[] = $old;
            else $used += $bytes;
        }
        messenger_remove_attachments($folderN, $given, messenger_users(), $posts);
        $name = messenger_attachment_name($extension);
        $target = $mediaDir . $name;
        if (plx_file_login($me) && in_array($real, $contents, true)) {
            $stored = messenger_store_attachment($file, $target, $extension, $used, $altomax);
            if ($stored === 'quota') {
                // A refusal by the user's room answers as one.
                http_response_code(403);
                $answer['error'] = 'quota';
            } elseif ($stored === 'stored' && messenger_record_attachment($folderN, $name, $me, messenger_users(), $posts)) {
                $answer['namefile'] = $mediaAddress . $name;
            } else {
                plx_refuse_if_full();
                http_response_code(500);
                $answer['error'] = 'failed';
            }
        }
        plx_drop_upload($file);
    }
    plx_json($answer);
}

if ($action === 'isLegal') {
    plx_json(['ti_user' => messenger_user_exists($me)]);
}

if ($action === 'logout') messenger_logout();
plx_unlock($lock);
?>
