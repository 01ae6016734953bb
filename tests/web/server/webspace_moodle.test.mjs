// A package tracked inside a web space published for Moodle, where a platform serves it (below
// /x/course/ and /x/pluginfile/), its module's script routed: the package asks for its jobs and
// posts every record as the site's ("EW", the package named by folder and menu row), its report
// and the site's summary ask for the site's records, and a teacher's delete names the run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clickAtItsPlace, openSitePage, serveSites, skipUnless } from './common.mjs';

const skip = skipUnless('webspace', 'lms/x/course/espazo/resources/informe/informe.htm',
                        'the web space has not been published (webspace_webspace_tracking_pages_test)');

async function routeModule(page, reply) {
    const posts = [];
    await page.route('**/mod/plexon/plexon_lib.php', (route) => {
        const request = route.request();
        const fields = Object.fromEntries(new URLSearchParams(request.postData() || ''));
        posts.push({ path: new URL(request.url()).pathname, fields });
        return route.fulfill({ status: 200, contentType: 'application/json', body: reply(fields) });
    });
    return posts;
}

const identity = { type: 'EW', father: 'none', paq_name: 'repaso_1', plexon_id: 'espazo20261220' };
const users = { a: { id: '7', firstname: 'Jo', lastname: 'Neil', groups: 'G1' } };

test('the package asks for its jobs and posts each record as the site\'s, from either platform path', { skip }, async (t) => {
    const { php } = await serveSites('webspace');
    for (const place of ['/lms/x/course/espazo', '/lms/x/pluginfile/7/espazo']) {
        const page = await openSitePage(t, 'about:blank');
        const posts = await routeModule(page, (f) => (f.action === 'get_job'
            ? JSON.stringify({ j: { activity: '0', state: 'ok' } }) : '"ok"'));
        const added = page.waitForRequest((r) => r.url().endsWith('/plexon_lib.php') && /action=add_job/.test(r.postData() || ''));
        await page.goto(php.url(`${place}/resources/repaso/repaso.htm`));
        // The first activity is done: the package starts at the second, which posts its start.
        await added;
        assert.equal(await page.evaluate(() => indice), 1);
        assert.deepEqual(posts[0], { path: '/lms/x/mod/plexon/plexon_lib.php', fields: { action: 'get_job', ...identity } });
        const start = posts.find((p) => p.fields.action === 'add_job').fields;
        assert.deepEqual({ ...start, datajob: '', hstart: '' }, {
            action: 'add_job', ...identity, datajob: '', activity: '1', hstart: '', hend: 'xx:xx', attemps: '0',
            points: '0', state: 'exec', typegrade: 'points' });
        assert.match(start.datajob, /^\d{1,2}\/\d\d\/\d{4} \d{1,2}:\d\d$/);
        assert.deepEqual(page.errors, []);
    }
});

test('the package report and the site summary read the site\'s records; a teacher deletes a run', { skip }, async (t) => {
    const { php } = await serveSites('webspace');
    const jobs = {
        x: { userid: '7', datajob: '5/03/2024 10:20', activity: '0', hstart: '10:20:00 h', hend: '10:21:00 h',
             attemps: '1', points: '8', state: 'ok', paq_name: 'repaso_1' },
        y: { userid: '7', datajob: '6/03/2024 9:05', activity: '1', hstart: '09:05:00 h', hend: '09:06:00 h',
             attemps: '2', points: '3', state: 'erro', paq_name: 'repaso_1' },
        z: { userid: '7', datajob: '6/03/2024 9:05', activity: '0', points: '50', state: 'ok', paq_name: 'other_2' },
    };
    const report = await openSitePage(t, 'about:blank');
    const posts = await routeModule(report, (f) => (f.action === 'get_eval'
        ? JSON.stringify({ coursename: 'Curso', name: 'Repaso', usertype: 'teacher', users, plexon_jobs: jobs }) : '"ok"'));
    await report.goto(php.url('/lms/x/course/espazo/resources/repaso/avalia/avalia.htm'));
    await report.waitForSelector('#infoTable tr.tr_user');
    assert.deepEqual(posts[0].fields, { action: 'get_eval', ...identity });
    await clickAtItsPlace(report, '.cancelBut');
    await report.waitForFunction(() => document.querySelectorAll('.cancelBut').length === 1);
    assert.deepEqual(posts.find((p) => p.fields.action === 'del_job').fields,
                     { action: 'del_job', user_id: '7', datajob: '5/03/2024 10:20', plexon_id: 'espazo20261220' });
    assert.deepEqual(report.errors, []);

    const summary = await openSitePage(t, 'about:blank');
    const asked = await routeModule(summary, () => JSON.stringify({ users, plexon_jobs: jobs }));
    await summary.goto(php.url('/lms/x/course/espazo/resources/informe/informe.htm'));
    await summary.waitForSelector('#infoTable tr.tr_user');
    assert.deepEqual(asked[0].fields, { action: 'get_info', type: 'EW', plexon_id: 'espazo20261220' });
    await clickAtItsPlace(summary, 'tr.tr_user');
    const row = await summary.$eval('tr.info_user', (r) => [...r.cells].map((c) => c.textContent));
    // Two runs, the best points of each activity, one done of two; the newest run's stamp.
    assert.deepEqual(row, ['1.- Temas - Repaso', '2', '11', '1 / 2 ', '6/03/2024 9:05 \u279a']);
    assert.equal(await summary.$eval('tr.info_user a', (a) => a.getAttribute('href')), '../repaso/avalia/avalia.htm');
    assert.deepEqual(summary.errors, []);
});
