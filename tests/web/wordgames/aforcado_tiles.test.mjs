// The published hangman's unscramble game played in headless Chromium: the tiles ordered by keys
// and by a drag, errors counted, lost by attempts, and the solution after a time-out (the pages
// and helpers: aforcado_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, runClockUntil } from '../harness.mjs';
import { scormRun, testScormReports, isMoodleAnswer, openMoodleGame, assertMoodleRecords,
         testMediaNames, assertOverlayShows, assertNoPointerMoved } from './common.mjs';
import { pages, server, started, openGame, state, keysFor, wrongKey, solveWord, orderTiles, tiles }
    from './aforcado_play.mjs';
import { dealtOrders, assertFairDeal, otherOrders } from '../sortable.mjs';

test('unscramble game: keyboard order, a mouse drag, OK by click and by key, errors counted',
     async (t) => {
    const page = await openGame(t, 'tiles', { clock: true });
    let s = await state(page);
    assert.equal(await page.locator('#sortable li').count(), Array.from(s.word).length);
    assert.deepEqual([...(await tiles(page))].sort(), [...s.word].sort());

    // A real drag of the last tile to the front moves it there.
    const before = await tiles(page);
    const last = page.locator('#sortable li').last();
    const firstBox = await page.locator('#sortable li').first().boundingBox();
    const lastBox = await last.boundingBox();
    await page.mouse.move(lastBox.x + lastBox.width / 2, lastBox.y + lastBox.height / 2);
    await page.mouse.down();
    for (let k = 1; k <= 10; k++) {
        await page.mouse.move(lastBox.x + (firstBox.x - 10 - lastBox.x) * k / 10,
                              lastBox.y + lastBox.height / 2);
        await page.clock.runFor(20);
    }
    await page.mouse.up();
    await page.clock.runFor(1000);
    assert.equal(await tiles(page), before.slice(-1) + before.slice(0, -1));

    // A wrong order is an error even with an empty error text.
    if ((await tiles(page)) === s.word) await orderTiles(page, [...s.word].reverse().join(''));
    await page.dispatchEvent('#buttonOk', 'mousedown');
    s = await state(page);
    assert.deepEqual([s.attempts, s.score, s.typeGame, s.message], [1, -1, 99, true]);
    await page.clock.runFor(3000);

    await orderTiles(page, s.word);
    assert.equal(await tiles(page), s.word);
    await page.dispatchEvent('#buttonOk', 'mousedown');
    s = await state(page);
    assert.deepEqual([s.index, s.successes, s.attempts], [1, 1, 1], 'attempts stay across words');

    for (let n = 1; n < 3; n++) {
        s = await state(page);
        await orderTiles(page, s.word);
        await page.focus('#buttonOk');
        await page.keyboard.press('Enter');
    }
    s = await state(page);
    assert.deepEqual([s.successes, s.label, s.typeGame], [3, 'Moi ben', 99]);
    assert.equal(s.score, 29);
    assert.equal(await page.locator('#buttonOk').count(), 0);
    assertNoPageErrors(page);
});

test('unscramble game lost by attempts: OK does nothing afterwards', async (t) => {
    const page = await openGame(t, 'tiles', { clock: true });
    const { word } = await state(page);
    const wrong = [...word].reverse().join('');
    for (let n = 1; n <= 4; n++) {
        if ((await tiles(page)) === word) await orderTiles(page, wrong);
        await page.dispatchEvent('#buttonOk', 'mousedown');
        const s = await state(page);
        assert.equal(s.attempts, n);
        assert.equal(s.label, n <= 3 ? '' : 'Sen intentos');
        await page.clock.runFor(3000);
    }
    assert.equal((await state(page)).overlay, 'visible');
    // Even the right order, put there behind the message, is refused.
    await page.evaluate((w) => {
        const list = $('#sortable');
        for (const ch of Array.from(w)) {
            list.append(list.children().filter(function () {
                return $(this).text() === ch && !$(this).data('placed');
            }).first().data('placed', true));
        }
    }, word);
    assert.equal(await tiles(page), word);
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    await page.dispatchEvent('#buttonOk', 'mousedown');
    const s = await state(page);
    assert.deepEqual([s.index, s.successes, s.attempts, s.typeGame], [0, 0, 4, 99]);
    assertNoPageErrors(page);
});

test('unscramble game: the tiles show the solution after a time-out', async (t) => {
    const page = await openGame(t, 'timesoltiles', { clock: true });
    await page.clock.runFor(11000);
    const { word } = await state(page);
    await page.clock.runFor(3000);
    assert.equal(await tiles(page), word);
    assertNoPageErrors(page);
});

test('the tiles never start spelling the word: each of its other orders comes as often', async (t) => {
    for (let load = 1; load <= 6; load++) {
        const page = await openGame(t, 'tiles');
        const { word } = await state(page);
        assert.notEqual(await tiles(page), word, `load ${load}`);
    }
    const page = await openGame(t, 'tiles');
    const letters = Array.from((await state(page)).word);
    assert.equal(letters.length, 3);
    assertFairDeal(await dealtOrders(page, 600), letters.join('|'), otherOrders(letters));
    assertNoPageErrors(page);
});
