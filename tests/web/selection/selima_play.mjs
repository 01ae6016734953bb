// What the images-and-sounds browser tests share. The pages come from
// tests/activities/selection/selima/selima_pages_test.cpp, whose authored cards and questions
// are the oracle here:
// "cards" (and "limit", "time1", "time2"), questions in grid order:
//   1 "Which one shines?" (picture 300 x 200, information "Look <b>closely</b> & think"):
//     card 1 "sol" (its text, right), card 2 (its picture, alt "moon");
//   2 "Which are not words?" (an mp3): card 1 (text), card 2 (picture, right),
//     card 3 (its sound only, right);
//   3 points a right answer, 1 taken a wrong one; borders "dotted" selected, "double" not;
//   "limit": one wrong answer allowed; "time1"/"time2": 10 seconds, time option 1 or 2.
// "random2": "cards" in random order; "random3" the same with 3 "Which is the moon?": card 1
//   (text), card 2 (picture, right), card 3 (sound).
// "gaps": cards "a<b & c" and "three" (picture, ogg) numbered 1 and 2 after a deleted card;
//   1 "Is 1 < 2 & 3?" card 1 right; 2 "Three?" (an ogg) card 2 right (text, picture, sound);
//   3 "Sol?" card 1 wrong, card 2 right; 4 "Lone?" card 2 (picture) right.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { webPagesDir } from '../harness.mjs';

export const pages = path.join(webPagesDir, 'selima');

// Started: the first board is there and the messages are recorded.
export const started = async (frame) => {
    await frame.waitForFunction(() => typeof showMessage === 'function'
        && $('#plexonBoard .bGame').length > 0);
    await frame.evaluate(() => {
        window.messages = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
    });
};

export const state = (frame) => frame.evaluate(() => ({
    score, attempts, successes, question: indexGame, messages: window.messages.slice(),
    label: $('#plexonActCanvas').attr('aria-label') || '', played: window.played.slice(),
    ok: $('#buttonOk').length, text: $('#plexonQuest p').text(),
}));

// The tiles of the board in card order: what each shows.
export const tiles = (frame) => frame.evaluate(() => $('#plexonBoard .bGame').map((i, e) => ({
    id: e.id, text: $(e).find('.backbGame p').text(),
    picture: decodeURIComponent(e.style.backgroundImage).replace(/^url\("?.*\/|"?\)$/g, ''),
    label: e.getAttribute('aria-label') || '',
})).get().sort((a, b) => a.id.localeCompare(b.id)));

export const look = (frame, id) => frame.evaluate((i) => {
    const tile = document.getElementById(i);
    return { border: tile.style.borderStyle, inset: tile.style.boxShadow.includes('inset') };
}, id);

export async function pick(frame, ...cards) {
    for (const k of cards) await frame.click(`#cellG${k}`);
}
// A click that reaches the tile even while a message covers the board.
export async function pickThrough(frame, ...cards) {
    for (const k of cards) await frame.dispatchEvent(`#cellG${k}`, 'click');
}
export const check = (frame) => frame.dispatchEvent('#buttonOk', 'mousedown');
export const messageGone = (page) => page.clock.runFor(2500);

// "tour": 8 cards, 6 questions, card 8 deleted after use; the right cards of each question in
// play order come from the authored data beside the pages ("tour.json").
export const tourRight = () => JSON.parse(fs.readFileSync(path.join(pages, 'tour.json'), 'utf8'));

// Odd questions by mouse, even ones by keyboard.
export async function playTour(frame) {
    const right = tourRight();
    for (let q = 0; q < right.length; q++) {
        assert.equal((await state(frame)).question, q + 1);
        if (q % 2 === 0) {
            await pick(frame, ...right[q]);
            await check(frame);
        } else {
            for (const k of right[q]) {
                await frame.focus(`#cellG${k}`);
                await frame.press(`#cellG${k}`, 'Enter');
            }
            await frame.focus('#buttonOk');
            await frame.press('#buttonOk', 'Enter');
        }
    }
}
