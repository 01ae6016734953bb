// The SCORM package judged by activities (passed past the second): the verdict follows the
// position, goes back when the learner does, and a returning learner starts where the stored
// location names, the later of two activities titled alike.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { openScormPackage, activityLoaded } from './paquete_common.mjs';

async function statusAt(page, frame, index) {
    await frame.evaluate((n) => irA(n), index);
    await activityLoaded(frame);
    return page.evaluate(() => window.API.cmi.core.lesson_status);
}

test('the verdict follows the position and can go back to failed', async (t) => {
    const { page, frame } = await openScormPackage(t, 'scormact');
    assert.equal(await page.evaluate(() => window.API.cmi.core.lesson_status), 'failed');
    assert.deepEqual([await statusAt(page, frame, 1), await statusAt(page, frame, 2), await statusAt(page, frame, 0)],
                     ['failed', 'passed', 'failed']);
    assertNoPageErrors(page);
});

test('a returning learner starts at the activity the location names, and keeps the package\'s verdict', async (t) => {
    for (const [location, index, status] of [['Forca', 1, 'failed'], ['Repaso', 3, 'passed'], ['Gone', 0, 'failed']]) {
        const { page, host, frame } = await openScormPackage(t, 'scormact',
                                                             { lesson_status: 'incomplete', lesson_location: location });
        assert.equal(await frame.evaluate(() => indice), index, location);
        await host.leave();
        await page.waitForFunction(() => window.scormCalls.some((c) => c.fn === 'LMSFinish'));
        const cmi = await host.cmi();
        assert.equal(cmi.core.lesson_status, status, location);
        // The activity page loaded after the package judged; its script leaves the verdict alone.
        const verdicts = await page.evaluate(() => window.verdicts);
        assert.deepEqual(verdicts.filter((v) => v.from === 'activity'), [], location);
        assertNoPageErrors(page);
    }
});
