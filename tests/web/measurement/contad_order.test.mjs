// The published money-counting pages' random orders over many loads: the items' order, and the
// order of the pieces to count of the item shown first (the pages come from
// tests/activities/measurement/contad/contad_pages_test.cpp).
import { test } from 'node:test';
import path from 'node:path';
import { serveFolder, openPage, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { assertEveryOrderCame, ordersOverLoads } from '../random_orders.mjs';
import { started } from './contad_money.mjs';

const server = await serveFolder(path.join(webPagesDir, 'contad'));
const ITEMS = { 2: ['Two fifty', 'Ten and five'], 3: ['Twelve fifty', 'Ten fifty-five', 'Two fifty-five'] };

test('the items come in every order of two and each of three first; so do the pieces to count',
     async (t) => {
    const page = await openPage(t);
    for (const n of [2, 3]) {
        const loads = await ordersOverLoads(page, server.url(`/order${n}/order${n}.htm`), started,
            (p) => p.evaluate(() => {
                // The pieces by their place in the tray's own order, largest first.
                const tray = layOut(totCentFixed + totEurosFixed, true).map((piece) => piece.attr('alt'));
                return {
                    items: ram_G.map((k) => $('<div>').html(te[k]).text()),
                    pieces: $('#drop .coin').map((i, e) => tray.indexOf(e.alt)).get(),
                };
            }));
        assertEveryOrderCame(loads.map((l) => l.items), ITEMS[n], `${n} items`);
        assertEveryOrderCame(loads.map((l) => l.pieces), [...Array(n).keys()], `${n} pieces`);
    }
    assertNoPageErrors(page);
});
