// The number puzzle played in headless Chromium with the mouse: the deal holds the four pieces
// of every operation; an operation rebuilt fades out, counts and adds its time; operands swap only
// where the operator allows; wrong checks cost points and keep the pieces chosen; the last
// operation ends the game with the success message. Every page: 10 points, 2 taken a wrong
// check, "Try again" for two seconds.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, runClockUntil } from '../harness.mjs';
import { SOLVE, NEWUSER, piecesOf, open, state, board, pieceId, byMouse, clickUnder, build, choose, solveAll }
    from './puznum_play.mjs';

test('solve: every piece dealt, sums rebuilt in any order of +, divisions only in theirs', async (t) => {
    const page = await open(t, 'solve');
    assert.deepEqual(await board(page), piecesOf(SOLVE));
    let s = await state(page);
    assert.equal(s.question, '? ? ? = ?');
    // 3 + 5 = 8: the operands of a sum may come in either order; 5 more seconds.
    const time = s.timeAct;
    await build(page, byMouse, ['3', '+', '5'], '8');
    s = await state(page);
    assert.deepEqual([s.successes, s.timeAct, s.question], [1, time + 5, '3 + 5 = 8']);
    await page.clock.runFor(1100);
    assert.equal((await state(page)).pieces, 12);
    await page.clock.runFor(600);
    assert.equal((await state(page)).question, '? ? ? = ?');

    // 4 : 12 = 3 is wrong; the four pieces stay chosen, nothing is taken while the message shows.
    await build(page, byMouse, ['4', ':', '12'], '3');
    s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.chosen, s.label], [['Error'], 1, -2, 4, 'Try again']);
    await clickUnder(page, await pieceId(page, 'Num', '7'));
    assert.equal((await state(page)).chosen, 4);
    await runClockUntil(page, () => !isShowMessage);
    // A piece that can take no role checks the same pieces again: one more wrong attempt.
    await choose(page, byMouse, 'Op', 'x');
    s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.chosen], [['Error', 'Error'], 2, -4, 4]);
    await runClockUntil(page, () => !isShowMessage);
    // Released and chosen again in the right order.
    await page.click(`#${await pieceId(page, 'Num', '4', true)}`);
    await page.click(`#${await pieceId(page, 'Num', '12', true)}`);
    assert.equal((await state(page)).question, '?  :  ?  = 3');
    await choose(page, byMouse, 'Num', '12');
    await choose(page, byMouse, 'Num', '4');
    assert.equal((await state(page)).successes, 2);
    await page.clock.runFor(1100);

    await build(page, byMouse, SOLVE[1]);
    await build(page, byMouse, SOLVE[3]);
    s = await state(page);
    // 10 for the puzzle, less 2 for each of the two wrong checks.
    assert.deepEqual([s.messages.at(-1), s.successes, s.score, s.label, s.question, s.typeGame],
                     ['Ok', 4, 6, 'Well done', '', 99]);
    await page.clock.runFor(1100);
    assert.equal((await state(page)).pieces, 0);
    assertNoPageErrors(page);
});

test('the board never deals an operation in its own order; each other order comes', async (t) => {
    const page = await open(t, 'restart');
    const orders = await page.evaluate(() => {
        const count = {};
        for (let k = 0; k < 1000; k++) {
            paintBoard();
            count[boardOrder.join(' ')] = (count[boardOrder.join(' ')] || 0) + 1;
        }
        return count;
    });
    // "5 + 3" deals its sign, operands and result: 24 orders of which 23 are not its own.
    assert.equal(orders['+ 5 3 R8'], undefined);
    assert.equal(Object.keys(orders).length, 23);
    for (const count of Object.values(orders)) assert.ok(count > 15, JSON.stringify(orders));
    assertNoPageErrors(page);
});

test('attempts: the second wrong check ends the game, and nothing is taken after it', async (t) => {
    const page = await open(t, 'attempts');
    await build(page, byMouse, ['5', '-', '3'], '8');
    assert.deepEqual((await state(page)).messages, ['Error']);
    await runClockUntil(page, () => !isShowMessage);
    await choose(page, byMouse, 'Op', 'x');
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.label], [['Error', 'Attempts'], 2, 'No attempts left']);
    await page.clock.runFor(5000);
    // Releasing a chosen piece or choosing a free one does nothing now.
    await clickUnder(page, await pieceId(page, 'Num', '5', true));
    await clickUnder(page, await pieceId(page, 'Num', '12'));
    s = await state(page);
    assert.deepEqual([s.chosen, s.successes, s.messages.length], [4, 0, 2]);
    assertNoPageErrors(page);
});

test('newuser: six operations with all four signs and negative operands, by mouse', async (t) => {
    const page = await open(t, 'newuser');
    assert.deepEqual(await board(page), piecesOf(NEWUSER));
    await solveAll(page, byMouse, NEWUSER);
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score], [['Ok'], 6, 10]);
    assertNoPageErrors(page);
});

test('time: the time-out starts the time again or ends the game, as chosen', async (t) => {
    const restart = await open(t, 'restart');
    await runClockUntil(restart, () => window.messages.includes('Time'), null, { step: 500 });
    await runClockUntil(restart, () => !isShowMessage, null, { step: 500 });
    let s = await state(restart);
    assert.ok(s.timeAct >= 4, `${s.timeAct}`);
    await build(restart, byMouse, ['5', '+', '3']);
    assert.deepEqual((await state(restart)).messages, ['Time', 'Ok']);

    const stop = await open(t, 'stop');
    await runClockUntil(stop, () => window.messages.includes('Time'), null, { step: 500 });
    await stop.clock.runFor(5000);
    await clickUnder(stop, await pieceId(stop, 'Num', '5'));
    s = await state(stop);
    assert.deepEqual([s.messages, s.chosen], [['Time'], 0]);
    assertNoPageErrors(restart);
    assertNoPageErrors(stop);
});
