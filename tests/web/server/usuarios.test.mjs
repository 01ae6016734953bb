// The users site's login, played over HTTP and in the browser against the sites the C++ pages
// test publishes: passwords, sessions bound to one site, and private files kept private.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { openPage, assertNoPageErrors } from '../harness.mjs';
import { execFileSync } from 'node:child_process';
import { phpPath } from '../php.mjs';
import { axeViolations } from '../axe.mjs';
import { Client, addUsers, assertInert, backgroundPicture, classmateAtEveryTurn, classmateAtSchool, clickAtItsPlace, codeCacheNeverChecks,
         guessesBehindMadeUpNames, hostileTitle, isLoginForm, loginClock, marksTakenAtSchool, newBrowser,
         oddPictureName, onApache, openSitePage, ownerThroughFlood, serveSites, sessionEnded, sharedLoginFile,
         passwordHash, recounted, skipUnless, submitLogin, timed } from './common.mjs';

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

// A user list rewritten on the server, as the copies' update rewrites a copy's (whole, then renamed
// over it), counts from the next request on, whatever the server's code cache holds.
test("a user list rewritten on the server counts at once: a removed pupil, a changed password and the " +
     "sessions bound to them, whatever the server's code cache keeps", { skip }, async () => {
    const { root, php } = await serveSites('chat', { ini: codeCacheNeverChecks });
    const ana = new Client(php.origin);
    const berto = new Client(php.origin);
    for (const [client, user, password] of [[ana, 'Ana', 'an4pass'], [berto, 'berto', 'b3rto']])
        assert.equal(isLoginForm((await client.login('/chatA/index.php', user, password)).text), false, user);
    fs.writeFileSync(path.join(root, 'cached.php'), `<?php echo json_encode(function_exists('opcache_is_script_cached')
        && opcache_is_script_cached(__DIR__ . '/chatA/aula/aula_lib.php'));`);
    assert.equal((await new Client(php.origin).request('/cached.php')).text, 'true', 'the code cache keeps the pages');

    // Ana's login given to a new pupil with a password of his own, berto removed.
    const list = path.join(root, 'chatA', 'aula', 'aula.php');
    const entry = (user) => fs.readFileSync(list, 'utf8').match(new RegExp(`\\$slogin_user\\[(\\d+)\\]="${user}";`))[1];
    const [anas, bertos] = [entry('Ana'), entry('berto')];
    const hash = String(execFileSync(phpPath, ['-r', 'echo password_hash("n0vo-pass", PASSWORD_DEFAULT);']));
    const rewritten = fs.readFileSync(list, 'utf8')
        .replace(new RegExp(`^\\$slogin_pass\\[${anas}\\]="[^\\n]*";$`, 'm'), () => `$slogin_pass[${anas}]="${hash.replace(/\$/g, '\\$')}";`)
        .replace(new RegExp(`^\\$slogin_[a-z]+\\[${bertos}\\]=[^\\n]*\\n`, 'gm'), '');
    fs.writeFileSync(`${list}.new`, recounted(rewritten));
    fs.renameSync(`${list}.new`, list);

    for (const [client, user] of [[ana, 'Ana'], [berto, 'berto']])
        assert.ok(isLoginForm((await client.request('/chatA/index.php')).text), `${user}'s session`);
    for (const [user, password, admitted] of [['Ana', 'an4pass', false], ['Ana', 'n0vo-pass', true],
                                              ['berto', 'b3rto', false], ['carla', 'c4rla', true]])
        assert.equal(isLoginForm((await new Client(php.origin).login('/chatA/index.php', user, password)).text),
                     !admitted, `${user}/${password}`);
    assert.deepEqual(php.problems(), []);
});

test('user lists, logs and chat logs are not served by address', { skip }, async () => {
    const { root, php } = await serveSites();
    const client = new Client(php.origin);
    await client.login('/chatA/index.php', 'Ana', 'an4pass');
    await client.request('/chatA/index.php', { form: { w: 'segredo' }, headers: { Origin: php.origin } });
    await new Client(php.origin).login('/chatA/index.php', 'Ana', 'nonsense');
    // The log's month is the site's, in its own time zone: read from the log it wrote.
    const logs = fs.readdirSync(path.join(root, 'chatA', 'aula')).filter((f) => f.startsWith('slog_'));
    assert.equal(logs.length, 1);
    const [, month] = logs[0].match(/^slog_(\d{6})_log\.php$/);
    const visitor = new Client(php.origin);
    for (const address of ['/chatA/plexonWorkFiles/chatA/log.txt', '/chatA/log.txt',
                           `/chatA/slog_${month}_log.txt`, `/chatA/aula/slog_${month}_log.txt`]) {
        const answer = await visitor.request(address);
        assert.ok([403, 404].includes(answer.status), `${address}: ${answer.status}`);
    }
    // The login log exists, but as a PHP file that answers nothing.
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

const loggedInto = (answer) => answer.status === 200 && !isLoginForm(answer.text);
const retryAfter = (answer) => Number(answer.headers.get('retry-after'));
// A loopback address of its own for the n-th client of a test (n < 65536).
const addressNumber = (n) => `127.${100 + (n >> 8)}.${n & 255}.1`;

test('failed logins lock the name from that address for a while that grows; right or wrong, a ' +
     'locked login is refused with 429', { skip }, async () => {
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
    for (let i = 0; i < 40; i++) assert.equal((await logIn(`other${i}`, 'x')).status, 200);
    await refused('berto', 'b3rto', 1);
    // No address is locked: after those forty failures carla still gets in at once.
    assert.ok(loggedInto(await logIn('carla', 'c4rla')));
    // Once it ends, one more failure locks the name twice as long.
    clock.pass(1);
    assert.equal((await logIn('berto', 'wrong-6')).status, 200);
    await refused('berto', 'b3rto', 120);
    clock.pass(120);
    const own = new Client(php.origin);
    assert.ok(!isLoginForm((await own.login('/aula/index.php', 'berto', 'b3rto')).text), 'logged in once it ended');
    // A success starts the client afresh.
    sessionEnded(own);
    for (let i = 1; i <= 4; i++) assert.equal((await own.login('/aula/index.php', 'berto', 'again')).status, 200);
    assert.ok(!isLoginForm((await own.login('/aula/index.php', 'berto', 'b3rto')).text));

    // Kept in the site's private data, with no name, address or password in it and nothing
    // shown by address.
    const folder = loginRecords(root);
    const records = fs.readdirSync(folder);
    assert.ok(records.includes('index.php') && records.includes('.htaccess'));
    const files = records.filter((f) => f !== 'index.php' && f !== '.htaccess');
    assert.ok(files.length >= 2, String(files));
    for (const file of files) {
        assert.match(file, /^(f[0-9a-f]{2}|k[0-9a-f]{32})\.php$/);
        const text = fs.readFileSync(path.join(folder, file), 'utf8');
        assert.match(text, /^<\?php exit; \?>\n\{.*\}$/);
        assert.doesNotMatch(text, /berto|carla|other|127\.0\.0|b3rto|wrong/);
        const direct = await new Client(php.origin).request(`/aula/${path.basename(path.dirname(folder))}/logins/${file}`);
        if (!(onApache && direct.status === 403)) assert.equal(direct.text, '');
    }
    assert.deepEqual(php.problems(), []);
});

// The folder of the login records of a users site served from `root`.
function loginRecords(root, site = 'aula') {
    const data = fs.readdirSync(path.join(root, site)).find((f) => /^slogin_[0-9a-f]{32}$/.test(f));
    return path.join(root, site, data, 'logins');
}

test('a login whose records cannot be read, locked or kept is refused with 503 before its password is looked at; ' +
     'mended, it gets in; records found damaged lock every login they count for a while, then let the owner in',
     { skip }, async () => {
    const clock = loginClock();
    const { root, php } = await serveSites('chat', { env: clock.env });
    const said = paraText(root, 'rexistroLogin');
    assert.ok(said.length > 10, said);
    const logIn = (password) => new Client(php.origin).login('/aula/index.php', 'berto', password);
    assert.ok(loggedInto(await logIn('b3rto')));
    const folder = loginRecords(root);
    const own = path.join(folder, `k${crypto.createHash('sha256').update('name:berto').digest('hex').slice(0, 32)}.php`);
    assert.ok(fs.existsSync(own), 'his own records, from his login');
    // A file that was read but holds no records: neither password is checked at first, and the
    // wait is told; once it has passed the right password gets in, and nothing is refused again.
    const locked = paraText(root, 'bloqueoLogin');
    for (const [what, damaged] of [['emptied', ''], ['cut by a crash', '<?php exit; ?>\n{"r":'],
                                   ['no record at all', 'x'], ['cut before its first line ends', '<?php ex']]) {
        fs.writeFileSync(own, damaged);
        for (const password of ['b3rto', 'wrong']) {
            const answer = await logIn(password);
            assert.deepEqual([answer.status, answer.headers.get('retry-after'), isLoginForm(answer.text), shownMessage(answer.text)],
                             [429, '60', true, locked], `${what}: ${password}`);
        }
        assert.match(fs.readFileSync(own, 'utf8'), /^<\?php exit; \?>\n\{.*\}$/, what);
        clock.pass(59);
        assert.equal(retryAfter(await logIn('b3rto')), 1, `${what}: still locked`);
        clock.pass(1);
        assert.ok(loggedInto(await logIn('b3rto')), `${what}: after the wait`);
        assert.ok(loggedInto(await logIn('b3rto')), `${what}: again`);
    }
    assert.equal(php.output().match(/held no login records/g)?.length, 4, php.output());

    // Each fault that no rewrite mends, and what mends it.
    const faults = [
        ['the file the records are locked on is a folder', () => {
            fs.rmSync(path.join(folder, 'index.php'));
            fs.mkdirSync(path.join(folder, 'index.php'));
        }, () => fs.rmdirSync(path.join(folder, 'index.php'))],
        ['the records have no folder', () => {
            fs.rmSync(folder, { recursive: true });
            fs.writeFileSync(folder, '');
        }, () => fs.rmSync(folder)],
    ];
    for (const [what, fault, mend] of faults) {
        fault();
        // Right or wrong, the same answer: no password is checked while none can be counted.
        for (const password of ['wrong', 'b3rto']) {
            const answer = await logIn(password);
            assert.deepEqual([answer.status, answer.headers.get('retry-after'), isLoginForm(answer.text), shownMessage(answer.text)],
                             [503, '60', true, said], `${what}: ${password}`);
        }
        mend();
        assert.ok(loggedInto(await logIn('b3rto')), `${what}: mended`);
    }
    assert.deepEqual(php.problems(), []);
});

// A login of `user` from the loopback `address`, on a connection that ends with it (Apache keeps a
// worker for every connection kept open): its status, Retry-After and whether it got in.
async function sendLogin(php, address, user, password) {
    const answer = await new Client(php.origin, { from: address }).request('/aula/index.php', {
        form: { slogin_POST_username: user, slogin_POST_password: password }, headers: { Connection: 'close' } });
    return { status: answer.status, wait: retryAfter(answer), in: loggedInto(answer) };
}

// A login of `user` from `client`, a browser of the site's, on a connection that ends with it:
// its status, Retry-After and whether it got in.
async function browserLogIn(client, user, password) {
    const answer = await client.request('/aula/index.php', {
        form: { slogin_POST_username: user, slogin_POST_password: password }, headers: { Connection: 'close' } });
    return { status: answer.status, wait: retryAfter(answer), in: loggedInto(answer) };
}

test("a classmate's wrong logins at the school's address never keep the teacher out of a new browser there; " +
     'a guesser that drops its mark, or takes a new one for each guess, is spaced as at a new place', { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites('chat', { env: clock.env });
    const school = { from: '127.0.0.5' };
    const browser = () => newBrowser(php.origin, '/aula/index.php', school);
    const { checked, kept, teacher } = await classmateAtSchool(clock, browser, browserLogIn, 'luis', 'lu1s');
    assert.equal(checked, 20);
    assert.deepEqual(kept, []);
    // A client that sends no mark counts with every other such client there, and is spaced with
    // the name's logins from new places: five checks, then told to wait.
    const markless = [];
    for (let i = 0; i < 30; i++) markless.push((await browserLogIn(new Client(php.origin, school), 'luis', `x${i}`)).status);
    assert.deepEqual(markless, [...Array(5).fill(200), ...Array(25).fill(429)]);
    assert.ok((await browserLogIn(await browser(), 'luis', 'lu1s')).in, 'a new browser of the teacher after them');
    // A new mark for each guess: a few browsers are counted each by itself, then they are spaced too.
    let marked = 0;
    for (let i = 0; i < 30; i++) if ((await browserLogIn(await browser(), 'luis', `y${i}`)).status === 200) marked++;
    assert.ok(marked >= 1 && marked <= 4, String(marked));
    // The teacher's own browser still gets in at once.
    assert.ok((await browserLogIn(sessionEnded(teacher), 'luis', 'lu1s')).in, "the teacher's browser");
    assert.deepEqual(php.problems(), []);
});

test("a classmate who takes the marks at the school's address and then fails without one never keeps the " +
     "teacher's new browsers out there; her guesses past the marks are spaced", { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites('chat', { env: clock.env });
    const school = { from: '127.0.0.5' };
    const { kept, checkedAtOnce, checkedLater, teacherWaits } = await marksTakenAtSchool(clock,
        () => newBrowser(php.origin, '/aula/index.php', school), () => new Client(php.origin, school), browserLogIn,
        'luis', 'lu1s');
    assert.deepEqual(kept, []);
    // However many browsers she takes: one check at a time, then no more than the name's spacing
    // allows (seven checks while it doubles from a second to two minutes, then one each two).
    assert.ok(checkedAtOnce <= 1, String(checkedAtOnce));
    assert.ok(checkedLater <= 7 + Math.ceil(540 / 120), String(checkedLater));
    assert.deepEqual(teacherWaits.map((wait) => wait !== null && wait <= 120), teacherWaits.map(() => true),
                     String(teacherWaits));
    assert.deepEqual(php.problems(), []);
});

test("a classmate who keeps the marks at the school's address failing and takes every turn as it opens " +
     "never keeps the teacher's new browsers out there: a browser told to wait has its turn kept for it", { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites('chat', { env: clock.env });
    const school = { from: '127.0.0.5' };
    const { waits, checked, seconds } = await classmateAtEveryTurn(clock,
        () => newBrowser(php.origin, '/aula/index.php', school), browserLogIn, 'luis', 'lu1s');
    // In after the turn the classmate holds and the teacher's own, at two minutes apart.
    assert.deepEqual(waits.map((wait) => wait !== null && wait <= 240), waits.map(() => true), JSON.stringify(waits));
    // The classmate's guesses stay within the name's spacing: a first few while it doubles, then
    // one each two minutes of the login clock at most.
    assert.ok(checked <= 12 + Math.ceil(seconds / 120), `${checked} guesses in ${seconds} s`);
    assert.deepEqual(php.problems(), []);
});

test("a classmate who keeps sixteen new browsers waiting at the school's address and takes each turn as it frees " +
     "keeps the teacher's new browsers there out; the teacher's own browser and another address still get in", { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites('chat', { env: clock.env });
    const school = { from: '127.0.0.5' };
    const browser = () => newBrowser(php.origin, '/aula/index.php', school);
    const teacher = await browser();
    assert.equal((await browserLogIn(teacher, 'luis', 'lu1s')).in, true, 'the teacher at school');
    // The four browsers counted by themselves there, kept failing.
    const marks = [];
    for (let i = 0; i < 4; i++) marks.push(await browser());
    const fail = async () => { for (const mark of marks) assert.equal((await browserLogIn(mark, 'luis', 'mark')).in, false); };
    for (let round = 0; round < 4; round++) await fail();
    // Each second of the login clock: the classmate's browsers whose turn has come take it, then
    // new ones of hers fill the sixteen waiting again; only then comes the teacher's new browser,
    // each time told to wait, and back when she is told, for ten minutes.
    const waiting = [];
    const tries = [];
    let teacherAt = 300;
    let fresh = null;
    for (let second = 0; second < 900; second++, clock.pass(1)) {
        if (second > 0 && second % 600 === 0) await fail();
        for (const waiter of waiting.filter((w) => w.at <= second)) {
            const answer = await browserLogIn(waiter.client, 'luis', `turn-${second}`);
            assert.equal(answer.in, false);
            if (answer.status === 429) waiter.at = second + answer.wait;
            else waiting.splice(waiting.indexOf(waiter), 1);
        }
        while (waiting.length < 16) {
            const client = await browser();
            const answer = await browserLogIn(client, 'luis', `new-${second}`);
            assert.equal(answer.in, false);
            if (answer.status === 429) waiting.push({ client, at: second + answer.wait });
        }
        if (second < teacherAt) continue;
        fresh = fresh ?? await browser();
        const answer = await browserLogIn(fresh, 'luis', 'lu1s');
        tries.push(answer.in ? 'in' : answer.status);
        assert.ok(answer.in || (answer.status === 429 && answer.wait >= 1), JSON.stringify(answer));
        teacherAt = second + (answer.in ? 900 : answer.wait);
    }
    assert.ok(tries.length >= 4 && tries.every((status) => status === 429), JSON.stringify(tries));
    assert.ok((await browserLogIn(sessionEnded(teacher), 'luis', 'lu1s')).in, "the teacher's own browser");
    const elsewhere = await newBrowser(php.origin, '/aula/index.php', { from: '127.0.0.9' });
    assert.ok((await browserLogIn(elsewhere, 'luis', 'lu1s')).in, 'a new browser at another address');
    assert.deepEqual(php.problems(), []);
});

test('made-up names chosen to land in the record files of a listed name never empty its records: its ' +
     'guesser is locked, and the name spaced from new addresses', { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites('chat', { env: clock.env });
    const send = (address, user, password) => sendLogin(php, address, user, password);
    assert.deepEqual(await guessesBehindMadeUpNames(send, 'luis', '127.0.0.9', 6), [200, 200, 200, 200, 200, 429]);
    const right = await send('127.0.0.9', 'luis', 'lu1s');
    assert.deepEqual([right.status, right.wait], [429, 60]);
    // From an address new to the name: its own turn, the name's next spaced login, then a wait.
    assert.deepEqual(await guessesBehindMadeUpNames(send, 'luis', '127.0.0.10', 3), [200, 200, 429]);
    assert.deepEqual(php.problems(), []);
});

test('a listed name keeps the records of at most 64 clients that tried it: the least recently tried go, ' +
     'one that locks never', { skip }, async () => {
    const clock = loginClock();
    const { root, php } = await serveSites('chat', { env: clock.env });
    const send = (address, password) => sendLogin(php, address, 'berto', password);
    const guesser = '127.0.0.9';
    for (let i = 0; i < 5; i++) assert.equal((await send(guesser, `g${i}`)).status, 200);
    // A hundred addresses after it, once each: checked while the day has turns of their own.
    const checked = [];
    for (let n = 0; n < 100; n++) if ((await send(addressNumber(n), `x${n}`)).status === 200) checked.push(addressNumber(n));
    assert.ok(checked.length > 64, String(checked.length));
    assert.equal((await send(guesser, 'b3rto')).status, 429);
    const id = (key) => crypto.createHash('sha256').update(key).digest('hex').slice(0, 32);
    const file = path.join(loginRecords(root), `k${id('name:berto')}.php`);
    const records = JSON.parse(fs.readFileSync(file, 'utf8').split('\n')[1]).r;
    const clients = Object.keys(records).filter((key) => ['p', 'd'].includes(records[key].k));
    assert.equal(clients.length, 64);
    assert.ok(records[id(`p:berto|a:${guesser}`)].u > 0, 'the lock is kept');
    assert.ok(clients.includes(id(`p:berto|a:${checked.at(-1)}`)), 'the last tried is kept');
    assert.ok(!clients.includes(id(`p:berto|a:${checked[0]}`)), 'the first tried is gone');
    for (const key of ['u:berto', 'o:berto']) assert.ok(records[id(key)], key);
    assert.deepEqual(php.problems(), []);
});

test("a flood of wrong logins from changing addresses never keeps a name's owner out of a new place: " +
     "the login page's own retries get her in", { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites('chat', { env: clock.env });
    const { waited, checked } = await ownerThroughFlood(clock, (address, user, password) =>
        sendLogin(php, address, user, password), 'coord', 'c00rd');
    assert.ok(waited !== null && waited < 180, `waited ${waited}`);
    // The flood had the name's first failures, one turn of each of its addresses and the
    // name's spaced logins.
    assert.ok(checked < 5 + 40 + 20, `${checked} of the flood's passwords checked`);
    assert.deepEqual(php.problems(), []);
});

test("wrong logins under made-up names from a school's one address never keep out a first login " +
     'there: a simulated day', { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites('chat', { env: clock.env });
    const school = () => new Client(php.origin, { from: '127.0.0.5' });
    const users = [['coord', 'c00rd'], ['luis', 'lu1s'], ['Ana', 'an4pass'], ['berto', 'b3rto'], ['carla', 'c4rla']];
    let made = 0;
    const madeUp = (count) => Array.from({ length: count }, () => school().login('/aula/index.php', `inventado${made++}`, 'x'));
    for (const answer of await Promise.all(madeUp(30))) assert.equal(answer.status, 200);
    // A wrong login every minute all day; every ten minutes someone logs in from a browser
    // that never logged in from there (a new lab profile, a private window).
    const refused = [];
    for (let minute = 0; minute < 1440; minute += 10) {
        const [user, password] = users[(minute / 10) % users.length];
        const [first, ...wrong] = await Promise.all([school().login('/aula/index.php', user, password), ...madeUp(10)]);
        if (!loggedInto(first)) refused.push(`${minute}: ${user} ${first.status}`);
        for (const answer of wrong) assert.equal(answer.status, 200, `minute ${minute}`);
        clock.pass(600);
    }
    assert.deepEqual(refused, []);
    assert.deepEqual(php.problems(), []);
});

// Adds `count` pupils pupila1, pupila2... with the password "pupila" to the users site served from
// `root`, its hash of bcrypt's `cost`; their names.
function addPupils(root, count, cost = 10) {
    const pass = passwordHash('pupila', cost);
    const pupils = Array.from({ length: count }, (_, i) => `pupila${i + 1}`);
    addUsers(path.join(root, 'aula', 'aula.php'), pupils.map((name) => (
        { user: name, pass, name, curs: '1A', grup: '', profe: 'Marta Souto', role: 'alu' })));
    return pupils;
}

test('no bound slows a class: thirty pupils logging in at once from one address, a few with a ' +
     'typing error first, all get in, and again in new browsers while a classmate guesses some of ' +
     'their passwords there', { skip }, async () => {
    const { root, php } = await serveSites();
    const pupils = addPupils(root, 30);
    const school = () => new Client(php.origin, { from: '127.0.0.5' });
    // Someone has been sending wrong logins from there all morning.
    for (let i = 0; i < 40; i++) assert.equal((await school().login('/aula/index.php', `inventado${i}`, 'x')).status, 200);
    const lesson = (browser) => Promise.all(pupils.map(async (name, i) => {
        const pupil = await browser();
        for (let typo = 0; typo < i % 7 % 3; typo++)
            assert.ok(isLoginForm((await pupil.login('/aula/index.php', name, 'pupilla')).text), name);
        return `${name} ${loggedInto(await pupil.login('/aula/index.php', name, 'pupila'))}`;
    }));
    assert.deepEqual(await lesson(school), pupils.map((name) => `${name} true`));
    // The next lesson, at an address each of them logged in from, each in a browser new to the
    // site: a classmate has failed six times with every third name there, in a browser of her own.
    const classmate = await newBrowser(php.origin, '/aula/index.php', { from: '127.0.0.5' });
    for (let i = 0; i < pupils.length; i += 3) {
        for (let guess = 0; guess < 6; guess++)
            assert.ok(isLoginForm((await classmate.login('/aula/index.php', pupils[i], `g${guess}`)).text));
    }
    assert.deepEqual(await lesson(() => newBrowser(php.origin, '/aula/index.php', { from: '127.0.0.5' })),
                     pupils.map((name) => `${name} true`));
    assert.deepEqual(php.problems(), []);
});

test('a guesser at changing addresses checks fewer than a thousand passwords of a name in a ' +
     'simulated day and never keeps its owner out', { skip }, async () => {
    const clock = loginClock();
    const { php } = await serveSites('chat', { env: clock.env });
    // The teacher at the school's address, now with her browser, now with the room's shared one.
    const browser = new Client(php.origin, { from: '127.0.0.2' });
    assert.ok(loggedInto(await browser.login('/aula/index.php', 'luis', 'lu1s')));
    let checked = 0;
    let told = 0;
    let elapsed = 0;
    const ownLogins = [];
    for (let n = 0; elapsed < 86400; n++) {
        const guess = await new Client(php.origin, { from: addressNumber(n) }).login('/aula/index.php', 'luis', `guess-${n}`);
        assert.ok(isLoginForm(guess.text), `guess ${n}`);
        if (guess.status === 429) {
            // Told how long to wait, never refused for longer than the longest spacing.
            const wait = retryAfter(guess);
            assert.ok(wait >= 1 && wait <= 120, `guess ${n}: ${wait}`);
            clock.pass(wait);
            elapsed += wait;
            told++;
        } else {
            assert.equal(guess.status, 200, `guess ${n}`);
            checked++;
        }
        if (elapsed >= ownLogins.length * 3600) {
            const client = ownLogins.length % 2 ? sessionEnded(browser)
                : await newBrowser(php.origin, '/aula/index.php', { from: '127.0.0.2' });
            const answer = await client.login('/aula/index.php', 'luis', 'lu1s');
            ownLogins.push(loggedInto(answer) ? 'in' : `${answer.status} at ${elapsed}`);
        }
    }
    assert.ok(checked > 100 && checked < 1000, `${checked} passwords checked`);
    assert.ok(told > 100, `${told} told to wait`);
    assert.deepEqual(ownLogins, ownLogins.map(() => 'in'));
    // From an address new to her, right after the guesser had a check, the right password gets
    // in at once (a turn of its own) or after the one wait it is told.
    for (let n = 30000; ; n++) {
        const guess = await new Client(php.origin, { from: addressNumber(n) }).login('/aula/index.php', 'luis', `last-${n}`);
        if (guess.status !== 429) break;
        clock.pass(retryAfter(guess));
    }
    const home = new Client(php.origin, { from: '127.0.0.3' });
    const first = await home.login('/aula/index.php', 'luis', 'lu1s');
    if (!loggedInto(first)) {
        assert.equal(first.status, 429);
        clock.pass(retryAfter(first));
        assert.ok(loggedInto(await home.login('/aula/index.php', 'luis', 'lu1s')));
    }
    assert.deepEqual(php.problems(), []);
});

test('a login that must wait is answered at once: a hundred and fifty of them take no longer than ' +
     'as many page views', { skip }, async () => {
    // The real clock: nothing here may wait for it.
    const { php } = await serveSites();
    for (let n = 0; n < 8; n++)
        await new Client(php.origin, { from: addressNumber(n) }).login('/aula/index.php', 'luis', `guess-${n}`);
    // A crowd from two addresses, and a visitor's page meanwhile; the time of the whole. Each
    // request on a connection of its own that ends with it: a connection kept open holds one of
    // Apache's workers, and the time would be the keep-alive's, not the answers'.
    const once = { headers: { Connection: 'close' } };
    const crowd = async (send) => {
        let visitor;
        let answers;
        const took = await timed(async () => {
            const sent = Promise.all(Array.from({ length: 150 }, (_, n) =>
                send(new Client(php.origin, { from: addressNumber(100 + n % 2) }), n)));
            visitor = await timed(() => new Client(php.origin, { from: '127.0.0.2' }).request('/aula/index.php', once));
            answers = await sent;
        });
        return { took, visitor, answers };
    };
    // Apache starts its workers as requests come: the page views go first, and twice.
    await crowd((client) => client.request('/aula/index.php', once));
    const views = await crowd((client) => client.request('/aula/index.php', once));
    const logins = await crowd((client, n) => client.request('/aula/index.php', {
        ...once, form: { slogin_POST_username: 'luis', slogin_POST_password: `again-${n}` } }));
    const told = logins.answers.filter((answer) => answer.status === 429);
    assert.ok(told.length >= 140, `${told.length} told to wait`);
    assert.ok(told.every((answer) => retryAfter(answer) >= 1));
    const times = `logins ${logins.took} ms (visitor ${logins.visitor}), views ${views.took} ms (visitor ${views.visitor})`;
    assert.ok(logins.took < views.took * 2 + 2000, times);
    assert.ok(logins.visitor < views.visitor * 2 + 2000, times);
    assert.deepEqual(php.problems(), []);
});

test('refused logins write no file and no log line, and the records and the log stay bounded ' +
     'whatever names are tried', { skip }, async () => {
    const clock = loginClock();
    const { root, php } = await serveSites('chat', { env: clock.env });
    const guesser = '127.0.0.9';
    const from = (address) => new Client(php.origin, { from: address });
    // berto locked from the guesser's address; luis spaced out from every new address, once new
    // addresses have had all their own turns of the day.
    for (let i = 0; i < 5; i++) assert.equal((await from(guesser).login('/aula/index.php', 'berto', `g${i}`)).status, 200);
    for (let n = 0; (await from(addressNumber(n)).login('/aula/index.php', 'luis', `g${n}`)).status !== 429; n++)
        assert.ok(n < 100, 'luis spaced out');
    const folder = loginRecords(root);
    const snapshot = () => fs.readdirSync(folder).sort().map((f) => `${f} ${fs.readFileSync(path.join(folder, f), 'utf8')}`);
    const log = () => fs.readdirSync(path.join(root, 'aula')).filter((f) => /^slog_\d{6}_log\.php$/.test(f))
        .map((f) => `${f} ${fs.statSync(path.join(root, 'aula', f)).size}`);
    const before = snapshot();
    const logged = log();
    assert.equal(logged.length, 1);
    const statuses = new Map();
    // Each on a connection of its own that ends with it: Apache keeps a worker for every
    // connection kept open.
    const refusable = (client, user, password) => client.request('/aula/index.php', {
        form: { slogin_POST_username: user, slogin_POST_password: password }, headers: { Connection: 'close' } });
    for (let batch = 0; batch < 120; batch++) {
        const answers = await Promise.all(Array.from({ length: 50 }, (_, i) => {
            const n = batch * 50 + i;
            return n % 2 ? refusable(from(guesser), 'berto', `r${n}`)
                         : refusable(from(addressNumber(1000 + n)), 'luis', `r${n}`);
        }));
        for (const answer of answers) statuses.set(answer.status, (statuses.get(answer.status) || 0) + 1);
    }
    assert.deepEqual([...statuses], [[429, 6000]]);
    assert.deepEqual(snapshot(), before);
    assert.deepEqual(log(), logged);

    // Made-up names tried from one address whose records all go to one shared file, the one
    // berto's went to before: the file keeps a bounded number, and berto's lock stays.
    const full = sharedLoginFile(`p:berto|a:${guesser}`);
    const names = [];
    for (let i = 0; names.length < 100; i++) if (sharedLoginFile(`p:lleno${i}|a:${guesser}`) === full) names.push(`lleno${i}`);
    for (let i = 0; i < names.length; i += 10)
        await Promise.all(names.slice(i, i + 10).map((name) => from(guesser).login('/aula/index.php', name, 'x')));
    const kept = JSON.parse(fs.readFileSync(path.join(folder, full), 'utf8').split('\n')[1]);
    assert.equal(Object.keys(kept).length, 64);
    assert.equal((await from(guesser).login('/aula/index.php', 'berto', 'b3rto')).status, 429);
    // The shared files, the folder's page and rule, and a file of each listed name tried.
    assert.ok(fs.readdirSync(folder).length <= 64 + 2 + 2, String(fs.readdirSync(folder).length));

    // A month's log stops taking failures at half a megabyte, and everything at a megabyte.
    const [logFile] = log()[0].split(' ');
    const logPath = path.join(root, 'aula', logFile);
    fs.appendFileSync(logPath, 'x'.repeat((1 << 19) - fs.statSync(logPath).size) + '\n');
    const half = fs.statSync(logPath).size;
    for (let i = 0; i < 5; i++) await from(guesser).login('/aula/index.php', `mais${i}`, 'x');
    assert.equal(fs.statSync(logPath).size, half);
    assert.ok(loggedInto(await new Client(php.origin).login('/aula/index.php', 'carla', 'c4rla')));
    assert.ok(fs.statSync(logPath).size > half);
    fs.appendFileSync(logPath, 'x'.repeat((1 << 20) - fs.statSync(logPath).size) + '\n');
    const whole = fs.statSync(logPath).size;
    assert.ok(loggedInto(await new Client(php.origin).login('/aula/index.php', 'carla', 'c4rla')));
    assert.equal(fs.statSync(logPath).size, whole);

    // What an earlier site left, a file per key ever tried, goes as users log in.
    const left = ['0', 'a'].map((digit) => path.join(folder, `${digit.repeat(64)}.php`));
    fs.writeFileSync(left[0], '');
    fs.writeFileSync(left[1], '<?php exit; ?>\n{"n":3,"t":1,"u":0}');
    assert.ok(loggedInto(await new Client(php.origin).login('/aula/index.php', 'carla', 'c4rla')));
    assert.deepEqual(left.filter((file) => fs.existsSync(file)), []);
    assert.deepEqual(php.problems(), []);
});

test("a log that takes no more failed logins counts them by name and writes the counts each hour, in room " +
     "logins cannot take, or else in the next month's log", { skip }, async () => {
    const clock = loginClock();
    const { root, php } = await serveSites('chat', { env: clock.env });
    let n = 0;
    // A wrong login from an address of its own: true when its password was checked.
    const wrong = async (user) => (await sendLogin(php, addressNumber(n++), user, `w${n}`)).status === 200;
    const rightLogin = async () => assert.ok((await sendLogin(php, addressNumber(n++), 'carla', 'c4rla')).in);
    const logs = () => fs.readdirSync(path.join(root, 'aula')).filter((f) => /^slog_\d{6}_log\.php$/.test(f)).sort();
    assert.ok(await wrong('inventado'));
    const [month] = logs();
    const lines = (file = month) => fs.readFileSync(path.join(root, 'aula', file), 'utf8').trimEnd().split('\n');
    const size = () => fs.statSync(path.join(root, 'aula', month)).size;
    const fill = (bytes) => fs.appendFileSync(path.join(root, 'aula', month), 'x'.repeat(bytes - size() - 1) + '\n');
    const count = (name, since, failures) => `Inicios de sesión fallidos no anotados para ${name} desde ${since}: ${failures}`;
    const text = (line) => line.slice('2026-12-31 10:00:00: '.length);

    // A guesser fills the half the failed logins may take with made-up names (the last of them
    // not written), then guesses luis's password unseen.
    fill((1 << 19) - 2000);
    for (let before = -1; size() !== before;) {
        before = size();
        assert.ok(await wrong(`inventado${n}`));
    }
    const full = size();
    for (let i = 0; i < 5; i++) assert.ok(await wrong('luis'), `guess ${i}`);
    assert.ok(await wrong('berto'));
    assert.equal(size(), full);
    // Within the hour the log takes the next login, and no count.
    await rightLogin();
    const since = lines().at(-1).slice(0, 19);
    assert.equal(text(lines().at(-1)), 'Usuario inici&oacute; sesi&oacute;n carla');
    clock.pass(3600);
    // The next failure after it writes the counts since the first, the names not listed as one.
    assert.ok(await wrong(`inventado${n}`));
    assert.deepEqual(lines().slice(-3).map(text), [count('nombres que no están en la lista', since, 2),
                                                   count('luis', since, 5), count('berto', since, 1)]);
    const counted = (failures) => new RegExp(`^${count('luis', '[-0-9: ]{19}', failures)}$`);

    // Logins and logouts stop 128 KB short of the megabyte, not counting the lines of counts,
    // which have that room of their own; the logins they no longer take are counted too.
    const counts = () => lines().filter((line) => / no anotados para /.test(line))
        .reduce((bytes, line) => bytes + Buffer.byteLength(line) + 1, 0);
    fill((1 << 20) - (1 << 17) + counts());
    const room = size();
    await rightLogin();
    assert.equal(size(), room);
    assert.ok(await wrong('luis'));
    clock.pass(3600);
    await rightLogin();
    assert.match(text(lines().at(-2)), counted(1));
    assert.match(text(lines().at(-1)), new RegExp(`^Inicios de sesión no anotados para carla desde [-0-9: ]{19}: 2$`));
    assert.equal(lines().at(-3), 'x'.repeat(lines().at(-3).length));

    // At the megabyte nothing more is written: the counts wait for the next month's log.
    fill(1 << 20);
    const whole = size();
    assert.ok(await wrong('luis'));
    clock.pass(3600);
    assert.ok(await wrong('luis'));
    assert.equal(size(), whole);
    clock.pass(32 * 86400);
    await rightLogin();
    const next = logs().filter((f) => f !== month);
    assert.equal(next.length, 1);
    assert.deepEqual(lines(next[0]).slice(1).map(text).map((line, i) => i ? line : counted(2).test(line)),
                     [true, 'Usuario inici&oacute; sesi&oacute;n carla']);
    assert.deepEqual(php.problems(), []);
});

test('the counts of failed logins the log did not take are written whatever the names, one named "0" alone ' +
     'among them', { skip }, async () => {
    const clock = loginClock();
    const { root, php } = await serveSites('chat', { env: clock.env });
    const list = path.join(root, 'aula', 'aula.php');
    fs.writeFileSync(list, fs.readFileSync(list, 'utf8').replace('$slogin_user[5]="berto";', '$slogin_user[5]="0";'));
    let n = 0;
    const send = (user, password) => sendLogin(php, addressNumber(n++), user, password);
    assert.equal((await send('inventado', 'x')).status, 200);
    const [month] = fs.readdirSync(path.join(root, 'aula')).filter((f) => /^slog_\d{6}_log\.php$/.test(f));
    const file = path.join(root, 'aula', month);
    fs.appendFileSync(file, 'x'.repeat((1 << 19) - fs.statSync(file).size - 1) + '\n');
    for (let i = 0; i < 3; i++) assert.equal((await send('0', `w${i}`)).status, 200);
    clock.pass(3600);
    assert.ok((await send('carla', 'c4rla')).in);
    const lines = fs.readFileSync(file, 'utf8').trimEnd().split('\n').slice(-2).map((line) => line.slice(0, 200));
    assert.ok(/: Inicios de sesión fallidos no anotados para 0 desde [-0-9: ]{19}: 3$/.test(lines[0]), lines[0]);
    assert.match(lines[1], /: Usuario inici&oacute; sesi&oacute;n carla$/);
    assert.deepEqual(php.problems(), []);
});

// The lines of the month's login log `file` of the users site served from `root`, the line that
// stops PHP left out.
const logLines = (root, file) => fs.readFileSync(path.join(root, 'aula', file), 'utf8').trimEnd().split('\n').slice(1);
const monthLogs = (root) => fs.readdirSync(path.join(root, 'aula')).filter((f) => /^slog_\d{6}_log\.php$/.test(f)).sort();
// The number a log line of counts gives for `name`, of the kind its text starts with; 0 when it is
// no such line.
const countIn = (line, kind, name) => Number((line.match(new RegExp(`: ${kind} no anotados para ${name} desde [-0-9: ]{19}: (\\d+)$`)) || [])[1] || 0);

test("one pupil's own logins never silence the log: past her share of it they are counted, and the " +
     "coordinator's login after thirteen thousand of them is written", { skip }, async () => {
    const clock = loginClock();
    clock.nextMonth();
    const { root, php } = await serveSites('chat', { env: clock.env });
    // The pupil's password under bcrypt's cheapest hash, so that her logins take seconds.
    const [pupil] = addPupils(root, 1, 4);
    const logins = 13000;
    for (let sent = 0; sent < logins; sent += 20) {
        const answers = await Promise.all(Array.from({ length: 20 }, (_, i) => sendLogin(php, addressNumber(i), pupil, 'pupila')));
        assert.ok(answers.every((answer) => answer.in), `login ${sent}`);
    }
    assert.ok((await sendLogin(php, '127.0.0.9', 'coord', 'c00rd')).in);
    const [month] = monthLogs(root);
    assert.equal(logLines(root, month).at(-1).slice(21), 'Usuario inici&oacute; sesi&oacute;n coord');
    const written = logLines(root, month).filter((line) => line.endsWith(` ${pupil}`)).length;
    assert.ok(written > 100 && written < 300, String(written));
    // An hour on, the next login writes how many of hers the log did not take: none is lost.
    clock.pass(3600);
    assert.ok((await sendLogin(php, '127.0.0.9', 'carla', 'c4rla')).in);
    const lines = logLines(root, month);
    assert.equal(countIn(lines.at(-2), 'Inicios de sesión', pupil), logins - written);
    assert.equal(lines.at(-1).slice(21), 'Usuario inici&oacute; sesi&oacute;n carla');
    assert.ok(fs.statSync(path.join(root, 'aula', month)).size < 32768);
    assert.deepEqual(php.problems(), []);
});

test("hourly counts of failed logins keep to their own room: one wrong login an hour of every listed name " +
     "for 115 hours leaves room for the logins, and every failure is counted", { skip }, async () => {
    const clock = loginClock();
    clock.nextMonth();
    const { root, php } = await serveSites('chat', { env: clock.env });
    const names = [...addPupils(root, 40, 4), 'coord', 'luis', 'marta', 'Ana', 'berto', 'carla'];
    assert.ok((await sendLogin(php, '127.0.0.9', 'carla', 'c4rla')).in);
    const [month] = monthLogs(root);
    const file = path.join(root, 'aula', month);
    // The failed logins have had their half of the log.
    fs.appendFileSync(file, 'x'.repeat((1 << 19) - fs.statSync(file).size - 1) + '\n');
    const hours = 115;
    for (let hour = 0; hour < hours; hour++) {
        const answers = await Promise.all(names.map((name, i) => sendLogin(php, addressNumber(i), name, `wrong-${hour}`)));
        assert.ok(answers.every((answer) => answer.status === 200 && !answer.in), `hour ${hour}`);
        clock.pass(3600);
    }
    assert.ok((await sendLogin(php, '127.0.0.9', 'Ana', 'an4pass')).in);
    const lines = logLines(root, month);
    assert.equal(lines.at(-1).slice(21), 'Usuario inici&oacute; sesi&oacute;n Ana');
    const counts = lines.filter((line) => / no anotados para /.test(line));
    const room = counts.reduce((bytes, line) => bytes + Buffer.byteLength(line) + 1, 0);
    assert.ok(room > 100000 && room <= (1 << 17), String(room));
    // What the counts' room did not take waits for the next month's log, counted.
    clock.pass(32 * 86400);
    assert.ok((await sendLogin(php, '127.0.0.9', 'Ana', 'an4pass')).in);
    const next = logLines(root, monthLogs(root).find((f) => f !== month));
    for (const name of names) {
        const failures = [...counts, ...next].reduce((sum, line) => sum + countIn(line, 'Inicios de sesión fallidos', name), 0);
        assert.equal(failures, hours, name);
    }
    assert.deepEqual(php.problems(), []);
});

test('the login page told to wait says so, counts down and logs in by itself', { skip }, async (t) => {
    const clock = loginClock();
    const { php } = await serveSites('chat', { env: clock.env });
    for (let i = 0; i < 5; i++) await new Client(php.origin).login('/aula/index.php', 'luis', `g${i}`);
    const page = await openSitePage(t, php.url('/aula/index.php'), { clock: true });
    await submitLogin(page, 'luis', 'lu1s');
    const said = await page.getAttribute('#entraUsu', 'data-wait');
    assert.match(said, /%1/);
    await page.waitForFunction(() => /\d/.test(document.querySelector('#warning_m')?.textContent || ''));
    assert.equal((await page.textContent('#warning_m')).trim(), said.replace('%1', '60'));
    await page.clock.runFor(20000);
    assert.equal((await page.textContent('#warning_m')).trim(), said.replace('%1', '40'));
    assert.equal(await page.inputValue('#name'), 'luis');
    await assertBoxInside(page, '#warning_m p', '#entraUsu');
    clock.pass(60);
    await page.clock.runFor(40000);
    await page.waitForSelector('#welcome');
    assert.deepEqual(page.errors.filter((e) => !/plexonArrows|favicon\.ico/.test(e)), []);
    assert.deepEqual(php.problems(), []);
});

// A site that cannot tell whose data it holds (its record lost) refuses a right password with 503
// and the site's sentence: the login page shows that sentence, as it shows a wrong password, and
// never the blank form again.
test('the login page shows a refusal that is no login form, in the pupil\'s form', { skip }, async (t) => {
    const { root, php } = await serveSites();
    assert.ok((await new Client(php.origin).login('/aula/index.php', 'Ana', 'an4pass')).status < 400);
    const [record] = fs.readdirSync(path.join(root, 'aula')).filter((name) => /^slogin_[0-9a-f]{32}$/.test(name))
        .map((name) => path.join(root, 'aula', name, 'owners.php')).filter((file) => fs.existsSync(file));
    assert.ok(record, 'the site keeps a record of whose data it holds');
    fs.writeFileSync(record, 'not a record');
    const answer = await new Client(php.origin).login('/aula/index.php', 'Ana', 'an4pass');
    assert.equal(answer.status, 503);
    const entities = { amp: '&', quot: '"', '#039': "'", lt: '<', gt: '>' };
    const sentence = answer.text.match(/<p role="alert">([^<]+)<\/p>/)[1].trim()
        .replace(/&(amp|quot|#039|lt|gt);/g, (_, name) => entities[name]);

    const page = await openSitePage(t, php.url('/aula/index.php'));
    await submitLogin(page, 'Ana', 'an4pass');
    await page.waitForSelector('#warning_m');
    assert.equal((await page.textContent('#warning_m')).trim(), sentence);
    assert.equal(await page.inputValue('#name'), 'Ana');
    assert.equal(await page.inputValue('#password'), '');
    assert.deepEqual(page.errors.filter((e) => !/plexonArrows|favicon\.ico|503/.test(e)), []);
});

// Asserts that the box of `inner` lies within that of `outer` and is not covered where it sits.
async function assertBoxInside(page, inner, outer) {
    const [a, b] = [await page.locator(inner).boundingBox(), await page.locator(outer).boundingBox()];
    assert.ok(a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height,
              `${JSON.stringify(a)} in ${JSON.stringify(b)}`);
    const top = await page.evaluate(([selector, x, y]) =>
        document.querySelector(selector).contains(document.elementFromPoint(x, y)),
    [inner, a.x + a.width / 2, a.y + a.height / 2]);
    assert.ok(top, `${inner} is covered`);
}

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

test('logging out takes a POST from a page of this server, never a link; the log names the user who ' +
     'logged out, and a client that never logged in writes nothing to it', { skip }, async () => {
    const { root, php } = await serveSites();
    const client = new Client(php.origin);
    await client.login('/aula/index.php', 'Ana', 'an4pass');
    await client.request('/aula/index.php?logout=1');
    await client.request('/aula/index.php', { form: { logout: '1' } });
    assert.ok(!isLoginForm((await client.request('/aula/index.php')).text), 'still logged in');
    await client.request('/aula/index.php', { form: { logout: '1' }, headers: { Origin: php.origin } });
    assert.ok(isLoginForm((await client.request('/aula/index.php')).text), 'logged out');
    const [month] = fs.readdirSync(path.join(root, 'aula')).filter((f) => /^slog_\d{6}_log\.php$/.test(f));
    const log = () => fs.readFileSync(path.join(root, 'aula', month), 'utf8');
    assert.match(log().trimEnd().split('\n').at(-1), /: Usuario termin&oacute; sesi&oacute;n Ana$/);
    // Logouts posted by a client with no session, in any name, would crowd the month's logins out.
    const written = log();
    for (let i = 0; i < 20; i++) {
        await new Client(php.origin).request('/aula/index.php', {
            form: { logout: '1', slogin_POST_username: 'luis' }, headers: { Origin: php.origin } });
    }
    assert.equal(log(), written);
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
        assert.deepEqual(links, ['../chatA/index.php', '../chatBench/index.php', '../chatRo/index.php'],
                         user);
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
    await visitor.waitForSelector('#warning_m');
    assert.equal(await visitor.inputValue('#name'), 'imgsrcxonerrorwindow.__t1Grella');
    await assertInert(visitor, 'the login form');
    for (const page of [luis, ana, visitor])
        assert.deepEqual(page.errors.filter((e) => !/plexonArrows|favicon\.ico/.test(e)), []);
    assert.deepEqual(php.problems(), []);
});
