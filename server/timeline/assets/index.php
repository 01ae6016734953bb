<?php
{{CREATOR}}
//TIMELINE
error_reporting(E_ALL & ~E_NOTICE);
{{LOGIN}}include_once __DIR__ . "/php/para.php";
?>
<!DOCTYPE html>
{{HTML_LANG}}
<head>
<meta charset="utf-8">
<meta name="robots" content="noindex">
<title>{{TITLE}}</title>

<!--CSS-->
<link href="plexonFiles/ui-themes/{{THEME}}/ui.all.css" rel="stylesheet" type="text/css"/>
<link href="css/plexonTimeLine.css" rel="stylesheet" type="text/css"/>
<script src="plexonFiles/js/jquery.js"></script>
<script src="plexonFiles/js/jquery-ui.min.js"></script>
<script>var plexonDataFile = <?php echo json_encode("plexonWorkFiles/" . rawurlencode(xmlName) . "/" . rawurlencode(xmlName) . ".xml", JSON_UNESCAPED_SLASHES | JSON_HEX_TAG); ?>;</script>
<script src="timeline/timeline_js/timeline-api.js?bundle=true"></script>
<script src="js/plexonTimeLine.js"></script>
</head>
<body onLoad="onLoad();" onResize="onResize();">
<div id="cabeceira"><h1>{{Tit}}</h1><p>{{STATEMENT}}</p>

</div>
{{STRIP}}{{FULL_OPEN}}<div id="main">
<div id="tl" style="{{BOX_STYLE}}"></div>
<div class="fg-toolbar ui-widget-header ui-corner-all ui-helper-clearfix"><div class="fg-buttonset ui-helper-clearfix">
<a href="php/introDatos.php?ele=0" id="b_engade" class="fg-button ui-state-default fg-button-icon-solo ui-corner-all" title="{{editarText}}"><span class="ui-icon ui-icon-pencil"></span>{{ADD_WORD}}</a>
<a href="index.php" id="b_recarga" class="fg-button ui-state-default fg-button-icon-solo ui-corner-all" title="{{recargarText}}"><span class="ui-icon ui-icon-refresh"></span>{{RELOAD_WORD}}</a>
{{FULL_BUTTON}}</div></div>
</div>
{{FULL_CLOSE}}</body>
</html>
