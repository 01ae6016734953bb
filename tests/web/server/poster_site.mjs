// What the poster's show page and class desktop tests share: the published posters served afresh,
// a logged-in client per user, and changes and uploads as the board page sends them.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { phpPath } from '../php.mjs';
import { Client, clickAtItsPlace, openSitePage, serveSites as serveTypeSites, skipUnless, submitLogin } from './common.mjs';

export const serveSites = () => serveTypeSites('poster', { at: 'poster' });
export const skipWithout = (site) => skipUnless('poster', `${site}/php/openPoster.php`,
                                                'the poster has not been published (server_poster_pages_test)');
export const php = (site, script) => `/poster/${site}/php/${script}`;
// The folder of a poster's boards in its site folder: the poster's name and a random part.
export const boardsName = (siteFolder) => (fs.readdirSync(path.join(siteFolder, 'plexonWorkFiles'))
    .find((entry) => entry.startsWith(`${path.basename(siteFolder)}_`) && /_[0-9a-f]{32}$/.test(entry)));
export const dataName = (root, site) => boardsName(path.join(root, 'poster', site));
export const work = (root, site) => path.join(root, 'poster', site, 'plexonWorkFiles', dataName(root, site));

export async function loggedIn(server, site, user, password) {
    const client = new Client(server.origin);
    await client.login(php(site, 'plexonPosterXML.php?typeFunc=giveMeDate'), user, password);
    return client;
}

// A change as the board page sends it: a POST naming this site as its origin.
export async function change(client, site, script, form) {
    const answer = await client.request(php(site, script), { form, headers: { Origin: client.origin } });
    return answer.text.startsWith('{') ? JSON.parse(answer.text) : null;
}

export async function read(client, site, script, query) {
    const answer = await client.request(`${php(site, script)}?${new URLSearchParams(query)}`);
    return answer.text ? JSON.parse(answer.text) : null;
}

// An upload as the board page sends it: multipart, the action in the query, the session's token.
export async function upload(client, site, query, fields, file) {
    const data = new FormData();
    data.append('slogin_token', JSON.parse((await client.request(php(site, 'plexonAjaxLogin.php?action=login'))).text).tok);
    for (const [key, value] of Object.entries(fields)) data.append(key, value);
    if (file) data.append(file.field, new Blob([file.bytes], { type: file.type }), file.name);
    const answer = await fetch(`${client.origin}${php(site, 'plexonPosterBack.php')}?${new URLSearchParams(query)}`, {
        method: 'POST', body: data, redirect: 'manual', headers: { Cookie: client.cookieHeader() } });
    const text = await answer.text();
    return text.startsWith('{') ? JSON.parse(text) : text;
}

// The id of the newest object of a board (the uploads answer none).
export async function newestId(client, site, folderG) {
    const list = await read(client, site, 'giveXMLBack.php', { typeObj: 'list', folderG });
    return list.listId.split('|').filter(Boolean).pop();
}

// A picture made by PHP's GD, as a file's bytes.
export async function picture(width, height, format = 'png') {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-poster-')), `p.${format}`);
    await promisify(execFile)(phpPath, ['-r', `$i = imagecreatetruecolor(${width}, ${height}); ` +
        `imagefill($i, 0, 0, imagecolorallocate($i, 40, 120, 200)); image${format}($i, ${JSON.stringify(file)});`]);
    return fs.readFileSync(file);
}

// Runs PHP code in `folder` and returns what it printed.
export async function runPhp(folder, code) {
    const { stdout } = await promisify(execFile)(phpPath, ['-r', code], { cwd: folder });
    return stdout;
}

// The board page of `user` on `site`, reached as a pupil does: the opener with the board's id,
// the users site's login form (in a browser of its own with contextOptions, to be ended).
export async function boardPage(t, server, site, num, user, password, { clock = false, ...contextOptions } = {}) {
    const page = await openSitePage(t, server.url(`poster/${site}/php/openPoster.php?num=${num}`), { clock, ...contextOptions });
    await submitLogin(page, user, password);
    await page.waitForURL(/introDatos\.php/);
    await page.waitForFunction(() => typeof crearNuevoCanvas === 'function' && folderGroup !== '' && aObjects.length > 0);
    return page;
}

// The folder list of a site: each entry's id, board folder, login and title.
export function folderEntries(root, site) {
    const list = fs.readFileSync(path.join(work(root, site), 'foldersWork.xml'), 'utf8');
    return [...list.matchAll(/<id>(\d+)<\/id>\s*<title>([^<]*)<\/title>\s*<thumb>([^<]*)<\/thumb>\s*<folderName>([^<]*)<\/folderName>\s*<folderUsu>([^<]*)<\/folderUsu>/g)]
        .map(([, id, title, thumb, name, user]) => ({ id, title: xmlText(title), thumb, board: name.split('/').pop(), user }));
}

const xmlText = (v) => v.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, '&');

// The stored objects of a board (the background first), each as its fields.
export function boardObjects(root, site, board) {
    return [...fs.readFileSync(path.join(work(root, site), board, 'objects.xml'), 'utf8').matchAll(/<obj>([\s\S]*?)<\/obj>/g)]
        .map(([, body]) => Object.fromEntries([...body.matchAll(/<(\w+)>([^<]*)<\/\1>/g)].map(([, k, v]) => [k, xmlText(v)])));
}

// Waits for the board's dialog to have faded in (its button `button` there).
export const dialogShown = (page, button = 'b_oklib') => page.waitForFunction((id) => {
    const b = document.getElementById(id);
    return b && getComputedStyle(b.closest('.jsPanel')).opacity === '1';
}, button);

// Waits for the dialog and its backdrop to have faded out.
export const dialogGone = (page) => page.waitForFunction(() => !document.querySelector('.jsPanel, .jsPanel-modal-backdrop'));

// Presses the dialog's OK once it is enabled, and waits for the answer of the page's request
// to `script` (the dialog then closes, or stays open on a refusal).
export async function pressOk(page, script) {
    await dialogShown(page);
    await page.waitForFunction(() => !document.getElementById('b_oklib').classList.contains('disabled'));
    const answer = page.waitForResponse((r) => r.url().includes(script) && r.request().method() === 'POST');
    await clickAtItsPlace(page, '#b_oklib');
    return answer;
}

// A drag with the mouse from the middle of `selector`, which must be hit there, by (dx, dy).
export async function dragBy(page, selector, dx, dy) {
    const at = await page.$eval(selector, (e) => {
        const r = e.getBoundingClientRect();
        const x = r.left + r.width / 2, y = r.top + r.height / 2, h = document.elementFromPoint(x, y);
        return { x, y, hit: h === e || e.contains(h) };
    });
    assert.ok(at.hit, `${selector} is covered`);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    for (let step = 1; step <= 5; step++) await page.mouse.move(at.x + dx * step / 5, at.y + dy * step / 5);
    await page.mouse.up();
}

// Runs act and waits for the answer of the page's request to `script`.
export async function answered(page, script, act) {
    const answer = page.waitForResponse((r) => r.url().includes(script));
    await act();
    return answer;
}

// The server's clock moved back by `seconds`, in its own notation "d-m-Y H:i:s".
export function earlier(servDate, seconds) {
    const [d, m, y, hh, mm, ss] = servDate.split(/[- :]/).map(Number);
    const at = new Date(Date.UTC(y, m - 1, d, hh, mm, ss) - seconds * 1000);
    const two = (n) => String(n).padStart(2, '0');
    return `${two(at.getUTCDate())}-${two(at.getUTCMonth() + 1)}-${at.getUTCFullYear()} ${two(at.getUTCHours())}:${two(at.getUTCMinutes())}:${two(at.getUTCSeconds())}`;
}

// Resolves once the media element `selector` plays (muted, as a page may start it by itself).
export const plays = (page, selector) => page.$eval(selector, (media) => new Promise((resolve, reject) => {
    media.muted = true;
    media.addEventListener('timeupdate', () => { if (media.currentTime > 0) resolve(media.currentSrc); });
    media.addEventListener('error', () => reject(new Error(`${media.currentSrc}: ${media.error && media.error.message}`)));
    media.play().catch(reject);
}));
