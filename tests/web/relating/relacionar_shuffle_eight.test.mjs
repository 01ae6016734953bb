// The published relate activity's random order with eight pairs: every pair can be found
// whatever the shuffle, and the columns start at random places (the pages and helpers:
// relacionar_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds } from '../harness.mjs';
import { findPairsAfterShuffles } from './relacionar_play.mjs';

test('every pair can be found with eight pairs, whatever the shuffle', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    const starts = await findPairsAfterShuffles(page, 8, Array.from({ length: 30 }, (_, k) => k + 1));
    assert.ok(starts.size > 10, 'the columns start at random places');
    assertNoPageErrors(page);
});
