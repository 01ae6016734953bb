// The published colourings played in headless Chromium as a learner would: the line art at the
// threshold, areas filled by mouse and by the keyboard cross alone, the check against two
// solution points with its error, attempts and keys during a message, and a page opened from a
// folder. Packages, the time-out and a new user's colouring are in colorea_packages.test.mjs.
// The pages come from tests/activities/picture/colorea/colorea_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage } from '../harness.mjs';
import { openGamePage, assertNoPointerMoved } from '../common.mjs';
import { started, state, pixel, near, clickAt, swatch, RED, BLUE, GREEN, WHITE }
    from './colorea_play.mjs';

const pages = path.join(webPagesDir, 'colorea');
const server = await serveFolder(pages);
const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

test('the line art: grey up to the threshold black, above it white, colours kept, 534 x 400',
     async (t) => {
    const page = await open(t, 'lineart');
    const size = await page.evaluate(() => {
        const canvas = document.getElementById('plexonCanvasPaint');
        return [canvas.width, canvas.height];
    });
    assert.deepEqual(size, [534, 400]);
    assert.ok(await near(page, 50, 50, [0, 0, 0], 30));
    assert.ok(await near(page, 480, 50, WHITE, 30));
    assert.ok(await near(page, 267, 200, RED, 30));
    assertNoPageErrors(page);
});

test('a fill takes the area within the tolerance of its start, through edges, never corners', async (t) => {
    const page = await open(t, 'free');
    // '.' white, 'n' 100 units off white (inside), 'f' 101 off (outside), '#' black, 'R' the
    // replacement red already; 'x' marks what the fill turns red.
    const cases = [
        { map: ['.n.f.'], at: [0, 0], filled: ['xxxf.'] },
        { map: ['.#.', '#..'], at: [0, 0], filled: ['x#.', '#..'] },
        { map: ['.#.', '#..'], at: [2, 0], filled: ['.#x', '#xx'] },
        { map: ['.R.'], at: [0, 0], filled: ['xR.'] },
        { map: ['.R.'], at: [1, 0], filled: ['.R.'] },
        { map: ['...'], at: [3, 5], filled: ['...'] },
        { map: ['.....', '.###.', '.#.#.', '...#.'], at: [2, 2], filled: ['xxxxx', 'x###x', 'x#x#x', 'xxx#x'] },
        { map: ['..#..', '#.#.#', '..#..'], at: [4, 2], filled: ['..#xx', '#.#x#', '..#xx'] },
    ];
    for (const { map, at, filled } of cases) {
        const result = await page.evaluate(([map, at]) => {
            const colours = { '.': [255, 255, 255, 255], n: [155, 255, 255, 255], f: [154, 255, 255, 255],
                              '#': [0, 0, 0, 255], R: [255, 0, 0, 255] };
            const bitmap = new ImageData(map[0].length, map.length);
            map.join('').split('').forEach((c, i) => bitmap.data.set(colours[c], i * 4));
            const before = Uint8ClampedArray.from(bitmap.data);
            fillColor(bitmap, [255, 0, 0, 255], 100, at[0], at[1]);
            return map.map((row, y) => row.split('').map((c, x) => {
                const i = (y * row.length + x) * 4;
                const same = [0, 1, 2, 3].every((k) => bitmap.data[i + k] === before[i + k]);
                return same ? c : (bitmap.data.slice(i, i + 4).join() === '255,0,0,255' ? 'x' : '?');
            }).join(''));
        }, [map, at]);
        assert.deepEqual(result, filled, `${map.join('/')} from ${at}`);
    }
    assertNoPageErrors(page);
});

test('by mouse: a click colours its closed shape only, another swatch recolours it, a line too',
     async (t) => {
    const page = await open(t, 'free');
    assert.equal((await state(page)).okButton, 0);
    await clickAt(page, 70, 70);
    for (const [x, y] of [[70, 70], [30, 30], [110, 110], [24, 100]])
        assert.deepEqual(await pixel(page, x, y), RED, `${x},${y}`);
    assert.ok(await near(page, 10, 10, WHITE));
    assert.ok(await near(page, 200, 70, WHITE));
    await swatch(page, 1);
    assert.equal((await state(page)).indexColor, 1);
    assert.equal(await page.evaluate(() => $('#c1').hasClass('bColorSele')), true);
    await clickAt(page, 50, 100);
    for (const [x, y] of [[70, 70], [30, 30], [110, 110]])
        assert.deepEqual(await pixel(page, x, y), BLUE, `${x},${y}`);
    // The box's outline takes the colour, and only it.
    await swatch(page, 2);
    await clickAt(page, 21, 70);
    assert.deepEqual(await pixel(page, 21, 70), GREEN);
    assert.deepEqual(await pixel(page, 119, 30), GREEN);
    assert.ok(await near(page, 161, 70, [0, 0, 0], 40));
    assertNoPageErrors(page);
});

test('by keyboard alone: Tab to "c1", Enter, the cross moves 2 pixels a key, Enter fills',
     async (t) => {
    const page = await open(t, 'free', { noPointer: true });
    for (let i = 0; i < 6 && await page.evaluate(() => document.activeElement.id) !== 'c1'; i++)
        await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'c1');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'plexonCanvasPaint');
    let s = await state(page);
    assert.deepEqual([s.indexColor, s.xp, s.yp], [1, 0, 0]);
    await page.keyboard.press('ArrowLeft');
    assert.equal((await state(page)).xp, 0);
    for (let i = 0; i < 35; i++) await page.keyboard.press('ArrowRight');
    for (let i = 0; i < 40; i++) await page.keyboard.press('ArrowDown');
    s = await state(page);
    assert.deepEqual([s.xp, s.yp], [70, 80]);
    assert.equal(await page.evaluate(() => $('#s_pointer').is(':visible')), true);
    // Modifier keys never fill.
    await page.keyboard.press('Shift');
    await page.keyboard.press('Control+Enter');
    assert.ok(await near(page, 70, 80, WHITE));
    await page.keyboard.press('Enter');
    assert.deepEqual(await pixel(page, 70, 80), BLUE);
    assert.deepEqual(await pixel(page, 30, 30), BLUE);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('solved with the keyboard alone, no pointer moving: swatches, cross, Enter, then OK',
     async (t) => {
    const page = await open(t, 'solution', { clock: true, noPointer: true });
    const focused = () => page.evaluate(() => document.activeElement.id);
    const tabTo = async (id) => {
        for (let i = 0; i < 8 && await focused() !== id; i++) await page.keyboard.press('Tab');
        assert.equal(await focused(), id);
    };
    const press = async (key, times) => { for (let i = 0; i < times; i++) await page.keyboard.press(key); };
    await tabTo('c0');
    await page.keyboard.press('Enter');
    await press('ArrowRight', 35);
    await press('ArrowDown', 35);
    await page.keyboard.press('Enter');
    // Down on a swatch moves to the next one.
    await tabTo('c0');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'c1');
    await page.keyboard.press('Enter');
    await press('ArrowRight', 65);
    await page.keyboard.press('Enter');
    assert.deepEqual(await pixel(page, 200, 70), BLUE);
    await tabTo('buttonOk');
    await page.keyboard.press('Enter');
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts], ['Well done', 1, 0]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('the check: both boxes right is "Ok"; nothing fills or checks after the end', async (t) => {
    const page = await open(t, 'solution', { clock: true });
    await clickAt(page, 70, 70);
    // The solution point 2 pixels from the line is covered by the click in the middle.
    assert.deepEqual(await pixel(page, 24, 100), RED);
    await swatch(page, 1);
    await clickAt(page, 200, 70);
    await page.dispatchEvent('#buttonOk', 'mousedown');
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts, s.score, s.okButton],
                     ['Well done', 1, 0, 10, 0]);
    await swatch(page, 0);
    await clickAt(page, 200, 70);
    assert.deepEqual(await pixel(page, 200, 70), BLUE);
    await page.evaluate(() => isCorrect());
    assert.equal((await state(page)).successes, 1);
    assertNoPageErrors(page);
});

test('the check: a colour one unit off is an error, keys on OK during it do nothing, then attempts',
     async (t) => {
    const page = await open(t, 'solution', { clock: true });
    await clickAt(page, 70, 70);
    // The palette's blue one unit off, as a near swatch would give.
    await page.evaluate(() => { cM[1] = '#0000fe'; });
    await swatch(page, 1);
    await clickAt(page, 200, 70);
    assert.deepEqual(await pixel(page, 200, 70), [0, 0, 254]);
    await page.press('#buttonOk', 'Enter');
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.message], ['Not yet', 1, -1, true]);
    await page.press('#buttonOk', 'Enter');
    await clickAt(page, 10, 10);
    assert.equal((await state(page)).attempts, 1);
    assert.ok(await near(page, 10, 10, WHITE));
    await page.clock.runFor(2500);
    s = await state(page);
    assert.deepEqual([s.message, s.typeGame === 99], [false, false]);
    await page.press('#buttonOk', 'Shift');
    await page.press('#buttonOk', 'Control+Enter');
    assert.equal((await state(page)).attempts, 1);
    await page.press('#buttonOk', 'Enter');
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score], ['No attempts left', 2, -2]);
    await page.clock.runFor(5000);
    await clickAt(page, 10, 10);
    assert.ok(await near(page, 10, 10, WHITE));
    assertNoPageErrors(page);
});

test('opened from a folder (file://), a click fills', async (t) => {
    const page = await openPage(t);
    await page.goto(pathToFileURL(path.join(pages, 'free', 'free.htm')).href);
    await started(page);
    await clickAt(page, 70, 70);
    assert.deepEqual(await pixel(page, 70, 70), RED);
    assertNoPageErrors(page);
});
