<?php
{{COMMENT_LINES}}
// Taking an object's edit lock or the background's, and deleting an object with its files.
require_once __DIR__ . '/plexonPosterLib.php';
plx_require_same_origin();
$folderG = plx_post('folderG');
$board = poster_board($folderG);
if ($board === null) exit;
$change = poster_begin_change($board);
if ($change === null) exit;
[$doc, $lock] = $change;
$typeObj = plx_post('typeObj');
$numId = plx_post('numId');
$reply = null;
$changed = false;
$all = poster_all($doc);
if ($typeObj === 'obj') {
    $obj = poster_find($doc, $numId);
    if ($obj !== null) {
        poster_lock_fields($obj, true);
        $changed = true;
        $reply = ['numId' => poster_field(end($all), 'id'), 'id' => $numId];
    }
} elseif ($typeObj === '0') {
    poster_lock_fields(poster_background($doc), true);
    $changed = true;
} elseif ($typeObj === 'deleteOBJ') {
    $obj = poster_find($doc, $numId);
    if ($obj !== null && trim(poster_field($obj, 'type')) !== 'back') {
        // Its picture or media goes with it, unless another object shows that file too.
        $files = poster_object_files($obj, $board);
        $obj->parentNode->removeChild($obj);
        $changed = true;
        $reply = ['cadea' => 'Entrando'];
    }
}
if ($changed && poster_save($doc, $board) && isset($files)) poster_unlink_unnamed($doc, $board, $files);
plx_unlock($lock);
if ($reply !== null) plx_json($reply);
?>
