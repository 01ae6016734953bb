// The calculator played in headless Chromium on the "targets" page: 5, 0 (in the empty slot 2)
// and 0.25,
// 2 points a target and 1 taken a miss, two attempts with the limit on, the key 9 and the memory
// keys switched off.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { assertNoPointerMoved } from '../common.mjs';
import { open, openTouch, state, keys, taps, keyboardKeys, keySelector } from './calculadora_play.mjs';

test('targets 5, 0 and 0.25 reached by key clicks, then "Ok" with three times the points', async (t) => {
    const page = await open(t, 'targets', { clock: true });
    let s = await state(page);
    assert.deepEqual([s.target, s.input, s.asf, s.rdg], ['5', '', 0, 0]);
    await keys(page, '2 + 3');
    assert.equal((await state(page)).input, '2+3');
    await keys(page, '=');
    s = await state(page);
    // Reached without a message: the next target, the calculator reset.
    assert.deepEqual([s.messages, s.successes, s.target, s.judged, s.input, s.result], [[], 1, '0', ['5'], '', '']);
    await keys(page, '2 - 2 =');
    assert.equal((await state(page)).target, '0.25');
    await keys(page, '1 / 4 =');
    s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score, s.label, s.result], [['Ok'], 3, 3 * 2, 'Well done', '0.25']);
    // After the end no key and no indicator does anything.
    await page.dispatchEvent(keySelector('1'), 'click');
    await page.dispatchEvent('#numdeg', 'click');
    s = await state(page);
    assert.deepEqual([s.input, s.rdg, s.messages], ['', 0, ['Ok']]);
    assertNoPageErrors(page);
});

test('misses: each resets the calculator; x² on an empty input is "E"; the third miss ends it', async (t) => {
    const page = await open(t, 'targets', { clock: true });
    await keys(page, '2 + 3 =');
    await page.click('#numdeg');
    assert.equal((await state(page)).rdg, 1);
    await keys(page, '2 + 2 =');
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.label, s.judged.at(-1)], [['Error'], 1, 2 - 1, 'Try again', '4']);
    // Input, result and angle unit are back to the start.
    assert.deepEqual([s.input, s.result, s.rdg], ['', '', 0]);
    assert.equal(await page.locator('#numrad').evaluate((e) => getComputedStyle(e).color), 'rgb(0, 0, 0)');
    // Nothing is keyed while the message shows.
    await page.dispatchEvent(keySelector('7'), 'click');
    assert.equal((await state(page)).input, '');
    await page.clock.runFor(2500);
    // The square of nothing cannot be computed, even with 0 to reach.
    assert.equal((await state(page)).target, '0');
    await keys(page, 'x2');
    s = await state(page);
    assert.deepEqual([s.messages.at(-1), s.attempts, s.judged.at(-1), s.successes], ['Error', 2, 'E', 1]);
    await page.clock.runFor(2500);
    await keys(page, '3 =');
    s = await state(page);
    assert.deepEqual([s.messages.at(-1), s.attempts, s.label], ['Attempts', 3, 'No attempts left']);
    await page.clock.runFor(5000);
    await page.dispatchEvent(keySelector('2'), 'click');
    assert.equal((await state(page)).input, '');
    assertNoPageErrors(page);
});

test('keys switched off do nothing by click, key or touch; a tap presses a key once', async (t) => {
    const page = await openTouch(t, 'targets');
    // MS and MR greyed in the colour of the keys switched off.
    for (const face of ['MS', 'MR']) {
        const key = page.locator(keySelector(face));
        assert.equal(await key.getAttribute('class'), 'b_memoff clear');
        assert.match(await key.evaluate((e) => getComputedStyle(e).backgroundImage), /rgb\(192, 192, 192\)/);
        assert.equal(await key.evaluate((e) => getComputedStyle(e).cursor), 'not-allowed');
    }
    await taps(page, '2');
    assert.equal((await state(page)).input, '2');
    await page.click(keySelector('9'));
    await page.dispatchEvent(keySelector('9'), 'keydown', { keyCode: 13 });
    await taps(page, '9');
    await page.click(keySelector('MS'));
    await taps(page, 'MR');
    assert.equal(await page.locator(keySelector('9')).getAttribute('tabindex'), null);
    assert.equal((await state(page)).input, '2');
    await taps(page, '+ 3 =');
    const s = await state(page);
    assert.deepEqual([s.successes, s.target, s.messages], [1, '0', []]);
    assertNoPageErrors(page);
});

test('with the keyboard alone: Tab into the keys, arrows between them, Enter presses', async (t) => {
    const page = await open(t, 'targets', { clock: true, noPointer: true });
    await keyboardKeys(page, '2 + 3 =');
    assert.equal((await state(page)).target, '0');
    await keyboardKeys(page, '2 - 2 = 1 / 4 =');
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score], [['Ok'], 3, 6]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});
