// A second computer's class desktop copied over the served one loses no note (the scenario:
// desktop_second_home.mjs; on nginx: nginx.test.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { noRepublisher } from './common.mjs';
import { serveMwSites, skipMw } from './desktop_site.mjs';
import { secondHomeKeepsEveryNote } from './desktop_second_home.mjs';

test('a second computer\'s desktop copied over the served one refuses, and published again keeps every note', {
    skip: skipMw || noRepublisher }, async () => {
    const served = await serveMwSites();
    await secondHomeKeepsEveryNote(served);
    assert.deepEqual(served.php.problems(), []);
});
