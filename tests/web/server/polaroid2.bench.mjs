// Load benchmark of the photo wall (not a test run by CTest). A wall of 50 photos, each picture
// just under the server's size cap, is read through the public reader by 30 open pages, each
// asking every 5 seconds as the page's refresh does, for a minute. Reports the answers' size and
// the time of an answer (median, 95th percentile, worst), and fails when an answer is not the
// whole wall or PHP reports a problem. Run after the C++ pages test has published the sites, on
// PHP's built-in server and on Apache with mod_php (when installed), or on the servers named:
//   PLEXON_BUILD_DIR=$PWD/build node tests/web/server/polaroid2.bench.mjs [php] [apache]
import '../bench_process.mjs';
import assert from 'node:assert/strict';
import { apacheMissing } from '../apache.mjs';
import { Client } from './common.mjs';
import { serveSites, loggedIn, answer, photo, pixel, reader } from './polaroid2_site.mjs';

const pages = 30;
const photos = 50;
const period = 5000;
const duration = Number(process.env.PLEXON_BENCH_SECONDS || 60) * 1000;
const pictureBytes = 1024 * 1024 - 16 * 1024;

const now = () => Number(process.hrtime.bigint()) / 1e6;
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A real PNG padded behind its end to the size a data address of pictureBytes takes.
function bigPicture() {
    const png = Buffer.from(pixel.split(',')[1], 'base64');
    const padding = Math.floor(pictureBytes * 3 / 4) - png.length - 64;
    return `data:image/png;base64,${Buffer.concat([png, Buffer.alloc(padding)]).toString('base64')}`;
}

async function fillWall(php) {
    const ima = bigPicture();
    for (let i = 0; i < photos; i++) {
        const n = String((i % 30) + 1).padStart(2, '0');
        const pupil = await loggedIn(php, `alu${n}`, `clave${n}`, 'fotos');
        assert.deepEqual(await answer(pupil, photo(`Foto ${i}`, { ima }), { name: 'fotos' }), { status: 'Ok' });
    }
}

async function run(server) {
    const { php } = await serveSites({ server, workers: server === 'php' ? 8 : undefined });
    try {
        await fillWall(php);
        const times = [];
        let bytes = 0;
        const end = now() + duration;
        await Promise.all(Array.from({ length: pages }, async (_, k) => {
            const visitor = new Client(php.origin);
            await pause((period / pages) * k);
            while (now() < end) {
                const start = now();
                const { status, text } = await visitor.request(reader('fotos'), { form: { action: 'getJob' } });
                times.push(now() - start);
                assert.equal(status, 200);
                assert.equal(JSON.parse(text).length, photos);
                bytes = text.length;
                await pause(Math.max(0, period - (now() - start)));
            }
        }));
        times.sort((a, b) => a - b);
        const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))].toFixed(0);
        process.stdout.write(`${server}: ${times.length} answers of ${(bytes / 1e6).toFixed(1)} MB; ` +
                             `median ${at(0.5)} ms, 95% ${at(0.95)} ms, worst ${at(1)} ms\n`);
        assert.deepEqual(php.problems(), []);
    } finally {
        await php.close();
    }
}

const named = process.argv.slice(2);
const servers = named.length ? named : ['php', ...(apacheMissing() ? [] : ['apache'])];
for (const server of servers) await run(server);
