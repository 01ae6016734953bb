// The learner's report of a visit: the package's report button opens it in a window of its own,
// and it judges every activity by its last run, from the attempts log of the package page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { openPackage } from './paquete_common.mjs';

test('the report counts the runs of each activity and judges it by its last one', async (t) => {
    const page = await openPackage(t, 'curso', { clock: 'flowing' });
    // The word search's start reaches the package by message, a moment after its page has loaded.
    await page.waitForFunction(() => taboaIntentos.length > 0);
    await page.evaluate(() => {
        // What the word search logged when it started is left out, so the runs are the test's own.
        taboaIntentos = [];
        const run = (index, points, attempts, state) => {
            indice = index; iniciaActividade(); actualizaInfoAct(points, attempts, state);
        };
        run(0, 10, 3, 'ok');
        run(0, 2, 1, 'erro');
        run(1, 5, 2, 'ok');
        indice = 2; iniciaActividadeMul(); actualizaInfoActMul();
        indice = 0;
    });
    const opened = page.waitForEvent('popup');
    await page.click('#suggestPost');
    const report = await opened;
    await report.waitForFunction(() => document.getElementById('puntosTotal') &&
                                        document.getElementById('puntosTotal').textContent !== '');
    const rows = await report.evaluate(() => [...document.querySelectorAll('tbody tr')].map((tr) =>
        [...tr.children].map((td) => {
            const img = td.querySelector('img');
            return img ? img.getAttribute('src') : td.textContent;
        })));
    assert.deepEqual(rows, [
        ['1', 'Sopa de letras', '2', 'images/exclamation.png', '1', '2'],
        ['2', 'A forca', '1', 'images/accept.png', '2', '5'],
        ['3', 'Cruzadas', '1', 'images/help.png', '0', '0'],
        ['4', 'O libro', '0', 'images/help.png', '0', '0'],
        ['5', 'O encerado', '0', 'images/help.png', '0', '0'],
        ['\u00a0', '1 / 5', '\u00a0', '7'],
    ]);
    assert.equal(await report.locator('#data').textContent(), '5 / 3 / 2024');
    assert.match(await report.locator('#tempoFin').textContent(), /^10:2\d h$/);
    assert.equal(await report.locator('#tempoInicio').textContent(), await page.evaluate(() => horaInicio));

    // The runs of an activity, in order, under the mouse.
    await report.hover('.hotspot[data-activity="0"]');
    const runs = await report.evaluate(() => [...document.querySelectorAll('#ttcont tr')].slice(1).map((tr) =>
        [...tr.children].map((td) => (td.querySelector('img') ? td.querySelector('img').getAttribute('src') : td.textContent))));
    assert.deepEqual(runs.map((r) => [r[0], r[3], r[4], r[5]]),
                     [['1', 'images/accept.png', '3', '10'], ['2', 'images/exclamation.png', '1', '2']]);
    assertNoPageErrors(page);
});
