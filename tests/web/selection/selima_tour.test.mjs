// A new user's activity of 8 cards and 6 questions, built through the dialogs with a card
// deleted after use (selima_pages_test.cpp, "tour"), played to the end by mouse and keyboard.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveFolder, assertNoPageErrors } from '../harness.mjs';
import { openGamePage } from '../common.mjs';
import { pages, started, state, playTour } from './selima_play.mjs';

const server = await serveFolder(pages);

test('the tour played to the end by mouse and keyboard', async (t) => {
    const page = await openGamePage(t, server.url('/tour/tour.htm'), started, { clock: true });
    await playTour(page);
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score, s.attempts], [['Ok'], 6, 18, 0]);
    assertNoPageErrors(page);
});
