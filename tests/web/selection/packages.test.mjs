// The SCORM and Moodle packages of correct the words and select words. Both packages of a type
// hold its first page ("words" / "kinds" of the pages tests) with one attempt and the limit on;
// the SCORM one also has a 60 s time limit, a start button and the return visit of a passed
// learner showing the success message.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds, openScormHost,
         runClockUntil } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords } from '../common.mjs';

async function retype(frame, id, text) {
    await frame.click(`#${id}`);
    await frame.press(`#${id}`, 'Control+A');
    await frame.evaluate(([i, t]) => { document.getElementById(i).textContent = t; }, [id, text]);
}
const TYPES = {
    corrpal: {
        started: (frame) => frame.waitForFunction(() => typeof showMessage === 'function'
            && $('.editWord').first().attr('spellcheck') === 'false'),
        win: async (frame) => {
            await retype(frame, 'w0', 'The');
            await retype(frame, 'w4', 'the');
            await frame.dispatchEvent('#buttonOk', 'mousedown');
        },
    },
    selpal: {
        started: (frame) => frame.waitForFunction(() => typeof showMessage === 'function'
            && $('.normalWord').first().attr('tabindex') === '0'),
        win: async (frame) => {
            await frame.click('#c1');
            for (const id of ['w1', 'w3', 'w5', 'w7']) await frame.click(`#${id}`);
            await frame.click('#c2');
            for (const id of ['w2', 'w6']) await frame.click(`#${id}`);
            await frame.dispatchEvent('#buttonOk', 'mousedown');
        },
    },
};

for (const [type, game] of Object.entries(TYPES)) {
    const pages = path.join(webPagesDir, type);
    const server = await serveFolder(pages);

    const scorm = async (t, initial) => {
        const page = await openPage(t);
        await recordSounds(page);
        const host = await openScormHost(page, server, '/scorm/scorm.htm',
                                         { core: { student_name: 'Doe, Jane', ...initial } });
        await game.started(host.frame);
        return { page, host };
    };
    const reported = async (page, host) => {
        await page.waitForFunction(() => window.scormCalls.some((c) => c.fn === 'LMSFinish'));
        const calls = await host.calls();
        assertNoPageErrors(page);
        return { cmi: await host.cmi(), calls };
    };

    test(`${type} SCORM: past the start button a win reports passed once, the frame removed`,
         async (t) => {
        const { page, host } = await scorm(t, {});
        // The start button waits over the game.
        await host.frame.dispatchEvent('#plexonActCanvas', 'mousedown');
        await game.win(host.frame);
        await host.frame.waitForFunction(() => isShowMessage);
        await host.remove();
        const { cmi, calls } = await reported(page, host);
        assert.equal(cmi.core.lesson_status, 'passed');
        const raw = Number(cmi.core.score.raw);
        assert.ok(raw > 0 && raw <= 100, `raw ${raw}`);
        assert.match(cmi.core.lesson_location, /ACERTOS: 1\/1$/);
        assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
    });

    test(`${type} SCORM: a passed learner returning sees the success message, the start button gone`,
         async (t) => {
        const { page, host } = await scorm(t, { lesson_status: 'passed' });
        await host.frame.waitForFunction(() => isShowMessage && typeGame === 99);
        assert.equal(await host.frame.locator('#buttonOk').count(), 0);
        await host.leave();
        // Nothing more is reported: no status, no finish.
        const calls = await host.calls();
        assertNoPageErrors(page);
        assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 0);
        assert.equal(calls.filter((c) => c.fn === 'LMSSetValue'
            && c.args[0] === 'cmi.core.lesson_status').length, 0);
    });

    test(`${type} Moodle: "ini", "erro" for a wrong check, "ok" with the points`, async (t) => {
        const { php, page } = await openMoodleGame(t, pages, game.started, { clock: true });
        const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
        await page.dispatchEvent('#buttonOk', 'mousedown');
        await error;
        await runClockUntil(page, () => !isShowMessage);
        const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
        await game.win(page);
        await ended;
        const posts = php.records().map((r) => r.post);
        assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
        assert.equal(posts[0].hend, 'xx:xx');
        assert.deepEqual([posts[2].attemps, posts[2].points], ['1', '1']);
        assertMoodleRecords(posts);
        assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
    });
}
