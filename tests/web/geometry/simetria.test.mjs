// The published symmetry pages played in headless Chromium by mouse as a learner would: the
// drawing's image under each transformation painted with the tools and swatches and checked,
// the axes of a rotation, a wrong shape and a wrong colour, an erased cell, and the attempts
// limit after which nothing acts. The pages come from
// tests/activities/geometry/simetria/simetria_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage } from '../common.mjs';
import { started, state, drawing, transformations, answerOf, paletteOf, paint, answerCells,
         sorted, pixel, check, clickAt, toolCentre, cellCentre, swatchCentre } from './simetria_board.mjs';

const pages = path.join(webPagesDir, 'simetria');
const server = await serveFolder(pages);
const open = (t, name) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, { clock: true });
const palette = paletteOf(drawing);
const axisColour = '0/0/0/255';

for (const [name, move] of Object.entries(transformations)) {
    test(`${name}: the image painted with the tools and swatches is "Ok"`, async (t) => {
        const page = await open(t, name);
        assert.deepEqual(await page.evaluate(() => colorPalete), palette);
        const answer = answerOf(drawing, move);
        await paint(page, answer, palette);
        assert.deepEqual(sorted(await answerCells(page)), sorted(answer));
        // A rotation's axes stay drawn over the answer grid after every redraw; the others have none.
        const rotation = name.startsWith('rot');
        for (const at of [[6, 3.2], [18, 3.2], [18, 9.2], [15.2, 6]]) {
            assert.equal((await pixel(page, at)) === axisColour, rotation, `${name} ${at}`);
        }
        await check(page);
        const s = await state(page);
        assert.deepEqual([s.label, s.score, s.successes, s.attempts, s.ok, s.typeGame],
                         ['Well done', 2, 1, 0, false, 99], name);
        assertNoPageErrors(page);
    });
}

test('a wrong triangle, then the right shape in a wrong colour: "Error" twice; mended: "Ok"',
     async (t) => {
    const page = await open(t, 'rot270');
    const answer = answerOf(drawing, transformations.rot270);
    const [c, r, code, colour] = answer[0];
    const wrongShape = code === 'T2' ? 'T3' : 'T2';
    const wrongColour = palette.find((p) => p !== colour);
    await paint(page, [[c, r, wrongShape, colour], ...answer.slice(1)], palette);
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.message], ['Try again', 1, -1, true]);
    // The drawing stays as it was for the learner to mend.
    assert.equal((await answerCells(page)).length, answer.length);
    await page.clock.runFor(2500);
    await paint(page, [[c, r, code, wrongColour]], palette);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score], ['Try again', 2, -2]);
    await page.clock.runFor(2500);
    // A cell painted and erased again, with any colour current, counts as empty.
    await paint(page, [[c, r, code, colour], [9, 9, 'C', wrongColour]], palette);
    await clickAt(page, swatchCentre(palette.indexOf(wrongColour)));
    await paint(page, [[9, 9, '0', wrongColour]], palette);
    assert.deepEqual(await page.evaluate(() => [grF2[9][9], grC2[9][9]]), ['0', '255/255/255']);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.label, s.score, s.attempts, s.ok], ['Well done', 0, 2, false]);
    assertNoPageErrors(page);
});

test('with one attempt, the second wrong check ends in "Attempts" and nothing acts after it',
     async (t) => {
    const page = await open(t, 'limit');
    await check(page);
    assert.equal((await state(page)).label, 'Try again');
    // While the message shows, a click on the answer grid paints nothing.
    await clickAt(page, cellCentre(4, 4));
    assert.deepEqual(await answerCells(page), []);
    await page.clock.runFor(2500);
    await clickAt(page, cellCentre(4, 4));
    assert.deepEqual(await answerCells(page), [[4, 4, 'C', palette[0]]]);
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.typeGame], ['No attempts left', 2, -2, 99]);
    await page.clock.runFor(5000);
    await clickAt(page, toolCentre(2));
    await clickAt(page, cellCentre(5, 5));
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual(await answerCells(page), [[4, 4, 'C', palette[0]]]);
    assert.equal(s.attempts, 2);
    assert.equal(await page.evaluate(() => actualFig), 0);
    assertNoPageErrors(page);
});
