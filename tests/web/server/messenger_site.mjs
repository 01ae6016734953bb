// What the messenger's tests share: a fresh copy of its published sites, its page and server
// script, clients logged in, uploads, and a pupil's page with its clock moved by the tests.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { phpPath } from '../php.mjs';
import { Client, serveSites as serveTypeSites, skipUnless, openSitePage, submitLogin, removeUsers }
    from './common.mjs';
import { correctLogins } from './login_moves.mjs';

// A fresh copy of the published sites (the pages write their data) served by PHP's server.
export const serveSites = () => serveTypeSites('messenger', { at: 'messenger' });

export const skip = skipUnless('messenger', 'mensaxes/index.php',
                        'the messenger has not been published (server_messenger_pages_test)');

export const page = '/messenger/mensaxes';
export const server = `${page}/php/plexonMessenger.php`;
// The messenger of class A with thirty more pupils (alu01/clave01 ... alu30/clave30).
export const classPage = '/messenger/mensaxesClase';
// The messenger of class A published with every text as the editor starts it.
export const startPage = '/messenger/mensaxesInicio';

export function ask(client, form, origin = client.origin, site = page) {
    return client.request(`${site}/php/plexonMessenger.php`, { form, headers: { Origin: origin } });
}

export async function json(client, form, site = page) {
    const answer = await ask(client, form, client.origin, site);
    return JSON.parse(answer.text);
}

// The posts file of the messenger at `site` in a served copy.
export function postsFile(root, site = page) {
    const folder = path.join(root, ...site.split('/').filter(Boolean), 'plexonWorkFiles');
    const name = path.basename(site);
    const data = fs.readdirSync(folder).find((entry) => new RegExp(`^${name}_[0-9a-f]{32}$`).test(entry));
    return path.join(folder, data, `${name}.xml`);
}

// The stored posts of a posts file, each as the XML it is stored as, by id.
export function storedPosts(file) {
    return Object.fromEntries([...fs.readFileSync(file, 'utf8').matchAll(/<item><id>(\d+)<\/id>.*?<\/item>/gs)]
        .map((match) => [match[1], match[0]]));
}

export async function loggedIn(php, user, password, site = page) {
    const client = new Client(php.origin);
    await client.login(`${site}/index.php`, user, password);
    return client;
}

export async function openMessenger(php, site = page) {
    const luis = await loggedIn(php, 'luis', 'lu1s', site);
    assert.deepEqual(await json(luis, { action: 'saveCFG', is_o: 'Y', txt1: 'Pechado', txt2: '',
                                        txt3: '', delmes: 'N', bdeldate: '01/01/1900' }, site),
                     { profundidade: 1 });
    return luis;
}

export function upload(client, action, file, type) {
    const data = new FormData();
    data.append('action', action);
    data.append('file', new Blob([fs.readFileSync(file)], { type }), path.basename(file));
    return fetch(`${client.origin}${server}`, {
        method: 'POST', body: data, headers: { Cookie: client.cookieHeader(), Origin: client.origin },
    }).then((answer) => answer.text());
}

// The day `offset` days from today where the server is, as dd<separator>mm<separator>yyyy.
export function madridDay(offset, separator) {
    const parts = new Intl.DateTimeFormat('en-GB', { timeZone: 'Europe/Madrid', day: '2-digit',
                                                     month: '2-digit', year: 'numeric' })
        .formatToParts(new Date(Date.now() + offset * 86400000));
    const part = (type) => parts.find((p) => p.type === type).value;
    return [part('day'), part('month'), part('year')].join(separator);
}

// Made without blocking: a connection the server keeps alive and then closes must be seen closed
// before it is used again, or the next post fails.
export async function picture(width, height, format = 'jpeg') {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-pic-')), `p.${format}`);
    await promisify(execFile)(phpPath, ['-r', `$i = imagecreatetruecolor(${width}, ${height}); ` +
                                 `image${format}($i, ${JSON.stringify(file)});`]);
    return file;
}

export async function messengerPage(t, php, user, password, site = page) {
    // The page polls every 3 seconds; the tests move its clock.
    const tab = await openSitePage(t, php.url(`${site}/index.php`), { clock: true });
    await submitLogin(tab, user, password);
    await tab.waitForSelector('#frame');
    return tab;
}

export async function send(tab, text) {
    await tab.fill('.message-input input[type=text]', text);
    await tab.press('.message-input input[type=text]', 'Enter');
}

// The class with two pupils whose logins differ only by "." and "_": Ana's login made "clara.r"
// and carla's "clara_r" (as a publication writes them, each keeping her identity), berto beside
// them. The served copy of the users site, for removals and corrected logins.
export const dotted = { 'clara.r': 'an4pass', clara_r: 'c4rla', berto: 'b3rto', claraz: 'c4rla', luis: 'lu1s' };
export function dottedClass(root) {
    const copy = path.join(root, 'messenger', 'mensaxes', 'aula');
    correctLogins(copy, { Ana: 'clara.r', carla: 'clara_r' });
    return copy;
}

// What a user of the dotted class gets of an attachment's address: its HTTP status.
export const readsAttachment = (php, client, address) =>
    fetch(`${php.origin}${page}/${address}`, { headers: { Cookie: client.cookieHeader() } }).then((answer) => answer.status);

// clara.r and clara_r each keep, open and lose only their own attachments, through posts, a
// deletion, the unposted cleanup, the room of each, a removal of one and a corrected login of the
// other (`served`: the messenger's sites served fresh, on any server).
export async function dottedLoginsKeepTheirOwn({ root, php }) {
    const copy = dottedClass(root);
    const media = path.join(path.dirname(postsFile(root)), 'media');
    await openMessenger(php);
    const as = async (user) => loggedIn(php, user, dotted[user]);
    const [dot, under, berto] = [await as('clara.r'), await as('clara_r'), await as('berto')];
    const photo = await picture(30, 20);
    const send = async (client) => JSON.parse(await upload(client, 'saveFile', photo, 'image/jpeg'));
    const post = (client, address, to = 'berto') => json(client, {
        action: 'savePost', type: to === 'G' ? 'G' : 'P', to, text: `<img class="imamessa" src="${address}">` });
    const file = (answer) => path.join(media, answer.namefile.split('=')[1]);
    const reads = async (address, clients) => Promise.all(clients.map((client) => readsAttachment(php, client, address)));

    // Each sends berto a photo: the sender and berto open it, the other does not.
    const a = await send(dot);
    const b = await send(under);
    assert.notEqual(a.namefile, 'X');
    assert.notEqual(b.namefile, 'X');
    assert.deepEqual([await post(dot, a.namefile), await post(under, b.namefile)], [{ id: 'Y' }, { id: 'Y' }]);
    assert.deepEqual(await reads(a.namefile, [dot, berto, under]), [200, 200, 403], "clara.r's photo");
    assert.deepEqual(await reads(b.namefile, [under, berto, dot]), [200, 200, 403], "clara_r's photo");

    // clara.r deletes a post of hers to the group: its photo goes, clara_r's stays.
    const g = await send(dot);
    await post(dot, g.namefile, 'G');
    const group = await json(dot, { action: 'getPosts', to: 'G' });
    await json(dot, { action: 'delPosts', id: group.listid.at(-1), delefile: g.namefile });
    assert.deepEqual([fs.existsSync(file(g)), fs.existsSync(file(b))], [false, true]);

    // An upload no post shows, given up: clara_r's next upload leaves clara.r's alone, her own takes it.
    const c = await send(dot);
    const long = Date.now() / 1000 - 3600;
    for (const old of [a, c]) fs.utimesSync(file(old), long, long);
    const d = await send(under);
    assert.deepEqual([fs.existsSync(file(a)), fs.existsSync(file(c))], [true, true]);
    const e = await send(dot);
    assert.deepEqual([fs.existsSync(file(a)), fs.existsSync(file(c)), fs.existsSync(file(e))], [true, false, true]);

    // clara.r's room, filled: her next upload is refused, clara_r's is stored.
    const room = Number(fs.readFileSync(path.join(root, 'messenger', 'mensaxes', 'php', 'plexonMessenger.php'), 'utf8')
        .match(/define\('PLX_ATTACHMENT_BYTES', (\d+)\)/)[1]);
    fs.writeFileSync(file(e), Buffer.alloc(room - 1000));
    assert.deepEqual(await send(dot), { namefile: 'X', error: 'quota' });
    const h = await send(under);
    assert.notEqual(h.namefile, 'X');

    // clara_r removed: what she sent goes, clara.r's stays and opens.
    removeUsers(copy, ['clara_r']);
    await json(berto, { action: 'getPosts', to: 'G' });
    assert.deepEqual([b, d, h, a, e].map((sent) => fs.existsSync(file(sent))), [false, false, false, true, true]);
    assert.deepEqual(await reads(a.namefile, [dot, berto]), [200, 200]);

    // clara_r's login corrected to claraz: her new photo follows her, clara.r's stays clara.r's.
    const f = await send(under);
    assert.deepEqual(await post(under, f.namefile), { id: 'Y' });
    correctLogins(copy, { clara_r: 'claraz' });
    const now = await as('claraz');
    assert.deepEqual(await reads(f.namefile, [now, berto, dot]), [200, 200, 403], "claraz's photo");
    assert.deepEqual(await reads(a.namefile, [dot, berto, now]), [200, 200, 403], "clara.r's photo");
    // The record of whose each one is tells no one over HTTP.
    const record = `${page}/plexonWorkFiles/${path.basename(path.dirname(media))}/.attachments.php`;
    assert.ok(fs.readFileSync(path.join(path.dirname(media), '.attachments.php'), 'utf8').includes('clara.r'));
    assert.doesNotMatch(await fetch(`${php.origin}${record}`).then((answer) => answer.text()), /clara/);
    assert.deepEqual(php.problems(), []);
}
