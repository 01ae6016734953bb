<?php
// Finds every place in the PHP files below a folder that writes a file or adds a row or a record,
// and holds them to the table of writers: prints, as JSON, the places found, those the table does
// not list, the table's lines that list no place found and those whose kind of bound is none a
// user may rely on.
//
// php published_writers.php <table> <folder>
//
// A place is a file (its path below the folder), the function the call stands in ("-" for the
// file's own code; a closure counts as the function it stands in) and the call.

// Calls that write wherever they stand.
const WRITERS = ['file_put_contents', 'move_uploaded_file', 'copy', 'rename', 'mkdir', 'tempnam', 'touch',
                 'symlink', 'link', 'plx_save_xml'];
// Pictures written to a file when a file is named (else they are sent to the browser).
const PICTURES = ['imagepng', 'imagejpeg', 'imagegif', 'imagewebp', 'imagebmp', 'imagewbmp', 'imageavif'];
// Methods: a DOM document saved to a file, a SimpleXML one written to a file, SQL that adds rows.
const SAVES = ['save', 'asxml'];
const STATEMENTS = ['exec', 'prepare', 'query', 'querysingle'];
// The sites' own runners of SQL: they add rows when their statement does.
const SQL_RUNNERS = ['desk_write'];

// The tokens of the arguments of the call whose "(" is at $open, split at the commas of the call's
// own level; and the index of its ")".
function call_arguments(array $tokens, $open)
{
    $arguments = [[]];
    $depth = 0;
    for ($i = $open; $i < count($tokens); ++$i) {
        $t = $tokens[$i];
        $text = is_array($t) ? $t[1] : $t;
        if (in_array($text, ['(', '[', '{'], true) || (is_array($t) && in_array($t[0], [T_CURLY_OPEN, T_DOLLAR_OPEN_CURLY_BRACES], true))) {
            if ($depth++ === 0) continue;
        } elseif (in_array($text, [')', ']', '}'], true)) {
            if (--$depth === 0) return [$arguments, $i];
        } elseif ($text === ',' && $depth === 1) {
            $arguments[] = [];
            continue;
        }
        if (!is_array($t) || !in_array($t[0], [T_WHITESPACE, T_COMMENT, T_DOC_COMMENT], true)) $arguments[count($arguments) - 1][] = $t;
    }
    return [$arguments, count($tokens) - 1];
}

function token_text($t) { return is_array($t) ? $t[1] : $t; }

function argument_text(array $argument) { return implode('', array_map('token_text', $argument)); }

// Whether fopen's mode can write: a mode not written out as a literal counts as one that can.
function opens_to_write(array $arguments)
{
    if (count($arguments) < 2) return false;
    $mode = $arguments[1];
    if (count($mode) !== 1 || !is_array($mode[0]) || $mode[0][0] !== T_CONSTANT_ENCAPSED_STRING) return true;
    return strpbrk(substr($mode[0][1], 1, -1), 'waxc+') !== false;
}

function adds_rows(array $arguments)
{
    foreach ($arguments as $argument)
        foreach ($argument as $t)
            if (is_array($t) && in_array($t[0], [T_CONSTANT_ENCAPSED_STRING, T_ENCAPSED_AND_WHITESPACE, T_START_HEREDOC], true)
                && preg_match('/\b(INSERT|REPLACE)\b/i', $t[1]))
                return true;
    return false;
}

// The places of one file: [function, call, line].
function places($source)
{
    // A fragment a generator writes into another script has no opening tag of its own.
    $tokens = token_get_all(substr(ltrim($source), 0, 1) === '<' ? $source : "<?php\n" . $source);
    $found = [];
    // The named functions open at a brace depth, innermost last: [name, depth].
    $functions = [];
    $depth = 0;
    $pendingName = null;
    $significant = function ($from, $step) use ($tokens) {
        for ($i = $from; $i >= 0 && $i < count($tokens); $i += $step) {
            $t = $tokens[$i];
            if (!is_array($t) || !in_array($t[0], [T_WHITESPACE, T_COMMENT, T_DOC_COMMENT], true)) return $i;
        }
        return -1;
    };
    foreach ($tokens as $i => $t) {
        $text = token_text($t);
        if (is_array($t) && $t[0] === T_FUNCTION) {
            $next = $significant($i + 1, 1);
            if ($next >= 0 && is_array($tokens[$next]) && $tokens[$next][0] === T_STRING) $pendingName = $tokens[$next][1];
            continue;
        }
        if ($text === '{' || (is_array($t) && in_array($t[0], [T_CURLY_OPEN, T_DOLLAR_OPEN_CURLY_BRACES], true))) {
            ++$depth;
            if ($pendingName !== null) {
                $functions[] = [$pendingName, $depth];
                $pendingName = null;
            }
            continue;
        }
        if ($text === '}') {
            if ($functions && end($functions)[1] === $depth) array_pop($functions);
            --$depth;
            continue;
        }
        // An abstract or interface function has no body.
        if ($text === ';' && $pendingName !== null) $pendingName = null;
        if (!is_array($t) || !in_array($t[0], [T_STRING, T_NAME_FULLY_QUALIFIED], true)) continue;
        $name = strtolower(ltrim($t[1], '\\'));
        $open = $significant($i + 1, 1);
        if ($open < 0 || $tokens[$open] !== '(') continue;
        $before = $significant($i - 1, -1);
        $previous = $before >= 0 ? $tokens[$before] : null;
        $method = is_array($previous) && in_array($previous[0], [T_OBJECT_OPERATOR, T_NULLSAFE_OBJECT_OPERATOR], true);
        if (is_array($previous) && in_array($previous[0], [T_FUNCTION, T_NEW, T_DOUBLE_COLON], true)) continue;
        [$arguments] = call_arguments($tokens, $open);
        $writes = false;
        if ($method) {
            if (in_array($name, SAVES, true)) $writes = $name === 'save' || (count($arguments) > 0 && $arguments[0] !== []);
            elseif (in_array($name, STATEMENTS, true)) $writes = adds_rows($arguments);
        } elseif (in_array($name, WRITERS, true)) {
            $writes = true;
        } elseif (in_array($name, SQL_RUNNERS, true)) {
            $writes = adds_rows($arguments);
        } elseif ($name === 'fopen') {
            $writes = opens_to_write($arguments);
        } elseif (in_array($name, PICTURES, true)) {
            $writes = count($arguments) > 1 && strtolower(argument_text($arguments[1])) !== 'null';
        }
        if ($writes) $found[] = [$functions ? end($functions)[0] : '-', ($method ? '->' : '') . $name, $t[2]];
    }
    return $found;
}

// The kinds of bound a user may rely on (the table's header says what each means). Any other
// kind, a whole store's cap or trim among them, is no bound of a user's own.
const KINDS = ['share', 'per-user', 'shrinks', 'in-place', 'fixed', 'staff', 'caller'];

// The table: "file | function | call | kind | bound | why" a line; "#" begins a comment.
function table($path)
{
    $rows = [];
    foreach (file($path, FILE_IGNORE_NEW_LINES) as $n => $line) {
        if (trim($line) === '' || $line[0] === '#') continue;
        $cells = array_map('trim', explode('|', $line));
        if (count($cells) !== 6 || in_array('', $cells, true)) {
            fwrite(STDERR, "$path:" . ($n + 1) . ": a line needs six cells: file | function | call | kind | bound | why\n");
            exit(2);
        }
        $rows[] = ['file' => $cells[0], 'function' => $cells[1], 'call' => $cells[2], 'kind' => $cells[3],
                   'line' => $n + 1, 'used' => false];
    }
    return $rows;
}

// The PHP files below $folder, without the folders named in $skip (paths from $folder).
function php_files($folder, $skip = [])
{
    $paths = [];
    $walk = new RecursiveIteratorIterator(new RecursiveCallbackFilterIterator(
        new RecursiveDirectoryIterator($folder, FilesystemIterator::SKIP_DOTS),
        function ($file) use ($folder, $skip) {
            $relative = substr($file->getPathname(), strlen($folder));
            return !($file->isDir() && (in_array($relative, $skip, true) || $file->getFilename()[0] === '.'));
        }));
    foreach ($walk as $file) if ($file->isFile() && substr($file->getFilename(), -4) === '.php') $paths[] = $file->getPathname();
    sort($paths);
    return $paths;
}

[, $tablePath, $sources, $published] = $argv + [null, null, null, null];
if ($tablePath === null || $sources === null || !is_dir($sources) || ($published !== null && !is_dir($published))) {
    fwrite(STDERR, "usage: php published_writers.php <table> <source tree> [<published pages>]\n");
    exit(2);
}
$rows = table($tablePath);
$result = ['found' => [], 'unlisted' => [], 'stale' => [], 'unbounded' => [], 'sources' => 0, 'published' => 0];
$listed = function ($file, $function, $call, $line) use (&$rows, &$result) {
    $place = ['file' => $file, 'function' => $function, 'call' => $call, 'line' => $line];
    $result['found'][] = $place;
    $hit = false;
    foreach ($rows as &$row)
        if (fnmatch($row['file'], $file) && $row['function'] === $function && $row['call'] === $call) $row['used'] = $hit = true;
    unset($row);
    if (!$hit) $result['unlisted'][] = $place;
};
// The sources the generators publish: every PHP file of the tree but the tests', the build
// tools' and built folders'.
$sources = rtrim(realpath($sources), '/') . '/';
$known = [];
foreach (php_files($sources, ['tests', 'tools', 'build', 'node_modules', 'third_party']) as $path) {
    if (strpos(substr($path, strlen($sources)), 'build') === 0) continue;
    $result['sources']++;
    foreach (places(file_get_contents($path)) as [$function, $call, $line]) {
        $listed(substr($path, strlen($sources)), $function, $call, $line);
        $known[$function === '-' ? basename($path) . ' - ' . $call : $function . ' ' . $call] = true;
    }
}
// The published files are their sources, filled in and put together by the generators (a
// users site's library holds the login checks too): a place of a published file is a source's
// when a source has that call in a function of that name or, in a file's own code, a source
// of that name (or one the published name ends in, "aula_lib.php" of "login_lib.php" aside).
// Any other place was written by a generator and is listed by its published path.
if ($published !== null) {
    $published = rtrim(realpath($published), '/') . '/';
    foreach (php_files($published) as $path) {
        $result['published']++;
        foreach (places(file_get_contents($path)) as [$function, $call, $line]) {
            $name = basename($path);
            $source = $function !== '-' ? isset($known[$function . ' ' . $call])
                : array_filter(array_keys($known), function ($key) use ($name, $call) {
                      [$file, , $made] = explode(' ', $key) + [null, null, null];
                      return $made === $call && ($file === $name || substr($name, -strlen('_' . $file)) === '_' . $file);
                  }) !== [];
            if (!$source) $listed('published:' . substr($path, strlen($published)), $function, $call, $line);
        }
    }
}
foreach ($rows as $row) {
    if (!$row['used']) $result['stale'][] = $row;
    if (!in_array($row['kind'], KINDS, true)) $result['unbounded'][] = $row;
}
echo json_encode($result, JSON_PRETTY_PRINT | JSON_UNESCAPED_SLASHES), "\n";
