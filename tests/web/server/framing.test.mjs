// No other site may frame a server page: a logged-in page shown under another site's cover could
// be clicked through unseen. Every page and back-end script says so in its headers, the browser
// refuses the frame from another origin, and the pages' own frames (the desktop's windows) still
// show them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { webPagesDir } from '../harness.mjs';
import { Client, openSitePage, serveSites, skipUnless } from './common.mjs';

const skip = skipUnless('chat', 'chatA/index.php', 'the server pages have not been published (server_*_pages_test)');

// [type, folder it is served under, addresses a visitor asks for (a page, its back end)].
const sites = [
    ['chat', '', ['/chatA/index.php', '/aula/index.php']],
    ['comentarios', 'comentarios', ['/comentarios/debate/index.php', '/comentarios/debate/php/plexonAjax.php']],
    ['messenger', 'messenger', ['/messenger/mensaxes/index.php', '/messenger/mensaxes/php/plexonMessenger.php']],
    ['timeline', 'timeline', ['/timeline/historia/index.php']],
    ['xarquivos', 'xarquivos', ['/xarquivos/troca/index.php']],
    ['sticky', 'sticky', ['/sticky/muro/index.php', '/sticky/muro/php/plexonXML.php']],
    ['polaroid2', 'polaroid2', ['/polaroid2/fotos/index.php']],
    ['gravadora', 'gravadora', ['/gravadora/voces/index.php']],
    ['formulario', 'formulario', ['/formulario/encuesta/index.php', '/formulario/encuesta/php/plexonXML.php']],
    ['poster', 'poster', ['/poster/mural/php/openPoster.php', '/poster/mural/php/errorFolder.php']],
    ['desktop', 'desktop', ['/desktop/escritorio/index.php', '/desktop/escritorio/php/plexonXML.php',
                            '/desktop/escritorio/php/plexonLibraryXML.php']],
];

test('every server page and script forbids framing by another site', { skip }, async () => {
    for (const [type, at, addresses] of sites) {
        if (!fs.existsSync(path.join(webPagesDir, 'server', type))) continue;
        const { php } = await serveSites(type, { at });
        for (const address of addresses) {
            for (const method of ['GET', 'POST']) {
                const answer = await new Client(php.origin).request(address, method === 'POST' ? { form: { action: 'islegal' } } : {});
                assert.match(answer.headers.get('content-security-policy') || '', /frame-ancestors 'self'/, `${method} ${address}`);
                assert.equal(answer.headers.get('x-frame-options'), 'SAMEORIGIN', `${method} ${address}`);
            }
        }
        await php.close();
    }
});

// The PHP files below `dir`, relative to it.
const phpFiles = (dir, at = '') => fs.readdirSync(path.join(dir, at), { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? phpFiles(dir, path.join(at, entry.name))
                        : entry.name.endsWith('.php') ? [path.join(at, entry.name).split(path.sep).join('/')] : []);

test('no page of any published server site or package may be framed by another site', { skip }, async () => {
    const published = [...fs.readdirSync(path.join(webPagesDir, 'server')).map((type) => [type, undefined]),
                       ['paquete', path.join(webPagesDir, 'paquete')]];
    const framed = [];
    let pages = 0;
    for (const [type, from] of published) {
        if (!fs.existsSync(from ?? path.join(webPagesDir, 'server', type))) continue;
        const { root, php } = await serveSites(type, { at: type, from });
        for (const file of phpFiles(root)) {
            const answer = await new Client(php.origin).request(`/${file}`);
            // A page that shows nothing (an include, a folder's empty page) has nothing to frame.
            if (answer.status !== 200 || answer.text.trim() === '') continue;
            pages++;
            if (!/frame-ancestors 'self'/.test(answer.headers.get('content-security-policy') || '') ||
                answer.headers.get('x-frame-options') !== 'SAMEORIGIN')
                framed.push(file);
        }
        // The package's script folder page shows nothing, but says so too.
        if (type === 'paquete') {
            const answer = await new Client(php.origin).request('/paquete/aula/php/index.php');
            assert.match(answer.headers.get('content-security-policy') || '', /frame-ancestors 'self'/);
        }
        assert.deepEqual(php.problems(), []);
        await php.close();
    }
    assert.ok(pages > 100, `${pages} pages`);
    assert.deepEqual(framed, []);
});

test("another site's frame shows nothing of a page; the site's own frame shows it", { skip }, async (t) => {
    const { root, php } = await serveSites('chat');
    // 127.0.0.1 and localhost are two origins on one server.
    const foreign = php.origin.replace('127.0.0.1', 'localhost');
    fs.writeFileSync(path.join(root, 'cover.html'), `<!DOCTYPE html><iframe id="f" src="${php.origin}/chatA/index.php"></iframe>`);
    fs.writeFileSync(path.join(root, 'own.html'), '<!DOCTYPE html><iframe id="f" src="/chatA/index.php"></iframe>');
    const cover = await openSitePage(t, `${foreign}/cover.html`);
    const refused = await (await cover.waitForSelector('#f')).contentFrame();
    await refused.waitForLoadState('load');
    assert.equal(await refused.$('#name').catch(() => null), null, 'the foreign frame shows no login form');
    const own = await openSitePage(t, php.url('/own.html'));
    await own.frameLocator('#f').locator('#name').waitFor();
});
