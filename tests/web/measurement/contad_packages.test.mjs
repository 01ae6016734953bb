// The money-counting SCORM package in a SCORM 1.2 host (a win passed and reported once, leaving
// early failed), its Moodle package's records, and a new user's euro tray played to the end as
// each game.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords, scormRun } from '../common.mjs';
import { started, openMoney, state, dragToDrop, enterOn, check, typeAnswer } from './contad_money.mjs';

const pages = path.join(webPagesDir, 'contad');
const server = await serveFolder(pages);

async function win(page, frame) {
    for (const files of [['100.gif', '020.gif'], ['050.gif', '010.gif']]) {
        for (const file of files) await enterOn(frame, file);
        await check(frame);
    }
    await frame.waitForFunction(() => successes === 2 && typeGame === 99);
}

test('SCORM: a win is passed, reported once, also when the frame is removed; leaving early fails',
     async (t) => {
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormRun(t, server, started, win, { leave, clock: true });
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '2');
            assert.match(won.cmi.core.lesson_location, /ACERTOS: 2\/2/);
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
    const early = await scormRun(t, server, started, null, { clock: true });
    assert.equal(early.cmi.core.lesson_status, 'failed');
    assert.equal(early.cmi.core.score.raw, '0');
});

test('SCORM: a score below zero is reported as 0', async (t) => {
    const lost = await scormRun(t, server, started, async (page, frame) => {
        await enterOn(frame, '050.gif');
        await check(frame);
        await frame.waitForFunction(() => attempts === 1);
    }, { clock: true });
    assert.equal(lost.cmi.core.lesson_status, 'failed');
    assert.equal(lost.cmi.core.score.raw, '0');
});

test('Moodle: the start, an error and the end each post a record', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    await enterOn(page, '050.gif');
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await check(page);
    await error;
    await page.clock.runFor(2500);
    await enterOn(page, '050.gif', 'drop');
    await enterOn(page, '100.gif');
    await enterOn(page, '020.gif');
    await check(page);
    await enterOn(page, '050.gif');
    await enterOn(page, '010.gif');
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await check(page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.attemps, p.points]),
                     [['exec', true, '0', '0'], ['erro', false, '1', '-1'], ['ok', false, '1', '1']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

// The new user's amounts and, for building, the pieces of the fewest-pieces walk.
const amounts = [3750, 450, 12300, 1050, 27000, 6880];
const fileOf = { 10: '001.gif', 20: '002.gif', 50: '005.gif', 100: '010.gif', 200: '020.gif',
                 500: '050.gif', 1000: '100.gif', 2000: '200.gif', 5000: 'B5.gif', 10000: 'B10.gif',
                 20000: 'B20.gif', 50000: 'B50.gif' };
function fewestPieces(amount) {
    const pieces = [];
    for (const value of Object.keys(fileOf).map(Number).sort((a, b) => b - a)) {
        while (value <= amount) { pieces.push(fileOf[value]); amount -= value; }
    }
    return pieces;
}

test("a new user's tray is played to the end as build, fewest pieces, count (two displays) and free counting",
     async (t) => {
    for (const name of ['new0', 'new0f']) {
        const page = await openMoney(t, server, name);
        for (const amount of amounts) {
            assert.equal((await state(page)).target, amount, name);
            for (const file of fewestPieces(amount)) await enterOn(page, file);
            await check(page);
        }
        const s = await state(page);
        assert.deepEqual([s.label, s.successes, s.attempts], ['Well done', 6, 0], name);
        assertNoPageErrors(page);
    }
    for (const name of ['new1d0', 'new1d2']) {
        const page = await openMoney(t, server, name);
        for (const amount of amounts) {
            const units = Math.floor(amount / 1000); const cents = (amount % 1000) / 10;
            if (name === 'new1d0' || name === 'new1d2')
                await typeAnswer(page, 'inTotalEuros', `${units},${String(cents).padStart(2, '0')}`);
            if (name === 'new1d2') {
                await typeAnswer(page, 'inEuros', String(units));
                await typeAnswer(page, 'inCent', String(cents));
            }
            await check(page);
        }
        const s = await state(page);
        assert.deepEqual([s.label, s.successes, s.attempts], ['Well done', 6, 0], name);
        assertNoPageErrors(page);
    }
    const page = await openMoney(t, server, 'new2');
    await dragToDrop(page, 'B20.gif');
    await dragToDrop(page, '050.gif');
    await enterOn(page, '005.gif');
    assert.equal((await state(page)).score1, '20,55 €');
    assertNoPageErrors(page);
});
