// The published symmetry pages under the pointer: clicks land on the cell, tool and swatch under
// them whatever the cell width and the activity's border; one colour draws no swatches and
// paints in it, eleven colours are all chosen by their swatches; a time-out that shows the
// solution. The pages come from tests/activities/geometry/simetria/simetria_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage } from '../common.mjs';
import { started, state, drawing, transformations, answerOf, paletteOf, answerCells, sorted,
         pixel, clickAt, toolCentre, cellCentre, swatchCentre } from './simetria_board.mjs';

const pages = path.join(webPagesDir, 'simetria');
const server = await serveFolder(pages);
const open = (t, name) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, { clock: true });
const palette = paletteOf(drawing);
// A point in the lower-right quarter of a square whose middle is at `centre` and side `side`.
const lowerRight = ([x, y], side = 1) => [x + 0.35 * side, y + 0.35 * side];

test('a click paints the cell under it and takes the tool and swatch under it, whatever the '
     + 'cell width and border', async (t) => {
    for (const name of ['w5', 'w5b', 'w20', 'w20b']) {
        await t.test(name, async (t) => {
            const page = await open(t, name);
            const border = await page.$eval('#plexonAct', (e) => getComputedStyle(e).borderLeftWidth);
            assert.equal(border === '0px', !name.endsWith('b'), `${name} border ${border}`);
            const painted = [];
            for (const [c, r] of [[0, 0], [9, 0], [0, 9], [9, 9]]) {
                await clickAt(page, cellCentre(c, r));
                painted.push([c, r, 'C', palette[0]]);
                assert.deepEqual(sorted(await answerCells(page)), sorted(painted), `${name} ${c},${r}`);
            }
            for (let k = 0; k < 6; k++) {
                await clickAt(page, lowerRight(toolCentre(k)));
                assert.equal(await page.evaluate(() => actualFig), k, `${name} tool ${k}`);
            }
            await clickAt(page, toolCentre(1));
            for (let k = 0; k < palette.length; k++) {
                await clickAt(page, lowerRight(swatchCentre(k), 0.75));
                assert.equal(await page.evaluate(() => actualColor), k, `${name} swatch ${k}`);
            }
            await clickAt(page, lowerRight(cellCentre(4, 6)));
            painted.push([4, 6, 'T1', palette[palette.length - 1]]);
            assert.deepEqual(sorted(await answerCells(page)), sorted(painted), name);
            assertNoPageErrors(page);
        });
    }
});

test('one colour draws no swatches and paints every cell in it; eleven are all chosen', async (t) => {
    const one = await open(t, 'onecolour');
    assert.deepEqual(await one.evaluate(() => colorPalete), ['0/0/255']);
    for (let k = 0; k < 3; k++) assert.equal(await pixel(one, swatchCentre(k)), '0/0/0/0');
    // The drawing's square at (1, 1) and upper-left half at (2, 2), reflected.
    const answer = answerOf([[1, 1, 'C', '0/0/255'], [2, 2, 'T3', '0/0/255']], transformations.reflexion);
    assert.deepEqual(sorted(answer), sorted([[8, 1, 'C', '0/0/255'], [7, 2, 'T2', '0/0/255']]));
    await clickAt(one, toolCentre(2));
    await clickAt(one, cellCentre(7, 2));
    await clickAt(one, swatchCentre(0));
    await clickAt(one, toolCentre(0));
    await clickAt(one, cellCentre(8, 1));
    assert.deepEqual(sorted(await answerCells(one)), sorted(answer));
    await one.click('#buttonOk');
    await one.clock.runFor(500);
    assert.equal((await state(one)).label, 'Well done');
    assertNoPageErrors(one);

    const eleven = await open(t, 'eleven');
    const colours = await eleven.evaluate(() => colorPalete);
    assert.equal(colours.length, 11);
    for (let k = 0; k < 11; k++) {
        await clickAt(eleven, swatchCentre(k));
        await clickAt(eleven, cellCentre(k % 10, 5 + Math.floor(k / 10)));
    }
    assert.deepEqual((await answerCells(eleven)).map((cell) => cell[3]).sort(), [...colours].sort());
    assertNoPageErrors(eleven);
});

test('a time-out with the solution paints it into the answer grid and scores nothing', async (t) => {
    const page = await open(t, 'timesol');
    await clickAt(page, cellCentre(3, 3));
    await page.clock.runFor(10000);
    assert.equal((await state(page)).label, 'Out of time');
    await page.clock.runFor(2500);
    assert.deepEqual(sorted(await answerCells(page)), sorted(answerOf(drawing, transformations.reflexion)));
    const s = await state(page);
    assert.deepEqual([s.score, s.successes, s.typeGame], [0, 0, 99]);
    // Ended: nothing paints any more.
    await clickAt(page, toolCentre(5));
    await clickAt(page, cellCentre(9, 0));
    assert.deepEqual(sorted(await answerCells(page)), sorted(answerOf(drawing, transformations.reflexion)));
    assertNoPageErrors(page);
});
