<?php
{{COMMENT_LINES}}
// Stores a recording of the recorder in the user's personal folder (the folder the page names
// below it) and indexes it; a plain ".webm" or ".ogg" name, within the file size and the quota.
{{USERS}}

plx_require_same_origin();
// The answer names the recording with the path it was stored at, or under "refused" with why:
// the page says which, never "recorded" for a recording the server did not keep.
$name = plx_post('name');
$refuse = function ($reason) use ($name) {
    plx_json(['refused' => (object) [$name => $reason]]);
    exit;
};
$roots = xa_roots();
$upload = plx_check_upload('file', XA_MAX_FILE_BYTES, []);
$comment = xa_comment(plx_post('coment'));
if (isset($upload['error'])) $refuse($upload['error'] === 'size' ? 'size' : 'failed');
if (preg_match('/^[A-Za-z0-9_-]{1,100}\.(webm|ogg)$/', $name) !== 1) $refuse('name');
if ($comment === null) $refuse('comment');
$dir = plx_post('dir');
$relative = ltrim($dir, '/');
$folder = isset($roots['1']) ? xa_real(xa_page_path($roots['1']) . $relative) : null;
if ($folder === null || !is_dir($folder) || xa_inside($folder, ['1' => $roots['1']], false) !== '1') $refuse('folder');
if (xa_index_damaged()) {
    plx_json(['damaged' => true]);
    exit;
}
$lock = plx_lock(xa_work(), true);
$target = $folder . $name;
$doc = xa_index_load();
$reason = is_dir($target) ? 'taken' : (xa_entries($doc, xa_page_path($target)) ? '' : xa_index_refusal($doc));
// Under the lock: recordings sent at once never pass the quota together.
if ($reason === '' && xa_over_quota('1', $upload['size'], $folder)) $reason = 'quota';
// A recording the index has no entry for is not kept: none is stored without its entry.
if ($reason === '') $reason = xa_store_upload($upload['tmp'], $folder, $name, '1', $comment, $doc) === '' ? '' : 'failed';
plx_unlock($lock);
if ($reason !== '') $refuse($reason);
plx_json([$name => xa_page_path($target)]);
?>
