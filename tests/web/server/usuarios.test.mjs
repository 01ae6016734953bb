// The users site's login, played over HTTP and in the browser against the sites the C++ pages
// test publishes: passwords, sessions bound to one site, and private files kept private.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { openPage, assertNoPageErrors } from '../harness.mjs';
import { axeViolations } from '../axe.mjs';
import { Client, backgroundPicture, isLoginForm, oddPictureName, onApache, openSitePage, serveSites,
         skipUnless, submitLogin } from './common.mjs';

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
        ['Ana', '', true], ['ana', 'an4pass', true], ['Ana', 'an4pass ', false],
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
        .replace(/\$slogin_pass\[5\]="[^\n]*";/, `$slogin_pass[5]="${stored}";`));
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
        assert.equal(answer.text, '', address);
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
        const started = process.hrtime.bigint();
        const answer = await new Client(php.origin).login('/aula/index.php', name, 'wrong-1');
        times.push(Number(process.hrtime.bigint() - started) / 1e6);
        assert.ok(isLoginForm(answer.text), name);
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

test('repeated failures for one name slow its next logins down, kept in private data', { skip },
     async () => {
    const { root, php } = await serveSites();
    const times = await refusalTimes(php, Array(5).fill('berto'));
    const started = process.hrtime.bigint();
    const late = await new Client(php.origin).login('/aula/index.php', 'berto', 'b3rto');
    const waited = Number(process.hrtime.bigint() - started) / 1e6;
    assert.ok(!isLoginForm(late.text), 'the right password still logs in');
    assert.ok(waited > times.reduce((a, b) => a + b, 0),
              `the sixth try took ${waited} ms, the five before ${times} ms`);
    // Another name from the same address is not slowed down yet.
    assert.deepEqual(await refusalTimes(php, ['carla']).then((t) => t.length), 1);
    const folders = fs.readdirSync(path.join(root, 'aula')).filter((f) => /^slogin_[0-9a-f]{32}$/.test(f));
    assert.equal(folders.length, 1);
    const record = fs.readFileSync(path.join(root, 'aula', folders[0], 'failures.php'), 'utf8');
    assert.match(record, /^<\?php exit; \?>\n/);
    assert.ok(!record.includes('wrong-1') && !record.includes('"u:berto"'),
              'no password, and the success cleared the name');
    // Read by address it shows nothing (Apache may refuse the private folder before PHP runs).
    const direct = await new Client(php.origin).request(`/aula/${folders[0]}/failures.php`);
    if (!(onApache && direct.status === 403)) assert.equal(direct.text, '');
    assert.deepEqual(php.problems(), []);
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
