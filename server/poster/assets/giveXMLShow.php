<?php
{{COMMENT_LINES}}
// The show page's reads: open to everyone, for the boards the folder list names.
define('POSTER_PUBLIC', true);
require_once __DIR__ . '/plexonPosterLib.php';
$typeObj = plx_get('typeObj');
$lists = function ($obj, &$out) {
    $type = poster_field($obj, 'type');
    $out['listType'] .= $type . '~';
    $out['listAlt'] .= poster_field($obj, 'alt') . '~';
    $out['listComent'] .= poster_field($obj, 'coment') . '~';
    $out['listInnerHtml'] .= poster_shown_inner($type, poster_field($obj, 'innerHtml')) . '~';
    $out['listLink'] .= poster_field($obj, 'link') . '~';
    $out['listCss'] .= poster_field($obj, 'css') . '~';
    $out['listDt'] .= poster_field($obj, 'dt') . '~';
};
$empty = ['listType' => '', 'listAlt' => '', 'listComent' => '', 'listInnerHtml' => '',
          'listLink' => '', 'listCss' => '', 'listDt' => ''];
if ($typeObj === 'getPathShow' || $typeObj === 'giveMeProperties') {
    // The properties are the board page's: for the users who may open that board.
    if ($typeObj === 'giveMeProperties' && poster_board(plx_get('folderG')) === null) exit;
    $doc = poster_folder_list();
    if ($doc === null) exit;
    $wanted = $typeObj === 'getPathShow' ? null : '../' . folderWork . plx_get('folderG');
    foreach ($doc->getElementsByTagName('folder') as $folder) {
        $name = trim(plx_child_text($folder, 'folderName'));
        if ($wanted === null && preg_match('/^\d+$/', plx_get('num'))
            && (int) plx_child_text($folder, 'id') === (int) plx_get('num')) {
            $found = ['fN' => $name, 'tit' => htmlspecialchars(plx_child_text($folder, 'title'), ENT_QUOTES, 'UTF-8')];
        } elseif ($wanted !== null && $name === $wanted) {
            $found = ['th' => plx_child_text($folder, 'thumb'),
                      'tit' => htmlspecialchars(plx_child_text($folder, 'title'), ENT_QUOTES, 'UTF-8'),
                      'fol' => '../' . folderWork];
        }
    }
    if (isset($found)) plx_json($found);
    exit;
}
$board = poster_board_of_path(plx_get('path'));
if ($board === null) exit;
$lock = plx_lock($board, false);
$doc = poster_objects($board);
plx_unlock($lock);
if ($doc === null) exit;
// The background first: the page knows it by its place in the lists.
$all = array_merge([poster_background($doc)], poster_items($doc));
if ($typeObj === 'back') {
    plx_json(['cssStyle' => poster_field($all[0], 'css')]);
} elseif ($typeObj === 'objects') {
    $out = ['listId' => ''] + $empty;
    foreach ($all as $obj) {
        $out['listId'] .= poster_field($obj, 'id') . '~';
        $lists($obj, $out);
    }
    $user = poster_user();
    $out['num'] = count($all);
    $out['us'] = $user === '' ? 'x' : htmlspecialchars((string) dameValor($user, 'NOM'), ENT_QUOTES, 'UTF-8');
    plx_json($out);
} elseif ($typeObj === 'giveMeObject') {
    $obj = poster_find($doc, plx_get('numId'));
    if ($obj === null) exit;
    $out = $empty;
    $lists($obj, $out);
    plx_json($out + ['num' => count($all), 'numId' => poster_field($obj, 'id')]);
}
?>
