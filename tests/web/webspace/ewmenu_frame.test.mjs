// The web space "cadro" (tests/webspace/ewmenu/ewmenu_pages_test.cpp): a package taller than the
// central frame's 450 pixels, opened from the tree menu, shows whole in the frame, with its
// buttons at their own places, and the frame takes the package's height as it moves to the next
// activity; before anything is shown the frame has the height the author set.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveFolder, webPagesDir, openPage, assertNoPageErrors } from '../harness.mjs';

const root = path.join(webPagesDir, 'ewmenu');
const server = await serveFolder(root);
const screenshots = path.join(root, 'screenshots');
fs.mkdirSync(screenshots, { recursive: true });

// The frame's height and the height of the page it shows; the frame is never shorter.
const heights = (page) => page.evaluate(() => {
    const frame = document.getElementById('showIframe');
    const shown = frame.contentDocument.documentElement;
    return { frame: frame.getBoundingClientRect().height, shown: shown.scrollHeight, inside: frame.contentWindow.innerHeight };
});

// The element of the package is hit at its own place in the page around the frame.
async function hitInFrame(page, selector) {
    const frame = page.frameLocator('#showIframe');
    const box = await frame.locator(selector).boundingBox();
    assert.ok(box && box.width > 0 && box.height > 0, `${selector} is shown`);
    const central = await page.locator('#showIframe').boundingBox();
    assert.ok(box.y >= central.y && box.y + box.height <= central.y + central.height + 0.5, `${selector} lies inside the frame`);
    assert.ok(box.y + box.height <= (await page.evaluate(() => document.documentElement.scrollHeight)), `${selector} is within the page`);
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

test('a package opened in the central frame shows whole, its buttons at their places', async (t) => {
    const page = await openPage(t, { viewport: { width: 1280, height: 900 } });
    await page.goto(server.url('/cadro/cadro.htm'));
    await page.waitForFunction(() => document.readyState === 'complete');
    // Nothing shown yet: the central space the author set.
    assert.equal(Math.round((await heights(page)).frame), 450);
    await page.click('#flat0');
    const frame = page.frameLocator('#showIframe');
    await frame.locator('object.plxobject').first().waitFor();
    await page.waitForFunction(() => {
        const f = document.getElementById('showIframe');
        return f.contentDocument.readyState === 'complete' &&
               f.getBoundingClientRect().height >= f.contentDocument.documentElement.scrollHeight;
    });
    const first = await heights(page);
    assert.ok(first.shown > 450, `the package is taller than the author's 450 pixels (${first.shown})`);
    assert.ok(first.frame >= first.shown && first.inside >= first.shown - 1, JSON.stringify(first));
    await page.screenshot({ path: path.join(screenshots, 'cadro_package.png'), fullPage: true });

    // On to the hangman by the package's own button, hit where it shows.
    await hitInFrame(page, '#botonAdiante');
    await page.waitForFunction(() => document.getElementById('showIframe').contentDocument
        .querySelector('object.plxobject')?.getAttribute('data').startsWith('forca/'));
    await page.waitForFunction(() => {
        const f = document.getElementById('showIframe');
        return f.getBoundingClientRect().height >= f.contentDocument.documentElement.scrollHeight;
    });
    const second = await heights(page);
    assert.ok(second.frame >= second.shown, JSON.stringify(second));
    await hitInFrame(page, '#botonAtras');
    assertNoPageErrors(page);
});
