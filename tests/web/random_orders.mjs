// Loading a page again and again as pupils do, with the browser's own Math.random, and checking
// the orders it makes: with two items both orders come about, with three each item comes first.
// An order drawn evenly misses one of them in 40 loads about once in three million runs; an
// order that keeps an item in its place, or never puts one first, misses it every time.
import assert from 'node:assert/strict';

export const LOADS = 40;

// Loads `url` `loads` times into `page`; after ready(page) holds, read(page) gives the order the
// page made (a list of the items as the test names them). Returns the orders in load order.
export async function ordersOverLoads(page, url, ready, read, loads = LOADS) {
    const orders = [];
    for (let k = 0; k < loads; k++) {
        await page.goto(url);
        await ready(page);
        orders.push(await read(page));
    }
    return orders;
}

const sorted = (list) => [...list].sort();

// Every order holds each of `items` once; with two items both orders were seen, with more each
// item was seen first.
export function assertEveryOrderCame(orders, items, what = '') {
    for (const order of orders) assert.deepEqual(sorted(order), sorted(items), `${what}: ${order}`);
    if (items.length === 2) {
        const seen = new Set(orders.map((order) => JSON.stringify(order)));
        assert.deepEqual(sorted(seen), sorted([items, [...items].reverse()].map((o) => JSON.stringify(o))),
                         `${what}: both orders of two`);
    } else {
        assert.deepEqual(sorted(new Set(orders.map((order) => order[0]))), sorted(items),
                         `${what}: each item first`);
    }
}

// Loads each of `cases` ({ url, items, what }) LOADS times and checks its orders as above.
export async function assertPagesVaryTheirOrder(page, cases, ready, read) {
    for (const { url, items, what } of cases)
        assertEveryOrderCame(await ordersOverLoads(page, url, ready, read), items, what ?? url);
}
