// The class desktop's notes over HTTP: who sees a teacher's class and recipient notes and a
// pupil's own, the days a note is listed on, who may change a note, the bound of the notes one
// user keeps, and the attacks that must change nothing (the shared helpers: desktop_site.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { languageTexts } from './common.mjs';
import { serveSites, skip, desk, loggedIn, rows, database, desktopOf, notesOf, press } from './desktop_site.mjs';

// A request to the notes back end as the calendar sends it; the answer parsed, or null for an
// empty body.
async function note(client, form, { token = client.token, origin, method } = {}) {
    const headers = {};
    if (token) headers['X-Plexon-Token'] = token;
    if (origin) headers.Origin = origin;
    const answer = await client.request(`${desk}/php/plexonNotesXML.php`, { form, headers, method });
    try {
        return answer.text === '' ? null : JSON.parse(answer.text);
    } catch (e) {
        throw new Error(answer.text);
    }
}

const saved = (client, fields) => note(client, { action: 'saveNote', coment: '', color: '#ffff80', start: '10/2/2027',
                                                 end: '12/02/2027', type: '0', to: '', ...fields });
const idOf = (answer) => Number(String(answer.id).replace(/^P/, ''));
const listed = (client, day = '10/2/2027') => note(client, { action: 'listNote', actdate: day });
const titles = async (client, day) => (await listed(client, day)).text;
const notes = (root) => rows(root, 'SELECT id, user, color, start, finish, type, txt, coment FROM notes ORDER BY id');

test('class and recipient notes reach the right pupils, own notes stay their own', { skip }, async () => {
    const { root, php } = await serveSites();
    const [luis, marta, ana, berto, carla] = await Promise.all([
        loggedIn(php, 'luis', 'lu1s'), loggedIn(php, 'marta', 'm4rta'), loggedIn(php, 'Ana', 'an4pass'),
        loggedIn(php, 'berto', 'b3rto'), loggedIn(php, 'carla', 'c4rla')]);

    // Before anyone opened the notes page the back end makes the tables itself.
    assert.deepEqual(await listed(ana), { id: [], text: [], coment: [], color: [], start: [], end: [], type: [], sendTo: [] });

    // Luis teaches 1A G1 (Ana) and 1A without a group (carla and the thirty); Marta 1A without a group.
    const forClass = await saved(luis, { text: 'Exame', coment: '<b>ola</b>', type: '1' });
    assert.match(String(forClass.id), /^P\d+$/);
    await saved(marta, { text: 'Lectura', type: '1' });
    const forBerto = await saved(luis, { text: 'Para Berto', type: '2', to: ' berto, ../x, a b,' });
    await saved(luis, { text: 'Sen destino', type: '2', to: '' });
    await saved(ana, { text: 'Miña', type: '0' });
    const cases = [
        [luis, ['Exame', 'Para Berto', 'Sen destino']], [marta, ['Lectura']], [ana, ['Exame', 'Miña']],
        [carla, ['Exame', 'Lectura']], [berto, ['Para Berto']],
    ];
    for (const [client, expected] of cases) assert.deepEqual(await titles(client), expected, client.sent.headers.get('location'));
    const list = await listed(luis);
    assert.deepEqual(list.sendTo, ['', 'berto, ', '']);
    assert.deepEqual(list.type.map(String), ['1', '2', '2']);
    assert.deepEqual((await listed(berto)).sendTo, ['']);
    assert.deepEqual((await listed(ana)).coment, ['<b>ola</b>', '']);
    // Only recipients that can be logins are kept.
    assert.deepEqual(rows(root, `SELECT user FROM jobnotes WHERE idnote = ${idOf(forBerto)}`), [['berto']]);

    // The days of a note: its first day to its last; no valid last day means every later day;
    // a last day before the first never; a day that is no date lists everything one may see.
    await saved(ana, { text: 'Sen fin', start: '20/2/2027', end: '' });
    await saved(ana, { text: 'Ao revés', start: '20/2/2027', end: '19/02/2027' });
    await saved(ana, { text: 'Bisesto', start: '29/2/2028', end: '01/03/2028' });
    const days = [['9/2/2027', []], ['12/2/2027', ['Exame', 'Miña']], ['13/2/2027', []], ['20/2/2027', ['Sen fin']],
                  ['31/12/2030', ['Sen fin']], ['29/2/2028', ['Sen fin', 'Bisesto']], ['29/2/2027', ['Exame', 'Miña', 'Sen fin', 'Ao revés', 'Bisesto']],
                  ['x', ['Exame', 'Miña', 'Sen fin', 'Ao revés', 'Bisesto']]];
    for (const [day, expected] of days) assert.deepEqual(await titles(ana, day), expected, day);

    // Luis edits his recipient note: the list is replaced, and a single blank leaves nobody.
    const edit = (client, id, fields) => note(client, { action: 'editNote', id: String(id), text: 'Editada', coment: '',
                                                        color: '#00ff00', end: '12/02/2027', type: '2', userlist: ' ', ...fields });
    assert.deepEqual(await edit(luis, idOf(forBerto), { userlist: ' carla, Ana,' }), { ok: true });
    assert.deepEqual(await titles(berto), []);
    assert.ok((await titles(carla)).includes('Editada'));
    assert.deepEqual(await edit(luis, idOf(forBerto), {}), { ok: true });
    assert.deepEqual(rows(root, `SELECT COUNT(*) FROM jobnotes WHERE idnote = ${idOf(forBerto)}`), [[0]]);
    assert.deepEqual(await titles(carla), ['Exame', 'Lectura']);

    // Who may change a note: nobody else's personal note, no pupil a teacher's note, no teacher a
    // note he cannot see; each refusal answers nothing and changes nothing.
    const anaOwn = idOf(await saved(ana, { text: 'Só miña' }));
    const before = notes(root);
    for (const [client, id] of [[ana, idOf(forClass)], [carla, anaOwn], [luis, anaOwn], [marta, idOf(forBerto)],
                                [ana, `${anaOwn} OR 1=1`], [ana, '0']]) {
        assert.equal(await note(client, { action: 'deleteNote', id: String(id) }), null);
        assert.equal(await edit(client, id, { text: 'Cambiada' }), null);
    }
    assert.deepEqual(notes(root), before);
    // A pupil deletes his own personal note, a teacher a note he sees.
    assert.deepEqual(await note(ana, { action: 'deleteNote', id: String(anaOwn) }), { ok: true });
    assert.deepEqual(await note(luis, { action: 'deleteNote', id: String(idOf(forClass)) }), { ok: true });
    assert.deepEqual(await titles(ana), ['Miña']);
    assert.deepEqual(rows(root, `SELECT COUNT(*) FROM notes WHERE id IN (${anaOwn}, ${idOf(forClass)})`), [[0]]);
});

test('a pupil cannot post for a class or for others, and forged requests change nothing', { skip }, async () => {
    const { root, php } = await serveSites();
    const [luis, ana, carla] = await Promise.all([loggedIn(php, 'luis', 'lu1s'), loggedIn(php, 'Ana', 'an4pass'),
                                                  loggedIn(php, 'carla', 'c4rla')]);
    // The notes page makes the tables and is for users only.
    const page = await ana.request(`${desk}/php/plexonNotes.php`);
    assert.ok(page.text.includes('<div id="plexonMain"></div>') && page.text.includes(`content="${ana.token}"`));
    assert.deepEqual(rows(root, "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('notes', 'jobnotes')"), [[2]]);
    const stranger = await loggedIn(php, 'nobody', 'x');
    assert.equal((await stranger.request(`${desk}/php/plexonNotes.php`)).text, '');

    // A pupil's class or recipient note is stored as his own.
    for (const type of ['1', '2']) await saved(ana, { text: `Kind ${type}`, type, to: ' carla, luis,' });
    assert.deepEqual(rows(root, 'SELECT type FROM notes').map((r) => String(r[0])), ['0', '0']);
    assert.deepEqual(rows(root, 'SELECT COUNT(*) FROM jobnotes'), [[0]]);
    assert.deepEqual(await titles(carla), []);
    assert.deepEqual(await titles(luis), []);
    const own = (await listed(ana)).id[0];
    assert.deepEqual(await note(ana, { action: 'editNote', id: String(own), text: 'x', coment: '', color: '#000000',
                                       end: '', type: '2', userlist: ' carla,' }), { ok: true });
    assert.deepEqual(rows(root, 'SELECT COUNT(*) FROM jobnotes'), [[0]]);
    assert.deepEqual(await titles(carla), []);

    // Values go in as values: the tables stay and the texts come back as they were sent.
    const count = () => rows(root, 'SELECT COUNT(*) FROM notes')[0][0];
    const sql = "x'); DROP TABLE notes; --";
    const start = count();
    await saved(ana, { text: sql, coment: '" OR 1=1 --', start: sql.slice(0, 20), end: "1' OR '1'='1" });
    assert.equal(count(), start + 1);
    const answer = await listed(ana, 'x');
    assert.deepEqual([answer.text.at(-1), answer.start.at(-1), answer.end.at(-1)], [sql, sql.slice(0, 20), "1' OR '1'='1"]);
    // A colour other than #rrggbb, a kind that is none or a field too long is refused whole.
    for (const fields of [{ color: 'red' }, { color: '#ff00001;background:url(x)' }, { color: '#12345g' },
                          { type: '1 OR 1=1' }, { type: '3' }, { text: 'x'.repeat(1001) }, { start: '1'.repeat(21) }])
        assert.equal(await saved(luis, { text: 'refused', ...fields }), null, JSON.stringify(fields).slice(0, 40));
    assert.equal(count(), start + 1);
    assert.deepEqual(rows(root, "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('notes', 'jobnotes', 'users', 'teachers')"), [[4]]);

    // Stored markup keeps its formatting and loses what runs, both in the database and the answer.
    const attack = '<b>ola</b><img src=x onerror="alert(1)"><a href="javascript:alert(2)">l</a><script>alert(3)</script>' +
        '<a href="https://example.org/" onclick="alert(4)">w</a><p style="color:red;background:url(javascript:x)">c</p>';
    await saved(luis, { text: '<i onmouseover="alert(5)">t</i>', coment: attack, type: '1' });
    const row = notes(root).at(-1);
    for (const text of [row[6], row[7], ...(await listed(ana)).coment, ...(await listed(ana)).text]) {
        assert.doesNotMatch(text, /onerror|onclick|onmouseover|javascript|<script|<img|url\(/i, text);
    }
    assert.equal(row[7], '<b>ola</b><a>l</a><a href="https://example.org/" rel="noopener noreferrer">w</a><p style="color: red">c</p>');
    assert.equal(row[6], '<i>t</i>');

    // No token and another origin, a stale token, or a GET: nothing is stored or removed.
    const before = notes(root);
    for (const options of [{ token: '', origin: 'http://evil.example' }, { token: 'f'.repeat(64) }]) {
        assert.equal(await note(luis, { action: 'saveNote', text: 'csrf', coment: '', color: '#000000', start: '10/2/2027',
                                        end: '', type: '1', to: '' }, options), null);
        assert.equal(await note(luis, { action: 'deleteNote', id: String(row[0]) }, options), null);
    }
    const viaGet = await luis.request(`${desk}/php/plexonNotesXML.php?action=deleteNote&id=${row[0]}`);
    assert.equal(viaGet.text, '');
    // A visitor gets nothing, not even the list.
    assert.equal(await note(stranger, { action: 'listNote', actdate: 'x' }, { token: '' }), null);
    assert.deepEqual(notes(root), before);
});

test('thirty pupils saving at once give thirty notes', { skip }, async () => {
    const { root, php } = await serveSites();
    const pupils = await Promise.all(Array.from({ length: 30 }, (_, i) => {
        const n = String(i + 1).padStart(2, '0');
        return loggedIn(php, `alu${n}`, `clave${n}`);
    }));
    const answers = await Promise.all(pupils.map((p, i) => saved(p, { text: `Nota ${i + 1}` })));
    assert.equal(new Set(answers.map((a) => a && a.id)).size, 30);
    assert.deepEqual(rows(root, 'SELECT COUNT(*) FROM notes'), [[30]]);
    for (const [i, pupil] of pupils.entries()) assert.deepEqual(await titles(pupil), [`Nota ${i + 1}`]);
});

test('the notes one user keeps are bounded in number and bytes; past the bound the page says so and the others still write', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const [ana, berto, carla] = await Promise.all([loggedIn(php, 'Ana', 'an4pass'), loggedIn(php, 'berto', 'b3rto'),
                                                   loggedIn(php, 'carla', 'c4rla')]);
    const full = { ok: false, refused: 'full' };
    const kept = (login) => rows(root, 'SELECT user, COUNT(*), SUM(LENGTH(txt) + LENGTH(coment)) FROM notes GROUP BY user')
        .find((row) => row[0] === login)?.slice(1) ?? [0, 0];
    // A hundred notes of the longest comment, sent at once: kept while their bytes fit the bound.
    const long = 'a'.repeat(20000);
    const answers = await Promise.all(Array.from({ length: 100 }, (_, i) => saved(ana, { text: `n${i}`, coment: long })));
    const [count, bytes] = kept('Ana');
    assert.equal(answers.filter((a) => /^P\d+$/.test(String(a?.id))).length, count);
    assert.deepEqual(answers.filter((a) => !a?.id), Array(100 - count).fill(full));
    assert.ok(bytes <= 2000000 && bytes + bytes / count > 2000000, `${count} notes of ${bytes} bytes`);
    assert.ok(fs.statSync(database(root)).size < 3000000, 'the database stays small');
    // A short note still fits; made long, it is refused and stays as it was.
    const short = await saved(ana, { text: 'curta' });
    assert.deepEqual(await note(ana, { action: 'editNote', id: String(idOf(short)), text: 'curta', coment: long, color: '#ffff80',
                                       end: '', type: '0', userlist: '' }), full);
    assert.deepEqual(rows(root, `SELECT coment FROM notes WHERE id = ${idOf(short)}`), [['']]);
    assert.deepEqual(await saved(ana, { text: 'longa', coment: long }), full);
    // Another pupil writes all the same, and a note deleted makes room again.
    assert.match(String((await saved(berto, { text: 'de Berto', coment: long })).id), /^P\d+$/);
    assert.deepEqual(await note(ana, { action: 'deleteNote', id: String(idOf(answers.find((a) => a?.id))) }), { ok: true });
    assert.match(String((await saved(ana, { text: 'longa', coment: long })).id), /^P\d+$/);

    // Three hundred short notes at most: the last twenty sent at once, ten of them past the bound.
    for (let i = 0; i < 290; i += 10)
        await Promise.all(Array.from({ length: 10 }, (_, j) => saved(carla, { text: `c${i + j}` })));
    const many = await Promise.all(Array.from({ length: 20 }, (_, i) => saved(carla, { text: `d${i}` })));
    assert.deepEqual(kept('carla')[0], 300);
    assert.deepEqual(many.filter((a) => !a?.id), Array(10).fill(full));

    // In the calendar, a note past the bound is answered with the language file's message.
    const page = await desktopOf(t, php, 'Ana', 'an4pass');
    const notes = await notesOf(page);
    await press(notes, '#addNote');
    await notes.fill('#title', 'Unha máis');
    await notes.fill('#coment', long);
    await press(notes, '#okBut');
    await notes.waitForSelector('#noteRefused');
    assert.ok(languageTexts('DeskNotasCheas').includes(await notes.textContent('#noteRefused')),
              await notes.textContent('#noteRefused'));
    assert.equal(kept('Ana')[0], count + 1);
    assert.deepEqual(page.errors, []);
});
