// The published clock pages played in headless Chromium as a learner would: the analogue clock
// set by its buttons and its keys with the "Next" message between the items, the digital clock
// with AM - PM, both clocks checked together, the attempts limit, and a run by keyboard alone.
// The pages come from tests/activities/measurement/reloxos/reloxos_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { assertNoPointerMoved } from '../common.mjs';
import { openClock, state, geometry, clickButton, pressOn, setClock, check, pixel, colours,
         assertColour, drawnOn, drawnCount } from './reloxos_clock.mjs';

const pages = path.join(webPagesDir, 'reloxos');
const server = await serveFolder(pages);

test('analogue: 39 clicks reach 3:15, the hands point there, "Next", then 8:30 ends with "Ok"',
     async (t) => {
    const page = await openClock(t, server, 'analogue');
    let s = await state(page);
    assert.deepEqual([s.text, s.posM, s.posH, s.okButton], ['A quarter past three', 0, 0, true]);
    await clickButton(page, 'analogue', 'right', 39);
    s = await state(page);
    assert.deepEqual([s.posM, s.posH], [15, 39]);

    // The minute hand along 15 * pi / 30, the hour hand along 39 * pi / 72, in their colours:
    // the minute hand takes the colour chosen under "H", as the page has always done.
    const g = await geometry(page);
    const c = await colours(page);
    assert.deepEqual([c.minute, c.hour], [[0, 128, 0], [255, 0, 0]]);
    const along = (length, angle) => [g.cx + length * Math.sin(angle), g.cy - length * Math.cos(angle)];
    assertColour(await pixel(page, 'plexonRel', ...along(60, 15 * Math.PI / 30)), c.minute, 'minute hand');
    assertColour(await pixel(page, 'plexonRel', ...along(50, 39 * Math.PI / 72)), c.hour, 'hour hand');
    assert.equal((await pixel(page, 'plexonRel', ...along(60, 0)))[3], 0, 'no hand at 12');

    await check(page);
    s = await state(page);
    assert.deepEqual([s.successes, s.score, s.message, s.typeGame, s.label, s.text],
                     [1, 1, true, 99, 'Next clock', 'Half past eight']);
    // While "Next" shows, neither the buttons nor the keys nor OK act.
    await clickButton(page, 'analogue', 'right', 2);
    await pressOn(page, 'analogue', 'ArrowUp', 2);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.posM, s.posH, s.successes, s.attempts], [15, 39, 1, 0]);
    await page.clock.runFor(2500);
    s = await state(page);
    assert.deepEqual([s.message, s.typeGame], [false, 0]);

    // From 3:15 to 8:30 by arrow-up presses, then the end.
    await pressOn(page, 'analogue', 'ArrowUp', 63);
    s = await state(page);
    assert.deepEqual([s.posM, s.posH], [30, 102]);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score, s.attempts, s.okButton], ['Well done', 2, 2, 0, false]);
    // After the end nothing steps any more.
    await page.clock.runFor(2500);
    await pressOn(page, 'analogue', 'ArrowDown', 3);
    await clickButton(page, 'analogue', 'left');
    assert.deepEqual([(await state(page)).posM, (await state(page)).typeGame], [30, 99]);
    assertNoPageErrors(page);
});

test('analogue: a back step from the start gives 55 minutes and hour step 143; wrong counts',
     async (t) => {
    const page = await openClock(t, server, 'analogue');
    await clickButton(page, 'analogue', 'left');
    let s = await state(page);
    assert.deepEqual([s.posM, s.posH], [55, 143]);
    // 3:15 by the hour but 3:20 on the minute hand is wrong; the clock keeps its setting.
    await setClock(page, 'analogue', 3, 20);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.posM], ['Not yet', 1, -1, 20]);
    await page.clock.runFor(2500);
    // The second wrong check passes the one error allowed: "Attempts", and then nothing acts.
    await check(page);
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.typeGame], ['No attempts left', 2, -2, 99]);
    await page.clock.runFor(5000);
    await clickButton(page, 'analogue', 'right', 3);
    await pressOn(page, 'analogue', 'ArrowUp', 3);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.posM, s.attempts, s.successes, s.typeGame], [20, 2, 0, 99]);
    assertNoPageErrors(page);
});

test('digital with AM - PM: 13:05 is hour 13, 01:05 is wrong, 12:30 PM is right for 12:30',
     async (t) => {
    const page = await openClock(t, server, 'digital');
    const display = async () => {
        const texts = (await drawnOn(page, 'plexonDigBack')).map((d) => d[1]);
        return texts.slice(-2);
    };
    // Hours 0 and 12 read 12 on a clock of twelve hours.
    assert.deepEqual(await display(), ['12:00', 'AM']);
    await pressOn(page, 'digital', 'ArrowDown');
    let s = await state(page);
    assert.deepEqual([s.posHD, s.posMD], [23, 55]);
    assert.deepEqual(await display(), ['11:55', 'PM']);

    await setClock(page, 'digital', 1, 5);
    assert.deepEqual(await display(), ['1:05', 'AM']);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score], ['Not yet', 1, -1]);
    await page.clock.runFor(2500);

    await setClock(page, 'digital', 13, 5);
    assert.deepEqual(await display(), ['1:05', 'PM']);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.successes, s.label, s.text], [1, 'Next clock', 'Half past twelve']);
    await page.clock.runFor(2500);

    await setClock(page, 'digital', 12, 30);
    assert.deepEqual(await display(), ['12:30', 'PM']);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts, s.score], ['Well done', 2, 1, 1]);
    assertNoPageErrors(page);
});

test('both clocks: a right analogue and a wrong digital clock is one attempt; both right pass',
     async (t) => {
    const page = await openClock(t, server, 'both');
    const g = await geometry(page);
    const boxes = await page.evaluate(() => ['plexonRel', 'plexonDig', 'plexonAct'].map(
        (id) => document.getElementById(id).getBoundingClientRect().left));
    // The digital clock stands beside the analogue one, in an area wide enough for both.
    assert.equal(boxes[1] - boxes[0], g.W);
    assert.equal(await page.evaluate(() => $('#plexonAct').css('width')), `${2 * g.W + 10}px`);
    await setClock(page, 'analogue', 6, 45);
    await setClock(page, 'digital', 6, 40);
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.successes], ['Not yet', 1, 0]);
    await page.clock.runFor(2500);
    await setClock(page, 'digital', 6, 45);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.successes, s.score], ['Well done', 1, 1, 0]);
    assertNoPageErrors(page);
});

test('keyboard alone, no pointer: both clocks set with their keys and checked from OK',
     async (t) => {
    const page = await openClock(t, server, 'newboth', { noPointer: true });
    const times = [[7, 0], [9, 20], [12, 0], [17, 45], [23, 5], [2, 30]];
    for (const [hour, minute] of times) {
        await setClock(page, 'analogue', hour, minute);
        await setClock(page, 'digital', hour, minute);
        await check(page);
        await page.clock.runFor(2500);
    }
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts], ['Well done', 6, 0]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});
