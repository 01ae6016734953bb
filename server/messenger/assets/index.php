<?php
{{CREATOR}}
//MESSENGER
{{SESSION_START}}
include_once(__DIR__ . "/php/cfg.php");include_once(__DIR__ . "/php/paraUsu.php");include_once(__DIR__ . "/" . uName . "/" . uName . "_lib.php");
?>
<!DOCTYPE html><html class="">
{{HTML_LANG}}
<head><title>{{TITLE}}</title><meta name="viewport" content="width=device-width, initial-scale=1"><meta http-equiv="cache-control" content="max-age=0"><meta http-equiv="cache-control" content="no-cache"><meta http-equiv="expires" content="0"><meta http-equiv="expires" content="Tue, 01 Jan 1980 1:00:00 GMT"><meta http-equiv="pragma" content="no-cache"><meta http-equiv="Cache-Control" content="no-cache, must-revalidate, no-store">
<meta charset="utf-8"><meta name="robots" content="noindex"><meta name="plexon-token" content="<?php echo htmlspecialchars(fslogin_token(), ENT_QUOTES); ?>">
<link rel="stylesheet" href="plexonFiles/bootstrap/bootstrap.min.css"><link rel="stylesheet" href="css/plexonMessenger.css"><script src="plexonFiles/jquery.js"></script><script src="plexonFiles/bootstrap/bootstrap.min.js"></script>
{{ICON_BUTTONS}}
</head>
<body>
<div id="frame">
<div id="sidepanel">
<div id="profile"><div id="return" class="plxPress" aria-label="{{showConversation}}"><p>C</p></div>
<div class="wrap"><img id="profile-img" src="plexonWorkFiles/avatars/avatar.png" class="online plxPress" alt="" aria-label="{{avatarButton}}"><p id="user_name"></p>
<div id="status-options"><form id="formavatar" enctype="multipart/form-data"><fieldset><legend>{{avatar1}}</legend>
<div class="form-group" id="fava"><label for="fileAva">{{avatar2}}</label><input type="file" class="form-control-file" id="fileAva" name="file" accept="image/jpeg"></div>
<button id="button2id" class="btn btn-secondary">{{cancel}}</button> <button id="b_avaok" class="btn btn-primary">{{ok}}</button></fieldset></form></div>
</div></div>
<div id="contacts"></div>
</div>
<div class="content">
<div class="contact-profile"><div id="back" class="plxPress" aria-label="{{hideContacts}}"><p>A</p></div><img id="img_touser" src="plexonWorkFiles/avatars/gavatar.png" alt=""><p id="p_touser"></p><div id="b_top" class="social-media"></div></div>
<div class="messages"></div>
<div class="message-input"><div class="wrap"><input type="text" placeholder="{{placeholder}}" aria-label="{{messageBox}}"><button class="submit" aria-label="{{send}}">B</button>{{ATTACH_BUTTON}}</div></div>
</div>
</div>
{{ATTACH_DIALOG}}<div id="ima_visor" class="modal" tabindex="-1" role="dialog"><div class="modal-dialog" role="document"><div class="modal-content"><button type="button" class="close" data-dismiss="modal" aria-label="{{close}}">&times;</button><div id="visor"></div></div></div></div>
<script src="js/plexonMessenger.js"></script>
</body>
</html>
