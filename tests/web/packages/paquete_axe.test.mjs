// The package as a pupil with a screen reader meets it (see server/site_axe.mjs): the package's
// index as published, and the package behind a users site on PHP's server: its login form and the
// package once logged in.
import { test } from 'node:test';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openPage } from '../harness.mjs';
import { startPhpServer } from '../php.mjs';
import { assertAccessible, sweepSite } from '../server/site_axe.mjs';
import { pagesRoot, server } from './paquete_common.mjs';

test('the package\'s index passes axe-core', async (t) => {
    const page = await openPage(t);
    await page.goto(server.url('/curso/index.htm'));
    await page.waitForLoadState('load');
    await assertAccessible(page, 'the index');
});

test('the package behind a users site: its login form and the package after it', async (t) => {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-aula-'));
    fs.cpSync(path.join(pagesRoot, 'aula'), root, { recursive: true });
    const php = await startPhpServer(root, {
        ini: { 'session.save_path': fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-sess-')) } });
    t.after(() => php.close());
    await sweepSite(t, php, '/index.php', {
        loggedIn: (page) => page.waitForFunction(() => !document.querySelector('#entraUsu')),
    });
});
