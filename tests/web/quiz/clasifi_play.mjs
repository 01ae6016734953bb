// What the classification's browser tests share: its pages and their server, the authored
// groups and items (the oracle), what a learner is shown and the game's state, and sorting every
// item. The pages come from tests/activities/quiz/clasifi/clasifi_pages_test.cpp: "sort" has the
// groups Animals (grid row 1, a picture and an MP3 sound), Plants 'green' "leaves" (row 3; row 2
// is empty) and Stones (row 4, an Ogg sound), and six items: the text Dog (Animals), a tree's
// picture 300 x 300 with an information text (Plants), the sound rock.mp3 alone (Stones), Cat
// with a picture 80 x 40 and a video (Animals), Rose with its own error "A rose is a plant!"
// (Plants) and Granite with an Ogg sound (Stones). Two failures are allowed, 10 points an item,
// 1 taken a failure. "newuser" holds "Thing 1" to "Thing 10" in Red, Green, Blue, Yellow, Red,
// ... built through the dialogs.
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, webPagesDir, runClockUntil } from '../harness.mjs';
import { openGamePage } from '../wordgames/common.mjs';

export const pages = path.join(webPagesDir, 'clasifi');
export const server = await serveFolder(pages);

export const started = (frame) => frame.waitForFunction(
    () => typeof txt_G !== 'undefined' && $('#plexonBoard li.bGame').length > 0
        && $('#plexonQuest').children().length > 0);
export const openSort = (t, name = 'sort', options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

export const ANIMALS = 'Animals';
export const PLANTS = 'Plants \'green\' "leaves"';
export const STONES = 'Stones';
// What the learner is shown, and the group it belongs to.
export const SORT = {
    'Dog': ANIMALS, "picture:A tree's picture": PLANTS, 'sound:rock': STONES,
    'Cat': ANIMALS, 'Rose': PLANTS, 'Granite': STONES,
};

// The item on show: its text, else its picture's description, else the sound it played.
export const shown = (frame) => frame.evaluate(() => {
    const text = $('#plexonQuest p').text();
    if (text !== '') return text;
    const alt = $('#plexonQuest img').attr('alt');
    if (alt) return `picture:${alt}`;
    const quest = window.played.filter((id) => id.startsWith('audioQuest')).pop();
    return quest ? `sound:${document.getElementById(quest).querySelector('source').src.match(/(\w+)\.\w+$/)[1]}` : '';
});
export const state = (frame) => frame.evaluate(() => ({
    score, attempts, successes, typeGame, message: isShowMessage,
    label: $('#plexonActCanvas').attr('aria-label') || '',
}));
export const exactly = (text) => new RegExp(`^${text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`);
export const cellOf = (frame, group) => frame.locator('#plexonBoard li.bGame').filter(
    { has: frame.locator('p', { hasText: exactly(group) }) });
export const messageGone = (frame) => runClockUntil(frame, () => !isShowMessage);
export const nextShown = (frame, before) => frame.waitForFunction((b) => {
    const text = $('#plexonQuest p').text(); const alt = $('#plexonQuest img').attr('alt') || '';
    return text + '|' + alt + '|' + window.played.length !== b;
}, before);
export const fingerprint = (frame) => frame.evaluate(
    () => $('#plexonQuest p').text() + '|' + ($('#plexonQuest img').attr('alt') || '') + '|' + window.played.length);

// Puts every item in its group by clicks; returns the items in the order shown.
export async function sortAll(frame, oracle = SORT) {
    const seen = [];
    for (let n = 0; n < Object.keys(oracle).length; n++) {
        const item = await shown(frame);
        assert.ok(item in oracle, `an authored item: ${item}`);
        seen.push(item);
        const before = await fingerprint(frame);
        await cellOf(frame, oracle[item]).click();
        if (n < Object.keys(oracle).length - 1) await nextShown(frame, before);
    }
    return seen;
}
