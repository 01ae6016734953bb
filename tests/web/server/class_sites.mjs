// What a pupil or teacher does on the class's sites that carry a copy of its users site (the
// file exchange at /troca, the package at /paquete, the comments at /debate, the wall at /mural), as
// the users copies' tests drive them.
import assert from 'node:assert/strict';
import path from 'node:path';
import { Client, isLoginForm, pageToken } from './common.mjs';

// Where the user gets in with the password, by page: true where a page of it answers, not the
// login form.
export async function logsInAt(php, pages, user, password) {
    const found = {};
    for (const page of pages) {
        const answer = await new Client(php.origin).login(page, user, password);
        found[page] = answer.status < 400 && !isLoginForm(answer.text);
    }
    return found;
}

// A user of the file exchange, logged in through its page, with the token the page hands its
// script and his personal folder made (the page's first call).
export async function onExchange(php, user, password) {
    const client = new Client(php.origin);
    await client.login('/troca/index.php', user, password);
    client.token = pageToken((await client.request('/troca/index.php')).text);
    const id = await client.request('/troca/php/plexonFileManager.php',
                                    { form: { action: 'getIdUser' }, headers: { 'X-Plexon-Token': client.token } });
    assert.equal(id.status, 200, id.text);
    return client;
}

export async function upload(client, name, text, fType) {
    const data = new FormData();
    data.append('myfile[]', new Blob([text]), name);
    const answer = await fetch(`${client.origin}/troca/php/upload.php?fType=${fType}&fol=`, {
        method: 'POST', body: data, headers: { Cookie: client.cookieHeader(), 'X-Plexon-Token': client.token } });
    assert.equal(answer.status, 200, await answer.text());
}

// A pupil's result in the package (or the one a web space tracks, its page at page): one visit of
// its first activity, or the `visits` given, each the runs of one visit ({ ind, hinicio, intentos,
// estado, hfin, puntos }), kept as jobs 1, 2...
const firstRun = { ind: '0', hinicio: '10:00:00 h', intentos: '1', estado: 'ok', hfin: '10:01:00 h', puntos: '1' };
export async function saveResult(php, user, password, page = '/paquete/index.php', visits = [[firstRun]]) {
    const client = new Client(php.origin);
    assert.equal(isLoginForm((await client.login(page, user, password)).text), false, user);
    for (const [k, runs] of visits.entries()) {
        const form = { action: 'new', idNum: String(k + 1), ...Object.fromEntries(runs.flatMap((run, n) =>
            Object.entries(run).map(([key, value]) => [`taboaIntentos[${n}][${key}]`, String(value)]))) };
        const answer = await client.request(`${path.posix.dirname(page)}/php/plexonXML.php`, { form, headers: { Origin: php.origin } });
        assert.equal(answer.status, 200, `${user}'s visit ${k + 1}: ${answer.text}`);
    }
    return client;
}

// What the package (or the web space at page) tells the client's user of her own results.
export const personalInfo = async (client, page = '/paquete/index.php') => JSON.parse((await client.request(
    `${path.posix.dirname(page)}/php/plexonXML.php`, {
        form: { action: 'getPersonalInfo', size: '1' }, headers: { Origin: client.origin } })).text).state;

// The files the file exchange shows the client's user, as its tree lists them: those of her
// personal folder and the shared ones.
export async function exchangeFiles(client) {
    const ask = (form, script = 'plexonFileManager.php') =>
        client.request(`/troca/php/${script}`, { form, headers: { 'X-Plexon-Token': client.token } });
    const { roots } = JSON.parse((await ask({ action: 'getIdUser' })).text);
    const listed = async (dir) => ((await ask({ dir: escape(dir) }, 'jqueryFileTree.php')).text.match(/>[^<>]+\.txt</g) || [])
        .map((name) => name.slice(1, -1)).sort();
    return { own: await listed(roots['1']), shared: await listed(roots['0']) };
}

// A user of the wall, logged in as its page does, with the token its script sends.
export async function onWall(php, user, password) {
    const client = new Client(php.origin);
    await client.login('/mural/php/plexonLogin.php', user, password);
    client.token = JSON.parse((await client.request('/mural/php/plexonXML.php?action=login')).text).tok;
    return client;
}
export const onTheWall = (client, form) => client.request('/mural/php/plexonXML.php', {
    form, headers: { Origin: client.origin, 'X-Plexon-Token': client.token } });
// A comment written by a user of the comments page, logged in as its page does.
export async function comment(php, user, password, text) {
    const client = new Client(php.origin);
    await client.login('/debate/php/plexonLogin.php', user, password);
    const id = await client.request('/debate/php/plexonAjax.php', {
        form: { action: 'saveComment', parent: '0', comment: text }, headers: { Origin: php.origin } });
    assert.match(id.text, /^\d+$/);
}
// The comments as a visitor reads them, logged in nowhere.
export const commentsRead = async (php) => JSON.parse((await new Client(php.origin).request('/debate/php/plexonAjax.php', {
    form: { action: 'all' } })).text).map((entry) => `${entry.usr}: ${entry.comment}`);
// A user of the messenger, logged in through its page.
export async function onMessenger(php, user, password) {
    const client = new Client(php.origin);
    assert.equal(isLoginForm((await client.login('/mensaxes/index.php', user, password)).text), false);
    return client;
}
export const messenger = async (client, form) => JSON.parse((await client.request('/mensaxes/php/plexonMessenger.php', {
    form, headers: { Origin: client.origin } })).text);
// A user of the timeline, logged in through its entry page (its page asks visitors for none).
export async function onTimeline(php, user, password) {
    const client = new Client(php.origin);
    await client.login('/timeline/historia/php/introDatos.php', user, password);
    return client;
}
