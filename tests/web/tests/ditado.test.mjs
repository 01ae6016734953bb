// The published dictation played in headless Chromium, as a learner would: each sentence typed
// through the keyboard and checked, accepted variants, capitals, marked mistakes, the play
// button, the time-out that shows every sentence, a lost dictation that stays lost, and the
// SCORM and Moodle packages reporting to their platforms. The pages come from
// tests/activities/tests/ditado/ditado_pages_test.cpp, whose authored rows are the oracle here:
// "the cat sleeps" (its third accepted variant "a cat sleeps"; MP3 and Ogg), 'He said "hi" \ now
// ok' with two blanks before "ok" (MP3) and "¿Qué tal, Ñandú?" (Ogg). Five failures are
// allowed, 10 points a sentence, 1 taken a failure. "newuser" and "newuserbutton" hold "Sentence
// number k" with the variant "sentence k", k = 1 to 5, built through the dialog.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, typeIntoEditable, runClockUntil }
    from '../harness.mjs';
import { openGamePage, isMoodleAnswer, openMoodleGame, assertNoPointerMoved, scormRun }
    from '../common.mjs';

const pages = path.join(webPagesDir, 'ditado');
const server = await serveFolder(pages);

const started = (frame) => frame.waitForFunction(
    () => typeof diSent !== 'undefined' && $('#textDict').length > 0);
const openDictation = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

const SENTENCES = ['the cat sleeps', 'He said "hi" \\ now  ok', '¿Qué tal, Ñandú?'];

const state = (frame) => frame.evaluate(() => ({
    score, attempts, successes, typeGame, message: isShowMessage, indexGame,
    label: $('#plexonActCanvas').attr('aria-label') || '',
    solved: $('p.textR').map((i, p) => p.textContent).get(), okButton: $('#buttonOk').length,
}));
const messageGone = (frame) => runClockUntil(frame, () => !isShowMessage);

// Types into the answer box through the keyboard and checks with Enter on the OK button.
async function answer(page, text) {
    await typeIntoEditable(page, '#textDict', text);
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
}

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

test('keyboard only, with no pointer at all, to the end', async (t) => {
    const page = await openDictation(t, 'newuser', { noPointer: true });
    for (let k = 1; k <= 5; k++) {
        await typeIntoEditable(page, '#textDict', k % 2 ? `Sentence number ${k}` : `sentence ${k}`);
        await page.keyboard.press('Tab');
        let steps = 0;
        while (await page.evaluate(() => document.activeElement.id) !== 'buttonOk' && steps++ < 10)
            await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        assert.equal((await state(page)).successes, k);
    }
    assert.equal((await state(page)).label, 'Well done');
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('SCORM: a win reports passed with its score, leaving early failed, once each way',
     async (t) => {
    const win = async (page, frame) => {
        for (const sentence of SENTENCES) {
            await frame.focus('#textDict');
            await page.keyboard.insertText(sentence);
            await frame.click('#buttonOk');
        }
        await frame.waitForFunction(() => isShowMessage && won);
    };
    for (const leave of ['navigate', 'remove']) {
        const won = await scormRun(t, server, started, win, { leave });
        assert.equal(won.cmi.core.lesson_status, 'passed', leave);
        assert.equal(won.cmi.core.score.raw, '30');
        assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        const early = await scormRun(t, server, started, null, { leave });
        assert.equal(early.cmi.core.lesson_status, 'failed', leave);
        assert.equal(early.cmi.core.score.raw, '0');
        assert.equal(early.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
    }
});

test('Moodle: the start, then one report per message', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await answer(page, 'a dog');
    await error;
    await messageGone(page);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await page.evaluate(() => $('#textDict').html('<br><br>'));
    for (const sentence of SENTENCES) await answer(page, sentence);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.deepEqual([posts[0].hend, posts[0].attemps], ['xx:xx', '0']);
    assert.deepEqual([posts[2].points, posts[2].attemps], ['29', '1']);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

test("a new user's five sentences are played to the end with and without the play button",
     async (t) => {
    for (const name of ['newuser', 'newuserbutton']) {
        const page = await openDictation(t, name);
        for (let k = 1; k <= 5; k++) {
            if (name === 'newuserbutton') {
                await page.evaluate(() => { window.played = []; });
                await page.click('#playSound');
                assert.deepEqual(await page.evaluate(() => window.played), [`audio${k}`]);
            }
            await answer(page, k % 2 ? `Sentence number ${k}` : `sentence ${k}`);
        }
        const s = await state(page);
        assert.deepEqual([s.label, s.successes, s.score], ['Well done', 5, 50], name);
        assertNoPageErrors(page);
    }
});
