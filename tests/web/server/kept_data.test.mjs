// Publishing a wall or the poster again over its served folder, as its teacher would: what the
// pupils stored through the site's own requests is there again after it, unchanged and after a
// change.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import * as sticky from './sticky_site.mjs';
import * as photos from './polaroid2_site.mjs';
import * as recorder from './gravadora_site.mjs';
import * as poster from './poster_site.mjs';
import { noRepublisher as skip, republish } from './common.mjs';

// Publishes the page "otra" of type into the served folder of its type in root, or again over it
// (with another page title when title is given).
const publish = (root, folder, type, title = '') =>
    republish('KeptDataTest.PublishesAPageIntoAServedFolder', path.join(root, folder),
              { env: { PLEXON_REPUBLISH_TYPE: type, PLEXON_REPUBLISH_TITLE: title }, served: root });

// Each type: its served sites, how Ana stores something, and what a reader finds of it.
const types = [
    { type: 'STICKY', folder: 'sticky', site: sticky,
      store: async (ana) => assert.deepEqual(await sticky.answer(ana, sticky.note('Gardada'), { name: 'otra' }), { status: 'Ok' }),
      found: async (ana) => (await sticky.wall(ana, 'otra')).map((n) => n.tit) },
    { type: 'POLAROID2', folder: 'polaroid2', site: photos,
      store: async (ana) => assert.deepEqual(await photos.answer(ana, { action: 'new', tit: 'Gardada', des: 'd', ima: photos.pixel,
                                                                        htm: '<p>ola</p>', type: '0', nameUser: '' },
                                                                 { name: 'otra' }), { status: 'Ok' }),
      found: async (ana) => JSON.parse((await ana.request(photos.reader('otra'), { form: { action: 'getJob' } })).text)
          .map((p) => p.tit) },
    { type: 'GRAVADORA', folder: 'gravadora', site: recorder,
      store: async (ana) => assert.deepEqual((await recorder.upload(ana, recorder.recording('Gardada'), { name: 'otra' })).json,
                                             { status: 'Ok' }),
      found: async (ana) => (await recorder.jobs(ana, 'otra')).map((j) => j.word) },
];

for (const { type, folder, site, store, found } of types) {
    test(`${type}: what a pupil stored is there after the page is published again over its folder`, { skip }, async () => {
        const { root, php } = await site.serveSites();
        publish(root, folder, type);
        const ana = await site.loggedIn(php, 'Ana', 'an4pass', 'otra');
        await store(ana);
        assert.deepEqual(await found(ana), ['Gardada']);
        // Unchanged, then after a change.
        for (const title of ['', 'Outro título']) {
            publish(root, folder, type, title);
            const again = await site.loggedIn(php, 'Ana', 'an4pass', 'otra');
            assert.deepEqual(await found(again), ['Gardada'], title);
        }
        assert.deepEqual(php.problems(), []);
    });
}

test('POSTER: a pupil\'s object on her board is there after the poster is published again over its folder', { skip }, async () => {
    const { root, php } = await poster.serveSites();
    publish(root, 'poster', 'POSTER');
    const ana = await poster.loggedIn(php, 'otra', 'Ana', 'an4pass');
    const stored = await poster.change(ana, 'otra', 'saveXMLBack.php',
                                       { typeSave: 'saveNewText', folderG: 'Ana', css: 'left:10px|', url: '', txt: 'Gardada' });
    assert.equal(stored.id, '1');
    const objects = async (client) => (await poster.read(client, 'otra', 'giveXMLBack.php', { typeObj: 'objects', folderG: 'Ana' }));
    const before = await objects(ana);
    assert.match(JSON.stringify(before), /Gardada/);
    for (const title of ['', 'Outro título']) {
        publish(root, 'poster', 'POSTER', title);
        const again = await poster.loggedIn(php, 'otra', 'Ana', 'an4pass');
        assert.deepEqual(await objects(again), before, title);
    }
    assert.deepEqual(php.problems(), []);
});
