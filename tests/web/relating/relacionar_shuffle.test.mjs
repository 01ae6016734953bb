// The published relate activity's random order with one and two pairs: every pair can be found
// whatever the shuffle (eight pairs: relacionar_shuffle_eight.test.mjs; the pages and helpers:
// relacionar_play.mjs).
import { test } from 'node:test';
import { assertNoPageErrors, openPage, recordSounds } from '../harness.mjs';
import { findPairsAfterShuffles } from './relacionar_play.mjs';

const seeds = Array.from({ length: 30 }, (_, k) => k + 1);

test('every pair can be found with one and two pairs, whatever the shuffle', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    for (const n of [1, 2]) await findPairsAfterShuffles(page, n, seeds);
    assertNoPageErrors(page);
});
