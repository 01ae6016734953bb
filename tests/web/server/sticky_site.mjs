// What the sticky-notes tests share: a fresh copy of the published walls, clients logged in
// through the wall's login page, the wall's data folder and its server scripts asked as the
// page asks them.
import fs from 'node:fs';
import path from 'node:path';
import { Client, clickAtItsPlace, openSitePage, serveSites as serveTypeSites, skipUnless } from './common.mjs';
import { unfold, fold, logIn } from './wall_bar.mjs';

export const serveSites = (options = {}) => serveTypeSites('sticky', { at: 'sticky', ...options });

export const skip = skipUnless('sticky', 'muro/index.php',
                               'the walls have not been published (server_sticky_pages_test)');

export const site = (name = 'muro') => `/sticky/${name}`;
export const backEnd = (name = 'muro') => `${site(name)}/php/plexonXML.php`;
export const reader = (name = 'muro') => `${site(name)}/php/plexonPublic.php`;

// A client logged in on the wall `name`, with the session's token from the login answer.
export async function loggedIn(php, user, password, name = 'muro') {
    const client = new Client(php.origin);
    await client.login(`${site(name)}/php/plexonLogin.php`, user, password);
    const answer = await client.request(`${backEnd(name)}?action=login`);
    client.user = JSON.parse(answer.text);
    client.token = client.user.tok;
    return client;
}

// A POST to the back end as the page sends it: its origin and the session's token.
export function ask(client, form, { name = 'muro', origin = client.origin, token = client.token } = {}) {
    const headers = {};
    if (origin) headers.Origin = origin;
    if (token) headers['X-Plexon-Token'] = token;
    return client.request(backEnd(name), { form, headers });
}

export async function answer(client, form, options) {
    const { text } = await ask(client, form, options);
    return text === '' ? '' : JSON.parse(text);
}

export const note = (tit, extra = {}) => ({ action: 'new', tit, des: `Sobre ${tit}`, cBack: '#00ff00',
                                            cBorder: '#0000ff', type: '0', nameUser: '', ...extra });

// The wall as anybody reads it through the public reader.
export async function wall(client, name = 'muro') {
    const { text } = await client.request(reader(name), { form: { action: 'getJob' } });
    return JSON.parse(text);
}

// The data folder of a wall as served: its folder and the users' files in it.
export function dataFolder(root, name = 'muro') {
    const work = path.join(root, 'sticky', name, 'plexonWorkFiles');
    const data = fs.readdirSync(work).find((f) => new RegExp(`^${name}_[0-9a-f]{32}$`).test(f));
    const folder = path.join(work, data);
    return {
        name: data, folder,
        files: () => fs.readdirSync(folder).filter((f) => f.endsWith('.xml')).sort(),
        text: (user) => fs.readFileSync(path.join(folder, `${user}.xml`), 'utf8'),
        address: (file) => `${site(name)}/plexonWorkFiles/${data}/${file}`,
    };
}

// The wall page in Chromium, as a pupil works it (its bar: wall_bar.mjs), and the new-note dialog.
export { unfold, fold, logIn };

export async function wallPage(t, php, name, user, password, clock = false) {
    const page = await openSitePage(t, php.url(`${site(name)}/index.php`), { clock });
    await page.waitForFunction(() => typeof createBar === 'function' && document.getElementById('startBut'));
    if (user) await logIn(page, user, password, clock);
    return page;
}

export async function openNewNote(page) {
    await unfold(page);
    await clickAtItsPlace(page, '#editBut');
    await page.waitForSelector('#modal-content.active #titulo');
    await page.waitForFunction(() => !document.getElementById('plxNB'));
}

export async function addNote(page, { title, description = '', back, border }, opened = false) {
    if (!opened) await openNewNote(page);
    await page.fill('#titulo', title);
    await page.fill('#descricion', description);
    if (back) await page.fill('#back_color', back);
    if (border) await page.fill('#border_color', border);
    await clickAtItsPlace(page, '#oKBut');
}
