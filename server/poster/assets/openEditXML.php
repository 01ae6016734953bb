<?php
{{COMMENT_LINES}}
// Taking an object's edit lock or the background's, and deleting an object with its files: never
// while another user holds its lock (the answer then says who).
require_once __DIR__ . '/plexonPosterLib.php';
plx_require_same_origin();
$folderG = plx_post('folderG');
$board = poster_board($folderG);
if ($board === null) poster_refuse('failed');
$change = poster_begin_change($board);
if ($change === null) poster_refuse('failed');
[$doc, $lock] = $change;
$typeObj = plx_post('typeObj');
$numId = plx_post('numId');
$reply = null;
$changed = false;
$all = poster_all($doc);
if ($typeObj === 'obj') {
    $obj = poster_find($doc, $numId);
    if ($obj !== null) {
        if (!poster_take_lock($obj)) poster_refuse_locked($obj, $lock, $board);
        $changed = true;
        $reply = ['numId' => poster_field(end($all), 'id'), 'id' => $numId];
    }
} elseif ($typeObj === '0') {
    $back = poster_background($doc);
    if (!poster_take_lock($back)) poster_refuse_locked($back, $lock, $board);
    $changed = true;
} elseif ($typeObj === 'deleteOBJ') {
    $obj = poster_find($doc, $numId);
    if ($obj !== null && trim(poster_field($obj, 'type')) !== 'back') {
        if (poster_lock_of_another($obj) !== '') poster_refuse_locked($obj, $lock);
        // Its picture or media goes with it, unless another object shows that file too.
        $files = poster_object_files($obj, $board);
        $obj->parentNode->removeChild($obj);
        $changed = true;
        $reply = ['cadea' => 'Entrando'];
    }
}
// A lock or a deletion the board's list could not keep is refused, never answered as done.
if ($changed && !poster_save($doc, $board)) {
    plx_unlock($lock);
    poster_refuse(poster_save_refusal());
}
if ($changed && isset($files)) poster_unlink_unnamed($doc, $board, $files);
plx_unlock($lock);
if ($reply !== null) plx_json($reply);
?>
