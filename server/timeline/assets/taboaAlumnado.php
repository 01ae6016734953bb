<?php
{{COMMENT_LINES}}
//TIMELINE-taboaalumnado
require_once __DIR__ . '/plexonGuard.php';
plx_start_session();
$slogin_noauthpage = 0;
$slogin_pagetitle = "";
include_once __DIR__ . '/para.php';
include_once __DIR__ . '/cfg.php';
include_once __DIR__ . '/' . profUname . '../' . uName . '/' . uName . '_lib.php';
$plxRole = dameValor($slogin_Username, "ROL");
if (!is_string($plxRole) || $plxRole === '') $plxRole = dameValor($slogin_Username, "TIP");
?>
<!DOCTYPE html>
{{HTML_LANG}}
<head>
<meta charset="utf-8">
<meta name="robots" content="noindex">
<meta name="plexon-token" content="<?php echo htmlspecialchars(fslogin_token(), ENT_QUOTES); ?>">
<title>{{TITLE}}</title>
<link href="../plexonFiles/ui-themes/{{THEME}}/ui.all.css" rel="stylesheet" type="text/css"/>
<link href="../css/ui.jqgrid.css" rel="stylesheet" type="text/css" media="screen"/>
<script src="../plexonFiles/js/jquery.js"></script>
<script src="../plexonFiles/js/jquery-ui.min.js"></script>
<script src="../js/grid.locale.js"></script>
<script src="../js/jquery.jqGrid.min.js"></script>
<script src="../js/plexonTimeLineProfe.js"></script>
</head>
<body>
<?php if ($plxRole === "profe" || $plxRole === "admin") { ?><table id="list47"></table><div id="plist47"></div><?php } ?>
</body>
</html>
