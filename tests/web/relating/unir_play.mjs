// What the join activity's browser tests share: its pages and their server, the authored joins
// (the oracle), the game's state, and drawing joins by clicks or keys. The pages come from
// tests/activities/relating/unir/unir_pages_test.cpp, whose authored joins are the oracle:
// "join", "joinkeys", "inorder", "time2", "scorm" and "moodle" join Cat - Miau (twice), Miau -
// Meow, Dog - Guau and Guau - Woof in columns A, B, C; "hostile" joins H2O - "water "x"", "¿Qué?"
// - "😀 emoji" and "both" - "too", each shown with its tags; "nob" joins "see" - "dee" in
// columns C and D with nothing in B. Two failures are allowed, 10 points the pattern, 1 taken a
// failure, items in 20 px text.
import path from 'node:path';
import { serveFolder, webPagesDir, runClockUntil } from '../harness.mjs';
import { openGamePage } from '../wordgames/common.mjs';

export const pages = path.join(webPagesDir, 'unir');
export const server = await serveFolder(pages);

export const started = (frame) => frame.waitForFunction(
    () => typeof join1 !== 'undefined' && $('.conten').length > 0
        && $('.conten').toArray().every((e) => e.textContent !== ''));
export const openUnir = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

export const ANIMALS = [['Cat', 'Miau'], ['Miau', 'Meow'], ['Dog', 'Guau'], ['Guau', 'Woof']];

// The id of the item that shows `text`.
export const idOf = (frame, text) => frame.evaluate((wanted) =>
    $('.conten').toArray().find((e) => e.textContent === wanted).id, text);
export const state = (frame) => frame.evaluate(() => ({
    successes, attempts, score, typeGame, joins: join1.length, sel1,
    label: $('#plexonActCanvas').attr('aria-label') || '', okButton: $('#buttonOk').length,
}));
export const messageGone = (frame) => runClockUntil(frame, () => !isShowMessage);

export async function clickJoin(frame, first, second) {
    await frame.click(`#${await idOf(frame, first)}`);
    await frame.click(`#${await idOf(frame, second)}`);
}
export async function keyJoin(frame, first, second) {
    for (const text of [first, second]) {
        await frame.focus(`#${await idOf(frame, text)}`);
        await frame.keyboard.press('Enter');
    }
}
