// The package page shows one activity at a time: its buttons and menus follow
// each activity's flags, the activity list and irA reach any activity, and
// neither the package nor any activity reports an error.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { openPackage, activityFrame, shown, activities } from './paquete_common.mjs';

test('buttons and menus follow each activity\'s flags', async (t) => {
    const page = await openPackage(t);
    const expected = [
        { title: 'Sopa de letras', height: '420', previous: false, next: true, help: false, mainMenu: true, menu: false },
        { title: 'A forca', height: '420', previous: true, next: true, help: true, mainMenu: false, menu: true,
          list: true, side: false },
        { title: 'Cruzadas', height: '600', previous: true, next: true, help: false, mainMenu: false, menu: true,
          list: false, side: true },
        { title: 'O libro', height: '420', previous: true, next: true, help: false, mainMenu: false, menu: true,
          list: true, side: true },
        { title: 'O encerado', height: '420', previous: true, next: false, help: false, mainMenu: false, menu: false },
    ];
    for (let k = 0; k < expected.length; k++) {
        if (k > 0) await page.click('#botonAdiante');
        await activityFrame(page, k);
        const s = await shown(page);
        const e = expected[k];
        assert.equal(s.index, k);
        assert.equal(s.title, e.title);
        assert.equal(s.data, `${activities[k]}/${activities[k]}.htm`);
        assert.equal(s.height, e.height);
        for (const key of ['previous', 'next', 'help', 'mainMenu', 'menu'])
            assert.equal(s[key], e[key], `${key} at activity ${k + 1}`);
        if (e.help) assert.equal(s.helpHref, 'https://example.org/axuda.htm');
        if (e.menu) {
            assert.equal(s.menuText.includes('Ligazons'), e.side, `side menu at activity ${k + 1}`);
            assert.equal(s.menuText.includes('Cruzadas'), e.list, `activity list at activity ${k + 1}`);
        }
    }
    // The last activity: going on changes nothing.
    await page.evaluate(() => avanza());
    assert.equal((await shown(page)).index, 4);
    await page.click('#botonAtras');
    await activityFrame(page, 3);
    assertNoPageErrors(page);
});

test('the activity list and irA open the activity they name', async (t) => {
    const page = await openPackage(t);
    await page.click('#botonAdiante');
    await activityFrame(page, 1);
    // The third entry of the list opens the third activity.
    await page.locator('#menu table a').nth(2).click();
    await activityFrame(page, 2);
    assert.equal((await shown(page)).title, 'Cruzadas');
    await page.evaluate(() => irA(2 - 2));
    await activityFrame(page, 0);
    await page.evaluate(() => irA(2));
    await activityFrame(page, 2);
    const s = await shown(page);
    assert.equal(s.index, 2);
    assert.equal(s.title, 'Cruzadas');
    assertNoPageErrors(page);
});
