<?php
{{CREATOR}}
//COMENTARIOS-index.php
header("Content-Security-Policy: frame-ancestors 'self'"); header("X-Frame-Options: SAMEORIGIN");
?>

<!DOCTYPE html>
{{HTML_LANG}}
<head>
<meta charset="utf-8">
<title>{{TITLE}}</title>
<link type="text/css" href="css/plexonComentarios.css" rel="stylesheet"/>
<script src="plexonFiles/js/jquery.js"></script>
<script src="plexonFiles/js/jquery-ui.min.js"></script>
<link type="text/css" href="plexonFiles/summernote/summernote-lite.min.css" rel="stylesheet"/>
<script src="plexonFiles/summernote/summernote-lite.min.js"></script>
{{LANG_SCRIPT}}<script src="js/plexonComentarios.js"></script>
{{ICON_BUTTONS}}
</head>
<body>
<div id="main">
<header id="cabeceira">
<h1>{{HEADING}}</h1>
<p>{{STATEMENT}}</p>
</header>
<div id="wave"><div id="commentArea"></div></div>
<footer class="fg-toolbar">
<p id="bedit" class="butfont" title="{{editarText}}">P</p>
<p id="brecarga" class="butfont" title="{{recargarText}}">Z</p>
{{FULLSCREEN}}<p id="bCloseSesion" class="butfont" title="{{logoutText}}">z</p>
<p id="n_user"></p>
</footer>
</div>
<div id="modal-background"></div>
<div id="modal-content"></div>
</body>
</html>
