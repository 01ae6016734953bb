// The published crossword played in headless Chromium: the board of inputs, typing across and
// down, the names a screen reader hears, the clue box, the whole-board check with its score and
// attempts, the time-out, the start button, media named with characters special to addresses, and a browser that refuses to play
// sounds (play with no pointer: encrucillados_keys.test.mjs; the packages:
// encrucillados_packages.test.mjs; the pages and helpers: encrucillados_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { typeKeys, assertNoPageErrors } from '../harness.mjs';
import { testMediaNames, assertNoPointerMoved } from './common.mjs';
import { axeViolations } from '../axe.mjs';
import { server, openBoard, cellValues, cursor, clue, check, solve }
    from './encrucillados_play.mjs';

test('the board has an input for each letter cell only, and the first one has the focus',
     async (t) => {
         const { page } = await openBoard(t);
         assert.deepEqual(Object.keys(await cellValues(page)).sort(),
                          ['C0_0', 'C1_0', 'C1_2', 'C2_0', 'C2_1', 'C2_2', 'C2_3', 'C3_0', 'C3_2']);
         assert.equal(await page.locator('td.blackCell').count(), 1);
         assert.equal(await page.locator('#tableGame tr').count(), 5);
         assert.equal(await page.locator('#tableGame tr:first-child td').count(), 6);
         assert.deepEqual(Object.values(await cellValues(page)), Array(9).fill(''));
         assert.deepEqual(await clue(page),
                          { shown: true, text: 'Horizontais: Fogar familiar' });
         assertNoPageErrors(page);
     });

test('a screen reader hears the page\'s title, the check button\'s and every cell\'s name, and the '
     + 'clue\'s heading reads on its box: axe-core finds nothing with the clue shown', async (t) => {
    // On the real clock: axe-core waits on timers of its own.
    const { page } = await openBoard(t, undefined, { clock: false });
    assert.equal(await page.title(), 'Encrucillado');
    assert.equal(await page.getAttribute('#buttonOk', 'aria-label'), 'Comprobar');
    assert.equal(await page.getAttribute('#C0_0', 'aria-label'), 'Fila 1, columna 1');
    assert.equal(await page.getAttribute('#C3_2', 'aria-label'), 'Fila 3, columna 4');
    await page.click('#C2_0');
    assert.deepEqual(await clue(page), { shown: true, text: 'Horizontais: Fogar familiar' });
    assert.deepEqual(await axeViolations(page), []);
    assertNoPageErrors(page);
});

test('letters typed across and down fill the word, in capitals, and stop at its end', async (t) => {
    const { page } = await openBoard(t);
    await typeKeys(page, 'casax');
    // The last key replaced the last letter: the black square stops the cursor.
    assert.deepEqual(await cursor(page), [3, 0, 'C3_0']);
    let values = await cellValues(page);
    assert.deepEqual([values.C0_0, values.C1_0, values.C2_0, values.C3_0], ['C', 'A', 'S', 'X']);

    await page.click('#buttonDir');
    assert.equal(await page.evaluate(() => writeDir), 1);
    await page.click('#C2_0');
    assert.deepEqual(await clue(page), { shown: true, text: 'Verticais: Mentres dormimos' });
    const played = await page.evaluate(() => played);
    assert.ok(played.length > 0 && played.every((id) => id === 'audio1'), String(played));
    await typeKeys(page, 'soño');
    values = await cellValues(page);
    assert.deepEqual([values.C2_0, values.C2_1, values.C2_2, values.C2_3], ['S', 'O', 'Ñ', 'O']);
    assert.deepEqual(await cursor(page), [2, 3, 'C2_3']);

    // A cell of no down word hides the clue box; arrows never enter holes or black cells.
    await page.click('#C0_0');
    assert.equal((await clue(page)).shown, false);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual(await cursor(page), [0, 0, 'C0_0']);
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await cursor(page), [2, 1, 'C2_1']);
    // Modifier keys and digits are not letters of the board: only the typed character is kept.
    await page.keyboard.press('Shift');
    assert.equal((await cellValues(page)).C2_1, 'O');
    assertNoPageErrors(page);
});

test('a right board wins once: score, success message, and the check button goes', async (t) => {
    const { page, clock } = await openBoard(t);
    await solve(page);
    const values = await cellValues(page);
    assert.equal(['C0_0', 'C1_0', 'C2_0', 'C3_0', 'C2_1', 'C1_2', 'C2_2', 'C3_2', 'C2_3']
        .map((id) => values[id]).join(''), 'CASAOUÑAO');
    await check(page);
    await clock.runFor(1000);
    assert.deepEqual(await page.evaluate(() => [score, successes, attempts, typeGame]),
                     [10, 1, 0, 99]);
    assert.equal(await page.getAttribute('#plexonActCanvas', 'aria-label'), 'Moi ben!');
    assert.equal(await page.locator('#buttonOk').count(), 0);
    assertNoPageErrors(page);
});

test('wrong checks cost points; past the attempt limit the game ends and the button is inert',
     async (t) => {
         const { page, clock } = await openBoard(t);
         await typeKeys(page, 'casa');
         await check(page);
         assert.deepEqual(await page.evaluate(() => [score, attempts, typeGame]), [-2, 1, 99]);
         assert.equal(await page.getAttribute('#plexonActCanvas', 'aria-label'), 'Hai erros');
         // While the message shows, the check button and the keyboard do nothing.
         await check(page);
         await page.focus('#buttonOk');
         await page.keyboard.press('Enter');
         assert.deepEqual(await page.evaluate(() => [score, attempts]), [-2, 1]);
         await clock.runFor(3000);
         assert.equal(await page.evaluate(() => typeGame), 0);
         // The second wrong check is past the limit of one and ends the game.
         await check(page);
         assert.deepEqual(await page.evaluate(() => [score, attempts, typeGame]), [-4, 2, 99]);
         assert.equal(await page.getAttribute('#plexonActCanvas', 'aria-label'), 'Sen intentos');
         // The game is over: neither the check button nor the keyboard changes anything.
         await clock.runFor(5000);
         await check(page);
         await page.focus('#C1_2');
         await page.keyboard.type('u');
         assert.equal((await cellValues(page)).C1_2, '');
         assert.deepEqual(await page.evaluate(() => [score, attempts, successes, typeGame]),
                          [-4, 2, 0, 99]);
         assertNoPageErrors(page);
     });

test('when the time runs out the solution is shown and the game ends', async (t) => {
    const { page, clock } = await openBoard(t, server.url('/timed/timed.htm'));
    await typeKeys(page, 'cas');
    await clock.runFor(11000);
    assert.equal(await page.evaluate(() => typeGame), 99);
    await clock.runFor(6000);
    const values = await cellValues(page);
    assert.equal(['C0_0', 'C1_0', 'C2_0', 'C3_0', 'C2_1', 'C1_2', 'C2_2', 'C3_2', 'C2_3']
        .map((id) => values[id]).join(''), 'CASAOUÑAO');
    await check(page);
    assert.deepEqual(await page.evaluate(() => [successes, attempts, typeGame]), [0, 0, 99]);
    assertNoPageErrors(page);
});

testMediaNames(async (t) => (await openBoard(t, server.url('/media/media.htm'))).page,
               { wordSound: 'audio0', pictures: () => imaCW.filter(Boolean) });

// However the start button is pressed, the pupil then writes in the first letter cell at once:
// it has the cursor and the focus, wherever the focus was while the button showed.
const startRuns = [
    { run: 'a click on it', start: async (page) => {
        const box = await page.locator('#plexonActCanvas').boundingBox();
        const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
        assert.equal(await page.evaluate(([x, y]) => document.elementFromPoint(x, y).id, [x, y]),
                     'plexonActCanvas');
        await page.mouse.click(x, y);
    } },
    { run: 'Enter, the focus taken off the board', noPointer: true, start: async (page) => {
        await page.keyboard.press('Shift+Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), '');
        await page.keyboard.press('Enter');
    } },
    { run: 'the space bar, the focus on a later cell', noPointer: true, start: async (page) => {
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'C1_0');
        await page.keyboard.press(' ');
    } },
];

for (const { run, noPointer = false, start } of startRuns) {
    test(`started by ${run}, the letters typed go into the first cell`, async (t) => {
        const { page } = await openBoard(t, server.url('/start/start.htm'), { noPointer });
        await start(page);
        assert.equal(await page.evaluate(() => $('#plexonActCanvas').css('visibility')), 'hidden');
        assert.deepEqual(await cursor(page), [0, 0, 'C0_0']);
        await typeKeys(page, 'ca');
        const values = await cellValues(page);
        assert.deepEqual([values.C0_0, values.C1_0], ['C', 'A']);
        assert.equal(Object.values(values).join(''), 'CA');
        assert.deepEqual(await cursor(page), [2, 0, 'C2_0']);
        if (noPointer) await assertNoPointerMoved(page);
        assertNoPageErrors(page);
    });
}

// Every sound the page starts is refused, as by a browser that lets no page play on its own:
// the statement's at the start, under the pointer and on a click, a word's with its clue and
// the success message's. The game goes on and no error is left uncaught.
test('a browser that refuses every sound: the game is won and no error is left', async (t) => {
    const { page, clock } = await openBoard(t, server.url('/media/media.htm'),
                                            { soundsRefused: true });
    await page.hover('#plexonEnu');
    await page.click('#plexonEnu');
    await page.click('#plexonEnu');
    await solve(page);
    await check(page);
    await clock.runFor(1000);
    assert.deepEqual(await page.evaluate(() => [successes, typeGame]), [1, 99]);
    const played = new Set(await page.evaluate(() => played));
    assert.deepEqual([...played].sort(), ['audio0', 'audioEnu', 'audioFelicitacion']);
    assertNoPageErrors(page);
});
