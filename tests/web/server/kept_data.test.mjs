// Publishing a server page again over its served folder, as its teacher would: what the pupils
// stored through the site's own requests is there again after it for her and her teacher,
// unchanged and after a change.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import * as sticky from './sticky_site.mjs';
import * as photos from './polaroid2_site.mjs';
import * as recorder from './gravadora_site.mjs';
import * as poster from './poster_site.mjs';
import * as timeline from './timeline_site.mjs';
import { Client, noRepublisher as skip, republish, serveSites } from './common.mjs';

// Publishes the page "otra" of type into the served folder of its type in root, or again over it
// (with another page title when title is given).
const publish = (root, folder, type, title = '') =>
    republish('KeptDataTest.PublishesAPageIntoAServedFolder', path.join(root, folder),
              { env: { PLEXON_REPUBLISH_TYPE: type, PLEXON_REPUBLISH_TITLE: title }, served: root });

// A type whose pages log in on their own page: its served sites (at, below the copy's top, the
// folder the page is published into) and the page "otra"'s address there.
const ownLogin = (type, at, login) => ({
    serveSites: () => serveSites(type, { at }),
    loggedIn: async (php, user, password) => {
        const client = new Client(php.origin);
        await client.login(`${at ? `/${at}` : ''}/otra/${login}`, user, password);
        return client;
    },
});
const chatLines = (text) => [...text.matchAll(/<span class="mensaje">([^<]*)<\/span>/g)].map((m) => m[1]);

// Each type: its served sites, how Ana stores something, and what a reader finds of it (Ana,
// then her teacher).
const types = [
    { type: 'CHAT', folder: '', site: ownLogin('chat', '', 'index.php'),
      store: async (ana) => assert.equal((await ana.request('/otra/index.php', { form: { w: 'Gardada' }, headers: { Origin: ana.origin } })).status, 200),
      found: async (reader) => chatLines((await reader.request('/otra/index.php', { form: { indice: '0' }, headers: { Origin: reader.origin } })).text) },
    { type: 'COMENTARIOS', folder: 'comentarios', site: ownLogin('comentarios', 'comentarios', 'php/plexonLogin.php'),
      store: async (ana) => assert.match((await ana.request('/comentarios/otra/php/plexonAjax.php', {
          form: { action: 'saveComment', parent: '0', comment: '<p>Gardada</p>' }, headers: { Origin: ana.origin } })).text, /^\d+$/),
      found: async (reader) => JSON.parse((await reader.request('/comentarios/otra/php/plexonAjax.php', { form: { action: 'all' } })).text)
          .map((entry) => entry.comment.replace(/<[^>]*>/g, '')) },
    { type: 'MESSENGER', folder: 'messenger', site: ownLogin('messenger', 'messenger', 'index.php'),
      store: async (ana, php) => {
          const messenger = (client, form) => client.request('/messenger/otra/php/plexonMessenger.php', { form, headers: { Origin: client.origin } });
          const luis = new Client(php.origin);
          await luis.login('/messenger/otra/index.php', 'luis', 'lu1s');
          await messenger(luis, { action: 'saveCFG', is_o: 'Y', txt1: '', txt2: '', txt3: '', delmes: 'N', bdeldate: '01/01/1900' });
          assert.deepEqual(JSON.parse((await messenger(ana, { action: 'savePost', text: 'Gardada', type: 'G', to: 'G' })).text), { id: 'Y' });
      },
      found: async (reader) => JSON.parse((await reader.request('/messenger/otra/php/plexonMessenger.php', {
          form: { action: 'getPosts', to: 'G' }, headers: { Origin: reader.origin } })).text).listtext.map((text) => text.replace(/<[^>]*>/g, '')) },
    { type: 'TIMELINE', folder: 'timeline', site: ownLogin('timeline', 'timeline', 'index.php'),
      store: async (ana) => assert.equal((await timeline.saveItem(ana, { titulo: 'Gardada' }, { name: 'otra' })).status, 302),
      found: async (reader) => JSON.parse((await timeline.ask(reader, { action: 'all' }, { name: 'otra' })).text)
          .map((event) => event.word.trim()) },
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
        await store(ana, php);
        assert.deepEqual(await found(ana), ['Gardada']);
        const teacher = await found(await site.loggedIn(php, 'luis', 'lu1s', 'otra'));
        assert.deepEqual(teacher, ['Gardada']);
        // Unchanged, then after a change.
        for (const title of ['', 'Outro título']) {
            publish(root, folder, type, title);
            assert.deepEqual(await found(await site.loggedIn(php, 'Ana', 'an4pass', 'otra')), ['Gardada'], title);
            assert.deepEqual(await found(await site.loggedIn(php, 'luis', 'lu1s', 'otra')), teacher, title);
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
