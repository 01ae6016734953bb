// The published symmetry pages played with the keyboard alone and no pointer movement at all,
// and the SCORM and Moodle packages reporting to their platforms. The pages come from
// tests/activities/geometry/simetria/simetria_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage, assertNoPointerMoved, assertOverlayShows, isMoodleAnswer, openMoodleGame,
         assertMoodleRecords, scormRun } from '../common.mjs';
import { started, state, drawing, transformations, answerOf, paletteOf, paint, answerCells,
         sorted, tools } from './simetria_board.mjs';

const pages = path.join(webPagesDir, 'simetria');
const server = await serveFolder(pages);
const palette = paletteOf(drawing);
const reflected = answerOf(drawing, transformations.reflexion);

const focused = (page) => page.evaluate(() => document.activeElement.id);
async function tabTo(page, id) {
    for (let k = 0; k < 20 && await focused(page) !== id; k++) await page.keyboard.press('Tab');
    assert.equal(await focused(page), id);
}

// Paints the cells with the keys on the focused canvas: the tool's digit, Page Up to the colour,
// the arrows to the cell, Space.
async function paintByKeys(page, cells) {
    for (const [c, r, code, colour] of cells) {
        await page.keyboard.press(String(tools.indexOf(code) + 1));
        while (code !== '0' && palette[await page.evaluate(() => actualColor)] !== colour) {
            await page.keyboard.press('PageUp');
        }
        const [kc, kr] = await page.evaluate(() => keyCell);
        for (let k = kc; k < c; k++) await page.keyboard.press('ArrowRight');
        for (let k = kc; k > c; k--) await page.keyboard.press('ArrowLeft');
        for (let k = kr; k < r; k++) await page.keyboard.press('ArrowDown');
        for (let k = kr; k > r; k--) await page.keyboard.press('ArrowUp');
        await page.keyboard.press('Space');
    }
}

test('keyboard alone, no pointer movement: a wrong check, then the image painted by keys, "Ok"',
     async (t) => {
    const page = await openGamePage(t, server.url('/reopened/reopened.htm'), started,
                                    { clock: true, noPointer: true });
    await tabTo(page, 'buttonOk');
    await page.keyboard.press('Enter');
    await assertOverlayShows(page, 'Not yet');
    // While the message shows, no key paints.
    await tabTo(page, 'plexonCanvasGrid');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Space');
    assert.deepEqual(await answerCells(page), []);
    await page.clock.runFor(2500);
    // The first key shows where the keys paint; the arrows stop at the grid's edges.
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowUp');
    assert.deepEqual(await page.evaluate(() => keyCell), [0, 0]);
    const answer = answerOf(drawing, transformations.rot90);
    await paintByKeys(page, [[5, 5, 'C', palette[1]], [5, 5, '0', palette[0]], ...answer]);
    assert.deepEqual(sorted(await answerCells(page)), sorted(answer));
    await tabTo(page, 'buttonOk');
    await page.keyboard.press('Enter');
    await assertOverlayShows(page, 'Well done');
    const s = await state(page);
    assert.deepEqual([s.score, s.attempts, s.ok], [8, 1, false]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

const scormPlay = (t, play, leave = 'navigate') =>
    scormRun(t, server, started, play && ((page, frame) => play(frame)), { leave });
const ok = (frame) => frame.evaluate(() => document.getElementById('buttonOk')
    .dispatchEvent(new MouseEvent('mousedown', { bubbles: true })));

test('SCORM: a win is passed and reported once, also when the frame is removed; leaving early '
     + 'after a wrong check is failed with the raw score clamped to 0', async (t) => {
    const win = async (frame) => {
        await paint(frame, reflected, palette);
        await ok(frame);
        await frame.waitForFunction(() => isShowMessage && typeGame === 99);
    };
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, win, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '10');
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1, leave);
        });
    }
    const wrong = async (frame) => {
        await ok(frame);
        await frame.waitForFunction(() => score === -2);
    };
    const early = await scormPlay(t, wrong, 'remove');
    assert.equal(early.cmi.core.lesson_status, 'failed');
    assert.equal(early.cmi.core.score.raw, '0');
    assert.equal(early.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
});

test('Moodle: "ini" at the start, "erro" after a wrong check, "ok" with the points', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started);
    const wrong = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await page.click('#buttonOk');
    await wrong;
    await page.waitForFunction(() => !isShowMessage, null, { timeout: 10000 });
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await paint(page, reflected, palette);
    await page.click('#buttonOk');
    await ended;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.points]),
                     [['exec', true, '0'], ['erro', false, '-2'], ['ok', false, '8']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
