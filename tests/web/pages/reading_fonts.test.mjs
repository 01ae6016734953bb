// The reading fonts of the accessibility bar work with no network: a package and a
// text-and-image book, each opened from the disk with every request outside its own folder
// refused, draw their text in each of the menu's seven fonts and then in the activity's own,
// with no request failed. The fonts come from the folder the publication wrote. A package page
// reaches its activity's document only where the browser lets a page from the disk look into
// its neighbours, so that browser opens it; the package is also served over HTTP, as from a
// platform, in the browser every test uses.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { openPage, serveFolder, webPagesDir, launchOptions, chromiumArgs, assertNoPageErrors, frameWhere,
         routeOutsideServices }
    from '../harness.mjs';

const { chromium } = createRequire(import.meta.url)('playwright-core');

const fonts = ['Lato', 'Merriweather', 'Montserrat', 'Open Sans', 'Roboto', 'OpenDyslexic', 'Atkinson Hyperlegible'];
const packageFolder = path.join(webPagesDir, 'paquete', 'acceso');
const bookFolder = path.join(webPagesDir, 'texima', 'texima');
const server = await serveFolder(path.join(webPagesDir, 'paquete'));

let diskBrowser = null;
after(async () => diskBrowser && (await diskBrowser).close());

// Every request that leaves `inside` (an address prefix) is refused and noted, but for the
// translation widget, the one outside service these pages' authors asked for, which its stand-in
// answers; every failed request is noted too.
async function offline(page, inside) {
    page.refused = [];
    page.failed = [];
    await page.route('**/*', (route) => {
        const url = route.request().url();
        if (url.startsWith(inside)) return route.continue();
        page.refused.push(url);
        return route.abort('internetdisconnected');
    });
    page.on('requestfailed', (r) => {
        // A request cut off because its document was left (the package's previous activity) is
        // no fault of the fonts.
        let left = false;
        try { left = r.failure()?.errorText === 'net::ERR_ABORTED' && r.frame().isDetached(); } catch { left = true; }
        if (!left) page.failed.push(`${r.url()} ${r.failure()?.errorText}`);
    });
    await routeOutsideServices(page);
}

// Choice f_k of the font menu applied, the fonts the document then uses loaded: the family the
// text is drawn in and whether that family's face came from the folder.
async function choose(page, documentFrame, k, probe) {
    await page.evaluate((n) => document.getElementById(`f_${n}`).click(), k);
    return documentFrame.evaluate(async ([selector, family]) => {
        await document.fonts.ready;
        const drawn = getComputedStyle(document.querySelector(selector)).fontFamily;
        const faces = [...document.fonts].filter((f) => f.family.replace(/"/g, '') === family);
        return { drawn, loaded: faces.some((f) => f.status === 'loaded'),
                 check: faces.length > 0 && document.fonts.check(`16px "${family}"`) };
    }, [probe, fonts[k - 2] ?? '']);
}

// probe: an element of the text; root: the element whose font is the document's own.
async function assertEveryFont(page, documentFrame, probe, root) {
    const own = await documentFrame.evaluate((s) => getComputedStyle(document.querySelector(s)).fontFamily, root);
    for (let k = 2; k <= 8; k++) {
        const family = fonts[k - 2];
        const seen = await choose(page, documentFrame, k, probe);
        assert.equal(seen.drawn.split(',')[0].replace(/['"]/g, ''), family, `f_${k}`);
        assert.ok(seen.loaded && seen.check, `${family} drawn from the page's folder: ${JSON.stringify(seen)}`);
    }
    const back = await choose(page, documentFrame, 1, probe);
    assert.ok(back.drawn.startsWith(own.split(',')[0]), `${back.drawn} / ${own}`);
    assert.deepEqual(page.refused, []);
    assert.deepEqual(page.failed, []);
    assertNoPageErrors(page);
}

// The package's activity, the hangman, once its document is ready and the bar has prepared it.
async function hangman(page) {
    await page.waitForFunction(() => typeof taboaContidos !== 'undefined' && taboaContidos.length > 0);
    // The first activity loaded to its end, the translation widget the package then adds to it
    // included, so that leaving it cancels none of its requests.
    const first = await frameWhere(page, (url) => url.includes('/sopa/'));
    await first.waitForFunction(() => document.readyState === 'complete' && window.translateWidgets?.length > 0);
    await page.evaluate(() => irA(1));
    const frame = await frameWhere(page, (url) => url.endsWith('/forca/forca.htm'));
    await frame.waitForFunction(() => document.readyState === 'complete' &&
        [...document.querySelectorAll('link[rel=stylesheet]')].some((l) => /plexonAccFonts/.test(l.href)));
    return frame;
}

test('the package carries its reading fonts once, beside its page', () => {
    const sheet = fs.readFileSync(path.join(packageFolder, 'plexonAccFonts.css'), 'utf8');
    for (const family of fonts) {
        assert.ok(sheet.includes(`@font-face { font-family: "${family}";`), family);
        assert.ok(fs.existsSync(path.join(packageFolder, 'fonts', family, `${family}.woff`)), family);
    }
    // Cyrillic letters where the font has them, as a face of their own range.
    assert.match(sheet, /font-family: "Roboto"; src: url\("fonts\/Roboto\/Roboto\.cyrillic\.woff"\) format\("woff"\); unicode-range: U\+/);
    const copies = [];
    const walk = (folder) => {
        for (const item of fs.readdirSync(folder, { withFileTypes: true })) {
            if (item.isDirectory()) walk(path.join(folder, item.name));
            else if (item.name === 'OpenDyslexic.woff') copies.push(folder);
        }
    };
    walk(packageFolder);
    assert.deepEqual(copies, [path.join(packageFolder, 'fonts', 'OpenDyslexic')]);
});

test('a package from the disk draws each reading font offline', async (t) => {
    diskBrowser ??= chromium.launch({ ...launchOptions, args: [...chromiumArgs, '--allow-file-access-from-files'] });
    const context = await (await diskBrowser).newContext({ viewport: { width: 1200, height: 900 } });
    t.after(() => context.close());
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(`pageerror: ${e.message}`));
    await offline(page, pathToFileURL(packageFolder).href + '/');
    await page.goto(pathToFileURL(path.join(packageFolder, 'acceso.htm')).href);
    await assertEveryFont(page, await hangman(page), '#plexonAct p', 'body');
});

test('a package served from a platform draws each reading font with every outside request refused', async (t) => {
    const page = await openPage(t, { viewport: { width: 1200, height: 900 } });
    await offline(page, server.url('/acceso/'));
    await page.goto(server.url('/acceso/acceso.htm'));
    await assertEveryFont(page, await hangman(page), '#plexonAct p', 'body');
});

test('a text-and-image book from the disk draws each reading font offline', async (t) => {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 } });
    await offline(page, pathToFileURL(bookFolder).href + '/');
    await page.goto(pathToFileURL(path.join(bookFolder, 'texima2.htm')).href);
    await page.waitForFunction(() => typeof bookPage !== 'undefined');
    await assertEveryFont(page, page.mainFrame(), '#plexonBody span', '#plexonBody');
    await choose(page, page.mainFrame(), 7, '#plexonBody span');
    await page.screenshot({ path: path.join(bookFolder, 'reading_fonts.png') });
});
