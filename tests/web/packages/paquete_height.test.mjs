// The hangman whose row took the height its page declares (paquete/alta): in the package page
// its frame is as tall as the page needs, so the pupil plays it without scrolling inside it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage } from '../harness.mjs';
import { server } from './paquete_common.mjs';

test('the hangman shows whole in its frame, with no scrolling inside it', async (t) => {
    const page = await openPage(t, { viewport: { width: 1280, height: 900 } });
    await page.goto(server.url('/alta/alta.htm'));
    await page.waitForFunction(() => {
        const o = document.querySelector('object.plxobject');
        return o && o.contentDocument && o.contentDocument.readyState === 'complete' &&
            o.contentDocument.querySelectorAll('.bLetter').length > 0;
    });
    const shown = await page.evaluate(() => {
        const o = document.querySelector('object.plxobject');
        const inner = o.contentDocument.scrollingElement;
        return { height: Number(o.getAttribute('height')), frame: o.clientHeight,
                 needs: inner.scrollHeight, shows: inner.clientHeight,
                 declared: Number(o.contentDocument.querySelector('meta[name="plexon-page-height"]').content) };
    });
    assert.equal(shown.height, shown.declared);
    assert.ok(shown.height > 420, `frame ${shown.height}`);
    assert.ok(shown.needs <= shown.shows, `the page needs ${shown.needs} px, its frame shows ${shown.shows}`);
    assertNoPageErrors(page);
});
