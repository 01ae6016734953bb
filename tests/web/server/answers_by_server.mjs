// The status each server answers a folder's paths with, for a C++ test that holds a publication
// where it wants to look: `node answers_by_server.mjs FOLDER RESULT PATH...` copies FOLDER as it
// stands, serves the copy on PHP's built-in server as the program's preview runs it (its router
// before every request), on Apache with mod_php and on nginx with the README's block, GETs each
// PATH of each and writes { php: { PATH: status }, apache: ..., nginx: ... } to RESULT, with the
// page each answers for the folder's top under "listings" (Apache lists a folder). A server
// that cannot run here is left out, and named under "missing".
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { sourceDir } from '../config.mjs';
import { phpPath, startPhpServer } from '../php.mjs';
import { apacheMissing, startApacheServer } from '../apache.mjs';
import { nginxMissing, startNginxServer } from '../nginx.mjs';

const [folder, result, ...paths] = process.argv.slice(2);
const router = path.join(sourceDir, 'data', 'Arquivos', 'preview', 'router.php');
const servers = {
    php: [() => !fs.existsSync(phpPath) && `${phpPath} is not installed`, (root) => startPhpServer(root, { router })],
    apache: [apacheMissing, (root) => startApacheServer(root)],
    nginx: [nginxMissing, (root) => startNginxServer(root)],
};
const answers = { missing: {}, listings: {} };
for (const [name, [missing, start]] of Object.entries(servers)) {
    const why = missing();
    if (why) {
        answers.missing[name] = why;
        continue;
    }
    // A copy of its own each: Apache and nginx under root give theirs to the web server's user.
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-answers-'));
    fs.cpSync(folder, root, { recursive: true });
    const server = await start(root);
    answers[name] = {};
    for (const wanted of paths)
        answers[name][wanted] = (await fetch(server.url(wanted), { redirect: 'manual' })).status;
    answers.listings[name] = await (await fetch(server.url('/'))).text();
    await server.close();
    fs.rmSync(root, { recursive: true, force: true });
}
fs.writeFileSync(result, JSON.stringify(answers));
// The servers' hooks of Node's test runner have nothing left to do.
process.exit(0);
