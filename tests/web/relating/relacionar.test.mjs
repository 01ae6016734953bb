// The published relate activity played in headless Chromium, as a learner would: each left item
// is matched by stepping the right column to its partner, with the mouse or the keyboard alone;
// wrong couples cost attempts; the arrows do nothing at the ends; each item plays its own sound
// after a deleted row; and the time-out solution (the pages and helpers: relacionar_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds, openScormHost } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertNoPointerMoved } from '../wordgames/common.mjs';
import { pages, server, started, openRel, item, FOUR, textPairs, shown, state, messageGone,
         stepRightTo, click, key, playToTheEnd } from './relacionar_play.mjs';

test('four pairs of text, picture and sound are found one by one to the success message',
     async (t) => {
    const page = await openRel(t, 'four');
    // Pictures carry their alternative texts; a picture stands above the text beside it.
    assert.equal(await page.evaluate(() => cL.length), 4);
    const seen = new Set();
    for (let n = 4; n > 0; n--) {
        const { left } = await shown(page);
        assert.ok(FOUR.has(left) && !seen.has(left), left);
        seen.add(left);
        if (left === item('', 'cat.png')) {
            assert.equal(await page.getAttribute('#contenL img', 'alt'), "A red cat's picture");
        }
        if (left === item('Dog', 'cat.png')) {
            assert.equal(await page.evaluate(() => $('#contenL').children().first().find('img').length), 1);
        }
        await stepRightTo(page, FOUR.get(left), click);
        await page.click('#buttonOk');
        if (n > 1) {
            await page.waitForFunction((k) => order.length === k, n - 1);
            const now = await shown(page);
            assert.ok(!seen.has(now.left), 'a found pair leaves both columns');
        }
    }
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score, s.okButton, s.typeGame],
                     ['All found', 4, 40, 0, 99]);
    assertNoPageErrors(page);
});

test('the win screen shows the message over the game and draws no empty box', async (t) => {
    const page = await openRel(t, 'four', { clock: true });
    await playToTheEnd(page, FOUR);
    await page.clock.runFor(1500);
    assert.equal((await state(page)).label, 'All found');
    // Everything the activity area draws with a background or a border holds something.
    const drawnEmpty = await page.evaluate(() => [...document.querySelectorAll('#plexonAct *')]
        .filter((e) => {
            const box = e.getBoundingClientRect(); const style = getComputedStyle(e);
            const painted = style.backgroundColor !== 'rgba(0, 0, 0, 0)' || parseFloat(style.borderTopWidth) > 0;
            return box.width > 0 && box.height > 0 && style.visibility === 'visible' && painted
                && e.tagName !== 'CANVAS' && e.textContent.trim() === '' && !e.querySelector('img, canvas');
        }).map((e) => `${e.id || e.className} ${Math.round(e.getBoundingClientRect().width)}px`));
    assert.deepEqual(drawnEmpty, []);
    // Beside the message, where the item boxes stood, the page shows the activity area alone.
    const beside = await page.evaluate(() => {
        const left = document.getElementById('tableL').getBoundingClientRect();
        const right = document.getElementById('tableR').getBoundingClientRect();
        const y = left.top + left.height / 2;
        return [left.left + 5, right.right - 5].map((x) => {
            const hit = document.elementFromPoint(x, y);
            return hit.id || hit.className;
        });
    });
    assert.ok(beside.every((hit) => !['contenL', 'contenR'].includes(hit)), JSON.stringify(beside));
    assertNoPageErrors(page);
});

test('a wrong couple shows the error, then the attempts message; a lost game stays lost',
     async (t) => {
    const page = await openRel(t, 'four', { clock: true });
    const { left } = await shown(page);
    const wrong = [...FOUR.values()].find((right) => right !== FOUR.get(left));
    await stepRightTo(page, wrong, click);
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.left], ['Not a pair', 1, -1, 4]);
    assert.deepEqual(await shown(page), { left, right: wrong, remaining: 4 }, 'the couple stays');
    // While the message shows neither keys nor arrows act.
    const before = await state(page);
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    await page.dispatchEvent('#bDownRCanvas', 'click');
    s = await state(page);
    assert.deepEqual([s.attempts, s.indexR], [1, before.indexR]);
    await messageGone(page);
    // A modifier alone on the check button does nothing.
    await page.focus('#buttonOk');
    for (const modifier of ['Shift', 'Control', 'Alt']) await page.keyboard.press(modifier);
    assert.equal((await state(page)).attempts, 1);
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.typeGame], ['No attempts left', 2, 99]);
    // After the end the arrows are idle and even the right couple counts for nothing.
    await page.clock.runFor(2500);
    const index = (await state(page)).indexR;
    await page.dispatchEvent('#bDownRCanvas', 'click');
    await page.dispatchEvent('#bUpRCanvas', 'click');
    assert.equal((await state(page)).indexR, index);
    await page.evaluate(() => {
        const slot = parseInt(relWords(ansRL[parseInt(order[indexL], 10)]), 10);
        indexR = orderR.indexOf(String(slot));
        paintGame();
    });
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.successes, s.attempts, s.left], [0, 2, 4]);
    assertNoPageErrors(page);
});

test('the arrows are blank and idle at the ends of a column', async (t) => {
    const page = await openRel(t, 'pairs8');
    const blank = (id) => page.evaluate((canvasId) => {
        const canvas = document.getElementById(canvasId);
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        return data.every((v, i) => i % 4 !== 3 || v === 0);
    }, id);
    for (const [up, down, index] of [['#bUpLCanvas', '#bDownLCanvas', 'indexL'],
                                     ['#bUpRCanvas', '#bDownRCanvas', 'indexR']]) {
        await page.evaluate((name) => { window[name] = 0; paintGame(); }, index);
        assert.equal(await blank(up.slice(1)), true, `${up} blank at the top`);
        assert.equal(await blank(down.slice(1)), false);
        await page.click(up);
        await page.focus(up);
        await page.keyboard.press('Enter');
        assert.equal(await page.evaluate((name) => window[name], index), 0);
        await page.evaluate((name) => { window[name] = order.length - 1; paintGame(); }, index);
        assert.equal(await blank(down.slice(1)), true, `${down} blank at the bottom`);
        await page.click(down);
        assert.equal(await page.evaluate((name) => window[name], index), 7);
    }
    assertNoPageErrors(page);
});

test('each item plays its own sound, after a deleted row too', async (t) => {
    const page = await openRel(t, 'four');
    const sources = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('audio')]
        .filter((a) => /^au[ID]\d$/.test(a.id))
        .map((a) => [a.id, [...a.querySelectorAll('source')].map((s) => s.getAttribute('src').split('/').pop())])));
    assert.deepEqual(sources, { auI1: ['l1.mp3'], auD1: ['r1.ogg'], auI2: ['l3.mp3'], auD2: ['r3.mp3'] });
    // Each shown item, clicked, plays the element of its own pair.
    const SOUND = new Map([[item('Sun "bright"'), 'auI1'], [item('Sol ¿sí?'), 'auD1'],
                           [item('', 'cat.png'), 'auI2'], [item('Gato'), 'auD2']]);
    for (let k = 0; k < 4; k++) {
        const { left, right } = await shown(page);
        await page.evaluate(() => { window.played = []; });
        await page.click('#contenL');
        await page.click('#contenR');
        const played = await page.evaluate(() => window.played);
        assert.deepEqual(played, [SOUND.get(left), SOUND.get(right)].filter(Boolean), `${left} ${right}`);
        await page.click(await page.evaluate(() => indexR < order.length - 1) ? '#bDownRCanvas' : '#bUpRCanvas');
    }
    assertNoPageErrors(page);
});


test('played with the keyboard alone and no pointer movement', async (t) => {
    const page = await openRel(t, 'fourkeys', { noPointer: true });
    await playToTheEnd(page, FOUR, key, async (f) => { await f.focus('#buttonOk'); await f.keyboard.press('Space'); });
    assert.equal((await state(page)).label, 'All found');
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('at time-out the solution shows the partner of the left item', async (t) => {
    const page = await openRel(t, 'time2', { clock: true });
    await page.clock.runFor(11000);
    assert.equal((await state(page)).label, 'Out of time');
    await page.clock.runFor(3000);
    const { left, right } = await shown(page);
    assert.equal(textPairs(3).get(left), right);
    assertNoPageErrors(page);
});
