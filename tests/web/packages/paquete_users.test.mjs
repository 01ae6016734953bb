// The package behind a users site, on PHP's server (and on Apache with PLEXON_WEB_SERVER=apache): the login, the results service that keeps
// one job per visit for each learner, who may see and delete what, the question where to start,
// and requests that must change nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { copyFolder, takeContext, takePage } from '../harness.mjs';
import { startPhpServer } from '../php.mjs';
import { startApacheServer } from '../apache.mjs';
import { Client, isLoginForm, onApache, submitLogin } from '../server/common.mjs';
import { pagesRoot } from './paquete_common.mjs';

async function serveAula() {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-aula-'));
    copyFolder(path.join(pagesRoot, 'aula'), root);
    const php = await (onApache ? startApacheServer : startPhpServer)(root, {
        workers: onApache ? undefined : 4,
        ini: { 'session.save_path': fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-sess-')) },
    });
    const store = fs.readdirSync(path.join(root, 'avalia')).find((f) => f.startsWith('aula_'));
    return { root, php, store: path.join(root, 'avalia', store), storeName: store };
}

async function loggedIn(origin, user, password) {
    const client = new Client(origin);
    const answer = await client.login('/index.php', user, password);
    assert.equal(isLoginForm(answer.text), false, `${user} logs in`);
    return client;
}

// A POST to the service as the page sends it; fields of records in jQuery's nested form.
function ask(client, form, { origin = client.origin } = {}) {
    return client.request('/php/plexonXML.php', { form, headers: origin ? { Origin: origin } : {} });
}
const record = (n, r) => Object.fromEntries(Object.entries(r).map(([k, v]) => [`taboaIntentos[${n}][${k}]`, v]));
const run = (ind, estado = 'ok', puntos = '1') =>
    ({ ind: String(ind), hinicio: '10:00:00 h', intentos: '1', estado, hfin: '10:01:00 h', puntos });
const jobsOf = (server, user) => {
    const file = path.join(server.store, `${user}.xml`);
    return fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : null;
};

test('a visit is one job, numbered after the last, stored again whole on every save', async (t) => {
    const server = await serveAula();
    const ana = await loggedIn(server.php.origin, 'Ana', 'an4pass');
    let reply = JSON.parse((await ask(ana, { action: 'getIdNum' })).text);
    assert.equal(reply.id, 0);
    assert.equal(reply.userName, 'Ana Díaz');
    assert.equal((await ask(ana, { action: 'new', idNum: '1', ...record(0, run(0)) })).status, 200);
    assert.equal(JSON.parse((await ask(ana, { action: 'getIdNum' })).text).id, 1);
    await ask(ana, { action: 'new', idNum: '2', ...record(0, run(1, 'erro')) });
    await ask(ana, { action: 'new', idNum: '2', ...record(0, run(1, 'erro')), ...record(1, run(2)) });
    const xml = jobsOf(server, 'Ana');
    assert.equal((xml.match(/<job>/g) || []).length, 2);
    assert.match(xml, /<id>2<\/id>[\s\S]*<indice>2<\/indice>/);
    reply = JSON.parse((await ask(ana, { action: 'getPersonalInfo', size: '4' })).text);
    assert.deepEqual(reply.state, ['ok', '0', 'ok', '0']);
});

test('a teacher sees only their pupils and deletes their jobs; nobody else deletes anything', async (t) => {
    const server = await serveAula();
    for (const [user, password] of [['Ana', 'an4pass'], ['berto', 'b3rto'], ['carla', 'c4rla']]) {
        const pupil = await loggedIn(server.php.origin, user, password);
        await ask(pupil, { action: 'new', idNum: '1', ...record(0, run(0)) });
    }
    const luis = await loggedIn(server.php.origin, 'luis', 'lu1s');
    const marta = await loggedIn(server.php.origin, 'marta', 'm4rta');
    const ana = await loggedIn(server.php.origin, 'Ana', 'an4pass');
    const seen = async (client) => JSON.parse((await ask(client, { action: 'getInfo' })).text).users;
    const luisSees = await seen(luis);
    const martaSees = await seen(marta);
    assert.deepEqual(await seen(ana), ['Ana']);
    // Each pupil is seen by their own teacher only; teachers are never listed.
    assert.ok(luisSees.length > 0 && martaSees.length > 0);
    assert.ok(!luisSees.some((u) => martaSees.includes(u)));
    for (const user of [...luisSees, ...martaSees]) assert.ok(['Ana', 'berto', 'carla'].includes(user), user);
    const info = JSON.parse((await ask(luis, { action: 'getInfo' })).text);
    assert.equal(info.jobs.length, luisSees.length);
    assert.deepEqual(Object.keys(info.jobs[0]).sort(),
                     ['attemps', 'attes', 'atthf', 'atthi', 'attin', 'attpo', 'jobdate', 'jobid', 'name']);

    const pupilOfLuis = luisSees[0];
    const before = jobsOf(server, pupilOfLuis);
    for (const [client, form, options] of [
        [ana, { action: 'delItem', user: pupilOfLuis, id: '1' }, {}],
        [marta, { action: 'delItem', user: pupilOfLuis, id: '1' }, {}],
        [luis, { action: 'delItem', user: `../${pupilOfLuis}`, id: '1' }, {}],
        [luis, { action: 'delItem', user: pupilOfLuis, id: '1' }, { origin: 'http://127.0.0.1:9' }],
        [luis, { action: 'delItem', user: pupilOfLuis, id: '1' }, { origin: '' }],
    ]) {
        assert.equal((await ask(client, form, options)).status, 403, JSON.stringify(form));
        assert.equal(jobsOf(server, pupilOfLuis), before);
    }
    assert.equal((await ask(luis, { action: 'delItem', user: pupilOfLuis, id: '1' })).status, 200);
    assert.doesNotMatch(jobsOf(server, pupilOfLuis), /<job>/);
});

test('hostile saves are refused and the store is not served by address', async (t) => {
    const server = await serveAula();
    const ana = await loggedIn(server.php.origin, 'Ana', 'an4pass');
    await ask(ana, { action: 'new', idNum: '1', ...record(0, run(0)) });
    const stored = jobsOf(server, 'Ana');
    for (const [form, options] of [
        [{ action: 'new', idNum: '1', ...record(0, run(0)) }, { origin: 'http://127.0.0.1:9' }],
        [{ action: 'new', idNum: '1', ...record(0, run(0, '<img src=x onerror=alert(1)>')) }, {}],
        [{ action: 'new', idNum: '1', ...record(0, run(0, 'ok', '<b>9</b>')) }, {}],
        [{ action: 'new', idNum: '1', ...record(0, { ...run(0), ind: '31' }) }, {}],
        [{ action: 'new', idNum: '0', ...record(0, run(0)) }, {}],
    ]) {
        assert.notEqual((await ask(ana, form, options)).status, 200, JSON.stringify(form));
        assert.equal(jobsOf(server, 'Ana'), stored);
    }
    const outsider = new Client(server.php.origin);
    assert.ok(isLoginForm((await ask(outsider, { action: 'getInfo' })).text));
    for (const address of ['/avalia/aula/Ana.xml', '/avalia/Ana.xml', `/avalia/${server.storeName}/`])
        assert.doesNotMatch((await outsider.request(address)).text, /<job>/);
});

test("a result above its activity's most points, or of no activity of the package, is refused; " +
     'one of an activity that names no most points stores none', async () => {
    const server = await serveAula();
    const para = fs.readFileSync(path.join(server.root, 'php', 'para.php'), 'utf8');
    const maxima = para.match(/define\("activityMax","([^"]*)"\)/)[1].split(',');
    // The three games name their most points; the flip book names none.
    assert.deepEqual(maxima.map((m) => /^[0-9]+$/.test(m)), [true, true, true, false], para);
    const ana = await loggedIn(server.php.origin, 'Ana', 'an4pass');
    assert.equal((await ask(ana, { action: 'new', idNum: '1', ...record(0, run(0, 'ok', maxima[0])),
                                   ...record(1, run(1, 'erro', '1')), ...record(2, run(3, 'ok', '999999')) })).status, 200);
    const points = [...jobsOf(server, 'Ana').matchAll(/<puntos>(-?[0-9]+)<\/puntos>/g)].map((m) => m[1]);
    assert.deepEqual(points, [maxima[0], '1', '0']);
    const stored = jobsOf(server, 'Ana');
    for (const r of [run(0, 'ok', String(Number(maxima[0]) + 1)), run(0, 'ok', '999999'), run(maxima.length),
                     run(0, 'passed'), run(0, ''), { ...run(0), puntos: '1e9' }]) {
        assert.equal((await ask(ana, { action: 'new', idNum: '1', ...record(0, r) })).status, 400, JSON.stringify(r));
        assert.equal(jobsOf(server, 'Ana'), stored);
    }
    assert.deepEqual(server.php.problems(), []);
});

test('the learner logs in, is asked where to start, and the visit is saved with its number', async (t) => {
    const server = await serveAula();
    await ask(await loggedIn(server.php.origin, 'Ana', 'an4pass'),
              { action: 'new', idNum: '1', ...record(0, run(0)) });
    for (const [button, index, job] of [['#okbut', 1, 2], ['#cancelbut', 0, 3]]) {
        const page = await takePage(await takeContext(t));
        await page.goto(server.php.url('/index.php'));
        const sheet = await page.evaluate(() => [...document.styleSheets].map((s) => s.href).find((h) => /plexonLogin/.test(h)));
        assert.equal((await fetch(sheet)).status, 200);
        // The job's number is held back until the learner has started a run.
        let release;
        const held = new Promise((resolve) => { release = resolve; });
        await page.route('**/php/plexonXML.php', async (route) => {
            if (/action=getIdNum/.test(route.request().postData() || '')) await held;
            await route.continue();
        });
        await submitLogin(page, 'Ana', 'an4pass');
        await page.waitForFunction(() => typeof taboaIntentos !== 'undefined' && typeof saveJob === 'function');
        const saved = page.waitForRequest((r) => r.url().endsWith('/plexonXML.php') && /action=new/.test(r.postData()));
        await page.evaluate(() => iniciaActividade());
        release();
        // Sent once the number is known, under it: each visit is the next job.
        assert.match((await saved).postData(), new RegExp(`idNum=${job}&`));
        await page.waitForSelector('#modalw');
        assert.match(await page.locator('#modalw').textContent(), /^Ana Díaz.*Forca\?/s);
        await page.click(button);
        assert.equal(await page.evaluate(() => indice), index);
        assert.equal(await page.locator('#backmodal').count(), 0);
    }
});

test('the server report: a teacher sees their pupils\' best solved runs and deletes a visit, a pupil only themselves',
     async (t) => {
    const server = await serveAula();
    const ana = await loggedIn(server.php.origin, 'Ana', 'an4pass');
    // Points within the activities' most (1 and 2 in this package).
    await ask(ana, { action: 'new', idNum: '1', ...record(0, run(0, 'ok', '0')), ...record(1, run(0, 'erro', '1')),
                     ...record(2, run(1, 'ok', '1')) });
    await ask(ana, { action: 'new', idNum: '2', ...record(0, run(1, 'ok', '2')) });
    const luis = await loggedIn(server.php.origin, 'luis', 'lu1s');
    const teacher = JSON.parse((await ask(luis, { action: 'getInfo' })).text).users.includes('Ana')
        ? ['luis', 'lu1s'] : ['marta', 'm4rta'];

    const open = async (user, password) => {
        const page = await takePage(await takeContext(t));
        await page.goto(server.php.url('/avalia/informe.php'));
        await submitLogin(page, user, password);
        await page.waitForSelector('#infoTable table');
        return page;
    };
    const page = await open(...teacher);
    const anaRow = page.locator('tr.tr_user', { hasText: 'Ana Díaz' });
    // Solved: activities 0 and 1; points: the best solved run of each, 0 and 2 (not the 1 of a failed run).
    assert.deepEqual((await anaRow.locator('td').allTextContents()).map((c) => c.trim()), ['\u25a0', 'Ana Díaz', '\u21ba 2', '\u2705 2 / 4', '\u279c \u2211 2']);
    assert.equal(await page.locator('.cancelBut').count(), 2);
    page.on('dialog', (d) => d.dismiss());
    const deleted = page.waitForResponse((r) => /action=delItem/.test(r.request().postData() || ''));
    await page.locator('.cancelBut').first().click();
    assert.equal((await deleted).status(), 200);
    await page.waitForFunction(() => document.querySelectorAll('.cancelBut').length === 1);
    assert.equal((jobsOf(server, 'Ana').match(/<job>/g) || []).length, 1);

    const own = await open('Ana', 'an4pass');
    assert.deepEqual((await own.locator('tr.tr_user td:nth-child(2)').allTextContents()).map((c) => c.trim()), ['Ana Díaz']);
    assert.equal(await own.locator('.cancelBut').count(), 0);
});
