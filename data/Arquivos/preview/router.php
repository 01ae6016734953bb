<?php
// The preview server's gate, run before PHP's built-in server serves a request (that server reads
// no .htaccess). What the teacher and the program keep beside the sites is never served, as the
// sites' rules make Apache and nginx refuse it: a project file or the part of one being saved, a
// site a publication has set aside or the copies it keeps to put back, the servers' own rules,
// which all lie under a hidden name, and the part of a file the sites' PHP was writing (a
// request that died leaves it, holding a log or a store's content).
$uri = isset($_SERVER['REQUEST_URI']) ? (string) $_SERVER['REQUEST_URI'] : '/';
// The path as the server maps it to a file: decoded, the query left out. Not parse_url, which
// reads "//aula.plx" as a host.
$path = rawurldecode(explode('?', $uri, 2)[0]);
foreach (preg_split('#[/\\\\]+#', $path) as $part) {
    if (($part !== '' && $part[0] === '.') || preg_match('/\.plx(\.|$)|\.part$/i', $part)) {
        http_response_code(404);
        header('Content-Type: text/plain; charset=utf-8');
        echo "Not found\n";
        return true;
    }
}
return false;
