// The Apache helper: PHP's warnings reach problems() through the error log (else every "no
// problems" check would pass unseen), the given PHP settings apply, a port someone else holds is
// never mistaken for the server's own, and a test process ended by a signal leaves no server.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { apacheMissing, startApacheServer } from './apache.mjs';
import { harnessDir } from './config.mjs';
import { phpPath } from './php.mjs';

const skip = apacheMissing();

function site(files) {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-apache-site-'));
    for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(root, name), text);
    return root;
}

test('reports the warnings PHP writes and applies the settings given', { skip }, async () => {
    const root = site({
        'warn.php': '<?php echo ini_get("date.timezone"), " ", php_sapi_name(); echo $missing;',
    });
    const apache = await startApacheServer(root, { ini: { 'date.timezone': 'Europe/Madrid' } });
    const answer = await fetch(apache.url('/warn.php'));
    assert.equal(await answer.text(), 'Europe/Madrid apache2handler');
    await apache.close();
    assert.equal(apache.problems().length, 1, apache.output());
    assert.match(apache.problems()[0], /PHP Warning: +Undefined variable \$missing/);
});

test('a port another server holds is never taken for this one', { skip }, async (t) => {
    const other = http.createServer((req, res) => res.end('the other server'));
    await new Promise((resolve) => other.listen(0, '127.0.0.1', resolve));
    t.after(() => other.close());
    const root = site({ 'page.htm': 'apache' });
    const apache = await startApacheServer(root, { port: other.address().port });
    assert.notEqual(apache.origin, `http://127.0.0.1:${other.address().port}`);
    assert.equal(await (await fetch(apache.url('/page.htm'))).text(), 'apache');
    await apache.close();
});

// Whether something listens at origin's port: a connection is taken, or refused.
const listening = (origin) => new Promise((resolve) => {
    const socket = net.connect(Number(new URL(origin).port), '127.0.0.1');
    socket.once('connect', () => { socket.destroy(); resolve(true); });
    socket.once('error', () => resolve(false));
});

// A run interrupted or stopped for its time ends its test processes by a signal, which never
// reaches a server in a process group of its own: the process stops its servers first.
test('a test process ended by a signal stops the servers it started', async (t) => {
    const servers = { php: !fs.existsSync(phpPath) && `${phpPath} is not installed`, apache: skip };
    for (const [server, missing] of Object.entries(servers)) {
        await t.test(server, { skip: missing }, async (sub) => {
            const child = spawn(process.execPath, [path.join(harnessDir, 'host', 'serving.mjs'), server],
                                { stdio: ['ignore', 'pipe', 'inherit'] });
            // Whatever check fails, the serving process ends with the test.
            sub.after(() => child.kill('SIGKILL'));
            // The servers' starters register their stop with node:test, whose reporter writes to
            // the process's output too ("TAP version 13", before or after the origin): the origin
            // is the line that is one.
            let said = '';
            child.stdout.on('data', (d) => { said += d; });
            const ended = once(child.stdout, 'end');
            const served = () => said.split('\n').slice(0, -1).map((line) => line.trim())
                .find((line) => /^http:\/\/127\.0\.0\.1:\d+$/.test(line));
            while (!served() && child.stdout.readable) await Promise.race([once(child.stdout, 'data'), ended]);
            const origin = served();
            assert.ok(origin, `${server} said no origin: ${JSON.stringify(said)}`);
            assert.equal(await listening(origin), true, `${server} serves at ${origin}`);
            child.kill('SIGTERM');
            const [code] = await once(child, 'exit');
            assert.equal(code, 128 + os.constants.signals.SIGTERM);
            assert.equal(await listening(origin), false, `${server} was stopped`);
        });
    }
});
