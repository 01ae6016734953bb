// The published classification played in headless Chromium, as a learner would: every item put
// in its group by clicks, sounds of items and groups, wrong cells with the item's own error or the
// general one, and a lost game that stays lost (the pages and helpers: clasifi_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds, openScormHost } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertNoPointerMoved } from '../wordgames/common.mjs';
import { pages, server, started, openSort, ANIMALS, PLANTS, STONES, SORT, shown, state, exactly,
         cellOf, messageGone, nextShown, fingerprint, sortAll } from './clasifi_play.mjs';

test('every item is shown once and goes in its group; the last shows the success', async (t) => {
    const page = await openSort(t);
    // Groups of rows 1, 3 and 4: the empty row 2 leaves no cell and costs no item.
    assert.deepEqual(await page.locator('#plexonBoard li.bGame p').allTextContents(),
                     [ANIMALS, PLANTS, STONES]);
    assert.equal(await page.getAttribute('#cellG0 span', 'aria-label'), "A zoo's gate");
    const seen = await sortAll(page);
    assert.deepEqual([...seen].sort(), Object.keys(SORT).sort());
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score, s.attempts, s.typeGame],
                     ['Well done', 6, 60, 0, 99]);
    assert.equal(await page.evaluate(() => won), true);
    assertNoPageErrors(page);
});

// The deals of the page's own randomSort, or with `uneven` of a deal that leans (each item to a
// random slot, moved on to the next free one), over `deals` deals whose draws come from a fixed
// seed: the counts are the same at every run, so the check below holds or fails for good, and a
// leaning deal shows in them whatever the seed. Returns the count of each order.
const dealCounts = (page, deals, uneven = false) => page.evaluate(({ deals, uneven }) => {
    let seed = 0x5eed2027;
    const own = Math.random;
    Math.random = () => {
        seed = (seed + 0x6d2b79f5) | 0;
        let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const leaning = () => {
        ram_G.fill(-1);
        for (let i = 0; i < ram_G.length; i++) {
            let at = Math.floor(Math.random() * ram_G.length);
            while (ram_G[at] > -1) at = (at + 1) % ram_G.length;
            ram_G[at] = i;
        }
    };
    const count = {};
    for (let k = 0; k < deals; k++) {
        if (uneven) leaning(); else randomSort();
        count[ram_G.join()] = (count[ram_G.join()] || 0) + 1;
    }
    Math.random = own;
    return count;
}, { deals, uneven });

// Whether the counts of 72,000 deals are what an even deal of the 719 orders other than the
// author's gives: about 100 each (an even deal's sum of squared deviations over 718 degrees of
// freedom is 718 give or take 38; the bounds lie five of those, and five standard deviations of
// one count, out).
function spreadEvenly(counts) {
    const values = Object.values(counts);
    const expected = 72000 / 719;
    const chi = values.reduce((sum, n) => sum + (n - expected) ** 2 / expected, 0);
    return values.length === 719 && chi < 718 + 5 * 38 && Math.min(...values) > 50 && Math.max(...values) < 150;
}

test('the items never come in the author\'s order; the orders are spread evenly', async (t) => {
    const page = await openSort(t);
    const orders = await dealCounts(page, 72000);
    assert.equal(orders['0,1,2,3,4,5'], undefined);
    assert.ok(spreadEvenly(orders), JSON.stringify(orders));
    // The same draws dealt by a deal that leans fail the check.
    assert.equal(spreadEvenly(await dealCounts(page, 72000, true)), false);
    assertNoPageErrors(page);
});

test('sounds: an item plays on show and on a click, a group on hover; pictures at the box size',
     async (t) => {
    const page = await openSort(t);
    const sizes = {};
    for (let n = 0; n < 6; n++) {
        const item = await shown(page);
        const k = await page.evaluate(() => ram_G[indexGame]);
        const own = await page.evaluate((k) => mp3_G[k] !== '' || ogg_G[k] !== '', k);
        if (own) {
            // (a group under the pointer may play its own sound after it)
            assert.ok((await page.evaluate(() => window.played)).includes(`audioQuest${k}`), item);
            // The pointer leaves the group it rests on first: the item shown in its place can make
            // that group's hover fire late.
            await page.locator('#plexonQuest').hover({ position: { x: 2, y: 2 } });
            await page.evaluate(() => { window.played = []; });
            await page.locator('#plexonQuest').click({ position: { x: 2, y: 2 } });
            assert.deepEqual(await page.evaluate(() => window.played), [`audioQuest${k}`], item);
        }
        if (await page.locator('#plexonQuest img').count()) {
            sizes[item] = await page.evaluate(() => [$('#imaForTag').width(), $('#imaForTag').height()]);
        }
        if (item === 'Cat') {
            assert.deepEqual(await page.locator('#plexonQuest video source').evaluateAll(
                (list) => list.map((s) => s.type)), ['video/mp4', 'video/ogg']);
        }
        const before = await fingerprint(page);
        await page.evaluate(() => { window.played = []; });
        await cellOf(page, SORT[item]).click();
        if (n < 5) await nextShown(page, before);
    }
    assert.deepEqual(sizes, { "picture:A tree's picture": [100, 100], Cat: [80, 40] });
    // The message covers the cells now: hover them from a fresh page.
    const fresh = await openSort(t);
    await fresh.evaluate(() => { window.played = []; });
    await cellOf(fresh, STONES).hover();
    assert.deepEqual(await fresh.evaluate(() => window.played), ['audio2']);
    await fresh.evaluate(() => { window.played = []; });
    await cellOf(fresh, ANIMALS).hover();
    assert.deepEqual(await fresh.evaluate(() => window.played), ['audio0']);
    await fresh.evaluate(() => { window.played = []; });
    await cellOf(fresh, PLANTS).hover();
    assert.deepEqual(await fresh.evaluate(() => window.played), [], 'no sound of its own');
    assertNoPageErrors(page);
    assertNoPageErrors(fresh);
});

test("a wrong cell shows the item's own error, else the general one", async (t) => {
    const page = await openSort(t, 'sort', { clock: true });
    let ownSeen = false; let generalAfterOwn = false;
    for (let n = 0; n < 6; n++) {
        const item = await shown(page);
        const wrong = item === 'Rose' || ownSeen && !generalAfterOwn;
        if (wrong) {
            const other = SORT[item] === STONES ? ANIMALS : STONES;
            await cellOf(page, other).click();
            const s = await state(page);
            if (item === 'Rose') {
                assert.equal(s.label, 'A rose is a plant!');
                ownSeen = true;
            } else {
                assert.equal(s.label, 'General error', 'after an item with its own error');
                generalAfterOwn = true;
            }
            await messageGone(page);
            assert.equal(await shown(page), item, 'the item stays');
        }
        const before = await fingerprint(page);
        await cellOf(page, SORT[item]).click();
        if (n < 5) await nextShown(page, before);
    }
    const s = await state(page);
    assert.equal(s.label, 'Well done');
    assert.equal(s.attempts, generalAfterOwn ? 2 : 1);
    assertNoPageErrors(page);
});

test('a lost game stays lost: no cell answers during a message or after the last attempt',
     async (t) => {
    const page = await openSort(t, 'sort', { clock: true });
    const item = await shown(page);
    const wrong = SORT[item] === STONES ? ANIMALS : STONES;
    // A modifier alone on a focused cell answers nothing.
    await cellOf(page, wrong).focus();
    for (const key of ['Shift', 'Control', 'Alt']) await page.keyboard.press(key);
    assert.equal((await state(page)).message, false);
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).attempts, 1);
    // While the message shows, neither keys nor clicks answer.
    await page.keyboard.press('Enter');
    await cellOf(page, SORT[item]).dispatchEvent('click');
    assert.deepEqual([(await state(page)).attempts, (await state(page)).successes], [1, 0]);
    await messageGone(page);
    for (let n = 0; n < 2; n++) {
        await cellOf(page, wrong).click();
        if (n === 0) await messageGone(page);
    }
    const lost = await state(page);
    assert.deepEqual([lost.label, lost.attempts, lost.typeGame], ['No attempts left', 3, 99]);
    for (const cell of await page.locator('#plexonBoard li.bGame').all()) {
        await cell.dispatchEvent('click');
        await cell.focus();
        await page.keyboard.press('Enter');
    }
    await page.clock.runFor(300);
    const after = await state(page);
    assert.deepEqual([after.label, after.attempts, after.successes, after.score],
                     ['No attempts left', 3, 0, -3]);
    assertNoPageErrors(page);
});
