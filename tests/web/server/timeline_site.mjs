// What the timeline's tests share: a fresh copy of its published sites, clients logged in, the
// data folder and the entry form sent as the page sends it.
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { phpPath } from '../php.mjs';
import assert from 'node:assert/strict';
import { Client, removeUsers, serveSites as serveTypeSites, skipUnless } from './common.mjs';
import { correctLogins } from './login_moves.mjs';

export const serveSites = () => serveTypeSites('timeline', { at: 'timeline' });

export const skip = skipUnless('timeline', 'historia/index.php',
                               'the timeline has not been published (server_timeline_pages_test)');

export const site = (name = 'historia') => `/timeline/${name}`;
export const server = (name = 'historia') => `${site(name)}/php/plexonAjaxJson.php`;

export async function loggedIn(php, user, password) {
    const client = new Client(php.origin);
    await client.login(`${site()}/index.php`, user, password);
    return client;
}

// The data folder of a site as served: its folder, its data file and its event files.
export function dataFolder(root, name = 'historia') {
    const work = path.join(root, 'timeline', name, 'plexonWorkFiles');
    const data = fs.readdirSync(work).find((f) => new RegExp(`^${name}_[0-9a-f]{32}$`).test(f));
    const folder = path.join(work, data);
    return {
        name: data, folder, xml: path.join(folder, `${data}.xml`),
        events: () => fs.readdirSync(folder).filter((f) => f.endsWith('.txt')).sort(),
        text: () => fs.readFileSync(path.join(folder, `${data}.xml`), 'utf8'),
        // The picture the event `id` names (its file's 18th line), '' for none.
        picture: (id) => fs.readFileSync(path.join(folder, `${id}.txt`), 'utf8').split('\n')[17],
    };
}

// The session token the entry page hands its form.
export async function entryToken(client, name = 'historia', ele = 0) {
    const page = await client.request(`${site(name)}/php/introDatos.php?ele=${ele}`);
    return page.text.match(/name="slogin_token" value="([0-9a-f]{64})"/)[1];
}

// Sends the entry form as the page does: a multipart POST to saveItem with the token field.
export async function saveItem(client, fields, { indi = 0, picture, type = 'image/png',
                                                  name = 'historia', token, query } = {}) {
    const data = new FormData();
    data.append('slogin_token', token ?? await entryToken(client, name));
    const all = { titulo: 'Evento', url1: '', comenta: '', anoI: '2000', mesI: '', diaI: '',
                  horaI: '', minutoI: '', segundoI: '', bc: 'red', anoF: '', mesF: '', diaF: '',
                  horaF: '', minutoF: '', segundoF: '', cor: '#ff2600', ancho: '75', ...fields };
    for (const [key, value] of Object.entries(all)) data.append(key, value);
    if (picture) data.append('imaxen', new Blob([fs.readFileSync(picture)], { type }), path.basename(picture));
    const answer = await fetch(`${client.origin}${server(name)}?${query ?? `action=saveItem&indi=${indi}`}`, {
        method: 'POST', body: data, redirect: 'manual', headers: { Cookie: client.cookieHeader() } });
    return { status: answer.status, location: answer.headers.get('location'), text: await answer.text() };
}

export function ask(client, form, { origin = client.origin, name = 'historia' } = {}) {
    return client.request(server(name), { form, headers: origin ? { Origin: origin } : {} });
}

export async function all(client) {
    return JSON.parse((await ask(client, { action: 'all' })).text);
}

export async function picture(width, height, format = 'png') {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-tl-')), `p.${format}`);
    await promisify(execFile)(phpPath, ['-r', `$i = imagecreatetruecolor(${width}, ${height}); ` +
                                 `imagefill($i, 0, 0, imagecolorallocate($i, 40, 120, 200)); image${format}($i, ${JSON.stringify(file)});`]);
    return file;
}

export async function pictureSize(file) {
    const { stdout } = await promisify(execFile)(phpPath, ['-r', `echo implode("x", array_slice(getimagesize(${JSON.stringify(file)}), 0, 2));`]);
    return stdout;
}

export async function wellFormed(file) {
    const { stdout } = await promisify(execFile)(phpPath, ['-r', `libxml_use_internal_errors(true); echo simplexml_load_file(${JSON.stringify(file)}) === false ? "broken" : "ok";`]);
    return stdout === 'ok';
}

// The class with two pupils whose logins differ only by "." and "_": Ana's login made "clara.r"
// and carla's "clara_r" (as a publication writes them, each keeping her identity). The served
// copy of the users site, for removals and corrected logins.
export const dotted = { 'clara.r': 'an4pass', clara_r: 'c4rla', claraz: 'c4rla', luis: 'lu1s' };
export function dottedClass(root) {
    const copy = path.join(root, 'timeline', 'historia', 'aula');
    correctLogins(copy, { Ana: 'clara.r', carla: 'clara_r' });
    return copy;
}

// Each event of the author's on the timeline, as the widget reads them: [event file, the size of
// the picture it shows as served, or its HTTP status when none is served].
export async function shownEvents(php, root, client, author) {
    const data = dataFolder(root);
    const events = (await all(client)).filter((event) => event.author.trim() === author);
    return Promise.all(events.map(async (event) => {
        const address = `${site()}/plexonWorkFiles/${data.name}/img/original/${event.srcIma.trim()}`;
        const answer = await fetch(`${php.origin}${address}`, { headers: { Cookie: client.cookieHeader() } });
        if (answer.status !== 200) return [event.txt, answer.status];
        const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-tl-')), 'shown');
        fs.writeFileSync(file, Buffer.from(await answer.arrayBuffer()));
        return [event.txt, await pictureSize(file)];
    }));
}

// clara.r and clara_r each keep, show and lose only their own event pictures, through saves, a
// deletion, a removal of one and a corrected login of the other (`served`: the timeline's sites
// served fresh, on any server).
export async function dottedLoginsKeepTheirOwn({ root, php }) {
    const copy = dottedClass(root);
    const as = async (user) => loggedIn(php, user, dotted[user]);
    const [dot, under] = [await as('clara.r'), await as('clara_r')];
    // Pictures told apart by their shape once scaled to the event's width (75 pixels).
    const wide = await picture(30, 20);
    const square = await picture(30, 30);
    const tall = await picture(30, 60);
    const saved = async (client, shape, indi = 0) => assert.equal((await saveItem(client, { titulo: 'Evento' }, { picture: shape, indi })).status, 302);
    const shown = (client, author) => shownEvents(php, root, client, author);

    await saved(dot, wide);
    await saved(under, square);
    assert.deepEqual(await shown(dot, 'clara.r'), [['clara.r_0.txt', '75x50']]);
    assert.deepEqual(await shown(dot, 'clara_r'), [['clara_r_0.txt', '75x75']]);
    // A new picture of hers replaces only her own.
    await saved(under, tall, 1);
    assert.deepEqual(await shown(dot, 'clara.r'), [['clara.r_0.txt', '75x50']]);
    // clara_r deletes her event with its picture: clara.r's is still shown.
    await ask(under, { action: 'deleteItem', author: 'clara_r', item: '1' });
    assert.deepEqual(await shown(dot, 'clara_r'), []);
    assert.deepEqual(await shown(dot, 'clara.r'), [['clara.r_0.txt', '75x50']]);

    // clara_r removed: her events go with their pictures, clara.r's stay.
    await saved(under, square);
    removeUsers(copy, ['clara_r']);
    assert.deepEqual(await shown(dot, 'clara_r'), []);
    assert.deepEqual(await shown(dot, 'clara.r'), [['clara.r_0.txt', '75x50']]);

    // clara_r's login corrected to claraz: her event follows her with its picture, clara.r's stays.
    await saved(under, tall);
    correctLogins(copy, { clara_r: 'claraz' });
    const now = await as('claraz');
    assert.deepEqual(await shown(now, 'claraz'), [['claraz_0.txt', '75x150']]);
    assert.deepEqual(await shown(now, 'clara.r'), [['clara.r_0.txt', '75x50']]);
    assert.deepEqual(php.problems(), []);
}
