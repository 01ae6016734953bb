// The guess-the-word time-out that shows the solution, the random order, a game played by touch,
// and the SCORM and Moodle packages reporting to their platforms. The pages are described in
// morferi_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds, installFakeClock, freezeClock, typeKeys,
         runClockUntil } from '../harness.mjs';
import { testScormReports, isMoodleAnswer, openMoodleGame, assertMoodleRecords }
    from './common.mjs';
import { pages, server, started, openGame, state, row, check, guess, scormPlay, solveAll }
    from './morferi_play.mjs';

test('the time runs out: the message, then the word in the current row, and OK counts nothing',
     async (t) => {
    const page = await openGame(t, 'time');
    await guess(page, page, 'xxxx', 3000);
    await runClockUntil(page, () => !isShowMessage);
    await page.clock.runFor(8000);
    assert.equal((await state(page)).label, 'Sen tempo');
    await page.clock.runFor(3000);
    assert.deepEqual(await row(page, 1), ['C:', 'A:', 'S:', 'A:']);
    await check(page);
    await page.clock.runFor(5000);
    const after = await state(page);
    assert.deepEqual([after.successes, after.attempts, after.score], [0, 1, -1]);
    assertNoPageErrors(page);
});

test('random order: every word once, each with its own clue', async (t) => {
    const page = await openGame(t, 'random');
    const order = await page.evaluate(() => words.map((w, k) => CWWords(w) + '=' + defs[k]));
    assert.deepEqual([...order].sort(), ['CASA=1', 'LUA=2', 'MAR=4', 'NUBE=6', 'RÍO=5', 'SOL=3']);
    for (const [k, pair] of order.entries()) {
        const [word, clue] = pair.split('=');
        assert.equal((await state(page)).clue, clue);
        await guess(page, page, word.toLowerCase(), k + 1 < order.length ? 4000 : 0);
    }
    assert.equal((await state(page)).successes, 6);
    assertNoPageErrors(page);
});

test('by touch: a tap on a cell puts the cursor there and a tap on OK checks', async (t) => {
    const page = await openPage(t, { hasTouch: true });
    await recordSounds(page);
    await installFakeClock(page);
    await page.goto(server.url('/colour/colour.htm'));
    await started(page);
    await freezeClock(page);
    for (const [word, pause] of [['casa', 4000], ['árbore', 4000], ['ñu', 0]]) {
        await page.tap('#C0_0');
        await typeKeys(page, word);
        await page.tap('#buttonOk');
        if (pause) await page.clock.runFor(pause);
    }
    const end = await state(page);
    assert.deepEqual([end.successes, end.attempts, end.label], [3, 0, 'Moi ben']);
    assertNoPageErrors(page);
});

testScormReports((t, finish) => scormPlay(t, finish ? solveAll : null),
                 { points: '30', wonAt: '  ( ) ACERTOS: 3/3', leftAt: '  (*) ACERTOS: 0/3' });

test('the SCORM package removed from its frame reports once', async (t) => {
    const { cmi, calls } = await scormPlay(t, solveAll, { leave: 'remove' });
    assert.equal(cmi.core.lesson_status, 'passed');
    assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
});

test('a learner who passed before sees "Ok" at once, the OK button kept', async (t) => {
    const { cmi } = await scormPlay(t, async (page, frame) => {
        const shown = await state(frame);
        assert.deepEqual([shown.message, shown.ok, shown.label], [true, 1, 'Moi ben']);
    }, { initial: { lesson_status: 'passed' } });
    assert.equal(cmi.core.lesson_status, 'passed');
});

test('the Moodle package reports its start, an error and its success to the module', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const erred = page.waitForResponse((r) => isMoodleAnswer(r)
                                              && r.request().postData().includes('state=erro'));
    await guess(page, page, 'xxxx', 3000);
    await erred;
    await runClockUntil(page, () => !isShowMessage);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r)
                                              && r.request().postData().includes('state=ok'));
    await solveAll(page, page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assertMoodleRecords(posts);
    assert.deepEqual([posts[1].points, posts[1].attemps], ['-1', '1']);
    assert.deepEqual([posts[2].points, posts[2].attemps], ['29', '0']);
    assert.deepEqual(php.problems(), []);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
