// The comments page: two logged-in pupils write and answer at once, markup stays inert, rights
// come from the session of this page's users site, and the data file cannot be fetched.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { assertNoPageErrors } from '../harness.mjs';
import { Client, isLoginForm, serveSites as serveTypeSites, skipUnless, openSitePage,
         submitLogin } from './common.mjs';

// A fresh copy of the published sites (the pages write their data) served by PHP's server.
const serveSites = () => serveTypeSites('comentarios', { at: 'comentarios' });

const skip = skipUnless(
    'comentarios', 'debate/index.php',
    'the comments pages have not been published (server_comentarios_pages_test)');

const page = '/comentarios/debate';

async function openPage(t, php) {
    const tab = await openSitePage(t, php.url(`${page}/index.php`));
    await tab.waitForSelector('#parent_1');
    return tab;
}

// Logs in through the page's login frame, as a user would.
async function logIn(tab, user, password) {
    await tab.click('#bedit');
    await submitLogin(tab.frameLocator('#if_login'), user, password);
    await tab.waitForSelector('#plusNew');
}

async function write(tab, opener, text) {
    await tab.click(opener);
    await tab.click('#modal-content .note-editable');
    await tab.keyboard.type(text);
    await tab.click('#oKB');
    await tab.waitForFunction(() => !document.querySelector('#modal-content.active'));
}

function entries(client) {
    return client.request(`${page}/php/plexonAjax.php`, { form: { action: 'all' } })
        .then((answer) => JSON.parse(answer.text));
}

test('two pupils write and answer at once; a typed script tag stays text', { skip }, async (t) => {
    const { php } = await serveSites();
    const ana = await openPage(t, php);
    const carla = await openPage(t, php);
    // A visitor sees the threads collapsed and no buttons.
    assert.equal(await ana.locator('#commentArea .delpost, #commentArea .replyLink').count(), 0);
    await logIn(ana, 'Ana', 'an4pass');
    await logIn(carla, 'carla', 'c4rla');
    assert.equal(await ana.textContent('#n_user'), 'Ana Díaz');
    const typed = '<script>window.__x=1</script><img src=x onerror=window.__x=2>Ola';
    await write(ana, '#plusNew', typed);
    await ana.waitForSelector('#parent_5');
    await carla.click('#brecarga');
    await carla.waitForSelector('#parent_5');
    assert.match(await carla.locator('#parent_5 span.name').innerText(), /^Ana - \d\d:\d\d [AP]M$/);
    assert.equal(await carla.locator('#parent_5 .commentText p').first().innerText(), typed);
    assert.equal(await carla.locator('#parent_5 script, #parent_5 .commentText img').count(), 0);
    // Only the author, a teacher or the admin may change an entry; anyone logged in may answer.
    assert.equal(await carla.locator('#delpost_5_0, #editpost_5_0').count(), 0);
    assert.equal(await ana.locator('#delpost_5_0, #editpost_5_0').count(), 2);
    await write(carla, '#pluspost_5', 'Resposta de Carla');
    await carla.waitForSelector('#parent_5 #son_6');
    await write(ana, '#editpost_5_0', ' editado');
    await ana.click('#brecarga');
    await ana.waitForSelector('#parent_5 #son_6');
    assert.match(await ana.locator('#parent_5 .commentText').first().innerText(), /editado/);
    assert.equal(await ana.evaluate(() => window.__x ?? window.__seed), undefined);
    // A visitor sees the thread closed ("D"); a click opens it ("B").
    const visitor = await openPage(t, php);
    await visitor.waitForSelector('#parent_5');
    assert.equal(await visitor.textContent('#pull_5'), 'D');
    assert.ok(await visitor.locator('#son_6').isHidden());
    await visitor.click('#parent_5 .comment.parent');
    await visitor.waitForSelector('#son_6', { state: 'visible' });
    assert.equal(await visitor.textContent('#pull_5'), 'B');
    assertNoPageErrors(visitor);
    assert.equal(await carla.evaluate(() => window.__x), undefined);
    assertNoPageErrors(ana);
    assertNoPageErrors(carla);
    assert.deepEqual(php.problems(), []);
});

test('stored markup is filtered, and only the rightful users change entries', { skip }, async () => {
    const { php } = await serveSites();
    const origin = { Origin: php.origin };
    const ana = new Client(php.origin);
    const berto = new Client(php.origin);
    const luis = new Client(php.origin);
    await ana.login(`${page}/php/plexonLogin.php`, 'Ana', 'an4pass');
    await berto.login(`${page}/php/plexonLogin.php`, 'berto', 'b3rto');
    await luis.login(`${page}/php/plexonLogin.php`, 'luis', 'lu1s');
    const post = (client, form) =>
        client.request(`${page}/php/plexonAjax.php`, { form, headers: origin });
    const payload = '<p onclick="x()">Ola <b>ben</b><svg onload="x()"></svg>' +
        '<a href="javascript:x()">a</a><a href="https://example.org/">b</a>' +
        '<iframe srcdoc="<script>x()</script>"></iframe><img src="data:image/png;base64,iVBOR" alt="p">' +
        '<table><tr><td style="color:red;background:url(x)">c</td></tr></table>]]></p>';
    const id = (await post(ana, { action: 'saveComment', parent: '0', comment: payload })).text;
    assert.equal(id, '5');
    const stored = (await entries(ana)).find((e) => e.id === '5');
    assert.equal(stored.usr, 'Ana');
    assert.equal(stored.comment, '<p>Ola <b>ben</b><a>a</a><a href="https://example.org/" ' +
        'rel="noopener noreferrer">b</a><img src="data:image/png;base64,iVBOR" alt="p"></p>' +
        '<table><tr><td style="color: red">c</td></tr></table>]]&gt;');
    assert.equal((await post(ana, { action: 'saveComment', parent: '1x', comment: 'a' })).text, '0');
    assert.equal((await post(ana, { action: 'saveComment', parent: '77', comment: 'a' })).text, '0');
    const answer = (await post(berto, { action: 'saveComment', parent: '5', comment: 'r' })).text;
    const deeper = (await post(berto, { action: 'saveComment', parent: answer, comment: 'rr' })).text;
    assert.deepEqual([answer, deeper], ['6', '7']);

    // A pupil cannot change or delete another's entry, whatever the request says.
    await post(berto, { action: 'editComment', id: '5', comment: 'x', user: 'Ana' });
    await post(berto, { action: 'deleComment', id: '5', user: 'Ana' });
    assert.equal((await entries(ana)).find((e) => e.id === '5').comment, stored.comment);
    // Nor from a page of another site.
    const forged = await post(ana, { action: 'deleComment', id: '5' });
    assert.equal(forged.status, 200);
    const crossSite = await ana.request(`${page}/php/plexonAjax.php`,
        { form: { action: 'deleComment', id: '5' }, headers: { Origin: 'http://localhost:9' } });
    assert.equal(crossSite.status, 403);
    // The author deleted it above, with its whole thread; a teacher edits and deletes any entry.
    assert.deepEqual((await entries(ana)).map((e) => e.id), ['1', '2', '4']);
    await post(luis, { action: 'editComment', id: '1', comment: '<i>revisado</i>' });
    const edited = (await entries(luis)).find((e) => e.id === '1');
    assert.deepEqual([edited.usr, edited.comment], ['luis', '<i>revisado</i>']);
    assert.deepEqual(php.problems(), []);
});

test("a link or another site's form changes nothing; the page's own token does", { skip },
     async () => {
    const { php } = await serveSites();
    const luis = new Client(php.origin);
    await luis.login(`${page}/php/plexonLogin.php`, 'luis', 'lu1s');
    const { tok } = JSON.parse((await luis.request(`${page}/php/plexonAjaxLogin.php?action=login`)).text);
    const endpoint = `${page}/php/plexonAjax.php`;
    for (const action of ['deleComment', 'saveAvatar', 'logout'])
        await luis.request(`${endpoint}?action=${action}&id=1&user=luis`);
    for (const headers of [{}, { Referer: 'http://localhost:9/' }, { 'X-Plexon-Token': tok + 'x' }]) {
        const answer = await luis.request(endpoint, { form: { action: 'deleComment', id: '1' }, headers });
        assert.equal(answer.status, 403, JSON.stringify(headers));
    }
    assert.deepEqual((await entries(luis)).map((e) => e.id), ['1', '2', '4']);
    await luis.request(endpoint, { form: { action: 'deleComment', id: '1' },
                                   headers: { 'X-Plexon-Token': tok } });
    assert.deepEqual((await entries(luis)).map((e) => e.id), ['2', '4']);
    // Logging out of the users site is a POST from this server too, never a link.
    await luis.request(`${page}/php/plexonLogin.php?logout=1`);
    assert.equal(JSON.parse((await luis.request(`${page}/php/plexonAjaxLogin.php?action=login`)).text).usu, 'luis');
    assert.deepEqual(php.problems(), []);
});

// The data file of the comments page `debate` in a served copy.
function dataFile(root) {
    const work = path.join(root, 'comentarios', 'debate', 'plexonWorkFiles');
    return path.join(work, fs.readdirSync(work).find((name) => /^debate_[0-9a-f]{32}$/.test(name)),
                     'debate.xml');
}

const entryXml = (id, comment) =>
    `<entrada><id>${id}</id><father>0</father><usr>berto</usr><comment><![CDATA[${comment}]]>` +
    '</comment><dt>1-3-2024 10:00:00</dt></entrada>';

test('a comment and the data file have bounded sizes; a file grown before still lists', { skip },
     async () => {
    const { root, php } = await serveSites();
    const ana = new Client(php.origin);
    await ana.login(`${page}/php/plexonLogin.php`, 'Ana', 'an4pass');
    const post = (form) => ana.request(`${page}/php/plexonAjax.php`,
                                       { form, headers: { Origin: php.origin } });
    assert.equal((await post({ action: 'saveComment', parent: '0',
                               comment: `<p>${'x'.repeat(200000)}</p>` })).text, 'long');
    const id = (await post({ action: 'saveComment', parent: '0',
                             comment: `<p>${'x'.repeat(199990)}</p>` })).text;
    assert.equal(id, '5');
    assert.equal((await post({ action: 'editComment', id, comment: `<p>${'y'.repeat(200000)}</p>` })).text,
                 'long');
    assert.equal((await entries(ana)).find((e) => e.id === id).comment, `<p>${'x'.repeat(199990)}</p>`);

    // Near its limit the file takes no more: the writer is told so and nothing changes.
    const file = dataFile(root);
    const full = '<?xml version="1.0" encoding="UTF-8"?>\n<comentarios>' +
        Array.from({ length: 20 }, (_, i) => entryXml(i + 1, 'f'.repeat(199000))).join('') + '</comentarios>\n';
    fs.writeFileSync(file, full);
    assert.equal((await post({ action: 'saveComment', parent: '0', comment: 'z'.repeat(30000) })).text,
                 'full');
    assert.equal(fs.readFileSync(file, 'utf8'), full);

    // Six comments of 7 MB stored before the limits: the others are still listed.
    fs.writeFileSync(file, '<?xml version="1.0" encoding="UTF-8"?>\n<comentarios>' +
        Array.from({ length: 6 }, (_, i) => entryXml(i + 1, 'g'.repeat(7e6))).join('') +
        entryXml(7, 'pequeno') + '</comentarios>\n');
    assert.deepEqual((await entries(ana)).map((e) => [e.id, e.comment]), [['7', 'pequeno']]);
    assert.deepEqual(php.problems(), []);
});

test('roles are stored apart from names: a teacher named like a role gives pupils no rights',
     { skip }, async () => {
    const { root, php } = await serveSites();
    const list = path.join(root, 'comentarios', 'debate', 'aula', 'aula.php');
    const original = fs.readFileSync(list, 'utf8');
    // berto's teacher is called "profe".
    fs.writeFileSync(list, original.replace(/\$slogin_profe\[5\]="[^"]*";/, '$slogin_profe[5]="profe";'));
    const user = async (name, password) => {
        const client = new Client(php.origin);
        await client.login(`${page}/php/plexonLogin.php`, name, password);
        return client;
    };
    const typeOf = async (client) => JSON.parse((await client.request(
        `${page}/php/plexonAjaxLogin.php?action=login`)).text).typ;
    const edit = (client, text) => client.request(`${page}/php/plexonAjax.php`, {
        form: { action: 'editComment', id: '1', comment: text }, headers: { Origin: php.origin } });
    const berto = await user('berto', 'b3rto');
    assert.notEqual(await typeOf(berto), 'profe');
    await edit(berto, 'de berto');
    assert.equal((await entries(berto)).find((e) => e.id === '1').comment, 'Benvidos ao debate');

    // A list written before roles were stored apart still gives teachers their rights.
    fs.writeFileSync(list, original.replace(/^\$slogin_role\[\d+\]=.*\n/gm, ''));
    assert.ok(!fs.readFileSync(list, 'utf8').includes('slogin_role'));
    const luis = await user('luis', 'lu1s');
    assert.equal(await typeOf(luis), 'profe');
    await edit(luis, 'do mestre');
    assert.equal((await entries(luis)).find((e) => e.id === '1').comment, 'do mestre');
    assert.equal(await typeOf(await user('Ana', 'an4pass')), 'Luis Pena');
    assert.deepEqual(php.problems(), []);
});

test('a session of another users site is refused, and private data cannot be fetched',
     { skip }, async () => {
    const { root, php } = await serveSites();
    const ana = new Client(php.origin);
    // Ana is a teacher in class B; that login means nothing on class A's page.
    await ana.login('/comentarios/debateB/php/plexonLogin.php', 'Ana', 'outra1');
    const typ = JSON.parse((await ana.request(
        '/comentarios/debateB/php/plexonAjaxLogin.php?action=login')).text).typ;
    assert.equal(typ, 'profe');
    const refused = await ana.request(`${page}/php/plexonAjax.php`,
        { form: { action: 'editComment', id: '1', comment: 'x' }, headers: { Origin: php.origin } });
    assert.ok(isLoginForm(refused.text));
    assert.equal((await entries(ana)).find((e) => e.id === '1').comment, 'Benvidos ao debate');

    // The private page answers visitors with the login form only.
    const visitor = new Client(php.origin);
    assert.ok(isLoginForm((await visitor.request('/comentarios/privado/php/plexonAjax.php',
                                                  { form: { action: 'all' } })).text));
    // Data lie in a folder whose name no page gives away; guessed names find nothing.
    const work = path.join(root, 'comentarios', 'debate', 'plexonWorkFiles');
    assert.ok(fs.readdirSync(work).some((name) => /^debate_[0-9a-f]{32}$/.test(name)));
    for (const guess of ['plexonWorkFiles/debate/debate.xml', 'plexonWorkFiles/debate.xml',
                         'php/cfg.xml']) {
        const answer = await visitor.request(`${page}/${guess}`);
        // Apache's deny rule refuses any data file's name before looking for it.
        assert.ok([403, 404].includes(answer.status), `${guess}: ${answer.status}`);
    }
    const listing = await visitor.request(`${page}/plexonWorkFiles/`);
    assert.equal(listing.text.trim(), '');
    for (const file of ['index.php', 'js/plexonComentarios.js', 'php/plexonAjax.php'])
        assert.ok(!(await visitor.request(`${page}/${file}`)).text.match(/debate_[0-9a-f]{32}/), file);
    assert.deepEqual(php.problems(), []);
});
