// The published join activity played in headless Chromium, as a learner would: joins are drawn
// by picking items of neighbouring columns with the mouse, the keyboard or a long touch, and
// removed again; the check passes only for exactly the author's joins; the lines are drawn where
// the items are (the columns: unir_columns.test.mjs; the packages: unir_packages.test.mjs; the
// pages and helpers: unir_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { assertNoPointerMoved } from '../wordgames/common.mjs';
import { openUnir, ANIMALS, idOf, state, messageGone, clickJoin, keyJoin } from './unir_play.mjs';

test('the author joins drawn by clicks in both directions pass; the line ends lie at the items',
     async (t) => {
    const page = await openUnir(t, 'join');
    await clickJoin(page, 'Cat', 'Miau');
    await clickJoin(page, 'Meow', 'Miau');
    await clickJoin(page, 'Guau', 'Dog');
    await clickJoin(page, 'Woof', 'Guau');
    // Both ends of every line in the selection colour, textSize + 5 below the items' tops.
    const ends = await page.evaluate(() => {
        const canvas = document.getElementById('joinCanvasDo');
        const at = canvas.getBoundingClientRect();
        const ctx = canvas.getContext('2d');
        const probe = document.createElement('canvas').getContext('2d');
        probe.fillStyle = colorSele; probe.fillRect(0, 0, 1, 1);
        const sele = Array.from(probe.getImageData(0, 0, 1, 1).data.slice(0, 3));
        const pixel = (x, y) => Array.from(ctx.getImageData(Math.round(x), Math.round(y), 1, 1).data.slice(0, 3));
        const out = [];
        for (let i = 0; i < join1.length; i++) {
            const a = document.getElementById(join1[i]).getBoundingClientRect();
            const b = document.getElementById(join2[i]).getBoundingClientRect();
            const [l, r] = a.left < b.left ? [a, b] : [b, a];
            out.push([pixel(l.right - at.left + 10, l.top - at.top + 25), pixel(r.left - at.left - 5, r.top - at.top + 25)]);
        }
        return { out, sele };
    });
    for (const [start, end] of ends.out) assert.deepEqual([start, end], [ends.sele, ends.sele]);
    await page.click('#buttonOk');
    const s = await state(page);
    assert.deepEqual([s.label, s.score, s.successes, s.okButton, s.typeGame], ['All joined', 10, 5, 0, 99]);
    // After the end nothing joins any more.
    await page.dispatchEvent(`#${await idOf(page, 'Cat')}`, 'click');
    assert.equal((await state(page)).sel1, '');
    assertNoPageErrors(page);
});

test('an extra join fails without successes; double click, Escape and a long touch remove joins',
     async (t) => {
    const page = await openUnir(t, 'join', { clock: true });
    for (const [a, b] of ANIMALS) await clickJoin(page, a, b);
    await clickJoin(page, 'Dog', 'Miau');
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.successes], ['Not yet', 1, -1, 0]);
    // While the message shows no pick counts.
    await page.dispatchEvent(`#${await idOf(page, 'Cat')}`, 'click');
    assert.equal((await state(page)).sel1, '');
    await messageGone(page);
    // Twice the same join, then a double click on one end removes both copies and its other joins.
    await clickJoin(page, 'Cat', 'Miau');
    assert.equal((await state(page)).joins, 6);
    await page.dblclick(`#${await idOf(page, 'Miau')}`);
    assert.equal((await state(page)).joins, 2, 'Cat - Miau twice and Miau - Meow are gone');
    await page.focus(`#${await idOf(page, 'Dog')}`);
    await page.keyboard.press('Escape');
    assert.equal((await state(page)).joins, 1);
    const woof = await idOf(page, 'Woof');
    await page.dispatchEvent(`#${woof}`, 'touchstart');
    await page.clock.runFor(900);
    assert.equal((await state(page)).joins, 0, 'a long touch removed Guau - Woof');
    // Same column and A to C cancel the pick.
    for (const [a, b] of [['Cat', 'Dog'], ['Cat', 'Meow'], ['Cat', 'Cat']]) {
        await clickJoin(page, a, b);
        s = await state(page);
        assert.deepEqual([s.joins, s.sel1], [0, ''], `${a} then ${b}`);
    }
    assertNoPageErrors(page);
});

test('played with the keyboard alone and no pointer movement', async (t) => {
    const page = await openUnir(t, 'joinkeys', { noPointer: true });
    // A modifier alone picks nothing.
    await page.focus(`#${await idOf(page, 'Cat')}`);
    for (const key of ['Shift', 'Control', 'Alt']) await page.keyboard.press(key);
    assert.equal((await state(page)).sel1, '');
    await keyJoin(page, 'Cat', 'Miau');
    await keyJoin(page, 'Dog', 'Miau');
    await page.focus(`#${await idOf(page, 'Dog')}`);
    await page.keyboard.press('Escape');
    await keyJoin(page, 'Meow', 'Miau');
    await keyJoin(page, 'Dog', 'Guau');
    await keyJoin(page, 'Guau', 'Woof');
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).label, 'All joined');
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('the scoreboard shows its starting values from the first moment; the time loses no second',
     async (t) => {
    const board = (frame) => frame.evaluate(() => {
        const canvas = document.getElementById('plexonTabCanvas');
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        return { text: $('#plexonTabText').text(), timeAct, timeIni,
                 drawn: pixels.some((v, k) => k % 4 === 3 && v > 0) };
    });
    const page = await openUnir(t, 'join', { clock: true });
    const shown = await board(page);
    assert.deepEqual([shown.text, shown.drawn], ['Successes: 0/5, Attempts: 0/2, Points: 0/10', true]);
    const timed = await openUnir(t, 'time2', { clock: true });
    const start = await board(timed);
    assert.deepEqual([start.text.split(',')[0], start.drawn], [`Time: ${start.timeAct}`, true]);
    await timed.clock.runFor(1000);
    assert.equal((await board(timed)).timeAct, start.timeAct - 1);
    assert.ok(start.timeAct >= start.timeIni - 1, `${start.timeAct} of ${start.timeIni}`);
    assertNoPageErrors(page);
    assertNoPageErrors(timed);
});
