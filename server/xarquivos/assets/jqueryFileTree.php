<?php
{{COMMENT_LINES}}
// jQuery File Tree connector of the file exchange, version 1.01: one level of a folder the
// session user may read, folders first, names and paths written as text.
{{USERS}}
header('Content-Type: text/html;charset=utf-8');

plx_require_same_origin();
$dir = rawurldecode(plx_post('dir'));
$real = substr($dir, -1) === '/' ? xa_real($dir) : null;
$roots = xa_roots();
$readable = false;
if ($real !== null && is_dir($real))
    foreach ($roots as $root)
        if (strncmp($real, $root, strlen($root)) === 0) $readable = true;
if (!$readable) exit;
$entries = array_values(array_diff(scandir($real) ?: [], ['.', '..']));
if (!$entries) exit;
natcasesort($entries);
$html = function ($text) { return htmlentities($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8'); };
// The pupils' folders are shown to a teacher by their logins.
$pupils = realpath(xa_site() . aluFold);
$byLogin = $pupils !== false && $real === $pupils . '/';
$out = '<ul class="jqueryFileTree" style="display: none;">';
foreach ($entries as $entry)
    if (is_dir($real . $entry) && !is_link($real . $entry)) {
        $shown = $byLogin && xa_personal_login($entry) !== '' ? xa_personal_login($entry) : $entry;
        $out .= '<li class="directory collapsed"><a href="#" rel="' . $html($dir . $entry . '/') . '">' . $html($shown) . '</a></li>';
    }
foreach ($entries as $entry) {
    $dot = strpos($entry, '.');
    if (!is_file($real . $entry) || ($dot === false ? $entry : substr($entry, 0, $dot)) === 'index'
        || $entry[0] === '.') continue;
    $last = strrpos($entry, '.');
    $extension = strtolower($last === false ? $entry : substr($entry, $last + 1));
    $out .= '<li class="file ext_' . $html(preg_replace('/[^a-z0-9]/', '', $extension)) . '"><a href="#" rel="'
        . $html($dir . $entry) . '">' . $html($entry) . '</a></li>';
}
echo $out . '</ul>';
?>
