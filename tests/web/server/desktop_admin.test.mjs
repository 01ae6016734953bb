// The class desktop's user administration in Chromium, as its users do it: the coordinator gives
// the second teacher a class, the first teacher adds a pupil and changes a pupil's password
// under the password rules, a pupil edits his own name, and each pupil then logs in to a
// pupil's bar.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openSitePage, submitLogin } from './common.mjs';
import { serveSites, skip, desk, rows, desktopOf as openDesktop, fillAccounts } from './desktop_site.mjs';

async function screenshot(page, name) {
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: `${process.env.PLEXON_SCREENSHOTS}/desktop-${name}.png` });
}

async function desktopOf(t, php, user, password) {
    const page = await openDesktop(t, php, user, password);
    await page.click('#iniBut');
    await page.waitForFunction(() => !$('.but, #bottomBar').is(':animated') && $('#buttonClose').is(':visible'));
    return page;
}

// Clicks what a pointer reaches at the element's centre, after checking it is the element.
async function press(page, selector) {
    const hit = await page.$eval(selector, (e) => {
        const r = e.getBoundingClientRect();
        const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return r.width > 0 && (at === e || e.contains(at));
    });
    if (!hit) await screenshot(page, 'missed');
    assert.ok(hit, `${selector} is reached at its place`);
    await page.click(selector);
}

const hints = (page) => page.$$eval('.jsPanel-hint .jsPanel-content', (hs) => hs.map((h) => h.textContent.trim()));

test('the coordinator gives a class, a teacher adds a pupil and sets a password, the pupils log in', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const teachers = () => rows(root, 'SELECT u.fullsusername, t.cur, t.gru FROM teachers t JOIN users u ON u.username = t.teacher ORDER BY t.rowid');

    // The coordinator: a new assignment row starts with the row above; he gives it to Marta, class 2B.
    const coord = await desktopOf(t, php, 'coord', 'c00rd');
    const before = teachers();
    await press(coord, '#buttonAdmin');
    await coord.waitForSelector('#t_teacher');
    await press(coord, '#set_groups');
    await press(coord, '#but_newgroup');
    const k = await coord.$eval('#t_group select', (s) => s.id.substring(4));
    const last = before[before.length - 1];
    assert.deepEqual([await coord.textContent(`#tc_${k}`), await coord.textContent(`#tg_${k}`)], [last[1], last[2]]);
    await coord.selectOption('#t_group select', { label: 'Marta Souto' });
    await coord.fill(`#tc_${k}`, '2B');
    await coord.fill(`#tg_${k}`, 'G1');
    await screenshot(coord, 'coordinator');
    // A row without a group is refused as a whole, and nothing is saved until it is gone.
    assert.ok(before.some((r) => r[2] === ''), JSON.stringify(before));
    await press(coord, '#b_ok1');
    await coord.waitForSelector('.jsPanel-hint');
    assert.deepEqual(await hints(coord), ['You must fill all the data.']);
    assert.deepEqual(teachers(), before);
    while (true) {
        const empty = await coord.$$eval('#t_group tr', (trs) => trs.findIndex((tr) => tr.children[2]
            && tr.children[2].tagName === 'TD' && tr.children[2].textContent.trim() === ''));
        if (empty < 0) break;
        await coord.locator('#t_group tr').nth(empty).locator('.delTeachJoin').click();
    }
    await press(coord, '#b_ok1');
    await coord.waitForFunction(() => !document.getElementById('t_group'));
    await coord.waitForFunction(() => document.querySelectorAll('.jsPanel-hint').length >= 2);
    assert.deepEqual(teachers(), [...before.filter((r) => r[2] !== ''), ['Marta Souto', '2B', 'G1']]);
    assert.deepEqual(coord.errors, []);

    // The first teacher adds a pupil to his class.
    const luis = await desktopOf(t, php, 'luis', 'lu1s');
    await press(luis, '#buttonUsu');
    await luis.waitForSelector('#d_own');
    await press(luis, '#set_new');
    // A password the rules refuse is refused for a new pupil too, before anything is sent.
    for (const [id, value] of [['fusu3', 'dani'], ['fname3', 'Dani <Rei>'], ['fpass3', 'd4ni'], ['fcur3', '1A'], ['fgru3', 'G1']])
        await luis.fill(`#${id}`, value);
    await press(luis, '#b_ok1');
    assert.equal(await luis.inputValue('#fpass3'), 'd4ni', 'the form keeps what he typed');
    assert.ok(!rows(root, 'SELECT username FROM users').some((r) => r[0] === 'dani'));
    await luis.fill('#fpass3', 'D4nirei1');
    await press(luis, '#b_ok1');
    await luis.waitForFunction(() => [...document.querySelectorAll('#d_stu td')].some((c) => c.textContent === 'dani'));
    assert.ok((await hints(luis)).some((h) => h.includes('dani')));
    assert.equal(await luis.inputValue('#fusu3'), '', 'the form is emptied for the next pupil');
    // A login he already has is refused before anything is sent.
    for (const [id, value] of [['fusu3', 'dani'], ['fname3', 'Otro'], ['fpass3', 'x'], ['fcur3', '1A'], ['fgru3', 'G1']])
        await luis.fill(`#${id}`, value);
    await press(luis, '#b_ok1');
    assert.ok(!rows(root, 'SELECT fullsusername FROM users').some((r) => r[0] === 'Otro'));

    // He changes Ana's password: the rules are shown as he types and a weak one is refused.
    await press(luis, '#set_gru');
    await luis.click('#d_stu tr:has(td:text-is("Ana"))');
    await luis.waitForSelector('#fpass2');
    await luis.locator('#fpass2').pressSequentially('abc');
    const rule = (id) => luis.getAttribute(`#fpass_info #${id}`, 'class');
    assert.deepEqual([await rule('length'), await rule('letter'), await rule('capital'), await rule('number')],
                     ['invalid', 'valid', 'invalid', 'invalid']);
    assert.ok(await luis.isVisible('#fpass_info'));
    await press(luis, '#b_ok2');
    assert.ok(await luis.isVisible('#fpass2'), 'a weak password keeps the window open');
    await luis.fill('#fpass2', '');
    await luis.locator('#fpass2').pressSequentially('Nova2026');
    assert.deepEqual([await rule('length'), await rule('letter'), await rule('capital'), await rule('number')],
                     ['valid', 'valid', 'valid', 'valid']);
    await press(luis, '#b_ok2');
    await luis.waitForFunction(() => !document.getElementById('fpass2'));
    await luis.waitForFunction(() => document.querySelectorAll('.jsPanel-hint').length >= 2);
    await screenshot(luis, 'teacher');
    assert.deepEqual(luis.errors, []);

    // A pupil edits his own name; each pupil, one with the new password, reaches a pupil's bar.
    const carla = await desktopOf(t, php, 'carla', 'c4rla');
    await press(carla, '#buttonUsu');
    await carla.waitForSelector('#fname');
    assert.equal(await carla.$('#set_gru'), null, 'a pupil has his own data only');
    await carla.fill('#fname', '');
    await press(carla, '#b_ok1');
    assert.ok((await hints(carla)).length >= 1 && await carla.isVisible('#fname'), 'an empty name is refused');
    await carla.fill('#fname', 'Carla V. "C"');
    await press(carla, '#b_ok1');
    await carla.waitForFunction(() => document.getElementById('usuIdName').textContent.startsWith('Carla V. "C"'));
    // Her own password takes her current one, which the server checks.
    const ownPassword = async (current) => {
        await press(carla, '#buttonUsu');
        await carla.waitForSelector('#fpassold');
        await carla.locator('#fpass').pressSequentially('Carla2026');
        if (current) await carla.fill('#fpassold', current);
        await press(carla, '#b_ok1');
    };
    await ownPassword('');
    assert.ok(await carla.isVisible('#fpassold'), 'without the current password the window stays open');
    await screenshot(carla, 'own-password');
    await press(carla, '#b_close1');
    const [wrong] = await Promise.all([carla.waitForResponse((r) => /action=editField/.test(r.request().postData() || '')), ownPassword('c4rl4')]);
    assert.deepEqual(await wrong.json(), { ok: false, error: 'current' });
    const wrongText = await carla.evaluate(() => plxSet.wrongPassword);
    await carla.waitForFunction((text) => [...document.querySelectorAll('.jsPanel-hint')].some((h) => h.textContent.includes(text)), wrongText);
    const [right] = await Promise.all([carla.waitForResponse((r) => /action=editField/.test(r.request().postData() || '')), ownPassword('c4rla')]);
    assert.deepEqual(await right.json(), { ok: true });
    assert.equal((await carla.evaluate(() => $.post('php/plexonXML.php', { action: 'islegal' }))).il, true, 'her own session goes on');
    await screenshot(carla, 'pupil');
    for (const [user, password] of [['Ana', 'Nova2026'], ['dani', 'D4nirei1'], ['carla', 'Carla2026'], ['berto', 'b3rto']]) {
        const pupil = await desktopOf(t, php, user, password);
        const kept = await pupil.evaluate(() => ['buttonAdmin', 'buttonCFG', 'buttonLnk', 'buttonUsu', 'buttonClose']
            .filter((id) => document.getElementById(id)));
        assert.deepEqual(kept, ['buttonUsu', 'buttonClose'], user);
        assert.deepEqual(pupil.errors, [], user);
    }
    const old = await openSitePage(t, php.url(`${desk}/index.php`));
    await submitLogin(old, 'Ana', 'an4pass');
    await old.waitForSelector('#warning_m');
    assert.deepEqual(rows(root, 'SELECT fullsusername, cur, gru FROM users').filter((r) => /^(Dani|Carla)/.test(r[0])),
                     [['Carla V. "C"', '1A', ''], ['Dani <Rei>', '1A', 'G1']]);
});

test('a teacher adding a pupil to a desktop that holds its most is told so, and nothing is added', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const luis = await desktopOf(t, php, 'luis', 'lu1s');
    fillAccounts(root, 'alu', 199);
    const before = rows(root, 'SELECT username FROM users ORDER BY username');
    await press(luis, '#buttonUsu');
    await luis.waitForSelector('#d_own');
    await press(luis, '#set_new');
    for (const [id, value] of [['fusu3', 'dani'], ['fname3', 'Dani Rei'], ['fpass3', 'D4nirei1'], ['fcur3', '1A'], ['fgru3', 'G1']])
        await luis.fill(`#${id}`, value);
    await press(luis, '#b_ok1');
    await luis.waitForFunction(() => [...document.querySelectorAll('.jsPanel-hint .jsPanel-content')]
        .some((h) => h.textContent.includes('already holds as many users as it can')));
    assert.ok(!(await hints(luis)).some((h) => h.includes('dani')));
    assert.deepEqual(rows(root, 'SELECT username FROM users ORDER BY username'), before);
    assert.deepEqual(luis.errors, []);
    assert.deepEqual(php.problems(), []);
});
