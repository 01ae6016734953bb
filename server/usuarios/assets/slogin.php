<?php if (isset($_SERVER["SCRIPT_FILENAME"]) && realpath((string)$_SERVER["SCRIPT_FILENAME"]) === __FILE__) { http_response_code(404); exit; } ?>
<!--
{{COMMENT_LINES}}
-->
{{PAGE_HEAD}}
</head>
<body>
<div id="cabeceira"><?php if (isset($slogin_pageheading) && is_string($slogin_pageheading) && $slogin_pageheading !== "") { echo $slogin_pageheading; } else { ?><h1>{{HEADING}}</h1><p>{{STATEMENT}}</p><?php } ?></div>
<div id="dialog">
<form id="entraUsu" name="entraUsu" method="post" class="formLogin" data-wait="{{WAIT}}" data-full="{{FULL}}" action="<?php echo htmlspecialchars($slogin_php_self, ENT_QUOTES); ?>">
<p id="validateTips">{{PROMPT}}</p>
<div class="iconForm" title="{{USER_TITLE}}"><p aria-hidden="true">U</p></div>
<input type="text" name="slogin_POST_username" id="name" aria-label="{{USER_TITLE}}" placeholder="{{NAME_PLACEHOLDER}}" required value="<?php echo $slogin_loginname; ?>"/>
<div class="iconForm" title="{{PASSWORD_TITLE}}"><p aria-hidden="true">c</p></div>
<input type="password" name="slogin_POST_password" id="password" aria-label="{{PASSWORD_TITLE}}" placeholder="{{PASSWORD_PLACEHOLDER}}" required value="" class="text ui-widget-content ui-corner-all"/>
<p><input type="submit" name="submit" value="{{SUBMIT}}"/></p>
<div id="mensaxe"><?php if ($estado==1) { echo '<div class="iconForm" id="warning_i"><p aria-hidden="true">a</p></div><div id="warning_m"><p>' . htmlspecialchars($erroLogin, ENT_QUOTES) . '</p></div>'; } ?></div>
</form>
</div>
<script>
(function () {
    // A login that must wait is answered 429 with Retry-After: the form says how long, counts
    // down and sends the login again itself. Any other answer ends as a posted form's would: a
    // refusal shows its message in this form, and a login that got in opens the page asked for.
    var form = document.getElementById("entraUsu");
    if (!form || !window.fetch || !window.URLSearchParams || !window.FormData || !window.DOMParser) return;
    var body = null;
    var busy = false;
    function say(text) {
        var box = document.getElementById("mensaxe");
        box.innerHTML = '<div class="iconForm" id="warning_i"><p aria-hidden="true">a</p></div><div id="warning_m"><p></p></div>';
        box.querySelector("#warning_m p").textContent = text;
    }
    function tell(seconds) {
        say((form.getAttribute("data-wait") || "").replace("%1", String(seconds)));
    }
    // A refusal that is no login form (the site cannot read its users, the disk is full): its
    // own sentence, shown where a wrong password is, so that the pupil knows why and what to do.
    function refusedBy(answer, text) {
        var type = answer.headers.get("Content-Type") || "";
        var said = "";
        if (/html/i.test(type)) {
            var page = new DOMParser().parseFromString(text, "text/html");
            var alert = page.querySelector("[role=alert]") || page.body;
            said = alert ? alert.textContent : "";
        } else if (!/json/i.test(type)) {
            said = text;
        }
        said = said.replace(/\s+/g, " ").trim();
        if (said === "" && answer.status === 507) said = form.getAttribute("data-full") || "";
        say(said !== "" ? said : String(answer.status) + " " + answer.statusText);
        document.getElementById("password").value = "";
        busy = false;
    }
    function wait(seconds) {
        tell(seconds);
        if (seconds <= 0) send();
        else setTimeout(function () { wait(seconds - 1); }, 1000);
    }
    function refused(answer) {
        document.getElementById("mensaxe").innerHTML = answer.getElementById("mensaxe").innerHTML;
        document.getElementById("name").value = answer.getElementById("name").value;
        document.getElementById("password").value = "";
        busy = false;
    }
    function send() {
        fetch(form.action, { method: "POST", body: body, credentials: "same-origin" }).then(function (answer) {
            if (answer.status === 429) {
                var seconds = parseInt(answer.headers.get("Retry-After") || "", 10);
                wait(seconds > 0 ? seconds : 1);
            } else if (answer.redirected) {
                location.assign(answer.url);
            } else {
                return answer.text().then(function (html) {
                    var page = new DOMParser().parseFromString(html, "text/html");
                    if (page.getElementById("entraUsu") && page.getElementById("mensaxe")) refused(page);
                    else if (answer.status >= 400) refusedBy(answer, html);
                    else location.assign(location.href.split("#")[0]);
                });
            }
        }).catch(function () { busy = false; });
    }
    form.addEventListener("submit", function (event) {
        event.preventDefault();
        // While it waits, a corrected password is the one sent when the time comes.
        body = new URLSearchParams(new FormData(form));
        if (busy) return;
        busy = true;
        send();
    });
})();
</script>
</body>
</html>
