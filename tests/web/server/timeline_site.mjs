// What the timeline's tests share: a fresh copy of its published sites, clients logged in, the
// data folder and the entry form sent as the page sends it.
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { phpPath } from '../php.mjs';
import { Client, serveSites as serveTypeSites, skipUnless } from './common.mjs';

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
