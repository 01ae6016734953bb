// The published hangman played in headless Chromium: the letter game won with the mouse and
// with the keyboard, lost by attempts and by time on the fake clock, the solution after a
// time-out, the next-word button, the unscramble game ordered by keys and by a drag, every
// message, the next-word and the start buttons seen and used with no pointer at all, keys that
// show the same character, and the SCORM and Moodle packages reporting to their platforms. The
// pages come from tests/activities/wordgames/aforcado/aforcado_pages_test.cpp: SOL (picture,
// sound), BO DIA and ÁRBORE in the letter game, SOL, LUA and "MAR " in the unscramble game, at
// most 2 failures (3 in the unscramble game), 10 points a word and 1 taken a failure; "start"
// waits for its start button, "repeats" has SOL alone with O twice in its fill letters; the
// "media" page's sounds and pictures are named with "#", "?", "%" and blanks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { orderByKeyboard } from '../sortable.mjs';
import { openGamePage, scormRun, testScormReports, isMoodleAnswer, openMoodleGame,
         assertMoodleRecords, testMediaNames, assertOverlayShows, assertNoPointerMoved }
    from './common.mjs';

const pages = path.join(webPagesDir, 'aforcado');
const server = await serveFolder(pages);

const started = (frame) => frame.waitForFunction(
    () => typeof wordsG !== 'undefined' && wordsG.length > 0 && $('#plexonQuest p').length > 0);

const openGame = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

const state = (frame) => frame.evaluate(() => ({
    word: indexG < wordsG.length ? currentWord() : '', index: indexG, count: wordsG.length, score, attempts, successes,
    typeGame, message: isShowMessage, label: $('#plexonActCanvas').attr('aria-label') || '',
    overlay: $('#plexonActCanvas').css('visibility'),
}));

// The ids of the letter keys that uncover `word`, one per distinct character, in order.
async function keysFor(frame, word) {
    const letters = await frame.evaluate(() => Array.from(fillLetter));
    return [...new Set(Array.from(word))].map((ch) => {
        const k = letters.indexOf(ch);
        assert.ok(k >= 0, `a key for ${ch}`);
        return `#let${k}`;
    });
}

async function wrongKey(frame) {
    const k = await frame.evaluate(() => {
        const word = currentWord();
        return Array.from(fillLetter).findIndex((ch, i) => ch !== ' ' && !word.includes(ch) &&
            document.getElementById('let' + i).className === 'bLetter');
    });
    assert.ok(k >= 0);
    return `#let${k}`;
}

// Uncovers the current word with clicks (or Enter on the focused key).
async function solveWord(frame, { keyboard = false } = {}) {
    const { word } = await state(frame);
    for (const key of await keysFor(frame, word)) {
        if (keyboard) {
            await frame.press(key, 'Enter');
        } else {
            await frame.click(key);
        }
    }
    return word;
}

test('letter game won with the mouse: every cell uncovered, the picture and sound of SOL',
     async (t) => {
    const page = await openGame(t, 'letters');
    const first = await state(page);
    assert.equal(first.count, 3);
    // Cells for every character of the word, the blank of a two-word answer included.
    const words = await page.evaluate(() => wordsG.map((w) => aforWords(w)));
    assert.deepEqual([...words].sort(), ['BO DIA', 'SOL', 'ÁRBORE']);
    assert.equal(await page.locator('.bGame').count(), Array.from(first.word).length);
    // 26 letters, the Á and the blank of the answers, and the blank key that ends the set.
    assert.equal(await page.locator('.bLetter').count(), 29);

    for (let n = 0; n < 3; n++) {
        const s = await state(page);
        const question = await page.locator('#plexonQuest p').textContent();
        if (s.word === 'SOL') {
            assert.equal(question, 'Que brilla de día? <b>', 'the question is shown as text');
            const img = page.locator('#plexonImage img');
            assert.equal(await img.getAttribute('alt'), 'O sol "amarelo"');
            await page.waitForFunction(() => $('#plexonImage img')[0].naturalWidth === 120);
            await page.click('#playSound');
            assert.deepEqual(await page.evaluate(() => window.played), ['audioMQ==']);
        } else {
            assert.equal(await page.locator('#playSound').count(), 0);
            assert.equal(await page.locator('#plexonImage img').count(), 0);
        }
        await solveWord(page);
        if (n < 2) await page.waitForFunction((i) => indexG === i, n + 1);
    }
    await page.waitForFunction(() => isShowMessage);
    const end = await state(page);
    assert.equal(end.label, 'Moi ben');
    assert.equal(end.typeGame, 99);
    assert.deepEqual([end.score, end.successes, end.attempts], [30, 3, 0]);
    assertNoPageErrors(page);
});

test('letter game won with the keyboard, a repeated letter uncovering both cells', async (t) => {
    const page = await openGame(t, 'letters');
    let checked = false;
    for (let n = 0; n < 3; n++) {
        if ((await state(page)).word === 'ÁRBORE' && !checked) {
            checked = true;
            const [r] = await keysFor(page, 'R');
            await page.press(r, 'Enter');
            assert.equal(await page.evaluate(() => indexWord), 2, 'R uncovers two cells');
            assert.equal(await page.locator('#cellG1 p').textContent(), 'R');
            assert.equal(await page.locator('#cellG4 p').textContent(), 'R');
            // An A is not the Á of the word.
            const [a] = await keysFor(page, 'A');
            await page.press(a, 'Enter');
            assert.equal((await state(page)).attempts, 1);
            await page.waitForFunction(() => !isShowMessage, null, { timeout: 10000 });
            // The arrow keys move between keys; a modifier key chooses nothing.
            await page.focus('#let1');
            await page.keyboard.press('ArrowRight');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'let2');
            await page.keyboard.press('Shift');
            assert.equal(await page.locator('#let2').getAttribute('class'), 'bLetter');
        }
        await solveWord(page, { keyboard: true });
        if (n < 2) await page.waitForFunction((i) => indexG === i, n + 1);
    }
    assert.ok(checked);
    await page.waitForFunction(() => isShowMessage && typeGame === 99);
    assert.equal((await state(page)).label, 'Moi ben');
    assert.equal((await state(page)).successes, 3);
    assertNoPageErrors(page);
});

test('letter game lost by attempts: the error message, then no key counts any more', async (t) => {
    const page = await openGame(t, 'letters', { clock: true });
    const key1 = await wrongKey(page);
    await page.click(key1);
    let s = await state(page);
    assert.deepEqual([s.attempts, s.score, s.label, s.typeGame], [1, -1, 'Non', 99]);
    assert.equal(await page.locator(key1).getAttribute('class'), 'letterOk');
    // While the message shows, a focused key does nothing.
    const right = (await keysFor(page, s.word))[0];
    await page.focus(right);
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => indexWord), 0);
    await page.clock.runFor(3000);
    s = await state(page);
    assert.deepEqual([s.message, s.overlay], [false, 'hidden']);

    await page.click(await wrongKey(page));
    await page.clock.runFor(3000);
    await page.click(await wrongKey(page));
    s = await state(page);
    assert.deepEqual([s.attempts, s.label, s.typeGame], [3, 'Sen intentos', 99]);
    await page.clock.runFor(10000);
    // The game is over: keys, even by keyboard, change nothing.
    await page.focus(right);
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.attempts, s.successes, s.typeGame, await page.evaluate(() => indexWord)],
                     [3, 0, 99, 0]);
    assertNoPageErrors(page);
});

test('letter game lost by time: the message, then nothing counts', async (t) => {
    const page = await openGame(t, 'time', { clock: true });
    // Real time flowed until the clock was paused, so count from the seconds the page has left.
    const left = await page.evaluate(() => timeAct);
    assert.ok(left > 1 && left <= 10, `${left} seconds left`);
    await page.clock.runFor((left - 1) * 1000);
    assert.equal((await state(page)).message, false);
    await page.clock.runFor(2000);
    const s = await state(page);
    assert.deepEqual([s.message, s.label, s.typeGame], [true, 'Sen tempo', 99]);
    await page.clock.runFor(5000);
    await page.evaluate(() => $('.bLetter').first().trigger('click'));
    assert.equal(await page.evaluate(() => $('.letterOk').length), 0, 'nothing counts');
    assertNoPageErrors(page);
});

test('letter game with the solution option shows the word after the time-out', async (t) => {
    const page = await openGame(t, 'timesol', { clock: true });
    await page.clock.runFor(11000);
    const s = await state(page);
    assert.equal(s.label, 'Sen tempo');
    await page.clock.runFor(3000);
    const cells = await page.evaluate(
        () => $('.bGame').map(function () { return $(this).text(); }).get().join(''));
    assert.equal(cells, s.word);
    assertNoPageErrors(page);
});

test('the next-word button waits for a click, and the last word ends with no button',
     async (t) => {
    const page = await openGame(t, 'next');
    const first = await solveWord(page);
    await page.waitForFunction(() => waitingNext);
    let s = await state(page);
    assert.deepEqual([s.index, s.overlay, s.message], [0, 'visible', false]);
    // Keys wait too.
    await page.evaluate(() => checkLetter(document.getElementById('let0')));
    assert.equal(await page.evaluate(() => $('.letterOk').length), new Set(first).size);
    await page.click('#plexonActCanvas');
    s = await state(page);
    assert.deepEqual([s.index, s.overlay], [1, 'hidden']);
    assert.equal(await page.locator('.letterOk').count(), 0);
    await solveWord(page);
    await page.waitForFunction(() => waitingNext);
    await page.focus('#plexonActCanvas');
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).index, 2);
    await solveWord(page);
    await page.waitForFunction(() => isShowMessage);
    s = await state(page);
    assert.deepEqual([s.label, await page.evaluate(() => waitingNext)], ['Moi ben', false]);
    assertNoPageErrors(page);
});

// Orders the tiles by keyboard: each letter of the word in turn is sent to the end (B).
const orderTiles = (frame, word) => orderByKeyboard(frame, Array.from(word));
const tiles = (frame) => frame.evaluate(() => $('#sortable li').map(function () { return $(this).text(); }).get().join(''));

test('unscramble game: keyboard order, a mouse drag, OK by click and by key, errors counted',
     async (t) => {
    const page = await openGame(t, 'tiles', { clock: true });
    let s = await state(page);
    assert.equal(await page.locator('#sortable li').count(), Array.from(s.word).length);
    assert.deepEqual([...(await tiles(page))].sort(), [...s.word].sort());

    // A real drag of the last tile to the front moves it there.
    const before = await tiles(page);
    const last = page.locator('#sortable li').last();
    const firstBox = await page.locator('#sortable li').first().boundingBox();
    const lastBox = await last.boundingBox();
    await page.mouse.move(lastBox.x + lastBox.width / 2, lastBox.y + lastBox.height / 2);
    await page.mouse.down();
    for (let k = 1; k <= 10; k++) {
        await page.mouse.move(lastBox.x + (firstBox.x - 10 - lastBox.x) * k / 10,
                              lastBox.y + lastBox.height / 2);
        await page.clock.runFor(20);
    }
    await page.mouse.up();
    await page.clock.runFor(1000);
    assert.equal(await tiles(page), before.slice(-1) + before.slice(0, -1));

    // A wrong order is an error even with an empty error text.
    if ((await tiles(page)) === s.word) await orderTiles(page, [...s.word].reverse().join(''));
    await page.dispatchEvent('#buttonOk', 'mousedown');
    s = await state(page);
    assert.deepEqual([s.attempts, s.score, s.typeGame, s.message], [1, -1, 99, true]);
    await page.clock.runFor(3000);

    await orderTiles(page, s.word);
    assert.equal(await tiles(page), s.word);
    await page.dispatchEvent('#buttonOk', 'mousedown');
    s = await state(page);
    assert.deepEqual([s.index, s.successes, s.attempts], [1, 1, 1], 'attempts stay across words');

    for (let n = 1; n < 3; n++) {
        s = await state(page);
        await orderTiles(page, s.word);
        await page.focus('#buttonOk');
        await page.keyboard.press('Enter');
    }
    s = await state(page);
    assert.deepEqual([s.successes, s.label, s.typeGame], [3, 'Moi ben', 99]);
    assert.equal(s.score, 29);
    assert.equal(await page.locator('#buttonOk').count(), 0);
    assertNoPageErrors(page);
});

test('unscramble game lost by attempts: OK does nothing afterwards', async (t) => {
    const page = await openGame(t, 'tiles', { clock: true });
    const { word } = await state(page);
    const wrong = [...word].reverse().join('');
    for (let n = 1; n <= 4; n++) {
        if ((await tiles(page)) === word) await orderTiles(page, wrong);
        await page.dispatchEvent('#buttonOk', 'mousedown');
        const s = await state(page);
        assert.equal(s.attempts, n);
        assert.equal(s.label, n <= 3 ? '' : 'Sen intentos');
        await page.clock.runFor(3000);
    }
    assert.equal((await state(page)).overlay, 'visible');
    // Even the right order, put there behind the message, is refused.
    await page.evaluate((w) => {
        const list = $('#sortable');
        for (const ch of Array.from(w)) {
            list.append(list.children().filter(function () {
                return $(this).text() === ch && !$(this).data('placed');
            }).first().data('placed', true));
        }
    }, word);
    assert.equal(await tiles(page), word);
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    await page.dispatchEvent('#buttonOk', 'mousedown');
    const s = await state(page);
    assert.deepEqual([s.index, s.successes, s.attempts, s.typeGame], [0, 0, 4, 99]);
    assertNoPageErrors(page);
});

test('unscramble game: the tiles show the solution after a time-out', async (t) => {
    const page = await openGame(t, 'timesoltiles', { clock: true });
    await page.clock.runFor(11000);
    const { word } = await state(page);
    await page.clock.runFor(3000);
    assert.equal(await tiles(page), word);
    assertNoPageErrors(page);
});

// A pupil who never touches a pointer: keys by the keyboard alone, time on the fake clock. Each
// run ends on a message, which must be there to read: over the whole game, on top, written whole.
const pointerFreeRuns = [
    { run: 'the letter game won', name: 'letters', message: 'Moi ben', play: async (page) => {
        for (let n = 0; n < 3; n++) await solveWord(page, { keyboard: true });
    } },
    { run: 'a wrong letter', name: 'letters', message: 'Non',
      play: async (page) => page.press(await wrongKey(page), 'Enter') },
    { run: 'the letter game out of attempts', name: 'letters', message: 'Sen intentos',
      play: async (page) => {
          for (let n = 0; n < 3; n++) {
              if (n > 0) await page.clock.runFor(3000);
              await page.press(await wrongKey(page), 'Enter');
          }
      } },
    { run: 'the letter game out of time', name: 'time', message: 'Sen tempo',
      play: (page) => page.clock.runFor(11000) },
    { run: 'the unscramble game won', name: 'tiles', message: 'Moi ben', play: async (page) => {
        for (let n = 0; n < 3; n++) {
            await orderTiles(page, (await state(page)).word);
            await page.press('#buttonOk', 'Enter');
        }
    } },
    { run: 'the unscramble game out of attempts', name: 'tiles', message: 'Sen intentos',
      play: async (page) => {
          const { word } = await state(page);
          for (let n = 0; n < 4; n++) {
              if (n > 0) await page.clock.runFor(3000);
              if ((await tiles(page)) === word) await orderTiles(page, [...word].reverse().join(''));
              await page.press('#buttonOk', 'Enter');
          }
      } },
];

for (const { run, name, message, play } of pointerFreeRuns) {
    test(`with no pointer at all, ${run} shows "${message}" over the game`, async (t) => {
        const page = await openGame(t, name, { clock: true, noPointer: true });
        await play(page);
        assert.equal((await state(page)).label, message);
        await assertOverlayShows(page, message);
        await assertNoPointerMoved(page);
        assertNoPageErrors(page);
    });
}

// Where the next-word button is drawn on the overlay, in the page's coordinates, and how many
// of its pixels are opaque in the button's colour.
const nextButton = (page) => page.evaluate(() => {
    const canvas = document.getElementById('plexonActCanvas');
    const ctx = canvas.getContext('2d');
    ctx.font = nextFont + 'px ' + fMenssage;
    const w = Math.round(ctx.measureText(textBNext).width) + 45; const h = nextFont + 20;
    const x = canvas.width - w - 5; const y = canvas.height - nextFont - 40;
    const probe = document.createElement('canvas').getContext('2d');
    probe.fillStyle = colorButton;
    probe.fillRect(0, 0, 1, 1);
    const [r, g, b] = probe.getImageData(0, 0, 1, 1).data;
    let filled = 0;
    if (x >= 0 && y >= 0 && w > 0) {
        const data = ctx.getImageData(x, y, w, h).data;
        for (let k = 0; k < data.length; k += 4) {
            if (data[k + 3] === 255 && Math.abs(data[k] - r) < 8 && Math.abs(data[k + 1] - g) < 8
                && Math.abs(data[k + 2] - b) < 8) filled++;
        }
    }
    const rect = canvas.getBoundingClientRect();
    return { area: w * h, filled, centre: [rect.left + x + w / 2, rect.top + y + h / 2] };
});

test('with no pointer at all, the next-word button shows and answers a click where it is drawn '
     + 'and a key', async (t) => {
    const page = await openGame(t, 'next', { clock: true, noPointer: true });
    await solveWord(page, { keyboard: true });
    await page.clock.runFor(1000);
    const button = await nextButton(page);
    assert.ok(button.filled > button.area / 2, JSON.stringify(button));
    // A click there, dispatched to whatever lies on top at that point, moves on.
    const moved = await page.evaluate(([x, y]) => {
        const target = document.elementFromPoint(x, y);
        target.dispatchEvent(new MouseEvent('mousedown', { bubbles: true, clientX: x, clientY: y }));
        target.dispatchEvent(new MouseEvent('click', { bubbles: true, clientX: x, clientY: y }));
        return target.id;
    }, button.centre);
    assert.equal(moved, 'plexonActCanvas');
    let s = await state(page);
    assert.deepEqual([s.index, s.overlay], [1, 'hidden']);
    // The button takes the focus, so a key goes on.
    await solveWord(page, { keyboard: true });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'plexonActCanvas');
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.index, s.overlay], [2, 'hidden']);
    await solveWord(page, { keyboard: true });
    await assertOverlayShows(page, 'Moi ben');
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('with no pointer at all, the start button shows over the game, a key starts the clock and '
     + 'the time-out shows', async (t) => {
    const page = await openGame(t, 'start', { clock: true, noPointer: true });
    const [caption, box, ink] = await page.evaluate(() => [textButtonTime, colorBack, colorText]);
    await assertOverlayShows(page, caption, { box, ink });
    const waiting = await page.evaluate(() => timeAct);
    await page.clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), waiting, 'the clock waits for the start');
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).overlay, 'hidden');
    await page.clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), waiting - 3);
    await page.press(await wrongKey(page), 'Enter');
    assert.equal((await state(page)).attempts, 1, 'the keys count');
    await page.clock.runFor(3000 + waiting * 1000);
    await assertOverlayShows(page, 'Sen tempo');
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

// Each cell counts once, whatever keys show its character: the letters page has two blank keys
// (one for the blank of BO DIA, one ending the set), and the "repeats" page's fill letters hold
// O twice.
const repeatedKeys = [
    { name: 'letters', word: 'BO DIA', repeated: ' ', others: 'BODI', last: 'A' },
    { name: 'repeats', word: 'SOL', repeated: 'O', others: 'S', last: 'L' },
];

for (const { name, word, repeated, others, last } of repeatedKeys) {
    test(`${word} is solved only when every cell shows, though two keys show "${repeated}"`,
         async (t) => {
        const page = await openGame(t, name, { clock: true });
        for (let n = 0; n < 3 && (await state(page)).word !== word; n++)
            await solveWord(page, { keyboard: true });
        const before = await state(page);
        assert.equal(before.word, word);
        const twins = await page.evaluate((ch) => $('.bLetter').filter(function () {
            return $(this).text() === ch;
        }).map(function () { return '#' + this.id; }).get(), repeated);
        assert.equal(twins.length, 2);
        for (const key of [...twins, ...await keysFor(page, others)]) await page.press(key, 'Enter');
        let s = await state(page);
        assert.deepEqual([s.index, s.word, s.successes, s.attempts, s.message],
                         [before.index, word, before.successes, 0, false]);
        const hidden = await page.evaluate((ch) => $('.bGame').filter(function () {
            return Array.from(currentWord())[Number(this.id.slice(5))] === ch;
        }).map(function () { return $(this).text(); }).get(), last);
        assert.ok(hidden.length > 0 && hidden.every((text) => text === ''), `${last} still hidden`);
        await page.press((await keysFor(page, last))[0], 'Enter');
        s = await state(page);
        assert.equal(s.successes, before.successes + 1);
        assertNoPageErrors(page);
    });
}

testScormReports((t, finish) => scormRun(t, server, started, finish && (async (page, frame) => {
    for (let n = 0; n < 2; n++) {
        await solveWord(frame);
        await frame.waitForFunction((i) => indexG === i || isShowMessage, n + 1);
    }
    await frame.waitForFunction(() => isShowMessage && typeGame === 99);
})), { points: '20', wonAt: '( ) INTENTOS: 0/2  ( ) ACERTOS: 2/2',
       leftAt: '( ) INTENTOS: 0/2  (*) ACERTOS: 0/2' });

test('the Moodle package reports its start and its success to the module', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started);
    await page.click(await wrongKey(page));
    await page.waitForFunction(() => !isShowMessage, null, { timeout: 10000 });
    const ended = page.waitForResponse((r) => isMoodleAnswer(r)
                                              && r.request().postData().includes('state=ok'));
    for (let n = 0; n < 2; n++) {
        await solveWord(page);
        await page.waitForFunction((i) => indexG === i || isShowMessage, n + 1);
    }
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assertMoodleRecords(posts);
    assert.deepEqual([posts[0].hend, posts[0].points, posts[0].attemps], ['xx:xx', '0', '0']);
    assert.deepEqual([posts[1].points, posts[1].attemps], ['-1', '1']);
    assert.deepEqual([posts[2].points, posts[2].attemps], ['19', '0']);
    assert.match(posts[2].hend, /^\d{2}:\d{2}:\d{2} h$/);
    assert.deepEqual(php.problems(), []);
    // PHP's server has no icon for the browser's own request.
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

// The picture and the play-sound icon of SOL, as the page shows them.
testMediaNames((t) => openGame(t, 'media'), {
    wordSound: 'audioMQ==',
    pictures: () => [$('#plexonImage img')[0].src, $('#playSound')[0].src],
});
