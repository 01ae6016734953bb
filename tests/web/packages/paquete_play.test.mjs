// Activities played inside the package: a solved word search moves the
// package on by itself, a hangman whose attempts are used up starts again,
// and the activities take the package's colours and web font.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, runClockUntil, freezeClock } from '../harness.mjs';
import { boardLetters, findOnBoard, drag } from '../wordgames/sopa_board.mjs';
import { wrongKey } from '../wordgames/aforcado_play.mjs';
import { openPackage, activityFrame, shown } from './paquete_common.mjs';

test('a word search solved inside the package moves on to the next activity', async (t) => {
    const page = await openPackage(t, 'curso', { clock: true });
    const frame = await activityFrame(page, 0);
    await frame.waitForFunction(() => typeof boardDrawn !== 'undefined' && boardDrawn);
    const s = await frame.evaluate(() => ({ board: boardGame, words: words.map((w) => SopaWords(w)), direction }));
    for (const word of s.words) {
        const [place] = findOnBoard(s.board, boardLetters(word), s.direction);
        assert.ok(place, word);
        await drag(page, frame, place.from, place.to);
    }
    // The success message ends and the activity asks the package to go on.
    await runClockUntil(page, () => indice === 1, null, { limit: 30000 });
    await activityFrame(page, 1);
    assert.equal((await shown(page)).title, 'A forca');
    const log = await page.evaluate(() => taboaIntentos.map((r) => r.estado));
    assert.ok(log.includes('ok'), `the attempts log holds the success: ${log}`);
    assertNoPageErrors(page);
});

test('a hangman whose attempts are used up is shown again', async (t) => {
    const page = await openPackage(t, 'curso', { clock: 'flowing' });
    await page.evaluate(() => irA(1));
    let frame = await activityFrame(page, 1);
    const started = () => typeof wordsG !== 'undefined' && wordsG.length > 0;
    await frame.waitForFunction(started);
    await freezeClock(page);
    await frame.evaluate(() => { window.firstLoad = true; });
    await page.evaluate(() => { window.reloads = 0; const r = recarga; window.recarga = () => { window.reloads++; r(); }; });
    for (let k = 0; k < 40 && (await page.evaluate(() => window.reloads)) === 0; k++) {
        try {
            if (await frame.evaluate(() => !isShowMessage)) await frame.click(await wrongKey(frame));
        } catch {
            // The hangman is between words or already loading again.
        }
        await page.clock.runFor(1000);
    }
    assert.equal(await page.evaluate(() => window.reloads), 1);
    await page.clock.resume();
    frame = await activityFrame(page, 1);
    await frame.waitForFunction(started);
    assert.equal(await frame.evaluate(() => window.firstLoad === undefined), true, 'a fresh hangman');
    assert.equal((await shown(page)).index, 1);
    assertNoPageErrors(page);
});

test('the activities take the package\'s colours and web font', async (t) => {
    const page = await openPackage(t);
    const frame = await activityFrame(page, 0);
    await frame.waitForFunction(() => typeof boardDrawn !== 'undefined' && boardDrawn);
    const look = await frame.evaluate(async () => {
        await document.fonts.load('12px fontActiPaq');
        return { back: colorBack, text: colorText, body: getComputedStyle(document.body).backgroundColor,
                 font: fActi, loaded: document.fonts.check('12px fontActiPaq') };
    });
    assert.equal(look.back, '#102030');
    assert.equal(look.text, '#F0E0D0');
    assert.equal(look.body, 'rgb(16, 32, 48)');
    assert.equal(look.font, 'fontActiPaq');
    assert.equal(look.loaded, true);
    assertNoPageErrors(page);
});
