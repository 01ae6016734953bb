// Benchmark of the file exchange's folder measure (not a test run by CTest): the shared folder
// holds 2,000 files in 40 sub-folders; "getStateFolder" is asked 20 times and its time and
// figure are reported beside `du -sb` of the same folder (the figure must match du's count of
// the files' bytes). Run after the C++ pages test has published the site:
//   PLEXON_BUILD_DIR=$PWD/build node tests/web/server/xarquivos.bench.mjs [php] [apache]
import '../bench_process.mjs';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { apacheMissing } from '../apache.mjs';
import { serveSites, loggedIn, idUser, askJson, workFolder } from './xarquivos_site.mjs';

const now = () => Number(process.hrtime.bigint()) / 1e6;

async function run(server) {
    const { root, php } = await serveSites({ server });
    const work = workFolder(root);
    for (let folder = 0; folder < 40; folder++) {
        const dir = path.join(work.shared, `carpeta${folder}`);
        fs.mkdirSync(dir);
        for (let file = 0; file < 50; file++) fs.writeFileSync(path.join(dir, `f${file}.txt`), 'x'.repeat(100 + file));
    }
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(ana);
    const times = [];
    let reply = null;
    for (let i = 0; i < 20; i++) {
        const start = now();
        reply = await askJson(ana, { action: 'getStateFolder', fType: '0' });
        times.push(now() - start);
    }
    const duStart = now();
    const du = execFileSync('du', ['-sb', work.shared]).toString();
    const duTime = now() - duStart;
    const bytes = fs.readdirSync(work.shared, { recursive: true })
        .map((f) => fs.statSync(path.join(work.shared, f))).filter((s) => s.isFile())
        .reduce((sum, s) => sum + s.size, 0);
    assert.equal(reply.useSize, bytes);
    times.sort((a, b) => a - b);
    console.log(`${server}: getStateFolder over 2,000 files: median ${times[10].toFixed(1)} ms, ` +
                `worst ${times[19].toFixed(1)} ms, ${reply.useSize} bytes of files; ` +
                `du -sb: ${duTime.toFixed(1)} ms, ${du.split('\t')[0]} bytes with the folders`);
    await php.stop?.();
}

const servers = process.argv.slice(2).length ? process.argv.slice(2) : ['php', ...(apacheMissing() ? [] : ['apache'])];
for (const server of servers) await run(server);
process.exit(0);
