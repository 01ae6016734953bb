// What the messenger's tests share: a fresh copy of its published sites, its page and server
// script, clients logged in, uploads, and a pupil's page with its clock moved by the tests.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { phpPath } from '../php.mjs';
import { Client, serveSites as serveTypeSites, skipUnless, openSitePage, submitLogin }
    from './common.mjs';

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
