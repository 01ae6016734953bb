// Building the amount in headless Chromium: pieces dragged with the mouse into the drop zone
// (any combination, the fewest pieces, the automatic check), Enter on a piece, wrong sums, and
// the table of cases shared with the C++ test run against the page's own checks.
// The pages come from tests/activities/measurement/contad/contad_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import fs from 'node:fs';
import { serveFolder, assertNoPageErrors, webPagesDir, sourceDir } from '../harness.mjs';
import { assertOverlayShows } from '../common.mjs';
import { openMoney, state, dragToDrop, dragToTray, enterOn, check } from './contad_money.mjs';

const pages = path.join(webPagesDir, 'contad');
const server = await serveFolder(pages);

test('any combination: 1 € + 20 c make 1,20, OK moves on to 0,60, 50 c + 10 c end with "Ok"',
     async (t) => {
    const page = await openMoney(t, server, 'build');
    let s = await state(page);
    assert.deepEqual([s.target, s.score1, s.tray], [1200, '1,20 €', 5]);
    assert.equal(await page.locator('#actText').textContent(), 'Bread');
    await dragToDrop(page, '100.gif');
    await dragToDrop(page, '020.gif');
    s = await state(page);
    assert.deepEqual([s.dropped, s.totEuros, s.totCent, s.tray], [['100.gif', '020.gif'], 1000, 200, 3]);
    await page.click('#buttonOk');
    s = await state(page);
    // The pieces went back to the tray and the next amount shows.
    assert.deepEqual([s.successes, s.score, s.target, s.score1, s.dropped, s.tray],
                     [1, 1, 600, '0,60 €', [], 5]);
    await dragToDrop(page, '050.gif');
    await dragToDrop(page, '010.gif');
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score, s.attempts, s.okButton, s.typeGame],
                     ['Well done', 2, 2, 0, false, 99]);
    await assertOverlayShows(page, 'Well done');
    // After the end neither drags nor Enter move anything.
    await dragToTray(page, '050.gif');
    await enterOn(page, '100.gif');
    assert.deepEqual((await state(page)).dropped, ['050.gif', '010.gif']);
    assertNoPageErrors(page);
});

test('a wrong sum is "Error" and keeps the pieces; Enter moves a piece both ways; no move under a message',
     async (t) => {
    const page = await openMoney(t, server, 'build');
    await dragToDrop(page, '050.gif');
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.dropped, s.typeGame], ['Not yet', 1, -1, ['050.gif'], 99]);
    await enterOn(page, '100.gif');
    await dragToDrop(page, '020.gif');
    assert.deepEqual((await state(page)).dropped, ['050.gif']);
    await page.clock.runFor(2500);
    assert.equal((await state(page)).typeGame, 0);

    // Enter on a tray piece drops it; on a dropped piece it goes back.
    await enterOn(page, '050.gif', 'drop');
    await enterOn(page, '100.gif');
    await enterOn(page, '020.gif');
    s = await state(page);
    assert.deepEqual([s.dropped, s.totEuros, s.totCent], [['100.gif', '020.gif'], 1000, 200]);
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('src').split('/').pop()), '020.gif');
    await enterOn(page, '020.gif', 'drop');
    s = await state(page);
    assert.deepEqual([s.dropped, s.totCent], [['100.gif'], 0]);
    await enterOn(page, '020.gif');
    await check(page);
    assert.deepEqual([(await state(page)).successes, (await state(page)).target], [1, 600]);
    assertNoPageErrors(page);
});

test('fewest pieces: 20 + 10 + 10 is wrong although it makes 40 c, 20 + 20 is right', async (t) => {
    const page = await openMoney(t, server, 'fewest');
    await dragToDrop(page, '020.gif');
    await dragToDrop(page, '010.gif');
    await dragToDrop(page, '010.gif');
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.totCent, s.label, s.attempts], [400, 'Not yet', 1]);
    await page.clock.runFor(2500);
    await dragToTray(page, '010.gif');
    await dragToTray(page, '010.gif');
    await dragToDrop(page, '020.gif');
    await check(page);
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts], ['Well done', 1, 1]);
    assertNoPageErrors(page);
});

test('automatic check: the exact amount moves on without OK, overshooting never counts an attempt',
     async (t) => {
    const page = await openMoney(t, server, 'auto');
    assert.equal(await page.evaluate(() => $('#plexonTab').css('visibility')), 'hidden');
    await dragToDrop(page, '100.gif');
    await dragToDrop(page, '050.gif');
    let s = await state(page);
    assert.deepEqual([s.totEuros + s.totCent, s.attempts, s.successes, s.message], [1500, 0, 0, false]);
    await dragToTray(page, '050.gif');
    await dragToDrop(page, '020.gif');
    s = await state(page);
    assert.deepEqual([s.successes, s.attempts, s.target, s.dropped], [1, 0, 600, []]);
    await enterOn(page, '050.gif');
    await enterOn(page, '010.gif');
    s = await state(page);
    assert.deepEqual([s.successes, s.attempts, s.label], [2, 0, 'Well done']);
    assertNoPageErrors(page);
});

// Each case of the shared table played against the page's own walk: counting lays the amount
// out with layOut(); building tries every set of the offered pieces in the drop zone and asks
// isCorrect() whether it is accepted.
test('the shared table of winnable amounts agrees with the page', async (t) => {
    const table = JSON.parse(fs.readFileSync(
        path.join(sourceDir, 'tests/activities/measurement/contad/winnable_cases.json'), 'utf8'));
    const page = await openMoney(t, server, 'build');
    const results = await page.evaluate((cases) => {
        let verdict = '';
        window.showMessage = (kind) => { verdict = kind; };
        window.loadMoney = () => { verdict = 'right'; };
        return cases.map((c) => {
            m = c.pieces.map((p, i) => `cx${i}`);
            values = c.pieces.map((p) => p[0]);
            tiC = c.pieces.map((p) => p[1]);
            if (c.kind === 'layout') {
                return layOut(c.amount, false).reduce((sum, piece) => sum + pieceValue(piece[0]), 0) === c.amount;
            }
            fewest = c.kind === 'fewest';
            $('.coin').remove();
            const all = [];
            c.pieces.forEach((p, i) => {
                for (let k = 0; k < p[1]; k++) {
                    const piece = $('<img>').addClass(`coin cx${i}`).attr('src', `${mediaPrefix}x${i}.gif`);
                    $('#origin').append(piece); all.push(piece);
                }
            });
            let accepted = false;
            for (let mask = 1; mask < (1 << all.length) && !accepted; mask++) {
                all.forEach((piece, i) => ((mask >> i) & 1 ? toDrop(piece) : toTray(piece)));
                calIt();
                totCentFixed = c.amount % 1000; totEurosFixed = c.amount - totCentFixed;
                typeGame = 0; indexGame = 0; verdict = '';
                isCorrect();
                accepted = verdict === 'right' || verdict === 'Ok';
            }
            return accepted;
        });
    }, table.cases);
    assert.deepEqual(results, table.cases.map((c) => c.winnable));
});
