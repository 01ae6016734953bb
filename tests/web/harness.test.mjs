// Proves the harness on small pages of our own: the installed jQuery UI under real mouse
// drags, the fake clock, the proof that no pointer moved, key input of accented letters (into
// fields and editable text), and the SCORM 1.2 host with both ways of leaving an activity; and the
// test processes' cache of Playwright's compiled code; and the server tests' client, whose idle
// connections do not outlive a step that blocked the process.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { assertNoPageErrors, freezeClock, harnessDir, installDir, installFakeClock, openPage,
         openScormHost, serveFolder, sourceDir, typeIntoEditable, typeKeys } from './harness.mjs';
import { assertNoPointerMoved, recordPointerMoves } from './common.mjs';
import { Client, dropIdleConnections } from './server/common.mjs';

const server = await serveFolder(path.join(harnessDir, 'fixtures'),
                                 { '/Arquivos/': path.join(installDir, 'Arquivos') });

async function centre(page, selector) {
    const b = await page.locator(selector).boundingBox();
    return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
}

test('installed jQuery UI drags a box onto its target; the fake clock drives timers', async (t) => {
    const page = await openPage(t);
    const clock = await installFakeClock(page);
    await page.goto(server.url('/drag.html'));
    assert.equal(await page.evaluate(() => [jQuery.fn.jquery, jQuery.ui.version].join(' ')),
                 '3.7.0 1.13.2');
    assert.equal(await page.evaluate(() => jQuery.support.touch !== undefined), true,
                 'Touch Punch is loaded');

    await page.click('#box');
    const from = await centre(page, '#box');
    const to = await centre(page, '#goal');
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps: 8 });
    await page.mouse.up();
    assert.deepEqual(await page.evaluate(() => [clicks, dropped]), [1, 'box']);

    await freezeClock(page);
    const before = await page.evaluate(() => ticks);
    await clock.runFor(5000);
    assert.equal(await page.evaluate(() => ticks) - before, 5);
    assertNoPageErrors(page);
});

test('the pointer at rest in the corner moves nothing as the page changes under it; a click does', async (t) => {
    const page = await openPage(t);
    await recordPointerMoves(page);
    await page.goto(server.url('/pointer.html'));
    // What the browser sends the element the page brings under the resting pointer.
    await page.evaluate(() => {
        const at = { bubbles: true, clientX: 0, clientY: 0 };
        const top = document.getElementById('top');
        top.dispatchEvent(new PointerEvent('pointerover', at));
        top.dispatchEvent(new MouseEvent('mouseover', at));
        top.dispatchEvent(new MouseEvent('mousemove', at));
    });
    await assertNoPointerMoved(page);
    await page.click('#press');
    await assert.rejects(assertNoPointerMoved(page), /the pointer moved/);
    await page.evaluate(() => { window.pointerMoves = []; });
    await page.mouse.move(0, 0);
    assert.ok((await page.evaluate(() => window.pointerMoves)).includes('mousemove top'),
              'a move back to the corner is a move');
});

test('accented letters arrive with key events', async (t) => {
    const page = await openPage(t);
    await page.goto(server.url('/drag.html'));
    await page.focus('#word');
    await typeKeys(page, 'año');
    assert.equal(await page.inputValue('#word'), 'AÑO');
    assert.deepEqual(await page.evaluate(() => keys), ['a', 'ñ', 'o']);
});

test('an activity in the host frame reports through the SCORM 1.2 run-time', async (t) => {
    const page = await openPage(t);
    const host = await openScormHost(page, server, '/sco.html',
                                     { core: { student_name: 'Doe, Jane' } });
    await host.frame.click('#done');
    const cmi = await host.cmi();
    assert.equal(cmi.core.score.raw, '85');
    assert.equal(cmi.core.lesson_status, 'passed');
    assert.equal(cmi.core.student_name, 'Doe, Jane');
    assert.deepEqual((await host.calls()).map((c) => [c.fn, c.result]), [
        ['LMSInitialize', 'true'], ['LMSSetValue', 'true'], ['LMSSetValue', 'true'],
        ['LMSCommit', 'true'], ['LMSFinish', 'true'],
    ]);
    await host.leave();
    assertNoPageErrors(page);
});

test('text typed into editable text arrives at its end with key events', async (t) => {
    const page = await openPage(t);
    await page.goto(server.url('/editable.html'));
    await typeIntoEditable(page, '#text', ' ñu');
    assert.equal((await page.textContent('#text')).replace(/\u00a0/g, ' '), 'Start ñu');
    assert.deepEqual(await page.evaluate(() => keys), [' ', 'ñ', 'u']);
    assertNoPageErrors(page);
});

test('leaving by navigation fires beforeunload and pagehide; removing the frame only pagehide',
     async (t) => {
    for (const [way, expected] of [['leave', 'beforeunload pagehide'], ['remove', 'pagehide']]) {
        const page = await openPage(t);
        const host = await openScormHost(page, server, '/sco_leave.html');
        await host[way]();
        const set = (await host.calls()).filter((c) => c.fn === 'LMSSetValue');
        assert.equal(set.at(-1).args[1], expected, way);
        assertNoPageErrors(page);
    }
});

test('a context and its page serve the next test emptied; one with a fake clock a test with one',
     async (t) => {
    let used;
    let usedPage;
    let heard = 0;
    await t.test('a page stores a cookie, local storage and a database', async (t) => {
        const page = await openPage(t);
        await page.addInitScript(() => { window.leftOver = 'init script'; });
        await page.exposeFunction('leftOverFunction', () => 1);
        page.on('request', () => heard++);
        await page.setViewportSize({ width: 321, height: 234 });
        await page.goto(server.url('/drag.html'));
        await page.evaluate(() => new Promise((resolve, reject) => {
            document.cookie = 'left=1; max-age=3600';
            localStorage.setItem('left', '1');
            const open = indexedDB.open('left');
            open.onsuccess = () => { open.result.close(); resolve(); };
            open.onerror = reject;
        }));
        used = page.context();
        usedPage = page;
    });
    await t.test('the next page shares the context and finds none of it', async (t) => {
        const page = await openPage(t);
        assert.equal(page.context(), used, 'the context was not reused');
        assert.equal(page, usedPage, 'the page was not reused');
        const before = heard;
        await page.goto(server.url('/drag.html'));
        assert.deepEqual(await page.evaluate(async () =>
            [document.cookie, localStorage.length, (await indexedDB.databases()).length]),
                         ['', 0, 0]);
        assert.deepEqual(await page.evaluate(() => [typeof leftOver, typeof leftOverFunction]),
                         ['undefined', 'undefined']);
        assert.equal(heard, before, "the earlier test's listener still hears the page");
        assert.deepEqual(await page.evaluate(() => [innerWidth, innerHeight]), [1280, 720]);
        await installFakeClock(page);
        await freezeClock(page);
    });
    await t.test('a context whose clock was faked is not reused', async (t) => {
        const page = await openPage(t);
        assert.notEqual(page.context(), used);
    });
    await t.test('a test asking for the clock gets it, set to its time and flowing until stopped',
                 async (t) => {
        const page = await openPage(t, { clock: true });
        assert.equal(page.context(), used, 'the context with a clock was not reused');
        const time = new Date('2030-01-02T03:04:05').getTime();
        await installFakeClock(page, time);
        await page.goto(server.url('/drag.html'));
        const now = await page.evaluate(() => Date.now());
        assert.ok(now >= time && now < time + 60000, `the page's time ${new Date(now)}`);
        await page.evaluate(() => { window.fired = 0; setTimeout(() => window.fired++, 20); });
        await page.waitForFunction(() => window.fired === 1);
        await freezeClock(page);
        await page.evaluate(() => setTimeout(() => window.fired++, 1000));
        await page.clock.runFor(990);
        assert.equal(await page.evaluate(() => window.fired), 1);
        await page.clock.runFor(10);
        assert.equal(await page.evaluate(() => window.fired), 2);
    });
});

test('files are served in parts on request, as web servers do, so media can seek', async () => {
    const whole = await fetch(server.url('/drag.html'));
    const body = Buffer.from(await whole.arrayBuffer());
    assert.equal(whole.status, 200);
    assert.equal(whole.headers.get('accept-ranges'), 'bytes');
    const cases = [
        { range: 'bytes=0-9', status: 206, from: 0, to: 9 },
        { range: 'bytes=5-', status: 206, from: 5, to: body.length - 1 },
        { range: 'bytes=-4', status: 206, from: body.length - 4, to: body.length - 1 },
        { range: `bytes=${body.length}-`, status: 416 },
    ];
    for (const c of cases) {
        const part = await fetch(server.url('/drag.html'), { headers: { Range: c.range } });
        assert.equal(part.status, c.status, c.range);
        if (c.status !== 206) continue;
        assert.equal(part.headers.get('content-range'), `bytes ${c.from}-${c.to}/${body.length}`, c.range);
        assert.deepEqual(Buffer.from(await part.arrayBuffer()), body.subarray(c.from, c.to + 1), c.range);
    }
});

test('Playwright starts the same from its code cache; a next process takes it, a damaged one is redone',
     () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-code-cache-'));
    const start = () => execFileSync(process.execPath, ['-e', `
        require(${JSON.stringify(path.join(harnessDir, 'code_cache.cjs'))})(${JSON.stringify(dir)});
        const { chromium } = require('playwright-core');
        console.log(chromium.name(), typeof chromium.launch);`], { cwd: sourceDir, encoding: 'utf8' });
    const cache = () => fs.readdirSync(dir).sort().map((name) => {
        const file = path.join(dir, name);
        return { name, inode: fs.statSync(file).ino, bytes: fs.readFileSync(file).toString('hex') };
    });

    assert.equal(start(), 'chromium function\n');
    const first = cache();
    assert.ok(first.length >= 2, `Playwright's bundles are cached: ${first.length} files`);
    assert.equal(start(), 'chromium function\n');
    assert.deepEqual(cache(), first, 'the next process took the cache as it was');

    for (const { name } of first) fs.writeFileSync(path.join(dir, name), 'not a cache');
    assert.equal(start(), 'chromium function\n');
    const redone = cache();
    assert.deepEqual(redone.map((c) => c.name), first.map((c) => c.name));
    for (const c of redone)
        assert.notEqual(c.bytes, Buffer.from('not a cache').toString('hex'), `${c.name} is redone`);
    fs.rmSync(dir, { recursive: true, force: true });
});

// A server closes a connection idle for longer than it keeps one, unseen by a process that was
// blocked meanwhile (a republication): after such a step no request goes on an idle connection,
// fetch's or node:http's, and a request under way finishes on its own.
test('after a blocking step the server tests\' requests open new connections; one under way finishes', async (t) => {
    let connections = 0;
    let release;
    let arrived;
    const slowArrived = new Promise((resolve) => { arrived = resolve; });
    const server = http.createServer((request, answer) => {
        if (request.url !== '/slow') return answer.end('quick');
        release = () => answer.end('slow');
        arrived();
    });
    server.on('connection', () => connections++);
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    t.after(() => { server.closeAllConnections(); server.close(); });
    const origin = `http://127.0.0.1:${server.address().port}`;
    const viaFetch = new Client(origin);
    const viaHttp = new Client(origin, { from: '127.0.0.2' });
    const quick = async (client) => assert.equal((await client.request('/')).text, 'quick');
    for (const client of [viaFetch, viaHttp, viaFetch, viaHttp]) await quick(client);
    assert.equal(connections, 2, 'each client keeps its connection alive');
    // The slow request holds fetch's connection, so fetch opens one more, idle once answered.
    const slow = viaFetch.request('/slow');
    await slowArrived;
    await quick(viaFetch);
    assert.equal(connections, 3);
    dropIdleConnections();
    await quick(viaFetch);
    await quick(viaHttp);
    assert.equal(connections, 5, 'no idle connection was used again');
    release();
    assert.equal((await slow).text, 'slow');
});
