// The comments page: two logged-in pupils write and answer at once, markup stays inert, and only
// the rightful users change entries (the bounds, the roles and the sessions:
// comentarios_rights.test.mjs; the shared helpers: comentarios_site.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import fs from 'node:fs';
import path from 'node:path';
import { Client, assertInert, backgroundPicture, hostileTitle, languageTexts, oddPictureName, removeUsers } from './common.mjs';
import { serveSites, skip, page, openPage, logIn, write, entries, dataFile, commenter } from './comentarios_site.mjs';
import { picture } from './messenger_site.mjs';
import { iconButtonProblems } from '../icon_buttons.mjs';

test('two pupils write and answer at once; a typed script tag stays text', { skip }, async (t) => {
    const { php } = await serveSites();
    const ana = await openPage(t, php);
    const carla = await openPage(t, php);
    // A visitor sees the threads collapsed and no buttons.
    assert.equal(await ana.locator('#commentArea .delpost, #commentArea .replyLink').count(), 0);
    await logIn(ana, 'Ana', 'an4pass');
    await logIn(carla, 'carla', 'c4rla');
    assert.equal(await ana.textContent('#n_user'), 'Ana Díaz');
    const typed = `<script>window.__x=1</script>${hostileTitle}`;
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
    await assertInert(carla, 'comments');
    await assertInert(visitor, 'comments of a visitor');
    assertNoPageErrors(ana);
    assertNoPageErrors(carla);
    assert.deepEqual(php.problems(), []);
});

test('a removed pupil\'s comments go and the answers to them stay in their threads, under a placeholder that shows nothing of hers', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const clients = {};
    for (const [user, password] of [['Ana', 'an4pass'], ['carla', 'c4rla'], ['luis', 'lu1s']]) {
        clients[user] = new Client(php.origin);
        await clients[user].login(`${page}/php/plexonLogin.php`, user, password);
    }
    const post = async (user, form) => (await clients[user].request(`${page}/php/plexonAjax.php`, { form, headers: { Origin: php.origin } })).text;
    const say = (user, parent, comment) => post(user, { action: 'saveComment', parent, comment });
    // Her question answered by a classmate (whom she thanks) and by the teacher, a comment of hers
    // nobody answered, and her answer in a classmate's thread that the teacher answered.
    const question = await say('Ana', '0', 'Unha pregunta');
    const carlas = await say('carla', question, 'Resposta de Carla');
    await say('Ana', carlas, 'Grazas');
    const teachers = await say('luis', question, 'Resposta do mestre');
    await say('Ana', '0', 'Sen respostas');
    const thread = await say('carla', '0', 'Tema de Carla');
    const hers = await say('Ana', thread, 'Opino que si');
    const deeper = await say('luis', hers, 'Ben visto');
    const body = new FormData();
    body.append('action', 'saveAvatar');
    body.append('user', 'Ana');
    body.append('file', new Blob([fs.readFileSync(await picture(40, 40))], { type: 'image/jpeg' }), 'eu.jpg');
    const avatar = await fetch(`${php.origin}${page}/php/plexonAjax.php`, {
        method: 'POST', body, headers: { Cookie: clients.Ana.cookieHeader(), Origin: php.origin } });
    assert.deepEqual(await avatar.json(), { item: 1 });
    const avatarFile = path.join(root, 'comentarios', 'debate', 'plexonWorkFiles', 'avatars', 'Ana.jpg');
    assert.ok(fs.existsSync(avatarFile));
    const entryXml = (id) => fs.readFileSync(dataFile(root), 'utf8').match(new RegExp(`<entrada>\\s*<id>${id}</id>[\\s\\S]*?</entrada>`))?.[0];
    const kept = ['1', '2', '4', carlas, teachers, thread, deeper];
    const others = kept.map(entryXml);

    removeUsers(path.join(root, 'comentarios', 'debate', 'aula'), ['Ana']);
    // A visitor's read finds her entries gone, those answered left as placeholders, every other
    // entry as it was; her picture is gone.
    const gone = { usr: '', comment: '', dt: '' };
    assert.deepEqual((await entries(new Client(php.origin))).filter((e) => Number(e.id) >= Number(question))
        .map(({ id, father, usr, comment }) => ({ id, father, usr, comment })),
                     [{ id: question, father: '0', ...gone }, { id: carlas, father: question, usr: 'carla', comment: 'Resposta de Carla' },
                      { id: teachers, father: question, usr: 'luis', comment: 'Resposta do mestre' },
                      { id: thread, father: '0', usr: 'carla', comment: 'Tema de Carla' },
                      { id: hers, father: thread, ...gone }, { id: deeper, father: hers, usr: 'luis', comment: 'Ben visto' }]
                         .map(({ dt, ...entry }) => entry));
    assert.deepEqual(kept.map(entryXml), others);
    assert.doesNotMatch(fs.readFileSync(dataFile(root), 'utf8'), /Ana|Grazas|Opino|Sen respostas|Unha pregunta/);
    assert.ok(!fs.existsSync(avatarFile));
    assert.equal((await entries(new Client(php.origin))).find((e) => e.id === hers).dt, '');

    // Her classmate and the teacher see every answer in its thread, below a placeholder that says
    // the comment was removed and shows no name, text or picture of hers; only the teacher may
    // delete a placeholder, and nobody edits one.
    const removed = languageTexts('ServComentRetirado');
    for (const [user, password, teacher] of [['carla', 'c4rla', false], ['luis', 'lu1s', true]]) {
        const tab = await openPage(t, php);
        await logIn(tab, user, password);
        for (const [answer, within] of [[carlas, question], [teachers, question], [hers, thread], [deeper, hers]])
            assert.ok(await tab.locator(`#${within === thread ? 'parent' : within === question ? 'parent' : 'son'}_${within} #son_${answer}`).isVisible(), `${user}: ${answer} in ${within}`);
        assert.match(await tab.locator(`#son_${carlas} .commentText`).first().innerText(), /Resposta de Carla/);
        assert.match(await tab.locator(`#son_${deeper} .commentText`).first().innerText(), /Ben visto/);
        for (const placeholder of [`#parent_${question}`, `#son_${hers}`]) {
            const own = tab.locator(`${placeholder} > .comment`);
            assert.ok(removed.includes(await own.locator('.commentText').innerText()), `${user}: ${placeholder}`);
            assert.equal(await own.locator('img, span.name, .editpost').count(), 0, `${user}: ${placeholder}`);
            assert.equal(await own.locator('.delpost').count(), teacher ? 1 : 0, `${user}: ${placeholder}`);
        }
        assert.doesNotMatch(await tab.locator('#commentArea').innerText(), /Ana/);
        assert.equal(await tab.locator('#commentArea [alt*="Ana"], #commentArea [src*="Ana"], #commentArea [id*="Ana"]').count(), 0);
        assertNoPageErrors(tab);
    }
    // A placeholder goes with the last answer below it.
    await post('luis', { action: 'deleComment', id: deeper });
    assert.deepEqual((await entries(clients.carla)).filter((e) => Number(e.id) >= Number(question)).map((e) => e.id),
                     [question, carlas, teachers, thread]);
    assert.deepEqual(php.problems(), []);
});

test('a pupil who deletes her own comment keeps every answer under it; a teacher\'s delete of another\'s takes its thread',
     { skip }, async (t) => {
    const { php } = await serveSites();
    const clients = {};
    for (const [user, password] of [['Ana', 'an4pass'], ['berto', 'b3rto'], ['carla', 'c4rla'], ['luis', 'lu1s']])
        clients[user] = await commenter(php, user, password);
    const say = async (user, parent, comment) => (await clients[user].post({ action: 'saveComment', parent, comment })).text;
    const del = (user, id) => clients[user].post({ action: 'deleComment', id });
    const carla = await openPage(t, php);
    await logIn(carla, 'carla', 'c4rla');
    await write(carla, '#plusNew', 'Tema de Carla');
    const topic = '5';
    await carla.waitForSelector(`#parent_${topic}`);
    // Answers at every depth, a classmate's, another's to hers, the teacher's and carla's own.
    const anas = await say('Ana', topic, 'Resposta de Ana');
    const bertos = await say('berto', anas, 'Resposta a Ana');
    const thanks = await say('carla', bertos, 'Grazas');
    const teachers = await say('luis', topic, 'Resposta do mestre');
    await carla.click('#brecarga');
    await carla.waitForSelector(`#son_${thanks}`);
    await carla.click(`#delpost_${topic}_0`);
    await carla.click('#oKB');
    await carla.waitForFunction(() => !document.querySelector('#modal-content.active'));
    const ofTopic = async () => (await entries(clients.Ana)).filter((e) => Number(e.id) >= Number(topic))
        .map(({ id, father, usr, comment }) => [id, father, usr, comment]);
    assert.deepEqual(await ofTopic(), [[topic, '0', '', ''], [anas, topic, 'Ana', 'Resposta de Ana'],
                                       [bertos, anas, 'berto', 'Resposta a Ana'], [thanks, bertos, 'carla', 'Grazas'],
                                       [teachers, topic, 'luis', 'Resposta do mestre']]);

    // Carla and a classmate see the comment removed and every answer under it, where it was.
    const removed = languageTexts('ServComentRetirado');
    const ana = await openPage(t, php);
    await logIn(ana, 'Ana', 'an4pass');
    await carla.waitForSelector(`#parent_${topic} > .comment .removed`);
    for (const tab of [carla, ana]) {
        assert.ok(removed.includes(await tab.locator(`#parent_${topic} > .comment .commentText`).innerText()));
        for (const [answer, within, text] of [[anas, `parent_${topic}`, 'Resposta de Ana'],
                                              [bertos, `son_${anas}`, 'Resposta a Ana'],
                                              [thanks, `son_${bertos}`, 'Grazas'],
                                              [teachers, `parent_${topic}`, 'Resposta do mestre']]) {
            const shown = tab.locator(`#${within} > #son_${answer} > .comment .commentText`);
            assert.ok(await shown.isVisible(), `${answer} in ${within}`);
            assert.match(await shown.innerText(), new RegExp(text));
        }
        assert.doesNotMatch(await tab.locator('#commentArea').innerText(), /Tema de Carla/);
        assertNoPageErrors(tab);
    }

    // Her own comment nobody answered goes whole; the teacher's delete of a pupil's answer takes
    // what answers it; the placeholder goes with the last answer below it.
    for (const [user, id, left] of [
        ['carla', thanks, [topic, anas, bertos, teachers]],
        ['luis', anas, [topic, teachers]],
        ['luis', teachers, []],
    ]) {
        await del(user, id);
        assert.deepEqual((await ofTopic()).map(([entry]) => entry), left, `${user} deletes ${id}`);
    }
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
    // The author deleted it above: berto's answers stay, below a placeholder; a teacher edits and
    // deletes any entry.
    assert.deepEqual((await entries(ana)).filter((e) => Number(e.id) >= 5).map((e) => [e.id, e.usr, e.comment]),
                     [['5', '', ''], ['6', 'berto', 'r'], ['7', 'berto', 'rr']]);
    await post(luis, { action: 'editComment', id: '1', comment: '<i>revisado</i>' });
    const edited = (await entries(luis)).find((e) => e.id === '1');
    assert.deepEqual([edited.usr, edited.comment], ['luis', '<i>revisado</i>']);
    // Pictures come from the site itself or a data address: one from another host would tell that
    // host who reads the board and when.
    for (const [src, kept] of [['https://tracker.example/p.gif', false], ['//tracker.example/p.gif', false],
                               ['/\\tracker.example/p.gif', false], [' HTTP://tracker.example/p.gif', false],
                               ['http:tracker.example/p.gif', false], [`${php.origin}/p.gif`, false],
                               ['media/p.png', true], ['/comentarios/p.png', true],
                               ['data:image/png;base64,iVBOR', true]]) {
        const n = (await post(ana, { action: 'saveComment', parent: '0', comment: `Foto <img src="${src}" alt="p">` })).text;
        const comment = (await entries(ana)).find((e) => e.id === n).comment;
        assert.equal(comment.includes('<img'), kept, `${src}: ${comment}`);
    }
    assert.deepEqual(php.problems(), []);
});

test('a pupil whose share of the page is full is told so in the dialog, which keeps what she wrote', { skip },
     async (t) => {
    const { php } = await serveSites();
    // Ana's comments take all of her share of the page (a sixth of its 4,000,000 bytes).
    const client = await commenter(php, 'Ana', 'an4pass');
    for (const size of [199000, 20000, 2000, 200, 5])
        while ((await client.post({ action: 'saveComment', parent: '0', comment: `<p>${'a'.repeat(size)}</p>` })).status === 200);
    const before = await entries(client);

    const ana = await openPage(t, php);
    await logIn(ana, 'Ana', 'an4pass');
    await ana.click('#plusNew');
    await ana.click('#modal-content .note-editable');
    await ana.keyboard.type('Unha opinión máis');
    await ana.click('#oKB');
    await ana.waitForSelector('#modal-content .plx-limit');
    const told = await ana.textContent('#modal-content .plx-limit');
    assert.ok(languageTexts('ServComentPartillaChea').includes(told), told);
    assert.ok(await ana.locator('#modal-content.active').count(), 'the dialog stays open');
    assert.equal(await ana.locator('#modal-content .note-editable').innerText(), 'Unha opinión máis');
    assert.deepEqual(await entries(client), before);
    assertNoPageErrors(ana);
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

test('the page, its comments area and each comment show their pictures whatever their names',
     { skip }, async (t) => {
    const { php } = await serveSites();
    const visitor = await openPage(t, php);
    for (const [selector, name, size] of [
        ['body', oddPictureName(), [50, 40]],
        ['#wave', oddPictureName('área (2)', '#3'), [60, 50]],
        ['#parent_1 .comment', oddPictureName('caixa (3)', '#4'), [20, 10]],
    ])
        assert.deepEqual(await backgroundPicture(visitor, selector), { name, status: 200, size },
                         selector);
    assert.deepEqual(php.problems(), []);
});

test('a logged-in pupil\'s buttons drawn with the arrow font are named buttons of the keyboard', { skip }, async (t) => {
    const { php } = await serveSites();
    const open = async () => {
        const tab = await openPage(t, php);
        await logIn(tab, 'Ana', 'an4pass');
        return tab;
    };
    const ana = await open();
    // Her own entry brings its delete and edit buttons, beside every entry's answer button.
    await write(ana, '#plusNew', 'Botóns');
    await ana.waitForSelector('#commentArea .delpost');
    const { count, problems } = await iconButtonProblems(ana, open);
    assert.ok(count >= 6, `${count} buttons`);
    assert.deepEqual(problems, []);
    assertNoPageErrors(ana);
});
