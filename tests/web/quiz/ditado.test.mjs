// The published dictation played in headless Chromium, as a learner would: each sentence typed
// through the keyboard and checked, accepted variants, capitals, marked mistakes, the play
// button, the time-out that shows every sentence, and a lost dictation that stays lost (played
// by the keyboard alone: ditado_keys.test.mjs; the packages: ditado_packages.test.mjs; the pages
// and helpers: ditado_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, typeIntoEditable } from '../harness.mjs';
import { openDictation, SENTENCES, state, messageGone, answer } from './ditado_play.mjs';

test('three sentences typed in turn: a variant, quotes and two blanks, accents', async (t) => {
    const page = await openDictation(t, 'dictation');
    // One player per sentence, with its own row's recordings.
    const sources = () => page.locator('#audio1 source').evaluateAll(
        (list) => list.map((s) => s.getAttribute('src').split('/').pop()));
    assert.deepEqual(await sources(), ['one.mp3', 'one.ogg']);
    assert.equal(await page.getAttribute('#textDict', 'spellcheck'), 'false');
    await answer(page, 'a cat sleeps');
    let s = await state(page);
    assert.deepEqual([s.successes, s.indexGame, s.solved], [1, 1, ['the cat sleeps']]);
    assert.deepEqual(await sources(), ['two.mp3']);
    // Blanks around the text do not count; the two inside do.
    await answer(page, '  He said "hi" \\ now  ok ');
    s = await state(page);
    assert.equal(s.successes, 2, 'the quote, the backslash and two blanks can be answered');
    assert.deepEqual(await sources(), ['three.ogg']);
    await answer(page, '¿Qué tal, Ñandú?');
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score, s.solved, s.okButton],
                     ['Well done', 3, 30, SENTENCES, 0]);
    assert.equal(await page.locator('#textDict').count(), 0);
    assertNoPageErrors(page);
});

test('capitals count unless the editor ignores them', async (t) => {
    const strict = await openDictation(t, 'dictation');
    await answer(strict, 'The cat sleeps');
    assert.deepEqual([(await state(strict)).label, (await state(strict)).successes],
                     ['General error', 0]);
    const lenient = await openDictation(t, 'samecase');
    await answer(lenient, 'The CAT Sleeps');
    assert.equal((await state(lenient)).successes, 1);
    assertNoPageErrors(strict);
    assertNoPageErrors(lenient);
});

test('mistakes are marked: missing characters, wrong letters, and markup stays text',
     async (t) => {
    const page = await openDictation(t, 'mistakes', { clock: true });
    // Marked against the last accepted variant, "a cat sleeps".
    await answer(page, 'a cat slee');
    assert.equal(await page.textContent('#textDict'), 'a cat slee\u2731\u2731');
    assert.equal(await page.locator('#textDict span').count(), 0);
    await messageGone(page);
    await page.evaluate(() => $('#textDict').html('<br><br>'));
    await answer(page, 'a bat sleeps');
    assert.deepEqual(await page.locator('#textDict span').evaluateAll(
        (list) => list.map((s) => [s.textContent, getComputedStyle(s).color])), [['b', 'rgb(255, 0, 0)']]);
    await messageGone(page);
    await page.evaluate(() => $('#textDict').html('<br><br>'));
    await answer(page, '<b>x');
    assert.equal(await page.locator('#textDict b').count(), 0);
    assert.ok((await page.textContent('#textDict')).startsWith('<b>x'));
    assertNoPageErrors(page);
});

test("the play button plays its own sentence's recording, by click and by Enter", async (t) => {
    const page = await openDictation(t, 'button', { noPointer: false });
    assert.equal(await page.locator('audio.repAu').count(), 0);
    await page.evaluate(() => { window.played = []; });
    await page.click('#playSound');
    assert.deepEqual(await page.evaluate(() => window.played), ['audio1']);
    const source = (id) => page.evaluate((id) => document.getElementById(id).querySelector('source')
        .getAttribute('src').split('/').pop(), id);
    assert.equal(await source('audio1'), 'one.mp3');
    await answer(page, 'the cat sleeps');
    await page.evaluate(() => { window.played = []; });
    await page.focus('#playSound');
    await page.keyboard.press('Enter');
    assert.deepEqual(await page.evaluate(() => window.played), ['audio2']);
    assert.equal(await source('audio2'), 'two.mp3');
    await answer(page, 'He said "hi" \\ now  ok');
    await page.evaluate(() => { window.played = []; });
    await page.focus('#playSound');
    await page.keyboard.press('Space');
    assert.deepEqual(await page.evaluate(() => window.played), ['audio3']);
    assert.equal(await source('audio3'), 'three.ogg');
    assertNoPageErrors(page);
});

test('time-out option 2 lists every sentence', async (t) => {
    const page = await openDictation(t, 'time2', { clock: true });
    await answer(page, 'the cat sleeps');
    await page.clock.runFor(11000);
    assert.equal((await state(page)).label, 'Out of time');
    await page.clock.runFor(3000);
    assert.deepEqual((await state(page)).solved, SENTENCES);
    assertNoPageErrors(page);
});

test('a lost dictation stays lost; modifiers alone check nothing', async (t) => {
    const page = await openDictation(t, 'dictation', { clock: true });
    await page.focus('#buttonOk');
    for (const key of ['Shift', 'Control', 'Alt']) await page.keyboard.press(key);
    assert.equal((await state(page)).attempts, 0);
    for (let n = 1; n <= 6; n++) {
        await answer(page, 'wrong');
        // During the message another check counts nothing.
        await page.keyboard.press('Enter');
        assert.equal((await state(page)).attempts, n);
        if (n < 6) await page.clock.runFor(3000);
    }
    const lost = await state(page);
    assert.deepEqual([lost.label, lost.typeGame], ['No attempts left', 99]);
    await typeIntoEditable(page, '#textDict', 'a cat sleeps');
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    await page.click('#buttonOk', { force: true });
    await page.clock.runFor(3000);
    const after = await state(page);
    assert.deepEqual([after.label, after.attempts, after.successes], ['No attempts left', 6, 0]);
    assertNoPageErrors(page);
});
