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

export function ask(client, form, origin = client.origin) {
    return client.request(server, { form, headers: { Origin: origin } });
}

export async function json(client, form) {
    const answer = await ask(client, form);
    return JSON.parse(answer.text);
}

export async function loggedIn(php, user, password, site = page) {
    const client = new Client(php.origin);
    await client.login(`${site}/index.php`, user, password);
    return client;
}

export async function openMessenger(php) {
    const luis = await loggedIn(php, 'luis', 'lu1s');
    assert.deepEqual(await json(luis, { action: 'saveCFG', is_o: 'Y', txt1: 'Pechado', txt2: '',
                                        txt3: '', delmes: 'N', bdeldate: '01/01/1900' }),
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

export async function messengerPage(t, php, user, password) {
    // The page polls every 3 seconds; the tests move its clock.
    const tab = await openSitePage(t, php.url(`${page}/index.php`), { clock: true });
    await submitLogin(tab, user, password);
    await tab.waitForSelector('#frame');
    return tab;
}

export async function send(tab, text) {
    await tab.fill('.message-input input[type=text]', text);
    await tab.press('.message-input input[type=text]', 'Enter');
}
