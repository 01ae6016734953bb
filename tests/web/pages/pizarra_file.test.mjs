// Board files in Chromium: a board saved as board_plx.piz and opened again on a reloaded page
// with its objects, rotation, opacity, counter, valueZ, ruled background and connectors; two point
// clicks make one connector; a "|" typed in a text; a file that is not a board refused; and a
// hostile file that runs nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, freezeClock } from '../harness.mjs';
import { pizarraServer, openBoard, openPanel, dropFromPanel, downloaded, openBoardFile, recordAlerts,
         settle, hoverObject } from './pizarra_common.mjs';

const server = await pizarraServer();

const fresh = (t) => openBoard(t, server, 'board', { before: recordAlerts });

test('a fresh board saves counter, valueZ and its style', async (t) => {
    const page = await fresh(t);
    const file = await downloaded(page, '#ButSave');
    assert.equal(file.name, 'board_plx.piz');
    const records = file.bytes.toString('utf8').split('|<->');
    assert.deepEqual(records.slice(0, 2), ['VAR|counter=0', 'VAR|valueZ=100']);
    assert.equal(records.filter((r) => r.startsWith('VAR|line')).length, 13);
    assert.match(records[15], /^PIZ\|style=/);
});

test('a board saved and reopened on the reloaded page comes back whole', async (t) => {
    const page = await fresh(t);
    await dropFromPanel(page, '#ButIma', 'drag1', 300, 250);
    await dropFromPanel(page, '#ButTxt', 'textA1', 700, 250);
    await openPanel(page, '#ButPlu');
    await page.fill('#textNew', 'a | b');
    await page.click('#ButAdd');
    await page.evaluate(() => {
        $('#clonediv1').css({ transform: 'rotate(90deg)', opacity: 0.5 });
    });
    await openPanel(page, '#ButBack');
    await page.click('#back_2');
    // Two point clicks in connecting mode: one connector.
    await openPanel(page, '#ButFlow');
    await hoverObject(page, '#clonediv1');
    await hoverObject(page, '#cloneText2');
    await page.evaluate(() => { $('#rightMiddle_clonediv1').trigger('click'); $('#leftMiddle_cloneText2').trigger('click'); });
    assert.equal(await page.evaluate(() => document.querySelectorAll('svg.leader-line').length), 1);
    await page.evaluate(() => $('#rightMiddle_clonediv1').trigger('click'));
    await page.evaluate(() => $('#rightMiddle_clonediv1').trigger('click'));
    assert.equal(await page.evaluate(() => lineFrom.length), 1, 'the start point clicked again adds nothing');
    const state = await page.evaluate(() => ({ counter, valueZ, background: $('#pizarra').css('background-image') }));

    const file = await downloaded(page, '#ButSave');
    const text = file.bytes.toString('utf8');
    assert.match(text, /DIV\|id=cloneNewText3\|html=a &#124; b\|css=/);
    assert.match(text, /PIZ\|background=[^|]*svg/);

    await page.clock.resume();
    await page.reload();
    await page.waitForFunction(() => typeof $ !== 'undefined' && $.isReady);
    await freezeClock(page);
    await openBoardFile(page, text);
    await page.click('#pizOk');
    await settle(page, 100);
    const back = await page.evaluate(() => ({
        ids: $('#pizarra').children('div').filter((i, d) => /^clone/.test(d.id)).map((i, d) => d.id).get(),
        transform: $('#clonediv1')[0].style.transform, opacity: $('#clonediv1').css('opacity'),
        img: $('#IMGdrag1').attr('src'), newText: $('#cloneNewText3').text(), counter, valueZ,
        background: $('#pizarra').css('background-image'), lines: lineFrom.length,
        drawn: document.querySelectorAll('svg.leader-line').length,
    }));
    assert.ok(back.background === state.background, 'the ruled background');
    delete back.background;
    // Showing the connection points of the three restored objects raises valueZ once each.
    assert.deepEqual(back, {
        ids: ['clonediv1', 'cloneText2', 'cloneNewText3'], transform: 'rotate(90deg)', opacity: '0.5',
        img: 'board_resources/media/original/ima1_photo__1.png', newText: 'a | b', counter: state.counter,
        valueZ: state.valueZ + 3, lines: 1, drawn: 1,
    });
    assertNoPageErrors(page);
});

test('a file that is not a board is refused; a hostile board runs nothing', async (t) => {
    const page = await fresh(t);
    await openBoardFile(page, 'PIZ|style=|<->');
    assert.equal(await page.evaluate(() => window.alerted), 'Not a board "file"');
    assert.equal(await page.evaluate(() => $('#pizOk').is(':visible')), false);

    await page.evaluate(() => { window.alerted = undefined; $('#pizCancel').trigger('click'); });
    const hostile = [
        'DIV|id=clonediv1|html=<img id="IMGdrag1" src="x" onerror="window.ran=1"><script>window.ran=2</script>' +
        '<iframe src="javascript:parent.ran=3"></iframe><b onclick="window.ran=4">bold</b>|css=left: 10px; ' +
        'background-image: url(javascript:window.ran=5); top: 20px|<->',
        'DIV|id=x" onmouseover="window.ran=6|html=bad|css=|<->',
        'VAR|counter=7|<->', 'VAR|valueZ=300|<->',
        'PIZ|background=url("javascript:window.ran=7")|<->',
    ].join('');
    await openBoardFile(page, hostile);
    await page.click('#pizOk');
    await hoverObject(page, '#clonediv1');
    await settle(page, 100);
    const result = await page.evaluate(() => ({
        ran: window.ran, html: $('#clonediv1').html(), left: $('#clonediv1')[0].style.left,
        backgroundImage: $('#clonediv1')[0].style.backgroundImage, objects: $('#pizarra > div[id^=clone]').length,
        counter, valueZ, board: $('#pizarra')[0].style.background,
    }));
    assert.ok(result.valueZ >= 300, 'valueZ from the file');
    delete result.valueZ;
    assert.deepEqual(result, { ran: undefined, html: '<img id="IMGdrag1"><b>bold</b>', left: '10px',
                               backgroundImage: '', objects: 1, counter: 7, board: '' });
    assertNoPageErrors(page);
});

test('connectors: edit and delete in the dialog; deleting an object removes its connectors', async (t) => {
    const page = await fresh(t);
    await dropFromPanel(page, '#ButIma', 'drag1', 300, 250);
    await dropFromPanel(page, '#ButIma', 'drag2', 650, 250);
    await dropFromPanel(page, '#ButIma', 'drag3', 450, 500);
    await openPanel(page, '#ButFlow');
    for (const id of ['clonediv1', 'clonediv2', 'clonediv3']) await hoverObject(page, `#${id}`);
    await page.evaluate(() => {
        $('#rightMiddle_clonediv1').trigger('click'); $('#leftMiddle_clonediv2').trigger('click');
        $('#centerBot_clonediv1').trigger('click'); $('#centerTop_clonediv3').trigger('click');
    });
    assert.equal(await page.evaluate(() => document.querySelectorAll('svg.leader-line').length), 2);
    // Outside connecting mode a point click does nothing.
    await page.click('#ButFlow');
    await page.evaluate(() => { $('#leftTop_clonediv2').trigger('click'); $('#leftTop_clonediv3').trigger('click'); });
    assert.equal(await page.evaluate(() => lineFrom.length), 2);

    await page.evaluate(() => $('.leader-line').first().trigger('click'));
    assert.equal(await page.evaluate(() => $('#editFlow').is(':visible')), true);
    await page.evaluate(() => { $('#editcolorFlow').val('#ff0000'); $('#editOk').trigger('click'); });
    assert.equal(await page.evaluate(() => lineColor[0]), '#ff0000');
    await page.evaluate(() => $('#editDel').trigger('click'));
    assert.equal(await page.evaluate(() => lineFrom.length), 2, 'delete after the dialog closed does nothing');

    await page.mouse.click(...(await page.locator('#clonediv3').boundingBox().then((b) => [b.x + 5, b.y + 5])));
    await page.click('#borrar');
    assert.deepEqual(await page.evaluate(() => [lineFrom.slice(), document.querySelectorAll('svg.leader-line').length]),
                     [['rightMiddle_clonediv1'], 1]);
    assertNoPageErrors(page);
});
