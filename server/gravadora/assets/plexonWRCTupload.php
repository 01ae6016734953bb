<?php
{{COMMENT_LINES}}
// The pupils' upload of a recording: it is stored in the work folder and appended to the shared
// file as a new entry of the session user, within the page's and the user's limits. The answer
// says whether it was stored, and why not: too large (also for PHP's own limit), a refused kind,
// or a limit reached.
require_once __DIR__ . '/plexonGuard.php';
plx_start_session();
$slogin_noauthpage = 0;
$slogin_pagetitle = "";
include_once __DIR__ . '/cfgUsu.php';
include_once __DIR__ . '/para.php';
include_once __DIR__ . '/../' . profUname . uName . '/' . uName . '_lib.php';
include_once __DIR__ . '/cfg.php';
require_once __DIR__ . '/plexonRecorder.php';
require_once __DIR__ . '/plexonWall.php';
date_default_timezone_set({{TIME_ZONE}});

if (($_SERVER['REQUEST_METHOD'] ?? '') !== 'POST') exit;
plx_require_same_origin();
if (plx_rec_oversized()) {
    plx_rec_refuse('size');
    exit;
}
$me = plx_wall_me();
$type = plx_rec_kind(plx_post('type'));
$word = plx_rec_text(plx_post('word'), PLX_REC_TITLE_CHARS);
$coment = plx_rec_text(plx_post('coment'), PLX_REC_COMMENT_CHARS);
if ($me === '' || $type === '' || $word === null || $coment === null) {
    plx_rec_refuse($me === '' ? 'rights' : ($type === '' ? 'type' : 'length'));
    exit;
}
$lock = plx_lock(plx_rec_folder(), true);
$room = plx_rec_room($me);
if ($room !== 'Ok') {
    plx_unlock($lock);
    plx_rec_refuse($room);
    exit;
}
$name = plx_rec_store_upload($me);
if (is_array($name)) {
    plx_unlock($lock);
    plx_rec_refuse($name['error']);
    exit;
}
$doc = plx_rec_document();
$doc->documentElement->appendChild(plx_rec_element($doc, [
    'name' => plx_rec_stored($name), 'type' => $type, 'usr' => $me, 'ord' => '0', 'word' => $word,
    'datetime' => date('d-m-Y H:i:s'), 'coment' => $coment]));
$saved = plx_save_xml($doc, plx_rec_path());
if (!$saved) plx_remove_file(plx_rec_store_folder() . $name, plx_rec_store_folder());
plx_unlock($lock);
if ($saved) plx_json(['status' => 'Ok']);
else plx_rec_refuse('upload');
?>
