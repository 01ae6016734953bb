// Two pupils of one class whose logins differ only by "." and "_" (clara.r and clara_r): each
// keeps, opens and loses only her own messenger attachments and timeline pictures, and files
// stored under the names an earlier version made from logins stay their sure owner's and are held
// for neither where both could have made them (the scenarios: messenger_site.mjs, timeline_site.mjs;
// nginx.test.mjs runs the first two there).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { removeUsers } from './common.mjs';
import { correctLogins } from './login_moves.mjs';
import * as messenger from './messenger_site.mjs';
import * as timeline from './timeline_site.mjs';

test('messenger: clara.r and clara_r each keep, open and lose only their own attachments', { skip: messenger.skip }, async () =>
    messenger.dottedLoginsKeepTheirOwn(await messenger.serveSites()));

test('timeline: clara.r and clara_r each keep, show and lose only their own pictures', { skip: timeline.skip }, async () =>
    timeline.dottedLoginsKeepTheirOwn(await timeline.serveSites()));

test('messenger: an attachment of an earlier name is its sure owner\'s; one both could have made is held for neither',
     { skip: messenger.skip }, async () => {
    const { root, php } = await messenger.serveSites();
    const copy = messenger.dottedClass(root);
    const posts = messenger.postsFile(root);
    const media = path.join(path.dirname(posts), 'media');
    const room = Number(fs.readFileSync(path.join(root, 'messenger', 'mensaxes', 'php', 'plexonMessenger.php'), 'utf8')
        .match(/define\('PLX_ATTACHMENT_BYTES', (\d+)\)/)[1]);
    // As an earlier version stored them: berto's, one of clara.r's that her post shows, and one
    // no post shows that either could have made, large enough to fill a room.
    const photo = fs.readFileSync(await messenger.picture(30, 20));
    const stored = { berto: `berto_${'1'.repeat(32)}.jpg`, posted: `clara_r_${'2'.repeat(32)}.jpg`,
                     held: `clara_r_${'3'.repeat(32)}.jpg` };
    for (const name of [stored.berto, stored.posted]) fs.writeFileSync(path.join(media, name), photo);
    fs.writeFileSync(path.join(media, stored.held), Buffer.concat([photo, Buffer.alloc(room - 1000)]));
    const item = (id, from, to, name) => `<item><id>${id}</id><start>14:03:2024</start><hour>9:05</hour>` +
        `<text><![CDATA[<img class="imamessa" src="php/plexonMessenger.php?file=${name}">]]></text><type>P</type>` +
        `<from>${from}</from><to>${to}</to></item>`;
    fs.writeFileSync(posts, `<?xml version="1.0"?>\n<mensa>${item(0, 'berto', 'clara.r', stored.berto)}` +
                            `${item(1, 'clara.r', 'berto', stored.posted)}</mensa>\n`);
    const address = (name) => `php/plexonMessenger.php?file=${name}`;
    const luis = await messenger.openMessenger(php);
    const as = (user) => messenger.loggedIn(php, user, messenger.dotted[user]);
    const [dot, under, berto] = [await as('clara.r'), await as('clara_r'), await as('berto')];
    const reads = (name, clients) => Promise.all(clients.map((client) => messenger.readsAttachment(php, client, address(name))));
    assert.deepEqual(await reads(stored.berto, [berto, dot, under]), [200, 200, 403], "berto's");
    assert.deepEqual(await reads(stored.posted, [dot, berto, under]), [200, 200, 403], "clara.r's");
    assert.deepEqual(await reads(stored.held, [dot, under, berto, luis]), [403, 403, 403, 200], 'held');

    // It counts in neither room and no cleanup of theirs takes it, however old.
    const long = Date.now() / 1000 - 3600;
    fs.utimesSync(path.join(media, stored.held), long, long);
    for (const client of [under, dot])
        assert.match(JSON.parse(await messenger.upload(client, 'saveFile', await messenger.picture(30, 20), 'image/jpeg')).namefile,
                     /=[0-9a-f]{32}\.jpg$/);
    // Nor does a removal of one, or a move of the other, make it anyone's.
    removeUsers(copy, ['clara.r']);
    await messenger.json(berto, { action: 'getPosts', to: 'G' });
    assert.deepEqual(Object.values(stored).map((name) => fs.existsSync(path.join(media, name))), [true, false, true]);
    correctLogins(copy, { clara_r: 'claraz' });
    assert.deepEqual(await reads(stored.held, [await as('claraz')]), [403]);
    assert.ok(fs.existsSync(path.join(media, stored.held)));
    assert.deepEqual(php.problems(), []);
});

test('messenger: an attachment of an earlier name follows its maker whose login is corrected while a classmate is removed',
     { skip: messenger.skip }, async () => {
    const { root, php } = await messenger.serveSites();
    const copy = path.join(root, 'messenger', 'mensaxes', 'aula');
    const posts = messenger.postsFile(root);
    const media = path.join(path.dirname(posts), 'media');
    // The site in use; then, as an earlier version stored it, judged by no request yet when one
    // publication removes carla and corrects berto's login: the removal runs first, while the
    // list already names bertoz.
    const stored = `berto_${'4'.repeat(32)}.jpg`;
    await messenger.openMessenger(php);
    fs.mkdirSync(media, { recursive: true });
    fs.writeFileSync(path.join(media, stored), fs.readFileSync(await messenger.picture(30, 20)));
    removeUsers(copy, ['carla']);
    correctLogins(copy, { berto: 'bertoz' });
    const bertoz = await messenger.loggedIn(php, 'bertoz', 'b3rto');
    assert.equal(await messenger.readsAttachment(php, bertoz, `php/plexonMessenger.php?file=${stored}`), 200);
    assert.ok(fs.existsSync(path.join(media, stored)));
    assert.deepEqual(php.problems(), []);
});

test('timeline: a picture of an earlier name is its event\'s; one that events of both name is held for neither',
     { skip: timeline.skip }, async () => {
    const { root, php } = await timeline.serveSites();
    timeline.dottedClass(root);
    const data = timeline.dataFolder(root);
    const as = (user, password = timeline.dotted[user]) => timeline.loggedIn(php, user, password);
    const [dot, under, berto] = [await as('clara.r'), await as('clara_r'), await as('berto', 'b3rto')];
    for (const [client, shape] of [[dot, [30, 20]], [dot, [30, 60]], [under, [30, 30]], [berto, [30, 20]]])
        assert.equal((await timeline.saveItem(client, { titulo: 'Evento' }, { picture: await timeline.picture(...shape) })).status, 302);
    // As an earlier version named them: "<login with its dots made _>_<n>.png", clara.r's first
    // event and clara_r's naming one file (the one clara_r wrote last).
    const original = path.join(data.folder, 'img', 'original');
    const point = (id, name) => {
        const event = path.join(data.folder, `${id}.txt`);
        fs.writeFileSync(event, fs.readFileSync(event, 'utf8').replace(/^((?:[^\n]*\n){17})[^\n]*/, `$1${name}`));
        fs.writeFileSync(data.xml, data.text().replace(new RegExp(`(id="${id.replace('.', '\\.')}"[^>]*image="img/original/)[^"]*`), `$1${name}`));
    };
    const give = (id, name) => {
        for (const sub of ['original', 'thumbs'])
            if (data.picture(id) !== name)
                fs.renameSync(path.join(data.folder, 'img', sub, data.picture(id)), path.join(data.folder, 'img', sub, name));
        point(id, name);
    };
    if (data.picture('clara.r_0') !== data.picture('clara_r_0'))
        for (const sub of ['original', 'thumbs']) fs.rmSync(path.join(data.folder, 'img', sub, data.picture('clara.r_0')));
    give('clara_r_0', 'clara_r_0.png');
    point('clara.r_0', 'clara_r_0.png');
    give('clara.r_1', 'clara_r_1.png');
    give('berto_0', 'berto_0.png');
    const kept = () => ['clara_r_0.png', 'clara_r_1.png', 'berto_0.png'].map((name) => fs.existsSync(path.join(original, name)));
    assert.deepEqual(await timeline.shownEvents(php, root, dot, 'clara.r'), [['clara.r_0.txt', '75x75'], ['clara.r_1.txt', '75x150']]);

    // Each deletes her own: the sure owners' pictures go; the shared one stays, still shown.
    const remove = (client, author, item) => timeline.ask(client, { action: 'deleteItem', author, item });
    await remove(berto, 'berto', '1');
    await remove(dot, 'clara.r', '2');
    assert.deepEqual(kept(), [true, false, false]);
    await remove(under, 'clara_r', '1');
    assert.deepEqual(kept(), [true, false, false]);
    assert.deepEqual(await timeline.shownEvents(php, root, dot, 'clara.r'), [['clara.r_0.txt', '75x75']]);
    // It stays held once the other event naming it goes too.
    await remove(dot, 'clara.r', '1');
    assert.deepEqual(kept(), [true, false, false]);
    // The record of what is held tells no one over HTTP.
    assert.match(fs.readFileSync(path.join(data.folder, '.pictures.php'), 'utf8'), /clara_r_0\.png/);
    const record = await fetch(`${php.origin}${timeline.site()}/plexonWorkFiles/${data.name}/.pictures.php`);
    assert.doesNotMatch(await record.text(), /clara/);
    assert.deepEqual(php.problems(), []);
});
