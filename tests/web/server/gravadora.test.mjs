// The recorder's server scripts as the page and a forger ask them: pupils' uploads named by the
// session user and a random part, the shared file with its teachers' fields, the private list on
// both readers and its recordings handed to their readers alone, the teacher's answer, reordering
// and deletions, a removed pupil's forget, the limits and the size caps, and the attacks that must
// change nothing; 30 pupils uploading at once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Client, isLoginForm, onApache, removeUsers } from './common.mjs';
import { serveSites, skip, loggedIn, answer, upload, recording, jobs, dataFolder, reader, backEnd, uploader,
         webm, marked, privateRecordingsStayHers } from './gravadora_site.mjs';

test('A pupil\'s upload is a new entry of the shared file, listed to visitors, named by the pupil and a random part', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    assert.deepEqual((await upload(ana, recording('uno', { usr: 'berto', ord: '7' }))).json, { status: 'Ok' });
    const [job] = await jobs(new Client(php.origin));
    assert.equal(job.u, 'Ana');
    assert.equal(job.ord, '0');
    assert.equal(job.typefile, 'audio');
    assert.equal(job.word, 'uno');
    assert.equal(job.coment, 'Sobre uno');
    assert.deepEqual([job.tea_name, job.tea_coment, job.tea_type], ['', '', '']);
    assert.match(job.datetime, /^\d\d-\d\d-\d{4} \d\d:\d\d:\d\d$/);
    // The name: the login and 32 random hexadecimal digits, beside the store of a list all read.
    const file = job.name.split('/').pop();
    assert.match(file, /^Ana_[0-9a-f]{32}\.webm$/);
    assert.equal(job.name, `../plexonWorkFiles/${data.name}/${file}`);
    assert.deepEqual([...fs.readFileSync(data.file(job.name)).subarray(0, 4)], [0x1a, 0x45, 0xdf, 0xa3]);
    // The recording plays from its address; the shared file does not answer at a guessable one.
    const media = await new Client(php.origin).request(`/gravadora/voces/${job.name.slice(3)}`);
    assert.equal(media.status, 200);
    const guess = await new Client(php.origin).request(`/gravadora/voces/plexonWorkFiles/${data.name}/voces.xml`);
    assert.notEqual(guess.status, 200);
    assert.match(data.text(), /<coment><!\[CDATA\[Sobre uno\]\]><\/coment>/);
    // Two uploads in one second get distinct names; the comment's closing sequence round-trips.
    await Promise.all([upload(ana, recording('dous', { coment: 'a ]]> b' })), upload(ana, recording('tres'))]);
    const all = await jobs(ana);
    assert.equal(new Set(all.map((j) => j.name)).size, 3);
    assert.equal(all.find((j) => j.word === 'dous').coment, 'a ]]> b');
    assert.equal(data.media().length, 3);
    // A recording saved as Ogg plays in parts, as the browser's player asks for it (PHP's own
    // server answers a range with the whole file).
    const ogg = Buffer.concat([Buffer.from('OggS'), Buffer.alloc(2044, 3)]);
    const berto = await loggedIn(php, 'berto', 'b3rto');
    assert.deepEqual((await upload(berto, recording('catro', { name: '.ogg' }), { bytes: ogg })).json, { status: 'Ok' });
    const saved = (await jobs(berto)).find((j) => j.word === 'catro').name;
    assert.match(saved, /\.ogg$/);
    const piece = await fetch(`${php.origin}/gravadora/voces/${saved.slice(3)}`, { headers: { Range: 'bytes=4-9' } });
    if (onApache) {
        assert.equal(piece.status, 206);
        assert.equal(piece.headers.get('content-range'), `bytes 4-9/${ogg.length}`);
        assert.deepEqual(Buffer.from(await piece.arrayBuffer()), ogg.subarray(4, 10));
    } else {
        assert.equal(piece.status, 200);
        assert.deepEqual(Buffer.from(await piece.arrayBuffer()), ogg);
    }
    // The login page, for a visitor.
    const login = await new Client(php.origin).request('/gravadora/voces/php/plexonLogin.php');
    assert.equal(login.status, 200);
    assert.ok(isLoginForm(login.text), login.text.slice(0, 200));
});

test('A private list shows each pupil their own recordings, on both readers, and a teacher all', { skip }, async () => {
    const { php } = await serveSites();
    const ana = await loggedIn(php, 'Ana', 'an4pass', 'privado');
    const berto = await loggedIn(php, 'berto', 'b3rto', 'privado');
    const luis = await loggedIn(php, 'luis', 'lu1s', 'privado');
    await upload(ana, recording('de Ana'), { name: 'privado' });
    await upload(berto, recording('de Berto'), { name: 'privado' });
    for (const script of [backEnd('privado'), reader('privado')]) {
        assert.deepEqual((await jobs(ana, 'privado', script)).map((j) => j.word), ['de Ana'], script);
        assert.deepEqual((await jobs(luis, 'privado', script)).map((j) => j.word), ['de Ana', 'de Berto'], script);
    }
    // A visitor gets the login page, not the list.
    const visitor = await new Client(php.origin).request(reader('privado'), { form: { action: 'getJob' } });
    assert.ok(!visitor.text.includes('de Ana'));
});

test('On a private list a pupil\'s recording and the answer to it reach her and the teachers alone', { skip }, async () => {
    const { root, php } = await serveSites();
    await privateRecordingsStayHers(php, root, { closedByAddress: onApache });
});

test('Recordings and answers sent in one second by one login get names no one can build', { skip }, async () => {
    const { php } = await serveSites();
    const ana = await loggedIn(php, 'Ana', 'an4pass', 'privado');
    const luis = await loggedIn(php, 'luis', 'lu1s', 'privado');
    const listed = () => jobs(ana, 'privado', backEnd('privado'));
    // Sent at once until both are stored in one second (the first pair nearly always is).
    let pair;
    for (let round = 0; round < 4 && !pair; round++) {
        const words = [`a${round}`, `b${round}`];
        await Promise.all(words.map((word) => upload(ana, recording(word), { name: 'privado' })));
        const all = await listed();
        const both = words.map((word) => all.find((j) => j.word === word));
        if (both[0].datetime === both[1].datetime) pair = both;
    }
    assert.ok(pair, 'two uploads in one second');
    await Promise.all(pair.map((job) => upload(luis, { name: '.ogg', type: 'audio', fname: job.name, fusu: 'Ana' },
                                                { name: 'privado', to: backEnd('privado') })));
    const answered = (await listed()).filter((job) => pair.some((p) => p.name === job.name));
    for (const [field, shape] of [['name', /^Ana_([0-9a-f]{32})\.webm$/], ['tea_name', /^c_luis_([0-9a-f]{32})\.ogg$/]]) {
        const random = answered.map((job) => job[field].split('=').pop().match(shape)?.[1]);
        assert.ok(random.every(Boolean), `${field}: ${answered.map((job) => job[field])}`);
        // Nothing a guesser could build on from one of them: neither a time nor a count, so
        // the two share about as few digits at the same places as any two random ones.
        const same = [...random[0]].filter((digit, k) => digit === random[1][k]).length;
        assert.ok(same < 12, `${field}: ${random.join(' ')}`);
    }
});

test('A pupil the teacher removes takes her private recordings and the answers to them; her classmate\'s stay', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root, 'privado');
    const luis = await loggedIn(php, 'luis', 'lu1s', 'privado');
    for (const [user, password] of [['Ana', 'an4pass'], ['berto', 'b3rto']]) {
        const pupil = await loggedIn(php, user, password, 'privado');
        assert.equal((await upload(pupil, recording(`Voz de ${user}`), { name: 'privado', bytes: marked(user) })).json.status, 'Ok');
    }
    for (const job of await jobs(luis, 'privado', backEnd('privado')))
        assert.equal((await upload(luis, { name: '.ogg', type: 'audio', fname: job.name, fusu: job.u },
                                   { name: 'privado', to: backEnd('privado'), bytes: marked(`para ${job.u}`) })).json.answered, 1);
    const [ana, berto] = await jobs(luis, 'privado', backEnd('privado'));
    const kept = Object.fromEntries([berto.name, berto.tea_name].map((stored) => [stored, fs.readFileSync(data.file(stored))]));
    assert.equal(data.closed().length, 4);
    // The users site's copy lists her as removed, as the copies' update writes it.
    fs.writeFileSync(path.join(root, 'gravadora', 'privado', 'aula', 'aula_forget.php'), '<?php exit; ?>\n1\tAna\n');
    assert.deepEqual(await jobs(luis, 'privado', backEnd('privado')), [berto]);
    assert.deepEqual(data.closed(), [berto.name, berto.tea_name].map((stored) => stored.split('=').pop()).sort());
    for (const [stored, bytes] of Object.entries(kept)) assert.deepEqual(fs.readFileSync(data.file(stored)), bytes);
    for (const stored of [ana.name, ana.tea_name]) assert.ok(!fs.existsSync(data.file(stored)), stored);
    assert.doesNotMatch(data.text(), /<usr>Ana<\/usr>/);
});

test('The teacher answers, reorders, comments and deletes; a pupil\'s forged teacher actions change nothing', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const berto = await loggedIn(php, 'berto', 'b3rto');
    const luis = await loggedIn(php, 'luis', 'lu1s');
    await upload(ana, recording('primeira'));
    await upload(berto, recording('segunda', { type: 'video' }));
    let [first, second] = await jobs(ana);
    const untouched = data.text();

    // A pupil's teacher actions and changes to another user's recording.
    const forged = [
        () => upload(berto, { name: '.webm', type: 'audio', fname: first.name, fusu: 'Ana' }, { to: backEnd() }),
        () => answer(berto, { action: 'updateAllJob', 'jobs[0][0]': second.name, 'jobs[0][3]': 'x' }),
        () => answer(berto, { action: 'delmediateacher', tname: first.name }),
        () => answer(berto, { action: 'updateItem', name: first.name, word: first.word, coment: first.coment,
                               new_word: 'roubada', new_coment: '', u: 'berto' }),
        () => answer(berto, { action: 'deleteItem', name: first.name, word: first.word }),
    ];
    for (const attack of forged) await attack();
    assert.equal(data.text(), untouched);
    assert.equal(data.media().length, 2);

    // The teacher's answer to Ana's recording.
    assert.equal((await upload(luis, { name: '.ogg', type: 'audio', fname: ` ${first.name} `, fusu: 'Ana' },
                               { to: backEnd() })).json.answered, 1);
    [first, second] = await jobs(ana);
    assert.match(first.tea_name, /^\.\.\/plexonWorkFiles\/voces_[0-9a-f]{32}\/c_luis_[0-9a-f]{32}\.ogg$/);
    assert.equal(first.tea_type, 'audio');

    // Reordering from a table that names only what it knew: the others stay, after it; only the
    // order, titles and comments come from the table.
    await upload(ana, recording('terceira'));
    const table = { action: 'updateAllJob',
                    'jobs[0][0]': second.name, 'jobs[0][1]': 'screen', 'jobs[0][2]': 'Ana', 'jobs[0][3]': 'Segunda!',
                    'jobs[0][4]': '01-01-2000 00:00:00', 'jobs[0][5]': 'ben', 'jobs[0][6]': '../../php/cfg.php',
                    'jobs[0][7]': 'Moi ben', 'jobs[0][8]': 'video',
                    'jobs[1][0]': first.name, 'jobs[1][3]': first.word, 'jobs[1][5]': first.coment,
                    'jobs[1][6]': first.tea_name, 'jobs[1][7]': 'Escoita', 'jobs[1][8]': 'audio' };
    assert.deepEqual((await answer(luis, table)).json, { status: 3 });
    const listed = await jobs(ana);
    assert.deepEqual(listed.map((j) => [j.word, j.ord]), [['Segunda!', '0'], ['primeira', '1'], ['terceira', '2']]);
    assert.deepEqual([listed[0].u, listed[0].typefile, listed[0].tea_name, listed[0].datetime],
                     ['berto', 'video', '', second.datetime]);
    assert.equal(listed[0].tea_coment, 'Moi ben');

    // Deleting the answer keeps its comment; deleting an answered recording deletes both files.
    const answerFile = data.file(listed[1].tea_name);
    await upload(luis, { name: '.webm', type: 'video', fname: listed[2].name, fusu: 'Ana' }, { to: backEnd() });
    const third = (await jobs(ana))[2];
    assert.deepEqual((await answer(luis, { action: 'delmediateacher', tname: third.tea_name })).json, { status: '_' });
    const afterAnswer = (await jobs(ana))[2];
    assert.equal(afterAnswer.tea_name, '');
    assert.ok(!fs.existsSync(data.file(third.tea_name)));
    assert.deepEqual((await answer(ana, { action: 'deleteItem', name: listed[1].name, word: 'primeira' })).json, { status: 2 });
    assert.ok(!fs.existsSync(data.file(listed[1].name)));
    assert.ok(!fs.existsSync(answerFile));
    assert.ok(fs.existsSync(`${root}/gravadora/voces/php/cfg.php`));
});

test('A removed pupil\'s recordings go with the answers to them; a removed teacher\'s answer stays with the recording it answers', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const [ana, berto, luis] = await Promise.all([loggedIn(php, 'Ana', 'an4pass'), loggedIn(php, 'berto', 'b3rto'),
                                                  loggedIn(php, 'luis', 'lu1s')]);
    await upload(ana, recording('de Ana'));
    await upload(berto, recording('de Berto'));
    for (const job of await jobs(ana))
        assert.equal((await upload(luis, { name: '.webm', type: 'audio', fname: job.name, fusu: job.u }, { to: backEnd() })).json.answered, 1);
    const [hers, his] = await jobs(ana);
    const entry = (job) => data.text().match(new RegExp(`<file>(?:(?!</file>)[^])*<name>${job.name}</name>(?:(?!</file>)[^])*</file>`))?.[0];
    const kept = entry(his);
    const files = (job) => [job.name, job.tea_name].map((stored) => data.file(stored));
    const bytes = files(his).map((file) => fs.readFileSync(file));

    removeUsers(path.join(root, 'gravadora', 'voces', 'aula'), ['Ana', 'luis']);
    // Berto's recording, answered by the teacher who left, is listed and kept as it was; hers and
    // the answer to it are gone.
    assert.deepEqual(await jobs(berto), [his]);
    assert.equal(entry(his), kept);
    assert.deepEqual(files(his).map((file) => fs.readFileSync(file)), bytes);
    assert.equal(entry(hers), undefined);
    assert.ok(files(hers).every((file) => !fs.existsSync(file)));
    assert.deepEqual(data.media(), files(his).map((file) => path.basename(file)).sort());
    assert.deepEqual(php.problems(), []);
});

test('Refused uploads and requests change nothing and say why', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await upload(ana, recording('xa está'));
    const untouched = data.text();
    const cases = [
        ['a PHP name', recording('a', { name: 'x.php' }), {}],
        ['a phtml name', recording('a', { name: 'x.phtml' }), {}],
        ['an html name', recording('a', { name: 'x.html' }), {}],
        ['a path', recording('a', { name: '../x.webm' }), {}],
        ['a kind of its own', recording('a', { type: 'x' }), {}],
        ['a title too long', recording('a'.repeat(201)), {}],
        ['no file', recording('a'), { bytes: null }],
        ['another site\'s post without the token', recording('a'), { origin: 'http://evil.example', token: null }],
        ['a post without origin or token', recording('a'), { origin: null, token: null }],
    ];
    for (const [what, fields, options] of cases) {
        const { status } = await upload(ana, fields, options);
        assert.ok(status >= 400, `${what}: ${status}`);
    }
    // Beyond PHP's own limit (2 MB here) the upload is reported too large, not lost silently.
    const big = await upload(ana, recording('grande'), { bytes: webm(3 * 1024 * 1024) });
    assert.deepEqual([big.status, big.json.error], [413, 'size']);
    // Every action as a GET, and a cross-origin post without the token.
    const visitorOfOtherSite = { origin: 'http://evil.example', token: null };
    const [job] = await jobs(ana);
    for (const action of ['deleteItem', 'updateItem', 'updateAllJob', 'delmediateacher']) {
        await ana.request(`${backEnd()}?action=${action}&name=${encodeURIComponent(job.name)}&word=${encodeURIComponent(job.word)}`);
        await answer(ana, { action, name: job.name, word: job.word, coment: job.coment, new_word: 'x', new_coment: '' },
                     visitorOfOtherSite);
    }
    const getUpload = await ana.request(`${uploader()}?name=.webm&type=audio&word=x`);
    assert.equal(getUpload.text, '');
    assert.equal(data.text(), untouched);
    assert.equal(data.media().length, 1);
    t.diagnostic(`refused on ${onApache ? 'Apache' : 'PHP'}`);
});

test('The limits: one recording a pupil and two on the page, answered by canSave and kept by the server', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root, 'unha');
    const ana = await loggedIn(php, 'Ana', 'an4pass', 'unha');
    const berto = await loggedIn(php, 'berto', 'b3rto', 'unha');
    const carla = await loggedIn(php, 'carla', 'c4rla', 'unha');
    const canSave = async (client) => (await answer(client, { action: 'canSave', type: '0', nameUser: '' }, { name: 'unha' })).json.status;
    assert.equal(await canSave(ana), 'Ok');
    assert.equal((await upload(ana, recording('un'), { name: 'unha' })).json.status, 'Ok');
    assert.equal(await canSave(ana), 'No');
    assert.deepEqual((await upload(ana, recording('dous'), { name: 'unha' })).json, { status: 'Error', error: 'UpMaxUpload' });
    assert.equal((await upload(berto, recording('tres'), { name: 'unha' })).json.status, 'Ok');
    assert.equal(await canSave(carla), 'No');
    assert.deepEqual((await upload(carla, recording('catro'), { name: 'unha' })).json, { status: 'Error', error: 'ItemMaxUpload' });
    assert.equal((await jobs(ana, 'unha')).length, 2);
    assert.equal(data.media().length, 2);
});

test('Thirty pupils upload a recording at once: thirty entries, thirty files, a well-formed shared file', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const pupils = await Promise.all(Array.from({ length: 30 }, (_, k) => {
        const n = String(k + 1).padStart(2, '0');
        return loggedIn(php, `alu${n}`, `clave${n}`);
    }));
    const answers = await Promise.all(pupils.map((pupil, k) => upload(pupil, recording(`Gravación ${k}`), { bytes: webm(64 * 1024) })));
    assert.deepEqual(answers.map((a) => a.json.status), Array(30).fill('Ok'));
    const listed = await jobs(new Client(php.origin));
    assert.equal(listed.length, 30);
    assert.equal(new Set(listed.map((j) => j.name)).size, 30);
    assert.equal(new Set(listed.map((j) => j.u)).size, 30);
    assert.equal(data.media().length, 30);
    for (const job of listed) assert.equal(fs.statSync(data.file(job.name)).size, 64 * 1024);
    assert.match(data.text(), /^<\?xml version="1.0" encoding="UTF-8"\?>\s*<files>/);
    assert.equal((data.text().match(/<file>/g) || []).length, 30);
});
