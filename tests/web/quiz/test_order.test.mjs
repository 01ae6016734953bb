// The published test's random orders over many loads: the questions' order, and the order of the
// answers of the question shown first (the pages and helpers: test_play.mjs).
import { test } from 'node:test';
import { assertNoPageErrors, openPage, recordSounds } from '../harness.mjs';
import { assertPagesVaryTheirOrder } from '../random_orders.mjs';
import { server, started, labels } from './test_play.mjs';

const cases = (items) => [2, 3].map((n) => ({ url: server.url(`/random${n}/random${n}.htm`), items: items(n) }));

test('the questions come in every order of two, and each of three comes first', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    await assertPagesVaryTheirOrder(page, cases((n) => Array.from({ length: n }, (_, k) => `Question ${k + 1}`)),
        started, (p) => p.evaluate(() => r_order.map((k) => $('<div>').html(tags[k]).text())));
    assertNoPageErrors(page);
});

test('the answers come in every order of two, and each of three comes first', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    await assertPagesVaryTheirOrder(page, cases((n) => ['Yes', 'No', 'Maybe'].slice(0, n)), started, labels);
    assertNoPageErrors(page);
});
