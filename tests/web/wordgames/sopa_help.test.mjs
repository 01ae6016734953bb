// The published word search's help column in each help method, and its SCORM and Moodle
// packages reporting to their platforms (40 points). The pages come from
// tests/activities/wordgames/sopa/sopa_pages_test.cpp; the "media" page's sounds and picture are
// named with "#", "?", "%" and blanks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { scormRun, testScormReports, isMoodleAnswer, openMoodleGame, assertMoodleRecords,
         testMediaNames } from './common.mjs';
import { pages, server, boardReady, openGame, state, wordPlaces, drag } from './sopa_board.mjs';

test('help 0 lists the words and ticks a found one', async (t) => {
    const page = await openGame(t, 'list');
    const layout = await page.evaluate(() => ({
        width: document.getElementById('plexonActBoard').width, board: numCols * sizeCell,
        header: listHeader, size: sizeCell }));
    assert.ok(layout.width > layout.board + 60, 'a column beside the board');
    // Ink in the column on the row of each word.
    const ink = await page.evaluate(() => words.map((w, n) => {
        const y = (n + 2) * sizeCell - 8;
        const data = document.getElementById('plexonActBoard').getContext('2d')
            .getImageData(numCols * sizeCell + 10 + sizeCell, y, 60, 6).data;
        let dark = 0;
        for (let k = 0; k < data.length; k += 4) if (data[k + 3] > 0 && data[k] < 120) dark++;
        return dark;
    }));
    ink.forEach((d, n) => assert.ok(d > 0, `word ${n} is written`));
    const square = () => page.evaluate(() => Array.from(document.getElementById('plexonActBoard')
        .getContext('2d').getImageData(numCols * sizeCell + 10 + 3, 3 * sizeCell - 8, 6, 4).data).join());
    const before = await square();
    const places = await wordPlaces(page);
    await drag(page, page, places[1].from, places[1].to);
    assert.notEqual(await square(), before, 'the second word is ticked');
    assertNoPageErrors(page);
});

test('help 1 shows one definition per word and ticks the found word\'s own', async (t) => {
    const page = await openGame(t, 'defs');
    const posCheck = await page.evaluate(() => posCheck.slice());
    assert.equal(posCheck.length, 5);
    for (let n = 1; n < posCheck.length; n++) assert.ok(posCheck[n] > posCheck[n - 1]);
    // TROITA has no definition: its tick still lands on its own square.
    const tickPixels = (n) => page.evaluate((n) => Array.from(document.getElementById('plexonActBoard')
        .getContext('2d').getImageData(numCols * sizeCell + 10 + 4, posCheck[n] + 4, 8, 8).data).join(), n);
    const before = [await tickPixels(1), await tickPixels(2)];
    const places = await wordPlaces(page);
    await drag(page, page, places[1].from, places[1].to);
    assert.notEqual(await tickPixels(1), before[0]);
    assert.equal(await tickPixels(2), before[1]);
    // A found word with a sound plays it.
    await drag(page, page, places[0].from, places[0].to);
    assert.deepEqual(await page.evaluate(() => played), ['audio1']);
    assertNoPageErrors(page);
});

test('help 2 with media shows only squares: a picture on hover, a sound on click', async (t) => {
    const page = await openGame(t, 'squares');
    assert.equal(await page.locator('[id^=idDiv]').count(), 5);
    await page.hover('#idDiv0');
    await page.waitForFunction(() => $('#plexonActSel').attr('aria-label') == 'Un salmón "rosa"');
    const painted = () => page.evaluate(() => {
        const data = document.getElementById('plexonActSel').getContext('2d')
            .getImageData(0, 0, document.getElementById('plexonActSel').width,
                          document.getElementById('plexonActSel').height).data;
        let n = 0;
        for (let k = 3; k < data.length; k += 4) if (data[k] > 0) n++;
        return n;
    });
    await page.waitForFunction(() => {
        const c = document.getElementById('plexonActSel');
        return c.getContext('2d').getImageData(0, 0, c.width, c.height).data.some((v, k) => k % 4 == 3 && v > 0);
    });
    // The 300 x 100 picture was stored shrunk into the 200 x 150 box.
    assert.equal(await painted(), 200 * 66);
    await page.mouse.move(1, 1);
    assert.equal(await painted(), 0);
    await page.click('#idDiv2');
    await page.click('#idDiv1'); // a picture without a sound plays nothing
    assert.deepEqual(await page.evaluate(() => played), ['audio3']);
    assertNoPageErrors(page);
});

test('help 2 without media draws the board alone', async (t) => {
    const page = await openGame(t, 'nohelp');
    assert.deepEqual(await page.evaluate(() => [document.getElementById('plexonActBoard').width,
                                                numCols * sizeCell + 20]),
                     await page.evaluate(() => [numCols * sizeCell + 20, numCols * sizeCell + 20]));
    assert.equal(await page.locator('[id^=idDiv]').count(), 0);
});

testScormReports((t, finish) => scormRun(t, server, boardReady, finish && (async (page, frame) => {
    for (const p of await wordPlaces(frame)) await drag(page, frame, p.from, p.to);
    await frame.waitForFunction(() => isShowMessage);
})), { points: '40', wonAt: '  ( ) ACERTOS: 1/1', leftAt: '  (*) ACERTOS: 0/1' });

test('the Moodle package reports its start and its success to the module', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, boardReady);
    const places = await wordPlaces(page);
    const ended = page.waitForResponse(isMoodleAnswer);
    for (const p of places) await drag(page, page, p.from, p.to);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.equal(posts.length, 2);
    assertMoodleRecords(posts);
    for (const post of posts) assert.equal(post.attemps, '1');
    assert.deepEqual([posts[0].state, posts[0].hend, posts[0].points], ['exec', 'xx:xx', '0']);
    assert.equal(posts[1].state, 'ok');
    assert.equal(posts[1].points, '40');
    assert.match(posts[1].hend, /^\d{2}:\d{2}:\d{2}$/);

    // The report button shows at the right edge and opens the report.
    assert.equal(await page.locator('#infoMenu').isVisible(), false);
    const viewport = page.viewportSize();
    await page.mouse.move(viewport.width - 10, viewport.height - 20);
    assert.equal(await page.locator('#infoMenu').isVisible(), true);
    const popup = page.waitForEvent('popup');
    await page.click('#infoMenu');
    assert.match((await popup).url(), /\/avalia\/avalia\.htm$/);
    assert.deepEqual(php.problems(), []);
});

testMediaNames((t) => openGame(t, 'media'),
               { wordSound: 'audio1', pictures: () => wordPictures.filter(Boolean) });
