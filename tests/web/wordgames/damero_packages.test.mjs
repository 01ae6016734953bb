// The damero's time-out that shows the solution, its board of 60 columns, and its SCORM and
// Moodle packages reporting to their platforms. The pages are described in damero_play.mjs;
// "time" has a limit of 10 seconds, "wide" a phrase of 62 letters on 60 columns.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, runClockUntil } from '../harness.mjs';
import { scormRun, testScormReports, isMoodleAnswer, openMoodleGame, assertMoodleRecords }
    from './common.mjs';
import { pages, server, started, openGame, state, board, definition, typePhrase, showDefinition,
         check } from './damero_play.mjs';

test('the time runs out: the message, then the solution on the board and in the answer',
     async (t) => {
    const page = await openGame(t, 'time', { clock: true });
    await showDefinition(page, 2);
    await page.clock.runFor(11000);
    assert.equal((await state(page)).label, 'Sen tempo');
    await page.clock.runFor(5000);
    assert.deepEqual(await board(page), ['M|A|R|#', 'E|#|S|O', 'L|#|Ñ|Á']);
    assert.deepEqual((await definition(page)).letters, ['Ñ', 'Á']);
    assert.equal((await state(page)).successes, 0);
    assertNoPageErrors(page);
});

test('sixty columns have sixty distinct printable labels that answers point to', async (t) => {
    const page = await openGame(t, 'wide');
    const labels = await page.evaluate(() => Array.from({ length: 60 }, (_, k) => $('#letT' + (k + 1)).text()));
    assert.equal(new Set(labels).size, 60);
    assert.ok(labels.every((l) => Array.from(l).length === 1 && l.trim() !== ''), labels.join(''));
    assert.deepEqual((await definition(page)).labels.slice(0, 2), ['A1', 'B1']);
    assert.equal(await page.locator('#ic2_2').count(), 1);
    assert.equal(await page.locator('#ic2_3').count(), 0);
    assertNoPageErrors(page);
});

const solve = async (page, frame) => {
    await typePhrase(frame, page);
    await showDefinition(frame, 4);
    await frame.focus('#dc1_1');
    await page.keyboard.type('o');
    await check(frame);
    await frame.waitForFunction(() => isShowMessage && typeGame === 99);
};

testScormReports((t, finish) => scormRun(t, server, started, finish && solve),
                 { points: '10', wonAt: '( ) INTENTOS: 0/1  ( ) ACERTOS: 1/1',
                   leftAt: '( ) INTENTOS: 0/1  (*) ACERTOS: 0/1' });

test('the SCORM package removed from its frame reports once', async (t) => {
    const { cmi, calls } = await scormRun(t, server, started, solve, { leave: 'remove' });
    assert.equal(cmi.core.lesson_status, 'passed');
    assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
});

test('the Moodle package reports its start, an error and its success to the module', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const erred = page.waitForResponse((r) => isMoodleAnswer(r)
                                              && r.request().postData().includes('state=erro'));
    await check(page);
    await erred;
    await runClockUntil(page, () => !isShowMessage);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r)
                                              && r.request().postData().includes('state=ok'));
    await solve(page, page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assertMoodleRecords(posts);
    assert.deepEqual([posts[1].points, posts[1].attemps], ['-1', '1']);
    assert.deepEqual([posts[2].points, posts[2].attemps], ['9', '1']);
    assert.deepEqual(php.problems(), []);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
