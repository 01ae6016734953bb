<?php if (isset($_SERVER["SCRIPT_FILENAME"]) && realpath((string)$_SERVER["SCRIPT_FILENAME"]) === __FILE__) { http_response_code(404); exit; } ?>
<!--
{{COMMENT_LINES}}
-->
{{PAGE_HEAD}}
</head>
<body>
<div id="cabeceira"><?php if (isset($slogin_pageheading) && is_string($slogin_pageheading) && $slogin_pageheading !== "") { echo $slogin_pageheading; } else { ?><h1>{{HEADING}}</h1><p>{{STATEMENT}}</p><?php } ?></div>
<div id="dialog">
<form id="entraUsu" name="entraUsu" method="post" class="formLogin" action="<?php echo htmlspecialchars($slogin_php_self, ENT_QUOTES); ?>">
<p id="validateTips">{{PROMPT}}</p>
<div class="iconForm" title="{{USER_TITLE}}"><p aria-hidden="true">U</p></div>
<input type="text" name="slogin_POST_username" id="name" aria-label="{{USER_TITLE}}" placeholder="{{NAME_PLACEHOLDER}}" required value="<?php echo $slogin_loginname; ?>"/>
<div class="iconForm" title="{{PASSWORD_TITLE}}"><p aria-hidden="true">c</p></div>
<input type="password" name="slogin_POST_password" id="password" aria-label="{{PASSWORD_TITLE}}" placeholder="{{PASSWORD_PLACEHOLDER}}" required value="" class="text ui-widget-content ui-corner-all"/>
<p><input type="submit" name="submit" value="{{SUBMIT}}"/></p>
<div id="mensaxe"><?php if ($estado==1) { echo '<div class="iconForm" id="warning_i"><p aria-hidden="true">a</p></div><div id="warning_m"><p>' . htmlspecialchars($erroLogin, ENT_QUOTES) . '</p></div>'; } ?></div>
</form>
</div>
</body>
</html>
