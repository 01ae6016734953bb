// The number puzzle played to its end with the keyboard alone (no pointer movement at all) and
// on a touch screen, where one tap chooses a piece once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { assertNoPointerMoved } from '../common.mjs';
import { NEWUSER, open, state, pieceId, byKeys, byTouch, solveAll } from './puznum_play.mjs';

test('keys: Tab onto the board, Left and Right between pieces, Enter chooses and releases', async (t) => {
    const page = await open(t, 'newuser', { noPointer: true });
    const five = await pieceId(page, 'Num', '12');
    await byKeys(page, five);
    assert.equal((await state(page)).question, '12  ?   ?  = ? ');
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).chosen, 0);
    await solveAll(page, byKeys, NEWUSER);
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes], [['Ok'], 6]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('touch: a tap chooses a piece once, the puzzle is finished by taps', async (t) => {
    const page = await open(t, 'newuser', { touch: true });
    await byTouch(page, await pieceId(page, 'Num', '84'));
    assert.equal((await state(page)).chosen, 1);
    await byTouch(page, await pieceId(page, 'Num', '84', true));
    assert.equal((await state(page)).chosen, 0);
    await solveAll(page, byTouch, NEWUSER);
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score], [['Ok'], 6, 10]);
    assertNoPageErrors(page);
});
