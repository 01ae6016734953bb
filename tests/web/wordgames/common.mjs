// What the word game browser tests share: opening a published game with its sounds recorded, a
// run of the SCORM package and the tests of its report, the Moodle package's records, and the
// test that media named with characters special to addresses are found.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { openPage, recordSounds, installFakeClock, freezeClock, openScormHost, assertNoPageErrors }
    from '../harness.mjs';
import { startRecordingPhpServer } from '../php.mjs';

// Opens the game at `url` and waits for ready(page). With clock, the fake clock is installed
// before the load and stopped once the game has started.
export async function openGamePage(t, url, ready, { clock = false } = {}) {
    const page = await openPage(t);
    await recordSounds(page);
    const fake = clock ? await installFakeClock(page) : null;
    await page.goto(url);
    await ready(page);
    if (fake) await freezeClock(page);
    return page;
}

// Plays the SCORM package served by `server` in the host for a returning learner: once
// ready(frame) holds, play(page, frame) is awaited (none: the learner leaves at once), then the
// activity is left. Returns the cmi data, every call, and the values set as
// { element: [value, result] }.
export async function scormRun(t, server, ready, play = null) {
    const page = await openPage(t);
    await recordSounds(page);
    const host = await openScormHost(page, server, '/scorm/scorm.htm',
                                     { core: { student_name: 'Doe, Jane' } });
    await ready(host.frame);
    if (play) await play(page, host.frame);
    await host.leave();
    const calls = await host.calls();
    const set = Object.fromEntries(calls.filter((c) => c.fn === 'LMSSetValue')
        .map((c) => [c.args[0], [c.args[1], c.result]]));
    assertNoPageErrors(page);
    return { cmi: await host.cmi(), set, calls };
}

// The SCORM report of a win and of leaving early. run(t, finish) is the game's scormRun, the
// game played to its end when finish; points and the two lesson locations are the package's.
export function testScormReports(run, { points, wonAt, leftAt }) {
    test('the SCORM package reports a win: passed, the points, the location and the time',
         async (t) => {
        const { cmi, set, calls } = await run(t, true);
        assert.equal(cmi.core.lesson_status, 'passed');
        assert.equal(cmi.core.score.raw, points);
        assert.deepEqual(set['cmi.core.lesson_location'], [wonAt, 'true']);
        assert.match(set['cmi.core.session_time'][0], /^\d{4}:\d{2}:\d{2}$/);
        assert.equal(set['cmi.core.session_time'][1], 'true');
        assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
    });

    test('the SCORM package reports leaving early as failed with no points', async (t) => {
        const { cmi, set } = await run(t, false);
        assert.equal(cmi.core.lesson_status, 'failed');
        assert.equal(cmi.core.score.raw, '0');
        assert.deepEqual(set['cmi.core.lesson_location'], [leftAt, 'true']);
        assert.match(set['cmi.core.session_time'][0], /^\d{4}:\d{2}:\d{2}$/);
    });
}

// An answer of the Moodle module's script.
export const isMoodleAnswer = (r) => r.url().endsWith('/moodle/mod/plexon/plexon_lib.php');

// Serves the Moodle package of `pages` with PHP, recording what reaches the module, and opens
// it; returns { php, page } once ready(page) holds and the start has been answered.
export async function openMoodleGame(t, pages, ready) {
    const php = await startRecordingPhpServer(path.join(pages, 'lms'), ['/moodle/mod/plexon/']);
    const page = await openPage(t);
    await recordSounds(page);
    const started = page.waitForResponse(isMoodleAnswer);
    await page.goto(php.url('/moodle/pluginfile/7/mod_plexon/content/moodle.htm'));
    await ready(page);
    await started;
    return { php, page };
}

// What every record of the published Moodle package carries alike.
export function assertMoodleRecords(posts) {
    const common = { action: 'add_job', type: 'ACT', father: 'none', paq_name: 'moodle',
                     plexon_id: 'moodle15052024103015', activity: '0', typegrade: 'points' };
    for (const post of posts) {
        for (const [key, value] of Object.entries(common)) assert.equal(post[key], value, key);
        assert.match(post.hstart, /^\d{2}:\d{2}:\d{2} h$/);
        assert.match(post.datajob, /^\d{1,2}\/\d{2}\/\d{4} \d{1,2}:\d{2}$/);
    }
}

// What each audio element of the page reaches: { id: [the text of the file each source's
// address brings, or "HTTP <status>"] }. The media pages' files hold their own names.
export function fetchSounds(page) {
    return page.evaluate(async () => {
        const found = {};
        for (const audio of document.querySelectorAll('audio')) {
            found[audio.id] = [];
            for (const source of audio.querySelectorAll('source')) {
                const response = await fetch(source.src);
                found[audio.id].push(response.ok ? await response.text()
                                                 : `HTTP ${response.status}`);
            }
        }
        return found;
    });
}

// The natural width of each picture at the addresses that addresses() gives in the page (0 for a
// picture that does not load).
export async function pictureWidths(page, addresses) {
    return page.evaluate((list) => Promise.all(list.map((src) => new Promise((resolve) => {
        const img = new Image();
        img.onload = () => resolve(img.naturalWidth);
        img.onerror = () => resolve(0);
        img.src = src;
    }))), await page.evaluate(addresses));
}

// The page published with sounds and a picture named "a#1.mp3", "b?.ogg", "50% x.mp3",
// "my song.ogg" and "p #1?%.png" finds every one of them: wordSound is the id of the word's
// audio element, pictures() gives the picture addresses the page uses.
export function testMediaNames(open, { wordSound, pictures }) {
    test('media named with "#", "?", "%" and blanks are found at the addresses the page gives',
         async (t) => {
        const page = await open(t);
        assert.deepEqual(await fetchSounds(page), {
            audioEnu: ['50% x.mp3'],
            audioFelicitacion: ['my song.ogg'],
            [wordSound]: ['a#1.mp3', 'b?.ogg'],
        });
        const widths = await pictureWidths(page, pictures);
        assert.ok(widths.length > 0 && widths.every((w) => w > 0), `picture widths ${widths}`);
        assertNoPageErrors(page);
    });
}
