// The published crossword played in headless Chromium: the board of inputs, typing across and
// down, the clue box, the whole-board check with its score and attempts, every message and the
// start button seen and used with no pointer at all, the SCORM report and the Moodle records.
// The pages come from tests/activities/wordgames/encrucillados/encrucillados_pages_test.cpp:
// CASA across in row 1 (a black square after it), SOÑO down in column 3 and UÑA across in row 3
// (its clue taller than the board), 10 points a right board, 2 off a wrong check, one attempt;
// "start" waits for its start button; the "media" page's sounds and clue picture are named with
// "#", "?", "%" and blanks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openPage, recordSounds, serveFolder, typeKeys, openScormHost, assertNoPageErrors,
         webPagesDir } from '../harness.mjs';
import { startRecordingPhpServer } from '../php.mjs';
import { openGamePage, testMediaNames, assertOverlayShows, assertNoPointerMoved }
    from './common.mjs';

const pages = path.join(webPagesDir, 'encrucillados');
const server = await serveFolder(pages);

// The board is up once the first cell has the focus.
const boardReady = (frame) => frame.waitForFunction(
    () => typeof writeDir !== 'undefined' && document.activeElement?.id === 'C0_0');

async function openBoard(t, where = server.url('/play/play.htm'), options = {}) {
    const page = await openGamePage(t, where, boardReady, { clock: true, ...options });
    return { page, clock: page.clock };
}

const cellValues = (page) => page.evaluate(() =>
    Object.fromEntries([...document.querySelectorAll('input.cell')].map((c) => [c.id, c.value])));
const cursor = (page) => page.evaluate(() => [col, row, document.activeElement.id]);
const clue = (page) => page.evaluate(() => {
    const box = document.getElementById('defIma');
    return { shown: getComputedStyle(box).visibility === 'visible',
             text: box.innerText.replace(/\s+/g, ' ').trim() };
});
const check = (page) => page.dispatchEvent('#buttonOk', 'mousedown');

// Fills the board as a learner does; target is the page or the activity's frame.
async function solve(page, target = page) {
    await target.click('#C0_0');
    await typeKeys(page, 'casa');
    await target.click('#buttonDir');
    await target.click('#C2_0');
    await typeKeys(page, 'soño');
    await target.click('#buttonDir');
    await target.click('#C1_2');
    await typeKeys(page, 'uña');
}

// Fills the board with the keyboard alone: the first cell has the focus at the start, the
// direction button is reached by the focus and pressed with Enter, arrows move between cells.
async function solveByKeys(page) {
    await typeKeys(page, 'casa');
    await page.press('#buttonDir', 'Enter'); // down, back on the last cell typed
    await page.keyboard.press('ArrowLeft');
    await typeKeys(page, 'soño');
    await page.press('#buttonDir', 'Enter'); // across
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowLeft');
    await typeKeys(page, 'uña');
}
const checkByKey = (page) => page.press('#buttonOk', 'Enter');

// Waits until condition() holds (records arrive from another process).
async function until(condition, what) {
    const deadline = Date.now() + 10000;
    while (!condition()) {
        if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

test('the board has an input for each letter cell only, and the first one has the focus',
     async (t) => {
         const { page } = await openBoard(t);
         assert.deepEqual(Object.keys(await cellValues(page)).sort(),
                          ['C0_0', 'C1_0', 'C1_2', 'C2_0', 'C2_1', 'C2_2', 'C2_3', 'C3_0', 'C3_2']);
         assert.equal(await page.locator('td.blackCell').count(), 1);
         assert.equal(await page.locator('#tableGame tr').count(), 5);
         assert.equal(await page.locator('#tableGame tr:first-child td').count(), 6);
         assert.deepEqual(Object.values(await cellValues(page)), Array(9).fill(''));
         assert.deepEqual(await clue(page),
                          { shown: true, text: 'Horizontais: Fogar familiar' });
         assertNoPageErrors(page);
     });

test('letters typed across and down fill the word, in capitals, and stop at its end', async (t) => {
    const { page } = await openBoard(t);
    await typeKeys(page, 'casax');
    // The last key replaced the last letter: the black square stops the cursor.
    assert.deepEqual(await cursor(page), [3, 0, 'C3_0']);
    let values = await cellValues(page);
    assert.deepEqual([values.C0_0, values.C1_0, values.C2_0, values.C3_0], ['C', 'A', 'S', 'X']);

    await page.click('#buttonDir');
    assert.equal(await page.evaluate(() => writeDir), 1);
    await page.click('#C2_0');
    assert.deepEqual(await clue(page), { shown: true, text: 'Verticais: Mentres dormimos' });
    const played = await page.evaluate(() => played);
    assert.ok(played.length > 0 && played.every((id) => id === 'audio1'), String(played));
    await typeKeys(page, 'soño');
    values = await cellValues(page);
    assert.deepEqual([values.C2_0, values.C2_1, values.C2_2, values.C2_3], ['S', 'O', 'Ñ', 'O']);
    assert.deepEqual(await cursor(page), [2, 3, 'C2_3']);

    // A cell of no down word hides the clue box; arrows never enter holes or black cells.
    await page.click('#C0_0');
    assert.equal((await clue(page)).shown, false);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual(await cursor(page), [0, 0, 'C0_0']);
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await cursor(page), [2, 1, 'C2_1']);
    // Modifier keys and digits are not letters of the board: only the typed character is kept.
    await page.keyboard.press('Shift');
    assert.equal((await cellValues(page)).C2_1, 'O');
    assertNoPageErrors(page);
});

test('a right board wins once: score, success message, and the check button goes', async (t) => {
    const { page, clock } = await openBoard(t);
    await solve(page);
    const values = await cellValues(page);
    assert.equal(['C0_0', 'C1_0', 'C2_0', 'C3_0', 'C2_1', 'C1_2', 'C2_2', 'C3_2', 'C2_3']
        .map((id) => values[id]).join(''), 'CASAOUÑAO');
    await check(page);
    await clock.runFor(1000);
    assert.deepEqual(await page.evaluate(() => [score, successes, attempts, typeGame]),
                     [10, 1, 0, 99]);
    assert.equal(await page.getAttribute('#plexonActCanvas', 'aria-label'), 'Moi ben!');
    assert.equal(await page.locator('#buttonOk').count(), 0);
    assertNoPageErrors(page);
});

test('wrong checks cost points; past the attempt limit the game ends and the button is inert',
     async (t) => {
         const { page, clock } = await openBoard(t);
         await typeKeys(page, 'casa');
         await check(page);
         assert.deepEqual(await page.evaluate(() => [score, attempts, typeGame]), [-2, 1, 99]);
         assert.equal(await page.getAttribute('#plexonActCanvas', 'aria-label'), 'Hai erros');
         // While the message shows, the check button and the keyboard do nothing.
         await check(page);
         await page.focus('#buttonOk');
         await page.keyboard.press('Enter');
         assert.deepEqual(await page.evaluate(() => [score, attempts]), [-2, 1]);
         await clock.runFor(3000);
         assert.equal(await page.evaluate(() => typeGame), 0);
         // The second wrong check is past the limit of one and ends the game.
         await check(page);
         assert.deepEqual(await page.evaluate(() => [score, attempts, typeGame]), [-4, 2, 99]);
         assert.equal(await page.getAttribute('#plexonActCanvas', 'aria-label'), 'Sen intentos');
         // The game is over: neither the check button nor the keyboard changes anything.
         await clock.runFor(5000);
         await check(page);
         await page.focus('#C1_2');
         await page.keyboard.type('u');
         assert.equal((await cellValues(page)).C1_2, '');
         assert.deepEqual(await page.evaluate(() => [score, attempts, successes, typeGame]),
                          [-4, 2, 0, 99]);
         assertNoPageErrors(page);
     });

test('when the time runs out the solution is shown and the game ends', async (t) => {
    const { page, clock } = await openBoard(t, server.url('/timed/timed.htm'));
    await typeKeys(page, 'cas');
    await clock.runFor(11000);
    assert.equal(await page.evaluate(() => typeGame), 99);
    await clock.runFor(6000);
    const values = await cellValues(page);
    assert.equal(['C0_0', 'C1_0', 'C2_0', 'C3_0', 'C2_1', 'C1_2', 'C2_2', 'C3_2', 'C2_3']
        .map((id) => values[id]).join(''), 'CASAOUÑAO');
    await check(page);
    assert.deepEqual(await page.evaluate(() => [successes, attempts, typeGame]), [0, 0, 99]);
    assertNoPageErrors(page);
});

// A pupil who never touches a pointer: the keyboard alone, time on the fake clock. Each run ends
// on a message, which must be there to read: over the whole board, on top, written whole.
const pointerFreeRuns = [
    { run: 'a right board', name: 'play', message: 'Moi ben!', play: async (page) => {
        await solveByKeys(page);
        await checkByKey(page);
    } },
    { run: 'a wrong board', name: 'play', message: 'Hai erros', play: async (page) => {
        await typeKeys(page, 'casa');
        await checkByKey(page);
    } },
    { run: 'a wrong board past the attempt limit', name: 'play', message: 'Sen intentos',
      play: async (page) => {
          await checkByKey(page);
          await page.clock.runFor(3000);
          await checkByKey(page);
      } },
    { run: 'the time running out', name: 'timed', message: 'Sen tempo',
      play: (page) => page.clock.runFor(11000) },
];

for (const { run, name, message, play } of pointerFreeRuns) {
    test(`with no pointer at all, ${run} shows "${message}" over the board`, async (t) => {
        const { page } = await openBoard(t, server.url(`/${name}/${name}.htm`), { noPointer: true });
        await play(page);
        await assertOverlayShows(page, message);
        await assertNoPointerMoved(page);
        assertNoPageErrors(page);
    });
}

test('with no pointer at all, the start button shows over the board and holds the keys back, a '
     + 'key starts the clock, and the time-out shows', async (t) => {
    const { page, clock } = await openBoard(t, server.url('/start/start.htm'), { noPointer: true });
    const [caption, box, ink] = await page.evaluate(() => [textButtonTime, colorBack, colorText]);
    await assertOverlayShows(page, caption, { box, ink });
    const waiting = await page.evaluate(() => timeAct);
    await clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), waiting, 'the clock waits for the start');
    // Nothing is written or moved on the board before the start, nor by the key that starts.
    await typeKeys(page, 'xy');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.evaluate(() => $('#plexonActCanvas').css('visibility')), 'visible');
    await page.keyboard.press(' ');
    assert.equal(await page.evaluate(() => $('#plexonActCanvas').css('visibility')), 'hidden');
    assert.deepEqual(Object.values(await cellValues(page)), Array(9).fill(''));
    assert.deepEqual(await cursor(page), [0, 0, 'C0_0']);
    await clock.runFor(3000);
    assert.equal(await page.evaluate(() => timeAct), waiting - 3);
    await typeKeys(page, 'ca');
    assert.deepEqual([(await cellValues(page)).C0_0, (await cellValues(page)).C1_0], ['C', 'A']);
    await clock.runFor(waiting * 1000);
    await assertOverlayShows(page, 'Sen tempo');
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('SCORM: a win reports passed with the score; leaving early reports failed', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    let host = await openScormHost(page, server, '/scorm/scorm.htm');
    await boardReady(host.frame);
    await solve(page, host.frame);
    await host.frame.dispatchEvent('#buttonOk', 'mousedown');
    await host.frame.waitForFunction(() => successes === 1);
    await host.leave();
    let cmi = await host.cmi();
    assert.equal(cmi.core.lesson_status, 'passed');
    assert.equal(cmi.core.score.raw, '10');
    assert.equal(cmi.core.lesson_location, '  ( ) ACERTOS: 1/1');
    assert.match(cmi.core.session_time, /^\d{2,4}:\d{2}:\d{2}$/);
    assert.ok((await host.calls()).every((c) => c.error === '0'), 'the run-time refused a call');

    const early = await openPage(t);
    host = await openScormHost(early, server, '/scorm/scorm.htm');
    await host.frame.waitForFunction(() => typeof writeDir !== 'undefined');
    await host.leave();
    cmi = await host.cmi();
    assert.equal(cmi.core.lesson_status, 'failed');
    assert.equal(cmi.core.score.raw, '0');
    assert.equal(cmi.core.lesson_location, '  (*) ACERTOS: 0/1');
    assert.match(cmi.core.session_time, /^\d{2,4}:\d{2}:\d{2}$/);
});

test('Moodle: the start and the result reach the module below the course path', async (t) => {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-cw-'));
    t.after(() => fs.rmSync(root, { recursive: true, force: true }));
    const place = path.join(root, 'site', 'course', 'view');
    fs.mkdirSync(place, { recursive: true });
    fs.cpSync(path.join(pages, 'moodle'), path.join(place, 'moodle'), { recursive: true });
    fs.writeFileSync(path.join(root, 'favicon.ico'), ''); // asked for by the browser itself
    const php = await startRecordingPhpServer(root, ['/site/mod/plexon/plexon_lib.php'], '{}');
    const page = await openGamePage(t, php.url('/site/course/view/moodle/moodle.htm'), boardReady);
    await solve(page);
    await check(page);
    await page.waitForFunction(() => successes === 1);
    await until(() => php.records().length >= 2, 'the two records');
    const posts = php.records().map((r) => r.post);
    assert.equal(posts.length, 2);
    assert.equal(posts[0].action, 'add_job');
    assert.equal(posts[0].state, 'exec');
    assert.equal(posts[0].hend, 'xx:xx');
    assert.equal(posts[0].paq_name, 'moodle');
    assert.match(posts[0].plexon_id, /^moodle\d{14}$/);
    assert.equal(posts[1].state, 'ok');
    assert.equal(posts[1].points, '10');
    assert.equal(posts[1].attemps, '0');
    assert.match(posts[1].hend, /^\d{2}:\d{2}:\d{2} h$/);
    assert.deepEqual(php.problems(), []);
    assertNoPageErrors(page);
});

testMediaNames(async (t) => (await openBoard(t, server.url('/media/media.htm'))).page,
               { wordSound: 'audio0', pictures: () => imaCW.filter(Boolean) });
