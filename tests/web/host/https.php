<?php
// Prepended to every script of a test server that stands for one reached over HTTPS, as a web
// server that ends TLS tells PHP.
$_SERVER['HTTPS'] = 'on';
