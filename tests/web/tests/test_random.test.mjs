// The published test's random order over many seeds, and a new user's twelve questions played to
// the end in both modes (the pages and helpers: test_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds, openScormHost } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame } from '../common.mjs';
import { pages, server, started, openTest, STEP, NAVIGATION, state, labels, ticked, tick, questionIs,
         messageGone, sorted, answerStep } from './test_play.mjs';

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
