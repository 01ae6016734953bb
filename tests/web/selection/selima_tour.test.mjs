// A new user's activity of 8 cards and 6 questions, built through the dialogs with a card
// deleted after use (selima_pages_test.cpp, "tour"), played to the end by mouse and keyboard,
// and its SCORM package. The right cards of each question in play order come from the
// authored data beside the pages ("tour.json").
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveFolder, assertNoPageErrors } from '../harness.mjs';
import { openGamePage, scormRun } from '../common.mjs';
import { pages, started, state, pick, check } from './selima_play.mjs';

const server = await serveFolder(pages);
const right = JSON.parse(fs.readFileSync(path.join(pages, 'tour.json'), 'utf8'));

// Odd questions by mouse, even ones by keyboard.
async function playTour(frame) {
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

test('the tour played to the end by mouse and keyboard', async (t) => {
    const page = await openGamePage(t, server.url('/tour/tour.htm'), started, { clock: true });
    await playTour(page);
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score, s.attempts], [['Ok'], 6, 18, 0]);
    assertNoPageErrors(page);
});

test('the tour\'s SCORM package reports it passed', async (t) => {
    const { cmi } = await scormRun(t, server, started, async (page, frame) => {
        await playTour(frame);
    }, { path: '/tourscorm/tourscorm.htm' });
    assert.equal(cmi.core.lesson_status, 'passed');
    assert.match(cmi.core.lesson_location, /ACERTOS: 6\/6/);
});
