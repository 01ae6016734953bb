// The poster's server scripts over HTTP: who opens which board, what a change must carry, what
// is stored of hostile texts, drawings and file names, the limits, and thirty pupils at once; on
// Apache the boards' data files stay closed to the web.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { phpPath } from '../php.mjs';
import { nginxMissing } from '../nginx.mjs';
import { Client, loginClock, noRepublisher, onApache, removeUsers, republish, serveSites as serveTypeSites, skipUnless } from './common.mjs';
import { correctLogins } from './login_moves.mjs';
import { boardObjects, dataName, earlier, folderEntries, skipWithout, work as boardsOf } from './poster_site.mjs';

const skip = skipUnless('poster', 'mural/php/openPoster.php',
                        'the poster has not been published (server_poster_pages_test)');
const serveSites = () => serveTypeSites('poster', { at: 'poster' });
const php = (site, script) => `/poster/${site}/php/${script}`;
const PNG = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==';

function board(root, site) {
    const work = boardsOf(root, site);
    const list = fs.readFileSync(path.join(work, 'foldersWork.xml'), 'utf8');
    const entries = [...list.matchAll(/<id>(\d+)<\/id>[\s\S]*?<folderName>([^<]*)<\/folderName>\s*<folderUsu>([^<]*)<\/folderUsu>/g)]
        .map(([, id, name, user]) => ({ id, board: name.split('/').pop(), user }));
    return {
        work, entries,
        idOf: (user) => entries.find((e) => e.user === user).id,
        objects: (name) => fs.readFileSync(path.join(work, name, 'objects.xml'), 'utf8'),
        file: (name, relative) => path.join(work, name, relative),
    };
}

async function loggedIn(server, site, user, password) {
    const client = new Client(server.origin);
    await client.login(php(site, 'plexonPosterXML.php?typeFunc=giveMeDate'), user, password);
    return client;
}

// A change as the board page sends it: a POST naming this site as its origin. A refusal comes
// with its reason as JSON too.
async function change(client, site, script, form, { origin = client.origin } = {}) {
    const answer = await client.request(php(site, script), { form, headers: origin ? { Origin: origin } : {} });
    return { status: answer.status, text: answer.text, json: answer.text.startsWith('{') ? JSON.parse(answer.text) : null };
}

async function read(client, site, script, query) {
    const answer = await client.request(`${php(site, script)}?${new URLSearchParams(query)}`);
    return answer.text ? JSON.parse(answer.text) : null;
}

// A picture made by PHP's GD, as a file's bytes.
async function picture(width, height, format = 'png') {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-poster-')), `p.${format}`);
    await promisify(execFile)(phpPath, ['-r', `$i = imagecreatetruecolor(${width}, ${height}); image${format}($i, ${JSON.stringify(file)});`]);
    return fs.readFileSync(file);
}

async function pictureSize(file) {
    const { stdout } = await promisify(execFile)(phpPath, ['-r', `echo implode("x", array_slice(getimagesize(${JSON.stringify(file)}), 0, 2));`]);
    return stdout;
}

// An upload as the board page sends it: multipart, the action in the query, the session's token.
async function upload(client, site, query, fields, file, { token = true } = {}) {
    const data = new FormData();
    if (token) data.append('slogin_token', JSON.parse((await client.request(`/poster/${site}/php/plexonAjaxLogin.php?action=login`)).text).tok);
    for (const [key, value] of Object.entries(fields)) data.append(key, value);
    if (file) data.append(file.field, new Blob([file.bytes], { type: file.type }), file.name);
    const answer = await fetch(`${client.origin}${php(site, 'plexonPosterBack.php')}?${new URLSearchParams(query)}`, {
        method: 'POST', body: data, redirect: 'manual', headers: { Cookie: client.cookieHeader() } });
    const text = await answer.text();
    return { status: answer.status, text, json: text.startsWith('{') ? JSON.parse(text) : null };
}

async function wellFormed(file) {
    const { stdout } = await promisify(execFile)(phpPath, ['-r', `libxml_use_internal_errors(true); echo simplexml_load_file(${JSON.stringify(file)}) === false ? "broken" : "ok";`]);
    return stdout === 'ok';
}

test('the board opener and every script serve a board only to its owner and the teachers', { skip }, async () => {
    const { root, php: server } = await serveSites();
    const b = board(root, 'mural');
    const ana = await loggedIn(server, 'mural', 'Ana', 'an4pass');
    const berto = await loggedIn(server, 'mural', 'berto', 'b3rto');
    const luis = await loggedIn(server, 'mural', 'luis', 'lu1s');
    const open = async (client, num) => (await client.request(php('mural', `openPoster.php?num=${num}`))).headers.get('location');
    assert.equal(await open(ana, b.idOf('Ana')), 'introDatos.php?folderGroup=Ana');
    assert.equal(await open(luis, b.idOf('Ana')), 'introDatos.php?folderGroup=Ana');
    assert.equal(await open(berto, b.idOf('Ana')), 'errorFolder.php');
    assert.equal(await open(ana, 9999), 'errorFolder.php');
    // The board page, for the board's owner only; a hostile name never reaches the page.
    const page = await ana.request(php('mural', 'introDatos.php?folderGroup=Ana'));
    assert.equal(page.status, 200);
    assert.match(page.text, /<div id="path">Ana<\/div>/);
    assert.match(page.text, /<meta name="plexon-token" content="[0-9a-f]{64}">/);
    for (const folderGroup of ['Ana', '<b>x', '../mural/Ana'])
        assert.equal((await berto.request(php('mural', `introDatos.php?folderGroup=${encodeURIComponent(folderGroup)}`))).headers.get('location'),
                     'errorFolder.php', folderGroup);
    // Without a login the opener shows the login form and goes nowhere.
    const visitor = await new Client(server.origin).request(php('mural', `openPoster.php?num=${b.idOf('Ana')}`));
    assert.equal(visitor.headers.get('location'), null);
    // The opener's login form posts to it without the board's number, from the page that names
    // it: back there; from the opener without a board, the show page's list of boards, never
    // round to the opener again.
    const opener = server.origin + php('mural', 'openPoster.php');
    const show = server.origin + '/poster/mural/index.php';
    for (const [referer, location] of [[`${opener}?num=${b.idOf('Ana')}`, `${opener}?num=${b.idOf('Ana')}`], [show, show],
                                       [opener, '../index.php'], [`${opener}?num=0`, '../index.php'],
                                       [`${opener}?num=`, '../index.php'], [undefined, '../index.php']]) {
        const answer = await new Client(server.origin).request(php('mural', 'openPoster.php'), {
            form: { slogin_POST_username: 'Ana', slogin_POST_password: 'an4pass' }, headers: referer ? { Referer: referer } : {} });
        assert.equal(answer.headers.get('location'), location, referer);
    }

    const first = await change(ana, 'mural', 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: 'Ana', css: 'left:10px|top:20px|', url: '', txt: 'Ola' });
    assert.equal(first.json.id, '1');
    assert.match(b.objects('Ana'), /<usr>Ana<\/usr>/);
    const teacher = await change(luis, 'mural', 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: 'Ana', css: '', url: '', txt: 'Ben' });
    assert.equal(teacher.json.id, '2');
    await change(ana, 'mural', 'openEditXML.php', { typeObj: 'obj', folderG: 'Ana', numId: '1' });
    // Her lock, held in the session user's name, keeps out neither her nor her teacher, who may
    // break it.
    const lockOf = async (client) => read(client, 'mural', 'giveXMLBack.php', { typeObj: 'isOpen', folderG: 'Ana', numId: '1' });
    assert.match(b.objects('Ana'), /<id>1<\/id>[\s\S]*?<isOpen>Y<\/isOpen>[\s\S]*?<usrOpen>Ana<\/usrOpen>/, 'the holder is the session user');
    assert.equal((await lockOf(ana)).isOpen, 'N');
    assert.equal((await lockOf(luis)).isOpen, 'N');
    const before = b.objects('Ana');

    // berto, on Ana's board, by every name of it: nothing read, nothing changed.
    for (const folderG of ['Ana', '../mural/Ana', 'Ana/', '..', '']) {
        assert.equal(await read(berto, 'mural', 'giveXMLBack.php', { typeObj: 'objects', folderG }), null, folderG);
        for (const [script, form] of [
            ['saveXMLBack.php', { typeSave: 'saveNewText', folderG, css: '', url: '', txt: 'x' }],
            ['saveXMLBack.php', { typeSave: 'actNewText', folderG, numId: '1', css: '', url: '', txt: 'x', comen: '', alter: '' }],
            ['saveXMLBack.php', { typeSave: 'saveBack', folderG, css: 'background-color:#000000|' }],
            ['openEditXML.php', { typeObj: 'deleteOBJ', folderG, numId: '1' }],
            ['openEditXML.php', { typeObj: 'obj', folderG, numId: '2' }]]) {
            const answer = await change(berto, 'mural', script, form);
            assert.deepEqual([answer.status, answer.json], [403, { refused: 'failed' }], `${script} ${form.typeSave ?? form.typeObj} ${folderG}`);
        }
    }
    assert.equal(b.objects('Ana'), before);
    // The show page reads any listed board without a login, and only listed ones.
    const anyone = new Client(server.origin);
    const shown = await read(anyone, 'mural', 'giveXMLShow.php', { typeObj: 'objects', path: `../plexonWorkFiles/${dataName(root, 'mural')}/Ana` });
    assert.equal(shown.num, 3);
    assert.equal(shown.us, 'x');
    assert.equal(await read(anyone, 'mural', 'giveXMLShow.php', { typeObj: 'objects', path: `../plexonWorkFiles/${dataName(root, 'mural')}/../${dataName(root, 'mural')}/Ana` }), null);
    assert.equal(await read(anyone, 'mural', 'giveXMLShow.php', { typeObj: 'objects', path: '../php' }), null);
    assert.equal((await read(anyone, 'mural', 'giveXMLShow.php', { typeObj: 'getPathShow', num: b.idOf('Ana') })).fN,
                 `../plexonWorkFiles/${dataName(root, 'mural')}/Ana`);
    assert.deepEqual(server.problems(), []);
});

test("an edit lock is its holder's until the edit time has passed: a classmate's take, save, release or delete " +
     'is refused and told whose it is, whatever the page does', { skip }, async () => {
    const { root, php: server } = await serveSites();
    const name = folderEntries(root, 'comun')[0].board;
    const ana = await loggedIn(server, 'comun', 'Ana', 'an4pass');
    const berto = await loggedIn(server, 'comun', 'berto', 'b3rto');
    const carla = await loggedIn(server, 'comun', 'carla', 'c4rla');
    const id = (await change(ana, 'comun', 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: name, css: '', url: '', txt: 'Ola' })).json.id;
    const objects = () => fs.readFileSync(path.join(boardsOf(root, 'comun'), name, 'objects.xml'), 'utf8');
    const holder = (objId) => boardObjects(root, 'comun', name).find((o) => o.id === objId).usrOpen;
    const take = (client, objId = id) => change(client, 'comun', 'openEditXML.php', { typeObj: 'obj', folderG: name, numId: objId });
    const takeBack = (client) => change(client, 'comun', 'plexonPosterBack.php', { typeObj: '0', folderG: name });
    // Puts the lock's time of objId that many seconds before the server's clock.
    const lockedAgo = async (objId, seconds) => {
        const now = (await read(ana, 'comun', 'plexonPosterXML.php', { typeFunc: 'giveMeDate' })).servDate;
        const at = objects().replace(new RegExp(`(<id>${objId}</id>[\\s\\S]*?<dtOpen>)[^<]*(</dtOpen>)`), `$1${earlier(now, seconds)}$2`);
        fs.writeFileSync(path.join(boardsOf(root, 'comun'), name, 'objects.xml'), at);
    };
    const refusedToBerto = (answer, what) => {
        assert.equal(answer.status, 403, what);
        assert.deepEqual([answer.json?.refused, answer.json?.usrOpen, answer.json?.nameOpen], ['lock', 'Ana', 'Ana Díaz'], what);
    };

    assert.equal((await take(ana)).status, 200);
    assert.equal((await takeBack(ana)).status, 200);
    // Who waits for an object is noted on it (whose turn it is next), nothing else.
    const unnoted = (text) => text.replace(/<usrWait>[^<]*<\/usrWait><dtWait>[^<]*<\/dtWait>/g, '');
    const held = objects();
    // Every change berto's page could send while she holds them changes nothing.
    refusedToBerto(await take(berto), 'take');
    refusedToBerto(await takeBack(berto), 'take the background');
    refusedToBerto(await change(berto, 'comun', 'saveXMLBack.php', { typeSave: 'actNewText', folderG: name, numId: id, css: '', url: '',
                                                                    txt: 'de berto', comen: '', alter: '' }), 'save');
    refusedToBerto(await change(berto, 'comun', 'saveXMLBack.php', { typeSave: 'saveBack', folderG: name, css: 'background-color:#000000|' }),
                   'save the background');
    refusedToBerto(await change(berto, 'comun', 'openEditXML.php', { typeObj: 'deleteOBJ', folderG: name, numId: id }), 'delete');
    for (const form of [{ typeSave: 'escActNewText', numId: id }, { typeSave: 'escSaveBack' }])
        assert.equal((await change(berto, 'comun', 'saveXMLBack.php', { folderG: name, ...form })).status, 200, form.typeSave);
    assert.equal((await change(berto, 'comun', 'plexonPosterBack.php', { typeSave: 'escSaveBack', folderG: name })).status, 200);
    assert.equal(unnoted(objects()), held);
    // She takes her own again: it holds on, from when she first took it.
    await lockedAgo(id, 250);
    assert.equal((await take(ana)).status, 200);
    refusedToBerto(await take(berto), 'take, 250 s on');

    // Past the edit time (300 s) the lock is anyone's, a time ahead of the clock as one behind it
    // (ahead by more than the seconds a loaded machine may take between this and the next request).
    for (const seconds of [301, -310]) {
        await lockedAgo(id, seconds);
        assert.equal((await read(berto, 'comun', 'giveXMLBack.php', { typeObj: 'isOpen', folderG: name, numId: id })).isOpen, 'N', String(seconds));
        assert.equal((await take(berto)).status, 200, String(seconds));
        assert.equal(holder(id), 'berto');
        assert.equal((await take(carla)).json?.nameOpen, 'Berto Gil', String(seconds));
        assert.equal((await change(berto, 'comun', 'saveXMLBack.php', { typeSave: 'escActNewText', folderG: name, numId: id })).status, 200);
        assert.equal(holder(id), '-');
        assert.equal((await take(ana)).status, 200);
    }
    assert.deepEqual(server.problems(), []);
});

test('a lock ends its edit time after it was first taken, however often its holder takes it again; the object\'s maker ' +
     'and a teacher break it at any time, a classmate only once that time is over', { skip }, async () => {
    // The server's clock is the test's: berto takes the lock again every 60 s of it.
    const clock = loginClock();
    const { root, php: server } = await serveTypeSites('poster', { at: 'poster', env: clock.env });
    const name = folderEntries(root, 'comun')[0].board;
    const [ana, berto, carla, luis] = await Promise.all([['Ana', 'an4pass'], ['berto', 'b3rto'], ['carla', 'c4rla'], ['luis', 'lu1s']]
        .map(([user, password]) => loggedIn(server, 'comun', user, password)));
    const clients = { Ana: ana, berto, carla, luis };
    // Each act on a text (its id) or, without one, on the background.
    const acts = {
        take: (client, id) => (id ? change(client, 'comun', 'openEditXML.php', { typeObj: 'obj', folderG: name, numId: id })
                                  : change(client, 'comun', 'plexonPosterBack.php', { typeObj: '0', folderG: name })),
        save: (client, id) => (id ? change(client, 'comun', 'saveXMLBack.php', { typeSave: 'actNewText', folderG: name, numId: id, css: '',
                                                                              url: '', txt: 'corrixido', comen: '', alter: '' })
                                  : change(client, 'comun', 'saveXMLBack.php', { typeSave: 'saveBack', folderG: name, css: 'background-color:#123456|' })),
        delete: (client, id) => change(client, 'comun', 'openEditXML.php', { typeObj: 'deleteOBJ', folderG: name, numId: id }),
    };
    // An object's stored fields, but the note of who waits for it.
    const record = (id) => {
        const { usrWait, dtWait, ...fields } = boardObjects(root, 'comun', name).find((o) => (id ? o.id === id : o.type === 'back')) ?? {};
        return Object.keys(fields).length ? fields : undefined;
    };
    // [what, berto's last take (s after his first), the act's time, who, act, whether it is done]
    for (const [what, renewed, at, who, act, done] of [
        ['text', 240, 299, 'carla', 'take', false], ['text', 240, 299, 'carla', 'save', false], ['text', 240, 299, 'carla', 'delete', false],
        ['text', 240, 299, 'Ana', 'take', true], ['text', 240, 299, 'Ana', 'save', true],
        ['text', 240, 299, 'luis', 'take', true], ['text', 240, 299, 'luis', 'delete', true],
        ['text', 360, 360, 'carla', 'take', true], ['text', 360, 360, 'Ana', 'save', true], ['text', 360, 360, 'Ana', 'take', true],
        ['text', 360, 360, 'luis', 'delete', true],
        ['background', 240, 299, 'carla', 'take', false], ['background', 240, 299, 'Ana', 'save', false],
        ['background', 240, 299, 'luis', 'take', true], ['background', 240, 299, 'luis', 'save', true],
        ['background', 360, 360, 'carla', 'take', true], ['background', 360, 360, 'Ana', 'save', true],
    ]) {
        const row = `${who} ${act}s the ${what} at ${at} s, berto's lock taken again up to ${renewed} s`;
        // Whatever an earlier row left held has lapsed.
        clock.pass(301);
        const id = what === 'text'
            ? (await change(ana, 'comun', 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: name, css: '', url: '', txt: 'Ola' })).json.id : '';
        // His take of a lock he let go starts anew.
        if (!id) await change(berto, 'comun', 'saveXMLBack.php', { typeSave: 'escSaveBack', folderG: name });
        for (let second = 0; second <= renewed; second += 60) {
            if (second > 0) clock.pass(60);
            assert.equal((await acts.take(berto, id)).status, 200, `${row}: berto's take at ${second} s`);
        }
        clock.pass(at - renewed);
        const before = record(id);
        assert.equal(before.usrOpen, 'berto', row);
        const answer = await acts[act](clients[who], id);
        if (!done) {
            assert.deepEqual([answer.status, answer.json?.refused, answer.json?.usrOpen], [403, 'lock', 'berto'], row);
            assert.deepEqual(record(id), before, row);
        } else {
            assert.equal(answer.status, 200, row);
            const after = record(id);
            if (act === 'delete') assert.equal(after, undefined, row);
            else if (act === 'take') assert.deepEqual([after.isOpen, after.usrOpen], ['Y', who], row);
            else assert.deepEqual([after.isOpen, after.usrOpen, after.usr], ['N', '-', who], row);
        }
    }
    assert.deepEqual(server.problems(), []);
});

// The web server of the run, and on PHP's own run nginx with PHP-FPM too.
const servers = [['', 'the web server of the run'], ...(onApache ? [] : [['nginx', 'nginx with PHP-FPM']])];
for (const [web, where] of servers)
test(`on ${where}, a classmate who lets a lock go cannot take it straight back while another asked for it: the other has ` +
     'her turn for the edit time; nobody asked, or past that time, she takes it at once; the maker and a teacher are never held back',
     { skip: skip || (web === 'nginx' && nginxMissing() && 'nginx or PHP-FPM is missing') }, async () => {
    const clock = loginClock();
    const { root, php: server } = await serveTypeSites('poster', { at: 'poster', env: clock.env, ...(web ? { server: web } : {}) });
    const name = folderEntries(root, 'comun')[0].board;
    const clients = Object.fromEntries(await Promise.all([['Ana', 'an4pass'], ['berto', 'b3rto'], ['carla', 'c4rla'], ['luis', 'lu1s']]
        .map(async ([user, password]) => [user, await loggedIn(server, 'comun', user, password)])));
    const acts = {
        take: (who, id) => (id ? change(clients[who], 'comun', 'openEditXML.php', { typeObj: 'obj', folderG: name, numId: id })
                               : change(clients[who], 'comun', 'plexonPosterBack.php', { typeObj: '0', folderG: name })),
        release: (who, id) => change(clients[who], 'comun', 'saveXMLBack.php',
                                     id ? { typeSave: 'escActNewText', folderG: name, numId: id } : { typeSave: 'escSaveBack', folderG: name }),
        state: (who, id) => read(clients[who], 'comun', 'giveXMLBack.php', id ? { typeObj: 'isOpen', folderG: name, numId: id }
                                                                              : { typeObj: 'isOpenBack', folderG: name }),
    };
    // Each row: what is locked, who holds it first, whether carla asks for it meanwhile, the seconds
    // the hold lasts before it is let go (past 300 it ran out first), the seconds after which the
    // holder takes it again, and whose turn it then is ('' when the holder takes it back).
    for (const [what, holder, asked, held, after, turn] of [
        ['text', 'berto', true, 10, 0, 'carla'],
        ['text', 'berto', true, 10, 299, 'carla'],
        ['text', 'berto', true, 10, 300, ''],
        ['text', 'berto', true, 400, 0, 'carla'],
        ['text', 'berto', false, 10, 0, ''],
        ['text', 'Ana', true, 10, 0, ''],
        ['text', 'luis', true, 10, 0, ''],
        ['background', 'berto', true, 10, 0, 'carla'],
        ['background', 'luis', true, 10, 0, ''],
    ]) {
        const row = `${holder} lets the ${what} go after ${held} s${asked ? ' while carla asks' : ''}, takes it after ${after} s`;
        clock.pass(1000);
        const id = what === 'text'
            ? (await change(clients.Ana, 'comun', 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: name, css: '', url: '', txt: 'Ola' })).json.id : '';
        assert.equal((await acts.take(holder, id)).status, 200, `${row}: first take`);
        if (asked) assert.deepEqual([(await acts.take('carla', id)).json?.usrOpen], [holder], `${row}: carla refused`);
        clock.pass(held);
        assert.equal((await acts.release(holder, id)).status, 200, `${row}: let go`);
        clock.pass(after);
        const again = await acts.take(holder, id);
        if (!turn) {
            assert.equal(again.status, 200, row);
            continue;
        }
        assert.deepEqual([again.status, again.json?.refused, again.json?.usrOpen, again.json?.turn], [403, 'lock', turn, 'Y'], row);
        assert.deepEqual([(await acts.state(holder, id)).usrOpen, (await acts.state(holder, id)).turn], [turn, 'Y'], `${row}: read`);
        // Her turn: she takes it, and once she lets it go nobody waits for it any more.
        assert.equal((await acts.take(turn, id)).status, 200, `${row}: ${turn}'s take`);
        assert.equal((await acts.release(turn, id)).status, 200, `${row}: ${turn} lets go`);
        assert.equal((await acts.take(holder, id)).status, 200, `${row}: after ${turn}'s turn`);
    }
    assert.deepEqual(server.problems(), []);
});

test('a classmate waiting for an object whose login the teacher corrects keeps her turn under her new login', { skip }, async () => {
    const { root, php: server } = await serveSites();
    const name = folderEntries(root, 'comun')[0].board;
    const [ana, berto, carla] = await Promise.all([['Ana', 'an4pass'], ['berto', 'b3rto'], ['carla', 'c4rla']]
        .map(([user, password]) => loggedIn(server, 'comun', user, password)));
    const id = (await change(ana, 'comun', 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: name, css: '', url: '', txt: 'Ola' })).json.id;
    const take = (client) => change(client, 'comun', 'openEditXML.php', { typeObj: 'obj', folderG: name, numId: id });
    assert.equal((await take(berto)).status, 200);
    assert.equal((await take(carla)).status, 403);
    assert.equal((await change(berto, 'comun', 'saveXMLBack.php', { typeSave: 'escActNewText', folderG: name, numId: id })).status, 200);
    correctLogins(path.join(root, 'poster', 'comun', 'aula'), { carla: 'carla_x' });
    const again = await take(berto);
    assert.deepEqual([again.status, again.json?.usrOpen, again.json?.turn], [403, 'carla_x', 'Y']);
    assert.equal((await take(await loggedIn(server, 'comun', 'carla_x', 'c4rla'))).status, 200);
    assert.deepEqual(server.problems(), []);
});

test('a pupil who joins the class after the posters were published stores on a board of her own whichever way she comes ' +
     'in: her text, picture and board picture are each kept and read back', { skip: skip || noRepublisher }, async () => {
    const { root, php: server } = await serveSites();
    republish('PosterPagesTest.AddsAPupilToTheClassOfTheServedPosters', path.join(root, 'poster'), { served: root });
    const work = boardsOf(root, 'mural');
    const republished = fs.readFileSync(path.join(work, 'foldersWork.xml'));
    const png = await picture(40, 20);
    for (const [way, logIn] of [
        ["at the site's own login page, which lands on the list of boards", async (client) => {
            assert.equal((await client.login(php('mural', 'openPoster.php'), 'ines', '1nespass')).headers.get('location'), '../index.php');
            const list = await client.request('/poster/mural/index.php');
            assert.match(list.text, new RegExp(`id="openJ${folderEntries(root, 'mural').find((entry) => entry.user === 'ines')?.id}"`));
        }],
        ['by a script of the board page', (client) => client.login(php('mural', 'plexonPosterXML.php?typeFunc=giveMeDate'), 'ines', '1nespass')],
    ]) {
        // The poster as the users site's publication left it: no board of hers.
        fs.rmSync(path.join(work, 'ines'), { recursive: true, force: true });
        fs.writeFileSync(path.join(work, 'foldersWork.xml'), republished);
        const ines = new Client(server.origin);
        await logIn(ines);
        const text = await change(ines, 'mural', 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: 'ines', css: '', url: '', txt: 'Ola, son Inés' });
        assert.deepEqual([text.status, text.json?.id], [200, '1'], way);
        const image = await upload(ines, 'mural', { action: 'saveImage' }, { folderG: 'ines', anchoOriginal: '80', anchoThumb: '40' },
                                   { field: 'imaxen', name: 'foto.png', bytes: png, type: 'image/png' });
        assert.deepEqual([image.status, image.json], [200, { error: 'OK' }], way);
        const properties = await upload(ines, 'mural', { action: 'saveProp' }, { folderG: 'ines', comentaProper: 'O de Inés' },
                                        { field: 'imaxenProper', name: 'eu.png', bytes: png, type: 'image/png' });
        assert.deepEqual([properties.status, properties.json], [200, { error: 'OK' }], way);
        const objects = await read(ines, 'mural', 'giveXMLBack.php', { typeObj: 'objects', folderG: 'ines' });
        assert.deepEqual(objects.listType.split('~'), ['Text', 'Image', ''], way);
        const [said, shown] = objects.listInnerHtml.split('~');
        assert.equal(said, 'Ola, son Inés', way);
        assert.ok(fs.existsSync(path.join(work, 'ines', 'img', 'thumbs', path.basename(shown))), way);
        const own = folderEntries(root, 'mural').find((entry) => entry.user === 'ines');
        assert.equal(own.title, 'O de Inés', way);
        assert.ok(own.thumb.startsWith(`../plexonWorkFiles/${dataName(root, 'mural')}/ines/thumb/`) && fs.existsSync(path.join(work, 'ines', 'thumb', path.basename(own.thumb))),
                  `${way}: ${own.thumb}`);
    }
    assert.deepEqual(server.problems(), []);
});

test('a pupil who joins the class after the posters were published opens every board they give her once the users ' +
     'site is published again: the shared board, and a board of her own', { skip: skip || noRepublisher }, async () => {
    const { root, php: server } = await serveSites();
    republish('PosterPagesTest.AddsAPupilToTheClassOfTheServedPosters', path.join(root, 'poster'), { served: root });
    const open = async (client, site, num) => (await client.request(php(site, `openPoster.php?num=${num}`))).headers.get('location');
    const shared = folderEntries(root, 'comun')[0];
    const ines = await loggedIn(server, 'comun', 'ines', '1nespass');
    assert.equal(await open(ines, 'comun', shared.id), `introDatos.php?folderGroup=${shared.board}`);
    assert.match((await change(ines, 'comun', 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: shared.board, css: '', url: '',
                                                                  txt: 'Ola, son Inés' })).json.id, /^\d+$/);
    // One board each: at the opener she gets hers, the template's copy, and no one else's.
    const mural = board(root, 'mural');
    const onMural = await loggedIn(server, 'mural', 'ines', '1nespass');
    assert.equal(await open(onMural, 'mural', mural.idOf('Ana')), 'errorFolder.php');
    const own = folderEntries(root, 'mural').find((entry) => entry.user === 'ines');
    assert.deepEqual([own?.board, own?.title], ['ines', 'ines']);
    assert.ok(folderEntries(root, 'mural').every((entry) => entry.user === 'ines' || Number(entry.id) < Number(own.id)));
    assert.equal(await open(onMural, 'mural', own.id), 'introDatos.php?folderGroup=ines');
    assert.deepEqual(boardObjects(root, 'mural', 'ines').map((o) => o.type), ['back']);
    assert.equal((await change(onMural, 'mural', 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: 'ines', css: '', url: '',
                                                                     txt: 'O meu' })).json.id, '1');
    // Opening it again lists nothing twice.
    const listed = folderEntries(root, 'mural').length;
    assert.equal(await open(onMural, 'mural', own.id), 'introDatos.php?folderGroup=ines');
    assert.equal(folderEntries(root, 'mural').length, listed);
    assert.deepEqual(server.problems(), []);
});

test('a change is a POST of this site: links and foreign pages change nothing', { skip }, async () => {
    const { root, php: server } = await serveSites();
    const b = board(root, 'mural');
    const ana = await loggedIn(server, 'mural', 'Ana', 'an4pass');
    const before = b.objects('Ana');
    const form = { typeSave: 'saveNewText', folderG: 'Ana', css: '', url: '', txt: 'x' };
    const link = await ana.request(`${php('mural', 'saveXMLBack.php')}?${new URLSearchParams(form)}`);
    assert.equal(link.status, 403);
    for (const origin of [null, 'http://elsewhere.example']) {
        for (const [script, fields] of [['saveXMLBack.php', form], ['openEditXML.php', { typeObj: '0', folderG: 'Ana' }]]) {
            const answer = await change(ana, 'mural', script, fields, { origin });
            assert.equal(answer.status, 403, `${script} from ${origin}`);
        }
    }
    assert.equal(b.objects('Ana'), before);
    // The session's token stands in for the Origin.
    const token = JSON.parse((await ana.request('/poster/mural/php/plexonAjaxLogin.php?action=login')).text).tok;
    assert.equal((await change(ana, 'mural', 'saveXMLBack.php', { ...form, slogin_token: token }, { origin: null })).json.id, '1');
});

test('texts, links, css, drawings and file names are stored only in their safe form', { skip }, async () => {
    const { root, php: server } = await serveSites();
    const b = board(root, 'mural');
    const ana = await loggedIn(server, 'mural', 'Ana', 'an4pass');
    const save = (fields) => change(ana, 'mural', 'saveXMLBack.php', { folderG: 'Ana', css: '', url: '', ...fields });

    await save({ typeSave: 'saveNewText', txt: '<b>Ola</b><img src=x onerror=alert(1)><script>alert(2)</script> a~b|c',
                 url: 'javascript:alert(3)', css: 'left:5px|color:red;background:url(x)|top:1px~|width:40px|' });
    await save({ typeSave: 'saveNewEmbed', txt: '<iframe src="https://player.vimeo.com/video/42" width="300"></iframe>' +
                 '<iframe src="https://example.org/v"></iframe><video src="https://example.org/t.webm"></video>' +
                 '<audio src="media/a.mp3"></audio><script>alert(4)</script>' });
    await save({ typeSave: 'saveNewText', txt: '<a href="mailto:a@b.c">m</a><a href="javascript:x()">j</a>', url: 'https://example.org/a' });
    const list = await read(ana, 'mural', 'giveXMLBack.php', { typeObj: 'objects', folderG: 'Ana' });
    const split = (key) => list[key].split('~').slice(0, -1);
    assert.deepEqual(split('listId'), ['1', '2', '3'], 'separators inside values are inert');
    const [text, embed, links] = split('listInnerHtml');
    assert.equal(text, '<b>Ola</b> a&#126;b&#124;c');
    assert.equal(embed, ('*;iframe src=||https://player.vimeo.com/video/42|| width=||300|| ' +
                         'sandbox=||allow-scripts allow-same-origin allow-presentation allow-popups||;**;/iframe;*' +
                         '*;video;**;/video;**;audio src=||media/a.mp3||;**;/audio;*').replace(/\|\|/g, '"'));
    assert.match(links, /href="mailto:a@b.c"/);
    assert.doesNotMatch(links, /javascript/);
    assert.deepEqual(split('listLink'), ['-', '-', 'https://example.org/a']);
    // A new object's place is the board's: on the empty board, (100, 100).
    assert.equal(split('listCss')[0], 'left:100px|top:100px|width:40px|');
    assert.doesNotMatch(b.objects('Ana'), /onerror|<script|javascript/);
    // The edit dialog reads one object back in the same safe form; the board's lock and the
    // server's clock answer a plain GET.
    const one = await read(ana, 'mural', 'giveXMLBack.php', { typeObj: 'getParaText', folderG: 'Ana', numId: '3' });
    assert.equal(one.IH, links);
    assert.equal(one.linkValue, 'https://example.org/a');
    assert.equal(await read(ana, 'mural', 'giveXMLBack.php', { typeObj: 'getParaText', folderG: 'Ana', numId: '9' }), null);
    assert.deepEqual(Object.keys(await read(ana, 'mural', 'plexonPosterBack.php', { typeObj: 'isOpenBack', folderG: 'Ana' })),
                     ['isOpen', 'usrOpen', 'dtOpen', 'nameOpen']);
    assert.match(String((await read(ana, 'mural', 'plexonPosterXML.php', { typeFunc: 'giveMeDate' })).servDate), /^\d{2}-\d{2}-\d{4} \d{2}:\d{2}:\d{2}$/);

    // Drawings: a PNG data URL under the cap only.
    assert.equal((await save({ typeSave: 'pngFile', imageData: PNG })).json.id, '4');
    const before = b.objects('Ana');
    // No PNG is refused as a kind not allowed; over the cap, a PNG's first bytes and 5 MB more is
    // refused as too large, and 20 MB, which PHP itself drops, as not stored.
    for (const [imageData, status, text] of [['data:image/svg+xml;base64,PHN2Zz48L3N2Zz4=', 403, '{"refused":"type"}'],
                                             ['data:image/png;base64,SGVsbG8=', 403, '{"refused":"type"}'],
                                             ['data:image/png;base64,iVBORw0KGgo' + 'A'.repeat(5 * 1048576 + 1), 403, '{"refused":"large"}'],
                                             ['data:image/png;base64,' + 'A'.repeat(20 * 1048576), 403, '{"refused":"failed"}']]) {
        const answer = await save({ typeSave: 'pngFile', imageData });
        assert.deepEqual([answer.status, answer.text], [status, text], imageData.slice(0, 30));
    }
    // Pictures and media only from this board's own folders.
    for (const [typeSave, field] of [['saveNewImage', 'imgSRC'], ['saveNewMedia', 'iH']])
        for (const address of ['../../php/cfg2.php', '../php/cfg2.php', `../plexonWorkFiles/${dataName(root, 'mural')}/berto/img/thumbs/index.php`,
                               `../plexonWorkFiles/${dataName(root, 'mural')}/Ana/img/thumbs/../../../../php/cfg2.php`])
            assert.equal((await save({ typeSave, [field]: address, typeM: 'Audio' })).text, '{"refused":"failed"}', `${typeSave} ${address}`);
    for (const typeSave of ['saveNewText', 'saveNewEmbed'])
        assert.deepEqual(await save({ typeSave, txt: 'x'.repeat(100001) }), { status: 403, text: '{"refused":"large"}', json: { refused: 'large' } });
    assert.equal(b.objects('Ana'), before);

    // A picture of the board is deleted with its large copy; a forged delete removes no other file.
    fs.writeFileSync(b.file('Ana', 'img/thumbs/Ana_1.png'), 'p');
    fs.writeFileSync(b.file('Ana', 'img/original/Ana_1.png'), 'p');
    const picture = await save({ typeSave: 'saveNewImage', imgSRC: `../plexonWorkFiles/${dataName(root, 'mural')}/Ana/img/thumbs/Ana_1.png`, com: '<i>c</i>', alt: 'a' });
    assert.equal(picture.json.id, '5');
    await change(ana, 'mural', 'openEditXML.php', { typeObj: 'deleteOBJ', folderG: 'Ana', numId: '5' });
    assert.ok(!fs.existsSync(b.file('Ana', 'img/thumbs/Ana_1.png')));
    assert.ok(!fs.existsSync(b.file('Ana', 'img/original/Ana_1.png')));
    await change(ana, 'mural', 'openEditXML.php', { typeObj: 'deleteOBJ', folderG: 'Ana', numId: '4' });
    assert.ok(fs.existsSync(path.join(root, 'poster', 'mural', 'php', 'cfg2.php')));
    assert.ok(await wellFormed(b.file('Ana', 'objects.xml')));

    // Ids go no higher than 999: past it a new object takes the lowest one free.
    const xml = b.objects('Ana').replace(/<id>3<\/id>/, '<id>999</id>');
    fs.writeFileSync(b.file('Ana', 'objects.xml'), xml);
    assert.match((await save({ typeSave: 'saveNewText', txt: 'mil' })).text, /"id":"3"/);
    assert.deepEqual(server.problems().filter((p) => !/POST Content-Length of \d+ bytes exceeds the limit/.test(p)), []);
});

test('thirty pupils posting, then editing and posting again at once on one board within their shares lose nothing and are refused nothing', { skip }, async () => {
    const { root, php: server } = await serveSites();
    const b = board(root, 'comun');
    const name = b.entries[0].board;
    const png = await picture(60, 40);
    const pupils = await Promise.all(Array.from({ length: 30 }, (_, i) => {
        const n = String(i + 1).padStart(2, '0');
        return loggedIn(server, 'comun', `alu${n}`, `clave${n}`);
    }));
    const answers = await Promise.all(pupils.flatMap((pupil, i) => [
        change(pupil, 'comun', 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: name, css: '', url: '', txt: `texto ${i}` }),
        upload(pupil, 'comun', { action: 'saveImage' }, { folderG: name, anchoOriginal: '200', anchoThumb: '100' },
               { field: 'imaxen', name: 'foto.png', bytes: png, type: 'image/png' })]));
    assert.deepEqual(answers.map((a) => a.status), Array(60).fill(200));
    const xml = b.objects(name);
    const ids = [...xml.matchAll(/<id>(\d+)<\/id>/g)].map((m) => m[1]);
    assert.equal(ids.length, 61);
    assert.equal(new Set(ids).size, 61);
    for (let i = 0; i < 30; i++) assert.ok(xml.includes(`texto ${i}<`), `texto ${i}`);
    assert.equal(fs.readdirSync(b.file(name, 'img/thumbs')).filter((f) => f.endsWith('.png')).length, 30);
    assert.ok(await wellFormed(b.file(name, 'objects.xml')));

    // At once again: each pupil makes her text longer, moves her neighbour's picture (which her
    // save makes hers) and adds a second text. Every edit counts against a share that holds it.
    const objects = () => boardObjects(root, 'comun', name).map(({ id, type, usr, innerHtml, css }) => ({ id, type, usr, innerHtml, css }));
    const idOf = (type, user) => objects().find((o) => o.type === type && o.usr === user).id;
    const longer = (i) => `texto ${i} ${'ñ'.repeat(3000)}`;
    const edits = pupils.map((pupil, i) => {
        const neighbour = `alu${String((i + 1) % 30 + 1).padStart(2, '0')}`;
        return [idOf('Text', `alu${String(i + 1).padStart(2, '0')}`), idOf('Image', neighbour)];
    });
    const thumbs = Object.fromEntries(objects().filter((o) => o.type === 'Image').map((o) => [o.id, o.innerHtml]));
    const again = await Promise.all(pupils.flatMap((pupil, i) => [
        change(pupil, 'comun', 'saveXMLBack.php', { typeSave: 'actNewText', folderG: name, numId: edits[i][0], css: 'left:20px|',
                                                    url: '', txt: longer(i), comen: '-', alter: '-' }),
        change(pupil, 'comun', 'saveXMLBack.php', { typeSave: 'actNewText', folderG: name, numId: edits[i][1], css: 'left:300px|',
                                                    url: '', txt: thumbs[edits[i][1]], comen: 'c', alter: 'a' }),
        change(pupil, 'comun', 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: name, css: '', url: '', txt: `outro ${i}` })]));
    assert.deepEqual(again.map((a) => a.status), Array(90).fill(200));
    const after = objects();
    assert.equal(after.length, 91);
    for (let i = 0; i < 30; i++) {
        const user = `alu${String(i + 1).padStart(2, '0')}`;
        assert.deepEqual(after.find((o) => o.id === edits[i][0]), { id: edits[i][0], type: 'Text', usr: user, innerHtml: longer(i), css: 'left:20px|' });
        assert.deepEqual(after.find((o) => o.id === edits[i][1]), { id: edits[i][1], type: 'Image', usr: user,
                                                                  innerHtml: thumbs[edits[i][1]], css: 'left:300px|' });
        assert.ok(after.some((o) => o.usr === user && o.innerHtml === `outro ${i}`), `outro ${i}`);
    }
    assert.equal(fs.readdirSync(b.file(name, 'img/thumbs')).filter((f) => f.endsWith('.png')).length, 30);
    assert.ok(await wellFormed(b.file(name, 'objects.xml')));
    assert.deepEqual(server.problems(), []);
});

test('uploads are taken by their content into the folders of the board under names the server makes', { skip }, async () => {
    const { root, php: server } = await serveSites();
    const b = board(root, 'mural');
    const ana = await loggedIn(server, 'mural', 'Ana', 'an4pass');
    const png = await picture(400, 200);
    const image = (name, bytes, type = 'image/png') => upload(ana, 'mural', { action: 'saveImage' },
        { folderG: 'Ana', anchoOriginal: '300', anchoThumb: '100', comentaImaxen: 'c', altImaxen: 'a',
          fontAliImg: 'left', xiroImg: '0', transparenciaImg: '1', bordeImg: '0', cBorde: '000000',
          cFondo: 'ffffff', iTransparente: 'Y', iSombra: 'N', urlImaxen: '' }, { field: 'imaxen', name, bytes, type });
    const before = b.objects('Ana');
    const refused = [
        ['x.php', png, 'image/png'], ['x.phtml', png, 'image/png'], ['x.php.png', png, 'image/png'],
        ['texto.png', Buffer.from('<?php echo 1; ?>'), 'image/png'],
        ['debuxo.png', Buffer.from('<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script></svg>'), 'image/png']];
    for (const [name, bytes, type] of refused) {
        const answer = await image(name, bytes, type);
        assert.deepEqual([answer.status, answer.json], [403, { refused: 'type' }], name);
    }
    const media = await upload(ana, 'mural', { action: 'saveMedia' }, { folderG: 'Ana' },
                               { field: 'media', name: 'x.html', bytes: Buffer.from('<script>alert(1)</script>'), type: 'audio/mpeg' });
    assert.deepEqual(media.json, { refused: 'type' });
    const disguised = await upload(ana, 'mural', { action: 'saveMedia' }, { folderG: 'Ana' },
                                   { field: 'media', name: 'son.mp3', bytes: Buffer.from('<html>x</html>'), type: 'audio/mpeg' });
    assert.deepEqual(disguised.json, { refused: 'type' });
    // A properties picture that is none and an embed with nothing allowed in it are refused as such.
    const prop = await upload(ana, 'mural', { action: 'saveProp' }, { folderG: 'Ana', comentaProper: 'x' },
                              { field: 'imaxenProper', name: 'p.png', bytes: Buffer.from('<?php echo 1; ?>'), type: 'image/png' });
    assert.deepEqual(prop.json, { refused: 'type' });
    const embed = await upload(ana, 'mural', { action: 'saveEmbed' }, { folderG: 'Ana', codigoEmbed: '<script>alert(1)</script>' });
    assert.deepEqual(embed.json, { refused: 'embed' });
    // Without the token or an Origin of this site an upload is refused.
    assert.equal((await upload(ana, 'mural', { action: 'saveImage' }, { folderG: 'Ana' },
                               { field: 'imaxen', name: 'p.png', bytes: png, type: 'image/png' }, { token: false })).status, 403);
    assert.equal(b.objects('Ana'), before);
    for (const sub of ['img/thumbs', 'img/original', 'media'])
        assert.deepEqual(fs.readdirSync(b.file('Ana', sub)).filter((f) => f !== 'index.php' && !f.startsWith('.')), [], sub);

    // A picture named with a folder is stored under the server's name, which no one can build
    // (not from the login, the time or the upload's name); a second one in the same second does
    // not replace it.
    assert.equal((await image('../../php/Proba.PNG', png)).json.error, 'OK');
    assert.equal((await image('Proba.png', png)).json.error, 'OK');
    const thumbs = fs.readdirSync(b.file('Ana', 'img/thumbs')).filter((f) => f !== 'index.php' && !f.startsWith('.')).sort();
    assert.equal(thumbs.length, 2);
    for (const name of thumbs) assert.match(name, /^[0-9a-f]{32}\.png$/);
    assert.equal(await pictureSize(b.file('Ana', `img/thumbs/${thumbs[0]}`)), '100x50');
    assert.equal(await pictureSize(b.file('Ana', `img/original/${thumbs[0]}`)), '300x150');
    assert.match(b.objects('Ana'), new RegExp(`<innerHtml>../plexonWorkFiles/${dataName(root, 'mural')}/Ana/img/thumbs/${thumbs[0]}</innerHtml>`));

    // The background is stored under a name of the server's too, whatever it was sent as, with
    // one dot only (Debian's Apache would hand a ".var" anywhere in the name to the type maps);
    // its colour and places only from their lists.
    const backs = () => fs.readdirSync(b.file('Ana', 'back')).filter((f) => f !== 'index.php' && !f.startsWith('.'));
    const teachers = backs();
    const back = await upload(ana, 'mural', { action: 'saveBack', folderG: 'Ana', position: 'top', repeat: 'x)|a:b',
                                              color: '12ab3"', ischk: 'Y' }, {},
                              { field: 'imaxenBack', name: "fondo (1) #x'.var.png", bytes: png, type: 'image/png' });
    assert.equal(back.json.error, 'OK');
    const [first] = backs().filter((f) => !teachers.includes(f));
    assert.match(first, /^[0-9a-f]{32}_back\.png$/);
    const css = (await read(ana, 'mural', 'giveXMLBack.php', { typeObj: 'back', folderG: 'Ana' })).cssStyle;
    assert.equal(css, `background-image:url(../plexonWorkFiles/${dataName(root, 'mural')}/Ana/back/${first})|` +
                      'background-color:#000000|background-position:top|background-repeat:repeat|');
    await upload(ana, 'mural', { action: 'saveBack', folderG: 'Ana', position: 'top', repeat: 'repeat', color: '000000',
                                 ischk: 'Y' }, {}, { field: 'imaxenBack', name: first, bytes: png, type: 'image/png' });
    // It replaces the first, which goes.
    const [second] = backs().filter((f) => !teachers.includes(f));
    assert.deepEqual(backs().filter((f) => !teachers.includes(f)), [second]);
    assert.notEqual(second, first);
    const shown = await ana.request(`/poster/mural/plexonWorkFiles/${dataName(root, 'mural')}/Ana/back/${second}`);
    assert.equal(shown.headers.get('content-type'), 'image/png');
    assert.ok(await wellFormed(b.file('Ana', 'objects.xml')));
    assert.deepEqual(server.problems(), []);
});

test('a removed pupil takes from a shared board only what was hers alone; the background and her classmate\'s work stay and show', { skip }, async () => {
    const { root, php: server } = await serveSites();
    const b = board(root, 'comun');
    const name = b.entries[0].board;
    const [ana, berto] = await Promise.all([loggedIn(server, 'comun', 'Ana', 'an4pass'), loggedIn(server, 'comun', 'berto', 'b3rto')]);
    const save = async (client, form) => (await change(client, 'comun', 'saveXMLBack.php', { folderG: name, css: 'left:10px|', url: '', ...form })).json;
    const edit = (client, numId, txt) => save(client, { typeSave: 'actNewText', numId, txt, comen: '', alter: '' });
    const png = await picture(40, 20);
    const image = async (client) => (await upload(client, 'comun', { action: 'saveImage' }, { folderG: name, anchoOriginal: '80', anchoThumb: '40' },
                                                  { field: 'imaxen', name: 'foto.png', bytes: png, type: 'image/png' })).json;
    const stored = () => Object.fromEntries([...b.objects(name).matchAll(/<obj>[\s\S]*?<\/obj>/g)]
        .map(([obj]) => [obj.match(/<id>(\d+)<\/id>/)[1], obj]));
    const shows = (obj) => obj.match(/<innerHtml>([^<]*)<\/innerHtml>/)[1];
    const newest = () => Object.keys(stored()).pop();
    const files = (address) => ['img/thumbs', 'img/original'].map((sub) => b.file(name, `${sub}/${path.basename(address)}`));
    const bytes = (paths) => paths.map((file) => fs.readFileSync(file));

    const essay = (await save(ana, { typeSave: 'saveNewText', txt: 'my essay' })).id;
    assert.equal((await image(ana)).error, 'OK');
    const anasPicture = newest();
    const anasFiles = files(shows(stored()[anasPicture]));
    const anasBytes = bytes(anasFiles);
    // Berto may not show her picture again (deleting his object would take her file); his own
    // picture shown twice loses its file only with the second object.
    const before = b.objects(name);
    assert.deepEqual(await save(berto, { typeSave: 'saveNewImage', imgSRC: shows(stored()[anasPicture]), com: '', alt: '' }), { refused: 'failed' });
    assert.equal(b.objects(name), before);
    assert.equal((await image(berto)).error, 'OK');
    const bertosPicture = newest();
    const bertosFiles = files(shows(stored()[bertosPicture]));
    const again = (await save(berto, { typeSave: 'saveNewImage', imgSRC: shows(stored()[bertosPicture]), com: '', alt: '' })).id;
    await change(berto, 'comun', 'openEditXML.php', { typeObj: 'deleteOBJ', folderG: name, numId: again });
    assert.ok(bertosFiles.every((file) => fs.existsSync(file)));
    // His text; one of his that Ana saved last, and one of hers that he did; the background he
    // set last, with a picture; and his lock on her essay.
    const bertos = (await save(berto, { typeSave: 'saveNewText', txt: 'de berto' })).id;
    const moved = (await save(berto, { typeSave: 'saveNewText', txt: 'movido' })).id;
    await edit(ana, moved, 'movido por Ana');
    const corrected = (await save(ana, { typeSave: 'saveNewText', txt: 'de Ana' })).id;
    await edit(berto, corrected, 'de Ana, corrixido');
    assert.equal((await upload(berto, 'comun', { action: 'saveBack', folderG: name, position: 'top', repeat: 'repeat', color: '336699', ischk: 'Y' },
                               {}, { field: 'imaxenBack', name: 'fondo.png', bytes: png, type: 'image/png' })).json.error, 'OK');
    const back = stored()['0'];
    const backFile = b.file(name, `back/${back.match(/back\/([^)]*)\)/)[1]}`);
    const kept = { [essay]: stored()[essay], [anasPicture]: stored()[anasPicture] };
    await change(berto, 'comun', 'openEditXML.php', { typeObj: 'obj', folderG: name, numId: essay });
    assert.match(b.objects(name), /<usrOpen>berto<\/usrOpen>/);

    removeUsers(path.join(root, 'poster', 'comun', 'aula'), ['berto']);
    // A visitor of the show page finds the board without him, the background first.
    const shown = await read(new Client(server.origin), 'comun', 'giveXMLShow.php', { typeObj: 'objects', path: `../plexonWorkFiles/${dataName(root, 'comun')}/${name}` });
    assert.deepEqual(shown.listId.split('~'), ['0', essay, anasPicture, moved, corrected, '']);
    assert.equal(shown.listType.split('~')[0], 'back');
    assert.deepEqual(shown.listInnerHtml.split('~').slice(1, -1),
                     ['my essay', shows(kept[anasPicture]), 'movido por Ana', 'de Ana, corrixido']);
    assert.deepEqual([stored()[essay], stored()[anasPicture]], [kept[essay], kept[anasPicture]]);
    assert.deepEqual(bytes(anasFiles), anasBytes);
    assert.equal(stored()['0'], back.replace('<usr>berto</usr>', '<usr></usr>'));
    assert.ok(fs.existsSync(backFile));
    assert.equal(stored()[bertos], undefined);
    assert.ok(bertosFiles.every((file) => !fs.existsSync(file)));
    assert.doesNotMatch(b.objects(name), /berto/);

    // The next background change is the background's: her essay stays as it was. So it does on
    // a board an earlier removal left without its background, which gets one again at its head.
    await save(ana, { typeSave: 'saveBack', css: 'background-color:#112233|' });
    assert.equal(stored()[essay], kept[essay]);
    assert.match(stored()['0'], /<type>back<\/type>[\s\S]*<css>background-color:#112233\|<\/css>/);
    fs.writeFileSync(b.file(name, 'objects.xml'), b.objects(name).replace(/<obj>(?:(?!<\/obj>)[\s\S])*<type>back<\/type>[\s\S]*?<\/obj>/, ''));
    assert.deepEqual((await read(ana, 'comun', 'giveXMLBack.php', { typeObj: 'list', folderG: name })).listId.split('|'),
                     ['0', essay, anasPicture, moved, corrected, '']);
    assert.equal((await upload(ana, 'comun', { action: 'saveBack', folderG: name, position: 'top', repeat: 'repeat', color: '445566', ischk: 'N' }, {})).json.error, 'OK');
    assert.deepEqual(Object.keys(stored()), ['0', essay, anasPicture, moved, corrected]);
    assert.equal(stored()[essay], kept[essay]);
    assert.equal((await read(ana, 'comun', 'giveXMLBack.php', { typeObj: 'back', folderG: name })).cssStyle,
                 'background-color:#445566|background-position:top|background-repeat:repeat|');
    assert.ok(await wellFormed(b.file(name, 'objects.xml')));
    assert.deepEqual(server.problems(), []);
});

test('on Apache the boards\' data files are refused by their address and their folders list nothing', {
    skip: skipWithout('comun') || (!onApache && 'only Apache reads the .htaccess files (PLEXON_WEB_SERVER=apache)') }, async () => {
    const { root, php } = await serveSites();
    const site = 'comun';
    const board = folderEntries(root, site)[0].board;
    const visitor = new Client(php.origin);
    const base = `/poster/${site}/plexonWorkFiles/${dataName(root, site)}`;
    for (const address of [`${base}/foldersWork.xml`, `${base}/FOLDERSWORK.XML`, `${base}/${board}/objects.xml`]) {
        const answer = await visitor.request(address);
        assert.equal(answer.status, 403, address);
        assert.ok(!answer.text.includes('<folder') && !answer.text.includes('<obj'), address);
    }
    for (const sub of ['', '/back', '/img/thumbs', '/img/original', '/media', '/thumb']) {
        // Refused outright: no script runs in a data folder on Apache, its placeholder neither.
        const listing = await visitor.request(`${base}/${board}${sub}/`);
        assert.equal(listing.status, 403, sub);
        assert.ok(!listing.text.includes('objects'), sub);
    }
    assert.deepEqual(php.problems(), []);
});
