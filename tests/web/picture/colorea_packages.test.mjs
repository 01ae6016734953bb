// The colouring's SCORM and Moodle packages reporting to their platforms, the solution shown when
// the time runs out, and a new user's colouring of five colours and six points solved. The pages
// come from tests/activities/picture/colorea/colorea_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage, scormRun, isMoodleAnswer, openMoodleGame, assertMoodleRecords }
    from '../common.mjs';
import { started, state, pixel, clickAt, swatch, RED, BLUE } from './colorea_play.mjs';

const pages = path.join(webPagesDir, 'colorea');
const server = await serveFolder(pages);
const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

async function solve(frame) {
    await clickAt(frame, 70, 70);
    await swatch(frame, 1);
    await clickAt(frame, 200, 70);
    await frame.dispatchEvent('#buttonOk', 'mousedown');
}

test('SCORM: solved is passed with one report, also when the frame is removed; untouched fails',
     async (t) => {
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const { cmi, calls } = await scormRun(t, server, started, async (page, frame) => {
                await clickAt(frame, 70, 70, page);
                await swatch(frame, 1, page);
                await clickAt(frame, 200, 70, page);
                await frame.dispatchEvent('#buttonOk', 'mousedown');
                assert.equal((await state(frame)).successes, 1);
            }, { leave });
            assert.equal(cmi.core.lesson_status, 'passed', leave);
            assert.equal(cmi.core.score.raw, '10');
            assert.match(cmi.core.lesson_location, /ACERTOS: 1\/1/);
            assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
    const { cmi } = await scormRun(t, server, started, null, { leave: 'remove' });
    assert.equal(cmi.core.lesson_status, 'failed');
    assert.match(cmi.core.lesson_location, /ACERTOS: 0\/1/);
});

test('Moodle: "ini" at the start, then "ok" with the points', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started);
    const won = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await solve(page);
    await won;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.attemps, p.points]),
                     [['exec', true, '0', '0'], ['ok', false, '0', '10']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

test('the time runs out: the solution shows, and OK then changes nothing', async (t) => {
    const page = await open(t, 'time2', { clock: true });
    await page.clock.runFor(10500);
    let s = await state(page);
    assert.deepEqual([s.label, s.message], ['Out of time', true]);
    await page.clock.runFor(2500);
    assert.deepEqual(await pixel(page, 70, 70), RED);
    assert.deepEqual(await pixel(page, 200, 70), BLUE);
    await page.press('#buttonOk', 'Enter');
    await page.evaluate(() => isCorrect());
    s = await state(page);
    assert.deepEqual([s.successes, s.attempts, s.score], [0, 0, 0]);
    assertNoPageErrors(page);
});

test("a new user's colouring: five colours, six points, solved", async (t) => {
    const page = await open(t, 'newuser', { clock: true });
    assert.equal(await page.locator('.bColor, .bColorSele').count(), 5);
    const points = [[60, 60], [180, 60], [300, 60], [60, 180], [180, 180], [300, 180]];
    for (let k = 0; k < points.length; k++) {
        await swatch(page, k % 5);
        await clickAt(page, ...points[k]);
    }
    await page.dispatchEvent('#buttonOk', 'mousedown');
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts], ['Well done', 1, 0]);
    assertNoPageErrors(page);
});
