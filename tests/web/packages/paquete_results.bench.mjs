// How long a teacher waits for the results of 300 pupils with 10 visits each, on PHP's built-in
// server (not a test run by CTest): the results service's "getInfo" answer, and the server report
// page in Chromium from navigation to its table, each beside a bare PHP loop that reads the same
// XML files and answers them as JSON. The package is the one behind a users site that
// tests/packages/paquete/paquete_pages_test.cpp publishes (paquete/aula); its class gets the 300
// pupils, all of the teacher luis, written into its users list and storing their visits through
// the service as the tests do, so that a change of either's form reaches the bench.
//   PLEXON_BUILD_DIR=$PWD/build node tests/web/packages/paquete_results.bench.mjs [--json]
// With --json it prints rows of scripts/bench (seconds) instead of a summary. BENCH_SMALL=1 (the
// bench's check in the test command) runs it on three pupils of one visit.
import '../bench_process.mjs';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { benchBrowser, copyFolder } from '../harness.mjs';
import { startPhpServer } from '../php.mjs';
import { Client, addUsers, isLoginForm, passwordHash, submitLogin } from '../server/common.mjs';
import { saveResult } from '../server/class_sites.mjs';
import { pagesRoot } from './paquete_common.mjs';

const small = Boolean(process.env.BENCH_SMALL);
const pupils = small ? 3 : 300;
const jobs = small ? 1 : 10;
const runs = Number(process.env.BENCH_RUNS || process.env.RUNS || 5);
const asRow = process.argv.includes('--json');

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-results-'));
copyFolder(path.join(pagesRoot, 'aula'), root);

// The pupils join the class (a hash of bcrypt's least cost: 300 logins are set-up, not measured).
const pass = passwordHash('pupil', 4);
addUsers(path.join(root, 'clase', 'clase.php'), Array.from({ length: pupils }, (_, p) => ({
    user: `p${p}`, pass, name: `Pupil ${p}`, curs: `${1 + (p % 4)}A`, grup: `G${p % 3}`,
    profe: 'Luis Pena', role: 'alu' })));
const storeName = fs.readdirSync(path.join(root, 'avalia')).find((f) => f.startsWith('aula_'));

const php = await startPhpServer(root, {
    workers: 2,
    ini: { 'session.save_path': fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-sess-')) },
});

// Each pupil's visits, a run of each of the package's 4 activities, stored by the service (which
// takes no more points than an activity gives, 1 at least); a few pupils at a time.
const visits = (p) => Array.from({ length: jobs }, (_, j) => Array.from({ length: 4 }, (_, a) => ({
    ind: a, hinicio: `10:0${a}:00 h`, intentos: 1 + a, estado: (p + j + a) % 3 ? 'ok' : 'erro',
    hfin: `10:0${a}:40 h`, puntos: (p + j + a) % 2 })));
for (let first = 0; first < pupils; first += 4)
    await Promise.all(Array.from({ length: Math.min(4, pupils - first) }, (_, k) =>
        saveResult(php, `p${first + k}`, 'pupil', '/index.php', visits(first + k))));

// The reference: every file of the store read and answered as JSON, no login, no users.
fs.writeFileSync(path.join(root, 'bare.php'), `<?php
header("Content-Type: application/json; charset=utf-8");
$jobs = [];
foreach (glob(__DIR__ . "/avalia/${storeName}/*.xml") as $file) {
    $doc = new DOMDocument();
    $doc->load($file, LIBXML_NONET);
    foreach ($doc->getElementsByTagName("attemp") as $a) {
        $row = [];
        foreach ($a->childNodes as $c) {
            if ($c->nodeType === XML_ELEMENT_NODE) {
                $row[$c->nodeName] = $c->textContent;
            }
        }
        $jobs[] = $row;
    }
}
echo json_encode(["jobs" => $jobs]);
`);

const luis = new Client(php.origin);
assert.equal(isLoginForm((await luis.login('/index.php', 'luis', 'lu1s')).text), false, 'luis logs in');
const bareClient = new Client(php.origin);

const now = () => Number(process.hrtime.bigint()) / 1e6;
async function timed(ask, check) {
    const start = now();
    const answer = await ask();
    const ms = now() - start;
    check(answer);
    return ms;
}
const getInfo = () => timed(() => luis.request('/php/plexonXML.php', { form: { action: 'getInfo' } }), (a) => {
    const reply = JSON.parse(a.text);
    assert.equal(reply.users.filter((u) => /^p\d+$/.test(u)).length, pupils);
    assert.ok(reply.jobs.length >= pupils * jobs * 4);
});
const bare = () => timed(() => bareClient.request('/bare.php'), (a) => {
    assert.ok(JSON.parse(a.text).jobs.length >= pupils * jobs * 4);
});

// The report page, logged in once; each load from navigation to its table of every pupil.
const chromium = await benchBrowser();
const context = await chromium.newContext();
const page = await context.newPage();
await page.goto(php.url('/avalia/informe.php'));
await submitLogin(page, 'luis', 'lu1s');
// Thousands of rows take the report a while: the waits allow minutes.
await page.waitForSelector('#infoTable table', { timeout: 240000 });
const report = async () => {
    const start = now();
    await page.goto(php.url('/avalia/informe.php'));
    await page.waitForFunction((n) => document.querySelectorAll('#infoTable tr.tr_user').length >= n, pupils,
                               { timeout: 240000 });
    return now() - start;
};

const info = [], reference = [], pages = [];
await getInfo();
await bare();
for (let k = 0; k < runs; k++) {
    info.push(await getInfo());
    reference.push(await bare());
    pages.push(await report());
}
await chromium.close();

const seconds = (list) => list.map((ms) => Number((ms / 1000).toFixed(4)));
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
if (asRow) {
    const referenceName = 'a bare PHP loop reading the same XML files to JSON';
    console.log(JSON.stringify({ measure: `package results service: getInfo for ${pupils} learners, ${jobs} jobs each`,
                                 reference: referenceName, runs: seconds(info), referenceRuns: seconds(reference) }));
    console.log(JSON.stringify({ measure: `package server report of ${pupils} learners, ${jobs} jobs each: `
                                          + 'navigation to the table (Chromium)',
                                 reference: referenceName, runs: seconds(pages), referenceRuns: seconds(reference) }));
} else {
    console.log(`getInfo: median ${median(info).toFixed(1)} ms; bare loop: ${median(reference).toFixed(1)} ms; `
                + `report page: ${median(pages).toFixed(1)} ms (${runs} runs)`);
}
fs.rmSync(root, { recursive: true, force: true });
process.exit(0);
