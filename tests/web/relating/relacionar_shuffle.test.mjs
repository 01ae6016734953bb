// The published relate activity's random order with one pair: every pair can be found whatever
// the shuffle (two pairs: relacionar_shuffle_two.test.mjs; eight pairs:
// relacionar_shuffle_eight.test.mjs; the pages and helpers: relacionar_play.mjs).
import { test } from 'node:test';
import { assertNoPageErrors, openPage, recordSounds } from '../harness.mjs';
import { findPairsAfterShuffles } from './relacionar_play.mjs';

test('every pair can be found with one pair, whatever the shuffle', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    await findPairsAfterShuffles(page, 1, Array.from({ length: 30 }, (_, k) => k + 1));
    assertNoPageErrors(page);
});
