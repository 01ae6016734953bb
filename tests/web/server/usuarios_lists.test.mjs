// What a class's sites do while what tells them who their users are cannot be read whole (the class
// of usuarios_copies_pages_test, served, each pupil storing in every store it has): every copy's users list missing, empty, cut after each
// user or unreadable by the server's user, and every copy's record of whose data it holds missing,
// empty, not a record or read-only. A visitor's and a pupil's requests change nothing meanwhile:
// afterwards every pupil logs in and finds all she stored, and a login given to someone else
// meanwhile is refused, or starts empty, never taking the earlier holder's data.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import { harnessDir } from '../config.mjs';
import { phpPath } from '../php.mjs';
import { Client, codeCacheNeverChecks, isLoginForm, onApache, pageToken, serveSites, skipUnless } from './common.mjs';
import { comment, commentsRead, exchangeFiles, messenger, onExchange, onMessenger, onTheWall, onTimeline, onWall,
         personalInfo, saveResult, upload } from './class_sites.mjs';
import * as poster from './poster_site.mjs';
import { picture, saveItem } from './timeline_site.mjs';
import { loggedIn as onRecorder, recording, upload as uploadRecording } from './gravadora_site.mjs';
import { loggedIn as onForm, store as formStore } from './formulario_site.mjs';

const skip = skipUnless('usuarios_copies', 'escritorio/index.php',
                        'the class has not been published (server_usuarios_copies_pages_test)');

const pupils = [['Ana', 'an4pass'], ['carla', 'c4rla']];

// Every users list of the class: the users site's own and every site's copy of it.
const lists = (root) => fs.readdirSync(root, { recursive: true })
    .filter((file) => /(^|\/)aula\/aula\.php$/.test(file)).map((file) => path.join(root, file));
// Every record of whose data a site holds (one in each copy's private data folder).
const records = (root) => lists(root).flatMap((list) => fs.readdirSync(path.dirname(list))
    .filter((name) => /^slogin_[0-9a-f]{32}$/.test(name)).map((name) => path.join(path.dirname(list), name, 'owners.php')))
    .filter((file) => fs.existsSync(file));

// What the users stored, file by file: every file of the sites' stores (their data folders, the
// package's results) and the lists of users they forget; not the logs of who logged in.
function stored(root) {
    const kept = {};
    for (const file of fs.readdirSync(root, { recursive: true })) {
        const full = path.join(root, file);
        if (!/(^|\/)(plexonWorkFiles|plexonFiles|avalia\/paquete_[0-9a-f]+)\/|_forget\.php$/.test(file) ||
            /^escritorio\/|_log\b|\.log$/.test(file) || !fs.statSync(full).isFile())
            continue;
        kept[file] = fs.readFileSync(full).toString('latin1');
    }
    return kept;
}

// Each pupil stores in the file exchange (a personal and a shared file), the comments, the wall,
// the recorder, the form, the package, the chat, the timeline, the messenger and the poster.
async function storeEverywhere(php) {
    const luis = await onMessenger(php, 'luis', 'lu1s');
    await messenger(luis, { action: 'saveCFG', is_o: 'Y', txt1: '', txt2: '', txt3: '', delmes: 'N', bdeldate: '' });
    const png = await poster.picture(60, 40);
    for (const [user, password] of pupils) {
        const chat = new Client(php.origin);
        await chat.login('/charla/index.php', user, password);
        assert.equal((await chat.request('/charla/index.php', { form: { w: `Ola, son ${user}` },
                                                               headers: { Origin: php.origin } })).status, 200);
        assert.equal((await saveItem(await onTimeline(php, user, password), { titulo: `Día de ${user}` },
                                     { picture: await picture(40, 30) })).status, 302);
        assert.deepEqual(await messenger(await onMessenger(php, user, password),
                                         { action: 'savePost', text: `ola, son ${user}`, type: 'G', to: 'G' }), { id: 'Y' });
        const board = await poster.loggedIn(php, 'taboleiro', user, password);
        assert.ok((await poster.change(board, 'taboleiro', 'saveXMLBack.php',
                                       { typeSave: 'saveNewText', folderG: 'Ana', css: '', url: '', txt: `Texto de ${user}` }))?.id);
        assert.deepEqual(await poster.upload(board, 'taboleiro', { action: 'saveImage' },
                                             { folderG: 'Ana', anchoOriginal: '200', anchoThumb: '100' },
                                             { field: 'imaxen', name: 'foto.png', bytes: png, type: 'image/png' }), { error: 'OK' });
        const exchange = await onExchange(php, user, password);
        await upload(exchange, `diario-${user}.txt`, `de ${user}`, '1');
        await upload(exchange, `comun-${user}.txt`, `para todos, ${user}`, '0');
        await comment(php, user, password, `De ${user}`);
        const note = { action: 'new', tit: `Nota de ${user}`, des: 'dela', cBack: '#00ff00', cBorder: '#0000ff', type: '0',
                       nameUser: '' };
        assert.equal(JSON.parse((await onTheWall(await onWall(php, user, password), note)).text).status, 'Ok');
        assert.equal((await uploadRecording(await onRecorder(php, user, password), recording(`Voz de ${user}`))).status, 200);
        const saved = await formStore(await onForm(php, user, password, '/enquisa'),
                                      { action: 'new', type: '0', nameUser: '', idNum: '1', edit1: `Son ${user}` },
                                      { at: '/enquisa' });
        assert.equal(saved.json?.status, 'Ok', saved.text);
        await saveResult(php, user, password);
    }
}

// What each pupil finds of her own: her files in the exchange and her result in the package; and
// what every visitor reads, the comments.
async function found(php) {
    const seen = { comments: (await commentsRead(php)).sort() };
    for (const [user, password] of pupils) {
        seen[user] = await exchangeFiles(await onExchange(php, user, password));
        const results = new Client(php.origin);
        assert.equal(isLoginForm((await results.login('/paquete/index.php', user, password)).text), false, user);
        seen[`${user} results`] = await personalInfo(results);
    }
    return seen;
}

// A visitor's and a pupil's requests while the sites cannot tell their users: a visitor reading the
// comments and opening the exchange's login page, a pupil with a session going on in the exchange
// and another logging in to the comments, the wall and the recorder. Their answers' statuses.
async function meanwhile(php, session, [user, password]) {
    const visitor = new Client(php.origin);
    const answers = [
        (await visitor.request('/debate/php/plexonAjax.php', { form: { action: 'all' } })).status,
        (await visitor.request('/troca/index.php')).status,
        (await session.request('/troca/php/plexonFileManager.php',
                               { form: { action: 'getIdUser' }, headers: { 'X-Plexon-Token': session.token } })).status,
    ];
    for (const page of ['/debate/php/plexonLogin.php', '/mural/php/plexonLogin.php', '/gravadora/voces/php/plexonLogin.php']) {
        const client = new Client(php.origin);
        answers.push((await client.login(page, user, password)).status);
    }
    // And at the other sites' pages, whatever they answer: each site checks its users before it
    // serves.
    for (const page of ['/charla/index.php', '/timeline/historia/index.php', '/mensaxes/index.php',
                        '/poster/taboleiro/index.php', '/enquisa/index.php', '/paquete/index.php'])
        await new Client(php.origin).login(page, user, password);
    return answers;
}
const refused = (answers) => answers.every((status) => status === 503);

// The users list as a cut write or upload leaves it: up to the end of the lines of its user n.
const cutAfter = (n) => (text) => text.slice(0, text.lastIndexOf('\n', text.search(new RegExp(`^\\$slogin_[a-z]+\\[${n + 1}\\]`, 'm'))) + 1);
// Workers that run as another user than the files' owner, who cannot read a file of mode 0.
const asAnother = (server) => server === 'nginx' || onApache;

const listCases = [
    ['missing', (file) => fs.rmSync(file)],
    ['empty', (file) => fs.writeFileSync(file, '')],
    ...[1, 2, 3].map((n) => [`cut after its user ${n}`, (file, text) => fs.writeFileSync(file, cutAfter(n)(text))]),
    ['unreadable by the server', (file) => fs.chmodSync(file, 0), asAnother],
];

for (const server of onApache ? ['apache'] : ['php', 'nginx']) {
    test(`on ${server}, a users list that cannot be read whole refuses every request and forgets no one`, { skip }, async () => {
        const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks, server });
        await storeEverywhere(php);
        const before = stored(root);
        const seen = await found(php);
        assert.deepEqual(seen.Ana.own, ['diario-Ana.txt']);
        const session = await onExchange(php, 'Ana', 'an4pass');
        const held = Object.fromEntries(lists(root).map((file) => [file, fs.readFileSync(file)]));
        for (const [name, spoil, runs = () => true] of listCases) {
            if (!runs(server)) continue;
            for (const [file, bytes] of Object.entries(held)) spoil(file, bytes.toString('utf8'));
            const answers = await meanwhile(php, session, pupils[1]);
            for (const [file, bytes] of Object.entries(held)) {
                fs.writeFileSync(file, bytes);
                fs.chmodSync(file, 0o644);
            }
            assert.deepEqual(stored(root), before, name);
            assert.deepEqual(await found(php), seen, name);
            assert.ok(refused(answers), `${name}: ${answers}`);
        }
        assert.deepEqual(php.problems(), []);
    });
}

// A login given to someone new while the record cannot be used: carla's, with the same password,
// in every list, as a list uploaded or restored without the copies' update writes it. Her identity.
function giveCarlaAway(root) {
    const identity = crypto.randomBytes(16).toString('hex');
    for (const file of lists(root)) {
        const text = fs.readFileSync(file, 'utf8');
        const n = text.match(/^\$slogin_user\[(\d+)\]="carla";$/m)?.[1];
        if (n) fs.writeFileSync(file, text.replace(new RegExp(`^(\\$slogin_ident\\[${n}\\]=)"[0-9a-f]+";$`, 'm'), `$1"${identity}";`));
    }
    return identity;
}

const recordCases = [
    ['missing', (file) => fs.rmSync(file), true],
    ['empty', (file) => fs.writeFileSync(file, ''), true],
    ['not a record', (file) => fs.writeFileSync(file, '<?php exit; ?>\n{"carla": '), true],
    // Replaced by renaming, a record the server may not write is rewritten all the same: the new
    // holder starts empty.
    ['read-only', (file) => fs.chmodSync(file, 0o444), false],
];

for (const [name, spoil, refuses] of recordCases) {
    test(`on ${onApache ? 'apache' : 'php'}, a record of whose data a site holds that is ${name} gives no one ` +
         'another\'s data', { skip }, async () => {
        const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
        await storeEverywhere(php);
        const before = stored(root);
        const seen = await found(php);
        const session = await onExchange(php, 'Ana', 'an4pass');
        const heldLists = Object.fromEntries(lists(root).map((file) => [file, fs.readFileSync(file)]));
        const heldRecords = Object.fromEntries(records(root).map((file) => [file, fs.readFileSync(file)]));
        // One in each site the pupils stored in.
        assert.ok(Object.keys(heldRecords).length >= 6, Object.keys(heldRecords).join(' '));
        for (const file of Object.keys(heldRecords)) spoil(file);
        giveCarlaAway(root);
        const answers = await meanwhile(php, session, pupils[1]);
        // The new carla finds nothing of the earlier one's in the exchange, refused or not.
        const newCarla = new Client(php.origin);
        const entered = await newCarla.login('/troca/index.php', 'carla', 'c4rla');
        const page = await newCarla.request('/troca/index.php');
        if (entered.status !== 503 && page.status !== 503 && !isLoginForm(page.text)) {
            newCarla.token = pageToken(page.text);
            assert.deepEqual((await exchangeFiles(newCarla)).own, []);
        }
        if (refuses) {
            // The new carla is refused everywhere; the visitor and Ana too, whose owner the site
            // can no more tell; and nothing is forgotten.
            assert.ok(refused(answers.slice(3)), String(answers));
            assert.deepEqual(stored(root), before);
            for (const [file, bytes] of Object.entries(heldLists)) fs.writeFileSync(file, bytes);
            for (const [file, bytes] of Object.entries(heldRecords)) fs.writeFileSync(file, bytes);
            assert.deepEqual(await found(php), seen);
        } else {
            // The new carla starts empty, and Ana keeps all she stored.
            const carla = await onExchange(php, 'carla', 'c4rla');
            assert.deepEqual(await exchangeFiles(carla), { own: [], shared: ['comun-Ana.txt'] });
            assert.deepEqual(await commentsRead(php), ['Ana: De Ana']);
            assert.deepEqual((await exchangeFiles(await onExchange(php, 'Ana', 'an4pass'))), { ...seen.Ana, shared: ['comun-Ana.txt'] });
        }
        assert.deepEqual(php.problems(), []);
    });
}

// A host whose php.ini disables link(), as shared hosts commonly do: a newly published class serves
// its first logins, each site starting the lock of its library's writes and its record of whose data
// it holds, and its visitors; what the pupils stored is theirs afterwards, and no part of a file is
// left anywhere.
test('on a host that disables link(), a newly published class serves its first logins and visitors and ' +
     'leaves no part file', { skip: skip || (onApache && 'Apache takes disable_functions from its php.ini alone') }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: { ...codeCacheNeverChecks, disable_functions: 'link' } });
    const visitor = new Client(php.origin);
    assert.equal((await visitor.request('/debate/php/plexonAjax.php', { form: { action: 'all' } })).status, 200);
    assert.equal((await visitor.request('/troca/index.php')).status, 200);
    await storeEverywhere(php);
    const seen = await found(php);
    assert.deepEqual(seen.comments, ['Ana: De Ana', 'carla: De carla']);
    for (const [user] of pupils) assert.deepEqual(seen[user].own, [`diario-${user}.txt`], user);
    assert.ok(records(root).some((file) => file.includes(`${path.sep}debate${path.sep}`)), records(root).join(' '));
    const parts = fs.readdirSync(root, { recursive: true }).filter((file) => /\.(new|part)$/.test(file));
    assert.deepEqual(parts, []);
    assert.deepEqual(php.problems(), []);
});

// The list of users to forget has two writers, the catch-up with a release of the users site (Ana)
// and the owners check with a login its list now gives to someone else (carla): requests side by
// side, each running either, lose no line of the other's, and the comments forget both.
test(`on ${onApache ? 'apache' : 'php'}, the two writers of the list of users to forget lose no line of each other's`,
     { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    for (const [user, password] of pupils) await comment(php, user, password, `De ${user}`);
    assert.deepEqual((await commentsRead(php)).sort(), ['Ana: De Ana', 'carla: De carla']);
    const copy = path.join(root, 'debate', 'aula');
    const ana = fs.readFileSync(path.join(copy, 'aula.php'), 'utf8').match(/^\$slogin_user\[(\d+)\]="Ana";$/m)[1];
    const identity = fs.readFileSync(path.join(copy, 'aula.php'), 'utf8')
        .match(new RegExp(`^\\$slogin_ident\\[${ana}\\]="([0-9a-f]+)";$`, 'm'))[1];
    fs.appendFileSync(path.join(root, 'aula', 'aula_copies.php'), `released\t1\tAna\t${identity}\n`);
    const newCarla = crypto.randomBytes(16).toString('hex');
    for (const file of [path.join(root, 'aula', 'aula.php'), path.join(copy, 'aula.php')]) {
        const text = fs.readFileSync(file, 'utf8');
        const n = text.match(/^\$slogin_user\[(\d+)\]="carla";$/m)[1];
        fs.writeFileSync(file, text.replace(new RegExp(`^(\\$slogin_ident\\[${n}\\]=)"[0-9a-f]+";$`, 'm'), `$1"${newCarla}";`));
    }
    await Promise.all(Array.from({ length: 24 }, () => new Client(php.origin)
        .request('/debate/php/plexonAjax.php', { form: { action: 'all' } })));
    const listed = fs.readFileSync(path.join(copy, 'aula_forget.php'), 'utf8').split('\n').slice(1)
        .filter(Boolean).map((line) => line.split('\t')[1]);
    assert.deepEqual([...new Set(listed)].sort(), ['Ana', 'carla']);
    assert.deepEqual(await commentsRead(php), []);
    assert.deepEqual(fs.readdirSync(copy).filter((name) => name.endsWith('.new')), []);
    assert.deepEqual(php.problems(), []);
});

// A request that read the users list before a publication gave carla to someone new, and makes its
// owners check only after the new carla's first request recorded her and she commented (the
// request run as a PHP process of its own, its check made again once the test lets it): it is
// refused, and records the old identity back nowhere, so that the new carla's comment, listed
// after her login was forgotten once, is not forgotten again.
test('a request that read the users list before a publication gives the new holder\'s login back to no one',
     { skip: skip || (onApache && 'a PHP process of the test\'s own writes as the server\'s user only on PHP\'s server') },
     async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    for (const [user, password] of pupils) await comment(php, user, password, `De ${user}`);
    const copy = path.join(root, 'debate', 'aula');
    const late = spawn(phpPath, ['-d', `session.save_path=${fs.mkdtempSync(path.join(root, 'sess-'))}`,
                                 path.join(harnessDir, 'host', 'late_owners_check.php'), path.join(root, 'debate', 'php')],
                       { stdio: ['pipe', 'pipe', 'inherit'] });
    const said = readline.createInterface({ input: late.stdout })[Symbol.asyncIterator]();
    assert.equal((await said.next()).value, 'read');
    const newCarla = giveCarlaAway(root);
    await comment(php, 'carla', 'c4rla', 'Son a nova carla');
    assert.deepEqual((await commentsRead(php)).sort(), ['Ana: De Ana', 'carla: Son a nova carla']);
    const ended = new Promise((resolve) => late.on('close', resolve));
    late.stdin.end('go\n');
    const rest = [];
    for (let line = await said.next(); !line.done; line = await said.next()) rest.push(line.value);
    await ended;
    const [record] = records(root).filter((file) => file.startsWith(copy + path.sep));
    assert.equal(JSON.parse(fs.readFileSync(record, 'utf8').split('\n')[1]).carla, newCarla);
    const forgotten = fs.readFileSync(path.join(copy, 'aula_forget.php'), 'utf8').split('\n').slice(1)
        .filter(Boolean).map((line) => line.split('\t')[1]);
    assert.deepEqual(forgotten, ['carla']);
    assert.deepEqual((await commentsRead(php)).sort(), ['Ana: De Ana', 'carla: Son a nova carla']);
    // It was told why.
    assert.match(rest.join('\n'), /role="alert"/);
    assert.ok(!rest.includes('checked'), rest.join('\n'));
    assert.deepEqual(php.problems(), []);
});
