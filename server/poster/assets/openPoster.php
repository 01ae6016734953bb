<?php
{{COMMENT_LINES}}
// The board opener: after the login, the board of the id num when the user may open it, else
// the refusal page.
require_once __DIR__ . '/plexonPosterLib.php';
// A pupil who joined since finds her board whichever way she came in: by a board's number, or
// at the site's own login, which lands on the list of boards.
poster_boards_upkeep();
$num = plx_get('num');
// Without a board: back where the browser came from (the opener of a board, whose login form
// posts here without its number), but to the show page's list of boards when that is this opener
// without a board too, which would send the browser round for ever.
if ($num === '' || $num === '0') {
    $back = isset($_SERVER['HTTP_REFERER']) ? (string) $_SERVER['HTTP_REFERER'] : '';
    parse_str((string) parse_url($back, PHP_URL_QUERY), $asked);
    $named = is_string($asked['num'] ?? null) ? $asked['num'] : '';
    $here = basename((string) parse_url($back, PHP_URL_PATH)) === 'openPoster.php';
    header('Location: ' . ($back !== '' && plx_url_allowed($back, ['http', 'https'], true) && !($here && ($named === '' || $named === '0'))
                               ? $back : '../index.php'));
    exit;
}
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
