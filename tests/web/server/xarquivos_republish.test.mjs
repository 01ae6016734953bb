// The file exchange published again over its served folder from the editor, unchanged and after a
// change: every pupil finds her personal files and the comments of what she shared, and the
// teacher finds her folder (once) with what it holds.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { noRepublisher, republish } from './common.mjs';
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
