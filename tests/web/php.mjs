// PHP's built-in server for the browser and HTTP tests: started on 127.0.0.1 at a free port over a
// folder, with several workers so that a long poll does not hold up other requests. Its error
// output is kept so that a test can require answers free of warnings and notices.
import { after } from 'node:test';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { harnessDir } from './config.mjs';

export const phpPath = process.env.PLEXON_PHP || '/usr/bin/php';

// A port of 127.0.0.1 free at the moment of asking (another process may take it before use).
export function freePort() {
    return new Promise((resolve, reject) => {
        const probe = net.createServer();
        probe.on('error', reject);
        probe.listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

// Starts `php -S 127.0.0.1:<port> -t root [router]`.
// options: router (a PHP file), workers (default 4), env (added to the environment),
//          ini (an object of -d settings), port (the port to try first; a free one otherwise).
// Returns { origin, url(pathname), output(), problems(), close() }; problems() lists the lines
// of PHP's output that report a warning, notice, deprecation or error.
export async function startPhpServer(root, options = {}) {
    // A free port can be taken by another process (another family's tests run side by side)
    // before PHP binds it: PHP then refuses to start and another port is tried.
    for (let attempt = 1; ; attempt++) {
        try {
            const port = attempt === 1 && options.port ? options.port : await freePort();
            return await startPhpServerOnce(root, port, options);
        } catch (error) {
            if (!(error instanceof PortTaken) || attempt === 5) throw error;
        }
    }
}

class PortTaken extends Error {}

async function startPhpServerOnce(root, port, options) {
    const args = ['-S', `127.0.0.1:${port}`, '-t', root];
    for (const [key, value] of Object.entries({ display_errors: 'stderr', error_reporting: '-1',
                                                 ...(options.ini || {}) }))
        args.unshift('-d', `${key}=${value}`);
    if (options.router) args.push(options.router);
    const child = spawn(phpPath, args, {
        cwd: root,
        env: { ...process.env, PHP_CLI_SERVER_WORKERS: String(options.workers ?? 4),
               ...(options.env || {}) },
        stdio: ['ignore', 'pipe', 'pipe'],
        // Its own process group: with workers, PHP forks children that must end with it.
        detached: true,
    });
    let output = '';
    child.stdout.on('data', (d) => { output += d; });
    child.stderr.on('data', (d) => { output += d; });
    let exited = false;
    child.on('exit', () => { exited = true; });
    const killGroup = (signal) => {
        try { process.kill(-child.pid, signal); } catch { /* already gone */ }
    };

    // PHP says it has started once it listens; waiting for that, rather than for the port to
    // answer, cannot mistake another process on the same port for this server.
    const started = `Development Server (http://127.0.0.1:${port}) started`;
    const deadline = Date.now() + 10000;
    while (!output.includes(started)) {
        if (exited || Date.now() > deadline) {
            killGroup('SIGKILL');
            if (/Failed to listen on .*Address already in use/.test(output))
                throw new PortTaken(`port ${port} was taken`);
            throw new Error(`PHP's server did not start on port ${port}:\n${output}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 5));
    }
    const origin = `http://127.0.0.1:${port}`;
    // Resolves once the workers, which hold PHP's output open, are gone too.
    const finished = new Promise((resolve) => child.once('close', resolve));
    // Detached, it would outlive a test process that ends abruptly.
    stopWithThisProcess(killGroup, finished);
    const close = () => {
        killGroup('SIGTERM');
        return finished;
    };
    after(close);
    return serverHandle(origin, () => output, close);
}

// The servers this process started, each by the routine that signals its process group and the
// promise that settles once it has gone. A server runs in a group of its own, so that its workers
// end with it, and so no signal to this process reaches it: each is killed when the process exits
// and when a signal ends the process (a run interrupted, or stopped for taking too long), which
// would otherwise leave it serving, workers and all, long after the tests ended.
const running = new Map();
const endingSignals = ['SIGINT', 'SIGTERM', 'SIGHUP'];

function killRunning() {
    for (const kill of running.keys()) kill('SIGKILL');
}

async function endBySignal(signal) {
    killRunning();
    await Promise.all(running.values());
    // Exiting runs the process's exit steps (its temporary folder goes); a second signal ends it
    // at once, as it would have.
    process.exit(128 + os.constants.signals[signal]);
}

// Stops the server that kill(signal) signals with this process, however the process ends;
// finished settles once the server has gone.
export function stopWithThisProcess(kill, finished) {
    if (!process.listeners('exit').includes(killRunning)) {
        process.on('exit', killRunning);
        for (const signal of endingSignals) process.once(signal, endBySignal);
    }
    running.set(kill, finished);
    finished.then(() => running.delete(kill));
}

// What a test server's starter returns (PHP's own, Apache's, nginx's): { origin, url(pathname),
// output(), problems(), close() }, problems() being the lines of output() that report a PHP
// warning, notice, deprecation or error.
export function serverHandle(origin, output, close) {
    return {
        origin,
        url: (p = '/') => origin + (p.startsWith('/') ? p : '/' + p),
        output,
        problems: () => output().split('\n').filter((line) =>
            /PHP (Warning|Notice|Deprecated|Fatal error|Parse error)|\b(Warning|Notice|Deprecated):/
                .test(line)),
        close,
    };
}

// PHP's server over root that records every request to a path starting with one of `prefixes`
// (e.g. the Moodle plug-in's address) and answers it with `reply`; other paths serve files.
// Returns the server plus records(): the recorded requests, oldest first, each
// { method, path, query, post, body }.
export async function startRecordingPhpServer(root, prefixes, reply = 'ok', options = {}) {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-record-')), 'log.jsonl');
    fs.writeFileSync(file, '');
    const server = await startPhpServer(root, {
        ...options,
        router: path.join(harnessDir, 'host', 'record.php'),
        env: { ...(options.env || {}), PLEXON_RECORD_FILE: file,
               PLEXON_RECORD_PREFIXES: prefixes.join(','), PLEXON_RECORD_REPLY: reply },
    });
    const records = () => fs.readFileSync(file, 'utf8').split('\n').filter(Boolean)
        .map((line) => JSON.parse(line));
    return { ...server, records };
}
