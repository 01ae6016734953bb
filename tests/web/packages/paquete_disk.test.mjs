// A package opened from the disk (a file:// address), as a teacher checks it with a double click,
// records what the learner does like the same package served over HTTP: its page and its
// activities' pages are then of different origins, so they talk by message, and the package
// hears only the activity it shows and the report it opened.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { openPage, frameWhere, installFakeClock, freezeClock, recordSounds, runClockUntil, assertNoPageErrors }
    from '../harness.mjs';
import { boardLetters, findOnBoard, drag } from '../wordgames/sopa_board.mjs';
import { wrongKey } from '../wordgames/aforcado_play.mjs';
import { pagesRoot, server } from './paquete_common.mjs';

const addresses = [
    ['served', () => server.url('/disco/disco.htm')],
    ['from the disk', () => pathToFileURL(path.join(pagesRoot, 'disco', 'disco.htm')).href],
];

// The frame of the activity `name` once its page has started (the fake clock run until then),
// found by its address: from the disk the package page cannot look into it.
async function activityPage(page, name, started) {
    const frame = await frameWhere(page, (url) => url.endsWith(`/${name}/${name}.htm`));
    await runClockUntil(frame, started);
    return frame;
}

async function openDisco(t, address) {
    const page = await openPage(t, { viewport: { width: 1200, height: 900 }, clock: true });
    await recordSounds(page);
    await installFakeClock(page);
    await page.goto(address);
    await page.waitForFunction(() => typeof taboaContidos !== 'undefined' && taboaContidos.length === 2);
    return page;
}

for (const [where, address] of addresses) {
    test(`${where}: both activities played are in the report`, async (t) => {
        const page = await openDisco(t, address());
        const sopa = await activityPage(page, 'sopa', () => typeof boardDrawn !== 'undefined' && boardDrawn);
        await freezeClock(page);
        const s = await sopa.evaluate(() => ({ board: boardGame, words: words.map((w) => SopaWords(w)), direction }));
        for (const word of s.words) {
            const [place] = findOnBoard(s.board, boardLetters(word), s.direction);
            await drag(page, sopa, place.from, place.to);
        }
        // The success message ends and the word search asks the package to go on.
        await runClockUntil(page, () => indice === 1, null, { limit: 30000 });

        const forca = await activityPage(page, 'forca', () => typeof wordsG !== 'undefined' && wordsG.length > 0);
        const ended = () => page.evaluate(() => taboaIntentos.some((r) => r.ind == 1 && r.estado != 'exec'));
        for (let k = 0; k < 40 && !(await ended()); k++) {
            try {
                if (await forca.evaluate(() => !isShowMessage)) await forca.click(await wrongKey(forca));
            } catch {
                // Between words, or the hangman is over.
            }
            await page.clock.runFor(1000);
        }
        const log = await page.evaluate(() => taboaIntentos.map((r) => ({ ...r })));
        assert.deepEqual(log.map((r) => [r.ind, r.estado]), [[0, 'ok'], [1, 'erro']]);

        const opened = page.waitForEvent('popup');
        await page.click('#suggestPost');
        const report = await opened;
        await report.waitForLoadState();
        await runClockUntil(report, () => (document.getElementById('puntosTotal')?.textContent ?? '') !== '');
        const rows = await report.evaluate(() => [...document.querySelectorAll('tbody tr')].map((tr) =>
            [...tr.children].map((td) => (td.querySelector('img') ? td.querySelector('img').getAttribute('src') : td.textContent))));
        assert.deepEqual(rows, [
            ['1', 'Sopa de letras', '1', 'images/accept.png', String(log[0].intentos), String(log[0].puntos)],
            ['2', 'A forca', '1', 'images/exclamation.png', String(log[1].intentos), String(log[1].puntos)],
            ['\u00a0', '1 / 2', '\u00a0', String(Number(log[0].puntos) + Number(log[1].puntos))],
        ]);
        assert.equal(await report.locator('#tempoInicio').textContent(), await page.evaluate(() => horaInicio));
        assertNoPageErrors(page);
    });
}

test('the package hears only the activity it shows', async (t) => {
    const page = await openDisco(t, addresses[1][1]());
    await activityPage(page, 'sopa', () => typeof boardDrawn !== 'undefined' && boardDrawn);
    await page.waitForFunction(() => taboaIntentos.length === 1);
    const after = await page.evaluate(async () => {
        // Listening after the package, so the package has had both messages when they are heard here.
        const heard = new Promise((resolve) => {
            let n = 0;
            window.addEventListener('message', () => { if (++n === 2) resolve(); });
        });
        const call = { plexon: 'package-call', call: 'avanza', args: [] };
        // The package page itself, and a frame that is not the activity's.
        window.postMessage(call, '*');
        const stray = document.createElement('iframe');
        stray.srcdoc = `<script>parent.postMessage(${JSON.stringify(call)}, '*');<\/script>`;
        document.body.appendChild(stray);
        await heard;
        return { indice, log: taboaIntentos.length };
    });
    assert.deepEqual(after, { indice: 0, log: 1 });
    assertNoPageErrors(page);
});
