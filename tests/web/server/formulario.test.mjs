// The form site in a browser: a pupil fills in the survey behind the login and finds every answer
// again, a teacher walks through the answers, corrects one and deletes another, a visitor sees only
// the design with its captions, and a logged-in pupil pages through the rest on the public index
// (the data store over HTTP: formulario_rights.test.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, typeIntoEditable } from '../harness.mjs';
import { assertInert, hostileTitle, openSitePage, submitLogin } from './common.mjs';
import { serveSites, skip, site, loggedIn, store, answer } from './formulario_site.mjs';

// Clicks the element at its own place: what lies there must be it (or inside it).
async function clickAt(page, selector) {
    // As a pupil scrolls the page until the field is in the middle, clear of the fixed bar.
    await page.$eval(selector, (e) => e.scrollIntoView({ block: 'center' }));
    const box = await page.locator(selector).boundingBox();
    assert.ok(box && box.width > 0 && box.height > 0, `${selector} has no box`);
    const x = box.x + box.width / 2;
    const y = box.y + box.height / 2;
    const hit = await page.evaluate(({ selector, x, y }) => {
        const target = document.querySelector(selector);
        const there = document.elementFromPoint(x, y);
        return !!there && (there === target || target.contains(there));
    }, { selector, x, y });
    assert.ok(hit, `${selector} is covered where it is shown`);
    await page.mouse.click(x, y);
}

// Each selector's text against its own background: a contrast ratio of at least 3 (large text).
async function assertReadable(page, selectors) {
    const ratios = await page.evaluate((selectors) => {
        const luminance = (css) => {
            const [r, g, b] = css.match(/\d+(\.\d+)?/g).slice(0, 3).map((v) => {
                const c = Number(v) / 255;
                return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
            });
            return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        return selectors.map((selector) => {
            const element = document.querySelector(selector);
            if (!element)
                return [selector, 0];
            const s = getComputedStyle(element);
            const [a, b] = [luminance(s.color), luminance(s.backgroundColor)].sort((x, y) => y - x);
            return [selector, (a + 0.05) / (b + 0.05)];
        });
    }, selectors);
    for (const [selector, ratio] of ratios)
        assert.ok(ratio >= 3, `${selector}: contrast ${ratio.toFixed(2)}`);
}

async function editorReady(page) {
    await page.waitForFunction(() => window.CKEDITOR && CKEDITOR.instances.paragrafo4 &&
                                     CKEDITOR.instances.paragrafo4.status === 'ready');
}

async function screenshot(page, name) {
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: `${process.env.PLEXON_SCREENSHOTS}/formulario-${name}.png`, fullPage: true });
}

test('a pupil fills in and finds the answers again; a teacher corrects and deletes; visitors see captions, pupils page through', { skip }, async (t) => {
    const { php } = await serveSites();
    // A visitor of the public index sees the empty design; the edit button leads to the login.
    const visitor = await openSitePage(t, php.url(`${site}/index.php`));
    await visitor.waitForSelector('#pForm');
    assert.ok(await visitor.locator('#goLeftBut').isHidden());
    assert.ok(await visitor.locator('#goRightBut').isHidden());
    await clickAt(visitor, '#b_edit');
    await visitor.waitForURL(/php\/introdatos\.php$/);
    await submitLogin(visitor, 'Ana', 'an4pass');
    await visitor.waitForSelector('#pForm');
    const ana = visitor;
    await editorReady(ana);
    // The trimmed toolbar: no clipboard or document group, the basic styles are there.
    const buttons = await ana.$$eval('#cke_paragrafo4 .cke_button', (all) => all.map((b) => b.className.match(/cke_button__(\w+)/)[1]));
    assert.deepEqual(buttons.filter((b) => ['cut', 'preview', 'undo'].includes(b)), [], buttons.join(' '));
    assert.ok(await ana.locator('.cke_button__bold').count() > 0);
    await screenshot(ana, 'introdatos');
    await assertReadable(ana, ['#b_save', '#b_close']);

    // A required field left empty: nothing is sent.
    let posts = 0;
    ana.on('request', (r) => { if (r.method() === 'POST' && r.url().endsWith('plexonXML.php')) posts++; });
    await clickAt(ana, '#b_save');
    assert.equal(await ana.evaluate(() => document.getElementById('pForm').checkValidity()), false);
    assert.equal(posts, 0);

    await ana.fill('#paragrafo2', `${hostileTitle}\ny & <b>z</b>`);
    await clickAt(ana, '#paragrafo3');
    await typeIntoEditable(ana, '#paragrafo3', ' typed');
    await ana.frameLocator('#cke_paragrafo4 iframe').locator('body').click();
    await ana.keyboard.type('Rich answer');
    await ana.fill('#edit1', hostileTitle);
    await ana.fill('#edit2', '9');
    await clickAt(ana, '#check1');
    await clickAt(ana, '#radiog1_2');
    await ana.selectOption('#dcombob1', 'Cat');
    await clickAt(ana, '#b_save');
    await ana.waitForFunction(() => document.getElementById('men').textContent === 'Saved');
    assert.equal(await ana.$eval('#men', (m) => getComputedStyle(m).color), 'rgb(0, 128, 0)');
    // A status region, so that a screen reader says it while it shows.
    assert.equal(await ana.locator('#men').ariaSnapshot(), '- status: Saved');
    assert.equal(await ana.getAttribute('#men', 'aria-live'), 'polite');

    await ana.reload();
    await ana.waitForFunction(() => document.getElementById('edit1').value !== '');
    await editorReady(ana);
    await ana.waitForFunction(() => CKEDITOR.instances.paragrafo4.getData().includes('Rich answer'));
    assert.equal(await ana.inputValue('#paragrafo2'), `${hostileTitle}\ny & <b>z</b>`);
    assert.match(await ana.locator('#paragrafo3').innerText(), /Edit me typed/);
    assert.equal(await ana.inputValue('#edit1'), hostileTitle);
    assert.equal(await ana.inputValue('#edit2'), '9');
    assert.ok(await ana.isChecked('#check1'));
    assert.ok(await ana.isChecked('#radiog1_2'));
    assert.equal(await ana.$eval('#dcombob1', (s) => s.options[s.selectedIndex].text), 'Cat');
    assertNoPageErrors(ana);

    // Two more answers, sent as the pupils' pages send them.
    const berto = await loggedIn(php, 'berto', 'b3rto');
    assert.deepEqual((await store(berto, answer({ edit1: 'Berto', edit2: '11' }))).json, { status: 'Ok' });
    const carla = await loggedIn(php, 'carla', 'c4rla');
    assert.deepEqual((await store(carla, answer({ edit1: 'Carla', edit2: '10' }))).json, { status: 'Ok' });

    // The teacher lands on the administration page and walks through the answers.
    const luis = await openSitePage(t, php.url(`${site}/php/introdatos.php`));
    await submitLogin(luis, 'luis', 'lu1s');
    await luis.waitForURL(/php\/introAdmin\.php$/);
    await luis.waitForFunction(() => document.getElementById('d_userName').textContent.includes('Ana Díaz'));
    await editorReady(luis);
    await luis.waitForFunction(() => CKEDITOR.instances.paragrafo4.getData().includes('Rich answer'));
    // What she typed reaches the teacher as text.
    assert.equal(await luis.inputValue('#edit1'), hostileTitle);
    assert.equal(await luis.inputValue('#paragrafo2'), `${hostileTitle}\ny & <b>z</b>`);
    await assertInert(luis, 'form');
    assert.ok(await luis.locator('#goLeftBut').isHidden());
    assert.deepEqual(await luis.locator('#buttonUp .submenu a').allInnerTexts(), ['Ana', 'berto', 'carla']);
    await screenshot(luis, 'introAdmin');
    await assertReadable(luis, ['#goRightBut', '#b_save', '#b_dele', '#b_fullscreen']);
    await luis.fill('#edit1', 'Ana Díaz');
    await clickAt(luis, '#b_save');
    await luis.waitForFunction(() => document.getElementById('men').textContent === 'Saved');
    assert.equal((await store(berto, { action: 'read', indexKey: 'Ana' })).json.edit1, 'Ana Díaz');
    await clickAt(luis, '#goRightBut');
    await luis.waitForFunction(() => document.getElementById('d_userName').textContent.includes('Berto Gil'));
    assert.equal(await luis.inputValue('#edit1'), 'Berto');
    // Deleting berto (position 1) reloads the list.
    await luis.hover('#b_dele');
    await clickAt(luis, '#okDelete');
    await luis.waitForFunction(() => document.getElementById('men').textContent === 'Answer deleted');
    await luis.waitForFunction(() => document.querySelectorAll('#buttonUp .submenu a').length === 2);
    assert.deepEqual(await luis.locator('#buttonUp .submenu a').allInnerTexts(), ['Ana', 'carla']);
    assertNoPageErrors(luis);

    // A visitor of the public index sees the design with its captions and no pupil's answer.
    const reader = await openSitePage(t, php.url(`${site}/index.php`));
    await reader.waitForLoadState('networkidle');
    const captions = await reader.evaluate(() => ['edit1', 'edit2', 'paragrafo2', 'dcombob1'].map((id) => {
        const element = document.getElementById(id);
        return [element.textContent, getComputedStyle(element, '::before').content];
    }));
    assert.deepEqual(captions, [['', '"Name"'], ['', '"Age"'], ['', '"Your story"'], ['', '"Choose a pet"']]);
    assert.doesNotMatch(await reader.locator('body').innerText(), /Ana|Carla|Cat\b/);
    assert.ok(await reader.locator('#goLeftBut').isHidden());
    assert.ok(await reader.locator('#goRightBut').isHidden());
    assert.equal(await reader.locator('#buttonUp .submenu a').count(), 0);
    await screenshot(reader, 'index-visitor');
    // Once logged in, a pupil pages through everybody's answers, ordered by the age input as
    // numbers: Ana (9) before carla (10).
    await clickAt(reader, '#b_edit');
    await reader.waitForURL(/php\/introdatos\.php$/);
    await submitLogin(reader, 'carla', 'c4rla');
    await reader.waitForSelector('#pForm');
    await reader.goto(php.url(`${site}/index.php`));
    await reader.waitForFunction(() => document.getElementById('edit1').textContent !== '');
    assert.equal(await reader.locator('#edit1').textContent(), 'Ana Díaz');
    assert.equal(await reader.locator('#edit2').textContent(), '9');
    assert.equal(await reader.locator('#dcombob1').textContent(), 'Cat');
    assert.equal(await reader.locator('#paragrafo2 br').count(), 1, 'a text area shows its line break');
    assert.equal(await reader.locator('#paragrafo2 b').count(), 0, 'and no markup');
    assert.ok((await reader.locator('#paragrafo2').textContent()).startsWith(hostileTitle));
    assert.ok(await reader.isChecked('#radiog1_2'));
    assert.ok(await reader.isDisabled('#radiog1_1'));
    assert.ok(await reader.isDisabled('#check1'));
    assert.deepEqual(await reader.locator('#buttonUp .submenu a').allInnerTexts(), ['9', '10']);
    assert.ok(await reader.locator('#goLeftBut').isHidden());
    await screenshot(reader, 'index');
    // A new form's default colours: every button of the bar reads on their background.
    await assertReadable(reader, ['#goRightBut', '#b_edit', '#b_fullscreen']);
    await clickAt(reader, '#goRightBut');
    await reader.waitForFunction(() => document.getElementById('edit1').textContent === 'Carla');
    assert.ok(await reader.locator('#goLeftBut').isVisible());
    assert.ok(await reader.locator('#goRightBut').isHidden());
    // The stylesheet placed the fields where the author put them.
    const place = await reader.$eval('#edit2', (e) => {
        const s = getComputedStyle(e);
        return [s.position, s.top, s.left, s.width];
    });
    assert.deepEqual(place, ['absolute', '560px', '360px', '300px']);
    await assertInert(reader, 'public index');
    assertNoPageErrors(reader);
    assert.deepEqual(php.problems().filter((line) => !/1sol\.png/.test(line)), []);
});

test('ordered by user name, the public index lists the pupils by login; deleting the first answer returns to it', { skip }, async (t) => {
    const { php } = await serveSites();
    const at = '/formulario/nomes';
    // Sent in the reverse order of the names, so the date order would differ.
    for (const [user, password, name] of [['carla', 'c4rla', 'Carla'], ['berto', 'b3rto', 'Berto'], ['Ana', 'an4pass', 'Ana']]) {
        const pupil = await loggedIn(php, user, password, at);
        assert.deepEqual((await store(pupil, answer({ edit1: name }), { at })).json, { status: 'Ok' });
    }
    const reader = await openSitePage(t, php.url(`${at}/php/introdatos.php`));
    await submitLogin(reader, 'berto', 'b3rto');
    await reader.waitForSelector('#pForm');
    await reader.goto(php.url(`${at}/index.php`));
    await reader.waitForFunction(() => document.querySelectorAll('#buttonUp .submenu a').length === 3);
    assert.deepEqual(await reader.locator('#buttonUp .submenu a').allInnerTexts(), ['Ana', 'berto', 'carla']);
    assert.equal(await reader.locator('#edit1').textContent(), 'Ana');

    // The teacher deletes the answer at position 0: the message shows and the public index opens.
    const luis = await openSitePage(t, php.url(`${at}/php/introdatos.php`));
    await submitLogin(luis, 'luis', 'lu1s');
    await luis.waitForURL(/php\/introAdmin\.php$/);
    await luis.waitForFunction(() => document.getElementById('edit1').value === 'Ana');
    await luis.hover('#b_dele');
    await clickAt(luis, '#okDelete');
    await luis.waitForURL(new RegExp(`${at}/index\\.php$`));
    await luis.waitForFunction(() => document.querySelectorAll('#buttonUp .submenu a').length === 2);
    assert.deepEqual(await luis.locator('#buttonUp .submenu a').allInnerTexts(), ['berto', 'carla']);
    assert.equal(await luis.locator('#edit1').textContent(), 'Berto');
    assertNoPageErrors(luis);
    assertNoPageErrors(reader);
    assert.deepEqual(php.problems().filter((line) => !/1sol\.png/.test(line)), []);
});
