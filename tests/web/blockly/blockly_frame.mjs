// Building a learner's program in the Blockly workspace of a published page, as a learner does:
// a category of the toolbox opened by a click, a block of its flyout dragged onto the workspace
// with the mouse in steps, and the rest of a program added through Blockly's own XML reader. Also
// a route that fails every request off 127.0.0.1, so a page that reaches outside is caught.
import assert from 'node:assert/strict';

// The workspace frame of a page (or of a frame holding the page).
export function workspaceFrame(frame) {
    const frames = typeof frame.frames === 'function' ? frame.frames() : frame.childFrames();
    const found = frames.find((f) => /\/blocks\/blockly\.html$/.test(f.url()));
    assert.ok(found, 'the page has its workspace frame');
    return found;
}

// The page has started and its workspace has told it that it is ready.
export const started = (frame) => frame.waitForFunction(
    () => typeof plexonReady !== 'undefined' && plexonReady && typeof datamove !== 'undefined');

// Fails, and records, every request that does not go to 127.0.0.1 or a file; check page.offsite.
export async function keepOnSite(page) {
    page.offsite = [];
    await page.route('**/*', (route) => {
        const url = new URL(route.request().url());
        if (url.protocol === 'file:' || url.protocol === 'data:' || url.hostname === '127.0.0.1')
            return route.continue();
        page.offsite.push(url.href);
        return route.abort();
    });
}

// Opens the toolbox's category k (from 0) with a click on its row.
export async function openCategory(frame, k) {
    await frame.locator('.blocklyTreeRow').nth(k).click();
    await frame.locator('.blocklyFlyout .blocklyDraggable').first().waitFor();
}

// Drags the flyout's block of type onto the workspace at (dx, dy) from the frame's top left (the
// page's, for a workspace in the page itself), with the mouse, in steps. Returns the new block's id.
export async function dragFromFlyout(page, frame, type, [dx, dy] = [260, 60]) {
    const index = await frame.evaluate((type) => {
        const flyout = Blockly.getMainWorkspace().getFlyout().getWorkspace();
        return flyout.getTopBlocks(true).findIndex((b) => b.type === type);
    }, type);
    assert.ok(index >= 0, `the flyout offers ${type}`);
    const block = frame.locator('.blocklyFlyout .blocklyDraggable').nth(index);
    const from = await block.boundingBox();
    const inFrame = typeof frame.parentFrame === 'function' && frame.parentFrame();
    const box = inFrame ? await (await frame.frameElement()).boundingBox() : { x: 0, y: 0 };
    await page.mouse.move(from.x + 8, from.y + 8);
    await page.mouse.down();
    await page.mouse.move(from.x + 40, from.y + 20, { steps: 4 });
    await page.mouse.move(box.x + dx, box.y + dy, { steps: 10 });
    await page.mouse.up();
    const ids = await frame.evaluate((type) => Blockly.getMainWorkspace().getTopBlocks(true)
        .filter((b) => b.type === type).map((b) => b.id), type);
    assert.equal(ids.length, 1, `one ${type} on the workspace`);
    return ids[0];
}

// Adds a program given as Blockly XML (the <xml> element's inside) to the workspace.
export function addBlocks(frame, xml) {
    return frame.evaluate((xml) => {
        const dom = Blockly.Xml.textToDom('<xml xmlns="https://developers.google.com/blockly/xml">'
                                          + xml + '</xml>');
        return Blockly.Xml.domToWorkspace(dom, Blockly.getMainWorkspace());
    }, xml);
}

// Puts a new block of type (with its fields) into the statement input of the block parent.
export function nestBlock(frame, parentId, input, type, fields = {}) {
    return frame.evaluate(({ parentId, input, type, fields }) => {
        const workspace = Blockly.getMainWorkspace();
        const block = workspace.newBlock(type);
        for (const [name, value] of Object.entries(fields)) block.setFieldValue(value, name);
        block.initSvg();
        block.render();
        workspace.getBlockById(parentId).getInput(input).connection.connect(block.previousConnection);
        return block.id;
    }, { parentId, input, type, fields });
}

// The code Blockly's generator makes of the workspace.
export const codeOf = (frame) => frame.evaluate(() => Blockly.JavaScript.workspaceToCode(
    Blockly.getMainWorkspace()));

// Puts the blocks of xml (one block and what it holds) into the statement input of the block parent.
export function nestBlocks(frame, parentId, input, xml) {
    return frame.evaluate(({ parentId, input, xml }) => {
        const workspace = Blockly.getMainWorkspace();
        const block = Blockly.Xml.domToBlock(Blockly.Xml.textToDom(xml), workspace);
        workspace.getBlockById(parentId).getInput(input).connection.connect(block.previousConnection);
        return block.id;
    }, { parentId, input, xml });
}

// The figure moves every half second, so a fake clock run in steps of half a second (runClockUntil)
// looks at the page after each of its moves, with one round trip to the page a move, not five.
export const halfSeconds = { step: 500 };
