<?php
{{COMMENT_LINES}}
// Server script of the sticky-notes wall: each user's notes in the file of the user's login
// name. The owner, the rights and the dates come from the session and this script, never from
// request fields; every change is a POST of this site's pages, made under the data folder's lock,
// the wall's count taken inside it.
require_once __DIR__ . '/plexonGuard.php';
plx_start_session();
$slogin_noauthpage = 0;
$slogin_pagetitle = "";
include_once __DIR__ . '/cfg2.php';
include_once __DIR__ . '/cfg.php';
include_once __DIR__ . '/para.php';
include_once __DIR__ . '/../' . profUname . uName . '/' . uName . '_lib.php';
require_once __DIR__ . '/plexonWall.php';
date_default_timezone_set({{TIME_ZONE}});

// What one note may hold: characters of its title (the dialog's limit) and of its description.
define('PLX_TITLE_CHARS', {{TITLE_CHARS}});
define('PLX_DESCRIPTION_CHARS', {{DESCRIPTION_CHARS}});
define('PLX_BACK', {{BACK_COLOUR}});
define('PLX_BORDER', {{BORDER_COLOUR}});
$plx_fields = ['dat', 'tit', 'des', 'cBo', 'cBa'];

$action = ($_SERVER['REQUEST_METHOD'] ?? '') === 'POST' ? plx_post('action') : '';
if ($action === '' && plx_get('action') === 'login') {
    plx_json(plx_wall_login_answer());
    exit;
}
if ($action === '') exit;
if ($action !== 'getJob' && $action !== 'indexUsers' && $action !== 'canSave') plx_require_same_origin();

// A title and a description as they may be stored, or null past their limits.
function plx_note_texts($title, $description)
{
    $title = plx_clean_text($title);
    $description = plx_clean_text($description);
    if (plx_length($title) > PLX_TITLE_CHARS || plx_length($description) > PLX_DESCRIPTION_CHARS)
        return null;
    return [$title, $description];
}

function plx_note_set(DOMDocument $doc, DOMElement $item, $values)
{
    while ($item->firstChild !== null) $item->removeChild($item->firstChild);
    foreach ($values as $name => $value) plx_add_child($doc, $item, $name, $value);
}

switch ($action) {
case 'logout':
    $_SESSION['Username'] = null;
    fslogin_end_session();
    plx_json(['status' => 'logout']);
    break;

case 'new':
    $owner = plx_post('type') === '0' ? plx_wall_me() : plx_wall_owner(plx_post('nameUser'), true);
    $texts = plx_note_texts(plx_post('tit'), plx_post('des'));
    if ($texts === null || trim($texts[0]) === '' || plx_wall_file($owner) === '') {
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
    plx_note_set($doc, $item, ['dat' => date('d-m-Y H:i:s'), 'tit' => $texts[0], 'des' => $texts[1],
                               'cBo' => plx_wall_colour(plx_post('cBorder'), PLX_BORDER),
                               'cBa' => plx_wall_colour(plx_post('cBack'), PLX_BACK)]);
    $saved = plx_save_xml($doc, $path);
    plx_unlock($lock);
    if (!$saved) plx_refuse_if_full();
    plx_json(['status' => $saved ? 'Ok' : 'Error']);
    break;

case 'updateItem':
    $owner = plx_wall_owner(plx_post('nameUser'));
    $old = trim(plx_post('oldItem'));
    $texts = plx_note_texts(trim(plx_post('item')), trim(plx_post('com')));
    $path = plx_wall_file($owner);
    if ($texts === null || $texts[0] === '') {
        plx_json(['status' => 'Error']);
        break;
    }
    if ($path === '') {
        plx_json(null);
        break;
    }
    $lock = plx_lock(plx_wall_folder(), true);
    $doc = plx_load_xml($path);
    $items = $doc === null ? [] : plx_wall_items($doc);
    $changed = false;
    foreach ($items as $item) {
        if (plx_child_text($item, 'tit') !== $old) continue;
        plx_note_set($doc, $item, ['dat' => date('d/m/Y H:i:s'), 'tit' => $texts[0], 'des' => $texts[1],
                                   'cBo' => plx_wall_colour(trim(plx_post('cBorder')), PLX_BORDER),
                                   'cBa' => plx_wall_colour(trim(plx_post('cBack')), PLX_BACK)]);
        $changed = true;
    }
    $saved = !$changed || plx_save_xml($doc, $path);
    plx_unlock($lock);
    if (!$saved) {
        plx_refuse_if_full();
        plx_json(['status' => 'Error']);
        break;
    }
    plx_json($items ? ['act' => $old] : null);
    break;

default:
    plx_wall_shared_action($action);
    break;

case 'getJob':
    plx_json(plx_wall_jobs($plx_fields));
    break;
}
?>
