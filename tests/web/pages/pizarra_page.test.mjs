// The published whiteboards as pages: which elements each option writes, the lines other
// programs rely on, every <source> playable, the escaped tooltips and texts, the side bar's
// picture panel widening until the thumbnails fit, and no page errors.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { assertNoPageErrors } from '../harness.mjs';
import { pizarraServer, openBoard, openPanel, settle, pagesRoot } from './pizarra_common.mjs';

const server = await pizarraServer();

const everyTool = ['pizarra', 'lefttop', 'righttop', 'leftbottom', 'rightbottom', 'borrar', 'restaura', 'xira',
    'opaMenos', 'opaMais', 'fixa', 'Agrande', 'Apeque', 'bold', 'italic', 'fontColor', 'border0', 'border1',
    'backColor', 'backTrans', 'vidBar', 'imaBar', 'imaRec', 'imaBack', 'txtBar', 'pluBar', 'textNew', 'draBar',
    'draFlow', 'bottomBar', 'ButIma', 'ButVid', 'ButTxt', 'ButPlu', 'ButFot', 'ButRec', 'ButDraw', 'ButFlow',
    'ButFul', 'ButBack', 'ButSave', 'ButOpen', 'editFlow', 'openPiz', 'backeditFlow', 'plexonEnu', 'audioEnu',
    'ima1', 'ima2', 'ima3', 'drag1', 'drag3', 'vid1', 'vid2', 'son2', 'son4', 'viddr2', 'auddr4', 'textA0', 'textA1'];

test('the option table: every tool on at each side, every tool off', async (t) => {
    for (const name of ['board', 'left', 'right', 'top']) {
        await t.test(name, async (t) => {
            const page = await openBoard(t, server, name);
            const present = await page.evaluate((ids) => ids.filter((id) => document.getElementById(id)), everyTool);
            assert.deepEqual(present, everyTool, name);
            assert.equal(await page.evaluate(() => $('.keyboardInputInitiator').length), 1, 'the keyboard opener');
            assertNoPageErrors(page);
        });
    }
    const bare = await openBoard(t, server, 'bare');
    const ids = await bare.evaluate(() => [...document.querySelectorAll('[id]')].map((e) => e.id));
    assert.deepEqual(ids, ['pizarra', 'bottomBar']);
    assertNoPageErrors(bare);
    const html = fs.readFileSync(path.join(pagesRoot, 'bare/bare.htm'), 'utf8');
    for (const absent of ['keyboard', 'leader-line', 'html2canvas'])
        assert.ok(!html.includes(absent), absent);
});

test('the marker and the four lines the class desktop rewrites stand once each', () => {
    for (const name of ['board', 'bare']) {
        const lines = fs.readFileSync(path.join(pagesRoot, `${name}/${name}.htm`), 'utf8').split('\n');
        assert.equal(lines[2], '<!--PlexonMPizarra-->');
        assert.equal(lines.filter((l) => l.includes('plexonFiles/js/jquery.js')).length, 1);
        assert.equal(lines.filter((l) => l.includes('js/plexonPizarra.js')).length, 1);
        assert.equal(lines.filter((l) => l === '<!--END BOTTOMBAR-->').length, 1);
        assert.equal(lines[lines.indexOf('<!--END BOTTOMBAR-->') + 1], '</div>');
        assert.equal(lines.filter((l) => l === '</body>').length, 1);
        const script = fs.readFileSync(path.join(pagesRoot, `${name}/${name}_resources/js/plexonPizarra.js`), 'utf8');
        assert.equal(script.split('\n').filter((l) => l.includes('$(".drag").draggable(')).length, 1);
        if (name === 'board') {
            const lastPart = script.slice(script.indexOf('function savepiz(filename, text)'));
            assert.match(lastPart, /^function savepiz\(filename, text\) \{[^]*\}\n$/);
            assert.ok(!/function (?!savepiz)/.test(lastPart), 'savepiz is the last function');
            const region = script.slice(script.indexOf('//INI BUTOPEN'), script.indexOf('//END BUTOPEN'));
            assert.match(region, /#ButOpen/);
            assert.ok(!region.includes('function cleanBoardMarkup'), 'the sanitiser survives the rewrite');
        }
    }
});

test('every video and sound source is one the browser plays', async (t) => {
    const page = await openBoard(t, server, 'board');
    const sources = await page.evaluate(() => [...document.querySelectorAll('#pizarra source, #audioEnu source')]
        .map((s) => ({ type: s.type, can: s.parentElement.canPlayType(s.type), id: s.parentElement.id })));
    assert.deepEqual(sources.map((s) => s.type).sort(),
                     ['audio/mpeg', 'audio/mpeg', 'audio/ogg', 'video/mp4', 'video/ogg', 'video/webm']);
    for (const s of sources) assert.notEqual(s.can, '', `${s.id} ${s.type}`);
    await page.evaluate(() => document.querySelectorAll('#pizarra video, #pizarra audio').forEach((m) => m.load()));
    await page.clock.resume();
    await page.waitForFunction(() => [...document.querySelectorAll('#pizarra video, #pizarra audio')]
        .every((m) => m.readyState >= 1), null, { timeout: 20000 });
    assertNoPageErrors(page);
});

test('tooltips and texts read as the author typed them', async (t) => {
    const page = await openBoard(t, server, 'board');
    const seen = await page.evaluate(() => ({
        corner: $('#lefttop').attr('title'), remove: $('#borrar').attr('title'),
        video: $('#viddr2').attr('title'), text: $('#textA0').text(), bold: $('#textA0 b').length,
    }));
    assert.deepEqual(seen, { corner: 'Resize "here" <&>', remove: 'Delete l\'été', video: 'Clip "webm"',
                             text: 'First <b>x</b> & "quoted"', bold: 0 });
});

test('a tool the author left untitled is announced by what it does, a titled one by its tooltip', async (t) => {
    const page = await openBoard(t, server, 'board');
    // Most of them show only with their panel or a chosen object: the name is read from the markup.
    const names = await page.evaluate((ids) => Object.fromEntries(ids.map((id) => {
        const tool = document.getElementById(id);
        return [id, tool.getAttribute('aria-label') || tool.getAttribute('title')];
    })), ['lefttop', 'righttop', 'borrar', 'xira', 'ButAdd', 'ButVid', 'ButFot', 'ButDraw', 'ButBack',
          'b_drawFill', 'b_drawRectangle', 'b_drawLine', 'b_drawCircle', 'b_drawPoly', 'b_drawPoint']);
    assert.deepEqual(names, {
        lefttop: 'Resize "here" <&>', righttop: 'Resize', borrar: 'Delete l\'été', xira: 'Rotate',
        ButAdd: 'Put the text on the board', ButVid: 'Videos and sounds', ButFot: 'Photo of the board',
        ButDraw: 'Drawing', ButBack: 'Background', b_drawFill: 'Fill', b_drawRectangle: 'Rectangle',
        b_drawLine: 'Line', b_drawCircle: 'Circle', b_drawPoly: 'Polygon', b_drawPoint: 'Arrow',
    });
});

test('a side bar widens its picture panel until the thumbnails fit', async (t) => {
    for (const name of ['left', 'right']) {
        await t.test(name, async (t) => {
            const page = await openBoard(t, server, name);
            // The panel is measured again once the thumbnails have loaded.
            await page.waitForFunction(() => document.readyState === 'complete');
            await page.setViewportSize({ width: 1200, height: 300 });
            await settle(page, 100);
            // The browser delivers the resize event on its next frame.
            await page.waitForFunction(() => $('#imaBar')[0].scrollHeight <= $('#imaBar')[0].clientHeight,
                                       null, { timeout: 5000 }).catch(() => {});
            const narrow = await page.evaluate(() => ({ width: $('#imaBar').width(), fits: $('#imaBar')[0].scrollHeight <= $('#imaBar')[0].clientHeight }));
            assert.ok(narrow.fits, `${name}: the thumbnails fit`);
            assert.ok(narrow.width > 50, `${name}: wider than one column (${narrow.width})`);
            await openPanel(page, '#ButIma');
            const margin = await page.evaluate((side) => parseInt($('#imaBar').css('margin-' + side), 10), name);
            assert.ok(margin >= 0, `${name}: the panel opens`);
            assertNoPageErrors(page);
        });
    }
});

test('the new-text panel shows its add button and field whole at each side, and hides whole', async (t) => {
    for (const name of ['board', 'top', 'left', 'right']) {
        await t.test(name, async (t) => {
            const page = await openBoard(t, server, name);
            await openPanel(page, '#ButPlu');
            const reach = await page.evaluate(() => ['ButAdd', 'textNew'].map((id) => {
                const e = document.getElementById(id), r = e.getBoundingClientRect();
                const panel = document.getElementById('pluBar').getBoundingClientRect();
                const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
                return `${id} ${hit === e ? 'hit' : 'missed'} ${r.top >= panel.top && r.bottom <= panel.bottom ? 'inside' : 'cut'}`;
            }));
            assert.deepEqual(reach, ['ButAdd hit inside', 'textNew hit inside'], name);
            await page.click('#textNew');
            await page.keyboard.type('Nova');
            await page.click('#ButAdd');
            assert.equal(await page.textContent('#cloneNewText1'), 'Nova', name);
            await openPanel(page, '#ButPlu');
            const hidden = await page.evaluate(() => {
                const r = document.getElementById('pluBar').getBoundingClientRect();
                return r.bottom <= 0 || r.top >= innerHeight || r.right <= 0 || r.left >= innerWidth;
            });
            assert.ok(hidden, `${name}: closed, the panel is out of the window`);
            assertNoPageErrors(page);
        });
    }
});
