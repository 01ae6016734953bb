// The published word search played in headless Chromium: the board holds every word in an
// enabled direction, a drag over a word's letters finds it and a wrong one does not, the
// keyboard and a finger find words, the last find shows the success message, the time limit
// runs out on the fake clock, and every message and the start button are seen and used with no
// pointer at all. The pages come from tests/activities/wordgames/sopa/sopa_pages_test.cpp:
// SALMÓN, TROITA, RE-BALO, POLBO and CONGRO on a 10 x 10 board with all eight directions.
// The help column and the packages are in sopa_help.test.mjs, so the two files run side by side.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage, assertNoPageErrors } from '../harness.mjs';
import { assertOverlayShows, assertNoPointerMoved } from './common.mjs';
import { server, boardLetters, findOnBoard, boardReady, openGame, state, wordPlaces, drag, crossTo,
         findByKeys, cellPixels } from './sopa_board.mjs';

test('every word lies on the board in an enabled direction and the rest is filled', async (t) => {
    // One tab loads every page five times: each load is a new document and a new deal.
    const page = await openGame(t, 'list');
    for (const name of ['list', 'defs', 'squares', 'nohelp', 'diagonal']) {
        for (let load = 0; load < 5; load++) {
            await page.goto(server.url(`/${name}/${name}.htm`));
            await boardReady(page);
            const s = await state(page);
            assert.deepEqual(s.placed, s.words.map(() => true));
            assert.equal(s.board.length, s.numRows);
            for (const row of s.board) {
                assert.equal(row.length, s.numCols);
                for (const cell of row) assert.match(cell, /^\p{Lu}$/u, `cell ${cell} of ${name}`);
            }
            for (const word of s.words)
                assert.ok(findOnBoard(s.board, boardLetters(word), s.direction).length > 0,
                          `${word} of ${name}`);
            assertNoPageErrors(page);
        }
    }
});

test('a word as long as the board in a diagonal and words of any script are found', async (t) => {
    const page = await openGame(t, 'diagonal');
    const places = await wordPlaces(page);
    const long = places.find((p) => p.word === 'ÁRBORE');
    assert.deepEqual([long.from, long.to].flat().sort(), [0, 0, 5, 5], 'a whole diagonal');
    for (const p of places) await drag(page, page, p.from, p.to);
    assert.deepEqual((await state(page)).answers.sort(), ['MAR', 'ÁRBORE', 'КОТ'].sort());
    await page.waitForFunction(() => isShowMessage && successes == 1);
    assertNoPageErrors(page);
});

test('a board in a web font is drawn once the font has loaded', async (t) => {
    const page = await openGame(t, 'webfont');
    assert.equal(await page.evaluate(() => [fActi, webFontActi, iL].join()), 'fontActi,true,50');
    assert.equal(await page.evaluate(() => document.fonts.check(letterSize + 'px fontActi')), true);
    const target = (await wordPlaces(page)).find((p) => p.word === 'TROITA');
    await drag(page, page, target.from, target.to);
    assert.deepEqual((await state(page)).answers, ['TROITA']);
    assertNoPageErrors(page);
});

test('a drag from the first letter to the last finds the word; other drags find nothing', async (t) => {
    const page = await openGame(t, 'list');
    const places = await wordPlaces(page);
    const target = places.find((p) => p.word === 'SALMÓN');
    const before = await cellPixels(page, target.from);

    await drag(page, page, target.to, target.from); // backwards
    await drag(page, page, target.from, [target.from[0], target.from[1]]); // one cell
    assert.deepEqual((await state(page)).answers, []);
    assert.equal(await cellPixels(page, target.from), before);

    await drag(page, page, target.from, target.to);
    assert.deepEqual((await state(page)).answers, ['SALMÓN']);
    assert.notEqual(await cellPixels(page, target.from), before, 'the word is banded');
    await drag(page, page, target.from, target.to); // found again: counted once
    assert.deepEqual((await state(page)).answers, ['SALMÓN']);
    assert.equal(await page.evaluate(() => isShowMessage), false);

    // The hyphenated word is found by its letters.
    const hyphenated = places.find((p) => p.word === 'RE-BALO');
    await drag(page, page, hyphenated.from, hyphenated.to);
    assert.deepEqual((await state(page)).answers, ['SALMÓN', 'REBALO']);
    assertNoPageErrors(page);
});

test('the keyboard alone finds a word: arrows move the cross, Enter starts and ends', async (t) => {
    const page = await openGame(t, 'list');
    const target = (await wordPlaces(page)).find((p) => p.word === 'POLBO');
    await page.focus('#plexonActSel');
    await crossTo(page, target.from);
    assert.equal(await page.locator('#s_pointer').isVisible(), true);
    await page.keyboard.press('Enter');
    await crossTo(page, target.to);
    assert.equal(await page.evaluate(() => currentWord), 'POLBO');
    await page.keyboard.press('Enter');
    assert.deepEqual((await state(page)).answers, ['POLBO']);
    assertNoPageErrors(page);
});

test('a finger drag finds a word', async (t) => {
    const page = await openPage(t, { hasTouch: true });
    await page.goto(server.url('/list/list.htm'));
    await boardReady(page);
    const target = (await wordPlaces(page)).find((p) => p.word === 'CONGRO');
    const box = await page.locator('#plexonActSel').boundingBox();
    const size = await page.evaluate(() => sizeCell);
    const at = ([r, c]) => ({ x: box.x + c * size + size / 2, y: box.y + r * size + size / 2 });
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    const a = at(target.from); const b = at(target.to);
    await touch('touchStart', [a]);
    for (let k = 1; k <= 5; k++)
        await touch('touchMove', [{ x: a.x + (b.x - a.x) * k / 5, y: a.y + (b.y - a.y) * k / 5 }]);
    await touch('touchEnd', []);
    assert.deepEqual((await state(page)).answers, ['CONGRO']);
    assertNoPageErrors(page);
});

test('finding every word shows the success message and ends the input', async (t) => {
    const page = await openGame(t, 'list');
    const places = await wordPlaces(page);
    for (const p of places) await drag(page, page, p.from, p.to);
    await page.waitForFunction(() => isShowMessage && typeGame == 99);
    assert.deepEqual(await page.evaluate(() => [score, scoreInc, successes,
                                                $('#plexonActCanvas').attr('aria-label') == messageOk,
                                                $('#plexonActCanvas').css('visibility')]),
                     [1, 1, 1, true, 'visible']);
    // Further drags change nothing.
    const more = await page.evaluate(() => answers.length);
    await drag(page, page, places[0].from, places[0].to);
    assert.equal(await page.evaluate(() => answers.length), more);
    assertNoPageErrors(page);
});

test('the time limit shows the time-out message; a find adds the bonus', async (t) => {
    const page = await openGame(t, 'time', { clock: true });
    // The countdown runs from the page's load, before the clock is held still: a slow machine
    // may already have spent a second of it.
    const start = await page.evaluate(() => timeAct);
    assert.ok(start > 3 && start <= 10, `${start} s left at the start`);
    await page.clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), start - 3);
    const places = await wordPlaces(page);
    await drag(page, page, places[1].from, places[1].to);
    assert.equal(await page.evaluate(() => timeAct), start + 2, 'five seconds of bonus');
    await page.clock.runFor((start + 2) * 1000);
    assert.deepEqual(await page.evaluate(() => [timeAct, isShowMessage, typeGame]), [0, true, 99]);
    assert.equal(await page.evaluate(() => $('#plexonActCanvas').css('visibility')), 'visible');
    await page.clock.runFor(5000); // option 0: the message stays and input is ignored
    await drag(page, page, places[0].from, places[0].to);
    assert.equal(await page.evaluate(() => answers.length), 1);
    assertNoPageErrors(page);
});

test('with a start button the clock waits for the click on it', async (t) => {
    const page = await openGame(t, 'start', { clock: true });
    await page.clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), 10);
    assert.equal(await page.evaluate(() => $('#plexonActCanvas').css('visibility')), 'visible');
    await page.dispatchEvent('#plexonActCanvas', 'mousedown');
    await page.clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), 7);
    const places = await wordPlaces(page);
    await drag(page, page, places[0].from, places[0].to);
    assert.equal(await page.evaluate(() => answers.length), 1);
    assertNoPageErrors(page);
});

// A pupil who never touches a pointer: the keyboard alone, time on the fake clock. Each run ends
// on a message, which must be there to read: over the whole board, on top, written whole.
const pointerFreeRuns = [
    { run: 'finding every word', name: 'diagonal', message: 'Moi ben!', play: async (page) => {
        for (const place of await wordPlaces(page)) await findByKeys(page, place);
    } },
    { run: 'the time running out', name: 'time', message: 'Rematou o tempo',
      play: (page) => page.clock.runFor(11000) },
];

for (const { run, name, message, play } of pointerFreeRuns) {
    test(`with no pointer at all, ${run} shows "${message}" over the board`, async (t) => {
        const page = await openGame(t, name, { clock: true, noPointer: true });
        await play(page);
        await assertOverlayShows(page, message);
        await assertNoPointerMoved(page);
        assertNoPageErrors(page);
    });
}

test('with no pointer at all, the start button shows over the board, a key starts the clock and '
     + 'the time-out shows', async (t) => {
    const page = await openGame(t, 'start', { clock: true, noPointer: true });
    const [caption, box, ink] = await page.evaluate(() => [textButtonTime, colorBack, colorText]);
    await assertOverlayShows(page, caption, { box, ink });
    await page.clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), 10, 'the clock waits for the start');
    // The key that starts the game moves nothing on the board.
    await page.focus('#plexonActSel');
    await page.keyboard.press('Enter');
    assert.deepEqual(await page.evaluate(() => [$('#plexonActCanvas').css('visibility'), clicking]),
                     ['hidden', false]);
    await page.clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), 7);
    await findByKeys(page, (await wordPlaces(page))[0]);
    assert.equal(await page.evaluate(() => answers.length), 1);
    await page.clock.runFor(1000 + 1000 * await page.evaluate(() => timeAct));
    await assertOverlayShows(page, 'Rematou o tempo');
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('with the solution option every placed word is banded after the time-out', async (t) => {
    const page = await openGame(t, 'timesol', { clock: true });
    const places = await wordPlaces(page);
    const before = await Promise.all(places.map((p) => cellPixels(page, p.to)));
    await page.clock.runFor(11000 + 2000 + 500);
    const after = await Promise.all(places.map((p) => cellPixels(page, p.to)));
    places.forEach((p, i) => assert.notEqual(after[i], before[i], `${p.word} is shown`));
    assertNoPageErrors(page);
});
