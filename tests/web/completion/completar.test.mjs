// The published gap text played in headless Chromium as a learner would: lists, typing, the
// attempts limit, the time-out options, a blank first slot and forty-five gaps (the pages and
// helpers: completar_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds, insertText } from '../harness.mjs';
import { assertNoPointerMoved } from '../common.mjs';
import { installFakeSpeech, removeSpeechApi } from '../speech.mjs';
import { assertEveryOrderCame, ordersOverLoads } from '../random_orders.mjs';
import { pages, server, started, open, state, messageGone, options, choose, bold, sorted }
    from './completar_play.mjs';

test('lists: each holds its gap\'s answers; all right moves on, a wrong one gives Error and keeps the choice',
     async (t) => {
    const page = await open(t, 'lists', { clock: true });
    assert.deepEqual(sorted(await options(page, 1)), ['cat', 'cow', 'dog']);
    assert.deepEqual(sorted(await options(page, 2)), ['hat', 'mat']);
    assert.equal(await page.locator('#item3').count(), 0, 'text 2 is not on show');
    await choose(page, 1, 'cat');
    await choose(page, 2, 'mat');
    const before = (await state(page)).timeAct;
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.text, s.successes, s.score, s.messages], [1, 2, 20, []]);
    assert.equal(s.timeAct, before + 7, 'the time bonus');
    assert.deepEqual(sorted(await options(page, 3)), ['bird', 'fish']);
    // A wrong choice: Error; after the message the right gaps are bold and the wrong list keeps
    // its choice (nothing here is right yet, so the list stays).
    await choose(page, 3, 'fish');
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.typeGame], [['Error'], 1, 19, 99]);
    await messageGone(page);
    assert.equal(await page.inputValue('#item3'), 'fish');
    await choose(page, 3, 'bird');
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.successesMax, s.score, s.okButton, s.typeGame],
                     [['Error', 'Ok'], 3, 3, 29, 0, 99]);
    assertNoPageErrors(page);
});

test('lists: over many loads a list offers its answers in every order of two, and each of three first',
     async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    const loads = await ordersOverLoads(page, server.url('/lists/lists.htm'), started,
        (p) => Promise.all([options(p, 1), options(p, 2)]));
    assertEveryOrderCame(loads.map((l) => l[0]), ['cat', 'dog', 'cow'], 'three answers');
    assertEveryOrderCame(loads.map((l) => l[1]), ['mat', 'hat'], 'two answers');
    assertNoPageErrors(page);
});

test('consolidate: after an error the right gap turns bold and is not counted again', async (t) => {
    const page = await open(t, 'lists', { clock: true });
    await choose(page, 1, 'cat');
    await choose(page, 2, 'hat');
    await page.click('#buttonOk');
    await messageGone(page);
    assert.deepEqual(await bold(page), ['cat']);
    assert.equal(await page.locator('#item1').count(), 0);
    assert.equal(await page.inputValue('#item2'), 'hat', 'the wrong list keeps its choice');
    await choose(page, 2, 'mat');
    await page.click('#buttonOk');
    const s = await state(page);
    assert.deepEqual([s.text, s.successes, s.score], [1, 2, 19]);
    assertNoPageErrors(page);
});

test('typing: a leading blank is wrong, trailing blanks are not; accents and special characters count',
     async (t) => {
    const cases = [
        ['typing', ['  cat', 'Ñandú', 'a"b\\c<d&e'], 2],
        ['typing', ['cat  ', 'Ñandú', 'a"b\\c<d&e'], 3],
        ['typing', ['kitten', 'Ñandú', 'a"b\\c<d&e'], 3],
        ['typing', ['Cat', 'ñandú', 'a"b\\c<d&e'], 1],
        ['typing', ['cat', 'Nandu', 'a"b\\c<d&e'], 2],
        ['typingcase', ['CAT', 'ñANDÚ', 'A"B\\C<D&E'], 3],
        ['typing', ['', 'Ñandú', 'a"b\\c<d&e'], 2],
    ];
    // Each case a subtest of its own, so that the next case takes its emptied page.
    for (const [name, typed, right] of cases) {
        await t.test(`${name} ${JSON.stringify(typed)}`, async (t) => {
            const page = await open(t, name);
            for (const [k, value] of typed.entries()) {
                await page.click(`#item${k + 1}`);
                if (value) await insertText(page, value);
            }
            await page.click('#buttonOk');
            const s = await state(page);
            assert.equal(s.successes, right, `${name} ${JSON.stringify(typed)}`);
            assert.deepEqual(s.messages, [right === 3 ? 'Ok' : 'Error']);
            assertNoPageErrors(page);
        });
    }
});

test('typing: the text shows "<", "&" and quotes as written', async (t) => {
    const page = await open(t, 'typing');
    const text = await page.evaluate(() => $('#plexonAct p').text());
    assert.match(text, /a <b> & "c"/);
    assert.equal(await page.locator('#plexonAct p b').count(), 0, 'no element from the text');
    assertNoPageErrors(page);
});


test('attempts limit 1: the second wrong check ends the game and OK stays inert', async (t) => {
    const page = await open(t, 'limit', { clock: true });
    await choose(page, 1, 'dog');
    await page.click('#buttonOk');
    assert.deepEqual((await state(page)).messages, ['Error']);
    // While the message shows, Enter on OK does nothing.
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).attempts, 1);
    await messageGone(page);
    await page.focus('#buttonOk');
    await page.keyboard.press('Shift');
    assert.equal((await state(page)).attempts, 1, 'a modifier alone does not check');
    await page.keyboard.press('Enter');
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.typeGame], [['Error', 'Attempts'], 2, 99]);
    await messageGone(page);
    await page.evaluate(() => $('#buttonOk').trigger('mousedown'));
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.messages, s.attempts], [['Error', 'Attempts'], 2]);
    assert.equal(await page.isDisabled('#item1'), true, 'the game is over');
    assertNoPageErrors(page);
});

test('time-out options: 0 stops, 1 starts the clock again keeping answers, 2 shows every answer',
     async (t) => {
    // Each case a subtest of its own, so that the next case takes its emptied page.
    for (const option of [0, 1, 2]) {
        await t.test(`option ${option}`, async (t) => {
            const page = await open(t, `time${option}`, { clock: true });
            await choose(page, 2, 'hat');
            // The clock flowed while the page loaded, so the time-out is met in steps: from the
            // step that shows it the time left no longer depends on how slowly the page came up.
            let s = await state(page);
            for (let waited = 0; waited < 11000 && s.messages.length === 0; waited += 250) {
                await page.clock.runFor(250);
                s = await state(page);
            }
            assert.deepEqual(s.messages, ['Time'], `option ${option}`);
            await page.clock.runFor(2500);
            s = await state(page);
            if (option === 0) {
                assert.equal(s.typeGame, 99);
                assert.equal(await page.isDisabled('#item2'), true);
            }
            if (option === 1) {
                assert.equal(s.typeGame, 1);
                assert.equal(await page.inputValue('#item2'), 'hat', 'answers kept');
                assert.ok(s.timeAct >= 8, `the clock restarted: ${s.timeAct}`);
            }
            if (option === 2) {
                assert.deepEqual(await bold(page), ['cat', 'mat']);
                await page.evaluate(() => $('#buttonOk').trigger('mousedown'));
                assert.deepEqual((await state(page)).messages, ['Time']);
            }
            assertNoPageErrors(page);
        });
    }
});

test('a blank first slot: text 2 shows with its own picture size, information and sound', async (t) => {
    const page = await open(t, 'blankslot');
    const picture = await page.evaluate(() => {
        const img = $('#plexonAct img.imaup');
        return { src: img.attr('src'), width: img.css('width'), height: img.css('height') };
    });
    assert.match(picture.src, /c2_two\.png$/);
    assert.deepEqual([picture.width, picture.height], ['90px', '70px']);
    await page.click('#playSound');
    assert.deepEqual(await page.evaluate(() => window.played), ['audioAct0']);
    assertNoPageErrors(page);
});

// What a pupil sees of the enlarged picture's information: whether the button is reached at its
// own place, and whether the text box shows inside the window, uncovered, with its text inside it.
const infoView = (page) => page.evaluate(() => {
    const reached = (e) => {
        const r = e.getBoundingClientRect();
        return e.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
    };
    // The box is found as the pages name it: by its id, and it carries its class too.
    const button = document.getElementById('ifbut'); const box = document.getElementById('infoText');
    if (!button || !box || !box.classList.contains('infoText')) return { button: !!button, box: !!box };
    const r = box.getBoundingClientRect();
    const range = document.createRange();
    range.selectNodeContents(box);
    const t = range.getBoundingClientRect();
    return { button: reached(button), box: true, text: box.textContent,
             shown: getComputedStyle(box).display !== 'none' && r.width > 0 && r.height > 0
                 && r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight
                 && reached(box) && t.left >= r.left && t.right <= r.right && t.top >= r.top
                 && t.bottom <= r.bottom };
});

test('the picture\'s information: its button shows and hides the text by mouse and by keyboard, '
     + 'Escape gives the focus back to the picture', async (t) => {
    const page = await open(t, 'blankslot');
    await page.click('#plexonAct img.imaup');
    assert.deepEqual(await infoView(page), { button: true, box: true, text: 'About two', shown: false });
    await page.click('#ifbut');
    assert.deepEqual(await infoView(page), { button: true, box: true, text: 'About two', shown: true });
    await page.click('#ifbut');
    assert.equal((await infoView(page)).shown, false);
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#imaForTagBig').count(), 0);

    // With the keyboard alone: Enter on the picture, Tab to the button, Enter; Escape closes.
    const keys = await open(t, 'blankslot', { noPointer: true });
    const focused = () => keys.evaluate(() => document.activeElement.id || document.activeElement.className);
    for (let k = 0; k < 20 && !String(await focused()).includes('imaup'); k++) await keys.keyboard.press('Tab');
    await keys.keyboard.press('Enter');
    await keys.keyboard.press('Tab');
    assert.equal(await focused(), 'ifbut');
    await keys.keyboard.press('Enter');
    assert.deepEqual(await infoView(keys), { button: true, box: true, text: 'About two', shown: true });
    await keys.keyboard.press('Shift+Tab');
    assert.equal((await infoView(keys)).shown, true, 'Shift+Tab leaves the text as it was');
    await keys.keyboard.press('Escape');
    assert.equal(await keys.locator('#imaForTagBig').count(), 0);
    assert.match(String(await focused()), /imaup/, 'the pupil goes on from the picture');
    await assertNoPointerMoved(keys);
    assertNoPageErrors(page);
    assertNoPageErrors(keys);
});

test('forty-five gaps: every one is filled, checked and counted', async (t) => {
    const page = await open(t, 'many');
    for (let text = 0; text < 3; text++) {
        for (let k = 1; k <= 15; k++) {
            const n = text * 15 + k;
            await choose(page, n, `a${n}`);
        }
        await page.click('#buttonOk');
    }
    const s = await state(page);
    assert.deepEqual([s.successes, s.successesMax, s.messages], [45, 45, ['Ok']]);
    assertNoPageErrors(page);
});
