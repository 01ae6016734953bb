<?php
{{COMMENT_LINES}}
// Stores the files of the upload dialog in the folder it names, inside the user's folders only:
// names of the allowed extensions that no server runs, with one dot only, pictures by content,
// SVG drawings cleaned, no file past the site's size, count and quota, and no file already there
// replaced.
{{USERS}}

plx_require_same_origin();
$reply = [];
$kind = plx_get('fType');
$roots = xa_roots();
$relative = plx_get('fol');
$real = isset($roots[$kind]) && strlen($relative) <= XA_PATH_BYTES && substr($relative, 0, 1) !== '/'
    ? xa_real(xa_page_path($roots[$kind]) . $relative) : null;
$folder = $real !== null && is_dir($real) && xa_inside($real, [$kind => $roots[$kind]], false, true) === $kind
    ? $real : null;
if ($folder === null || !isset($_FILES['myfile'])) {
    plx_json((object) []);
    exit;
}
if (xa_index_damaged()) {
    plx_json(['damaged' => true]);
    exit;
}
$files = $_FILES['myfile'];
$names = is_array($files['name']) ? $files['name'] : [$files['name']];
$temporaries = is_array($files['tmp_name']) ? $files['tmp_name'] : [$files['tmp_name']];
$errors = is_array($files['error']) ? $files['error'] : [$files['error']];
if (count($names) > XA_MAX_FILES) {
    plx_json((object) []);
    exit;
}
$lock = plx_lock(xa_work(), true);
foreach ($names as $i => $sent) {
    if (!is_string($sent) || (int) ($errors[$i] ?? UPLOAD_ERR_NO_FILE) !== UPLOAD_ERR_OK
        || !is_string($temporaries[$i] ?? null) || !is_uploaded_file($temporaries[$i])) continue;
    $name = xa_normaliza(basename($sent));
    $size = filesize($temporaries[$i]);
    if (!xa_storable_name($name) || $size === false || $size > XA_MAX_FILE_BYTES || xa_over_quota($kind, $size)
        || !xa_check_content($temporaries[$i], $name)) continue;
    // A file already there stays as it is, whoever stored it: the upload takes a name of its own,
    // and its entry names its uploader from the start.
    $name = xa_free_name($folder, plx_one_dot_name($name));
    if ($name === null) continue;
    $target = $folder . $name;
    if (!move_uploaded_file($temporaries[$i], $target)) continue;
    $doc = xa_index_load();
    if (!xa_index_put($doc, $kind, xa_page_path($target), '') || !xa_index_save($doc)) {
        @unlink($target);
        continue;
    }
    $reply[$sent] = xa_page_path($target);
    $error = xa_log('upload.log', xa_page_path($target));
    if ($error !== '') {
        plx_unlock($lock);
        plx_text($error);
        exit;
    }
}
plx_unlock($lock);
plx_json((object) $reply);
?>
