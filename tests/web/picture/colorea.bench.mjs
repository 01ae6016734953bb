// How long the colouring page takes to fill the largest area of a 1500 x 1000 drawing in
// Chromium (fillArea: reading the canvas, the flood fill, writing it back) beside one
// getImageData and putImageData of the whole canvas. Run by scripts/bench, or by hand after
// the C++ tests have published the pages:
//   PLEXON_BUILD_DIR=$PWD/build node tests/web/picture/colorea.bench.mjs [--json]
import '../bench_process.mjs';
import path from 'node:path';
import { benchBrowser, serveFolder, webPagesDir } from '../harness.mjs';

const runs = Number(process.env.BENCH_RUNS || process.env.RUNS || 9);
const server = await serveFolder(path.join(webPagesDir, 'colorea'));
const chromium = await benchBrowser();
const tab = await (await chromium.newContext()).newPage();
await tab.goto(server.url('/large/large.htm'));
await tab.waitForFunction(() => {
    const canvas = document.getElementById('plexonCanvasPaint');
    return canvas && canvas.getContext('2d').getImageData(1, 1, 1, 1).data[3] === 255;
});
const { fills, copies } = await tab.evaluate((count) => {
    const canvas = document.getElementById('plexonCanvasPaint');
    const ctx = canvas.getContext('2d');
    const colours = ['#ff0000', '#0000ff'];
    const fills = []; const copies = [];
    for (let k = 0; k < count; k++) {
        let start = performance.now();
        fillArea(700, 700, canvas.width, canvas.height, canvas, colours[k % 2]);
        fills.push(performance.now() - start);
        start = performance.now();
        ctx.putImageData(ctx.getImageData(0, 0, canvas.width, canvas.height), 0, 0);
        copies.push(performance.now() - start);
    }
    return { fills, copies };
}, runs);
const seconds = (values) => values.map((ms) => Number((ms / 1000).toFixed(4)));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)].toFixed(1);
if (process.argv.includes('--json')) {
    console.log(JSON.stringify({
        measure: 'colouring page: filling the largest area of a 1500 x 1000 drawing (Chromium)',
        reference: 'one getImageData and putImageData of the canvas', goal: 5,
        runs: seconds(fills),
        referenceRuns: seconds(copies) }));
} else {
    console.log(`fill of the largest area: median ${median(fills)} ms; ` +
                `getImageData + putImageData: median ${median(copies)} ms`);
}
await chromium.close();
await server.close();
