// The published word search played with no pointer at all, time on the fake clock: every message
// and the start button are seen and used (the pages and helpers: sopa_board.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { assertOverlayShows, assertNoPointerMoved } from './common.mjs';
import { openGame, wordPlaces, findByKeys } from './sopa_board.mjs';

// A pupil who never touches a pointer: the keyboard alone, time on the fake clock. Each run ends
// on a message, which must be there to read: over the whole board, on top, written whole.
const pointerFreeRuns = [
    { run: 'finding every word', name: 'diagonal', message: 'Moi ben!', play: async (page) => {
        for (const place of await wordPlaces(page)) await findByKeys(page, place);
    } },
    { run: 'the time running out', name: 'time', message: 'Rematou o tempo',
      play: (page) => page.clock.runFor(11000) },
];

for (const { run, name, message, play } of pointerFreeRuns) {
    test(`with no pointer at all, ${run} shows "${message}" over the board`, async (t) => {
        const page = await openGame(t, name, { clock: true, noPointer: true });
        await play(page);
        await assertOverlayShows(page, message);
        await assertNoPointerMoved(page);
        assertNoPageErrors(page);
    });
}

test('with no pointer at all, the start button shows over the board, a key starts the clock and '
     + 'the time-out shows', async (t) => {
    const page = await openGame(t, 'start', { clock: true, noPointer: true });
    const [caption, box, ink] = await page.evaluate(() => [textButtonTime, colorBack, colorText]);
    await assertOverlayShows(page, caption, { box, ink });
    await page.clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), 10, 'the clock waits for the start');
    // The key that starts the game moves nothing on the board.
    await page.focus('#plexonActSel');
    await page.keyboard.press('Enter');
    assert.deepEqual(await page.evaluate(() => [$('#plexonActCanvas').css('visibility'), clicking]),
                     ['hidden', false]);
    await page.clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), 7);
    await findByKeys(page, (await wordPlaces(page))[0]);
    assert.equal(await page.evaluate(() => answers.length), 1);
    await page.clock.runFor(1000 + 1000 * await page.evaluate(() => timeAct));
    await assertOverlayShows(page, 'Rematou o tempo');
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});
