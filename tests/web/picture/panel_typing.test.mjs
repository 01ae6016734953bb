// The graphic panel's pages where the learner types the texts, played in headless Chromium:
// into boxes on the points and into a column of boxes joined to their points by a line; the
// judging of blanks, capitals and alternatives; the time-outs that restart; the SCORM and
// Moodle packages; and a new user's panel in the four ways of play.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { scormRun, testScormReports, isMoodleAnswer, openMoodleGame, assertMoodleRecords }
    from '../common.mjs';
import { pages, server, started, open, state, cellWith, pointColour, testOneCountdownAfterRestart }
    from './panel_page.mjs';

const fill = async (frame, values) => {
    for (const [k, text] of values.entries()) await frame.fill(`#inputTxt${k + 1}`, text);
};

// What each typed text counts as, with the points' texts river, casa (alternatives house and
// maison), "a < b & <i>c</i>" and Hill.
test('typing on the points: blanks, capitals, alternatives and an empty box are judged as meant',
     async (t) => {
    const cases = [
        { page: 'type1', typed: ['  river ', 'HOUSE', 'a < b & <i>c</i>', ''], right: 2 },
        { page: 'type1', typed: ['River', 'maison', 'a < b & c', 'Hill'], right: 2 },
        { page: 'type1upper', typed: ['RIVER', 'MAISON', 'A < B & <I>C</I>', 'hill'], right: 4 },
        { page: 'type1upper', typed: ['', ' ', 'house ', 'river'], right: 0 },
    ];
    for (const c of cases) {
        await t.test(c.typed.join('|'), async (t) => {
            const page = await open(t, c.page);
            await fill(page, c.typed);
            await page.click('#buttonOk');
            const s = await state(page);
            assert.equal(s.successes, c.right, c.typed.join('|'));
            assert.equal(s.score, 10 * c.right - 3 * (4 - c.right), c.typed.join('|'));
            assert.equal(s.label, c.right === 4 ? 'Well done' : 'Not yet');
            assertNoPageErrors(page);
        });
    }
});

test('typing on the points: right points stay right and keep counting at the next check',
     async (t) => {
    const page = await open(t, 'type1');
    await fill(page, ['river', 'HOUSE', 'a < b & <i>c</i>', '']);
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.successes, s.score, s.attempts, s.doneA], [2, 14, 1, ['%&%%', '0', '%&%%', '0']]);
    // The right ones show their text, as text, in place of their boxes.
    assert.deepEqual(await page.evaluate(() => [$('#txt3').text(), $('#inputTxt3').length,
                                                $('#txt3').hasClass('txtCellOk')]),
                     ['a < b & <i>c</i>', 0, true]);
    // Keys during the message do not check.
    await page.press('#buttonOk', 'Enter');
    assert.equal((await state(page)).attempts, 1);
    await page.clock.runFor(3000);
    await page.fill('#inputTxt2', 'house');
    await page.fill('#inputTxt4', ' Hill');
    await page.press('#buttonOk', 'Enter');
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score, s.attempts, s.okButton], ['Well done', 4, 34, 1, 0]);
    // Each point's line ends on the side of its box: the point itself keeps the point colour.
    const button = await page.evaluate(() => colorButton.toUpperCase());
    for (let i = 0; i < 4; i++) assert.equal(await pointColour(page, i), button);
    assertNoPageErrors(page);
});

test('typing in the column: each box asks for its point, its line ends there, the solution fills it',
     async (t) => {
    const page = await open(t, 'type2');
    const asked = await page.evaluate(() => doneB.map((b, k) => boxPoint(k)));
    assert.deepEqual([...asked].sort(), [0, 1, 2, 3]);
    // The animated line of box k ends on the point it asks for, drawn in the phase's colour.
    for (let k = 0; k < 4; k++) {
        const probe = await page.evaluate((box) => {
            itemSel = box + 1; paintLinePoint();
            const phase = [colorSele, colorButton, colorText, colorBack][aniPoint].toUpperCase();
            return [phase, boxPoint(box)];
        }, k);
        assert.equal(await pointColour(page, probe[1]), probe[0], `box ${k + 1}`);
    }
    // One wrong box becomes the selected one; the others count.
    const answers = await page.evaluate(() => answers);
    await fill(page, asked.map((p, k) => (k === 2 ? 'nothing' : answers[p])));
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score], ['Not yet', 3, 27]);
    assert.equal(await page.evaluate(() => itemSel), 3);
    await page.clock.runFor(3000);
    await page.fill('#inputTxt3', answers[asked[2]]);
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score], ['Well done', 4, 40]);
    // The solution writes each point's answer into the box that asks for it.
    const solved = await open(t, 'type2');
    const values = await solved.evaluate(() => {
        showSol();
        return $('.txtCell_input').map(function(k) { return [[this.value, answers[boxPoint(k)]]]; }).get();
    });
    for (const [shown, wanted] of values) assert.equal(shown, wanted);
    assertNoPageErrors(page);
    assertNoPageErrors(solved);
});

testOneCountdownAfterRestart('a time-out that restarts runs one countdown afterwards, '
                             + 'in both typing ways',
                             ['time1', 'time2']);

const typeAll = async (frame) => {
    await fill(frame, await frame.evaluate(() => answers));
    await frame.click('#buttonOk');
    await frame.waitForFunction(() => isShowMessage && typeGame === 99);
};

testScormReports((t, finish) => scormRun(t, server, started, finish ? (page, frame) => typeAll(frame) : null),
                 { points: '100', wonAt: '( ) INTENTOS: 0/1  ( ) ACERTOS: 4/4',
                   leftAt: '( ) INTENTOS: 0/1  (*) ACERTOS: 0/4' });

test('SCORM: a platform that removes the frame still gets the one report', async (t) => {
    const { cmi, calls } = await scormRun(t, server, started, (page, frame) => typeAll(frame),
                                          { leave: 'remove' });
    assert.equal(cmi.core.lesson_status, 'passed');
    assert.equal(cmi.core.score.raw, '100');
    assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
});

test('Moodle: "ini" at the start, then "ok" with the points', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await typeAll(page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.points]),
                     [['exec', true, '0'], ['ok', false, '40']]);
});

test("a new user's panel of eight points plays to the end in the four ways", async (t) => {
    let page = await open(t, 'new0c');
    for (let round = 0; round < 8; round++) {
        const cell = await cellWith(page, await page.evaluate(() => answers[texSel]));
        await page.click(`#txt${cell}`);
    }
    assert.deepEqual(await page.evaluate(() => [successes, score]), [8, 80]);
    page = await open(t, 'new0d');
    const answers = await page.evaluate(() => answers);
    for (let k = 0; k < 8; k++) {
        const id = await cellWith(page, answers[k]);
        await page.focus(`#txt${id}_txt`);
        await page.keyboard.press('Enter');
        for (let step = 0; step < 8 && await page.evaluate(() => document.activeElement.id) !== `droptxt${k + 1}`; step++) {
            await page.keyboard.press('Tab');
        }
        await page.keyboard.press('Enter');
    }
    await page.click('#buttonOk');
    assert.equal((await state(page)).label, 'Well done');
    for (const name of ['new1', 'new2']) {
        await t.test(name, async (t) => {
            page = await open(t, name);
            const asked = await page.evaluate(() => (method === 2 ? doneB.map((b, k) => boxPoint(k))
                                                                  : answers.map((a, k) => k)));
            // The alternatives count too: "orient" for east, "mere" for lake.
            await fill(page, asked.map((p) => ({ east: 'orient', lake: 'mere' }[answers[p]] ?? answers[p])));
            await page.click('#buttonOk');
            assert.deepEqual([(await state(page)).label, (await state(page)).successes], ['Well done', 8], name);
            assertNoPageErrors(page);
        });
    }
});
