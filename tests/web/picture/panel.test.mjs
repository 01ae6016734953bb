// The graphic panel's pages where the learner places given texts, played in headless Chromium:
// clicking the text of the blinking point (by mouse and by keyboard alone), dragging texts onto
// the targets of their points with real mouse drags and with the keyboard, the picture under
// the points, the time-outs that restart, and the shuffled texts' and blinking points' orders
// over many loads. The typing pages, SCORM and Moodle are in panel_typing.test.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage } from '../harness.mjs';
import { assertEveryOrderCame, ordersOverLoads } from '../random_orders.mjs';
import { assertNoPointerMoved } from '../common.mjs';
import { open, state, texts, cellWith, drag, pointColour, testOneCountdownAfterRestart, server, started }
    from './panel_page.mjs';

const mapTexts = ['river', 'casa', 'a < b & <i>c</i>', 'Hill'];

test('click: a wrong text costs the penalty and an attempt; the right ones go to their labels',
     async (t) => {
    const page = await open(t, 'click');
    // The texts are shown as they were written, the tag and "&" included.
    assert.deepEqual(Object.values(await texts(page)).sort(), [...mapTexts].sort());
    const blinking = await page.evaluate(() => texSel);
    assert.ok(blinking >= 0 && blinking < 4, 'a point blinks first');
    const wrong = await cellWith(page, mapTexts[(blinking + 1) % 4]);
    await page.click(`#txt${wrong}`);
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.message], ['Not yet', 1, -3, true]);
    // While the message shows no key counts (the message covers the texts from the pointer).
    const right = await cellWith(page, mapTexts[blinking]);
    await page.focus(`#txt${right}`);
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).successes, 0);
    await page.clock.runFor(3000);
    assert.equal((await state(page)).message, false);

    for (let round = 0; round < 4; round++) {
        const point = await page.evaluate(() => texSel);
        const cell = await cellWith(page, mapTexts[point]);
        await page.click(`#txt${cell}`);
        const at = await page.evaluate(([id, k]) => {
            const c = $('#txt' + id);
            return [parseInt(c.css('left'), 10), parseInt(c.css('top'), 10), posX[k], posY[k],
                    c.children().first().hasClass('txtCellOk')];
        }, [cell, point]);
        assert.deepEqual(at.slice(0, 2), at.slice(2, 4), `text ${cell} at its label`);
        assert.ok(at[4]);
        if (round < 3) {
            // A found text no longer reacts.
            await page.click(`#txt${cell}`);
            assert.equal((await state(page)).attempts, 1);
        }
    }
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts, s.score], ['Well done', 4, 1, 37]);
    assert.deepEqual(s.doneA, await page.evaluate(() => answers));
    // After the end nothing counts.
    await page.clock.runFor(3000);
    await page.focus('#txt1');
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).attempts, 1);
    assertNoPageErrors(page);
});

test('click by keyboard alone: Enter on the focused text answers, modifiers do nothing',
     async (t) => {
    const page = await open(t, 'click', { noPointer: true });
    await page.focus('#txt1');
    await page.keyboard.press('Shift');
    await page.keyboard.press('Control+x');
    assert.equal((await state(page)).attempts, 0);
    for (let round = 0; round < 4; round++) {
        const cell = await cellWith(page, await page.evaluate(() => answers[texSel]));
        await page.focus(`#txt${cell}`);
        await page.keyboard.press('Enter');
    }
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts, s.score], ['Well done', 4, 0, 40]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('the page picture has the working size and every point is drawn on it', async (t) => {
    for (const name of ['drag', 'resized']) {
        await t.test(name, async (t) => {
            const page = await open(t, name);
            const size = await page.evaluate(() => new Promise((resolve) => {
                const address = $('#plexonAct').css('background-image').replace(/^url\("?|"?\)$/g, '');
                const picture = new Image();
                picture.onload = () => resolve([picture.naturalWidth, picture.naturalHeight]);
                picture.onerror = () => resolve(`no picture at ${address}`);
                picture.src = address;
            }));
            assert.deepEqual(size, [534, 400], name);
            const button = await page.evaluate(() => colorButton.toUpperCase());
            for (let i = 0; i < 4; i++) assert.equal(await pointColour(page, i), button, `${name} point ${i}`);
            // The canvas lies on the picture: its corner is the picture's.
            const corners = await page.evaluate(() => {
                const area = $('#plexonAct'); const canvas = $('#plexonActCanvasAnim');
                return [canvas.offset().left - area.offset().left, canvas.offset().top - area.offset().top,
                        parseInt(area.css('padding-left'), 10), parseInt(area.css('padding-top'), 10)];
            });
            assert.deepEqual(corners.slice(0, 2), corners.slice(2));
            assertNoPageErrors(page);
        });
    }
});

test('drag: a partial board is an error scored right minus wrong; moving a text frees its target',
     async (t) => {
    const page = await open(t, 'drag');
    const cell = async (k) => `#txt${await cellWith(page, mapTexts[k])}`;
    // Onto target 1, then target 2: target 1 is free again; back to the start frees target 2.
    const river = await cell(0);
    await drag(page, river, '#droptxt1');
    assert.equal((await state(page)).doneA[0], river.substring(1));
    await drag(page, river, '#droptxt2');
    let s = await state(page);
    assert.deepEqual([s.doneA[0], s.doneA[1]], ['0', river.substring(1)]);
    await drag(page, river, '#start');
    assert.deepEqual((await state(page)).doneA, ['0', '0', '0', '0']);
    // Two right, one wrong, one empty.
    await drag(page, river, '#droptxt1');
    await drag(page, await cell(1), '#droptxt2');
    await drag(page, await cell(3), '#droptxt3');
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts, s.score], ['Not yet', 2, 1, 2 * 10 - 2 * 3]);
    // The right texts are locked; the wrong one can move on.
    await page.clock.runFor(3000);
    const hill = await cell(3);
    assert.equal(await cellWith(page, 'river'), null);
    await drag(page, hill, '#droptxt4');
    await drag(page, await cell(2), '#droptxt3');
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts, s.score, s.okButton], ['Well done', 4, 1, 40, 0]);
    assertNoPageErrors(page);
});

test('drag by keyboard alone: a key picks a text, a key on a target drops it there', async (t) => {
    const page = await open(t, 'drag', { noPointer: true });
    for (let k = 0; k < 4; k++) {
        const id = await cellWith(page, mapTexts[k]);
        await page.focus(`#txt${id}_txt`);
        await page.keyboard.press('Shift');
        assert.equal(await page.getAttribute(`#txt${id}_txt`, 'aria-grabbed'), null);
        await page.keyboard.press('Space');
        assert.equal(await page.getAttribute(`#txt${id}_txt`, 'aria-grabbed'), 'true');
        // The focus is on the first free target; Tab walks on to the point's own.
        for (let step = 0; step < 4; step++) {
            const focused = await page.evaluate(() => document.activeElement.id);
            if (focused === `droptxt${k + 1}`) break;
            await page.keyboard.press('Tab');
        }
        await page.keyboard.press('Enter');
        assert.equal((await state(page)).doneA[k], `txt${id}`);
    }
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score], ['Well done', 4, 40]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

testOneCountdownAfterRestart('a time-out that restarts runs one countdown afterwards, '
                             + 'in both ways of placing texts',
                             ['time0c', 'time0d']);

test('shuffled: over many loads the texts and the blinking points come in every order of two, and each of three first',
     async (t) => {
    const page = await openPage(t);
    const places = ['river', 'casa', 'Hill'];
    for (const n of [2, 3]) {
        const loads = await ordersOverLoads(page, server.url(`/order${n}/order${n}.htm`), started,
            (p) => p.evaluate(() => ({ texts: answer.slice(), asked: asking.map((k) => answers[k]) })));
        // The point that blinks first is the one the page asks first.
        assert.ok(loads.every((l) => l.asked.length === n));
        assertEveryOrderCame(loads.map((l) => l.texts), places.slice(0, n), `${n} texts`);
        assertEveryOrderCame(loads.map((l) => l.asked), places.slice(0, n), `${n} points`);
    }
    assertNoPageErrors(page);
});
