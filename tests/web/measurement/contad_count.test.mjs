// Counting the money and free counting in headless Chromium: the laid-out pieces make the
// item's amount, typed answers in one total, units and hundredths, or both, the separator's
// filter, and the running total of free counting with its carry.
// The pages come from tests/activities/measurement/contad/contad_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openMoney, state, dragToDrop, enterOn, check, typeAnswer } from './contad_money.mjs';

const pages = path.join(webPagesDir, 'contad');
const server = await serveFolder(pages);

const laidOut = (page) => page.evaluate(() => $('#drop img').map(function () {
    return [[this.getAttribute('src').split('/').pop(), this.getAttribute('alt')]];
}).get());

test('one total: the pieces make 12,50; "12,5" is right, then "12,05" for 12,05; empty is wrong',
     async (t) => {
    const page = await openMoney(t, server, 'count0');
    assert.deepEqual(await laidOut(page),
                     [['B10.gif', '10€'], ['200.gif', '2€'], ['050.gif', '0.50€']]);
    assert.equal(await page.getAttribute('#inTotalEuros', 'placeholder'), '0,0');
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score], ['Not yet', 1, -1]);
    await page.clock.runFor(2500);
    await typeAnswer(page, 'inTotalEuros', '12,5');
    await check(page);
    s = await state(page);
    assert.deepEqual([s.successes, s.target], [1, 12050]);
    assert.deepEqual(await laidOut(page),
                     [['B10.gif', '10€'], ['200.gif', '2€'], ['005.gif', '0.05€']]);
    // A letter typed in is filtered out.
    await typeAnswer(page, 'inTotalEuros', '12a,05');
    assert.equal(await page.inputValue('#inTotalEuros'), '12,05');
    await check(page);
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts, s.okButton], ['Well done', 2, 1, false]);
    assertNoPageErrors(page);
});

test('units and hundredths apart, and both: each box is read', async (t) => {
    let page = await openMoney(t, server, 'count1');
    assert.equal(await page.locator('#score').count(), 0);
    await typeAnswer(page, 'inEuros', '12');
    await typeAnswer(page, 'inCent', '50');
    await check(page);
    assert.equal((await state(page)).successes, 1);
    await typeAnswer(page, 'inEuros', '12');
    await typeAnswer(page, 'inCent', '50');
    await check(page);
    assert.deepEqual([(await state(page)).successes, (await state(page)).label], [1, 'Not yet']);
    assertNoPageErrors(page);

    page = await openMoney(t, server, 'count2');
    // The total alone is not enough with both displays.
    await typeAnswer(page, 'inTotalEuros', '12,50');
    await check(page);
    assert.deepEqual([(await state(page)).successes, (await state(page)).attempts], [0, 1]);
    await page.clock.runFor(2500);
    await typeAnswer(page, 'inEuros', '12');
    await typeAnswer(page, 'inCent', '50');
    await check(page);
    assert.equal((await state(page)).successes, 1);
    assertNoPageErrors(page);
});

test('with "." as separator a typed comma is filtered out', async (t) => {
    const page = await openMoney(t, server, 'countdot');
    assert.equal(await page.getAttribute('#inTotalEuros', 'placeholder'), '0.0');
    await typeAnswer(page, 'inTotalEuros', '12,5');
    assert.equal(await page.inputValue('#inTotalEuros'), '125');
    await typeAnswer(page, 'inTotalEuros', '12.5');
    await check(page);
    assert.equal((await state(page)).successes, 1);
    assertNoPageErrors(page);
});

test('free counting: ten 10 c pieces show 1,00, the hundredths named in the interface '
     + 'language; no OK panel; Enter moves pieces too', async (t) => {
    const page = await openMoney(t, server, 'free');
    assert.equal(await page.evaluate(() => $('#plexonTab').css('visibility')), 'hidden');
    let s = await state(page);
    assert.deepEqual([s.score1, s.scoreC, s.scoreU, s.tray], ['0,00 €', '0 Hundredths', '0 €', 10]);
    for (let i = 0; i < 9; i++) await dragToDrop(page, '010.gif');
    s = await state(page);
    assert.deepEqual([s.score1, s.scoreC, s.scoreU], ['0,90 €', '90 Hundredths', '0 €']);
    await enterOn(page, '010.gif');
    s = await state(page);
    assert.deepEqual([s.score1, s.scoreC, s.scoreU, s.totEuros, s.totCent],
                     ['1,00 €', '0 Hundredths', '1 €', 1000, 0]);
    assert.deepEqual([s.successes, s.attempts], [0, 0]);
    assertNoPageErrors(page);
});
