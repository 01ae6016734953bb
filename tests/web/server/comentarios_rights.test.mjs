// The comments page's bounded sizes, roles stored apart from names, and rights that come from the
// session of this page's users site only, its data file not to be fetched (the shared helpers:
// comentarios_site.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Client, isLoginForm } from './common.mjs';
import { serveSites, skip, page, entries, dataFile, entryXml } from './comentarios_site.mjs';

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
    // The data folder lists nothing: its empty page, or Apache's refusal (no script runs there).
    const listing = await visitor.request(`${page}/plexonWorkFiles/`);
    assert.equal(listing.status === 403 ? '' : listing.text.trim(), '');
    for (const file of ['index.php', 'js/plexonComentarios.js', 'php/plexonAjax.php'])
        assert.ok(!(await visitor.request(`${page}/${file}`)).text.match(/debate_[0-9a-f]{32}/), file);
    assert.deepEqual(php.problems(), []);
});
