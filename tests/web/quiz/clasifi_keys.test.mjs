// The published classification played by the keyboard alone, the enlarged picture, the two
// time-out options, and a new user's items played to the end (the pages and helpers:
// clasifi_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds, openScormHost } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertNoPointerMoved } from '../wordgames/common.mjs';
import { pages, server, started, openSort, ANIMALS, PLANTS, STONES, SORT, shown, state, exactly,
         cellOf, messageGone, nextShown, fingerprint, sortAll } from './clasifi_play.mjs';

test('keyboard only: Tab reaches the cells, Enter answers, Shift+Tab does not', async (t) => {
    const page = await openSort(t, 'sort', { noPointer: true });
    for (let n = 0; n < 6; n++) {
        const item = await shown(page);
        const target = await page.evaluate((g) => $('#plexonBoard li.bGame').filter(
            (i, li) => $(li).find('p').text() === g).attr('id'), SORT[item]);
        // Tab until the item's cell has the focus, from wherever the focus is (a video's
        // controls take several steps).
        const reach = async () => {
            for (let k = 0; k < 30 && await page.evaluate(() => document.activeElement.id) !== target; k++)
                await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement.id), target, item);
        };
        await reach();
        assert.equal(await page.evaluate(() => document.activeElement.style.borderStyle), 'solid');
        await page.keyboard.press('Shift+Tab');
        assert.equal((await state(page)).successes, n, 'Shift+Tab moves on without answering');
        await reach();
        const before = await fingerprint(page);
        await page.keyboard.press('Enter');
        if (n < 5) await nextShown(page, before);
    }
    const s = await state(page);
    assert.deepEqual([s.label, s.successes], ['Well done', 6]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('the picture opens large with its information text; Escape closes it', async (t) => {
    const page = await openSort(t);
    for (let n = 0; n < 6; n++) {
        const item = await shown(page);
        if (item === "picture:A tree's picture") {
            await page.click('#imaForTag');
            await page.waitForSelector('#imaForTagBig #imaBig');
            assert.equal(await page.getAttribute('#imaBig', 'alt'), "A tree's picture");
            assert.equal(await page.isVisible('.infoText'), false);
            await page.click('#ifbut');
            assert.equal(await page.innerHTML('.infoText'), 'Trees are <b>plants</b>');
            await page.keyboard.press('Escape');
            assert.equal(await page.locator('#imaForTagBig').count(), 0);
            // By the keyboard as well, and without an information text there is no button.
            await page.focus('#imaForTag');
            await page.keyboard.press('Enter');
            await page.waitForSelector('#imaForTagBig');
            await page.keyboard.press('Escape');
        }
        if (item === 'Cat') {
            await page.click('#imaForTag');
            await page.waitForSelector('#imaForTagBig #imaBig');
            assert.equal(await page.locator('#ifbut').count(), 0);
            await page.keyboard.press('Escape');
        }
        const before = await fingerprint(page);
        await cellOf(page, SORT[item]).click();
        if (n < 5) await nextShown(page, before);
    }
    assert.equal((await state(page)).label, 'Well done');
    assertNoPageErrors(page);
});

test('time-out options: 0 stops, 1 starts the time again with the same item', async (t) => {
    for (const option of [0, 1]) {
        const page = await openSort(t, `time${option}`, { clock: true });
        const item = await shown(page);
        await page.clock.runFor(11000);
        assert.equal((await state(page)).label, 'Out of time');
        await page.clock.runFor(3000);
        const s = await state(page);
        if (option === 0) {
            assert.deepEqual([s.typeGame, s.message], [99, true]);
            await cellOf(page, SORT[item]).dispatchEvent('click');
            assert.equal((await state(page)).successes, 0);
        } else {
            assert.deepEqual([s.typeGame, s.message], [0, false]);
            assert.equal(await shown(page), item);
            assert.ok(await page.evaluate(() => timeAct > 5));
            await cellOf(page, SORT[item]).click();
            assert.equal((await state(page)).successes, 1);
        }
        assertNoPageErrors(page);
    }
});


test("a new user's ten items in four groups are played to the end", async (t) => {
    const names = ['Red', 'Green', 'Blue', 'Yellow'];
    const oracle = Object.fromEntries(Array.from({ length: 10 },
        (_, k) => [`Thing ${k + 1}`, names[k % 4]]));
    const page = await openSort(t, 'newuser');
    assert.deepEqual(await page.locator('#plexonBoard li.bGame p').allTextContents(), names);
    const seen = await sortAll(page, oracle);
    assert.deepEqual([...seen].sort(), Object.keys(oracle).sort());
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score], ['Well done', 10, 100]);
    assertNoPageErrors(page);
});
