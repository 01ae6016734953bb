// The sites on nginx with PHP-FPM, configured with the README's server block as it stands
// (../nginx.mjs reads it): nginx reads no .htaccess, so the block must refuse whatever the
// sites' .htaccess files refuse, hidden files, the messenger's attachments and a private
// recorder's recordings among them, serve
// what the pages read by address, and send a stored file with the headers the file exchange's
// rules add. A personal folder's page is PHP that prints nothing. Nothing is skipped for want of
// nginx or PHP-FPM: without them the tests fail.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { nginxMissing } from '../nginx.mjs';
import { Client, guardedFolders, noRepublisher, serveSites, skipUnless } from './common.mjs';
import { exchangeWork, idUser, loggedIn as exchangeLogin, askJson } from './xarquivos_site.mjs';
import { loggedIn as desktopLogin } from './desktop_site.mjs';
import { loggedIn as messengerLogin, openMessenger, page, picture, upload,
         dottedLoginsKeepTheirOwn as attachmentsStayHers } from './messenger_site.mjs';
import { dottedLoginsKeepTheirOwn as picturesStayHers } from './timeline_site.mjs';
import { privateRecordingsStayHers, serveSites as servedRecorders } from './gravadora_site.mjs';
import { secondHomeKeepsEveryNote } from './desktop_second_home.mjs';

const skip = skipUnless('xarquivos', 'troca/index.php', 'the server pages have not been published (server_*_pages_test)');
const served = (type, at = type) => serveSites(type, { at, server: 'nginx' });

test('nginx and PHP-FPM are installed', () => {
    assert.equal(nginxMissing(), false, './scripts/setup installs them');
});

// Every site type, below the folder its tests serve it at.
const sites = [['chat', ''], ['comentarios', 'comentarios'], ['messenger', 'messenger'], ['timeline', 'timeline'],
               ['xarquivos', 'xarquivos'], ['poster', 'poster'], ['sticky', 'sticky'], ['polaroid2', 'polaroid2'],
               ['gravadora', 'gravadora'], ['formulario', 'formulario'], ['desktop', 'desktop'],
               ['desktop_mw', 'desktop'], ['webspace', 'webspace']];

// What an .htaccess refuses: every file (a "Require all denied" of its own), or the names that
// the pattern of a FilesMatch section holding one matches (Apache's "(?i)" as a flag).
function refusals(text) {
    const found = { closed: false, patterns: [] };
    let section = null;
    for (const line of text.split('\n').map((l) => l.trim())) {
        const open = line.match(/^<FilesMatch "(.*)">$/);
        if (open) section = { source: open[1], denies: false };
        else if (line === '</FilesMatch>') {
            if (section.denies) {
                const blind = section.source.startsWith('(?i)');
                found.patterns.push(new RegExp(section.source.replace(/^\(\?i\)/, ''), blind ? 'i' : ''));
            }
            section = null;
        } else if (line === 'Require all denied') {
            if (section) section.denies = true;
            else found.closed = true;
        }
    }
    return found;
}

// Files of every kind the rules name, and of kinds they let through; scripts aside (a data folder
// holds none: every upload and rename refuses them, and nginx hands .php to PHP-FPM).
const probes = ['probe.xml', 'X.XML', 'probe.Txt', 'probe.db', 'aula.db-journal', 'probe.INI', 'notas.log',
                'plexon.lock', 'page.html', 'Page.HTM', 'doc.xhtml', 'guia.html.pdf', 'shown.png', 'drawing.svg',
                'notas.text', 'doc.pdf', '.user.ini', '.hidden.png', 'Aula.PLX'];

test('whatever an .htaccess of a site refuses, in its folder or below, nginx refuses; hidden files too', { skip }, async () => {
    const seen = { closed: new Set(), refused: 0 };
    for (const [type, at] of sites) {
        const { root, php } = await served(type, at);
        const folders = guardedFolders(root);
        assert.ok(folders.length > 0, type);
        const rules = new Map(folders.map((f) => [f, refusals(fs.readFileSync(path.join(root, f, '.htaccess'), 'utf8'))]));
        const visitor = new Client(php.origin);
        for (const folder of folders) {
            // The folder's own rules and those of the folders above it.
            const inForce = [...rules].filter(([f]) => folder === f || f === '' || folder.startsWith(f + path.sep))
                .map(([, r]) => r);
            const closed = inForce.some((r) => r.closed);
            if (closed) seen.closed.add(`${type}: ${folder.replace(/_[0-9a-f]{32}/g, '_*')}`);
            for (const name of probes) fs.writeFileSync(path.join(root, folder, name), `private ${name}`);
            for (const name of [...probes, '.htaccess']) {
                const refused = closed || name.startsWith('.') || inForce.some((r) => r.patterns.some((p) => p.test(name)));
                if (!refused) continue;
                seen.refused++;
                const address = `/${folder}/${name}`.split(path.sep).join('/');
                const answer = await visitor.request(encodeURI(address));
                assert.ok([403, 404].includes(answer.status), `${type} ${address}: ${answer.status}`);
                assert.ok(!answer.text.includes('private') && !answer.text.includes('Require'), `${type} ${address}`);
            }
        }
        assert.deepEqual(php.problems(), [], type);
        await php.close();
    }
    // Among the closed folders, the desktops' databases, the attachments of the messenger and of
    // the desktop's messenger, and a private recorder's recordings.
    for (const folder of ['desktop: desktop/escritorio/db_*', 'desktop_mw: desktop/mw/db_*',
                          'messenger: messenger/mensaxes/plexonWorkFiles/mensaxes_*/media',
                          'gravadora: gravadora/privado/plexonWorkFiles/privado_*/media',
                          'desktop_mw: desktop/mw/Mese_1/plexonWorkFiles/Mese_1_*/media'])
        assert.ok(seen.closed.has(folder), `${folder} in ${[...seen.closed].join(', ')}`);
    assert.ok(seen.refused > 1000, `${seen.refused} refusals`);
});

test('what the pages read by address is served: pictures, a timeline\'s events, a certificate\'s proof', { skip }, async () => {
    for (const [type, at, file, kind] of [
        ['comentarios', 'comentarios', (root) => path.join(root, 'comentarios', 'debate', 'plexonWorkFiles', 'avatars', 'avatar.png'), 'image/png'],
        ['messenger', 'messenger', (root) => path.join(root, 'messenger', 'mensaxes', 'plexonWorkFiles', 'avatars', 'avatar.png'), 'image/png'],
        ['timeline', 'timeline', (root) => {
            const work = path.join(root, 'timeline', 'historia', 'plexonWorkFiles');
            const data = fs.readdirSync(work).find((f) => /^historia_[0-9a-f]{32}$/.test(f));
            return path.join(work, data, `${data}.xml`);
        }, 'text/xml'],
    ]) {
        const { root, php } = await served(type, at);
        const address = '/' + path.relative(root, file(root)).split(path.sep).join('/');
        const answer = await fetch(php.url(address));
        assert.equal(answer.status, 200, `${type} ${address}`);
        assert.equal(answer.headers.get('content-type'), kind, address);
        assert.deepEqual(Buffer.from(await answer.arrayBuffer()), fs.readFileSync(file(root)), address);
        await php.close();
    }
    // The one hidden folder a school's server must serve: where a certificate is proven.
    const { root, php } = await served('comentarios', 'comentarios');
    const challenge = path.join(root, '.well-known', 'acme-challenge', 'proof');
    fs.mkdirSync(path.dirname(challenge), { recursive: true });
    fs.writeFileSync(challenge, 'token');
    const answer = await fetch(php.url('/.well-known/acme-challenge/proof'));
    assert.equal(answer.status, 200);
    assert.equal(await answer.text(), 'token');
    await php.close();
});

test('a stored file opened by its address has a final type, a drawing and a text a sandbox, in the exchange and the desktop', { skip }, async () => {
    for (const [type, page] of [['xarquivos', ['xarquivos', 'troca']], ['desktop', ['desktop', 'ficheiros', 'troca']]]) {
        const { root, php } = await served(type);
        const work = exchangeWork(path.join(root, ...page));
        const stored = { 'dibujo.svg': ['image/svg+xml', true], 'notas.text': ['application/octet-stream', true],
                         'foto.png': ['image/png', false], 'datos.abc': ['application/octet-stream', false] };
        for (const name of Object.keys(stored))
            fs.writeFileSync(path.join(work.shared, name), `<svg xmlns="http://www.w3.org/2000/svg"><script>1</script></svg>`);
        for (const [name, [kind, sandboxed]] of Object.entries(stored)) {
            const address = '/' + path.relative(root, path.join(work.shared, name)).split(path.sep).join('/');
            const answer = await fetch(php.url(address));
            assert.equal(answer.status, 200, address);
            assert.equal(answer.headers.get('content-type'), kind, address);
            assert.equal(answer.headers.get('x-content-type-options'), 'nosniff', address);
            assert.equal(answer.headers.get('content-security-policy'), sandboxed ? 'sandbox' : null, address);
        }
        await php.close();
    }
});

test('an attachment is refused by its address and handed to its reader by the messenger\'s script', { skip }, async () => {
    const { root, php } = await served('messenger');
    await openMessenger(php);
    const pupil = await messengerLogin(php, 'berto', 'b3rto');
    const stored = JSON.parse(await upload(pupil, 'saveFile', await picture(4, 4, 'png'), 'image/png')).namefile;
    const name = stored.match(/^php\/plexonMessenger\.php\?file=([0-9a-f]{32}\.png)$/)[1];
    const work = path.join(root, 'messenger', 'mensaxes', 'plexonWorkFiles');
    const folder = fs.readdirSync(work).find((f) => /^mensaxes_[0-9a-f]{32}$/.test(f));
    const kept = fs.readFileSync(path.join(work, folder, 'media', name));
    for (const client of [pupil, new Client(php.origin)]) {
        const direct = await fetch(php.url(`${page}/plexonWorkFiles/${folder}/media/${name}`), { headers: { Cookie: client.cookieHeader() } });
        assert.equal(direct.status, 403);
    }
    const given = await fetch(`${php.origin}${page}/${stored}`, { headers: { Cookie: pupil.cookieHeader() } });
    assert.equal(given.status, 200);
    assert.equal(given.headers.get('content-type'), 'image/png');
    assert.equal(given.headers.get('x-content-type-options'), 'nosniff');
    assert.deepEqual(Buffer.from(await given.arrayBuffer()), kept);
    assert.deepEqual(php.problems(), []);
});

test('a private recorder\'s recordings are refused at every address a classmate can build and handed to their readers by its back end', { skip }, async () => {
    const { root, php } = await servedRecorders({ server: 'nginx' });
    await privateRecordingsStayHers(php, root, { closedByAddress: true });
});

test('the page of a folder made for a user is PHP that prints nothing', { skip }, async () => {
    const empty = async (php, root, folder) => {
        const page = fs.readFileSync(path.join(folder, 'index.php'), 'utf8');
        assert.match(page, /^<\?php\s/);
        const answer = await fetch(php.url('/' + path.relative(root, folder).split(path.sep).join('/') + '/'));
        assert.deepEqual([answer.status, await answer.text()], [200, ''], folder);
    };
    // The file exchange: a pupil's personal folder, made by her first call, and a folder she makes.
    {
        const { root, php } = await served('xarquivos');
        const work = exchangeWork(path.join(root, 'xarquivos', 'troca'));
        const ana = await exchangeLogin(php, 'Ana', 'an4pass');
        await idUser(ana);
        const own = path.join(work.pupils, work.own('Ana'));
        await empty(php, root, own);
        await askJson(ana, { action: 'makeDir', fName: 'traballos', fType: '1' });
        await empty(php, root, path.join(own, 'traballos'));
        assert.deepEqual(php.problems(), []);
        await php.close();
    }
    // The class desktop: the folder its whiteboard and text editor keep a pupil's files in.
    {
        const { root, php } = await served('desktop');
        const work = exchangeWork(path.join(root, 'desktop', 'ficheiros', 'troca'));
        const ana = await desktopLogin(php, 'Ana', 'an4pass', '/desktop/ficheiros');
        const us = await ana.request('/desktop/ficheiros/php/plexonXML.php',
                                     { form: { action: 'getUs' }, headers: { 'X-Plexon-Token': ana.token } });
        const own = JSON.parse(us.text).own;
        assert.ok(own, us.text);
        await empty(php, root, path.join(work.pupils, own));
        assert.deepEqual(php.problems(), []);
        await php.close();
    }
});

test('on nginx, clara.r and clara_r each keep, open and lose only their own attachments and event pictures', { skip }, async () => {
    for (const [type, scenario] of [['messenger', attachmentsStayHers], ['timeline', picturesStayHers]]) {
        const site = await served(type);
        await scenario(site);
        await site.php.close();
    }
});

test('on nginx, a second computer\'s desktop copied over the served one refuses, and published again keeps every note', {
    skip: skip || noRepublisher }, async () => {
    const site = await served('desktop_mw', 'desktop');
    await secondHomeKeepsEveryNote(site);
    assert.deepEqual(site.php.problems(), []);
    await site.php.close();
});
