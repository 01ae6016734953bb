// Load benchmark of the poster (not a test run by CTest). The class's shared board holds 300
// objects; 30 pupils have it open, each page asking every 10 seconds as the board's refresh does
// ("list"), and reading the whole board ("objects") when the listing changed; one pupil adds a
// text every 10 seconds, so every page reads the whole board each round. Reports the time of an
// answer (median, 95th percentile, worst) for both requests, and fails when a listing misses an
// object or PHP reports a problem. Run after the C++ pages test has published the sites, on PHP's
// built-in server and on Apache with mod_php (when installed), or on the servers named:
//   PLEXON_BUILD_DIR=$PWD/build node tests/web/server/poster.bench.mjs [php] [apache]
import '../bench_process.mjs';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { apacheMissing } from '../apache.mjs';
import { serveSites as serveTypeSites } from './common.mjs';
import { work, loggedIn, change, read } from './poster_site.mjs';

const site = 'comun';
const pages = 30;
const objects = 300;
const period = 10000;
const duration = Number(process.env.PLEXON_BENCH_SECONDS || 60) * 1000;

const now = () => Number(process.hrtime.bigint()) / 1e6;
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const text = (k) => ({ typeSave: 'saveNewText', url: '', txt: `Nota <b>${k}</b> da clase, cun texto dunha liña ou dúas`,
                       css: `left:${(k * 37) % 700}px|top:${(k * 53) % 350}px|width:160px|height:50px|font-size:14px|z-index:${10 + k}|` });

async function run(server) {
    const { root, php } = await serveTypeSites('poster', { at: 'poster', server, workers: server === 'php' ? 8 : undefined });
    try {
        const board = fs.readFileSync(`${work(root, site)}/foldersWork.xml`, 'utf8').match(/<folderName>[^<]*\/([^/<]+)<\/folderName>/)[1];
        const pupils = [];
        for (let i = 1; i <= pages; i++) {
            const n = String(i).padStart(2, '0');
            pupils.push(await loggedIn(php, site, `alu${n}`, `clave${n}`));
        }
        for (let k = 0; k < objects; k++) await change(pupils[k % pages], site, 'saveXMLBack.php', { ...text(k), folderG: board });
        const times = { list: [], objects: [] };
        const timed = async (kind, client, query) => {
            const start = now();
            const answer = await read(client, site, 'giveXMLBack.php', { ...query, folderG: board });
            times[kind].push(now() - start);
            return answer;
        };
        const end = now() + duration;
        let added = objects;
        const writer = (async () => {
            while (now() < end) {
                await pause(period);
                await change(pupils[0], site, 'saveXMLBack.php', { ...text(added), folderG: board });
                added += 1;
            }
        })();
        await Promise.all(pupils.map(async (pupil, k) => {
            await pause((period / pages) * k);
            let last = '';
            while (now() < end) {
                const start = now();
                const list = await timed('list', pupil, { typeObj: 'list' });
                assert.ok(list.num > objects, 'the listing holds every object');
                if (list.listDt !== last) {
                    const all = await timed('objects', pupil, { typeObj: 'objects' });
                    assert.equal(all.listId.split('~').length - 1, all.num - 1);
                    last = list.listDt;
                }
                await pause(Math.max(0, period - (now() - start)));
            }
        }));
        await writer;
        for (const [kind, list] of Object.entries(times)) {
            list.sort((a, b) => a - b);
            const at = (q) => list[Math.min(list.length - 1, Math.floor(q * list.length))].toFixed(0);
            process.stdout.write(`${server} ${kind}: ${list.length} answers; median ${at(0.5)} ms, 95% ${at(0.95)} ms, worst ${at(1)} ms\n`);
        }
        assert.deepEqual(php.problems(), []);
    } finally {
        await php.close();
    }
}

const named = process.argv.slice(2);
const servers = named.length ? named : ['php', ...(apacheMissing() ? [] : ['apache'])];
for (const server of servers) await run(server);
