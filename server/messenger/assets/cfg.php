<?php
// {{CREDIT}}
// Settings of the messenger: its data folder and posts file.
//


define("xmlFile","{{XML_FILE}}");
define("xmlDir","plexonWorkFiles" . DIRECTORY_SEPARATOR . "{{DATA_FOLDER}}" . DIRECTORY_SEPARATOR);

?>
