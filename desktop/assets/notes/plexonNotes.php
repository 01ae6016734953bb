<?php
//PlexonDesktop
//{{CREDIT}}
// The notes page of the desktop: it makes sure the notes tables exist and hosts the calendar.
require_once __DIR__ . '/plexonDesktop.php';
$db = desk_db();
try {
    desk_make_notes_tables($db);
} catch (Exception $e) {
    exit('Create db failed');
}
if (desk_user() === null) exit;
$plxToken = desk_token();
?>
<!DOCTYPE html>
{{HTML_LANG}}
<head>
<meta charset="utf-8" />
<title>{{TITLE}}</title>
<meta name="plexon-token" content="<?php echo htmlspecialchars($plxToken, ENT_QUOTES); ?>" />
<link type="text/css" href="../plexonFiles/css/normalize.css" rel="stylesheet"/>
<link type="text/css" href="../plexonFiles/jspanel/jspanel.min.css" rel="stylesheet"/>
<link type="text/css" href="../css/plexonDesktop.css" rel="stylesheet"/>
<link type="text/css" href="../css/plexonnotes.css" rel="stylesheet"/>
<script src="../plexonFiles/js/jquery.js"></script>
<script src="../plexonFiles/js/jquery-ui.min.js"></script>
<script src="../js/plexonnotes.js"></script>
{{ICON_BUTTONS}}
</head>
<body>
<div id="plexonMain"></div>
<div id="modal-background"></div><div id="modal-content"></div>
<script src="../plexonFiles/jspanel/jspanel.min.js"></script>
<script src="../plexonFiles/jspanel/jspanel.contextmenu.min.js"></script>
<script src="../plexonFiles/jspanel/jspanel.datepicker.min.js"></script>
<script src="../plexonFiles/jspanel/jspanel.dock.min.js"></script>
<script src="../plexonFiles/jspanel/jspanel.hint.min.js"></script>
<script src="../plexonFiles/jspanel/jspanel.layout.min.js"></script>
<script src="../plexonFiles/jspanel/jspanel.modal.min.js"></script>
<script src="../plexonFiles/jspanel/jspanel.tooltip.min.js"></script>
</body>
</html>
