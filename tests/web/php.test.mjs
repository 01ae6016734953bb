// The PHP server helper: files are served, recorded paths are logged with their fields, PHP's
// warnings are caught, and a port someone else holds is never mistaken for the server's own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { startPhpServer, startRecordingPhpServer, phpPath } from './php.mjs';

const skip = !fs.existsSync(phpPath) && `${phpPath} is not installed`;

test('records posts to the given paths and serves the rest', { skip }, async () => {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-php-'));
    fs.writeFileSync(path.join(root, 'page.htm'), '<p>hi</p>');
    const php = await startRecordingPhpServer(root, ['/mod/plexon/'], 'done');
    const answer = await fetch(php.url('/mod/plexon/plexon_lib.php?x=1'), {
        method: 'POST',
        headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
        body: 'points=80&name=Xos%C3%A9+%27a%27',
    });
    assert.equal(await answer.text(), 'done');
    assert.equal(await (await fetch(php.url('/page.htm'))).text(), '<p>hi</p>');
    assert.deepEqual(php.records().map((r) => [r.method, r.path, r.query, r.post]),
                     [['POST', '/mod/plexon/plexon_lib.php', { x: '1' },
                       { points: '80', name: "Xosé 'a'" }]]);
    await php.close();
});

test('reports the warnings PHP writes', { skip }, async () => {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-php-'));
    fs.writeFileSync(path.join(root, 'warn.php'), '<?php echo $undefined ?? "fine"; echo $missing;');
    const php = await startPhpServer(root);
    await (await fetch(php.url('/warn.php'))).text();
    await php.close();
    assert.equal(php.problems().length, 1, php.output());
    assert.match(php.problems()[0], /Undefined variable \$missing/);
});

test('a port another server holds is never taken for this one', { skip }, async (t) => {
    const other = http.createServer((req, res) => res.end('the other server'));
    await new Promise((resolve) => other.listen(0, '127.0.0.1', resolve));
    t.after(() => other.close());
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-php-'));
    fs.writeFileSync(path.join(root, 'page.htm'), 'php');
    const php = await startPhpServer(root, { port: other.address().port });
    assert.notEqual(php.origin, `http://127.0.0.1:${other.address().port}`);
    assert.equal(await (await fetch(php.url('/page.htm'))).text(), 'php');
    await php.close();
});
