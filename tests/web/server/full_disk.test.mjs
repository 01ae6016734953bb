// The class's sites (usuarios_copies_pages_test) on a small file system of their own that the
// pupils fill: every store's write then fails, and each answer says so (507, {"refused":"disk"},
// or the store's own refusal naming the disk), never "stored"; once the space is freed every file
// stored before is there byte for byte, no file is cut, empty or left beside a store, nothing
// refused is shown, and the stores take writes again.
//
// The file system is a tmpfs mounted for this test alone: the file runs itself again inside a
// mount namespace of its own (`unshare --mount` as root; as any other user inside a user
// namespace, `unshare --user --map-root-user --mount`, and then as the user again, so that the
// servers run as they would), with the sites' folder on the tmpfs and the sessions and PHP's
// uploads outside it. Where neither can be made (no unshare, or a system that refuses the
// namespaces) the test is skipped with code 77 and says why.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { nginxMissing } from '../nginx.mjs';
import { Client, isLoginForm, languageText, loginClock, onApache, pageToken, serveSites, skipUnless, webServer } from './common.mjs';
import { loggedIn as onRecorder, recording, upload as uploadRecording } from './gravadora_site.mjs';
import { loggedIn as onForm, store as formStore } from './formulario_site.mjs';
import { picture, saveItem } from './timeline_site.mjs';
import * as poster from './poster_site.mjs';
import { writeZip } from './desktop_site.mjs';
import { commentsRead, exchangeFiles, messenger, onExchange, onMessenger, onTheWall, onTimeline, onWall,
         personalInfo } from './class_sites.mjs';

const mounted = process.env.PLEXON_SMALL_DISK;

// The command that runs `command` with a tmpfs of `size` mounted at `folder`, for this user.
function insideSmallDisk(folder, size, command) {
    const mount = `mount -t tmpfs -o size=${size},mode=1777 tmpfs "$0" && exec "$@"`;
    if (process.getuid() === 0)
        return ['unshare', ['--mount', '--propagation', 'private', 'sh', '-c', mount, folder, ...command]];
    return ['unshare', ['--user', '--map-root-user', '--mount', 'sh', '-c', mount, folder, 'unshare', '--user',
                        `--map-user=${process.getuid()}`, `--map-group=${process.getgid()}`, ...command]];
}

if (!mounted) {
    const skip = skipUnless('usuarios_copies', 'escritorio/index.php',
                            'the class has not been published (server_usuarios_copies_pages_test)');
    if (skip) {
        console.log(`SKIPPED: ${skip}`);
        process.exit(77);
    }
    const folder = fs.mkdtempSync(path.join(process.env.TMPDIR, 'disk-'));
    const [probe, probeArgs] = insideSmallDisk(folder, '1m', ['true']);
    const tried = spawnSync(probe, probeArgs, { encoding: 'utf8' });
    if (tried.error || tried.status !== 0) {
        console.log(`SKIPPED: no small file system can be mounted for this test (${probe} ${probeArgs.slice(0, 4).join(' ')}: ` +
                    `${tried.error ? tried.error.message : tried.stderr.trim() || `exit ${tried.status}`})`);
        process.exit(77);
    }
    const [command, args] = insideSmallDisk(folder, '96m', [process.execPath, ...process.execArgv, process.argv[1]]);
    const child = spawn(command, args, { stdio: 'inherit', env: { ...process.env, PLEXON_SMALL_DISK: folder } });
    process.exit(await new Promise((resolve) => child.on('exit', (code, signal) => resolve(signal ? 1 : code))));
}

// The file system filled to its last byte (but for `leave` bytes): a file that grows until the
// disk refuses. Removing it frees the space.
function fillDisk(folder, leave = 0) {
    const filler = path.join(folder, 'filler');
    const handle = fs.openSync(filler, 'w');
    const chunk = Buffer.alloc(1 << 20, 1);
    for (let size = chunk.length; size >= 1;) {
        try {
            fs.writeSync(handle, chunk, 0, size);
        } catch (error) {
            if (error.code !== 'ENOSPC') throw error;
            size = Math.floor(size / 2);
        }
    }
    if (leave) fs.ftruncateSync(handle, fs.fstatSync(handle).size - leave);
    fs.closeSync(handle);
    return () => fs.rmSync(filler);
}

// Every file below `folder` with its bytes.
function snapshot(folder) {
    const files = {};
    for (const file of fs.readdirSync(folder, { recursive: true }))
        if (fs.statSync(path.join(folder, file)).isFile()) files[file] = fs.readFileSync(path.join(folder, file));
    return files;
}

const disk = { refused: 'disk' };
const json = (text) => { try { return JSON.parse(text); } catch { return text; } };

// A pupil's run of the package at `page` (or the web space's): its answer.
async function run(client, page, attempts = '1') {
    const form = { action: 'new', idNum: '1', taboaIntentos: JSON.stringify([
        { ind: '0', hinicio: '10:00:00 h', intentos: attempts, estado: 'ok', hfin: '10:01:00 h', puntos: '1' }]) };
    const answer = await client.request(`${path.posix.dirname(page)}/php/plexonXML.php`, { form, headers: { Origin: client.origin } });
    return { status: answer.status, json: json(answer.text) };
}

async function exchangeUpload(client, name, text, at = '/troca') {
    const data = new FormData();
    data.append('myfile[]', new Blob([text]), name);
    const answer = await fetch(`${client.origin}${at}/php/upload.php?fType=1&fol=`, {
        method: 'POST', body: data, headers: { Cookie: client.cookieHeader(), 'X-Plexon-Token': client.token } });
    return { status: answer.status, json: json(await answer.text()) };
}

async function messengerUpload(client, bytes, type, name) {
    const data = new FormData();
    data.append('action', 'saveFile');
    data.append('file', new Blob([bytes], { type }), name);
    const answer = await fetch(`${client.origin}/mensaxes/php/plexonMessenger.php`, {
        method: 'POST', body: data, headers: { Cookie: client.cookieHeader(), Origin: client.origin } });
    return { status: answer.status, json: json(await answer.text()) };
}

const asked = async (client, pathname, form, headers = { Origin: client.origin }) => {
    const answer = await client.request(pathname, { form, headers });
    return { status: answer.status, json: json(answer.text) };
};

async function onDesktop(php, user, password) {
    const client = new Client(php.origin);
    await client.login('/escritorio/aula/aula_val.php', user, password);
    client.token = pageToken((await client.request('/escritorio/index.php')).text);
    return client;
}
const onDesk = (client, script, form) => asked(client, `/escritorio/${script}`, form, { 'X-Plexon-Token': client.token });
const noteDays = { color: '#ffff80', coment: '', start: '10/2/2027', end: '12/02/2027', type: '0', to: '' };

async function onChat(php, user, password) {
    const client = new Client(php.origin);
    await client.login('/charla/index.php', user, password);
    return client;
}

test('a full disk keeps every store as it was and every answer says so; freed, each takes writes again',
     { skip: !mounted }, async () => {
    // The servers' workers (another user's under root) pass through the folder the disk lies in.
    const above = path.dirname(mounted);
    fs.chmodSync(above, fs.statSync(above).mode | 0o011);
    const { root, php } = await serveSites('usuarios_copies', { into: mounted });
    const board = 'Ana';
    const site = 'taboleiro';
    const png = await picture(40, 30);
    const posterPng = await poster.picture(60, 40);
    const jpeg = fs.readFileSync(await picture(40, 30, 'jpeg'));

    // What Ana stores before the disk fills, everywhere, and the clients of every store logged
    // in (a login writes its own records).
    const ana = {
        results: new Client(php.origin), space: new Client(php.origin), exchange: await onExchange(php, 'Ana', 'an4pass'),
        messenger: await onMessenger(php, 'Ana', 'an4pass'), timeline: await onTimeline(php, 'Ana', 'an4pass'),
        poster: await poster.loggedIn(php, site, 'Ana', 'an4pass'), recorder: await onRecorder(php, 'Ana', 'an4pass'),
        comments: new Client(php.origin), wall: await onWall(php, 'Ana', 'an4pass'),
        form: await onForm(php, 'Ana', 'an4pass', '/enquisa'), chat: await onChat(php, 'Ana', 'an4pass'),
        desk: await onDesktop(php, 'Ana', 'an4pass'),
    };
    await ana.results.login('/paquete/index.php', 'Ana', 'an4pass');
    await ana.space.login('/espazo/resources/repaso/repaso.php', 'Ana', 'an4pass');
    await ana.comments.login('/debate/php/plexonLogin.php', 'Ana', 'an4pass');
    const luis = await onMessenger(php, 'luis', 'lu1s');
    assert.equal((await messenger(luis, { action: 'saveCFG', is_o: 'Y', txt1: '', txt2: '', txt3: '', delmes: 'N', bdeldate: '' })).profundidade, 1);
    const comment = (text) => asked(ana.comments, '/debate/php/plexonAjax.php', { action: 'saveComment', parent: '0', comment: text });
    const posterText = (txt) => poster.change(ana.poster, site, 'saveXMLBack.php',
                                              { typeSave: 'saveNewText', folderG: board, css: '', url: '', txt });
    const posterImage = async () => {
        const data = new FormData();
        data.append('slogin_token', JSON.parse((await ana.poster.request(poster.php(site, 'plexonAjaxLogin.php?action=login'))).text).tok);
        for (const [key, value] of Object.entries({ folderG: board, anchoOriginal: '200', anchoThumb: '100' })) data.append(key, value);
        data.append('imaxen', new Blob([posterPng], { type: 'image/png' }), 'foto.png');
        const answer = await fetch(`${ana.poster.origin}${poster.php(site, 'plexonPosterBack.php')}?action=saveImage`, {
            method: 'POST', body: data, headers: { Cookie: ana.poster.cookieHeader() } });
        return { status: answer.status, json: json(await answer.text()) };
    };
    const note = (tit) => ({ action: 'new', tit, des: 'dela', cBack: '#00ff00', cBorder: '#0000ff', type: '0', nameUser: '' });
    // Her folder of the desktop's file exchange, made as its page first opens.
    assert.equal((await onDesk(ana.desk, 'troca/php/plexonFileManager.php', { action: 'getIdUser' })).status, 200);
    const own = (await onDesk(ana.desk, 'php/plexonXML.php', { action: 'getUs' })).json.own;
    assert.ok(own, 'her own folder on the desktop');
    const desktopExchange = path.join(root, 'escritorio', 'troca');
    const ownFolder = fs.readdirSync(desktopExchange, { recursive: true })
        .find((file) => path.basename(file) === own && fs.statSync(path.join(desktopExchange, file)).isDirectory());

    assert.equal((await run(ana.results, '/paquete/index.php')).status, 200);
    assert.equal((await run(ana.space, '/espazo/resources/repaso/repaso.php')).status, 200);
    assert.equal((await exchangeUpload(ana.exchange, 'antes.txt', 'de Ana')).status, 200);
    assert.deepEqual(await messenger(ana.messenger, { action: 'savePost', text: 'ola, clase', type: 'G', to: 'G' }), { id: 'Y' });
    assert.equal((await saveItem(ana.timeline, { titulo: 'Día de Ana' }, { picture: png })).status, 302);
    assert.ok((await posterText('Texto de Ana'))?.id);
    assert.deepEqual(await posterImage(), { status: 200, json: { error: 'OK' } });
    assert.equal((await uploadRecording(ana.recorder, recording('Voz de Ana'))).status, 200);
    assert.match(String((await comment('De Ana')).json), /^\d+$/);
    assert.equal(JSON.parse((await onTheWall(ana.wall, note('Nota de Ana'))).text).status, 'Ok');
    assert.equal((await formStore(ana.form, { action: 'new', type: '0', nameUser: '', idNum: '1', edit1: 'Son Ana' },
                                  { at: '/enquisa' })).json?.status, 'Ok');
    assert.equal((await asked(ana.chat, '/charla/index.php', { w: 'Ola, son Ana' })).status, 200);
    assert.match(String((await onDesk(ana.desk, 'php/plexonNotesXML.php', { action: 'saveNote', text: 'Nota de Ana', ...noteDays })).json.id), /^P\d+$/);
    const deskText = (ct) => onDesk(ana.desk, 'php/plexonXML.php', { action: 'saveFileText', fn: `../troca/${ownFolder}/texto.text`, ct });
    assert.equal((await deskText('antes')).json.ok, true, ownFolder);
    const listed = await exchangeFiles(ana.exchange);
    const before = snapshot(root);

    const free = fillDisk(mounted);
    // Each store's write on the full disk, and what it answers.
    // The class is published in Galician.
    const timelineText = languageText('ServidorDiscoCheo', 'galego');
    const writes = [
        ['a run of the package', () => run(ana.results, '/paquete/index.php', '2'), { status: 507, json: disk }],
        ["a run of the web space's package", () => run(ana.space, '/espazo/resources/repaso/repaso.php', '2'), { status: 507, json: disk }],
        ['an upload to the file exchange', () => exchangeUpload(ana.exchange, 'nova.txt', 'x'.repeat(20000)),
         { status: 200, json: { refused: { 'nova.txt': 'disk' } } }],
        ['a folder of the file exchange', () => asked(ana.exchange, '/troca/php/plexonFileManager.php',
                                                      { action: 'makeDir', fName: 'carpeta', fType: '1' }, { 'X-Plexon-Token': ana.exchange.token }),
         { status: 507, json: { status: 'f', refused: 'disk', reason: 'disk' } }],
        ["the messenger's attachment", () => messengerUpload(ana.messenger, jpeg, 'image/jpeg', 'foto.jpg'), { status: 507, json: disk }],
        ["the messenger's group post", () => asked(ana.messenger, '/mensaxes/php/plexonMessenger.php',
                                                   { action: 'savePost', text: 'segunda', type: 'G', to: 'G' }), { status: 507, json: disk }],
        ['an event of the timeline', async () => {
            const saved = await saveItem(ana.timeline, { titulo: 'Outro día' }, { picture: png });
            return { status: saved.status, json: saved.text };
        }, { status: 507, json: timelineText }],
        ["the poster's text", async () => {
            const answer = await ana.poster.request(poster.php(site, 'saveXMLBack.php'), {
                form: { typeSave: 'saveNewText', folderG: board, css: '', url: '', txt: 'Outro texto' }, headers: { Origin: ana.poster.origin } });
            return { status: answer.status, json: json(answer.text) };
        }, { status: 507, json: disk }],
        ["the poster's picture", posterImage, { status: 507, json: disk }],
        ["the recorder's recording", () => uploadRecording(ana.recorder, recording('Outra voz')), { status: 507, json: disk }],
        ['a comment', () => comment('Outro comentario'), { status: 507, json: disk }],
        ['a note on the wall', async () => {
            const answer = await onTheWall(ana.wall, note('Outra nota'));
            return { status: answer.status, json: json(answer.text) };
        }, { status: 507, json: disk }],
        ["the form's answers", async () => {
            const { status, json: answer } = await formStore(ana.form, { action: 'new', type: '0', nameUser: '', idNum: '1',
                                                                        edit1: 'Outra resposta' }, { at: '/enquisa' });
            return { status, json: answer };
        }, { status: 507, json: disk }],
        ['a line of the chat', () => asked(ana.chat, '/charla/index.php', { w: 'Outra liña' }), { status: 507, json: disk }],
        ["the desktop's text file", () => deskText('despois'.repeat(3000)), { status: 507, json: disk }],
        // Its notes go into its database: SQLite's own "disk is full" is answered alike.
        ['a note on the desktop', () => onDesk(ana.desk, 'php/plexonNotesXML.php', { action: 'saveNote', text: 'Outra nota', ...noteDays }),
         { status: 507, json: disk }],
    ];
    const answers = [];
    for (const [what, write] of writes) answers.push([what, await write()]);
    free();

    // Nothing stored before changed, nothing was left beside a store, and no file is cut or empty
    // but those that were so before.
    const after = snapshot(root);
    const changed = Object.keys(before).filter((file) => !after[file] || !after[file].equals(before[file]));
    const added = Object.keys(after).filter((file) => !(file in before));
    assert.deepEqual({ changed, added }, { changed: [], added: [] });
    assert.deepEqual(answers, writes.map(([what, , expected]) => [what, expected]));
    assert.deepEqual(await exchangeFiles(ana.exchange), listed);
    assert.deepEqual(await personalInfo(ana.results), ['ok']);
    assert.deepEqual((await onDesk(ana.desk, 'php/plexonNotesXML.php', { action: 'listNote', actdate: '11/02/2027' })).json.text,
                     ['Nota de Ana']);

    // The space freed, every store takes what it is sent.
    assert.deepEqual(await run(ana.results, '/paquete/index.php', '2'), { status: 200, json: {} });
    assert.deepEqual((await exchangeUpload(ana.exchange, 'nova.txt', 'x')).status, 200);
    assert.deepEqual((await exchangeFiles(ana.exchange)).own, [...listed.own, 'nova.txt'].sort());
    assert.deepEqual(await messenger(ana.messenger, { action: 'savePost', text: 'segunda', type: 'G', to: 'G' }), { id: 'Y' });
    assert.equal((await saveItem(ana.timeline, { titulo: 'Outro día' }, { picture: png })).status, 302);
    assert.ok((await posterText('Outro texto'))?.id);
    assert.equal((await uploadRecording(ana.recorder, recording('Outra voz'))).status, 200);
    assert.match(String((await comment('Outro comentario')).json), /^\d+$/);
    assert.deepEqual(await commentsRead(php), ['Ana: De Ana', 'Ana: Outro comentario']);
    assert.equal((await deskText('despois')).json.ok, true);
    assert.match(String((await onDesk(ana.desk, 'php/plexonNotesXML.php', { action: 'saveNote', text: 'Outra nota', ...noteDays })).json.id),
                 /^P\d+$/);
    assert.deepEqual(php.problems(), []);
});

// Every login form of the class: the users site, a copy of it in a page, the frame's login of a
// page, the package's results, the web space and the class desktop; and whether an answer is a
// login that got in (the desktop sends the browser back to itself, without the error).
const loginForms = [
    ['the users site', '/aula/index.php'], ['a copy in a page', '/charla/index.php'],
    ["a page's own login", '/debate/php/plexonLogin.php'], ["the package's results", '/paquete/index.php'],
    ['the web space', '/espazo/resources/repaso/repaso.php'], ['the class desktop', '/escritorio/aula/aula_val.php'],
];
const gotIn = (at, answer) => (at.startsWith('/escritorio/')
    ? answer.status === 302 && answer.headers.get('location') === '../index.php'
    : answer.status === 200 && !isLoginForm(answer.text));
const shownMessage = (html) => (html.match(/<div id="warning_m"><p>([^<]*)<\/p>/) || [])[1];

test("a login that cannot be counted on a full disk is refused unchecked, on every login form; freed, the teacher's " +
     'right password gets in', { skip: !mounted }, async () => {
    const above = path.dirname(mounted);
    fs.chmodSync(above, fs.statSync(above).mode | 0o011);
    // nginx has no test file run of its own: it runs beside PHP's server.
    for (const server of onApache ? ['apache'] : ['php', 'nginx']) {
        const { root, php } = await serveSites('usuarios_copies', { into: mounted, server });
        const said = fs.readFileSync(path.join(root, 'aula', 'aula_para.php'), 'utf8').match(/\$rexistroLogin="([^"]*)";/)[1];
        assert.equal(said, languageText('UsuSenRexistroLogin', 'galego'));
        // luis has logged in everywhere before (each form keeps his records from then).
        for (const [what, at] of loginForms)
            assert.ok(gotIn(at, await new Client(php.origin).login(at, 'luis', 'lu1s')), `${server}: ${what}`);

        // On the users site his records are found damaged too: with no room for the fresh file
        // that would replace them, they are refused as records that cannot be written.
        const records = path.join(root, 'aula', fs.readdirSync(path.join(root, 'aula')).find((f) => /^slogin_[0-9a-f]{32}$/.test(f)),
                                  'logins', `k${crypto.createHash('sha256').update('name:luis').digest('hex').slice(0, 32)}.php`);
        const kept = fs.readFileSync(records);
        fs.writeFileSync(records, '<?php exit; ?>\n{"r":');
        const free = fillDisk(mounted);
        // Past the limit of 5 failures, then the right password: none is looked at.
        const answers = [];
        for (const [what, at] of loginForms) {
            const guesser = new Client(php.origin);
            const told = [];
            for (const password of [...Array.from({ length: 8 }, (_, n) => `wrong-${n}`), 'lu1s']) {
                const answer = await guesser.login(at, 'luis', password);
                told.push({ status: answer.status, retry: answer.headers.get('retry-after'), said: shownMessage(answer.text) });
            }
            answers.push([what, told]);
        }
        free();
        assert.deepEqual(answers, loginForms.map(([what]) => [what, Array(9).fill({ status: 507, retry: '60', said })]), server);
        fs.writeFileSync(records, kept);

        // With room, nothing refused was counted: his right password gets in at once.
        for (const [what, at] of loginForms)
            assert.ok(gotIn(at, await new Client(php.origin).login(at, 'luis', 'lu1s')), `${server}, freed: ${what}`);
        assert.deepEqual(php.problems(), [], server);
        await php.close();
        fs.rmSync(root, { recursive: true, force: true });
    }
});

// `work(server, { root, php, clock })` on a copy of the class's sites of its own on PHP's server
// (or Apache) and on nginx, with the login clock; the copy is removed after, for the next.
async function onEveryServer(work) {
    const above = path.dirname(mounted);
    fs.chmodSync(above, fs.statSync(above).mode | 0o011);
    const servers = [webServer];
    if (!onApache) {
        assert.equal(nginxMissing(), false, './scripts/setup installs nginx');
        servers.push('nginx');
    }
    for (const server of servers) {
        const clock = loginClock();
        const { root, php } = await serveSites('usuarios_copies', { into: mounted, server, env: clock.env });
        await work(server, { root, php, clock });
        assert.deepEqual(php.problems(), [], server);
        fs.rmSync(root, { recursive: true, force: true });
    }
}

// A copy's login log on a full disk: a month's log the disk had no room to begin is never served,
// not even once lines are added to it after; an append the disk takes in part is cut back; and
// what the log could not take is counted.
test('a full disk leaves no login log served, no line of it cut and none uncounted', { skip: !mounted }, async () => {
    const stamp = String.raw`\d{4}-\d\d-\d\d \d\d:\d\d:\d\d`;
    const logout = 'Usuario termin&oacute; sesi&oacute;n Ana';
    await onEveryServer(async (server, { root, php, clock }) => {
        const onChat = async () => {
            const client = new Client(php.origin);
            await client.login('/charla/index.php', 'Ana', 'an4pass');
            return client;
        };
        const logOut = async (client) => (await client.request('/charla/index.php', {
            form: { logout: '1' }, headers: { Origin: client.origin } })).status;
        const sessions = [];
        for (let i = 0; i < 6; i++) sessions.push(await onChat());
        const logs = path.join(root, 'charla', 'aula');
        const months = () => fs.readdirSync(logs).filter((f) => /^slog_\d{6}_log\.php$/.test(f)).sort();
        const [month] = months();
        // The month's log ends 20 bytes short of its page: the disk, once full, takes 20 bytes of
        // the next line and no more.
        const log = path.join(logs, month);
        const pad = (((4096 - 20 - (fs.statSync(log).size + 1)) % 4096) + 4096) % 4096;
        fs.appendFileSync(log, `${'x'.repeat(pad)}\n`);
        const kept = fs.readFileSync(log, 'utf8');
        // An empty file of the file exchange, whose removal frees no room for its log of removals.
        const exchange = await onExchange(php, 'Ana', 'an4pass');
        assert.equal((await exchangeUpload(exchange, 'vacio.txt', '')).status, 200);
        const { roots } = JSON.parse((await exchange.request('/troca/php/plexonFileManager.php', {
            form: { action: 'getIdUser' }, headers: { 'X-Plexon-Token': exchange.token } })).text);
        const removals = path.join(root, 'troca', 'plexonWorkFiles', 'deleted.log.php');
        assert.equal(fs.existsSync(removals), false);

        // A logout into this month's log, then two into the next month's, which the disk has no
        // room to begin; the first removal of the exchange.
        const free = fillDisk(mounted);
        try {
            assert.equal(await logOut(sessions[0]), 200);
            clock.nextMonth();
            assert.equal(await logOut(sessions[1]), 200);
            assert.equal(await logOut(sessions[2]), 200);
            await exchange.request('/troca/php/plexonFileManager.php', {
                form: { action: 'deleteFile', fName: `${roots['1'].slice(3)}vacio.txt` }, headers: { 'X-Plexon-Token': exchange.token } });
            assert.equal(fs.existsSync(path.join(root, 'troca', 'php', roots['1'], 'vacio.txt')), false, `${server}: removed`);
        } finally {
            free();
        }
        assert.ok(!fs.existsSync(removals) || fs.readFileSync(removals, 'utf8').startsWith('<?php exit; ?>'), server);

        // Freed: the next month's log is begun whole, with the count of the three it could not
        // take (an hour after the first of them has passed).
        assert.equal(await logOut(sessions[3]), 200);
        assert.equal(await logOut(sessions[4]), 200);
        assert.equal(fs.readFileSync(log, 'utf8').slice(kept.length - 100), kept.slice(-100), `${server}: this month's log`);
        const next = months().find((f) => f !== month);
        const text = fs.readFileSync(path.join(logs, next), 'utf8');
        assert.ok(text.startsWith('<?php exit; ?>\n'), `${server}: ${text}`);
        const lines = text.slice(15).split('\n');
        assert.equal(lines.pop(), '');
        assert.deepEqual(lines.map((line) => line.replace(new RegExp(`(^|desde )${stamp}`, 'g'), '$1T')), [
            'T: Cierres de sesión no anotados para Ana desde T: 3', `T: ${logout}`, `T: ${logout}`], server);
        const served = await fetch(`${php.origin}/charla/aula/${next}`);
        const body = await served.text();
        assert.ok([403, 404].includes(served.status) || !new RegExp(stamp).test(body), `${server}: ${served.status} ${body}`);

        // A log found without its first line (as a failed write left one before), its last line
        // cut: written again whole before the next line goes in, the cut line ended.
        const headless = `${lines.join('\n')}\n2027-02-02 10:00:00: Usuar`;
        fs.writeFileSync(path.join(logs, next), headless);
        assert.equal(await logOut(sessions[5]), 200);
        const again = fs.readFileSync(path.join(logs, next), 'utf8');
        assert.equal(again.slice(0, 15 + headless.length + 1), `<?php exit; ?>\n${headless}\n`, server);
        assert.match(again.slice(15 + headless.length + 1), new RegExp(`^${stamp}: ${logout}\n$`), server);
        const servedAgain = await fetch(`${php.origin}/charla/aula/${next}`);
        assert.ok(!new RegExp(stamp).test(await servedAgain.text()), server);
    });
});

// The class library on a full disk: an archive the disk cannot take whole stores nothing and says
// why, as every store does; freed, it is stored whole.
test('a full disk stores no library item in part', { skip: !mounted }, async () => {
    // A page and a megabyte of zeros, in a small archive.
    const item = fs.mkdtempSync(path.join(process.env.TMPDIR, 'item-'));
    fs.mkdirSync(path.join(item, 'grande'));
    fs.writeFileSync(path.join(item, 'grande', 'index.html'), '<p>grande</p>');
    fs.writeFileSync(path.join(item, 'grande', 'ceros.bin'), Buffer.alloc(1 << 20));
    const archive = fs.readFileSync(writeZip(path.join(item, 'grande.zip'), { folders: [path.join(item, 'grande')] }));
    assert.ok(archive.length < 16384);
    await onEveryServer(async (server, { root, php }) => {
        const luis = await onDesktop(php, 'luis', 'lu1s');
        const library = path.join(root, 'escritorio', 'library');
        const shelf = () => fs.readdirSync(library, { recursive: true }).sort();
        const onShelf = shelf();
        const uploadArchive = async () => {
            const data = new FormData();
            data.append('fileup', new Blob([archive], { type: 'application/zip' }), 'grande.zip');
            const answer = await fetch(`${php.origin}/escritorio/php/plexonLibraryXML.php?action=savefile`, {
                method: 'POST', body: data, headers: { Cookie: luis.cookieHeader(), 'X-Plexon-Token': luis.token } });
            return { status: answer.status, json: json(await answer.text()) };
        };
        // Room for the archive, not for what it unpacks to.
        const free = fillDisk(mounted, 65536);
        try {
            assert.deepEqual(await uploadArchive(), { status: 507, json: disk }, server);
        } finally {
            free();
        }
        assert.deepEqual(shelf(), onShelf, server);
        assert.equal((await uploadArchive()).json.folder, 'grande', server);
        assert.deepEqual(shelf(), [...onShelf, 'grande', 'grande/ceros.bin', 'grande/index.html'].sort(), server);
    });
});
