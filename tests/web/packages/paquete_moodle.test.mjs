// The Moodle package where a platform serves it, its module's script routed: the start asks
// which activities are done and shows the first that is not, every start and end of a run posts
// a record (the self-evaluation report is off), and the platform report shows the learners'
// runs of every activity and deletes a visit only once the module confirms.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage, assertNoPageErrors } from '../harness.mjs';
import { server, activities } from './paquete_common.mjs';

// Routes the module's script: reply(fields) gives { status, body } for each POST, which is kept.
async function routeModule(page, reply) {
    const posts = [];
    await page.route('**/mod/plexon/plexon_lib.php', (route) => {
        const request = route.request();
        const fields = Object.fromEntries(new URLSearchParams(request.postData() || ''));
        posts.push({ path: new URL(request.url()).pathname, fields });
        const { status = 200, body = 'ok' } = reply(fields);
        return route.fulfill({ status, contentType: 'application/json', body });
    });
    return posts;
}

const done = (...indexes) => JSON.stringify(Object.fromEntries(
    indexes.map((n, k) => [`j${k}`, { activity: String(n), state: 'ok' }])));

async function openPackage(t, place, jobs) {
    const page = await openPage(t);
    const posts = await routeModule(page, (f) => ({ body: f.action === 'get_job' ? jobs : '"ok"' }));
    await page.goto(server.url(place));
    await page.waitForFunction(() => typeof taboaContidos !== 'undefined' && document.querySelector('object.plxobject'));
    return { page, posts };
}

test('the start shows the first activity the platform does not list as done', async (t) => {
    for (const [place, jobs, index] of [
        ['/lms/x/course/moodle/moodle.htm', done(0, 1), 2],
        ['/lms/x/pluginfile/7/moodle/moodle.htm', done(1, 0, 3, 2), 0],
        ['/lms/x/course/moodle/moodle.htm', '{}', 0],
    ]) {
        const { page, posts } = await openPackage(t, place, jobs);
        assert.equal(await page.evaluate(() => indice), index, `${place} ${jobs}`);
        assert.equal(await page.evaluate(() => document.querySelector('object.plxobject').getAttribute('data')
            .split('/')[0]), activities[index]);
        assert.deepEqual(posts[0], { path: '/lms/x/mod/plexon/plexon_lib.php', fields: {
            action: 'get_job', type: 'PAQ', father: 'none', paq_name: 'moodle', plexon_id: posts[0].fields.plexon_id } });
        assert.match(posts[0].fields.plexon_id, /^moodle\d{14}$/);
        assertNoPageErrors(page);
    }
});

test('a start the module does not answer is told, and no activity is shown', async (t) => {
    const page = await openPage(t);
    await routeModule(page, () => ({ status: 500, body: 'down' }));
    const alerted = new Promise((resolve) => page.once('dialog', (d) => { resolve(d.message()); d.dismiss(); }));
    await page.goto(server.url('/lms/x/course/moodle/moodle.htm'));
    assert.equal(await alerted, 'Fallo ao obter o traballo: Internal Server Error');
    assert.equal(await page.evaluate(() => document.querySelector('object.plxobject')), null);
});

test('every start and end of a run posts its record', async (t) => {
    const { page, posts } = await openPackage(t, '/lms/x/course/moodle/moodle.htm', done(0, 1));
    const ended = page.waitForResponse((r) => r.url().endsWith('/plexon_lib.php') &&
                                              /state=erro/.test(r.request().postData()));
    await page.evaluate(() => { iniciaActividade(); actualizaInfoAct(7, 2, 'erro'); });
    await ended;
    // The activity's own start may be posted too; the test's run is the pair that ends in "erro".
    const records = posts.filter((p) => p.fields.action === 'add_job').map((p) => p.fields);
    const last = records.findIndex((r) => r.state === 'erro');
    const [start, end] = records.slice(last - 1, last + 1);
    const plexonId = posts[0].fields.plexon_id;
    for (const record of [start, end]) {
        assert.equal(record.type, 'PAQ');
        assert.equal(record.father, 'none');
        assert.equal(record.paq_name, 'moodle');
        assert.equal(record.plexon_id, plexonId);
        assert.equal(record.activity, '2');
        assert.equal(record.typegrade, 'points');
        assert.match(record.datajob, /^\d{1,2}\/\d{2}\/\d{4} \d{1,2}:\d{2}$/);
        assert.match(record.hstart, /^\d{2}:\d{2}:\d{2} h$/);
    }
    assert.deepEqual([start.hend, start.attemps, start.points, start.state], ['xx:xx', '0', '0', 'exec']);
    assert.match(end.hend, /^\d{2}:\d{2}:\d{2} h$/);
    assert.deepEqual([end.hstart, end.attemps, end.points, end.state], [start.hstart, '2', '7', 'erro']);
    assertNoPageErrors(page);
});

test('the platform report shows each learner\'s visits per activity and deletes one once the module confirms',
     async (t) => {
    const evaluation = {
        coursename: 'Curso', name: 'Paquete', usertype: 'teacher',
        users: { a: { id: '7', firstname: 'Jo', lastname: "O'Neil", groups: 'Grupo A' },
                 b: { id: '8', firstname: 'Sin', lastname: 'Traballos', groups: 'Grupo A' } },
        plexon_jobs: {
            x: { userid: '7', datajob: '5/03/2024 10:20', activity: '0', hstart: '10:20:00 h', hend: '10:21:00 h',
                 attemps: '2', points: '3', state: 'erro' },
            y: { userid: '7', datajob: '5/03/2024 10:20', activity: '0', hstart: '10:22:00 h', hend: '10:23:00 h',
                 attemps: '1', points: '8', state: 'ok' },
            z: { userid: '7', datajob: '5/03/2024 10:20', activity: '1', hstart: '10:24:00 h', hend: '10:25:00 h',
                 attemps: '1', points: '4', state: 'temp' },
        },
    };
    let deleting = { status: 500, body: '"no"' };
    const page = await openPage(t);
    const posts = await routeModule(page, (f) => (f.action === 'get_eval' ? { body: JSON.stringify(evaluation) } : deleting));
    page.on('dialog', (d) => d.dismiss());
    await page.goto(server.url('/lms/x/course/moodle/avalia/avalia.htm'));
    await page.waitForSelector('#infoTable table');
    assert.deepEqual(posts[0].fields, { action: 'get_eval', type: 'PAQ', father: 'none', paq_name: 'moodle',
                                        plexon_id: posts[0].fields.plexon_id });
    const cells = (selector) => page.locator(selector).evaluateAll((rows) =>
        rows.map((r) => [...r.children].map((c) => c.textContent.trim())));
    assert.deepEqual(await cells('tr.tr_user'), [
        ['\u25a0', "O'Neil Jo", '\u21ba 1', '\u2705 1 / 4', '\u279c \u2211 12'],
        ['\u25a0', 'Traballos Sin', '\u21ba 0', '\u2705 0 / 4', '\u279c \u2211 0'],
    ]);
    // Per activity of the visit: runs, attempts summed, the best points of any run.
    const detail = (await cells('#infoTable table table tr')).slice(1, 3);
    assert.deepEqual(detail.map((r) => [r[1], r[2], r[4], r[5]]), [['Sopa', '2', '3', '8'], ['Forca', '1', '1', '4']]);

    const control = page.locator('.cancelBut');
    await control.click();
    assert.equal(await control.count(), 1, 'a refused deletion keeps the rows');
    deleting = { body: '"ok"' };
    await control.click();
    await page.waitForFunction(() => document.querySelectorAll('.cancelBut').length === 0);
    const asked = posts.filter((p) => p.fields.action === 'del_job').map((p) => p.fields);
    assert.deepEqual(asked[1], { action: 'del_job', user_id: '7', datajob: '5/03/2024 10:20',
                                 plexon_id: posts[0].fields.plexon_id });
});
