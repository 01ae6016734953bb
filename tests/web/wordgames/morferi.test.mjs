// The published guess-the-word page played in headless Chromium: the letter evaluation, words
// solved in grid order with their pauses, and the whole game by keyboard alone. The pages are
// described in morferi_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, typeKeys, runClockUntil } from '../harness.mjs';
import { assertNoPointerMoved, assertOverlayShows } from './common.mjs';
import { openGame, state, row, tally, focused, guess } from './morferi_play.mjs';

test('the evaluation: letters in place first, then free letters elsewhere, left to right',
     async (t) => {
    const page = await openGame(t, 'colour');
    const cases = [
        ['CASA', 'AAAA', ['', 'green', '', 'green'], [2, 0, 0]],
        ['CASA', 'SACA', ['yellow', 'green', 'yellow', 'green'], [2, 2, 0]],
        ['CASA', 'ASAS', ['yellow', 'yellow', 'yellow', ''], [0, 3, 0]],
        ['ÁRBORE', 'ARBORE', ['red', 'green', 'green', 'green', 'green', 'green'], [5, 0, 1]],
    ];
    for (const [word, entries, classes, counts] of cases) {
        const result = await page.evaluate(([w, e]) => evaluateRow(Array.from(w), Array.from(e)),
                                           [word, entries]);
        assert.deepEqual(result.classes, classes, `${word} with ${entries}`);
        assert.deepEqual([result.green, result.yellow, result.red], counts, `${word} with ${entries}`);
    }
    // Empty cells count as absent.
    const empty = await page.evaluate(() => evaluateRow(Array.from('CASA'), ['C', 'A', '', '']));
    assert.deepEqual(empty.classes, ['green', 'green', 'red', 'red']);

    // The same on the board: the first word is CASA, its clue shown as plain text.
    assert.equal((await state(page)).clue, 'Onde "vivimos" <b>todos</b>');
    await guess(page, page, 'saca');
    assert.deepEqual(await row(page, 0), ['S:yellow', 'A:green', 'C:yellow', 'A:green']);
    await page.clock.runFor(3000);
    await runClockUntil(page, () => !isShowMessage);
    await guess(page, page, 'ca');
    assert.deepEqual(await row(page, 1), ['C:green', 'A:green', ':red', ':red'],
                     'a row with two empty cells is wrong');
    assert.equal((await state(page)).attempts, 2);
    assertNoPageErrors(page);
});

test('tally mode counts instead of colouring and waits 1500 ms after a word, 500 after a row',
     async (t) => {
    const page = await openGame(t, 'tally');
    await guess(page, page, 'asas');
    assert.deepEqual(await tally(page, 0), ['0', '3', '0']);
    assert.deepEqual(await row(page, 0), ['A:', 'S:', 'A:', 'S:'], 'no letter is coloured');
    await page.clock.runFor(499);
    assert.equal((await state(page)).rows, 1);
    await page.clock.runFor(1);
    assert.equal((await state(page)).rows, 2);
    assert.equal(await focused(page), 'C0_1');
    await runClockUntil(page, () => !isShowMessage);
    await guess(page, page, 'casa');
    assert.deepEqual(await tally(page, 1), ['4', '0', '0']);
    await page.clock.runFor(1499);
    assert.equal((await state(page)).clue, 'Onde "vivimos" <b>todos</b>');
    await page.clock.runFor(1);
    const next = await state(page);
    assert.deepEqual([next.clue, next.rows, next.indexWords, next.attempts], ['Ten follas', 1, 1, 0]);
    assert.equal(await focused(page), 'C0_0', 'the new word starts on its first cell');
    assertNoPageErrors(page);
});

test('words come in grid order and the last one gives "Ok" with the OK button gone',
     async (t) => {
    const page = await openGame(t, 'colour');
    await guess(page, page, 'casa');
    await page.clock.runFor(3999);
    assert.equal((await state(page)).rows, 1, 'the solved row stays 4000 ms');
    await page.clock.runFor(1);
    assert.equal((await state(page)).clue, 'Ten follas');
    await guess(page, page, 'árbore', 4000);
    assert.equal((await state(page)).clue, 'Un antílope');
    await guess(page, page, 'ñu');
    const end = await state(page);
    assert.deepEqual([end.successes, end.score, end.ok, end.label], [3, 30, 0, 'Moi ben']);
    await assertOverlayShows(page, 'Moi ben');
    assertNoPageErrors(page);
});

test('the keyboard alone: letters in capitals move on, arrows move, Tab reaches OK', async (t) => {
    const page = await openGame(t, 'colour', { clock: true, noPointer: true });
    assert.equal(await focused(page), 'C0_0', 'the first cell has the cursor');
    await typeKeys(page, 'ca');
    assert.equal(await focused(page), 'C2_0');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(page), 'C0_0');
    await page.keyboard.press('ArrowUp');
    assert.equal(await focused(page), 'C0_0', 'no cell above');
    await page.keyboard.press('ArrowRight');
    await typeKeys(page, 'o');
    assert.deepEqual(await row(page, 0), ['C:', 'O:', ':', ':'], 'a letter replaces the one there');
    await typeKeys(page, 'sa');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'buttonOk');
    await page.keyboard.press('Enter');
    await page.clock.runFor(3000);
    assert.equal(await focused(page), 'C0_1', 'the new row starts on its first cell');
    await runClockUntil(page, () => !isShowMessage);
    await typeKeys(page, 'casa');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await page.clock.runFor(4000);
    await typeKeys(page, 'árbore');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await page.clock.runFor(4000);
    // "ñ" arrives as a key event and becomes "Ñ".
    await typeKeys(page, 'ñ');
    assert.deepEqual(await row(page, 0), ['Ñ:', ':']);
    assert.equal(await focused(page), 'C1_0');
    await typeKeys(page, 'u');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    const end = await state(page);
    assert.deepEqual([end.successes, end.label], [3, 'Moi ben']);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});
