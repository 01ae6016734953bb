// The published Blockly movement pages played in headless Chromium as a learner plays them: a
// program built in the workspace frame (a category opened and a block dragged with the mouse, the
// rest added through Blockly's XML reader), OK pressed, the figure stepping every half second on
// the fake clock. Straight run to the end, an obstacle, the attempts limit, the probes of the if
// blocks, the toolbox the author chose, the loop guards, the folder opened from disk, and the
// SCORM and Moodle packages. The pages come from
// tests/activities/blockly/mover/blockly_mover_pages_test.cpp; every board starts on "B3" heading
// right, 3 points a success and 1 taken a failure.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { serveFolder, openPage, recordSounds, installFakeClock, freezeClock, assertNoPageErrors,
         runClockUntil, webPagesDir, installDir } from '../harness.mjs';
import { scormRun, testScormReports, isMoodleAnswer, assertMoodleRecords, recordPointerMoves,
         assertNoPointerMoved } from '../common.mjs';
import { startRecordingPhpServer } from '../php.mjs';
import { workspaceFrame, started, keepOnSite, openCategory, dragFromFlyout, addBlocks, nestBlock,
         nestBlocks, halfSeconds } from './blockly_frame.mjs';

const pages = path.join(webPagesDir, 'blockly_mover');
const server = await serveFolder(pages);

// Opens a page (a name of the pages folder, or an address) with the fake clock, every request
// off 127.0.0.1 failed, and every message the page shows recorded in window.shown.
async function open(t, name, { noPointer = false } = {}) {
    const page = await openPage(t, { clock: true });
    await recordSounds(page);
    if (noPointer) await recordPointerMoves(page);
    await keepOnSite(page);
    await installFakeClock(page);
    await page.goto(name.includes(':') ? name : server.url(`/${name}/${name}.htm`));
    await started(page);
    await freezeClock(page);
    await recordMessages(page);
    return page;
}

function recordMessages(frame) {
    return frame.evaluate(() => {
        const show = window.showMessage;
        window.shown = [];
        window.showMessage = function(kind) { window.shown.push(kind); return show.apply(this, arguments); };
    });
}

const state = (frame) => frame.evaluate(() => ({
    at: col[posX] + posY, dire, attempts, score, successes, typeGame, ended, shown: window.shown,
    ok: document.getElementById('buttonOk') !== null,
    queue: datamove.map((e) => (e.s == 1 ? 'step' : e.r == 0 ? 'left' : 'right')),
    figure: ['cx', 'cy'].map((a) => Number(document.getElementById('obj01').getAttribute(a))),
}));

// OK pressed with the mouse; waits until the frame has handed over the program.
async function pressOk(page, frame = page) {
    await frame.click('#buttonOk');
    await frame.waitForFunction(() => !plexonWaiting);
}

function assertClean(page) {
    assertNoPageErrors(page);
    assert.deepEqual(page.offsite, [], 'requests off 127.0.0.1');
}

// Repeat until the end around one step: the program of the straight run.
const untilTheEnd = '<block type="f_mentres" x="20" y="20"><statement name="DO">'
    + '<block type="f_avanza"></block></statement></block>';

test('a dragged repeat-until-the-end with a step queues 4 steps, reaches "F3" at 2 s and wins',
     async (t) => {
    const page = await open(t, 'straight');
    const frame = workspaceFrame(page);
    await openCategory(frame, 1);
    const loop = await dragFromFlyout(page, frame, 'f_mentres', [520, 60]);
    await nestBlock(frame, loop, 'DO', 'f_avanza');
    await pressOk(page);
    let s = await state(page);
    assert.deepEqual(s.queue, ['step', 'step', 'step', 'step']);
    assert.equal(s.at, 'B3');
    await page.clock.runFor(1000);
    assert.equal((await state(page)).at, 'D3');
    await page.clock.runFor(1000);
    s = await state(page);
    assert.deepEqual([s.at, s.figure], ['F3', [55, 25]]);
    // The figure blinks for two seconds, then the success shows and OK is gone.
    assert.deepEqual(s.shown, []);
    await page.clock.runFor(2000);
    s = await state(page);
    assert.deepEqual([s.shown, s.ok, s.score, s.successes, s.attempts, s.typeGame],
                     [['Ok'], false, 3, 1, 0, 99]);
    assertClean(page);
});

// Blockly makes block ids at random from a set that holds "$", and "$'" or "$&" in a
// replacement text are patterns: a loop whose id ended in "$" once lost its trap's closing quote,
// and a right program failed. Each id gives the trap its own id, and the straight run wins.
test('a loop block\'s id with "$" patterns keeps its trap and the program wins', async (t) => {
    const page = await open(t, 'straight');
    const frame = workspaceFrame(page);
    for (const id of ['end$', "a$'b", 'a$&b', 'a$`b', '$$']) {
        const code = await frame.evaluate((id) => {
            const workspace = Blockly.getMainWorkspace();
            workspace.clear();
            Blockly.Xml.domToWorkspace(Blockly.Xml.textToDom(
                `<xml xmlns="https://developers.google.com/blockly/xml"><block type="f_mentres" id="${id.replace(/&/g, '&amp;')}">`
                + '<statement name="DO"><block type="f_avanza"></block></statement></block></xml>'), workspace);
            return Blockly.JavaScript.workspaceToCode(workspace);
        }, id);
        assert.ok(code.includes(`plexonLoopTrap('block_id_${id.replace(/'/g, "\\'")}');`), `${id}: ${code}`);
    }
    await frame.evaluate(() => Blockly.getMainWorkspace().clear());
    await addBlocks(frame, untilTheEnd.replace('<block type="f_mentres"', '<block type="f_mentres" id="loop$"'));
    await pressOk(page);
    assert.deepEqual((await state(page)).queue, ['step', 'step', 'step', 'step']);
    await runClockUntil(page, () => successes === 1, null, halfSeconds);
    assert.deepEqual((await state(page)).shown, ['Ok']);
    assertClean(page);
});

test('an obstacle on "D3" stops 4 steps at the second; with one attempt the next failure ends it',
     async (t) => {
    const page = await open(t, 'obstacle');
    const frame = workspaceFrame(page);
    await addBlocks(frame, '<block type="f_move" x="20" y="20"><field name="pasos">4</field></block>');
    await pressOk(page);
    assert.equal((await state(page)).queue.length, 4);
    await page.clock.runFor(500);
    assert.equal((await state(page)).at, 'C3');
    await page.clock.runFor(500);
    let s = await state(page);
    assert.deepEqual([s.shown, s.at, s.dire, s.attempts, s.score, s.queue],
                     [['Error'], 'B3', 1, 1, -1, []]);
    // While the message shows OK does nothing; afterwards a second failure is the last.
    await page.click('#buttonOk');
    await page.clock.runFor(2500);
    await pressOk(page);
    await page.clock.runFor(1000);
    s = await state(page);
    assert.deepEqual([s.shown, s.attempts, s.score, s.ended], [['Error', 'Attempts'], 2, -2, true]);
    await page.clock.runFor(5000);
    await page.click('#buttonOk');
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    await page.clock.runFor(3000);
    s = await state(page);
    assert.deepEqual([s.shown, s.attempts, s.at, s.queue], [['Error', 'Attempts'], 2, 'B3', []]);
    assertClean(page);
});

test('if path ahead / if path left: the probes answer for the queue\'s end, the figure reaches "B2" '
     + 'heading up', async (t) => {
    const page = await open(t, 'probes');
    const frame = workspaceFrame(page);
    await addBlocks(frame, '<block type="f_hai_c" x="20" y="20"><field name="DIR">FR</field>'
        + '<statement name="DO"><block type="f_avanza"></block></statement><next>'
        + '<block type="f_hai_c"><field name="DIR">ES</field><statement name="DO">'
        + '<block type="f_xira"><field name="direccion">E</field><next><block type="f_avanza">'
        + '</block></next></block></statement></block></next></block>');
    await page.evaluate(() => {
        const draw = window.drawObj;
        window.track = [];
        window.drawObj = function() { window.track.push(col[posX] + posY + ':' + dire); return draw(); };
    });
    await pressOk(page);
    assert.deepEqual((await state(page)).queue, ['left', 'step']);
    await page.clock.runFor(1000);
    const track = await page.evaluate(() => window.track);
    // The last place before the failed run's reset to the start.
    assert.equal(track[track.length - 2], 'B2:0');
    assert.equal(track[track.length - 1], 'B3:1');
    assert.deepEqual((await state(page)).shown, ['Error']);
    assertClean(page);
});

test('the toolbox holds the blocks ticked, the label as typed, at most 7 blocks, in Galician',
     async (t) => {
    const page = await open(t, 'toolbox');
    const frame = workspaceFrame(page);
    const toolbox = await frame.evaluate(() => [...document.querySelectorAll('#toolbox > category')]
        .map((c) => [c.getAttribute('name'), [...c.children].map((b) => b.getAttribute('type'))]));
    assert.deepEqual(toolbox, [['\u{1F3C3}', ['f_move', 'f_xira']], ['\u21B0\u2191\u21B1', ['f_hai_cElse']]]);
    assert.equal(await frame.evaluate(() => Blockly.getMainWorkspace().remainingCapacity()), 7);
    // The running person, which no font here draws, is a picture of it; a screen reader gets the
    // symbol, in a tree whose levels count from 1.
    const rows = await frame.evaluate(() => [...document.querySelectorAll('.blocklyToolboxCategory')].map((item) => {
        const label = item.querySelector('.blocklyTreeLabel');
        const picture = label.querySelector('svg');
        return [item.getAttribute('aria-level'), label.textContent, picture ? picture.getBoundingClientRect().width > 20 : null];
    }));
    assert.deepEqual(rows, [['1', '\u{1F3C3}', true], ['1', '\u21B0\u2191\u21B1', null]]);
    await openCategory(frame, 0);
    await dragFromFlyout(page, frame, 'f_move', [520, 60]);
    const seen = await frame.evaluate(() => {
        const workspace = Blockly.getMainWorkspace();
        const block = workspace.getTopBlocks(true)[0];
        return { label: block.inputList[0].fieldRow[0].getText(), left: workspace.remainingCapacity(),
                 message: Blockly.Msg.DELETE_BLOCK };
    });
    assert.deepEqual(seen, { label: 'Go "far" \\ it\'s', left: 6, message: 'Borrar o bloque' });
    assert.deepEqual(fs.readdirSync(path.join(pages, 'toolbox/blockly/msg/js')), ['gl.js']);
    assert.equal(fs.readdirSync(path.join(installDir, 'Arquivos/blockly/blockly/msg/js')).length, 10);
    assertClean(page);
});

test('OK on an empty workspace says what is missing, counts no attempt, and play goes on', async (t) => {
    const page = await open(t, 'runaway');
    const frame = workspaceFrame(page);
    await frame.evaluate(() => Blockly.getMainWorkspace().clear());
    await pressOk(page);
    await page.clock.runFor(500);
    let s = await state(page);
    const told = await page.evaluate(() => [messageNext, $('#plexonActCanvas').attr('aria-label'),
                                            $('#plexonActCanvas').css('visibility')]);
    assert.deepEqual([s.shown, s.attempts, s.score, s.at], [['Next'], 0, 0, 'B3']);
    assert.ok(told[0].length > 0);
    assert.deepEqual(told.slice(1), [told[0], 'visible']);
    await page.clock.runFor(2500);
    await addBlocks(frame, '<block type="f_move" x="20" y="20"><field name="pasos">4</field></block>');
    await pressOk(page);
    await page.clock.runFor(4500);
    s = await state(page);
    assert.deepEqual([s.shown, s.attempts, s.at], [['Next', 'Ok'], 0, 'F3']);
    assertClean(page);
});

test('guards: a loop that only turns and a repeat of 100000 steps fail; OK during a run is ignored',
     async (t) => {
    const page = await open(t, 'runaway');
    const frame = workspaceFrame(page);
    const programs = [
        '<block type="f_mentres" x="20" y="20"><statement name="DO"><block type="f_xira">'
            + '<field name="direccion">D</field></block></statement></block>',
        '<block type="controls_repeat_ext" x="20" y="20"><value name="TIMES"><block type="math_number">'
            + '<field name="NUM">100000</field></block></value><statement name="DO">'
            + '<block type="f_avanza"></block></statement></block>',
    ];
    for (const [k, program] of programs.entries()) {
        await frame.evaluate(() => Blockly.getMainWorkspace().clear());
        await addBlocks(frame, program);
        await pressOk(page);
        const s = await state(page);
        assert.deepEqual([s.shown.length, s.attempts, s.queue, s.at], [k + 1, k + 1, [], 'B3'], program);
        await page.clock.runFor(2500);
    }
    // Four steps; OK again while they play changes nothing; the run wins once.
    await frame.evaluate(() => Blockly.getMainWorkspace().clear());
    await addBlocks(frame, '<block type="f_move" x="20" y="20"><field name="pasos">4</field></block>');
    await pressOk(page);
    await page.clock.runFor(600);
    await page.click('#buttonOk');
    await page.clock.runFor(600);
    await page.click('#buttonOk');
    assert.equal((await state(page)).queue.length, 4);
    await page.clock.runFor(3000);
    const s = await state(page);
    assert.deepEqual([s.shown, s.score, s.at], [['Error', 'Error', 'Ok'], 1, 'F3']);
    assertClean(page);
});

test('a new user\'s board: a program that only turns right loops and fails; a dragged '
     + 'repeat-until-the-end with if blocks turns twice to "H8"', async (t) => {
    const page = await open(t, 'tour');
    const frame = workspaceFrame(page);
    const ifElse = (dir, yes, no) => `<block type="f_hai_cElse"><field name="DIR">${dir}</field>`
        + `<statement name="DO">${yes}</statement><statement name="ELSE">${no}</statement></block>`;
    const turn = (d) => `<block type="f_xira"><field name="direccion">${d}</field></block>`;
    const step = '<block type="f_avanza"></block>';
    // Ahead, else right: at the bottom of column "D" it turns about for ever.
    await addBlocks(frame, '<block type="f_mentres" x="20" y="20"><statement name="DO">'
                           + ifElse('FR', step, turn('D')) + '</statement></block>');
    await pressOk(page);
    let s = await state(page);
    assert.deepEqual([s.shown, s.attempts, s.at, s.queue], [['Error'], 1, 'B3', []]);
    await page.clock.runFor(2500);

    // Ahead when the way is free, else right when that is free, else left.
    await frame.evaluate(() => Blockly.getMainWorkspace().clear());
    await openCategory(frame, 1);
    const loop = await dragFromFlyout(page, frame, 'f_mentres', [520, 40]);
    await nestBlocks(frame, loop, 'DO', ifElse('FR', step, ifElse('DE', turn('D'), turn('E'))));
    await pressOk(page);
    assert.deepEqual((await state(page)).queue, ['step', 'step', 'right', 'step', 'step', 'step', 'step',
                                                'step', 'left', 'step', 'step', 'step', 'step']);
    await runClockUntil(page, () => window.shown.length > 1, null, halfSeconds);
    s = await state(page);
    assert.deepEqual([s.shown, s.at, s.score, s.attempts], [['Error', 'Ok'], 'H8', 2, 1]);
    assertClean(page);
});

// The keyboard presses OK here: with no pointer at all the program still runs to its end.
test('the folder opened from disk plays the straight run to "Ok" and reaches nothing outside',
     async (t) => {
    const page = await open(t, pathToFileURL(path.join(pages, 'straight/straight.htm')).href,
                            { noPointer: true });
    await addBlocks(workspaceFrame(page), untilTheEnd);
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !plexonWaiting && datamove.length == 4);
    await page.clock.runFor(4000);
    const s = await state(page);
    assert.deepEqual([s.shown, s.at, s.score], [['Ok'], 'F3', 3]);
    await assertNoPointerMoved(page);
    assertClean(page);
});

test('the SCORM package holds the page, its resources, the library and the workspace', () => {
    const root = path.join(pages, 'scorm');
    assert.deepEqual(fs.readdirSync(root).sort(),
                     ['blockly', 'blocks', 'imsmanifest.xml', 'scorm.htm', 'scorm_resources']);
    execFileSync('xmllint', ['--noout', path.join(root, 'imsmanifest.xml')]);
    assert.ok(fs.existsSync(path.join(root, 'blocks/ima/fin.jpg')));
});

const scormWin = async (page, frame) => {
    await addBlocks(workspaceFrame(frame), untilTheEnd);
    await pressOk(page, frame);
    await runClockUntil(frame, () => successes === 1 && typeGame === 99, null, halfSeconds);
};
testScormReports((t, finish) => scormRun(t, server, started, finish ? scormWin : null,
                                         { clock: true }),
                 { points: '3', wonAt: '( ) INTENTOS: 0/3  ( ) ACERTOS: 1/1',
                   leftAt: '( ) INTENTOS: 0/3  (*) ACERTOS: 0/1' });

// Opens a Moodle package of the "lms" folder (moodle or timed) served by PHP.
async function openMoodle(t, name, course) {
    const php = await startRecordingPhpServer(path.join(pages, 'lms'), [`/${name}/mod/plexon/`]);
    const page = await openPage(t, { clock: true });
    await recordSounds(page);
    await installFakeClock(page);
    const first = page.waitForResponse((r) => r.url().endsWith(`/${name}/mod/plexon/plexon_lib.php`));
    await page.goto(php.url(`/${name}/pluginfile/${course}/mod_plexon/content/${name}.htm`));
    await started(page);
    await first;
    await freezeClock(page);
    await recordMessages(page);
    return { php, page };
}

test('Moodle: "ini" at the start, then "ok" with the points', async (t) => {
    const { php, page } = await openMoodle(t, 'moodle', 7);
    await addBlocks(workspaceFrame(page), untilTheEnd);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await pressOk(page);
    await page.clock.runFor(4000);
    await ended;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.points]),
                     [['exec', true, '0'], ['ok', false, '3']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

test('Moodle with 10 seconds from the start button: nothing runs before it, "Time" at 11 s',
     async (t) => {
    const { php, page } = await openMoodle(t, 'timed', 8);
    await page.clock.runFor(15000);
    assert.deepEqual(await page.evaluate(() => [timeAct, window.shown]), [10, []]);
    await page.dispatchEvent('#plexonActCanvas', 'mousedown');
    const timedOut = page.waitForResponse((r) => r.url().endsWith('/timed/mod/plexon/plexon_lib.php')
                                          && r.request().postData().includes('state=temp'));
    await page.clock.runFor(11000);
    await timedOut;
    assert.deepEqual(await page.evaluate(() => window.shown), ['Time']);
    assert.deepEqual(php.records().map((r) => r.post.state), ['exec', 'temp']);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

test('the geometry\'s blocks: a typed angle of 725 turns 5, the listed angles keep their blanks',
     async (t) => {
    const page = await openPage(t);
    await keepOnSite(page);
    await page.goto(server.url('/geometry/blocks/blockly.html'));
    await page.waitForFunction(() => typeof Blockly !== 'undefined' && Blockly.getMainWorkspace());
    const seen = await page.evaluate(() => {
        const workspace = Blockly.getMainWorkspace();
        const code = (xml) => {
            workspace.clear();
            Blockly.Xml.domToWorkspace(Blockly.Xml.textToDom(`<xml>${xml}</xml>`), workspace);
            return Blockly.JavaScript.workspaceToCode(workspace);
        };
        const turnBy = (angle) => code('<block type="f_turn_var"><field name="DIR">D</field>'
                                       + `<field name="grades">${angle}</field></block>`);
        const turns = [725, 360, -30].map(turnBy);
        const listed = workspace.newBlock('f_turn');
        return {
            toolbox: [...document.querySelectorAll('#toolbox > category')].map((c) =>
                [c.getAttribute('name'), [...c.querySelectorAll('block')].map((b) => b.getAttribute('type'))]),
            turns,
            angles: listed.getField('VALUE').getOptions(),
            directions: listed.getField('DIR').getOptions(),
            listed: code('<block type="f_turn"><field name="DIR">E</field><field name="VALUE"> 30</field></block>'),
            moved: code('<block type="f_move"><field name="pasos">3</field></block>'),
        };
    });
    assert.deepEqual(seen, {
        toolbox: [['\u270E', ['f_move', 'f_turn', 'f_turn_var']],
                  ['\u21BA', ['controls_repeat_ext', 'math_number']]],
        turns: ['adddatarot(D,5);\n', 'adddatarot(D,360);\n', 'adddatarot(D,-30);\n'],
        angles: [['15\u00B0', '15'], [' 30\u00B0', ' 30']],
        directions: [['Right \u21BB', 'D'], ['Left \u21BA', 'E']],
        listed: 'adddatarot(E,30);\n',
        moved: 'adddatamove(3);\n',
    });
    assertClean(page);
});
