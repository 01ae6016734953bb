// The class desktop over HTTP: the users imported on the first request, the login, what each
// kind of user may do through the server script, and the attacks that must change nothing
// (the shared helpers: desktop_site.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { Client, classmateAtEveryTurn, classmateAtSchool, guessesBehindMadeUpNames, isLoginForm, loginClock, marksTakenAtSchool, newBrowser,
         openSitePage, ownerThroughFlood, sessionEnded, submitLogin, timed, onApache } from './common.mjs';
import { serveSites, skip, desk, other, database, loggedIn, act, rows, scrambled, siteFolder, fillAccounts } from './desktop_site.mjs';
import { webPagesDir } from '../harness.mjs';

// A users site as its own type publishes it (the chat's class A).
const chatUsersSite = path.join(webPagesDir, 'server', 'chat', 'aula');

const users = (root) => rows(root, 'SELECT username, fullsusername, cur, gru FROM users ORDER BY username');

test('the users log in once imported, with their passwords only', { skip }, async () => {
    const { root, php } = await serveSites();
    const visitor = new Client(php.origin);
    const first = await visitor.request(`${desk}/index.php`);
    assert.ok(isLoginForm(first.text), 'a visitor gets the login form');
    assert.ok(!first.text.includes('bottomBar'));
    assert.ok(first.text.includes('action="aula/aula_val.php"'));
    assert.equal(rows(root, 'SELECT COUNT(*) FROM users')[0][0], 36);
    const cases = [
        ['Ana', 'an4pass', true], ['Ana', 'wrong', false], ['nobody', 'an4pass', false],
        ['Ana', '', false], ['../../php', 'x', false], ["Ana' OR '1'='1", "x' OR '1'='1", false],
        ['coord', 'c00rd', true], ['luis', 'lu1s', true],
    ];
    for (const [user, password, good] of cases) {
        const client = await loggedIn(php, user, password);
        assert.equal(client.sent.status, 302, user);
        const to = client.sent.headers.get('location');
        if (good) assert.equal(to, '../index.php', user);
        else assert.equal(decodeURIComponent(to.replace('../index.php?estado=1&usu=', '')), user, user);
        assert.equal(client.home.includes('id="bottomBar"'), good, user);
        assert.equal((await act(client, { action: 'islegal' })).il, good, user);
    }
    // The copy of the users site's home page leads to the desktop, for a visitor and a user alike.
    for (const client of [new Client(php.origin), await loggedIn(php, 'Ana', 'an4pass')]) {
        const home = await client.request(`${desk}/aula/index.php`);
        assert.deepEqual([home.status, home.headers.get('location'), home.text], [302, '../index.php', '']);
    }
    assert.deepEqual(php.problems(), []);
    // The login form shows the users site's error and the name again, as text.
    const refused = await new Client(php.origin).request(`${desk}/index.php?estado=1&usu=%22%3E%3Cb%3Ex`);
    assert.ok(refused.text.includes('value="&quot;&gt;&lt;b&gt;x"'));
    // A session is new after the login: the one a visitor was given does not become a user's.
    const fixed = new Client(php.origin);
    await fixed.request(`${desk}/index.php`);
    const before = fixed.cookieHeader();
    await fixed.login(`${desk}/aula/aula_val.php`, 'Ana', 'an4pass');
    assert.notEqual(fixed.cookieHeader(), before);
});

test('each kind of user does what his kind may, and nothing else changes', { skip }, async () => {
    const { root, php } = await serveSites();
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const marta = await loggedIn(php, 'marta', 'm4rta');
    const coord = await loggedIn(php, 'coord', 'c00rd');
    const me = await act(ana, { action: 'getIdUser' });
    assert.match(me.user, /^[A-Za-z0-9&=-]+$/, 'the session holds the scrambled name');
    assert.deepEqual({ ...me, user: '' }, { user: '', userType: 'alu', userName: 'Ana Díaz', userCur: '1A', userGru: 'G1' });
    assert.equal((await act(coord, { action: 'getIdUser' })).userType, 'admin');
    assert.equal((await act(luis, { action: 'getIdUser' })).userType, 'profe');

    // A teacher's pupils are those of his classes.
    const students = await act(luis, { action: 'getStudents' });
    assert.equal(students.user.length, 32);
    assert.deepEqual(students.user.slice(-2), ['Ana', 'carla'], 'sorted by full name');
    assert.ok(!students.user.includes('berto'));
    assert.deepEqual(await act(ana, { action: 'getStudents' }), { user: [], userName: [], userCur: [], userGru: [] });
    const start = users(root);

    // Refused: a pupil's teacher actions, a coordinator's actions from others, another teacher's pupil,
    // a pupil's own course.
    const refusals = [
        [ana, { action: 'savenewuser', n_user: 'x1', n_nameuser: 'X', n_pwd: 'p', n_cur: '1A', n_gru: 'G1' }],
        [ana, { action: 'deleteuser', user: 'berto' }],
        [ana, { action: 'editField', field: 'uName', val: 'Hacked', typeUs: '1', user: 'carla' }],
        [ana, { action: 'editField', field: 'uCur', val: '2B', typeUs: '0' }],
        [ana, { action: 'editField', field: 'uGru', val: 'G9' }],
        [ana, { action: 'savenewteacher', user: 't9', name: 'T', pass: 'p' }],
        [luis, { action: 'savenewteacher', user: 't9', name: 'T', pass: 'p' }],
        [luis, { action: 'saveteachergroup', ndata: '' }],
        [luis, { action: 'deleteteacher', user: 'x' }],
        [marta, { action: 'editField', field: 'uPass', val: 'n3w', typeUs: '1', user: 'Ana' }],
        [marta, { action: 'deleteuser', user: 'Ana' }],
        [luis, { action: 'savenewuser', n_user: 'x2', n_nameuser: 'X', n_pwd: 'P4ssword', n_cur: '2B', n_gru: '' }],
        [luis, { action: 'savenewuser', n_user: '../../php', n_nameuser: 'X', n_pwd: 'P4ssword', n_cur: '1A', n_gru: 'G1' }],
        [luis, { action: 'savenewuser', n_user: 'Ana', n_nameuser: 'Other', n_pwd: 'P4ssword', n_cur: '1A', n_gru: 'G1' }],
    ];
    for (const [client, form] of refusals)
        assert.equal(await act(client, form), null, JSON.stringify(form));
    assert.deepEqual(users(root), start);
    assert.deepEqual(await act(coord, { action: 'getTeachers' }).then((t) => t.teacherName), ['Luis Pena', 'Marta Souto']);
    assert.equal(await act(luis, { action: 'getTeachers' }), null);

    // Allowed: own name and password, a teacher's pupil, a new pupil, the coordinator's assignments.
    assert.deepEqual(await act(ana, { action: 'editField', field: 'uName', val: 'Ana D.', typeUs: '0', user: 'luis' }), { ok: true });
    assert.deepEqual(await act(luis, { action: 'editField', field: 'uPass', val: 'N3wpass1', typeUs: '1', user: 'Ana' }), { ok: true });
    assert.equal((await loggedIn(php, 'Ana', 'an4pass')).home.includes('bottomBar'), false);
    assert.equal((await loggedIn(php, 'Ana', 'N3wpass1')).home.includes('bottomBar'), true);
    assert.deepEqual(await act(luis, { action: 'savenewuser', n_user: 'dani', n_nameuser: 'Dani Rei', n_pwd: 'D4nirei1', n_cur: '1A', n_gru: 'G1' }), { ok: true });
    assert.equal((await loggedIn(php, 'dani', 'D4nirei1')).home.includes('bottomBar'), true);
    const teachers = await act(coord, { action: 'getTeachers' });
    const marta_ = teachers.teacher[teachers.teacherName.indexOf('Marta Souto')];
    const luis_ = teachers.teacher[teachers.teacherName.indexOf('Luis Pena')];
    assert.deepEqual(await act(coord, { action: 'saveteachergroup', 'ndata[0][0]': luis_, 'ndata[0][1]': '1A',
                                        'ndata[0][2]': 'G1', 'ndata[1][0]': marta_, 'ndata[1][1]': '2B',
                                        'ndata[1][2]': '' }), { ok: true });
    assert.deepEqual((await act(marta, { action: 'getStudents' })).user, ['berto']);
    assert.deepEqual(await act(marta, { action: 'editField', field: 'uPass', val: 'B3rt0xyz', typeUs: '1', user: 'berto' }), { ok: true });
    assert.deepEqual((await act(luis, { action: 'getStudents' })).user, ['Ana', 'dani']);
    assert.deepEqual(rows(root, 'SELECT fullsusername FROM users WHERE rowid = (SELECT MIN(rowid) FROM users)'), [['Coordinación']]);
});

test("one's own password changes only with the current one and to one the page's rules allow; it ends the other sessions",
     { skip }, async () => {
    const { php } = await serveSites();
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const elsewhere = await loggedIn(php, 'Ana', 'an4pass');
    const change = (client, form) => act(client, { action: 'editField', field: 'uPass', typeUs: '0', ...form });
    // The page's rules: 8 characters at least, a letter, a capital and a digit.
    for (const [form, error] of [[{ val: 'N3wpass1' }, 'current'], [{ val: 'N3wpass1', current: 'an4pas' }, 'current'],
                                 [{ val: 'N3wpass1', 'current[]': 'an4pass' }, 'current'], [{ val: 'a', current: 'an4pass' }, 'rules'],
                                 [{ val: 'n3wpass1', current: 'an4pass' }, 'rules'], [{ val: 'Newpassx', current: 'an4pass' }, 'rules'],
                                 [{ val: '12345678', current: 'an4pass' }, 'rules'], [{ val: 'N3wp', current: 'an4pass' }, 'rules']])
        assert.deepEqual(await change(ana, form), { ok: false, error }, JSON.stringify(form));
    assert.equal((await act(elsewhere, { action: 'islegal' })).il, true, 'a refused change ends nothing');
    assert.deepEqual(await change(ana, { val: 'N3wpass1', current: 'an4pass' }), { ok: true });
    // The session that changed it goes on; the other one ends, on every script of the desktop.
    assert.equal((await act(ana, { action: 'islegal' })).il, true);
    assert.equal((await act(elsewhere, { action: 'islegal' })).il, false);
    assert.equal(await act(elsewhere, { action: 'getIdUser' }), null);
    assert.equal((await loggedIn(php, 'Ana', 'an4pass')).home.includes('bottomBar'), false);
    const again = await loggedIn(php, 'Ana', 'N3wpass1');
    assert.equal(again.home.includes('bottomBar'), true);
    // A teacher's new password for a pupil follows the rules too, and ends the pupil's sessions.
    const luis = await loggedIn(php, 'luis', 'lu1s');
    assert.deepEqual(await act(luis, { action: 'editField', field: 'uPass', val: 'short', typeUs: '1', user: 'Ana' }), { ok: false, error: 'rules' });
    assert.equal((await act(again, { action: 'islegal' })).il, true);
    assert.deepEqual(await act(luis, { action: 'editField', field: 'uPass', val: 'Outra123', typeUs: '1', user: 'Ana' }), { ok: true });
    assert.equal((await act(again, { action: 'islegal' })).il, false);
    assert.deepEqual(php.problems(), []);
});

test('SQL, requests from elsewhere and another desktop change nothing', { skip }, async () => {
    const { root, php } = await serveSites();
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const coord = await loggedIn(php, 'coord', 'c00rd');
    const hostile = ["O'Brien", "'; DROP TABLE users;--", 'a\0b', 'x'.repeat(64 * 1024), '" OR 1=1 --'];
    for (const text of hostile) {
        await act(luis, { action: 'editField', field: 'uName', val: text, typeUs: '1', user: 'Ana' });
        await act(luis, { action: 'editField', field: text, val: 'x', typeUs: '1', user: 'Ana' });
        await act(luis, { action: 'editField', field: 'uName', val: 'y', typeUs: '1', user: text });
        await act(luis, { action: 'savenewuser', n_user: text, n_nameuser: text, n_pwd: text, n_cur: text, n_gru: text });
        await act(coord, { action: 'savenewteacher', user: text, name: text, pass: text });
        await act(coord, { action: 'saveteachers', 'ndata[0][0]': text, 'ndata[0][1]': text });
        await act(coord, { action: 'saveteachergroup', 'ndata[0][0]': text, 'ndata[0][1]': text, 'ndata[0][2]': text });
        await loggedIn(php, text, text);
        const names = rows(root, "SELECT fullsusername FROM users WHERE username = (SELECT username FROM users WHERE rowid = 4)");
        assert.ok(['Ana Díaz', "O'Brien", "'; DROP TABLE users;--", '" OR 1=1 --'].includes(names[0][0]), text.slice(0, 30));
        if (text.length < 100 && !text.includes('\0'))
            assert.equal(names[0][0], text, 'a value short enough is stored as it was sent');
    }
    assert.equal(rows(root, 'SELECT COUNT(*) FROM users')[0][0], 36, 'no user added or lost');
    assert.deepEqual(rows(root, "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('users', 'teachers')"), [[2]]);

    // No token and another origin, or a GET: nothing changes.
    const before = users(root);
    assert.equal(await act(luis, { action: 'editField', field: 'uName', val: 'CSRF', typeUs: '1', user: 'Ana' },
                           { token: '', origin: 'http://evil.example' }), null);
    assert.equal(await act(luis, { action: 'savenewuser', n_user: 'csrf', n_nameuser: 'C', n_pwd: 'p', n_cur: '1A', n_gru: 'G1' },
                           { token: 'f'.repeat(64) }), null);
    const viaGet = await luis.request(`${desk}/php/plexonXML.php?action=deleteuser&user=Ana`);
    assert.equal(viaGet.text, '');
    assert.deepEqual(users(root), before);

    // A session of the other desktop on this host is no login here, and the other way round.
    const outro = await loggedIn(php, 'Ana', 'an4pass', other);
    assert.equal((await act(outro, { action: 'islegal' }, { site: other })).il, true);
    assert.equal((await act(outro, { action: 'islegal' })).il, false);
    assert.ok(isLoginForm((await outro.request(`${desk}/index.php`)).text));
    assert.equal(await act(outro, { action: 'getIdUser' }), null);

    // The database, the export and the key file give nothing by address.
    const folder = path.join(root, 'desktop', 'escritorio');
    const data = fs.readdirSync(folder).find((name) => name.startsWith('db_'));
    for (const address of [`${desk}/db/aula.db`, `${desk}/aula/aula.xml`, `${desk}/php/paraUsu.php`,
                           `${desk}/php/plexonDesktop.php`, `${desk}/aula/aula.php`, `${desk}/${data}/index.php`]) {
        const answer = await new Client(php.origin).request(address);
        assert.ok(answer.status === 404 || answer.text.trim() === '' || !/keynum|SQLite|\$2y\$/.test(answer.text), address);
        assert.ok(!answer.text.includes('SQLite format'), address);
    }
    assert.ok(fs.existsSync(database(root)));
    // Where the server reads the folder's rules, no file of the database's folder is served: the
    // journal SQLite keeps beside the database while it writes holds the same hashes. (PHP's own
    // server reads no rules; there the folder's random name alone hides it.)
    if (onApache) {
        fs.writeFileSync(path.join(folder, data, 'aula.db-journal'), 'SQLite format 3\0$2y$10$journal');
        for (const name of ['aula.db-journal', 'aula.db', 'AULA.DB-JOURNAL', 'index.php', '']) {
            const answer = await new Client(php.origin).request(`${desk}/${data}/${name}`);
            assert.equal(answer.status, 403, name);
            assert.ok(!answer.text.includes('SQLite format') && !answer.text.includes('$2y$'), name);
        }
    }
});

test('thirty pupils log in and save their data at once against a fresh database', { skip }, async () => {
    const { root, php } = await serveSites();
    const pupils = Array.from({ length: 30 }, (_, i) => String(i + 1).padStart(2, '0'));
    const clients = await Promise.all(pupils.map((n) => loggedIn(php, `alu${n}`, `clave${n}`)));
    clients.forEach((client, i) => assert.ok(client.home.includes('bottomBar'), `alu${pupils[i]}`));
    const saved = await Promise.all(clients.map((client, i) =>
        act(client, { action: 'editField', field: 'uName', val: `Alumno novo ${pupils[i]}`, typeUs: '0' })));
    saved.forEach((answer, i) => assert.deepEqual(answer, { ok: true }, `alu${pupils[i]}`));
    assert.equal(rows(root, 'SELECT COUNT(*) FROM users')[0][0], 36, 'one import');
    assert.equal(rows(root, "SELECT COUNT(*) FROM users WHERE rowid > 6 AND fullsusername <> ''")[0][0], 30);
    const names = rows(root, 'SELECT fullsusername FROM users WHERE rowid > 6 ORDER BY rowid').map((r) => r[0]);
    assert.deepEqual(names, pupils.map((n) => `Alumno novo ${n}`));
});

test('the login locks a name tried from one address after failures as the users site does, answers an unknown name as ' +
     'slowly as a known one, and ignores a form of another site', { skip }, async () => {
    const clock = loginClock();
    const { root, php } = await serveSites({ env: clock.env });
    const para = fs.readFileSync(path.join(siteFolder(root), 'aula', 'aula_para.php'), 'utf8');
    const locked = para.match(/\$bloqueoLogin="([^"]*)";/)[1];
    for (let i = 1; i <= 5; i++) {
        const client = await loggedIn(php, 'Ana', `wrong-${i}`);
        assert.equal(client.sent.status, 302, `failure ${i}`);
        assert.match(client.sent.headers.get('location'), /estado=1/);
    }
    const refused = await loggedIn(php, 'Ana', 'an4pass');
    assert.equal(refused.sent.status, 429);
    assert.equal(refused.sent.headers.get('retry-after'), '60');
    // The desktop's own login form, its addresses one folder up, with the lockout message.
    assert.ok(isLoginForm(refused.sent.text));
    assert.ok(refused.sent.text.includes('<head><base href="../">'));
    assert.ok(refused.sent.text.includes('action="aula/aula_val.php"'));
    assert.ok(refused.sent.text.includes(`<div id="warning_m"><p>${locked}</p>`), refused.sent.text);
    assert.ok(refused.sent.text.includes('value="Ana"'));
    assert.ok(!refused.home.includes('bottomBar'));
    clock.pass(60);
    assert.ok((await loggedIn(php, 'Ana', 'an4pass')).home.includes('bottomBar'), 'logged in once it ended');

    // A form of another site logs no one in.
    for (const headers of [{ Origin: 'http://evil.example' }, { Referer: 'http://evil.example/x.html' },
                           { Origin: 'null' }]) {
        const client = new Client(php.origin);
        const sent = await client.request(`${desk}/aula/aula_val.php`, {
            form: { slogin_POST_username: 'luis', slogin_POST_password: 'lu1s' }, headers });
        assert.equal(sent.status, 302, JSON.stringify(headers));
        assert.equal(sent.headers.get('location'), '../index.php');
        assert.ok(isLoginForm((await client.request(`${desk}/index.php`)).text), JSON.stringify(headers));
    }

    // An unknown name checks a password hash too: without that it is refused about ten times
    // sooner. Both kinds take turns after a warm-up; medians with a generous factor.
    const refusal = (name) => timed(() => loggedIn(php, name, 'wrong-1'));
    await refusal('calentar');
    const wrong = [];
    const unknown = [];
    for (const [known, stranger] of [['luis', 'nadie'], ['marta', 'ninguen'], ['carla', 'outro'],
                                     ['berto', 'xente'], ['coord', 'alguen']]) {
        wrong.push(await refusal(known));
        unknown.push(await refusal(stranger));
    }
    const median = (times) => times.sort((a, b) => a - b)[2];
    assert.ok(median(unknown) * 3 > median(wrong), `unknown ${unknown} ms, wrong ${wrong} ms`);
    assert.deepEqual(php.problems(), []);
});

test('the login locks the guessing client as the users site does: made-up names from the ' +
     "school's address never keep out a first login there, guesses from changing addresses never " +
     'keep out the owner', { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites({ env: clock.env });
    const from = (address) => new Client(php.origin, { from: address });
    const logIn = async (client, user, password) => {
        const sent = await client.login(`${desk}/aula/aula_val.php`, user, password);
        const home = sent.status === 302 ? (await client.request(`${desk}/index.php`)).text : '';
        return { status: sent.status, in: home.includes('bottomBar'), wait: Number(sent.headers.get('retry-after')) };
    };
    const coord = from('127.0.0.5');
    assert.equal((await logIn(coord, 'coord', 'c00rd')).in, true);
    for (let i = 0; i < 40; i++) assert.equal((await logIn(from('127.0.0.5'), `inventado${i}`, 'x')).status, 302);
    assert.equal((await logIn(from('127.0.0.5'), 'luis', 'lu1s')).in, true, 'a browser new to the school');
    assert.equal((await logIn(sessionEnded(coord), 'coord', 'c00rd')).in, true, "the coordinator's browser");
    // Guesses of Ana's password from each of twenty addresses, a minute apart, each address
    // guessing until told to wait: the first address has the five failures of a client; once her
    // name has failed that often, an address has its own turn and at most the name's next spaced
    // login.
    const checks = [];
    for (let i = 0; i < 20; i++) {
        for (let checked = 0; ; checked++) {
            const answer = await logIn(from(`127.0.1.${i + 1}`), 'Ana', `guess-${i}-${checked}`);
            if (answer.status === 429) {
                assert.ok(answer.wait >= 1 && answer.wait <= 120, String(answer.wait));
                checks.push(checked);
                break;
            }
            assert.equal(answer.status, 302);
        }
        clock.pass(60);
    }
    assert.equal(checks[0], 5);
    assert.ok(checks.slice(1).every((checked) => checked >= 1 && checked <= 2), String(checks));
    // Ana from an address of her own: told to wait, then in.
    const ana = from('127.0.0.9');
    const first = await logIn(ana, 'Ana', 'an4pass');
    if (first.status === 429) clock.pass(first.wait);
    assert.equal(first.in || (await logIn(ana, 'Ana', 'an4pass')).in, true);
    assert.deepEqual(php.problems(), []);
});

test("a classmate's wrong logins at the school's address never keep the teacher out of a new browser there",
     { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites({ env: clock.env });
    const browser = () => newBrowser(php.origin, `${desk}/index.php`, { from: '127.0.0.5' });
    const once = { headers: { Connection: 'close' } };
    const logIn = async (client, user, password) => {
        const sent = await client.request(`${desk}/aula/aula_val.php`, {
            ...once, form: { slogin_POST_username: user, slogin_POST_password: password } });
        const home = sent.status === 302 ? (await client.request(`${desk}/index.php`, once)).text : '';
        return { status: sent.status, wait: Number(sent.headers.get('retry-after')), in: home.includes('bottomBar') };
    };
    const { checked, kept } = await classmateAtSchool(clock, browser, logIn, 'luis', 'lu1s');
    assert.equal(checked, 20);
    assert.deepEqual(kept, []);
    // Nor when she has taken the marks there and fails without one.
    const taken = await marksTakenAtSchool(clock, browser, () => new Client(php.origin, { from: '127.0.0.5' }), logIn,
                                           'marta', 'm4rta');
    assert.deepEqual(taken.kept, []);
    assert.ok(taken.checkedAtOnce <= 1 && taken.checkedLater <= 7 + Math.ceil(540 / 120), JSON.stringify(taken));
    assert.ok(taken.teacherWaits.every((wait) => wait !== null && wait <= 120), String(taken.teacherWaits));
    // Nor when she keeps the marks there failing and takes every turn the moment it opens.
    const every = await classmateAtEveryTurn(clock, browser, logIn, 'coord', 'c00rd', { tries: 4 });
    assert.ok(every.waits.every((wait) => wait !== null && wait <= 240), JSON.stringify(every));
    assert.deepEqual(php.problems(), []);
});

// A login through the desktop's login form from the loopback `address`, from a browser of its own
// and on connections that end with each request (Apache keeps a worker for every connection kept
// open): its status, Retry-After and whether the desktop then opens logged in.
async function sendLogin(php, address, user, password) {
    const client = new Client(php.origin, { from: address });
    const once = { headers: { Connection: 'close' } };
    const sent = await client.request(`${desk}/aula/aula_val.php`, {
        ...once, form: { slogin_POST_username: user, slogin_POST_password: password } });
    const home = sent.status === 302 ? (await client.request(`${desk}/index.php`, once)).text : '';
    return { status: sent.status, wait: Number(sent.headers.get('retry-after')), in: home.includes('bottomBar') };
}

test('made-up names chosen to land in the record files of a listed name never empty its records: its ' +
     'guesser is locked, and the name spaced from new addresses', { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites({ env: clock.env });
    const send = (address, user, password) => sendLogin(php, address, user, password);
    assert.deepEqual(await guessesBehindMadeUpNames(send, 'luis', '127.0.0.9', 6), [302, 302, 302, 302, 302, 429]);
    const right = await send('127.0.0.9', 'luis', 'lu1s');
    assert.deepEqual([right.status, right.wait, right.in], [429, 60, false]);
    assert.deepEqual(await guessesBehindMadeUpNames(send, 'luis', '127.0.0.10', 3), [302, 302, 429]);
    assert.deepEqual(php.problems(), []);
});

test("a flood of wrong logins from changing addresses never keeps a name's owner out of a new place: " +
     "the login page's own retries get her in", { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites({ env: clock.env });
    const { waited, checked } = await ownerThroughFlood(clock, (address, user, password) =>
        sendLogin(php, address, user, password), 'coord', 'c00rd');
    assert.ok(waited !== null && waited < 180, `waited ${waited}`);
    assert.ok(checked < 5 + 40 + 20, `${checked} of the flood's passwords checked`);
    assert.deepEqual(php.problems(), []);
});

test('the login page told to wait says so and logs in by itself through the check page', { skip }, async (t) => {
    const clock = loginClock();
    const { root, php } = await serveSites({ env: clock.env });
    const para = fs.readFileSync(path.join(siteFolder(root), 'aula', 'aula_para.php'), 'utf8');
    const wrong = para.match(/\$erroLogin="([^"]*)";/)[1];
    const page = await openSitePage(t, php.url(`${desk}/index.php`), { clock: true });
    // A wrong password comes back to the desktop with its error, the name kept.
    await submitLogin(page, 'Ana', 'wrong-1');
    await page.waitForURL(/estado=1/);
    assert.equal((await page.textContent('#warning_m')).trim(), wrong);
    assert.equal(await page.inputValue('#name'), 'Ana');
    for (let i = 2; i <= 5; i++) await loggedIn(php, 'Ana', `wrong-${i}`);
    await submitLogin(page, 'Ana', 'an4pass');
    const said = (await page.getAttribute('#entraUsu', 'data-wait')).replace('%1', '60');
    await page.waitForFunction((text) => document.querySelector('#warning_m')?.textContent.trim() === text, said);
    clock.pass(60);
    await page.clock.runFor(60000);
    await page.waitForSelector('#bottomBar');
    assert.deepEqual(page.errors.filter((e) => !/plexonArrows|favicon\.ico/.test(e)), []);
    assert.deepEqual(php.problems(), []);
});

test("the desktop's user is the one its own login set: a users site on the same host, a copy in " +
     'a library item too, logs no one into the desktop', { skip: skip || !fs.existsSync(chatUsersSite) && 'no users site published' },
     async () => {
    const { root, php } = await serveSites();
    // A teacher's copy of a users site where his own password logs in a user named as the
    // desktop's database names a pupil. The stored name is the login scrambled by the site's
    // random key, and the users site takes no "&" or "=" in a login: the teacher adds a pupil
    // whose stored name it takes (three letters make no padding; most keys give one at once).
    const pupil = Array.from({ length: 100 }, (_, i) => `p${String(i).padStart(2, '0')}`)
        .map((name) => [name, scrambled(root, name)]).find(([, key]) => /^[A-Za-z0-9_.@-]{1,32}$/.test(key));
    assert.ok(pupil, 'a pupil whose stored name the users site keeps');
    const teacher = await loggedIn(php, 'luis', 'lu1s');
    assert.deepEqual(await act(teacher, { action: 'savenewuser', n_user: pupil[0], n_nameuser: 'Pupil', n_pwd: 'Pupil2026',
                                          n_cur: '1A', n_gru: 'G1' }), { ok: true });
    const copy = path.join(root, 'biblioteca', 'aula');
    fs.cpSync(chatUsersSite, copy, { recursive: true });
    // Uploaded as the server's own, which keeps its login records there.
    if (onApache && process.getuid() === 0) {
        const { uid, gid } = fs.statSync(root);
        execFileSync('chown', ['-R', `${uid}:${gid}`, copy]);
    }
    const list = path.join(copy, 'aula.php');
    fs.writeFileSync(list, fs.readFileSync(list, 'utf8').replace('$slogin_user[2]="luis";', `$slogin_user[2]="${pupil[1]}";`));

    // Logged into the desktop (the page not yet opened) and then into the copy.
    const luis = new Client(php.origin);
    assert.equal((await luis.login(`${desk}/aula/aula_val.php`, 'luis', 'lu1s')).status, 302);
    assert.ok(!isLoginForm((await luis.login('/biblioteca/aula/index.php', pupil[1], 'lu1s')).text));
    const me = await act(luis, { action: 'getIdUser' });
    assert.deepEqual([me.userName, me.userType], ['Luis Pena', 'profe']);
    // A visitor logged into the copy alone is a visitor to the desktop.
    const visitor = new Client(php.origin);
    assert.ok(!isLoginForm((await visitor.login('/biblioteca/aula/index.php', pupil[1], 'lu1s')).text));
    assert.equal((await act(visitor, { action: 'islegal' })).il, false);
    assert.equal(await act(visitor, { action: 'getIdUser' }), null);
    assert.ok(isLoginForm((await visitor.request(`${desk}/index.php`)).text));
    assert.deepEqual(php.problems(), []);
});

test('a new pupil or teacher gets a password only by the rules a change of it must meet', { skip }, async () => {
    const { root, php } = await serveSites();
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const coord = await loggedIn(php, 'coord', 'c00rd');
    const before = users(root);
    for (const password of ['a', 'short1A', 'nocapital1', 'NoDigitHere'])  {
        assert.deepEqual(await act(luis, { action: 'savenewuser', n_user: 'novo', n_nameuser: 'Novo', n_pwd: password, n_cur: '1A', n_gru: 'G1' }),
                         { ok: false, error: 'rules' }, password);
        assert.deepEqual(await act(coord, { action: 'savenewteacher', user: 'nova', name: 'Nova', pass: password }),
                         { ok: false, error: 'rules' }, password);
    }
    assert.deepEqual(users(root), before);
    assert.deepEqual(await act(luis, { action: 'savenewuser', n_user: 'novo', n_nameuser: 'Novo', n_pwd: 'Novo2026', n_cur: '1A', n_gru: 'G1' }), { ok: true });
    assert.equal((await act(coord, { action: 'savenewteacher', user: 'nova', name: 'Nova', pass: 'Nova2026' })).ok, true);
    for (const [user, password] of [['novo', 'Novo2026'], ['nova', 'Nova2026']])
        assert.equal((await loggedIn(php, user, password)).home.includes('bottomBar'), true, user);
    assert.deepEqual(php.problems(), []);
});

test("the administration adds pupils and teachers up to the users site's own limits, 199 and 99, and no more", { skip }, async () => {
    const { root, php } = await serveSites();
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const coord = await loggedIn(php, 'coord', 'c00rd');
    // The desktop as one that holds a pupil and a teacher fewer than its most.
    fillAccounts(root, 'alu', 198);
    fillAccounts(root, 'profe', 98);
    const pupil = (login) => act(luis, { action: 'savenewuser', n_user: login, n_nameuser: 'Novo', n_pwd: 'Novo2026', n_cur: '1A', n_gru: 'G1' });
    const teacher = (login) => act(coord, { action: 'savenewteacher', user: login, name: 'Nova', pass: 'Nova2026' });
    assert.deepEqual(await pupil('ultimo'), { ok: true });
    assert.equal((await teacher('ultima')).ok, true);
    const full = users(root);
    assert.equal(full.length, 199 + 99 + 1);
    assert.deepEqual(await pupil('outro'), { ok: false, error: 'full' });
    assert.deepEqual(await teacher('outra'), { ok: false, error: 'full' });
    assert.deepEqual(users(root), full);
    // A pupil removed makes room for one.
    assert.deepEqual(await act(luis, { action: 'deleteuser', user: 'ultimo' }), { ok: true });
    assert.deepEqual(await pupil('outro'), { ok: true });
    assert.equal((await loggedIn(php, 'outro', 'Novo2026')).home.includes('bottomBar'), true);
    assert.deepEqual(php.problems(), []);
});
