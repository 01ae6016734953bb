// The guess-the-word limit of wrong rows, and OK pressed while a row is being evaluated or a
// message shows. The pages are described in morferi_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, runClockUntil } from '../harness.mjs';
import { openGame, state, typeRow, check, guess } from './morferi_play.mjs';

test('the fourth wrong row loses though the attempts panel is off; a solved word resets the count',
     async (t) => {
    const page = await openGame(t, 'colour');
    for (let n = 0; n < 3; n++) {
        await guess(page, page, 'xxxx', 3000);
        await runClockUntil(page, () => !isShowMessage);
    }
    assert.equal((await state(page)).attempts, 3);
    await guess(page, page, 'casa', 4000);
    assert.deepEqual([(await state(page)).attempts, (await state(page)).score], [0, 7]);
    for (let n = 0; n < 3; n++) {
        await guess(page, page, 'xxxxxx', 3000);
        await runClockUntil(page, () => !isShowMessage);
    }
    assert.equal((await state(page)).message, false, 'three wrong rows of a word are allowed');
    await guess(page, page, 'xxxxxx', 3000);
    const lost = await state(page);
    assert.deepEqual([lost.attempts, lost.label, lost.message], [4, 'Sen intentos', true]);
    // Nothing counts any more, even once the message has gone.
    await page.clock.runFor(3000);
    assert.equal(await page.locator('#tableGame input').count(), 0, 'no row to type in');
    await check(page);
    await page.clock.runFor(5000);
    assert.deepEqual([(await state(page)).successes, (await state(page)).attempts], [1, 4]);
    assertNoPageErrors(page);
});

test('OK pressed again before the next row is drawn, or while a message shows, counts nothing',
     async (t) => {
    const page = await openGame(t, 'colour');
    await typeRow(page, page, 'saca');
    await check(page);
    await check(page);
    await page.click('#buttonOk');
    assert.deepEqual([(await state(page)).attempts, (await state(page)).score], [1, -1]);
    await page.clock.runFor(3000);
    const shown = await state(page);
    assert.deepEqual([shown.rows, shown.message, shown.label], [2, true, 'Non']);
    await check(page); // under the error message
    await page.click('#buttonOk', { force: true });
    await page.clock.runFor(3000);
    assert.deepEqual([(await state(page)).attempts, (await state(page)).rows], [1, 2]);
    assertNoPageErrors(page);
});
