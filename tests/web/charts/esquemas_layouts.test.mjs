// Twelve concepts on three levels, with the code 1.10. and concepts written with "&", "<" and a
// blank, solved in both layouts; the horizontal one draws the root at the left and brackets
// of the chosen width before the children.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { BIG, SMALL, placements, open, state, seen, chartNode, place, check } from './esquemas_play.mjs';

const pairs = (scheme) => ['Root', ...placements(scheme).map((p) => `${p.parent} > ${p.text}`)].sort();

for (const name of ['big', 'bigh']) {
    test(`${name}: every concept shown as written and the tree solved`, async (t) => {
        const page = await open(t, name, { clock: true });
        const concepts = placements(BIG).map((p) => p.text);
        assert.deepEqual(await seen(page), { bar: [...concepts].sort(), tree: ['Root'] });
        // Shown literally, not read as markup.
        assert.equal(await page.locator('#nodesBar .nodeNew b').count(), 0);
        for (const step of placements(BIG)) await place(page, step);
        assert.deepEqual(await seen(page), { bar: [], tree: pairs(BIG) });
        await check(page);
        const s = await state(page);
        assert.deepEqual([s.messages, s.successes, s.score], [['Ok'], 1, 2]);
        assertNoPageErrors(page);
    });
}

test('the horizontal layout: the root left of its children, brackets 20 px wide', async (t) => {
    const page = await open(t, 'smallh', { clock: true });
    for (const step of placements(SMALL)) await place(page, step);
    assert.deepEqual((await seen(page)).tree, pairs(SMALL));
    const root = await (await chartNode(page, 'Root')).boundingBox();
    for (const text of ['A', 'B']) {
        const child = await (await chartNode(page, text)).boundingBox();
        assert.ok(child.x >= root.x + root.width + 20, `${text} ${child.x} ${root.x + root.width}`);
    }
    const a = await (await chartNode(page, 'A')).boundingBox();
    const b = await (await chartNode(page, 'B')).boundingBox();
    assert.ok(b.y >= a.y + a.height, 'B under A');
    const widths = await page.evaluate(() => $('#chart td.connector').map((i, e) => e.getBoundingClientRect().width).get());
    assert.deepEqual(widths, [20, 20, 20]);
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Ok']);
    assertNoPageErrors(page);
});
