// The published word search played in headless Chromium: the board holds every word in an
// enabled direction, a drag over a word's letters finds it and a wrong one does not, the last
// find shows the success message, the time limit runs out on the fake clock, the help column
// of each help method, every message and the start button seen and used with no pointer at all,
// and the SCORM and Moodle packages reporting to their platforms. The pages come from
// tests/activities/wordgames/sopa/sopa_pages_test.cpp: SALMÓN, TROITA, RE-BALO, POLBO and CONGRO
// on a 10 x 10 board with all eight directions, 40 points in the packages; the "media" page's
// sounds and picture are named with "#", "?", "%" and blanks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { openPage, serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage, scormRun, testScormReports, isMoodleAnswer, openMoodleGame,
         assertMoodleRecords, testMediaNames, assertOverlayShows, assertNoPointerMoved }
    from './common.mjs';

const pages = path.join(webPagesDir, 'sopa');
const server = await serveFolder(pages);

const steps = { HD: [0, 1], HI: [0, -1], VD: [1, 0], VI: [-1, 0],
                X1D: [1, 1], X1I: [-1, -1], X2D: [1, -1], X2I: [-1, 1] };

// What a word occupies on the board, worked out here independently of the page: its letters
// and digits of any script, a combining mark staying with its letter.
function boardLetters(word) {
    const cells = [];
    for (const ch of word.normalize('NFC')) {
        if (/[\p{L}\p{N}]/u.test(ch)) cells.push(ch);
        else if (/[\p{Mn}\p{Mc}]/u.test(ch) && cells.length) cells[cells.length - 1] += ch;
    }
    return cells;
}

// Every place where the cells read in order along a straight line, with the direction's code.
function findOnBoard(board, cells, codes = Object.keys(steps)) {
    const found = [];
    for (const code of codes) {
        const [dr, dc] = steps[code];
        for (let r = 0; r < board.length; r++) {
            for (let c = 0; c < board[r].length; c++) {
                const fits = cells.every((cell, k) => board[r + k * dr]?.[c + k * dc] === cell);
                if (fits) found.push({ code, from: [r, c],
                                       to: [r + (cells.length - 1) * dr, c + (cells.length - 1) * dc] });
            }
        }
    }
    return found;
}

const boardReady = (frame) => frame.waitForFunction(() => typeof boardDrawn !== 'undefined' && boardDrawn);

const openGame = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), boardReady, options);

const state = (frame) => frame.evaluate(() => ({
    board: boardGame, words: words.map((w) => SopaWords(w)), direction, numRows, numCols,
    sizeCell, answers: answers.slice(), placed: placed.slice(),
}));

// Where each word lies on the board (the first place found in an enabled direction).
async function wordPlaces(frame) {
    const s = await state(frame);
    return s.words.map((word) => {
        const places = findOnBoard(s.board, boardLetters(word), s.direction);
        assert.ok(places.length > 0, `${word} is on the board`);
        return { word, cells: boardLetters(word), ...places[0] };
    });
}

// Drags over the cells from one cell to another, as a learner with a mouse does.
async function drag(page, frame, from, to) {
    const box = await frame.locator('#plexonActSel').boundingBox();
    const size = await frame.evaluate(() => sizeCell);
    const at = ([r, c]) => ({ x: box.x + c * size + size / 2, y: box.y + r * size + size / 2 });
    const a = at(from); const b = at(to);
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move(b.x, b.y, { steps: 6 });
    await page.mouse.up();
}

// Moves the keyboard's cross to the middle of a cell (or a pixel short), two pixels an arrow
// press.
async function crossTo(page, [r, c]) {
    const [size, x, y] = await page.evaluate(() => [sizeCell, xp, yp]);
    const dx = c * size + size / 2 - x; const dy = r * size + size / 2 - y;
    for (let k = 0; k < Math.floor(Math.abs(dx) / 2); k++)
        await page.keyboard.press(dx >= 0 ? 'ArrowRight' : 'ArrowLeft');
    for (let k = 0; k < Math.floor(Math.abs(dy) / 2); k++)
        await page.keyboard.press(dy >= 0 ? 'ArrowDown' : 'ArrowUp');
}

// Finds a word with the keyboard alone: Enter on its first letter and on its last.
async function findByKeys(page, place) {
    await page.focus('#plexonActSel');
    await crossTo(page, place.from);
    await page.keyboard.press('Enter');
    await crossTo(page, place.to);
    await page.keyboard.press('Enter');
}

// The pixels of the board canvas at the middle of a cell, to see what was painted there.
const cellPixels = (frame, [r, c]) => frame.evaluate(([r, c]) => {
    const x = c * sizeCell + sizeCell / 2 - 1; const y = r * sizeCell + sizeCell / 2 - 1;
    return Array.from(document.getElementById('plexonActBoard').getContext('2d')
        .getImageData(x, y, 3, 3).data).join(',');
}, [r, c]);

test('every word lies on the board in an enabled direction and the rest is filled', async (t) => {
    for (const name of ['list', 'defs', 'squares', 'nohelp', 'diagonal']) {
        for (let load = 0; load < 5; load++) {
            const page = await openGame(t, name);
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
            await page.close();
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
    await page.clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), 7);
    const places = await wordPlaces(page);
    await drag(page, page, places[1].from, places[1].to);
    assert.equal(await page.evaluate(() => timeAct), 12, 'five seconds of bonus');
    await page.clock.runFor(12000);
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

test('help 0 lists the words and ticks a found one', async (t) => {
    const page = await openGame(t, 'list');
    const layout = await page.evaluate(() => ({
        width: document.getElementById('plexonActBoard').width, board: numCols * sizeCell,
        header: listHeader, size: sizeCell }));
    assert.ok(layout.width > layout.board + 60, 'a column beside the board');
    // Ink in the column on the row of each word.
    const ink = await page.evaluate(() => words.map((w, n) => {
        const y = (n + 2) * sizeCell - 8;
        const data = document.getElementById('plexonActBoard').getContext('2d')
            .getImageData(numCols * sizeCell + 10 + sizeCell, y, 60, 6).data;
        let dark = 0;
        for (let k = 0; k < data.length; k += 4) if (data[k + 3] > 0 && data[k] < 120) dark++;
        return dark;
    }));
    ink.forEach((d, n) => assert.ok(d > 0, `word ${n} is written`));
    const square = () => page.evaluate(() => Array.from(document.getElementById('plexonActBoard')
        .getContext('2d').getImageData(numCols * sizeCell + 10 + 3, 3 * sizeCell - 8, 6, 4).data).join());
    const before = await square();
    const places = await wordPlaces(page);
    await drag(page, page, places[1].from, places[1].to);
    assert.notEqual(await square(), before, 'the second word is ticked');
    assertNoPageErrors(page);
});

test('help 1 shows one definition per word and ticks the found word\'s own', async (t) => {
    const page = await openGame(t, 'defs');
    const posCheck = await page.evaluate(() => posCheck.slice());
    assert.equal(posCheck.length, 5);
    for (let n = 1; n < posCheck.length; n++) assert.ok(posCheck[n] > posCheck[n - 1]);
    // TROITA has no definition: its tick still lands on its own square.
    const tickPixels = (n) => page.evaluate((n) => Array.from(document.getElementById('plexonActBoard')
        .getContext('2d').getImageData(numCols * sizeCell + 10 + 4, posCheck[n] + 4, 8, 8).data).join(), n);
    const before = [await tickPixels(1), await tickPixels(2)];
    const places = await wordPlaces(page);
    await drag(page, page, places[1].from, places[1].to);
    assert.notEqual(await tickPixels(1), before[0]);
    assert.equal(await tickPixels(2), before[1]);
    // A found word with a sound plays it.
    await drag(page, page, places[0].from, places[0].to);
    assert.deepEqual(await page.evaluate(() => played), ['audio1']);
    assertNoPageErrors(page);
});

test('help 2 with media shows only squares: a picture on hover, a sound on click', async (t) => {
    const page = await openGame(t, 'squares');
    assert.equal(await page.locator('[id^=idDiv]').count(), 5);
    await page.hover('#idDiv0');
    await page.waitForFunction(() => $('#plexonActSel').attr('aria-label') == 'Un salmón "rosa"');
    const painted = () => page.evaluate(() => {
        const data = document.getElementById('plexonActSel').getContext('2d')
            .getImageData(0, 0, document.getElementById('plexonActSel').width,
                          document.getElementById('plexonActSel').height).data;
        let n = 0;
        for (let k = 3; k < data.length; k += 4) if (data[k] > 0) n++;
        return n;
    });
    await page.waitForFunction(() => {
        const c = document.getElementById('plexonActSel');
        return c.getContext('2d').getImageData(0, 0, c.width, c.height).data.some((v, k) => k % 4 == 3 && v > 0);
    });
    // The 300 x 100 picture was stored shrunk into the 200 x 150 box.
    assert.equal(await painted(), 200 * 66);
    await page.mouse.move(1, 1);
    assert.equal(await painted(), 0);
    await page.click('#idDiv2');
    await page.click('#idDiv1'); // a picture without a sound plays nothing
    assert.deepEqual(await page.evaluate(() => played), ['audio3']);
    assertNoPageErrors(page);
});

test('help 2 without media draws the board alone', async (t) => {
    const page = await openGame(t, 'nohelp');
    assert.deepEqual(await page.evaluate(() => [document.getElementById('plexonActBoard').width,
                                                numCols * sizeCell + 20]),
                     await page.evaluate(() => [numCols * sizeCell + 20, numCols * sizeCell + 20]));
    assert.equal(await page.locator('[id^=idDiv]').count(), 0);
});

testScormReports((t, finish) => scormRun(t, server, boardReady, finish && (async (page, frame) => {
    for (const p of await wordPlaces(frame)) await drag(page, frame, p.from, p.to);
    await frame.waitForFunction(() => isShowMessage);
})), { points: '40', wonAt: '  ( ) ACERTOS: 1/1', leftAt: '  (*) ACERTOS: 0/1' });

test('the Moodle package reports its start and its success to the module', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, boardReady);
    const places = await wordPlaces(page);
    const ended = page.waitForResponse(isMoodleAnswer);
    for (const p of places) await drag(page, page, p.from, p.to);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.equal(posts.length, 2);
    assertMoodleRecords(posts);
    for (const post of posts) assert.equal(post.attemps, '1');
    assert.deepEqual([posts[0].state, posts[0].hend, posts[0].points], ['exec', 'xx:xx', '0']);
    assert.equal(posts[1].state, 'ok');
    assert.equal(posts[1].points, '40');
    assert.match(posts[1].hend, /^\d{2}:\d{2}:\d{2}$/);

    // The report button shows at the right edge and opens the report.
    assert.equal(await page.locator('#infoMenu').isVisible(), false);
    const viewport = page.viewportSize();
    await page.mouse.move(viewport.width - 10, viewport.height - 20);
    assert.equal(await page.locator('#infoMenu').isVisible(), true);
    const popup = page.waitForEvent('popup');
    await page.click('#infoMenu');
    assert.match((await popup).url(), /\/avalia\/avalia\.htm$/);
    assert.deepEqual(php.problems(), []);
});

testMediaNames((t) => openGame(t, 'media'),
               { wordSound: 'audio1', pictures: () => wordPictures.filter(Boolean) });
