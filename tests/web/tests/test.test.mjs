// The published test played in headless Chromium, as a learner would: step mode question by
// question, navigation mode with one check at the end, the enlarged picture and its information
// text, sounds after an emptied grid row, the random order over many seeds, the three time-out
// options on the fake clock, a lost test that stays lost, and the SCORM and Moodle packages
// reporting to their platforms. The pages come from
// tests/activities/tests/test/test_pages_test.cpp, whose authored questions are the oracle here:
// "step" asks "Which are animals?" (no right answer; Stone, Chair), "Pick the two right ones"
// (Right A, Right B and Wrong 1 to 10, in two columns) and "Is the sky blue?" (Yes; No; its own
// error "Look up!", a picture and an information text); "navigation" asks the questions of rows
// 1, 2, 4 and 5 (row 3 emptied), each with its own sound. One failure is allowed, 10 points a
// question, 1 taken a failure. "newuser" and "newusernav" hold twelve questions built through the
// question dialog: "Question k" with "Right k" (and "Also right k" when k is a multiple of 3).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds, openScormHost,
         runClockUntil } from '../harness.mjs';
import { openGamePage, isMoodleAnswer, openMoodleGame } from '../common.mjs';

const pages = path.join(webPagesDir, 'test');
const server = await serveFolder(pages);

const started = (frame) => frame.waitForFunction(
    () => typeof tags !== 'undefined' && $('#plexonChecks li').length > 0);
const openTest = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

const STEP = {
    'Which are animals?': { right: [], wrong: ['Stone', 'Chair'] },
    'Pick the two right ones': {
        right: ['Right A', 'Right B'],
        wrong: Array.from({ length: 10 }, (_, k) => `Wrong ${k + 1}`),
    },
    'Is the sky blue?': { right: ['Yes'], wrong: ['No'] },
};
const NAVIGATION = [
    ['Two plus two', ['Four'], ['Five', 'Three'], 'audio0'],
    ['Colours', ['Red', 'Green'], ['Loud'], 'audio1'],
    ['Capital of France', ['Paris'], ['Rome'], 'audio2'],
    ['Odd numbers', ['One', 'Three'], ['Two'], 'audio3'],
];

const state = (frame) => frame.evaluate(() => ({
    question: $(navMode ? '#txtTag' : '#plexonTag').text(), score, attempts, successes, typeGame,
    message: isShowMessage, label: $('#plexonActCanvas').attr('aria-label') || '',
    okButton: $('#buttonOk').length,
}));
const labels = (frame) => frame.evaluate(() => $('#plexonChecks label').map((i, l) => l.textContent).get());
const ticked = (frame) => frame.evaluate(
    () => $('#plexonChecks input:checked').map((i, c) => $('label[for=' + c.id + ']').text()).get());
const tick = async (frame, answers) => {
    for (const answer of answers) await frame.locator('#plexonChecks').getByText(answer, { exact: true }).click();
};
const questionIs = (frame, text) => frame.waitForFunction(
    (q) => $(navMode ? '#txtTag' : '#plexonTag').text() === q, text);
const messageGone = (frame) => runClockUntil(frame, () => !isShowMessage);
const sorted = (list) => [...list].sort();

// Answers the step page's question shown right; returns its text.
async function answerStep(frame) {
    const { question } = await state(frame);
    await tick(frame, STEP[question].right);
    await frame.click('#buttonOk');
    return question;
}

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

test('random order asks every question exactly once, whatever the seed', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    await page.addInitScript(() => {
        let seed = Number(new URLSearchParams(location.search).get('seed') || '1');
        Math.random = () => { seed = (seed * 16807) % 2147483647; return (seed - 1) / 2147483646; };
    });
    const orders = new Set();
    for (let seed = 1; seed <= 30; seed++) {
        await page.goto(server.url(`/random/random.htm?seed=${seed * 7919}`));
        await started(page);
        const asked = [];
        for (let n = 0; n < 5; n++) {
            const { question } = await state(page);
            asked.push(question);
            await tick(page, ['Yes']);
            await page.click('#buttonOk');
            if (n < 4) await page.waitForFunction((q) => $('#plexonTag').text() !== q, question);
        }
        assert.deepEqual(sorted(asked), [1, 2, 3, 4, 5].map((k) => `Question ${k}`), `seed ${seed}`);
        orders.add(asked.join('|'));
    }
    assert.ok(orders.size > 5, 'the order changes with the seed');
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

// Plays a SCORM package in scorm-again; play(frame) is awaited first (none: leave at once).
async function scormPlay(t, name, play, leave = 'navigate') {
    const page = await openPage(t);
    await recordSounds(page);
    const host = await openScormHost(page, server, `/${name}/${name}.htm`,
                                     { core: { student_name: 'Doe, Jane' } });
    await started(host.frame);
    if (play) await play(host.frame);
    if (leave === 'navigate') await host.leave(); else await host.remove();
    await page.waitForFunction(() => window.scormCalls.some((c) => c.fn === 'LMSFinish'));
    const calls = await host.calls();
    assertNoPageErrors(page);
    return { cmi: await host.cmi(), calls };
}

test('SCORM: a win reports passed with its score, leaving early failed, once each way',
     async (t) => {
    const win = async (frame) => {
        for (let n = 0; n < 3; n++) {
            const question = await answerStep(frame);
            if (n < 2) await frame.waitForFunction((q) => $('#plexonTag').text() !== q, question);
        }
        await frame.waitForFunction(() => isShowMessage && typeGame === 99);
    };
    for (const leave of ['navigate', 'remove']) {
        const won = await scormPlay(t, 'scorm', win, leave);
        assert.equal(won.cmi.core.lesson_status, 'passed', leave);
        assert.equal(won.cmi.core.score.raw, '30');
        assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        const early = await scormPlay(t, 'scorm', null, leave);
        assert.equal(early.cmi.core.lesson_status, 'failed', leave);
        assert.equal(early.cmi.core.score.raw, '0');
        assert.equal(early.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
    }
});

test('SCORM: navigation mode won with the minimum of right questions reports passed',
     async (t) => {
    const { cmi } = await scormPlay(t, 'scormnav', async (frame) => {
        await tick(frame, ['Four']);
        for (const question of ['Colours', 'Capital of France', 'Odd numbers']) {
            await frame.click('#goRightBut');
            await questionIs(frame, question);
            if (question !== 'Colours') await tick(frame, NAVIGATION.find((q) => q[0] === question)[1]);
        }
        await frame.click('#buttonOk');
        await frame.waitForFunction(() => isShowMessage && won);
    }, 'remove');
    assert.equal(cmi.core.lesson_status, 'passed');
    assert.equal(cmi.core.score.raw, '29');
});

test('Moodle: the start, then one report per message; the report menu opens the evaluation',
     async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await page.click('#buttonOk');
    await error;
    await messageGone(page);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await tick(page, ['Four']);
    for (const question of ['Colours', 'Capital of France', 'Odd numbers']) {
        await page.click('#goRightBut');
        await questionIs(page, question);
        if (question !== 'Colours') await tick(page, NAVIGATION.find((q) => q[0] === question)[1]);
    }
    await page.click('#buttonOk');
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.deepEqual([posts[0].hend, posts[0].attemps], ['xx:xx', '0']);
    assert.equal(posts[0].action, 'add_job');
    assert.deepEqual([posts[2].points, posts[2].attemps], ['29', '1']);
    assert.equal(await page.isVisible('#infoMenu'), false);
    const width = await page.evaluate(() => window.innerWidth);
    await page.mouse.move(width - 10, 100);
    assert.equal(await page.isVisible('#infoMenu'), true);
    const popup = page.waitForEvent('popup');
    await page.click('#infoMenu');
    assert.match((await popup).url(), /\/avalia\/avalia\.htm$/);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

const newUserRight = (question) => {
    const k = Number(question.replace('Question ', ''));
    return k % 3 === 0 ? [`Right ${k}`, `Also right ${k}`] : [`Right ${k}`];
};

test("a new user's twelve questions are played to the end in both modes", async (t) => {
    const step = await openTest(t, 'newuser');
    for (let n = 1; n <= 12; n++) {
        const { question } = await state(step);
        assert.equal(question, `Question ${n}`);
        await tick(step, newUserRight(question));
        await step.click('#buttonOk');
        if (n < 12) await questionIs(step, `Question ${n + 1}`);
    }
    let s = await state(step);
    assert.deepEqual([s.label, s.successes, s.score, s.okButton], ['Well done', 12, 120, 0]);
    assertNoPageErrors(step);

    const nav = await openTest(t, 'newusernav');
    for (let n = 1; n <= 12; n++) {
        await questionIs(nav, `Question ${n}`);
        if (n <= 4) assert.equal(await nav.getAttribute('#imaForTag img', 'alt'), `Picture ${n}`);
        if (n === 8) assert.equal(await nav.locator('#videoForTag source').count(), 2);
        await tick(nav, newUserRight(`Question ${n}`));
        if (n < 12) await nav.click('#goRightBut');
    }
    await nav.click('#buttonOk');
    s = await state(nav);
    assert.deepEqual([s.label, s.successes, s.score], ['Well done', 12, 120]);
    assertNoPageErrors(nav);
});
