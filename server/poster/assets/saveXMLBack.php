<?php
{{COMMENT_LINES}}
// New texts, drawings, pictures, media and embeds on a board; saving and releasing an edited
// object or the background. Every value is checked before it is stored.
require_once __DIR__ . '/plexonPosterLib.php';
plx_require_same_origin();
$folderG = plx_post('folderG');
$board = poster_board($folderG);
// What goes to no board the user may open, or to one that cannot be read, is kept nowhere.
if ($board === null) poster_refuse('failed');
$change = poster_begin_change($board);
if ($change === null) poster_refuse('failed');
[$doc, $lock] = $change;
$typeSave = plx_post('typeSave');
$css = poster_clean_css(plx_post('css'));
$reply = null;
$changed = false;
// Why nothing is stored, answered as a refusal (poster_refuse). What the acting user holds of the
// board after any change, new or edited, is held to her share when it is saved (poster_save).
$refusal = null;
$all = poster_all($doc);
$appended = function ($obj, $extra = []) use (&$changed, &$reply, &$refusal, $all, $doc) {
    if ($obj === null) {
        $refusal = poster_id_refusal($doc);
        return;
    }
    $changed = true;
    // Where the board placed it, in its css.
    $reply = ['numero' => count($all), 'id' => poster_field($obj, 'id'), 'vDate' => poster_field($obj, 'dt'),
              'css' => poster_field($obj, 'css')] + $extra;
};
if ($typeSave === 'saveNewText') {
    $text = poster_clean_html(plx_post('txt'));
    if ($text === null) $refusal = 'large';
    else $appended(poster_append($doc, $board, 'Text', '-', '-', $text, poster_clean_link(plx_post('url')), $css));
} elseif ($typeSave === 'pngFile') {
    $drawing = poster_clean_drawing(plx_post('imageData'));
    if (strlen(plx_post('imageData')) > POSTER_MAX_DRAWING) $refusal = 'large';
    elseif ($drawing === null) $refusal = 'type';
    else $appended(poster_append($doc, $board, 'Image', '-', '-', $drawing, '-', $css, false));
} elseif ($typeSave === 'saveNewImage' || $typeSave === 'saveNewMedia') {
    // A picture or media file the board holds, shown again: never one another user's object shows.
    $image = $typeSave === 'saveNewImage';
    $sub = $image ? 'img/thumbs' : 'media';
    $address = poster_board_file(plx_post($image ? 'imgSRC' : 'iH'), $board, $folderG, $sub);
    $type = $image ? 'Image' : plx_post('typeM');
    $real = $address === null ? null : plx_confined_path(basename($address), [$board . '/' . $sub]);
    if ($real !== null && in_array($type, ['Image', 'Audio', 'Video'], true)) {
        if (!poster_file_is_free($doc, $board, $real)) $refusal = 'failed';
        elseif ($image)
            $appended(poster_append($doc, $board, 'Image', poster_clean_plain(plx_post('com')), poster_clean_plain(plx_post('alt')),
                                    $address, poster_clean_link(plx_post('url')), $css));
        else $appended(poster_append($doc, $board, $type, '-', '-', $address, '-', $css));
    }
} elseif ($typeSave === 'saveNewEmbed') {
    $code = poster_code_embed(plx_post('txt'));
    if ($code === null) $refusal = 'large';
    elseif ($code !== '') $appended(poster_append($doc, $board, 'Embed', '-', '-', $code, '-', $css), ['codigo' => $code]);
} elseif ($typeSave === 'actNewText' || $typeSave === 'actNewEmbed') {
    $obj = null;
    foreach (poster_items($doc) as $candidate)
        if (trim(poster_field($candidate, 'id')) === plx_post('numId')) $obj = $candidate;
    // Another's lock keeps her change out: the object is hers while she edits it.
    if ($obj !== null && poster_lock_of_another($obj) !== '') poster_refuse_locked($obj, $lock);
    $embed = $obj !== null && poster_field($obj, 'type') === 'Embed';
    if ($obj !== null && $embed === ($typeSave === 'actNewEmbed')) {
        $ok = true;
        if (!$embed) {
            $type = poster_field($obj, 'type');
            $inner = poster_field($obj, 'innerHtml');
            // A text gets its new text; a picture, drawing or media keeps the file it shows.
            if ($type === 'Text') {
                $inner = poster_clean_html(plx_post('txt'));
                $ok = $inner !== null;
                if (!$ok) $refusal = 'large';
            }
            if ($ok) {
                poster_set($obj, 'coment', poster_clean_plain(plx_post('comen')));
                poster_set($obj, 'alt', poster_clean_plain(plx_post('alter')));
                poster_set($obj, 'innerHtml', $inner);
                poster_set($obj, 'link', poster_clean_link(plx_post('url')));
            }
        }
        if ($ok) {
            poster_lock_fields($obj, false);
            poster_set($obj, 'usr', poster_user());
            poster_set($obj, 'css', $css);
            poster_set($obj, 'dt', poster_now());
            $changed = true;
        }
    }
} elseif ($typeSave === 'escActNewText') {
    $obj = poster_find($doc, plx_post('numId'), true);
    if ($obj !== null) $changed = poster_release_lock($obj);
} elseif ($typeSave === 'escSaveBack') {
    $changed = poster_release_lock(poster_background($doc));
} elseif ($typeSave === 'saveBack') {
    $back = poster_background($doc);
    if (poster_lock_of_another($back) !== '') poster_refuse_locked($back, $lock);
    poster_set($back, 'id', '0');
    poster_lock_fields($back, false);
    poster_set($back, 'usr', poster_user());
    foreach (['coment', 'alt', 'innerHtml', 'link'] as $name) poster_set($back, $name, '-');
    poster_set($back, 'css', poster_clean_css(plx_post('css'), $board, $folderG));
    poster_set($back, 'dt', poster_now());
    $changed = true;
}
if ($changed && !poster_save($doc, $board)) $refusal = poster_save_refusal();
// A store that kept nothing (its object gone meanwhile, a value not taken) is never answered as
// stored; letting a lock go stores nothing.
if (!$changed && $refusal === null && $typeSave !== 'escActNewText' && $typeSave !== 'escSaveBack') $refusal = 'failed';
plx_unlock($lock);
if ($refusal !== null) poster_refuse($refusal);
if ($reply !== null) plx_json($reply);
?>
