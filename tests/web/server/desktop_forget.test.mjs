// A pupil the teacher lets go: she stored something in every store of the class desktop (notes,
// a note sent to her, a link and a library item given her, a package's results, her folder of the
// file manager with a text and a board, a shared file with its record and log line, messages
// both ways, an attachment, her picture). The desktop is published again without her and the
// teacher says yes to losing it: every store is empty of her, a classmate's things stay, and when
// her login is listed again she finds nothing of hers (the shared helpers: desktop_site.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { noRepublisher, republish } from './common.mjs';
import { serveMwSites, skipMw, mwSite as site, loggedIn as deskLogin, siteFolder, scrambled, plainRows } from './desktop_site.mjs';
import { exchangeWork } from './xarquivos_site.mjs';
import { picture } from './messenger_site.mjs';

const loggedIn = (php, user, password) => deskLogin(php, user, password, site);
const mwFolder = (root) => siteFolder(root, 'mw');

// A request as the desktop's pages send it (the page's token): the answer parsed, or its text.
async function send(client, script, form) {
    const answer = await client.request(`${site}/${script}`, { form, headers: { 'X-Plexon-Token': client.token } });
    assert.equal(answer.status, 200, `${script} ${form.action}: ${answer.text}`);
    if (answer.text === '') return null;
    try {
        return JSON.parse(answer.text);
    } catch {
        return answer.text;
    }
}
async function sendFile(client, script, fields, field, name, bytes, type) {
    const body = new FormData();
    for (const [k, v] of Object.entries(fields)) body.append(k, v);
    body.append(field, new Blob([bytes], { type }), name);
    const answer = await fetch(`${client.origin}${site}/${script}`, {
        method: 'POST', body, headers: { Cookie: client.cookieHeader(), 'X-Plexon-Token': client.token } });
    const text = await answer.text();
    assert.equal(answer.status, 200, `${script}: ${text}`);
    return text;
}
const notes = (client, form) => send(client, 'php/plexonNotesXML.php', form);
const library = (client, form) => send(client, 'php/plexonLibraryXML.php', form);
const messenger = (client, form) => send(client, 'Mese_1/php/plexonMessenger.php', form);
const files = (client, form) => send(client, 'troca/php/plexonFileManager.php', form);
const desk = (client, form) => send(client, 'php/plexonXML.php', form);

const pdf = Buffer.from('%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n');
const hex = 'c'.repeat(32);

// A package in the class library as its teacher's upload leaves it: its page, its report, its own
// users site (which the library makes the desktop's) and its results store.
function plantPackage(root) {
    const item = path.join(mwFolder(root), 'library', 'repaso');
    const files = {
        'index.php': '<?php ?>', 'avalia/informe.php': '<?php ?>', 'avalia/informe.js': '', 'avalia/informe.css': '',
        'aula/aula_lib.php': '<?php ?>', 'aula/aula_slogin.php': '<?php ?>', [`avalia/repaso_${hex}/index.php`]: '<?php exit; ?>',
        'php/para.php': `<?php define("folderWork","avalia/repaso_${hex}/"); define("uName","aula"); define("activityMax","10"); ?>`,
    };
    for (const [name, text] of Object.entries(files)) {
        fs.mkdirSync(path.dirname(path.join(item, name)), { recursive: true });
        fs.writeFileSync(path.join(item, name), text);
    }
}

// Everything the desktop keeps of a user, store by store: the rows of every table by his stored
// name, every entry below the site named by his login or stored name (or its digest), and every
// file of the work folders and results stores whose records name him.
function storesOf(root, login) {
    const folder = mwFolder(root);
    const stored = scrambled(root, login, 'mw');
    const found = {};
    const columns = { users: 'username', listed: 'username', teachers: 'teacher', notes: 'user', jobnotes: 'user',
                      joblibrary: 'iduser', joblink: 'iduser' };
    for (const [table, column] of Object.entries(columns)) {
        const [[count]] = plainRows(root, `SELECT COUNT(*) FROM ${table} WHERE ${column} = '${stored.replace(/'/g, "''")}'`, 'mw');
        if (count > 0) found[`table ${table}`] = count;
    }
    const digest = `u_${crypto.createHash('sha1').update(stored).digest('hex')}.xml`;
    const mine = (name) => name === login || name.startsWith(`${login}_`) || name.startsWith(`${login}.`) ||
        name === `avatar_${login}.jpg` || name === `${stored}.xml` || name === digest;
    const walk = (at, inStore) => {
        for (const entry of fs.readdirSync(at, { withFileTypes: true })) {
            const full = path.join(at, entry.name);
            const where = path.relative(folder, full);
            if (entry.name === 'plexonFiles' || /^db_[0-9a-f]{32}$/.test(entry.name)) continue;
            const store = inStore || entry.name === 'plexonWorkFiles' || entry.name === 'avalia';
            if (mine(entry.name)) found[where] = 'named';
            else if (entry.isDirectory()) walk(full, store);
            else if (store && /\.(xml|php)$/.test(entry.name)) {
                const text = fs.readFileSync(full, 'utf8');
                if (text.includes(`>${login}<`) || text.includes(`==>${login}\n`)) found[where] = 'records';
            }
        }
    };
    walk(folder, false);
    // The messenger's attachments are hers by its record.
    const messenger = path.join(folder, 'Mese_1', 'plexonWorkFiles');
    for (const data of fs.existsSync(messenger) ? fs.readdirSync(messenger) : []) {
        const record = path.join(messenger, data, '.attachments.php');
        if (!fs.existsSync(record)) continue;
        for (const [name, owner] of Object.entries(JSON.parse(fs.readFileSync(record, 'utf8').slice('<?php exit; ?>'.length))))
            if (owner === login && fs.existsSync(path.join(messenger, data, 'media', name)))
                found[path.relative(folder, path.join(messenger, data, 'media', name))] = 'recorded';
    }
    return found;
}

// Publishes "mw" again over the served copy in root, as its teacher would, with the notes on and
// every user of the class listed but `without`.
// `extra` lists pupils of 1A besides the class (logins apart by blanks, passwords login + "P4ss");
// `without` those left out (apart by ", "); `identities` the identities the teacher gives users in
// her project ("login=identity", apart by blanks; "login=" lists her with none, as a users site
// published before users had identities does). Everybody else keeps the identity she had.
// `moved`: those left out are listed again by their identity under another login, and nobody is
// asked about them. `given`: the logins the users site now gives to someone else, whom the desktop
// names before what they stored goes; the teacher says yes, or no with `keep` (nothing is
// published).
const publishAgain = (root, without, extra = '', identities = '', moved = false, { given = [], keep = false } = {}) =>
    republish('DesktopMwPagesTest.PublishesTheDesktopAgain', path.join(root, 'desktop'),
              { served: root, env: { PLEXON_REPUBLISH_WITHOUT: without || '', PLEXON_REPUBLISH_EXTRA: extra,
                                     PLEXON_REPUBLISH_IDENTITIES: identities, PLEXON_REPUBLISH_MOVED: moved ? '1' : '',
                                     PLEXON_REPUBLISH_GIVEN: given.join(', '), PLEXON_REPUBLISH_KEEP: keep ? '1' : '' } });

test('a pupil the teacher lets go leaves nothing in any store, and her login listed again starts empty', {
    skip: skipMw || noRepublisher }, async () => {
    const { root, php } = await serveMwSites();
    // Planted before the publication, which gives the served files to the server's user.
    plantPackage(root);
    publishAgain(root);
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const [alu07, alu08] = await Promise.all([loggedIn(php, 'alu07', 'clave07'), loggedIn(php, 'alu08', 'clave08')]);
    assert.ok(alu07.token && alu08.token, 'the pupils are on the desktop');
    const key = (login) => scrambled(root, login, 'mw');
    const w = exchangeWork(path.join(mwFolder(root), 'troca'));

    // What alu07 stores, and alu08 the same where it is a pupil's own.
    for (const pupil of [alu07, alu08]) {
        const note = { action: 'saveNote', text: 'Miña nota', coment: '', color: '#ffff80', start: '10/2/2027', end: '12/02/2027',
                       type: '0', to: '' };
        assert.match(String((await notes(pupil, note)).id), /^P\d+$/);
        const { own } = await desk(pupil, { action: 'getUs' });
        assert.ok(own, 'her own folder is named');
        const folder = `../troca/${w.site}_Alumnado/${own}/`;
        assert.equal((await desk(pupil, { action: 'saveFileText', fn: `${folder}texto.text`, ct: 'ola' })).ok, true);
        assert.equal((await desk(pupil, { action: 'saveFileText', fn: `${folder}taboa.piz`, ct: 'DIV|id=a|html=b|css=|<->' })).ok, true);
        await sendFile(pupil, 'troca/php/upload.php?fType=1&fol=', {}, 'myfile[]', 'deberes.pdf', pdf, 'application/pdf');
    }
    await sendFile(alu07, 'troca/php/upload.php?fType=0&fol=', {}, 'myfile[]', 'compartido.pdf', pdf, 'application/pdf');
    await files(alu07, { action: 'addXml', fName: '', fileName: 'compartido.pdf', coment: 'Para todos', fType: '0' });
    // Her teacher sends her a note, gives her a link and the package; she plays it.
    await notes(luis, { action: 'saveNote', text: 'Para ti', coment: '', color: '#ffff80', start: '10/2/2027', end: '12/02/2027',
                        type: '2', to: ' alu07, alu08,' });
    await library(luis, { action: 'saveLinks', 'ndata[0][0]': '1', 'ndata[0][1]': 'Ligazón', 'ndata[0][2]': 'example.org',
                          'ndata[0][4]': 'Y', 'nstulib[0][0]': key('alu07'), 'nstulib[0][1]': '1', 'nstulib[0][2]': 'Y',
                          'nstulib[1][0]': key('alu08'), 'nstulib[1][1]': '1', 'nstulib[1][2]': 'Y' });
    await library(luis, { action: 'getLibrary' });
    const [[item]] = plainRows(root, "SELECT id FROM library WHERE folder = 'repaso'", 'mw');
    await library(luis, { action: 'saveLibrary', 'ndata[0][0]': 'repaso', 'ndata[0][1]': 'Repaso', 'ndata[0][5]': 'Y',
                          'nstulib[0][0]': key('alu07'), 'nstulib[0][1]': String(item), 'nstulib[0][2]': 'Y' });
    const run = { action: 'new', idNum: '1', 'taboaIntentos[0][ind]': '0', 'taboaIntentos[0][hinicio]': '10:00:00 h',
                  'taboaIntentos[0][intentos]': '1', 'taboaIntentos[0][estado]': 'ok', 'taboaIntentos[0][hfin]': '10:01:00 h',
                  'taboaIntentos[0][puntos]': '1' };
    assert.deepEqual(await send(alu07, 'library/repaso/php/plexonXML.php', run), {});
    // Messages both ways, an attachment and her picture.
    await messenger(luis, { action: 'saveCFG', is_o: 'Y', txt1: 'Pechado', txt2: '', txt3: '', delmes: 'N', bdeldate: '' });
    assert.deepEqual(await messenger(alu07, { action: 'savePost', text: 'ola', type: 'P', to: 'luis' }), { id: 'Y' });
    assert.deepEqual(await messenger(luis, { action: 'savePost', text: 'ola, alu07', type: 'P', to: 'alu07' }), { id: 'Y' });
    assert.deepEqual(await messenger(luis, { action: 'savePost', text: 'bo día, clase', type: 'G', to: 'G' }), { id: 'Y' });
    assert.match(JSON.parse(await sendFile(alu07, 'Mese_1/php/plexonMessenger.php', { action: 'saveFile' }, 'file', 'x.pdf', pdf,
                                           'application/pdf')).namefile, /=[0-9a-f]{32}\.pdf$/);
    await sendFile(alu07, 'Mese_1/php/plexonMessenger.php', { action: 'changeAvatar' }, 'file', 'yo.jpg',
                   fs.readFileSync(await picture(40, 40)), 'image/jpeg');

    const before = storesOf(root, 'alu07');
    const where = Object.keys(before);
    for (const store of ['table users', 'table notes', 'table jobnotes', 'table joblibrary', 'table joblink']) assert.ok(store in before, store);
    const expected = [`${w.own('alu07')}`, `Mese_1/plexonWorkFiles/avatars/avatar_alu07.jpg`, 'media/',
                      `library/repaso/avalia/repaso_${hex}/`, 'Mese_1.xml', path.basename(w.index), '.php'];
    for (const part of expected) assert.ok(where.some((p) => p.includes(part)), `${part} in ${JSON.stringify(before)}`);
    const classmate = storesOf(root, 'alu08');

    // Published again without her: the teacher says yes; the next login brings the list in.
    publishAgain(root, 'alu07');
    assert.equal((await loggedIn(php, 'alu07', 'clave07')).token, '');
    assert.deepEqual(storesOf(root, 'alu07'), {});
    assert.equal(fs.existsSync(path.join(w.shared, 'compartido.pdf')), false, 'her shared file goes with its record');
    assert.deepEqual(storesOf(root, 'alu08'), classmate);
    // (The users site was published afresh: the teacher logs in again.)
    const teacher = await loggedIn(php, 'luis', 'lu1s');
    assert.deepEqual((await messenger(teacher, { action: 'getPosts', to: 'G' })).listtext, ['bo día, clase']);

    // Her login listed again: a new account, with nothing of hers.
    publishAgain(root);
    const again = await loggedIn(php, 'alu07', 'clave07');
    assert.ok(again.token, 'the login listed again logs in');
    assert.deepEqual((await notes(again, { action: 'listNote', actdate: '11/2/2027' })).text, []);
    assert.deepEqual(await library(again, { action: 'getDa' }), await library(await loggedIn(php, 'alu09', 'clave09'), { action: 'getDa' }));
    assert.deepEqual((await library(again, { action: 'getDaLink' })), await library(await loggedIn(php, 'alu09', 'clave09'), { action: 'getDaLink' }));
    const posts = await messenger(again, { action: 'getPosts', to: 'luis' });
    assert.deepEqual((posts.listtext || []).filter((t) => t !== ''), []);
    const { own } = await desk(again, { action: 'getUs' });
    assert.deepEqual(fs.readdirSync(path.join(w.pupils, own)), ['index.php']);
    assert.deepEqual(Object.keys(storesOf(root, 'alu07')).filter((p) => !p.startsWith('table ') && !p.endsWith(own)), []);
    assert.deepEqual(php.problems(), []);
});

// A login the users site lists with another identity than the one it gave the desktop before is
// someone else's: the desktop forgets what the earlier holder stored before the new holder logs in
// with the list's password (not the one the earlier holder chose). The same identity, an identity
// the desktop had none recorded for, and a list that gives none keep everything; so does the
// identity adopted, until a list gives another. A desktop restored from a backup taken before the
// login was given anew forgets the earlier holder all the same at its next users list.
test('a login given to someone else by identity starts empty on the desktop, the same person keeps all she stored', {
    skip: skipMw || noRepublisher }, async () => {
    const { root, php } = await serveMwSites();
    const id = (letter) => letter.repeat(32);
    const w = exchangeWork(path.join(mwFolder(root), 'troca'));
    // Each pupil: the identity of the list she first stored under, that of the next list, and
    // whether she is the same person to the desktop then.
    const pupils = [
        { login: 'alu07', first: id('a'), next: id('a'), same: true, chooses: true },
        { login: 'alu08', first: id('b'), next: id('e'), same: false, chooses: true },
        { login: 'alu09', first: '', next: id('c'), same: true },
        { login: 'alu10', first: id('d'), next: '', same: true },
    ];
    const listing = (step) => pupils.map((p) => `${p.login}=${p[step]}`).join(' ');
    const password = (login) => `clave${login.slice(3)}`;
    const chosen = (login) => `Propia${login.slice(3)}`;
    publishAgain(root, '', '', listing('first'));
    // What each stores: a note, and a text in her folder of the file manager; two choose their own
    // password.
    const own = {};
    for (const { login, chooses } of pupils) {
        const pupil = await loggedIn(php, login, password(login));
        assert.ok(pupil.token, login);
        const note = { action: 'saveNote', text: `Nota de ${login}`, coment: '', color: '#ffff80', start: '10/2/2027',
                       end: '12/02/2027', type: '0', to: '' };
        assert.match(String((await notes(pupil, note)).id), /^P\d+$/);
        own[login] = (await desk(pupil, { action: 'getUs' })).own;
        const text = `../troca/${w.site}_Alumnado/${own[login]}/texto.text`;
        assert.equal((await desk(pupil, { action: 'saveFileText', fn: text, ct: `de ${login}` })).ok, true);
        if (chooses)
            assert.deepEqual(await desk(pupil, { action: 'editField', field: 'uPass', typeUs: '0', val: chosen(login),
                                                 current: password(login) }), { ok: true });
    }
    const backup = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-desktop-backup-'));
    fs.cpSync(mwFolder(root), backup, { recursive: true });
    // What the pupil of the login finds, logged in with the password given; null when refused.
    const finds = async (login, with_) => {
        const pupil = await loggedIn(php, login, with_);
        if (!pupil.token) return null;
        assert.equal((await desk(pupil, { action: 'getUs' })).own, own[login]);
        return { notes: (await notes(pupil, { action: 'listNote', actdate: '11/2/2027' })).text,
                 files: fs.readdirSync(path.join(w.pupils, own[login])).sort() };
    };
    const hers = (login) => ({ notes: [`Nota de ${login}`], files: ['index.php', 'texto.text'] });
    const empty = { notes: [], files: ['index.php'] };

    // The users site gives alu08's login to someone else: the desktop's publication names her
    // first (her login is listed still), and the teacher's no leaves her all she stored.
    publishAgain(root, '', '', listing('next'), false, { given: ['alu08'], keep: true });
    assert.deepEqual(await finds('alu08', chosen('alu08')), hers('alu08'));
    publishAgain(root, '', '', listing('next'), false, { given: ['alu08'] });
    for (const { login, same, chooses } of pupils) {
        // The new holder logs in first, with the list's password.
        const [kept, refused] = same && chooses ? [chosen(login), password(login)] : [password(login), chosen(login)];
        assert.deepEqual(await finds(login, kept), same ? hers(login) : empty, login);
        assert.equal(await finds(login, refused), null, `${login}: ${refused}`);
    }
    // The identity the desktop took from the list is hers: a list that gives the login another
    // one gives it to someone else.
    // (alu10, listed with none by the last list, has a new identity in the project now.)
    publishAgain(root, '', '', `alu09=${id('f')} alu07=${id('a')}`, false, { given: ['alu09', 'alu10'] });
    assert.deepEqual(await finds('alu09', password('alu09')), empty);
    assert.deepEqual(await finds('alu07', chosen('alu07')), hers('alu07'));

    // The desktop restored from the backup, when the database knew alu08 by her first identity.
    fs.rmSync(mwFolder(root), { recursive: true, force: true });
    fs.cpSync(backup, mwFolder(root), { recursive: true });
    fs.rmSync(backup, { recursive: true, force: true });
    publishAgain(root, '', '', `alu08=${id('e')} alu07=${id('a')}`, false, { given: ['alu08', 'alu10'] });
    assert.deepEqual(await finds('alu08', password('alu08')), empty);
    assert.equal(await finds('alu08', chosen('alu08')), null);
    assert.deepEqual(await finds('alu07', chosen('alu07')), hers('alu07'));
    assert.deepEqual(php.problems(), []);
});

// Every file below folder (relative path => its bytes' digest), but for the private data folder.
function snapshot(folder) {
    const found = {};
    for (const entry of fs.readdirSync(folder, { recursive: true })) {
        const full = path.join(folder, entry);
        if (/^db_[0-9a-f]{32}/.test(entry) || !fs.lstatSync(full).isFile()) continue;
        found[entry] = crypto.createHash('sha1').update(fs.readFileSync(full)).digest('hex');
    }
    return found;
}

test('what a removal deletes is the removed users\' own: logins that clash with a tool, a file name, a store and a token', {
    skip: skipMw || noRepublisher }, async () => {
    const { root, php } = await serveMwSites();
    const site = mwFolder(root);
    const w = exchangeWork(path.join(site, 'troca'));
    // "troca" is the file manager's folder (its work folder "troca_<token>"), "Mese_1" the
    // messenger's (its posts "Mese_1.xml"), "dani" the start of a classmate's file name, and the
    // last the token of the file manager's work folder.
    const token = w.name.slice('troca_'.length);
    const clashing = ['troca', 'dani', 'Mese_1', token];
    publishAgain(root, '', clashing.join(' '));
    const luis = await loggedIn(php, 'luis', 'lu1s');
    await messenger(luis, { action: 'saveCFG', is_o: 'Y', txt1: 'Pechado', txt2: '', txt3: '', delmes: 'N', bdeldate: '' });
    const alu08 = await loggedIn(php, 'alu08', 'clave08');
    const pupils = [...clashing.map((login) => [login, `${login}P4ss`]), ['alu08', 'clave08']];
    const own = {};
    for (const [login, password] of pupils) {
        const pupil = login === 'alu08' ? alu08 : await loggedIn(php, login, password);
        assert.ok(pupil.token, `${login} is on the desktop`);
        own[login] = (await desk(pupil, { action: 'getUs' })).own;
        const folder = `../troca/${w.site}_Alumnado/${own[login]}/`;
        // The classmate's own names begin as the others' logins do.
        const texts = login === 'alu08' ? ['dani_20250110', 'troca', 'Mese_1', `${token}_1`] : ['texto'];
        for (const name of texts)
            assert.equal((await desk(pupil, { action: 'saveFileText', fn: `${folder}${name}.text`, ct: `${login} ${name}` })).ok, true);
        const shared = login === 'alu08' ? 'dani_20250110.pdf' : `${login}.pdf`;
        await sendFile(pupil, 'troca/php/upload.php?fType=0&fol=', {}, 'myfile[]', shared, pdf, 'application/pdf');
        await files(pupil, { action: 'addXml', fName: '', fileName: shared, coment: login, fType: '0' });
        assert.deepEqual(await messenger(pupil, { action: 'savePost', text: `ola de ${login}`, type: 'P', to: 'luis' }), { id: 'Y' });
    }
    // A pupil the desktop's own administration adds stores a text too.
    assert.deepEqual(await desk(luis, { action: 'savenewuser', n_user: 'nova', n_nameuser: 'Nova Rei', n_pwd: 'N0vaPass',
                                        n_cur: '1A', n_gru: 'G1' }), { ok: true });
    const nova = await loggedIn(php, 'nova', 'N0vaPass');
    own.nova = (await desk(nova, { action: 'getUs' })).own;
    const novaText = path.join(w.pupils, own.nova, 'nova.text');
    assert.equal((await desk(nova, { action: 'saveFileText', fn: `../troca/${w.site}_Alumnado/${own.nova}/nova.text`, ct: 'nova' })).ok, true);

    // Published again without the four: the question names them, not the pupil the desktop added.
    publishAgain(root, clashing.join(', '));
    const before = snapshot(site);
    const records = (text) => (text.replace(/>\s+</g, '><').match(/<file>[\s\S]*?<\/file>/g) || []).filter((r) => !clashing.some((l) => r.includes(`<usr>${l}</usr>`)));
    const kept = records(w.indexText());
    // The next request brings the list in.
    const teacher = await loggedIn(php, 'luis', 'lu1s');
    const after = snapshot(site);
    const theirs = (file) => clashing.some((login) => file.includes(`${own[login]}`) || path.basename(file) === `${login}.pdf`);
    // Rewritten without the four's records: the file manager's index and logs, the posts.
    const stores = (file) => file === path.relative(site, w.index) || /^troca\/plexonWorkFiles\/[^/]+\.php$/.test(file) ||
        /^Mese_1\/plexonWorkFiles\/[^/]+\/[^/]+\.xml$/.test(file);
    for (const [file, digest] of Object.entries(before)) {
        if (theirs(file)) assert.equal(file in after, false, `${file} is one of theirs`);
        else if (!stores(file)) assert.equal(after[file], digest, `${file} is as before`);
    }
    assert.deepEqual(Object.keys(after).filter((f) => !(f in before)), []);
    assert.deepEqual(records(w.indexText()), kept);
    for (const login of clashing) assert.equal(w.indexText().includes(`<usr>${login}</usr>`), false);
    for (const name of ['dani_20250110', 'troca', 'Mese_1', `${token}_1`])
        assert.equal(fs.readFileSync(path.join(w.pupils, own.alu08, `${name}.text`), 'utf8'), `alu08 ${name}`);
    assert.ok(fs.existsSync(path.join(w.shared, 'dani_20250110.pdf')));
    const posts = (await messenger(teacher, { action: 'getuserlist' }));
    assert.ok(posts.listuserid.includes('nova'), 'the pupil the desktop added stays');
    assert.deepEqual((await messenger(teacher, { action: 'getPosts', to: 'alu08' })).listtext, ['ola de alu08']);
    for (const login of clashing)
        assert.deepEqual((await messenger(teacher, { action: 'getPosts', to: login })).listtext.filter((t) => t), []);
    assert.equal(fs.readFileSync(novaText, 'utf8'), 'nova');
    assert.ok((await loggedIn(php, 'nova', 'N0vaPass')).token, 'she still logs in');

    // Listed again, the four start empty.
    publishAgain(root, '', clashing.join(' '));
    for (const login of clashing) {
        const again = await loggedIn(php, login, `${login}P4ss`);
        assert.ok(again.token, `${login} is listed again`);
        assert.equal((await desk(again, { action: 'getUs' })).own, own[login]);
        assert.deepEqual(fs.readdirSync(path.join(w.pupils, own[login])), ['index.php'], login);
    }

    // The administration deletes the pupil it added: what she stored goes, and a pupil it adds
    // under her login starts empty.
    const luis2 = await loggedIn(php, 'luis', 'lu1s');
    await messenger(await loggedIn(php, 'nova', 'N0vaPass'), { action: 'savePost', text: 'ola de nova', type: 'P', to: 'luis' });
    assert.deepEqual(await desk(luis2, { action: 'deleteuser', user: 'nova' }), { ok: true });
    assert.equal(fs.existsSync(path.join(w.pupils, own.nova)), false, 'her folder goes with her');
    assert.equal(w.indexText().includes('<usr>nova</usr>'), false);
    assert.deepEqual(await desk(luis2, { action: 'savenewuser', n_user: 'nova', n_nameuser: 'Nova Outra', n_pwd: 'N0vaOutra',
                                         n_cur: '1A', n_gru: 'G1' }), { ok: true });
    const newNova = await loggedIn(php, 'nova', 'N0vaOutra');
    assert.ok(newNova.token);
    assert.equal((await desk(newNova, { action: 'getUs' })).own, own.nova);
    assert.deepEqual(fs.readdirSync(path.join(w.pupils, own.nova)), ['index.php']);
    assert.deepEqual((await messenger(newNova, { action: 'getPosts', to: 'luis' })).listtext.filter((t) => t), []);
    assert.deepEqual(php.problems(), []);
});

// A user the users site lists by her identity under another login is the same person, her login
// corrected: everything she stored on the desktop follows her (her notes and one sent to her, her
// folder of the file manager, her messages, her results in the library), the old login logs in no
// more, two pupils who swap logins keep their own, and a classmate's things stay as they were.
test('a pupil whose login was corrected finds everything she stored under the new one', {
    skip: skipMw || noRepublisher }, async () => {
    const { root, php } = await serveMwSites();
    plantPackage(root);
    const id = (letter) => letter.repeat(32);
    const w = exchangeWork(path.join(mwFolder(root), 'troca'));
    publishAgain(root, '', '', `alu07=${id('a')} alu08=${id('b')} alu09=${id('c')} alu10=${id('d')}`);
    const luis = await loggedIn(php, 'luis', 'lu1s');
    await messenger(luis, { action: 'saveCFG', is_o: 'Y', txt1: 'Pechado', txt2: '', txt3: '', delmes: 'N', bdeldate: '' });
    const run = { action: 'new', idNum: '1', 'taboaIntentos[0][ind]': '0', 'taboaIntentos[0][hinicio]': '10:00:00 h',
                  'taboaIntentos[0][intentos]': '1', 'taboaIntentos[0][estado]': 'ok', 'taboaIntentos[0][hfin]': '10:01:00 h',
                  'taboaIntentos[0][puntos]': '1' };
    for (const login of ['alu07', 'alu08', 'alu09', 'alu10']) {
        const pupil = await loggedIn(php, login, `clave${login.slice(3)}`);
        assert.ok(pupil.token, login);
        await notes(pupil, { action: 'saveNote', text: `Nota de ${login}`, coment: '', color: '#ffff80', start: '10/2/2027',
                             end: '12/02/2027', type: '0', to: '' });
        const { own } = await desk(pupil, { action: 'getUs' });
        assert.equal((await desk(pupil, { action: 'saveFileText', fn: `../troca/${w.site}_Alumnado/${own}/texto.text`,
                                          ct: `de ${login}` })).ok, true);
        assert.deepEqual(await messenger(pupil, { action: 'savePost', text: `ola de ${login}`, type: 'P', to: 'luis' }), { id: 'Y' });
    }
    await library(luis, { action: 'getLibrary' });
    const [[item]] = plainRows(root, "SELECT id FROM library WHERE folder = 'repaso'", 'mw');
    await library(luis, { action: 'saveLibrary', 'ndata[0][0]': 'repaso', 'ndata[0][1]': 'Repaso', 'ndata[0][5]': 'Y',
                          'nstulib[0][0]': scrambled(root, 'alu07', 'mw'), 'nstulib[0][1]': String(item), 'nstulib[0][2]': 'Y' });
    assert.deepEqual(await send(await loggedIn(php, 'alu07', 'clave07'), 'library/repaso/php/plexonXML.php', run), {});
    await notes(luis, { action: 'saveNote', text: 'Para alu07', coment: '', color: '#ffff80', start: '10/2/2027', end: '12/02/2027',
                        type: '2', to: ' alu07,' });
    const classmate = storesOf(root, 'alu10');
    const results = path.join(mwFolder(root), 'library', 'repaso', 'avalia', `repaso_${hex}`);
    const result = fs.readFileSync(path.join(results, `${scrambled(root, 'alu07', 'mw')}.xml`));
    // A backup of the desktop's database folder, taken before the logins change.
    const dataFolder = path.join(mwFolder(root), fs.readdirSync(mwFolder(root)).find((f) => /^db_[0-9a-f]{32}$/.test(f)));
    const backup = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-desktop-db-'));
    fs.cpSync(dataFolder, backup, { recursive: true });

    // alu07 is clara now; alu08 and alu09 swap logins.
    const corrected = `clara=${id('a')} alu08=${id('c')} alu09=${id('b')} alu10=${id('d')}`;
    publishAgain(root, 'alu07', 'clara', corrected, true);
    assert.equal((await loggedIn(php, 'alu07', 'clave07')).token, '', 'the old login logs in no more');
    // (The users site was published afresh: the teacher logs in again.)
    let teacher = await loggedIn(php, 'luis', 'lu1s');
    const finds = async (login, password) => {
        const pupil = await loggedIn(php, login, password);
        assert.ok(pupil.token, login);
        const { own } = await desk(pupil, { action: 'getUs' });
        return { notes: (await notes(pupil, { action: 'listNote', actdate: '11/2/2027' })).text.sort(),
                 text: fs.readFileSync(path.join(w.pupils, own, 'texto.text'), 'utf8'),
                 posts: (await messenger(teacher, { action: 'getPosts', to: login })).listtext.filter((t) => t) };
    };
    assert.deepEqual(await finds('clara', 'claraP4ss'),
                     { notes: ['Nota de alu07', 'Para alu07'], text: 'de alu07', posts: ['ola de alu07'] });
    assert.deepEqual(fs.readFileSync(path.join(results, `${scrambled(root, 'clara', 'mw')}.xml`)), result);
    assert.deepEqual(storesOf(root, 'alu07'), {});
    assert.deepEqual(await finds('alu08', 'clave08'), { notes: ['Nota de alu09'], text: 'de alu09', posts: ['ola de alu09'] });
    assert.deepEqual(await finds('alu09', 'clave09'), { notes: ['Nota de alu08'], text: 'de alu08', posts: ['ola de alu08'] });
    assert.deepEqual(storesOf(root, 'alu10'), classmate);
    // The library's stores are told the moves.
    const forget = fs.readFileSync(path.join(mwFolder(root), fs.readdirSync(mwFolder(root)).find((f) => /^db_[0-9a-f]{32}$/.test(f)),
                                             'library_forget.php'), 'utf8');
    assert.match(forget, /^\d+\talu07\tclara$/m);
    assert.match(forget, /^\d+\talu08\talu09$/m);

    // The database folder put back from the backup: a login it holds otherwise than the users
    // site now lists it (not at all, under her old login, with another person's identity) is
    // told the site is being updated, never that her password is wrong, and nobody gets in with
    // another's data; a pupil whose login did not change logs in, and a login nobody has is
    // refused as wrong.
    fs.rmSync(dataFolder, { recursive: true, force: true });
    fs.cpSync(backup, dataFolder, { recursive: true });
    fs.rmSync(backup, { recursive: true, force: true });
    // (Put back as the server's own files, as through its account.)
    const { uid, gid } = fs.statSync(mwFolder(root));
    if (process.getuid() === 0) execFileSync('chown', ['-R', `${uid}:${gid}`, dataFolder]);
    for (const [login, password, answer] of [['clara', 'claraP4ss', 503], ['alu07', 'clave07', 503], ['alu08', 'clave08', 503],
                                             ['alu09', 'clave09', 503], ['alu10', 'clave10', 302], ['ninguen', 'x', 302]]) {
        const pupil = await loggedIn(php, login, password);
        assert.equal(pupil.sent.status, answer, `${login}: ${pupil.sent.text}`);
        if (answer === 503) assert.equal(pupil.sent.headers.get('retry-after'), '120', login);
        assert.equal(Boolean(pupil.token), login === 'alu10', login);
    }
    // Published again, the desktop brings its database up to the users site, and what the stores
    // hold already stays whose it is: each finds all hers, the two who swapped logins too.
    publishAgain(root, 'alu07', 'clara', corrected, true);
    teacher = await loggedIn(php, 'luis', 'lu1s');
    assert.deepEqual(await finds('clara', 'claraP4ss'),
                     { notes: ['Nota de alu07', 'Para alu07'], text: 'de alu07', posts: ['ola de alu07'] });
    assert.deepEqual(await finds('alu08', 'clave08'), { notes: ['Nota de alu09'], text: 'de alu09', posts: ['ola de alu09'] });
    assert.deepEqual(await finds('alu09', 'clave09'), { notes: ['Nota de alu08'], text: 'de alu08', posts: ['ola de alu08'] });
    assert.deepEqual(fs.readFileSync(path.join(results, `${scrambled(root, 'clara', 'mw')}.xml`)), result);
    assert.deepEqual(storesOf(root, 'alu10'), classmate);
    assert.equal((await loggedIn(php, 'alu07', 'clave07')).sent.status, 302);
    assert.deepEqual(php.problems(), []);
});

test('on the class desktop, clara.r and clara_r each keep only their own attachments through a corrected login and a removal', {
    skip: skipMw || noRepublisher }, async () => {
    const { root, php } = await serveMwSites();
    const id = (letter) => letter.repeat(32);
    publishAgain(root, '', 'clara.r clara_r', `clara.r=${id('a')} clara_r=${id('b')}`);
    const luis = await loggedIn(php, 'luis', 'lu1s');
    await messenger(luis, { action: 'saveCFG', is_o: 'Y', txt1: 'Pechado', txt2: '', txt3: '', delmes: 'N', bdeldate: '' });
    const sent = {};
    for (const login of ['clara.r', 'clara_r']) {
        const pupil = await loggedIn(php, login, `${login}P4ss`);
        assert.ok(pupil.token, login);
        sent[login] = JSON.parse(await sendFile(pupil, 'Mese_1/php/plexonMessenger.php', { action: 'saveFile' }, 'file', 'x.pdf', pdf,
                                                'application/pdf')).namefile;
        assert.deepEqual(await messenger(pupil, { action: 'savePost', text: `<a href="${sent[login]}">pdf</a>`, type: 'P', to: 'luis' }),
                         { id: 'Y' });
    }
    const reads = async (login, address) => (await fetch(`${php.origin}${site}/Mese_1/${address}`, {
        headers: { Cookie: (await loggedIn(php, login, `${login}P4ss`)).cookieHeader() } })).status;
    const table = async (logins) => {
        const seen = {};
        for (const login of logins) seen[login] = [await reads(login, sent['clara.r']), await reads(login, sent.clara_r)];
        return seen;
    };
    assert.deepEqual(await table(['clara.r', 'clara_r']), { 'clara.r': [200, 403], clara_r: [403, 200] });

    // clara_r is claraz now: her file follows her, clara.r's stays hers.
    publishAgain(root, 'clara_r', 'clara.r claraz', `clara.r=${id('a')} claraz=${id('b')}`, true);
    assert.deepEqual(await table(['clara.r', 'claraz']), { 'clara.r': [200, 403], claraz: [403, 200] });
    // claraz let go: her file goes, clara.r's stays.
    publishAgain(root, 'claraz', 'clara.r', `clara.r=${id('a')}`);
    assert.deepEqual(await table(['clara.r']), { 'clara.r': [200, 404] });
    assert.deepEqual(php.problems(), []);
});
