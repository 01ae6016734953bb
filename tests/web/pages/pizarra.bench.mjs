// How long the published whiteboard takes to open a board file of 300 objects and 100
// connectors (every object checked, its behaviours given and every connector drawn), beside
// setting the same objects' markup on the board in one assignment. Run by scripts/bench, or by
// hand after the C++ tests have published the boards:
//   PLEXON_BUILD_DIR=$PWD/build node tests/web/pages/pizarra.bench.mjs [--json]
import '../bench_process.mjs';
import path from 'node:path';
import { benchBrowser, serveFolder, webPagesDir } from '../harness.mjs';

const runs = Number(process.env.BENCH_RUNS || process.env.RUNS || 10);
const asRow = process.argv.includes('--json');
const server = await serveFolder(path.join(webPagesDir, 'pizarra'));
const chromium = await benchBrowser();
const context = await chromium.newContext({ viewport: { width: 1400, height: 900 } });
const tab = await context.newPage();
await tab.goto(server.url('/board/board.htm'));
await tab.waitForFunction(() => typeof $ !== 'undefined' && $.isReady);

// The file: 300 picture and text objects on a grid, 100 connectors between neighbours.
const file = await tab.evaluate(() => {
    let text = '';
    const src = $('#ima1').attr('src');
    for (let k = 1; k <= 300; k++) {
        const left = 20 + (k % 20) * 65, top = 20 + Math.floor(k / 20) * 55;
        const html = k % 2 ? `<img id="IMGdrag${k}" src="${src}" width="50" height="40">` : `text ${k}`;
        text += `DIV|id=${k % 2 ? 'clonediv' : 'cloneText'}${k}|html=${html}|css=position: absolute; left: ${left}px; ` +
            `top: ${top}px; z-index: ${100 + k}; width: 50px; height: 40px; opacity: 0.9; transform: rotate(${k % 4 * 90}deg)|<->`;
    }
    text += 'VAR|counter=300|<->VAR|valueZ=400|<->';
    const arrays = { lineFrom: [], lineTo: [], lineColor: [], lineSize: [], lineDash: [], lineAnimate: [], lineStart: [],
        lineEnd: [], linePath: [], lineText: [], lineTextColor: [], lineTextSize: [], lineTextPosition: [] };
    for (let k = 1; k <= 100; k++) {
        const a = 2 * k - 1, b = 2 * k;
        arrays.lineFrom.push(`rightMiddle_clonediv${a}`); arrays.lineTo.push(`leftMiddle_cloneText${b}`);
        arrays.lineColor.push('#000000'); arrays.lineSize.push('2'); arrays.lineDash.push(k % 2 ? '1' : '0');
        arrays.lineAnimate.push('0'); arrays.lineStart.push('square'); arrays.lineEnd.push('arrow1');
        arrays.linePath.push('straight'); arrays.lineText.push(k % 3 ? '' : `c${k}`); arrays.lineTextColor.push('#000000');
        arrays.lineTextSize.push('10'); arrays.lineTextPosition.push('middle');
    }
    for (const [name, values] of Object.entries(arrays)) text += `VAR|${name}=${values.map((v) => v + '~').join('')}|<->`;
    return text + 'PIZ|style=|<->';
});

async function once(reference) {
    await tab.reload();
    await tab.waitForFunction(() => typeof $ !== 'undefined' && $.isReady);
    return tab.evaluate(({ text, reference }) => {
        const start = performance.now();
        if (reference) {
            let markup = '';
            for (const record of text.split('|<->')) {
                const fields = record.split('|');
                if (fields[0] === 'DIV')
                    markup += `<div id="${fields[1].substring(3)}" style="${fields[3].substring(4)}">${fields[2].substring(5)}</div>`;
            }
            document.getElementById('pizarra').insertAdjacentHTML('beforeend', markup);
        } else {
            openBoardText(text);
        }
        document.body.getBoundingClientRect(); // the layout the board needs before it shows
        return performance.now() - start;
    }, { text: file, reference });
}

const board = []; const plain = [];
for (let k = 0; k < runs; k++) {
    plain.push(await once(true));
    board.push(await once(false));
}
const objects = await tab.evaluate(() => [$('#pizarra > div[id^=clone]').length, document.querySelectorAll('svg.leader-line').length]);
if (objects[0] !== 300 || objects[1] !== 100) throw new Error(`opened ${objects[0]} objects and ${objects[1]} connectors`);
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
if (asRow) {
    const seconds = (values) => values.map((ms) => Number((ms / 1000).toFixed(4)));
    console.log(JSON.stringify({ measure: 'whiteboard: open a board file of 300 objects and 100 connectors (Chromium)',
                                 reference: 'the same objects\' markup set in one assignment',
                                 runs: seconds(board), referenceRuns: seconds(plain) }));
} else {
    console.log(`open the board file (${runs} runs): median ${median(board).toFixed(1)} ms`);
    console.log(`one assignment of the same markup: median ${median(plain).toFixed(1)} ms`);
}
await chromium.close();
await server.close();
