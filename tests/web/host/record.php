<?php
// Router for PHP's built-in server in the browser tests: a request whose path
// starts with one of the prefixes in PLEXON_RECORD_PREFIXES (comma separated)
// is appended as one JSON line (method, path, query, POST fields) to
// PLEXON_RECORD_FILE and answered with PLEXON_RECORD_REPLY; every other
// request is served from the document root as usual.
$path = parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH);
$prefixes = array_filter(explode(',', getenv('PLEXON_RECORD_PREFIXES') ?: ''));
foreach ($prefixes as $prefix) {
    if (strncmp($path, $prefix, strlen($prefix)) === 0) {
        $entry = [
            'method' => $_SERVER['REQUEST_METHOD'],
            'path' => $path,
            'query' => $_GET,
            'post' => $_POST,
            'body' => $_POST ? '' : file_get_contents('php://input'),
        ];
        file_put_contents(getenv('PLEXON_RECORD_FILE'), json_encode($entry) . "\n",
                          FILE_APPEND | LOCK_EX);
        header('Content-Type: text/plain; charset=utf-8');
        echo getenv('PLEXON_RECORD_REPLY') ?: 'ok';
        return true;
    }
}
return false;
