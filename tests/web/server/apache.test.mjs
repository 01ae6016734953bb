// What only a real web server shows, run when the suite runs on Apache (PLEXON_WEB_SERVER=apache):
// the deny rules the sites carry in their data folders refuse data files even by their real
// address, an uploaded file is served as the data it is and never run (nor as a type map), and a
// login holds across Apache's worker processes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Client, guardedFolders, isLoginForm, onApache, serveSites, skipUnless } from './common.mjs';
import { workFolder } from './xarquivos_site.mjs';

const skip = (!onApache && 'only Apache reads the .htaccess files (PLEXON_WEB_SERVER=apache)') ||
    skipUnless('messenger', 'mensaxes/index.php',
               'the server pages have not been published (server_*_pages_test)');

const onePixelPng = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwAD' +
                                'hgGAWjR9awAAAABJRU5ErkJggg==', 'base64');

test('data files are refused even by their real address, in any letter case, on every page type',
     { skip }, async () => {
    for (const [type, at] of [['chat', ''], ['comentarios', 'comentarios'],
                              ['messenger', 'messenger']]) {
        const { root, php } = await serveSites(type, { at });
        // The folder the sites are published into refuses project files alone: it is no site's.
        const folders = guardedFolders(root).filter((f) => f !== at);
        assert.ok(folders.some((f) => /_[0-9a-f]{32}$/.test(f)), `${type}: a data folder`);
        const visitor = new Client(php.origin);
        for (const folder of folders) {
            // What the folder holds, and what a page or a copy from another system could write
            // there later.
            for (const name of ['probe.xml', 'probe.txt', 'probe.db', 'X.XML', 'probe.Txt',
                                'probe.DB'])
                fs.writeFileSync(path.join(root, folder, name), 'private');
            const files = fs.readdirSync(path.join(root, folder))
                .filter((name) => /\.(xml|txt|db)$/i.test(name) || name === '.htaccess');
            for (const name of files) {
                const address = `/${folder}/${name}`.split(path.sep).join('/');
                const answer = await visitor.request(address);
                assert.equal(answer.status, 403, `${address}: ${answer.status}`);
                assert.ok(!answer.text.includes('private') && !answer.text.includes('<?xml'),
                          address);
            }
            // The folder itself lists nothing: its placeholder page is a script, refused there.
            const listing = await visitor.request(`/${folder}/`.split(path.sep).join('/'));
            assert.equal(listing.status, 403, folder);
            assert.ok(!listing.text.includes('probe'), folder);
            // Pictures stay reachable, whatever the case of their extension: the pages show
            // avatars by address. A closed folder (the messenger's attachments, which its
            // server script alone hands out) refuses them too.
            const closed = fs.readFileSync(path.join(root, folder, '.htaccess'), 'utf8').trim() ===
                'Require all denied';
            fs.writeFileSync(path.join(root, folder, 'Shown.PNG'), onePixelPng);
            const shown = fs.readdirSync(path.join(root, folder))
                .filter((name) => /\.(png|jpe?g|gif)$/i.test(name));
            for (const name of shown) {
                const address = `/${folder}/${name}`.split(path.sep).join('/');
                const answer = await fetch(php.origin + encodeURI(address));
                assert.equal(answer.status, closed ? 403 : 200, address);
                if (!closed)
                    assert.deepEqual(Buffer.from(await answer.arrayBuffer()),
                                     fs.readFileSync(path.join(root, folder, name)), address);
            }
            if (folder.endsWith('avatars'))
                assert.ok(shown.includes('avatar.png'), `${folder}: the default avatar`);
        }
        assert.deepEqual(php.problems(), []);
        await php.close();
    }
});

test('a script put by hand into any data folder of any server site is refused, never run', { skip }, async () => {
    const sites = [['chat', ''], ['comentarios', 'comentarios'], ['messenger', 'messenger'],
                   ['timeline', 'timeline'], ['xarquivos', 'xarquivos'], ['poster', 'poster'],
                   ['sticky', 'sticky'], ['polaroid2', 'polaroid2'], ['gravadora', 'gravadora'],
                   ['formulario', 'formulario'], ['desktop', 'desktop']];
    const script = '<?php echo "ran-" . (6 * 7); ?>';
    for (const [type, at] of sites) {
        const { root, php } = await serveSites(type, { at });
        // Every folder the site writes its users' data into, and one a page makes later.
        const folders = guardedFolders(root).filter((f) => f.split(path.sep).includes('plexonWorkFiles') ||
                                                           /_[0-9a-f]{32}$/.test(f));
        assert.ok(folders.length > 0, `${type}: its data folders`);
        const later = path.join(root, folders[0], 'made-later');
        fs.mkdirSync(later);
        folders.push(path.relative(root, later));
        const visitor = new Client(php.origin);
        for (const folder of folders) {
            for (const name of ['probe.php', 'Probe.PHP', 'probe.phtml', 'probe.phar', 'probe.php.png',
                                'probe.php7'])
                fs.writeFileSync(path.join(root, folder, name), script);
            for (const name of ['probe.php', 'Probe.PHP', 'probe.phtml', 'probe.phar', 'probe.php.png',
                                'probe.php7', 'index.php', '']) {
                const address = `/${folder}/${name}`.split(path.sep).join('/');
                const answer = await visitor.request(address);
                assert.equal(answer.status, 403, `${type} ${address}: ${answer.status}`);
                assert.ok(!answer.text.includes('ran-') && !answer.text.includes('<?php'), `${type} ${address}`);
            }
        }
        assert.deepEqual(php.problems(), []);
        await php.close();
    }
});

test('a type map or a file with its own headers put by hand into any data folder is sent as the data it is', { skip }, async () => {
    const sites = [['chat', ''], ['comentarios', 'comentarios'], ['messenger', 'messenger'],
                   ['timeline', 'timeline'], ['xarquivos', 'xarquivos'], ['poster', 'poster'],
                   ['sticky', 'sticky'], ['polaroid2', 'polaroid2'], ['gravadora', 'gravadora'],
                   ['formulario', 'formulario'], ['desktop', 'desktop']];
    // Debian's Apache hands ".var" wherever it stands to the type-map handler, which serves the
    // body as the page the map says.
    const map = 'Content-Type: text/html\nBody:----x----\n<script>window.ran = 1</script>\n----x----\n';
    for (const [type, at] of sites) {
        const { root, php } = await serveSites(type, { at });
        // Nested folders too: there a rule repeated from the folder above can undo itself.
        const folders = guardedFolders(root).filter((f) => f.split(path.sep).includes('plexonWorkFiles') ||
                                                           /_[0-9a-f]{32}$/.test(f));
        const visitor = new Client(php.origin);
        for (const folder of folders) {
            const closed = fs.readFileSync(path.join(root, folder, '.htaccess'), 'utf8').trim() ===
                'Require all denied';
            for (const name of ['guia.var.pdf', 'Nota.VAR.png', 'cabeceira.asis.txt'])
                fs.writeFileSync(path.join(root, folder, name), map);
            for (const name of ['guia.var.pdf', 'Nota.VAR.png', 'cabeceira.asis.txt']) {
                const address = `/${folder}/${name}`.split(path.sep).join('/');
                const answer = await visitor.request(address);
                // Sent as it is, or refused where the folder denies its kind.
                if (answer.status === 200) {
                    assert.ok(!closed, `${type} ${address}`);
                    assert.doesNotMatch(answer.headers.get('content-type') ?? '', /html/, `${type} ${address}`);
                    assert.equal(answer.text, map, `${type} ${address}`);
                } else {
                    assert.equal(answer.status, 403, `${type} ${address}`);
                    assert.ok(!answer.text.includes('window.ran'), `${type} ${address}`);
                }
            }
        }
        assert.deepEqual(php.problems(), []);
        await php.close();
    }
});

test('with the overrides the README asks for every rule holds and stored files open; with AuthConfig alone none opens', { skip }, async () => {
    const map = 'Content-Type: text/html\nBody:----x----\n<script>window.ran = 1</script>\n----x----\n';
    for (const [allowOverride, holds] of [['AuthConfig', false], ['AuthConfig FileInfo Options', true], ['All', true]]) {
        const { root, php } = await serveSites('xarquivos', { at: 'xarquivos', allowOverride });
        const work = workFolder(root);
        const shared = `/xarquivos/troca/${work.site}_Shared`;
        for (const [name, text] of [['notas.txt', 'as notas'], ['guia.var.pdf', map], ['probe.xml', '<x>private</x>'],
                                    ['probe.php', '<?php echo "ran-" . (6 * 7);']])
            fs.writeFileSync(path.join(work.shared, name), text);
        const visitor = new Client(php.origin);
        const answers = {};
        for (const name of ['notas.txt', 'guia.var.pdf', 'probe.xml', 'probe.php'])
            answers[name] = await visitor.request(`${shared}/${name}`);
        if (!holds) {
            // Every file of the folder is an error: php_flag and the handler rules are not allowed.
            assert.deepEqual(Object.values(answers).map((a) => a.status), [500, 500, 500, 500], allowOverride);
            assert.match(php.output(), /php_flag not allowed here|not allowed here/);
        } else {
            assert.deepEqual([answers['notas.txt'].status, answers['notas.txt'].text], [200, 'as notas'], allowOverride);
            assert.equal(answers['guia.var.pdf'].headers.get('content-type'), 'application/pdf', allowOverride);
            assert.equal(answers['guia.var.pdf'].text, map, allowOverride);
            assert.deepEqual([answers['probe.xml'].status, answers['probe.php'].status], [403, 403], allowOverride);
            assert.ok(!answers['probe.php'].text.includes('ran-'), allowOverride);
            assert.deepEqual(php.problems(), []);
        }
        await php.close();
    }
});

test('an uploaded file is served as the data it is, never run as a script', { skip }, async () => {
    const { php } = await serveSites('messenger', { at: 'messenger' });
    const page = '/messenger/mensaxes';
    const teacher = new Client(php.origin);
    await teacher.login(`${page}/index.php`, 'luis', 'lu1s');
    await teacher.request(`${page}/php/plexonMessenger.php`, {
        form: { action: 'saveCFG', is_o: 'Y', txt1: '', txt2: '', txt3: '', delmes: 'N',
                bdeldate: '01/01/1900' },
        headers: { Origin: php.origin } });
    const pupil = new Client(php.origin);
    await pupil.login(`${page}/index.php`, 'berto', 'b3rto');
    // A document that is also a script, sent under a script's name.
    const bytes = Buffer.from('%PDF-1.4\n<?php echo "ran" . "-as-php"; ?>\n<?= 6*7 ?>\n%%EOF\n');
    const data = new FormData();
    data.append('action', 'saveFile');
    data.append('file', new Blob([bytes], { type: 'application/pdf' }), 'apunte.php');
    const stored = JSON.parse(await (await fetch(
        `${php.origin}${page}/php/plexonMessenger.php`,
        { method: 'POST', body: data,
          headers: { Cookie: pupil.cookieHeader(), Origin: php.origin } })).text()).namefile;
    assert.match(stored, /^php\/plexonMessenger\.php\?file=[0-9a-f]{32}\.pdf$/);
    const answer = await fetch(`${php.origin}${page}/${stored}`, { headers: { Cookie: pupil.cookieHeader() } });
    assert.equal(answer.status, 200);
    assert.equal(answer.headers.get('content-type'), 'application/pdf');
    assert.equal(answer.headers.get('x-content-type-options'), 'nosniff');
    assert.deepEqual(Buffer.from(await answer.arrayBuffer()), bytes);
    assert.deepEqual(php.problems(), []);
});

test('a login holds across worker processes and ends for all of them', { skip }, async () => {
    const { php } = await serveSites('chat');
    const ana = new Client(php.origin);
    await ana.request('/chatA/index.php');
    const before = ana.cookieHeader();
    assert.ok(!isLoginForm((await ana.login('/chatA/index.php', 'Ana', 'an4pass')).text));
    assert.notEqual(ana.cookieHeader(), before, 'a new session id at login');
    // More requests at once than Apache keeps idle workers: they land in different processes.
    const pages = await Promise.all(Array.from({ length: 12 },
                                               () => ana.request('/chatA/index.php')));
    assert.deepEqual(pages.map((p) => isLoginForm(p.text)), Array(12).fill(false));
    await ana.request('/chatA/index.php', { form: { out: '1' }, headers: { Origin: php.origin } });
    const after = await Promise.all(Array.from({ length: 12 },
                                               () => ana.request('/chatA/index.php')));
    assert.deepEqual(after.map((p) => isLoginForm(p.text)), Array(12).fill(true));
    assert.deepEqual(php.problems(), []);
});
