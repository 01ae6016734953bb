// The published clock pages' random order of the clocks over many loads (the pages come from
// tests/activities/measurement/reloxos/reloxos_pages_test.cpp).
import { test } from 'node:test';
import path from 'node:path';
import { serveFolder, openPage, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { assertPagesVaryTheirOrder } from '../random_orders.mjs';
import { started } from './reloxos_clock.mjs';

const server = await serveFolder(path.join(webPagesDir, 'reloxos'));

test('the clocks come in every order of two, and each of three comes first', async (t) => {
    const page = await openPage(t);
    await assertPagesVaryTheirOrder(page, [
        { url: server.url('/analogue/analogue.htm'), items: ['A quarter past three', 'Half past eight'] },
        { url: server.url('/sounds/sounds.htm'), items: ["One o'clock", "Two o'clock", "Three o'clock"] },
    ], started, (p) => p.evaluate(() => d.map((k) => a[k])));
    assertNoPageErrors(page);
});
