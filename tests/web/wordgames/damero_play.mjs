// What the damero's browser tests share: opening a published damero and reading its state.
// The pages come from tests/activities/wordgames/damero/damero_pages_test.cpp: the phrase
// "MAR E SOL ÑÁ" on four columns (M A R ■ / E ■ S O / L ■ Ñ Á) with the definitions SOL, MAR,
// ÑÁ, E and O, whose O has no cell left; 10 points a success, 1 taken a failure, at most one
// failure. "forty" holds a phrase of 40 characters on ten columns with eight definitions.
import path from 'node:path';
import { serveFolder, webPagesDir, typeKeys } from '../harness.mjs';
import { openGamePage } from './common.mjs';

export const pages = path.join(webPagesDir, 'damero');
export const server = await serveFolder(pages);

export const started = (frame) => frame.waitForFunction(
    () => typeof phraseChars !== 'undefined' && phraseChars.length > 0
          && document.getElementById('tableDef') !== null);

export const openGame = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

export const state = (frame) => frame.evaluate(() => ({
    score, attempts, successes, typeGame, inQue, message: isShowMessage,
    label: $('#plexonActCanvas').attr('aria-label') || '',
}));

// The letters shown on the board, row by row ("" for an empty cell, "#" for a black one).
export const board = (frame) => frame.evaluate(() => $('#tableDam tr').slice(1).map(function () {
    return [$(this).find('td').slice(1).map(function () {
        if (this.className === 'blackCell') return '#';
        const input = $(this).find('input');
        return input.length ? input.val() : '';
    }).get().join('|')];
}).get());

// The labels and letters of the definition shown.
export const definition = (frame) => frame.evaluate(() => ({
    text: $('#textQue').html(),
    labels: $('.topLetDef').map(function () { return $(this).text(); }).get(),
    letters: $('#tableDef tr').eq(1).find('td').map(function () {
        return this.className === 'blackCell' ? '#' : $(this).find('input').val();
    }).get(),
}));

// Types into the focused cell with real key events (accented letters through DevTools).
export async function typeAt(frame, page, selector, text) {
    await frame.focus(selector);
    await typeKeys(page, text);
}

// Fills the whole phrase from its first cell with the keyboard alone: the cursor moves on by
// itself over the black cells.
export async function typePhrase(frame, page, text = 'mar e sol ñá') {
    await typeAt(frame, page, '#ic1_1', text.replaceAll(' ', ''));
}

// Shows definition n (from 0) with Enter on the arrow buttons.
export async function showDefinition(frame, n) {
    for (let shown = await frame.evaluate(() => inQue); shown !== n;
         shown = await frame.evaluate(() => inQue)) {
        await frame.press(shown < n ? '#goR' : '#goL', 'Enter');
    }
}

// Checks with Enter on the focused OK button.
export async function check(frame) {
    await frame.press('#buttonOk', 'Enter');
}
