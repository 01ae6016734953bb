// The published video player pages in headless Chromium, as a pupil plays them: the MP4 source
// first at the entry's size under its shrunk poster, the label as typed; a muted entry that
// plays by itself and loops; an entry played from 2 s that pauses near 4 s; an Ogg-only entry
// (its markup: Debian's Chromium plays no Theora); the menu from the keyboard making its entry
// the arrows' place; the text bar at the top and at the right; a bar of half opacity. The pages
// come from tests/pages/mrvideo/mrvideo_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, assertArrowFontEarly, webPagesDir, openPage, buildDir }
    from '../harness.mjs';

const root = path.join(webPagesDir, 'mrvideo');
const server = await serveFolder(root);

async function open(t, name) {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 } });
    assertNoPageErrors(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await page.waitForFunction(() => typeof $ !== 'undefined' && document.querySelector('#idVideo'));
    return page;
}

async function clickAt(page, selector) {
    const spot = await page.evaluate((sel) => {
        const r = document.querySelector(sel).getBoundingClientRect();
        const x = r.left + r.width / 2, y = r.top + r.height / 2;
        return { x, y, hit: document.querySelector(sel).contains(document.elementFromPoint(x, y)) };
    }, selector);
    assert.ok(spot.hit, `${selector} is hit at its middle`);
    await page.mouse.click(spot.x, spot.y);
}

const video = (page) => page.evaluate(async () => {
    const v = document.querySelector('#idVideo video');
    const poster = v.getAttribute('poster');
    let posterSize = null;
    if (poster) {
        const img = new Image();
        img.src = poster;
        await img.decode();
        posterSize = [img.naturalWidth, img.naturalHeight];
    }
    const box = document.querySelector('#idVideo').getBoundingClientRect();
    return { index: indexMedia, label: $('#idVideo p').text(), poster, posterSize,
             sources: [...v.querySelectorAll('source')].map((s) => [s.getAttribute('src'), s.type]),
             size: [v.width, v.height], muted: v.muted, loop: v.loop, autoplay: v.autoplay,
             inside: box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight,
             text: getComputedStyle(document.querySelector('#ButTxt')).display };
});

test('the first entry: MP4 first at its size, its poster shrunk, its label as typed', async (t) => {
    const page = await open(t, 'video');
    const now = await video(page);
    assert.equal(now.label, 'Río "x" l\'a');
    assert.deepEqual(now.sources.map((s) => s[1]), ['video/mp4']);
    assert.equal(now.poster, 'video_resources/media/0_poster.png');
    assert.deepEqual(now.posterSize, [301, 240]);
    assert.deepEqual(now.size, [320, 240]);
    assert.ok(now.inside, 'the player lies inside the window');
    assert.notEqual(now.text, 'none');
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('#bottomBar')).backgroundColor),
                 'rgba(255, 255, 255, 0.5)');
    await page.screenshot({ path: path.join(buildDir, 'mrvideo-top.png') });
});

test('the bar\'s arrow font is fetched once, by the head, beside its scripts', async (t) => {
    const page = await openPage(t);
    await assertArrowFontEarly(page, server.url('/video/video.htm'),
                               server.url('/video/video_resources/css/fonts/plexonArrows/Plexon_arrows.woff'),
                               /plexonMRVideo\.js$/);
    assertNoPageErrors(page);
});

test('a muted entry plays by itself and loops; an entry from 2 s pauses near 4 s', async (t) => {
    const page = await open(t, 'video');
    await clickAt(page, '#goRightBut');
    let now = await video(page);
    assert.ok(now.muted && now.loop && now.autoplay, JSON.stringify(now));
    assert.equal(now.text, 'none', 'an entry without text hides the text button');
    await page.waitForFunction(() => document.querySelector('#idVideo video').currentTime > 0.2);
    await clickAt(page, '#goRightBut');
    const run = await page.evaluate(async () => {
        const v = document.querySelector('#idVideo video');
        if (v.readyState < 1) await new Promise((r) => v.addEventListener('loadedmetadata', r, { once: true }));
        const start = v.currentTime;
        if (!(v.paused && v.currentTime > 3)) await new Promise((r) => v.addEventListener('pause', r, { once: true }));
        return { start, end: v.currentTime, src: v.currentSrc };
    });
    assert.match(run.src, /river[^/]*\.mp4#t=2,4$/);
    assert.ok(run.start >= 2 - 0.05, `starts at ${run.start}`);
    assert.ok(Math.abs(run.end - 4) <= 0.3, `pauses at ${run.end}`);
    // The last entry: an Ogg video only, the right arrow hidden.
    await clickAt(page, '#goRightBut');
    now = await video(page);
    assert.equal(now.sources.length, 1);
    assert.equal(now.sources[0][1], 'video/ogg');
    assert.match(now.sources[0][0], /theora[^/]*\.ogv$/);
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('#goRightBut')).visibility), 'hidden');
});

test('a menu link chosen by keyboard becomes the arrows\' place; an unlabelled entry shows its number',
    async (t) => {
        const page = await open(t, 'video');
        await page.focus('#buttonUp');
        await page.keyboard.press('a');
        const links = await page.evaluate(() => [...document.querySelectorAll('.submenu a')].map((a) => a.textContent));
        assert.deepEqual(links, ['Río "x" l\'a', 'Muted', '3', 'Ogg only']);
        assert.equal(await page.evaluate(() => document.activeElement.textContent), links[0]);
        await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        // The link's javascript: address runs as the browser gets to it.
        await page.waitForFunction(() => indexMedia === 1);
        await clickAt(page, '#goRightBut');
        assert.equal((await video(page)).index, 2);
        await page.focus('#buttonUp');
        await page.keyboard.press('Escape');
        assert.ok(await page.evaluate(() => parseFloat(getComputedStyle(document.querySelector('#nav li ul')).marginLeft) < -1000));
    });

const places = [
    { name: 'video', side: 'marginTop', edge: 'borderBottomStyle', size: 'outerHeight', entry: 0,
      text: '<p>a<br><b>b</b></p>' },
    { name: 'plain', side: 'marginRight', edge: 'borderLeftStyle', size: 'outerWidth', entry: 1,
      text: '<p>Text of two</p>' },
];
for (const place of places) {
    test(`the text bar slides in and out beside the bar (${place.side})`, async (t) => {
        const page = await open(t, place.name);
        const state = () => page.evaluate(async (p) => {
            await $('#txtBar').promise();
            const bar = document.querySelector('#bottomBar');
            return { margin: parseFloat(getComputedStyle(document.querySelector('#txtBar'))[p.side]),
                     edge: bar.style[p.edge] || getComputedStyle(bar)[p.edge], size: $('#bottomBar')[p.size](),
                     text: document.querySelector('#txtBar').innerHTML,
                     arrows: document.querySelectorAll('#goLeftBut, #goRightBut').length };
        }, place);
        if (place.entry) await page.evaluate((n) => showVideo(n), place.entry);
        await clickAt(page, '#ButTxt');
        let now = await state();
        assert.equal(now.margin, now.size);
        assert.equal(now.edge, 'dashed');
        assert.equal(now.text, place.text);
        assert.equal(now.arrows, place.name === 'plain' ? 0 : 2);
        await page.keyboard.press('t');
        now = await state();
        assert.equal(now.margin, -230);
        assert.equal(now.edge, 'solid');
        if (place.name === 'plain') await page.screenshot({ path: path.join(buildDir, 'mrvideo-right.png') });
    });
}
