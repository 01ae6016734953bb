// The package "movil" laid out for five devices, each a browser context with its window size,
// pixel density, touch and user agent: the page is scaled to fit, the scoreboard goes under the
// activity in portrait windows, the floating menu button replaces the side menu, and a turn of
// the window lays the page out again.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { openPackage, activityFrame } from './paquete_common.mjs';

const desktop = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36';
const profiles = [
    { name: 'PC window, landscape', kind: 'pc', portrait: false,
      device: { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, hasTouch: false, userAgent: desktop } },
    { name: 'PC window, portrait', kind: 'pc', portrait: true,
      device: { viewport: { width: 700, height: 1000 }, deviceScaleFactor: 1, hasTouch: false, userAgent: desktop } },
    { name: 'Android phone, portrait', kind: 'mobile', portrait: true,
      device: { viewport: { width: 393, height: 727 }, deviceScaleFactor: 2.75, hasTouch: true,
                userAgent: 'Mozilla/5.0 (Linux; Android 11; Pixel 5) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36' } },
    { name: 'iPhone, landscape', kind: 'mobile', portrait: false,
      device: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true,
                userAgent: 'Mozilla/5.0 (iPhone; CPU iPhone OS 15_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/15.0 Mobile/15E148 Safari/604.1' } },
    { name: 'iPad, portrait', kind: 'tablet', portrait: true,
      device: { viewport: { width: 810, height: 1080 }, deviceScaleFactor: 2, hasTouch: true,
                userAgent: 'Mozilla/5.0 (iPad; CPU OS 15_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/15.0 Mobile/15E148 Safari/604.1' } },
];

// The layout once the activity's load has run it: the body's scale and box, the blocks moved
// into the activity, the floating menu button.
const layout = async (page, frame) => ({
    ...(await page.evaluate(() => {
        const body = document.body;
        const m = getComputedStyle(body).transform.match(/matrix\(([-\d.e]+)/);
        const box = body.getBoundingClientRect();
        const area = document.getElementById('contidoAct').getBoundingClientRect();
        return { scale: m ? Number(m[1]) : 1, right: box.right, bottom: box.bottom, areaBottom: area.bottom,
                 areaRight: area.right,
                 width: innerWidth, height: innerHeight, menuButton: !!document.getElementById('m_v') };
    })),
    ...(await frame.evaluate(() => {
        const v = document.getElementById('v_tab');
        return { under: !!v && !!v.querySelector('#score_tab'), margin: v ? v.style.marginLeft : null,
                 board: getComputedStyle(document.getElementById('plexonTab')).display !== 'none' };
    })),
});

async function openOn(t, device) {
    const page = await openPackage(t, 'movil', { device });
    const frame = await activityFrame(page, 0);
    // The layout runs at the activity's load; the scale is set by then.
    await page.waitForFunction(() => document.body.style.transform !== '');
    return { page, frame };
}

for (const profile of profiles) {
    test(`${profile.name}: the page is scaled to the window and the scoreboard placed`, async (t) => {
        const { page, frame } = await openOn(t, profile.device);
        const shown = await layout(page, frame);
        assert.ok(shown.scale >= 0.1 && shown.scale <= 4, `scale ${shown.scale}`);
        if (profile.portrait) {
            // The scoreboard goes under the activity, the side menu gives way to the button.
            assert.equal(shown.under, true);
            assert.equal(shown.board, false);
            assert.equal(shown.margin, profile.kind === 'pc' ? '5px' : '40px');
            assert.ok(shown.right <= shown.width + 1, `${shown.right} within ${shown.width}`);
        } else {
            // The scoreboard stays beside the activity, and the activity fits the window.
            assert.equal(shown.under, false);
            assert.equal(shown.board, true);
            assert.ok(shown.areaBottom <= shown.height + 1 && shown.areaRight <= shown.width + 1,
                      `${shown.areaRight} x ${shown.areaBottom} within ${shown.width} x ${shown.height}`);
            if (profile.kind === 'pc') {
                // A window that is not the page's size scales it up or down.
                assert.notEqual(shown.scale, 1);
            } else {
                // A phone on its side: the scaled page is as wide as the window.
                assert.ok(Math.abs(shown.right - shown.width) <= 2, `${shown.right} against ${shown.width}`);
            }
        }
        assertNoPageErrors(page);
    });
}

test('a portrait phone gets the floating menu for an activity with a menu; turning lays out again',
     async (t) => {
    const { page } = await openOn(t, profiles[2].device);
    // The first activity shows no menu: no button.
    assert.equal(await page.evaluate(() => !!document.getElementById('m_v')), false);
    await page.evaluate(() => irA(1));
    const frame = await activityFrame(page, 1);
    await page.waitForFunction(() => document.getElementById('m_v'));
    await page.tap('#m_v');
    const panel = await page.evaluate(() => ({
        links: $('#m_l a').map((i, a) => a.textContent).get(),
        size: $('#m_l a').first().css('font-size'),
        side: document.getElementById('m_l').style.left,
    }));
    assert.ok(panel.links.some((text) => /A forca/.test(text)), panel.links.join());
    assert.deepEqual([panel.size, panel.side], ['20px', '0px']);
    await page.focus('#close_m_l');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => !!document.getElementById('m_l')), false);
    assert.equal((await layout(page, frame)).under, true);

    // Turned on its side: the scoreboard comes back and the button goes.
    await page.setViewportSize({ width: 727, height: 393 });
    await page.waitForFunction(() => !document.getElementById('m_v'));
    const turned = await layout(page, frame);
    assert.deepEqual([turned.under, turned.board], [false, true]);
    assertNoPageErrors(page);
});

test('a window too small for any layout still gets one, its scale kept in bounds', async (t) => {
    const { page, frame } = await openOn(t, { viewport: { width: 100, height: 100 }, deviceScaleFactor: 1,
                                             hasTouch: false, userAgent: desktop });
    const shown = await layout(page, frame);
    assert.ok(shown.scale >= 0.1 && shown.scale <= 4, `scale ${shown.scale}`);
    assertNoPageErrors(page);
});
