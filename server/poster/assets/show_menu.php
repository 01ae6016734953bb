<?php
// One menu item per board: the first entry of each folderName gives its id, title and picture.
$plexonFolders = new DOMDocument("1.0", "utf-8");
$plexonFolders->preserveWhiteSpace = false;
$plexonFolders->formatOutput = true;
$plexonSeen = array();
if (@$plexonFolders->load(__DIR__ . "/" . folderWork . "foldersWork.xml")) {
    foreach ($plexonFolders->getElementsByTagName("folder") as $plexonFolder) {
        $plexonName = trim($plexonFolder->getElementsByTagName("folderName")->item(0)->nodeValue ?? "");
        if ($plexonName === "" || isset($plexonSeen[$plexonName])) continue;
        $plexonSeen[$plexonName] = true;
        $plexonId = (int) trim($plexonFolder->getElementsByTagName("id")->item(0)->nodeValue ?? "");
        $plexonTitle = htmlspecialchars($plexonFolder->getElementsByTagName("title")->item(0)->nodeValue ?? "", ENT_QUOTES, "UTF-8");
        $plexonThumb = trim($plexonFolder->getElementsByTagName("thumb")->item(0)->nodeValue ?? "");
        $plexonThumb = $plexonThumb !== "" ? substr($plexonThumb, 3) : folderWork . "thumb_posterShow.png";
        echo '<li><a href="#" id="openJ' . $plexonId . '"><img src="' . htmlspecialchars($plexonThumb, ENT_QUOTES, "UTF-8") . '" alt="' . $plexonTitle . '" /><span>' . $plexonTitle . '</span></a></li>' . "\n";
    }
}
?>
