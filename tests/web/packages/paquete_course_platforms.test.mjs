// The school's course exported for platforms: for SCORM it reaches "passed" in the stand-in
// platform (scorm-again) once the learner goes past the first activity, and for Moodle it posts
// the runs of its activities to the module.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { openPage, openScormHost, assertNoPageErrors, routeOutsideServices } from '../harness.mjs';
import { server, pagesRoot, routeMedia } from './paquete_common.mjs';

const shows = (frame, name) => frame.waitForFunction((n) => {
    const o = document.querySelector('object.plxobject');
    return o && o.getAttribute('data').startsWith(n + '/') && o.contentDocument &&
        o.contentDocument.readyState === 'complete' && o.contentDocument.location.href.includes('/' + n + '/');
}, name);

test('for SCORM: the verdict is passed once the learner is past the word search, and stays at the end',
     async (t) => {
    const page = await openPage(t);
    await routeOutsideServices(page);
    await routeMedia(page, '**/clip.mp4', path.join(pagesRoot, 'feito_scorm', 'clip.mp4'), 'video/mp4');
    const host = await openScormHost(page, server, '/feito_scorm/feito.htm', { core: { student_name: 'Brea, Ana' } });
    const frame = host.frame;
    await shows(frame, 'sopa');
    assert.equal(await page.evaluate(() => window.API.cmi.core.lesson_status), 'failed');
    await frame.evaluate(() => avanza());
    await shows(frame, 'forca');
    assert.equal(await page.evaluate(() => window.API.cmi.core.lesson_status), 'passed');
    await host.leave();
    await page.waitForFunction(() => window.scormCalls.some((c) => c.fn === 'LMSFinish'));
    const cmi = await host.cmi();
    assert.deepEqual([cmi.core.lesson_status, cmi.core.lesson_location], ['passed', 'A forca']);
    assert.equal((await host.calls()).filter((c) => c.fn === 'LMSFinish').length, 1);
    assertNoPageErrors(page);
});

test('for Moodle: the start asks what is done, and every start and end of a run is posted', async (t) => {
    const page = await openPage(t);
    await routeOutsideServices(page);
    await routeMedia(page, '**/clip.mp4', path.join(pagesRoot, 'feito_lms/course/feito', 'clip.mp4'), 'video/mp4');
    const posts = [];
    await page.route('**/mod/plexon/plexon_lib.php', (route) => {
        const fields = Object.fromEntries(new URLSearchParams(route.request().postData() || ''));
        posts.push({ path: new URL(route.request().url()).pathname, fields });
        return route.fulfill({ contentType: 'application/json', body: fields.action === 'get_job' ? '{}' : '"ok"' });
    });
    await page.goto(server.url('/feito_lms/course/feito/feito.htm'));
    await shows(page.mainFrame(), 'sopa');
    assert.deepEqual(posts[0].fields, { action: 'get_job', type: 'PAQ', father: 'none', paq_name: 'feito',
                                        plexon_id: posts[0].fields.plexon_id });
    assert.equal(posts[0].path, '/feito_lms/mod/plexon/plexon_lib.php');
    // The learner goes on to the hangman; its start is posted by the activity's own call.
    const started = page.waitForRequest((r) => r.url().endsWith('/plexon_lib.php') &&
                                               /action=add_job/.test(r.postData()) && /activity=1&/.test(r.postData()));
    await page.evaluate(() => avanza());
    await shows(page.mainFrame(), 'forca');
    const start = Object.fromEntries(new URLSearchParams((await started).postData()));
    assert.deepEqual([start.type, start.father, start.paq_name, start.plexon_id, start.state, start.hend],
                     ['PAQ', 'none', 'feito', posts[0].fields.plexon_id, 'exec', 'xx:xx']);
    const ended = page.waitForRequest((r) => r.url().endsWith('/plexon_lib.php') && /state=erro/.test(r.postData()));
    await page.evaluate(() => actualizaInfoAct(3, 2, 'erro'));
    const end = Object.fromEntries(new URLSearchParams((await ended).postData()));
    assert.deepEqual([end.activity, end.hstart, end.attemps, end.points], ['1', start.hstart, '2', '3']);
    assertNoPageErrors(page);
});
