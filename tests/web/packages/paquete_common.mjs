// What the package's browser tests share: the packages published by
// tests/packages/paquete/paquete_pages_test.cpp, served over HTTP, and the
// activity shown inside the package page.
import fs from 'node:fs';
import path from 'node:path';
import { serveFolder, frameWhere, webPagesDir, openPage, installFakeClock, freezeClock, recordSounds, openScormHost } from '../harness.mjs';

export const pagesRoot = path.join(webPagesDir, 'paquete');
export const server = await serveFolder(pagesRoot);

// The folder of each activity, in the package's order.
export const activities = ['sopa', 'forca', 'cruzadas', 'libro', 'encerado'];

// The package `name` opened at its page; with clock the fake clock, frozen once the package shows
// (with clock 'flowing' left to flow, for a test that freezes it later).
// With device, the browser context's options (viewport, user agent, touch) stand for that device.
// Sounds are recorded instead of played, unless sounds is 'played'.
export async function openPackage(t, name = 'curso', { clock = false, before, device, sounds = 'recorded' } = {}) {
    const page = await openPage(t, device ?? { viewport: { width: 1200, height: 900 } });
    if (sounds === 'recorded') await recordSounds(page);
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
    return frameWhere(page, (url) => url.endsWith(`/${name}/${name}.htm`));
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

// The SCORM package `name` in the stand-in platform, with the learner's stored `core` data;
// once the package shows its first activity. Every status and score the platform receives is
// kept in window.verdicts with the script that sent it ('package' or 'activity'). With clock,
// the fake clock runs from before the load.
export async function openScormPackage(t, name, core = {}, { clock = false } = {}) {
    const page = await openPage(t);
    if (clock) await installFakeClock(page);
    const host = await openScormHost(page, server, `/${name}/${name}.htm`,
                                     { core: { student_name: 'Doe, Jane', ...core } });
    await page.evaluate(() => {
        window.verdicts = [];
        const set = window.API.LMSSetValue;
        window.API.LMSSetValue = (element, value) => {
            if (/lesson_status|score\.raw/.test(element)) {
                const from = /plexonScorm\.js/.test(new Error().stack) ? 'activity' : 'package';
                window.verdicts.push({ element, value, from });
            }
            return set(element, value);
        };
    });
    const frame = host.frame;
    await frame.waitForFunction(() => typeof taboaContidos !== 'undefined' && taboaContidos.length > 0);
    await activityLoaded(frame);
    return { page, host, frame };
}

// Waits until the package in `frame` shows the activity at indice, its page loaded.
export function activityLoaded(frame) {
    return frame.waitForFunction((names) => {
        const o = document.querySelector('object.plxobject');
        // Not the blank document an object holds before its page arrives.
        return o && o.contentDocument && o.contentDocument.readyState === 'complete' &&
            o.getAttribute('data').startsWith(names[indice] + '/') &&
            o.contentDocument.location.href.includes('/' + names[indice] + '/');
    }, activities);
}

// Serves the media file `file` of the package to `page` in ranges, as a web server does, so
// that the page can seek in it (neither PHP's built-in server nor serveFolder answer ranges).
export async function routeMedia(page, pattern, file, type) {
    const bytes = fs.readFileSync(file);
    await page.route(pattern, (route) => {
        const range = /bytes=(\d+)-(\d*)/.exec(route.request().headers().range || '');
        const headers = { 'Accept-Ranges': 'bytes' };
        if (!range) return route.fulfill({ status: 200, contentType: type, body: bytes, headers });
        const start = Number(range[1]);
        const end = range[2] ? Math.min(Number(range[2]), bytes.length - 1) : bytes.length - 1;
        return route.fulfill({ status: 206, contentType: type, body: bytes.subarray(start, end + 1),
                               headers: { ...headers, 'Content-Range': `bytes ${start}-${end}/${bytes.length}` } });
    });
}

// The media strip of a video or sound file as the learner sees it.
export const fileStrip = (page) => page.evaluate(() => {
    const media = document.getElementById('video');
    return {
        activity: document.getElementById('areaContido').style.visibility !== 'hidden',
        media: $('#areaMedia').is(':visible'),
        name: $('#nameact').text(), text: $('#plexonenuMedia').text(),
        time: media.currentTime, paused: media.paused,
    };
});

// Puts the media at `time` and waits until it can play from there.
export async function seekMedia(page, time) {
    await page.evaluate((t) => { document.getElementById('video').currentTime = t; }, time);
    await page.waitForFunction(() => { const m = document.getElementById('video'); return !m.seeking && m.readyState > 2; });
}
