// The album's SCORM and Moodle packages reporting to their platforms, and a new user's album of
// nine items, built through the item dialog, played to the end in its four modes (mouse for
// names and for both, keys for pictures, typing for names). The pages come from
// tests/activities/picture/album/album_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage, isMoodleAnswer, openMoodleGame, assertMoodleRecords, scormRun }
    from '../common.mjs';
import { started, state, layout, pairNames, pairPictures, restoreAuthors, recordFailures }
    from './album_play.mjs';

const pages = path.join(webPagesDir, 'album');
const server = await serveFolder(pages);
const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

const scormPlay = (t, play, leave = 'navigate') =>
    scormRun(t, server, started, play && ((page, frame) => play(frame)), { leave });

test('SCORM: a win is passed and reported once, also when the frame is removed; unsolved fails',
     async (t) => {
    const win = async (frame) => {
        await restoreAuthors(frame, 'keys');
        await frame.click('#buttonOk');
        await frame.waitForFunction(() => isShowMessage && typeGame === 99);
    };
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, win, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '10');
            assert.match(won.cmi.core.lesson_location, /ACERTOS: 4\/4/);
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
    const early = await scormPlay(t, null, 'remove');
    assert.equal(early.cmi.core.lesson_status, 'failed');
    assert.equal(early.cmi.core.score.raw, '0');
    assert.match(early.cmi.core.lesson_location, /\(\*\) ACERTOS: 0\/4/);
});

test('Moodle: "ini" at the start, then "ok" with the points', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started);
    const won = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await restoreAuthors(page);
    await page.click('#buttonOk');
    await won;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.attemps, p.points]),
                     [['exec', true, '0', '0'], ['ok', false, '0', '10']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

test("a new user's nine items play to the end in each mode", async (t) => {
    const ways = [
        [0, async (page) => pairNames(page, 'mouse')],
        [1, async (page) => pairPictures(page, 'keys')],
        [2, async (page) => {
            const { cells, shown, owner } = await layout(page);
            for (const rc of cells) {
                // The first further answer, "beast k", for every other item.
                const name = owner[shown[rc].src];
                const k = name.split(' ')[1];
                await page.fill(`#inputTxt${rc}`, Number(k) % 2 ? name : `beast ${k}`);
            }
        }],
        [3, async (page) => restoreAuthors(page, 'mouse')],
    ];
    for (const [mode, solve] of ways) {
        await t.test(`mode ${mode}`, async (t) => {
            const page = await open(t, `newuser${mode}`, { clock: true });
            const failed = recordFailures(page);
            const { cells, shown, owner } = await layout(page);
            assert.deepEqual(cells, ['11', '12', '13', '21', '22', '23', '31', '32', '33']);
            assert.deepEqual(Object.values(owner).sort(),
                             [1, 2, 3, 4, 5, 6, 7, 8, 9].map((k) => `Animal ${k}`));
            for (const rc of cells) assert.match(shown[rc].alt, /^animalnumber \d$/);
            await solve(page);
            await page.press('#buttonOk', 'Enter');
            const s = await state(page);
            assert.deepEqual([s.label, s.successes, s.okButton], ['Well done', 9, 0], `mode ${mode}`);
            assert.deepEqual(failed, []);
            assertNoPageErrors(page);
        });
    }
});
