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
?>
