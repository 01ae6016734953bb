// Publishing a server page again over its served folder, as its teacher would: what the pupils
// stored through the site's own requests is there again after it for her and her teacher,
// unchanged and after a change.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import * as sticky from './sticky_site.mjs';
import * as photos from './polaroid2_site.mjs';
import * as recorder from './gravadora_site.mjs';
import * as poster from './poster_site.mjs';
import * as timeline from './timeline_site.mjs';
import { Client, languageTexts, noRepublisher as skip, onApache, republish, serveSites } from './common.mjs';

// Publishes the page "otra" of type into the served folder of its type in root, or again over it
// (with another page title when title is given, and its check boxes set as checks says).
const publish = (root, folder, type, title = '', checks = '') =>
    republish('KeptDataTest.PublishesAPageIntoAServedFolder', path.join(root, folder),
              { env: { PLEXON_REPUBLISH_TYPE: type, PLEXON_REPUBLISH_TITLE: title, PLEXON_REPUBLISH_CHECKS: checks },
                served: root });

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
          form: { action: 'getPosts', to: 'G' }, headers: { Origin: reader.origin } })).text).listtext.map((text) => text.replace(/<[^>]*>/g, '')),
      // The teacher opened it from its page: a publication leaves it open.
      settings: async (reader) => JSON.parse((await reader.request('/messenger/otra/php/plexonMessenger.php', {
          form: { action: 'isOpen' }, headers: { Origin: reader.origin } })).text).is_o },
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

for (const { type, folder, site, store, found, settings } of types) {
    test(`${type}: what a pupil stored is there after the page is published again over its folder`, { skip }, async () => {
        const { root, php } = await site.serveSites();
        publish(root, folder, type);
        const ana = await site.loggedIn(php, 'Ana', 'an4pass', 'otra');
        await store(ana, php);
        assert.deepEqual(await found(ana), ['Gardada']);
        const teacher = await found(await site.loggedIn(php, 'luis', 'lu1s', 'otra'));
        assert.deepEqual(teacher, ['Gardada']);
        // Unchanged, then after a change.
        const set = settings && await settings(ana);
        for (const title of ['', 'Outro título']) {
            publish(root, folder, type, title);
            const again = await site.loggedIn(php, 'Ana', 'an4pass', 'otra');
            assert.deepEqual(await found(again), ['Gardada'], title);
            assert.deepEqual(await found(await site.loggedIn(php, 'luis', 'lu1s', 'otra')), teacher, title);
            if (settings) assert.deepEqual(await settings(again), set, title);
        }
        assert.deepEqual(php.problems(), []);
    });
}

// The page published from a second home into a folder of its own, beside a copy of the users
// site, then copied over the served one without deleting (as an FTP client uploads): the site
// names the folder that holds the pupils' data to its teacher rather than serve its new, empty
// store, and published again over its folder it gives each pupil what she stored.
// The page each serves its data from.
const dataPages = { COMENTARIOS: 'php/plexonAjax.php', TIMELINE: 'index.php' };
for (const { type, folder, site, store, found } of types.filter((entry) => entry.type in dataPages)) {
    test(`${type}: a second home's publication copied over the site leaves what a pupil stored hers`, { skip }, async () => {
        const { root, php } = await site.serveSites();
        publish(root, folder, type);
        await store(await site.loggedIn(php, 'Ana', 'an4pass', 'otra'), php);
        const teacher = await site.loggedIn(php, 'luis', 'lu1s', 'otra');
        const served = path.join(root, folder);
        const elsewhere = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-home2-'));
        fs.cpSync(path.join(served, 'aula'), path.join(elsewhere, 'aula'), { recursive: true });
        republish('KeptDataTest.PublishesAPageIntoAServedFolder', elsewhere, { env: { PLEXON_REPUBLISH_TYPE: type } });
        execFileSync('cp', ['-r', `${elsewhere}/.`, `${served}/`]);
        if (onApache && process.getuid() === 0) {
            const { uid, gid } = fs.statSync(root);
            execFileSync('chown', ['-R', `${uid}:${gid}`, served]);
        }
        // A pupil is told the site must be published again; the teacher, which folder holds the data.
        const address = `${folder ? `/${folder}` : ''}/otra/${dataPages[type]}`;
        const answer = await new Client(php.origin).request(address);
        assert.equal(answer.status, 503, answer.text);
        assert.ok(languageTexts('ServPublicarDeNovo').some((text) => answer.text.includes(text)), answer.text);
        assert.doesNotMatch(answer.text, /otra_[0-9a-f]{32}/);
        const told = await teacher.request(address);
        assert.equal(told.status, 503, told.text);
        assert.match(told.text, /plexonWorkFiles\/otra_[0-9a-f]{32}/);
        publish(root, folder, type);
        assert.deepEqual(await found(await site.loggedIn(php, 'Ana', 'an4pass', 'otra')), ['Gardada']);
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

test('POSTER: a background a pupil set stays as she set it after the poster is published again, and a picture no object names goes', { skip }, async () => {
    const { root, php } = await poster.serveSites();
    publish(root, 'poster', 'POSTER');
    const ana = await poster.loggedIn(php, 'otra', 'Ana', 'an4pass');
    const set = await poster.upload(ana, 'otra', { action: 'saveBack', folderG: 'Ana', position: 'top', repeat: 'no-repeat',
                                                   color: '336699', ischk: 'Y' }, {},
                                    { field: 'imaxenBack', name: 'fondo.png', bytes: await poster.picture(30, 20), type: 'image/png' });
    assert.deepEqual(set, { error: 'OK' });
    const back = async (client) => (await poster.read(client, 'otra', 'giveXMLBack.php', { typeObj: 'back', folderG: 'Ana' })).cssStyle;
    const css = await back(ana);
    const address = css.match(/^background-image:url\(\.\.\/(plexonWorkFiles\/[^)]*)\)\|/)[1];
    // A picture of an earlier background, left where an earlier publication named it by its upload.
    const left = path.join(poster.work(root, 'otra'), 'Ana', 'back', 'fondo_png_back.png');
    fs.writeFileSync(left, await poster.picture(10, 10));
    const served = async (file) => (await ana.request(`/poster/otra/${file}`)).status;
    assert.equal(await served(`plexonWorkFiles/${poster.dataName(root, 'otra')}/Ana/back/fondo_png_back.png`), 200);
    for (const title of ['', 'Outro título']) {
        publish(root, 'poster', 'POSTER', title);
        const again = await poster.loggedIn(php, 'otra', 'Ana', 'an4pass');
        assert.equal(await back(again), css, title);
        assert.equal(await served(address), 200, title);
        assert.equal(fs.existsSync(left), false, title);
        assert.equal(await served(`plexonWorkFiles/${poster.dataName(root, 'otra')}/Ana/back/fondo_png_back.png`), 404, title);
    }
    assert.deepEqual(php.problems(), []);
});

test('GRAVADORA: the recordings an earlier publication stored play on, and leave their old addresses once its list is private', { skip }, async () => {
    const { root, php } = await recorder.serveSites();
    publish(root, 'gravadora', 'GRAVADORA');
    const data = recorder.dataFolder(root, 'otra');
    // A recording and its answer as an earlier version stored them: named by the login and the
    // time, beside the store, and listed to everyone.
    const old = { voice: recorder.marked('Ana-old-voice'), reply: recorder.marked('luis-old-answer') };
    const oldAt = (file) => `plexonWorkFiles/${data.name}/${file}`;
    fs.writeFileSync(path.join(data.folder, 'Ana2025123101.webm'), old.voice);
    fs.writeFileSync(path.join(data.folder, 'c_luis2025123102.ogg'), old.reply);
    fs.writeFileSync(data.shared, '<?xml version="1.0" encoding="UTF-8"?>\n<files><file>' +
        `<name>../${oldAt('Ana2025123101.webm')}</name><type>audio</type><usr>Ana</usr><ord>0</ord><word>Vella</word>` +
        '<datetime>31-12-2025 10:01:01</datetime><coment><![CDATA[]]></coment>' +
        `<tea_name>../${oldAt('c_luis2025123102.ogg')}</tea_name><tea_coment><![CDATA[Ben]]></tea_coment>` +
        '<tea_type>audio</tea_type></file></files>\n');
    fs.chmodSync(data.shared, 0o666);
    const [ana, berto, luis] = await Promise.all([['Ana', 'an4pass'], ['berto', 'b3rto'], ['luis', 'lu1s']]
        .map(([user, password]) => recorder.loggedIn(php, user, password, 'otra')));
    // The first request names them anew, beside the store: they play there, and not at the old names.
    const [settled] = await recorder.jobs(ana, 'otra');
    assert.match(settled.name, new RegExp(`^\\.\\./plexonWorkFiles/${data.name}/Ana2025123101_[0-9a-f]{32}\\.webm$`));
    assert.match(settled.tea_name, new RegExp(`^\\.\\./plexonWorkFiles/${data.name}/c_luis2025123102_[0-9a-f]{32}\\.ogg$`));
    for (const [stored, bytes] of [[settled.name, old.voice], [settled.tea_name, old.reply]])
        assert.deepEqual((await recorder.fetched(berto, stored.slice(3), 'otra')).bytes, bytes);
    for (const file of ['Ana2025123101.webm', 'c_luis2025123102.ogg'])
        assert.equal((await recorder.fetched(berto, oldAt(file), 'otra')).status, 404, file);
    // One more of Ana's stored through the page, answered by the teacher.
    const fresh = { voice: recorder.marked('Ana-new-voice'), reply: recorder.marked('luis-new-answer') };
    assert.equal((await recorder.upload(ana, recorder.recording('Nova'), { name: 'otra', bytes: fresh.voice })).json.status, 'Ok');
    const nova = (await recorder.jobs(ana, 'otra')).find((job) => job.word === 'Nova');
    assert.equal((await recorder.upload(luis, { name: '.ogg', type: 'audio', fname: nova.name, fusu: 'Ana' },
                                        { name: 'otra', to: recorder.backEnd('otra'), bytes: fresh.reply })).json.answered, 1);
    const before = await recorder.jobs(ana, 'otra');
    const played = new Map(before.flatMap((job) => [[job.name.slice(3), job.word === 'Nova' ? fresh.voice : old.voice],
                                                    [job.tea_name.slice(3), job.word === 'Nova' ? fresh.reply : old.reply]]));

    // Published again with a list that shows each pupil her own: both play through the back end
    // for her and the teacher, as before, and for no one at any address they had.
    const own = 'LPublic=0,Individual=1';
    for (const title of ['', 'Outro título']) {
        publish(root, 'gravadora', 'GRAVADORA', title, own);
        const listed = await recorder.jobs(await recorder.loggedIn(php, 'Ana', 'an4pass', 'otra'), 'otra', recorder.backEnd('otra'));
        assert.deepEqual(listed.map((job) => [job.word, job.tea_coment, job.datetime]),
                         before.map((job) => [job.word, job.tea_coment, job.datetime]), title);
        assert.deepEqual(data.media(), []);
        assert.equal(data.closed().length, 4);
        for (const job of listed)
            for (const [stored, bytes] of [[job.name, job.word === 'Nova' ? fresh.voice : old.voice],
                                           [job.tea_name, job.word === 'Nova' ? fresh.reply : old.reply]]) {
                assert.ok(stored.startsWith(`../${recorder.sentAt}`), stored);
                for (const reader of [ana, luis]) assert.deepEqual((await recorder.fetched(reader, stored.slice(3), 'otra')).bytes, bytes);
                assert.equal((await recorder.fetched(berto, stored.slice(3), 'otra')).status, 403);
                if (onApache)
                    assert.equal((await recorder.fetched(ana, `plexonWorkFiles/${data.name}/media/${stored.split('=').pop()}`, 'otra')).status, 403);
            }
        for (const address of [...played.keys(), ...['Ana2025123101.webm', 'c_luis2025123102.ogg'].map(oldAt)])
            assert.equal((await recorder.fetched(berto, address, 'otra')).status, 404, address);
    }
    assert.deepEqual(php.problems(), []);
});
