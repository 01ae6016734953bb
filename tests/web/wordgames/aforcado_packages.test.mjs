// The published hangman's SCORM and Moodle packages reporting to their platforms, and media named
// with characters special to addresses (the pages and helpers: aforcado_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, runClockUntil } from '../harness.mjs';
import { scormRun, testScormReports, isMoodleAnswer, openMoodleGame, assertMoodleRecords,
         testMediaNames, assertOverlayShows, assertNoPointerMoved } from './common.mjs';
import { pages, server, started, openGame, state, keysFor, wrongKey, solveWord, orderTiles, tiles }
    from './aforcado_play.mjs';

testScormReports((t, finish) => scormRun(t, server, started, finish && (async (page, frame) => {
    for (let n = 0; n < 2; n++) {
        await solveWord(frame);
        await frame.waitForFunction((i) => indexG === i || isShowMessage, n + 1);
    }
    await frame.waitForFunction(() => isShowMessage && typeGame === 99);
})), { points: '20', wonAt: '( ) INTENTOS: 0/2  ( ) ACERTOS: 2/2',
       leftAt: '( ) INTENTOS: 0/2  (*) ACERTOS: 0/2' });

test('the Moodle package reports its start and its success to the module', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    await page.click(await wrongKey(page));
    await runClockUntil(page, () => !isShowMessage);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r)
                                              && r.request().postData().includes('state=ok'));
    for (let n = 0; n < 2; n++) {
        await solveWord(page);
        await page.waitForFunction((i) => indexG === i || isShowMessage, n + 1);
    }
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assertMoodleRecords(posts);
    assert.deepEqual([posts[0].hend, posts[0].points, posts[0].attemps], ['xx:xx', '0', '0']);
    assert.deepEqual([posts[1].points, posts[1].attemps], ['-1', '1']);
    assert.deepEqual([posts[2].points, posts[2].attemps], ['19', '0']);
    assert.match(posts[2].hend, /^\d{2}:\d{2}:\d{2} h$/);
    assert.deepEqual(php.problems(), []);
    // PHP's server has no icon for the browser's own request.
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

// The picture and the play-sound icon of SOL, as the page shows them.
testMediaNames((t) => openGame(t, 'media'), {
    wordSound: 'audioMQ==',
    pictures: () => [$('#plexonImage img')[0].src, $('#playSound')[0].src],
});
