// The form site's data store over HTTP: answers stored whole and inert, rights by role, names
// confined, writes only by POST with the session's token or a same-origin page, limits, and many
// pupils at once (the pages in a browser: formulario.test.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Client, isLoginForm, onApache } from './common.mjs';
import { serveSites, skip, site, loggedIn, store, answer, answersFolder } from './formulario_site.mjs';

const hostile = {
    paragrafo2: 'A & B <script>x</script> ]]> end',
    paragrafo3: '<img src=x onerror="window.__x=1">ok<a href="javascript:alert(1)">l</a>',
    paragrafo4: '<svg onload="window.__x=2"><circle/></svg><p style="color:red">kept</p>]]>',
    edit1: '<img src=x onerror=alert(1)> & "q"',
};

test('answers are stored whole, read back inert, and only reviewers reach others', { skip }, async () => {
    const { root, php } = await serveSites();
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const saved = await store(ana, answer(hostile));
    assert.deepEqual(saved.json, { status: 'Ok' });
    const folder = answersFolder(root);
    const xml = fs.readFileSync(path.join(folder, 'Ana.xml'), 'utf8');
    assert.match(xml, /^<\?xml version="1.0" encoding="UTF-8"\?>\n<Ana>\n {2}<form>\n {4}<idNum>1<\/idNum>/);
    assert.match(xml, /<edit1>&lt;img src=x onerror=alert\(1\)&gt; &amp; "q"<\/edit1>/);
    assert.match(xml, /<dcombob1>Cat<\/dcombob1>/);

    const own = (await store(ana, { action: 'getUser' })).json;
    assert.equal(own.tiUser, '1');
    assert.equal(own.userType, 'alu');
    assert.equal(own.edit1, hostile.edit1);
    assert.equal(own.paragrafo2, hostile.paragrafo2, 'a text area is kept as text');
    assert.doesNotMatch(own.paragrafo3, /onerror|javascript:/);
    assert.match(own.paragrafo3, /ok/);
    assert.doesNotMatch(own.paragrafo4, /svg|onload/);
    assert.match(own.paragrafo4, /<p style="color: red">kept<\/p>\]\]&gt;/);
    assert.equal(own.radiog1, 'radiog1_2');
    assert.equal(own.check1, 'true');

    // A pupil gets nothing of the reviewer's actions, nor writes for another user.
    for (const form of [{ action: 'getUserData', nameUser: 'Ana' }, { action: 'deleteJob', nameUser: 'Ana' },
                        { action: 'indexUsers' }, answer({ type: '1', nameUser: 'berto' })])
        assert.deepEqual((await store(ana, form)).json, { status: 'Error' }, form.action);
    assert.ok(fs.existsSync(path.join(folder, 'Ana.xml')));
    assert.ok(!fs.existsSync(path.join(folder, 'berto.xml')));
    const adminPage = await ana.request(`${site}/php/introAdmin.php`);
    assert.doesNotMatch(adminPage.text, /id="pForm"/, 'a pupil sees an empty administration page');

    // A teacher reads, corrects and lists; names are confined to the answers folder.
    const luis = await loggedIn(php, 'luis', 'lu1s');
    assert.equal((await store(luis, { action: 'getUser' })).json.userType, 'profe');
    assert.equal((await store(luis, { action: 'getUserData', nameUser: 'Ana' })).json.edit1, hostile.edit1);
    assert.deepEqual((await store(luis, answer({ type: '1', nameUser: 'Ana', edit1: 'Ana Díaz' }))).json,
                     { status: 'Ok' });
    assert.equal((await store(luis, { action: 'getUserData', nameUser: 'Ana' })).json.edit1, 'Ana Díaz');
    const users = (await store(luis, { action: 'indexUsers' })).json;
    assert.deepEqual(Object.values(users), [['Ana.xml', 'Ana Díaz']]);
    fs.writeFileSync(path.join(folder, '..', 'x.xml'), '<x><form><edit1>outside</edit1></form></x>');
    for (const name of ['../x', 'a'.repeat(33), '', 'Ana.xml', '..', 'ghost'])
        for (const form of [{ action: 'getUserData', nameUser: name }, { action: 'deleteJob', nameUser: name },
                            answer({ type: '1', nameUser: name })]) {
            const refused = await store(luis, form);
            // A name of a login's form that has no answer reads as no answer.
            if (form.action === 'getUserData' && ['ghost', 'Ana.xml'].includes(name))
                assert.equal(refused.json.tiUser, '0');
            else assert.deepEqual(refused.json, { status: 'Error' }, `${form.action} ${name}`);
        }
    assert.deepEqual((await store(ana, { action: 'read', indexKey: '../x' })).json, { status: 'Error' });
    assert.ok(fs.existsSync(path.join(folder, '..', 'x.xml')));
    assert.deepEqual(fs.readdirSync(folder).filter((f) => f.endsWith('.xml')), ['Ana.xml']);

    // A public form's answers reach every logged-in user of the site, and nobody else; the
    // answers file is not reachable by its address.
    const berto = await loggedIn(php, 'berto', 'b3rto');
    assert.deepEqual((await store(berto, { action: 'indexList' })).json, [['Ana.xml', '12']]);
    assert.equal((await store(berto, { action: 'read', indexKey: 'Ana' })).json.edit1, 'Ana Díaz');
    const visitor = new Client(php.origin);
    for (const form of [{ action: 'indexList' }, { action: 'read', indexKey: 'Ana' }])
        assert.deepEqual((await store(visitor, form)).json, { status: 'Error' }, `a visitor's ${form.action}`);
    const publicIndex = (await visitor.request(`${site}/index.php`)).text;
    assert.doesNotMatch(publicIndex, /Ana Díaz/);
    // Without a session there is no token: the writes are refused before anything else.
    assert.deepEqual((await store(visitor, { action: 'getUser' })).json, { status: 'Error' });
    for (const form of [{ action: 'delete' }, answer()])
        assert.equal((await store(visitor, form)).status, 403, form.action);
    const token = path.basename(folder);
    for (const address of [`plexonWorkFiles/${token}/Ana.xml`, 'plexonWorkFiles/encuesta/Ana.xml',
                           `plexonWorkFiles/${token}/.lock.php`]) {
        const direct = await visitor.request(`${site}/${address}`);
        // PHP's own server reads no rules: there the token alone keeps the file from being found.
        if (address.includes(token) && !onApache) continue;
        assert.ok([403, 404].includes(direct.status), `${address}: ${direct.status}`);
        assert.doesNotMatch(direct.text, /Ana Díaz/);
    }
    // The data folder lists nothing (Apache refuses its placeholder page outright).
    const listing = await visitor.request(`${site}/plexonWorkFiles/`);
    assert.ok(listing.text.trim() === '' || listing.status === 403, listing.text);
    assert.doesNotMatch(listing.text, /encuesta_|Ana/);
    for (const file of ['index.php', 'js/plexonFormularioIndex.js', 'php/plexonXML.php', 'php/introdatos.php'])
        assert.doesNotMatch((await visitor.request(`${site}/${file}`)).text, /encuesta_[0-9a-f]{32}/, file);

    // The private form answers visitors and pupils nothing but the login.
    const privada = '/formulario/privada';
    assert.deepEqual((await store(visitor, { action: 'indexList' }, { at: privada })).json, { status: 'Error' });
    const bertoThere = await loggedIn(php, 'berto', 'b3rto', privada);
    assert.deepEqual((await store(bertoThere, { action: 'indexList' }, { at: privada })).json, { status: 'Error' });
    assert.ok(isLoginForm((await visitor.request(`${privada}/php/introdatos.php`)).text));
    // A reviewer lists the private answers, the latest saved first.
    assert.deepEqual((await store(bertoThere, answer(), { at: privada })).json, { status: 'Ok' });
    const anaThere = await loggedIn(php, 'Ana', 'an4pass', privada);
    assert.deepEqual((await store(anaThere, answer(), { at: privada })).json, { status: 'Ok' });
    const privateFolder = answersFolder(root, 'privada');
    fs.utimesSync(path.join(privateFolder, 'Ana.xml'), 1000, 1000);
    fs.utimesSync(path.join(privateFolder, 'berto.xml'), 2000, 2000);
    const marta = await loggedIn(php, 'marta', 'm4rta', privada);
    assert.deepEqual((await store(marta, { action: 'indexList' }, { at: privada })).json,
                     ['berto.xml', 'Ana.xml']);
    assert.equal((await store(marta, { action: 'read', indexKey: 'Ana' }, { at: privada })).json.edit1, 'Ana');
    assert.deepEqual(php.problems(), []);
});

test('writes take a POST with the session token or from a page of the site; limits answer with a message', { skip }, async () => {
    const { root, php } = await serveSites();
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const folder = answersFolder(root);
    // A GET changes nothing, nor does a foreign POST without token.
    const query = new URLSearchParams(answer()).toString();
    await ana.request(`${site}/php/plexonXML.php?${query}`);
    const foreign = await store(ana, answer(), { token: false, headers: { Origin: 'http://evil.example' } });
    assert.equal(foreign.status, 403);
    const bare = await store(ana, answer(), { token: false });
    assert.equal(bare.status, 403);
    const forged = await store(ana, answer(), { token: false, headers: { 'X-Plexon-Token': 'f'.repeat(64) } });
    assert.equal(forged.status, 403);
    assert.ok(!fs.existsSync(path.join(folder, 'Ana.xml')));
    // The site's own page may post without the token header (its Origin names this server).
    assert.deepEqual((await store(ana, answer(), { token: false, headers: { Origin: php.origin } })).json,
                     { status: 'Ok' });
    // Oversized fields are refused whole, with the reason the page turns into its message.
    assert.deepEqual((await store(ana, answer({ edit1: 'x'.repeat(5001) }))).json,
                     { status: 'Error', reason: 'size' });
    assert.deepEqual((await store(ana, answer({ paragrafo4: 'y'.repeat(200001) }))).json,
                     { status: 'Error', reason: 'size' });
    assert.equal((await store(ana, { action: 'getUser' })).json.edit1, 'Ana');
    // A delete by GET or without token leaves the answer; with it, it goes.
    await ana.request(`${site}/php/plexonXML.php?action=delete`);
    assert.equal((await store(ana, { action: 'delete' }, { token: false })).status, 403);
    assert.ok(fs.existsSync(path.join(folder, 'Ana.xml')));
    assert.deepEqual((await store(ana, { action: 'delete' })).json, { status: 'Ok' });
    assert.deepEqual((await store(ana, { action: 'delete' })).json, { status: 'Error' });
    assert.deepEqual(php.problems(), []);
});

test('thirty pupils save at once and a reviewer saving with a pupil leaves one whole document', { skip }, async () => {
    const { root, php } = await serveSites();
    const pupils = await Promise.all(Array.from({ length: 30 }, (_, i) => {
        const n = String(i + 1).padStart(2, '0');
        return loggedIn(php, `alu${n}`, `clave${n}`);
    }));
    const answers = await Promise.all(pupils.map((pupil, i) =>
        store(pupil, answer({ edit1: `Pupil ${i}`, edit2: String(30 - i) }))));
    for (const saved of answers) assert.deepEqual(saved.json, { status: 'Ok' });
    const folder = answersFolder(root);
    const files = fs.readdirSync(folder).filter((f) => f.endsWith('.xml'));
    assert.equal(files.length, 30);
    for (const file of files)
        assert.match(fs.readFileSync(path.join(folder, file), 'utf8'), /<\/form>\n<\/alu\d\d>\n$/);
    const marta = await loggedIn(php, 'marta', 'm4rta');
    assert.equal(Object.keys((await store(marta, { action: 'indexUsers' })).json).length, 30);
    // Ordered by the age input: 1 .. 30, as numbers.
    const ordered = Object.values((await store(pupils[0], { action: 'indexList' })).json);
    assert.deepEqual(ordered.slice(0, 3).map((pair) => pair[1]), ['1', '2', '3']);
    assert.equal(ordered[9][1], '10');

    const both = await Promise.all(Array.from({ length: 10 }, (_, i) => (i % 2
        ? store(marta, answer({ type: '1', nameUser: 'alu01', edit1: 'teacher'.repeat(50) }))
        : store(pupils[0], answer({ edit1: 'pupil'.repeat(50) })))));
    for (const saved of both) assert.deepEqual(saved.json, { status: 'Ok' });
    const last = fs.readFileSync(path.join(folder, 'alu01.xml'), 'utf8');
    assert.match(last, /<edit1>(teacher){50}<\/edit1>|<edit1>(pupil){50}<\/edit1>/);
    assert.equal((last.match(/<edit1>/g) || []).length, 1);
    assert.deepEqual(fs.readdirSync(folder).filter((f) => f.endsWith('.tmp')), []);
    assert.deepEqual(php.problems(), []);
});
