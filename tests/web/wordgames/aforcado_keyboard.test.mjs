// The published hangman played with no pointer at all: every message, the next-word and the start
// buttons seen and used by keys alone, and keys that show the same character (the pages and
// helpers: aforcado_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, runClockUntil } from '../harness.mjs';
import { scormRun, testScormReports, isMoodleAnswer, openMoodleGame, assertMoodleRecords,
         testMediaNames, assertOverlayShows, assertNoPointerMoved } from './common.mjs';
import { pages, server, started, openGame, state, keysFor, wrongKey, solveWord, orderTiles, tiles }
    from './aforcado_play.mjs';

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
