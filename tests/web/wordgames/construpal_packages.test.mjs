// Build-the-word's SCORM package reporting to its platform. The pages are described in
// construpal_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { scormRun, testScormReports } from './common.mjs';
import { server, started, solve } from './construpal_play.mjs';

testScormReports((t, finish) => scormRun(t, server, started, finish && solve),
                 { points: '30', wonAt: '( ) INTENTOS: 0/1  ( ) Preguntas: 3/3',
                   leftAt: '( ) INTENTOS: 0/1  (*) Preguntas: 0/3' });

test('the SCORM package removed from its frame reports once', async (t) => {
    const { cmi, calls } = await scormRun(t, server, started, solve, { leave: 'remove' });
    assert.equal(cmi.core.lesson_status, 'passed');
    assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
});
