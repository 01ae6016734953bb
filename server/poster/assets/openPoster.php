<?php
{{COMMENT_LINES}}
// The board opener: after the login, the board of the id num when the user may open it, else
// the refusal page.
require_once __DIR__ . '/plexonPosterLib.php';
$num = plx_get('num');
if ($num === '' || $num === '0') {
    $back = isset($_SERVER['HTTP_REFERER']) ? (string) $_SERVER['HTTP_REFERER'] : '../index.php';
    header('Location: ' . (plx_url_allowed($back, ['http', 'https'], true) ? $back : '../index.php'));
    exit;
}
poster_desktop_upkeep();
$doc = poster_folder_list();
$target = null;
if ($doc !== null && preg_match('/^\d+$/', $num))
    foreach ($doc->getElementsByTagName('folder') as $folder)
        if ((int) plx_child_text($folder, 'id') === (int) $num) $target = trim(plx_child_text($folder, 'folderName'));
if ($target !== null && poster_may_open($target, $doc)) {
    $name = substr($target, strrpos($target, '/') + 1);
    header('Location: introDatos.php?folderGroup=' . rawurlencode($name));
} else {
    header('Location: errorFolder.php');
}
exit;

// Deletes a folder with everything in it; what cannot be deleted stays.
function deleteDirectory($dir)
{
    if (!is_dir($dir) || is_link($dir)) return;
    foreach (scandir($dir) ?: [] as $entry) {
        if ($entry === '.' || $entry === '..') continue;
        $path = $dir . '/' . $entry;
        if (is_dir($path) && !is_link($path)) deleteDirectory($path);
        else @unlink($path);
    }
    @rmdir($dir);
}

// Copies a folder into target, sub-folders included; a source that is a file is copied as a file.
function copyfolder($source, $target)
{
    if (!is_dir($source)) {
        @copy($source, $target);
        return;
    }
    @mkdir($target);
    foreach (scandir($source) ?: [] as $entry) {
        if ($entry === '.' || $entry === '..' || $entry === '.lock.php') continue;
        copyfolder($source . '/' . $entry, $target . '/' . $entry);
    }
}

// Inside a class desktop a poster of one board per pupil follows the desktop's pupils: a pupil
// who left loses the board, a new pupil gets a copy of the template board. The desktop's user
// database is only read, and when it cannot be read, or names nobody, nothing changes: a
// missing database must not delete every pupil's work.
function poster_desktop_upkeep()
{
    if (postertype !== '1' || prof2 !== '../') return;
    // The desktop's root is where the users site lies, however deep the poster sits (an item of
    // its library, or a page of a web space there).
    $keyFile = __DIR__ . '/../' . profUname . 'php/paraUsu.php';
    if (!is_file($keyFile)) return;
    // The desktop's key file also names the users site, as para.php does.
    @include_once $keyFile;
    if (!function_exists('encod') || !function_exists('decod') || !defined('keynum') || !defined('dbFolder')) return;
    $database = dirname(realpath($keyFile), 2) . '/' . dbFolder . '/' . uName . '.db';
    if (!is_file($database)) return;
    try {
        $db = new PDO('sqlite:' . $database, null, null,
                      [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION, PDO::SQLITE_ATTR_OPEN_FLAGS => PDO::SQLITE_OPEN_READONLY]);
        $db->setAttribute(PDO::ATTR_TIMEOUT, 2);
        $everybody = [];
        foreach ($db->query('SELECT username FROM users')->fetchAll(PDO::FETCH_COLUMN) as $name) $everybody[] = (string) $name;
        $query = $db->prepare('SELECT username FROM users WHERE usertype <> ? AND usertype <> ?');
        $query->execute([encod('profe', keynum), encod('admin', keynum)]);
        $pupils = [];
        foreach ($query->fetchAll(PDO::FETCH_COLUMN) as $name) $pupils[] = trim(decod((string) $name, keynum));
        $db = null;
    } catch (Exception $e) {
        return;
    }
    if (count($everybody) === 0) return;
    $work = poster_work_folder();
    $lock = plx_lock($work, true);
    $doc = poster_folder_list();
    if ($doc === null) {
        plx_unlock($lock);
        return;
    }
    $changed = false;
    $max = 0;
    foreach (iterator_to_array($doc->getElementsByTagName('folder')) as $folder) {
        $max = max($max, (int) plx_child_text($folder, 'id'));
        $user = trim(plx_child_text($folder, 'folderUsu'));
        if (in_array(encod($user, keynum), $everybody, true)) continue;
        $name = trim(plx_child_text($folder, 'folderName'));
        $board = substr($name, strlen('../' . folderWork));
        if (strpos($name, '../' . folderWork) === 0 && poster_valid_board_name($board) && $board !== 'dummy')
            deleteDirectory($work . $board);
        $folder->parentNode->removeChild($folder);
        $changed = true;
    }
    if ($changed) plx_save_xml($doc, $work . 'foldersWork.xml');
    foreach ($pupils as $user) {
        if (!poster_valid_board_name($user) || $user === 'dummy' || file_exists($work . $user)) continue;
        copyfolder($work . 'dummy', $work . $user);
        $folder = $doc->createElement('folder');
        $doc->documentElement->appendChild($folder);
        $values = ['id' => (string) ++$max, 'title' => $user, 'thumb' => '',
                   'folderName' => '../' . folderWork . $user, 'folderUsu' => $user];
        foreach ($values as $field => $value) plx_add_child($doc, $folder, $field, $value);
        plx_save_xml($doc, $work . 'foldersWork.xml');
    }
    plx_unlock($lock);
}
?>
