// The index page opens the package at the activity chosen, and every theme
// gives a package page with the lines and elements the package relies on.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage } from '../harness.mjs';
import { openPackage, activityFrame, shown, server } from './paquete_common.mjs';

test('the index page opens the package at the third activity', async (t) => {
    const page = await openPage(t, { viewport: { width: 1000, height: 800 } });
    await page.goto(server.url('/curso/index.htm'));
    await page.waitForFunction(() => typeof AbreCentrada === 'function');
    const links = page.locator('table.listaIndice a');
    assert.equal(await links.count(), 5);
    assert.equal(await page.locator('table.listaIndice tr').first().locator('a').count(), 2);
    const [popup] = await Promise.all([page.waitForEvent('popup'), links.nth(2).click()]);
    await popup.waitForFunction(() => typeof taboaContidos !== 'undefined' && taboaContidos.length > 0);
    popup.errors = [];
    popup.on('pageerror', (e) => popup.errors.push(e.message));
    await activityFrame(popup, 2);
    assert.equal((await shown(popup)).title, 'Cruzadas');
    assert.equal(await page.locator('#menuPrincipal a', { hasText: 'Plano' }).getAttribute('href'),
                 'menuFiles/3mp_plano.png');
    assert.deepEqual(popup.errors, []);
    assertNoPageErrors(page);
});

for (const theme of ['curso', 'mar']) {
    test(`the package page of ${theme} has its marker and every element the script uses`, async (t) => {
        const html = await (await fetch(server.url(`/${theme}/${theme}.htm`))).text();
        const lines = html.split('\n');
        assert.equal(lines[0], '<!DOCTYPE html>');
        assert.equal(lines[1], '<!--PlexonPaquete-->');
        assert.ok(lines.includes('<script type="text/javascript" src="js/plexonPaquete.js"></script>'));
        assert.doesNotMatch(html, /\bA\d{2,3}\b|\*[AB]\d\d/, 'no placeholder left');
        const page = await openPackage(t, theme);
        const missing = await page.evaluate(() => ['tituloAct', 'enunciadoAct', 'contidoAct', 'areaContido', 'botonAdiante',
            'botonAtras', 'botonAxuda', 'botonPechar', 'menu', 'menuPrincipal', 'contenido', 'content', 'page', 'header',
            'footer', 'botons', 'cabecera'].filter((id) => !document.getElementById(id)));
        assert.deepEqual(missing, []);
        assert.ok(await page.evaluate(() => document.querySelector('#cabecera h2') !== null));
        for (let k = 1; k < 5; k++) {
            await page.evaluate((n) => irA(n), k);
            await activityFrame(page, k);
        }
        assertNoPageErrors(page);
    });
}
