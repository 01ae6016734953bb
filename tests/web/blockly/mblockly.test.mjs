// The published free Blockly pages played in headless Chromium as a learner plays them: the
// toolbox the author chose, a print block dragged from its flyout with the mouse, the page's button
// running the program (its alerts recorded), a variable named "code", an endless loop stopped with
// a message, and a new user's page of four categories opened from disk with zoom and a block limit.
// The pages come from tests/activities/blockly/mblockly/mblockly_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { serveFolder, openPage, assertNoPageErrors, webPagesDir, liveRegionText } from '../harness.mjs';
import { keepOnSite, openCategory, dragFromFlyout, addBlocks } from './blockly_frame.mjs';

const pages = path.join(webPagesDir, 'mblockly');
const server = await serveFolder(pages);

// Opens a page (a name of the pages folder, or an address) with every request off 127.0.0.1
// failed, every script it loads and every alert it raises recorded.
async function open(t, name) {
    const page = await openPage(t);
    await keepOnSite(page);
    page.alerts = [];
    page.on('dialog', (dialog) => { page.alerts.push(dialog.message()); dialog.accept(); });
    page.scripts = [];
    page.on('request', (r) => { if (r.resourceType() === 'script') page.scripts.push(r.url()); });
    await page.goto(name.includes(':') ? name : server.url(`/${name}/${name}.htm`));
    await page.waitForFunction(() => window.Blockly && Blockly.getMainWorkspace());
    return page;
}

// The button pressed as a learner presses it: its mouse-down runs the program.
async function run(page, alerts) {
    const before = page.alerts.length;
    const box = await page.locator('#buttonOk').boundingBox();
    await page.mouse.move(box.x + 30, box.y + 30);
    await page.mouse.down();
    await page.mouse.up();
    await page.waitForFunction(() => true);
    assert.deepEqual(page.alerts.slice(before), alerts);
}

function assertClean(page) {
    assertNoPageErrors(page);
    assert.deepEqual(page.offsite, [], 'requests off 127.0.0.1');
    const messages = page.scripts.filter((u) => u.includes('/msg/js/'));
    assert.deepEqual(messages.map((u) => u.replace(/.*\/msg\/js\//, '')), ['en.js']);
}

const categories = (page) => page.evaluate(() => [...document.querySelectorAll('.blocklyTreeLabel')]
    .map((e) => e.textContent));

test('the print block dragged from the renamed text category alerts "abc" on the button',
     async (t) => {
    const page = await open(t, 'print');
    assert.deepEqual(await categories(page), ['Texto <&"x">', 'Variables']);
    await openCategory(page, 0);
    await dragFromFlyout(page, page, 'text_print', [300, 150]);
    await run(page, ['abc']);
    // Every press runs the whole workspace again.
    await run(page, ['abc']);
    assertClean(page);
});

test('a learner\'s variable "code" holds its value beside the program\'s own', async (t) => {
    const page = await open(t, 'print');
    await addBlocks(page, '<variables><variable id="v">code</variable></variables>'
        + '<block type="variables_set" x="20" y="20"><field name="VAR" id="v">code</field>'
        + '<value name="VALUE"><block type="text"><field name="TEXT">secret</field></block></value>'
        + '<next><block type="text_print"><value name="TEXT"><block type="variables_get">'
        + '<field name="VAR" id="v">code</field></block></value></block></next></block>');
    await run(page, ['secret']);
    assertClean(page);
});

test('an endless loop is stopped with a message and the page runs the next program', async (t) => {
    const page = await open(t, 'print');
    const [loop] = await addBlocks(page, '<block type="controls_whileUntil" x="20" y="20">'
        + '<field name="MODE">WHILE</field><value name="BOOL"><block type="logic_boolean">'
        + '<field name="BOOL">TRUE</field></block></value></block>');
    await run(page, ['The program was stopped: a loop ran too many times.']);
    await page.evaluate((id) => Blockly.getMainWorkspace().getBlockById(id).dispose(), loop);
    await addBlocks(page, '<block type="text_print" x="20" y="20"><value name="TEXT">'
        + '<block type="text"><field name="TEXT">after</field></block></value></block>');
    await run(page, ['after']);
    assertClean(page);
});

test('the button on an empty workspace says that it holds no blocks, aloud too, and the toolbox '
     + 'is a tree whose levels count from 1', async (t) => {
    const page = await open(t, 'print');
    const noBlocks = 'There are no blocks in the workspace: drag blocks from the toolbox.';
    await run(page, [noBlocks]);
    assert.equal(await liveRegionText(page), noBlocks);
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('.blocklyToolboxDiv [aria-level]')]
        .map((item) => item.getAttribute('aria-level'))), ['1', '1']);
    // A block dragged in, the same button runs it.
    await openCategory(page, 0);
    await dragFromFlyout(page, page, 'text_print', [300, 150]);
    await run(page, ['abc']);
    assertClean(page);
});

test('the four-category page from disk offers zoom, keeps to 9 blocks and loops over a list',
     async (t) => {
    const file = path.join(pages, 'tour/tour.htm');
    assert.deepEqual(fs.readdirSync(path.join(pages, 'tour/blockly/msg/js')), ['en.js']);
    const page = await open(t, pathToFileURL(file).href);
    assert.deepEqual(await categories(page), ['Logic', 'Loops', 'Text', 'Lists', 'Variables']);
    const limits = await page.evaluate(() => {
        const workspace = Blockly.getMainWorkspace();
        return { max: workspace.options.maxBlocks, left: workspace.remainingCapacity(),
                 zoom: document.querySelectorAll('.blocklyZoom').length > 0 };
    });
    assert.deepEqual(limits, { max: 9, left: 9, zoom: true });
    // For each word of a list, print it: the library's loop sees the list's words only.
    await addBlocks(page, '<variables><variable id="w">word</variable></variables>'
        + '<block type="controls_forEach" x="20" y="20"><field name="VAR" id="w">word</field>'
        + '<value name="LIST"><block type="lists_create_with"><mutation items="2"></mutation>'
        + '<value name="ADD0"><block type="text"><field name="TEXT">one</field></block></value>'
        + '<value name="ADD1"><block type="text"><field name="TEXT">two</field></block></value>'
        + '</block></value><statement name="DO"><block type="text_print"><value name="TEXT">'
        + '<block type="variables_get"><field name="VAR" id="w">word</field></block></value>'
        + '</block></statement></block>');
    assert.equal(await page.evaluate(() => Blockly.getMainWorkspace().remainingCapacity()), 3);
    await run(page, ['one', 'two']);
    assertClean(page);
});
