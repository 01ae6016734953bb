// The chat room between two logged-in pupils: lines reach the other browser, markup stays text,
// every language survives, the log keeps its newest lines, and no other page can post; its login
// page bears the chat's title and header.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { assertNoPageErrors } from '../harness.mjs';
import { Client, backgroundPicture, serveSites, isLoginForm, languageText, oddPictureName, pageToken, skipUnless,
         openSitePage, submitLogin, hostileTitle, assertInert } from './common.mjs';

const skip = skipUnless('chat', 'chatA/index.php',
                        'the chat has not been published (server_chat_pages_test)');

async function loggedInPage(t, php, user, password) {
    const page = await openSitePage(t, php.url('/chatA/index.php'));
    await submitLogin(page, user, password);
    await page.waitForSelector('#mse .sistema');
    return page;
}

// A user of chat logs in, logs out (and is out), logs in again and writes line; what she posts
// next, from the chat's own origin.
async function leftAndBack(php, chat, user, password, line) {
    const client = new Client(php.origin);
    const address = `/${chat}/index.php`;
    const post = (form) => client.request(address, { form, headers: { Origin: php.origin } });
    await client.login(address, user, password);
    await post({ out: '1' });
    assert.ok(isLoginForm((await client.request(address)).text), 'logged out');
    await client.login(address, user, password);
    await post({ w: line });
    return post;
}

// The chat lines of a poll answer, oldest first.
function linesOf(answer) {
    return answer.split('<br />').map((part) => part.trim()).filter((part, i) => i % 2 === 1)
        .reverse();
}

test('the chat\'s login page bears the chat\'s own title and header', { skip }, async (t) => {
    const { php } = await serveSites();
    const page = await openSitePage(t, php.url('/chatA/index.php'));
    await page.locator('#entraUsu').waitFor();
    const login = { title: await page.title(), heading: await page.textContent('#cabeceira h1') };
    assert.equal(login.heading, 'Sala chatA');
    await submitLogin(page, 'Ana', 'an4pass');
    await page.waitForSelector('#mse .sistema');
    assert.deepEqual(login, { title: await page.title(), heading: await page.textContent('#cabeceira h1') });
    assert.notEqual(login.title, '');
    assertNoPageErrors(page);
});

test("one pupil's line reaches another pupil's page as text, in any language", { skip },
     async (t) => {
    const { php } = await serveSites();
    const ana = await loggedInPage(t, php, 'Ana', 'an4pass');
    const carla = await loggedInPage(t, php, 'carla', 'c4rla');
    const text = `${hostileTitle} hola ñ & Привет 你好 "ok"`;
    await ana.fill('#a', text);
    await ana.press('#a', 'Enter');
    await carla.waitForFunction((t) => document.querySelector('#mse').textContent.includes(t),
                                'Привет', { timeout: 5000 });
    const shown = await carla.$$eval('#mse .mensaje', (spans) => spans.map((s) => s.textContent));
    assert.deepEqual(shown, [text]);
    await assertInert(carla, 'chat');
    assert.equal(await carla.$eval('#mse .user', (s) => s.textContent), 'Ana');
    // The messages are a live log: a screen reader says each one as it comes.
    assert.match(await carla.locator('#mse').ariaSnapshot(), /^- log:[^]*Привет/);
    assert.equal(await carla.getAttribute('#mse', 'aria-live'), 'polite');
    assert.equal(await ana.inputValue('#a'), '', 'the text area is emptied after sending');
    // The sender's own page shows it too.
    await ana.waitForFunction(() => document.querySelectorAll('#mse .mensaje').length === 1);
    assertNoPageErrors(ana);
    assertNoPageErrors(carla);
    assert.deepEqual(php.problems(), []);
});

test('the log keeps its newest lines; a posted user name changes nothing', { skip }, async () => {
    const { php } = await serveSites();
    const client = new Client(php.origin);
    await client.login('/chatA/index.php', 'berto', 'b3rto');
    const post = (form) => client.request('/chatA/index.php',
                                          { form, headers: { Origin: php.origin } });
    const first = await post({ indice: '0' });
    assert.match(first.text, /^\n1\n<br \/><span class="sistema">\d+-\d+-\d+, \d\d:\d\d:\d\d<\/span>$/);
    const entered = await post({ Username: 'mallory' });
    assert.equal(entered.status, 302);
    for (let i = 1; i <= 6; ++i) await post({ w: `m${i}` });
    const answer = (await post({ indice: '0' })).text;
    assert.match(answer, /^\n8\n<br \/>/, 'eight lines written after the creation line');
    assert.deepEqual(linesOf(answer), [2, 3, 4, 5, 6].map(
        (i) => `<span class="user">berto</span>: <span class="mensaje">m${i}</span>`));
    assert.ok(!answer.includes('mallory'));
    assert.deepEqual(php.problems(), []);
});

test('the logged-in page and its answers are kept by no browser or proxy', { skip }, async () => {
    const { php } = await serveSites();
    const client = new Client(php.origin);
    const kept = (answer) => [answer.status, /no-store/.test(answer.headers.get('cache-control') || ''),
                              /private/.test(answer.headers.get('cache-control') || ''), answer.headers.get('pragma')];
    assert.deepEqual(kept(await client.login('/chatA/index.php', 'berto', 'b3rto')), [200, true, false, 'no-cache']);
    assert.deepEqual(kept(await client.request('/chatA/index.php')), [200, true, false, 'no-cache']);
    assert.deepEqual(kept(await client.request('/chatA/index.php', { form: { indice: '0' }, headers: { Origin: php.origin } })),
                     [200, true, false, 'no-cache']);
    assert.deepEqual(php.problems(), []);
});

test('a field sent as a list is no field: nothing is written, nothing warns', { skip }, async () => {
    const { root, php } = await serveSites();
    const client = new Client(php.origin);
    await client.login('/chatA/index.php', 'berto', 'b3rto');
    const token = pageToken((await client.request('/chatA/index.php')).text);
    await client.request('/chatA/index.php', { form: { indice: '0' }, headers: { 'X-Plexon-Token': token } });
    const folder = path.join(root, 'chatA', 'plexonWorkFiles');
    const log = path.join(folder, fs.readdirSync(folder).find((name) => /^chatA_[0-9a-f]{32}$/.test(name)), 'log.txt');
    const before = fs.readFileSync(log, 'utf8');
    for (const form of [[['w[]', 'x']], [['w[a]', 'x']], [['indice[]', '0']], [['Username[]', 'x']], [['out[]', '1']]]) {
        const answer = await client.request('/chatA/index.php', { form, headers: { 'X-Plexon-Token': token } });
        assert.ok(!/Warning|Array|Fatal/.test(answer.text) && !answer.text.includes(root), JSON.stringify([form, answer.text]));
    }
    assert.equal(fs.readFileSync(log, 'utf8'), before);
    assert.ok(!isLoginForm((await client.request('/chatA/index.php')).text), 'a listed "out" is no leaving');
    assert.deepEqual(php.problems(), []);
});

test('a waiting poll answers as soon as another user writes', { skip }, async () => {
    const { php } = await serveSites();
    const reader = new Client(php.origin);
    const writer = new Client(php.origin);
    await reader.login('/chatA/index.php', 'Ana', 'an4pass');
    await writer.login('/chatA/index.php', 'carla', 'c4rla');
    const index = (await reader.request('/chatA/index.php', { form: { indice: '0' } }))
        .text.trim().split('\n')[0];
    // The poll has begun waiting once its first line feed has come.
    const waiting = await reader.start('/chatA/index.php', { form: { indice: index } });
    await writer.request('/chatA/index.php', { form: { w: 'agora' }, headers: { Origin: php.origin } });
    const answer = await waiting.text();
    // A poll sends one line feed per quarter-second round: about a hundred had it waited out its
    // 25 seconds, a handful when the new line ended the wait.
    const rounds = answer.length - answer.trimStart().length;
    assert.ok(rounds < 40, `answered after ${rounds} rounds`);
    assert.deepEqual(linesOf(answer).slice(-1),
                     ['<span class="user">carla</span>: <span class="mensaje">agora</span>']);
    assert.deepEqual(php.problems(), []);
});

test('only a POST from the page itself posts or logs out: by its origin or its token', { skip },
     async () => {
    const { root, php } = await serveSites();
    const client = new Client(php.origin);
    await client.login('/chatA/index.php', 'Ana', 'an4pass');
    const token = pageToken((await client.request('/chatA/index.php')).text);
    await client.request('/chatA/index.php', { form: { indice: '0' } });
    const logFolder = fs.readdirSync(path.join(root, 'chatA', 'plexonWorkFiles'))
        .find((name) => /^chatA_[0-9a-f]{32}$/.test(name));
    const log = path.join(root, 'chatA', 'plexonWorkFiles', logFolder, 'log.txt');
    const before = fs.readFileSync(log, 'utf8');
    // Another site's form, a link whose page sends neither Origin nor Referer, a wrong token.
    const refused = [{ Origin: 'http://localhost:9' }, { Referer: 'http://localhost:9/x.html' },
                     {}, { 'X-Plexon-Token': 'f'.repeat(64) }, { Origin: 'null' }];
    for (const headers of refused) {
        for (const form of [{ w: 'pwned' }, { out: '1' }, { Username: 'x' }]) {
            const answer = await client.request('/chatA/index.php', { form, headers });
            assert.equal(answer.status, 403, JSON.stringify([headers, form]));
        }
    }
    for (const query of ['w=pwned', 'out=1', 'Username=x'])
        await client.request(`/chatA/index.php?${query}`);
    assert.equal(fs.readFileSync(log, 'utf8'), before);
    assert.ok(!isLoginForm((await client.request('/chatA/index.php')).text), 'still logged in');
    // The page's own request carries the token, with or without an Origin.
    const own = await client.request('/chatA/index.php',
                                     { form: { w: 'meu' }, headers: { 'X-Plexon-Token': token } });
    assert.equal(own.status, 200);
    assert.match(fs.readFileSync(log, 'utf8'), /<span class="mensaje">meu<\/span>/);
    assert.deepEqual(php.problems(), []);
});

test('a line has a bounded length and the log a bounded size, even one grown before the limits',
     { skip }, async (t) => {
    const { root, php } = await serveSites();
    const client = new Client(php.origin);
    await client.login('/chatBench/index.php', 'berto', 'b3rto');
    const post = (form) => client.request('/chatBench/index.php',
                                          { form, headers: { Origin: php.origin } });
    await post({ indice: '0' });
    const work = path.join(root, 'chatBench', 'plexonWorkFiles');
    const log = path.join(work, fs.readdirSync(work).find((name) => /^chatBench_[0-9a-f]{32}$/.test(name)),
                          'log.txt');
    assert.equal((await post({ w: 'ñ'.repeat(1001) })).status, 413);
    assert.ok(!fs.readFileSync(log, 'utf8').includes('ñ'.repeat(1001)));
    assert.equal((await post({ w: 'ñ'.repeat(1000) })).status, 200);
    assert.ok(fs.readFileSync(log, 'utf8').includes('ñ'.repeat(1000)));

    // Four lines of 7 MB written before the limits: a poll answers with the newest part only,
    // and the next line brings the file under its limit.
    const big = (i) => `${i}\n<span class="user">x</span>: <span class="mensaje">${'z'.repeat(7e6)}</span>`;
    fs.writeFileSync(log, `5\n<span class="user">x</span>: <span class="mensaje">newest</span>\n` +
                          [4, 3, 2, 1].map(big).join('\n'));
    const answer = (await post({ indice: '0' })).text;
    assert.ok(answer.length < 600000, `${answer.length} characters`);
    assert.deepEqual(linesOf(answer), ['<span class="user">x</span>: <span class="mensaje">newest</span>']);
    await post({ w: 'despois' });
    assert.ok(fs.statSync(log).size <= 512000, `${fs.statSync(log).size} bytes`);
    assert.deepEqual(linesOf((await post({ indice: '0' })).text), [
        '<span class="user">x</span>: <span class="mensaje">newest</span>',
        '<span class="user">berto</span>: <span class="mensaje">despois</span>']);

    // The page says when the text has reached the limit.
    const page = await loggedInPage(t, php, 'Ana', 'an4pass');
    assert.ok(await page.isHidden('#aviso'));
    await page.fill('#a', 'a'.repeat(1000));
    await page.waitForSelector('#aviso', { state: 'visible' });
    assert.match(await page.textContent('#aviso'), / 1000$/);
    assert.deepEqual(php.problems(), []);
});

// A user logged in to `chat` and her posts from the chat's own page.
async function chatter(php, chat, user, password) {
    const client = new Client(php.origin);
    await client.login(`/${chat}/index.php`, user, password);
    return (form) => client.request(`/${chat}/index.php`, { form, headers: { Origin: php.origin } });
}

// The log of `chat` in a served copy.
function chatLog(root, chat) {
    const work = path.join(root, chat, 'plexonWorkFiles');
    return path.join(work, fs.readdirSync(work).find((name) => new RegExp(`^${chat}_[0-9a-f]{32}$`).test(name)), 'log.txt');
}

test("one pupil's flood pushes out only her own lines, past the log's lines or past its bytes", { skip },
     async () => {
    const { root, php } = await serveSites();
    const said = (user, text) => `<span class="user">${user}</span>: <span class="mensaje">${text}</span>`;
    // [chat, the flood's lines as sent and as kept, how many]: a chat that keeps five lines, and
    // one that keeps 2,000 within its 512,000 bytes (a line of quotes takes about 6,000).
    const floods = [['chatA', (i) => [`onda ${i}`, `onda ${i}`], 20],
                    ['chatBench', (i) => [`${i} ${'"'.repeat(990)}`, `${i} ${'&quot;'.repeat(990)}`], 110]];
    for (const [chat, line, count] of floods) {
        const [carla, luis, ana] = await Promise.all([chatter(php, chat, 'carla', 'c4rla'), chatter(php, chat, 'luis', 'lu1s'),
                                                      chatter(php, chat, 'Ana', 'an4pass')]);
        await carla({ w: 'de Carla' });
        await luis({ w: 'do mestre' });
        for (let i = 0; i < count; ++i) assert.equal((await ana({ w: line(i)[0] })).status, 200, `${chat} ${i}`);
        const lines = linesOf((await ana({ indice: '0' })).text);
        assert.deepEqual(lines.slice(0, 2), [said('carla', 'de Carla'), said('luis', 'do mestre')], chat);
        const hers = lines.slice(2);
        assert.ok(hers.length >= 3 && hers.length < count, `${chat}: ${hers.length} of hers kept`);
        assert.deepEqual(hers, Array.from({ length: count }, (_, i) => said('Ana', line(i)[1])).slice(-hers.length), chat);
        assert.ok(fs.statSync(chatLog(root, chat)).size <= 512000, chat);
    }
    assert.deepEqual(php.problems(), []);
});

test("a line larger than its writer's share of the log is refused as such: the page says why in its " +
     'language and gives the line back', { skip }, async (t) => {
    const { root, php } = await serveSites();
    // A log of 30,000 bytes: each of the site's six users has 5,000 of them.
    const index = path.join(root, 'chatRo', 'index.php');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8')
        .replace('define("CHAT_LOG_BYTES", 512000);', 'define("CHAT_LOG_BYTES", 30000);'));
    const ana = await chatter(php, 'chatRo', 'Ana', 'an4pass');
    await ana({ indice: '0' });
    const before = fs.readFileSync(chatLog(root, 'chatRo'), 'utf8');
    const large = '"'.repeat(1000);
    const refused = await ana({ w: large });
    assert.deepEqual([refused.status, refused.text], [413, 'share']);
    assert.equal(fs.readFileSync(chatLog(root, 'chatRo'), 'utf8'), before);

    const page = await openSitePage(t, php.url('/chatRo/index.php'));
    await submitLogin(page, 'Ana', 'an4pass');
    await page.waitForSelector('#mse .sistema');
    await page.fill('#a', large);
    await page.press('#a', 'Enter');
    await page.waitForSelector('#partilla', { state: 'visible' });
    assert.equal(await page.textContent('#partilla'), languageText('ChatMaisQuePartilla', 'romana'));
    assert.equal(await page.inputValue('#a'), large);
    // A shorter line goes, and the notice with it.
    await page.fill('#a', 'mai scurt');
    await page.press('#a', 'Enter');
    await page.waitForFunction(() => document.querySelector('#mse').textContent.includes('mai scurt'));
    assert.ok(await page.isHidden('#partilla'));
    assertNoPageErrors(page);
    assert.deepEqual(php.problems(), []);
});

test('leaving is announced once, and a line after leaving first says the user is back',
     { skip }, async () => {
    const { php } = await serveSites();
    const post = await leftAndBack(php, 'chatA', 'carla', 'c4rla', 'volvo');
    await post({ w: 'outra vez' });
    const lines = linesOf((await post({ indice: '0' })).text);
    assert.deepEqual(lines.slice(-4), [
        '<span class="sistema">carla has left the room.</span>',
        '<span class="sistema">carla has come back to the room.</span>',
        '<span class="user">carla</span>: <span class="mensaje">volvo</span>',
        '<span class="user">carla</span>: <span class="mensaje">outra vez</span>',
    ]);
    assert.deepEqual(php.problems(), []);
});

test('a chat published in Romanian tells its pupils in Romanian who comes and goes, and why it cannot start',
     { skip }, async (t) => {
    const { php } = await serveSites();
    await leftAndBack(php, 'chatRo', 'luis', 'lu1s', 'salut');
    const page = await openSitePage(t, php.url('/chatRo/index.php'));
    await submitLogin(page, 'Ana', 'an4pass');
    await page.waitForSelector('#mse .mensaje');
    const said = await page.$$eval('#mse .sistema', (spans) => spans.map((s) => s.textContent));
    assert.ok(said.includes('luis a ieșit din cameră.'), said.join(' | '));
    assert.ok(said.includes('luis a revenit în cameră.'), said.join(' | '));
    assert.doesNotMatch(said.join(' '), /sala|room/);
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: path.join(process.env.PLEXON_SCREENSHOTS, 'chat-romanian.png') });
    // A browser without requests is told so in the page's language (the page's one dialog).
    await page.evaluate(() => { window.XMLHttpRequest = undefined; window.ActiveXObject = undefined; http(); });
    assert.deepEqual(page.errors, ['dialog: Browserul nu acceptă AJAX']);
    assert.deepEqual(php.problems(), []);
});

test('the chat shows its background picture whatever its name', { skip }, async (t) => {
    const { php } = await serveSites();
    const page = await loggedInPage(t, php, 'berto', 'b3rto');
    assert.deepEqual(await backgroundPicture(page, 'body'),
                     { name: oddPictureName(), status: 200, size: [40, 30] });
    assert.deepEqual(php.problems(), []);
});
