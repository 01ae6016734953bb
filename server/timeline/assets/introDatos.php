<?php
{{COMMENT_LINES}}
//TIMELINE-introdatos
require_once __DIR__ . '/plexonGuard.php';
plx_start_session();
$slogin_noauthpage = 0;
$slogin_pagetitle = "";
include_once __DIR__ . '/para.php';
include_once __DIR__ . '/cfg.php';
include_once __DIR__ . '/' . profUname . '../' . uName . '/' . uName . '_lib.php';
include_once __DIR__ . '/plexonAjaxJson.php';
function plx_h($text) { return htmlspecialchars((string) $text, ENT_QUOTES, 'UTF-8'); }
$ele = isset($_GET['ele']) && is_string($_GET['ele']) && preg_match('/^[0-9]{1,6}$/', $_GET['ele']) === 1 ? (int) $_GET['ele'] : 0;
$user = $slogin_Username;
$title = trim(dameTitulo($ele, $user));
$own = [];
foreach (plx_event_files() as $file) {
    $n = plx_event_index($file, $user);
    if ($n >= 0) {
        $lines = plx_read_lines($datos_directory . $file);
        $own[] = [$n + 1, trim(plx_line($lines === null ? [] : $lines, 1))];
    }
}
// A new event is offered while the user's share of the timeline has room for it (the timeline
// then holds fewer than its most); her own events she may always change. Past her share the page
// says so where the save button would be.
$offered = ($ele > 0 && $title !== '') || plx_fair_share(plx_listed_users(), plx_held(), $user, 1, {{MAX_EVENTS}} - 3);
$teacher = plx_is_teacher($user);
?>
<!DOCTYPE html>
{{HTML_LANG}}
<head>
<meta charset="utf-8">
<meta name="robots" content="noindex">
<title>{{TITLE}}</title>
<link href="../plexonFiles/js/jquery-ui.min.css" rel="stylesheet" type="text/css"/>
<link href="../plexonFiles/ui-themes/{{THEME}}/ui.all.css" rel="stylesheet" type="text/css"/>
<link href="../css/plexonTimeLine.css" rel="stylesheet" type="text/css"/>
<script src="../plexonFiles/js/jquery.js"></script>
<script src="../plexonFiles/js/jquery-ui.min.js"></script>
<script src="../js/plexonIntroDatos.js"></script>
</head>
<body>
<div id="gravar" title="{{aceptarText}}"><p><span class="ui-icon ui-icon-check" style="float:left; margin:0 7px 20px 0;"></span>{{aceptarPregunta}}</p></div>
<div id="borrar" title="{{borrarText}}"><p><span class="ui-icon ui-icon-check" style="float:left; margin:0 7px 20px 0;"></span>{{borrarPregunta}}</p></div>
<div id="contenedor">
<div id="cabeza">
<div id="texto_form"><h1>{{Edit4}}</h1><p>{{STATEMENT}}</p></div>
<div id="cabe_form" class="ui-widget-content ui-corner-all"><p class="ui-widget-header"><?php echo plx_h($user); ?></p><p><?php echo plx_h(dameValor($user, "NOM")); ?></p><?php echo plx_h(dameValor($user, "CUR")) . ' ' . plx_h(dameValor($user, "GRU")); ?></div>
</div>
<form id="entraDatos" name="entraDatos" class="formLogin" method="post" enctype="multipart/form-data" action="plexonAjaxJson.php?action=saveItem&amp;indi=<?php echo $ele; ?>">
<input type="hidden" name="slogin_token" value="<?php echo plx_h(fslogin_token()); ?>">
<div id="traballos" class="ui-widget-header ui-corner-all"><p>{{editDatos}}</p>
<?php if (count($own) > 0) { ?>
<select name="speedA" id="speedA" onchange="location.href='introDatos.php?ele=' + this.value"><option value="0"<?php if ($ele === 0) echo ' selected'; ?>>----------------</option>
<?php foreach ($own as $entry) { ?><option value="<?php echo $entry[0]; ?>"<?php if ($entry[0] === $ele) echo ' selected'; ?>><?php echo plx_h($entry[1]); ?></option>
<?php } ?></select><label for="speedA">{{editTraballos}}</label>
<?php } ?>
</div>
<div id="datos_esquerda">
<div id="clear" style="border-bottom: 1px solid; margin-top: 10px; margin-bottom: 10px;"><strong>{{editData}}</strong></div>
<label for="titulo">{{editTitulo}}</label>
<input type="text" id="titulo" name="titulo" class="formLogin" placeholder="{{editTituloRequired}}" maxlength="50" required value="<?php echo plx_h($title); ?>">
<label for="url1">{{editDescri}}</label>
<input type="url" id="url1" name="url1" placeholder="{{editDescriRequired}}" maxlength="500" value="<?php echo plx_h($url); ?>">
<div id="procesador"><label for="comenta">{{editComenta}}</label>
<textarea id="comenta" name="comenta" class="formLogin" cols="70" rows="10" maxlength="{{COMMENT_CHARS}}" placeholder="{{editComentaRequired}}" style="height:100px; width:400px;"><?php echo plx_h($textoCom); ?></textarea></div>
</div>
<div id="datos_dereita">
<div id="clear" style="border-bottom: 1px solid; margin-top: 10px; margin-bottom: 10px;"><strong>{{editInicio}}</strong></div>
<div id="startDiv">
<label for="anoI">{{Edit5}}</label><input type="number" id="anoI" name="anoI" style="width:{{YEAR_WIDTH}}px"{{YEAR_LIMITS}} value="<?php echo plx_h($gAnoI); ?>">
<label for="mesI">{{Edit11}}</label><input type="number" id="mesI" name="mesI" min="1" max="12" style="width:{{PART_WIDTH}}px" value="<?php echo plx_h($gMesI); ?>">
<label for="diaI">{{Edit30}}</label><input type="number" id="diaI" name="diaI" min="1" max="31" style="width:{{PART_WIDTH}}px" value="<?php echo plx_h($gDiaI); ?>">
<div style="clear:both"></div>
<label for="horaI">{{Edit9}}</label><input type="number" id="horaI" name="horaI" min="0" max="23" style="width:{{PART_WIDTH}}px" value="<?php echo plx_h($gHoraI); ?>">
<label for="minutoI">{{Edit10}}</label><input type="number" id="minutoI" name="minutoI" min="0" max="59" style="width:{{PART_WIDTH}}px" value="<?php echo plx_h($gMinutoI); ?>">
<label for="segundoI">{{Edit29}}</label><input type="number" id="segundoI" name="segundoI" min="0" max="59" style="width:{{PART_WIDTH}}px" value="<?php echo plx_h($gSegundoI); ?>">
</div>
<div id="colorDiv">
<?php foreach (['red' => '{{CIRCLE_RED}}', 'green' => '{{CIRCLE_GREEN}}', 'blue' => '{{CIRCLE_BLUE}}', 'none' => '{{CIRCLE_NONE}}'] as $value => $name) { ?>
<input type="radio" name="bc" class="buttonsC" value="<?php echo $value; ?>" aria-label="<?php echo $name; ?>"<?php if ($corBoton === $value) echo ' checked'; ?>><?php if ($value !== 'none') { ?><img src="../timeline/timeline_js/images/<?php echo $value; ?>-circle.png" width="10" height="10" alt=""><?php } ?>
<?php } ?>
</div>
<div id="clear" style="border-bottom: 1px solid; margin-top: 10px; margin-bottom: 10px;"><strong>{{editBorderColor}}</strong></div>
<div id="endDiv">
<label for="anoF">{{Edit5}}</label><input type="number" id="anoF" name="anoF" style="width:{{YEAR_WIDTH}}px"{{YEAR_LIMITS}} value="<?php echo plx_h($gAnoF); ?>">
<label for="mesF">{{Edit11}}</label><input type="number" id="mesF" name="mesF" min="1" max="12" style="width:{{PART_WIDTH}}px" value="<?php echo plx_h($gMesF); ?>">
<label for="diaF">{{Edit30}}</label><input type="number" id="diaF" name="diaF" min="1" max="31" style="width:{{PART_WIDTH}}px" value="<?php echo plx_h($gDiaF); ?>">
<div style="clear:both"></div>
<label for="horaF">{{Edit9}}</label><input type="number" id="horaF" name="horaF" min="0" max="23" style="width:{{PART_WIDTH}}px" value="<?php echo plx_h($gHoraF); ?>">
<label for="minutoF">{{Edit10}}</label><input type="number" id="minutoF" name="minutoF" min="0" max="59" style="width:{{PART_WIDTH}}px" value="<?php echo plx_h($gMinutoF); ?>">
<label for="segundoF">{{Edit29}}</label><input type="number" id="segundoF" name="segundoF" min="0" max="59" style="width:{{PART_WIDTH}}px" value="<?php echo plx_h($gSegundoF); ?>">
</div>
<div id="cSele"><input type="color" id="cor" name="cor" aria-label="{{LINE_COLOUR}}" style="width:25px" value="<?php echo plx_h($corlinea); ?>"></div>
<div id="clear" style="border-bottom: 1px solid; margin-top: 10px; margin-bottom: 10px;"><strong id="imaxenTit">{{PICTURE}}</strong></div>
<input type="file" id="imaxen" name="imaxen" aria-labelledby="imaxenTit" accept="image/jpeg,image/png,image/gif">
<div id="ima_form"><?php if ($nomeThumb !== '') { ?><img src="../plexonWorkFiles/<?php echo rawurlencode(xmlName); ?>/img/thumbs/<?php echo rawurlencode($nomeThumb); ?>" alt=""><?php } ?>
<label for="ancho">{{Edit3}}</label><input type="number" id="ancho" name="ancho" min="20" max="1000" style="width:{{YEAR_WIDTH}}px" value="<?php echo plx_h($ancho); ?>"></div>
</div>
</form>
<?php if ($offered) { ?><p id="plxRefused" class="ui-state-error ui-corner-all" role="alert" hidden></p><?php } else { ?><p id="plxRefused" class="ui-state-error ui-corner-all" role="alert">{{SHARE_FULL}}</p><?php } ?>
<div class="fg-toolbar ui-widget-header ui-corner-all ui-helper-clearfix"><div class="fg-buttonset ui-helper-clearfix">
<a href="../index.php" class="fg-button ui-state-default fg-button-icon-solo ui-corner-all" title="{{recargarText}}"><span class="ui-icon ui-icon-refresh"></span>{{recargarText}}</a>
<?php if ($offered) { ?><a href="#" id="b_garda" class="fg-button ui-state-default fg-button-icon-solo ui-corner-all fright" title="{{aceptarText}}" onclick="return showDialog();"><span class="ui-icon ui-icon-check"></span>{{aceptarText}}</a><?php } ?>
<a href="#" id="b_borra" class="fg-button ui-state-default fg-button-icon-solo ui-corner-all fright" title="{{borrarText}}" onclick="return showDialogBorrar();"><span class="ui-icon ui-icon-trash"></span>{{borrarText}}</a>
<?php if ($teacher) { ?><a href="taboaAlumnado.php" target="_blank" id="b_profe" class="fright fg-button ui-state-default fg-button-icon-solo ui-corner-all" title="{{profeText}}"><span class="ui-icon ui-icon-person"></span>{{profeText}}</a><?php } ?>
</div></div>
</div>
</body>
</html>
