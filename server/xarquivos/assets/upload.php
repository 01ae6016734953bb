<?php
{{COMMENT_LINES}}
// Stores the files of the upload dialog in the folder it names, inside the user's folders only:
// names of the allowed extensions that no server runs, with one dot only, pictures by content,
// SVG drawings cleaned, no file past the site's size, count and quota as it is stored, and no file
// already there replaced.
{{USERS}}

plx_require_same_origin();
// Each file stored is answered by its sent name with the path it got; each one refused is named
// under "refused" with why, so that the page never takes a refusal for a file stored.
$reply = [];
$refused = [];
$answer = function () use (&$reply, &$refused) {
    if ($refused) $reply['refused'] = (object) $refused;
    plx_json((object) $reply);
    exit;
};
$kind = plx_get('fType');
$roots = xa_roots();
$relative = plx_get('fol');
$real = isset($roots[$kind]) && strlen($relative) <= XA_PATH_BYTES && substr($relative, 0, 1) !== '/'
    ? xa_real(xa_page_path($roots[$kind]) . $relative) : null;
$folder = $real !== null && is_dir($real) && xa_inside($real, [$kind => $roots[$kind]], false, true) === $kind
    ? $real : null;
if (!isset($_FILES['myfile'])) $answer();
$files = $_FILES['myfile'];
$names = is_array($files['name']) ? $files['name'] : [$files['name']];
$temporaries = is_array($files['tmp_name']) ? $files['tmp_name'] : [$files['tmp_name']];
$errors = is_array($files['error']) ? $files['error'] : [$files['error']];
$names = array_filter($names, 'is_string');
$refuseAll = function ($reason) use ($names, &$refused, $answer) {
    foreach ($names as $sent) $refused[$sent] = $reason;
    $answer();
};
if ($folder === null) $refuseAll('folder');
if (xa_index_damaged()) {
    plx_json(['damaged' => true]);
    exit;
}
if (count($names) > XA_MAX_FILES) $refuseAll('count');
$lock = plx_lock(xa_work(), true);
foreach ($names as $i => $sent) {
    $error = (int) ($errors[$i] ?? UPLOAD_ERR_NO_FILE);
    if ($error === UPLOAD_ERR_INI_SIZE || $error === UPLOAD_ERR_FORM_SIZE) {
        $refused[$sent] = 'size';
        continue;
    }
    if ($error !== UPLOAD_ERR_OK || !is_string($temporaries[$i] ?? null) || !is_uploaded_file($temporaries[$i])) {
        $refused[$sent] = 'failed';
        continue;
    }
    $name = xa_normaliza(basename($sent));
    $size = filesize($temporaries[$i]);
    $doc = xa_index_load();
    $reason = xa_name_refusal($name);
    if ($reason === '') {
        if ($size === false) $reason = 'failed';
        else if ($size > XA_MAX_FILE_BYTES) $reason = 'size';
        else if (($stored = xa_stored_bytes($temporaries[$i], $name)) === null) $reason = 'content';
        // The limit and the share count what is stored: a cleaned drawing can be larger than the one sent.
        else $reason = xa_room_refusal($kind, $folder, $stored) ?: xa_index_refusal($doc);
    }
    if ($reason === '' && !xa_check_content($temporaries[$i], $name)) $reason = 'content';
    // A file already there stays as it is, whoever stored it: the upload takes a name of its own,
    // and its entry names its uploader from the start.
    if ($reason === '' && ($name = xa_free_name($folder, plx_one_dot_name($name))) === null) $reason = 'taken';
    if ($reason !== '') {
        $refused[$sent] = $reason;
        continue;
    }
    $target = $folder . $name;
    $reason = xa_store_upload($temporaries[$i], $folder, $name, $kind, '', $doc);
    if ($reason !== '') {
        $refused[$sent] = $reason;
        continue;
    }
    $reply[$sent] = xa_page_path($target);
    // A log that cannot be written is the server's to tell: the file is stored all the same.
    $error = xa_log('upload.log', xa_page_path($target));
    if ($error !== '') error_log('Plexon: ' . $error);
}
plx_unlock($lock);
$answer();
?>
