<?php
// The shapes the class desktop's library checks scripts against: a teacher's name may never be
// a path, while any other value (a password's hash) is taken as the writer escaped it, even when
// one run's hash happens to hold what looks like a name.
//
// php script_shapes_values_test.php <shapes.php> <plexonScriptCheck.php>

[, $shapesTool, $check] = $argv;
require $check;

$work = sys_get_temp_dir() . '/plexon_shapes_' . bin2hex(random_bytes(6));
register_shutdown_function(function () use ($work) { exec('rm -rf ' . escapeshellarg($work)); });
$failures = 0;
function expect($ok, $what)
{
    global $failures;
    if (!$ok) {
        $failures++;
        fwrite(STDERR, "FAILED: $what\n");
    }
}
function script($login, $hash)
{
    return "<?php \$login = \"$login\"; \$pass = \"$hash\";\n";
}

// Three runs as script_shapes writes them: the names are its markers, the hashes random; the
// first holds "ZB4W", a marker but for its case, and "/" as hashes do.
$runs = [['xa1y', '\$2y\$10\$Ab/cd.efw0yZB4W'], ['zb1w', '\$2y\$10\$x/y.zq'], ['xa1y', '\$2y\$10\$Q./k9']];
foreach ($runs as $r => [$login, $hash]) {
    mkdir("$work/runs/$r/SITE/$login", 0777, true);
    file_put_contents("$work/runs/$r/SITE/$login/index.php", script($login, $hash));
}
exec(escapeshellarg(PHP_BINARY) . ' ' . escapeshellarg($shapesTool) . ' ' . escapeshellarg($check) . ' ' .
     escapeshellarg("$work/runs") . ' ' . escapeshellarg("$work/shapes.php") . ' 2>&1', $output, $status);
expect($status === 0, 'the shapes are made: ' . implode("\n", $output));
$shapes = $status === 0 ? include "$work/shapes.php" : [];

function published($code)
{
    global $shapes;
    $tokens = plx_script_tokens($code);
    foreach ($shapes as $shape) {
        $at = 0;
        if (plx_script_match($shape, $tokens, $at) && $at === count($tokens)) return true;
    }
    return false;
}

$cases = [
    ['another site', script('Ana', '\$2y\$10\$n/w..h.sh'), true],
    ['a login that climbs out of its folder', script('../php', '\$2y\$10\$abc'), false],
    ['a login holding a path', script('a/b', '\$2y\$10\$abc'), false],
    ['a hash that ends its string', script('Ana', '"; readfile("x'), false],
    ['a hash that reads a variable', script('Ana', '$secret'), false],
];
foreach ($cases as [$what, $code, $taken]) expect(published($code) === $taken, $what . ($taken ? ' is taken' : ' is refused'));
exit($failures ? 1 : 0);
