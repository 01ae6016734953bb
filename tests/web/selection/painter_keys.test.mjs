// The interactive picture played with the keyboard alone, with no pointer movement at all, and
// its limits: the attempts allowed and the time-out that shows every zone. See painter_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveFolder, assertNoPageErrors } from '../harness.mjs';
import { openGamePage, assertNoPointerMoved } from '../common.mjs';
import { pages, zones, started, state, centre, clickAt, outlined, messageGone }
    from './painter_play.mjs';

const server = await serveFolder(pages);
const open = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, { clock: true, ...options });

// Steers the cross from where it is to (x, y), two pixels a key, and presses Enter.
async function aimAndChoose(page, x, y) {
    let { xp, yp } = await state(page);
    for (; xp < x; xp += 2) await page.keyboard.press('ArrowRight');
    for (; xp > x + 1; xp -= 2) await page.keyboard.press('ArrowLeft');
    for (; yp < y; yp += 2) await page.keyboard.press('ArrowDown');
    for (; yp > y + 1; yp -= 2) await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
}

test('keyboard only: Tab to the picture, arrows move the cross 2 px, Enter finds; to the end',
     async (t) => {
    const page = await open(t, 'map', { noPointer: true });
    // The statement's sound button comes first when there is one; here the picture is first.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'imaAct');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowRight');
    let s = await state(page);
    assert.deepEqual([s.xp, s.yp], [2, 2]);
    assert.equal(await page.locator('#s_pointer').isVisible(), true);
    assert.deepEqual(await page.evaluate(() => [$('#vertical').attr('x1'), $('#horizontal').attr('y1'),
                                                $('#c_point').attr('cx')]), ['2', '2', '2']);
    // Every zone in zone order, each chosen under the cross.
    for (let k = 0; k < zones.length; k++) {
        await aimAndChoose(page, ...centre(zones[k]));
        s = await state(page);
        assert.equal(s.found[k], 'Y', `zone ${k}`);
    }
    assert.deepEqual([s.messages, s.successes, s.attempts], [['Ok'], 6, 0]);
    // The cross stops at the picture's edges.
    await messageGone(page);
    for (let k = 0; k < 300; k++) await page.keyboard.press('ArrowRight');
    assert.equal((await state(page)).xp, 534);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('three misses allowed: the fourth ends the game with Attempts, then nothing counts',
     async (t) => {
    const page = await open(t, 'limit');
    for (let miss = 1; miss <= 3; miss++) {
        await clickAt(page, 530, 395);
        assert.equal((await state(page)).messages.at(-1), 'Error');
        // While the message shows, a click on the zone asked for is not judged.
        if (miss === 1) {
            await clickAt(page, ...centre(zones[0]));
            const s = await state(page);
            assert.deepEqual([s.found[0], s.attempts, s.messages.length], ['N', 1, 1]);
        }
        await messageGone(page);
    }
    await clickAt(page, 530, 395);
    let s = await state(page);
    assert.deepEqual([s.messages.at(-1), s.label, s.attempts], ['Attempts', 'No attempts left', 4]);
    await messageGone(page);
    await clickAt(page, ...centre(zones[0]));
    await page.focus('#imaAct');
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.found[0], s.attempts, s.score, s.messages.length], ['N', 4, -4, 4]);
    assertNoPageErrors(page);
});

test('time-out with the solution: every zone is outlined and labelled', async (t) => {
    const page = await open(t, 'time2');
    await page.clock.runFor(10500);
    assert.deepEqual((await state(page)).messages, ['Time']);
    await messageGone(page);
    for (const zone of zones) assert.equal(await outlined(page, zone), true, zone.word);
    await clickAt(page, ...centre(zones[0]));
    assert.equal((await state(page)).found[0], 'N');
    assertNoPageErrors(page);
});
