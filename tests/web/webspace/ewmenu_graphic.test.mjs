// The graphic menus of the web spaces "peixe" and "pila" (tests/webspace/ewmenu/ewmenu_pages_test.cpp):
// a dock along the bottom whose icons grow under the pointer and open their entries, in a site
// wider than the window that shrinks to fit it; and a stack that opens from its corner, in a
// site fitted to a phone held upright.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveFolder, webPagesDir, openPage, assertNoPageErrors, focusedAccessible } from '../harness.mjs';

const root = path.join(webPagesDir, 'ewmenu');
const server = await serveFolder(root);
const screenshots = path.join(root, 'screenshots');
fs.mkdirSync(screenshots, { recursive: true });

async function openSite(t, name, options) {
    const page = await openPage(t, options);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await page.waitForFunction(() => document.readyState === 'complete');
    return page;
}

const frameSource = (page) => page.evaluate(() => document.getElementById('showIframe').getAttribute('src'));
const rect = (page, selector) => page.locator(selector).evaluate((el) => {
    const r = el.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
});

// Clicks the element at its own place once the pointer rests there, after checking that it is what
// the pointer hits.
async function hit(page, locator) {
    const centre = async () => {
        const box = await locator.boundingBox();
        assert.ok(box && box.width > 0 && box.height > 0, 'the element is shown');
        return [box.x + box.width / 2, box.y + box.height / 2];
    };
    await page.mouse.move(...(await centre()));
    const [x, y] = await centre();
    await page.mouse.move(x, y);
    assert.ok(await locator.evaluate((el, [px, py]) => el.contains(document.elementFromPoint(px, py)), [x, y]),
              'nothing covers the element');
    await page.mouse.down();
    await page.mouse.up();
}

test('a site wider than the window fits it, and its bottom dock grows under the pointer', async (t) => {
    const page = await openSite(t, 'peixe', { viewport: { width: 1000, height: 700 } });
    const n = await page.evaluate(() => n);
    assert.ok(n < 1 && n > 0.5, `scale ${n}`);
    const site = await rect(page, '#contedorTotal');
    assert.ok(site.left >= 0 && site.right <= 1000 && site.bottom <= 700, `the site fits: ${JSON.stringify(site)}`);

    const widths = () => page.locator('.dock-item').evaluateAll((all) => all.map((a) => Math.round(a.getBoundingClientRect().width)));
    assert.deepEqual(await widths(), [50, 50, 50, 50]);
    const items = await page.locator('.dock-item').evaluateAll((all) => all.map((a) => a.getBoundingClientRect()));
    for (let k = 1; k < items.length; k++) assert.ok(items[k].left >= items[k - 1].right - 0.5, 'the icons lie side by side');
    for (const item of items) assert.ok(item.bottom <= 700 && item.top >= 0, 'the icons are in the window');
    const third = page.locator('.dock-item img').nth(2);
    const box = await third.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    const grown = await widths();
    assert.ok(grown[2] > 50 && grown[2] <= 55 && grown[2] >= Math.max(grown[1], grown[3]), `grown: ${grown}`);
    await page.screenshot({ path: path.join(screenshots, 'peixe_dock.png') });
    // Straight into the central frame, which sends the page no more moves: the icons shrink back.
    const central = await rect(page, '#showIframe');
    await page.mouse.move(central.left + central.width / 2, central.top + central.height / 2);
    assert.deepEqual(await widths(), [50, 50, 50, 50]);
    assert.equal(await page.locator('.dock-item span').filter({ visible: true }).count(), 0);
    await hit(page, page.locator('.dock-item img').nth(1));
    assert.equal(await frameSource(page), 'resources/menuFiles/embedG1.htm');
    await page.frameLocator('#showIframe').locator('#verde').waitFor();
    await hit(page, page.locator('.dock-item img').nth(2));
    await page.locator('.ui-dialog', { has: page.locator('#dialogG2') }).waitFor();
    assertNoPageErrors(page);
});

test('the stack opens from its corner and its icons open their entries, on a phone held upright', async (t) => {
    const page = await openSite(t, 'pila', {
        viewport: { width: 390, height: 844 }, hasTouch: true,
        userAgent: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1',
    });
    const site = await rect(page, '#contedorTotal');
    assert.ok(site.left >= 0 && site.right <= 390 && site.width > 300, `the site fits the width: ${JSON.stringify(site)}`);

    const places = () => page.locator('#stack li').evaluateAll((all) => all.map((li) => Math.round(li.getBoundingClientRect().top)));
    const closed = await places();
    await page.locator('#bStart').tap();
    await page.waitForFunction(() => $('#stack').hasClass('openStack') && !$('#stack li, #stack').is(':animated'));
    const open = await places();
    assert.notDeepEqual(open, closed, 'the icons move out of the corner');
    for (let k = 1; k < open.length; k++) assert.ok(open[k] < open[k - 1], 'each icon above the one before');
    for (const top of open) assert.ok(top >= 0, 'the icons stay in the window');
    await page.screenshot({ path: path.join(screenshots, 'pila_stack.png') });
    await page.locator('#b0').tap();
    assert.equal(await frameSource(page), 'resources/menuFiles/embedG0.htm');
    await page.frameLocator('#showIframe').locator('#vermello').waitFor();
    assertNoPageErrors(page);
});

test('the keyboard opens the stack from its picture, a button named for what it opens', async (t) => {
    const page = await openSite(t, 'pila', { viewport: { width: 390, height: 844 } });
    await page.keyboard.press('Tab');
    assert.deepEqual(await focusedAccessible(page), { role: 'button', name: 'Menú' });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => $('#stack').hasClass('openStack') && !$('#stack li, #stack').is(':animated'));
    // Its icons follow it in the Tab order.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'b0');
    await page.keyboard.press('Enter');
    assert.equal(await frameSource(page), 'resources/menuFiles/embedG0.htm');
    assertNoPageErrors(page);
});
