// The maze marked freely and checked with the OK button, and the looks of its cells in the three
// backgrounds (see laberinto_common.mjs for the mazes).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds } from '../harness.mjs';
import { MAZE, WHITE, BUTTON, SELECTION, server, started, open, state, classes, background,
         messageGone } from './laberinto_common.mjs';

const check = (page) => page.dispatchEvent('#buttonOk', 'mousedown');
async function mark(page, ids) { for (const id of ids) await page.click(`#${id}`); }

test('exactly the path marked and checked: Ok; one cell too many or too few: Error, marks kept',
     async (t) => {
    const cases = [
        { why: 'a wrong cell besides the path', marked: [...MAZE.path, MAZE.wrong[0]], mend: MAZE.wrong[0] },
        { why: 'a path cell left out', marked: MAZE.path.slice(1), mend: MAZE.path[0] },
    ];
    for (const c of cases) {
        const page = await open(t, 'free', { clock: true });
        assert.equal(await page.locator('#buttonOk').count(), 1);
        await mark(page, c.marked);
        await check(page);
        let s = await state(page);
        assert.deepEqual([s.messages, s.attempts, s.score], [['Error'], 1, -1], c.why);
        await messageGone(page);
        const all = [...MAZE.path, ...MAZE.wrong];
        assert.deepEqual(await classes(page, all),
            all.map((id) => (c.marked.includes(id) ? 'cell is_sel' : 'cell not_sel')), c.why);
        // One more click leaves the path alone marked, which wins.
        await page.click(`#${c.mend}`);
        await check(page);
        s = await state(page);
        assert.deepEqual([s.messages, s.score, s.successes, s.label],
            [['Error', 'Ok'], 1, 1, 'Well done'], c.why);
        assert.equal(await page.locator('#buttonOk').count(), 0);
        assertNoPageErrors(page);
    }
});

test('under the pointer a cell shows the other look, in each of the three backgrounds',
     async (t) => {
    // The look of a marked cell and of one that is not, by background: a colour, or a gradient
    // from the page background to a second colour.
    const esc = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    const gradient = (kind, second) =>
        new RegExp(`^${kind}-gradient\\(.*${esc(WHITE)}, ${esc(second)}\\)$`);
    const looks = {
        ordered: { marked: { color: SELECTION }, idle: { color: BUTTON } },
        free: { marked: { image: gradient('radial', BUTTON) }, idle: { image: gradient('radial', SELECTION) } },
        linear: { marked: { image: gradient('linear', BUTTON) }, idle: { image: gradient('linear', SELECTION) } },
    };
    const seen = async (page, id, look) => {
        const b = await background(page, id);
        return look.color ? b.color === look.color : look.image.test(b.image);
    };
    for (const [name, look] of Object.entries(looks)) {
        await t.test(name, async (t) => {
            const page = await open(t, name);
            const [a, b] = MAZE.wrong;
            await page.mouse.move(0, 0);
            assert.ok(await seen(page, a, look.idle), `${name} idle ${JSON.stringify(await background(page, a))}`);
            await page.hover(`#${a}`);
            assert.ok(await seen(page, a, look.marked), `${name} hovered ${JSON.stringify(await background(page, a))}`);
            await page.hover(`#${b}`);
            assert.ok(await seen(page, a, look.idle), `${name} left`);
            if (name !== 'ordered') {
                // A marked cell shows the look of an unmarked one under the pointer.
                await page.click(`#${a}`);
                assert.ok(await seen(page, a, look.idle), `${name} marked, hovered`);
                await page.hover(`#${b}`);
                assert.ok(await seen(page, a, look.marked), `${name} marked`);
            }
            assertNoPageErrors(page);
        });
    }
});

test('by keyboard: Tab moves the focus and colours its border, any other key marks and unmarks',
     async (t) => {
    const page = await open(t, 'free', { noPointer: true });
    const focused = () => page.evaluate(() => document.activeElement.id);
    const border = (id) => page.evaluate((i) => getComputedStyle(document.getElementById(i)).borderTopColor, id);
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'c_0_0');
    assert.equal(await border('c_0_0'), 'rgb(255, 128, 0)');
    assert.deepEqual(await classes(page, ['c_0_0']), ['cell not_sel']);
    await page.keyboard.press('x');
    assert.deepEqual(await classes(page, ['c_0_0']), ['cell is_sel']);
    await page.keyboard.press('x');
    assert.deepEqual(await classes(page, ['c_0_0']), ['cell not_sel']);
    for (const id of MAZE.path) {
        await page.focus(`#${id}`);
        await page.keyboard.press('Space');
    }
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    assert.deepEqual((await state(page)).messages, ['Ok']);
    assertNoPageErrors(page);
});

test('a tap marks a cell once and a second tap unmarks it', async (t) => {
    const page = await openPage(t, { hasTouch: true });
    await recordSounds(page);
    await page.goto(server.url('/newuserfree/newuserfree.htm'));
    await started(page);
    await page.tap('#c_0_0');
    assert.deepEqual(await classes(page, ['c_0_0']), ['cell is_sel']);
    await page.tap('#c_0_0');
    assert.deepEqual(await classes(page, ['c_0_0']), ['cell not_sel']);
    const path = [...[0, 1, 2, 3, 4].map((c) => `c_${c}_0`), ...[1, 2, 3, 4, 5].map((r) => `c_4_${r}`)];
    for (const id of path) await page.tap(`#${id}`);
    await page.tap('#buttonOkCanvas');
    assert.deepEqual((await state(page)).messages, ['Ok']);
    assertNoPageErrors(page);
});
