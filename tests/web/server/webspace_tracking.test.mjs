// A package tracked inside a web space behind its login folder: a pupil who plays it has her
// jobs stored, her teacher's summary and the package's report list them; a pupil logged in once
// plays the static package and the one published as a PHP page with its own login, and the
// summary holds both results; the requests that must change nothing (forged, foreign, of another
// pupil, with hostile values or paths); thirty pupils saving at once; what one pupil keeps, and
// the report of a class at that bound; the summary without a package; and the site published
// again over itself, as it stands and after its package changed, with every job kept.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { focusedAccessible, frameWhere, tabTo } from '../harness.mjs';
import { Client, clickAtItsPlace, isLoginForm, noRepublisher, onApache, openSitePage, republish, serveSites, skipUnless,
         submitLogin } from './common.mjs';

// A text of the installation's language files, in the language the pages were published in.
function uiText(key, language = 'galego') {
    const folder = path.join(process.env.PLEXON_INSTALL_DIR, 'BaseConfig');
    const keys = fs.readFileSync(path.join(folder, 'parametro.idi'), 'utf8').split('\n');
    return fs.readFileSync(path.join(folder, `${language}.idi`), 'utf8').split('\n')[keys.indexOf(key)];
}

const skip = skipUnless('webspace', 'espazo/resources/repaso/repaso.php',
                        'the web space has not been published (webspace_webspace_tracking_pages_test)');
const pkg = '/espazo/resources/repaso';

async function loggedIn(php, user, password) {
    const client = new Client(php.origin);
    const answer = await client.login(`${pkg}/repaso.php`, user, password);
    assert.equal(isLoginForm(answer.text), false, `${user} logs in`);
    return client;
}

// A POST to the package's store.
const ask = (client, form, { origin = client.origin } = {}) =>
    client.request(`${pkg}/php/plexonXML.php`, { form, headers: origin ? { Origin: origin } : {} });
// A job as the package's script sends it: its runs as one JSON field.
const job = (id, runs) => ({ action: 'new', idNum: String(id), taboaIntentos: JSON.stringify(runs) });
// A run as the page logs it. The points lie within the package's activities' most (1 and 2),
// which the store holds them to.
const run = (ind, estado = 'ok', puntos = 1) =>
    ({ ind, hinicio: '10:00:00 h', intentos: 1, estado, hfin: '10:01:00 h', puntos });
// The log of a job read from the page's request.
const sentLog = (request) => JSON.parse(new URLSearchParams(request.postData() || '').get('taboaIntentos') || '[]');
const info = async (client) => JSON.parse((await ask(client, { action: 'getInfo' })).text);

// Runs action and waits until the page's first job save has been answered.
async function saveAnswered(page, action) {
    const answered = page.waitForResponse((r) => r.url().endsWith('/php/plexonXML.php') &&
                                                 /(^|&)action=new(&|$)/.test(r.request().postData() || ''));
    await action();
    assert.equal((await answered).status(), 200);
}

function store(root, name = 'repaso') {
    const folder = path.join(root, 'espazo', 'avalia');
    return path.join(folder, fs.readdirSync(folder).find((f) => new RegExp(`^${name}_[0-9a-f]{32}$`).test(f)));
}
const jobFile = (root, user, name) => {
    const file = path.join(store(root, name), `${user}.xml`);
    return fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : null;
};

// Wins the hangman the package `page` shows as its activity `index`: each word's letters clicked
// once the game waits for them, the fake clock moved on through the messages, until the package
// has the activity's result; once the store has answered its save, the result.
async function winHangman(page, index) {
    const saved = page.waitForResponse((r) => {
        const post = new URLSearchParams(r.request().postData() || '');
        if (!r.url().endsWith('/php/plexonXML.php') || post.get('action') !== 'new') return false;
        return sentLog(r.request()).some((logged) => logged.estado !== 'exec' && logged.ind === index);
    });
    const frame = await frameWhere(page, (url) => url.endsWith('/forca/forca.htm'));
    const result = () => page.evaluate((i) => taboaIntentos.find((r) => r.ind == i && r.estado != 'exec'), index);
    for (let step = 0; !(await result()); step++) {
        assert.ok(step < 200, 'the hangman ends');
        const keys = await frame.evaluate(() => {
            if (typeof wordsG === 'undefined' || !wordsG.length || isShowMessage || indexG >= wordsG.length) return [];
            const letters = Array.from(fillLetter);
            return [...new Set(Array.from(currentWord()))].map((ch) => letters.indexOf(ch))
                .filter((k) => k >= 0 && document.getElementById('let' + k).className === 'bLetter').map((k) => `#let${k}`);
        });
        for (const key of keys) await frame.click(key);
        await page.clock.runFor(500);
    }
    assert.equal((await saved).status(), 200);
    return result();
}

test('a pupil plays the package after the login; her teacher\'s summary and report list her jobs', { skip }, async (t) => {
    const { root, php } = await serveSites('webspace');
    // The site's menu leads to the package's page behind the login.
    assert.match((await new Client(php.origin).request('/espazo/espazo.htm')).text, /resources\/repaso\/repaso\.php/);
    const page = await openSitePage(t, php.url(`${pkg}/repaso.php`));
    assert.ok(isLoginForm(await page.content()), 'the package asks for the login first');
    // The first activity reports its start to the package page, which saves the job at once.
    await saveAnswered(page, () => submitLogin(page, 'Ana', 'an4pass'));
    assert.equal(await page.evaluate(() => idNum), 1);
    const xml = jobFile(root, 'Ana');
    assert.ok(xml, 'Ana\'s job file');
    assert.match(xml, /<job>\s*<id>1<\/id>[\s\S]*<indice>0<\/indice>[\s\S]*<estado>exec<\/estado>/);
    // The learner sees no report button; the page knows who she is.
    assert.equal(await page.evaluate(() => [userName, userType, $('#suggestPost').is(':visible')].join('|')), 'Ana Díaz|alu|false');
    assert.deepEqual(page.errors, []);

    // A finished first activity: the next visit starts at the second.
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    assert.equal((await ask(ana, job(1, [run(0, 'ok', 1)]))).status, 200);
    const again = await openSitePage(t, php.url(`${pkg}/repaso.php`));
    await saveAnswered(again, () => submitLogin(again, 'Ana', 'an4pass'));
    await again.waitForFunction(() => typeof indice !== 'undefined' && indice === 1 &&
                                      document.querySelector('object.plxobject')?.getAttribute('data').startsWith('forca/'));

    // Her teacher's summary: his pupils only, the package by its menu path with Ana's figures.
    const summary = await openSitePage(t, php.url('/espazo/resources/informe/informe.php'));
    await submitLogin(summary, 'luis', 'lu1s');
    await summary.waitForSelector('#infoTable tr.tr_user');
    const users = await summary.$$eval('tr.tr_user td:first-child', (cells) => cells.map((c) => c.textContent));
    assert.ok(users.includes('\u25A0 Ana Díaz (Ana)'), users.join());
    assert.ok(users.includes('\u25A0 Alumno 01 (alu01)'));
    assert.ok(!users.some((u) => u.includes('carla')), 'not another teacher\'s pupil');
    await clickAtItsPlace(summary, 'tr.tr_user:has-text("Ana Díaz")', { scroll: true });
    const row = await summary.$eval('tr.info_user:not([style*="none"])', (r) =>
        [...r.cells].map((c) => c.textContent));
    assert.deepEqual(row.slice(0, 4), ['1.- Temas - Repaso', '2', '1', '1 / 2 ']);
    assert.match(row[4], /^\d\d\/\d\d\/\d{4} \u279a$/);
    assert.equal(await summary.$eval('tr.info_user:not([style*="none"]) a', (a) => a.getAttribute('href')),
                 '../repaso/avalia/informe.php');
    assert.deepEqual(summary.errors, []);

    // The comments page copied into the site logs in through the site's users site: the pupil
    // who logged in on the package is known there.
    const debate = await ana.request('/espazo/debate/php/plexonAjax.php?action=login');
    assert.equal(debate.text.trim(), '2');
    assert.ok(isLoginForm((await new Client(php.origin).request('/espazo/debate/php/plexonAjax.php?action=login')).text));

    // The package's report, as the teacher opens it from the summary.
    const report = await openSitePage(t, php.url(`${pkg}/avalia/informe.php`));
    await submitLogin(report, 'luis', 'lu1s');
    await report.waitForSelector('#infoTable tr.tr_user');
    assert.ok((await report.textContent('#infoTable')).includes('Ana Díaz'));
    assert.deepEqual(report.errors, []);
    assert.deepEqual(php.problems(), []);
});

test('a pupil logged in once through the web space plays its static and its PHP package; the summary holds both', { skip }, async (t) => {
    const { root, php } = await serveSites('webspace');
    // The site's menu leads to the PHP package's own page, which asks for the site's login.
    assert.match((await new Client(php.origin).request('/espazo/espazo.htm')).text, /resources\/aula\/index\.php/);
    const visitor = await new Client(php.origin).request('/espazo/resources/aula/index.php');
    assert.ok(isLoginForm(visitor.text));
    assert.match(visitor.text, /href="\.\.\/\.\.\/clase\/css\/plexonLogin\.css"/);

    // The static package: the pupil logs in, moves on to the hangman and wins it.
    const page = await openSitePage(t, php.url(`${pkg}/repaso.php`), { clock: true });
    await saveAnswered(page, () => submitLogin(page, 'alu02', 'clave02'));
    await clickAtItsPlace(page, '#botonAdiante');
    const inRepaso = await winHangman(page, 1);
    assert.equal(inRepaso.estado, 'ok');
    // The PHP package lets her in on the same login and stores her run in the site's data folder.
    await page.goto(php.url('/espazo/resources/aula/index.php'));
    assert.equal(isLoginForm(await page.content()), false, 'no second login');
    await page.waitForFunction(() => typeof idNum !== 'undefined' && idNum != null);
    assert.equal(await page.evaluate(() => userName), 'Alumno 02');
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: path.join(process.env.PLEXON_SCREENSHOTS, 'webspace-php-package.png') });
    const inAula = await winHangman(page, 0);
    assert.equal(inAula.estado, 'ok');
    assert.match(jobFile(root, 'alu02', 'aula') ?? '', /<indice>0<\/indice>[\s\S]*<estado>ok<\/estado>/);
    assert.match(jobFile(root, 'alu02', 'repaso') ?? '', /<indice>1<\/indice>[\s\S]*<estado>ok<\/estado>/);
    assert.deepEqual(page.errors, []);

    // Her teacher's summary: a row per package, each with her result.
    const summary = await openSitePage(t, php.url('/espazo/resources/informe/informe.php'));
    await submitLogin(summary, 'luis', 'lu1s');
    await summary.waitForSelector('#infoTable tr.tr_user');
    await clickAtItsPlace(summary, 'tr.tr_user:has-text("Alumno 02")', { scroll: true });
    const rows = await summary.$$eval('tr.info_user:not([style*="none"])', (list) =>
        list.map((r) => [...r.cells].slice(0, 4).map((c) => c.textContent)));
    assert.deepEqual(rows, [['1.- Temas - Repaso', '1', String(inRepaso.puntos), '1 / 2 '],
                            ['2.- Xogos', '1', String(inAula.puntos), '1 / 1 ']]);
    assert.deepEqual(await summary.$$eval('tr.info_user:not([style*="none"]) a', (links) => links.map((a) => a.getAttribute('href'))),
                     ['../repaso/avalia/informe.php', '../aula/avalia/informe.php']);
    if (process.env.PLEXON_SCREENSHOTS)
        await summary.screenshot({ path: path.join(process.env.PLEXON_SCREENSHOTS, 'webspace-summary-two-packages.png') });
    assert.deepEqual(summary.errors, []);

    // The PHP package's report, under the same login, lists her run.
    const report = await openSitePage(t, php.url('/espazo/resources/aula/avalia/informe.php'));
    await submitLogin(report, 'luis', 'lu1s');
    await report.waitForSelector('#infoTable tr.tr_user');
    const pupils = await report.$$eval('#infoTable tr.tr_user', (list) => list.map((r) => r.textContent));
    assert.ok(pupils.some((r) => r.includes('Alumno 02') && r.includes('\u21ba 1')), pupils.join('|'));
    assert.deepEqual(report.errors, []);
    assert.deepEqual(php.problems(), []);
});

test('forged, foreign and hostile requests change nothing; each user sees whom he may', { skip }, async () => {
    const { root, php } = await serveSites('webspace');
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const carla = await loggedIn(php, 'carla', 'c4rla');
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const marta = await loggedIn(php, 'marta', 'm4rta');
    for (const pupil of [ana, carla]) assert.equal((await ask(pupil, job(1, [run(0)]))).status, 200);

    // Who sees whom: a pupil herself, a teacher his pupils, nobody a teacher.
    assert.deepEqual((await info(ana)).users, ['Ana']);
    assert.deepEqual((await info(marta)).users, ['carla']);
    const luisSees = (await info(luis)).users;
    assert.ok(luisSees.includes('Ana') && luisSees.includes('alu30') && !luisSees.includes('carla'));

    // Values a report would show: markup, non-numbers, fractions, lists, unknown states and odd
    // times are refused; so is a log that is no list of runs.
    const hostile = [
        { estado: '<img src=x onerror=alert(1)>' }, { puntos: '7<b>' }, { puntos: '1e3' }, { puntos: 0.5 },
        { ind: -1 }, { ind: 31 }, { ind: [0] }, { ind: null }, { hinicio: '<b>10</b>' }, { intentos: 'x' },
        { intentos: true }, { estado: { ok: 1 } },
    ];
    for (const change of hostile) {
        const answer = await ask(ana, job(2, [{ ...run(1), ...change }]));
        assert.equal(answer.status, 400, JSON.stringify(change));
    }
    for (const log of ['not json', JSON.stringify(run(1)), '"x"', '[[[]]]', '[' + JSON.stringify(run(1)).repeat(2) + ']'])
        assert.equal((await ask(ana, { action: 'new', idNum: '2', taboaIntentos: log })).status, 400, log);
    // A package published before sends its runs as form fields, as jQuery nests them: still read.
    const fields = Object.fromEntries(Object.entries(run(1, 'erro', 0)).map(([k, v]) => [`taboaIntentos[0][${k}]`, String(v)]));
    assert.equal((await ask(carla, { action: 'new', idNum: '2', ...fields })).status, 200);
    assert.match(jobFile(root, 'carla'), /<id>2<\/id>[\s\S]*<indice>1<\/indice>[\s\S]*<estado>erro<\/estado>/);
    assert.equal((await ask(carla, { action: 'new', idNum: '3', ...fields, 'taboaIntentos[0][puntos]': '7<b>' })).status, 400);
    // Forged requests: a GET with the fields, a POST from another site.
    await ana.request(`${pkg}/php/plexonXML.php?action=new&idNum=3&taboaIntentos[0][ind]=0`);
    assert.equal((await ask(ana, job(4, [run(0)]), { origin: 'http://evil.example' })).status, 403);
    assert.equal((await ask(luis, { action: 'delItem', user: 'Ana', id: '1' }, { origin: 'http://evil.example' })).status, 403);
    assert.equal((await ask(luis, { action: 'delItem', user: 'Ana', id: '1' }, { origin: null })).status, 403);
    const anaXml = jobFile(root, 'Ana');
    assert.equal((anaXml.match(/<job>/g) || []).length, 1);
    assert.doesNotMatch(anaXml, /onerror|<b>|<id>[234]<\/id>/);

    // Another pupil's data: a pupil deletes nothing, a teacher only his own pupils' jobs.
    assert.equal((await ask(ana, { action: 'delItem', user: 'Ana', id: '1' })).status, 403);
    assert.equal((await ask(ana, { action: 'delItem', user: 'carla', id: '1' })).status, 403);
    assert.equal((await ask(luis, { action: 'delItem', user: 'carla', id: '1' })).status, 403);
    for (const user of ['../../clase/clase', '../Ana', 'Ana/../carla', '']) 
        assert.equal((await ask(luis, { action: 'delItem', user, id: '1' })).status, 403, user);
    assert.match(jobFile(root, 'carla'), /<id>1<\/id>/);
    assert.equal((await ask(luis, { action: 'delItem', user: 'Ana', id: '1' })).status, 200);
    assert.doesNotMatch(jobFile(root, 'Ana'), /<job>/);

    // Without a login every page and request gets the login form; job files are not served.
    const visitor = new Client(php.origin);
    for (const address of [`${pkg}/repaso.php`, `${pkg}/php/plexonXML.php`, `${pkg}/avalia/informe.php`,
                           '/espazo/resources/informe/informe.php'])
        assert.ok(isLoginForm((await visitor.request(address, { form: { action: 'getInfo' } })).text), address);
    const token = path.basename(store(root));
    if (onApache) {
        const direct = await visitor.request(`/espazo/avalia/${token}/carla.xml`);
        assert.notEqual(direct.status, 200);
        assert.doesNotMatch(direct.text, /<job>/);
    }
    const listing = await visitor.request('/espazo/avalia/' + token + '/');
    assert.doesNotMatch(listing.text, /carla/);
    assert.deepEqual(php.problems(), []);
});

test('thirty pupils saving at once leave thirty whole job files', { skip }, async () => {
    const { root, php } = await serveSites('webspace');
    const names = Array.from({ length: 30 }, (_, i) => `alu${String(i + 1).padStart(2, '0')}`);
    // Each pupil's own start time shows that her file holds her run.
    const startOf = (i) => `10:${String(i).padStart(2, '0')}:00 h`;
    const clients = await Promise.all(names.map((n, i) => loggedIn(php, n, `clave${String(i + 1).padStart(2, '0')}`)));
    const answers = await Promise.all(clients.map((c, i) =>
        ask(c, job(1, [{ ...run(0), hinicio: startOf(i) }, run(1, 'erro', 2)]))));
    assert.deepEqual(answers.map((a) => a.status), names.map(() => 200));
    names.forEach((name, i) => {
        const xml = jobFile(root, name);
        assert.ok(xml, name);
        assert.equal((xml.match(/<job>/g) || []).length, 1, name);
        assert.equal((xml.match(/<attemp>/g) || []).length, 2, name);
        assert.match(xml, new RegExp(`<hinicio>${startOf(i)}</hinicio>`), name);
        assert.match(xml.trim(), /^<\?xml[\s\S]*<\/[A-Za-z_]+>$/, name);
    });
    // The teacher's view holds all of them.
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const jobs = (await info(luis)).jobs.filter((j) => names.includes(j.name));
    assert.equal(jobs.length, 60);
    assert.deepEqual(php.problems(), []);
});

test('a pupil keeps her newest jobs within a bound, a long visit is refused in words; her teacher\'s report of thirty pupils at the bound is whole', { skip }, async (t) => {
    // PHP's defaults: its memory, which the report must stay within (the command line's own has
    // no limit), and its 1,000 form fields, which must not decide how long a visit may be.
    const { root, php } = await serveSites('webspace', { ini: { memory_limit: '128M' } });
    const bound = 512 * 1024;
    const visit = (id, records = 160) => job(id, Array.from({ length: records }, (_, n) =>
        ({ ...run(n % 2, n % 3 ? 'erro' : 'ok', 1), intentos: 100000 + n })));
    const alu = await loggedIn(php, 'alu01', 'clave01');
    const file = path.join(store(root), 'alu01.xml');
    for (let id = 1; id <= 24; id++) {
        assert.equal((await ask(alu, visit(id))).status, 200, `job ${id}`);
        assert.ok(fs.statSync(file).size <= bound, `${fs.statSync(file).size} bytes after job ${id}`);
    }
    // The newest jobs are kept, in order, the latest whole.
    const ids = [...jobFile(root, 'alu01').matchAll(/<id>(\d+)<\/id>/g)].map((m) => Number(m[1]));
    assert.ok(ids.length > 1 && ids[0] > 1, ids.join());
    assert.deepEqual(ids, Array.from({ length: ids.length }, (_, k) => 25 - ids.length + k));
    assert.equal((jobFile(root, 'alu01').match(/<attemp>/g) || []).length, 160 * ids.length);
    // A job alone past its bound is refused, and the file stays as it was.
    const before = jobFile(root, 'alu01');
    assert.equal((await ask(alu, visit(25, 400))).status, 413);
    assert.equal(jobFile(root, 'alu01'), before);
    // The package page: its first save is stored, and so is a visit of more runs than PHP's
    // 1,000 form fields would carry as fields (6 a run).
    const page = await openSitePage(t, php.url(`${pkg}/repaso.php`));
    await saveAnswered(page, () => submitLogin(page, 'alu04', 'clave04'));
    assert.match(jobFile(root, 'alu04') ?? '', /<job>\s*<id>1<\/id>[\s\S]*<estado>exec<\/estado>/);
    const stored = page.waitForResponse((r) => r.url().endsWith('/php/plexonXML.php') && sentLog(r.request()).length === 200);
    await page.evaluate(() => {
        for (let n = 0; n < 200; n++) taboaIntentos[n] = new infoAct(n % 2, '10:00:00 h', n, 'erro', '10:01:00 h', 0);
        saveJob();
    });
    assert.equal((await stored).status(), 200);
    const long = jobFile(root, 'alu04');
    assert.equal((long.match(/<attemp>/g) || []).length, 200);
    assert.match(long, /<intentos>199<\/intentos>/);
    // A visit past the job's bound: the page says so, once, however often it saves it again.
    const refused = () => page.waitForResponse((r) => r.url().endsWith('/php/plexonXML.php') && r.status() === 413);
    for (let k = 0; k < 2; k++) {
        const answered = refused();
        await page.evaluate(() => {
            for (let n = 0; n < 400; n++) taboaIntentos[n] = new infoAct(n % 2, '10:00:00 h', 1, 'erro', '10:01:00 h', 0);
            saveJob();
        });
        await answered;
    }
    await page.waitForFunction(() => visitaLonga === true);
    // The page's dialogs are gathered with its errors.
    assert.deepEqual(page.errors, [`dialog: ${uiText('VisitaLonga')}`]);
    assert.equal(jobFile(root, 'alu04'), long);

    // Every pupil of the class at the bound: the teacher's report lists every run of each.
    const names = Array.from({ length: 30 }, (_, i) => `alu${String(i + 1).padStart(2, '0')}`);
    for (const name of names.slice(1)) fs.copyFileSync(file, path.join(store(root), `${name}.xml`));
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const answer = await ask(luis, { action: 'getInfo' });
    assert.equal(answer.status, 200);
    const report = JSON.parse(answer.text);
    assert.ok(names.every((n) => report.users.includes(n)));
    const jobs = report.jobs.filter((j) => names.includes(j.name));
    assert.equal(jobs.length, 30 * 160 * ids.length);
    assert.deepEqual(jobs.find((j) => j.name === 'alu30' && j.jobid === String(ids.at(-1))),
                     { name: 'alu30', jobid: String(ids.at(-1)), jobdate: jobs[0].jobdate, attin: '0', atthi: '10:00:00 h',
                       attemps: '100000', attes: 'ok', atthf: '10:01:00 h', attpo: '1' });
    assert.deepEqual(php.problems(), []);
});

// Where the report button is and whether a pupil sees it there: wholly inside the window and
// what lies at its middle.
const reportButton = (page) => page.$eval('#infoMenu', (b) => {
    const r = b.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return { inside: r.width > 0 && r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight,
             hit: hit === b || b.contains(hit) };
});

test('the teacher\'s summary button is reached by Tab and opened by Enter, and a touch opens it, with no mouse', { skip }, async (t) => {
    const { php } = await serveSites('webspace');
    const page = await openSitePage(t, php.url('/espazo/espazo.htm'));
    // After the menu's entries, which the page numbers first.
    assert.ok(await tabTo(page, '#infoMenu', 6), 'Tab reaches the report button');
    assert.deepEqual(await reportButton(page), { inside: true, hit: true });
    assert.equal((await focusedAccessible(page)).role, 'button');
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: path.join(process.env.PLEXON_SCREENSHOTS, 'webspace-report-button-focused.png') });
    const [summary] = await Promise.all([page.waitForEvent('popup'), page.keyboard.press('Enter')]);
    await summary.waitForLoadState();
    assert.equal(new URL(summary.url()).pathname, '/espazo/resources/informe/informe.php');
    assert.ok(isLoginForm(await summary.content()), 'the summary asks for the teacher\'s login');

    // A mouse away from the edge (beside the site, where the page and not its frame gets it) moves
    // it out of the way, back at the edge brings it; the focus brings it whatever the mouse does.
    await page.mouse.move(50, 400);
    await page.locator('#infoMenu').blur();
    assert.equal((await reportButton(page)).inside, false);
    const { width, height } = page.viewportSize();
    await page.mouse.move(width - 10, height - 10);
    assert.deepEqual(await reportButton(page), { inside: true, hit: true });
    await page.mouse.move(50, 400);
    await page.locator('#infoMenu').focus();
    assert.deepEqual(await reportButton(page), { inside: true, hit: true });
    assert.deepEqual(page.errors, []);

    // On a touch screen, with no mouse at all: shown, and a tap opens the summary.
    const touch = await openSitePage(t, php.url('/espazo/espazo.htm'), { hasTouch: true });
    await touch.touchscreen.tap(50, 400);
    assert.deepEqual(await reportButton(touch), { inside: true, hit: true });
    const [tapped] = await Promise.all([touch.waitForEvent('popup'), touch.tap('#infoMenu')]);
    await tapped.waitForLoadState();
    assert.equal(new URL(tapped.url()).pathname, '/espazo/resources/informe/informe.php');
    assert.deepEqual(touch.errors, []);
    assert.deepEqual(php.problems(), []);
});

test('a summary without a tracked package lists the pupils each user may see, each with his total row', { skip }, async (t) => {
    const { php } = await serveSites('webspace');
    const summaryOf = async (user, password) => {
        const page = await openSitePage(t, php.url('/vacio/resources/informe/informe.php'));
        await submitLogin(page, user, password);
        await page.waitForSelector('#infoTable table', { state: 'attached' });
        return page;
    };
    const luis = await summaryOf('luis', 'lu1s');
    const pupils = await luis.$$eval('tr.tr_user td:first-child', (cells) => cells.map((c) => c.textContent));
    assert.equal(pupils.length, 31, pupils.join('|'));
    assert.ok(pupils.includes('\u25A0 Ana Díaz (Ana)') && pupils.includes('\u25A0 Alumno 30 (alu30)'), pupils.join('|'));
    assert.ok(!pupils.some((p) => p.includes('(carla)')), 'not another teacher\'s pupil');
    const totals = await luis.$$eval('tr.info_userT', (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
    assert.equal(totals.length, 31);
    for (const row of totals) assert.deepEqual(row.slice(0, 4), ['Total:', '0', '0', '0/0']);
    // Each total row sits under its pupil's row, inside the table and shown.
    const box = await luis.$eval('tr.info_userT', (r) => { const b = r.getBoundingClientRect(); return [b.width, b.height]; });
    assert.ok(box[0] > 0 && box[1] > 0);
    if (process.env.PLEXON_SCREENSHOTS)
        await luis.screenshot({ path: path.join(process.env.PLEXON_SCREENSHOTS, 'webspace-summary-no-package.png') });
    assert.deepEqual(luis.errors, []);
    // A pupil sees herself alone; a teacher without pupils nobody.
    const ana = await summaryOf('Ana', 'an4pass');
    assert.deepEqual(await ana.$$eval('tr.tr_user td:first-child', (cells) => cells.map((c) => c.textContent)), ['\u25A0 Ana Díaz (Ana)']);
    const coord = await summaryOf('coord', 'c00rd');
    assert.equal(await coord.$$eval('tr.tr_user', (rows) => rows.length), 0);
    assert.deepEqual(php.problems(), []);
});

// Publishes the web space again over the served copy in root, as its teacher would, with the
// program of the test that published it first; changed: then the package "repaso" gains a third
// activity and is published again over its own folder, and the site, opened from its project,
// is published once more without the package being picked again.
const publishAgain = (root, { changed = false } = {}) =>
    republish('TrackedSite.PublishesTheSiteAgain', root,
              { env: { PLEXON_REPUBLISH_CHANGED: changed ? '1' : '0' }, served: root });

// The teacher's summary rows of one pupil's packages: label, runs, points, activities done.
async function summaryRowsOf(t, php, pupil) {
    const summary = await openSitePage(t, php.url('/espazo/resources/informe/informe.php'));
    await submitLogin(summary, 'luis', 'lu1s');
    await summary.waitForSelector('#infoTable tr.tr_user');
    await clickAtItsPlace(summary, `tr.tr_user:has-text("${pupil}")`, { scroll: true });
    const rows = await summary.$$eval('tr.info_user:not([style*="none"])', (list) =>
        list.map((r) => [...r.cells].slice(0, 4).map((c) => c.textContent)));
    assert.deepEqual(summary.errors, []);
    await summary.close();
    return rows;
}

test('publishing the site again keeps every pupil\'s jobs where they were and in the teacher\'s summary',
     { skip: skip || noRepublisher }, async (t) => {
    const { root, php } = await serveSites('webspace');
    // Two pupils store their results through the site's own pages: one wins the hangman, the
    // other starts the word search.
    const winner = await openSitePage(t, php.url(`${pkg}/repaso.php`), { clock: true });
    await saveAnswered(winner, () => submitLogin(winner, 'alu02', 'clave02'));
    await clickAtItsPlace(winner, '#botonAdiante');
    const won = await winHangman(winner, 1);
    assert.equal(won.estado, 'ok');
    const starter = await openSitePage(t, php.url(`${pkg}/repaso.php`));
    await saveAnswered(starter, () => submitLogin(starter, 'alu03', 'clave03'));
    const dataFolders = () => fs.readdirSync(path.join(root, 'espazo', 'avalia')).filter((f) => /^repaso_[0-9a-f]{32}$/.test(f));
    const folder = dataFolders();
    assert.equal(folder.length, 1);
    const stored = { alu02: jobFile(root, 'alu02'), alu03: jobFile(root, 'alu03') };
    // And what the comments page copied into the site keeps: its store, with a pupil's comment.
    const debate = path.join(root, 'espazo', 'debate', 'plexonWorkFiles');
    const comments = fs.readdirSync(debate).find((f) => /^debate_[0-9a-f]{32}$/.test(f));
    assert.ok(comments, fs.readdirSync(debate).join());
    const commentFile = path.join(debate, comments, 'debate.xml');
    const said = '<?xml version="1.0" encoding="UTF-8"?>\n<comentarios><entrada><id>1</id><father>0</father><usr>alu03</usr>' +
                 '<comment><![CDATA[Ola]]></comment><dt>1-1-2027 10:00:00</dt></entrada></comentarios>\n';
    fs.writeFileSync(commentFile, said);
    assert.match(stored.alu02 ?? '', /<indice>1<\/indice>[\s\S]*<estado>ok<\/estado>/);
    assert.match(stored.alu03 ?? '', /<estado>exec<\/estado>/);

    for (const changed of [false, true]) {
        publishAgain(root, { changed });
        const when = changed ? 'after the package changed' : 'as it stands';
        assert.deepEqual(dataFolders(), folder, when);
        for (const [pupil, xml] of Object.entries(stored)) assert.equal(jobFile(root, pupil), xml, `${pupil}, ${when}`);
        assert.equal(fs.readFileSync(commentFile, 'utf8'), said, when);
        const activities = changed ? 3 : 2;
        assert.deepEqual((await summaryRowsOf(t, php, 'Alumno 02'))[0],
                         ['1.- Temas - Repaso', '1', String(won.puntos), `1 / ${activities} `], when);
        assert.deepEqual((await summaryRowsOf(t, php, 'Alumno 03'))[0],
                         ['1.- Temas - Repaso', '1', '0', `0 / ${activities} `], when);
    }
    // What the pupils of the PHP package "aula" stored while it was used alone (its jobs, its
    // users copy's login records and log) came along with none of its re-copies: the web space
    // has its pages alone, which a pupil plays behind the site's login.
    const aula = path.join(root, 'espazo', 'resources', 'aula');
    const copied = fs.readdirSync(aula, { recursive: true }).map(String);
    assert.deepEqual(copied.filter((f) => /slogin_|slog_|avalia\/aula_[0-9a-f]{32}\/(?!index\.php$|\.htaccess$)/.test(f)), []);
    const player = await loggedIn(php, 'alu02', 'clave02');
    const played = await player.request('/espazo/resources/aula/index.php');
    assert.equal(played.status, 200);
    assert.equal(isLoginForm(played.text), false);
    for (const stored of ['clase/slog_202612_log.php', `clase/slogin_${'a'.repeat(32)}/records.php`])
        assert.notEqual((await player.request(`/espazo/resources/aula/${stored}`)).status, 200, stored);
    // The store still takes what the pupils send: a second visit is kept beside the first.
    const pupil = await loggedIn(php, 'alu03', 'clave03');
    assert.equal((await ask(pupil, job(2, [run(0)]))).status, 200);
    assert.equal((jobFile(root, 'alu03').match(/<job>/g) || []).length, 2);
    assert.deepEqual(php.problems(), []);
});
