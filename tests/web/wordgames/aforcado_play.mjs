// What the hangman's browser tests share: its pages and their server, opening a game, the
// learner's state, and finding, pressing and ordering the keys and tiles that solve a word. The
// pages come from tests/activities/wordgames/aforcado/aforcado_pages_test.cpp: SOL (picture,
// sound), BO DIA and ÁRBORE in the letter game, SOL, LUA and "MAR " in the unscramble game, at
// most 2 failures (3 in the unscramble game), 10 points a word and 1 taken a failure; "start"
// waits for its start button, "repeats" has SOL alone with O twice in its fill letters; the
// "media" page's sounds and pictures are named with "#", "?", "%" and blanks.
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, webPagesDir } from '../harness.mjs';
import { orderByKeyboard } from '../sortable.mjs';
import { openGamePage } from './common.mjs';

export const pages = path.join(webPagesDir, 'aforcado');
export const server = await serveFolder(pages);

export const started = (frame) => frame.waitForFunction(
    () => typeof wordsG !== 'undefined' && wordsG.length > 0 && $('#plexonQuest p').length > 0);

export const openGame = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

export const state = (frame) => frame.evaluate(() => ({
    word: indexG < wordsG.length ? currentWord() : '', index: indexG, count: wordsG.length, score, attempts, successes,
    typeGame, message: isShowMessage, label: $('#plexonActCanvas').attr('aria-label') || '',
    overlay: $('#plexonActCanvas').css('visibility'),
}));

// The ids of the letter keys that uncover `word`, one per distinct character, in order.
export async function keysFor(frame, word) {
    const letters = await frame.evaluate(() => Array.from(fillLetter));
    return [...new Set(Array.from(word))].map((ch) => {
        const k = letters.indexOf(ch);
        assert.ok(k >= 0, `a key for ${ch}`);
        return `#let${k}`;
    });
}

export async function wrongKey(frame) {
    const k = await frame.evaluate(() => {
        const word = currentWord();
        return Array.from(fillLetter).findIndex((ch, i) => ch !== ' ' && !word.includes(ch) &&
            document.getElementById('let' + i).className === 'bLetter');
    });
    assert.ok(k >= 0);
    return `#let${k}`;
}

// Uncovers the current word with clicks (or Enter on the focused key).
export async function solveWord(frame, { keyboard = false } = {}) {
    const { word } = await state(frame);
    for (const key of await keysFor(frame, word)) {
        if (keyboard) {
            await frame.press(key, 'Enter');
        } else {
            await frame.click(key);
        }
    }
    return word;
}

// Orders the tiles by keyboard: each letter of the word in turn is sent to the end (B).
export const orderTiles = (frame, word) => orderByKeyboard(frame, Array.from(word));
export const tiles = (frame) => frame.evaluate(() => $('#sortable li').map(function () { return $(this).text(); }).get().join(''));
