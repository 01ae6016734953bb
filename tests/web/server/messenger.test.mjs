// The messenger: two logged-in pupils talk in the group and in private while the page polls,
// markup stays inert, posts and files are removed only by their rightful users, the settings
// belong to teachers, and the conversations cannot be fetched by address.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile, execFileSync } from 'node:child_process';
import { promisify } from 'node:util';
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { assertNoPageErrors } from '../harness.mjs';
import { phpPath } from '../php.mjs';
import { Client, isLoginForm, pageToken, serveSites as serveTypeSites, skipUnless,
         openSitePage, submitLogin } from './common.mjs';

// A fresh copy of the published sites (the pages write their data) served by PHP's server.
const serveSites = () => serveTypeSites('messenger', { at: 'messenger' });

const skip = skipUnless('messenger', 'mensaxes/index.php',
                        'the messenger has not been published (server_messenger_pages_test)');

const page = '/messenger/mensaxes';
const server = `${page}/php/plexonMessenger.php`;

function ask(client, form, origin = client.origin) {
    return client.request(server, { form, headers: { Origin: origin } });
}

async function json(client, form) {
    const answer = await ask(client, form);
    return JSON.parse(answer.text);
}

async function loggedIn(php, user, password, site = page) {
    const client = new Client(php.origin);
    await client.login(`${site}/index.php`, user, password);
    return client;
}

async function openMessenger(php) {
    const luis = await loggedIn(php, 'luis', 'lu1s');
    assert.deepEqual(await json(luis, { action: 'saveCFG', is_o: 'Y', txt1: 'Pechado', txt2: '',
                                        txt3: '', delmes: 'N', bdeldate: '01/01/1900' }),
                     { profundidade: 1 });
    return luis;
}

function upload(client, action, file, type) {
    const data = new FormData();
    data.append('action', action);
    data.append('file', new Blob([fs.readFileSync(file)], { type }), path.basename(file));
    return fetch(`${client.origin}${server}`, {
        method: 'POST', body: data, headers: { Cookie: client.cookieHeader(), Origin: client.origin },
    }).then((answer) => answer.text());
}

// The day `offset` days from today where the server is, as dd<separator>mm<separator>yyyy.
function madridDay(offset, separator) {
    const parts = new Intl.DateTimeFormat('en-GB', { timeZone: 'Europe/Madrid', day: '2-digit',
                                                     month: '2-digit', year: 'numeric' })
        .formatToParts(new Date(Date.now() + offset * 86400000));
    const part = (type) => parts.find((p) => p.type === type).value;
    return [part('day'), part('month'), part('year')].join(separator);
}

// Made without blocking: a connection the server keeps alive and then closes must be seen closed
// before it is used again, or the next post fails.
async function picture(width, height, format = 'jpeg') {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-pic-')), `p.${format}`);
    await promisify(execFile)(phpPath, ['-r', `$i = imagecreatetruecolor(${width}, ${height}); ` +
                                 `image${format}($i, ${JSON.stringify(file)});`]);
    return file;
}

async function messengerPage(t, php, user, password) {
    // The page polls every 3 seconds; the tests move its clock.
    const tab = await openSitePage(t, php.url(`${page}/index.php`), { clock: true });
    await submitLogin(tab, user, password);
    await tab.waitForSelector('#frame');
    return tab;
}

async function send(tab, text) {
    await tab.fill('.message-input input[type=text]', text);
    await tab.press('.message-input input[type=text]', 'Enter');
}

test('two pupils talk in the group and in private; markup stays text', { skip }, async (t) => {
    const { php } = await serveSites();
    // Closed at first: the notice, its texts as text, and no settings for a pupil.
    const early = await messengerPage(t, php, 'berto', 'b3rto');
    await early.waitForSelector('#notconect_m h1');
    assert.equal(await early.textContent('#notconect_m h1'), 'Pechado');
    assert.equal(await early.textContent('#notconect_m p'), '<b>O mestre</b> abrirao');
    assert.equal(await early.locator('#divcfg').count(), 0);

    await openMessenger(php);
    const ana = await messengerPage(t, php, 'Ana', 'an4pass');
    const carla = await messengerPage(t, php, 'carla', 'c4rla');
    await ana.waitForSelector('#contact_carla');
    await carla.waitForSelector('#contact_Ana');
    const typed = '<img src=x onerror="window.__x=1">ola & adeus https://example.org/x y';
    await send(ana, typed);
    await ana.waitForSelector('.messages li.sent');
    await carla.clock.runFor(3000);
    const bubble = '.messages li.replies p';
    await carla.waitForFunction((s) => document.querySelector(s)?.textContent.includes('adeus'),
                                bubble, { timeout: 10000 });
    assert.equal(await carla.locator(`${bubble} .cusu_name`).textContent(), 'Ana');
    assert.equal(await carla.locator(`${bubble} img`).count(), 0);
    assert.equal(await carla.locator(`${bubble} a`).getAttribute('href'), 'https://example.org/x');
    assert.match(await carla.locator(bubble).innerText(), /<img src=x onerror="window.__x=1">ola & adeus/);
    // A pupil sees the delete mark on her own posts only.
    await ana.waitForSelector('.messages li.sent .b_del');
    assert.equal(await carla.locator('.messages .b_del').count(), 0);

    await ana.click('#contact_carla');
    await send(ana, 'só para ti');
    await ana.waitForFunction(() => document.querySelector('.messages')?.textContent.includes('só para ti'));
    await carla.clock.runFor(3000);
    await carla.waitForSelector('#contact_Ana .times', { timeout: 10000 });
    await carla.click('#contact_Ana');
    await carla.waitForFunction(() => document.querySelector('.messages')?.textContent.includes('só para ti'));
    const berto = await loggedIn(php, 'berto', 'b3rto');
    const seen = await json(berto, { action: 'getPosts', to: 'Ana', from: 'carla' });
    assert.deepEqual(seen.listtext, []);
    assert.equal(await carla.evaluate(() => window.__x), undefined);
    // The page's own filter keeps only what the page writes, whatever a back end answers.
    const filtered = await carla.evaluate(() => {
        const holder = document.createElement('div');
        holder.append(...filterPost('<img src="x" onerror="window.__y=1"><a href="javascript:x()">a</a>' +
            '<a href="https://e.org/">b</a><svg onload="x()"><path d="M0 0"></path></svg><script>x()</script>' +
            '<img class="imamessa" src="plexonWorkFiles/media/ana_20240315101010.jpg">'));
        return holder.innerHTML;
    });
    assert.equal(filtered, '<a>a</a><a href="https://e.org/" rel="noopener noreferrer">b</a>' +
        '<svg><path d="M0 0"></path></svg><img class="imamessa" ' +
        'src="plexonWorkFiles/media/ana_20240315101010.jpg">');
    assertNoPageErrors(ana);
    assertNoPageErrors(carla);
    assert.deepEqual(php.problems(), []);
});

test('a teacher opens the messenger from its settings form', { skip }, async (t) => {
    const { php } = await serveSites();
    const luis = await messengerPage(t, php, 'luis', 'lu1s');
    await luis.click('#divcfg');
    await luis.fill('#txt1', 'Volvemos ás 10');
    await luis.click('label[for=is_open]');
    assert.ok(await luis.isChecked('#is_open'));
    await Promise.all([luis.waitForURL(/index\.php$/), luis.click('#bsave')]);
    await luis.waitForSelector('#contact_Ana');
    await luis.waitForSelector('#divcfgchat');
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const state = await json(ana, { action: 'isOpen' });
    assert.deepEqual([state.is_o, state.txt1], ['Y', 'Volvemos ás 10']);
    assertNoPageErrors(luis);
    assert.deepEqual(php.problems(), []);
});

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
    await post(berto, 'x plexonWorkFiles/media/../../php/cfg.php');
    await json(berto, { action: 'delPosts', id: '1',
                        delefile: 'plexonWorkFiles/media/../../php/cfg.php' });
    assert.ok(fs.existsSync(path.join(site, 'php', 'cfg.php')));
    assert.deepEqual((await json(berto, { action: 'getPosts', to: 'G' })).listid, ['0']);

    // An attachment: pictures are checked by content and scaled to the page's height.
    const named = JSON.parse(await upload(berto, 'saveFile', await picture(1000, 800), 'image/jpeg')).namefile;
    assert.match(named, /^plexonWorkFiles\/media\/berto_\d{14}\.jpg$/);
    const stored = path.join(site, named);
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

test("a link or another site's form changes nothing; the page's own token does", { skip },
     async () => {
    const { php } = await serveSites();
    const luis = await openMessenger(php);
    const token = pageToken((await luis.request(`${page}/index.php`)).text);
    const closing = { action: 'saveCFG', is_o: 'N', txt1: 'x', txt2: '', txt3: '', delmes: 'N',
                      bdeldate: '' };
    await luis.request(`${server}?${new URLSearchParams(closing)}`);
    await luis.request(server + '?action=saveCFG', { form: { is_o: 'N' }, headers: { Origin: php.origin } });
    for (const headers of [{}, { Referer: 'http://localhost:9/' }, { 'X-Plexon-Token': 'x' }]) {
        const answer = await luis.request(server, { form: closing, headers });
        assert.equal(answer.status, 403, JSON.stringify(headers));
    }
    assert.equal((await json(luis, { action: 'isOpen' })).is_o, 'Y');
    const own = await luis.request(server, { form: closing, headers: { 'X-Plexon-Token': token } });
    assert.deepEqual(JSON.parse(own.text), { profundidade: 1 });
    assert.equal((await json(luis, { action: 'isOpen' })).is_o, 'N');
    assert.deepEqual(php.problems(), []);
});

test('a session of another users site is refused, and conversations cannot be fetched',
     { skip }, async () => {
    const { php } = await serveSites();
    await openMessenger(php);
    // Ana is a teacher in class B; that login means nothing in class A's messenger.
    const ana = await loggedIn(php, 'Ana', 'outra1', '/messenger/mensaxesB');
    const own = await ana.request('/messenger/mensaxesB/php/plexonMessenger.php',
                                  { form: { action: 'isOpen' } });
    assert.equal(JSON.parse(own.text).userType, 'profe');
    assert.ok(isLoginForm((await ask(ana, { action: 'isOpen' })).text));
    assert.ok(isLoginForm((await ask(ana, { action: 'saveCFG', is_o: 'N' })).text));

    const visitor = new Client(php.origin);
    assert.ok(isLoginForm((await visitor.request(`${page}/index.php`)).text));
    for (const guess of ['plexonWorkFiles/mensaxes/mensaxes.xml', 'plexonWorkFiles/mensaxes/messengercfg.xml',
                         'plexonWorkFiles/mensaxes.xml']) {
        const { status } = await visitor.request(`${page}/${guess}`);
        assert.ok([403, 404].includes(status), `${guess}: ${status}`);
    }
    for (const folder of ['plexonWorkFiles/', 'plexonWorkFiles/media/', 'plexonWorkFiles/avatars/'])
        assert.equal((await visitor.request(`${page}/${folder}`)).text.trim(), '', folder);
    assert.deepEqual(php.problems(), []);
});
