// A teacher's board used as a pupil would: ten pictures, two videos, two sounds and five text
// presets with the bar on the left and every tool on. Objects are placed, turned, linked and
// drawn on, the board saved to a file, the page reloaded and the file opened with everything back.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, freezeClock } from '../harness.mjs';
import { pizarraServer, openBoard, openPanel, dropFromPanel, downloaded, openBoardFile, settle,
         hoverObject } from './pizarra_common.mjs';

const server = await pizarraServer();

const board = (page) => page.evaluate(() => ({
    ids: $('#pizarra').children('div').filter((i, d) => /^clone/.test(d.id)).map((i, d) => d.id).get(),
    turned: $('#clonediv1')[0] ? $('#clonediv1')[0].style.transform : null,
    lines: lineFrom.length, drawn: document.querySelectorAll('svg.leader-line').length,
    drawing: $('#pizarra img[src^="data:image/png"]').length,
}));

test('place, turn, link, draw, save, reload and open again', async (t) => {
    const page = await openBoard(t, server, 'classroom');
    assert.equal(await page.evaluate(() => $('#imaBar .drag').length), 10);
    assert.equal(await page.evaluate(() => $('#vidBar .viddr, #vidBar .auddr').length), 4);
    assert.equal(await page.evaluate(() => $('#txtBar .textDrag').length), 5);

    await dropFromPanel(page, '#ButIma', 'drag10', 400, 200);
    await dropFromPanel(page, '#ButTxt', 'textA4', 800, 200);
    await dropFromPanel(page, '#ButVid', 'auddr2', 500, 500);

    // Turned by its rotate handle to the right: 90 degrees.
    const box = await page.locator('#clonediv1').boundingBox();
    const cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    await page.mouse.click(cx + 15, cy + 15);
    const handle = await page.locator('#xira').boundingBox();
    await page.mouse.move(handle.x + 5, handle.y + 5);
    await page.mouse.down();
    await page.mouse.move(cx + 75, cy - 40);
    await page.mouse.move(cx + 150 - 5, cy - 5);
    await page.mouse.up();

    // Linked to the text.
    await openPanel(page, '#ButFlow');
    await hoverObject(page, '#clonediv1');
    await hoverObject(page, '#cloneText2');
    await page.evaluate(() => { $('#rightMiddle_clonediv1').trigger('click'); $('#leftMiddle_cloneText2').trigger('click'); });
    await page.click('#ButFlow');
    await settle(page);

    // A line drawn and accepted.
    await openPanel(page, '#ButDraw');
    const canvas = await page.locator('#dracanvas').boundingBox();
    await page.mouse.move(canvas.x + 300, canvas.y + 400);
    await page.mouse.down();
    await page.mouse.move(canvas.x + 380, canvas.y + 450);
    await page.mouse.move(canvas.x + 450, canvas.y + 420);
    await page.mouse.up();
    await page.click('#b_clearcanvas');
    await page.click('#b_closecanvas');
    await settle(page);

    const before = await board(page);
    assert.deepEqual(before, { ids: ['clonediv1', 'cloneText2', 'clonediv3', 'clonediv4'], turned: 'rotate(90deg)',
                               lines: 1, drawn: 1, drawing: 1 });
    const file = await downloaded(page, '#ButSave');

    await page.clock.resume();
    await page.reload();
    await page.waitForFunction(() => typeof $ !== 'undefined' && $.isReady);
    await freezeClock(page);
    assert.deepEqual((await board(page)).ids, []);
    await openBoardFile(page, file.bytes.toString('utf8'));
    await page.click('#pizOk');
    await settle(page, 100);
    assert.deepEqual(await board(page), before);
    assertNoPageErrors(page);
});
