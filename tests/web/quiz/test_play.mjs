// What the test's browser tests share: its pages and their server, the authored questions (the
// oracle), the learner's state and ticking answers. The pages come from
// tests/activities/quiz/test/test_pages_test.cpp: "step" asks "Which are animals?" (no right
// answer; Stone, Chair), "Pick the two right ones" (Right A, Right B and Wrong 1 to 10, in two
// columns) and "Is the sky blue?" (Yes; No; its own error "Look up!", a picture and an information
// text); "navigation" asks the questions of rows 1, 2, 4 and 5 (row 3 emptied), each with its own
// sound. One failure is allowed, 10 points a question, 1 taken a failure. "newuser" and
// "newusernav" hold twelve questions built through the question dialog: "Question k" with
// "Right k" (and "Also right k" when k is a multiple of 3).
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, webPagesDir, runClockUntil } from '../harness.mjs';
import { openGamePage } from '../common.mjs';

export const pages = path.join(webPagesDir, 'test');
export const server = await serveFolder(pages);

export const started = (frame) => frame.waitForFunction(
    () => typeof tags !== 'undefined' && $('#plexonChecks li').length > 0);
export const openTest = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

export const STEP = {
    'Which are animals?': { right: [], wrong: ['Stone', 'Chair'] },
    'Pick the two right ones': {
        right: ['Right A', 'Right B'],
        wrong: Array.from({ length: 10 }, (_, k) => `Wrong ${k + 1}`),
    },
    'Is the sky blue?': { right: ['Yes'], wrong: ['No'] },
};
export const NAVIGATION = [
    ['Two plus two', ['Four'], ['Five', 'Three'], 'audio0'],
    ['Colours', ['Red', 'Green'], ['Loud'], 'audio1'],
    ['Capital of France', ['Paris'], ['Rome'], 'audio2'],
    ['Odd numbers', ['One', 'Three'], ['Two'], 'audio3'],
];

export const state = (frame) => frame.evaluate(() => ({
    question: $(navMode ? '#txtTag' : '#plexonTag').text(), score, attempts, successes, typeGame,
    message: isShowMessage, label: $('#plexonActCanvas').attr('aria-label') || '',
    okButton: $('#buttonOk').length,
}));
export const labels = (frame) => frame.evaluate(() => $('#plexonChecks label').map((i, l) => l.textContent).get());
export const ticked = (frame) => frame.evaluate(
    () => $('#plexonChecks input:checked').map((i, c) => $('label[for=' + c.id + ']').text()).get());
export const tick = async (frame, answers) => {
    for (const answer of answers) await frame.locator('#plexonChecks').getByText(answer, { exact: true }).click();
};
export const questionIs = (frame, text) => frame.waitForFunction(
    (q) => $(navMode ? '#txtTag' : '#plexonTag').text() === q, text);
export const messageGone = (frame) => runClockUntil(frame, () => !isShowMessage);
export const sorted = (list) => [...list].sort();

// Answers the step page's question shown right; returns its text.
export async function answerStep(frame) {
    const { question } = await state(frame);
    await tick(frame, STEP[question].right);
    await frame.click('#buttonOk');
    return question;
}

// Plays the "random" page with each of `seeds` in turn as the seed of a Math.random of its own,
// answering its five questions, and checks that each is asked exactly once. Returns the set of
// the orders asked.
export async function askedOrders(page, seeds) {
    await page.addInitScript(() => {
        let seed = Number(new URLSearchParams(location.search).get('seed') || '1');
        Math.random = () => { seed = (seed * 16807) % 2147483647; return (seed - 1) / 2147483646; };
    });
    const orders = new Set();
    for (const seed of seeds) {
        await page.goto(server.url(`/random/random.htm?seed=${seed * 7919}`));
        await started(page);
        const asked = [];
        for (let n = 0; n < 5; n++) {
            const { question } = await state(page);
            asked.push(question);
            await tick(page, ['Yes']);
            await page.click('#buttonOk');
            if (n < 4) await page.waitForFunction((q) => $('#plexonTag').text() !== q, question);
        }
        assert.deepEqual(sorted(asked), [1, 2, 3, 4, 5].map((k) => `Question ${k}`),
                         `seed ${seed}`);
        orders.add(asked.join('|'));
    }
    return orders;
}
