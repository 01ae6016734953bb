// The published damero played in headless Chromium: letters passing from the board to the
// answers and back, "Ñ" and "Á" typed as real key events, wrong letters in the error colour,
// the two checking rules, the attempts limit ending the game for good, all with the keyboard
// alone. The pages are described in damero_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { assertNoPointerMoved, assertOverlayShows } from './common.mjs';
import { openGame, state, board, definition, typeAt, typePhrase, showDefinition, check }
    from './damero_play.mjs';

test('the board: lettered columns, numbered rows, a black cell for every blank, arrow keys',
     async (t) => {
    const page = await openGame(t, 'answers');
    assert.deepEqual(await page.evaluate(() => [1, 2, 3, 4].map((k) => $('#letT' + k).text())),
                     ['A', 'B', 'C', 'D']);
    assert.deepEqual(await page.evaluate(() => [1, 2, 3].map((j) => $('#numL' + j).text())),
                     ['1', '2', '3']);
    assert.deepEqual(await board(page), ['|||#', '|#||', '|#||']);
    const first = await definition(page);
    assert.equal(first.text, 'Astro <b>rei</b>', 'the definition is shown as HTML');
    assert.deepEqual(first.labels, ['C2', 'D2', 'A3']);
    assert.equal(await page.locator('#goL').count(), 0, 'no previous button on the first');
    assert.equal(await page.locator('#goR').count(), 1);
    // The arrow keys move the cursor; a black cell or the edge stops it.
    const focused = () => page.evaluate(() => document.activeElement.id);
    await page.focus('#ic1_3');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'ic1_3');
    await page.keyboard.press('ArrowUp');
    assert.equal(await focused(), 'ic1_3');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'ic2_3');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(), 'ic2_3');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'ic2_4');
    assert.deepEqual(await board(page), ['|||#', '|#||', '|#||'], 'arrows write nothing');
    assertNoPageErrors(page);
});

test('a letter typed on the board shows in its answer, one typed in an answer on the board',
     async (t) => {
    const page = await openGame(t, 'answers', { noPointer: true });
    // Position 7 of four columns is row 2, column 3: the S of SOL, labelled "C2".
    await typeAt(page, page, '#ic2_3', 'x');
    assert.deepEqual((await definition(page)).letters, ['X', '', '']);
    // A letter deleted on the board goes from its answer too; a new one replaces it.
    await page.press('#ic2_3', 'Backspace');
    assert.deepEqual((await definition(page)).letters, ['', '', '']);
    await typeAt(page, page, '#ic2_3', 's');
    assert.deepEqual((await definition(page)).letters, ['S', '', '']);
    // The L of SOL is labelled "A3": row 3, column 1.
    await typeAt(page, page, '#dc1_3', 'l');
    assert.equal(await page.inputValue('#ic3_1'), 'L');
    // Letters stay when another definition is shown and comes back.
    await showDefinition(page, 1);
    assert.deepEqual((await definition(page)).labels, ['A1', 'B1', 'C1']);
    await typeAt(page, page, '#dc1_2', 'a');
    assert.equal(await page.inputValue('#ic1_2'), 'A');
    await showDefinition(page, 0);
    assert.deepEqual((await definition(page)).letters, ['S', '', 'L']);
    // An O with no cell left has no label and reaches no board cell.
    await showDefinition(page, 4);
    const last = await definition(page);
    assert.deepEqual(last.labels, ['']);
    assert.equal(await page.locator('#goR').count(), 0, 'no next button on the last');
    await typeAt(page, page, '#dc1_1', 'o');
    assert.equal(await page.inputValue('#ic2_4'), '');
    assert.deepEqual(await board(page), ['|A||#', '|#|S|', 'L|#||']);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('"Ñ" and "Á" typed as key events match; a plain A for the Á shows in the error colour',
     async (t) => {
    const page = await openGame(t, 'answers');
    await showDefinition(page, 2);
    assert.deepEqual((await definition(page)).labels, ['C3', 'D3']);
    await typeAt(page, page, '#dc1_1', 'ña');
    assert.deepEqual(await page.evaluate(() => [$('#ic3_3').val(), $('#ic3_4').val()]), ['Ñ', 'A']);
    // The colours of Ñ and A on the board and of the A in the answer, and the two colours.
    const colours = () => page.evaluate(() => {
        const named = (colour) => {
            const probe = document.createElement('i');
            document.body.appendChild(probe);
            probe.style.color = colour;
            const value = getComputedStyle(probe).color;
            probe.remove();
            return value;
        };
        const shown = ['#ic3_3', '#ic3_4', '#dc1_2'].map((s) => getComputedStyle(document.querySelector(s)).color);
        return shown.map((c) => (c === named(colorText) ? 'text' : c === named(colorError) ? 'error' : c));
    });
    assert.deepEqual(await colours(), ['text', 'error', 'error']);
    await typeAt(page, page, '#ic3_4', 'á');
    assert.equal(await page.inputValue('#dc1_2'), 'Á');
    assert.deepEqual(await colours(), ['text', 'text', 'text']);
    assertNoPageErrors(page);
});

test('checking the answers too: the phrase alone is an error, the O of its own answer wins',
     async (t) => {
    const page = await openGame(t, 'answers', { clock: true, noPointer: true });
    await typePhrase(page, page);
    assert.deepEqual(await board(page), ['M|A|R|#', 'E|#|S|O', 'L|#|Ñ|Á']);
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.successes], ['Non', 1, -1, 0]);
    await assertOverlayShows(page, 'Non');
    // While the message shows, letters and checks count for nothing.
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).attempts, 1);
    await page.clock.runFor(3000);
    assert.equal((await state(page)).message, false);
    await showDefinition(page, 4);
    await typeAt(page, page, '#dc1_1', 'o');
    await check(page);
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score, s.typeGame], ['Moi ben', 1, 9, 99]);
    assert.equal(await page.locator('#buttonOk').count(), 0, 'the OK button is gone');
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('checking the phrase only: the filled board wins', async (t) => {
    const page = await openGame(t, 'phrase', { clock: true, noPointer: true });
    await typePhrase(page, page, 'mar e sol ña');
    // Without the error colour a wrong letter keeps the text colour, but OK fails.
    assert.equal(await page.evaluate(() => $('#ic3_4').css('color') === $('#ic1_1').css('color')),
                 true);
    await check(page);
    assert.equal((await state(page)).label, 'Non');
    await page.clock.runFor(3000);
    await typeAt(page, page, '#ic3_4', 'á');
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score], ['Moi ben', 1, 9]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('the second failure with one allowed ends the game: letters and Enter change nothing',
     async (t) => {
    const page = await openGame(t, 'answers', { clock: true });
    await check(page);
    assert.equal((await state(page)).label, 'Non');
    await page.clock.runFor(3000);
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts], ['Sen intentos', 2]);
    await page.clock.runFor(5000);
    await typeAt(page, page, '#ic1_1', 'm');
    await check(page);
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.successes], ['Sen intentos', 2, 0]);
    assert.equal(await page.inputValue('#ic1_1'), '');
    assertNoPageErrors(page);
});

test('forty characters and eight definitions solved by typing the phrase alone', async (t) => {
    const page = await openGame(t, 'forty', { noPointer: true });
    assert.equal(await page.evaluate(() => phraseChars.length), 40);
    assert.equal(await page.evaluate(() => answerChars.length), 8);
    await typePhrase(page, page, 'as lúas e o sol brillan sobre o mar azul');
    assert.deepEqual(await board(page), ['A|S|#|L|Ú|A|S|#|E|#', 'O|#|S|O|L|#|B|R|I|L',
                                         'L|A|N|#|S|O|B|R|E|#', 'O|#|M|A|R|#|A|Z|U|L']);
    await showDefinition(page, 6);
    assert.deepEqual((await definition(page)).letters, ['E', '#', 'O']);
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts], ['Moi ben', 1, 0]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});
