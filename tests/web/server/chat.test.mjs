// The chat room between two logged-in pupils: lines reach the other browser, markup stays text,
// every language survives, the log keeps its newest lines, and no other page can post.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { assertNoPageErrors } from '../harness.mjs';
import { Client, serveSites, isLoginForm, skipUnless, openSitePage, submitLogin }
    from './common.mjs';

const skip = skipUnless('chat', 'chatA/index.php',
                        'the chat has not been published (server_chat_pages_test)');

async function loggedInPage(t, php, user, password) {
    const page = await openSitePage(t, php.url('/chatA/index.php'));
    await submitLogin(page, user, password);
    await page.waitForSelector('#mse .sistema');
    return page;
}

// The chat lines of a poll answer, oldest first.
function linesOf(answer) {
    return answer.split('<br />').map((part) => part.trim()).filter((part, i) => i % 2 === 1)
        .reverse();
}

test("one pupil's line reaches another pupil's page as text, in any language", { skip },
     async (t) => {
    const { php } = await serveSites();
    const ana = await loggedInPage(t, php, 'Ana', 'an4pass');
    const carla = await loggedInPage(t, php, 'carla', 'c4rla');
    const text = '<img src=x onerror="window.__x=1">hola ñ & Привет 你好 "ok"';
    await ana.fill('#a', text);
    await ana.press('#a', 'Enter');
    await carla.waitForFunction((t) => document.querySelector('#mse').textContent.includes(t),
                                'Привет', { timeout: 5000 });
    const shown = await carla.$$eval('#mse .mensaje', (spans) => spans.map((s) => s.textContent));
    assert.deepEqual(shown, [text]);
    assert.equal(await carla.$$eval('#mse img', (imgs) => imgs.length), 0);
    assert.equal(await carla.evaluate(() => window.__x), undefined);
    assert.equal(await carla.$eval('#mse .user', (s) => s.textContent), 'Ana');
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

test('a waiting poll answers as soon as another user writes', { skip }, async () => {
    const { php } = await serveSites();
    const reader = new Client(php.origin);
    const writer = new Client(php.origin);
    await reader.login('/chatA/index.php', 'Ana', 'an4pass');
    await writer.login('/chatA/index.php', 'carla', 'c4rla');
    const index = (await reader.request('/chatA/index.php', { form: { indice: '0' } }))
        .text.trim().split('\n')[0];
    const started = Date.now();
    // The poll has begun waiting once its first line feed has come.
    const waiting = await reader.start('/chatA/index.php', { form: { indice: index } });
    await writer.request('/chatA/index.php', { form: { w: 'agora' }, headers: { Origin: php.origin } });
    const answer = await waiting.text();
    assert.ok(Date.now() - started < 3000, `answered after ${Date.now() - started} ms`);
    assert.deepEqual(linesOf(answer).slice(-1),
                     ['<span class="user">carla</span>: <span class="mensaje">agora</span>']);
    assert.deepEqual(php.problems(), []);
});

test('a page of another site cannot post or log a user out', { skip }, async () => {
    const { root, php } = await serveSites();
    const client = new Client(php.origin);
    await client.login('/chatA/index.php', 'Ana', 'an4pass');
    await client.request('/chatA/index.php', { form: { indice: '0' } });
    const logFolder = fs.readdirSync(path.join(root, 'chatA', 'plexonWorkFiles'))
        .find((name) => /^chatA_[0-9a-f]{32}$/.test(name));
    const log = path.join(root, 'chatA', 'plexonWorkFiles', logFolder, 'log.txt');
    const before = fs.readFileSync(log, 'utf8');
    for (const form of [{ w: 'pwned' }, { out: '1' }, { Username: 'x' }]) {
        const answer = await client.request('/chatA/index.php',
                                            { form, headers: { Origin: 'http://localhost:9' } });
        assert.equal(answer.status, 403, JSON.stringify(form));
    }
    assert.equal(fs.readFileSync(log, 'utf8'), before);
    assert.ok(!isLoginForm((await client.request('/chatA/index.php')).text), 'still logged in');
    assert.deepEqual(php.problems(), []);
});

test('leaving is announced once, and a line after leaving first says the user is back',
     { skip }, async () => {
    const { php } = await serveSites();
    const client = new Client(php.origin);
    const post = (form) => client.request('/chatA/index.php',
                                          { form, headers: { Origin: php.origin } });
    await client.login('/chatA/index.php', 'carla', 'c4rla');
    await post({ out: '1' });
    assert.ok(isLoginForm((await client.request('/chatA/index.php')).text), 'logged out');
    await client.login('/chatA/index.php', 'carla', 'c4rla');
    await post({ w: 'volvo' });
    await post({ w: 'outra vez' });
    const lines = linesOf((await post({ indice: '0' })).text);
    assert.deepEqual(lines.slice(-4), [
        '<span class="sistema">carla ha salido de la sala.</span>',
        '<span class="sistema">carla ha reingresado a la sala.</span>',
        '<span class="user">carla</span>: <span class="mensaje">volvo</span>',
        '<span class="user">carla</span>: <span class="mensaje">outra vez</span>',
    ]);
    assert.deepEqual(php.problems(), []);
});
