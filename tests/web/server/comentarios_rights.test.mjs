// The comments page's bounded sizes, roles stored apart from names, and rights that come from the
// session of this page's users site only, its data file not to be fetched (the shared helpers:
// comentarios_site.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Client, isLoginForm } from './common.mjs';
import { serveSites, skip, page, entries, dataFile, entryXml, classPage, commenter } from './comentarios_site.mjs';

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

// A comment of about `bytes` bytes.
const sized = (letter, bytes) => `<p>${letter.repeat(bytes - 7)}</p>`;
// The stored entry of id `id`, as the XML it is stored as.
const storedEntry = (file, id) => fs.readFileSync(file, 'utf8').match(new RegExp(`<entrada><id>${id}</id>.*?</entrada>`, 's'))[0];

test('a pupil who fills her share of the page is refused past it, an edit counting what it adds; ' +
     'her classmates and the teacher still comment', { skip }, async () => {
    const { root, php } = await serveSites();
    const [ana, carla, luis] = await Promise.all([commenter(php, 'Ana', 'an4pass'), commenter(php, 'carla', 'c4rla'),
                                                  commenter(php, 'luis', 'lu1s')]);
    // The site's six users share the page's 4,000,000 bytes: about 666,000 each.
    const ids = [];
    for (const bytes of [199000, 199000, 199000, 60000])
        ids.push((await ana.post({ action: 'saveComment', parent: '0', comment: sized('a', bytes) })).text);
    assert.deepEqual(ids, ['5', '6', '7', '8']);
    const file = dataFile(root);
    const full = fs.readFileSync(file, 'utf8');
    const refusal = (answer) => [answer.status, answer.text];
    assert.deepEqual(refusal(await ana.post({ action: 'saveComment', parent: '0', comment: sized('b', 30000) })),
                     [403, 'share']);
    // An edit that makes her comment larger is counted as a new one; one that makes it smaller goes.
    assert.deepEqual(refusal(await ana.post({ action: 'editComment', id: '8', comment: sized('c', 80000) })),
                     [403, 'share']);
    assert.equal(fs.readFileSync(file, 'utf8'), full);
    assert.deepEqual(refusal(await ana.post({ action: 'editComment', id: '8', comment: sized('c', 20000) })), [200, '']);
    // Her classmates and the teacher have their shares whole.
    const theirs = storedEntry(file, '5');
    assert.equal((await carla.post({ action: 'saveComment', parent: '5', comment: sized('d', 199000) })).text, '9');
    assert.equal((await luis.post({ action: 'saveComment', parent: '0', comment: '<p>O mestre</p>' })).text, '10');
    assert.equal((await luis.post({ action: 'editComment', id: '6', comment: sized('e', 150000) })).status, 200);
    assert.equal(storedEntry(file, '5'), theirs);
    assert.deepEqual((await entries(carla)).map((e) => [e.id, e.usr]),
                     [['1', ''], ['2', ''], ['4', ''], ['5', 'Ana'], ['6', 'luis'], ['7', 'Ana'], ['8', 'Ana'],
                      ['9', 'carla'], ['10', 'luis']]);
    assert.deepEqual(php.problems(), []);
});

test('a class of thirty comments at once within its shares while one pupil holds all she may: ' +
     'nobody is refused, nothing is lost', { skip }, async () => {
    const { root, php } = await serveSites();
    const ana = await commenter(php, 'Ana', 'an4pass', classPage);
    const pupils = await Promise.all(Array.from({ length: 30 }, (_, i) => String(i + 1).padStart(2, '0'))
        .map((n) => commenter(php, `alu${n}`, `clave${n}`, classPage)));
    // Thirty-six users: about 111,000 bytes each, and no comment larger.
    assert.deepEqual((await ana.post({ action: 'saveComment', parent: '0', comment: sized('a', 112000) })).text, 'long');
    assert.equal((await ana.post({ action: 'saveComment', parent: '0', comment: sized('a', 100000) })).text, '5');
    assert.equal((await ana.post({ action: 'saveComment', parent: '0', comment: sized('b', 100000) })).status, 403);
    const file = dataFile(root, 'debateClase');
    const hers = storedEntry(file, '5');
    const written = pupils.flatMap((client, i) => [1, 2].map((k) => [client, `<p>alu${i + 1} ${k} ${'x'.repeat(3000)}</p>`]));
    const answers = await Promise.all(written.map(([client, comment]) => client.post({ action: 'saveComment', parent: '5', comment })));
    assert.deepEqual(answers.filter((answer) => answer.status !== 200 || !/^\d+$/.test(answer.text)).map((a) => a.text), []);
    assert.equal(new Set(answers.map((answer) => answer.text)).size, 60);
    const stored = fs.readFileSync(file, 'utf8');
    assert.equal(written.filter(([, comment]) => !stored.includes(comment)).length, 0);
    assert.equal(storedEntry(file, '5'), hers);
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
