// Build-the-word without help played in headless Chromium: the pool of word letters and fillers
// wrapping inside the activity area, tiles moving to the answer row and back with the mouse,
// right and wrong words, each word counted once, and the end of the game. The pages are
// described in construpal_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, runClockUntil } from '../harness.mjs';
import { openGame, state, tiles, clickWord, pressWord, poolTile, settled } from './construpal_play.mjs';

const sorted = (list) => [...list].sort();

test('the pool holds the word letters and the fillers, wrapped inside the area', async (t) => {
    const page = await openGame(t, 'fillers');
    const all = await tiles(page);
    const word = sorted(Array.from('SOLBO DIA'));
    assert.deepEqual(sorted(all.slice(0, 9).map((x) => x.letter)), word);
    assert.equal(all.length, 14);
    assert.ok(all.slice(9).every((x) => 'XYZ'.includes(x.letter)), JSON.stringify(all.slice(9)));
    assert.ok(all.every((x) => x.row === 'pool' && x.left >= 0 && x.right <= 200),
              JSON.stringify(all));
    assert.ok(new Set(all.map((x) => x.top)).size > 1, 'the tiles take more than one row');
    assertNoPageErrors(page);
});

test('the pool never spells the words in their order; every other order comes', async (t) => {
    const page = await openGame(t, 'free');
    const seen = await page.evaluate(() => {
        const count = {};
        for (let k = 0; k < 1000; k++) {
            found = []; randomSort();
            count[letters.join('')] = (count[letters.join('')] || 0) + 1;
        }
        return count;
    });
    assert.equal(seen.ABBCCA, undefined);
    // AB, BC and CA: 90 orders of their six letters, each of the 89 others about 11 times.
    assert.ok(Object.keys(seen).length > 80, `${Object.keys(seen).length} orders`);
    assertNoPageErrors(page);
});

test('pressed tiles go to the answer row; an answer tile goes back and the gap closes',
     async (t) => {
    const page = await openGame(t, 'free');
    const a = await poolTile(page, 'A');
    const before = (await tiles(page))[a];
    await clickWord(page, 'ABC');
    assert.equal((await state(page)).answers, 'ABC');
    let now = await tiles(page);
    const row = now.filter((x) => x && x.row === 'answer').sort((x, y) => x.left - y.left);
    assert.deepEqual(row.map((x) => x.letter), ['A', 'B', 'C']);
    assert.ok(row.every((x) => x.top > before.top), 'the answer row lies below the pool');
    await page.click(`#b_${a}`);
    await settled(page);
    now = await tiles(page);
    assert.deepEqual([now[a].left, now[a].top, now[a].row], [before.left, before.top, 'pool']);
    const rest = now.filter((x) => x && x.row === 'answer').sort((x, y) => x.left - y.left);
    assert.deepEqual(rest.map((x) => x.letter), ['B', 'C']);
    assert.equal(rest[0].left, 0, 'the gap is closed');
    assert.equal((await state(page)).answers, 'BC');
    assertNoPageErrors(page);
});

test('a word counts once: building AB twice is a mistake and the game can still be won',
     async (t) => {
    const page = await openGame(t, 'free', { clock: true });
    await pressWord(page, page, 'AB');
    const before = await state(page);
    await page.click('#buttonOk');
    let now = await state(page);
    assert.deepEqual([now.successes, now.score, now.answers, now.found], [1, 10, '', 'AB']);
    assert.equal(now.timeAct, before.timeAct + 5, 'a word adds its time bonus');
    assert.equal(await page.locator('.bg, .bg_sol').count(), 4, 'the built tiles are gone');

    await pressWord(page, page, 'AB');
    await page.click('#buttonOk');
    now = await state(page);
    assert.deepEqual([now.successes, now.attempts, now.score, now.label], [1, 1, 9, 'Non']);
    // A second press while the message shows costs nothing.
    await page.press('#buttonOk', 'Enter');
    assert.equal((await state(page)).attempts, 1);
    await runClockUntil(page, () => !isShowMessage);
    assert.equal((await state(page)).answers, 'AB', 'the wrong tiles stay');
    for (const letter of ['A', 'B']) {
        const i = await page.evaluate((l) => answers.find((k) => letters[k] === l), letter);
        await page.dispatchEvent(`#b_${i}`, 'mousedown');
        await page.clock.runFor(700);
    }
    for (const word of ['BC', 'CA']) {
        await pressWord(page, page, word);
        await page.click('#buttonOk');
    }
    now = await state(page);
    assert.deepEqual([now.successes, now.score, now.label, now.found],
                     [3, 29, 'Moi ben', 'CA - BC - AB']);
    assert.equal(await page.locator('#buttonOk').count(), 0);
    assertNoPageErrors(page);
});

test('the second wrong word uses up the attempts and ends the game', async (t) => {
    const page = await openGame(t, 'free', { clock: true });
    await page.click('#buttonOk');
    assert.equal((await state(page)).label, 'Non', 'an empty answer is wrong');
    await runClockUntil(page, () => !isShowMessage);
    await pressWord(page, page, 'BA');
    await page.click('#buttonOk');
    const now = await state(page);
    assert.deepEqual([now.attempts, now.label, now.typeGame], [2, 'Sen intentos', 99]);
    await page.clock.runFor(5000);
    await page.dispatchEvent('#b_0', 'mousedown');
    await page.press('#buttonOk', 'Enter');
    assert.deepEqual((await state(page)).attempts, 2, 'nothing counts after the end');
    assertNoPageErrors(page);
});
