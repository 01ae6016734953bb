// The calculator's scientific keys, display modes and shuffled targets in headless Chromium:
// "sci" asks 0.5, 4, 64 and 4 in slot order; "shuffle" asks 1, 2, 3 and 4 in an order drawn as
// the page loads ("shuffle2" 1 and 2, "shuffle3" 1, 2 and 3).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { assertPagesVaryTheirOrder } from '../random_orders.mjs';
import { open, openTouch, state, keys, server, started } from './calculadora_play.mjs';

test('sin 30 in degrees is 0.5, powers take the sign and group from the left, FIX 2 shows 4.00', async (t) => {
    const page = await open(t, 'sci', { clock: true });
    await page.click('#numdeg');
    // A function key calculates and is judged at once.
    await keys(page, '3 0 sin');
    let s = await state(page);
    assert.deepEqual([s.judged, s.successes, s.target, s.messages], [['0.5'], 1, '4', []]);
    await keys(page, '- 2 ^ 2 =');
    s = await state(page);
    assert.deepEqual([s.judged.at(-1), s.successes, s.target], ['4', 2, '64']);
    await keys(page, '2 ^ 3 ^ 2 =');
    s = await state(page);
    assert.deepEqual([s.judged.at(-1), s.successes, s.target], ['64', 3, '4']);
    // FIX asks the decimals in the page's dialog.
    await page.click('#numfix');
    assert.equal(await page.locator('#modal-content.active input').inputValue(), '2');
    await page.click('#modal-content .b_close');
    assert.equal(await page.locator('#modal-content.active').count(), 0);
    await keys(page, '2 + 2 =');
    s = await state(page);
    assert.deepEqual([s.result, s.query, s.messages, s.successes], ['4.00', '2+2', ['Ok'], 4]);
    assertNoPageErrors(page);
});

test('150 decimals cannot be shown: "E" on the display, the result still judged, no page error', async (t) => {
    const page = await open(t, 'sci', { clock: true });
    await page.click('#numdeg');
    await page.click('#numfix');
    await page.fill('#modal-content input', '150');
    await page.click('#modal-content .b_close');
    assert.equal((await state(page)).decimala, 150);
    await keys(page, '3 0 sin');
    const s = await state(page);
    assert.deepEqual([s.judged, s.successes, s.decimala, s.asf], [['E'], 1, 2, 0]);
    assertNoPageErrors(page);
});

test('0.1 + 0.2 reaches 0.3 as the same number; the display is left as computed', async (t) => {
    const page = await open(t, 'sci', { clock: true });
    await page.evaluate(() => { number[0] = '0.3'; paintBoard(); });
    await keys(page, '. 1 + . 2 =');
    const s = await state(page);
    assert.deepEqual([s.successes, s.messages, s.judged], [1, [], ['0.3']]);
    assertNoPageErrors(page);
});

test('shuffled: the targets shown are a permutation of the four, each reached in turn', async (t) => {
    for (const seed of [1, 7, 42]) {
        await t.test(`seed ${seed}`, async (t) => {
            const page = await openTouch(t, 'shuffle', { seed });
            const order = await page.evaluate(() => number.slice());
            assert.deepEqual([...order].sort(), ['1', '2', '3', '4']);
            for (const [k, target] of order.entries()) {
                assert.equal((await state(page)).target, target);
                await keys(page, `${target} =`);
                assert.equal((await state(page)).successes, k + 1);
            }
            assert.deepEqual((await state(page)).messages, ['Ok']);
            assertNoPageErrors(page);
        });
    }
});

test('shuffled: over many loads the targets come in every order of two, and each of three first',
     async (t) => {
    const page = await open(t, 'shuffle2');
    await assertPagesVaryTheirOrder(page, [2, 3].map((n) => ({
        url: server.url(`/shuffle${n}/shuffle${n}.htm`), items: ['1', '2', '3'].slice(0, n),
    })), started, (p) => p.evaluate(() => number.slice()));
    assertNoPageErrors(page);
});

test("the page's arithmetic: the Part's order of operations, and what cannot be computed", async (t) => {
    const page = await open(t, 'sci', { clock: true });
    // [expression, angle unit, value]; null: no value (the display shows "E").
    const cases = [
        ['2+3', 0, 5], ['2.5*2', 0, 5], ['3--4', 0, 7], ['3-2^2', 0, -1], ['-2^2', 0, 4], ['2^3^2', 0, 64],
        ['2^-1', 0, 0.5], ['(2+2)^(1/2)', 0, 2], ['16+8^(1/3)', 0, 18], ['5*(-1)', 0, -5], ['sin30', 1, 0.5],
        ['sin-30', 1, -0.5], ['asin0.5', 1, 30.00000000000001], ['asin1', 2, 100], ['cos200', 2, -1], ['log100', 0, 2], ['ln1', 0, 0],
        ['e^1', 0, Math.E], ['50%', 0, 0.5], ['-3!', 0, -6], ['1e-7*2', 0, 2e-7],
        ['^2', 0, null], ['1/0', 0, null], ['2(3)', 0, null], ['(2', 0, null], ['2.5!', 0, null],
        ['ln-1', 0, null], ['alert(1)', 0, null], ['', 0, null], ['5++3', 0, null], ['5---3', 0, null],
    ];
    const values = await page.evaluate((list) => list.map(([x, unit]) => {
        rdg = unit;
        try { const v = CalcZagrada(x); return isFinite(v) ? v : null; } catch (error) { return null; }
    }), cases);
    assert.deepEqual(values, cases.map((c) => c[2]));
    assertNoPageErrors(page);
});

test('the evaluation table by key clicks: each result as the display shows it, errors as "E"', async (t) => {
    const page = await open(t, 'sci', { clock: true });
    // Nothing keyed here is a target, so every result is shown, judged a miss and cleared.
    await page.evaluate(() => { number[0] = '-123456789'; paintBoard(); });
    // [key names, the angle unit's and the mode's indicator, the result shown]
    const cases = [
        ['b_2 o_+ b_3 o_* b_4 b_f01', [], '14'], ['b_5 o_- o_- b_3 b_f01', [], '8'], ['b_5 o_- o_+ b_3 b_f01', [], '2'],
        ['b_5 o_+ o_+ b_3 b_f01', [], 'E'], ['b_5 o_- o_- o_- b_3 b_f01', [], 'E'], ['b_0 b_0 b_7 b_f01', [], '7'],
        ['b_5 b_0 b_f17', [], '0.5'], ['b_2 b_. b_5 b_f20', [], 'E'], ['b_1 b_7 b_1 b_f20', [], 'Infinity'],
        ['b_3 b_0 b_f16', ['numdeg'], '0.5'], ['b_. b_5 b_f12', ['numdeg'], '30.00000000000001'],
        ['b_1 b_f12', ['numgrad'], '100'], ['b_1 b_0 b_0 b_o8', [], '2'], ['b_0 b_f05', [], '-Infinity'],
        ['o_- b_4 b_f03', [], 'NaN'], ['b_2 o_^ b_3 o_^ b_2 b_f01', [], '64'],
        ['b_2 b_( b_3 b_) b_f01', [], 'E'],
        ['b_. b_1 o_+ b_. b_2 b_f01', [], '0.3'], ['b_. b_1 o_+ b_. b_2 b_f01', ['numsci'], '3.00e-1'],
        ['b_. b_1 o_+ b_. b_2 b_f01', ['numfix'], '0.30'],
    ];
    for (const [names, indicators, shown] of cases) {
        for (const indicator of indicators) {
            await page.click('#' + indicator);
            // FIX asks the decimals first: the editor's 2 kept.
            if (await page.locator('#modal-content.active').count()) await page.click('#modal-content .b_close');
        }
        for (const name of names.split(' ')) await page.click(`div[name="${name}"]`);
        const s = await state(page);
        assert.equal(s.judged.at(-1), shown, names);
        await page.clock.runFor(3000);
    }
    // The root of the last operand: 2+8, the y-th root with 3, gives 4.
    for (const name of ['b_2', 'o_+', 'b_8', 'b_f22']) await page.click(`div[name="${name}"]`);
    await page.fill('#modal-content input', '3');
    await page.click('#modal-content .b_close');
    assert.equal((await state(page)).judged.at(-1), '4');
    await page.clock.runFor(3000);
    // Text set into the input line is never run: "alert(1)" gives "E" and no dialog.
    let dialogs = 0;
    page.on('dialog', (d) => { dialogs++; d.dismiss(); });
    await page.evaluate(() => { $('#inputbox').val('alert(1)'); });
    await page.click('div[name="b_f01"]');
    assert.equal((await state(page)).judged.at(-1), 'E');
    assert.equal(dialogs, 0);
    assertNoPageErrors(page);
});
