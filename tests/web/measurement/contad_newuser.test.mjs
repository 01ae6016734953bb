// A new user's euro tray of twelve kinds and six items, saved, reopened and published for each
// game, played to the end in headless Chromium: building (any combination and the fewest
// pieces) and counting (one total, and both displays) by the keyboard alone, and free counting.
// The pages come from tests/activities/measurement/contad/contad_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { assertNoPointerMoved } from '../common.mjs';
import { openMoney, state, dragToDrop, enterOn, check, typeAnswer } from './contad_money.mjs';

const pages = path.join(webPagesDir, 'contad');
const server = await serveFolder(pages);

// The new user's amounts and, for building, the pieces of the fewest-pieces walk.
const amounts = [3750, 450, 12300, 1050, 27000, 6880];
const fileOf = { 10: '001.gif', 20: '002.gif', 50: '005.gif', 100: '010.gif', 200: '020.gif',
                 500: '050.gif', 1000: '100.gif', 2000: '200.gif', 5000: 'B5.gif', 10000: 'B10.gif',
                 20000: 'B20.gif', 50000: 'B50.gif' };
function fewestPieces(amount) {
    const pieces = [];
    for (const value of Object.keys(fileOf).map(Number).sort((a, b) => b - a)) {
        while (value <= amount) { pieces.push(fileOf[value]); amount -= value; }
    }
    return pieces;
}

// Building and counting by the keyboard alone, without the pointer ever moving over the page.
test("a new user's tray is played to the end as build, fewest pieces, count (two displays) and free counting",
     async (t) => {
    for (const name of ['new0', 'new0f']) {
        const page = await openMoney(t, server, name, { noPointer: true });
        for (const amount of amounts) {
            assert.equal((await state(page)).target, amount, name);
            for (const file of fewestPieces(amount)) await enterOn(page, file);
            await check(page);
        }
        const s = await state(page);
        assert.deepEqual([s.label, s.successes, s.attempts], ['Well done', 6, 0], name);
        await assertNoPointerMoved(page);
        assertNoPageErrors(page);
    }
    for (const name of ['new1d0', 'new1d2']) {
        const page = await openMoney(t, server, name, { noPointer: true });
        for (const amount of amounts) {
            const units = Math.floor(amount / 1000); const cents = (amount % 1000) / 10;
            await typeAnswer(page, 'inTotalEuros', `${units},${String(cents).padStart(2, '0')}`);
            if (name === 'new1d2') {
                await typeAnswer(page, 'inEuros', String(units));
                await typeAnswer(page, 'inCent', String(cents));
            }
            await check(page);
        }
        const s = await state(page);
        assert.deepEqual([s.label, s.successes, s.attempts], ['Well done', 6, 0], name);
        await assertNoPointerMoved(page);
        assertNoPageErrors(page);
    }
    const page = await openMoney(t, server, 'new2');
    await dragToDrop(page, 'B20.gif');
    await dragToDrop(page, '050.gif');
    await enterOn(page, '005.gif');
    assert.equal((await state(page)).score1, '20,55 €');
    assertNoPageErrors(page);
});
