// Board objects in Chromium: dropping from the panels (one counter for every kind), a palette
// item released outside the board, the rotate handle's four bearings, the opacity limits, the
// pin, the text handles, a new text box that shows its text as text, and delete.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { pizarraServer, openBoard, openPanel, dropFromPanel, dragTo, settle } from './pizarra_common.mjs';

const server = await pizarraServer();

const objects = (page) => page.evaluate(() => $('#pizarra').children('div')
    .filter((i, d) => /^clone/.test(d.id)).map((i, d) => d.id).get());

test('a preset, a picture and a preset dropped on a fresh board are numbered 1, 2, 3', async (t) => {
    const page = await openBoard(t, server, 'board');
    await dropFromPanel(page, '#ButTxt', 'textA0', 500, 300);
    await dropFromPanel(page, '#ButIma', 'drag3', 300, 300);
    await dropFromPanel(page, '#ButTxt', 'textA1', 700, 300);
    assert.deepEqual(await objects(page), ['cloneText1', 'clonediv2', 'cloneText3']);
    const picture = await page.evaluate(() => ({
        src: $('#IMGdrag2').attr('src'), width: $('#IMGdrag2').attr('width'), z: $('#clonediv2').css('z-index'),
    }));
    assert.match(picture.src, /^board_resources\/media\/original\/ima3_tall\.png$/);
    assert.equal(picture.width, '60');
    assert.ok(Number(picture.z) >= 101, 'objects stack from 101 up');
    const text = await page.evaluate(() => ({ text: $('#cloneText1').text(), bold: $('#cloneText1 b').length,
                                              size: $('#cloneText1').css('font-size') }));
    assert.deepEqual(text, { text: 'First <b>x</b> & "quoted"', bold: 0, size: '24px' });
    assertNoPageErrors(page);
});

test('#drag3 dropped on the board gives #clonediv1; released outside it gives nothing', async (t) => {
    const page = await openBoard(t, server, 'board');
    await openPanel(page, '#ButIma');
    const bar = await page.locator('#bottomBar').boundingBox();
    // Released over the tool bar, which lies above the board: no object.
    await dragTo(page, '#drag3', bar.x + bar.width - 100, bar.y + 5);
    await settle(page, 100);
    assert.deepEqual(await objects(page), []);
    await dragTo(page, '#drag3', 400, 300);
    await settle(page, 100);
    assert.deepEqual(await objects(page), ['clonediv1']);
    assertNoPageErrors(page);
});

test('the rotate handle turns to 0, 90, 180 and -90 degrees; opacity stops at its limits; the pin holds', async (t) => {
    const page = await openBoard(t, server, 'board');
    await dropFromPanel(page, '#ButIma', 'drag2', 500, 350);
    const object = page.locator('#clonediv1');
    const box = await object.boundingBox();
    const cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    // Selecting clicks beside the centre, where a connection point lies over the object.
    const select = (dx = 0) => page.mouse.click(cx + dx + 15, cy + 15);
    const angle = () => page.evaluate(() => $('#clonediv1')[0].style.transform);
    for (const [dx, dy, expected] of [[0, -150, 'rotate(0deg)'], [150, 0, 'rotate(90deg)'],
                                      [0, 150, 'rotate(180deg)'], [-150, 0, 'rotate(-90deg)']]) {
        await select();
        const handle = await page.locator('#xira').boundingBox();
        await page.mouse.move(handle.x + 5, handle.y + 5);
        await page.mouse.down();
        // The handle's corner plus 10 pixels lands on the point of the bearing.
        const targetX = cx + dx - 10 + 5, targetY = cy + dy - 10 + 5;
        for (let s = 1; s <= 4; s++)
            await page.mouse.move(handle.x + 5 + ((targetX - handle.x - 5) * s) / 4,
                                  handle.y + 5 + ((targetY - handle.y - 5) * s) / 4);
        await page.mouse.up();
        assert.equal(await angle(), expected);
    }

    await select();
    for (let k = 0; k < 3; k++) await page.click('#opaMais');
    assert.equal(await page.evaluate(() => $('#clonediv1').css('opacity')), '1');
    for (let k = 0; k < 12; k++) await page.click('#opaMenos');
    assert.equal(await page.evaluate(() => $('#clonediv1').css('opacity')), '0.2');

    await page.click('#fixa');
    assert.equal(await page.evaluate(() => $('#fixa').text()), '⬤');
    const pinned = await object.boundingBox();
    await dragTo(page, '#clonediv1', pinned.x + 200, pinned.y + 100, 15);
    assert.deepEqual(await object.boundingBox(), pinned, 'a pinned object stays');
    await select();
    await page.click('#fixa');
    assert.equal(await page.evaluate(() => $('#fixa').text()), '⦿');
    await dragTo(page, '#clonediv1', pinned.x + pinned.width / 2 + 165, pinned.y + pinned.height / 2 + 15, 15);
    assert.notDeepEqual(await object.boundingBox(), pinned, 'freed again, it moves');

    await select(150);
    await page.click('#borrar');
    assert.deepEqual(await objects(page), []);
    assertNoPageErrors(page);
});

test('text handles and a new text box; a video object shows no resize handles', async (t) => {
    const page = await openBoard(t, server, 'board');
    await openPanel(page, '#ButPlu');
    await page.fill('#textNew', '<img src=x onerror="window.ran=1">typed');
    await page.click('#ButAdd');
    await settle(page, 100);
    const added = await page.evaluate(() => ({ text: $('#cloneNewText1').text(), img: $('#cloneNewText1 img').length,
                                               ran: window.ran === 1 }));
    assert.deepEqual(added, { text: '<img src=x onerror="window.ran=1">typed', img: 0, ran: false });
    await page.click('#cloneNewText1');
    const size = () => page.evaluate(() => parseInt($('#cloneNewText1').css('font-size'), 10));
    const start = await size();
    await page.click('#Agrande');
    assert.equal(await size(), start + 1);
    await page.evaluate(() => $('#cloneNewText1').css('font-size', '6px'));
    await page.click('#Apeque');
    await page.click('#Apeque');
    assert.equal(await size(), 5, 'not below 5 pixels');
    await page.click('#bold');
    assert.equal(await page.evaluate(() => $('#cloneNewText1').css('font-weight')), '700');

    await dropFromPanel(page, '#ButVid', 'viddr2', 600, 300);
    await page.mouse.click(600, 300);
    const handles = await page.evaluate(() => ({ corner: $('#lefttop').is(':visible'), restore: $('#restaura').is(':visible'),
                                                 remove: $('#borrar').is(':visible') }));
    assert.deepEqual(handles, { corner: false, restore: false, remove: true });
    assertNoPageErrors(page);
});
