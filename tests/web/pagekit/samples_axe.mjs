// What the sweeps of the published samples share (samples_axe_*.test.mjs, each a share of the
// types so that CTest runs them side by side): every page type's sample, published by
// tests/pagekit/samples_pages_test.cpp behind its start button where the type has one, checked
// with axe-core against WCAG 2.1 A and AA as loaded and once the start button is pressed, in the
// colours the installation gives a new activity. A critical or serious violation fails.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveFolder, webPagesDir, openPage } from '../harness.mjs';
import { axeViolations } from '../axe.mjs';

const samples = path.join(webPagesDir, 'samples');
const server = await serveFolder(samples);

// The type codes published, in order; share k of n takes every n-th from the k-th.
export function typesOfShare(k, n) {
    return fs.readdirSync(samples).sort().filter((_, i) => i % n === k);
}

// Brings what the page fades or slides in to its place at once (jQuery's animations run to their
// end), so that a text fading in is checked in its own colours, not half drawn.
const toRest = () => {
    for (let k = 0; k < 10 && typeof jQuery !== 'undefined' && jQuery(':animated').length; ++k)
        jQuery(':animated').finish();
};

function pageOf(code) {
    const folder = path.join(samples, code, 's');
    return fs.existsSync(path.join(folder, 's.htm')) ? `/${code}/s/s.htm` : `/${code}/s/s1.htm`;
}

export function sweep(k, n) {
    for (const code of typesOfShare(k, n)) {
        test(`${code}: no critical or serious violation as loaded and once started`, async (t) => {
            const page = await openPage(t);
            await page.goto(server.url(pageOf(code)), { waitUntil: 'load' });
            await page.waitForFunction(() => typeof jQuery === 'undefined' || jQuery.isReady);
            await page.evaluate(toRest);
            assert.deepEqual(await axeViolations(page), [], 'as loaded');
            const start = page.locator('#plexonActCanvas[role="button"]');
            if (await start.count()) {
                await start.focus();
                await page.keyboard.press('Enter');
                await page.waitForFunction(() => !document.querySelector('#plexonActCanvas[role="button"]'));
                await page.evaluate(toRest);
                assert.deepEqual(await axeViolations(page), [], 'once started');
            }
        });
    }
}
