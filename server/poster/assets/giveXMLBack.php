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
$back = poster_background($doc);
$items = poster_items($doc);
$typeObj = plx_get('typeObj');
if ($typeObj === 'isOpenBack') {
    plx_json(poster_lock_state($back));
} elseif ($typeObj === 'isOpen') {
    plx_json(poster_lock_state(poster_find($doc, plx_get('numId'))));
} elseif ($typeObj === 'back') {
    plx_json(['cssStyle' => poster_field($back, 'css')]);
} elseif ($typeObj === 'list') {
    // The background first: the page knows it by its place in these lists.
    $ids = $types = $dts = '';
    foreach (array_merge([$back], $items) as $obj) {
        $ids .= poster_field($obj, 'id') . '|';
        $types .= poster_field($obj, 'type') . '|';
        $dts .= poster_field($obj, 'dt') . '|';
    }
    plx_json(['listId' => $ids, 'listType' => $types, 'listDt' => $dts, 'num' => 1 + count($items)]);
} elseif ($typeObj === 'objects') {
    $lists = ['listId' => '', 'listType' => '', 'listAlt' => '', 'listComent' => '',
              'listInnerHtml' => '', 'listLink' => '', 'listCss' => ''];
    foreach ($items as $obj) {
        $type = poster_field($obj, 'type');
        $lists['listId'] .= poster_field($obj, 'id') . '~';
        $lists['listType'] .= $type . '~';
        $lists['listAlt'] .= poster_field($obj, 'alt') . '~';
        $lists['listComent'] .= poster_field($obj, 'coment') . '~';
        $lists['listInnerHtml'] .= poster_shown_inner($type, poster_field($obj, 'innerHtml')) . '~';
        $lists['listLink'] .= poster_field($obj, 'link') . '~';
        $lists['listCss'] .= poster_field($obj, 'css') . '~';
    }
    $lists['num'] = 1 + count($items);
    plx_json($lists);
} elseif ($typeObj === 'getParaText') {
    $obj = poster_find($doc, plx_get('numId'), true);
    if ($obj === null) exit;
    plx_json(['IH' => poster_shown_inner(poster_field($obj, 'type'), poster_field($obj, 'innerHtml')),
              'linkValue' => poster_field($obj, 'link'), 'cssStyle' => poster_field($obj, 'css'),
              'altValue' => poster_field($obj, 'alt'), 'comentValue' => poster_field($obj, 'coment')]);
}
?>
