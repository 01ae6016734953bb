// The maze's pictures and author texts on the page: "media" has cells 100 x 50 with a red
// 1200 x 900 photograph at c_0_0, a red "cat.png" at c_1_0 and another, blue, "cat.png" at c_2_0;
// c_3_0 a 400 x 200 1-bit palette PNG and c_4_0 an 80 x 40 CMYK JPEG, each (200,40,40) on its
// left half and (40,80,200) on its right; c_1_0's text is "<b>&amp;" and its read-aloud text
// say "hi" & 'bye'.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage } from '../harness.mjs';
import { open, server, started } from './laberinto_common.mjs';

test('every picture cell shows its own picture, fitted into the cell', async (t) => {
    const page = await open(t, 'media');
    const pictures = await page.evaluate(async () => {
        const found = {};
        for (const id of ['c_0_0', 'c_1_0', 'c_2_0']) {
            const image = getComputedStyle(document.getElementById(id)).backgroundImage;
            const address = /url\("([^"]+)"\)/.exec(image)[1];
            const img = new Image();
            img.src = address;
            await img.decode();
            const canvas = document.createElement('canvas');
            canvas.width = img.naturalWidth; canvas.height = img.naturalHeight;
            const ctx = canvas.getContext('2d');
            ctx.drawImage(img, 0, 0);
            found[id] = { address, width: img.naturalWidth, height: img.naturalHeight,
                          pixel: Array.from(ctx.getImageData(0, 0, 1, 1).data.slice(0, 3)) };
        }
        return found;
    });
    for (const [id, p] of Object.entries(pictures)) {
        assert.ok(p.width > 0 && p.width <= 100 && p.height > 0 && p.height <= 50, `${id} ${JSON.stringify(p)}`);
    }
    // The photograph shrunk in proportion; the small ones as they were.
    assert.ok(pictures.c_0_0.width > 60 && pictures.c_0_0.height >= 49, JSON.stringify(pictures.c_0_0));
    assert.deepEqual([pictures.c_1_0.width, pictures.c_1_0.height], [40, 30]);
    assert.notEqual(pictures.c_1_0.address, pictures.c_2_0.address);
    assert.deepEqual([pictures.c_0_0.pixel, pictures.c_1_0.pixel, pictures.c_2_0.pixel],
        [[255, 0, 0], [255, 0, 0], [0, 0, 255]]);
    const loaded = await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((e) => e.name.includes('/media/')).map((e) => [e.name, e.responseStatus]));
    assert.ok(loaded.length >= 3, JSON.stringify(loaded));
    assert.ok(loaded.every(([, status]) => status === 200), JSON.stringify(loaded));
    assertNoPageErrors(page);
});

test('a palette PNG shrunk into its cell and a CMYK JPEG show their own colours', async (t) => {
    const page = await open(t, 'media');
    const halves = await page.evaluate(async () => {
        const found = {};
        for (const id of ['c_3_0', 'c_4_0']) {
            const image = getComputedStyle(document.getElementById(id)).backgroundImage;
            const img = new Image();
            img.src = /url\("([^"]+)"\)/.exec(image)[1];
            await img.decode();
            const canvas = document.createElement('canvas');
            canvas.width = img.naturalWidth; canvas.height = img.naturalHeight;
            const ctx = canvas.getContext('2d');
            ctx.drawImage(img, 0, 0);
            const at = (x) => Array.from(ctx.getImageData(x, img.naturalHeight >> 1, 1, 1).data.slice(0, 3));
            found[id] = { width: img.naturalWidth, left: at(img.naturalWidth >> 2),
                          right: at((img.naturalWidth * 3) >> 2) };
        }
        return found;
    });
    const near = (colour, expected) => colour.every((c, k) => Math.abs(c - expected[k]) <= 12);
    for (const [id, h] of Object.entries(halves)) {
        assert.ok(near(h.left, [200, 40, 40]) && near(h.right, [40, 80, 200]), `${id} ${JSON.stringify(h)}`);
    }
    assert.equal(halves.c_3_0.width, 100);
    assertNoPageErrors(page);
});

test('a picture lies over its cell\'s look: at rest as the script paints it once the pointer has passed',
     async (t) => {
    const page = await open(t, 'media');
    const images = () => page.evaluate(() => ['c_0_0', 'c_1_0', 'c_2_0'].map((id) =>
        getComputedStyle(document.getElementById(id)).backgroundImage));
    await page.mouse.move(0, 0);
    const rest = await images();
    for (const image of rest) {
        assert.match(image, /^url\("[^"]+"\), radial-gradient\(.*rgb\(0, 255, 0\)\)$/);
    }
    for (const id of ['c_0_0', 'c_1_0', 'c_2_0']) await page.hover(`#${id}`);
    await page.mouse.move(0, 0);
    assert.deepEqual(await images(), rest);
    // Marked, the picture stays over the other look.
    await page.click('#c_0_0');
    await page.mouse.move(0, 0);
    assert.match((await images())[0], /^url\("[^"]+"\), radial-gradient\(.*rgb\(0, 0, 255\)\)$/);
    assertNoPageErrors(page);
});

test('a cell\'s text and its read-aloud text reach the page as typed', async (t) => {
    const page = await open(t, 'media');
    const cell = await page.evaluate(() => {
        const c = document.getElementById('c_1_0');
        return { text: c.textContent, label: c.getAttribute('aria-label'), children: c.children.length };
    });
    assert.deepEqual(cell, { text: '<b>&amp;', label: 'say "hi" & \'bye\'', children: 0 });
    assertNoPageErrors(page);
});

test('the pictures are asked for from the head, once each, before the page\'s own script has arrived',
     async (t) => {
    const page = await openPage(t);
    const asked = [];
    page.on('request', (request) => { if (request.url().includes('_resources/media/')) asked.push(request.url()); });
    await page.goto(server.url('/media/media.htm'));
    await started(page);
    await page.waitForFunction(() => document.readyState === 'complete');
    const seen = await page.evaluate(() => {
        const entries = performance.getEntriesByType('resource');
        const script = entries.find((e) => /plexonTab\.js$/.test(e.name));
        const shown = ['c_0_0', 'c_1_0', 'c_2_0', 'c_3_0', 'c_4_0'].map((id) => new URL(
            /url\("([^"]+)"\)/.exec(getComputedStyle(document.getElementById(id)).backgroundImage)[1],
            location.href).href);
        return { shown, scriptArrived: script.responseEnd,
                 pictures: entries.filter((e) => e.name.includes('_resources/media/'))
                     .map((e) => ({ name: e.name, asked: e.startTime })) };
    });
    // Each picture the cells show is fetched once: the cells' style takes the fetch the head began.
    assert.deepEqual([...asked].sort(), [...new Set(seen.shown)].sort());
    for (const picture of seen.pictures) {
        assert.ok(picture.asked < seen.scriptArrived,
                  `${picture.name} asked for at ${picture.asked} ms, before the script arrives at ${seen.scriptArrived} ms`);
    }
    assertNoPageErrors(page);
});
