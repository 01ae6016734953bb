// The published test's random order over seeds 16 to 30 (the first fifteen:
// test_random.test.mjs; the pages and helpers: test_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds } from '../harness.mjs';
import { askedOrders } from './test_play.mjs';

test('random order asks every question exactly once, seeds 16 to 30', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    const orders = await askedOrders(page, Array.from({ length: 15 }, (_, k) => k + 16));
    assert.ok(orders.size > 5, 'the order changes with the seed');
    assertNoPageErrors(page);
});
