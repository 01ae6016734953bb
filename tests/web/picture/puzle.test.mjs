// The published picture puzzles played in headless Chromium as a learner would: swapped back by
// mouse drags and by keyboard alone, checked after every move or with the OK button, a 4 x 2
// board, the whole picture on a double click, the time-outs on the fake clock, the SCORM package
// reporting to its platform, and a new user's two puzzles (the sliding board and Moodle are in
// puzle_sliding.test.mjs). The pages come from tests/activities/picture/puzle/puzle_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage, assertNoPointerMoved, scormRun } from '../wordgames/common.mjs';
import { started, state, board, cellOf, piece, solveByDrags, solveByKeys, layOut, slidesToSolve }
    from './puzle_board.mjs';

const pages = path.join(webPagesDir, 'puzle');
const server = await serveFolder(pages);
const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

test('swap by mouse: "Ok" comes with the final drop and not before, with no attempt counted',
     async (t) => {
    const page = await open(t, 'swap', { clock: true });
    const labels = [];
    await solveByDrags(page, async () => {
        const { shown, solution } = await board(page);
        const s = await state(page);
        labels.push(s.label);
        if (shown.join() !== solution.join()) assert.equal(s.label, 'A grid of coloured squares');
    });
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts, s.score, s.typeGame],
                     ['Well done', 9, 0, 10, 99]);
    assert.ok(labels.length > 0);
    // After the end nothing moves any more.
    const before = await board(page);
    await page.focus(piece('21'));
    await page.keyboard.press('x');
    await page.focus(piece('33'));
    await page.keyboard.press('x');
    assert.deepEqual(await board(page), before);
    assertNoPageErrors(page);
});

test('swap by keyboard alone, without a pointer: pick, swap, and the focus back on the first piece',
     async (t) => {
    const page = await open(t, 'swap', { clock: true, noPointer: true });
    await layOut(page, [1, 0, 2, 3, 4, 5, 6, 8, 7]);
    // A modifier alone or with a letter picks nothing.
    await page.focus(piece('21'));
    await page.keyboard.press('Shift');
    await page.keyboard.press('Control+x');
    assert.equal(await page.evaluate(() => keyPick), -1);
    await solveByKeys(page);
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts], ['Well done', 9, 0]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('the focused piece marks its cell; a pressed piece stands over the others until released',
     async (t) => {
    const page = await open(t, 'swap', { clock: true });
    const cell = (code) => page.evaluate((c) => {
        const style = getComputedStyle(document.getElementById(`ima${c}`));
        return [style.borderTopStyle, style.borderTopWidth];
    }, code);
    await page.focus(piece('21'));
    assert.deepEqual(await cell('21'), ['solid', '2px']);
    await page.focus(piece('22'));
    assert.deepEqual([await cell('21'), await cell('22')], [['dotted', '1px'], ['solid', '2px']]);
    const raised = (code) => page.evaluate((selector) => {
        const style = getComputedStyle(document.querySelector(selector));
        return [style.position, Number(style.zIndex)];
    }, piece(code));
    assert.deepEqual(await raised('11'), ['relative', 0]);
    const box = await page.locator(piece('11')).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    const [place, front] = await raised('11');
    assert.equal(place, 'relative');
    assert.ok(front > 0, `z-index ${front}`);
    await page.mouse.up();
    assert.deepEqual(await raised('11'), ['relative', 0]);
    assertNoPageErrors(page);
});

test('the OK button: a wrong check is an error, keys during the message do nothing, the limit ends',
     async (t) => {
    const page = await open(t, 'check', { clock: true });
    await layOut(page, [1, 0, 2, 3, 4, 5, 6, 7, 8]);
    await page.press('#buttonOk', 'Enter');
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.message], ['Not yet', 1, -1, true]);
    // While the message shows neither OK nor a piece acts.
    const shown = await board(page);
    await page.press('#buttonOk', 'Enter');
    await page.focus(piece('11'));
    await page.keyboard.press('x');
    await page.focus(piece('21'));
    await page.keyboard.press('x');
    assert.equal((await state(page)).attempts, 1);
    assert.deepEqual(await board(page), shown);
    await page.clock.runFor(3000);
    s = await state(page);
    assert.deepEqual([s.message, s.typeGame], [false, 1]);
    await page.press('#buttonOk', 'Shift');
    assert.equal((await state(page)).attempts, 1);
    await page.press('#buttonOk', 'Enter');
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.typeGame], ['No attempts left', 2, -2, 99]);
    // Lost for good: the solution laid out afterwards is no win.
    await page.clock.runFor(3000);
    await layOut(page, [0, 1, 2, 3, 4, 5, 6, 7, 8]);
    await page.press('#buttonOk', 'Enter');
    s = await state(page);
    assert.deepEqual([s.successes, s.label], [8 - 1, 'No attempts left']);
    assertNoPageErrors(page);
});

test('the OK button on the solved picture: "Ok", the points, and the button gone', async (t) => {
    const page = await open(t, 'check', { clock: true });
    await solveByKeys(page);
    assert.equal((await state(page)).label, 'A grid of coloured squares', 'no check before OK');
    await page.dispatchEvent('#buttonOk', 'mousedown');
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score, s.okButton], ['Well done', 9, 10, 0]);
    assertNoPageErrors(page);
});

test('two pieces always start swapped, however often they are dealt', async (t) => {
    const page = await open(t, 'two');
    const { shown, solution } = await board(page);
    assert.deepEqual(shown, [...solution].reverse());
    const solved = await page.evaluate((pieces) => {
        let times = 0;
        for (let k = 0; k < 50; k++) {
            swapSort();
            if ([0, 1].every((j) => pieceImage(codeOf(j, 0)).getAttribute('src') === pieces[j])) times++;
        }
        return times;
    }, solution);
    assert.equal(solved, 0);
    assertNoPageErrors(page);
});

test('a 4 x 2 board: row i, column j of the solution is cell ima<j+1><i+1>', async (t) => {
    const page = await open(t, 'wide', { clock: true });
    const { columns, rows } = await board(page);
    assert.deepEqual([columns, rows], [4, 2]);
    // The pieces in document order (column by column) given in row order: wrong.
    const transposed = [0, 2, 4, 6, 1, 3, 5, 7];
    await layOut(page, transposed);
    await page.evaluate(() => isCorrect());
    assert.notEqual((await state(page)).label, 'Well done');
    await layOut(page, [0, 1, 2, 3, 4, 5, 6, 7]);
    await page.evaluate(() => isCorrect());
    assert.equal((await state(page)).label, 'Well done');
    assertNoPageErrors(page);
});

test('a double click, or Escape on a piece, shows the whole picture for three seconds', async (t) => {
    const page = await open(t, 'swap', { clock: true });
    const shownWhole = () => page.evaluate(() => $('#plexonActCanvas').css('visibility') === 'visible');
    await page.dblclick(piece('22'));
    assert.equal(await shownWhole(), true);
    await page.clock.runFor(2900);
    assert.equal(await shownWhole(), true);
    await page.clock.runFor(200);
    assert.equal(await shownWhole(), false);
    await page.focus(piece('13'));
    await page.keyboard.press('Escape');
    assert.equal(await shownWhole(), true);
    assert.equal(await page.evaluate(() => keyPick), -1, 'Escape picks no piece');
    await page.clock.runFor(3100);
    assert.equal(await shownWhole(), false);
    assertNoPageErrors(page);
});

test('time-out: 1 starts one countdown again, 2 lays out the solution and nothing wins after it',
     async (t) => {
    let page = await open(t, 'time1', { clock: true });
    await layOut(page, [1, 0, 2, 3, 4, 5, 6, 7, 8]);
    await page.clock.runFor(11000);
    assert.equal((await state(page)).label, 'Out of time');
    await page.clock.runFor(3000);
    const restarted = await page.evaluate(() => timeAct);
    await page.clock.runFor(5000);
    assert.equal(await page.evaluate(() => timeAct), restarted - 5);
    assert.equal((await state(page)).typeGame, 1);

    page = await open(t, 'time2', { clock: true });
    await layOut(page, [1, 0, 2, 3, 4, 5, 6, 7, 8]);
    await page.clock.runFor(11000);
    await page.clock.runFor(3000);
    const { shown, solution } = await board(page);
    assert.deepEqual(shown, solution);
    assert.equal(await page.evaluate(() => $('#plexonActCanvas').css('visibility')), 'visible');
    await page.focus(piece('11'));
    await page.keyboard.press('x');
    await page.focus(piece('21'));
    await page.keyboard.press('x');
    const s = await state(page);
    assert.deepEqual([s.successes, s.typeGame, s.label], [0, 99, 'Out of time']);
    assertNoPageErrors(page);
});

const scormPlay = (t, play, leave = 'navigate') =>
    scormRun(t, server, started, play && ((page, frame) => play(frame)), { leave });

test('SCORM: a win is passed with every piece, reported once, also when the frame is removed',
     async (t) => {
    const win = async (frame) => {
        await solveByKeys(frame);
        await frame.waitForFunction(() => isShowMessage && typeGame === 99);
    };
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, win, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '10');
            assert.match(won.cmi.core.lesson_location, /ACERTOS: 9\/9/);
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
    const early = await scormPlay(t, null);
    assert.equal(early.cmi.core.lesson_status, 'failed');
    assert.equal(early.cmi.core.score.raw, '0');
});

test("a new user's 4 x 3 swap puzzle and 3 x 3 sliding puzzle play to the end", async (t) => {
    let page = await open(t, 'newswap', { clock: true });
    assert.deepEqual([(await board(page)).columns, (await board(page)).rows], [4, 3]);
    await solveByDrags(page);
    assert.equal((await state(page)).label, 'Well done');
    page = await open(t, 'newslide', { clock: true });
    const { shown, solution, columns } = await board(page);
    for (const cell of slidesToSolve(shown, solution, columns)) await page.click(piece(cellOf(columns, cell)));
    assert.equal((await state(page)).label, 'Well done');
    assertNoPageErrors(page);
});
