// The guess-the-word time-out that shows the solution, the random order and a game played by
// touch. The pages are described in morferi_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds, installFakeClock, freezeClock, typeKeys,
         runClockUntil } from '../harness.mjs';
import { server, started, openGame, state, row, check, guess } from './morferi_play.mjs';
import { assertPagesVaryTheirOrder } from '../random_orders.mjs';

test('the time runs out: the message, then the word in the current row, and OK counts nothing',
     async (t) => {
    const page = await openGame(t, 'time');
    await guess(page, page, 'xxxx', 3000);
    await runClockUntil(page, () => !isShowMessage);
    await page.clock.runFor(8000);
    assert.equal((await state(page)).label, 'Sen tempo');
    await page.clock.runFor(3000);
    assert.deepEqual(await row(page, 1), ['C:', 'A:', 'S:', 'A:']);
    await check(page);
    await page.clock.runFor(5000);
    const after = await state(page);
    assert.deepEqual([after.successes, after.attempts, after.score], [0, 1, -1]);
    assertNoPageErrors(page);
});

test('random order: every word once, each with its own clue', async (t) => {
    const page = await openGame(t, 'random');
    const order = await page.evaluate(() => words.map((w, k) => CWWords(w) + '=' + defs[k]));
    assert.deepEqual([...order].sort(), ['CASA=1', 'LUA=2', 'MAR=4', 'NUBE=6', 'RÍO=5', 'SOL=3']);
    for (const [k, pair] of order.entries()) {
        const [word, clue] = pair.split('=');
        assert.equal((await state(page)).clue, clue);
        await guess(page, page, word.toLowerCase(), k + 1 < order.length ? 4000 : 0);
    }
    assert.equal((await state(page)).successes, 6);
    assertNoPageErrors(page);
});

test('random order: over many loads every order of two words comes, and each of three first',
     async (t) => {
    const page = await openGame(t, 'random2', {});
    await assertPagesVaryTheirOrder(page, [
        { url: server.url('/random2/random2.htm'), items: ['CASA', 'ÁRBORE'] },
        { url: server.url('/random3/random3.htm'), items: ['CASA', 'ÁRBORE', 'ÑU'] },
    ], started, (p) => p.evaluate(() => words.filter((w) => w != '').map((w) => CWWords(w))));
    assertNoPageErrors(page);
});

test('by touch: a tap on a cell puts the cursor there and a tap on OK checks', async (t) => {
    const page = await openPage(t, { hasTouch: true });
    await recordSounds(page);
    await installFakeClock(page);
    await page.goto(server.url('/colour/colour.htm'));
    await started(page);
    await freezeClock(page);
    for (const [word, pause] of [['casa', 4000], ['árbore', 4000], ['ñu', 0]]) {
        await page.tap('#C0_0');
        await typeKeys(page, word);
        await page.tap('#buttonOk');
        if (pause) await page.clock.runFor(pause);
    }
    const end = await state(page);
    assert.deepEqual([end.successes, end.attempts, end.label], [3, 0, 'Moi ben']);
    assertNoPageErrors(page);
});

