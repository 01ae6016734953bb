// The published hangman's letter game played in headless Chromium: won with the mouse and with
// the keyboard, lost by attempts and by time on the fake clock, the solution after a time-out,
// the next-word button, the next word's question said aloud, and the words' random order over
// many loads (the pages and helpers: aforcado_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, runClockUntil, liveRegionText } from '../harness.mjs';
import { scormRun, testScormReports, isMoodleAnswer, openMoodleGame, assertMoodleRecords,
         testMediaNames, assertOverlayShows, assertNoPointerMoved } from './common.mjs';
import { pages, server, started, openGame, state, keysFor, wrongKey, solveWord, orderTiles, tiles }
    from './aforcado_play.mjs';
import { assertPagesVaryTheirOrder } from '../random_orders.mjs';

test('letter game won with the mouse: every cell uncovered, the picture and sound of SOL',
     async (t) => {
    const page = await openGame(t, 'letters');
    const first = await state(page);
    assert.equal(first.count, 3);
    // Cells for every character of the word, the blank of a two-word answer included.
    const words = await page.evaluate(() => wordsG.map((w) => aforWords(w)));
    assert.deepEqual([...words].sort(), ['BO DIA', 'SOL', 'ÁRBORE']);
    assert.equal(await page.locator('.bGame').count(), Array.from(first.word).length);
    // 26 letters, the Á and the blank of the answers, and the blank key that ends the set.
    assert.equal(await page.locator('.bLetter').count(), 29);

    for (let n = 0; n < 3; n++) {
        const s = await state(page);
        const question = await page.locator('#plexonQuest p').textContent();
        if (s.word === 'SOL') {
            assert.equal(question, 'Que brilla de día? <b>', 'the question is shown as text');
            const img = page.locator('#plexonImage img');
            assert.equal(await img.getAttribute('alt'), 'O sol "amarelo"');
            await page.waitForFunction(() => $('#plexonImage img')[0].naturalWidth === 120);
            await page.click('#playSound');
            assert.deepEqual(await page.evaluate(() => window.played), ['audioMQ==']);
        } else {
            assert.equal(await page.locator('#playSound').count(), 0);
            assert.equal(await page.locator('#plexonImage img').count(), 0);
        }
        await solveWord(page);
        if (n < 2) await page.waitForFunction((i) => indexG === i, n + 1);
    }
    await page.waitForFunction(() => isShowMessage);
    const end = await state(page);
    assert.equal(end.label, 'Moi ben');
    assert.equal(end.typeGame, 99);
    assert.deepEqual([end.score, end.successes, end.attempts], [30, 3, 0]);
    assertNoPageErrors(page);
});

test('letter game won with the keyboard, a repeated letter uncovering both cells', async (t) => {
    const page = await openGame(t, 'letters', { clock: true });
    let checked = false;
    for (let n = 0; n < 3; n++) {
        if ((await state(page)).word === 'ÁRBORE' && !checked) {
            checked = true;
            const [r] = await keysFor(page, 'R');
            await page.press(r, 'Enter');
            assert.equal(await page.evaluate(() => indexWord), 2, 'R uncovers two cells');
            assert.equal(await page.locator('#cellG1 p').textContent(), 'R');
            assert.equal(await page.locator('#cellG4 p').textContent(), 'R');
            // An A is not the Á of the word.
            const [a] = await keysFor(page, 'A');
            await page.press(a, 'Enter');
            assert.equal((await state(page)).attempts, 1);
            await runClockUntil(page, () => !isShowMessage);
            // The arrow keys move between keys; a modifier key chooses nothing.
            await page.focus('#let1');
            await page.keyboard.press('ArrowRight');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'let2');
            await page.keyboard.press('Shift');
            assert.equal(await page.locator('#let2').getAttribute('class'), 'bLetter');
        }
        await solveWord(page, { keyboard: true });
        if (n < 2) await page.waitForFunction((i) => indexG === i, n + 1);
    }
    assert.ok(checked);
    await page.waitForFunction(() => isShowMessage && typeGame === 99);
    assert.equal((await state(page)).label, 'Moi ben');
    assert.equal((await state(page)).successes, 3);
    assertNoPageErrors(page);
});

test('letter game lost by attempts: the error message, then no key counts any more', async (t) => {
    const page = await openGame(t, 'letters', { clock: true });
    const key1 = await wrongKey(page);
    await page.click(key1);
    let s = await state(page);
    assert.deepEqual([s.attempts, s.score, s.label, s.typeGame], [1, -1, 'Non', 99]);
    assert.equal(await page.locator(key1).getAttribute('class'), 'letterOk');
    // While the message shows, a focused key does nothing.
    const right = (await keysFor(page, s.word))[0];
    await page.focus(right);
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => indexWord), 0);
    await page.clock.runFor(3000);
    s = await state(page);
    assert.deepEqual([s.message, s.overlay], [false, 'hidden']);

    await page.click(await wrongKey(page));
    await page.clock.runFor(3000);
    await page.click(await wrongKey(page));
    s = await state(page);
    assert.deepEqual([s.attempts, s.label, s.typeGame], [3, 'Sen intentos', 99]);
    await page.clock.runFor(10000);
    // The game is over: keys, even by keyboard, change nothing.
    await page.focus(right);
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.attempts, s.successes, s.typeGame, await page.evaluate(() => indexWord)],
                     [3, 0, 99, 0]);
    assertNoPageErrors(page);
});

test('letter game lost by time: the message, then nothing counts', async (t) => {
    const page = await openGame(t, 'time', { clock: true });
    // Real time flowed until the clock was paused, so count from the seconds the page has left.
    const left = await page.evaluate(() => timeAct);
    assert.ok(left > 1 && left <= 10, `${left} seconds left`);
    await page.clock.runFor((left - 1) * 1000);
    assert.equal((await state(page)).message, false);
    await page.clock.runFor(2000);
    const s = await state(page);
    assert.deepEqual([s.message, s.label, s.typeGame], [true, 'Sen tempo', 99]);
    await page.clock.runFor(5000);
    await page.evaluate(() => $('.bLetter').first().trigger('click'));
    assert.equal(await page.evaluate(() => $('.letterOk').length), 0, 'nothing counts');
    assertNoPageErrors(page);
});

test('letter game with the solution option shows the word after the time-out', async (t) => {
    const page = await openGame(t, 'timesol', { clock: true });
    await page.clock.runFor(11000);
    const s = await state(page);
    assert.equal(s.label, 'Sen tempo');
    await page.clock.runFor(3000);
    const cells = await page.evaluate(
        () => $('.bGame').map(function () { return $(this).text(); }).get().join(''));
    assert.equal(cells, s.word);
    assertNoPageErrors(page);
});

test('the next-word button waits for a click, and the last word ends with no button',
     async (t) => {
    const page = await openGame(t, 'next');
    const first = await solveWord(page);
    await page.waitForFunction(() => waitingNext);
    let s = await state(page);
    assert.deepEqual([s.index, s.overlay, s.message], [0, 'visible', false]);
    // Keys wait too.
    await page.evaluate(() => checkLetter(document.getElementById('let0')));
    assert.equal(await page.evaluate(() => $('.letterOk').length), new Set(first).size);
    await page.click('#plexonActCanvas');
    s = await state(page);
    assert.deepEqual([s.index, s.overlay], [1, 'hidden']);
    assert.equal(await page.locator('.letterOk').count(), 0);
    // The next word's question is said to a screen reader as it shows.
    const question = async () => (await page.textContent('#plexonQuest')).trim();
    assert.notEqual(await question(), '');
    assert.equal(await liveRegionText(page), await question());
    await solveWord(page);
    await page.waitForFunction(() => waitingNext);
    await page.focus('#plexonActCanvas');
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).index, 2);
    assert.equal(await liveRegionText(page), await question());
    await solveWord(page);
    await page.waitForFunction(() => isShowMessage);
    s = await state(page);
    assert.deepEqual([s.label, await page.evaluate(() => waitingNext)], ['Moi ben', false]);
    assertNoPageErrors(page);
});

test('over many loads the words come in every order of two, and each of three first', async (t) => {
    const page = await openGame(t, 'order2');
    await assertPagesVaryTheirOrder(page, [
        { url: server.url('/order2/order2.htm'), items: ['SOL', 'LUA'] },
        { url: server.url('/order3/order3.htm'), items: ['SOL', 'LUA', 'MAR'] },
    ], started, (p) => p.evaluate(() => wordsG.map((w) => aforWords(w).trim())));
    assertNoPageErrors(page);
});
