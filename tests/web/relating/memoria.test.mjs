// The published memory game played in headless Chromium as a learner would, its pairs taken
// from what the author entered (memoria_play.mjs), not from the page's own lists: found pairs
// stay face up and earn the time bonus, the last one the success message and the points; a
// wrong pair turns back card by card on the author's delay; the same card twice is a wrong turn;
// no card turns while two wait, while a message shows or after the end; card sounds play as the
// cards turn; the keyboard alone plays the whole game; the solution at time-out; the start
// button. Timers run on the fake clock.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage, assertNoPointerMoved } from '../common.mjs';
import { EIGHT, textPairs, ready, cells, pairCells, state, look, click, turnPair }
    from './memoria_play.mjs';

const pages = path.join(webPagesDir, 'memoria');
const server = await serveFolder(pages);
const open = (t, name, options = {}) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), ready, { clock: true, ...options });
const b64 = (n) => Buffer.from(String(n)).toString('base64');

test('eight authored pairs are found one by one: they stay up, earn the bonus, then the points',
     async (t) => {
    const page = await open(t, 'eight');
    await page.clock.runFor(2500); // the board fades in
    const pairs = await pairCells(page, EIGHT);
    // Pictures fill the card box and carry their alternative texts, read once the card is up:
    // face down, the board tells a screen reader nothing of any face. The sound-only card is blank.
    const [, soundOnly] = pairs[1];
    const board = page.locator('#plexonAct');
    const faceDown = await board.ariaSnapshot();
    for (const face of ['A blue dog', 'A red cat', ...EIGHT.flat().map((f) => f.split('|')[0]).filter((text) => text.length > 3)]) {
        assert.ok(!faceDown.includes(face), `${face} is told face down: ${faceDown}`);
    }
    assert.equal((await page.textContent(`#${soundOnly} p`)).trim(), '');
    let before = await state(page);
    for (const [k, pair] of pairs.entries()) {
        await page.evaluate(() => { window.played = []; });
        await turnPair(page, page, pair);
        const now = await state(page);
        assert.equal(now.successes, k + 1);
        assert.ok(now.timeAct >= before.timeAct + 5 - 2, `the bonus after pair ${k + 1}`);
        before = now;
        for (const id of pair) {
            assert.deepEqual(await look(page, id), { cover: 0, hidden: true, text: 1 }, `${id} stays up`);
        }
        if (k < 2) {
            assert.match(await board.ariaSnapshot(), k === 0 ? /A red cat/ : /A blue dog/, `pair ${k + 1} read face up`);
        }
        // Each card plays its own sound as it turns, found by an id that ends in "=".
        const played = await page.evaluate(() => window.played);
        const expected = { 0: [`au${b64(10)}`], 1: [`au${b64(21)}`], 6: [`au${b64(26)}`] }[k] || [];
        assert.deepEqual(played, expected, `sounds of pair ${k + 1}`);
    }
    const end = await state(page);
    assert.deepEqual([end.label, end.successes, end.score, end.attempts, end.typeGame],
                     ['All pairs found', 8, 10, 0, 99]);
    assertNoPageErrors(page);
});

test('every layout of two pairs is dealt about as often, but the author\'s with partners side by side',
     async (t) => {
    const page = await open(t, 'quick');
    const { layouts, own } = await page.evaluate(() => {
        const count = {};
        for (let k = 0; k < 460; k++) { randomSort(); count[boardGame.flat().join()] = (count[boardGame.flat().join()] || 0) + 1; }
        return { layouts: count, own: [itp[0], pos[0], itp[1], pos[1]].join() };
    });
    assert.equal(layouts[own], undefined);
    // Four cards: 23 other layouts, about 20 deals each.
    assert.equal(Object.keys(layouts).length, 23);
    for (const count of Object.values(layouts)) assert.ok(count > 5 && count < 45, JSON.stringify(layouts));
    assertNoPageErrors(page);
});

test('a wrong pair turns back: the first card after R - 1 seconds, the second after R',
     async (t) => {
    const page = await open(t, 'wrong');
    await page.clock.runFor(3500);
    const [[a1, b1], [a2, b2], [a3]] = await pairCells(page, textPairs(3));
    await click(page, a1);
    await click(page, b2);
    // A third card while two wait for the judgement does not turn.
    await click(page, a3);
    await page.clock.runFor(1000);
    assert.equal((await look(page, a3)).text, 0, 'the third card stayed down');
    assert.equal((await state(page)).attempts, 1);
    await page.clock.runFor(1000);
    assert.ok((await look(page, a1)).cover < 1 && (await look(page, b2)).cover < 1, 'both on their way');
    await page.clock.runFor(1150);
    assert.equal((await look(page, a1)).cover, 1, 'the first card is down after 2 s');
    assert.ok((await look(page, b2)).cover < 1, 'the second is not yet');
    await page.clock.runFor(900);
    assert.deepEqual(await look(page, b2), { cover: 1, hidden: false, text: 0 });
    // A card turned while a wrong pair turns back starts a new turn.
    await click(page, a2);
    await click(page, b2);
    await page.clock.runFor(1100);
    await click(page, a3);
    await page.clock.runFor(1100);
    assert.equal((await look(page, a3)).text, 1, 'turned during the turn-back');
    await click(page, b1);
    await page.clock.runFor(1100);
    assert.deepEqual([(await state(page)).successes, (await state(page)).attempts], [1, 2]);
    assertNoPageErrors(page);
});

test('with a delay of one second the first card of a wrong pair turns back at once', async (t) => {
    const page = await open(t, 'quick');
    await page.clock.runFor(1500);
    const [[a1], [, b2]] = await pairCells(page, textPairs(2));
    await click(page, a1);
    await click(page, b2);
    await page.clock.runFor(1020);
    assert.equal((await look(page, a1)).cover, 1);
    assert.ok((await look(page, b2)).cover < 1);
    await page.clock.runFor(1000);
    assert.equal((await look(page, b2)).cover, 1);
    assertNoPageErrors(page);
});

test('the same card twice is a wrong turn, and the second past the limit ends the game for good',
     async (t) => {
    const page = await open(t, 'limit');
    await page.clock.runFor(2500);
    const [[a, b]] = await pairCells(page, textPairs(1));
    await click(page, a);
    await click(page, a);
    await page.clock.runFor(1100);
    let s = await state(page);
    assert.deepEqual([s.attempts, s.label, s.typeGame], [1, '', 0]);
    await page.clock.runFor(2000);
    await click(page, b);
    await click(page, b);
    await page.clock.runFor(1100);
    s = await state(page);
    assert.deepEqual([s.attempts, s.label, s.typeGame], [2, 'No turns left', 99]);
    // Neither the message nor its end lets a card turn: the right pair now counts for nothing.
    for (const wait of [0, 5000]) {
        await page.clock.runFor(wait);
        await page.dispatchEvent(`#${a}_img`, 'click');
        await page.focus(`#${b}_img`);
        await page.keyboard.press('Enter');
        await page.clock.runFor(1100);
        s = await state(page);
        assert.deepEqual([s.successes, s.attempts, s.typeGame], [0, 2, 99]);
        assert.equal((await look(page, a)).text, 0);
    }
    assertNoPageErrors(page);
});

test('played with the keyboard alone: Tab, Left and Right move, Enter turns, modifiers do not',
     async (t) => {
    const page = await open(t, 'eight', { noPointer: true });
    await page.clock.runFor(2500);
    const pairs = await pairCells(page, EIGHT);
    await page.keyboard.press('Tab');
    const focused = () => page.evaluate(() => document.activeElement.id.replace('_img', ''));
    const order = (await cells(page)).map((c) => c.id);
    assert.equal(await focused(), order[0]);
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), order[1]);
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(), order[0]);
    // Shift+Tab, Shift, Control and Alt alone, or a key held with Control, turn nothing.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Shift+Tab');
    for (const key of ['Shift', 'Control', 'Alt', 'Control+Enter']) await page.keyboard.press(key);
    await page.clock.runFor(1100);
    assert.deepEqual(await page.evaluate(() => [open1R, attempts]), ['', 0]);
    // Steps with the arrows to a card and turns it with Enter.
    const turn = async (frame, id) => {
        const visible = await frame.evaluate(() => $('.imaCell_img:visible').get().map((c) => c.id.replace('_img', '')));
        let at = visible.indexOf(await focused());
        if (at < 0) { await frame.focus(`#${visible[0]}_img`); at = 0; }
        const to = visible.indexOf(id);
        for (; at < to; at++) await frame.keyboard.press('ArrowRight');
        for (; at > to; at--) await frame.keyboard.press('ArrowLeft');
        assert.equal(await focused(), id);
        await frame.keyboard.press('Enter');
    };
    for (const pair of pairs) await turnPair(page, page, pair, turn);
    assert.deepEqual([(await state(page)).label, (await state(page)).successes], ['All pairs found', 8]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('at time-out the solution turns every card face up', async (t) => {
    const page = await open(t, 'time2');
    await page.clock.runFor(3000);
    const [[a1, b1], [a2]] = await pairCells(page, textPairs(3));
    await turnPair(page, page, [a1, b1]);
    await click(page, a2);
    // Ten seconds and the five the found pair earned.
    await page.clock.runFor(12000);
    assert.equal((await state(page)).label, 'Out of time');
    await page.clock.runFor(3500);
    for (const { id } of await cells(page)) {
        const { hidden, text } = await look(page, id);
        assert.deepEqual({ hidden, text }, { hidden: true, text: 1 }, id);
    }
    assertNoPageErrors(page);
});

test('behind the start button the clock stands and no card turns until it is pressed',
     async (t) => {
    const page = await open(t, 'start');
    await page.clock.runFor(5000);
    const [[a1, b1]] = await pairCells(page, textPairs(3));
    const time = (await state(page)).timeAct;
    await page.focus(`#${a1}_img`);
    await page.keyboard.press('ArrowRight');
    await page.clock.runFor(3000);
    assert.equal((await state(page)).timeAct, time);
    assert.equal(await page.evaluate(() => open1R), '');
    await page.click('#plexonActCanvas');
    await page.clock.runFor(3000);
    assert.ok((await state(page)).timeAct < time);
    await turnPair(page, page, [a1, b1]);
    assert.equal((await state(page)).successes, 1);
    assertNoPageErrors(page);
});
