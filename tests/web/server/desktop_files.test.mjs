// The class desktop's file manager (a file exchange page linked to it, from its own generator)
// and its text editor: the desktop's users in the tool's folders, names stored in their plain
// form, a teacher's pupils' tab, the text files saved, reopened and replaced after the
// question, and every request that would write a runnable file, leave the user's folders or
// come from another site refused.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Client, openSitePage, submitLogin, clickAtItsPlace, languageTexts } from './common.mjs';
import { serveSites, skip as deskSkip, loggedIn } from './desktop_site.mjs';
import { exchangeWork, answeredAlike, picture, wellFormed } from './xarquivos_site.mjs';
import { execFileSync } from 'node:child_process';
import { phpPath } from '../php.mjs';

const files = '/desktop/ficheiros';
const tool = `${files}/troca`;
const skip = deskSkip || (!fs.existsSync(path.join(process.env.PLEXON_WEB_PAGES_DIR || '', 'server/desktop/ficheiros/troca/index.php'))
    && 'the desktop with a file manager has not been published (desktop_desktop_pages_test)');

const serve = () => serveSites();

function work(root) {
    const exchange = exchangeWork(path.join(root, 'desktop', 'ficheiros', 'troca'));
    return {
        ...exchange,
        // What the page and the server name: from the tool's php folder.
        page: exchange.root,
        all: () => fs.readdirSync(exchange.base, { recursive: true }).map(String),
    };
}

async function user(php, name, password) {
    const client = await loggedIn(php, name, password, files);
    assert.ok(client.token, `${name} is on the desktop`);
    return client;
}

// An action of the tool's server script, with the page's token unless told otherwise.
async function fm(client, form, { token = true, origin, to = 'plexonFileManager.php', method } = {}) {
    const headers = {};
    if (token) headers['X-Plexon-Token'] = client.token;
    if (origin) headers.Origin = origin;
    const answer = await client.request(`${tool}/php/${to}`, { form, headers, method });
    return answer.text === '' ? null : (answer.text.startsWith('{') || answer.text.startsWith('[') ? JSON.parse(answer.text) : answer.text);
}

// The desktop's server script, its answer as text.
async function deskText(client, form) {
    return (await client.request(`${files}/php/plexonXML.php`, { form, headers: { 'X-Plexon-Token': client.token } })).text;
}

async function multipart(client, to, fields, file, name, { token = true } = {}) {
    const data = new FormData();
    for (const [k, v] of Object.entries(fields)) data.append(k, v);
    data.append(file, new Blob([Buffer.from('bytes of ' + name)]), name);
    const headers = { Cookie: client.cookieHeader() };
    if (token) headers['X-Plexon-Token'] = client.token;
    const answer = await fetch(`${client.origin}${tool}/php/${to}`, { method: 'POST', body: data, headers });
    return answer.text();
}

const upload = (client, name, { fType = '1', fol = '', token } = {}) =>
    multipart(client, `upload.php?fType=${fType}&fol=${encodeURIComponent(fol)}`, {}, 'myfile[]', name, { token });

test('the desktop\'s users in the file manager: names, records, a teacher\'s pupils, UTF-8 texts', { skip }, async () => {
    const { root, php } = await serve();
    const w = work(root);
    const ana = await user(php, 'Ana', 'an4pass');
    const me = await fm(ana, { action: 'getIdUser' });
    assert.deepEqual([me.allUser, me.userN, me.userType, me.userName, me.userCur, me.userGru],
                     [[], 'Ana', 'alu', 'Ana Díaz', '1A', 'G1']);
    assert.ok(fs.existsSync(path.join(w.pupils, w.own('Ana'), 'index.php')), 'the pupil\'s folder is made with its placeholder');
    assert.equal(me.roots['1'], `${w.page}_Alumnado/${w.own('Ana')}/`);

    // A song stored under its plain name, its record made, the upload logged.
    const answer = JSON.parse(await upload(ana, 'Canción.mp3', { fType: '0' }));
    assert.deepEqual(Object.keys(answer), ['Canción.mp3']);
    assert.ok(fs.existsSync(path.join(w.shared, 'Cancion.mp3')));
    await fm(ana, { action: 'addXml', fName: '', fileName: 'Canción.mp3', coment: 'A miña canción', fType: '0' });
    assert.match(fs.readFileSync(w.index, 'utf8'), /<path>\.\.\/plexonWorkFiles\/[^<]+_Shared\/Cancion\.mp3<\/path>\s*<usr>Ana<\/usr>/);
    const info = await fm(ana, { action: 'getInfoFile', fName: `plexonWorkFiles/${w.name}/${w.name}_Shared/Cancion.mp3` });
    assert.deepEqual([info.coment, info.usr, info.tab], ['A miña canción', 'Ana', '0']);

    // A UTF-8 text comes back as it is, also when a piece of a long line ends inside a
    // character; only a text that is no UTF-8 is read as ISO-8859-1.
    const nota = `plexonWorkFiles/${w.name}/${w.name}_Alumnado/${w.own('Ana')}/nota.txt`;
    fs.writeFileSync(path.join(w.pupils, w.own('Ana'), 'nota.txt'), 'España ñ\n');
    assert.equal((await fm(ana, { action: 'getTxt', fName: nota })).txt, '<div align="justify" style="margin:5px;">España ñ\n<br/></div>');
    const long = 'a'.repeat(4094);
    for (const [bytes, text] of [[`${long}ñ fin`, `${long}ñ fin`], [`${long}€ñ`, `${long}€ñ`],
                                 [Buffer.from([0x45, 0x73, 0x70, 0x61, 0xf1, 0x61]), 'España']]) {
        fs.writeFileSync(path.join(w.pupils, w.own('Ana'), 'nota.txt'), bytes);
        const answer = (await fm(ana, { action: 'getTxt', fName: nota })).txt;
        assert.equal(answer.replace(/^<div align="justify" style="margin:5px;">|<\/div>$|<br\/>/g, ''), text, text.slice(-12));
    }

    // A teacher's pupils are those of his courses and groups: Luis teaches 1A G0 and 1A G1,
    // Marta only 1A G0; Berto is nobody's.
    for (const [name, password] of [['berto', 'b3rto'], ['carla', 'c4rla']]) await fm(await user(php, name, password), { action: 'getIdUser' });
    const luis = await fm(await user(php, 'luis', 'lu1s'), { action: 'getIdUser' });
    assert.equal(luis.userType, 'profe');
    assert.ok('Ana' in luis.allUser && 'carla' in luis.allUser && !('berto' in luis.allUser), JSON.stringify(luis.allUser));
    assert.ok(fs.existsSync(path.join(w.teachers, w.own('luis'), 'index.php')));
    const marta = await fm(await user(php, 'marta', 'm4rta'), { action: 'getIdUser' });
    assert.ok('carla' in marta.allUser && !('Ana' in marta.allUser));
    assert.deepEqual(marta.roots['2'], `${w.page}_Alumnado/`);
});

test('nothing runnable is stored, nothing outside the user\'s folders is reached, no other site changes anything', { skip }, async () => {
    const { root, php } = await serve();
    const w = work(root);
    // The folders' own rules, as published.
    const rules = new Set(w.all().filter((f) => /(^|\/)\.htaccess$/.test(f)));
    // And the record of each store's folder, a script that prints nothing.
    const records = new Set(w.all().filter((f) => /(^|\/)\.htsite\.php$/.test(f)));
    const carla = await user(php, 'carla', 'c4rla');
    const berto = await user(php, 'berto', 'b3rto');
    await fm(carla, { action: 'getIdUser' });
    await fm(berto, { action: 'getIdUser' });
    fs.writeFileSync(path.join(w.pupils, w.own('carla'), 'a.txt'), 'a');
    fs.writeFileSync(path.join(w.pupils, w.own('berto'), 'segredo.txt'), 'secret of berto');
    const own = `plexonWorkFiles/${w.name}/${w.name}_Alumnado/${w.own('carla')}/`;
    const bad = ['x.php', 'x.phtml', 'x.phar', '.htaccess', '.user.ini', 'x.svg', 'x.html', 'x.php.mp3'];
    for (const name of bad) {
        await upload(carla, name);
        await multipart(carla, 'plexonWRCTupload.php', { name, dir: '/', coment: '', type: 'audio' }, 'file', 'w.webm');
        await fm(carla, { action: 'renameFile', fName: `${own}a.txt`, newname: `${own}${name}` });
        for (const action of ['moveFile', 'copyFile'])
            assert.deepEqual(await fm(carla, { action, m_file: `../${own}a.txt`, m_dir: `../${own}`, n_file: name, fType: '1' }), { status: 'f' }, `${action} ${name}`);
        assert.equal(await deskText(carla, { action: 'saveFileText', fn: `../troca/${own}${name}`, ct: '<?php echo 1;' }), 'File error');
    }
    const stored = w.all().filter((f) => /\.(php|phtml|phar|svg|html)$|(^|\/)\.(htaccess|user\.ini)$|\.php\./.test(f)
        && !/(^|\/)index\.php$/.test(f) && !rules.has(f) && !records.has(f) && f !== '.lock.php');
    assert.deepEqual(stored, []);
    assert.ok(fs.existsSync(path.join(w.pupils, w.own('carla'), 'a.txt')), 'the file that was to be renamed stays');

    // Another pupil's folder, the pupils' kind, the desktop's data and the site's scripts.
    const data = fs.readdirSync(path.join(root, 'desktop', 'ficheiros')).find((f) => f.startsWith('db_'));
    const bertoFile = `plexonWorkFiles/${w.name}/${w.name}_Alumnado/${w.own('berto')}/segredo.txt`;
    for (const fName of [bertoFile, '../php/paraUsu.php', '..%2f..%2fphp%2fparaUsu.php', `../../${data}/aula.db`, '/etc/passwd',
                         `${own}a.txt\0.txt`]) {
        const answer = await fm(carla, { action: 'getTxt', fName });
        assert.ok(!answer || !/secret|define|SQLite|root:/.test(answer.txt ?? answer), `getTxt ${fName}`);
        await fm(carla, { action: 'deleteFile', fName });
        const sent = await carla.request(`${tool}/php/plexonFileManager.php?action=download&Arquivo=${encodeURIComponent(fName)}`);
        assert.ok(!/secret|define|SQLite|root:/.test(sent.text), `download ${fName}`);
    }
    assert.ok(fs.existsSync(path.join(w.pupils, w.own('berto'), 'segredo.txt')), 'another pupil\'s file stays');
    const picture = path.join(w.pupils, w.own('berto'), 'foto.png');
    execFileSync(phpPath, ['-r', `$i = imagecreatetruecolor(4, 2); imagepng($i, ${JSON.stringify(picture)});`]);
    const before = fs.readFileSync(picture);
    for (const file of [`../plexonWorkFiles/${w.name}/${w.name}_Alumnado/${w.own('berto')}/foto.png`, `../${own}../${w.own('berto')}/foto.png`])
        await fm(carla, { action: 'rotateImg', file, rot: '-90', type: 'png' });
    assert.ok(fs.readFileSync(picture).equals(before), 'another pupil\'s picture is not turned');
    for (const [fName, fType] of [[`${w.own('berto')}/x`, '2'], ['x', '2'], ['../../x', '1'], ['../carla2', '1']]) {
        await fm(carla, { action: 'makeDir', fName, fType });
        await fm(carla, { action: 'deleteDir', fName: fName.replace('/x', ''), fType });
    }
    assert.ok(fs.existsSync(path.join(w.pupils, w.own('berto'))) && !fs.existsSync(path.join(w.pupils, w.own('berto'), 'x')));
    assert.ok(!fs.existsSync(path.join(w.pupils, 'carla2')) && !fs.existsSync(path.join(w.pupils, 'x')));

    // A link in the pupil's folder to the desktop's data lists and reads nothing.
    fs.symlinkSync(path.join(root, 'desktop', 'ficheiros', data), path.join(w.pupils, w.own('carla'), 'ligazon'));
    for (const dir of [`${w.page}_Alumnado/`, `${w.page}_Alumnado/${w.own('berto')}/`, '../../', `../../${data}/`, `${w.page}_Alumnado/${w.own('carla')}/ligazon/`])
        assert.equal(await fm(carla, { dir: escape(dir) }, { to: 'jqueryFileTree.php' }), null, `tree ${dir}`);
    assert.equal(await fm(carla, { action: 'getTxt', fName: `${own}ligazon/aula.db` }).then((a) => a.txt),
                 '<div align="justify" style="margin:5px;"></div>');
    const listing = await fm(carla, { dir: escape(`${w.page}_Alumnado/${w.own('carla')}/`) }, { to: 'jqueryFileTree.php' });
    assert.match(listing, /rel="[^"]*\/carla_[0-9a-f]{32}\/a\.txt">a\.txt</);
    assert.doesNotMatch(listing, /index\.php/);

    // The changing actions by GET, from another site, or without the page's token.
    await fm(carla, { action: 'makeDir', fName: 'propio', fType: '1' });
    assert.ok(fs.existsSync(path.join(w.pupils, w.own('carla'), 'propio')), 'the page\'s own request is made');
    await carla.request(`${tool}/php/plexonFileManager.php?action=makeDir&fName=porGet&fType=1`);
    await fm(carla, { action: 'makeDir', fName: 'alleo', fType: '1' }, { token: false, origin: 'http://localhost:1' });
    await fm(carla, { action: 'makeDir', fName: 'sen', fType: '1' }, { token: false });
    await upload(carla, 'alleo.txt', { token: false });
    for (const name of ['porGet', 'alleo', 'sen', 'alleo.txt']) assert.ok(!fs.existsSync(path.join(w.pupils, w.own('carla'), name)), name);
    const foreign = { token: false, origin: 'http://localhost:1' };
    for (const form of [{ action: 'deleteFile', fName: `${own}a.txt` },
                        { action: 'renameFile', fName: `${own}a.txt`, newname: `${own}b.txt` },
                        { action: 'moveFile', m_file: `../${own}a.txt`, m_dir: `../${own}propio/`, n_file: 'a.txt' },
                        { action: 'copyFile', m_file: `../${own}a.txt`, m_dir: `../${own}propio/`, n_file: 'c.txt', fType: '1' },
                        { action: 'deleteDir', fName: 'propio', fType: '1' }])
        await fm(carla, form, foreign);
    assert.deepEqual(fs.readdirSync(path.join(w.pupils, w.own('carla'))).sort(), ['a.txt', 'index.php', 'ligazon', 'propio']);
    assert.deepEqual(fs.readdirSync(path.join(w.pupils, w.own('carla'), 'propio')), ['index.php']);

    // A visitor gets nothing: no folder, no listing, the page sends him to the desktop's login.
    const nobody = new Client(php.origin);
    assert.equal(await fm(nobody, { action: 'getIdUser' }, { token: false, origin: php.origin }), null);
    const page = await nobody.request(`${tool}/index.php`);
    assert.equal(page.status, 302);
});

test('thirty pupils uploading into the shared folder at once: thirty files, thirty records', { skip }, async () => {
    const { root, php } = await serve();
    const w = work(root);
    const pupils = await Promise.all(Array.from({ length: 30 }, (_, i) => {
        const n = String(i + 1).padStart(2, '0');
        return user(php, `alu${n}`, `clave${n}`);
    }));
    await Promise.all(pupils.map(async (pupil, i) => {
        const name = `traballo ${i + 1}.txt`;
        JSON.parse(await upload(pupil, name, { fType: '0' }));
        await fm(pupil, { action: 'addXml', fName: '', fileName: name, coment: `n${i + 1}`, fType: '0' });
    }));
    assert.equal(fs.readdirSync(w.shared).filter((f) => f.startsWith('traballo')).length, 30);
    const records = fs.readFileSync(w.index, 'utf8').match(/<file>/g) || [];
    assert.equal(records.length, 30);
    for (let i = 1; i <= 30; i++) assert.ok(fs.readFileSync(w.index, 'utf8').includes(`<![CDATA[n${i}]]>`), `record ${i}`);
});

test('the desktop\'s shared folder: a taken name stays its uploader\'s, no page is stored and files come typed', { skip }, async () => {
    const { root, php } = await serve();
    const w = work(root);
    const [luis, ana, berto] = [await user(php, 'luis', 'lu1s'), await user(php, 'Ana', 'an4pass'), await user(php, 'berto', 'b3rto')];
    for (const client of [luis, ana, berto]) await fm(client, { action: 'getIdUser' });
    const shared = (name) => `plexonWorkFiles/${w.name}/${w.name}_Shared/${name}`;
    const uploader = async (name) => (await fm(berto, { action: 'getInfoFile', fName: shared(name) })).usr;
    // The pupil's upload onto the teacher's name is stored beside it.
    assert.deepEqual(Object.values(JSON.parse(await upload(luis, 'ficha.pdf', { fType: '0' }))), [`${w.page}_Shared/ficha.pdf`]);
    assert.deepEqual(Object.values(JSON.parse(await upload(ana, 'ficha.pdf', { fType: '0' }))), [`${w.page}_Shared/ficha_1.pdf`]);
    assert.deepEqual([await uploader('ficha.pdf'), await uploader('ficha_1.pdf')], ['luis', 'Ana']);
    // Only a file's uploader and the teachers delete it.
    await fm(ana, { action: 'deleteFile', fName: shared('ficha.pdf') });
    await fm(berto, { action: 'deleteFile', fName: shared('ficha_1.pdf') });
    assert.deepEqual(fs.readdirSync(w.shared).filter((f) => f.startsWith('ficha')).sort(), ['ficha.pdf', 'ficha_1.pdf']);
    await fm(ana, { action: 'deleteFile', fName: shared('ficha_1.pdf') });
    assert.ok(!fs.existsSync(path.join(w.shared, 'ficha_1.pdf')));

    // A page after a form feed is refused; what is stored comes through the script with its type.
    const data = new FormData();
    data.append('myfile[]', new Blob(['\f<script>document.title = 1</script>']), 'resumo.gzip');
    const refused = await fetch(`${php.origin}${tool}/php/upload.php?fType=0&fol=`, {
        method: 'POST', body: data, headers: { Cookie: ana.cookieHeader(), 'X-Plexon-Token': ana.token } });
    assert.deepEqual(await refused.json(), { refused: { 'resumo.gzip': 'content' } });
    assert.ok(!fs.existsSync(path.join(w.shared, 'resumo.gzip')));
    for (const [name, type] of [['ficha.pdf', 'application/pdf'], ['ficha.gzip', 'application/octet-stream']]) {
        fs.writeFileSync(path.join(w.shared, name), `bytes of ${name}`);
        const answer = await ana.request(`${tool}/php/plexonFileManager.php?action=file&Arquivo=${encodeURIComponent(shared(name))}`);
        assert.deepEqual([answer.text, answer.headers.get('content-type'), answer.headers.get('x-content-type-options')],
                         [`bytes of ${name}`, type, 'nosniff'], name);
    }
});

test('the desktop\'s text editor and file manager store one dot only, refuse as refusals, and keep a teacher\'s folder', { skip }, async () => {
    const { root, php } = await serve();
    const w = work(root);
    const [luis, ana, berto] = [await user(php, 'luis', 'lu1s'), await user(php, 'Ana', 'an4pass'), await user(php, 'berto', 'b3rto')];
    for (const client of [luis, ana, berto]) await fm(client, { action: 'getIdUser' });
    const own = `plexonWorkFiles/${w.name}/${w.name}_Alumnado/${w.own('Ana')}/`;
    const shared = (name) => `plexonWorkFiles/${w.name}/${w.name}_Shared/${name}`;
    // A type map, which Debian's Apache would serve as a page under a name holding ".var".
    const map = 'Content-Type: text/html\nBody:----x----\n<script>document.title = 1</script>\n----x----\n';
    assert.deepEqual(JSON.parse(await deskText(ana, { action: 'saveFileText', fn: `../troca/${own}nota.var.text`, ct: map })),
                     { un: `../troca/${own}nota_var.text`, ok: true });
    assert.deepEqual(Object.values(JSON.parse(await upload(ana, 'guia.var.pdf', { fType: '0' }))), [`${w.page}_Shared/guia_var.pdf`]);
    await upload(ana, 'a.txt');
    assert.deepEqual(await fm(ana, { action: 'renameFile', fName: `${own}a.txt`, newname: `${own}mapa.var.txt` }), { status: 't' });
    assert.deepEqual(fs.readdirSync(path.join(w.pupils, w.own('Ana'))).sort(), ['index.php', 'mapa_var.txt', 'nota_var.text']);
    for (const file of [`${own}nota_var.text`, `${own}mapa_var.txt`, shared('guia_var.pdf')]) {
        const answer = await ana.request(`${tool}/${file}`);
        assert.equal(answer.status, 200, file);
        assert.doesNotMatch(answer.headers.get('content-type') ?? '', /html/, file);
    }

    // Another pupil's change of her file is answered as refused, and changes nothing.
    for (const form of [{ action: 'deleteFile', fName: shared('guia_var.pdf') },
                        { action: 'renameFile', fName: shared('guia_var.pdf'), newname: shared('meu.pdf') }])
        assert.deepEqual(await fm(berto, form), { status: 'f', refused: true }, form.action);
    assert.ok(fs.existsSync(path.join(w.shared, 'guia_var.pdf')));
    // The teacher's empty folder is his: a pupil's delete is refused, his own goes through.
    assert.deepEqual(await fm(luis, { action: 'makeDir', fName: 'fichas', fType: '0' }), { status: 't' });
    assert.deepEqual(await fm(berto, { action: 'deleteDir', fName: 'fichas', fType: '0' }), { status: 'f', refused: true });
    assert.ok(fs.existsSync(path.join(w.shared, 'fichas')));
    assert.deepEqual(await fm(luis, { action: 'deleteDir', fName: 'fichas', fType: '0' }), { status: 't' });
    assert.ok(!fs.existsSync(path.join(w.shared, 'fichas')));
    assert.deepEqual(php.problems(), []);
});

test('the text editor and the whiteboard store within the pupil\'s share and entries as uploads do; the others still store', { skip }, async () => {
    const { root, php } = await serve();
    const w = work(root);
    const [ana, berto] = [await user(php, 'Ana', 'an4pass'), await user(php, 'berto', 'b3rto')];
    for (const client of [ana, berto]) await fm(client, { action: 'getIdUser' });
    const hers = path.join(w.pupils, w.own('Ana'));
    // A text or board saved in the user's own folder, as the editor and the whiteboard send it.
    for (const [client, login] of [[ana, 'Ana'], [berto, 'berto']])
        client.folder = `../troca/plexonWorkFiles/${w.name}/${w.name}_Alumnado/${w.own(login)}/`;
    const save = (client, name, ct) => deskText(client, { action: 'saveFileText', fn: `${client.folder}${name}`, ct })
        .then((text) => JSON.parse(text));
    const bytes = () => fs.readdirSync(hers, { recursive: true }).map((f) => fs.statSync(path.join(hers, f)))
        .filter((f) => f.isFile()).reduce((sum, f) => sum + f.size, 0);
    // Her share: the pupils' quota among the 33 pupils.
    const share = Number((await fm(ana, { action: 'getStateFolder', fType: '1' })).sMax);
    assert.equal(share, Math.floor(300 * 1048576 / 33));
    const placeholder = bytes();
    // Texts of the most the editor stores, sent at once, past her share: only what it holds is stored.
    const text = 'a'.repeat(1000000);
    const count = Math.ceil(share / text.length) + 4;
    const answers = await Promise.all(Array.from({ length: count }, (_, i) => save(ana, `texto${i}.text`, text)));
    const stored = Math.floor((share - placeholder) / text.length);
    assert.equal(answers.filter((a) => a.ok).length, stored);
    assert.deepEqual(answers.filter((a) => !a.ok), Array(count - stored).fill({ ok: false, refused: 'quota' }));
    assert.ok(bytes() <= share);
    // A board past what is left is refused too; a small one fits, and so does a text written again shorter.
    const board = (size) => 'DIV|' + 'x'.repeat(size);
    assert.deepEqual(await save(ana, 'grande.piz', board(share - bytes() + 1)), { ok: false, refused: 'quota' });
    assert.equal((await save(ana, 'pequeno.piz', board(100))).ok, true);
    const first = answers.findIndex((a) => a.ok);
    assert.equal((await save(ana, `texto${first}.text`, 'outra')).ok, true);
    // What she stored is in the index under her name, as an upload is.
    const entries = [...fs.readFileSync(w.index, 'utf8').matchAll(/<path>[^<]*\/(texto\d+\.text|pequeno\.piz)<\/path>\s*<usr>Ana<\/usr>/g)];
    assert.equal(entries.length, stored + 1);
    assert.ok(await wellFormed(w.index));

    // Berto's upload, text and board are stored all the same.
    assert.deepEqual(Object.keys(JSON.parse(await upload(berto, 'meu.txt'))), ['meu.txt']);
    assert.equal((await save(berto, 'meu.text', text)).ok, true);
    assert.equal((await save(berto, 'meu.piz', board(1000))).ok, true);

    // At her cap of entries a new text is refused; one she keeps is written again.
    const many = Array.from({ length: 1000 }, (_, i) => `<file><tab>1</tab><path>../x/${i}.txt</path><usr>Ana</usr>` +
                             '<datetime>01-01-2026 10:00:00</datetime><coment></coment></file>').join('');
    fs.writeFileSync(w.index, fs.readFileSync(w.index, 'utf8').replace('</files>', `${many}</files>`));
    fs.chmodSync(w.index, 0o666);
    fs.unlinkSync(path.join(hers, `texto${first}.text`));
    assert.deepEqual(await save(ana, 'nova.text', 'nova'), { ok: false, refused: 'entries' });
    assert.equal((await save(ana, `texto${first}.text`, 'de novo')).ok, true);
    assert.ok(!fs.existsSync(path.join(hers, 'nova.text')));
    assert.deepEqual(php.problems(), []);
});

test('a refused change of a file in the desktop\'s file manager tells nothing of files outside the user\'s folders', { skip }, async () => {
    const { root, php } = await serve();
    const w = work(root);
    const [carla, berto] = [await user(php, 'carla', 'c4rla'), await user(php, 'berto', 'b3rto')];
    for (const client of [carla, berto]) await fm(client, { action: 'getIdUser' });
    fs.writeFileSync(path.join(w.pupils, w.own('berto'), 'foto.png'), await picture(30, 20));
    const before = w.all().sort();
    await answeredAlike(w, 'carla', 'berto', (form) => fm(carla, form));
    assert.deepEqual(w.all().sort(), before);
    assert.deepEqual(php.problems(), []);
});

async function desktop(t, php, name, password) {
    const page = await openSitePage(t, php.url(`${files}/index.php`));
    await submitLogin(page, name, password);
    await page.waitForSelector('#bottomBar');
    await page.waitForFunction(() => document.getElementById('usuIdName').textContent !== 'Nome');
    await page.click('#iniBut');
    await page.waitForFunction(() => !$('#bottomBar, .but').is(':animated'));
    return page;
}

async function screenshot(page, name) {
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: `${process.env.PLEXON_SCREENSHOTS}/desktop-${name}.png` });
}

async function openEditor(page) {
    await page.click('#toolsBut');
    await clickAtItsPlace(page, '#mEditor');
    const editor = page.frameLocator('#ifr_edit');
    await editor.locator('.note-editable').waitFor();
    return editor;
}

test('in Chromium: the file manager in its window, a teacher\'s pupils\' tab, a text saved, reopened and replaced', { skip }, async (t) => {
    const { root, php } = await serve();
    const w = work(root);
    // The pupils open the file manager once, which makes their folders.
    const pupil = await desktop(t, php, 'alu07', 'clave07');
    await clickAtItsPlace(pupil, '#fodBut');
    const manager = pupil.frameLocator('#x_a');
    await pupil.waitForFunction(() => !!document.querySelector('#x_a').contentWindow.userN);
    assert.equal(await manager.locator('#header').count(), 0, 'no header bar in the desktop window');
    assert.equal(await manager.locator('#atab3').count(), 0, 'a pupil sees two tabs');
    await screenshot(pupil, 'file-manager');
    // An upload the server refuses is said in the window's dialog, which stays open; the file
    // stored beside it is in the tree.
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-desk-upload-'));
    fs.writeFileSync(path.join(scratch, 'falsa.png'), '<?php echo 1; ?>');
    fs.writeFileSync(path.join(scratch, 'notas.txt'), 'apuntes');
    await manager.locator('#atab2').click();
    await manager.locator('#bUpLoadPersonal').click();
    await manager.locator('#modal-content input[type=file]').setInputFiles([path.join(scratch, 'falsa.png'), path.join(scratch, 'notas.txt')]);
    await manager.locator('#tags1').waitFor();
    await manager.locator('#oKBut').click();
    await manager.locator('#modal-content.active #status .xaRefusal').waitFor();
    const kind = await manager.locator('body').evaluate(() => $('<p>').html(xaTexts.Edit17).text());
    assert.deepEqual(await manager.locator('#status .xaRefusal').allTextContents(), [`falsa.png: ${kind}`]);
    await manager.locator('#carpeta_personal a[rel$="/notas.txt"]').waitFor({ state: 'attached' });
    assert.deepEqual(fs.readdirSync(path.join(w.pupils, w.own('alu07'))).sort(), ['index.php', 'notas.txt']);
    await screenshot(pupil, 'file-manager-refused');
    await manager.locator('#cancelBut').click();
    await manager.locator('#modal-content.active').waitFor({ state: 'detached' });
    await fm(await user(php, 'berto', 'b3rto'), { action: 'getIdUser' });

    const marta = await desktop(t, php, 'marta', 'm4rta');
    await clickAtItsPlace(marta, '#fodBut');
    const hers = marta.frameLocator('#x_a');
    await hers.locator('#atab3').click();
    await hers.locator('#carpeta_alumnado li.directory').first().waitFor();
    await marta.waitForFunction(() => {
        const items = [...document.querySelector('#x_a').contentDocument.querySelectorAll('#carpeta_alumnado > ul > li')];
        return items.length > 0 && items.every((li) => li.textContent !== 'berto');
    });
    const folders = await hers.locator('#carpeta_alumnado > ul > li > a').allTextContents();
    assert.ok(folders.includes('alu07') && !folders.includes('berto'), folders.join());

    // The text editor: "Olá" saved as "Mañá 1".
    await pupil.evaluate(() => document.getElementById('folderPanel').close());
    const editor = await openEditor(pupil);
    // The footer's open and save symbols, which system fonts may lack, come from the button font.
    assert.deepEqual(await pupil.evaluate(async () => {
        await document.fonts.ready;
        const font = [...document.fonts].find((f) => f.family.replace(/"/g, '') === 'Plexon_arrows');
        return [font && font.status, ...[...document.querySelectorAll('#editorPanel button .plexonArr')]
            .map((s) => `${s.textContent} ${getComputedStyle(s).fontFamily.split(',')[0]}`)];
    }), ['loaded', '\u{1F5C1} Plexon_arrows', '\u{1F5AB} Plexon_arrows', '\u{1F5AB} Plexon_arrows']);
    await editor.locator('.note-editable').click();
    await pupil.keyboard.type('Olá');
    await clickAtItsPlace(pupil, '#b_savec');
    await pupil.waitForSelector('#fname');
    await pupil.fill('#fname', 'Mañá 1');
    await pupil.click('#b_s');
    const saved = path.join(w.pupils, w.own('alu07'), 'Mana_1.text');
    await pupil.waitForFunction(() => document.getElementById('fileText').textContent === 'Mana_1.text');
    assert.match(fs.readFileSync(saved, 'utf8'), /Olá/);
    await pupil.waitForFunction(() => !document.querySelector('.jsPanel-modal-backdrop'));
    await screenshot(pupil, 'text-editor');

    // Reopened after a reload: only a ".text" file opens.
    await pupil.reload();
    await pupil.waitForFunction(() => document.getElementById('usuIdName').textContent !== 'Nome');
    await pupil.click('#iniBut');
    await pupil.waitForFunction(() => !$('#bottomBar, .but').is(':animated'));
    const again = await openEditor(pupil);
    await clickAtItsPlace(pupil, '#b_open');
    await pupil.waitForSelector('#folders a[rel$="Mana_1.text"]');
    assert.equal(await pupil.isDisabled('#b_s'), true);
    await pupil.click('#folders a[rel$="Mana_1.text"]');
    assert.equal(await pupil.isDisabled('#b_s'), false);
    await pupil.click('#b_s');
    await again.locator('.note-editable', { hasText: 'Olá' }).waitFor();
    assert.equal(await pupil.textContent('#fileText'), 'Mana_1.text');

    // The same name again: the question first; cancelled, the file stays as it was.
    await again.locator('.note-editable').click();
    await pupil.keyboard.type(' e adeus');
    for (const [button, kept] of [['#b_c2', true], ['#b_s2', false]]) {
        await pupil.click('#b_savec');
        await pupil.waitForSelector('#fname');
        await pupil.fill('#fname', 'Mañá 1');
        await pupil.click('#b_s');
        await pupil.waitForSelector(button);
        await pupil.click(button);
        await pupil.waitForFunction(() => !document.querySelector('#b_c2'));
        const text = fs.readFileSync(saved, 'utf8');
        assert.equal(text.includes('adeus'), !kept, button);
    }
    // With her share full, a new text is refused with the language file's message and not stored.
    fs.writeFileSync(path.join(w.pupils, w.own('alu07'), 'cheo.txt'), Buffer.alloc(Math.floor(300 * 1048576 / 33), 65));
    await pupil.waitForFunction(() => !document.querySelector('.jsPanel-modal-backdrop'));
    await clickAtItsPlace(pupil, '#b_savec');
    await pupil.waitForSelector('#fname');
    await pupil.fill('#fname', 'Outro');
    await pupil.click('#b_s');
    const said = await pupil.waitForFunction((texts) => [...document.querySelectorAll('.jsPanel-hint .jsPanel-content')]
        .map((hint) => hint.textContent.trim()).find((text) => texts.includes(text)), languageTexts('DeskCartafolCheo'));
    assert.ok(await said.jsonValue());
    assert.ok(!fs.existsSync(path.join(w.pupils, w.own('alu07'), 'Outro.text')));
    assert.deepEqual(pupil.errors, []);

    // A teacher's texts lie under the teachers' folder.
    const luis = await desktop(t, php, 'luis', 'lu1s');
    await openEditor(luis);
    await clickAtItsPlace(luis, '#b_save');
    await luis.waitForSelector('#fname');
    await luis.fill('#fname', 'Plan');
    await luis.click('#b_s');
    await luis.waitForFunction(() => document.getElementById('fileText').textContent === 'Plan.text');
    assert.ok(fs.existsSync(path.join(w.teachers, w.own('luis'), 'Plan.text')));
    assert.deepEqual(luis.errors, []);
});
