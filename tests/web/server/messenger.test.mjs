// The messenger: two logged-in pupils talk in the group and in private while the page polls,
// markup stays inert, a teacher opens it from its settings, published as the editor starts it the
// messenger speaks and its coordinator opens it, and neither another site's form nor another site's
// session reaches it (the rights and the bounds: messenger_rights.test.mjs; the shared helpers:
// messenger_site.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, focusedAccessible, tabTo } from '../harness.mjs';
import { iconButtonProblems } from '../icon_buttons.mjs';
import { Client, assertInert, backgroundPicture, hostileTitle, isLoginForm, languageText, languageTexts, oddPictureName, openSitePage,
         pageToken, submitLogin, clickAtItsPlace } from './common.mjs';
import { serveSites, skip, page, server, ask, json, loggedIn, openMessenger, messengerPage, send,
         picture, postsFile, startPage } from './messenger_site.mjs';
import fs from 'node:fs';
import path from 'node:path';
import { installDir } from '../config.mjs';

test('two pupils talk in the group and in private; markup stays text', { skip }, async (t) => {
    const { php } = await serveSites();
    // Closed at first: the notice, its texts as text, and no settings for a pupil.
    const early = await messengerPage(t, php, 'berto', 'b3rto');
    await early.waitForSelector('#notconect_m h1');
    assert.equal(await early.textContent('#notconect_m h1'), 'Pechado');
    assert.equal(await early.textContent('#notconect_m p'), '<b>O mestre</b> abrirao');
    assert.equal(await early.locator('#divcfg').count(), 0);

    await openMessenger(php);
    const ana = await messengerPage(t, php, 'Ana', 'an4pass');
    const carla = await messengerPage(t, php, 'carla', 'c4rla');
    await ana.waitForSelector('#contact_carla');
    await carla.waitForSelector('#contact_Ana');
    const typed = `${hostileTitle} ola & adeus https://example.org/x y`;
    await send(ana, typed);
    await ana.waitForSelector('.messages li.sent');
    await carla.clock.runFor(3000);
    const bubble = '.messages li.replies p';
    await carla.waitForFunction((s) => document.querySelector(s)?.textContent.includes('adeus'),
                                bubble, { timeout: 10000 });
    assert.equal(await carla.locator(`${bubble} .cusu_name`).textContent(), 'Ana');
    assert.equal(await carla.locator(`${bubble} img`).count(), 0);
    assert.equal(await carla.locator(`${bubble} a`).getAttribute('href'), 'https://example.org/x');
    assert.ok((await carla.locator(bubble).innerText()).includes(`${hostileTitle} ola & adeus`));
    // A pupil sees the delete mark on her own posts only.
    await ana.waitForSelector('.messages li.sent .b_del');
    assert.equal(await carla.locator('.messages .b_del').count(), 0);

    await ana.click('#contact_carla');
    await send(ana, 'só para ti');
    await ana.waitForFunction(() => document.querySelector('.messages')?.textContent.includes('só para ti'));
    await carla.clock.runFor(3000);
    await carla.waitForSelector('#contact_Ana .times', { timeout: 10000 });
    await carla.click('#contact_Ana');
    await carla.waitForFunction(() => document.querySelector('.messages')?.textContent.includes('só para ti'));
    const berto = await loggedIn(php, 'berto', 'b3rto');
    const seen = await json(berto, { action: 'getPosts', to: 'Ana', from: 'carla' });
    assert.deepEqual(seen.listtext, []);
    await assertInert(carla, 'messenger');
    // The page's own filter keeps only what the page writes, whatever a back end answers.
    const filtered = await carla.evaluate(() => {
        const holder = document.createElement('div');
        holder.append(...filterPost('<img src="x" onerror="window.__y=1"><a href="javascript:x()">a</a>' +
            '<a href="https://e.org/">b</a><svg onload="x()"><path d="M0 0"></path></svg><script>x()</script>' +
            '<img class="imamessa" src="plexonWorkFiles/media/ana_20240315101010.jpg">' +
            '<img class="imamessa" src="php/plexonMessenger.php?file=ana_0123456789abcdef0123456789abcdef.jpg">'));
        return holder.innerHTML;
    });
    assert.equal(filtered, '<a>a</a><a href="https://e.org/" rel="noopener noreferrer">b</a>' +
        '<svg><path d="M0 0"></path></svg><img class="imamessa" ' +
        'src="php/plexonMessenger.php?file=ana_0123456789abcdef0123456789abcdef.jpg">');
    assertNoPageErrors(ana);
    assertNoPageErrors(carla);
    assert.deepEqual(php.problems(), []);
});

test('with the keyboard alone: every glyph control is a named button that Tab reaches and a key presses', { skip }, async (t) => {
    const { php } = await serveSites();
    await openMessenger(php);
    const open = async () => {
        const tab = await messengerPage(t, php, 'Ana', 'an4pass');
        await tab.waitForSelector('#contact_carla');
        await tab.waitForSelector('#closeSesion');
        return tab;
    };
    const first = await open();
    for (const text of ['queda', 'para borrar']) {
        await send(first, text);
        await first.waitForFunction((x) => document.querySelector('.messages')?.textContent.includes(x), text);
    }
    // Those drawn with the arrow font, found by their look (the check stops their clicks).
    const { count, problems } = await iconButtonProblems(first, open);
    assert.ok(count >= 4, `${count} buttons`);
    assert.deepEqual(problems, []);

    const ana = await open();
    await ana.waitForSelector('.messages li.sent .b_del');

    // As the accessibility tree announces each once Tab has reached it.
    const named = [['#back', 'Hide the contacts'], ['#profile-img', 'Avatar'], ['.messages .b_del', 'Delete'],
                   ['#closeSesion', 'Log out'], ['#divfulls', 'Full screen'], ['.message-input .submit', 'Send'],
                   ['#contact_carla .wrap', 'Carla Vidal carla']];
    for (const [selector, name] of named) {
        await ana.evaluate(() => document.activeElement?.blur());
        assert.ok(await tabTo(ana, selector, 60), `Tab reaches ${selector}`);
        assert.deepEqual(await focusedAccessible(ana), { role: 'button', name }, selector);
    }

    // A key does what a click does: Enter hides the contacts and Space shows them again, each
    // renaming the button; Enter on a contact opens the conversation; Space deletes a post.
    const contacts = () => ana.evaluate(() => [$('#sidepanel').is(':visible'), $('#back').attr('aria-label')]);
    await ana.focus('#back');
    await ana.keyboard.press('Enter');
    await ana.clock.runFor(1000);
    assert.deepEqual(await contacts(), [false, 'Show the contacts']);
    await ana.keyboard.press(' ');
    await ana.clock.runFor(1000);
    assert.deepEqual(await contacts(), [true, 'Hide the contacts']);
    // The page polls every 3 seconds; a poll that brings the same posts, and one that brings a
    // new post, leave the focus on the delete mark the pupil has reached.
    const mark = await ana.getAttribute('.messages li:has-text("para borrar") .b_del', 'id');
    await ana.focus(`#${mark}`);
    const polled = async () => {
        await ana.clock.runFor(3000);
        await ana.waitForFunction(() => jQuery.active === 0);
    };
    await polled();
    assert.equal(await ana.evaluate(() => document.activeElement.id), mark, 'after a poll of the same posts');
    await send(first, 'nova');
    await first.waitForFunction(() => document.querySelector('.messages').textContent.includes('nova'));
    await polled();
    assert.ok(await ana.locator('.messages li:has-text("nova")').count());
    assert.equal(await ana.evaluate(() => document.activeElement.id), mark, 'after a poll of a new post');
    await ana.keyboard.press(' ');
    await ana.waitForFunction(() => !document.querySelector('.messages').textContent.includes('para borrar'));
    assert.ok(await ana.locator('.messages li:has-text("queda")').count());
    await ana.focus('#contact_carla .wrap');
    await ana.keyboard.press('Enter');
    await ana.waitForFunction(() => document.getElementById('p_touser').textContent === 'Carla Vidal');
    assert.equal(await ana.inputValue('.message-input input[type=text]'), '', 'no message was sent');
    assertNoPageErrors(first);
    assertNoPageErrors(ana);
    assert.deepEqual(php.problems(), []);
});

test('a photo sent in private shows to its addressee; a sender whose room is full is told so',
     { skip }, async (t) => {
    const { root, php } = await serveSites();
    await openMessenger(php);
    const ana = await messengerPage(t, php, 'Ana', 'an4pass');
    const carla = await messengerPage(t, php, 'carla', 'c4rla');
    // The attach button is drawn by the page's own button font, and says what it does.
    assert.deepEqual(await ana.evaluate(async () => {
        const button = document.getElementById('attach');
        await document.fonts.load('16px Plexon_arrows', button.textContent);
        return [getComputedStyle(button).fontFamily.replace(/"/g, ''), document.fonts.check('16px Plexon_arrows', button.textContent),
                button.title, button.getAttribute('aria-label')];
    }), ['Plexon_arrows', true, 'Attach a file', 'Attach a file']);
    const attach = async (comment) => {
        await clickAtItsPlace(ana, '#attach');
        await ana.waitForSelector('#m_attach', { state: 'visible' });
        await ana.setInputFiles('#fileattach', await picture(60, 40));
        await ana.fill('#textattach', comment);
        await ana.click('#b_fileok');
    };
    const shown = (tab) => tab.waitForFunction(() => [...document.querySelectorAll('.messages img.imamessa')]
        .some((img) => img.complete && img.naturalWidth === 60), null, { timeout: 10000 });
    await ana.click('#contact_carla');
    await attach('para Carla');
    await shown(ana);
    await carla.click('#contact_Ana');
    await carla.clock.runFor(3000);
    await shown(carla);
    assert.ok((await carla.locator('.messages li.replies').innerText()).includes('para Carla'));

    // The room of Ana's attachments, filled: the dialog says so in the page's language.
    const site = path.join(root, 'messenger', 'mensaxes');
    const data = fs.readdirSync(path.join(site, 'plexonWorkFiles')).find((n) => /_[0-9a-f]{32}$/.test(n));
    const room = Number(fs.readFileSync(path.join(site, 'php', 'plexonMessenger.php'), 'utf8')
        .match(/define\('PLX_ATTACHMENT_BYTES', (\d+)\)/)[1]);
    fs.writeFileSync(path.join(site, 'plexonWorkFiles', data, 'media', `Ana_${'0'.repeat(32)}.pdf`),
                     Buffer.alloc(room));
    await attach('outra');
    await ana.waitForSelector('#fattach .alert');
    const told = await ana.textContent('#fattach .alert');
    const key = fs.readFileSync(path.join(installDir, 'BaseConfig', 'parametro.idi'), 'utf8').split('\n')
        .indexOf('MessAnexosCheos');
    const texts = fs.readdirSync(path.join(installDir, 'BaseConfig')).filter((f) => f.endsWith('.idi'))
        .map((f) => fs.readFileSync(path.join(installDir, 'BaseConfig', f), 'utf8').split('\n')[key]);
    assert.ok(key > 0 && texts.includes(told), told);
    assert.equal(await ana.locator('.messages img.imamessa').count(), 1);
    assertNoPageErrors(ana);
    assertNoPageErrors(carla);
    assert.deepEqual(php.problems(), []);
});

test("a post larger than its sender's share of the messenger is refused as such: the page says why " +
     'and keeps what she typed', { skip }, async (t) => {
    const { root, php } = await serveSites();
    // A posts file of 40,000 bytes: each of the site's six users has about 6,600 of them.
    const script = path.join(root, 'messenger', 'mensaxes', 'php', 'plexonMessenger.php');
    fs.writeFileSync(script, fs.readFileSync(script, 'utf8')
        .replace("define('PLX_POSTS_FILE_BYTES', 2000000);", "define('PLX_POSTS_FILE_BYTES', 40000);"));
    await openMessenger(php);
    const client = await loggedIn(php, 'Ana', 'an4pass');
    const large = `${'&'.repeat(1500)} fin`;
    const refused = await ask(client, { action: 'savePost', text: large.replace(/&/g, '&amp;'), type: 'G', to: 'G' });
    assert.deepEqual([refused.status, JSON.parse(refused.text)], [403, { id: 'Y', error: 'share' }]);

    const ana = await messengerPage(t, php, 'Ana', 'an4pass');
    await ana.waitForSelector('#contact_carla');
    await send(ana, large);
    await ana.waitForSelector('.message-input .plx-limit');
    const told = await ana.textContent('.message-input .plx-limit');
    assert.ok(languageTexts('MessMaisQuePartilla').includes(told), told);
    assert.equal(await ana.inputValue('.message-input input[type=text]'), large);
    assert.ok(!fs.existsSync(postsFile(root)) || !fs.readFileSync(postsFile(root), 'utf8').includes(' fin'));
    // A shorter one is sent, and the notice goes.
    await send(ana, 'máis curta');
    await ana.waitForFunction(() => document.querySelector('.messages').textContent.includes('máis curta'));
    assert.equal(await ana.locator('.message-input .plx-limit').count(), 0);
    assertNoPageErrors(ana);
    assert.deepEqual(php.problems(), []);
});

test('a teacher opens the messenger from its settings form', { skip }, async (t) => {
    const { php } = await serveSites();
    const luis = await messengerPage(t, php, 'luis', 'lu1s');
    await luis.click('#divcfg');
    await luis.fill('#txt1', 'Volvemos ás 10');
    await luis.click('label[for=is_open]');
    assert.ok(await luis.isChecked('#is_open'));
    await Promise.all([luis.waitForURL(/index\.php$/), luis.click('#bsave')]);
    await luis.waitForSelector('#contact_Ana');
    await luis.waitForSelector('#divcfgchat');
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const state = await json(ana, { action: 'isOpen' });
    assert.deepEqual([state.is_o, state.txt1], ['Y', 'Volvemos ás 10']);
    assertNoPageErrors(luis);
    assert.deepEqual(php.problems(), []);
});

test('published as the editor starts, the messenger speaks, and its coordinator opens it for the class',
     { skip }, async (t) => {
    const { php } = await serveSites();
    // The pupils' closed notice: the start texts, and no settings.
    const berto = await messengerPage(t, php, 'berto', 'b3rto', startPage);
    await berto.waitForSelector('#notconect_m h1');
    assert.deepEqual(await berto.locator('#notconect_m').evaluate((box) =>
        [...box.querySelectorAll('h1, h2, p')].map((e) => e.textContent)),
                     ['MessEstaPechado', 'MessAvisoAbrira', 'MessVolveDespois'].map((key) => languageText(key)));
    assert.equal(await berto.locator('#divcfg').count(), 0);

    // A pupil the page offers no settings cannot store them, and told so when she tries.
    const pupil = await loggedIn(php, 'berto', 'b3rto', startPage);
    const opening = { action: 'saveCFG', is_o: 'Y', txt1: 'x', txt2: '', txt3: '', delmes: 'N', bdeldate: '' };
    assert.deepEqual(await json(pupil, opening, startPage), { profundidade: -1 });
    await berto.evaluate(() => { userType = 'admin'; showClosedNotice(); });
    await berto.click('#divcfg');
    await berto.click('label[for=is_open]');
    await berto.click('#bsave');
    await berto.waitForSelector('#formcfg .plx-limit');
    assert.equal(await berto.textContent('#formcfg .plx-limit'), languageText('MessConfNegada'));
    assert.equal((await json(pupil, { action: 'isOpen' }, startPage)).is_o, 'N');

    // The coordinator's form: every control captioned in the interface language.
    const coord = await messengerPage(t, php, 'coord', 'c00rd', startPage);
    await coord.click('#divcfg');
    // What is read and seen, less the legend's icon.
    const caption = (selector) => coord.locator(selector).evaluate((e) => {
        const copy = e.cloneNode(true);
        copy.querySelectorAll('[aria-hidden]').forEach((icon) => icon.remove());
        return copy.textContent.trim();
    });
    const captions = [['#formcfg legend', 'Configurar'], ['label[for=is_open]', 'MessEstaPechado'],
                      ['label[for=txt1]', 'MessAvisoTit'], ['label[for=txt2]', 'MessAvisoSubtit'],
                      ['label[for=txt3]', 'MessAvisoTexto'], ['label[for=bdeldate]', 'MessBorrarAnteriores'],
                      ['#bcancel', 'PalabraCancelar'], ['#bsave', 'Gardar']];
    for (const [selector, key] of captions)
        assert.equal(await caption(selector), languageText(key), selector);
    assert.equal(await coord.inputValue('#txt1'), languageText('MessEstaPechado'));
    await coord.click('label[for=is_open]');
    assert.equal(await caption('label[for=is_open]'), languageText('MessEstaAberto'));
    await Promise.all([coord.waitForURL(/index\.php$/), coord.click('#bsave')]);
    await coord.waitForSelector('#contact_Ana');
    await coord.waitForSelector('#divcfgchat');

    // Open for the class: a pupil's page shows her contacts.
    const ana = await messengerPage(t, php, 'Ana', 'an4pass', startPage);
    await ana.waitForSelector('#contact_berto');
    assertNoPageErrors(coord);
    assertNoPageErrors(ana);
    assert.deepEqual(php.problems(), []);
});

test("a link or another site's form changes nothing; the page's own token does", { skip },
     async () => {
    const { php } = await serveSites();
    const luis = await openMessenger(php);
    const token = pageToken((await luis.request(`${page}/index.php`)).text);
    const closing = { action: 'saveCFG', is_o: 'N', txt1: 'x', txt2: '', txt3: '', delmes: 'N',
                      bdeldate: '' };
    await luis.request(`${server}?${new URLSearchParams(closing)}`);
    await luis.request(server + '?action=saveCFG', { form: { is_o: 'N' }, headers: { Origin: php.origin } });
    for (const headers of [{}, { Referer: 'http://localhost:9/' }, { 'X-Plexon-Token': 'x' }]) {
        const answer = await luis.request(server, { form: closing, headers });
        assert.equal(answer.status, 403, JSON.stringify(headers));
    }
    assert.equal((await json(luis, { action: 'isOpen' })).is_o, 'Y');
    const own = await luis.request(server, { form: closing, headers: { 'X-Plexon-Token': token } });
    assert.deepEqual(JSON.parse(own.text), { profundidade: 1 });
    assert.equal((await json(luis, { action: 'isOpen' })).is_o, 'N');
    assert.deepEqual(php.problems(), []);
});

test('a session of another users site is refused, and conversations cannot be fetched',
     { skip }, async () => {
    const { php } = await serveSites();
    await openMessenger(php);
    // Ana is a teacher in class B; that login means nothing in class A's messenger.
    const ana = await loggedIn(php, 'Ana', 'outra1', '/messenger/mensaxesB');
    const own = await ana.request('/messenger/mensaxesB/php/plexonMessenger.php',
                                  { form: { action: 'isOpen' } });
    assert.equal(JSON.parse(own.text).userType, 'profe');
    assert.ok(isLoginForm((await ask(ana, { action: 'isOpen' })).text));
    assert.ok(isLoginForm((await ask(ana, { action: 'saveCFG', is_o: 'N' })).text));

    const visitor = new Client(php.origin);
    assert.ok(isLoginForm((await visitor.request(`${page}/index.php`)).text));
    for (const guess of ['plexonWorkFiles/mensaxes/mensaxes.xml', 'plexonWorkFiles/mensaxes/messengercfg.xml',
                         'plexonWorkFiles/mensaxes.xml']) {
        const { status } = await visitor.request(`${page}/${guess}`);
        assert.ok([403, 404].includes(status), `${guess}: ${status}`);
    }
    // The data folders list nothing: their empty page, or Apache's refusal (no script runs there).
    for (const folder of ['plexonWorkFiles/', 'plexonWorkFiles/avatars/']) {
        const listing = await visitor.request(`${page}/${folder}`);
        assert.equal(listing.status === 403 ? '' : listing.text.trim(), '', folder);
    }
    assert.deepEqual(php.problems(), []);
});

test('the messages show their background picture whatever its name', { skip }, async (t) => {
    const { php } = await serveSites();
    await openMessenger(php);
    const ana = await openSitePage(t, php.url(`${page}/index.php`));
    await submitLogin(ana, 'Ana', 'an4pass');
    await ana.waitForSelector('.messages', { state: 'visible' });
    assert.deepEqual(await backgroundPicture(ana, '.messages'),
                     { name: oddPictureName(), status: 200, size: [50, 40] });
    assert.deepEqual(php.problems(), []);
});
