// What the class desktop's HTTP and browser tests share: the published desktops served afresh,
// a logged-in client per user and the desktop's server script.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { phpPath } from '../php.mjs';
import { frameWhere } from '../harness.mjs';
import { Client, serveSites as serveTypeSites, skipUnless, pageToken, openSitePage, submitLogin } from './common.mjs';

export const serveSites = (options = {}) => serveTypeSites('desktop', { at: 'desktop', ...options });

export const skip = skipUnless('desktop', 'escritorio/index.php',
                               'the desktop has not been published (desktop_desktop_pages_test)');

export const desk = '/desktop/escritorio';
export const other = '/desktop/outro';

// The desktop with the messenger and the whiteboard, published on its own.
export const serveMwSites = () => serveTypeSites('desktop_mw', { at: 'desktop' });
export const skipMw = skipUnless('desktop_mw', 'mw/index.php',
                                 'the desktop has not been published (desktop_desktop_mw_pages_test)');
export const mwSite = '/desktop/mw';
// The bar's buttons and the user's name fade and slide in; their colours and places are read once
// they stand still (half faded, the name fails the contrast).
export const barStill = (page) => page.waitForFunction(() => !$('#bottomBar, .but, #nav *').is(':animated'));

// A served desktop's folder, and a name as the desktop's key file scrambles it into the database.
export const siteFolder = (root, site = 'escritorio') => path.join(root, 'desktop', site);
export const scrambled = (root, name, site = 'escritorio') =>
    String(execFileSync(phpPath, ['-r', `require 'php/paraUsu.php'; echo encod(${JSON.stringify(name)}, keynum);`],
                        { cwd: siteFolder(root, site) }));

// The database of a served desktop (made by its first request).
export function database(root, site = 'escritorio') {
    const folder = path.join(root, 'desktop', site);
    const data = fs.readdirSync(folder).find((name) => /^db_[0-9a-f]{32}$/.test(name));
    return path.join(folder, data, 'aula.db');
}

// Logs in through the desktop's login form; the client then holds the session and the page's
// token (client.token), read from the desktop page.
export async function loggedIn(php, user, password, site = desk) {
    const client = new Client(php.origin);
    client.sent = await client.login(`${site}/aula/aula_val.php`, user, password);
    const home = await client.request(`${site}/index.php`);
    client.home = home.text;
    client.token = home.text.includes('bottomBar') ? pageToken(home.text) : '';
    return client;
}

// The desktop in a browser, logged in: resolves once the bar shows the user's name. before(page)
// runs on the opened page before the login (a clock to set, requests to watch).
export async function desktopOf(t, php, user, password, { site = desk, clock = false, before } = {}) {
    const page = await openSitePage(t, php.url(`${site}/index.php`), { clock });
    if (before) await before(page);
    await submitLogin(page, user, password);
    await page.waitForSelector('#bottomBar');
    await page.waitForFunction(() => document.getElementById('usuIdName').textContent !== 'Nome');
    return page;
}

// A picture of the page as the user sees it, when the run asks for pictures (PLEXON_SCREENSHOTS).
export async function screenshot(page, name) {
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: path.join(process.env.PLEXON_SCREENSHOTS, `desktop-${name}.png`) });
}

// Whether a click at the element's centre reaches it, in the page or frame given.
const reached = (where, selector) => where.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return r.width > 0 && r.height > 0 && (at === e || e.contains(at));
});
export async function press(where, selector) {
    const hit = await reached(where, selector);
    if (!hit && process.env.PLEXON_SCREENSHOTS)
        await (where.page ? where.page() : where).screenshot({ path: `${process.env.PLEXON_SCREENSHOTS}/desktop-missed.png` });
    assert.ok(hit, `${selector} is reached at its place`);
    await where.click(selector);
}

// Opens the bar and the notes window; the calendar's frame once it shows the day.
export async function notesOf(page) {
    await page.click('#iniBut');
    await page.waitForFunction(() => !$('.but, #bottomBar').is(':animated') && $('#noteBut').is(':visible'));
    await press(page, '#noteBut');
    await page.waitForSelector('#if_notes');
    const frame = page.frameLocator('#if_notes');
    await frame.locator('#headerDayDate').waitFor();
    const notes = await frameWhere(page, (url) => url.includes('plexonNotes.php'));
    await notes.waitForFunction(() => $('#addNote').is(':visible'));
    return notes;
}

// Writes at file a ZIP of each folder under its own name and of entries [name, content, mode]
// as given (names and modes unchecked, as a hostile archive has them); returns file.
export function writeZip(file, { folders = [], entries = [] } = {}) {
    const script = 'import sys, json, zipfile, os\n' +
        'out, entries, folders = sys.argv[1], json.loads(sys.argv[2]), json.loads(sys.argv[3])\n' +
        'with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:\n' +
        '    for folder in folders:\n' +
        '        base = os.path.dirname(folder)\n' +
        '        for top, dirs, files in os.walk(folder):\n' +
        '            for f in files:\n' +
        '                p = os.path.join(top, f)\n' +
        '                z.write(p, os.path.relpath(p, base))\n' +
        '    for name, content, mode in entries:\n' +
        '        info = zipfile.ZipInfo(name)\n' +
        '        info.create_system = 3\n' +
        '        info.external_attr = mode << 16\n' +
        '        z.writestr(info, content)\n';
    execFileSync('python3', ['-c', script, file, JSON.stringify(entries), JSON.stringify(folders)]);
    return file;
}

// A multipart upload to the desktop's library script as its settings window sends it: status and body.
export async function libraryUpload(client, action, field, name, bytes, type = 'application/octet-stream', { token = client.token } = {}) {
    const body = new FormData();
    body.append(field, new Blob([bytes], { type }), name);
    const headers = { Cookie: client.cookieHeader() };
    if (token) headers['X-Plexon-Token'] = token;
    const answer = await fetch(`${client.origin}${desk}/php/plexonLibraryXML.php?action=${action}`, { method: 'POST', body, headers });
    return { status: answer.status, text: await answer.text() };
}

// A request to the server script with the page's token, as the desktop script sends it; the
// answer parsed, or null for an empty body.
export async function act(client, form, { site = desk, token = client.token, origin } = {}) {
    const headers = {};
    if (token) headers['X-Plexon-Token'] = token;
    if (origin) headers.Origin = origin;
    const answer = await client.request(`${site}/php/plexonXML.php`, { form, headers });
    return answer.text === '' ? null : JSON.parse(answer.text);
}

// The rows of a query of the served desktop's database, scrambled values decoded with its key
// (the PHP key file of the site).
// The rows of a query on the tables that keep their values in the clear (the library's, the
// links'): decoding them as rows() does could, under some keys, turn a plain name into another
// valid text.
export function plainRows(root, sql, site = 'escritorio') {
    const folder = path.join(root, 'desktop', site);
    const code = `require 'php/paraUsu.php'; $d = new PDO('sqlite:' . dbFolder . '/' . uName . '.db'); ` +
        `echo json_encode($d->query(${JSON.stringify(sql)})->fetchAll(PDO::FETCH_NUM));`;
    return JSON.parse(String(execFileSync(phpPath, ['-r', code], { cwd: folder })));
}

// Adds accounts of the type `type` ("alu" a pupil, "profe" a teacher) to the served desktop's
// database until it holds `count` of that kind (pupils: every account but the teachers' and the
// coordinator's), as its administration would have added them.
export function fillAccounts(root, type, count, site = 'escritorio') {
    const folder = path.join(root, 'desktop', site);
    const kind = type === 'profe' ? 'usertype = ?' : 'usertype NOT IN (?, ?)';
    const code = `require 'php/paraUsu.php'; $d = new PDO('sqlite:' . dbFolder . '/' . uName . '.db'); ` +
        `$count = $d->prepare('SELECT COUNT(*) FROM users WHERE ${kind}'); ` +
        `$count->execute(${type === 'profe' ? "[encod('profe', keynum)]" : "[encod('profe', keynum), encod('admin', keynum)]"}); ` +
        `$add = $d->prepare('INSERT INTO users (username,password,fullsusername,cur,gru,usertype) VALUES (?,?,?,?,?,?)'); ` +
        `$d->beginTransaction(); for ($n = (int) $count->fetchColumn(); $n < ${count}; ++$n) ` +
        `$add->execute([encod("${type}$n", keynum), '-', encod("${type} $n", keynum), encod('1A', keynum), encod('G1', keynum), encod('${type}', keynum)]); ` +
        `$d->commit();`;
    execFileSync(phpPath, ['-r', code], { cwd: folder });
}

export function rows(root, sql, site = 'escritorio') {
    const folder = path.join(root, 'desktop', site);
    const code = `require 'php/paraUsu.php'; $d = new PDO('sqlite:' . dbFolder . '/' . uName . '.db'); ` +
        `$out = []; foreach ($d->query(${JSON.stringify(sql)})->fetchAll(PDO::FETCH_NUM) as $r) ` +
        `$out[] = array_map(function ($v) { if (!is_string($v)) return $v; $p = decod($v, keynum); ` +
        `return mb_check_encoding($p, 'UTF-8') && $p !== '' ? $p : $v; }, $r); echo json_encode($out);`;
    return JSON.parse(String(execFileSync(phpPath, ['-r', code], { cwd: folder })));
}
