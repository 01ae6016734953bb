// The published join activity's columns: the editor's order or a shuffle, tags, quotes and emoji,
// an empty column, the enlarged picture and the time-out solution that draws every join (the
// pages and helpers: unir_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage } from '../harness.mjs';
import { server, started, openUnir, ANIMALS, state, clickJoin } from './unir_play.mjs';

// A deal reads as solved when in each column every item stands beside its partner in the column
// before, as two flat lines would join them.
const solved = (shown) => shown.slice(1).every((column, k) => column.every(
    (item, row) => ANIMALS.some(([a, b]) => [a, b].includes(item) && [a, b].includes(shown[k][row]))));

test('in order the columns keep the editor rows; at random every item shows once and no deal is solved',
     async (t) => {
    const columns = (frame) => frame.evaluate(() => [1, 2, 3].map(
        (k) => $(`#table${k} .conten`).map((i, e) => e.textContent).get()));
    const page = await openUnir(t, 'inorder');
    assert.deepEqual(await columns(page), [['Cat', 'Dog'], ['Miau', 'Guau'], ['Meow', 'Woof']]);
    const shuffled = await openPage(t);
    await shuffled.addInitScript(() => {
        let seed = Number(new URLSearchParams(location.search).get('seed') || '1');
        Math.random = () => { seed = (seed * 16807) % 2147483647; return (seed - 1) / 2147483646; };
    });
    for (let seed = 1; seed <= 30; seed++) {
        await shuffled.goto(server.url(`/join/join.htm?seed=${seed * 7919}`));
        await started(shuffled);
        const shown = await columns(shuffled);
        assert.deepEqual(shown.map((c) => [...c].sort()),
                         [['Cat', 'Dog'], ['Guau', 'Miau'], ['Meow', 'Woof']], `seed ${seed}`);
        assert.ok(!solved(shown), `seed ${seed}: ${JSON.stringify(shown)}`);
    }
    // With two rows each column but the first has one unsolved place beside the one before: the
    // first column's two orders decide the deal, and come about equally often.
    const seen = {};
    for (let k = 0; k < 200; k++) {
        const shown = await shuffled.evaluate(() => { randomSort(); return [1, 2, 3].map(
            (c) => $(`#table${c} .conten`).map((i, e) => e.textContent).get()); });
        assert.ok(!solved(shown), JSON.stringify(shown));
        seen[JSON.stringify(shown)] = (seen[JSON.stringify(shown)] || 0) + 1;
    }
    assert.deepEqual(Object.keys(seen).sort(), [
        JSON.stringify([['Cat', 'Dog'], ['Guau', 'Miau'], ['Meow', 'Woof']]),
        JSON.stringify([['Dog', 'Cat'], ['Miau', 'Guau'], ['Woof', 'Meow']])].sort());
    for (const count of Object.values(seen)) assert.ok(count > 60, JSON.stringify(seen));
    assertNoPageErrors(page);
    assertNoPageErrors(shuffled);
});

test('texts with tags on both sides, quotes, "¿" and emoji are joined as they are shown',
     async (t) => {
    const page = await openUnir(t, 'hostile');
    assert.equal(await page.evaluate(() => $('.conten sub').length), 2, 'the tags take effect');
    await clickJoin(page, 'H2O', 'water "x"');
    await clickJoin(page, '😀 emoji', '¿Qué?');
    await clickJoin(page, 'both', 'too');
    await page.click('#buttonOk');
    assert.equal((await state(page)).label, 'All joined');
    assertNoPageErrors(page);
});

test('an empty column B leaves no column element and plays without errors', async (t) => {
    const page = await openUnir(t, 'nob');
    assert.equal(await page.locator('#table2').count(), 0);
    assert.deepEqual(await page.evaluate(() => $('[id^=table]').map((i, e) => e.id).get()),
                     ['table1', 'table3', 'table4']);
    await clickJoin(page, 'alone', 'see');
    assert.equal((await state(page)).joins, 0, 'A to C is no join');
    await clickJoin(page, 'dee', 'see');
    await page.click('#buttonOk');
    assert.equal((await state(page)).label, 'All joined');
    assertNoPageErrors(page);
});

test('the picture opens enlarged with its information text; time-out draws every join',
     async (t) => {
    const page = await openUnir(t, 'time2', { clock: true });
    assert.equal(await page.getAttribute('#imaIz', 'alt'), 'A zoo');
    await page.click('#imaIz');
    assert.equal(await page.isVisible('#modal'), true);
    assert.equal(await page.isVisible('#infoText'), false);
    await page.click('#ifbut');
    assert.equal(await page.isVisible('#infoText'), true);
    assert.equal(await page.innerHTML('#infoText'), 'Animals <b>speak</b>');
    assert.equal(await page.isVisible('#modal'), true, 'the button keeps the picture open');
    await page.focus('#modal');
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#modal'), false);

    await page.clock.runFor(11000);
    assert.equal((await state(page)).label, 'Out of time');
    await page.clock.runFor(3000);
    const joins = await page.evaluate(() => join1.map((id, i) => [
        document.getElementById(id).textContent, document.getElementById(join2[i]).textContent]));
    const key = ([a, b]) => [a, b].sort().join('-');
    assert.deepEqual([...new Set(joins.map(key))].sort(), ANIMALS.map(key).sort());
    assertNoPageErrors(page);
});
