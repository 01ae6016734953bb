// How an images-and-sounds game ends other than by winning: the attempts used up, and the two
// time-out options. See selima_play.mjs for the pages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveFolder, assertNoPageErrors, runClockUntil } from '../harness.mjs';
import { openGamePage } from '../common.mjs';
import { pages, started, state, look, pick, pickThrough, check, messageGone } from './selima_play.mjs';

const server = await serveFolder(pages);
const open = (t, name) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, { clock: true });

test('one wrong answer allowed: the second gives Attempts, after which nothing acts', async (t) => {
    const page = await open(t, 'limit');
    await pick(page, 2);
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error']);
    await messageGone(page);
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.messages, s.label, s.attempts], [['Error', 'Attempts'], 'No attempts left', 2]);
    await messageGone(page);
    // Clicks, tile keys and Enter on OK change nothing any more.
    await pickThrough(page, 1);
    await page.focus('#cellG1');
    await page.keyboard.press('Enter');
    assert.deepEqual(await look(page, 'cellG1'), { border: '', inset: false });
    if (await page.locator('#buttonOk').count()) {
        await page.focus('#buttonOk');
        await page.keyboard.press('Enter');
        await check(page);
    }
    s = await state(page);
    assert.deepEqual([s.attempts, s.successes, s.score, s.messages.length], [2, 0, -2, 2]);
    assertNoPageErrors(page);
});

test('time-out option 2 shows the right tiles and ends the game', async (t) => {
    const page = await open(t, 'time2');
    await pick(page, 2);
    await runClockUntil(page, () => window.messages.includes('Time'), null, { step: 500 });
    await messageGone(page);
    assert.deepEqual(await look(page, 'cellG1'), { border: 'solid', inset: true });
    assert.deepEqual(await look(page, 'cellG2'), { border: 'dashed', inset: false });
    await page.focus('#buttonOk').catch(() => {});
    await page.keyboard.press('Enter');
    const s = await state(page);
    assert.deepEqual([s.score, s.successes, s.attempts], [0, 0, 0]);
    assertNoPageErrors(page);
});

test('time-out option 1 keeps the board and the learner goes on', async (t) => {
    const page = await open(t, 'time1');
    await pick(page, 1);
    await runClockUntil(page, () => window.messages.includes('Time'), null, { step: 500 });
    await messageGone(page);
    assert.deepEqual(await look(page, 'cellG1'), { border: 'dotted', inset: true });
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.question, s.successes], [2, 1]);
    assertNoPageErrors(page);
});
