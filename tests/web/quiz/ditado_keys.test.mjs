// The published dictation played to the end by the keyboard alone, and a new user's five
// sentences with and without the play button (the pages and helpers: ditado_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, typeIntoEditable } from '../harness.mjs';
import { assertNoPointerMoved } from '../wordgames/common.mjs';
import { openDictation, state, answer } from './ditado_play.mjs';

test('keyboard only, with no pointer at all, to the end', async (t) => {
    const page = await openDictation(t, 'newuser', { noPointer: true });
    for (let k = 1; k <= 5; k++) {
        await typeIntoEditable(page, '#textDict', k % 2 ? `Sentence number ${k}` : `sentence ${k}`);
        await page.keyboard.press('Tab');
        let steps = 0;
        while (await page.evaluate(() => document.activeElement.id) !== 'buttonOk' && steps++ < 10)
            await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        assert.equal((await state(page)).successes, k);
    }
    assert.equal((await state(page)).label, 'Well done');
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test("a new user's five sentences are played to the end with and without the play button",
     async (t) => {
    for (const name of ['newuser', 'newuserbutton']) {
        await t.test(name, async (t) => {
            const page = await openDictation(t, name);
            for (let k = 1; k <= 5; k++) {
                if (name === 'newuserbutton') {
                    await page.evaluate(() => { window.played = []; });
                    await page.click('#playSound');
                    assert.deepEqual(await page.evaluate(() => window.played), [`audio${k}`]);
                }
                await answer(page, k % 2 ? `Sentence number ${k}` : `sentence ${k}`);
            }
            const s = await state(page);
            assert.deepEqual([s.label, s.successes, s.score], ['Well done', 5, 50], name);
            assertNoPageErrors(page);
        });
    }
});
