// What the package's browser tests share: the packages published by
// tests/packages/paquete/paquete_pages_test.cpp, served over HTTP, and the
// activity shown inside the package page.
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, webPagesDir, openPage, installFakeClock, freezeClock, recordSounds } from '../harness.mjs';

export const pagesRoot = path.join(webPagesDir, 'paquete');
export const server = await serveFolder(pagesRoot);

// The folder of each activity, in the package's order.
export const activities = ['sopa', 'forca', 'cruzadas', 'libro', 'encerado'];

// The package `name` opened at its page; with clock the fake clock, frozen once the package shows
// (with clock 'flowing' left to flow, for a test that freezes it later).
export async function openPackage(t, name = 'curso', { clock = false, before } = {}) {
    const page = await openPage(t, { viewport: { width: 1200, height: 900 } });
    await recordSounds(page);
    if (before) await before(page);
    if (clock) await installFakeClock(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await page.waitForFunction(() => typeof taboaContidos !== 'undefined' && taboaContidos.length > 0);
    await activityFrame(page, 0);
    if (clock === true) await freezeClock(page);
    return page;
}

// The document of the activity the package shows, once it has loaded.
export async function activityFrame(page, index) {
    const name = activities[index];
    await page.waitForFunction((n) => {
        const o = document.querySelector('object.plxobject');
        return o && o.getAttribute('data').startsWith(n + '/') && o.contentDocument &&
            o.contentDocument.readyState === 'complete';
    }, name);
    // Playwright learns of the object's document a moment after the page does.
    for (let tries = 0; tries < 100; tries++) {
        const frame = page.frames().find((f) => f.url().endsWith(`/${name}/${name}.htm`) && !f.isDetached());
        if (frame) return frame;
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.fail(`the frame of ${name}`);
}

// What the package page shows: title, object, buttons, menus.
export function shown(page) {
    return page.evaluate(() => {
        const visible = (id) => {
            const e = document.getElementById(id);
            return !!e && getComputedStyle(e).visibility !== 'hidden' && e.getBoundingClientRect().height > 0;
        };
        const o = document.querySelector('#contidoAct object');
        return {
            index: indice, title: document.getElementById('tituloAct').textContent,
            data: o.getAttribute('data'), height: o.getAttribute('height'),
            previous: visible('botonAtras'), next: visible('botonAdiante'), help: visible('botonAxuda'),
            helpHref: document.getElementById('botonAxuda').getAttribute('href'),
            mainMenu: visible('menuPrincipal'), menu: visible('menu'),
            menuText: document.getElementById('menu').textContent,
        };
    });
}
