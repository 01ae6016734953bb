<?php
{{COMMENT_LINES}}
// Board reads for the board page: lock states, the background, the object list and contents.
require_once __DIR__ . '/plexonPosterLib.php';
$board = poster_board(plx_get('folderG'));
if ($board === null) exit;
$lock = plx_lock($board, false);
$doc = poster_objects($board);
plx_unlock($lock);
if ($doc === null) exit;
$all = poster_all($doc);
$typeObj = plx_get('typeObj');
$lockState = function ($obj) {
    return ['isOpen' => $obj ? poster_field($obj, 'isOpen') : '',
            'usrOpen' => $obj ? poster_field($obj, 'usrOpen') : '',
            'dtOpen' => $obj ? poster_field($obj, 'dtOpen') : ''];
};
if ($typeObj === 'isOpenBack') {
    plx_json($lockState($all[0] ?? null));
} elseif ($typeObj === 'isOpen') {
    plx_json($lockState(poster_find($doc, plx_get('numId'))));
} elseif ($typeObj === 'back') {
    plx_json(['cssStyle' => isset($all[0]) ? poster_field($all[0], 'css') : '']);
} elseif ($typeObj === 'list') {
    $ids = $types = $dts = '';
    foreach ($all as $obj) {
        $ids .= poster_field($obj, 'id') . '|';
        $types .= poster_field($obj, 'type') . '|';
        $dts .= poster_field($obj, 'dt') . '|';
    }
    plx_json(['listId' => $ids, 'listType' => $types, 'listDt' => $dts, 'num' => count($all)]);
} elseif ($typeObj === 'objects') {
    $lists = ['listId' => '', 'listType' => '', 'listAlt' => '', 'listComent' => '',
              'listInnerHtml' => '', 'listLink' => '', 'listCss' => ''];
    foreach (array_slice($all, 1) as $obj) {
        $type = poster_field($obj, 'type');
        $lists['listId'] .= poster_field($obj, 'id') . '~';
        $lists['listType'] .= $type . '~';
        $lists['listAlt'] .= poster_field($obj, 'alt') . '~';
        $lists['listComent'] .= poster_field($obj, 'coment') . '~';
        $lists['listInnerHtml'] .= poster_shown_inner($type, poster_field($obj, 'innerHtml')) . '~';
        $lists['listLink'] .= poster_field($obj, 'link') . '~';
        $lists['listCss'] .= poster_field($obj, 'css') . '~';
    }
    $lists['num'] = count($all);
    plx_json($lists);
} elseif ($typeObj === 'getParaText') {
    $obj = poster_find($doc, plx_get('numId'), true);
    if ($obj === null) exit;
    plx_json(['IH' => poster_shown_inner(poster_field($obj, 'type'), poster_field($obj, 'innerHtml')),
              'linkValue' => poster_field($obj, 'link'), 'cssStyle' => poster_field($obj, 'css'),
              'altValue' => poster_field($obj, 'alt'), 'comentValue' => poster_field($obj, 'coment')]);
}
?>
