// The published order-the-images pages played in headless Chromium as a learner would: by
// keyboard alone and with a mouse drag, a wrong order and the end by attempts, the same picture
// twice, the three time-outs on the fake clock, and the SCORM and Moodle packages reporting to
// their platforms. The pages come from tests/activities/ordering/oimaxes/oimaxes_pages_test.cpp,
// whose pictures are the oracle here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage, isMoodleAnswer, openMoodleGame, assertMoodleRecords, assertNoPointerMoved,
         scormRun } from '../common.mjs';
import { testTimeOuts } from './time_outs.mjs';
import { itemTexts, orderByKeyboard, dragBefore, dealtOrders } from '../sortable.mjs';

const pages = path.join(webPagesDir, 'oimaxes');
const server = await serveFolder(pages);

const started = (frame) => frame.waitForFunction(
    () => typeof wordsG !== 'undefined' && $('#sortable li').length === words.length
        && $('#sortable img').toArray().every((img) => img.complete));
const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

const state = (frame) => frame.evaluate(() => ({
    score, attempts, successes, typeGame, message: isShowMessage,
    label: $('#plexonActCanvas').attr('aria-label') || '', okButton: $('#buttonOk').length,
}));
// The pictures' addresses as the page writes them, in the author's order and as shown.
const solution = (frame) => frame.evaluate(() => words.map((w) => dirMedia + oimaWords(w).trim()));
const shown = (frame) => itemTexts(frame, '#sortable', 'src');
const arrange = (frame, order) => orderByKeyboard(frame, order, '#sortable', 'src');
const solve = async (frame) => arrange(frame, await solution(frame));
const pressOk = (frame) => frame.press('#buttonOk', 'Enter');
const fileOf = (src) => src.substring(src.lastIndexOf('/') + 1);

test('keyboard only: B presses put the row in order and Enter on OK wins; keys after the end do nothing',
     async (t) => {
    const page = await open(t, 'keyboard', { clock: true, noPointer: true });
    assert.deepEqual((await solution(page)).map(fileOf),
                     ['first.png', 'second.png', 'third.png', 'fourth.png']);
    // The descriptions read back as typed, quotes and signs included.
    const alts = await page.evaluate(() => Object.fromEntries($('#sortable img').toArray()
        .map((img) => [img.getAttribute('src').split('/').pop(), img.getAttribute('alt')])));
    assert.deepEqual(alts, { 'first.png': "It's red", 'second.png': 'A "green" one',
                             'third.png': '<b>blue</b> & more', 'fourth.png': '' });
    // Every picture is there, shrunk into the 150 x 100 box.
    const sizes = await page.evaluate(() => $('#sortable img').toArray()
        .map((img) => [img.naturalWidth, img.naturalHeight]));
    for (const [w, h] of sizes) assert.ok(w > 0 && w <= 150 && h > 0 && h <= 100, `${w} x ${h}`);

    // R twice gives the order back.
    const before = await shown(page);
    await page.press('#cellG1', 'r');
    assert.deepEqual(await shown(page), [...before].reverse());
    await page.keyboard.press('r');
    assert.deepEqual(await shown(page), before);
    // The focus shows the radial gradient, though the hover style is plain.
    const looks = await page.evaluate(() => {
        const cell = $('#cellG2');
        cell.trigger('mouseenter');
        const hover = cell.css('background-image');
        cell.trigger('mouseleave');
        cell.focus();
        return [hover, cell.css('background-image')];
    });
    assert.equal(looks[0], 'none');
    assert.match(looks[1], /^radial-gradient/);

    await solve(page);
    assert.deepEqual(await shown(page), await solution(page));
    await pressOk(page);
    const s = await state(page);
    assert.deepEqual([s.label, s.okButton, s.score, s.successes, s.attempts, s.typeGame],
                     ['Well done', 0, 10, 4, 0, 99]);
    // Nothing moves or counts once the game is won.
    const won = await shown(page);
    await page.press('#cellG0', 'b');
    await page.keyboard.press('Enter');
    assert.deepEqual(await shown(page), won);
    assert.deepEqual(await state(page), s);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('the pictures never start in the author\'s order, the same picture twice either way', async (t) => {
    for (const name of ['keyboard', 'twins']) {
        const page = await open(t, name);
        const seen = await dealtOrders(page, 300, 'src');
        assert.equal(seen[(await solution(page)).join('|')], undefined, name);
        assert.ok(Object.keys(seen).length > 1, name);
    }
});

test('a wrong order counts the pictures in place; no key acts during the message; the limit ends the game',
     async (t) => {
    const page = await open(t, 'keyboard', { clock: true });
    const right = await solution(page);
    // The first two swapped: two of four in place.
    await arrange(page, [right[1], right[0], right[2], right[3]]);
    await pressOk(page);
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.successes, s.message],
                     ['Not yet', 1, -1, 2, true]);
    const order = await shown(page);
    await page.keyboard.press('Enter');
    await page.press('#cellG0', 'b');
    assert.equal((await state(page)).attempts, 1);
    assert.deepEqual(await shown(page), order);
    await page.clock.runFor(3000);
    s = await state(page);
    assert.deepEqual([s.message, s.typeGame], [false, 0]);
    // A modifier alone, or with a letter, is no move and no check.
    await page.press('#buttonOk', 'Shift');
    await page.press('#cellG0', 'Control+b');
    assert.equal((await state(page)).attempts, 1);
    assert.deepEqual(await shown(page), order);
    // Still wrong: the attempts are used up.
    await arrange(page, [right[0], right[1], right[3], right[2]]);
    await pressOk(page);
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.successes], ['No attempts left', 2, -2, 2]);
    await page.clock.runFor(3000);
    // A lost game stays lost: keys move nothing, and the right order is no win any more.
    const lost = await shown(page);
    await page.press('#cellG0', 'b');
    assert.deepEqual(await shown(page), lost);
    await page.evaluate((srcs) => {
        for (const src of srcs) {
            $('#sortable').append($('#sortable li').filter(function () {
                return $(this).find('img').attr('src') === src;
            }).first());
        }
    }, right);
    assert.deepEqual(await shown(page), right);
    await pressOk(page);
    s = await state(page);
    assert.deepEqual([s.successes, s.attempts, s.typeGame], [2, 2, 99]);
    assertNoPageErrors(page);
});

test('a mouse drag of a later picture puts it in front; a click on OK then wins', async (t) => {
    const page = await open(t, 'keyboard', { clock: true });
    const right = await solution(page);
    await arrange(page, [right[1], right[0], right[2], right[3]]);
    await dragBefore(page, 1, 0);
    assert.deepEqual(await shown(page), right);
    await page.click('#buttonOk');
    await page.waitForFunction(() => isShowMessage && typeGame === 99);
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score], ['Well done', 4, 10]);
    assertNoPageErrors(page);
});

test('the same picture twice goes either way; same-named pictures from two folders stay two',
     async (t) => {
    const page = await open(t, 'twins', { clock: true });
    const right = await solution(page);
    const files = right.map(fileOf);
    assert.equal(files[0], 'same.png');
    assert.equal(files[2], 'same.png');
    assert.notEqual(files[3], files[4], 'the two photos keep names of their own');
    const sizes = await page.evaluate((srcs) => srcs.map((src) => {
        const img = $('#sortable img').toArray().find((i) => i.getAttribute('src') === src);
        return [img.naturalWidth, img.naturalHeight];
    }), [right[3], right[4]]);
    assert.deepEqual(sizes, [[100, 80], [80, 100]]);
    await solve(page);
    // The twins change places: still right.
    const ids = await page.evaluate(() => {
        const twins = $('#sortable li').filter(function () {
            return $(this).find('img').attr('src').endsWith('/same.png');
        });
        const first = twins[0]; const second = twins[1]; const mark = document.createElement('li');
        first.replaceWith(mark); second.replaceWith(first); mark.replaceWith(second);
        return $('#sortable li').map(function () { return this.id; }).get();
    });
    assert.notDeepEqual(ids, [...ids].sort());
    await pressOk(page);
    const s = await state(page);
    assert.deepEqual([s.label, s.successes], ['Well done', 5]);
    assertNoPageErrors(page);
});

testTimeOuts({ open, state, pressOk, shown, solution,
               misorder: async (page) => {
                   const right = await solution(page);
                   await arrange(page, [right[3], right[2], right[1], right[0]]);
               } });

const scormPlay = (t, play, leave = 'navigate') =>
    scormRun(t, server, started, play && ((page, frame) => play(frame)), { leave });

test('SCORM: a win is passed and reported once, also when the frame is removed; leaving early fails',
     async (t) => {
    const win = async (frame) => {
        await solve(frame);
        await pressOk(frame);
        await frame.waitForFunction(() => isShowMessage && typeGame === 99);
    };
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, win, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '10');
            assert.match(won.cmi.core.lesson_location, /ACERTOS: 4\/4/);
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
    await solve(page);
    await pressOk(page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.points]),
                     [['exec', true, '0'], ['ok', false, '10']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

test("a new user's eight pictures, picked in the dialog, play to the end", async (t) => {
    const page = await open(t, 'newuser', { clock: true });
    const right = await solution(page);
    assert.deepEqual(right.map(fileOf),
                     [1, 2, 3, 4, 5, 6, 7, 8].map((k) => `picture_${k}.png`));
    assert.equal(await page.evaluate((src) => $('#sortable img').toArray()
        .find((img) => img.getAttribute('src') === src).getAttribute('alt'), right[5]),
                 'The sixth picture');
    await solve(page);
    await page.dispatchEvent('#buttonOk', 'mousedown');
    const s = await state(page);
    assert.deepEqual([s.successes, s.label, s.okButton], [8, 'Well done', 0]);
    assertNoPageErrors(page);
});
