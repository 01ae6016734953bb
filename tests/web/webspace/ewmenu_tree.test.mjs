// The web space "arbore" (tests/webspace/ewmenu/ewmenu_pages_test.cpp) as a pupil uses it: the
// tree menu's drop-downs open under their buttons and lead to the word search two levels down,
// which plays to its end in the central frame; a picture opens in a dialog of its shrunk size, a
// file in a window of its own; labels and addresses holding both quotes work; a dialog at the top
// level is a button of the bar; texts with "<" and "&" show as typed; the keyboard alone reaches
// every entry of the bar and the dock; the zoom scales the site and its open menus; the dock at
// the left grows under the pointer.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveFolder, webPagesDir, openPage, assertNoPageErrors, focusedAccessible, tabTo } from '../harness.mjs';
import { boardLetters, findOnBoard, drag } from '../wordgames/sopa_board.mjs';

const root = path.join(webPagesDir, 'ewmenu');
const server = await serveFolder(root);
const screenshots = path.join(root, 'screenshots');
fs.mkdirSync(screenshots, { recursive: true });

// Nothing leaves the machine: an address of another host is answered empty.
async function openSite(t, name = 'arbore', options = {}) {
    const page = await openPage(t, { viewport: { width: 1280, height: 900 }, ...options });
    await page.route(/^https?:\/\/(?!127\.0\.0\.1)/, (route) => route.fulfill({ status: 204, body: '' }));
    await page.addInitScript(() => {
        window.fullScreenAsked = 0;
        Element.prototype.requestFullscreen = function () { window.fullScreenAsked++; return Promise.resolve(); };
    });
    await page.goto(server.url(`/${name}/${name}.htm`));
    await page.waitForFunction(() => document.readyState === 'complete');
    return page;
}

const frameSource = (page) => page.evaluate(() => document.getElementById('showIframe').getAttribute('src'));

// Clicks the element at its own place, after checking that it is what the pointer hits there
// once the pointer is on it (the docks grow under the pointer).
async function hit(page, locator) {
    const centre = async () => {
        const box = await locator.boundingBox();
        assert.ok(box && box.width > 0 && box.height > 0, 'the element is shown');
        return [box.x + box.width / 2, box.y + box.height / 2];
    };
    await page.mouse.move(...(await centre()));
    const [x, y] = await centre();
    await page.mouse.move(x, y);
    const reached = await locator.evaluate((el, [px, py]) => {
        const top = document.elementFromPoint(px, py);
        return top === el || el.contains(top);
    }, [x, y]);
    assert.ok(reached, 'nothing covers the element');
    await page.mouse.down();
    await page.mouse.up();
}

const entry = (page, text) => page.locator('.positionHelper a', { hasText: text }).filter({ visible: true }).first();

test('the start content shows, and the tree menu leads to the word search, which plays to its end', async (t) => {
    const page = await openSite(t);
    const html = fs.readFileSync(path.join(root, 'arbore', 'arbore.htm'), 'utf8').split('\n');
    assert.equal(html[2], '<!--PlexonEWMenu-->');
    assert.equal(await frameSource(page), 'resources/iniFiles/embedIni.htm');
    await page.frameLocator('#showIframe').locator('#benvida').waitFor();

    await hit(page, page.locator('#flat1'));
    const button = await page.locator('#flat1').boundingBox();
    const menu = await page.locator('.positionHelper').boundingBox();
    assert.ok(Math.abs(menu.x - button.x) < 1 && Math.abs(menu.y - (button.y + button.height)) < 1, 'the menu hangs under its button');
    assert.deepEqual(await page.locator('.fg-menu-container > ul > li > a').allTextContents(), ['Foto', 'Ficha', 'Sub']);
    await page.waitForFunction(() => getComputedStyle(document.querySelector('.fg-menu-container')).opacity === '1');
    await page.screenshot({ path: path.join(screenshots, 'arbore_menu.png') });
    await entry(page, 'Sub').hover();
    await hit(page, entry(page, 'Xogo'));
    assert.equal(await frameSource(page), 'resources/sopa/sopa.htm');
    assert.equal(await page.locator('.positionHelper').isVisible(), false, 'the menu closes once used');

    const frame = page.frame({ url: /\/resources\/sopa\/sopa\.htm$/ }) ??
        await page.waitForEvent('framenavigated', { predicate: (f) => /\/sopa\.htm$/.test(f.url()) });
    await frame.waitForFunction(() => typeof boardDrawn !== 'undefined' && boardDrawn);
    const s = await frame.evaluate(() => ({ board: boardGame, words: words.map((w) => SopaWords(w)), direction }));
    for (const word of s.words) {
        const [place] = findOnBoard(s.board, boardLetters(word), s.direction);
        await drag(page, frame, place.from, place.to);
    }
    await frame.waitForFunction(() => isShowMessage && typeGame == 99);
    assert.equal(await frame.evaluate(() => successes), 1);
    assertNoPageErrors(page);
});

test('a picture opens in a dialog of its shrunk size, a file in a window, an embed keeps its "#"', async (t) => {
    const page = await openSite(t);
    await hit(page, page.locator('#flat1'));
    await hit(page, entry(page, 'Foto'));
    const dialog = page.locator('.ui-dialog', { has: page.locator('#dialog2') });
    await dialog.waitFor();
    // The dialog takes the picture's width (its frame adds a few pixels).
    const width = (await dialog.boundingBox()).width;
    assert.ok(width >= 320 && width < 330, `dialog width ${width}`);
    assert.deepEqual(await page.locator('#dialog2 img').evaluate((img) => [img.naturalWidth, img.naturalHeight]), [320, 240]);
    await page.screenshot({ path: path.join(screenshots, 'arbore_dialog.png') });
    await page.locator('.ui-dialog-titlebar-close').filter({ visible: true }).click();

    await hit(page, page.locator('#flat1'));
    const opened = page.waitForEvent('popup');
    await hit(page, entry(page, 'Ficha'));
    const popup = await opened;
    assert.match(popup.url(), /\/arbore\/resources\/menuFiles\/ficha\.txt$/);
    await popup.close();

    // A click into the central frame closes an open menu, which would stay over its content.
    await hit(page, page.locator('#flat1'));
    const central = await page.locator('#showIframe').boundingBox();
    await page.mouse.click(central.x + central.width - 20, central.y + central.height - 20);
    await page.waitForFunction(() => !$('.positionHelper').is(':visible'));

    await hit(page, page.locator('#flat0'));
    assert.equal(await frameSource(page), 'resources/menuFiles/embed0.htm');
    assert.equal(await page.frameLocator('#showIframe').locator('#inicio').textContent(), 'Ola # 1');

    // A label and an address holding both quotes.
    const quoted = page.locator('#flat6');
    assert.equal(await quoted.textContent(), 'L\'aula "nova"');
    await hit(page, quoted);
    assert.equal(await frameSource(page), 'https://example.org/a.htm?l=\'1\'&m="2"');
    assertNoPageErrors(page);
});

test('the keyboard alone opens the menus and reaches the word search', async (t) => {
    const page = await openSite(t);
    for (let k = 0; k < 10 && (await page.evaluate(() => document.activeElement.id)) !== 'flat1'; k++)
        await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'flat1');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Foto');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Sub');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Xogo');
    await page.keyboard.press('Enter');
    assert.equal(await frameSource(page), 'resources/sopa/sopa.htm');
    // Escape closes a menu and gives the focus back to its button.
    await page.focus('#flat1');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('.positionHelper').isVisible(), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'flat1');
    assertNoPageErrors(page);
});

test('a dialog at the top level is a button of the bar, and texts with "<" and "&" show as typed', async (t) => {
    const page = await openSite(t);
    const central = await page.locator('#showIframe').boundingBox();
    assert.equal(await page.locator('#areaMenu > li').count(), 0, 'no entry hangs as a list item below the bar');
    const bar = await page.locator('#areaMenu > a').evaluateAll((all) => all.map((e) => {
        const r = e.getBoundingClientRect();
        return { id: e.id, tag: e.tagName, top: r.top, bottom: r.bottom, text: e.textContent };
    }));
    assert.deepEqual(bar.map((b) => `${b.tag}#${b.id}`), ['A#flat0', 'A#flat1', 'A#flat6', 'A#flat7']);
    for (const b of bar)
        assert.ok(Math.abs(b.top - bar[0].top) < 1 && b.bottom <= central.y, `${b.id} sits in the bar, above the frame`);
    assert.equal(bar[3].text, 'Aviso <novo>');
    assert.equal(await page.locator('#subtitulo').textContent(), 'Sopa de letras & <animais>');
    assert.equal(await page.locator('#peText').textContent(), 'Pe & <paxina>');

    await hit(page, page.locator('#flat7'));
    const dialog = page.locator('.ui-dialog').filter({ visible: true });
    await dialog.waitFor();
    assert.equal(await dialog.locator('.ui-dialog-title').textContent(), 'Aviso <novo>');
    await dialog.frameLocator('iframe').locator('#aviso').waitFor();
    await page.screenshot({ path: path.join(screenshots, 'arbore_bar_dialog.png') });
    assertNoPageErrors(page);
});

test('the keyboard reaches every button of the bar and every icon of the dock, in order', async (t) => {
    const page = await openSite(t);
    const reached = [];
    for (let k = 0; k < 8; k++) {
        await page.keyboard.press('Tab');
        reached.push(await page.evaluate(() => document.activeElement.id || document.activeElement.querySelector('img')?.alt));
    }
    assert.deepEqual(reached, ['flat0', 'flat1', 'flat6', 'flat7', 'Vermello', 'Verde', 'Azul', 'Amarelo']);
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Enter');
    await page.locator('.ui-dialog', { has: page.locator('#dialogG2') }).waitFor();
    await page.keyboard.press('Escape');
    await page.locator('#jqDock a').nth(1).focus();
    await page.keyboard.press('Enter');
    assert.equal(await frameSource(page), 'resources/menuFiles/embedG1.htm');
    await page.focus('#flat7');
    await page.keyboard.press('Enter');
    await page.locator('.ui-dialog').filter({ visible: true }).locator('.ui-dialog-title', { hasText: 'Aviso <novo>' }).waitFor();
    assertNoPageErrors(page);
});

test('the zoom scales the site and its open menu, which follows its button; full screen is asked for', async (t) => {
    const page = await openSite(t);
    const scale = (selector) => page.evaluate((s) => getComputedStyle(document.querySelector(s)).transform, selector);
    await hit(page, page.locator('#flat1'));
    await hit(page, page.locator('#plus'));
    assert.equal(await scale('#contedorTotal'), 'matrix(1.1, 0, 0, 1.1, 0, 0)');
    assert.equal(await scale('.positionHelper'), 'matrix(1.1, 0, 0, 1.1, 0, 0)');
    assert.equal(await page.locator('.positionHelper').isVisible(), true, 'the open menu stays open');
    const button = await page.locator('#flat1').boundingBox();
    const menu = await page.locator('.positionHelper').boundingBox();
    assert.ok(Math.abs(menu.x - button.x) < 1 && Math.abs(menu.y - (button.y + button.height)) < 1, 'the menu follows its button');
    // Zooming opens no menu that was closed.
    await page.keyboard.press('Escape');
    await hit(page, page.locator('#minus'));
    assert.equal(await page.locator('.positionHelper').isVisible(), false);
    assert.equal(await scale('#contedorTotal'), 'matrix(1, 0, 0, 1, 0, 0)');
    await hit(page, page.locator('#minus'));
    assert.match(await scale('#contedorTotal'), /^matrix\(0\.9/);
    await hit(page, page.locator('#equal'));
    assert.equal(await scale('#contedorTotal'), 'matrix(1, 0, 0, 1, 0, 0)');
    await hit(page, page.locator('#bfullscreen'));
    assert.ok(await page.evaluate(() => window.fullScreenAsked) >= 1);
    assertNoPageErrors(page);
});

test('the footer\'s glyph buttons are announced by what they do, and Enter and the space bar press them', async (t) => {
    const page = await openSite(t);
    const scale = () => page.evaluate(() => getComputedStyle(document.getElementById('contedorTotal')).transform);
    // Their tooltips were left empty, so each is named for what it does, not by its letter.
    for (const [id, name] of [['bfullscreen', 'Pantalla completa'], ['minus', 'Reducir'],
                              ['equal', 'Tamaño orixinal'], ['plus', 'Ampliar']]) {
        assert.ok(await tabTo(page, `#${id}`, 60), `Tab reaches #${id}`);
        assert.deepEqual(await focusedAccessible(page), { role: 'button', name }, id);
    }
    await page.focus('#plus');
    await page.keyboard.press('Enter');
    assert.equal(await scale(), 'matrix(1.1, 0, 0, 1.1, 0, 0)');
    await page.focus('#equal');
    await page.keyboard.press(' ');
    assert.equal(await scale(), 'matrix(1, 0, 0, 1, 0, 0)');
    await page.focus('#bfullscreen');
    await page.keyboard.press('Enter');
    assert.ok(await page.evaluate(() => window.fullScreenAsked) >= 1);
    assertNoPageErrors(page);
});

test('the dock at the left grows under the pointer, names the icon and opens its entry', async (t) => {
    const page = await openSite(t);
    const widths = () => page.locator('#jqDock img').evaluateAll((all) => all.map((i) => Math.round(i.getBoundingClientRect().width)));
    assert.deepEqual(await widths(), [50, 50, 50, 50]);
    const second = page.locator('#jqDock img').nth(1);
    const box = await second.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    const grown = await widths();
    assert.ok(grown[1] > 50 && grown[1] <= 70 && grown[1] >= Math.max(grown[0], grown[2]), `grown: ${grown}`);
    assert.equal(await page.locator('.jqDockLabel').textContent(), 'Verde');
    assert.equal(await page.locator('.jqDockLabel').isVisible(), true);
    await page.screenshot({ path: path.join(screenshots, 'arbore_dock.png') });
    // A pointer that goes straight into the central frame sends the page no more moves: the dock
    // shrinks back all the same.
    const central = await page.locator('#showIframe').boundingBox();
    await page.mouse.move(central.x + central.width / 2, central.y + central.height / 2);
    await page.waitForFunction(() => [...document.querySelectorAll('#jqDock img')].every(
        (i) => Math.round(i.getBoundingClientRect().width) === 50) && !$('.jqDockLabel').is(':visible'));
    await hit(page, page.locator('#jqDock img').nth(1));
    assert.equal(await frameSource(page), 'resources/menuFiles/embedG1.htm');
    await hit(page, page.locator('#jqDock img').nth(2));
    await page.locator('.ui-dialog', { has: page.locator('#dialogG2') }).waitFor();
    assertNoPageErrors(page);
});
