// The published Blockly geometry pages played in headless Chromium as a learner plays them: a
// program built in the workspace frame (one f_move dragged from the toolbox with the mouse, the
// rest added through Blockly's XML reader), OK pressed, the turtle stepping every half second on
// the fake clock, the closed figure judged. The conditions of a square, an area typed with a
// decimal comma, a regular hexagon and octagon, conditions typed in the editor, the drawing mode
// and its refresh button, an endless program, the folder opened from disk, and the SCORM and Moodle
// packages. The pages come from tests/activities/blockly/geometria/blockly_geometria_pages_test.cpp;
// every figure but the drawing's starts at (20, 20) heading right, steps of 10, 2 points a success,
// 1 taken a failure.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { serveFolder, openPage, recordSounds, installFakeClock, freezeClock, assertNoPageErrors,
         runClockUntil, webPagesDir } from '../harness.mjs';
import { scormRun, testScormReports, isMoodleAnswer, assertMoodleRecords } from '../common.mjs';
import { startRecordingPhpServer } from '../php.mjs';
import { workspaceFrame, started, keepOnSite, openCategory, dragFromFlyout,
         addBlocks, halfSeconds } from './blockly_frame.mjs';

const pages = path.join(webPagesDir, 'blockly_geometria');
const server = await serveFolder(pages);

function recordMessages(frame) {
    return frame.evaluate(() => {
        const show = window.showMessage;
        window.shown = [];
        window.showMessage = function(kind) { window.shown.push(kind); return show.apply(this, arguments); };
    });
}

async function open(t, name) {
    const page = await openPage(t, { clock: true });
    await recordSounds(page);
    await keepOnSite(page);
    await installFakeClock(page);
    await page.goto(name.includes(':') ? name : server.url(`/${name}/${name}.htm`));
    await started(page);
    await freezeClock(page);
    await recordMessages(page);
    return page;
}

const state = (frame) => frame.evaluate(() => ({
    at: [posX, posY].map((v) => Math.round(v * 100) / 100), angle, attempts, score, successes,
    shown: window.shown, ok: document.getElementById('buttonOk') !== null,
    lines: document.querySelectorAll('[id^="line_"]').length,
    filled: document.getElementById('pathEnd') !== null,
    turtle: ['cx', 'cy'].map((a) => Number(document.getElementById('obj01').getAttribute(a))),
}));

async function pressOk(page, frame = page) {
    await frame.click('#buttonOk');
    await frame.waitForFunction(() => !plexonWaiting);
}

function assertClean(page) {
    assertNoPageErrors(page);
    assert.deepEqual(page.offsite, [], 'requests off 127.0.0.1');
}

const move = (n) => `<block type="f_move"><field name="pasos">${n}</field></block>`;
const turn = (deg, dir = 'D') => `<block type="f_turn_var"><field name="DIR">${dir}</field>`
    + `<field name="grades">${deg}</field></block>`;
// The blocks in a chain, each the next of the one before.
const chain = (blocks) => blocks.reduceRight((rest, b) => (rest ? b.replace(/<\/block>$/, `<next>${rest}</next></block>`) : b), '');
const repeat = (times, body) => '<block type="controls_repeat_ext" x="20" y="20"><value name="TIMES">'
    + `<block type="math_number"><field name="NUM">${times}</field></block></value>`
    + `<statement name="DO">${chain(body)}</statement></block>`;

// Plays a program to its judged end: the run, then the success or error animation and message.
async function play(page, xml) {
    await addBlocks(workspaceFrame(page), xml);
    await pressOk(page);
    await runClockUntil(page, () => window.shown.length > 0, null, halfSeconds);
    return state(page);
}

test('a square of 3 with a dragged step block: 12 segments, the figure filled, "Ok" and the points',
     async (t) => {
    const page = await open(t, 'square');
    const frame = workspaceFrame(page);
    const [loop] = await addBlocks(frame, repeat(4, []));
    await openCategory(frame, 0);
    const dragged = await dragFromFlyout(page, frame, 'f_move', [420, 200]);
    await frame.evaluate(({ loop, dragged }) => {
        const workspace = Blockly.getMainWorkspace();
        const step = workspace.getBlockById(dragged);
        step.setFieldValue(3, 'pasos');
        workspace.getBlockById(loop).getInput('DO').connection.connect(step.previousConnection);
        const right = Blockly.Xml.domToBlock(Blockly.Xml.textToDom(
            '<block type="f_turn_var"><field name="DIR">D</field><field name="grades">90</field></block>'), workspace);
        step.nextConnection.connect(right.previousConnection);
    }, { loop, dragged });
    await pressOk(page);
    assert.equal(await page.evaluate(() => datamove.length), 16);
    await page.clock.runFor(8000);
    let s = await state(page);
    assert.deepEqual([s.lines, s.filled, s.at, s.shown], [12, true, [20, 20], []]);
    await page.clock.runFor(2000);
    s = await state(page);
    assert.deepEqual([s.shown, s.score, s.successes, s.attempts, s.ok], [['Ok'], 2, 1, 0, false]);
    assertClean(page);
});

test('a 3 x 5 rectangle is no square: "Error", an attempt, the drawing cleared, the turtle back',
     async (t) => {
    const page = await open(t, 'square');
    const s = await play(page, repeat(2, [move(3), turn(90), move(5), turn(90)]));
    assert.deepEqual([s.shown, s.attempts, s.score, s.lines, s.filled, s.at, s.turtle, s.angle],
                     [['Error'], 1, -1, 0, false, [20, 20], [20, 20], 0]);
    assert.equal(await page.evaluate(() => datamove.length), 0);
    assertClean(page);
});

test('measures: an area of "9,04" takes the 3 x 3 square, 9.1 does not; a hexagon of 2 is regular, '
     + 'a square traced twice is no octagon', async (t) => {
    const square = repeat(4, [move(3), turn(90)]);
    const cases = [['area', square, 'Ok'], ['area91', square, 'Error'],
                   ['hexagon', repeat(6, [move(2), turn(60)]), 'Ok'],
                   ['octagon', repeat(8, [move(3), turn(90)]), 'Error']];
    for (const [name, xml, result] of cases) {
        await t.test(name, async (t) => {
            const page = await open(t, name);
            const s = await play(page, xml);
            assert.deepEqual(s.shown, [result], name);
            assertClean(page);
        });
    }
});

test('conditions typed in the editor: a regular hexagon of perimeter 12 and area 10.39, an equilateral '
     + 'triangle; a figure that misses them fails', async (t) => {
    const cases = [['typed_hexagon', repeat(6, [move(2), turn(60)]), 'Ok'],
                   ['typed_hexagon', repeat(6, [move(3), turn(60)]), 'Error'],
                   ['typed_triangle', repeat(3, [move(3), turn(120)]), 'Ok'],
                   ['typed_triangle', repeat(4, [move(3), turn(90)]), 'Error']];
    for (const [name, xml, result] of cases) {
        await t.test(`${name}: ${result}`, async (t) => {
            const page = await open(t, name);
            const s = await play(page, xml);
            assert.deepEqual([s.shown, s.score], [[result], result === 'Ok' ? 2 : -1]);
            if (process.env.PLEXON_SCREENSHOTS && result === 'Ok')
                await page.screenshot({
                    path: path.join(process.env.PLEXON_SCREENSHOTS, `geometry-${name}.png`) });
            assertClean(page);
        });
    }
});

test('drawing mode: the start at (30, 50) heading left, a closed figure stays filled, refresh clears it',
     async (t) => {
    const page = await open(t, 'drawing');
    let s = await state(page);
    assert.deepEqual([s.at, s.angle, s.turtle], [[30, 50], 180, [30, 50]]);
    assert.deepEqual(await page.evaluate(() => [tiTime, tiAttempts, !!document.getElementById('plexonTabCanvas'),
                                                !!document.getElementById('buttonRefresh')]),
                     [false, false, false, true]);
    // The angle list "15, 30" offers two angles.
    assert.equal(await workspaceFrame(page).evaluate(
        () => Blockly.getMainWorkspace().newBlock('f_turn').getField('VALUE').getOptions().length), 2);
    await addBlocks(workspaceFrame(page), repeat(4, [move(2), turn(90)]));
    await pressOk(page);
    // Refresh waits while the figure is drawn.
    await page.clock.runFor(2000);
    await page.dispatchEvent('#buttonRefresh', 'mousedown');
    assert.ok((await state(page)).lines > 0);
    // Twelve entries, one each half second.
    await page.clock.runFor(4500);
    s = await state(page);
    assert.deepEqual([s.lines, s.filled, s.shown, s.at], [8, true, [], [30, 50]]);
    await page.clock.runFor(60000);
    assert.deepEqual((await state(page)).shown, []);
    await page.dispatchEvent('#buttonRefresh', 'mousedown');
    s = await state(page);
    assert.deepEqual([s.lines, s.filled, s.at, s.angle], [0, false, [30, 50], 180]);
    assertClean(page);
});

test('an endless program is a failed run and the page goes on', async (t) => {
    const page = await open(t, 'square');
    const s = await play(page, '<block type="controls_whileUntil" x="20" y="20"><field name="MODE">WHILE</field>'
        + '<value name="BOOL"><block type="logic_boolean"><field name="BOOL">TRUE</field></block></value>'
        + `<statement name="DO">${turn(90)}</statement></block>`);
    assert.deepEqual([s.shown, s.attempts], [['Error'], 1]);
    assertClean(page);
});

test('the square opened from disk is judged "Ok"', async (t) => {
    const page = await open(t, pathToFileURL(path.join(pages, 'square/square.htm')).href);
    const s = await play(page, repeat(4, [move(3), turn(90)]));
    assert.deepEqual([s.shown, s.score], [['Ok'], 2]);
    assertClean(page);
});

const scormWin = async (page, frame) => {
    await addBlocks(workspaceFrame(frame), repeat(4, [move(3), turn(90)]));
    await pressOk(page, frame);
    await runClockUntil(frame, () => successes === 1 && typeGame === 99, null, halfSeconds);
};
testScormReports((t, finish) => scormRun(t, server, started, finish ? scormWin : null,
                                         { clock: true }),
                 { points: '2', wonAt: '( ) INTENTOS: 0/3  ( ) ACERTOS: 1/1',
                   leftAt: '( ) INTENTOS: 0/3  (*) ACERTOS: 0/1' });

test('Moodle: "ini" at the start, then "ok" with the points', async (t) => {
    const php = await startRecordingPhpServer(path.join(pages, 'lms'), ['/moodle/mod/plexon/']);
    const page = await openPage(t, { clock: true });
    await recordSounds(page);
    await installFakeClock(page);
    const first = page.waitForResponse((r) => r.url().endsWith('/moodle/mod/plexon/plexon_lib.php'));
    await page.goto(php.url('/moodle/pluginfile/7/mod_plexon/content/moodle.htm'));
    await started(page);
    await first;
    await freezeClock(page);
    await recordMessages(page);
    await addBlocks(workspaceFrame(page), repeat(4, [move(3), turn(90)]));
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await pressOk(page);
    await page.clock.runFor(11000);
    await ended;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.points]),
                     [['exec', true, '0'], ['ok', false, '2']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
