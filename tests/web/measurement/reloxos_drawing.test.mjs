// What the clock pages draw beside the setting itself: the dial's numbers and numerals, the face
// that smiles and follows the pointer, the pointer over the step buttons and the robot of the
// digital clock (the item sounds and the time-outs are in reloxos_sounds.test.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openClock, geometry, pointAt, colours, inkNear, drawnOn, region }
    from './reloxos_clock.mjs';

const pages = path.join(webPagesDir, 'reloxos');
const server = await serveFolder(pages);

test('the dial shows the chosen numbers in Arabic or Roman numerals at their places', async (t) => {
    const expected = [
        ['12 3 6 9 1 2 4 5 7 8 10 11', 'XII III VI IX I II IV V VII VIII X XI'],
        ['12 3 6 9', 'XII III VI IX'],
        ['12 6', 'XII VI'],
        ['12', 'XII'],
        ['', ''],
    ];
    for (let numbers = 0; numbers <= 4; numbers++) {
        for (const roman of [0, 1]) {
            await t.test(`numbers ${numbers}, roman ${roman}`, async (t) => {
                const what = `numbers ${numbers}, roman ${roman}`;
                const page = await openClock(t, server, `num${numbers}${roman}`);
                const drawn = (await drawnOn(page, 'plexonRelBack')).filter((d) => !/[\u21BA\u21BB]/.test(d[1]));
                assert.equal(drawn.map((d) => d[1]).join(' '), expected[numbers][roman], what);
                // Each numeral's ink is on the dial where it was written.
                const c = await colours(page);
                for (const [, text, x, y] of drawn)
                    assert.ok(await inkNear(page, 'plexonRelBack', x + 5, y - 6, c.text, 5), `${what}: ${text}`);
                if (numbers === 0) {
                    const g = await geometry(page);
                    const three = drawn.find((d) => d[1] === (roman ? 'III' : '3'));
                    assert.deepEqual([three[2], three[3]], [g.cx + g.r - (roman ? 38 : 28), g.cy + 6], what);
                }
            });
        }
    }
});

test('the analogue face smiles while the pointer is over it and its pupils follow the pointer',
     async (t) => {
    const page = await openClock(t, server, 'analogue');
    const g = await geometry(page);
    const c = await colours(page);
    const mouth = { x: g.cx, y: g.cy + g.r / 3 };
    const smile = () => inkNear(page, 'plexonRelBack', mouth.x, mouth.y + g.r / 5, c.text, 1);
    const frown = () => inkNear(page, 'plexonRelBack', mouth.x, mouth.y - g.r / 5, c.text, 1);
    assert.deepEqual([await smile(), await frown()], [false, true]);

    // Lower right third of the canvas, off the buttons: both pupils sit down and to the right.
    await pointAt(page, 'analogue', g.cx + 20, 0.75 * g.H);
    assert.deepEqual([await smile(), await frown()], [true, false]);
    const d2 = (g.r / 5 - g.r / 12) / 2;
    const d4 = (g.r / 5 - g.r / 12) / 4;
    for (const eyeX of [g.cx - g.r / 4, g.cx + g.r / 4]) {
        const eyeY = g.cy - g.r / 3;
        assert.ok(await inkNear(page, 'plexonRelBack', eyeX + d2 + 8, eyeY + d4, c.text, 0), 'pupil right');
        assert.ok(!(await inkNear(page, 'plexonRelBack', eyeX - 8, eyeY, c.text, 0)), 'not centred');
    }
    await page.mouse.move(1, 1);
    assert.deepEqual([await smile(), await frown()], [false, true]);
    assertNoPageErrors(page);
});

test('the pointer shows over a step button only inside its box; without a face only buttons change',
     async (t) => {
    const page = await openClock(t, server, 'analogue');
    const g = await geometry(page);
    const cursor = () => page.evaluate(() => document.getElementById('plexonRel').style.cursor);
    const cases = [
        [g.rightX, g.buttonY, 'pointer'],
        [g.rightX + g.r / 4 - 2, g.buttonY + g.r / 8 - 2, 'pointer'],
        [g.rightX + g.r / 4 + 2, g.buttonY, 'default'],
        [g.leftX - g.r / 4 + 2, g.buttonY, 'pointer'],
        [g.leftX, g.buttonY - g.r / 8 - 2, 'default'],
        [g.cx, g.cy, 'default'],
    ];
    for (const [x, y, expected] of cases) {
        await pointAt(page, 'analogue', x, y);
        assert.equal(await cursor(), expected, `${x}, ${y}`);
    }
    const c = await colours(page);
    // A highlighted button's ring is in the selection colour.
    await pointAt(page, 'analogue', g.rightX, g.buttonY);
    assert.ok(await inkNear(page, 'plexonRelBack', g.rightX, g.buttonY - g.r / 8, c.sele, 2));

    const plain = await openClock(t, server, 'noface');
    const face = () => region(plain, 'plexonRelBack', g.cx - g.r / 2, g.cy - g.r / 2, g.r, g.r);
    const before = await face();
    await pointAt(plain, 'analogue', g.cx + 20, 0.75 * g.H);
    assert.equal(await face(), before);
    assertNoPageErrors(page);
    assertNoPageErrors(plain);
});

test('the digital robot opens its eyes while the pointer is over the clock', async (t) => {
    const page = await openClock(t, server, 'both');
    const g = await geometry(page);
    const c = await colours(page);
    const eyeX = g.cx - g.rad / 4 + 10;
    const closed = () => inkNear(page, 'plexonDigBack', eyeX + 10, g.Y0 - 125, c.text, 0);
    const open = () => inkNear(page, 'plexonDigBack', eyeX + 10, g.Y0 - 160, c.text, 0);
    assert.deepEqual([await closed(), await open()], [true, false]);
    await pointAt(page, 'digital', g.cx + 20, g.cy);
    assert.deepEqual([await closed(), await open()], [false, true]);
    await page.mouse.move(1, 1);
    assert.deepEqual([await closed(), await open()], [true, false]);
    assertNoPageErrors(page);
});

