// Every place in the PHP the program publishes that writes a file or adds a row or a record is
// listed, with its kind of bound and its bound, in published_writers.txt: the sources the
// generators publish and every PHP file of the published pages (which the pages tests publish) are
// read, and a place the table does not list, a line of it that lists no place, and a line whose
// bound one user can use up for the others fail. The reader itself is held to a small tree of its
// own first.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { phpPath } from '../php.mjs';
import { harnessDir, sourceDir, webPagesDir } from '../config.mjs';

const reader = path.join(harnessDir, 'server', 'published_writers.php');
const table = path.join(harnessDir, 'server', 'published_writers.txt');
const skip = (!fs.existsSync(phpPath) && `${phpPath} is not installed`) ||
             (!fs.existsSync(path.join(webPagesDir, 'server')) && 'the server pages have not been published (server_*_pages_test)');

const scan = (tableFile, sources, published) =>
    JSON.parse(execFileSync(phpPath, [reader, tableFile, sources, ...(published ? [published] : [])],
                            { maxBuffer: 64 * 1024 * 1024 }).toString());
const places = (list) => list.map((p) => `${p.file} | ${p.function} | ${p.call}`).sort();

test('the reader finds writes wherever they stand, and only writes', { skip: !fs.existsSync(phpPath) && 'no php' }, () => {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-writers-'));
    const write = (file, text) => {
        fs.mkdirSync(path.dirname(path.join(root, file)), { recursive: true });
        fs.writeFileSync(path.join(root, file), text);
    };
    write('src/site/assets/store.php', `<?php
function keep($f, $t) { if (true) { $w = function () use ($f) { file_put_contents($f, 'x'); }; } }
$read = fopen('a.txt', 'r'); $log = fopen('a.log', 'a'); $any = fopen('b', $mode);
imagepng($image); imagepng($image, null); imagejpeg($image, $target);
$db->exec('CREATE TABLE t (a)'); $db->prepare("INSERT INTO t (a) VALUES (?)"); $db->query('SELECT 1');
desk_write("INSERT INTO $jobs (a) VALUES (?)", []); desk_write('DELETE FROM t', []);
$doc->save($file); $doc->saveXML(); $x->copy(); echo "{$a['copy']}"; // rename($a, $b)
function outer() { $s = "x {$y} z"; \\mkdir('d'); }
?>
<p>copy (this) is text</p>
`);
    // A fragment written into another script, without an opening tag of its own.
    write('src/site/assets/fragment.php', "// a fragment\nfunction fragment() { rename('a', 'b'); }\n");
    write('src/tests/ignored.php', "<?php copy('a', 'b');");
    // A published copy: its source's places, and one a generator added.
    write('pages/site/php/store.php', fs.readFileSync(path.join(root, 'src/site/assets/store.php')));
    write('pages/site/php/aula_fragment.php', "<?php\nfunction fragment() { rename('a', 'b'); }\nfunction made() { copy('a', 'b'); }\n");
    const listedTable = path.join(root, 'table.txt');
    fs.writeFileSync(listedTable, '# a comment\nsite/*/store.php | keep | file_put_contents | share | b | w\n' +
                                  'site/assets/gone.php | - | copy | fixed | b | w\n');
    const found = scan(listedTable, path.join(root, 'src'), path.join(root, 'pages'));
    assert.deepEqual(places(found.found), [
        'published:site/php/aula_fragment.php | made | copy',
        'site/assets/fragment.php | fragment | rename',
        'site/assets/store.php | - | ->prepare', 'site/assets/store.php | - | ->save',
        'site/assets/store.php | - | desk_write', 'site/assets/store.php | - | fopen', 'site/assets/store.php | - | fopen',
        'site/assets/store.php | - | imagejpeg', 'site/assets/store.php | keep | file_put_contents',
        'site/assets/store.php | outer | mkdir']);
    assert.deepEqual(places(found.unlisted), places(found.found).filter((p) => !p.includes('| keep |')));
    assert.deepEqual(found.stale.map((r) => r.file), ['site/assets/gone.php']);
    assert.deepEqual(found.unbounded, []);

    // A line whose bound one user can use up for the others fails, as does a kind the table does
    // not know: a cap on the whole store, its newest records kept whoever wrote them, a kind
    // misspelt or left to be said.
    const planted = path.join(root, 'planted.txt');
    const kinds = ['whole-cap', 'whole-trim', 'Share', 'per user', '?'];
    fs.writeFileSync(planted, kinds.map((kind, i) => `site/*/store.php | ${['keep', '-', 'outer', '-', '-'][i]} | ` +
        `${['file_put_contents', 'fopen', 'mkdir', '->save', 'imagejpeg'][i]} | ${kind} | b | w\n`).join(''));
    const refused = scan(planted, path.join(root, 'src'));
    assert.deepEqual(refused.unbounded.map((r) => [r.line, r.kind]), kinds.map((kind, i) => [i + 1, kind]));
    assert.deepEqual(refused.stale, []);
    // A line of five cells (one without its kind) is no line of the table.
    fs.writeFileSync(planted, 'site/*/store.php | keep | file_put_contents | b | w\n');
    assert.throws(() => scan(planted, path.join(root, 'src')), /six cells/);
});

test('every writer of the published PHP is listed with its bound, and every line of the list names one', { skip }, () => {
    const found = scan(table, sourceDir, webPagesDir);
    assert.deepEqual(places(found.unlisted), [], 'places the table does not list: add each with its bound');
    assert.deepEqual(found.stale.map((r) => `line ${r.line}: ${r.file} | ${r.function} | ${r.call}`), [],
                     'lines that list no place');
    assert.deepEqual(found.unbounded.map((r) => `line ${r.line}: ${r.file} | ${r.function} | ${r.call} | ${r.kind}`), [],
                     'writers whose bound one user can use up for the others');
    // The sources of every server type, the class desktop, packages and web spaces were read, and
    // the pages of them all.
    for (const folder of ['server/poster/', 'server/xarquivos/', 'server/frame/', 'desktop/', 'packages/paquete/'])
        assert.ok(found.found.some((p) => p.file.startsWith(folder)), folder);
    assert.ok(found.sources > 40 && found.published > 500, `${found.sources} sources, ${found.published} published files`);
});
