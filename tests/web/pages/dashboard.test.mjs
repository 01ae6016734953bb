// The published dashboard in headless Chromium, as a pupil plays it: cells of a merged
// table hit where they stand, an alternating cell whose click text holds markup, click
// actions in a new window, a pop-up, the page's dialog and overlays, a click sound, and
// the keyboard alone reaching and clicking every cell. The pages come from
// tests/pages/dashboard/dashboard_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds } from '../harness.mjs';

const root = path.join(webPagesDir, 'dashboard');
const server = await serveFolder(root);

async function open(t, name = 'dashboard') {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 } });
    page.requests = [];
    page.on('request', (r) => page.requests.push(r.url()));
    await page.addInitScript(() => {
        window.opened = [];
        window.open = (...args) => { window.opened.push(args); return null; };
    });
    await recordSounds(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await page.waitForFunction(() => typeof $ !== 'undefined' && $('.cell').attr('tabindex') === '0');
    t.after(() => {
        assertNoPageErrors(page);
        assert.deepEqual(page.requests.filter((u) => !u.startsWith(server.origin)), []);
    });
    return page;
}

// Clicks the cell at its own place, after checking that the pointer there hits it.
async function clickCell(page, id) {
    const at = await page.evaluate((cell) => {
        const r = document.getElementById(cell).getBoundingClientRect();
        const x = r.left + r.width / 2, y = r.top + r.height * 0.8;
        return { x, y, hit: document.elementFromPoint(x, y)?.closest('td')?.id };
    }, id);
    assert.equal(at.hit, id, `${id} is hit at its centre`);
    await page.mouse.click(at.x, at.y);
}

test('the merged table shows its cells with their texts and the picture behind "Hola"', async (t) => {
    const page = await open(t);
    const shown = await page.evaluate(async () => {
        const cells = [...document.querySelectorAll('td')].map((td) => td.id);
        const b1 = document.getElementById('c2_1_2_1');
        const merged = document.getElementById('c3_1_4_2');
        const picture = getComputedStyle(b1).backgroundImage;
        const image = new Image();
        image.src = picture.slice(5, -2);
        await image.decode();
        const text = document.querySelector('#txt2_1_2_1 p');
        const r = text.getBoundingClientRect(), cell = b1.getBoundingClientRect();
        return { cells, picture, natural: [image.naturalWidth, image.naturalHeight],
                 hola: text.textContent, inside: r.left >= cell.left && r.right <= cell.right + 1,
                 spans: [merged.colSpan, merged.rowSpan], size: [merged.offsetWidth, merged.offsetHeight],
                 title: document.title, embed: document.getElementById('code')?.dataset.x };
    });
    assert.deepEqual(shown.cells, ['c1_1_1_1', 'c2_1_2_1', 'c3_1_4_2', 'c1_2_1_2', 'c2_2_2_2',
        'c1_3_1_3', 'c2_3_2_3', 'c3_3_3_3', 'c4_3_4_3']);
    assert.match(shown.picture, /initial\/15_photo\.png/);
    assert.deepEqual(shown.natural, [640, 480]);
    assert.equal(shown.hola, 'Hola');
    assert.ok(shown.inside, 'the text stays inside its cell');
    assert.deepEqual(shown.spans, [2, 2]);
    assert.equal(shown.title, 'Dashboard <1>');
    assert.equal(shown.embed, '#1 {ok} @home');
    await page.screenshot({ path: path.join(root, 'dashboard.png') });
});

test('the alternating cell shows its click text and its own text again, and plays its sound', async (t) => {
    const page = await open(t);
    const state = () => page.evaluate(() => ({
        text: $('#txt1_1_1_1 p').text(), html: $('#txt1_1_1_1 p').html(),
        colour: getComputedStyle(document.getElementById('txt1_1_1_1')).color }));
    assert.deepEqual(await state(), { text: '¿Listo?', html: '¿Listo?', colour: 'rgb(255, 128, 0)' });
    await clickCell(page, 'c1_1_1_1');
    const clicked = await state();
    assert.equal(clicked.text, 'Sí & ya');
    assert.equal(clicked.colour, 'rgb(0, 0, 255)');
    assert.deepEqual(await page.evaluate(() => window.played), ['audio_1_1_1_1']);
    await clickCell(page, 'c1_1_1_1');
    assert.equal((await state()).text, '¿Listo?');
    await clickCell(page, 'c1_1_1_1');
    assert.equal((await state()).text, 'Sí & ya');
});

test('each target opens its action: a new window, a pop-up, the page dialog, overlays', async (t) => {
    const page = await open(t);
    await clickCell(page, 'c3_1_4_2');
    await clickCell(page, 'c1_3_1_3');
    const opened = await page.evaluate(() => window.opened);
    assert.deepEqual(opened[0], ['https://example.org/a?b=1&c=#top', '_blank']);
    assert.equal(opened[1][0], 'https://example.org/pop');
    assert.match(opened[1][2], /height=200,width=300,toolbar=no/);

    await clickCell(page, 'c2_3_2_3');
    await page.waitForFunction(() => $('#urlif17').dialog('isOpen'));
    const inner = page.frames().find((f) => f.url().endsWith('/inner.htm'));
    assert.ok(inner, 'the dialog shows the address');
    await page.evaluate(() => $('#urlif17').dialog('close'));

    await clickCell(page, 'c1_2_1_2');
    await page.waitForFunction(() => getComputedStyle(document.getElementById('plexonActCanvas')).zIndex === '15');
    assert.equal(await page.evaluate(() => $('#plexonActCanvas').attr('aria-label')), 'A red "box"');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.getElementById('plexonActCanvas').width === 2);

    await clickCell(page, 'c2_2_2_2');
    assert.equal(await page.evaluate(() => $('#player source').attr('src')),
        'dashboard_resources/media/menuFiles/au16_song.mp3');
    // The backdrop, away from the player's box.
    assert.equal(await page.evaluate(() => document.elementFromPoint(500, 660).id), 'plexonActCanvas');
    await page.mouse.click(500, 660);
    await page.waitForFunction(() => document.getElementById('plexonActCanvas').width === 2);

    await clickCell(page, 'c3_3_3_3');
    await page.waitForFunction(() => document.querySelector('#folderDIV iframe'));
    assert.equal(await page.evaluate(() => $('#folderDIV iframe').attr('src')),
        'dashboard_resources/media/menuFiles/My_site/index.htm');
});

test('Tab reaches every cell in order and Enter clicks the focused one', async (t) => {
    const page = await open(t);
    const reached = [];
    for (let i = 0; i < 9; ++i) {
        await page.keyboard.press('Tab');
        reached.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(reached, ['c1_1_1_1', 'c2_1_2_1', 'c3_1_4_2',
        'c1_2_1_2', 'c2_2_2_2', 'c1_3_1_3', 'c2_3_2_3', 'c3_3_3_3', 'c4_3_4_3']);
    await page.focus('#c3_1_4_2');
    await page.keyboard.press('Enter');
    assert.deepEqual(await page.evaluate(() => window.opened.map((o) => o[0])), ['https://example.org/a?b=1&c=#top']);
});

test('three shared columns give every cell a third of the table', async (t) => {
    const page = await open(t, 'shares');
    const widths = await page.evaluate(() => {
        const table = document.querySelector('table').getBoundingClientRect().width;
        return [...document.querySelectorAll('tr:first-child td')].map((td) => Math.round(100 * td.getBoundingClientRect().width / table));
    });
    assert.equal(widths.length, 3);
    for (const w of widths) assert.ok(w >= 31 && w <= 34, `${w} % is a third`);
});
