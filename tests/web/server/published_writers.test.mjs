// Only the storage files listed in published_writers.txt may write, in the PHP the program
// publishes: the sources the generators publish and every PHP file of the published pages (which
// the pages tests publish) are read with PHP's tokenizer, and a writing call, a variable function
// or call_user_func anywhere else, a line of the list that names no file or a file that writes
// nothing, and a kind of bound one user can use up for the others fail. The reader is held first
// to a small tree of its own, with a wrong sample of each form planted in a file outside the list.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync, spawnSync } from 'node:child_process';
import { phpPath } from '../php.mjs';
import { harnessDir, sourceDir, webPagesDir } from '../config.mjs';

const reader = path.join(harnessDir, 'server', 'published_writers.php');
const list = path.join(harnessDir, 'server', 'published_writers.txt');

const scan = (listFile, sources, published) =>
    JSON.parse(execFileSync(phpPath, [reader, listFile, sources, ...(published ? [published] : [])],
                            { maxBuffer: 64 * 1024 * 1024 }).toString());
const places = (found) => found.map((p) => `${p.file} | ${p.function} | ${p.call}`).sort();

// A tree of its own: one storage file and one dispatcher that calls it.
function fixture(files) {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-writers-'));
    const write = (file, text) => {
        fs.mkdirSync(path.dirname(path.join(root, file)), { recursive: true });
        fs.writeFileSync(path.join(root, file), text);
    };
    write('list.txt', '# the storage file\nsite/assets/store.php | share | what it stores\n');
    write('src/site/assets/store.php', `<?php
function keep($f, $t) { if (true) { $w = function () use ($f, $t) { file_put_contents($f, $t); }; $w(); } }
function run(callable $c) { return $c(); }
?>
`);
    for (const [file, text] of Object.entries(files)) write(file, text);
    return root;
}

// What a dispatcher may do: read, send, answer, and call the storage routines.
const dispatcher = `<?php
$action = $_POST['action'] ?? '';
$refuse = function ($why) { echo $why; exit; };
function each_item(array $items, Closure $visit) { foreach ($items as $item) $visit($item); }
switch ($action) {
case 'copy': case 'rename':
    $read = fopen('a.txt', 'r'); $text = fread($read, 10); fclose($read);
    $db->query('SELECT name FROM files WHERE id = ?'); $db->prepare("SELECT * FROM t WHERE a = $a");
    imagepng($image); imagejpeg($image, null); $doc->saveXML(); $xml->asXML();
    error_log('Plexon: refused'); ini_set('memory_limit', '80M'); ini_set('session.use_strict_mode', '1');
    $pdo = new PDO('sqlite:a.db', null, null, [PDO::SQLITE_OPEN_READONLY => true, PDO::ATTR_ERRMODE => PDO::SQLITE_OPEN_READONLY]);
    usort($rows, function ($a, $b) { return $a <=> $b; }); array_map('strtolower', $names);
    each_item($rows, function ($row) { echo $row; });
    keep('a.txt', 'x'); $refuse('none');
    break;
}
`;

test('the reader sees a write or an indirect call outside the storage files in every form, and only those', { skip: !fs.existsSync(phpPath) && `${phpPath} is not installed` }, () => {
    const clean = fixture({ 'src/site/assets/dispatch.php': dispatcher, 'src/tests/ignored.php': "<?php copy('a', 'b');" });
    const found = scan(path.join(clean, 'list.txt'), path.join(clean, 'src'));
    assert.deepEqual([found.writes, found.indirect, found.deletions, found.stale, found.unbounded], [[], [], [], [], []]);
    assert.deepEqual(places(found.storage), ['site/assets/store.php | keep | file_put_contents']);

    // Each sample alone, planted in the dispatcher: [sample, the list it is found in, the call].
    const samples = [
        ["case 'saveVoice': move_uploaded_file($_FILES['v']['tmp_name'], $target); break;", 'writes', 'move_uploaded_file'],
        ["case 'duplicateFile': if (!@copy($source, $target)) $refuse('x'); break;", 'writes', 'copy'],
        ['$sql = "INSERT INTO notes (a) VALUES (?)"; desk_db()->exec($sql);', 'writes', '->exec'],
        ["$db->prepare($statement);", 'writes', '->prepare'],
        ["$db->query('UPDATE users SET a = 1');", 'writes', '->query'],
        ["$db->query('SELECT 1; DROP TABLE t');", 'writes', '->query'],
        ["mysqli_query($link, 'DELETE FROM t');", 'writes', 'mysqli_query'],
        ['error_log($message, 3, $file);', 'writes', 'error_log'],
        ['$w = new XMLWriter(); $w->openUri($path);', 'writes', '->openuri'],
        ["$f = 'file_put_contents'; $f('a', 'b');", 'indirect', '$f('],
        ["$f = 'file_' . 'put_contents'; $f('a', 'b');", 'indirect', '$f('],
        ["call_user_func('file_put_contents', 'a', 'b');", 'indirect', 'call_user_func'],
        ["call_user_func_array($writer, [$a, $b]);", 'indirect', 'call_user_func_array'],
        ["$zip = new ZipArchive(); $zip->open($archive); $zip->extractTo($folder);", 'writes', '->extractto'],
        ["$zip->addFromString('a.php', $code);", 'writes', '->addfromstring'],
        ["$zip->open($archive, ZipArchive::CREATE);", 'writes', '->open'],
        ["$log = fopen($file, 'a');", 'writes', 'fopen'],
        ['fputs($log, $line);', 'writes', 'fputs'],
        ["$handle = fopen($file, $mode);", 'writes', 'fopen'],
        ['fwrite(STDOUT, $text);', 'writes', 'fwrite'],
        ["\\unlink($path);", 'writes', 'unlink'],
        ['@mkdir($folder, 0777, true);', 'writes', 'mkdir'],
        ['touch($marker);', 'writes', 'touch'],
        ["imagepng($image, $target);", 'writes', 'imagepng'],
        ['$doc->save($path);', 'writes', '->save'],
        ['$xml->asXML($path);', 'writes', '->asxml'],
        ["new SplFileObject($path, 'w');", 'writes', 'new splfileobject'],
        ["$db = new PDO('sqlite:' . $path);", 'writes', 'new pdo'],
        ['`rm -rf $folder`;', 'writes', '`'],
        ["shell_exec('cp a b');", 'writes', 'shell_exec'],
        ["ini_set('error_log', $file);", 'writes', 'ini_set'],
        ["array_map('unlink', $files);", 'indirect', 'array_map callback'],
        ['array_walk($files, [$zip, $method]);', 'indirect', 'array_walk callback'],
        ['usort($rows, $compare);', 'indirect', 'usort callback'],
        ["run('unlink');", 'indirect', 'run callback'],
        ["'unlink'($path);", 'indirect', "'unlink'("],
        ['$object->$method($path);', 'indirect', '->$method('],
        ['$object->{$method}($path);', 'indirect', '}('],
        ['$writers[$type]($image, $path);', 'indirect', ']('],
        ['(function ($p) { return $p; })($path);', 'indirect', ')('],
        ["eval('unlink($path);');", 'indirect', 'eval'],
        ['$made = new $class($path);', 'indirect', 'new $class'],
        ["$w = function () {}; foreach ($names as $w) echo $w; $w('x');", 'indirect', '$w('],
        ['function given($visit) { $visit(1); }', 'indirect', '$visit('],
        ["$c = Closure::fromCallable('unlink');", 'indirect', '->fromcallable'],
        ['extract($_POST);', 'indirect', 'extract'],
        ['$g = unlink(...);', 'writes', 'unlink'],
    ];
    for (const [sample, kind, call] of samples) {
        const root = fixture({ 'src/site/assets/dispatch.php': dispatcher.replace('switch ($action) {', `${sample}\nswitch ($action) {`) });
        const result = scan(path.join(root, 'list.txt'), path.join(root, 'src'));
        assert.deepEqual(result[kind].map((p) => [p.file, p.call]), [['site/assets/dispatch.php', call]], sample);
        assert.deepEqual(result[kind === 'writes' ? 'indirect' : 'writes'], [], sample);
        // In the storage file the same call is the store's own.
        const stored = fixture({ 'src/site/assets/store.php': `<?php\nfunction keep() {\n${sample.replace(/^case '\w+': |break;$/g, '')}\n}\n` });
        const inStore = scan(path.join(stored, 'list.txt'), path.join(stored, 'src'));
        assert.deepEqual([inStore.writes, inStore.indirect], [[], []], sample);
        // In the storage file's own code, outside its routines, it is a dispatcher's and fails.
        if (sample.startsWith('function ')) continue;
        const store = fs.readFileSync(path.join(clean, 'src/site/assets/store.php'), 'utf8');
        const atTop = fixture({ 'src/site/assets/store.php': `${store}\n<?php\n${sample.replace(/^case '\w+': |break;$/g, '')}\n` });
        const inItsCode = scan(path.join(atTop, 'list.txt'), path.join(atTop, 'src'));
        assert.deepEqual(inItsCode[kind].map((p) => [p.file, p.function, p.call]), [['site/assets/store.php', '-', call]], sample);
    }

    // The published pages: a storage file filled in keeps its writes; the same file grown by a
    // generator's own write, or any other file that writes, fails.
    const store = fs.readFileSync(path.join(clean, 'src/site/assets/store.php'), 'utf8');
    const published = fixture({
        'src/site/assets/store.php': store.replace('<?php', '<?php\n// {{CREDIT}}'),
        'src/site/assets/dispatch.php': dispatcher,
        'pages/a/php/store.php': store.replace('<?php', '<?php\n// Made with the program'),
        'pages/b/php/store.php': store.replace('<?php', "<?php\n// Made with the program\nrename('a', 'b');"),
        'pages/b/php/made.php': "<?php\nfunction keep() { rename('a', 'b'); }\nfunction made() { copy('a', 'b'); }\n$f = $_GET['f']; $f();\n",
    });
    const pages = scan(path.join(published, 'list.txt'), path.join(published, 'src'), path.join(published, 'pages'));
    assert.deepEqual(places([...pages.writes, ...pages.indirect]), [
        'published:b/php/made.php | - | $f(', 'published:b/php/made.php | keep | rename', 'published:b/php/made.php | made | copy',
        'published:b/php/store.php | - | rename']);
});

test('the list names storage files that write, with bounds a user may rely on, and the reader refuses an empty tree', { skip: !fs.existsSync(phpPath) && `${phpPath} is not installed` }, () => {
    const root = fixture({ 'src/site/assets/quiet.php': "<?php\necho 'nothing written';\n" });
    const planted = path.join(root, 'planted.txt');
    const kinds = ['whole-cap', 'whole-trim', 'Share', 'per user', '?'];
    fs.writeFileSync(planted, 'site/assets/gone.php | share | a file that is not there\n' +
                              'site/assets/quiet.php | fixed | a file that writes nothing\n' +
                              kinds.map((kind) => `site/assets/store.php | share, ${kind} | b\n`).join(''));
    const refused = scan(planted, path.join(root, 'src'));
    assert.deepEqual(refused.stale.map((r) => r.file), ['site/assets/gone.php', 'site/assets/quiet.php']);
    assert.deepEqual(refused.unbounded.map((r) => r.line), kinds.map((_, i) => i + 3));
    // A line of two cells is no line of the list.
    fs.writeFileSync(planted, 'site/assets/store.php | share\n');
    assert.throws(() => scan(planted, path.join(root, 'src')), /three cells/);
    // Nothing to read fails, whether the tree or the pages hold no PHP.
    const empty = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-writers-empty-'));
    for (const args of [[list, empty], [list, path.join(root, 'src'), empty]]) {
        const run = spawnSync(phpPath, [reader, ...args]);
        assert.equal(run.status, 3, args.join(' '));
        assert.match(run.stderr.toString(), /no PHP file to read/);
    }
});

// The sources are read whether or not the pages were published: a missing pages folder fails the
// second test, it never skips the first.
test('no source the generators publish writes outside the storage files', () => {
    assert.ok(fs.existsSync(phpPath), `${phpPath} is not installed`);
    const found = scan(list, sourceDir);
    assert.deepEqual(places(found.writes), [], 'writes outside the storage files: move each into the routine that owns its store');
    assert.deepEqual(places(found.indirect), [], 'calls whose callee is not written out');
    assert.deepEqual(places(found.deletions), [], 'deletions of accounts outside the routine that removes one');
    assert.deepEqual(found.stale.map((r) => `line ${r.line}: ${r.file}`), [], 'lines that name no file, or a file that writes nothing');
    assert.deepEqual(found.unbounded.map((r) => `line ${r.line}: ${r.file} | ${r.kinds}`), [],
                     'storage files whose bound one user can use up for the others');
    // The sources of every server type, the class desktop and packages were read.
    for (const folder of ['server/poster/', 'server/xarquivos/', 'server/frame/', 'desktop/', 'packages/paquete/'])
        assert.ok(found.storage.some((p) => p.file.startsWith(folder)), folder);
    assert.ok(found.sources > 40, `${found.sources} sources`);
});

test('no published page writes outside the storage files', () => {
    assert.ok(fs.existsSync(phpPath), `${phpPath} is not installed`);
    assert.ok(fs.existsSync(path.join(webPagesDir, 'server')), 'the server pages have not been published (server_*_pages_test)');
    const found = scan(list, sourceDir, webPagesDir);
    assert.deepEqual(places(found.writes), [], 'writes outside the storage files');
    assert.deepEqual(places(found.indirect), [], 'calls whose callee is not written out');
    assert.deepEqual(places(found.deletions), [], 'deletions of accounts outside the routine that removes one');
    assert.ok(found.published > 500, `${found.published} published files`);
});
