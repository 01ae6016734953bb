// The package's menus: every kind of entry in the three link forms, the
// files and pages they open inside the package, a side entry whose label and
// address hold apostrophes, and a copied chat site that answers on PHP.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { assertNoPageErrors } from '../harness.mjs';
import { startPhpServer } from '../php.mjs';
import { openPackage, activityFrame, shown, server, pagesRoot } from './paquete_common.mjs';

// window.open records its calls instead of opening windows.
const recordOpens = (page) => page.addInitScript(() => {
    window.opened = [];
    window.open = (...args) => { window.opened.push(args); return null; };
});

test('main menu entries: an address, a sized window and an embed page', async (t) => {
    const page = await openPackage(t, 'curso', { before: recordOpens });
    const web = page.locator('#menuPrincipal a', { hasText: 'Web' });
    assert.equal(await web.getAttribute('href'), 'https://example.org/page.htm#part2');
    assert.equal(await web.getAttribute('target'), '_blank');

    const plan = page.locator('#menuPrincipal a', { hasText: 'Plano' });
    assert.equal(await plan.getAttribute('href'), null);
    assert.equal(await plan.getAttribute('target'), null);
    await plan.click();
    const embed = page.locator('#menuPrincipal a', { hasText: 'Insercion' });
    await embed.click();
    assert.deepEqual(await page.evaluate(() => window.opened), [
        ['menuFiles/3mp_plano.png', 'ww3', 'width=800,height=600,scrollbars=NO'],
        ['menuFiles/2mp_Embed.htm', '_parent'],
    ]);
    assert.equal((await fetch(server.url('/curso/menuFiles/3mp_plano.png'))).status, 200);
    // The embed page shows the code as the author wrote it, its colour included.
    const embedPage = await (await fetch(server.url('/curso/menuFiles/2mp_Embed.htm'))).text();
    assert.match(embedPage, /<p id="embed" style="color:#ccc">embed<\/p>/);
    assertNoPageErrors(page);
});

test('side menu entries open from the menu the package script shows', async (t) => {
    const page = await openPackage(t, 'curso', { before: recordOpens });
    await page.evaluate(() => irA(2));
    await activityFrame(page, 2);
    const link = (text) => page.locator('#menu a', { hasText: text });
    assert.equal(await link('Ficha').getAttribute('href'), 'menuFiles/1ml_plano.png');
    assert.equal(await link('Ficha').getAttribute('target'), '_blank');
    assert.equal(await link('Conversa').getAttribute('href'), 'menuFiles/chat');
    assert.equal(await link("Web d'aula").getAttribute('href'), 'https://example.org/l%27aula.htm');
    assert.equal(await link("Web d'aula").getAttribute('target'), '_parent');
    // Label and address with apostrophes, in a window of its own size.
    await link("L'entrada d'aula").click();
    const [opened] = await page.evaluate(() => window.opened);
    assert.deepEqual(opened, ['menuFiles/cartafol/l%27entrada.htm', 'ww2', 'width=640,height=480,scrollbars=YES']);
    assert.equal((await fetch(server.url('/curso/' + opened[0]))).status, 200);
    assertNoPageErrors(page);
});

// The side block is narrow: each entry of the activity list must lie inside it and take its own
// click, in both themes and at the widths of a school's screens.
for (const name of ['curso', 'mar']) {
    test(`${name}: every entry of the activity list is inside the side block and takes its click`, async (t) => {
        const page = await openPackage(t, name);
        await page.evaluate(() => irA(1));
        await activityFrame(page, 1);
        for (const width of [1280, 1600, 1920]) {
            await page.setViewportSize({ width, height: 900 });
            const entries = await page.evaluate(() => {
                const menu = document.getElementById('menu').getBoundingClientRect();
                return [...document.querySelectorAll('#menu table a')].map((a) => {
                    const r = a.getBoundingClientRect();
                    const hit = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
                    return { text: a.textContent, hit: a.contains(hit), inside: r.width > 0 && r.left >= menu.left &&
                             r.right <= menu.right && r.top >= menu.top && r.bottom <= menu.bottom };
                });
            });
            assert.deepEqual(entries.map((e) => e.text),
                             ['1. Sopa de letras', '2. A forca', '3. Cruzadas', '4. O libro', '5. O encerado']);
            for (const e of entries) assert.deepEqual([e.inside, e.hit], [true, true], `${e.text} at ${width} px`);
        }
        await page.locator('#menu table a').nth(3).click();
        await activityFrame(page, 3);
        assert.equal((await shown(page)).title, 'O libro');
        assertNoPageErrors(page);
    });
}

test('a chat site copied by the side menu answers on PHP, its old talk left out', async (t) => {
    const php = await startPhpServer(path.join(pagesRoot, 'curso'));
    after(() => php.close());
    const reply = await fetch(php.url('/menuFiles/chat/index.php'));
    assert.equal(reply.status, 200);
    const body = await reply.text();
    assert.match(body, /<form/i);
    assert.deepEqual(php.problems(), []);
});
