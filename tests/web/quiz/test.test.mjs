// The published test played in headless Chromium, as a learner would: step mode question by
// question, navigation mode with one check at the end, the enlarged picture and its information
// text, sounds after an emptied grid row, the three time-out options on the fake clock, and a lost
// test that stays lost (the pages and helpers: test_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds, openScormHost } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame } from '../common.mjs';
import { pages, server, started, openTest, STEP, NAVIGATION, state, labels, ticked, tick, questionIs,
         messageGone, sorted, answerStep } from './test_play.mjs';

test('step mode: each right answer moves on, a wrong one costs an attempt and shows its error',
     async (t) => {
    const page = await openTest(t, 'step', { clock: true });
    // In grid order; every paint shows the authored answers, the right ones among them.
    for (const [n, question] of Object.keys(STEP).entries()) {
        const s = await state(page);
        assert.equal(s.question, question);
        const { right, wrong } = STEP[question];
        assert.deepEqual(sorted(await labels(page)), sorted([...right, ...wrong]));
        if (n === 0) {
            // The question's own sound plays when its text is clicked.
            await page.click('#plexonTag');
            assert.deepEqual(await page.evaluate(() => window.played), ['audio0']);
        }
        if (n === 1) {
            assert.equal(await page.evaluate(() => $('#plexonChecks li')[0].style.width), '50%',
                         'twelve answers stand in two columns');
        }
        if (n < 2) {
            await answerStep(page);
            await questionIs(page, Object.keys(STEP)[n + 1]);
        }
    }
    assert.equal(await page.evaluate(() => $('#plexonChecks li')[0].style.width), '100%');
    // The enlarged picture, its information text and Escape.
    assert.equal(await page.getAttribute('#imaForTag img', 'alt'), 'A blue sky');
    await page.click('#imaForTag');
    await page.waitForSelector('#imaForTagBig #imaBig');
    assert.equal(await page.isVisible('.infoText'), false);
    await page.click('#ifbut');
    assert.equal(await page.isVisible('.infoText'), true);
    assert.equal(await page.innerHTML('.infoText'), 'The sky is <b>blue</b>');
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#imaForTagBig').count(), 0);

    await tick(page, ['No']);
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.successes], ['Look up!', 1, 19, 2]);
    await messageGone(page);
    assert.deepEqual(await ticked(page), ['No'], 'the ticks stay');
    assert.equal((await state(page)).question, 'Is the sky blue?');
    await tick(page, ['No', 'Yes']);
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.label, s.score, s.successes, s.typeGame, s.okButton],
                     ['Well done', 29, 3, 99, 0]);
    assertNoPageErrors(page);
});

test('a lost test stays lost: no tick, key or button answers after the attempts are used up',
     async (t) => {
    const page = await openTest(t, 'step', { clock: true });
    // A modifier key alone on the check button answers nothing.
    await page.focus('#buttonOk');
    for (const key of ['Shift', 'Control', 'Alt']) await page.keyboard.press(key);
    assert.equal((await state(page)).message, false);
    // Enter on the focused button checks: a wrong tick twice uses the attempts up.
    await tick(page, ['Stone']);
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).label, 'General error');
    // While the message shows, neither keys nor clicks answer.
    await page.keyboard.press('Enter');
    await page.locator('#plexonChecks').getByText('Chair', { exact: true }).dispatchEvent('click');
    assert.equal((await state(page)).attempts, 1);
    assert.deepEqual(await ticked(page), ['Stone']);
    await messageGone(page);
    await page.focus('#buttonOk');
    await page.keyboard.press('Space');
    const lost = await state(page);
    assert.deepEqual([lost.label, lost.attempts, lost.typeGame], ['No attempts left', 2, 99]);
    await page.locator('#plexonChecks').getByText('Stone', { exact: true }).dispatchEvent('click');
    for (const item of await page.locator('#plexonChecks li').all()) {
        await item.focus();
        await page.keyboard.press('Enter');
    }
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    await page.click('#buttonOk', { force: true });
    await page.clock.runFor(300);
    const after = await state(page);
    assert.deepEqual([after.label, after.attempts, after.successes, after.score, after.typeGame],
                     ['No attempts left', 2, 0, -2, 99]);
    assert.deepEqual(await ticked(page), ['Stone']);
    assertNoPageErrors(page);
});

test('navigation mode: arrows hidden at the ends, ticks and order kept, one check for all',
     async (t) => {
    const page = await openTest(t, 'navigation', { clock: true });
    const arrows = () => page.evaluate(() => [$('#goLeftBut').is(':visible'), $('#goRightBut').is(':visible')]);
    assert.deepEqual(await arrows(), [false, true]);
    await tick(page, ['Four']);
    const firstOrder = await labels(page);
    await page.click('#goRightBut');
    await questionIs(page, 'Colours');
    assert.deepEqual(await arrows(), [true, true]);
    await tick(page, ['Red']); // one of two right answers: wrong
    await page.click('#goLeftBut');
    await questionIs(page, 'Two plus two');
    assert.deepEqual(await ticked(page), ['Four']);
    assert.deepEqual(await labels(page), firstOrder);
    for (const [i, [question, right, , sound]] of NAVIGATION.entries()) {
        if (i > 0) {
            await page.click('#goRightBut');
            await questionIs(page, question);
        }
        // After the emptied grid row each question still plays its own sound.
        await page.evaluate(() => { window.played = []; });
        await page.click('#txtTag');
        assert.deepEqual(await page.evaluate(() => window.played), [sound], question);
        if (i >= 2) await tick(page, right);
        if (question === 'Capital of France') {
            assert.deepEqual(await page.evaluate(() => $('#videoForTag source').map((k, s) => s.type).get()),
                             ['video/mp4', 'video/ogg']);
        }
    }
    assert.deepEqual(await arrows(), [true, false]);
    // Colours is wrong: three of four right is not enough, and the general error shows.
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score, s.attempts], ['General error', 3, 29, 1]);
    await messageGone(page);
    // Checking again counts from zero: the score does not grow.
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.successes, s.score, s.attempts, s.label], [3, 29, 2, 'No attempts left']);
    assertNoPageErrors(page);
});

test('navigation mode with a minimum of two right questions is won with two', async (t) => {
    const page = await openTest(t, 'minimum');
    await tick(page, ['Four']);
    await page.click('#goRightBut');
    await page.click('#goRightBut');
    await questionIs(page, 'Capital of France');
    await tick(page, ['Paris']);
    await page.click('#buttonOk');
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.okButton, s.typeGame], ['Well done', 2, 0, 99]);
    assert.equal(await page.evaluate(() => won), true);
    assertNoPageErrors(page);
});


test('time-out options: 0 stops, 1 starts the time again, 2 shows the solution', async (t) => {
    for (const option of [0, 1, 2]) {
        const page = await openTest(t, `time${option}`, { clock: true });
        await answerStep(page);
        await questionIs(page, 'Pick the two right ones');
        await tick(page, ['Wrong 1']);
        await page.clock.runFor(11000);
        assert.equal((await state(page)).label, 'Out of time');
        await page.clock.runFor(3000);
        const s = await state(page);
        if (option === 0) {
            assert.deepEqual([s.typeGame, s.message], [99, true]);
            await page.click('#buttonOk', { force: true });
            assert.equal((await state(page)).attempts, 0);
        } else if (option === 1) {
            assert.deepEqual([s.typeGame, s.message, s.question], [0, false, 'Pick the two right ones']);
            assert.ok(await page.evaluate(() => timeAct > 5));
        } else {
            assert.deepEqual(sorted(await ticked(page)), ['Right A', 'Right B']);
        }
        assertNoPageErrors(page);
    }
});
