// Drawing, ruled backgrounds, the capture and the recorder in Chromium: a drawing accepted as a
// cropped PNG object, nothing placed for an empty drawing, the patterns' lines, a spacing below 1
// refused, the capture downloaded as a PNG, and the recorder's clock and WebM download with a
// stubbed screen share.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { pizarraServer, openBoard, openPanel, downloaded, downloadBytes, settle } from './pizarra_common.mjs';

const server = await pizarraServer();

async function stroke(page, points) {
    const canvas = await page.locator('#dracanvas').boundingBox();
    await page.mouse.move(canvas.x + points[0][0], canvas.y + points[0][1]);
    await page.mouse.down();
    for (const [x, y] of points.slice(1)) await page.mouse.move(canvas.x + x, canvas.y + y);
    await page.mouse.up();
}

test('a drawing is accepted as a cropped PNG picture object; an empty one places nothing', async (t) => {
    const page = await openBoard(t, server, 'board');
    await openPanel(page, '#ButDraw');
    assert.equal(await page.evaluate(() => $('#ButDraw').is(':visible')), false);
    await page.click('#b_clearcanvas');
    assert.equal(await page.evaluate(() => $('#pizarra > div[id^=clonediv]').length), 0, 'nothing drawn, nothing placed');

    await stroke(page, [[100, 100], [150, 120], [200, 140]]);
    await page.click('#b_drawCircle');
    await stroke(page, [[300, 300], [303, 304]]);
    assert.deepEqual(await page.evaluate(() => circles.map((c) => c[2])), [5], 'radius of a (3, 4) drag');
    await page.click('#b_clearcanvas');
    await settle(page, 100);
    const object = await page.evaluate(() => {
        const img = $('#IMGdrag1')[0];
        return { src: img.src.slice(0, 22), width: +img.getAttribute('width'), height: +img.getAttribute('height'),
                 canvas: $('#dracanvas').length, drawing: lineFrom !== undefined };
    });
    // From x 100 to 305 plus the margin of 50, from y 100 to 305 plus 50.
    assert.deepEqual(object, { src: 'data:image/png;base64,', width: 255, height: 255, canvas: 1, drawing: true });
    assertNoPageErrors(page);
});

test('ruled backgrounds draw their lines; a spacing below 1 draws nothing', async (t) => {
    const page = await openBoard(t, server, 'board');
    const lines = await page.evaluate(() => {
        const count = (k, w, h, s) => (ruledPattern(k, w, h, s, '#000000', 1) || '').match(/<line /g)?.length ?? null;
        const five = ruledPattern(5, 100, 100, 10, '#000000', 1).match(/y1="\d+"/g).map((y) => +y.slice(4, -1));
        const two = ruledPattern(2, 100, 100, 10, '#000000', 1).match(/stroke-width="\d+"/g).slice(0, 11)
            .map((w) => +w.slice(14, -1));
        return { grid: count(1, 100, 50, 10), ruled: count(3, 100, 50, 10), zero: ruledPattern(1, 100, 50, 0),
                 half: ruledPattern(1, 100, 50, 0.5), five, two };
    });
    assert.deepEqual(lines, { grid: 15, ruled: 5, zero: null, half: null, five: [40, 50, 60, 70, 80],
                              two: [4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4] });
    await openPanel(page, '#ButBack');
    await page.fill('#numberBack', '0');
    await page.click('#back_1');
    assert.equal(await page.evaluate(() => $('#pizarra').css('background-image')), 'none');
    await page.fill('#numberBack', '25');
    await page.click('#back_6');
    const svg = await page.evaluate(() => atob($('#pizarra').css('background-image').match(/base64,([^")]*)/)[1]));
    assert.match(svg, /^<svg xmlns="http:\/\/www.w3.org\/2000\/svg"/);
    assertNoPageErrors(page);
});

test('the capture downloads a PNG of the board', async (t) => {
    const page = await openBoard(t, server, 'board');
    await page.clock.resume();
    const file = await downloaded(page, '#ButFot');
    assert.equal(file.name, 'plexonCapture.png');
    assert.deepEqual([...file.bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    assertNoPageErrors(page);
});

test('the recorder counts 00 : 59 to 01 : 00 and downloads a WebM', async (t) => {
    const page = await openBoard(t, server, 'board', {
        before: (p) => p.addInitScript(() => {
            const screen = () => {
                const canvas = document.createElement('canvas');
                canvas.width = 64; canvas.height = 48;
                const ctx = canvas.getContext('2d');
                setInterval(() => { ctx.fillStyle = '#' + Math.floor(Math.random() * 4096).toString(16); ctx.fillRect(0, 0, 64, 48); }, 50);
                return canvas.captureStream(10);
            };
            navigator.mediaDevices.getDisplayMedia = async () => screen();
            navigator.mediaDevices.getUserMedia = async () => {
                const context = new AudioContext();
                const tone = context.createOscillator();
                const out = context.createMediaStreamDestination();
                tone.connect(out);
                tone.start();
                return out.stream;
            };
        }),
    });
    for (const microphone of [false, true]) {
        await page.click('#ButRec');
        await settle(page);
        if (microphone) await page.check('#micAudioToggle');
        await page.click('#gUMbtn');
        await page.waitForSelector('#start');
        await page.click('#start');
        await page.clock.runFor(59000);
        assert.match(await page.textContent('#gra'), / 00 : 59$/);
        await page.clock.runFor(1000);
        assert.match(await page.textContent('#gra'), / 01 : 00$/);
        await page.clock.resume();
        const [download] = await Promise.all([page.waitForEvent('download'), page.click('#stop')]);
        assert.equal(download.suggestedFilename(), 'plexonPizarra.webm');
        const bytes = await downloadBytes(download);
        assert.deepEqual([...bytes.subarray(0, 4)], [0x1a, 0x45, 0xdf, 0xa3], 'EBML header');
        assert.equal(await page.evaluate(() => $('#gra, #stop, #d_rec').length), 0);
        await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
    }
    assertNoPageErrors(page);
});
