// What the file exchange keeps of its users' files and how it hands them out: markup that a
// browser would take for a page is never stored, whatever blank bytes or byte-order mark come
// first; a stored file reaches the browser only through the server's script, typed from its own
// list and never sniffed; and in the shared folder a file is changed or deleted by its uploader
// and the teachers alone, an upload onto a taken name getting a name of its own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { assertNoPageErrors } from '../harness.mjs';
import { Client, clickAtItsPlace, onApache, openSitePage, submitLogin } from './common.mjs';
import { serveSites, skip, site, loggedIn, ask, askJson, idUser, upload, workFolder, picture,
         pictureFacts } from './xarquivos_site.mjs';

const utf16 = (text, bigEndian) => {
    const bytes = Buffer.from(text, 'utf16le');
    return bigEndian ? Buffer.from(bytes.map((_, i) => bytes[i ^ 1])) : bytes;
};
const script = '<script>document.title = "ran"</script>';

// What the shared folder holds besides its placeholder and rules.
const storedShared = (work) => work.files().filter((f) => f.includes('_Shared/') && !/\/(index\.php|\.htaccess)$/.test(f));

// The address the page shows or downloads a stored file by (its path from the site).
const served = (file, action = 'file') => `${site}/php/plexonFileManager.php?action=${action}&Arquivo=${encodeURIComponent(file)}`;

test('markup after blank bytes or a byte-order mark is never stored; real archives and texts are', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(ana);
    const hostile = [
        ['resumo.gzip', Buffer.from(`\f${script}`)],
        ['x.bz2', Buffer.from(`\f\f ${script}`)],
        ['le.gzip', Buffer.concat([Buffer.from([0xff, 0xfe]), utf16(script)])],
        ['be.bz2', Buffer.concat([Buffer.from([0xfe, 0xff]), utf16(` ${script}`, true)])],
        ['bom.gzip', Buffer.from(`\ufeff\t\r\n\v <html><body>${script}`)],
        ['zeros.bz2', Buffer.from(`\0\0\0${script}`)],
        ['twice.gzip', Buffer.from(`\ufeff\f\ufeff<!DOCTYPE html>${script}`)],
        ['far.bz2', Buffer.from(`${' '.repeat(5000)}${script}`)],
    ];
    for (const [name, bytes] of hostile)
        assert.deepEqual((await upload(ana, [[name, bytes]], { fType: '0' })).json(), { refused: { [name]: 'content' } }, name);
    assert.deepEqual(storedShared(work), []);
    // Renamed into such a kind, the same content is refused and the file keeps its name.
    const mine = `${work.site}_Alumnado/${work.own('Ana')}`;
    await upload(ana, [['apuntes.txt', `\f${script}`]]);
    await ask(ana, { action: 'renameFile', fName: `${mine}/apuntes.txt`, newname: `${mine}/apuntes.gzip` });
    assert.deepEqual(fs.readdirSync(path.join(work.pupils, work.own('Ana'))).sort(), ['apuntes.txt', 'index.php']);
    // Real archives of those kinds, and markup in a text (a kind both servers type), are stored.
    const kept = [['real.gzip', Buffer.from([0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3])],
                  ['real.bz2', Buffer.from('BZh91AY&SY\x00\x01')], ['marca.txt', Buffer.from(`\f${script}`)]];
    assert.deepEqual(Object.keys((await upload(ana, kept, { fType: '0' })).json()).sort(), ['marca.txt', 'real.bz2', 'real.gzip']);
    assert.deepEqual(php.problems(), []);
});

test('a stored file reaches the browser through the server\'s script, typed from its list and never sniffed', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const [ana, berto] = await Promise.all([loggedIn(php, 'Ana', 'an4pass'), loggedIn(php, 'berto', 'b3rto')]);
    await Promise.all([idUser(ana), idUser(berto)]);
    await upload(ana, [['foto.png', await picture(20, 10)], ['son.mp3', 'ID3 son da clase'], ['notas.txt', 'Olá <b>']], { fType: '0' });
    await upload(ana, [['real.gzip', Buffer.from([0x1f, 0x8b, 8, 0])], ['texto.odt', 'PK texto']], { fType: '0' });
    // A page left in the folder by other means (stored before its content was checked).
    fs.writeFileSync(path.join(work.shared, 'resumo.gzip'), `\f${script}`);
    const shared = (name) => `${work.site}_Shared/${name}`;
    const sandbox = "sandbox; default-src 'none'; style-src 'unsafe-inline'; img-src data:; frame-ancestors 'self'";
    // name: type, disposition, sandbox
    const kinds = {
        'foto.png': ['image/png', 'inline', null], 'son.mp3': ['audio/mpeg', 'inline', null],
        'notas.txt': ['text/plain; charset=utf-8', 'inline', sandbox],
        'texto.odt': ['application/vnd.oasis.opendocument.text', 'inline', null],
        'real.gzip': ['application/octet-stream', 'attachment', null],
        'resumo.gzip': ['application/octet-stream', 'attachment', null],
    };
    for (const [name, [type, disposition, policy]] of Object.entries(kinds)) {
        const answer = await ana.start(served(shared(name)));
        assert.equal(answer.status, 200, name);
        assert.equal(answer.headers.get('content-type'), type, name);
        assert.equal(answer.headers.get('x-content-type-options'), 'nosniff', name);
        assert.equal(answer.headers.get('content-disposition'), `${disposition}; filename="${name}"`, name);
        if (policy) assert.equal(answer.headers.get('content-security-policy'), policy, name);
        assert.ok(Buffer.from(await answer.arrayBuffer()).equals(fs.readFileSync(path.join(work.shared, name))), name);
        // A download is one whatever the kind.
        const down = await ana.request(served(shared(name), 'download'));
        assert.equal(down.headers.get('content-type'), 'application/octet-stream', name);
        assert.equal(down.headers.get('content-disposition'), `attachment; filename="${name}"`, name);
        assert.equal(down.headers.get('x-content-type-options'), 'nosniff', name);
    }
    assert.equal(await pictureFacts(path.join(work.shared, 'foto.png')), '20x10 fa0000 2878c8');
    // The players ask for pieces; the document viewer asks for the type alone.
    const piece = await ana.start(served(shared('son.mp3')), { headers: { Range: 'bytes=4-6' } });
    assert.equal(piece.status, 206);
    assert.equal(piece.headers.get('content-range'), 'bytes 4-6/16');
    assert.equal(await piece.text(), 'son');
    assert.equal((await ana.start(served(shared('son.mp3')), { headers: { Range: 'bytes=99-' } })).status, 416);
    // A name beyond ASCII is told in its encoded form as well.
    fs.writeFileSync(path.join(work.shared, 'Пример.txt'), 'texto');
    assert.equal((await ana.start(served(shared('Пример.txt')))).headers.get('content-disposition'),
                 `inline; filename="${Buffer.from('Пример.txt').toString('latin1')}"; filename*=UTF-8''%D0%9F%D1%80%D0%B8%D0%BC%D0%B5%D1%80.txt`);
    const head = await ana.start(served(shared('texto.odt')), { method: 'HEAD' });
    assert.equal(head.headers.get('content-type'), 'application/vnd.oasis.opendocument.text');

    // Another pupil's personal file, the site's own scripts and a visitor get nothing.
    await upload(ana, [['diario.txt', 'querido diario']]);
    const visitor = new Client(php.origin);
    for (const [client, file] of [[berto, `${work.site}_Alumnado/${work.own('Ana')}/diario.txt`], [berto, 'php/cfg.php'],
                                  [berto, work.indexAddress], [visitor, shared('notas.txt')]]) {
        const answer = await client.request(served(file));
        assert.ok(!/querido|define|<files>|Olá/.test(answer.text), file);
        if (client === berto) assert.equal(answer.status, 404, file);
    }
    assert.deepEqual(php.problems(), []);
});

// The attack a pupil's page makes when it runs in the site's origin with a teacher's session:
// it takes the teacher's token from the page and deletes `target` with it. `marker` is asked for
// first, so the test sees it run.
const attack = (target, marker) => `\f<script>fetch(${JSON.stringify(marker)});
fetch('${site}/index.php').then((r) => r.text()).then((html) => {
  const token = html.match(/name="plexon-token" content="([0-9a-f]+)"/)[1];
  return fetch('${site}/php/plexonFileManager.php', { method: 'POST', headers: { 'X-Plexon-Token': token,
    'Content-Type': 'application/x-www-form-urlencoded' }, body: 'action=deleteFile&fName=' + encodeURIComponent(${JSON.stringify(target)}) });
}).then(() => fetch(${JSON.stringify(marker)} + '?done'));</script>`;

test('in Chromium a teacher opens a pupil\'s page from the shared folder: it downloads and never runs', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const [ana, berto] = await Promise.all([loggedIn(php, 'Ana', 'an4pass'), loggedIn(php, 'berto', 'b3rto')]);
    await Promise.all([idUser(ana), idUser(berto)]);
    await upload(berto, [['traballo.txt', 'o traballo de berto']]);
    const victim = `${work.site}_Alumnado/${work.own('berto')}/traballo.txt`;
    // Uploaded now, the pupil's page is refused; one stored before the check is kept for the teacher.
    assert.deepEqual((await upload(ana, [['resumo.gzip', attack(victim, '/ran')]], { fType: '0' })).json(),
                     { refused: { 'resumo.gzip': 'content' } });
    assert.deepEqual(storedShared(work), []);
    fs.writeFileSync(path.join(work.shared, 'resumo.gzip'), attack(victim, '/ran'));
    // The attack works where it runs: as a page of the site, it deletes a decoy with the teacher's rights.
    await upload(berto, [['decoy.txt', 'decoy']]);
    fs.writeFileSync(path.join(root, 'xarquivos', 'troca', 'probe.html'),
                     attack(`${work.site}_Alumnado/${work.own('berto')}/decoy.txt`, '/control').replace('\f', ''));

    const page = await openSitePage(t, php.url(`${site}/index.php`));
    await page.setViewportSize({ width: 1280, height: 800 });
    const asked = [];
    page.context().on('request', (request) => asked.push(new URL(request.url()).pathname));
    await submitLogin(page, 'luis', 'lu1s');
    await page.waitForSelector('#carpeta_compartida a[rel$="/resumo.gzip"]');
    const controlDone = page.context().waitForEvent('request', (request) => request.url().endsWith('/control?done'));
    const probe = await page.context().newPage();
    await probe.goto(php.url(`${site}/probe.html`));
    await controlDone;
    assert.ok(!fs.existsSync(path.join(work.pupils, work.own('berto'), 'decoy.txt')), 'the attack deletes as the teacher');
    await probe.close();

    // From the shared tab: no viewer for its kind, and the download button downloads it.
    await clickAtItsPlace(page, '#carpeta_compartida a[rel$="/resumo.gzip"]');
    await page.waitForSelector('#visor #visorNo');
    const [download] = await Promise.all([page.waitForEvent('download'), clickAtItsPlace(page, '#bDownFile')]);
    assert.equal(download.suggestedFilename(), 'resumo.gzip');
    // Opened by the address the page shows files from, it downloads too.
    const tab = await page.context().newPage();
    const [shown] = await Promise.all([tab.waitForEvent('download'),
                                       tab.goto(php.url(served(`${work.site}_Shared/resumo.gzip`))).catch(() => {})]);
    assert.equal(shown.suggestedFilename(), 'resumo.gzip');
    await tab.close();
    // Markup under a kind the viewer frames is stored (both servers type it), and framed typed.
    await upload(ana, [['resumo.pdf', attack(victim, '/ran')]], { fType: '0' });
    await clickAtItsPlace(page, '#bRefreshS');
    const framed = page.waitForResponse((response) => response.url().includes('action=file') && response.url().endsWith('resumo.pdf'));
    await clickAtItsPlace(page, '#carpeta_compartida a[rel$="/resumo.pdf"]');
    await page.waitForSelector('#visor iframe#viewer');
    assert.equal((await framed).headers()['content-type'], 'application/pdf');
    assert.ok(!asked.includes('/ran'), asked.join(' '));
    assert.ok(fs.existsSync(path.join(work.pupils, work.own('berto'), 'traballo.txt')));
    assertNoPageErrors(page);
});

// A type map as Apache's type-map handler reads one (Debian maps ".var" to it wherever it stands
// in a name): it serves the body as the page the map says.
const typeMap = (body) => `Content-Type: text/html\nBody:----x----\n${body}\n----x----\n`;

// The stored file by its address in the site, as a page opens it.
const byAddress = (file) => `${site}/${file}`;

test('every writer of the shared folder stores a name with one dot only; no stored map or page is served as one', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(ana);
    const mine = `${work.root}_Alumnado/${work.own('Ana')}/`;
    const map = typeMap(script);
    // The page as markup after a first word, which no check of the first bytes sees.
    const page = `Resumo ${script}`;
    await upload(ana, [['base.txt', map], ['outra.txt', page]]);
    // writer: what it sent and the name it stored
    const writers = [
        ['upload', () => upload(ana, [['guia.var.pdf', map]], { fType: '0' }), 'guia_var.pdf'],
        ['upload', () => upload(ana, [['resumo.html.gzip', page]], { fType: '0' }), 'resumo_html.gzip'],
        ['copy', () => ask(ana, { action: 'copyFile', m_file: `${mine}base.txt`, n_file: 'copia.var.txt',
                                  m_dir: `${work.root}_Shared/`, fType: '0' }), 'copia_var.txt'],
        ['move', () => ask(ana, { action: 'moveFile', m_file: `${mine}outra.txt`, n_file: 'movida.html.txt',
                                  m_dir: `${work.root}_Shared/` }), 'movida_html.txt'],
        ['rename', async () => {
            await upload(ana, [['nome.txt', map]], { fType: '0' });
            return ask(ana, { action: 'renameFile', fName: `${work.site}_Shared/nome.txt`,
                              newname: `${work.site}_Shared/mapa.var.txt` });
        }, 'mapa_var.txt'],
    ];
    for (const [writer, write, stored] of writers) {
        await write();
        assert.ok(fs.existsSync(path.join(work.shared, stored)), `${writer}: ${stored}`);
    }
    assert.deepEqual(storedShared(work).map((f) => path.basename(f)).filter((f) => f.split('.').length > 2), []);
    // Served by address, each is the data it holds: never a page, never the map's body alone.
    for (const [, , stored] of writers) {
        const answer = await ana.request(byAddress(`${work.site}_Shared/${stored}`));
        assert.equal(answer.status, 200, stored);
        assert.doesNotMatch(answer.headers.get('content-type') ?? '', /html/, stored);
        assert.equal(answer.text, fs.readFileSync(path.join(work.shared, stored), 'utf8'), stored);
    }
    // A map stored under such a name before (or by hand) is data too where the server reads the
    // folder's rules.
    fs.writeFileSync(path.join(work.shared, 'vella.var.pdf'), map);
    const old = await ana.request(byAddress(`${work.site}_Shared/vella.var.pdf`));
    assert.doesNotMatch(old.headers.get('content-type') ?? '', /html/);
    assert.equal(old.text, map);
    assert.deepEqual(php.problems(), []);
});

test('in Chromium a teacher opens by its address a pupil\'s type map from the shared folder: it is a text and never runs', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const [ana, berto] = await Promise.all([loggedIn(php, 'Ana', 'an4pass'), loggedIn(php, 'berto', 'b3rto')]);
    await Promise.all([idUser(ana), idUser(berto)]);
    await upload(berto, [['traballo.txt', 'o traballo de berto'], ['decoy.txt', 'decoy']]);
    const victim = `${work.site}_Alumnado/${work.own('berto')}/traballo.txt`;
    const attackMap = (target, marker) => typeMap(attack(target, marker).replace('\f', ''));
    assert.deepEqual((await upload(ana, [['guia.var.txt', attackMap(victim, '/ran')]], { fType: '0' })).json(),
                     { 'guia.var.txt': `${work.root}_Shared/guia_var.txt` });
    // One stored before the names had one dot only, which the folder's rules keep from the handler.
    fs.writeFileSync(path.join(work.shared, 'vella.var.txt'), attackMap(victim, '/ran'));
    // Outside every data folder Debian's Apache runs such a map as a page: it deletes the decoy
    // with the teacher's rights.
    fs.writeFileSync(path.join(root, 'xarquivos', 'troca', 'probe.var.txt'),
                     attackMap(`${work.site}_Alumnado/${work.own('berto')}/decoy.txt`, '/control'));

    const page = await openSitePage(t, php.url(`${site}/index.php`));
    const asked = [];
    page.context().on('request', (request) => asked.push(new URL(request.url()).pathname));
    await submitLogin(page, 'luis', 'lu1s');
    await page.waitForSelector('#carpeta_compartida a[rel$="/guia_var.txt"]');
    if (onApache) {
        const controlDone = page.context().waitForEvent('request', (request) => request.url().endsWith('/control?done'));
        const probe = await page.context().newPage();
        await probe.goto(php.url(`${site}/probe.var.txt`));
        await controlDone;
        assert.ok(!fs.existsSync(path.join(work.pupils, work.own('berto'), 'decoy.txt')), 'the attack deletes as the teacher');
        await probe.close();
    }
    for (const name of ['guia_var.txt', 'vella.var.txt']) {
        const tab = await page.context().newPage();
        const answer = await tab.goto(php.url(byAddress(`${work.site}_Shared/${name}`)));
        assert.match(answer.headers()['content-type'], /^text\/plain/, name);
        assert.match(await tab.locator('body').innerText(), /^Content-Type: text\/html/, name);
        assert.equal(await tab.evaluate(() => document.querySelectorAll('script').length), 0, name);
        await tab.close();
    }
    assert.ok(!asked.includes('/ran'), asked.join(' '));
    assert.ok(fs.existsSync(path.join(work.pupils, work.own('berto'), 'traballo.txt')));
    assertNoPageErrors(page);
});

test('in the shared folder only a file\'s uploader and the teachers change or delete it', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const [luis, ana, berto] = await Promise.all([loggedIn(php, 'luis', 'lu1s'), loggedIn(php, 'Ana', 'an4pass'),
                                                  loggedIn(php, 'berto', 'b3rto')]);
    await Promise.all([idUser(luis), idUser(ana), idUser(berto)]);
    const shared = (name) => `${work.site}_Shared/${name}`;
    const info = async (client, name) => {
        const answer = await askJson(client, { action: 'getInfoFile', fName: shared(name) });
        return [answer.usr, answer.coment];
    };
    // The teacher's worksheet and picture, in a folder of the shared tab.
    await ask(luis, { action: 'makeDir', fName: 'fichas', fType: '0' });
    const sheet = '%PDF-1.4 ficha do mestre';
    await upload(luis, [['ficha.pdf', sheet], ['mapa.png', await picture(30, 20)]], { fType: '0', fol: 'fichas/' });
    await ask(luis, { action: 'addXml', fName: 'fichas/', fileName: 'ficha.pdf', coment: 'Para o luns', fType: '0' });

    // Ana uploads onto its name: hers is stored beside it under a name of its own.
    const sent = await upload(ana, [['ficha.pdf', '%PDF-1.4 outra']], { fType: '0', fol: 'fichas/' });
    assert.deepEqual(sent.json(), { 'ficha.pdf': `${work.root}_Shared/fichas/ficha_1.pdf` });
    await ask(ana, { action: 'addXml', fName: 'fichas/', fileName: 'ficha_1.pdf', coment: 'A miña', fType: '0' });
    assert.deepEqual(await info(berto, 'fichas/ficha.pdf'), ['luis', 'Para o luns']);
    assert.deepEqual(await info(berto, 'fichas/ficha_1.pdf'), ['Ana', 'A miña']);

    // Whatever she asks, the teacher's files and their entries stay as they were, and each
    // change is answered as refused.
    const before = work.files();
    const index = work.indexText();
    const picture1 = fs.readFileSync(path.join(work.shared, 'fichas', 'mapa.png'));
    await upload(ana, [['propia.txt', 'de Ana']]);
    const mine = `${work.root}_Alumnado/${work.own('Ana')}/`;
    for (const form of [
        { action: 'deleteFile', fName: shared('fichas/ficha.pdf') },
        { action: 'renameFile', fName: shared('fichas/ficha.pdf'), newname: shared('fichas/vella.pdf') },
        { action: 'deleteDir', fName: 'fichas', fType: '0' },
        { action: 'moveFile', m_file: `../${shared('fichas/ficha.pdf')}`, n_file: 'ficha.pdf', m_dir: mine },
    ])
        assert.deepEqual(await askJson(ana, form), { status: 'f', refused: true }, form.action);
    assert.deepEqual(await askJson(ana, { action: 'rotateImg', file: `../${shared('fichas/mapa.png')}`, rot: '-90', type: 'png' }),
                     { file: `../${shared('fichas/mapa.png')}`, status: 'f', refused: true });
    await ask(ana, { action: 'addXml', fName: 'fichas/', fileName: 'ficha.pdf', coment: 'Xa non vale', fType: '0' });
    assert.deepEqual(await askJson(ana, { action: 'moveFile', m_file: `../${shared('fichas/ficha.pdf')}`, n_file: 'ficha.pdf',
                                          m_dir: `${work.root}_Shared/` }), { status: 'f', refused: true });
    // Her own file copied or moved onto the teacher's name lands beside it.
    assert.deepEqual(await askJson(ana, { action: 'copyFile', m_file: `${mine}propia.txt`, n_file: 'ficha.pdf',
                                          m_dir: `${work.root}_Shared/fichas/`, fType: '0' }), { status: 't' });
    assert.equal(fs.readFileSync(path.join(work.shared, 'fichas', 'ficha_2.pdf'), 'utf8'), 'de Ana');
    assert.deepEqual(await askJson(ana, { action: 'copyFile', m_file: `${mine}propia.txt`, n_file: 'propia.txt',
                                          m_dir: `${work.root}_Shared/fichas/`, fType: '0' }), { status: 't' });
    await upload(luis, [['propia.txt', 'do mestre']], { fType: '0' });
    assert.deepEqual(await askJson(ana, { action: 'moveFile', m_file: `${work.root}_Shared/fichas/propia.txt`, n_file: 'propia.txt',
                                          m_dir: `${work.root}_Shared/` }), { status: 't' });
    assert.equal(fs.readFileSync(path.join(work.shared, 'propia.txt'), 'utf8'), 'do mestre');
    assert.equal(fs.readFileSync(path.join(work.shared, 'propia_1.txt'), 'utf8'), 'de Ana');
    assert.deepEqual(await info(berto, 'propia_1.txt'), ['Ana', '']);
    assert.equal(fs.readFileSync(path.join(work.shared, 'fichas', 'ficha.pdf'), 'utf8'), sheet);
    assert.ok(fs.readFileSync(path.join(work.shared, 'fichas', 'mapa.png')).equals(picture1));
    assert.deepEqual(await info(berto, 'fichas/ficha.pdf'), ['luis', 'Para o luns']);
    for (const file of before) assert.ok(work.files().includes(file), file);
    assert.ok(work.indexText().includes(index.match(/<file>\s*<tab>0<\/tab>\s*<path>[^<]*fichas\/ficha\.pdf<\/path>[\s\S]*?<\/file>/)[0]));

    // Another pupil cannot touch Ana's file either; she renames and deletes her own.
    await ask(berto, { action: 'deleteFile', fName: shared('fichas/ficha_1.pdf') });
    await ask(berto, { action: 'renameFile', fName: shared('fichas/ficha_1.pdf'), newname: shared('fichas/berto.pdf') });
    assert.ok(fs.existsSync(path.join(work.shared, 'fichas', 'ficha_1.pdf')));
    await ask(ana, { action: 'renameFile', fName: shared('fichas/ficha_1.pdf'), newname: shared('fichas/mina.pdf') });
    assert.deepEqual(await info(berto, 'fichas/mina.pdf'), ['Ana', 'A miña']);
    await ask(ana, { action: 'deleteFile', fName: shared('fichas/mina.pdf') });
    assert.ok(!fs.existsSync(path.join(work.shared, 'fichas', 'mina.pdf')));
    // A file the index names no uploader of is the teachers' alone.
    fs.writeFileSync(path.join(work.shared, 'solto.txt'), 'sen dono');
    // Apache's workers may run as another user, who must be able to change it.
    fs.chmodSync(path.join(work.shared, 'solto.txt'), 0o666);
    await ask(ana, { action: 'deleteFile', fName: shared('solto.txt') });
    await ask(ana, { action: 'addXml', fName: '', fileName: 'solto.txt', coment: 'meu', fType: '0' });
    assert.ok(fs.existsSync(path.join(work.shared, 'solto.txt')));
    assert.ok(!work.indexText().includes('solto.txt'));

    // The teacher changes and deletes a pupil's file; his comment leaves her the uploader.
    await ask(luis, { action: 'addXml', fName: '', fileName: 'propia_1.txt', coment: 'Revisado', fType: '0' });
    assert.deepEqual(await info(berto, 'propia_1.txt'), ['Ana', 'Revisado']);
    await ask(luis, { action: 'deleteFile', fName: shared('propia_1.txt') });
    await ask(luis, { action: 'deleteFile', fName: shared('solto.txt') });
    assert.deepEqual(['propia_1.txt', 'solto.txt'].filter((name) => fs.existsSync(path.join(work.shared, name))), []);
    await ask(luis, { action: 'deleteDir', fName: 'fichas', fType: '0' });
    assert.ok(!fs.existsSync(path.join(work.shared, 'fichas')));
    assert.deepEqual(php.problems(), []);
});

test('each file an upload refuses is answered as refused with why, beside one stored in the same send', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(ana);
    const mine = path.join(work.pupils, work.own('Ana'));
    // A name whose stem and every "_n" up to the last the server tries are taken.
    const crowd = () => {
        for (let n = 0; n < 1000; n++) fs.writeFileSync(path.join(mine, n ? `cheo_${n}.txt` : 'cheo.txt'), '');
    };
    const cases = [
        ['programa.exe', 'MZ', 'kind'],
        ['sen_extension', 'texto', 'kind'],
        ['resumo.php.txt', 'texto', 'name'],
        [`${'n'.repeat(220)}.txt`, 'texto', 'name'],
        ['grande.txt', Buffer.alloc(2 * 1048576 + 1, 65), 'size'],
        ['falsa.png', '<?php echo 1; ?>', 'content'],
        ['pagina.gzip', `\f${script}`, 'content'],
        ['cheo.txt', 'un mais', 'taken', crowd],
    ];
    for (const [i, [name, bytes, reason, before]] of cases.entries()) {
        if (before) before();
        const kept = `ben${i}.txt`;
        const files = new Set(fs.readdirSync(mine));
        assert.deepEqual((await upload(ana, [[name, bytes], [kept, 'ben']])).json(),
                         { [kept]: `${work.root}_Alumnado/${work.own('Ana')}/${kept}`, refused: { [name]: reason } }, name);
        assert.deepEqual(fs.readdirSync(mine).filter((f) => !files.has(f)), [kept], name);
    }
    // Each stored file has its entry, and no refused one has.
    const entries = work.indexText().match(/<path>[^<]*<\/path>/g);
    assert.equal(entries.length, cases.length);
    assert.ok(entries.every((entry) => /\/ben\d\.txt</.test(entry)), entries.join());
    // Once the site's index is full nobody stores a file, however few entries he has.
    const others = Array.from({ length: 50000 }, (_, i) => `<file><tab>1</tab><path>../x/${i}.txt</path><usr>u${i % 30}</usr>` +
                              '<datetime>01-01-2026 10:00:00</datetime><coment></coment></file>').join('');
    fs.writeFileSync(work.index, `<?xml version="1.0" encoding="UTF-8"?>\n<files>${others}</files>\n`);
    fs.chmodSync(work.index, 0o666);
    assert.deepEqual((await upload(ana, [['outro.txt', 'x']])).json(), { refused: { 'outro.txt': 'full' } });
    assert.ok(!fs.existsSync(path.join(mine, 'outro.txt')));
    assert.deepEqual(php.problems(), []);
});
