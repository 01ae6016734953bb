// How long a teacher waits for the results of 300 pupils with 10 visits each, on PHP's built-in
// server (not a test run by CTest): the results service's "getInfo" answer, and the server report
// page in Chromium from navigation to its table, each beside a bare PHP loop that reads the same
// XML files and answers them as JSON. The package is the one behind a users site that
// tests/packages/paquete/paquete_pages_test.cpp publishes (paquete/aula); its class gets the 300
// pupils, all of the teacher luis.
//   PLEXON_BUILD_DIR=$PWD/build node tests/web/packages/paquete_results.bench.mjs [--json]
// With --json it prints rows of scripts/bench (seconds) instead of a summary.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { benchBrowser } from '../harness.mjs';
import { startPhpServer } from '../php.mjs';
import { Client, isLoginForm, submitLogin } from '../server/common.mjs';
import { pagesRoot } from './paquete_common.mjs';

const pupils = 300;
const jobs = 10;
const runs = Number(process.env.BENCH_RUNS || process.env.RUNS || 5);
const asRow = process.argv.includes('--json');

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-results-'));
fs.cpSync(path.join(pagesRoot, 'aula'), root, { recursive: true });

// The pupils join the class, with Ana's password.
const classFile = path.join(root, 'clase', 'clase.php');
let users = fs.readFileSync(classFile, 'utf8');
const hash = users.match(/\$slogin_user\[(\d+)\]="Ana";\n\$slogin_pass\[\1\]="([^"]*)"/)[2];
let added = '';
for (let p = 0; p < pupils; p++) {
    const n = 100 + p;
    added += `$slogin_user[${n}]="p${p}";\n$slogin_pass[${n}]="${hash}";\n$slogin_name[${n}]="Pupil ${p}";\n`
        + `$slogin_curs[${n}]="${1 + (p % 4)}A";\n$slogin_grup[${n}]="G${p % 3}";\n`
        + `$slogin_profe[${n}]="Luis Pena";\n$slogin_role[${n}]="alu";\n`;
}
users = users.replace(/\?>\s*$/, `${added}?>\n`);
fs.writeFileSync(classFile, users);

// Each pupil's file: 10 visits of 4 runs.
const storeName = fs.readdirSync(path.join(root, 'avalia')).find((f) => f.startsWith('aula_'));
const store = path.join(root, 'avalia', storeName);
for (let p = 0; p < pupils; p++) {
    let xml = `<?xml version="1.0" encoding="UTF-8"?>\n<plexon user="p${p}">\n`;
    for (let j = 1; j <= jobs; j++) {
        xml += `  <job>\n    <id>${j}</id>\n    <date>0${1 + (j % 9)}/03/2026</date>\n`;
        for (let a = 0; a < 4; a++)
            xml += `    <attemp><indice>${a}</indice><hinicio>10:0${a}:00 h</hinicio><intentos>${1 + a}</intentos>`
                + `<estado>${(p + j + a) % 3 ? 'ok' : 'erro'}</estado><hfin>10:0${a}:40 h</hfin>`
                + `<puntos>${(p * j + a) % 10}</puntos></attemp>\n`;
        xml += '  </job>\n';
    }
    fs.writeFileSync(path.join(store, `p${p}.xml`), `${xml}</plexon>\n`);
}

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

const php = await startPhpServer(root, {
    workers: 2,
    ini: { 'session.save_path': fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-sess-')) },
});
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
