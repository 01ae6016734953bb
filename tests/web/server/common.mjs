// What the server page tests share: a fresh copy of published sites served by PHP's built-in
// server, or by Apache with mod_php when PLEXON_WEB_SERVER=apache, an HTTP client with its own
// cookie jar (one per user), and a browser page that logs in through a users site's form.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { harnessDir } from '../config.mjs';
import { copyFolder, sourceDir, takeContext, takePage, webPagesDir } from '../harness.mjs';
import { phpPath, startPhpServer } from '../php.mjs';
import { apacheMissing, startApacheServer } from '../apache.mjs';
import { startNginxServer } from '../nginx.mjs';

// The server the sites run on: 'php' (PHP's built-in server) or 'apache'.
// A source of the sites' frame (plexonGuard.php, login_checks.php) with the site's store written
// in, as the generators write it into every site: the path of a copy in a temporary folder, its
// other placeholders left as they are.
export function frameSource(name) {
    const assets = path.join(sourceDir, 'server', 'frame', 'assets');
    const copy = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'frame-')), name);
    fs.writeFileSync(copy, fs.readFileSync(path.join(assets, name), 'utf8')
        .replace('{{SITE_STORE}}', () => fs.readFileSync(path.join(assets, 'site_store.php'), 'utf8')));
    return copy;
}

export const webServer = process.env.PLEXON_WEB_SERVER || 'php';
if (!['php', 'apache'].includes(webServer))
    throw new Error(`PLEXON_WEB_SERVER=${webServer}: the server is 'php' or 'apache'`);
export const onApache = webServer === 'apache';

// A key's text in every language the pages may be published in.
export function languageTexts(key) {
    const base = path.join(sourceDir, 'data', 'BaseConfig');
    const line = fs.readFileSync(path.join(base, 'parametro.idi'), 'utf8').split('\n').indexOf(key);
    return fs.readdirSync(base).filter((f) => f !== 'parametro.idi')
        .map((f) => fs.readFileSync(path.join(base, f), 'utf8').split('\n')[line]);
}

// A key's text in one language: by default the tests' interface language, in which the C++ pages
// tests publish the sites (their pages say lang="en").
export function languageText(key, language = 'english') {
    const base = path.join(sourceDir, 'data', 'BaseConfig');
    const line = fs.readFileSync(path.join(base, 'parametro.idi'), 'utf8').split('\n').indexOf(key);
    assert.ok(line >= 0, key);
    return fs.readFileSync(path.join(base, `${language}.idi`), 'utf8').split('\n')[line];
}

// Where the C++ pages tests publish the sites of a server page type ('chat', 'comentarios', ...).
const publishedSites = (type) => path.join(webPagesDir, 'server', type);

// Why the tests of a type cannot run: no PHP, or `file` missing below its published sites
// (`unpublished` says so); false when they can.
export function skipUnless(type, file, unpublished) {
    return (!fs.existsSync(phpPath) && `${phpPath} is not installed`) ||
           (onApache && apacheMissing()) ||
           (!fs.existsSync(path.join(publishedSites(type), file)) && unpublished);
}

// Copies the published sites of `type` into a temporary folder, below its subfolder `at` (the
// pages write their data), and serves it on `server` ('php', 'apache' or 'nginx'; the chosen one
// by default) with `workers` requests at once: 8 on PHP's server, on Apache as many as Debian
// sets (150), since there a kept-alive connection holds its worker too, and on nginx the PHP-FPM
// children the README asks for (40). `env`: variables the
// pages see (the login clock of loginClock()); `https`: the pages see every request as one that
// came over HTTPS; `ini`: PHP settings of the test's own.
// `from`: another folder of published sites to serve in place of those of `type`;
// `allowOverride`: on Apache, what the sites' .htaccess files may set; `into`: the folder the copy
// is made in (a file system of the test's own), the temporary folder by default.
export async function serveSites(type = 'chat', { at = '', workers, server = webServer, env, ini = {},
                                                 https = false, from = publishedSites(type),
                                                 allowOverride, into = os.tmpdir() } = {}) {
    const root = fs.mkdtempSync(path.join(into, `plexon-${type}-`));
    copyFolder(from, path.join(root, at));
    const start = { php: startPhpServer, apache: startApacheServer, nginx: startNginxServer }[server];
    const php = await start(root, {
        workers: workers ?? (server === 'php' ? 8 : undefined),
        ini: { 'session.save_path': fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-sess-')),
               'date.timezone': 'Europe/Madrid',
               ...(https ? { auto_prepend_file: path.join(harnessDir, 'host', 'https.php') } : {}), ...ini },
        env,
        allowOverride,
    });
    return { root, php };
}

// PHP settings (serveSites' ini) of a server whose code cache compiles a file at its first use
// and never looks at it again, as busy hosts tune it: what a site or the copies' update rewrites
// must count at the next request all the same, so none of it may be read by including it.
export const codeCacheNeverChecks = { 'opcache.validate_timestamps': '0', 'opcache.file_update_protection': '0' };

// The folders below `dir` that carry an .htaccess, relative to `dir`.
export function guardedFolders(dir, at = '') {
    return fs.readdirSync(path.join(dir, at), { withFileTypes: true })
        .filter((entry) => entry.isDirectory())
        .flatMap((entry) => guardedFolders(dir, path.join(at, entry.name)))
        .concat(fs.existsSync(path.join(dir, at, '.htaccess')) ? [at] : []);
}

// Why a test that publishes a page again is skipped: no program to publish it with (its CTest
// entry names one in PLEXON_REPUBLISHER); false when there is one.
export const noRepublisher = !process.env.PLEXON_REPUBLISHER && 'no program to publish the page again';

// After a step that kept this process from running (a program it waited for): the connections
// to the servers that stood idle meanwhile are given up, and the next requests open new ones,
// while a request under way (a long poll) finishes on its own. A server closes a connection idle
// for longer than it keeps one (Apache's KeepAliveTimeout, 30 s), and a process that is blocked
// cannot see it go: a republication lasting about that long on a loaded machine ended as Apache
// closed the connection the next request was written to, which then failed ("other side closed",
// and fetch never sends a POST again).
export function dropIdleConnections() {
    // fetch's pool: the global dispatcher, which undici keeps under this name for every copy of it.
    const name = Symbol.for('undici.globalDispatcher.1');
    const pool = globalThis[name];
    if (pool) {
        globalThis[name] = new pool.constructor();
        pool.close().catch(() => {});
    }
    // node:http's, used for the requests from other loopback addresses.
    for (const sockets of Object.values(http.globalAgent.freeSockets))
        for (const socket of sockets) socket.destroy();
}

// Publishes a page again over its served copy, as its teacher would: runs the test `gtest` of
// the program that published it first, which publishes into the folder `into` (with the further
// settings `env`), and checks that it ran. Under Apache run as root, the new files are given to
// the owner of `served`, as an upload to a host makes them Apache's workers'. `through`: the
// command (and its arguments) that runs the program, as withModes() gives it.
export function republish(gtest, into, { env = {}, served, through = [] } = {}) {
    const [command, ...prefix] = [...through, process.env.PLEXON_REPUBLISHER];
    let output;
    try {
        output = String(execFileSync(command, [...prefix, `--gtest_filter=${gtest}`], {
            env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', PLEXON_TEST: process.env.PLEXON_REPUBLISHER_TEST,
                   PLEXON_TEST_SOURCE: process.env.PLEXON_REPUBLISHER_SOURCE, PLEXON_REPUBLISH_INTO: into, ...env },
            stdio: ['ignore', 'pipe', 'pipe'] }));
    } catch (error) {
        // What the program's test said of its failure is on its standard output.
        error.message += `\n${String(error.stdout ?? '')}`;
        throw error;
    }
    dropIdleConnections();
    assert.match(output, /\[  PASSED  \] 1 test/, output);
    assert.doesNotMatch(output, /SKIPPED/, output);
    if (served && onApache && process.getuid() === 0) {
        const { uid, gid } = fs.statSync(served);
        execFileSync('chown', ['-R', `${uid}:${gid}`, served]);
    }
}

// How to run a program that writes only where the modes of the files let it, as a teacher's
// does (republish's `through`): root passes over them, so as root the program runs without the
// two capabilities that let it (setpriv drops them from what it may hold). Null when that
// cannot be done here.
export function withModes() {
    if (process.getuid() !== 0) return [];
    const through = ['setpriv', '--bounding-set=-dac_override,-dac_read_search', '--'];
    const probe = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-modes-'));
    fs.chmodSync(probe, 0o555);
    try {
        const run = spawnSync(through[0], [...through.slice(1), 'touch', path.join(probe, 'x')], { stdio: 'ignore' });
        // Refused by the modes alone: the command ran, and touch could not write.
        return !run.error && run.status === 1 && !fs.existsSync(path.join(probe, 'x')) ? through : null;
    } finally {
        fs.chmodSync(probe, 0o755);
        fs.rmSync(probe, { recursive: true, force: true });
    }
}

// The users site's copy in the folder `copy` told that the teacher removed `logins`, as the
// copies' update tells it (one more number in its list of removed users): every store of the
// site forgets them at its next request.
export function removeUsers(copy, logins) {
    const list = path.join(copy, `${path.basename(copy)}_forget.php`);
    const earlier = fs.existsSync(list) ? fs.readFileSync(list, 'utf8').split('\n').slice(1).filter(Boolean) : [];
    const number = Math.max(Date.now(), ...earlier.map((line) => Number(line.split('\t')[0]) + 1));
    fs.writeFileSync(list, ['<?php exit; ?>', ...earlier, ...logins.map((login) => `${number}\t${login}`)].join('\n') + '\n');
}

// A users list's text edited by hand with its closing count set to the users it now holds, as the
// program writes a list (a list whose count says more is one cut short, which a site refuses).
export const recounted = (text) => text.replace(/^\$slogin_count=\d+;$/m,
    () => `$slogin_count=${(text.match(/^\$slogin_user\[\d+\]=/mg) || []).length};`);

// Adds `users` to the users list file `list` as a publication writes them: each { user, pass (the
// password's hash), name, curs, grup, profe, role } numbered on from the list's last entry, ahead of
// its serial and its count, which is set to the users the list then holds.
export function addUsers(list, users) {
    const text = fs.readFileSync(list, 'utf8');
    const first = Math.max(0, ...[...text.matchAll(/^\$slogin_[a-z]+\[(\d+)\]=/mg)].map((m) => Number(m[1]))) + 1;
    const quoted = (value) => String(value ?? '').replace(/[\\"$]/g, (c) => `\\${c}`);
    const entries = users.map((entry, i) => ['user', 'pass', 'name', 'curs', 'grup', 'profe', 'role']
        .map((key) => `$slogin_${key}[${first + i}]="${quoted(entry[key])}";\n`).join('')).join('');
    const at = text.search(/^(\$slogin_serial=|\$slogin_count=|\?>)/m);
    assert.ok(at >= 0, `${list} is no users list`);
    fs.writeFileSync(list, recounted(text.slice(0, at) + entries + text.slice(at)));
}

// The hash of `password` as PHP's password_hash makes it, of bcrypt's `cost`.
export const passwordHash = (password, cost = 10) => String(execFileSync(phpPath, ['-r',
    `echo password_hash($argv[1], PASSWORD_BCRYPT, ["cost" => ${cost}]);`, '--', password]));

// The milliseconds `work` (an async function) takes.
export async function timed(work) {
    const started = process.hrtime.bigint();
    await work();
    return Number(process.hrtime.bigint() - started) / 1e6;
}

// The clock the logins' failure counter reads on a test server: pass `env` to serveSites, then
// move it on with `pass(seconds)`; it starts at the real time.
export function loginClock() {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-clock-')), 'now');
    // The real time, or the second day of next month (UTC) when this one ends within three days:
    // the hours a test passes then stay in one month whatever day it runs.
    let now = Math.floor(Date.now() / 1000);
    const later = new Date((now + 3 * 86400) * 1000);
    if (later.getUTCMonth() !== new Date(now * 1000).getUTCMonth())
        now = Date.UTC(later.getUTCFullYear(), later.getUTCMonth(), 2) / 1000 + (now % 86400);
    fs.writeFileSync(file, String(now));
    // Apache's workers may run as another user, who must read it.
    fs.chmodSync(path.dirname(file), 0o755);
    fs.chmodSync(file, 0o644);
    return {
        env: { PLEXON_LOGIN_CLOCK: file },
        pass(seconds) {
            now += seconds;
            fs.writeFileSync(file, String(now));
        },
        // On to the second day of next month (UTC), so that what follows stays in one month.
        nextMonth() {
            const at = new Date(now * 1000);
            this.pass(Date.UTC(at.getUTCFullYear(), at.getUTCMonth() + 1, 2) / 1000 - now);
        },
    };
}

// A request over HTTP from the loopback address `from` (127.0.0.2, 127.0.0.3, ...: Linux answers
// all of 127/8), so that the server sees another client address; a fetch-like answer.
function requestFrom(from, url, { method, headers, body }) {
    return new Promise((resolve, reject) => {
        const length = body === undefined ? {} : { 'Content-Length': Buffer.byteLength(body) };
        const sent = http.request(url, { method, headers: { ...headers, ...length }, localAddress: from }, (answer) => {
            const chunks = [];
            answer.on('data', (chunk) => chunks.push(chunk));
            answer.on('end', () => {
                const text = Buffer.concat(chunks).toString('utf8');
                const received = new Headers();
                for (let i = 0; i < answer.rawHeaders.length; i += 2)
                    received.append(answer.rawHeaders[i], answer.rawHeaders[i + 1]);
                resolve({ status: answer.statusCode, headers: received, text: async () => text });
            });
            answer.on('error', reject);
        });
        sent.on('error', reject);
        sent.end(body);
    });
}

export class Client {
    // `from`: the loopback address the client's requests come from (the default one when unset).
    constructor(origin, { from } = {}) {
        this.origin = origin;
        this.from = from;
        this.cookies = new Map();
        this.setCookies = [];
    }

    cookieHeader() {
        return [...this.cookies].map(([k, v]) => `${k}=${v}`).join('; ');
    }

    // Sends a request and returns once its headers have arrived (a long poll has then begun).
    async start(pathname, { form, headers = {}, method } = {}) {
        const init = { method: method || (form ? 'POST' : 'GET'), redirect: 'manual',
                       headers: { ...headers } };
        if (this.cookies.size) init.headers.Cookie = this.cookieHeader();
        if (form) {
            init.headers['Content-Type'] = 'application/x-www-form-urlencoded';
            init.body = new URLSearchParams(form).toString();
        }
        let answer;
        try {
            answer = this.from ? await requestFrom(this.from, this.origin + pathname, init)
                               : await fetch(this.origin + pathname, init);
        } catch (e) {
            // fetch says only "fetch failed": the reason (a reset, a closed socket) is its cause.
            throw new Error(`${init.method} ${pathname}: ${e.message}${e.cause ? ` (${e.cause.code || ''} ${e.cause.message})` : ''}`, { cause: e });
        }
        for (const line of answer.headers.getSetCookie()) {
            this.setCookies.push(line);
            const [pair] = line.split(';');
            const at = pair.indexOf('=');
            const name = pair.slice(0, at).trim();
            const value = pair.slice(at + 1).trim();
            if (value === 'deleted' || /expires=Thu, 01[- ]Jan[- ]1970/i.test(line))
                this.cookies.delete(name);
            else
                this.cookies.set(name, value);
        }
        return answer;
    }

    async request(pathname, options = {}) {
        const answer = await this.start(pathname, options);
        return { status: answer.status, text: await answer.text(), headers: answer.headers };
    }

    login(pathname, user, password) {
        return this.request(pathname, { form: { slogin_POST_username: user,
                                                slogin_POST_password: password } });
    }
}

// A browser new to the site, from the loopback address `from`, once it has shown the login page
// at `pathname`, which gives it the mark the logins count it by.
export async function newBrowser(origin, pathname, { from } = {}) {
    const client = new Client(origin, { from });
    await client.request(pathname, { headers: { Connection: 'close' } });
    return client;
}

// The client as a browser that logged in before and was closed: its session cookie gone, the
// mark the logins gave the browser kept.
export function sessionEnded(client) {
    for (const name of [...client.cookies.keys()]) if (!name.startsWith('plexon_device_')) client.cookies.delete(name);
    return client;
}

// The shared file of login records that the record of `key` ('p:<name>|a:<address>', 'u:<name>')
// goes to when the site does not list its name (and on the sites before, whatever the name).
export function sharedLoginFile(key) {
    const hash = crypto.createHash('sha256').update(`file:${key}`).digest('hex');
    return `f${(parseInt(hash.slice(0, 6), 16) % 64).toString(16).padStart(2, '0')}.php`;
}

// Guesses the password of the listed name `user` from the loopback `address` as a guesser who
// empties the name's failure records: before each guess, two wrong logins each of 64 made-up
// names, chosen offline so that their records from that address land in the shared file of the
// name's record from there and in that of the name's own, which, full, drop the records with
// fewest failures. `send(address, user, password)` answers a login's { status }; returns the
// statuses of the `guesses` guesses.
export async function guessesBehindMadeUpNames(send, user, address, guesses) {
    const names = [];
    for (const file of [sharedLoginFile(`p:${user}|a:${address}`), sharedLoginFile(`u:${user}`)]) {
        for (let i = 0, found = 0; found < 64; i++) {
            const name = `relleno${file.slice(1, 3)}n${i}`;
            if (sharedLoginFile(`p:${name}|a:${address}`) === file) names.push(name), found++;
        }
    }
    const statuses = [];
    for (let guess = 0; guess < guesses; guess++) {
        for (let round = 0; round < 2; round++)
            for (let at = 0; at < names.length; at += 16)
                await Promise.all(names.slice(at, at + 16).map((name) => send(address, name, 'x')));
        statuses.push((await send(address, user, `guess-${guess}`)).status);
    }
    return statuses;
}

// A flood of wrong logins of `user` from `addresses` loopback addresses in turn, `perSecond` of
// them at every second of the login clock `clock`, always the first requests of that second;
// after `warmUp` seconds of it the owner, from a browser and an address new to the site, sends
// the right `password` as the login page does: told to wait, it waits the seconds it is told and
// sends it again. `send(address, user, password)` answers a login's { status, wait (its
// Retry-After), in (logged in) }, each from a browser of its own. Returns the seconds the owner
// waited to get in (null when not within `patience`), and how many of the flood's passwords
// were checked.
export async function ownerThroughFlood(clock, send, user, password,
                                        { addresses = 40, perSecond = 4, warmUp = 300, patience = 180 } = {}) {
    let sent = 0;
    let checked = 0;
    let ownerAt = warmUp;
    for (let second = 0; second <= warmUp + patience; second++) {
        const flood = await Promise.all(Array.from({ length: perSecond }, () => {
            sent++;
            return send(`127.0.2.${sent % addresses + 1}`, user, `flood-${sent}`);
        }));
        checked += flood.filter((answer) => answer.status !== 429).length;
        if (second === ownerAt) {
            const answer = await send('127.0.0.7', user, password);
            if (answer.in) return { waited: second - warmUp, checked };
            assert.equal(answer.status, 429, `the owner at ${second - warmUp} s`);
            assert.ok(answer.wait >= 1, String(answer.wait));
            ownerAt = second + answer.wait;
        }
        clock.pass(1);
    }
    return { waited: null, checked };
}

// A classmate's wrong logins of the teacher's name `user` from the school's address, where the
// teacher logged in before: twenty from a browser of the classmate's own, each lockout she is
// told waited out on the login clock `clock`; after each of the last ten the teacher sends her
// right `password` from a browser new to the site there (a lab computer, cleared cookies).
// `browser()` resolves to a new browser at the school's address that has shown the login page,
// `logIn(client, user, password)` to a login's { status, wait, in }. Returns how many of the
// classmate's passwords were checked, the teacher's logins from new browsers that did not get in
// at once, and the browser the teacher logged in with first.
export async function classmateAtSchool(clock, browser, logIn, user, password) {
    const teacher = await browser();
    assert.equal((await logIn(teacher, user, password)).in, true, 'the teacher at school');
    const classmate = await browser();
    assert.ok([...classmate.cookies.keys()].some((name) => name.startsWith('plexon_device_')),
              'the login page marks the browser');
    let checked = 0;
    const kept = [];
    while (checked < 20) {
        const answer = await logIn(classmate, user, `guess-${checked}`);
        if (answer.status === 429) {
            assert.ok(answer.wait >= 1 && answer.wait <= 900, String(answer.wait));
            clock.pass(answer.wait);
            continue;
        }
        assert.equal(answer.in, false);
        checked++;
        if (checked > 10) {
            const fresh = await logIn(await browser(), user, password);
            if (!fresh.in) kept.push(`after ${checked}: ${fresh.status} ${fresh.wait}`);
        }
    }
    return { checked, kept, teacher };
}

// A classmate takes the marks of the teacher's name `user` at the school's address, where the
// teacher logged in before: one wrong login from each of four browsers of her own, each counted by
// itself there, then six from clients that send no mark, which count together (the sixth is told
// to wait). Then the teacher's right `password` from three browsers new to the site there, one
// after another in that same second. Then twenty guesses from new browsers in one second, and
// the classmate guesses from a new browser each time, waiting what she is told and sending it
// again from that browser, for nine minutes of the login clock `clock` (her four marks' failures
// are not forgiven yet: no new browser counts by itself), while every three minutes, right after
// one of those guesses was checked, the teacher logs in from a new browser, waiting what she is
// told. `browser()` resolves to a new browser at
// the school's address that has shown the login page, `markless()` to a client there that sends
// no mark, `logIn(client, user, password)` to a login's { status, wait, in }. Returns the
// teacher's first three logins that did not get in at once, how many guesses were checked in the
// second after them and in the nine minutes, and the seconds each of the teacher's later logins
// waited (null: not in after the wait she was told).
export async function marksTakenAtSchool(clock, browser, markless, logIn, user, password) {
    assert.equal((await logIn(await browser(), user, password)).in, true, 'the teacher at school');
    for (let i = 0; i < 4; i++) {
        const answer = await logIn(await browser(), user, `mark-${i}`);
        assert.deepEqual([answer.status === 429, answer.in], [false, false], `marked browser ${i}`);
    }
    const unmarked = [];
    for (let i = 0; i < 6; i++) unmarked.push((await logIn(markless(), user, `unmarked-${i}`)).status);
    assert.deepEqual(unmarked.map((status) => status === 429), [false, false, false, false, false, true]);
    const kept = [];
    for (let i = 0; i < 3; i++) {
        const answer = await logIn(await browser(), user, password);
        if (!answer.in) kept.push(`browser ${i}: ${answer.status} ${answer.wait}`);
    }
    // A guess from `client`, or from a new browser; the browser told to wait is kept for the next.
    let waiting = null;
    const guess = async (label, client = null) => {
        const from = client ?? await browser();
        const answer = await logIn(from, user, `guess-${label}`);
        assert.equal(answer.in, false);
        waiting = answer.status === 429 ? from : null;
        if (answer.status !== 429) return 0;
        assert.ok(answer.wait >= 1 && answer.wait <= 120, String(answer.wait));
        return answer.wait;
    };
    let checkedAtOnce = 0;
    for (let i = 0; i < 20; i++) if (await guess(`now-${i}`) === 0) checkedAtOnce++;
    waiting = null;
    let checkedLater = 0;
    const teacherWaits = [];
    for (let elapsed = 0, n = 0; elapsed < 540; n++) {
        const wait = await guess(n, waiting);
        if (wait === 0) checkedLater++;
        clock.pass(wait);
        elapsed += wait;
        if (wait !== 0 || elapsed < teacherWaits.length * 180) continue;
        const teacher = await browser();
        const first = await logIn(teacher, user, password);
        if (first.in) {
            teacherWaits.push(0);
            continue;
        }
        assert.equal(first.status, 429);
        clock.pass(first.wait);
        elapsed += first.wait;
        teacherWaits.push((await logIn(teacher, user, password)).in ? first.wait : null);
    }
    assert.equal(teacherWaits.length, 3, 'the teacher came every three minutes');
    return { kept, checkedAtOnce, checkedLater, teacherWaits };
}

// A classmate at the school's address, where the teacher logged in before, keeps the four marks
// of the teacher's name `user` there failing (four wrong logins from each of four browsers of her
// own, one more from each every ten minutes of the login clock `clock`) and, from a fifth browser
// (one no longer counted by itself), sends a wrong login the first in every second that a turn
// opens for it: at once, then when she is told. Meanwhile the teacher logs in `tries` times, each
// from a browser new to the site there, a minute after the last got in or gave up, as the login
// page does: told to wait, she waits the seconds she is told and sends it again, for up to
// `patience` seconds. `browser()` resolves to a new browser at the school's address that has
// shown the login page, `logIn(client, user, password)` to a login's { status, wait, in }.
// Returns the seconds each of the teacher's logins waited (null: not in within her patience),
// how many of the classmate's guesses were checked, and in how many seconds of the clock.
export async function classmateAtEveryTurn(clock, browser, logIn, user, password,
                                           { tries = 10, patience = 300 } = {}) {
    assert.equal((await logIn(await browser(), user, password)).in, true, 'the teacher at school');
    const marks = [];
    for (let i = 0; i < 4; i++) marks.push(await browser());
    const fail = async () => {
        for (const mark of marks) assert.equal((await logIn(mark, user, `mark-${marks.indexOf(mark)}`)).in, false);
    };
    for (let round = 0; round < 4; round++) await fail();
    const fifth = await browser();
    let classmateAt = 0;
    let checked = 0;
    const waits = [];
    let teacher = null;
    let startAt = 60;
    let second = 0;
    for (; waits.length < tries; second++, clock.pass(1)) {
        if (second > 0 && second % 600 === 0) await fail();
        if (second >= classmateAt) {
            const answer = await logIn(fifth, user, `guess-${second}`);
            assert.equal(answer.in, false);
            if (answer.status === 429) classmateAt = second + answer.wait;
            else checked++, classmateAt = second + 1;
        }
        if (!teacher && second >= startAt) teacher = { client: await browser(), from: second, at: second };
        if (!teacher || second < teacher.at) continue;
        const answer = await logIn(teacher.client, user, password);
        if (answer.in || second - teacher.from + answer.wait > patience) {
            waits.push(answer.in ? second - teacher.from : null);
            teacher = null;
            startAt = second + 60;
            continue;
        }
        assert.equal(answer.status, 429, `the teacher at ${second}`);
        assert.ok(answer.wait >= 1, String(answer.wait));
        teacher.at = second + answer.wait;
    }
    return { waits, checked, seconds: second };
}

// True when an answer is the users site's login form.
export const isLoginForm = (text) => text.includes('id="entraUsu"');

// The session's token that a server page hands to its script, read from the page.
export const pageToken = (html) => html.match(/<meta name="plexon-token" content="([0-9a-f]{64})"/)[1];

// What a hostile pupil types into every text field a server page offers: markup that runs script
// wherever a page parses it (its picture's address fails at once), then a word.
export const hostileTitle = '<img src=x onerror="window.__t=1">Grella';

// Asserts that no text shown in `page` was parsed as markup: hostileTitle's handler never ran, its
// picture is nowhere in the document nor in any frame of it (a desktop's tools live in frames)
// and no page of its context asked for it.
export async function assertInert(page, where = '') {
    for (const frame of page.frames()) {
        const at = frame === page.mainFrame() ? where : `${where} (frame ${frame.url()})`;
        assert.equal(await frame.evaluate(() => window.__t), undefined, `${at}: the handler ran`);
        assert.equal(await frame.locator('img[src="x"]').count(), 0, `${at}: the markup was parsed`);
    }
    assert.deepEqual(page.context().hostileRequests ?? [], [], `${where}: the picture was asked for`);
}

// A page of a browser context of its own while the test runs, closed when the test ends, opened
// at `url`. Uncaught errors and dialogs (dismissed) are collected in page.errors, requests of
// hostileTitle's picture from any page of the context in context.hostileRequests. With clock, the
// fake clock is installed before the load; other options are the context's (hasTouch...).
export async function openSitePage(t, url, { clock = false, ...contextOptions } = {}) {
    const context = await takeContext(t, { clock, ...contextOptions });
    const page = await takePage(context);
    page.errors = [];
    context.hostileRequests = [];
    context.on('request', (r) => {
        if (/\/x$/.test(new URL(r.url()).pathname)) context.hostileRequests.push(r.url());
    });
    page.on('pageerror', (e) => page.errors.push(`pageerror: ${e.message}`));
    page.on('dialog', (d) => { page.errors.push(`dialog: ${d.message()}`); d.dismiss(); });
    if (clock) await page.clock.install();
    await page.goto(url);
    return page;
}

// Fills and sends a users site's login form, shown in `target` (a page or a frame locator).
export async function submitLogin(target, user, password) {
    await target.locator('#name').fill(user);
    await target.locator('#password').fill(password);
    await target.locator('input[type=submit]').click();
}

// The name of the background pictures the C++ pages tests give the sites: blanks, parentheses,
// both quotes and "#", each of which ends a url() or its address when written as it stands.
export const oddPictureName = (stem = 'fondo (1)', tail = '#2') => `${stem} 'a' "b" ${tail}.png`;

// The background picture of the first element matching `selector` as the page shows it: the
// file name its computed style resolves to (none when the browser refused the declaration),
// the status that address answers the page with, and the size the browser decodes it to (null
// when it is no picture). The status comes from asking again rather than from resource timing:
// a picture the renderer already holds from an earlier page gets no timing entry.
export async function backgroundPicture(page, selector) {
    const address = await page.$eval(selector, (element) => {
        const url = getComputedStyle(element).backgroundImage.match(/^url\("(.*)"\)$/);
        return url ? url[1] : null;
    });
    if (!address) return { name: null };
    return page.evaluate(async (a) => {
        const picture = new Image();
        picture.src = a;
        const size = await picture.decode().then(() => [picture.naturalWidth, picture.naturalHeight],
                                                 () => null);
        const status = (await fetch(a, { cache: 'no-store' })).status;
        return { name: decodeURIComponent(new URL(a).pathname.split('/').pop()), status, size };
    }, address);
}

// Clicks the middle of the element `selector` with the mouse, once it is shown there and
// nothing covers it (scrolled to the middle of the window first with scroll). A page still
// laying out or fading in is given time to settle: the place must be the same at two looks in a
// row, and an element still covered or without size when the time is up fails. The looks are
// the test's, not the page's: a page whose clock a test holds draws no frame to wait for.
export async function clickAtItsPlace(page, selector, { scroll = false } = {}) {
    const place = () => page.locator(selector).first().evaluate((element, scroll) => {
        if (scroll) element.scrollIntoView({ block: 'center' });
        const r = element.getBoundingClientRect();
        const x = r.left + r.width / 2;
        const y = r.top + r.height / 2;
        const hit = document.elementFromPoint(x, y);
        return { x, y, hits: hit === element || element.contains(hit), width: r.width, height: r.height };
    }, scroll, { timeout: 30000 });
    let box = await place();
    for (const until = Date.now() + 10000; Date.now() < until;) {
        const before = box;
        box = await place();
        if (box.hits && box.width > 0 && box.height > 0 && box.x === before.x && box.y === before.y) break;
    }
    assert.ok(box.hits && box.width > 0 && box.height > 0, `${selector} is covered or has no size`);
    // A click that closes its own window (a pop-up's last button) may end the page before the
    // release is acknowledged: that is the click's effect, not a failure.
    await page.mouse.click(box.x, box.y).catch((error) => {
        if (!page.isClosed()) throw error;
    });
}
