<?php
// What a user sees here after logging in: a welcome, what the site holds for the user's role
// (a pupil's course, group and teacher; a teacher's pupils; the coordinator's teachers), the
// pages of the class published beside the site, and the log-out button.
function home_h($text)
{
    return htmlspecialchars((string) $text, ENT_QUOTES | ENT_SUBSTITUTE, "UTF-8");
}

$home_role = dameValor($slogin_Username, "ROL");
$home_name = (string) dameValor($slogin_Username, "NOM");
$home_people = [];
foreach ($slogin_user as $home_n => $home_login) {
    $home_people[] = ["role" => fslogin_role_of($home_n), "name" => (string) ($slogin_name[$home_n] ?? ""),
                      "course" => (string) ($slogin_curs[$home_n] ?? ""),
                      "group" => (string) ($slogin_grup[$home_n] ?? ""),
                      "teacher" => (string) ($slogin_profe[$home_n] ?? "")];
}

// The pages beside this site that log in through a copy of it (the copy holds this site's key):
// each by its title, or its folder's name.
$home_pages = [];
foreach (glob(dirname(__DIR__) . "/*/" . basename(__DIR__) . "/" . basename($arquiLib)) ?: [] as $home_lib) {
    $home_copy = dirname($home_lib);
    $home_para = (string) @file_get_contents($home_copy . "/" . basename($arquiLib, "_lib.php") . "_para.php");
    if ($home_copy === __DIR__ || strpos($home_para, (string) $slogin_sitekey) === false) {
        continue;
    }
    $home_folder = dirname($home_copy);
    $home_entry = is_file($home_folder . "/index.php") ? $home_folder . "/index.php" : "";
    if ($home_entry === "") {
        $home_found = glob($home_folder . "/*/index.php") ?: [];
        $home_entry = (string) reset($home_found);
    }
    if ($home_entry === "") {
        continue;
    }
    $home_title = "";
    if (preg_match("/<title>([^<]*)<\\/title>/i", (string) @file_get_contents($home_entry, false, null, 0, 65536), $home_m)) {
        $home_title = trim(html_entity_decode($home_m[1], ENT_QUOTES, "UTF-8"));
    }
    $home_pages[] = ["href" => "../" . substr($home_entry, strlen(dirname(__DIR__)) + 1),
                     "title" => $home_title !== "" ? $home_title : basename($home_folder)];
}
usort($home_pages, function ($a, $b) { return strcasecmp($a["title"], $b["title"]); });
?>
<!DOCTYPE html>
{{PAGE_HEAD}}
<style>
.formLogin h2 { font-size: 1.2em; margin: 10px 0 6px 0; }
.formLogin ul { margin: 0 0 12px 22px; }
.formLogin li { margin: 2px 0; overflow-wrap: anywhere; }
#welcome { font-weight: bold; overflow-wrap: anywhere; }
</style>
</head>
<body>
<div id="cabeceira"><h1>{{HEADING}}</h1></div>
<div id="dialog">
<form id="home" method="post" class="formLogin" action="<?php echo home_h($slogin_php_self); ?>">
<p id="welcome">{{WELCOME}} <?php echo home_h($home_name !== "" ? $home_name : $slogin_Username); ?></p>
<?php if ($home_role === "alu") { ?>
<ul id="mine">
<li>{{COURSE}}: <?php echo home_h(dameValor($slogin_Username, "CUR")); ?></li>
<li>{{GROUP}}: <?php echo home_h(dameValor($slogin_Username, "GRU")); ?></li>
<?php if ((string) dameValor($slogin_Username, "TIP") !== "") { ?><li>{{TEACHER}}: <?php echo home_h(dameValor($slogin_Username, "TIP")); ?></li><?php } ?>
</ul>
<?php } elseif ($home_role === "profe") { ?>
<h2>{{TEACHER}}: {{PUPILS}}</h2>
<ul id="mine">
<?php foreach ($home_people as $home_p) { if ($home_p["role"] === "alu" && $home_p["teacher"] === $home_name) { ?>
<li><?php echo home_h($home_p["name"]); ?> (<?php echo home_h($home_p["course"]); ?>, <?php echo home_h($home_p["group"]); ?>)</li>
<?php } } ?>
</ul>
<?php } else { ?>
<h2>{{COORDINATOR}}: {{TEACHERS}}</h2>
<ul id="mine">
<?php foreach ($home_people as $home_p) { if ($home_p["role"] === "profe") {
    $home_count = 0;
    foreach ($home_people as $home_q) { if ($home_q["role"] === "alu" && $home_q["teacher"] === $home_p["name"]) $home_count++; } ?>
<li><?php echo home_h($home_p["name"]); ?> (<?php echo $home_count; ?>)</li>
<?php } } ?>
</ul>
<p>{{PUPILS}}: <?php echo count(array_filter($home_people, function ($p) { return $p["role"] === "alu"; })); ?></p>
<?php } ?>
<h2>{{PAGES}}</h2>
<?php if (!$home_pages) { ?><p id="nopages">{{NO_PAGES}}</p><?php } else { ?>
<ul id="pages">
<?php foreach ($home_pages as $home_page) { ?><li><a href="<?php echo home_h($home_page["href"]); ?>"><?php echo home_h($home_page["title"]); ?></a></li>
<?php } ?>
</ul>
<?php } ?>
<input type="hidden" name="logout" value="1"/>
<input type="hidden" name="slogin_token" value="<?php echo home_h(fslogin_token()); ?>"/>
<p><input type="submit" id="logout" value="{{LOGOUT}}"/></p>
</form>
</div>
</body>
</html>
