// What the build-the-word browser tests share: opening a published page, reading its state and
// pressing its tiles. The pages come from
// tests/activities/wordgames/construpal/construpal_pages_test.cpp: "free" holds the words AB, BC
// and CA without help (found-words list, one mistake allowed, 10 points a word, 1 taken a
// mistake, 5 seconds a word); "fillers" SOL and BO DIA with five fillers from "XYZ" on an area
// 200 pixels wide; "help" the definition game in grid order with SOL (picture, sound, the
// definition "Astro <b>rei</b>"), MAR (neither) and LUA (picture), and "start" the same behind
// a start button, "random3" in random order and "random2" the same without LUA; "time" the free
// game with 10 seconds that then show the solution.
import path from 'node:path';
import { serveFolder, webPagesDir, openPage, recordSounds } from '../harness.mjs';
import { openGamePage } from './common.mjs';

export const pages = path.join(webPagesDir, 'construpal');
export const server = await serveFolder(pages);

export const started = (frame) => frame.waitForFunction(
    () => typeof letters !== 'undefined' && letters.length > 0
          && document.getElementById('b_0') !== null);

export const openGame = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

// The page in a context with a touch screen.
export async function openTouchGame(t, name) {
    const page = await openPage(t, { hasTouch: true });
    await recordSounds(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await started(page);
    return page;
}

export const state = (frame) => frame.evaluate(() => ({
    score, attempts, successes, typeGame, indexGame, timeAct, message: isShowMessage,
    label: $('#plexonActCanvas').attr('aria-label') || '',
    answers: answers.map((i) => letters[i]).join(''),
    found: $('#words').text(),
}));

// The index of a tile still in the pool that shows letter.
export const poolTile = (frame, letter) => frame.evaluate(
    (l) => letters.findIndex((x, i) => x === l && $('#b_' + i).hasClass('bg')), letter);

export const settled = (frame) => frame.waitForFunction(() => $(':animated').length === 0);

// Presses pool tiles for the letters of word with the mouse, each once its place is still.
export async function clickWord(frame, word) {
    for (const letter of Array.from(word)) {
        const i = await poolTile(frame, letter);
        if (i < 0) throw new Error(`no tile ${letter} left`);
        await settled(frame);
        await frame.click(`#b_${i}`);
    }
    await settled(frame);
}

// Presses pool tiles for the letters of word as presses reach the page, running the fake clock
// over each move.
export async function pressWord(page, frame, word) {
    for (const letter of Array.from(word)) {
        const i = await poolTile(frame, letter);
        if (i < 0) throw new Error(`no tile ${letter} left`);
        await frame.dispatchEvent(`#b_${i}`, 'mousedown');
        await page.clock.runFor(700);
    }
}

// The tiles' places: { letter, left, top, row: 'pool' | 'answer' } in index order.
export const tiles = (frame) => frame.evaluate(() => letters.map((l, i) => {
    const tile = $('#b_' + i);
    if (!tile.length) return null;
    return { letter: l, left: Math.round(tile.position().left), top: Math.round(tile.position().top),
             right: Math.round(tile.position().left + tile.outerWidth()),
             row: tile.hasClass('bg_sol') ? 'answer' : 'pool' };
}));

// Builds AB, BC and CA with the mouse and checks each, until the success message shows.
export const solve = async (page, frame) => {
    for (const word of ['AB', 'BC', 'CA']) {
        await clickWord(frame, word);
        await frame.click('#buttonOk');
    }
    await frame.waitForFunction(() => isShowMessage && typeGame === 99);
};
