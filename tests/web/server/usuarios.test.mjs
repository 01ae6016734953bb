// The users site's login, played over HTTP and in the browser against the sites the C++ pages
// test publishes: passwords, sessions bound to one site, and private files kept private.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { openPage, assertNoPageErrors } from '../harness.mjs';
import { execFileSync } from 'node:child_process';
import { phpPath } from '../php.mjs';
import { axeViolations } from '../axe.mjs';
import { Client, assertInert, backgroundPicture, clickAtItsPlace, hostileTitle, isLoginForm, loginClock, oddPictureName,
         onApache, openSitePage, serveSites, sessionEnded, skipUnless, submitLogin, timed } from './common.mjs';

const skip = skipUnless('chat', 'aula/aula_lib.php',
                        'the users sites have not been published (server_chat_pages_test)');

test('a pupil logs in through the login page; wrong and empty passwords are refused',
     { skip }, async (t) => {
    const { php } = await serveSites();
    const page = await openPage(t);
    await page.goto(php.url('/aula/index.php'));
    await submitLogin(page, 'Ana', 'wrong');
    await page.waitForSelector('#warning_m');
    assert.equal(await page.inputValue('#name'), 'Ana', 'the name typed stays in the form');

    const cases = [
        ['Ana', '', true], ['ana', 'an4pass', true], ['Ana', 'an4pass ', true],
        ['Ana', 'an4pass', false],
    ];
    for (const [user, password, refused] of cases) {
        const client = new Client(php.origin);
        const answer = await client.login('/aula/index.php', user, password);
        assert.equal(isLoginForm(answer.text), refused, `${user}/${password}`);
        assert.equal(answer.text.includes('id="warning_m"'), refused, `${user}/${password}`);
    }

    await page.fill('#password', 'an4pass');
    await page.click('input[type=submit]');
    await page.waitForFunction(() => !document.querySelector('#entraUsu'));
    const cookies = await page.context().cookies();
    assert.ok(cookies.some((c) => c.httpOnly && c.sameSite === 'Lax'), JSON.stringify(cookies));
    // The arrows icon font is not part of the installation yet, and PHP's server has no icon.
    page.errors = page.errors.filter((e) => !/plexonArrows|favicon\.ico/.test(e));
    assertNoPageErrors(page);
    assert.deepEqual(php.problems(), []);
});

test('the login page shows its background picture whatever its name, in the site and in a page',
     { skip }, async (t) => {
    const { php } = await serveSites();
    for (const address of ['/aula/index.php', '/chatA/index.php']) {
        const page = await openSitePage(t, php.url(address));
        await page.waitForSelector('#entraUsu');
        assert.deepEqual(await backgroundPicture(page, 'body'),
                         { name: oddPictureName(), status: 200, size: [30, 20] }, address);
    }
    assert.deepEqual(php.problems(), []);
});

// Serves the sites with berto's password entry in the class's users list replaced by `stored`;
// returns the server, the list's file and a fresh login of berto's with a password.
async function serveWithBertoStored(stored) {
    const { root, php } = await serveSites();
    const list = path.join(root, 'aula', 'aula.php');
    fs.writeFileSync(list, fs.readFileSync(list, 'utf8')
        .replace(/\$slogin_pass\[5\]="[^\n]*";/, () => `$slogin_pass[5]="${stored}";`));
    const logIn = (password) => new Client(php.origin).login('/aula/index.php', 'berto', password);
    return { php, list, logIn };
}

test('an empty password never logs anyone in, not even a user stored without one',
     { skip }, async () => {
    const { php, logIn } = await serveWithBertoStored('');
    for (const password of ['', ' ', 'x']) {
        const answer = await logIn(password);
        assert.ok(isLoginForm(answer.text), JSON.stringify(password));
    }
    assert.deepEqual(php.problems(), []);
});

test('a password stored in clear by an older site logs in once and is then kept as a hash',
     { skip }, async () => {
    const { php, list, logIn } = await serveWithBertoStored('b3rto');
    const first = await logIn('b3rto');
    assert.ok(!isLoginForm(first.text));
    const stored = fs.readFileSync(list, 'utf8').match(/\$slogin_pass\[5\]="([^\n]*)";/)[1];
    assert.match(stored, /^\\\$2y\\\$10\\\$/);
    assert.ok(!fs.readFileSync(list, 'utf8').includes('"b3rto"'));
    const again = await logIn('b3rto');
    assert.ok(!isLoginForm(again.text));
    const wrong = await logIn('b3rtO');
    assert.ok(isLoginForm(wrong.text));
    assert.deepEqual(php.problems(), []);
});

test("a session of another class's users site is not accepted here", { skip }, async () => {
    const { php } = await serveSites();
    const client = new Client(php.origin);
    // Ana is a teacher of class B; class A has a pupil of the same name.
    assert.ok(!isLoginForm((await client.login('/chatB/index.php', 'Ana', 'outra1')).text));
    assert.ok(!isLoginForm((await client.request('/chatB/index.php')).text));
    for (const other of ['/chatA/index.php', '/aula/index.php'])
        assert.ok(isLoginForm((await client.request(other)).text), other);
    const post = await client.request('/chatA/index.php', { form: { w: 'intruso' },
                                                            headers: { Origin: php.origin } });
    assert.ok(isLoginForm(post.text));
    assert.deepEqual(php.problems(), []);
});

test('user lists, logs and chat logs are not served by address', { skip }, async () => {
    const { root, php } = await serveSites();
    const client = new Client(php.origin);
    await client.login('/chatA/index.php', 'Ana', 'an4pass');
    await client.request('/chatA/index.php', { form: { w: 'segredo' }, headers: { Origin: php.origin } });
    await new Client(php.origin).login('/chatA/index.php', 'Ana', 'nonsense');
    const month = new Date().toISOString().slice(0, 7).replace('-', '');
    const visitor = new Client(php.origin);
    for (const address of ['/chatA/plexonWorkFiles/chatA/log.txt', '/chatA/log.txt',
                           `/chatA/slog_${month}_log.txt`, `/chatA/aula/slog_${month}_log.txt`]) {
        const answer = await visitor.request(address);
        assert.ok([403, 404].includes(answer.status), `${address}: ${answer.status}`);
    }
    // The login log exists, but as a PHP file that answers nothing.
    const logs = fs.readdirSync(path.join(root, 'chatA', 'aula')).filter((f) => f.startsWith('slog_'));
    assert.deepEqual(logs, [`slog_${month}_log.php`]);
    assert.match(fs.readFileSync(path.join(root, 'chatA', 'aula', logs[0]), 'utf8'), /fállido para Ana/);
    for (const address of [`/chatA/aula/${logs[0]}`, '/chatA/aula/aula.php', '/chatA/plexonWorkFiles/',
                           '/chatA/plexonWorkFiles/chatA/']) {
        const answer = await visitor.request(address);
        // A data folder may also be refused outright (Apache, where no script runs there).
        const refused = answer.status === 403 && address.includes('/plexonWorkFiles/');
        assert.equal(refused ? '' : answer.text, '', address);
    }
    assert.deepEqual(php.problems(), []);
});

test('a users site published without a site key still binds its sessions', { skip }, async () => {
    const { root, php } = await serveSites();
    const para = path.join(root, 'chatB', 'outra', 'outra_para.php');
    fs.writeFileSync(para, fs.readFileSync(para, 'utf8').replace(/^.*\$slogin_sitekey=.*\n/m, ''));
    const client = new Client(php.origin);
    assert.ok(!isLoginForm((await client.login('/chatB/index.php', 'Ana', 'outra1')).text));
    assert.ok(!isLoginForm((await client.request('/chatB/index.php')).text));
    assert.ok(isLoginForm((await client.request('/chatA/index.php')).text));
    assert.deepEqual(php.problems(), []);
});

test('the login includes refuse being opened by address, quietly', { skip }, async () => {
    const { php } = await serveSites();
    const visitor = new Client(php.origin);
    for (const include of ['/aula/aula_lib.php', '/aula/aula_slogin.php', '/aula/aula_para.php',
                           '/aula/aula.php', '/chatA/aula/aula_slogin.php',
                           '/chatA/aula/aula_lib.php']) {
        const answer = await visitor.request(include);
        assert.equal(answer.status, 404, include);
        assert.equal(answer.text, '', include);
    }
    assert.deepEqual(php.problems(), []);
});

// The milliseconds a refused login takes, each of `names` once.
async function refusalTimes(php, names) {
    const times = [];
    for (const name of names) {
        times.push(await timed(async () => {
            const answer = await new Client(php.origin).login('/aula/index.php', name, 'wrong-1');
            assert.ok(isLoginForm(answer.text), name);
        }));
    }
    return times.sort((a, b) => a - b);
}

test('an unknown name is refused as slowly as a wrong password', { skip }, async () => {
    const { php } = await serveSites();
    // Both paths check a password hash; without that an unknown name is refused about ten
    // times sooner. The two kinds take turns after a warm-up, so a busy machine or a cold
    // server worker weighs on both alike; medians compared with a generous factor.
    await refusalTimes(php, ['calentar']);
    const wrong = [];
    const unknown = [];
    const pairs = [['Ana', 'nadie'], ['berto', 'ninguen'], ['carla', 'outro'], ['luis', 'xente'],
                   ['coord', 'alguen']];
    for (const [known, stranger] of pairs) {
        wrong.push(...await refusalTimes(php, [known]));
        unknown.push(...await refusalTimes(php, [stranger]));
    }
    const median = (times) => times.sort((a, b) => a - b)[2];
    assert.ok(median(unknown) * 3 > median(wrong), `unknown ${unknown} ms, wrong ${wrong} ms`);
    assert.deepEqual(php.problems(), []);
});

// A text the users site's settings file holds, as PHP reads it.
function paraText(root, variable, site = 'aula') {
    const para = fs.readFileSync(path.join(root, site, `${site}_para.php`), 'utf8');
    return para.match(new RegExp(`\\$${variable}="((?:[^"\\\\]|\\\\.)*)";`))[1].replace(/\\(.)/g, '$1');
}

// The message the login form shows, as text.
const shownMessage = (html) => (html.match(/<div id="warning_m"><p>([^<]*)<\/p>/) || [])[1];

test('failed logins lock the name from that address, and then the address, for a while that grows; ' +
     'right or wrong, a locked login is refused with 429', { skip }, async () => {
    const clock = loginClock();
    const { root, php } = await serveSites('chat', { env: clock.env });
    const locked = paraText(root, 'bloqueoLogin');
    assert.ok(locked.length > 10, locked);
    const logIn = (user, password) => new Client(php.origin).login('/aula/index.php', user, password);
    const refused = async (user, password, seconds) => {
        const answer = await logIn(user, password);
        assert.equal(answer.status, 429, `${user}/${password}`);
        assert.equal(answer.headers.get('retry-after'), String(seconds), `${user}/${password}`);
        assert.ok(isLoginForm(answer.text));
        assert.equal(shownMessage(answer.text), locked);
    };
    for (let i = 1; i <= 5; i++) {
        const answer = await logIn('berto', `wrong-${i}`);
        assert.equal(answer.status, 200, `failure ${i}`);
        assert.ok(answer.text.includes('id="warning_m"'), `failure ${i}`);
        assert.notEqual(shownMessage(answer.text), locked, `failure ${i}`);
    }
    // The right password after the fifth failure is refused until the lockout ends.
    await refused('berto', 'b3rto', 60);
    clock.pass(59);
    await refused('berto', 'b3rto', 1);
    // Other names from the same address are not locked, and failing with them cannot push
    // berto's count out.
    assert.ok(!isLoginForm((await logIn('carla', 'c4rla')).text));
    for (let i = 0; i < 20; i++) assert.equal((await logIn(`other${i}`, 'x')).status, 200);
    await refused('berto', 'b3rto', 1);
    // Once it ends, one more failure locks the name twice as long.
    clock.pass(1);
    assert.equal((await logIn('berto', 'wrong-6')).status, 200);
    await refused('berto', 'b3rto', 120);
    clock.pass(120);
    assert.ok(!isLoginForm((await logIn('berto', 'b3rto')).text), 'logged in once it ended');
    // A success starts the name afresh.
    for (let i = 1; i <= 4; i++) assert.equal((await logIn('berto', 'again')).status, 200);
    assert.ok(!isLoginForm((await logIn('berto', 'b3rto')).text));

    // The address: once time has forgiven its failures, 30 more lock every name tried from it,
    // the right password included.
    clock.pass(3600);
    for (let i = 0; i < 30; i++) assert.equal((await logIn(`more${i}`, 'x')).status, 200, `more${i}`);
    await refused('carla', 'c4rla', 60);
    clock.pass(60);
    assert.ok(!isLoginForm((await logIn('carla', 'c4rla')).text));

    // Kept in the site's private data, one record per name or address, with no name or
    // password in it and nothing shown by address.
    const data = fs.readdirSync(path.join(root, 'aula')).find((f) => /^slogin_[0-9a-f]{32}$/.test(f));
    const records = fs.readdirSync(path.join(root, 'aula', data, 'logins'));
    assert.ok(records.includes('index.php') && records.includes('.htaccess'));
    const files = records.filter((f) => /^[0-9a-f]{64}\.php$/.test(f));
    assert.ok(files.length >= 20, `${files.length} records`);
    for (const file of files) {
        const text = fs.readFileSync(path.join(root, 'aula', data, 'logins', file), 'utf8');
        assert.match(text, /^<\?php exit; \?>\n\{"n":\d+,"t":\d+,"u":\d+\}$/);
        const direct = await new Client(php.origin).request(`/aula/${data}/logins/${file}`);
        if (!(onApache && direct.status === 403)) assert.equal(direct.text, '');
    }
    assert.equal(fs.readdirSync(path.join(root, 'aula', data)).includes('failures.php'), false);
    assert.deepEqual(php.problems(), []);
});

const loggedInto = (answer) => answer.status === 200 && !isLoginForm(answer.text);
const pauseOf = (answer) => Number(answer.headers.get('x-plexon-login-pause') || 0);

test('a guesser at changing addresses never keeps a teacher out: a simulated day', { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites('chat', { env: clock.env });
    // The teacher at the school's address, now with her browser, now with the room's shared one.
    const browser = new Client(php.origin, { from: '127.0.0.2' });
    let refused = 0;
    const pauses = [];
    for (let i = 0; i < 150; i++) {
        const guess = await new Client(php.origin, { from: `127.0.1.${i + 1}` }).login('/aula/index.php', 'luis', `guess-${i}`);
        assert.equal(guess.status, 200, `guess ${i}`);
        assert.ok(isLoginForm(guess.text), `guess ${i}`);
        pauses.push(pauseOf(guess));
        clock.pass(288);
        if (i >= 147) continue;
        const client = i % 2 ? sessionEnded(browser) : new Client(php.origin, { from: '127.0.0.2' });
        const answer = await client.login('/aula/index.php', 'luis', 'lu1s');
        if (!loggedInto(answer)) refused++;
        // Her own addresses and browsers are not slowed.
        else assert.equal(pauseOf(answer), 0, `login ${i}`);
        clock.pass(288);
    }
    assert.equal(refused, 0, 'correct logins refused');
    // The name is slowed for new addresses once its failures pile up, never locked, up to 10 s.
    assert.deepEqual(pauses.slice(0, 5), [0, 0, 0, 0, 0]);
    assert.ok(pauses.slice(5).every((p) => p >= 1 && p <= 10), String(pauses));
    assert.ok(pauses.includes(10), String(pauses));
    // From an address new to her, the right password goes through too, slowed.
    const home = await new Client(php.origin, { from: '127.0.0.3' }).login('/aula/index.php', 'luis', 'lu1s');
    assert.ok(loggedInto(home));
    assert.ok(pauseOf(home) >= 1);
    assert.deepEqual(php.problems(), []);
});

test('thirty wrong logins from one address lock its guessing clients, never the users there who ' +
     'logged in before; a name locked from one address logs in from another', { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites('chat', { env: clock.env });
    const school = (options = {}) => new Client(php.origin, { from: '127.0.0.5', ...options });
    const coord = school();
    const luis = school();
    const berto = school();
    for (const [client, user, password] of [[coord, 'coord', 'c00rd'], [luis, 'luis', 'lu1s'], [berto, 'berto', 'b3rto']])
        assert.ok(loggedInto(await client.login('/aula/index.php', user, password)), user);
    // A pupil tries made-up names from the school's address.
    for (let i = 0; i < 30; i++) {
        const answer = await school().login('/aula/index.php', `inventado${i}`, 'x');
        assert.equal(answer.status, 200, `made-up ${i}`);
    }
    assert.equal((await school().login('/aula/index.php', 'inventado30', 'x')).status, 429);
    // The coordinator and the teacher, in their own browsers, log in as usual.
    for (const [client, user, password] of [[coord, 'coord', 'c00rd'], [luis, 'luis', 'lu1s']])
        assert.ok(loggedInto(await sessionEnded(client).login('/aula/index.php', user, password)), user);
    // A browser that never logged in from there waits until the lock ends, and a pupil's own
    // browser is no key to another name.
    assert.equal((await school().login('/aula/index.php', 'Ana', 'an4pass')).status, 429);
    assert.equal((await sessionEnded(berto).login('/aula/index.php', 'coord', 'c00rd')).status, 429);
    assert.ok(loggedInto(await new Client(php.origin, { from: '127.0.0.6' }).login('/aula/index.php', 'Ana', 'an4pass')));
    clock.pass(60);
    assert.ok(loggedInto(await school().login('/aula/index.php', 'Ana', 'an4pass')));

    // Five guesses of carla's password from one address lock that address for her name alone:
    // carla logs in from another address, and the other names from that one.
    clock.pass(3600);
    const guesser = '127.0.0.7';
    for (let i = 0; i < 5; i++)
        assert.equal((await new Client(php.origin, { from: guesser }).login('/aula/index.php', 'carla', `g${i}`)).status, 200);
    assert.equal((await new Client(php.origin, { from: guesser }).login('/aula/index.php', 'carla', 'c4rla')).status, 429);
    assert.ok(loggedInto(await new Client(php.origin, { from: guesser }).login('/aula/index.php', 'Ana', 'an4pass')));
    assert.ok(loggedInto(await new Client(php.origin, { from: '127.0.0.8' }).login('/aula/index.php', 'carla', 'c4rla')));
    // Guessing from a browser the name logged in with locks that browser: carla's others go on.
    const hers = new Client(php.origin, { from: '127.0.0.8' });
    assert.ok(loggedInto(await hers.login('/aula/index.php', 'carla', 'c4rla')));
    for (let i = 0; i < 5; i++) assert.equal((await sessionEnded(hers).login('/aula/index.php', 'carla', `h${i}`)).status, 200);
    assert.equal((await sessionEnded(hers).login('/aula/index.php', 'carla', 'c4rla')).status, 429);
    assert.ok(loggedInto(await new Client(php.origin, { from: '127.0.0.8' }).login('/aula/index.php', 'carla', 'c4rla')));
    // The browser's mark: HttpOnly, SameSite=Lax, for this site's name only.
    const mark = hers.setCookies.find((line) => line.startsWith('plexon_device_'));
    assert.match(mark, /^plexon_device_[0-9a-f]{16}=[0-9a-f]{32};.*; path=\/;.*httponly/i);
    assert.match(mark, /samesite=lax/i);
    assert.deepEqual(php.problems(), []);
});

test('requests side by side cannot check more passwords than the limit allows', { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites('chat', { env: clock.env });
    const answers = await Promise.all(Array.from({ length: 12 }, (_, i) =>
        new Client(php.origin).login('/aula/index.php', 'luis', `guess-${i}`)));
    const statuses = answers.map((a) => a.status).sort();
    assert.deepEqual(statuses, [...Array(5).fill(200), ...Array(7).fill(429)]);
    assert.deepEqual(php.problems(), []);
});

test('a password is checked as typed: every character, no cut, stored hashes of older sites kept',
     { skip }, async () => {
    const typed = 'Cl!a#v%e1(2)3 ñ"\'\\$x-and-more-than-thirty-two-characters ';
    const hash = String(execFileSync(phpPath, ['-r', 'echo password_hash($argv[1], PASSWORD_DEFAULT);', typed]));
    const { php, logIn } = await serveWithBertoStored(hash.replace(/\$/g, '\\$'));
    const cases = [
        [typed, true], ['Clave123', false], [typed.trim(), false], [typed.slice(0, 32), false],
        [` ${typed}`, false], [typed.toUpperCase(), false],
    ];
    for (const [password, good] of cases)
        assert.equal(isLoginForm((await logIn(password)).text), !good, JSON.stringify(password));
    // A hash of a password an older site filtered to letters and digits still logs in.
    const older = await serveWithBertoStored(String(execFileSync(phpPath,
        ['-r', 'echo password_hash("b3rto", PASSWORD_DEFAULT);'])).replace(/\$/g, '\\$'));
    assert.ok(!isLoginForm((await older.logIn('b3rto')).text));
    assert.ok(isLoginForm((await older.logIn('b3rto ')).text));
    assert.deepEqual(php.problems(), []);
    assert.deepEqual(older.php.problems(), []);
});

// The pages of the users site and of a page that logs in through it: the session cookie and the
// cache headers each sends, over HTTP and (told so by the server) HTTPS.
const sessionPages = [
    ['chat', '', '/aula/index.php'], ['chat', '', '/chatA/index.php'],
    ['comentarios', 'comentarios', '/comentarios/debate/php/plexonAjaxLogin.php?action=login'],
    ['comentarios', 'comentarios', '/comentarios/debate/php/plexonLogin.php'],
    ['desktop', 'desktop', '/desktop/escritorio/index.php'],
    ['desktop', 'desktop', '/desktop/escritorio/php/refresh.php'],
];

test('every page starts its session alike: HttpOnly, SameSite=Lax, Secure over HTTPS, no id it ' +
     'did not make, and nothing kept by a browser',
     { skip: skip || skipUnless('comentarios', 'debate/index.php', 'the comments page is not published') ||
             skipUnless('desktop', 'escritorio/index.php', 'the desktop is not published') },
     async () => {
    for (const https of [false, true]) {
        const sites = new Map();
        for (const [type, at, address] of sessionPages) {
            if (!sites.has(type))
                sites.set(type, await serveSites(type, { at, https }));
            const { php } = sites.get(type);
            const client = new Client(php.origin);
            // An id the server never made is replaced, not taken.
            client.cookies.set('PHPSESSID', 'chosenbyanattacker0123456789');
            const answer = await client.request(address);
            assert.equal(answer.status, 200, address);
            const cookie = client.setCookies.find((line) => line.startsWith('PHPSESSID='));
            assert.ok(cookie, `${address}: a session cookie`);
            assert.ok(!cookie.includes('chosenbyanattacker'), `${address}: ${cookie}`);
            assert.match(cookie, /; path=\//i, address);
            assert.match(cookie, /; HttpOnly/i, address);
            assert.match(cookie, /; SameSite=Lax/i, address);
            assert.equal(/; secure/i.test(cookie), https, `${address} https ${https}: ${cookie}`);
            assert.match(answer.headers.get('cache-control') || '', /no-store/, address);
            assert.equal(answer.headers.get('pragma'), 'no-cache', address);
        }
        for (const { php } of sites.values()) assert.deepEqual(php.problems(), []);
    }
});

test('logging out takes a POST from a page of this server, never a link', { skip }, async () => {
    const { php } = await serveSites();
    const client = new Client(php.origin);
    await client.login('/aula/index.php', 'Ana', 'an4pass');
    await client.request('/aula/index.php?logout=1');
    await client.request('/aula/index.php', { form: { logout: '1' } });
    assert.ok(!isLoginForm((await client.request('/aula/index.php')).text), 'still logged in');
    await client.request('/aula/index.php', { form: { logout: '1' }, headers: { Origin: php.origin } });
    assert.ok(isLoginForm((await client.request('/aula/index.php')).text), 'logged out');
    assert.deepEqual(php.problems(), []);
});

test("after the login the site's page shows each role its own: welcome, class, pages, log-out",
     { skip }, async (t) => {
    const { php } = await serveSites();
    const roles = [
        ['Ana', 'an4pass', 'Ana Díaz', ['1A', 'G1', 'Luis Pena']],
        ['luis', 'lu1s', 'Luis Pena', ['Ana Díaz (1A, G1)']],
        ['coord', 'c00rd', 'Coordinación', ['Luis Pena (1)', 'Marta Souto (1)']],
    ];
    for (const [user, password, name, mine] of roles) {
        const client = new Client(php.origin);
        const home = (await client.login('/aula/index.php', user, password)).text;
        assert.ok(!isLoginForm(home), user);
        assert.match(home, new RegExp(`<p id="welcome">[^<]* ${name}</p>`), user);
        const items = home.match(/<ul id="mine">([\s\S]*?)<\/ul>/)[1];
        for (const text of mine) assert.ok(items.includes(text), `${user}: ${text} in ${items}`);
        // The pages that log in through this site, never those of another class's site.
        const links = [...home.matchAll(/<a href="([^"]+)">/g)].map((m) => m[1]).sort();
        assert.deepEqual(links, ['../chatA/index.php', '../chatBench/index.php'], user);
    }
    assert.ok(!(await new Client(php.origin).request('/aula/index.php')).text.includes('id="welcome"'));

    // A pupil in the browser: everything readable in its box, the log-out button at its place.
    const page = await openSitePage(t, php.url('/aula/index.php'));
    await page.setViewportSize({ width: 1280, height: 800 });
    await submitLogin(page, 'Ana', 'an4pass');
    await page.waitForSelector('#welcome');
    const outside = await page.$$eval('#home p, #home li, #home h2', (elements) => {
        const box = document.getElementById('home').getBoundingClientRect();
        return elements.filter((e) => {
            const r = e.getBoundingClientRect();
            return r.left < box.left - 1 || r.right > box.right + 1 || e.scrollWidth > e.clientWidth + 1;
        }).map((e) => e.textContent);
    });
    assert.deepEqual(outside, []);
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: `${process.env.PLEXON_SCREENSHOTS}/usuarios-home.png` });
    await clickAtItsPlace(page, '#logout');
    await page.waitForSelector('#entraUsu');
    assert.ok(!(await page.content()).includes('id="welcome"'));
    page.errors = page.errors.filter((e) => !/plexonArrows|favicon\.ico/.test(e));
    assertNoPageErrors(page);
    assert.deepEqual(php.problems(), []);
});

test('two logins that differ only in letter case are two users: a pupil LUIS is no teacher luis',
     { skip }, async () => {
    // A list where the pupil berto is called LUIS (the editor refuses that now; a list written
    // by an older one, or by hand, may hold it).
    const { root, php } = await serveSites();
    const list = path.join(root, 'aula', 'aula.php');
    fs.writeFileSync(list, fs.readFileSync(list, 'utf8').replace('$slogin_user[5]="berto";', '$slogin_user[5]="LUIS";'));
    const cases = [['LUIS', 'b3rto', 'Berto Gil', ['2B'], ['Ana Díaz (1A, G1)']],
                   ['luis', 'lu1s', 'Luis Pena', ['Ana Díaz (1A, G1)'], ['2B']]];
    for (const [user, password, name, mine, notMine] of cases) {
        const home = (await new Client(php.origin).login('/aula/index.php', user, password)).text;
        assert.match(home, new RegExp(`<p id="welcome">[^<]* ${name}</p>`), user);
        const items = home.match(/<ul id="mine">([\s\S]*?)<\/ul>/)[1];
        for (const text of mine) assert.ok(items.includes(text), `${user}: ${text} in ${items}`);
        for (const text of notMine) assert.ok(!items.includes(text), `${user}: ${text} in ${items}`);
    }
    for (const [user, password] of [['Luis', 'lu1s'], ['LUIS', 'lu1s'], ['luis', 'b3rto']])
        assert.ok(isLoginForm((await new Client(php.origin).login('/aula/index.php', user, password)).text), user);
    assert.deepEqual(php.problems(), []);
});

// As a pupil with a screen reader meets them: the login form of the site and of a chat within
// it, and the chat once logged in, titled, in the interface language, with named fields and
// readable default colours.
test('the login form and the chat after it pass axe-core', { skip }, async (t) => {
    const { php } = await serveSites();
    const page = await openSitePage(t, php.url('/chatA/index.php'));
    await page.waitForSelector('#entraUsu');
    assert.deepEqual(await axeViolations(page), [], 'the login form');
    assert.ok((await page.title()).trim().length > 0);
    await submitLogin(page, 'Ana', 'an4pass');
    await page.waitForFunction(() => !document.querySelector('#entraUsu'));
    await page.waitForLoadState('load');
    assert.ok(await page.evaluate(() => document.documentElement.lang.length > 0), 'the chat has a language');
    assert.ok((await page.title()).trim().length > 0, 'the chat has a title');
    assert.deepEqual(php.problems(), []);
});

test("a pupil's hostile personal data reach her teacher's page as text, and a hostile login name stays inert",
     { skip }, async (t) => {
    const { root, php } = await serveSites();
    // Her full name, course and group as a class list the teacher imports may hold them.
    const list = path.join(root, 'aula', 'aula.php');
    let text = fs.readFileSync(list, 'utf8');
    const n = text.match(/\$slogin_user\[(\d+)\]="Ana";/)[1];
    const literal = hostileTitle.replace(/"/g, '\\"');
    for (const [field, value] of [['name', literal], ['curs', `1A ${literal}`], ['grup', `G1 ${literal}`]]) {
        const line = new RegExp(`\\$slogin_${field}\\[${n}\\]="[^\\n]*";`);
        assert.match(text, line);
        text = text.replace(line, () => `$slogin_${field}[${n}]="${value}";`);
    }
    fs.writeFileSync(list, text);

    const luis = await openSitePage(t, php.url('/aula/index.php'));
    await submitLogin(luis, 'luis', 'lu1s');
    await luis.waitForSelector('#welcome');
    assert.ok((await luis.locator('#mine li').allTextContents())
        .includes(`${hostileTitle} (1A ${hostileTitle}, G1 ${hostileTitle})`));
    await assertInert(luis, 'the teacher\'s page');
    const ana = await openSitePage(t, php.url('/aula/index.php'));
    await submitLogin(ana, 'Ana', 'an4pass');
    await ana.waitForSelector('#welcome');
    assert.ok((await ana.textContent('#welcome')).endsWith(` ${hostileTitle}`));
    assert.ok((await ana.locator('#mine').textContent()).includes(`G1 ${hostileTitle}`));
    await assertInert(ana, 'her own page');

    // The one text a pupil types here is her login name: a hostile one is refused and shown
    // back, on the login form of that browser, as the characters a name may hold.
    const visitor = await openSitePage(t, php.url('/aula/index.php'));
    await submitLogin(visitor, hostileTitle, 'x');
    await visitor.waitForSelector('#entraUsu');
    assert.equal(await visitor.inputValue('#name'), 'imgsrcxonerrorwindow.__t1Grella');
    await assertInert(visitor, 'the login form');
    for (const page of [luis, ana, visitor])
        assert.deepEqual(page.errors.filter((e) => !/plexonArrows|favicon\.ico/.test(e)), []);
    assert.deepEqual(php.problems(), []);
});
