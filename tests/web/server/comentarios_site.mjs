// What the comments page's tests share: a fresh copy of its published sites, its page opened and
// logged into as a user would, writing an entry, and its data file.
import fs from 'node:fs';
import path from 'node:path';
import { Client, serveSites as serveTypeSites, skipUnless, openSitePage, submitLogin } from './common.mjs';

// A fresh copy of the published sites (the pages write their data) served by PHP's server.
export const serveSites = () => serveTypeSites('comentarios', { at: 'comentarios' });

export const skip = skipUnless(
    'comentarios', 'debate/index.php',
    'the comments pages have not been published (server_comentarios_pages_test)');

export const page = '/comentarios/debate';

export async function openPage(t, php) {
    const tab = await openSitePage(t, php.url(`${page}/index.php`));
    await tab.waitForSelector('#parent_1');
    return tab;
}

// Logs in through the page's login frame, as a user would.
export async function logIn(tab, user, password) {
    await tab.click('#bedit');
    await submitLogin(tab.frameLocator('#if_login'), user, password);
    await tab.waitForSelector('#plusNew');
}

export async function write(tab, opener, text) {
    await tab.click(opener);
    await tab.click('#modal-content .note-editable');
    await tab.keyboard.type(text);
    await tab.click('#oKB');
    await tab.waitForFunction(() => !document.querySelector('#modal-content.active'));
}

export function entries(client) {
    return client.request(`${page}/php/plexonAjax.php`, { form: { action: 'all' } })
        .then((answer) => JSON.parse(answer.text));
}


// The data file of the comments page `name` in a served copy.
export function dataFile(root, name = 'debate') {
    const work = path.join(root, 'comentarios', name, 'plexonWorkFiles');
    return path.join(work, fs.readdirSync(work).find((entry) => new RegExp(`^${name}_[0-9a-f]{32}$`).test(entry)),
                     `${name}.xml`);
}

// The comments page of class A with thirty more pupils (alu01/clave01 ... alu30/clave30).
export const classPage = '/comentarios/debateClase';

// A client logged in to the comments page at `site`, and its posts to the page's server script.
export async function commenter(php, user, password, site = page) {
    const client = new Client(php.origin);
    await client.login(`${site}/php/plexonLogin.php`, user, password);
    client.post = (form) => client.request(`${site}/php/plexonAjax.php`, { form, headers: { Origin: php.origin } });
    return client;
}

export const entryXml = (id, comment) =>
    `<entrada><id>${id}</id><father>0</father><usr>berto</usr><comment><![CDATA[${comment}]]>` +
    '</comment><dt>1-3-2024 10:00:00</dt></entrada>';
