// The published zoom pages in headless Chromium, as a pupil plays them: the window, thumbnail
// and region at the sizes the editor gave; the region dragged by mouse and by touch moves the
// picture by the page's formula, the picture dragged to its far corner stops there and the
// region follows; the region moved by the arrow keys with no pointer at all; the statement's
// sound. The pages come from tests/pages/zoom/zoom_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage } from '../harness.mjs';

const root = path.join(webPagesDir, 'zoom');
const server = await serveFolder(root);

async function open(t, name, options = {}) {
    const page = await openPage(t, { viewport: { width: 1100, height: 800 }, ...options });
    page.requests = [];
    page.on('request', (r) => page.requests.push(r.url()));
    await page.goto(server.url(`/${name}/${name}.htm`));
    await page.waitForFunction(() => typeof $ !== 'undefined'
        && $('#zoomer img').data('ui-draggable') !== undefined);
    return page;
}

function assertOnlyLocalRequests(page) {
    assert.deepEqual(page.requests.filter((u) => !u.startsWith(server.origin)), []);
}

const positions = (page) => page.evaluate(() => {
    const at = (sel) => { const p = $(sel).position(); return [Math.round(p.left), Math.round(p.top)]; };
    return { region: at('#zoomer_region'), picture: at('#zoomer img') };
});

// The middle of what shows of an element (for the picture, the window it shows in), after
// checking that a pointer there hits the element.
async function middleOf(page, selector) {
    const view = await page.evaluate((sel) => {
        const el = document.querySelector(sel);
        const shown = sel === '#zoomer img' ? el.parentElement : el;
        const r = shown.getBoundingClientRect();
        const x = r.left + r.width / 2, y = r.top + r.height / 2;
        return { x, y, hit: document.elementFromPoint(x, y) === el };
    }, selector);
    assert.ok(view.hit, `${selector} is hit at the middle of what shows of it`);
    return view;
}

async function drag(page, selector, dx, dy) {
    const { x, y } = await middleOf(page, selector);
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + dx / 2, y + dy / 2, { steps: 4 });
    await page.mouse.move(x + dx, y + dy, { steps: 4 });
    await page.mouse.up();
}

test('the window, the thumbnail and the region have the sizes the editor gave', async (t) => {
    const page = await open(t, 'zoom');
    const sizes = await page.evaluate(async () => {
        const box = (sel) => { const s = getComputedStyle(document.querySelector(sel));
                               return [s.width, s.height]; };
        const url = getComputedStyle(document.querySelector('#zoomer_thumb')).backgroundImage.slice(5, -2);
        const thumb = new Image();
        thumb.src = url;
        await thumb.decode();
        const img = document.querySelector('#zoomer img');
        return { zoomer: box('#zoomer'), thumb: box('#zoomer_thumb'), region: box('#zoomer_region'),
                 left: getComputedStyle(document.querySelector('#zoomer_thumb')).left,
                 picture: [img.naturalWidth, img.naturalHeight], thumbPicture: [thumb.naturalWidth, thumb.naturalHeight],
                 alt: img.alt, body: getComputedStyle(document.body).backgroundColor };
    });
    assert.deepEqual(sizes, {
        zoomer: ['500px', '300px'], thumb: ['150px', '90px'], region: ['75px', '45px'], left: '515px',
        picture: [1000, 600], thumbPicture: [150, 90], alt: 'The "old" town & its river',
        body: 'rgb(255, 255, 255)',
    });
    // The thumbnail sits beside the window, the author line below both.
    const layout = await page.evaluate(() => {
        const r = (sel) => document.querySelector(sel).getBoundingClientRect();
        return { beside: r('#zoomer_thumb').left >= r('#zoomer').right,
                 below: r('#plexonAutor').top >= r('#zoomer').bottom - 1 };
    });
    assert.deepEqual(layout, { beside: true, below: true });
    await page.screenshot({ path: path.join(root, 'zoom.png') });
    assertNoPageErrors(page);
    assertOnlyLocalRequests(page);
});

test('dragging the region moves the picture, and the picture stops at its far corner', async (t) => {
    const page = await open(t, 'zoom');
    assert.deepEqual(await positions(page), { region: [0, 0], picture: [0, 0] });
    await drag(page, '#zoomer_region', 30, 20);
    // top = parseInt(300 * -20 / 45 + 5), left = parseInt(500 * -30 / 75 + 5)
    assert.deepEqual(await positions(page), { region: [30, 20], picture: [-195, -128] });

    await drag(page, '#zoomer img', -2000, -2000);
    // The window is always covered: the picture stops at mask - picture, the region at the corner.
    assert.deepEqual(await positions(page), { region: [75, 45], picture: [-500, -300] });
    assertNoPageErrors(page);
});

test('with the keyboard alone the arrow keys move the region 2 pixels inside the thumbnail', async (t) => {
    const page = await open(t, 'zoom');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'zoomer_region');
    assert.equal(await page.evaluate(() => getComputedStyle(document.activeElement).borderTopColor), 'rgb(255, 0, 0)');
    for (let k = 0; k < 5; k++) await page.keyboard.press('ArrowRight');
    // left = parseInt(500 * -10 / 75 + 5)
    assert.deepEqual(await positions(page), { region: [10, 0], picture: [-61, 5] });
    for (let k = 0; k < 40; k++) await page.keyboard.press('ArrowRight');
    for (let k = 0; k < 30; k++) await page.keyboard.press('ArrowDown');
    // Stopped where one more step would leave the thumbnail (150 x 90, region 75 x 45).
    assert.deepEqual((await positions(page)).region, [74, 44]);
    await page.keyboard.press('ArrowUp');
    assert.deepEqual((await positions(page)).region, [74, 42]);
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('#zoomer_region')).borderTopStyle),
                 'none');
    assertNoPageErrors(page);
});

test('a touch drag of the region moves the picture as the mouse does', async (t) => {
    const page = await open(t, 'zoom', { hasTouch: true });
    const { x, y } = await middleOf(page, '#zoomer_region');
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, px, py) => cdp.send('Input.dispatchTouchEvent', {
        type, touchPoints: type === 'touchEnd' ? [] : [{ x: px, y: py }] });
    await touch('touchStart', x, y);
    for (let k = 1; k <= 6; k++) await touch('touchMove', x + 5 * k, y + 4 * k);
    await touch('touchEnd');
    await cdp.detach();
    assert.deepEqual(await positions(page), { region: [30, 24], picture: [-195, -155] });
    assertNoPageErrors(page);
});

test('a click on the statement plays its sound and the next one pauses it', async (t) => {
    const page = await open(t, 'zoom');
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('#plexonEnu')).cursor), 'pointer');
    await middleOf(page, '#plexonEnu');
    await page.click('#plexonEnu');
    await page.waitForFunction(() => !document.getElementById('audioEnu').paused);
    await page.click('#plexonEnu');
    await page.waitForFunction(() => document.getElementById('audioEnu').paused);
    assertNoPageErrors(page);
});

test('a large photo at factor 3 opens whole, its picture at the width the editor gave', async (t) => {
    const page = await open(t, 'large');
    const view = await page.evaluate(() => {
        const img = document.querySelector('#zoomer img');
        return { picture: [img.naturalWidth, img.naturalHeight], zoomer: getComputedStyle(document.querySelector('#zoomer')).width,
                 cursor: getComputedStyle(document.querySelector('#plexonEnu')).cursor };
    });
    assert.deepEqual(view, { picture: [3000, 2000], zoomer: '1000px', cursor: 'auto' });
    await drag(page, '#zoomer img', -5000, -5000);
    const far = await positions(page);
    assert.deepEqual(far.picture, [1000 - 3000, 666 - 2000]);
    assertNoPageErrors(page);
    assertOnlyLocalRequests(page);
});
