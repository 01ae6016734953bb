<?php
// {{CREDIT}}
// The messenger inside the class desktop names the desktop's users and key file.
require_once __DIR__ . '/../../php/paraUsu.php';
if (!defined('profUname')) define('profUname', '');
?>
