<?php
{{COMMENT_LINES}}
// Server script of the photo wall: each user's photos in the file of the user's login name, the
// picture inside its item as a data address, the comment as HTML that passes the allow-list. The
// owner, the rights and the dates come from the session and this script, never from request
// fields; every change is a POST of this site's pages, made under the data folder's lock.
require_once __DIR__ . '/plexonGuard.php';
plx_start_session();
$slogin_noauthpage = 0;
$slogin_pagetitle = "";
include_once __DIR__ . '/cfg.php';
include_once __DIR__ . '/cfgUsu.php';
include_once __DIR__ . '/para.php';
include_once __DIR__ . '/../' . profUname . uName . '/' . uName . '_lib.php';
require_once __DIR__ . '/plexonWall.php';
require_once __DIR__ . '/plexonPhoto.php';
date_default_timezone_set({{TIME_ZONE}});

$plx_fields = ['dat', 'tit', 'des', 'ima', 'htm'];

$action = ($_SERVER['REQUEST_METHOD'] ?? '') === 'POST' ? plx_post('action') : '';
if ($action === '' && plx_get('action') === 'login') {
    plx_json(plx_wall_login_answer());
    exit;
}
if ($action === '') exit;
if ($action !== 'getJob' && $action !== 'indexUsers' && $action !== 'canSave') plx_require_same_origin();

// The values of a photo as they may be stored, or null when one is refused. $keep is the stored
// picture an edit keeps when it sends "0".
function plx_photo_values($keep)
{
    $title = plx_clean_text(plx_post('tit'));
    $description = plx_clean_text(plx_post('des'));
    if (trim($title) === '' || plx_length($title) > PLX_TITLE_CHARS
        || plx_length($description) > PLX_DESCRIPTION_CHARS) return null;
    $sent = plx_post('ima');
    if ($keep !== null && $sent === '0') $picture = $keep;
    else $picture = plx_photo_picture($sent);
    if ($picture === null) return null;
    $html = plx_photo_html(plx_post('htm'));
    if ($html === null) return null;
    return ['dat' => date('d-m-Y H:i:s'), 'tit' => $title, 'des' => $description,
            'ima' => $picture, 'htm' => $html];
}

function plx_photo_set(DOMDocument $doc, DOMElement $item, $values)
{
    while ($item->firstChild !== null) $item->removeChild($item->firstChild);
    foreach ($values as $name => $value)
        plx_add_child($doc, $item, $name, $value, $name === 'ima' || $name === 'htm');
}

switch ($action) {
case 'logout':
    $_SESSION['Username'] = null;
    fslogin_end_session();
    plx_json(['status' => 'logout']);
    break;

case 'new':
    $owner = plx_post('type') === '0' ? plx_wall_me() : plx_wall_owner(plx_post('nameUser'), true);
    $values = plx_photo_values(null);
    if ($values === null || plx_wall_file($owner) === '') {
        plx_json(['status' => 'Error']);
        break;
    }
    $lock = plx_lock(plx_wall_folder(), true);
    $room = plx_wall_room($owner);
    if ($room !== 'Ok') {
        plx_unlock($lock);
        plx_wall_refuse_room($room);
        break;
    }
    $path = plx_wall_file($owner);
    $doc = plx_wall_document($path);
    $item = $doc->createElement('item');
    $doc->documentElement->appendChild($item);
    plx_photo_set($doc, $item, $values);
    $saved = plx_save_xml($doc, $path);
    plx_unlock($lock);
    if (!$saved) plx_refuse_if_full();
    plx_json(['status' => $saved ? 'Ok' : 'Error']);
    break;

case 'updateItem':
    // The owner is named by "usu"; only a teacher's request may name another user's file.
    $path = plx_wall_file(plx_wall_owner(plx_post('usu')));
    $old = trim(plx_post('oldItem'));
    if ($path === '') {
        plx_json(null);
        break;
    }
    $lock = plx_lock(plx_wall_folder(), true);
    $doc = plx_load_xml($path);
    $items = $doc === null ? [] : plx_wall_items($doc);
    $changed = false;
    $last = '';
    $refused = false;
    foreach ($items as $item) {
        $last = plx_child_text($item, 'tit');
        if ($last !== $old) continue;
        $values = plx_photo_values(plx_child_text($item, 'ima'));
        if ($values === null) {
            $refused = true;
            break;
        }
        plx_photo_set($doc, $item, $values);
        $changed = true;
    }
    if ($changed && !$refused && !plx_save_xml($doc, $path)) $refused = true;
    plx_unlock($lock);
    if ($refused) plx_refuse_if_full();
    if ($refused) plx_json(['status' => 'Error']);
    else plx_json($items ? ['status1' => $last, 'status2' => trim(plx_post('tit'))] : null);
    break;

default:
    plx_wall_shared_action($action);
    break;

case 'getJob':
    plx_photo_print_jobs($plx_fields);
    break;
}
?>
