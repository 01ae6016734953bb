<?php
{{COMMENT_LINES}}
// Stores a recording of the recorder in the user's personal folder (the folder the page names
// below it) and indexes it; a plain ".webm" or ".ogg" name, within the file size and the quota.
{{USERS}}

plx_require_same_origin();
$roots = xa_roots();
$upload = plx_check_upload('file', XA_MAX_FILE_BYTES, []);
$name = plx_post('name');
$comment = xa_comment(plx_post('coment'));
if (isset($upload['error']) || !isset($roots['1']) || $comment === null
    || preg_match('/^[A-Za-z0-9_-]{1,100}\.(webm|ogg)$/', $name) !== 1) exit;
$dir = plx_post('dir');
$relative = ltrim($dir, '/');
$folder = xa_real(xa_page_path($roots['1']) . $relative);
if ($folder === null || !is_dir($folder) || xa_inside($folder, ['1' => $roots['1']], false) !== '1'
    || xa_over_quota('1', $upload['size']) || xa_index_damaged()) exit;
$lock = plx_lock(xa_work(), true);
$target = $folder . $name;
if (!is_dir($target) && move_uploaded_file($upload['tmp'], $target)) {
    $doc = xa_index_load();
    if (xa_index_put($doc, '1', xa_page_path($target), $comment)) xa_index_save($doc);
}
plx_unlock($lock);
?>
