<?php
// A request to a site's copy of the users site that read the users list before a publication
// and makes its owners check after it: the copy's login library is included as the site's
// scripts include it (the list read, the check made as the list stood then), "read" is said,
// and once a line comes in (the test has published the new list and let other requests run)
// the check is made again with the list this request read. "checked" follows only when the
// check let the request go on.
// argv[1]: the site's php folder (its guard, its constants and, by them, the library).
$slogin_noauthpage = 1;
$slogin_pagetitle = "";
require_once $argv[1] . "/plexonGuard.php";
include_once $argv[1] . "/para.php";
include $argv[1] . "/../" . profUname . uName . "/" . uName . "_lib.php";
fwrite(STDOUT, "read\n");
fgets(STDIN);
fslogin_owners_check();
fwrite(STDOUT, "checked\n");
