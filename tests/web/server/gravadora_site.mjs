// What the recorder tests share: a fresh copy of the published recorders, clients logged in
// through the page's login page, the recorder's data folder and shared file, and its server
// scripts asked as the page asks them (uploads as multipart posts with the session's token).
import assert from 'node:assert/strict';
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

// Where a private list's entry names a recording: the back end's address of the file.
export const sentAt = 'php/plexonXML.php?file=';

// The data folder of a recorder as served: its shared file, its recordings beside it (media) and
// in its closed folder (closed), and the file a stored path names.
export function dataFolder(root, name = 'voces') {
    const work = path.join(root, 'gravadora', name, 'plexonWorkFiles');
    const data = fs.readdirSync(work).find((f) => new RegExp(`^${name}_[0-9a-f]{32}$`).test(f));
    const folder = path.join(work, data);
    const settings = fs.readFileSync(path.join(root, 'gravadora', name, 'php', 'cfgUsu.php'), 'utf8');
    const shared = path.join(root, 'gravadora', name, settings.match(/define\("xmlFile","([^"]+)"\)/)[1]);
    const recordings = (at) => (fs.existsSync(at) ? fs.readdirSync(at).filter((f) => /\.(ogg|webm)$/.test(f)).sort() : []);
    return {
        name: data, folder, shared,
        text: () => (fs.existsSync(shared) ? fs.readFileSync(shared, 'utf8') : ''),
        media: () => recordings(folder),
        closed: () => recordings(path.join(folder, 'media')),
        file: (stored) => (stored.startsWith(`../${sentAt}`) ? path.join(folder, 'media', stored.slice(3 + sentAt.length))
                                                             : path.join(root, 'gravadora', name, stored.slice(3))),
    };
}

// What a client gets at an address of the site (as the page plays a stored path: without "../").
export async function fetched(client, address, name = 'voces') {
    const answer = await client.start(`${site(name)}/${address}`);
    return { status: answer.status, type: answer.headers.get('content-type'),
             nosniff: answer.headers.get('x-content-type-options'), bytes: Buffer.from(await answer.arrayBuffer()) };
}

// A recording's name as the upload script of an earlier publication made it: the login and the
// time of the upload in Madrid, year, month, day, hours, minutes and seconds without leading zeros.
export function timeStamped(login, at, suffix) {
    const parts = new Intl.DateTimeFormat('en-GB', { timeZone: 'Europe/Madrid', year: 'numeric', month: 'numeric', day: 'numeric',
                                                     hour: 'numeric', minute: 'numeric', second: 'numeric', hourCycle: 'h23' })
        .formatToParts(at);
    const part = (type) => String(Number(parts.find((p) => p.type === type).value));
    return `${login}${['year', 'month', 'day', 'hour', 'minute', 'second'].map(part).join('')}${suffix}`;
}

// A recording of its own: the first bytes of a WebM file and a text no other recording holds.
export const marked = (text) => Buffer.concat([webm(4), Buffer.from(text), Buffer.alloc(2048, 5)]);

// On a recorder whose list shows each pupil her own (privado), on the server php runs on: Ana
// records and the teacher answers her; berto, a pupil too, and a visitor try every address they
// can build or are told of her recording and the answer, and get none of it: the old names of the
// login and the time over the whole minute of the upload, beside the store, in its closed folder
// and through the back end, the folders' listings, the name of his own recording with hers in it,
// and the real names (sent only through the back end, and refused by their address by a server
// that reads the sites' rules: `closedByAddress`). Ana and the teachers get both through the back
// end, as what they are.
export async function privateRecordingsStayHers(php, root, { closedByAddress }) {
    const name = 'privado';
    const data = dataFolder(root, name);
    const [ana, berto, luis, marta] = await Promise.all([['Ana', 'an4pass'], ['berto', 'b3rto'], ['luis', 'lu1s'],
                                                         ['marta', 'm4rta']].map(([u, p]) => loggedIn(php, u, p, name)));
    const from = new Date();
    const voice = marked('Ana-private-voice');
    const reply = marked('luis-private-answer');
    assert.deepEqual((await upload(ana, recording('Miña voz'), { name, bytes: voice })).json, { status: 'Ok' });
    const [mine] = await jobs(ana, name, backEnd(name));
    assert.equal((await upload(luis, { name: '.ogg', type: 'audio', fname: mine.name, fusu: 'Ana' },
                               { name, to: backEnd(name), bytes: reply })).json.answered, 1);
    assert.deepEqual((await upload(berto, recording('A de Berto'), { name })).json, { status: 'Ok' });
    const to = new Date();
    const [hers] = await jobs(ana, name, backEnd(name));
    const [his] = await jobs(berto, name, backEnd(name));
    assert.match(hers.name, new RegExp(`^\\.\\./${sentAt.replace(/[.?]/g, '\\$&')}Ana_[0-9a-f]{32}\\.webm$`));
    assert.match(hers.tea_name, new RegExp(`^\\.\\./${sentAt.replace(/[.?]/g, '\\$&')}c_luis_[0-9a-f]{32}\\.ogg$`));
    assert.equal(his.u, 'berto');
    const voiceFile = hers.name.split('=').pop();
    const replyFile = hers.tea_name.split('=').pop();
    // Stored in the closed folder only, and the store names no folder.
    assert.deepEqual(data.closed(), [voiceFile, replyFile, his.name.split('=').pop()].sort());
    assert.deepEqual(data.media(), []);
    assert.ok(!data.text().includes(data.name));
    assert.deepEqual(fs.readFileSync(data.file(hers.name)), voice);

    // Ana and both teachers play them as the page does.
    for (const [reader, address, bytes, type] of [[ana, hers.name, voice, 'video/webm'], [luis, hers.name, voice, 'video/webm'],
                                                  [marta, hers.name, voice, 'video/webm'], [ana, hers.tea_name, reply, 'audio/ogg'],
                                                  [luis, hers.tea_name, reply, 'audio/ogg']]) {
        const got = await fetched(reader, address.slice(3), name);
        assert.deepEqual([got.status, got.type, got.nosniff], [200, type, 'nosniff'], `${reader.user.usu} ${address}`);
        assert.deepEqual(got.bytes, bytes);
    }

    // Every address berto and a visitor can build or are told: none gives a byte or a name of hers.
    const work = `plexonWorkFiles/${data.name}`;
    const places = (file) => [`${work}/${file}`, `${work}/media/${file}`, `${sentAt}${file}`];
    const own = his.name.split('=').pop();
    const tried = [`${work}/`, `${work}/media/`, `${work}/media`, `${sentAt}../${path.basename(data.shared)}`,
                   ...places(own.replace(/^berto/, 'Ana')), ...places(own.replace(/^berto/, 'c_luis').replace(/\.webm$/, '.ogg'))];
    const minute = Math.floor(from.getTime() / 60000) * 60000;
    for (let at = minute; at < Math.max(to.getTime(), minute + 60000); at += 1000)
        for (const file of [timeStamped('Ana', new Date(at), '.webm'), timeStamped('c_luis', new Date(at), '.ogg')])
            tried.push(...places(file));
    assert.ok(tried.length > 360, `${tried.length} addresses`);
    const visitor = new Client(php.origin);
    const secrets = [voice.subarray(4, 21), reply.subarray(4, 23)];
    const nothingOfHers = (got, address, names = [voiceFile, replyFile]) => {
        for (const secret of [...secrets, ...names]) assert.ok(!got.bytes.includes(secret), `${address}: ${got.status}`);
    };
    for (const client of [berto, visitor])
        for (let k = 0; k < tried.length; k += 16)
            await Promise.all(tried.slice(k, k + 16).map(async (address) => {
                const got = await fetched(client, address, name);
                nothingOfHers(got, address);
                if (client === berto && address.startsWith(sentAt)) assert.equal(got.status, 403, address);
            }));
    // Her real names, which nothing tells him: refused by the back end, beside the store there is
    // nothing, and the closed folder is refused by a server that reads the rules.
    for (const file of [voiceFile, replyFile]) {
        for (const client of [berto, visitor]) {
            const sent = await fetched(client, `${sentAt}${file}`, name);
            nothingOfHers(sent, file, []);
            if (client === berto) assert.equal(sent.status, 403, file);
            nothingOfHers(await fetched(client, `${work}/${file}`, name), file, []);
        }
        if (closedByAddress)
            for (const client of [berto, ana, visitor])
                assert.equal((await fetched(client, `${work}/media/${file}`, name)).status, 403, file);
    }
    assert.deepEqual(php.problems(), []);
}
