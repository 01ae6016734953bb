<?php
{{COMMENT_LINES}}
// The file exchange's actions. The acting user comes from the session only; every path a
// request names is resolved and accepted only inside the folders that user may use; every
// action but the download is a POST of this site's pages, and every change of the index is
// made under one lock. A change answers {"status": "t"} when made and {"status": "f"} when not,
// with "refused" when the file or folder is not the user's to change.
{{USERS}}

$action = plx_post('action');
// Stored files reach the browser only here, shown (action "file") or downloaded, typed by the
// server and never sniffed: nothing a user stored is ever served as a page of the site.
if (in_array($_SERVER['REQUEST_METHOD'] ?? '', ['GET', 'HEAD'], true)
    && in_array(plx_get('action'), ['download', 'file'], true)) {
    xa_download(plx_get('Arquivo'), plx_get('action') === 'download');
    exit;
}
plx_require_same_origin();
if (!plx_valid_login(xa_user())) exit;
$roots = xa_roots();
if (in_array($action, ['deleteDir', 'addXml', 'renameFile', 'deleteFile', 'moveFile', 'copyFile'], true)
    && xa_index_damaged()) {
    plx_json(['status' => 'f', 'damaged' => true]);
    exit;
}

function xa_done($made, $refused = false)
{
    // A change the disk had no room for says so.
    if (!$made && !$refused && plx_write_failure() === 'full') {
        http_response_code(507);
        plx_json(['status' => 'f', 'refused' => 'disk', 'reason' => 'disk']);
        return;
    }
    plx_json($made ? ['status' => 't'] : ($refused ? ['status' => 'f', 'refused' => true] : ['status' => 'f']));
}

function xa_download($site, $attachment)
{
    global $xa_allowed;
    $path = xa_site_path($site, false);
    $real = xa_real($path);
    $shown = '../' . $site;
    $extension = xa_extension($path);
    $allowed = in_array($extension, array_map('strtolower', array_merge(['text'], $xa_allowed)), true)
        && $extension !== '';
    $inside = $real !== null && is_file($real) && xa_inside($real, xa_roots()) !== null
        && xa_storable_name(basename($real));
    if ($allowed && $inside) {
        xa_send_file($real, $attachment);
        return;
    }
    if (!$attachment) http_response_code(404);
    if ($allowed && $real === null && xa_inside(xa_real(dirname($path) . '/'), xa_roots(), false) !== null)
        plx_text(str_replace('xxx', $shown, XA_MISSING_TEXT));
    else
        plx_text(str_replace('xxx', $shown, XA_REFUSED_TEXT));
}

// The folder of kind $kind plus $relative (with $new a folder still to make), accepted inside
// that kind's root only.
function xa_kind_path($kind, $relative, $new, $strict, $pupilFolder = false)
{
    global $roots;
    if (!isset($roots[$kind]) || strlen($relative) > XA_PATH_BYTES || substr($relative, 0, 1) === '/'
        || strpos($relative, '//') !== false) return null;
    $real = xa_real(xa_page_path($roots[$kind]) . $relative, $new);
    return xa_inside($real, [$kind => $roots[$kind]], $strict, $pupilFolder) === $kind ? $real : null;
}

switch ($action) {
case 'getIdUser':
    $user = xa_user();
    $teacher = xa_is_teacher();
    $profile = xa_profile();
    $pupils = xa_pupils();
    $personal = xa_personal_folder($user, $teacher);
    xa_make_personal_folder($personal);
    $roots = xa_roots();
    // The personal root is told to its owner alone.
    plx_json(['allUser' => $pupils ? $pupils : [], 'userN' => $user, 'userType' => $profile['type'],
              'userName' => $profile['name'], 'userCur' => $profile['cur'], 'userGru' => $profile['gru'],
              'roots' => (object) ['0' => '../' . sharedFold, '1' => $personal === '' ? '' : xa_page_path($personal) . '/',
                          '2' => $teacher ? '../' . aluFold : '']]);
    break;

case 'getStateFolder':
    $kind = plx_post('fType');
    $usage = ($kind === '0' || $kind === '1') ? xa_usage($kind) : null;
    if ($usage === null) plx_json(['state' => '', 'useSize' => null, 'sMax' => null]);
    else plx_json(['state' => format($usage[0]) . ' / ' . format($usage[1]), 'useSize' => $usage[0],
                   'sMax' => (string) $usage[1]]);
    break;

case 'makeDir':
    $relative = plx_post('fName');
    $name = basename($relative);
    $parent = dirname($relative) === '.' ? '' : dirname($relative) . '/';
    $kind = plx_post('fType');
    $folder = xa_folder_name($name) ? xa_kind_path($kind, $parent . $name, true, true) : null;
    // The index records who made the folder (only he and the teachers may delete a shared one)
    // and counts it among the user's entries.
    xa_done($folder !== null && xa_make_folder($folder, $kind));
    break;

case 'deleteDir':
    $folder = xa_kind_path(plx_post('fType'), plx_post('fName'), false, true, true);
    if ($folder === null || !is_dir($folder)) {
        xa_done(false);
        break;
    }
    $refused = false;
    $made = xa_delete_folder($folder, $roots, $refused);
    xa_done($made, $refused);
    break;

case 'addXml':
    $kind = plx_post('fType');
    $folder = xa_kind_path($kind, plx_post('fName'), false, false, true);
    $name = xa_normaliza(plx_post('fileName'));
    $comment = xa_comment(plx_post('coment'));
    if ($folder === null || !is_dir($folder) || !xa_storable_name($name) || $comment === null) break;
    $real = rtrim($folder, '/') . '/' . $name;
    $path = xa_page_path($real);
    if (!is_file($real)) break;
    // The comment of a stored file: its entry keeps the uploader and the time it was stored.
    xa_locked(function () use ($kind, $real, $path, $comment, $roots) {
        $doc = xa_index_load();
        $entries = xa_entries($doc, $path);
        if ($entries) {
            if (!xa_may_change($real, $roots, $doc)) return;
            foreach ($entries as $file) {
                foreach (iterator_to_array($file->childNodes) as $child)
                    if ($child instanceof DOMElement && $child->tagName === 'coment') $file->removeChild($child);
                plx_add_child($doc, $file, 'coment', $comment, true);
            }
            xa_index_save($doc);
        } elseif ($kind !== '0' && xa_index_put($doc, $kind, $path, $comment)) xa_index_save($doc);
    });
    break;

case 'getInfoFile':
    $real = xa_real(xa_site_path(plx_post('fName')));
    if ($real === null || xa_inside($real, $roots) === null) break;
    $entries = xa_entries(xa_index_load(), xa_page_path($real));
    if (!$entries) break;
    $last = end($entries);
    plx_json(['coment' => plx_child_text($last, 'coment'), 'usr' => plx_child_text($last, 'usr'),
              'datetime' => plx_child_text($last, 'datetime'), 'tab' => plx_child_text($last, 'tab')]);
    break;

case 'getTxt':
    $real = xa_real(xa_site_path(plx_post('fName'), false));
    $text = '';
    if ($real !== null && is_file($real) && xa_inside($real, $roots) !== null) {
        // A UTF-8 text stays as it is; only an old single-byte text is converted. The whole file
        // decides: a piece of a long line may end inside a character.
        $utf8 = mb_check_encoding((string) @file_get_contents($real), 'UTF-8');
        $handle = @fopen($real, 'r');
        while ($handle !== false && ($line = fgets($handle, 4096)) !== false) {
            if (!$utf8) $line = mb_convert_encoding($line, 'UTF-8', 'ISO-8859-1');
            // A piece that ends inside a character takes the rest of it (three bytes at most).
            for ($n = 0; $utf8 && $n < 3 && !mb_check_encoding($line, 'UTF-8') && ($byte = fgetc($handle)) !== false; $n++)
                $line .= $byte;
            $text .= htmlspecialchars($line, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8') . '<br/>';
        }
        if ($handle !== false) fclose($handle);
    }
    plx_json(['txt' => '<div align="justify" style="margin:5px;">' . $text . '</div>']);
    break;

case 'renameFile':
    $source = xa_real(xa_site_path(plx_post('fName')));
    $wanted = xa_site_path(plx_post('newname'));
    $target = xa_real(dirname($wanted) . '/' . plx_one_dot_name(basename($wanted)), true);
    if ($source === null || !is_file($source) || !is_writable($source) || $target === null || file_exists($target)
        || xa_inside($source, $roots) === null || xa_inside($target, $roots) !== xa_inside($source, $roots)
        || dirname($target) !== dirname($source) || !xa_storable_name(basename($wanted))) {
        // Refused only for a file of the user's folders: of any other the answer tells nothing,
        // not even whether it exists.
        xa_done(false, $source !== null && is_file($source) && xa_inside($source, $roots) !== null
                       && !xa_may_change($source, $roots));
        break;
    }
    $refused = false;
    $made = xa_rename_file($source, $target, $roots, $refused);
    xa_done($made, $refused);
    break;

case 'deleteFile':
    $sent = str_replace(['~', '%20'], ' ', plx_post('fName'));
    $real = xa_real(xa_site_path(plx_post('fName')));
    if ($real === null || !is_file($real) || !is_writable($real) || xa_inside($real, $roots) === null
        || basename($real) === 'index.php') {
        xa_done(false);
        break;
    }
    $refused = false;
    $made = xa_delete_file($real, $sent, $roots, $refused);
    xa_done($made, $refused);
    break;

case 'moveFile':
case 'copyFile':
    $move = $action === 'moveFile';
    $source = xa_real(plx_post('m_file'));
    $folder = xa_real(plx_post('m_dir'));
    $name = plx_post('n_file');
    $kind = $move ? '' : plx_post('fType');
    $target = $folder === null || !is_dir($folder) ? null : xa_real(xa_page_path($folder) . plx_one_dot_name($name), true);
    $targetKind = xa_inside($target, $roots);
    $sourceKind = xa_inside($source, $roots);
    $ok = $source !== null && is_file($source) && $sourceKind !== null && $targetKind !== null
        && $target !== $source && !is_dir($target) && xa_storable_name($name) && basename($source) !== 'index.php'
        && xa_storable_name(basename($source));
    $refused = false;
    if ($ok) $ok = xa_move_or_copy($source, $target, $move, $kind, $sourceKind, $targetKind, $roots, $refused);
    xa_done($ok, $refused);
    break;

case 'rotateImg':
    $sent = plx_post('file');
    $real = xa_real($sent);
    $type = plx_post('type');
    $angle = plx_post('rot') === '-270' ? 90 : (plx_post('rot') === '-90' ? -90 : 0);
    $made = false;
    $refused = false;
    $reason = '';
    if ($real !== null && is_file($real) && $angle !== 0 && in_array($type, ['jpg', 'jpeg', 'png', 'bmp'], true)
        && xa_extension($real) === $type && xa_inside($real, $roots) !== null && xa_stored_bytes($real, basename($real)) !== null)
        $made = xa_turn_picture($real, $type, $angle, $roots, $refused, $reason);
    // The file as sent, whether it was turned, and why not when it was no room.
    if ($reason === 'disk') http_response_code(507);
    plx_json(['file' => $sent, 'status' => $made ? 't' : 'f'] + ($refused ? ['refused' => true] : [])
             + ($reason !== '' ? ['reason' => $reason] : []));
    break;

case 'logout':
    xa_end_session();
    plx_json(['status' => 'logout']);
    break;
}
?>
