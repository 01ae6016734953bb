// A group poster as its class meets it, built, saved and reopened in the editor beforehand
// (server_poster_pages_test): Ana fills her group's board with a text, a picture, a drawing and
// a sound; berto, in her group, moves her text once her lock has lapsed; carla, in the other
// group, cannot open their board; a visitor without a login sees both boards and plays the sound.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { freezeClock, harnessDir } from '../harness.mjs';
import { backgroundPicture, clickAtItsPlace, openSitePage, submitLogin } from './common.mjs';
import { answered, boardObjects, boardPage, dialogGone, dialogShown, dragBy, earlier, folderEntries, picture, plays,
         pressOk, serveSites, skipWithout, work, dataName } from './poster_site.mjs';

const site = 'paseo';
const skip = skipWithout(site);
const fixture = (name) => fs.readFileSync(path.join(harnessDir, 'fixtures', name));
const stored = (css, name) => (css.match(new RegExp(`(?:^|\\|)${name}:([^|]*)\\|`)) || [])[1];

test('Ana fills her group\'s board, berto moves her text after her lock, carla is kept out, a visitor plays the sound', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const entries = folderEntries(root, site);
    const entry = (user) => entries.find((e) => e.user === user);
    assert.equal(entry('Ana').board, entry('berto').board, 'Ana and berto share a board');
    assert.notEqual(entry('carla').board, entry('Ana').board);
    const board = entry('Ana').board;
    const objects = () => boardObjects(root, site, board);

    const ana = await boardPage(t, php, site, entry('Ana').id, 'Ana', 'an4pass');
    assert.deepEqual((await backgroundPicture(ana, '#pizarra')).size, [400, 230], 'the reduced work-area picture');
    for (const button of ['#bNewSound', '#bNewMovie', '#bNewEmbed'])
        assert.equal(await ana.isVisible(button), true, button);

    // A text, moved aside and saved.
    await clickAtItsPlace(ana, '#bNewText');
    await ana.waitForSelector('#texto');
    await ana.fill('#texto', 'Ola, grupo');
    await pressOk(ana, 'saveXMLBack.php');
    await dialogGone(ana);
    await ana.waitForSelector('[id="001_Text"]');
    await dragBy(ana, '[id="001_Text"]', 300, 150);
    await answered(ana, 'saveXMLBack.php', () => clickAtItsPlace(ana, '#grava'));
    // A picture.
    await clickAtItsPlace(ana, '#bNewImage');
    await dialogShown(ana);
    await ana.setInputFiles('#imaxen', { name: 'foto.png', mimeType: 'image/png', buffer: await picture(300, 200) });
    await ana.fill('#anchoThumb', '120');
    await pressOk(ana, 'plexonPosterBack.php');
    await dialogGone(ana);
    await ana.waitForFunction(() => { const i = document.querySelector('[id="002_Image"] img'); return i && i.complete && i.naturalWidth === 120; });
    // A drawing: a rectangle on the canvas.
    await clickAtItsPlace(ana, '#bNewCanvas');
    await clickAtItsPlace(ana, '#drawRectangle');
    const canvas = await ana.$eval('#canvas01', (e) => { const r = e.getBoundingClientRect(); return { x: r.left, y: r.top }; });
    await ana.mouse.move(canvas.x + 500, canvas.y + 50);
    await ana.mouse.down();
    for (let step = 1; step <= 4; step++) await ana.mouse.move(canvas.x + 500 + 20 * step, canvas.y + 50 + 10 * step);
    await ana.mouse.up();
    await answered(ana, 'saveXMLBack.php', () => clickAtItsPlace(ana, '#bDrawSave'));
    await ana.waitForSelector('[id="003_Image"] img');
    await clickAtItsPlace(ana, '#bDrawSave');
    // A sound.
    await clickAtItsPlace(ana, '#bNewSound');
    await dialogShown(ana);
    await ana.setInputFiles('#media', { name: 'tone.mp3', mimeType: 'audio/mpeg', buffer: fixture('tone.mp3') });
    await pressOk(ana, 'plexonPosterBack.php');
    await dialogGone(ana);
    await ana.waitForSelector('[id="004_Audio"]');
    assert.deepEqual(objects().slice(1).map((o) => [o.id, o.type, o.usr]),
                     [['1', 'Text', 'Ana'], ['2', 'Image', 'Ana'], ['3', 'Image', 'Ana'], ['4', 'Audio', 'Ana']]);
    assert.match(objects()[3].innerHtml, /^data:image\/png;base64,/);

    // Ana takes her text again; berto's press names her, and he takes it once her lock lapsed.
    const berto = await boardPage(t, php, site, entry('berto').id, 'berto', 'b3rto', { clock: true });
    await freezeClock(berto);
    await berto.waitForSelector('[id="004_Audio"]');
    await answered(ana, 'openEditXML.php', () => clickAtItsPlace(ana, '[id="001_Text"]'));
    assert.equal(objects()[1].usrOpen, 'Ana');
    await clickAtItsPlace(berto, '[id="001_Text"]');
    assert.match(await berto.textContent('#errorOpen'), /^\u26A0 Ana Díaz /);
    assert.equal(await berto.evaluate(() => selected), null);
    await berto.clock.runFor(10100);
    const now = await berto.evaluate(async () => (await (await fetch('plexonPosterXML.php?typeFunc=giveMeDate')).json()).servDate);
    const file = path.join(work(root, site), board, 'objects.xml');
    fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replace(/(<id>1<\/id>[\s\S]*?<dtOpen>)[^<]*(<\/dtOpen>)/, `$1${earlier(now, 301)}$2`));
    const before = parseFloat(stored(objects()[1].css, 'left'));
    await answered(berto, 'openEditXML.php', () => clickAtItsPlace(berto, '[id="001_Text"]'));
    assert.equal(objects()[1].usrOpen, 'berto');
    await dragBy(berto, '[id="001_Text"]', -120, 60);
    await answered(berto, 'saveXMLBack.php', () => clickAtItsPlace(berto, '#grava'));
    const moved = objects()[1];
    assert.deepEqual([parseFloat(stored(moved.css, 'left')) - before, moved.isOpen, moved.usr], [-120, 'N', 'berto'], 'the text keeps its last editor');

    // carla, of the other group, is sent to the refusal page, and the board's reads answer her nothing.
    const carla = await openSitePage(t, php.url(`poster/${site}/php/openPoster.php?num=${entry('Ana').id}`));
    await submitLogin(carla, 'carla', 'c4rla');
    await carla.waitForURL(/errorFolder\.php/);
    const read = await carla.request.get(php.url(`poster/${site}/php/giveXMLBack.php?typeObj=objects&folderG=${board}`));
    assert.equal(await read.text(), '');

    // A visitor: both boards in the menu, Ana's shown first with her four objects; the sound plays.
    const visitor = await openSitePage(t, php.url(`/poster/${site}/index.php`));
    await visitor.waitForSelector('#pizarraShow [id="004_Audio"]');
    assert.deepEqual(await visitor.$$eval('#scMenu a', (links) => links.map((a) => a.id)),
                     [`openJ${entry('berto').id}`, `openJ${entry('carla').id}`]);
    assert.deepEqual(await visitor.$$eval('#pizarraShow > div', (all) => all.map((e) => e.id).filter((id) => id.charAt(3) === '_').sort()),
                     ['001_Text', '002_Image', '003_Image', '004_Audio']);
    assert.equal(await visitor.textContent('[id="001_Text"]'), 'Ola, grupo');
    await clickAtItsPlace(visitor, '[id="004_Audio"]', { scroll: true });
    assert.match(await plays(visitor, '#player audio'), new RegExp(`/plexonWorkFiles/${dataName(root, site)}/${board}/media/[0-9a-f]{32}\\.mp3$`));
    await clickAtItsPlace(visitor, `#openJ${entry('carla').id}`, { scroll: true });
    await visitor.waitForFunction(() => !document.querySelector('#pizarraShow [id="001_Text"]'));
    assert.deepEqual((await backgroundPicture(visitor, '#pizarraShow')).size, [400, 230]);
    assert.deepEqual([...ana.errors, ...berto.errors, ...carla.errors, ...visitor.errors], []);
    assert.deepEqual(php.problems(), []);
});
