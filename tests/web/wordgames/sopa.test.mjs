// The published word search played in headless Chromium: a drag over a word's letters finds it
// and a wrong one does not, the keyboard and a finger find words, the last find shows the
// success message, and the time limit runs out on the fake clock. The pages come from
// tests/activities/wordgames/sopa/sopa_pages_test.cpp: SALMÓN, TROITA, RE-BALO, POLBO and CONGRO
// on a 10 x 10 board with all eight directions. The deals are in sopa_deal.test.mjs, play with no
// pointer in sopa_keys.test.mjs, the help column and the packages in sopa_help.test.mjs, so the
// files run side by side.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage, assertNoPageErrors } from '../harness.mjs';
import { server, boardReady, openGame, state, wordPlaces, drag, crossTo, cellPixels }
    from './sopa_board.mjs';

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

test('the Score tick shows the score panel: none of the points at first, all once every word is found',
     async (t) => {
    const page = await openGame(t, 'score', { clock: true });
    const board = async () => {
        await page.clock.runFor(1000);
        return page.evaluate(() => {
            const canvas = document.getElementById('plexonTabCanvas');
            const box = canvas.getBoundingClientRect();
            const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            return { text: $('#plexonTabText').text(), height: canvas.height, shown: box.height > 0,
                     drawn: pixels.some((v, k) => k % 4 === 3 && v > 0) };
        });
    };
    const first = await board();
    assert.match(first.text, /^[^,]+: 0\/40$/);
    assert.deepEqual([first.height, first.shown, first.drawn], [49, true, true]);
    for (const p of await wordPlaces(page)) await drag(page, page, p.from, p.to);
    assert.match((await board()).text, /: 40\/40$/);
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

test('with the solution option every placed word is banded after the time-out', async (t) => {
    const page = await openGame(t, 'timesol', { clock: true });
    const places = await wordPlaces(page);
    const before = await Promise.all(places.map((p) => cellPixels(page, p.to)));
    await page.clock.runFor(11000 + 2000 + 500);
    const after = await Promise.all(places.map((p) => cellPixels(page, p.to)));
    places.forEach((p, i) => assert.notEqual(after[i], before[i], `${p.word} is shown`));
    assertNoPageErrors(page);
});
