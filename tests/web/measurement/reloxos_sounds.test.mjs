// The clock pages' item sounds with their play button, a browser that refuses to play, and the
// three ways a time limit ends.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openClock, state, setClock, check }
    from './reloxos_clock.mjs';

const pages = path.join(webPagesDir, 'reloxos');
const server = await serveFolder(pages);

test('only the item with a sound shows the play button, plays its own sound, and Enter replays',
     async (t) => {
    const page = await openClock(t, server, 'sounds');
    for (const hour of [1, 2]) {
        assert.equal(await page.locator('#playSound').count(), 0);
        await setClock(page, 'analogue', hour, 0);
        await check(page);
        await page.clock.runFor(2500);
    }
    let s = await state(page);
    assert.equal(s.text, "Three o'clock");
    assert.equal(await page.evaluate(() => document.getElementById('textClock').firstChild.id), 'playSound');
    assert.deepEqual(await page.evaluate(() => window.played), ['audio3']);
    await page.focus('#playSound');
    await page.keyboard.press('Enter');
    await page.click('#playSound');
    assert.deepEqual(await page.evaluate(() => window.played), ['audio3', 'audio3', 'audio3']);
    assertNoPageErrors(page);

    // A browser that refuses to play without a gesture raises no error in the page.
    const refused = await openClock(t, server, 'newanalogue', { rejectPlay: true });
    await setClock(refused, 'analogue', 7, 0);
    await check(refused);
    await refused.clock.runFor(2500);
    assert.deepEqual(await refused.evaluate(() => window.played), ['audio2']);
    assertNoPageErrors(refused);
});

test('time out: stop, start again, or show the solution on the clock', async (t) => {
    // Option 0: the activity stays covered and nothing steps.
    let page = await openClock(t, server, 'time0');
    await page.clock.runFor(11000);
    let s = await state(page);
    assert.deepEqual([s.label, s.typeGame], ['Out of time', 99]);
    await page.clock.runFor(5000);
    await setClock(page, 'analogue', 4, 10);
    assert.deepEqual([(await state(page)).posM, (await state(page)).typeGame], [0, 99]);
    assertNoPageErrors(page);

    // Option 1: the time starts again and play goes on.
    page = await openClock(t, server, 'time1');
    await page.clock.runFor(11000);
    assert.equal((await state(page)).label, 'Out of time');
    await page.clock.runFor(2500);
    s = await state(page);
    assert.deepEqual([s.typeGame, s.message], [0, false]);
    assert.ok(await page.evaluate(() => timeAct > 5));
    await setClock(page, 'analogue', 4, 10);
    await check(page);
    assert.equal((await state(page)).successes, 1);
    assertNoPageErrors(page);

    // Option 2: the first item's time, 16:10, is shown on the hands (the hour hand on the
    // twelve-hour dial) and the activity stays covered.
    page = await openClock(t, server, 'time2');
    await page.clock.runFor(11000);
    await page.clock.runFor(2500);
    s = await state(page);
    assert.deepEqual([s.posM, s.posH, s.typeGame], [10, 50, 99]);
    await setClock(page, 'analogue', 8, 55);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.posM, s.successes, s.attempts], [10, 0, 0]);
    assertNoPageErrors(page);
});
