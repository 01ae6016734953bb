// The published test's random order over the first fifteen seeds (the next fifteen:
// test_random_more.test.mjs; the pages and helpers: test_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds } from '../harness.mjs';
import { askedOrders } from './test_play.mjs';

test('random order asks every question exactly once, seeds 1 to 15', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    const orders = await askedOrders(page, Array.from({ length: 15 }, (_, k) => k + 1));
    assert.ok(orders.size > 5, 'the order changes with the seed');
    assertNoPageErrors(page);
});
