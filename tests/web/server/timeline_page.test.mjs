// The timeline as a class plays it in Chromium: Ana logs in, adds events with pictures through
// the entry page, berto sees them on the widget as text, and the teacher deletes one from the
// grid of the pupils' events.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import fs from 'node:fs';
import { assertNoPageErrors, buildDir } from '../harness.mjs';
import { assertInert, clickAtItsPlace, hostileTitle, openSitePage, submitLogin } from './common.mjs';
import { serveSites, skip, site, dataFolder, picture, loggedIn, saveItem } from './timeline_site.mjs';

// Clicks what a pupil would: the element must be the one at its own centre, text inside its box.
async function timelinePage(t, php, user, password, name = 'historia') {
    const page = await openSitePage(t, php.url(`${site(name)}/index.php`));
    await submitLogin(page, user, password);
    await page.waitForSelector('#tl .timeline-band');
    return page;
}

async function addEvent(page, { title, year, comment, file }) {
    await Promise.all([page.waitForURL(/introDatos\.php/), clickAtItsPlace(page, '#b_engade', { scroll: true })]);
    await page.fill('#titulo', title);
    await page.fill('#anoI', year);
    await page.fill('#comenta', comment);
    if (file) await page.setInputFiles('#imaxen', file);
    await clickAtItsPlace(page, '#b_garda', { scroll: true });
    const ok = page.locator('.ui-dialog:visible .ui-dialog-buttonpane button').first();
    await ok.waitFor();
    await Promise.all([page.waitForURL(/index\.php\?event=/), ok.click()]);
    await page.waitForSelector('#tl .timeline-band');
}

// Whether a label of the event titled `title` lies within the timeline's box and is the element at
// its own centre: in view, not clipped away.
function labelInView(title) {
    const band = document.getElementById('tl').getBoundingClientRect();
    return [...document.querySelectorAll('#tl .timeline-event-label')].some((element) => {
        if (!element.textContent.includes(title)) return false;
        const r = element.getBoundingClientRect();
        const x = r.left + r.width / 2;
        const y = r.top + r.height / 2;
        const hit = document.elementFromPoint(x, y);
        return x > band.left && x < band.right && y > band.top && y < band.bottom
            && (hit === element || element.contains(hit));
    });
}
const shown = (page, title) => page.waitForFunction(labelInView, title);

test('pupils add events that everybody sees as text, and the teacher deletes one', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await timelinePage(t, php, 'Ana', 'an4pass');
    // The one jQuery UI the other pages use, without the advisories of older releases.
    assert.equal(await ana.evaluate(() => jQuery.ui.version), '1.13.2');
    const png = await picture(300, 200);
    await addEvent(ana, { title: '<b>x', year: '2005', comment: 'Unha <i>nota</i>', file: png });
    await addEvent(ana, { title: 'Olimpíadas', year: '1992', comment: 'Barcelona', file: png });
    await addEvent(ana, { title: 'Euro', year: '2002', comment: 'Moeda', file: await picture(120, 80, 'jpeg') });
    assert.deepEqual(data.events(), ['Ana_0.txt', 'Ana_1.txt', 'Ana_2.txt']);
    // Her first event again in the entry page: the stored texts in their fields, as text.
    await ana.goto(php.url(`${site()}/php/introDatos.php?ele=1`));
    assert.equal(await ana.inputValue('#titulo'), '<b>x');
    assert.equal(await ana.inputValue('#comenta'), 'Unha <i>nota</i>');
    assert.equal(await ana.locator('#speedA option').count(), 4);
    assert.ok(await ana.locator('#b_borra').isVisible());
    fs.mkdirSync(path.join(buildDir, 'test-shots'), { recursive: true });
    await ana.screenshot({ path: path.join(buildDir, 'test-shots', 'timeline-entry.png') });

    const berto = await timelinePage(t, php, 'berto', 'b3rto');
    const label = berto.locator('#tl .timeline-event-label', { hasText: '<b>x' });
    await label.first().waitFor();
    assert.equal(await berto.locator('#tl b').count(), 0);
    // The event's bubble: its title and text as typed, its picture, the author under the text.
    await label.first().click();
    const bubble = berto.locator('.timeline-event-bubble-title');
    await bubble.waitFor();
    assert.equal((await bubble.textContent()).trim(), '<b>x');
    const body = await berto.locator('.timeline-event-bubble-body').textContent();
    assert.ok(body.includes('Unha <i>nota</i>') && body.includes('Ana'), body);
    assert.equal(await berto.locator('.timeline-event-bubble-body i').count(), 0);
    const shot = path.join(buildDir, 'test-shots', 'timeline.png');
    await berto.screenshot({ path: shot });
    process.stdout.write(`# screenshot: ${shot}\n`);

    // The teacher opens the grid of the pupils' events from the entry page, in a window of its
    // own, and deleting a row deletes that event and closes the window.
    const teacher = await timelinePage(t, php, 'luis', 'lu1s');
    await Promise.all([teacher.waitForURL(/introDatos\.php/), clickAtItsPlace(teacher, '#b_engade', { scroll: true })]);
    const [luis] = await Promise.all([teacher.context().waitForEvent('page'),
                                      clickAtItsPlace(teacher, '#b_profe', { scroll: true })]);
    const row = luis.locator('#list47 tr.jqgrow', { hasText: 'Olimpíadas' });
    await row.waitFor();
    assert.equal(await luis.locator('#list47 tr.jqgrow').count(), 3);
    assert.equal(await luis.locator('#list47 b').count(), 0);
    await luis.screenshot({ path: shot.replace('timeline.png', 'grid.png') });
    await row.click();
    await clickAtItsPlace(luis, '#del_list47', { scroll: true });
    const closed = luis.waitForEvent('close');
    await clickAtItsPlace(luis, '#dData', { scroll: true });
    await closed;
    assert.deepEqual(data.events(), ['Ana_0.txt', 'Ana_2.txt']);
    assertNoPageErrors(ana);
    assertNoPageErrors(berto);
    assertNoPageErrors(teacher);
    assert.deepEqual(php.problems(), []);
});

test("a pupil's hostile texts reach every other user of the timeline as text, in every layout", { skip }, async (t) => {
    const { php } = await serveSites();
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const comment = `${hostileTitle}\nliña 2`;
    // historia paints its labels in the original layout, curta in the detailed one.
    for (const name of ['historia', 'curta'])
        assert.equal((await saveItem(ana, { titulo: hostileTitle, comenta: comment, anoI: '2000',
                                            url1: 'javascript:window.__t=2' },
                                     { name, picture: await picture(40, 30) })).status, 302);
    for (const [user, password] of [['berto', 'b3rto'], ['luis', 'lu1s']]) {
        for (const name of ['historia', 'curta']) {
            const page = await timelinePage(t, php, user, password, name);
            const label = page.locator('#tl div', { hasText: /^<img src=x onerror="window.__t=1">Grella$/ });
            await label.first().waitFor();
            await label.last().click();
            const bubble = page.locator('.timeline-event-bubble-title');
            await bubble.waitFor();
            assert.equal((await bubble.textContent()).trim(), hostileTitle, `${user} ${name}`);
            assert.equal(await page.locator('.timeline-event-bubble-title a').count(), 0, 'no script link');
            const body = page.locator('.timeline-event-bubble-body');
            assert.ok((await body.innerText()).startsWith(`${hostileTitle}\nliña 2`), await body.innerText());
            await page.screenshot({ path: path.join(buildDir, 'test-shots', `timeline-hostile-${name}.png`) });
            await assertInert(page, `${user} ${name}`);
            assertNoPageErrors(page);
        }
    }
});

test("with no date shown first the band opens on the pupils' events, and the entry page says what each field is", { skip }, async (t) => {
    const { php } = await serveSites();
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const events = [['Torre Eiffel', '1890'], ['Televisión en cor', '1950']];
    for (const [titulo, anoI] of events)
        assert.equal((await saveItem(ana, { titulo, anoI }, { name: 'orixes' })).status, 302);
    const berto = await timelinePage(t, php, 'berto', 'b3rto', 'orixes');
    await shown(berto, events[0][0]);
    for (const [title] of events) assert.ok(await berto.evaluate(labelInView, title), title);
    await berto.screenshot({ path: path.join(buildDir, 'test-shots', 'timeline-opens-on-events.png') });

    // The entry page as the editor left it: each field named after what it holds.
    await berto.goto(php.url(`${site('orixes')}/php/introDatos.php?ele=0`));
    assert.equal((await berto.textContent('label[for="titulo"]')).trim(), 'Event title');
    assert.equal(await berto.getAttribute('#titulo', 'placeholder'), "Write the event's title.");
    assert.equal((await berto.textContent('label[for="comenta"]')).trim(), 'Event text');
    assert.equal(await berto.getAttribute('#comenta', 'placeholder'), 'Tell what happened.');
    // Saving with no title: the alert (the one dialog this page may show) asks for the title.
    await clickAtItsPlace(berto, '#b_garda', { scroll: true });
    const [alert] = await Promise.all([
        berto.waitForEvent('dialog'),
        berto.locator('.ui-dialog:visible .ui-dialog-buttonpane button').first().click()]);
    assert.equal(alert.message(), "Write the event's title.");
    berto.errors.splice(berto.errors.indexOf(`dialog: ${alert.message()}`), 1);
    assertNoPageErrors(berto);
});

test('the band opens on the event a pupil saved last, and on her own after she saves one', { skip }, async (t) => {
    const { php } = await serveSites();
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    // Two events far wider apart than the band shows, the later one saved last.
    for (const [titulo, anoI] of [['Imprenta', '1450'], ['Torre Eiffel', '1889']])
        assert.equal((await saveItem(ana, { titulo, anoI }, { name: 'orixes' })).status, 302);
    const carla = await timelinePage(t, php, 'carla', 'c4rla', 'orixes');
    await shown(carla, 'Torre Eiffel');
    assert.equal(await carla.evaluate(labelInView, 'Imprenta'), false);
    // berto saves one through the entry page: the timeline he comes back to shows it.
    const berto = await timelinePage(t, php, 'berto', 'b3rto', 'orixes');
    await addEvent(berto, { title: 'Televisión en cor', year: '1950', comment: 'En Europa' });
    assert.match(berto.url(), /\/index\.php\?event=berto_0$/);
    await shown(berto, 'Televisión en cor');
    // The address a save leads to names that event, whoever saved since.
    await carla.goto(php.url(`${site('orixes')}/index.php?event=Ana_0`));
    await shown(carla, 'Imprenta');
    // A timeline that opens on the author's date still shows a pupil the event she has just saved.
    const historia = await timelinePage(t, php, 'Ana', 'an4pass');
    await addEvent(historia, { title: 'Exposición', year: '1900', comment: 'París' });
    await shown(historia, 'Exposición');
    await historia.screenshot({ path: path.join(buildDir, 'test-shots', 'timeline-own-event.png') });
    for (const page of [carla, berto, historia]) assertNoPageErrors(page);
    assert.deepEqual(php.problems(), []);
});
