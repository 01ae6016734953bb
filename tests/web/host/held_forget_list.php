<?php
// A request of a site's copy of the users site that holds its login library's lock while the
// program updates the copy: the library included as the site's scripts include it, its lock taken
// and "held" said; then, once the lock shows another process waiting for it (the publication) or
// a line comes in (the test's publication has ended), the library's own writer lists Ana in the
// copy's list of users to forget, the lock still held, and the lock is let go. Says whether the
// publication waited meanwhile, and ends once the line has come.
// argv[1]: the site's php folder (its guard, its constants and, by them, the library).
$slogin_noauthpage = 1;
$slogin_pagetitle = "";
require_once $argv[1] . "/plexonGuard.php";
include_once $argv[1] . "/para.php";
include $argv[1] . "/../" . profUname . uName . "/" . uName . "_lib.php";
$lock = fslogin_lock();
$inode = fstat($slogin_lock_held)["ino"];
fwrite(STDOUT, "held\n");
$waited = false;
while (!$waited) {
    $waited = preg_match('/->\s+FLOCK\s+\S+\s+WRITE\s+\d+\s+[0-9a-f]+:[0-9a-f]+:' . $inode . '\s/',
                         (string)file_get_contents("/proc/locks")) === 1;
    $said = [STDIN];
    $none = null;
    if (!$waited && stream_select($said, $none, $none, 0, 10000) === 1) {
        break;
    }
}
$listed = fslogin_list_forgotten(["Ana"]);
fslogin_unlock($lock);
fwrite(STDOUT, ($listed ? "listed" : "not listed") . ($waited ? " while the publication waited\n" : " with no one waiting\n"));
// Ends once the test has said its line.
fgets(STDIN);
