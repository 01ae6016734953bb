// The guess-the-word SCORM package reporting to its platform. The pages are described in
// morferi_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { testScormReports } from './common.mjs';
import { state, scormPlay, solveAll } from './morferi_play.mjs';

testScormReports((t, finish) => scormPlay(t, finish ? solveAll : null),
                 { points: '30', wonAt: '  ( ) ACERTOS: 3/3', leftAt: '  (*) ACERTOS: 0/3' });

test('the SCORM package removed from its frame reports once', async (t) => {
    const { cmi, calls } = await scormPlay(t, solveAll, { leave: 'remove' });
    assert.equal(cmi.core.lesson_status, 'passed');
    assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
});

// A start button asked for with no time limit never shows, so nothing stopped its drawing.
test('a learner who passed before sees "Ok" at once, the OK button kept', async (t) => {
    const { cmi } = await scormPlay(t, async (page, frame) => {
        const shown = await state(frame);
        assert.deepEqual([shown.message, shown.ok, shown.label], [true, 1, 'Moi ben']);
    }, { initial: { lesson_status: 'passed' } });
    assert.equal(cmi.core.lesson_status, 'passed');
});
