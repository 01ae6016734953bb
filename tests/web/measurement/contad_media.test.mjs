// The items' pictures and sounds in headless Chromium: the picture shown beside the text at
// its shrunk size, its enlarged copy on the message canvas, the text box as high as a PNG, a
// progressive JPEG or a shrunk JPEG, the item sounds when the item comes up and by their
// button; and the solution shown when the time runs out.
// The pages come from tests/activities/measurement/contad/contad_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openMoney, state, dragToDrop, check } from './contad_money.mjs';

const pages = path.join(webPagesDir, 'contad');
const server = await serveFolder(pages);

const picture = (page) => page.evaluate(() => {
    const img = document.getElementById('imaL');
    return img == null ? null : { src: img.getAttribute('src').split('/').pop(), alt: img.alt,
        width: img.naturalWidth, height: img.naturalHeight,
        minHeight: $('#actText').css('min-height') };
});
const loaded = (page) => page.waitForFunction(
    () => document.getElementById('imaL') == null || document.getElementById('imaL').complete);

async function answer(page, files) {
    for (const file of files) await dragToDrop(page, file);
    await check(page);
}

test('item pictures: PNG, progressive JPEG and a shrunk JPEG set the text box height; the enlarged copy opens',
     async (t) => {
    const page = await openMoney(t, server, 'media');
    await loaded(page);
    let p = await picture(page);
    assert.deepEqual([p.src, p.alt, p.height, p.minHeight], ['1_wide.png', 'a wide picture', 90, '90px']);
    // A click opens the enlarged copy on the message canvas; a click closes it.
    await page.click('#imaL');
    let canvas = await page.evaluate(() => ({ v: $('#plexonActCanvas').css('visibility'),
        label: $('#plexonActCanvas').attr('aria-label'), role: $('#plexonActCanvas').attr('role'),
        width: document.getElementById('plexonActCanvas').width }));
    assert.deepEqual([canvas.v, canvas.label, canvas.role, canvas.width],
                     ['visible', 'a wide picture', 'img', await page.evaluate(() => window.innerWidth)]);
    await page.clock.runFor(2000);
    await page.click('#plexonActCanvas');
    canvas = await page.evaluate(() => ({ v: $('#plexonActCanvas').css('visibility'),
        label: $('#plexonActCanvas').attr('aria-label') }));
    assert.deepEqual([canvas.v, canvas.label], ['hidden', '']);
    assert.deepEqual(await page.evaluate(() => window.played), []);

    await answer(page, ['100.gif']);
    await loaded(page);
    p = await picture(page);
    // The progressive picture fits its box, so its own height counts.
    assert.deepEqual([p.src, p.height, p.minHeight], ['2_prog.jpg', 60, '60px']);
    // The item's sound plays as it comes up, and again from its button.
    assert.deepEqual(await page.evaluate(() => window.played), ['au2']);
    await page.click('.buttonAu');
    assert.deepEqual(await page.evaluate(() => window.played), ['au2', 'au2']);

    await answer(page, ['050.gif']);
    await loaded(page);
    p = await picture(page);
    assert.equal(p.src, '3_p.jpg');
    assert.ok(p.width <= 400 && p.height <= 150, JSON.stringify(p));
    assert.equal(p.minHeight, `${p.height}px`);
    assert.deepEqual(await page.evaluate(() => window.played), ['au2', 'au2', 'au3']);
    // The enlarged copy "G3_p.jpg" by the keyboard.
    const requested = page.waitForRequest((r) => r.url().endsWith('/G3_p.jpg'));
    await page.focus('#imaL');
    await page.keyboard.press('Enter');
    await requested;
    const big = await page.evaluate(async () => {
        const img = new Image(); img.src = $('#imaL').attr('src').replace('3_p.jpg', 'G3_p.jpg');
        await img.decode(); return [img.naturalWidth, img.naturalHeight];
    });
    assert.ok(big[0] <= 790 && big[1] <= 450 && big[0] > p.width, JSON.stringify(big));
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => $('#plexonActCanvas').css('visibility')), 'hidden');
    assertNoPageErrors(page);
});

test('time out with the solution: building shows the fewest pieces, counting fills the answer',
     async (t) => {
    let page = await openMoney(t, server, 'time0build');
    await dragToDrop(page, '050.gif');
    await page.clock.runFor(10000);
    let s = await state(page);
    assert.deepEqual([s.message, s.typeGame], [true, 99]);
    await page.clock.runFor(2500);
    s = await state(page);
    assert.deepEqual([s.dropped, s.tray], [['100.gif', '020.gif'], 0]);
    // The solution shown is no answer.
    await check(page);
    assert.deepEqual([(await state(page)).successes, (await state(page)).attempts], [0, 0]);
    assertNoPageErrors(page);

    page = await openMoney(t, server, 'time1count');
    await page.clock.runFor(12500);
    assert.equal(await page.inputValue('#inTotalEuros'), '12,50');
    assertNoPageErrors(page);
});

test('published in Romanian, the item sound button says so where it is', async (t) => {
    const page = await openMoney(t, server, 'mediaro');
    await loaded(page);
    await answer(page, ['100.gif']);
    await loaded(page);
    const button = await page.evaluate(() => {
        const b = document.querySelector('.buttonAu');
        const box = b.getBoundingClientRect();
        const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        return { alt: b.alt, lang: document.documentElement.lang, hit: hit === b,
                 visible: box.width > 0 && box.height > 0 };
    });
    assert.deepEqual(button, { alt: 'Red\u0103', lang: 'ro', hit: true, visible: true });
    // The button so named is the one that plays the item's sound.
    await page.click('.buttonAu');
    assert.deepEqual(await page.evaluate(() => window.played), ['au2', 'au2']);
    assertNoPageErrors(page);
});
