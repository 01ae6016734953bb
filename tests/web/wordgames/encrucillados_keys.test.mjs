// The published crossword played with no pointer at all, time on the fake clock: every message
// and the start button are seen and used (the pages and helpers: encrucillados_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { typeKeys, assertNoPageErrors } from '../harness.mjs';
import { assertOverlayShows, assertNoPointerMoved } from './common.mjs';
import { server, openBoard, cellValues, cursor, solveByKeys, checkByKey }
    from './encrucillados_play.mjs';

// A pupil who never touches a pointer: the keyboard alone, time on the fake clock. Each run ends
// on a message, which must be there to read: over the whole board, on top, written whole.
const pointerFreeRuns = [
    { run: 'a right board', name: 'play', message: 'Moi ben!', play: async (page) => {
        await solveByKeys(page);
        await checkByKey(page);
    } },
    { run: 'a wrong board', name: 'play', message: 'Hai erros', play: async (page) => {
        await typeKeys(page, 'casa');
        await checkByKey(page);
    } },
    { run: 'a wrong board past the attempt limit', name: 'play', message: 'Sen intentos',
      play: async (page) => {
          await checkByKey(page);
          await page.clock.runFor(3000);
          await checkByKey(page);
      } },
    { run: 'the time running out', name: 'timed', message: 'Sen tempo',
      play: (page) => page.clock.runFor(11000) },
];

for (const { run, name, message, play } of pointerFreeRuns) {
    test(`with no pointer at all, ${run} shows "${message}" over the board`, async (t) => {
        const { page } = await openBoard(t, server.url(`/${name}/${name}.htm`), { noPointer: true });
        await play(page);
        await assertOverlayShows(page, message);
        await assertNoPointerMoved(page);
        assertNoPageErrors(page);
    });
}

test('with no pointer at all, the start button shows over the board and holds the keys back, a '
     + 'key starts the clock, and the time-out shows', async (t) => {
    const { page, clock } = await openBoard(t, server.url('/start/start.htm'), { noPointer: true });
    const [caption, box, ink] = await page.evaluate(() => [textButtonTime, colorBack, colorText]);
    await assertOverlayShows(page, caption, { box, ink });
    const waiting = await page.evaluate(() => timeAct);
    await clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), waiting, 'the clock waits for the start');
    // Nothing is written or moved on the board before the start, nor by the key that starts.
    await typeKeys(page, 'xy');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.evaluate(() => $('#plexonActCanvas').css('visibility')), 'visible');
    await page.keyboard.press(' ');
    assert.equal(await page.evaluate(() => $('#plexonActCanvas').css('visibility')), 'hidden');
    assert.deepEqual(Object.values(await cellValues(page)), Array(9).fill(''));
    assert.deepEqual(await cursor(page), [0, 0, 'C0_0']);
    await clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), waiting - 3);
    await typeKeys(page, 'ca');
    assert.deepEqual([(await cellValues(page)).C0_0, (await cellValues(page)).C1_0], ['C', 'A']);
    await clock.runFor(waiting * 1000);
    await assertOverlayShows(page, 'Sen tempo');
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});
