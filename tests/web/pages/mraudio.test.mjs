// The published audio player pages in headless Chromium, as a pupil plays them: the MP3 source
// first, each track its own file, the arrows hidden at the ends of the list, the menu opened,
// walked and closed with the keyboard alone (a menu link leaves the arrows' place alone), a track
// that plays by itself from 1 s and pauses near 2 s, the text bar slid in and out at each place of
// the bar with the bar's edge dashed while it is open, a single track with a text and the
// statement's sound. The pages come from tests/pages/mraudio/mraudio_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, assertArrowFontEarly, webPagesDir, openPage, buildDir }
    from '../harness.mjs';

const root = path.join(webPagesDir, 'mraudio');
const server = await serveFolder(root);

async function open(t, name) {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 } });
    assertNoPageErrors(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await page.waitForFunction(() => typeof $ !== 'undefined' && document.querySelector('#idVideo'));
    return page;
}

// Clicks an element at its middle, after checking that a pointer there hits it.
async function clickAt(page, selector) {
    const spot = await page.evaluate((sel) => {
        const r = document.querySelector(sel).getBoundingClientRect();
        const x = r.left + r.width / 2, y = r.top + r.height / 2;
        return { x, y, hit: document.querySelector(sel).contains(document.elementFromPoint(x, y)) };
    }, selector);
    assert.ok(spot.hit, `${selector} is hit at its middle`);
    await page.mouse.click(spot.x, spot.y);
}

const shown = (page) => page.evaluate(() => ({
    index: indexMedia,
    label: $('#idVideo p').text(),
    sources: [...document.querySelectorAll('#idVideo source')].map((s) => [s.getAttribute('src'), s.type]),
    left: getComputedStyle(document.querySelector('#goLeftBut')).visibility,
    right: getComputedStyle(document.querySelector('#goRightBut')).visibility,
}));

// The menu's margin: 0 while it shows, far off the window while it is hidden.
const menuShown = (page) => page.evaluate(() => {
    const margin = parseFloat(getComputedStyle(document.querySelector('#nav li ul')).marginLeft);
    return margin === 0 ? true : margin < -1000 ? false : margin;
});

test('the arrows step through the tracks, each playing its own file, MP3 first', async (t) => {
    const page = await open(t, 'audio');
    let now = await shown(page);
    assert.equal(now.label, 'Song "one"');
    assert.deepEqual(now.sources.map((s) => s[1]), ['audio/mpeg', 'audio/ogg']);
    assert.match(now.sources[0][0], /^audio_resources\/media\/song[^/]*\.mp3$/);
    assert.equal(now.left, 'hidden');
    assert.equal(now.right, 'visible');
    const played = [];
    for (let i = 1; i < 6; i++) {
        await clickAt(page, '#goRightBut');
        now = await shown(page);
        assert.equal(now.index, i);
        played.push(now.sources[0][0]);
    }
    assert.equal(now.right, 'hidden');
    assert.equal(now.left, 'visible');
    // The two intro.mp3 of two folders are two files of the page.
    assert.match(played[0], /intro/);
    assert.match(played[1], /intro/);
    assert.notEqual(played[0], played[1]);
    const bytes = await page.evaluate(async (urls) => Promise.all(urls.map(async (u) =>
        (await (await fetch(u)).arrayBuffer()).byteLength)), played.slice(0, 2));
    assert.ok(bytes[0] > 1000 && bytes[1] > 1000);
    await page.screenshot({ path: path.join(buildDir, 'mraudio-left.png') });
});

// The page's load event comes once the font has arrived; asked for at the first layout, it held
// the load until after the page's ready handler had started the track's loading, and then the
// load waited for the track too.
test('the bar\'s arrow font is fetched once, by the head, beside its scripts', async (t) => {
    const page = await openPage(t);
    await assertArrowFontEarly(page, server.url('/audio/audio.htm'),
                               server.url('/audio/audio_resources/css/fonts/plexonArrows/Plexon_arrows.woff'),
                               /plexonMRAudio\.js$/);
    assertNoPageErrors(page);
});

test('the menu opens from the keyboard, a link shows its track and leaves the arrows where they were',
    async (t) => {
        const page = await open(t, 'audio');
        await clickAt(page, '#goRightBut');
        await page.focus('#buttonUp');
        await page.keyboard.press('Escape');
        assert.equal(await menuShown(page), false);
        await page.keyboard.press('a');
        assert.equal(await menuShown(page), true);
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Song "one"');
        // The menu's links lie inside the window, each hit at its place.
        const links = await page.evaluate(() => [...document.querySelectorAll('.submenu a')].map((a) => {
            const r = a.getBoundingClientRect();
            return { text: a.textContent, inside: r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight,
                     hit: document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === a };
        }));
        assert.deepEqual(links.map((l) => l.text), ['Song "one"', 'intro', 'intro', 'bell', 'story', 'rain']);
        assert.ok(links.every((l) => l.inside && l.hit), JSON.stringify(links));
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        // The link's javascript: address runs as the browser gets to it.
        await page.waitForFunction(() => $('#idVideo source').attr('src').includes('bell'));
        let now = await shown(page);
        assert.equal(now.sources[0][0].includes('bell'), true, 'the fourth link shows the fourth track');
        assert.equal(now.index, 1, 'the arrows stay where they were');
        assert.equal(await menuShown(page), false, 'a chosen link closes the menu');
        await clickAt(page, '#goRightBut');
        now = await shown(page);
        assert.equal(now.index, 2);
        // Tab past the last link closes the menu.
        await page.focus('#buttonUp');
        await page.keyboard.press('x');
        for (let i = 0; i < 6; i++) await page.keyboard.press('Tab');
        assert.equal(await menuShown(page), false);
        // Opened by a key, the menu still opens under the pointer.
        await page.mouse.move(5, 5);
        const button = await page.locator('#menuBut').boundingBox();
        await page.mouse.move(button.x + button.width / 2, button.y + button.height / 2);
        assert.equal(await menuShown(page), true);
    });

test('a track plays by itself from its start second and pauses near its end', async (t) => {
    const page = await open(t, 'audio');
    for (let i = 0; i < 3; i++) await clickAt(page, '#goRightBut');
    const run = await page.evaluate(async () => {
        const a = document.querySelector('#idVideo audio');
        if (a.readyState < 1) await new Promise((r) => a.addEventListener('loadedmetadata', r, { once: true }));
        const start = a.currentTime;
        if (!(a.paused && a.currentTime > 1.5)) await new Promise((r) => a.addEventListener('pause', r, { once: true }));
        return { start, end: a.currentTime, autoplay: a.autoplay, src: a.currentSrc };
    });
    assert.ok(run.autoplay);
    assert.match(run.src, /bell[^/]*\.mp3#t=1,2$/);
    assert.ok(run.start >= 1 - 0.05, `starts at ${run.start}`);
    assert.ok(Math.abs(run.end - 2) <= 0.3, `pauses at ${run.end}`);
});

// The page, the track with a text, and the bar's size across for each place of the bar.
const places = [
    { name: 'audio', track: 4, side: 'marginLeft', edge: 'borderRightStyle', size: 'outerWidth' },
    { name: 'bottom', track: 1, side: 'marginBottom', edge: 'borderTopStyle', size: 'outerHeight' },
    { name: 'top', track: 1, side: 'marginTop', edge: 'borderBottomStyle', size: 'outerHeight' },
    { name: 'right', track: 1, side: 'marginRight', edge: 'borderLeftStyle', size: 'outerWidth' },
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
                     button: getComputedStyle(document.querySelector('#ButTxt')).display };
        }, place);
        let now = await state();
        assert.equal(now.button, 'none', 'a track without text hides the text button');
        assert.equal(now.margin, -(200 + 30));
        for (let i = 0; i < place.track; i++) await clickAt(page, '#goRightBut');
        now = await state();
        assert.notEqual(now.button, 'none');
        await clickAt(page, '#ButTxt');
        now = await state();
        assert.equal(now.margin, now.size);
        assert.equal(now.edge, 'dashed');
        // The whole text shows inside the window, and across it inside the bar, its long word
        // included.
        const inside = await page.evaluate(() => {
            const bar = document.querySelector('#txtBar'), p = bar.querySelector('p');
            const r = p.getBoundingClientRect(), b = bar.getBoundingClientRect();
            const range = document.createRange();
            range.selectNodeContents(p);
            const across = [...range.getClientRects()].every((line) => line.left >= b.left + bar.clientLeft
                && line.right <= b.left + bar.clientLeft + bar.clientWidth);
            return { window: r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight && r.width > 0,
                     across };
        });
        assert.deepEqual(inside, { window: true, across: true }, 'the text lies inside the window and the bar');
        await clickAt(page, '#ButTxt');
        now = await state();
        assert.equal(now.margin, -230);
        assert.equal(now.edge, 'solid');
        // Opened again, showing another track closes it and puts the edge back.
        await clickAt(page, '#ButTxt');
        await clickAt(page, '#goLeftBut');
        now = await state();
        assert.equal(now.margin, -230);
        assert.equal(now.edge, 'solid');
        if (place.name === 'audio') {
            await clickAt(page, '#goRightBut');
            await clickAt(page, '#ButTxt');
            assert.equal((await state()).text,
                         '<p>First line<br><b>second</b> line<br>third ~ line Pneumonoultramicroscopicsilicovolcanoconiosis</p>');
            await page.screenshot({ path: path.join(buildDir, 'mraudio-text.png') });
        }
    });
}

test('a single track with a text has a bar with its text button; the statement sounds on a click',
    async (t) => {
        const page = await open(t, 'single');
        const bar = await page.evaluate(() => [...document.querySelectorAll('#bottomBar > *')].map((e) => e.id));
        assert.deepEqual(bar, ['ButTxt']);
        assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('#plexonEnu')).marginTop), '50px');
        await clickAt(page, '#ButTxt');
        assert.equal(await page.evaluate(async () => { await $('#txtBar').promise(); return $('#txtBar').text(); }),
                     'The only track\'s text');
        // Open, the text bar lies over the statement; closed, the statement is clicked.
        await page.screenshot({ path: path.join(buildDir, 'mraudio-single.png') });
        await clickAt(page, '#ButTxt');
        await page.evaluate(() => $('#txtBar').promise());
        await clickAt(page, '#plexonEnu');
        assert.equal(await page.evaluate(() => document.querySelector('#audioEnu').paused), false);
        await clickAt(page, '#plexonEnu');
        assert.equal(await page.evaluate(() => document.querySelector('#audioEnu').paused), true);
    });
