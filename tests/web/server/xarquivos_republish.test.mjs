// The file exchange published again over its served folder from the editor, unchanged and after a
// change: every pupil finds her personal files and the comments of what she shared, and the
// teacher finds her folder (once) with what it holds.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { noRepublisher, onApache, republish, withModes } from './common.mjs';
import { serveSites, skip, loggedIn, ask, askJson, idUser, upload, tree, workFolder } from './xarquivos_site.mjs';

const publishAgain = (root, title) =>
    republish('KeptDataTest.PublishesAPageIntoAServedFolder', path.join(root, 'xarquivos'),
              { env: { PLEXON_REPUBLISH_TYPE: 'XARQUIVOS', PLEXON_REPUBLISH_NAME: 'troca', PLEXON_REPUBLISH_TITLE: title },
                served: root });

test('what the pupils stored in the file exchange is theirs again after each publication over it', { skip: skip || noRepublisher }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const luis = await loggedIn(php, 'luis', 'lu1s');
    await idUser(ana);
    await idUser(luis);
    await upload(ana, [['diario.txt', 'querido diario']]);
    await upload(ana, [['comun.txt', 'de todos']], { fType: '0' });
    await ask(ana, { action: 'addXml', fName: '', fileName: 'comun.txt', coment: 'para a clase', fType: '0' });
    const folder = work.own('Ana');
    const found = async () => {
        const [pupil, teacher] = [await loggedIn(php, 'Ana', 'an4pass'), await loggedIn(php, 'luis', 'lu1s')];
        const now = workFolder(root);
        const own = (await idUser(pupil)).roots['1'];
        await idUser(teacher);
        const pupils = await tree(teacher, `${now.root}_Alumnado/`);
        return {
            folder: now.own('Ana'),
            own,
            files: (await tree(pupil, own)).match(/>[^<>]+\.txt</g),
            shared: await askJson(pupil, { action: 'getInfoFile', fName: `${now.site}_Shared/comun.txt` }),
            pupilsFolders: pupils.match(/>Ana</g)?.length,
            seen: (await tree(teacher, `${now.root}_Alumnado/${now.own('Ana')}/`)).match(/>[^<>]+\.txt</g),
        };
    };
    const before = await found();
    assert.equal(before.folder, folder);
    assert.deepEqual(before.files, ['>diario.txt<']);
    assert.equal(before.shared.coment, 'para a clase');
    assert.equal(before.shared.usr, 'Ana');
    assert.equal(before.pupilsFolders, 1);
    assert.deepEqual(before.seen, ['>diario.txt<']);
    // Published from a project of its own (its settings changed), then again unchanged.
    for (const title of ['Troca do 5A', 'Troca do 5A']) {
        publishAgain(root, title);
        assert.deepEqual(await found(), before, title);
    }
    assert.deepEqual(php.problems(), []);
});

// The modes of every entry at and below `folder`, by path, after `change` (a function of the mode)
// was applied to each.
function changeModes(folder, change) {
    const entries = [folder, ...fs.readdirSync(folder, { recursive: true }).map((f) => path.join(folder, f))];
    const modes = new Map(entries.map((entry) => [entry, fs.statSync(entry).mode & 0o7777]));
    for (const [entry, mode] of modes) fs.chmodSync(entry, change(mode));
    return modes;
}

test('a publication the users site\'s folder cannot take leaves the exchange serving, and the next one draws no new key', { skip: skip || noRepublisher }, async (t) => {
    const through = withModes();
    if (!through) return t.skip('no way here to hold the publishing program to the modes of the files');
    const { root, php } = await serveSites();
    const exchange = path.join(root, 'xarquivos', 'troca');
    const users = path.join(root, 'xarquivos', 'aula');
    const settings = () => fs.readFileSync(path.join(exchange, 'php', 'cfg.php'), 'utf8');
    // The key the names of the users' personal folders are made with.
    const folderKey = () => settings().match(/define \("folderKey", "([0-9a-f]{64})"\)/)?.[1];
    const found = async () => {
        const ana = await loggedIn(php, 'Ana', 'an4pass');
        const own = (await idUser(ana)).roots['1'];
        return { own, files: (await tree(ana, own)).match(/>[^<>]+\.txt</g), folder: workFolder(root).own('Ana') };
    };
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(ana);
    await upload(ana, [['diario.txt', 'querido diario']]);
    const before = await found();
    assert.deepEqual(before.files, ['>diario.txt<']);
    const keys = settings();
    const key = folderKey();
    assert.ok(key, keys);

    // The users site's folder and its files read-only, as a copy from a disc leaves them.
    const modes = changeModes(users, (mode) => mode & ~0o222);
    // Held to the modes, root publishes as the owner of what it writes: Apache's files are its
    // workers', so they are root's for that publication and theirs again after it.
    const owner = fs.statSync(root);
    const asOwner = onApache && process.getuid() === 0 && owner.uid !== 0;
    if (asOwner) execFileSync('chown', ['-R', '0:0', root]);
    try {
        republish('KeptDataTest.RefusesAPublicationIntoAServedFolder', path.join(root, 'xarquivos'),
                  { env: { PLEXON_REPUBLISH_TYPE: 'XARQUIVOS', PLEXON_REPUBLISH_NAME: 'troca', PLEXON_REPUBLISH_REFUSED: users },
                    through });
    } finally {
        if (asOwner) execFileSync('chown', ['-R', `${owner.uid}:${owner.gid}`, root]);
    }
    assert.equal(settings(), keys);
    assert.deepEqual(await found(), before);

    // Writable again, the exchange is published with the same key, and Ana's file is hers.
    for (const [entry, mode] of modes) fs.chmodSync(entry, mode);
    republish('KeptDataTest.PublishesAPageIntoAServedFolder', path.join(root, 'xarquivos'),
              { env: { PLEXON_REPUBLISH_TYPE: 'XARQUIVOS', PLEXON_REPUBLISH_NAME: 'troca' }, served: root });
    assert.equal(folderKey(), key);
    assert.deepEqual(await found(), before);
    assert.deepEqual(php.problems(), []);
});
