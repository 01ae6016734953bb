// The published order-the-paragraphs pages played in headless Chromium as a learner would: by
// keyboard alone and by mouse, texts skipped when empty, the pieces that are easy to get wrong,
// errors and the end by attempts, the three time-outs on the fake clock, and the SCORM and
// Moodle packages reporting to their platforms. The pages come from
// tests/activities/ordering/oparrafos/oparrafos_pages_test.cpp, whose texts are the oracle here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage, isMoodleAnswer, openMoodleGame, assertMoodleRecords, assertNoPointerMoved,
         scormRun } from '../common.mjs';
import { testTimeOuts } from './time_outs.mjs';
import { itemTexts, orderByKeyboard, dealtOrders } from '../sortable.mjs';

const pages = path.join(webPagesDir, 'oparrafos');
const server = await serveFolder(pages);

const started = (frame) => frame.waitForFunction(
    () => typeof words1G !== 'undefined' && $('#sortable').length > 0);
const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

const state = (frame) => frame.evaluate(() => ({
    index: indexG, score, attempts, successes, successesMax, typeGame, message: isShowMessage,
    label: $('#plexonActCanvas').attr('aria-label') || '', okButton: $('#buttonOk').length,
}));
// The pieces of the shown text in the author's order.
const solution = (frame) => frame.evaluate(
    () => textPieces(indexG).map((p, k) => pieceAt(indexG, k)));
const solve = async (frame) => orderByKeyboard(frame, await solution(frame));
const pressOk = (frame) => frame.press('#buttonOk', 'Enter');
const wrongOrder = async (frame) => {
    const pieces = await solution(frame);
    await orderByKeyboard(frame, [...pieces.slice(1), pieces[0]]);
};

test('keyboard only: texts 1 and 3 solved with B and Enter, the empty text 2 skipped',
     async (t) => {
    const page = await open(t, 'keyboard', { clock: true, noPointer: true });
    let s = await state(page);
    assert.deepEqual([s.index, s.successesMax], [0, 2]);
    assert.deepEqual((await itemTexts(page)).sort(), (await solution(page)).sort());
    await solve(page);
    assert.equal((await itemTexts(page))[0], 'Once upon a time');
    await pressOk(page);
    s = await state(page);
    assert.deepEqual([s.index, s.successes, s.score], [2, 1, 10]);
    assert.deepEqual((await solution(page))[0], 'First, wake up.');
    await solve(page);
    await pressOk(page);
    s = await state(page);
    assert.deepEqual([s.label, s.okButton, s.score, s.successes, s.typeGame],
                     ['Well done', 0, 20, 2, 99]);
    // Keys after the end change nothing.
    const order = await itemTexts(page);
    await page.press('#cellG0', 'r');
    assert.deepEqual(await itemTexts(page), order);
    assert.equal((await state(page)).successes, 2);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('only text 2: the page starts on it and one right check ends the game', async (t) => {
    const page = await open(t, 'only2', { clock: true });
    let s = await state(page);
    assert.deepEqual([s.index, s.successesMax], [1, 1]);
    await solve(page);
    await pressOk(page);
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.okButton], ['Well done', 1, 0]);
    assertNoPageErrors(page);
});

test('pieces never start solved: two always start swapped, five in any other order, equal pieces too',
     async (t) => {
    for (let load = 1; load <= 6; load++) {
        const page = await open(t, 'only2');
        assert.deepEqual(await itemTexts(page), (await solution(page)).reverse(), `load ${load}`);
    }
    // Five pieces: 300 deals spread over the 119 other orders, the solved one never among them.
    const page = await open(t, 'keyboard');
    const seen = await dealtOrders(page, 300);
    assert.equal(seen[(await solution(page)).join('|')], undefined);
    assert.ok(Object.keys(seen).length > 80, `${Object.keys(seen).length} orders`);
    // Two equal pieces either way read as the solution: that reading is never dealt.
    const hard = await open(t, 'hard');
    assert.equal((await dealtOrders(hard, 300))[(await solution(hard)).join('|')], undefined);
    assertNoPageErrors(hard);
});

test('a wrong order is an error; no key acts during the message; the limit ends the game',
     async (t) => {
    const page = await open(t, 'keyboard', { clock: true });
    await wrongOrder(page);
    await pressOk(page);
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.message], ['Not yet', 1, -1, true]);
    // While the message shows neither OK nor the piece keys act.
    const order = await itemTexts(page);
    await page.keyboard.press('Enter');
    await page.press('#cellG0', 'b');
    await page.press('#cellG1', 'r');
    assert.equal((await state(page)).attempts, 1);
    assert.deepEqual(await itemTexts(page), order);
    await page.clock.runFor(3000);
    s = await state(page);
    assert.deepEqual([s.message, s.typeGame], [false, 0]);
    // A modifier key alone, or with a letter, is no choice.
    await page.press('#buttonOk', 'Shift');
    await page.press('#cellG0', 'Control+b');
    assert.equal((await state(page)).attempts, 1);
    assert.deepEqual(await itemTexts(page), order);
    await pressOk(page);
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score], ['No attempts left', 2, -2]);
    await page.clock.runFor(3000);
    // The game is lost for good, whatever comes after.
    await page.evaluate(() => {
        const list = $('#sortable');
        textPieces(indexG).forEach((p, k) => list.append(
            list.children('li').filter(function () { return $(this).text() === pieceAt(indexG, k); }).first()));
    });
    await pressOk(page);
    await page.dispatchEvent('#buttonOk', 'mousedown');
    s = await state(page);
    assert.deepEqual([s.successes, s.attempts, s.typeGame], [0, 2, 99]);
    assertNoPageErrors(page);
});

test('hard pieces: equal pieces either way, signs and tags as written, letters, line breaks',
     async (t) => {
    const page = await open(t, 'hard', { clock: true });
    const pieces = await solution(page);
    assert.deepEqual(pieces, ['la la', 'a < b & <i>c</i>', 'la la', 'Ñandú ça va 😀',
                              'line one\nline two', 'Tom &amp; Jerry']);
    // Shown as the author wrote them: no tag is drawn, no reference read.
    assert.equal(await page.locator('#sortable li i').count(), 0);
    assert.deepEqual((await itemTexts(page)).sort(), [...pieces].sort());
    // The two equal pieces in the other order: the boxes that hold them change places.
    await orderByKeyboard(page, pieces);
    const ids = () => page.evaluate(() => $('#sortable li').map(function () { return this.id; }).get());
    const before = await ids();
    await page.evaluate(() => {
        const same = $('#sortable li').filter(function () { return $(this).text() === 'la la'; });
        const a = same[0]; const b = same[1]; const mark = document.createElement('li');
        a.replaceWith(mark); b.replaceWith(a); mark.replaceWith(b);
    });
    assert.notDeepEqual(await ids(), before, 'the two equal pieces changed places');
    await pressOk(page);
    let s = await state(page);
    assert.deepEqual([s.successes, s.index], [1, 1]);
    // A text of one piece is right at the first check.
    await pressOk(page);
    s = await state(page);
    assert.deepEqual([s.successes, s.label], [2, 'Well done']);
    assertNoPageErrors(page);
});

test('a piece dragged with the mouse to another place', async (t) => {
    const page = await open(t, 'keyboard', { clock: true });
    const before = await itemTexts(page);
    const items = page.locator('#sortable > li');
    const source = await items.nth(3).boundingBox();
    const target = await items.nth(1).boundingBox();
    const x = source.x + source.width / 2;
    await page.mouse.move(x, source.y + source.height / 2);
    await page.mouse.down();
    for (let k = 1; k <= 30; k++) {
        await page.mouse.move(x, source.y + source.height / 2 + (target.y + 4 - source.y - source.height / 2) * k / 30);
        await page.clock.runFor(10);
    }
    await page.mouse.up();
    await page.clock.runFor(1000);
    const after = await itemTexts(page);
    assert.notDeepEqual(after, before);
    assert.deepEqual([...after].sort(), [...before].sort());
    assert.equal(after.indexOf(before[3]) < 3, true, `${before} became ${after}`);
    assertNoPageErrors(page);
});

testTimeOuts({ open, state, pressOk, misorder: wrongOrder, shown: itemTexts, solution });

const scormPlay = (t, play, leave = 'navigate') =>
    scormRun(t, server, started, play && ((page, frame) => play(frame)), { leave });

test('SCORM: a win is passed with the score clamped to 100, reported once, also on frame removal',
     async (t) => {
    const win = async (frame) => {
        for (let n = 0; n < 2; n++) {
            await solve(frame);
            await pressOk(frame);
        }
        await frame.waitForFunction(() => isShowMessage && typeGame === 99);
    };
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, win, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '100');
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
    const early = await scormPlay(t, null);
    assert.equal(early.cmi.core.lesson_status, 'failed');
    assert.equal(early.cmi.core.score.raw, '0');
});

test('Moodle: "ini" at the start, then "ok" with the points', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    for (let n = 0; n < 2; n++) {
        await solve(page);
        await pressOk(page);
    }
    await ended;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.points]),
                     [['exec', true, '0'], ['ok', false, '20']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

test("a new user's two texts of five pieces, typed in the dialog, play to the end", async (t) => {
    const page = await open(t, 'newuser', { clock: true });
    assert.deepEqual(await solution(page),
                     ['Spring comes.', 'Flowers open.', 'Bees arrive.', 'Summer is hot.', 'Autumn follows.']);
    await solve(page);
    await page.dispatchEvent('#buttonOk', 'mousedown');
    await page.clock.runFor(100);
    assert.equal((await solution(page))[4], 'and share the cake.');
    await solve(page);
    await pressOk(page);
    const s = await state(page);
    assert.deepEqual([s.successes, s.label, s.okButton], [2, 'Well done', 0]);
    assertNoPageErrors(page);
});
