// The published album pages played in headless Chromium as a learner would: names dragged
// under pictures with the mouse, pictures moved with keys alone, names typed, both moved back
// to the author's arrangement, names with quotes and signs in every mode, the time-outs on the
// fake clock, and nothing counted while a message shows. The pages come from
// tests/activities/picture/album/album_pages_test.cpp, whose items are the oracle here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage, assertNoPointerMoved } from '../common.mjs';
import { started, state, layout, drag, keyMove, arrange, pairNames, pairPictures, restoreAuthors,
         recordFailures } from './album_play.mjs';

const pages = path.join(webPagesDir, 'album');
const server = await serveFolder(pages);
const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);
const pressOk = (page) => page.press('#buttonOk', 'Enter');
const names = ["It's red", 'A "green" one', 'Tom & <Jerry>', '¿Yellow?'];

test('no mode deals an album that is already right, in 300 deals of each', async (t) => {
    for (const [name, mode] of [['names', 0], ['ordered', 0], ['pictures', 1], ['both', 3]]) {
        const page = await open(t, name);
        const { cells, owner, home } = await layout(page);
        const deals = await page.evaluate((cells) => Array.from({ length: 300 }, () => {
            randomSort();
            return cells.map((rc) => [$(`#ima${rc}_img img`).attr('src'), $.trim($(`#txt${rc}_txt p`).text())]);
        }), cells);
        const right = (deal) => deal.every(([src, text]) => owner[src].trim() === text)
            && (mode !== 3 || deal.every(([src], k) => home[src] === cells[k]));
        assert.equal(deals.filter(right).length, 0, name);
        assert.ok(new Set(deals.map((d) => JSON.stringify(d))).size > 5, `${name}: varied deals`);
        assertNoPageErrors(page);
    }
});

test('names mode by mouse: a wrong pair is an error, right names lock, the rest wins', async (t) => {
    const page = await open(t, 'names', { clock: true });
    const failed = recordFailures(page);
    let { owner, shown, cells } = await layout(page);
    assert.deepEqual(Object.values(owner).sort(), [...names].sort());
    // Every picture shows with its own description, shrunk into the 120 x 90 cell box.
    const alts = await page.evaluate(() => $('.imaCell_img img').toArray().map((img) =>
        [img.getAttribute('src').split('/').pop(), img.getAttribute('alt'), img.naturalWidth, img.naturalHeight]));
    const described = { '1.png': 'red picture', '2.jpg': 'green picture', '3.png': 'blue picture', '4.png': 'yellow picture' };
    for (const [file, alt, w, h] of alts) {
        assert.equal(alt, described[file], file);
        assert.deepEqual([w, h], [120, 90], file);
    }
    await pairNames(page);
    // Two names change places: two wrong, two right.
    ({ shown } = await layout(page));
    await drag(page, `#txt${cells[0]}_txt`, `#txt${cells[1]}_txt`);
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.successes, s.message], ['Not yet', 1, -1, 2, true]);
    // The right names are bold and stay where they are.
    const locked = await page.evaluate((rcs) => rcs.map((rc) => [$(`#txt${rc}_txt`).css('font-weight'),
        $(`#txt${rc}_txt`).hasClass('albumLocked')]), cells);
    assert.deepEqual(locked.map((l) => l[1]), [false, false, true, true]);
    assert.equal(locked[2][0], '700');
    // Nothing moves or counts while the message shows.
    const before = (await layout(page)).shown;
    await page.evaluate(() => { $('#buttonOk').trigger('mousedown'); });
    await page.press(`#txt${cells[0]}_txt`, 'b');
    assert.deepEqual((await layout(page)).shown, before);
    assert.equal((await state(page)).attempts, 1);
    await page.clock.runFor(3000);
    s = await state(page);
    assert.deepEqual([s.message, s.typeGame], [false, 0]);
    // A locked name cannot be dragged away.
    await drag(page, `#txt${cells[2]}_txt`, `#txt${cells[0]}_txt`);
    assert.deepEqual((await layout(page)).shown, before);
    await pairNames(page);
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score, s.okButton, s.typeGame], ['Well done', 4, 9, 0, 99]);
    assert.deepEqual(failed, []);
    assertNoPageErrors(page);
});

test('order option 1 keeps the pictures in the author\'s order; only names move', async (t) => {
    const page = await open(t, 'ordered');
    const { cells, shown, home } = await layout(page);
    for (const rc of cells) assert.equal(home[shown[rc].src], rc);
    const pictures = await open(t, 'pictures');
    const view = await layout(pictures);
    assert.deepEqual(view.cells.map((rc) => view.shown[rc].name), names);
});

test('pictures mode with keys alone: a key picks a picture, a key drops it; alt texts travel',
     async (t) => {
    const page = await open(t, 'pictures', { clock: true, noPointer: true });
    const { cells } = await layout(page);
    await pairPictures(page, 'keys');
    // Two pictures swapped by keys: their descriptions go with them.
    const before = (await layout(page)).shown;
    await keyMove(page, `#ima${cells[0]}_img`, `#ima${cells[3]}`);
    const after = (await layout(page)).shown;
    assert.deepEqual([after[cells[0]].src, after[cells[0]].alt], [before[cells[3]].src, before[cells[3]].alt]);
    assert.deepEqual([after[cells[3]].src, after[cells[3]].alt], [before[cells[0]].src, before[cells[0]].alt]);
    await pressOk(page);
    let s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts], ['Not yet', 2, 1]);
    // Enter on OK does nothing while the message shows.
    await pressOk(page);
    assert.equal((await state(page)).attempts, 1);
    await page.clock.runFor(3000);
    // A modifier alone picks nothing up.
    await page.press(`#ima${cells[0]}_img`, 'Shift');
    assert.deepEqual((await layout(page)).shown, after);
    await pairPictures(page, 'keys');
    await pressOk(page);
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score], ['Well done', 4, 9]);
    // Nothing moves after the end.
    const won = (await layout(page)).shown;
    await page.press(`#ima${cells[1]}_img`, 'b');
    await page.press(`#ima${cells[2]}`, 'b');
    assert.deepEqual((await layout(page)).shown, won);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

// What each picture's box gets typed: the name, an answer, a case change, nothing.
async function typeAll(page, pick) {
    const { cells, shown, owner, home } = await layout(page);
    for (const rc of cells) {
        const src = shown[rc].src;
        const [i, j] = [Number(home[src][0]) - 1, Number(home[src][1]) - 1];
        const alts = await page.evaluate(([a, b]) => [alt1, alt2, alt3, alt4, alt5].map((x) => x[a][b]), [i, j]);
        await page.fill(`#inputTxt${rc}`, pick(owner[src], alts, rc));
    }
    return cells;
}

test('typing mode: names and further answers count, case only where allowed, empty never',
     async (t) => {
    // Each further answer of the first picture is accepted like its name.
    for (const answer of ['rouge', 'Rot']) {
        const fresh = await open(t, 'typing', { clock: true });
        await typeAll(fresh, (name) => (name === "It's red" ? answer : name));
        await pressOk(fresh);
        assert.equal((await state(fresh)).label, 'Well done', answer);
    }
    const page = await open(t, 'typing', { clock: true });
    // Letter case counts here; an empty box is wrong although an answer is empty.
    await typeAll(page, (name) => (name === 'Tom & <Jerry>' ? 'tom & <jerry>' : name === '¿Yellow?' ? '' : name));
    await pressOk(page);
    let s = await state(page);
    assert.deepEqual([s.label, s.successes], ['Not yet', 2]);
    // The right ones are locked and bold.
    const readOnly = await page.evaluate(() => $('.txtCell_input').toArray().filter((i) => i.readOnly).length);
    assert.equal(readOnly, 2);

    const other = await open(t, 'typing_case');
    await typeAll(other, (name) => name.toUpperCase());
    await pressOk(other);
    s = await state(other);
    assert.deepEqual([s.label, s.successes], ['Well done', 4]);
    assertNoPageErrors(page);
    assertNoPageErrors(other);
});

test('both mode: each name with its picture in the wrong places is wrong; the author\'s arrangement wins',
     async (t) => {
    const page = await open(t, 'both', { clock: true });
    const { cells, home, nameHome } = await layout(page);
    const srcAt = Object.fromEntries(Object.entries(home).map(([src, rc]) => [rc, src]));
    const nameAt = Object.fromEntries(Object.entries(nameHome).map(([name, rc]) => [rc, name]));
    // Every pair kept together, one place further along.
    const next = (rc) => cells[(cells.indexOf(rc) + 1) % cells.length];
    await arrange(page, 'picture', (rc) => srcAt[next(rc)]);
    await arrange(page, 'name', (rc) => nameAt[next(rc)]);
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.label, s.successes], ['Not yet', 0]);
    await page.clock.runFor(3000);
    await restoreAuthors(page);
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score], ['Well done', 4, 9]);
    assertNoPageErrors(page);
});

test('time-out: 0 ends, 1 starts the time again, 2 shows every picture\'s name under it', async (t) => {
    for (const option of [0, 1, 2]) {
        await t.test(`time${option}`, async (t) => {
            const page = await open(t, `time${option}`, { clock: true });
            await page.clock.runFor(11000);
            assert.equal((await state(page)).label, 'Out of time');
            await page.clock.runFor(3000);
            let s = await state(page);
            if (option === 1) {
                assert.deepEqual([s.typeGame, s.message], [0, false]);
                assert.ok(await page.evaluate(() => timeAct > 5));
                return;
            }
            if (option === 2) {
                const { cells, shown, owner } = await layout(page);
                for (const rc of cells) assert.equal(shown[rc].name, owner[shown[rc].src], rc);
            }
            await pressOk(page);
            s = await state(page);
            assert.deepEqual([s.successes, s.typeGame, s.label], [0, 99, 'Out of time']);
            assertNoPageErrors(page);
        });
    }
});
