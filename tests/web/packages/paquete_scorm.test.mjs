// The SCORM package judged by points in the stand-in platform (scorm-again): the session opens
// before the package reads it, the location names the activities, the platform gets the
// package's verdict and score once, when the learner leaves, and the time spent.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { openScormPackage, activityLoaded } from './paquete_common.mjs';

// The activity shown reports a finished run of `points`, as its page does through parent; the
// activity's own reports are switched off first, and the run is reported only once a marker the
// activity posts after them has arrived: its reports are messages, so a start it posted just
// before would otherwise land after the run and wipe it.
function finishRun(frame, points, state = 'ok') {
    return frame.evaluate(([p, s]) => new Promise((resolve) => {
        const activity = document.querySelector('object.plxobject').contentWindow;
        activity.tiAval = false;
        const marker = 'plexon-test-' + Math.random();
        const arrived = (e) => {
            if (e.data !== marker) return;
            window.removeEventListener('message', arrived);
            iniciaActividade();
            actualizaInfoAct(p, 1, s);
            resolve();
        };
        window.addEventListener('message', arrived);
        activity.eval(`parent.postMessage(${JSON.stringify(marker)}, '*')`);
    }), [points, state]);
}

async function leave(page, host, how = 'navigate') {
    if (how === 'remove') await host.remove(); else await host.leave();
    await page.waitForFunction(() => window.scormCalls.some((c) => c.fn === 'LMSFinish'));
    return { calls: await host.calls(), cmi: await host.cmi() };
}

test('the session opens before the package reads it, the location follows the activities and it ends once',
     async (t) => {
    const { page, host, frame } = await openScormPackage(t, 'scorm');
    let calls = await host.calls();
    assert.equal(calls[0].fn, 'LMSInitialize');
    assert.equal(calls[0].result, 'true');
    const firstRead = calls.findIndex((c) => c.fn === 'LMSGetValue' && c.args[0] === 'cmi.core.lesson_status');
    assert.ok(firstRead > 0, 'the package reads the status after the session opened');
    assert.ok(calls.some((c) => c.fn === 'LMSSetValue' && c.args[0] === 'cmi.core.lesson_status' &&
                                c.args[1] === 'incomplete'));
    await frame.evaluate(() => avanza());
    await activityLoaded(frame);
    const result = await leave(page, host);
    calls = result.calls;
    const locations = calls.filter((c) => c.fn === 'LMSSetValue' && c.args[0] === 'cmi.core.lesson_location')
        .map((c) => c.args[1]);
    assert.deepEqual(locations, ['Sopa', 'Forca']);
    assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
    assert.equal(calls.filter((c) => c.fn === 'LMSFinish')[0].result, 'true');
    assert.equal(result.cmi.core.lesson_location, 'Forca');
    assert.equal(result.cmi.core.lesson_status, 'failed');
    assertNoPageErrors(page);
});

test('points decide the verdict: more than 10 passes, the last run of an activity counts, the score stays in 0..100',
     async (t) => {
    const cases = [
        { runs: [[0, 10]], status: 'failed', raw: '10' },
        { runs: [[0, 5], [1, 6]], status: 'passed', raw: '11' },
        // The last run, not the best.
        { runs: [[0, 12], [0, 3]], status: 'failed', raw: '3' },
        { runs: [[0, 90], [1, 60]], status: 'passed', raw: '100' },
    ];
    for (const c of cases) {
        const { page, host, frame } = await openScormPackage(t, 'scorm');
        for (const [activity, points] of c.runs) {
            if (activity !== (await frame.evaluate(() => indice))) {
                await frame.evaluate((n) => irA(n), activity);
                await activityLoaded(frame);
            }
            await finishRun(frame, points);
        }
        const { cmi } = await leave(page, host, c.runs.length > 1 ? 'remove' : 'navigate');
        assert.equal(cmi.core.lesson_status, c.status, JSON.stringify(c.runs));
        assert.equal(cmi.core.score.raw, c.raw, JSON.stringify(c.runs));
        // Whatever the activities' own scripts think, the package's verdict is the last word.
        const last = await page.evaluate(() => window.verdicts.filter((v) => /status/.test(v.element)).pop());
        assert.deepEqual(last, { element: 'cmi.core.lesson_status', value: c.status, from: 'package' });
        assertNoPageErrors(page);
    }
});

test('the time spent: a first visit of 3725.4 s is 01:02:05, a returning learner reports none', async (t) => {
    {
        const { page, host, frame } = await openScormPackage(t, 'scorm', {}, { clock: true });
        const start = await frame.evaluate(() => startDate);
        await page.clock.setFixedTime(start + 3725400);
        const { calls } = await leave(page, host, 'remove');
        const time = calls.filter((c) => c.fn === 'LMSSetValue' && c.args[0] === 'cmi.core.session_time');
        assert.deepEqual(time.map((c) => [c.args[1], c.result]), [['01:02:05', 'true']]);
    }
    {
        const { page, host } = await openScormPackage(t, 'scorm', { lesson_status: 'incomplete' });
        const { calls } = await leave(page, host);
        const time = calls.filter((c) => c.fn === 'LMSSetValue' && c.args[0] === 'cmi.core.session_time');
        assert.deepEqual(time.map((c) => [c.args[1], c.result]), [['00:00:00.0', 'true']]);
        // A returning learner judged by points starts at the first activity.
        assert.equal(calls.filter((c) => c.fn === 'LMSSetValue' && c.args[0] === 'cmi.core.lesson_location')[0].args[1],
                     'Sopa');
    }
});
