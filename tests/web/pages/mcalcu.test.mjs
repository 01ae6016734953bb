// The published calculator page in headless Chromium, as a pupil uses it: keys 60 pixels wide,
// degrees and FIX with 3 decimals at the start, the statement's sound on entry; the evaluation
// table by mouse clicks at each key's own place, chaining, memory and all clear (the display read
// in its colours); the keyboard alone; touch taps; text set into the input line never run. The page comes from
// tests/pages/mcalcu/mcalcu_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, buildDir, openPage, recordSounds } from '../harness.mjs';
import { axeViolations } from '../axe.mjs';

const root = path.join(webPagesDir, 'mcalcu');

// The contrast ratio of two CSS colours "rgb(r, g, b)", as WCAG defines it.
function contrast(a, b) {
    const luminance = (colour) => {
        const [r, g, bl] = colour.match(/\d+/g).slice(0, 3).map((c) => {
            const s = Number(c) / 255;
            return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    };
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}
const server = await serveFolder(root);

async function open(t, options = {}) {
    const page = await openPage(t, { viewport: { width: 900, height: 800 }, ...options });
    page.requests = [];
    page.on('request', (r) => page.requests.push(r.url()));
    await recordSounds(page);
    await page.goto(server.url('/calculadora/calculadora.htm'));
    await page.waitForFunction(() => typeof Izracunaj === 'function' && $('.b_num').first().attr('tabindex') === '0');
    t.after(() => {
        assertNoPageErrors(page);
        assert.deepEqual(page.requests.filter((u) => !u.startsWith(server.origin)), []);
    });
    return page;
}

const result = (page) => page.locator('input[name="rezultat"]').inputValue();
const input = (page) => page.locator('#inputbox').inputValue();

// Clicks each key of a line of names at its own place, after checking the pointer hits it there.
async function click(page, names) {
    for (const name of names.split(' ')) {
        const at = await page.evaluate((n) => {
            const key = document.querySelector(`[name="${n}"]`);
            const r = key.getBoundingClientRect();
            const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
            return { x: r.left + r.width / 2, y: r.top + r.height / 2, hits: key === hit || key.contains(hit) };
        }, name);
        assert.ok(at.hits, `${name} is hit at its own place`);
        await page.mouse.click(at.x, at.y);
    }
}

test('the settings reach the page: key size, degrees, FIX 3, the statement sound on entry', async (t) => {
    const page = await open(t);
    assert.equal(await page.evaluate(() => jQuery.ui.version), '1.13.2');
    assert.deepEqual(await page.evaluate(() => window.played), ['audioEnu']);
    const sizes = await page.evaluate(() => {
        const box = (sel) => document.querySelector(sel).getBoundingClientRect();
        return { digit: [box('[name="b_7"]').width, Math.round(box('[name="b_7"]').height * 100) / 100],
                 sci: Math.round(box('[name="b_f16"]').height * 100) / 100, equals: box('[name="b_f01"]').width,
                 font: getComputedStyle(document.querySelector('[name="b_7"]')).fontSize,
                 deg: getComputedStyle(document.getElementById('numdeg')).color,
                 rad: getComputedStyle(document.getElementById('numrad')).color,
                 fix: getComputedStyle(document.getElementById('numfix')).color,
                 display: getComputedStyle(document.querySelector('.displej')).backgroundColor };
    });
    // Keys 60 wide and 60 * 40 / 45 high (less their borders), sci keys half as high, "=" twice as wide.
    assert.equal(sizes.digit[0], 62);
    for (const [got, want] of [[sizes.digit[1], 60 * 40 / 45 + 2], [sizes.sci, 60 * 40 / 90 + 2]])
        assert.ok(Math.abs(got - want) < 0.05, `${got} is about ${want}`);
    assert.equal(sizes.equals, 127);
    // Digits in 60 * 14 / 45 points.
    assert.ok(Math.abs(parseFloat(sizes.font) - 60 * 14 / 45 * 4 / 3) < 0.01, sizes.font);
    assert.deepEqual([sizes.deg, sizes.rad, sizes.fix], ['rgb(0, 0, 0)', 'rgb(102, 102, 102)', 'rgb(0, 0, 0)']);
    // An indicator not in use is still read on the display's grey: WCAG AA's 4.5:1 for small text.
    assert.ok(contrast(sizes.rad, sizes.display) >= 4.5, `${sizes.rad} on ${sizes.display}`);
    await click(page, 'b_3 b_0 b_f16');
    assert.equal(await result(page), '0.500');
    await page.screenshot({ path: path.join(buildDir, 'mcalcu.png') });
});

test('the evaluation table by mouse: each result as the display shows it', async (t) => {
    const page = await open(t);
    // [key names, indicators clicked first, the result shown]
    const cases = [
        ['b_2 o_+ b_3 o_* b_4 b_f01', ['numauto', 'numrad'], '14'], ['b_5 o_- o_- b_3 b_f01', [], '8'],
        ['b_5 o_- o_+ b_3 b_f01', [], '2'], ['b_5 o_+ o_+ b_3 b_f01', [], 'E'], ['b_5 o_- o_- o_- b_3 b_f01', [], 'E'],
        ['b_0 b_0 b_7 b_f01', [], '7'], ['b_5 b_0 b_f17', [], '0.5'], ['b_2 b_. b_5 b_f20', [], 'E'],
        ['b_1 b_7 b_1 b_f20', [], 'Infinity'], ['b_3 b_0 b_f16', ['numdeg'], '0.5'],
        ['b_. b_5 b_f12', [], '30.00000000000001'], ['b_1 b_f12', ['numgrad'], '100'], ['b_1 b_0 b_0 b_o8', [], '2'],
        ['b_0 b_f05', [], '-Infinity'], ['o_- b_4 b_f03', [], 'NaN'], ['b_2 o_^ b_3 o_^ b_2 b_f01', [], '64'],
        ['b_2 b_( b_3 b_) b_f01', [], 'E'], ['b_. b_1 o_+ b_. b_2 b_f01', [], '0.3'],
    ];
    for (const [names, indicators, shown] of cases) {
        for (const indicator of indicators) await page.click('#' + indicator);
        await click(page, names);
        assert.equal(await result(page), shown, names);
    }
    // The same sum in SCI and in FIX, each with 2 decimals asked in the dialog.
    await page.click('#numsci');
    assert.equal(await result(page), '3.000e-1');
    await page.click('#numfix');
    await page.fill('#modal-content.active input', '2');
    await page.click('#modal-content .b_close');
    await page.click('#numsci');
    assert.equal(await result(page), '3.00e-1');
    await page.click('#numfix');
    await page.click('#modal-content .b_close');
    assert.equal(await result(page), '0.30');
    // The root of the last operand: 2+8, y-th root 3, gives 4.
    await click(page, 'b_2 o_+ b_8 b_f22');
    await page.fill('#modal-content.active input', '3');
    await page.click('#modal-content .b_close');
    assert.equal(await result(page), '4.00');
});

test('chaining, memory and all clear', async (t) => {
    const page = await open(t);
    await page.click('#numauto');
    await click(page, 'b_1 b_0 b_f01');
    // With 10 shown: "+5" adds to it, "5-" takes it away from 5.
    await click(page, 'o_+ b_5 b_f01');
    assert.equal(await result(page), '15');
    await click(page, 'b_5 o_- b_f01');
    assert.equal(await result(page), '-10');
    // MS of an error empties the memory; MS of 12.5, then MR inserts it at the caret.
    await click(page, 'b_2 b_( b_3 b_) b_f01 b_m01');
    assert.equal(await page.locator('#nummem').getAttribute('title'), '');
    await click(page, 'b_2 b_5 o_/ b_2 b_f01 b_m01');
    assert.equal(await page.locator('#nummem').getAttribute('title'), '12.5');
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('nummem')).color), 'rgb(0, 0, 0)');
    await click(page, 'b_1 o_+ b_m02');
    assert.equal(await input(page), '1+12.5');
    // With the expression, the query and the result all shown, each reads on the display:
    // axe-core finds nothing against WCAG 2.1 A and AA.
    assert.deepEqual(await axeViolations(page), []);
    // The arrow key takes the last character back; the query line's text goes in when clicked.
    await click(page, 'bdel');
    assert.equal(await input(page), '1+12.');
    await click(page, 'b_m05');
    assert.deepEqual([await input(page), await result(page), await page.locator('#nummem').getAttribute('title')], ['', '', '']);
    // All clear brings back the editor's unit, mode and decimals.
    assert.deepEqual(await page.evaluate(() => [asf, rdg, decimala]), [2, 1, 3]);
});

test('with the keyboard alone: Tab reaches a key, arrows move along the row, Enter and Space press', async (t) => {
    const page = await open(t);
    for (let k = 0; k < 40 && !(await page.evaluate(() => $(document.activeElement).closest('.keyboard').length)); k++)
        await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('name')), 'b_f03');
    const go = async (name) => {
        const step = await page.evaluate((n) => {
            const keys = $('.keyboard [tabindex]').toArray();
            return keys.findIndex((k) => k.getAttribute('name') === n) - keys.indexOf(document.activeElement);
        }, name);
        for (let k = 0; k < Math.abs(step); k++) await page.keyboard.press(step > 0 ? 'ArrowRight' : 'ArrowLeft');
        assert.equal(await page.evaluate(() => document.activeElement.getAttribute('name')), name);
    };
    await go('b_7');
    await page.keyboard.press('Enter');
    await go('o_*');
    await page.keyboard.press('Space');
    await go('b_6');
    await page.keyboard.press('Enter');
    assert.equal(await input(page), '7*6');
    // Tab moves on without pressing.
    await page.keyboard.press('Tab');
    assert.equal(await input(page), '7*6');
    await page.keyboard.press('Shift+Tab');
    await go('b_f01');
    await page.keyboard.press('Enter');
    assert.equal(await result(page), '42.000');
});

test('a touch tap presses a key once; text set into the input line is never run', async (t) => {
    const page = await open(t, { hasTouch: true });
    const tap = async (name) => {
        const box = await page.locator(`[name="${name}"]`).boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    };
    await tap('b_9');
    assert.equal(await input(page), '9');
    for (const name of ['o_-', 'b_4', 'b_f01']) await tap(name);
    assert.equal(await result(page), '5.000');
    let dialogs = 0;
    page.on('dialog', (d) => { dialogs++; d.dismiss(); });
    await page.evaluate(() => { $('#inputbox').val('alert(1)'); });
    await tap('b_f01');
    assert.equal(await result(page), 'E');
    assert.equal(dialogs, 0);
});
