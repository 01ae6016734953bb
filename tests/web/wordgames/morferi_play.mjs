// What the guess-the-word browser tests share: opening a published page, reading its state,
// typing rows and checking them. The pages come from
// tests/activities/wordgames/morferi/morferi_pages_test.cpp: "colour" holds CASA, ÁRBORE and ÑU
// in grid order with their clues, 10 points a word, 1 taken a wrong row, at most four wrong rows
// a word, the attempts panel off; "tally" the same in tally mode; "random" six words in random
// order, "random3" and "random2" the first three and two of "colour" in random order; "time" a
// limit of 10 seconds that shows the solution. The SCORM and Moodle packages
// are "colour", the SCORM one with a start button asked for but no time limit (so none shows).
import path from 'node:path';
import assert from 'node:assert/strict';
import { serveFolder, webPagesDir, typeKeys, openPage, recordSounds, installFakeClock,
         freezeClock, openScormHost, assertNoPageErrors } from '../harness.mjs';
import { openGamePage } from './common.mjs';

export const pages = path.join(webPagesDir, 'morferi');
export const server = await serveFolder(pages);

export const started = (frame) => frame.waitForFunction(
    () => typeof indexWords !== 'undefined' && document.getElementById('C0_0') !== null);

export const openGame = (t, name, options = { clock: true }) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

export const state = (frame) => frame.evaluate(() => ({
    score, attempts, successes, typeGame, indexWords, indexAttemps, message: isShowMessage,
    label: $('#plexonActCanvas').attr('aria-label') || '', clue: $('#plexonWord').text(),
    rows: $('#tableGame tr').length, ok: $('#buttonOk').length,
}));

// Row n as the learner sees it: each cell's letter and result class ("" for none).
export const row = (frame, n) => frame.evaluate((n) => $('#tr_' + n + ' td[id^="td"]').map(function () {
    const input = $(this).find('input');
    const result = ['green', 'yellow', 'red'].find((c) => $(this).hasClass(c)) || '';
    return (input.length ? input.val() : $(this).text()) + ':' + result;
}).get(), n);

// The three counts of row n in tally mode.
export const tally = (frame, n) => frame.evaluate((n) => ['scoregr_', 'scoreye_', 'scorere_']
    .map((id) => $('#' + id + n).text()), n);

export const focused = (frame) => frame.evaluate(() => document.activeElement.id);

// Types into the first cell of the current row with real key events.
export async function typeRow(frame, page, text) {
    await frame.focus(`#C0_${await frame.evaluate(() => indexAttemps)}`);
    await typeKeys(page, text);
}

// Checks with Enter on the OK button.
export const check = (frame) => frame.press('#buttonOk', 'Enter');

// Types a row, checks it and runs the clock over the pause that follows.
export async function guess(frame, page, text, pause) {
    await typeRow(frame, page, text);
    await check(frame);
    if (pause) await page.clock.runFor(pause);
}

// Plays the SCORM package for a learner on the fake clock: play(page, frame) once it has
// started, then the activity is left by navigating its frame or by removing it. Returns the cmi
// data, every call and the values set as { element: [value, result] }.
export async function scormPlay(t, play, { leave = 'navigate', initial = {} } = {}) {
    const page = await openPage(t);
    await recordSounds(page);
    await installFakeClock(page);
    const host = await openScormHost(page, server, '/scorm/scorm.htm',
                                     { core: { student_name: 'Doe, Jane', ...initial } });
    await started(host.frame);
    await freezeClock(page);
    if (play) await play(page, host.frame);
    await page.clock.resume();
    if (leave === 'remove') {
        await host.remove();
        await page.waitForFunction(() => window.scormCalls.some((c) => c.fn === 'LMSFinish'));
    } else {
        await host.leave();
    }
    const calls = await host.calls();
    const set = Object.fromEntries(calls.filter((c) => c.fn === 'LMSSetValue')
        .map((c) => [c.args[0], [c.args[1], c.result]]));
    assertNoPageErrors(page);
    return { cmi: await host.cmi(), set, calls, frame: host.frame };
}

// Solves the three words of "colour" with the keyboard (page holds the frame).
export async function solveAll(page, frame) {
    await guess(frame, page, 'casa', 4000);
    await guess(frame, page, 'árbore', 4000);
    await guess(frame, page, 'ñu');
    assert.equal((await state(frame)).successes, 3);
}
