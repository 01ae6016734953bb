// What the recorder tests share: a fresh copy of the published recorders, clients logged in
// through the page's login page, the recorder's data folder and shared file, and its server
// scripts asked as the page asks them (uploads as multipart posts with the session's token).
import fs from 'node:fs';
import path from 'node:path';
import { Client, serveSites as serveTypeSites, skipUnless } from './common.mjs';

export const serveSites = (options = {}) => serveTypeSites('gravadora', { at: 'gravadora', ...options });

export const skip = skipUnless('gravadora', 'voces/index.php',
                               'the recorders have not been published (server_gravadora_pages_test)');

export const site = (name = 'voces') => `/gravadora/${name}`;
export const backEnd = (name = 'voces') => `${site(name)}/php/plexonXML.php`;
export const uploader = (name = 'voces') => `${site(name)}/php/plexonWRCTupload.php`;
export const reader = (name = 'voces') => `${site(name)}/php/plexonPublic.php`;

// The first bytes of a WebM file (what Chromium records, also for ".ogg"), then filler.
export const webm = (bytes = 2048) => Buffer.concat([Buffer.from([0x1a, 0x45, 0xdf, 0xa3]), Buffer.alloc(bytes - 4, 7)]);

export async function loggedIn(php, user, password, name = 'voces') {
    const client = new Client(php.origin);
    await client.login(`${site(name)}/php/plexonLogin.php`, user, password);
    const answer = await client.request(`${backEnd(name)}?action=login`);
    client.user = JSON.parse(answer.text);
    client.token = client.user.tok;
    return client;
}

function headersOf(client, { origin = client.origin, token = client.token } = {}) {
    const headers = {};
    if (client.cookies.size) headers.Cookie = client.cookieHeader();
    if (origin) headers.Origin = origin;
    if (token) headers['X-Plexon-Token'] = token;
    return headers;
}

// A form-encoded POST to the back end as the page sends it (origin or token null: not sent).
export async function answer(client, form, { name = 'voces', method, ...options } = {}) {
    const headers = headersOf(client, options);
    delete headers.Cookie;
    const { status, text } = await client.request(backEnd(name), { form, headers, method });
    let json = text;
    try { json = text === '' ? '' : JSON.parse(text); } catch { /* not JSON */ }
    return { status, json };
}

// A multipart POST of a recording: to the pupils' upload script, or with fname/fusu to the back
// end (the teacher's answer). Returns the status and the parsed answer.
export async function upload(client, fields, { name = 'voces', to = uploader(name), bytes = webm(), ...options } = {}) {
    const data = new FormData();
    for (const [key, value] of Object.entries(fields)) data.append(key, value);
    if (bytes) data.append('file', new Blob([bytes], { type: 'video/webm' }), `recording${fields.name || ''}`);
    const answer = await fetch(client.origin + to, { method: 'POST', body: data, headers: headersOf(client, options) });
    const text = await answer.text();
    let json = text;
    try { json = JSON.parse(text); } catch { /* not JSON */ }
    return { status: answer.status, json };
}

export const recording = (word, extra = {}) => ({ name: '.webm', type: 'audio', word, tpid: '', coment: `Sobre ${word}`, ...extra });

export async function jobs(client, name = 'voces', script = reader(name)) {
    const { text } = await client.request(script, { form: { action: 'getJob' } });
    return JSON.parse(text).jobs;
}

// The data folder of a recorder as served: its shared file and its recordings.
export function dataFolder(root, name = 'voces') {
    const work = path.join(root, 'gravadora', name, 'plexonWorkFiles');
    const data = fs.readdirSync(work).find((f) => new RegExp(`^${name}_[0-9a-f]{32}$`).test(f));
    const folder = path.join(work, data);
    const settings = fs.readFileSync(path.join(root, 'gravadora', name, 'php', 'cfgUsu.php'), 'utf8');
    const shared = path.join(root, 'gravadora', name, settings.match(/define\("xmlFile","([^"]+)"\)/)[1]);
    return {
        name: data, folder, shared,
        text: () => (fs.existsSync(shared) ? fs.readFileSync(shared, 'utf8') : ''),
        media: () => fs.readdirSync(folder).filter((f) => /\.(ogg|webm)$/.test(f)).sort(),
        file: (stored) => path.join(root, 'gravadora', name, stored.slice(3)),
    };
}
