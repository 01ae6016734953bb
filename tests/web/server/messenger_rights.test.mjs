// The messenger's posts and files removed only by their rightful users, its settings kept for
// teachers, and its stored texts bounded and cleaned (the shared helpers: messenger_site.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { phpPath } from '../php.mjs';
import { serveSites, skip, page, server, ask, json, loggedIn, openMessenger, upload, madridDay,
         picture, classPage, postsFile, storedPosts } from './messenger_site.mjs';
import { onApache } from './common.mjs';

test('posts, files and settings change only for their rightful users', { skip }, async () => {
    const { root, php } = await serveSites();
    const site = path.join(root, 'messenger', 'mensaxes');
    const data = fs.readdirSync(path.join(site, 'plexonWorkFiles'))
        .find((name) => /^mensaxes_[0-9a-f]{32}$/.test(name));
    const posts = path.join(site, 'plexonWorkFiles', data, 'mensaxes.xml');
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const berto = await loggedIn(php, 'berto', 'b3rto');
    const post = (client, text, start = '14:03:2024') =>
        json(client, { action: 'savePost', text, start, hour: '9:05', type: 'G', to: 'G' });

    // Closed: nothing is stored.
    assert.deepEqual(await post(ana, 'hola'), { id: 'N' });
    assert.ok(!fs.existsSync(posts));
    const luis = await openMessenger(php);
    await post(ana, 'de Ana');
    assert.deepEqual((await json(berto, { action: 'getPosts', to: 'G' })).listid, ['0']);

    // Another pupil's post stays; a path that climbs out of the media folder deletes nothing.
    await json(berto, { action: 'delPosts', id: '0', delefile: '' });
    assert.deepEqual((await json(berto, { action: 'getPosts', to: 'G' })).listid, ['0']);
    await post(berto, 'x php/plexonMessenger.php?file=../../../php/cfg.php');
    await json(berto, { action: 'delPosts', id: '1',
                        delefile: 'php/plexonMessenger.php?file=../../../php/cfg.php' });
    assert.ok(fs.existsSync(path.join(site, 'php', 'cfg.php')));
    assert.deepEqual((await json(berto, { action: 'getPosts', to: 'G' })).listid, ['0']);

    // An attachment: pictures are checked by content and scaled to the page's height.
    const named = JSON.parse(await upload(berto, 'saveFile', await picture(1000, 800), 'image/jpeg')).namefile;
    assert.match(named, /^php\/plexonMessenger\.php\?file=[0-9a-f]{32}\.jpg$/);
    const stored = path.join(site, 'plexonWorkFiles', data, 'media', named.split('=')[1]);
    const size = execFileSync(phpPath, ['-r', `echo implode("x", array_slice(getimagesize(${JSON.stringify(stored)}), 0, 2));`]);
    assert.equal(String(size), '500x400');
    assert.deepEqual(JSON.parse(await upload(berto, 'saveFile', await picture(20, 20, 'png'), 'image/jpeg')),
                     { namefile: 'X' });
    assert.match(await upload(berto, 'saveFile', await picture(20, 20, 'png'), 'text/html'), /^Foto non válida -->text\/html$/);
    await post(berto, `<img class="imamessa" src="${named}"><br><span class="a_clear">foto</span>`);
    // Ana cannot remove it; berto removes the post and its file.
    await json(ana, { action: 'delPosts', id: '1', delefile: named });
    assert.ok(fs.existsSync(stored));
    await json(berto, { action: 'delPosts', id: '1', delefile: named });
    assert.ok(!fs.existsSync(stored));

    // An avatar is always the session user's own; settings belong to teachers of this site.
    await upload(berto, 'changeAvatar', await picture(4000, 3000), 'image/jpeg');
    const avatar = path.join(site, 'plexonWorkFiles', 'avatars', 'avatar_berto.jpg');
    assert.equal(String(execFileSync(phpPath, ['-r', `echo getimagesize(${JSON.stringify(avatar)})[0];`])), '53');
    assert.deepEqual(await json(berto, { action: 'saveCFG', is_o: 'N', txt1: '', txt2: '', txt3: '',
                                         delmes: 'N', bdeldate: '' }), { profundidade: -1 });
    const forged = await ask(luis, { action: 'saveCFG', is_o: 'N', txt1: '', txt2: '', txt3: '',
                                     delmes: 'Y', bdeldate: '01/01/2100' }, 'http://localhost:9');
    assert.equal(forged.status, 403);
    assert.equal((await json(ana, { action: 'isOpen' })).is_o, 'Y');

    // Posts are dated by the server: one its request dates 2099 is dated today, so the
    // teacher's removal by date reaches it. The removal keeps the posts of its own day.
    await post(ana, 'de 2099', '01:01:2099');
    fs.writeFileSync(posts, fs.readFileSync(posts, 'utf8')
        .replace(/<start>[^<]*<\/start>/, '<start>14:03:2024</start>'));
    const dated = await json(ana, { action: 'getPosts', to: 'G' });
    assert.deepEqual(dated.liststart, ['14:03:2024', madridDay(0, ':')]);
    assert.match(dated.listhour[1], /^\d{1,2}:\d\d$/);
    const purge = (day) => json(luis, { action: 'saveCFG', is_o: 'Y', txt1: 'a', txt2: 'b', txt3: 'c',
                                        delmes: 'Y', bdeldate: day });
    assert.deepEqual(await purge(madridDay(0, '/')), { profundidade: 4 });
    assert.deepEqual((await json(ana, { action: 'getPosts', to: 'G' })).listtext, ['de 2099']);
    assert.deepEqual(await purge(madridDay(1, '/')), { profundidade: 4 });
    assert.deepEqual((await json(ana, { action: 'getPosts', to: 'G' })).listtext, []);
    assert.deepEqual(php.problems(), []);
});

test('an attachment has a name no one can guess, reaches only the readers of its post, and ' +
     'is taken only while the messenger is open and within its sender\'s room', { skip }, async () => {
    const { root, php } = await serveSites();
    const site = path.join(root, 'messenger', 'mensaxes');
    const data = fs.readdirSync(path.join(site, 'plexonWorkFiles'))
        .find((name) => /^mensaxes_[0-9a-f]{32}$/.test(name));
    const media = path.join(site, 'plexonWorkFiles', data, 'media');
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const berto = await loggedIn(php, 'berto', 'b3rto');
    const carla = await loggedIn(php, 'carla', 'c4rla');
    const photo = await picture(30, 20);
    const send = async (client, file = photo, type = 'image/jpeg') =>
        JSON.parse(await upload(client, 'saveFile', file, type));

    // Closed: refused, nothing stored.
    assert.deepEqual(await send(ana), { namefile: 'X', error: 'closed' });
    assert.deepEqual(fs.readdirSync(media).filter((n) => n.endsWith('.jpg')), []);
    const luis = await openMessenger(php);

    // Two uploads at once get two names, neither built from the login and the time alone.
    const [first, second] = await Promise.all([send(ana), send(ana)]);
    const name = (answer) => answer.namefile.split('=')[1];
    assert.match(first.namefile, /^php\/plexonMessenger\.php\?file=[0-9a-f]{32}\.jpg$/);
    assert.notEqual(first.namefile, second.namefile);
    assert.deepEqual(fs.readdirSync(media).filter((n) => n.endsWith('.jpg')).sort(),
                     [name(first), name(second)].sort());
    const bytes = fs.readFileSync(path.join(media, name(first)));
    const attachment = (address) => `<img class="imamessa" src="${address}"><br><span class="a_clear">x</span>`;
    assert.deepEqual(await json(ana, { action: 'savePost', text: attachment(first.namefile), type: 'P',
                                       to: 'berto' }), { id: 'Y' });

    // Ana's private photo to berto: Ana, berto and the teacher get it, as the picture it is;
    // carla, a visitor and a visitor guessing the old address do not.
    const fetchAs = (client, address) => fetch(`${php.origin}/messenger/mensaxes/${address}`,
                                               { headers: client ? { Cookie: client.cookieHeader() } : {} });
    for (const reader of [ana, berto, luis]) {
        const answer = await fetchAs(reader, first.namefile);
        assert.equal(answer.status, 200);
        assert.equal(answer.headers.get('content-type'), 'image/jpeg');
        assert.equal(answer.headers.get('x-content-type-options'), 'nosniff');
        assert.match(answer.headers.get('cache-control'), /no-store/);
        assert.deepEqual(Buffer.from(await answer.arrayBuffer()), bytes);
    }
    for (const [reader, address] of [[carla, first.namefile], [null, first.namefile],
                                     [carla, second.namefile],
                                     [null, `plexonWorkFiles/media/${name(first)}`],
                                     [carla, 'php/plexonMessenger.php?file=../mensaxes.xml'],
                                     [carla, `php/plexonMessenger.php?file=${name(first).replace(/\.jpg$/, '.png')}`]]) {
        const answer = await fetchAs(reader, address);
        assert.ok(!Buffer.from(await answer.arrayBuffer()).includes(bytes.subarray(0, 64)), address);
        if (reader) assert.ok([403, 404].includes(answer.status), `${address}: ${answer.status}`);
    }
    // On a server that reads them, the folder refuses even the file's real address.
    if (onApache) {
        const real = await fetchAs(null, `plexonWorkFiles/${data}/media/${name(first)}`);
        assert.equal(real.status, 403);
    }
    // A post of berto's that shows Ana's photo gives carla nothing; Ana's in the group does.
    await json(berto, { action: 'savePost', text: attachment(second.namefile), type: 'G', to: 'G' });
    assert.equal((await fetchAs(carla, second.namefile)).status, 403);
    await json(ana, { action: 'savePost', text: attachment(second.namefile), type: 'G', to: 'G' });
    assert.equal((await fetchAs(carla, second.namefile)).status, 200);

    // An upload no post shows is given up after a while: the next upload removes it. What
    // Ana keeps counts against her room; past it the upload is refused and nothing stored.
    const third = await send(ana);
    const long = Date.now() / 1000 - 3600;
    fs.utimesSync(path.join(media, name(third)), long, long);
    const fourth = await send(ana);
    assert.ok(!fs.existsSync(path.join(media, name(third))));
    assert.ok(fs.existsSync(path.join(media, name(first))) && fs.existsSync(path.join(media, name(fourth))));
    const room = Number(fs.readFileSync(path.join(site, 'php', 'plexonMessenger.php'), 'utf8')
        .match(/define\('PLX_ATTACHMENT_BYTES', (\d+)\)/)[1]);
    // (All the pictures stored so far are hers; a file of an earlier name only Ana could have made is hers too.)
    const used = fs.readdirSync(media).filter((n) => /^[0-9a-f]{32}\.jpg$/.test(n))
        .reduce((sum, n) => sum + fs.statSync(path.join(media, n)).size, 0);
    fs.writeFileSync(path.join(media, `Ana_${'0'.repeat(32)}.pdf`), Buffer.alloc(room - used - 100));
    const before = fs.readdirSync(media).sort();
    assert.deepEqual(await send(ana), { namefile: 'X', error: 'quota' });
    assert.deepEqual(fs.readdirSync(media).sort(), before);
    // Berto's room is his own.
    assert.match((await send(berto)).namefile, /file=[0-9a-f]{32}\.jpg$/);
    assert.deepEqual(php.problems(), []);
});

test('stored texts are bounded and cleaned, and a failed settings write is not reported as saved',
     { skip }, async () => {
    const { root, php } = await serveSites();
    const site = path.join(root, 'messenger', 'mensaxes');
    const data = path.join(site, 'plexonWorkFiles', fs.readdirSync(path.join(site, 'plexonWorkFiles'))
        .find((name) => /^mensaxes_[0-9a-f]{32}$/.test(name)));
    const posts = path.join(data, 'mensaxes.xml');
    const luis = await openMessenger(php);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const post = (text) => json(ana, { action: 'savePost', text, type: 'G', to: 'G' });

    // One post over the limit is refused with its reason; one at the limit is stored.
    assert.deepEqual(await post('x'.repeat(2001)), { id: 'Y', error: 'size' });
    assert.deepEqual(await post('é'.repeat(2000)), { id: 'Y' });
    // A file grown before the limits (500 posts of 99 KB) is still listed, and the next post
    // brings it under its limit, dropping the oldest posts.
    const item = (id) => `<item><id>${id}</id><start>14:03:2024</start><hour>9:05</hour>` +
        `<text><![CDATA[${String(id).padEnd(99000, 'y')}]]></text><type>G</type><from>berto</from>` +
        '<to>G</to></item>';
    fs.writeFileSync(posts, `<?xml version="1.0"?>\n<mensa>${Array.from({ length: 500 }, (_, i) => item(i)).join('')}` +
                            `${item(500).replace(/y{98000}/, '')}</mensa>\n`);
    const listed = await json(ana, { action: 'getPosts', to: 'G' });
    assert.deepEqual(listed.listid, ['500']);
    assert.deepEqual(await post('novo'), { id: 'Y' });
    assert.ok(fs.statSync(posts).size <= 2000000, `${fs.statSync(posts).size} bytes`);
    assert.deepEqual((await json(ana, { action: 'getPosts', to: 'G' })).listtext.slice(-1), ['novo']);

    // Settings texts lose control characters and invalid bytes, so the file stays readable.
    const raw = (body) => fetch(php.origin + server, {
        method: 'POST', body, headers: { Cookie: luis.cookieHeader(), Origin: php.origin,
                                         'Content-Type': 'application/x-www-form-urlencoded' },
    }).then((answer) => answer.json());
    const settings = 'action=saveCFG&is_o=Y&txt2=&txt3=&delmes=N&bdeldate=&txt1=';
    assert.deepEqual(await raw(settings + 'Volvo%01%FF%C3+luns%0A'), { profundidade: 1 });
    const state = await json(ana, { action: 'isOpen' });
    assert.deepEqual([state.is_o, state.txt1], ['Y', 'Volvo luns']);
    assert.deepEqual(await raw(settings + 'x'.repeat(201)), { profundidade: 0, error: 'size' });
    assert.equal((await json(ana, { action: 'isOpen' })).txt1, 'Volvo luns');
    // A write that fails answers so.
    const cfg = path.join(data, 'messengercfg.xml');
    fs.rmSync(cfg);
    fs.mkdirSync(cfg);
    assert.deepEqual(await raw(settings + 'a'), { profundidade: 0 });
    assert.deepEqual(php.problems(), []);
});

// Sends the posts of `texts` as `client`, eight at a time, in order; their answers.
async function postAll(client, texts, site = page) {
    const answers = [];
    for (let i = 0; i < texts.length; i += 8)
        answers.push(...await Promise.all(texts.slice(i, i + 8).map((text) =>
            json(client, { action: 'savePost', text, type: 'G', to: 'G' }, site))));
    return answers;
}

// A post that the page would store at about 7.5 KB: 1,500 characters kept as "&amp;".
const heavy = (i) => `${i} ${'&'.repeat(1500)}`;

test("one pupil's flood of posts pushes out only her own oldest: the teacher's group post and a " +
     "classmate's private message stay byte for byte", { skip }, async () => {
    const { root, php } = await serveSites();
    const luis = await openMessenger(php);
    const [ana, carla, berto] = await Promise.all([loggedIn(php, 'Ana', 'an4pass'), loggedIn(php, 'carla', 'c4rla'),
                                                   loggedIn(php, 'berto', 'b3rto')]);
    await json(luis, { action: 'savePost', text: 'Mañá hai exame', type: 'G', to: 'G' });
    await json(carla, { action: 'savePost', text: 'Profe, non podo ir', type: 'P', to: 'luis' });
    await json(berto, { action: 'savePost', text: heavy('berto'), type: 'G', to: 'G' });
    const file = postsFile(root);
    const before = storedPosts(file);
    assert.deepEqual(Object.keys(before), ['0', '1', '2']);

    // 300 posts of about 7.5 KB: more than the file's limit.
    const answers = await postAll(ana, Array.from({ length: 300 }, (_, i) => heavy(i)));
    assert.deepEqual(answers.filter((answer) => answer.error), [], 'none of them is refused');
    assert.ok(fs.statSync(file).size <= 2000000, `${fs.statSync(file).size} bytes`);
    const after = storedPosts(file);
    for (const id of ['0', '1', '2']) assert.equal(after[id], before[id], `post ${id}`);
    // What is left of Ana's are her newest, the last of them included.
    const hers = Object.keys(after).filter((id) => !(id in before)).map(Number);
    assert.ok(hers.length > 150 && hers.length < 300, `${hers.length} of hers kept`);
    assert.deepEqual(hers, Array.from({ length: hers.length }, (_, i) => 303 - hers.length + i));
    // The teacher still reads his private message, and the group its posts.
    assert.deepEqual((await json(luis, { action: 'getPosts', to: 'carla' })).listtext, ['Profe, non podo ir']);
    assert.deepEqual((await json(carla, { action: 'getPosts', to: 'G' })).listtext.slice(0, 2),
                     ['Mañá hai exame', heavy('berto').replace(/&/g, '&amp;')]);
    assert.deepEqual(php.problems(), []);
});

test('a class of thirty posts at once within its shares while the file is full: nobody is refused, ' +
     'nothing of theirs is lost', { skip }, async () => {
    const { root, php } = await serveSites();
    const luis = await openMessenger(php, classPage);
    const pupils = await Promise.all(Array.from({ length: 30 }, (_, i) => String(i + 1).padStart(2, '0'))
        .map((n) => loggedIn(php, `alu${n}`, `clave${n}`, classPage)));
    await json(luis, { action: 'savePost', text: 'Bo día', type: 'G', to: 'G' }, classPage);
    // Ana has filled the file with more than her share.
    const file = postsFile(root, classPage);
    const teacher = storedPosts(file)['0'];
    const hers = Array.from({ length: 199 }, (_, i) => `<item><id>${i + 1}</id><start>14:03:2024</start><hour>9:05</hour>` +
        `<text><![CDATA[${'y'.repeat(10000)}]]></text><type>G</type><from>Ana</from><to>G</to></item>`);
    fs.writeFileSync(file, `<?xml version="1.0" encoding="UTF-8"?>\n<mensa>${teacher}${hers.join('')}</mensa>\n`);
    assert.ok(fs.statSync(file).size > 1990000, `${fs.statSync(file).size} bytes`);

    const posted = pupils.flatMap((client, i) => [1, 2, 3].map((k) => [client, `alu${i + 1} ${k} ${'x'.repeat(1500)}`]));
    const answers = await Promise.all(posted.map(([client, text], k) =>
        json(client, k % 2 ? { action: 'savePost', text, type: 'G', to: 'G' }
                           : { action: 'savePost', text, type: 'P', to: 'luis' }, classPage)));
    assert.deepEqual(answers.filter((answer) => answer.error || answer.id !== 'Y'), []);
    const stored = fs.readFileSync(file, 'utf8');
    assert.deepEqual(posted.filter(([, text]) => !stored.includes(text)).map(([, text]) => text.slice(0, 10)), []);
    assert.equal(storedPosts(file)['0'], teacher);
    assert.ok(fs.statSync(file).size <= 2000000, `${fs.statSync(file).size} bytes`);
    assert.deepEqual(php.problems(), []);
});
