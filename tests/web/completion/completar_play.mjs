// What the gap text's browser tests share: its pages and their server, opening a page with every
// message it shows recorded, the learner's state, and choosing answers. The pages come from
// tests/activities/completion/completar/completar_pages_test.cpp, whose authored texts are the
// oracle: "lists" and the others built from the same two texts hold "The $cat$ sat on the $mat$."
// (cat: dog, cow; mat: hat; help "It purrs" on cat) and "A $bird$ sings." (bird: fish); "typing"
// holds "The $cat$ (kitten) runs to the $Ñandú$; a <b> & \"c\" $a\"b\\c<d&e$."; "drag" holds
// "The $cat$ sat on the $mat$ by the $cat$." and "A $bird$ sings." with a picture on the right.
// Every page: 10 points a gap, 1 taken a wrong one, 7 seconds of bonus, "Error", "Well done",
// "Attempts" and "Time" as messages, two seconds on show.
import path from 'node:path';
import { serveFolder, webPagesDir } from '../harness.mjs';
import { openGamePage } from '../common.mjs';

export const pages = path.join(webPagesDir, 'completar');
export const server = await serveFolder(pages);

// The page has shown its first text; every message it shows is recorded in window.messages.
export const started = async (frame) => {
    await frame.waitForFunction(() => typeof txtC !== 'undefined' && document.getElementById('item1') != null
        && typeof showMessage === 'function');
    await frame.evaluate(() => {
        if (window.messages) return;
        window.messages = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
    });
};
export const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);
export const state = (page) => page.evaluate(() => ({
    text: indexTXT, score, attempts, successes, successesMax, typeGame, messages: window.messages,
    okButton: $('#buttonOk').length, timeAct,
}));
export const messageGone = (page) => page.clock.runFor(2100);
export const options = (page, n) => page.evaluate((n) => $('#item' + n + ' option').map((i, o) => o.value).get(), n);
export const choose = (page, n, value) => page.selectOption('#item' + n, value);
export const bold = (page) => page.evaluate(() => $('#plexonAct b').map((i, b) => b.textContent).get());
export const sorted = (list) => [...list].sort();
