// A publication over the served file exchange, held as it renames the site's settings into place:
// the part that holds them whole (the key of the personal folders' names, the data folders'
// names) is sent by no server, PHP's built-in server (which refuses no name), Apache and nginx
// (with the README's rules) alike, neither where the part lies nor at the name a part beside the
// settings would have.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { nginxMissing, startNginxServer } from '../nginx.mjs';
import { dropIdleConnections, noRepublisher, onApache, webServer } from './common.mjs';
import { serveSites, skip } from './xarquivos_site.mjs';

// Every file below folder whose name is a part's.
const partsBelow = (folder) => fs.readdirSync(folder, { recursive: true })
    .filter((file) => path.basename(file).startsWith('.htpart-')).map((file) => path.join(folder, file));

test('a part of the settings held at its rename is sent by no server', { skip: skip || noRepublisher }, async () => {
    const { root, php } = await serveSites();
    const servers = [[webServer, php]];
    if (!onApache) {
        assert.equal(nginxMissing(), false, './scripts/setup installs nginx');
        servers.push(['nginx', await startNginxServer(root, { ini: { 'date.timezone': 'Europe/Madrid' } })]);
    }
    const pipes = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-held-'));
    const [held, go] = ['held', 'go'].map((name) => path.join(pipes, name));
    execFileSync('mkfifo', [held, go]);
    const publication = spawn(process.env.PLEXON_REPUBLISHER, ['--gtest_filter=KeptDataTest.PublishesAPageIntoAServedFolder'], {
        env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', PLEXON_TEST: process.env.PLEXON_REPUBLISHER_TEST,
               PLEXON_TEST_SOURCE: process.env.PLEXON_REPUBLISHER_SOURCE, PLEXON_REPUBLISH_INTO: path.join(root, 'xarquivos'),
               PLEXON_REPUBLISH_TYPE: 'XARQUIVOS', PLEXON_REPUBLISH_NAME: 'troca', PLEXON_REPUBLISH_HOLD: pipes },
        stdio: ['ignore', 'pipe', 'pipe'] });
    let output = '';
    publication.stdout.on('data', (chunk) => { output += chunk; });
    const ended = new Promise((resolve) => publication.on('exit', resolve));
    // A publication that ends before the settings lets the wait for the part end too.
    ended.then(() => fs.closeSync(fs.openSync(held, fs.constants.O_RDWR | fs.constants.O_NONBLOCK)));
    const part = (await fs.promises.readFile(held, 'utf8')).trim();
    try {
        assert.ok(part !== '' && fs.statSync(part).isFile(), `held at no part of the settings\n${output}`);
        const settings = path.join(root, 'xarquivos', 'troca', 'php', 'cfg.php');
        const addresses = new Set([`${path.dirname(settings)}/.htpart-cfg.php-0`, part, ...partsBelow(root)]
            .map((file) => path.relative(root, file)).filter((file) => !file.startsWith('..'))
            .map((file) => `/${file.split(path.sep).map(encodeURIComponent).join('/')}`));
        for (const [name, server] of servers)
            for (const address of addresses) {
                const answer = await fetch(`${server.origin}${address}`);
                await answer.arrayBuffer();
                assert.ok([403, 404].includes(answer.status), `${name} ${address}: ${answer.status}`);
            }
    } finally {
        fs.writeFileSync(go, 'go');
    }
    assert.equal(await ended, 0, output);
    dropIdleConnections();
    assert.match(output, /\[  PASSED  \] 1 test/, output);
    assert.deepEqual(partsBelow(root), []);
    assert.equal(fs.existsSync(part), false);
    for (const [, server] of servers) assert.deepEqual(server.problems(), []);
});
