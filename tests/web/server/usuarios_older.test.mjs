// A users project saved by an earlier version (usuarios_copies_pages_test lays out its file,
// aula3.plx: the coordinator coord, the teacher luisa and the pupils ana, bruno and clara; one file
// holds no identities and no publish folder, the other users' identities but none of the
// project's own) opened, its users site and a file exchange behind it published, the program ended
// without saving; then a fresh program opens the same file and publishes it unchanged: every user
// is the one she was, so the pupils log in and find what they stored. With clara removed and the
// project saved before the next publication, only she loses her login and her files.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { codeCacheNeverChecks, noRepublisher, republish, serveSites, skipUnless } from './common.mjs';
import { webPagesDir } from '../harness.mjs';
import { exchangeFiles, logsInAt, onExchange, upload } from './class_sites.mjs';

const fixtures = ['without_identities', 'without_project_identity'];
const skip = skipUnless('usuarios_older', `${fixtures[0]}/aula3.plx`,
                        'the older projects are not laid out (server_usuarios_copies_pages_test)') || noRepublisher;

const publishAgain = (root, step) =>
    republish('UsersCopiesPagesTest.PublishesTheUsersSiteAgain', root,
              { env: { PLEXON_REPUBLISH_STEP: step }, served: root });

const pupils = [['ana', 'an4pass'], ['bruno', 'brun0'], ['clara', 'cl4ra']];
const users = [['coord', 'c00rd'], ['luisa', 'lu1sa'], ...pupils];
const sites = ['/aula3/index.php', '/troca/index.php'];

const logsIn = (php, user, password) => logsInAt(php, sites, user, password);
const everywhere = (yes) => Object.fromEntries(sites.map((site) => [site, yes]));

for (const fixture of fixtures) test(`an older users project (${fixture.replace(/_/g, ' ')}) published again ` +
    'unsaved keeps every user, and a pupil removed after a save is the only one who loses her files', { skip }, async () => {
    const { root, php } = await serveSites('usuarios_older', { from: path.join(webPagesDir, 'server', 'usuarios_older', fixture),
                                                              ini: codeCacheNeverChecks });
    publishAgain(path.resolve(root), 'olderFirst');
    for (const [user, password] of users)
        assert.deepEqual(await logsIn(php, user, password), everywhere(true), user);
    for (const [user, password] of pupils)
        await upload(await onExchange(php, user, password), `diario-${user}.txt`, `de ${user}`, '1');

    publishAgain(path.resolve(root), 'olderUnchanged');
    for (const [user, password] of users)
        assert.deepEqual(await logsIn(php, user, password), everywhere(true), `${user}, published unchanged`);
    for (const [user, password] of pupils)
        assert.deepEqual((await exchangeFiles(await onExchange(php, user, password))).own, [`diario-${user}.txt`], user);

    publishAgain(path.resolve(root), 'olderRemoved');
    assert.deepEqual(await logsIn(php, 'clara', 'cl4ra'), everywhere(false), 'clara, removed');
    for (const [user, password] of pupils.filter(([user]) => user !== 'clara'))
        assert.deepEqual((await exchangeFiles(await onExchange(php, user, password))).own, [`diario-${user}.txt`], user);
    const work = path.join(root, 'troca', 'plexonWorkFiles');
    const stored = fs.readdirSync(work, { recursive: true }).filter((file) => /diario-/.test(file)).map((f) => path.basename(f)).sort();
    assert.deepEqual(stored, ['diario-ana.txt', 'diario-bruno.txt']);
    assert.deepEqual(php.problems(), []);
});
