// The published test's new user: twelve questions built through the question dialog played to
// the end in both modes (the pages and helpers: test_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { openTest, state, tick, questionIs } from './test_play.mjs';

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
