// A game whose grids have gaps (a card deleted between others), with texts holding "<" and "&",
// in its page and its SCORM package. See selima_play.mjs for the pages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveFolder, assertNoPageErrors } from '../harness.mjs';
import { openGamePage, scormRun } from '../common.mjs';
import { pages, started, state, tiles, pick, check } from './selima_play.mjs';

const server = await serveFolder(pages);
const open = (t, name) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, { clock: true });

async function playGaps(frame) {
    const seen = [];
    for (const [right] of [[[1]], [[2]], [[2]], [[2]]]) {
        const s = await state(frame);
        seen.push([s.text, (await tiles(frame)).map((v) => [v.id, v.text, v.picture])]);
        await pick(frame, ...right);
        await check(frame);
    }
    return seen;
}

test('a deleted card between others shifts nothing: each question shows its own cards',
     async (t) => {
    const page = await open(t, 'gaps');
    const seen = await playGaps(page);
    assert.deepEqual(seen, [
        ['Is 1 < 2 & 3?', [['cellG1', 'a<b & c', '']]],
        ['Three?', [['cellG2', 'three', 'three.png']]],
        ['Sol?', [['cellG1', 'a<b & c', ''], ['cellG2', 'three', '']]],
        ['Lone?', [['cellG2', '', 'three.png']]],
    ]);
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.played], [['Ok'], 4, ['auSel2']]);
    assertNoPageErrors(page);
});

test('the game with gaps ends passed in its SCORM package', async (t) => {
    const { cmi } = await scormRun(t, server, started, async (page, frame) => {
        await playGaps(frame);
    }, { path: '/gapsscorm/gapsscorm.htm' });
    assert.equal(cmi.core.lesson_status, 'passed');
    assert.match(cmi.core.lesson_location, /ACERTOS: 4\/4/);
});
