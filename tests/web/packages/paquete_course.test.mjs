// A course as a teacher publishes it for the class and the class uses it: four activities of
// different kinds behind the school's users site (a teacher, five pupils), a video whose first
// seconds belong to the word search, and the accessibility bar. Two pupils play on PHP's server
// and their runs are stored; the teacher reads the report and deletes a visit. The same course
// previewed on the program's own server (the PHP built-in server over its folder) lets a pupil in.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { copyFolder, openPage, installFakeClock, freezeClock, runClockUntil, assertNoPageErrors,
         routeOutsideServices }
    from '../harness.mjs';
import { startPhpServer } from '../php.mjs';
import { submitLogin } from '../server/common.mjs';
import { boardLetters, findOnBoard, drag } from '../wordgames/sopa_board.mjs';
import { wrongKey } from '../wordgames/aforcado_play.mjs';
import { pagesRoot, activityFrame, routeMedia, fileStrip, seekMedia } from './paquete_common.mjs';

async function serve(folder) {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-course-'));
    copyFolder(path.join(pagesRoot, folder), root);
    const php = await startPhpServer(root, {
        ini: { 'session.save_path': fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-sess-')) },
    });
    return { root, php };
}
const storeOf = (root) => {
    const avalia = path.join(root, 'avalia');
    return path.join(avalia, fs.readdirSync(avalia).find((f) => f.startsWith('feito_')));
};
const jobsOf = (root, user) => {
    const file = path.join(storeOf(root), `${user}.xml`);
    return fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
};

// A pupil logged in at the course, its first activity loaded and the fake clock stopped.
async function pupil(t, { php, root }, user, password, { at = '/index.php' } = {}) {
    const page = await openPage(t, { viewport: { width: 1200, height: 900 }, clock: true });
    await routeMedia(page, '**/clip.mp4', path.join(root, at.replace(/index\.php$/, ''), 'clip.mp4'), 'video/mp4');
    await routeOutsideServices(page);
    await installFakeClock(page);
    await page.goto(php.url(at));
    await submitLogin(page, user, password);
    await page.waitForFunction(() => typeof taboaContidos !== 'undefined' && typeof idNum !== 'undefined' && idNum != null);
    const frame = await activityFrame(page, 0);
    await freezeClock(page);
    return { page, frame };
}

// Waits for the results service to answer a save of the visit's log whose records pass `check`.
function saved(page, check) {
    return page.waitForResponse((r) => {
        const post = r.request().postData() || '';
        if (!r.url().endsWith('/php/plexonXML.php') || !/action=new/.test(post)) return false;
        return check(JSON.parse(new URLSearchParams(post).get('taboaIntentos') || '[]'));
    });
}

test('two pupils play, the teacher sees their results and deletes a visit', async (t) => {
    const server = await serve('feito');

    // Ana: the video's segment covers the word search until it has played; she makes the
    // activity's text larger, solves it and the course moves on.
    const ana = await pupil(t, server, 'ana_b', '4n4b');
    await ana.page.waitForFunction(() => mediaReady);
    let strip = await fileStrip(ana.page);
    assert.deepEqual([strip.activity, strip.media, strip.name, strip.text, strip.time],
                     [false, true, 'Sopa de letras', 'Mira o video', 1]);
    await ana.page.click('#video');
    await seekMedia(ana.page, 3.2);
    await ana.page.clock.runFor(1000);
    strip = await fileStrip(ana.page);
    assert.deepEqual([strip.activity, strip.media, strip.paused], [true, false, true]);

    await ana.frame.waitForFunction(() => typeof boardDrawn !== 'undefined' && boardDrawn);
    const s = await ana.frame.evaluate(() => ({ board: boardGame, words: words.map((w) => SopaWords(w)), direction }));
    const solved = saved(ana.page, (records) => records.some((r) => r.ind == '0' && r.estado == 'ok'));
    for (const word of s.words) {
        const [place] = findOnBoard(s.board, boardLetters(word), s.direction);
        await drag(ana.page, ana.frame, place.from, place.to);
    }
    // The success message ends and the course moves on.
    await runClockUntil(ana.page, () => indice === 1, null, { limit: 30000 });
    assert.equal((await solved).status(), 200);
    assertNoPageErrors(ana.page);
    assert.match(jobsOf(server.root, 'ana_b'), /<indice>0<\/indice>[\s\S]*?<estado>ok<\/estado>/);

    // Brais goes on to the hangman and uses up its attempts.
    const brais = await pupil(t, server, 'brais', 'br41s');
    await brais.page.waitForFunction(() => mediaReady);
    await brais.page.evaluate(() => avanza());
    const hangman = await activityFrame(brais.page, 1);
    await runClockUntil(hangman, () => typeof wordsG !== 'undefined' && wordsG.length > 0);
    // The accessibility bar, unfolded, makes the activity's text larger.
    await brais.page.click('#b_access');
    const size = () => hangman.evaluate(() => parseInt(getComputedStyle(document.querySelector('#plexonAct p')).fontSize, 10));
    const before = await size();
    await brais.page.click('#aumentarFuente');
    assert.equal(await size(), before + 1);
    const ended = saved(brais.page, (records) => records.some((r) => r.ind == '1' && r.estado != 'exec'));
    const lost = () => brais.page.evaluate(() => taboaIntentos.some((r) => r.ind == 1 && r.estado != 'exec'));
    for (let k = 0; k < 40 && !(await lost()); k++) {
        try {
            if (await hangman.evaluate(() => !isShowMessage)) await hangman.click(await wrongKey(hangman));
        } catch {
            // Between words, or the hangman is over.
        }
        await brais.page.clock.runFor(1000);
    }
    assert.equal((await ended).status(), 200);
    const record = await brais.page.evaluate(() => taboaIntentos.filter((r) => r.ind == 1).pop());
    assert.notEqual(record.estado, 'ok');
    assert.match(jobsOf(server.root, 'brais'), new RegExp(`<indice>1</indice>[\\s\\S]*?<estado>${record.estado}</estado>`));
    assertNoPageErrors(brais.page);

    // Sara sees her five pupils, the two visits, and deletes Ana's: the login with "_" is kept whole.
    const page = await openPage(t);
    await page.goto(server.php.url('/avalia/informe.php'));
    await submitLogin(page, 'sara', 's4ra');
    await page.waitForSelector('#infoTable table');
    const rows = await page.locator('tr.tr_user').evaluateAll((list) =>
        list.map((r) => [...r.children].slice(1).map((c) => c.textContent.trim())));
    assert.deepEqual(rows, [
        ['Ana Brea', '\u21ba 1', '\u2705 1 / 4', `\u279c \u2211 ${await ana.page.evaluate(() => taboaIntentos.find((r) => r.estado == 'ok').puntos)}`],
        ['Brais Cal', '\u21ba 1', '\u2705 0 / 4', '\u279c \u2211 0'],
        ['Celia Dono', '\u21ba 0', '\u2705 0 / 4', '\u279c \u2211 0'],
        ['Dani Eiras', '\u21ba 0', '\u2705 0 / 4', '\u279c \u2211 0'],
        ['Eva Fraga', '\u21ba 0', '\u2705 0 / 4', '\u279c \u2211 0'],
    ]);
    const deleted = page.waitForResponse((r) => /action=delItem/.test(r.request().postData() || ''));
    await page.locator('tr.info_user[data-juser="0"] .cancelBut').click();
    assert.equal((await deleted).status(), 200);
    await page.waitForFunction(() => document.querySelectorAll('.cancelBut').length === 1);
    assert.doesNotMatch(jobsOf(server.root, 'ana_b'), /<job>/);
    assert.match(jobsOf(server.root, 'brais'), /<job>/);
    // The login form on the way in had its stylesheet (the page has no icon of its own).
    assert.deepEqual(page.errors.filter((e) => !/favicon\.ico/.test(e)), []);
});

test('the preview on the program\'s own server lets a pupil in and stores the visit', async (t) => {
    const server = await serve('vista/www');
    const dani = await pupil(t, server, 'dani', 'd4n1', { at: '/TempPlexon/index.php' });
    assert.equal(await dani.page.evaluate(() => userName), 'Dani Eiras');
    const store = fs.readdirSync(path.join(server.root, 'TempPlexon', 'avalia')).find((f) => /_/.test(f));
    const stored = saved(dani.page, (records) => records.length > 0);
    await dani.page.evaluate(() => iniciaActividade());
    assert.equal((await stored).status(), 200);
    assert.match(fs.readFileSync(path.join(server.root, 'TempPlexon', 'avalia', store, 'dani.xml'), 'utf8'),
                 /<id>1<\/id>[\s\S]*<estado>exec<\/estado>/);
    assertNoPageErrors(dani.page);
});
