// The published test's SCORM and Moodle packages reporting to their platforms (the pages and
// helpers: test_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { isMoodleAnswer, openMoodleGame, scormRun } from '../common.mjs';
import { pages, server, started, openTest, STEP, NAVIGATION, state, labels, ticked, tick, questionIs,
         messageGone, sorted, answerStep } from './test_play.mjs';

// Plays a SCORM package in scorm-again; play(frame) is awaited first (none: leave at once).
// The package `name` played in the SCORM host, left as `leave` says.
const scormPlay = (t, name, play, leave = 'navigate') =>
    scormRun(t, server, started, play && ((page, frame) => play(frame)),
             { leave, path: `/${name}/${name}.htm` });

test('SCORM: a win reports passed with its score, leaving early failed, once each way',
     async (t) => {
    const win = async (frame) => {
        for (let n = 0; n < 3; n++) {
            const question = await answerStep(frame);
            if (n < 2) await frame.waitForFunction((q) => $('#plexonTag').text() !== q, question);
        }
        await frame.waitForFunction(() => isShowMessage && typeGame === 99);
    };
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, 'scorm', win, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '30');
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
            const early = await scormPlay(t, 'scorm', null, leave);
            assert.equal(early.cmi.core.lesson_status, 'failed', leave);
            assert.equal(early.cmi.core.score.raw, '0');
            assert.equal(early.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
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
