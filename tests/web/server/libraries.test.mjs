// The jQuery UI that published pages ship: none ships a release with a published advisory that a
// later release of the same line fixes (1.13.1, 1.12.1), and the server sites serve the fixed one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { webPagesDir } from '../harness.mjs';
import { Client, serveSites, skipUnless } from './common.mjs';

const skip = skipUnless('xarquivos', 'troca/index.php', 'the server pages have not been published (server_*_pages_test)');

// The jQuery UI files below `dir`, relative to it, with the release their banner names.
function jqueryUiFiles(dir, at = '') {
    return fs.readdirSync(path.join(dir, at), { withFileTypes: true }).flatMap((entry) => {
        const relative = path.join(at, entry.name);
        if (entry.isDirectory()) return jqueryUiFiles(dir, relative);
        if (!/^jquery-ui.*\.js$/i.test(entry.name)) return [];
        const head = fs.readFileSync(path.join(dir, relative), 'utf8').slice(0, 200);
        return [[relative, (head.match(/jQuery UI - v(\d+\.\d+\.\d+)/) || [])[1]]];
    });
}

test('no published page ships jQuery UI 1.13.1 or 1.12.1', { skip }, () => {
    const files = jqueryUiFiles(webPagesDir);
    // The file exchange, the poster, the whiteboard, the panorama and the dashboard among them.
    for (const type of ['server/xarquivos', 'server/poster', 'pizarra', 'panorama', 'dashboard'])
        assert.ok(files.some(([file, release]) => file.startsWith(type + path.sep) && release === '1.13.2'), type);
    assert.deepEqual(files.filter(([, release]) => ['1.13.1', '1.12.1'].includes(release)), []);
});

test('the file exchange and the poster serve jQuery UI 1.13.2', { skip }, async () => {
    for (const [type, address] of [['xarquivos', '/xarquivos/troca/plexonFiles/js/jquery-ui.min.js'],
                                   ['poster', '/poster/mural/plexonFiles/js/jquery-ui.min.js']]) {
        const { php } = await serveSites(type, { at: type });
        const answer = await new Client(php.origin).request(address);
        assert.equal(answer.status, 200, address);
        assert.match(answer.text.slice(0, 200), /jQuery UI - v1\.13\.2 /, address);
        await php.close();
    }
});
