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
    if (isset($all[0])) {
        poster_lock_fields($all[0], true);
        $changed = true;
    }
} elseif ($typeObj === 'deleteOBJ') {
    $obj = poster_find($doc, $numId);
    if ($obj !== null && poster_field($obj, 'type') !== 'back') {
        $inner = poster_field($obj, 'innerHtml');
        // Only files of this board's picture and media folders, named exactly as stored.
        foreach (['img/thumbs', 'media'] as $sub) {
            $file = poster_board_file($inner, $board, $folderG, $sub);
            if ($file === null) continue;
            $name = basename($inner);
            @unlink($board . '/' . $sub . '/' . $name);
            if ($sub === 'img/thumbs' && plx_confined_path($name, [$board . '/img/original']) !== null)
                @unlink($board . '/img/original/' . $name);
        }
        $obj->parentNode->removeChild($obj);
        $changed = true;
        $reply = ['cadea' => 'Entrando'];
    }
}
if ($changed) poster_save($doc, $board);
plx_unlock($lock);
if ($reply !== null) plx_json($reply);
?>
