// What the dictation's browser tests share: its pages and their server, the authored rows (the
// oracle), the game's state and answering through the keyboard. The pages come from
// tests/activities/quiz/ditado/ditado_pages_test.cpp, whose authored rows are the oracle here:
// "the cat sleeps" (its third accepted variant "a cat sleeps"; MP3 and Ogg), 'He said "hi" \ now
// ok' with two blanks before "ok" (MP3) and "¿Qué tal, Ñandú?" (Ogg). Five failures are
// allowed, 10 points a sentence, 1 taken a failure. "newuser" and "newuserbutton" hold "Sentence
// number k" with the variant "sentence k", k = 1 to 5, built through the dialog.
import path from 'node:path';
import { serveFolder, webPagesDir, runClockUntil, typeIntoEditable } from '../harness.mjs';
import { openGamePage } from '../wordgames/common.mjs';

export const pages = path.join(webPagesDir, 'ditado');
export const server = await serveFolder(pages);

export const started = (frame) => frame.waitForFunction(
    () => typeof diSent !== 'undefined' && $('#textDict').length > 0);
export const openDictation = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

export const SENTENCES = ['the cat sleeps', 'He said "hi" \\ now  ok', '¿Qué tal, Ñandú?'];

export const state = (frame) => frame.evaluate(() => ({
    score, attempts, successes, typeGame, message: isShowMessage, indexGame,
    label: $('#plexonActCanvas').attr('aria-label') || '',
    solved: $('p.textR').map((i, p) => p.textContent).get(), okButton: $('#buttonOk').length,
}));
export const messageGone = (frame) => runClockUntil(frame, () => !isShowMessage);

// Types into the answer box through the keyboard and checks with Enter on the OK button.
export async function answer(page, text) {
    await typeIntoEditable(page, '#textDict', text);
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
}
