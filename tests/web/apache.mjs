// Apache httpd with mod_php for the server page tests, as a school's host serves the sites: the
// same interface as PHP's built-in server (php.mjs), over a folder, on 127.0.0.1 at a free port.
// It runs from a temporary folder of its own (configuration, logs, pid file, locks, sessions), in
// the foreground, with no system configuration; its workers run as the test's user, or as
// www-data when that is root. Its error log is read for PHP's warnings and errors.
//
// mod_php under the prefork MPM rather than PHP-FPM: both run unprivileged, but mod_php is one
// process tree started and stopped with Apache and reading the packaged php.ini, with nothing to
// wire between two servers, and it is what Debian sets up when libapache2-mod-php is installed.
import { after } from 'node:test';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { harnessDir } from './config.mjs';
import { freePort, serverHandle, stopWithThisProcess } from './php.mjs';

export const apachePath = process.env.PLEXON_APACHE || '/usr/sbin/apache2';
export const modPhpPath = '/usr/lib/apache2/modules/libphp8.2.so';

// Why Apache cannot run here, or false when it can.
export function apacheMissing() {
    return (!fs.existsSync(apachePath) && `${apachePath} is not installed`) ||
           (!fs.existsSync(modPhpPath) && `${modPhpPath} is not installed`);
}

// Starts Apache over `root`. options as startPhpServer's: workers (the most requests served at
// once, default 150 as Debian's prefork), ini (PHP settings), env (variables PHP sees), port
// (the port to try first); and allowOverride, what the .htaccess files may set ("All" by default). Returns { origin, url(pathname), output(), problems(), close() }:
// output() is the error log, problems() its lines that report a PHP warning, notice,
// deprecation or error.
export async function startApacheServer(root, options = {}) {
    if (options.router) throw new Error('Apache serves files; a router script is for php -S');
    for (let attempt = 1; ; attempt++) {
        try {
            const port = attempt === 1 && options.port ? options.port : await freePort();
            return await startApacheOnce(root, port, options);
        } catch (error) {
            if (!(error instanceof PortTaken) || attempt === 5) throw error;
        }
    }
}

class PortTaken extends Error {}

// A value for the configuration file, in double quotes.
const quoted = (value) => `"${String(value).replace(/\\/g, '\\\\').replace(/"/g, '\\"')}"`;

// The user Apache's workers run as: the test's own; under root, which Apache refuses to serve
// as, Debian's web server user (as on a real host), given the folders it must read and write.
// nginx's and PHP-FPM's workers (nginx.mjs) likewise.
export function workerUser(serverRoot, documentRoot, sessions) {
    if (process.getuid() !== 0) return { uid: process.getuid(), gid: process.getgid() };
    const accounts = fs.readFileSync('/etc/passwd', 'utf8').split('\n');
    const account = accounts.find((entry) => entry.startsWith('www-data:')) ||
                    accounts.find((entry) => entry.startsWith('nobody:'));
    const [, , uid, gid] = account.split(':').map(Number);
    const chownTree = (dir) => {
        fs.chownSync(dir, uid, gid);
        for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
            const p = path.join(dir, entry.name);
            if (entry.isDirectory()) chownTree(p);
            else fs.lchownSync(p, uid, gid);
        }
    };
    chownTree(documentRoot);
    chownTree(sessions);
    chownTree(path.join(serverRoot, 'tmp'));
    // The workers pass through the temporary folders above these; only ours are opened up.
    const temp = fs.realpathSync(os.tmpdir());
    fs.chmodSync(serverRoot, 0o711);
    for (const start of [documentRoot, sessions]) {
        for (let dir = path.dirname(start); dir.startsWith(temp); dir = path.dirname(dir)) {
            const mode = fs.statSync(dir).mode & 0o7777;
            if ((mode & 0o011) !== 0o011) fs.chmodSync(dir, mode | 0o011);
        }
    }
    return { uid, gid };
}

function configuration(serverRoot, documentRoot, port, options) {
    const workers = options.workers ?? 150;
    const start = Math.min(5, workers);
    // Sessions live in this server's own folder unless the caller says otherwise.
    const phpValues = Object.entries({ error_reporting: '-1',
                                       'session.save_path': path.join(serverRoot, 'sessions'),
                                       ...(options.ini || {}) })
        .map(([key, value]) => `php_value ${key} ${quoted(value)}`);
    const env = Object.entries(options.env || {})
        .map(([key, value]) => `SetEnv ${key} ${quoted(value)}`);
    const values = {
        SERVER_ROOT: serverRoot, DOCUMENT_ROOT: documentRoot, PORT: port,
        USER: `#${options.user.uid}`, GROUP: `#${options.user.gid}`, WORKERS: workers,
        ALLOW_OVERRIDE: options.allowOverride ?? 'All',
        START_SERVERS: start,
        MAX_SPARE: Math.max(start + 1, 10), PHP_VALUES: [...phpValues, ...env].join('\n'),
    };
    const template = fs.readFileSync(path.join(harnessDir, 'apache', 'httpd.conf.in'), 'utf8');
    return template.replace(/@([A-Z_]+)@/g, (whole, name) => {
        if (!(name in values)) throw new Error(`httpd.conf.in: unknown ${whole}`);
        return String(values[name]);
    });
}

async function answers(origin) {
    try {
        const answer = await fetch(origin + '/', { method: 'HEAD' });
        return answer.headers.get('server') === 'Apache';
    } catch {
        return false;
    }
}

async function startApacheOnce(root, port, options) {
    const serverRoot = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-apache-'));
    fs.mkdirSync(path.join(serverRoot, 'sessions'));
    // PHP's own temporary files (uploads) go here too, not to the caller's TMPDIR.
    fs.mkdirSync(path.join(serverRoot, 'tmp'));
    const documentRoot = fs.realpathSync(root);
    const config = path.join(serverRoot, 'httpd.conf');
    const sessions = options.ini?.['session.save_path'] || path.join(serverRoot, 'sessions');
    const user = workerUser(serverRoot, documentRoot, sessions);
    fs.writeFileSync(config, configuration(serverRoot, documentRoot, port, { ...options, user }));
    const errorLog = path.join(serverRoot, 'error.log');
    fs.writeFileSync(errorLog, '');

    const child = spawn(apachePath, ['-f', config, '-DFOREGROUND'], {
        cwd: serverRoot,
        env: { ...process.env, TMPDIR: path.join(serverRoot, 'tmp'), ...(options.env || {}) },
        stdio: ['ignore', 'pipe', 'pipe'],
        // Its own process group, so that its workers end with it.
        detached: true,
    });
    let said = '';
    child.stdout.on('data', (d) => { said += d; });
    child.stderr.on('data', (d) => { said += d; });
    let exited = false;
    child.on('exit', () => { exited = true; });
    const killGroup = (signal) => {
        try { process.kill(-child.pid, signal); } catch { /* already gone */ }
    };
    let kept = null; // the log once the server has gone with its folder
    const output = () => kept ?? said + fs.readFileSync(errorLog, 'utf8');

    // Ready once it answers as Apache while still running: if the port was taken meanwhile,
    // Apache ends, whatever else may answer there.
    const origin = `http://127.0.0.1:${port}`;
    const deadline = Date.now() + 15000;
    while (exited || !(await answers(origin))) {
        if (exited || Date.now() > deadline) {
            killGroup('SIGKILL');
            const log = output();
            fs.rmSync(serverRoot, { recursive: true, force: true });
            if (/Address already in use|could not bind/.test(log))
                throw new PortTaken(`port ${port} was taken`);
            throw new Error(`Apache did not start on port ${port}:\n${log}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 10));
    }
    const finished = new Promise((resolve) => {
        if (exited) resolve();
        else child.once('close', resolve);
    });
    stopWithThisProcess(killGroup, finished);
    // A graceful stop lets a worker finish its request; the tests leave long polls open, so
    // Apache is told to stop at once (SIGTERM ends the workers too).
    const close = () => {
        if (!exited) killGroup('SIGTERM');
        return finished.then(() => {
            if (kept === null) kept = output();
            fs.rmSync(serverRoot, { recursive: true, force: true });
        });
    };
    after(close);
    return serverHandle(origin, output, close);
}
