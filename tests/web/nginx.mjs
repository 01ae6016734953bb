// nginx with PHP-FPM for the server page tests, configured as the README tells a school to: the
// same interface as PHP's built-in server (php.mjs) and Apache (apache.mjs), over a folder, on
// 127.0.0.1 at a free port. The server block is the README's own, with its address, folder and
// PHP socket put in, so the README cannot say one thing while the tests check another; the rest
// is what Debian's stock nginx.conf sets (its types, the download type of every other kind).
// Both servers run from a temporary folder of their own (configurations, logs, pid files, the
// socket between them), in the foreground, as the test's user; under root, which PHP-FPM will
// not run scripts as, their workers run as Debian's web server user, as Apache's do.
import { after } from 'node:test';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { sourceDir } from './config.mjs';
import { freePort, serverHandle, stopWithThisProcess } from './php.mjs';
import { workerUser } from './apache.mjs';

export const nginxPath = process.env.PLEXON_NGINX || '/usr/sbin/nginx';
export const phpFpmPath = process.env.PLEXON_PHP_FPM || '/usr/sbin/php-fpm8.2';

// Why nginx with PHP-FPM cannot run here, or false when it can.
export function nginxMissing() {
    return (!fs.existsSync(nginxPath) && `${nginxPath} is not installed`) ||
           (!fs.existsSync(phpFpmPath) && `${phpFpmPath} is not installed`);
}

// The server block of the README's nginx section, as a school copies it.
export function readmeServerBlock() {
    const lines = fs.readFileSync(path.join(sourceDir, 'README.md'), 'utf8').split('\n');
    const start = lines.findIndex((line) => /^\s*server \{$/.test(line));
    if (start < 0) throw new Error('README.md: no nginx server block');
    const indent = lines[start].match(/^\s*/)[0];
    const end = lines.findIndex((line, i) => i > start && line === `${indent}}`);
    if (end < 0) throw new Error('README.md: the nginx server block does not end');
    return lines.slice(start, end + 1).map((line) => line.slice(indent.length)).join('\n');
}

// The README's block with this server's address, folder and PHP socket in place of the school's:
// each of the three must be there once.
function serverBlock(port, documentRoot, socket) {
    let block = readmeServerBlock();
    for (const [directive, value] of [['listen', `127.0.0.1:${port}`], ['root', `"${documentRoot}"`],
                                      ['fastcgi_pass', `unix:${socket}`]]) {
        const pattern = new RegExp(`^(\\s*${directive}) [^;]+;`, 'gm');
        const found = block.match(pattern)?.length ?? 0;
        if (found !== 1) throw new Error(`README.md's nginx block: ${found} "${directive}" lines, not one`);
        block = block.replace(pattern, `$1 ${value};`);
    }
    return block;
}

// The names of the account and group of `user` ({ uid, gid }), which both servers take by name.
function accountNames({ uid, gid }) {
    const named = (file, id) => fs.readFileSync(file, 'utf8').split('\n').map((line) => line.split(':'))
        .find((entry) => Number(entry[2]) === id)?.[0];
    return { user: named('/etc/passwd', uid), group: named('/etc/group', gid) };
}

// An ini value for the pool file: PHP-FPM reads it as php.ini does.
const iniValue = (value) => /^[A-Za-z0-9_./:-]*$/.test(String(value)) ? String(value) : `"${value}"`;

function fpmConfiguration(serverRoot, socket, options) {
    const workers = options.workers ?? 40;
    const names = accountNames(options.user);
    const user = process.getuid() === 0
        ? [`user = ${names.user}`, `group = ${names.group}`, `listen.owner = ${names.user}`, `listen.group = ${names.group}`]
        : [];
    const ini = { error_reporting: '-1', 'session.save_path': path.join(serverRoot, 'sessions'),
                  upload_tmp_dir: path.join(serverRoot, 'tmp'), ...(options.ini || {}) };
    return [
        '[global]',
        `pid = ${path.join(serverRoot, 'php-fpm.pid')}`,
        `error_log = ${path.join(serverRoot, 'php-fpm.log')}`,
        'daemonize = no',
        '[plexon]',
        ...user,
        `listen = ${socket}`,
        'listen.mode = 0660',
        'pm = dynamic',
        `pm.max_children = ${workers}`,
        `pm.start_servers = ${Math.min(5, workers)}`,
        'pm.min_spare_servers = 1',
        `pm.max_spare_servers = ${Math.max(Math.min(5, workers), 10)}`,
        'catch_workers_output = yes',
        'php_admin_flag[log_errors] = on',
        `php_admin_value[error_log] = ${path.join(serverRoot, 'tmp', 'php-error.log')}`,
        ...Object.entries(ini).map(([key, value]) => `php_value[${key}] = ${iniValue(value)}`),
        ...Object.entries({ TMPDIR: path.join(serverRoot, 'tmp'), ...(options.env || {}) })
            .map(([key, value]) => `env[${key}] = ${iniValue(value)}`),
        '',
    ].join('\n');
}

function nginxConfiguration(serverRoot, documentRoot, port, socket, options) {
    const temp = (name) => path.join(serverRoot, 'tmp', name);
    return [
        process.getuid() === 0 ? `user ${accountNames(options.user).user} ${accountNames(options.user).group};` : '',
        `pid ${path.join(serverRoot, 'nginx.pid')};`,
        `error_log ${path.join(serverRoot, 'error.log')} warn;`,
        'daemon off;',
        'worker_processes 2;',
        'events { worker_connections 1024; }',
        'http {',
        // Debian's nginx.conf.
        'sendfile on;',
        'tcp_nopush on;',
        'types_hash_max_size 2048;',
        'include mime.types;',
        'default_type application/octet-stream;',
        'gzip on;',
        `access_log ${path.join(serverRoot, 'access.log')};`,
        `client_body_temp_path ${temp('body')};`,
        `fastcgi_temp_path ${temp('fastcgi')};`,
        `proxy_temp_path ${temp('proxy')};`,
        `uwsgi_temp_path ${temp('uwsgi')};`,
        `scgi_temp_path ${temp('scgi')};`,
        serverBlock(port, documentRoot, socket),
        '}',
        '',
    ].join('\n');
}

class PortTaken extends Error {}

// Starts PHP-FPM and nginx over `root`. options as startPhpServer's: workers (PHP-FPM's children,
// 40 by default as the README asks), ini (PHP settings), env (variables PHP sees), port (the port
// to try first). Returns { origin, url(pathname), output(), problems(), close() }: output() is
// what both servers logged, problems() its lines that report a PHP warning, notice, deprecation
// or error.
export async function startNginxServer(root, options = {}) {
    if (options.router) throw new Error('nginx serves files; a router script is for php -S');
    const missing = nginxMissing();
    if (missing) throw new Error(`${missing}: ./scripts/setup installs it`);
    for (let attempt = 1; ; attempt++) {
        try {
            const port = attempt === 1 && options.port ? options.port : await freePort();
            return await startNginxOnce(root, port, options);
        } catch (error) {
            if (!(error instanceof PortTaken) || attempt === 5) throw error;
        }
    }
}

// Runs `command` in its own process group (its workers end with it); returns its handle.
function started(command, args, serverRoot) {
    const child = spawn(command, args, { cwd: serverRoot, stdio: ['ignore', 'pipe', 'pipe'], detached: true });
    const handle = { child, said: '', exited: false };
    child.stdout.on('data', (d) => { handle.said += d; });
    child.stderr.on('data', (d) => { handle.said += d; });
    child.on('exit', () => { handle.exited = true; });
    handle.finished = new Promise((resolve) => {
        if (handle.exited) resolve();
        else child.once('close', resolve);
    });
    handle.kill = (signal) => {
        try { process.kill(-child.pid, signal); } catch { /* already gone */ }
    };
    return handle;
}

async function answersAsNginx(origin) {
    try {
        const answer = await fetch(origin + '/', { method: 'HEAD' });
        return /^nginx\b/.test(answer.headers.get('server') ?? '');
    } catch {
        return false;
    }
}

async function startNginxOnce(root, port, options) {
    const serverRoot = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-nginx-'));
    for (const folder of ['sessions', 'tmp']) fs.mkdirSync(path.join(serverRoot, folder));
    const logs = ['error.log', 'php-fpm.log', path.join('tmp', 'php-error.log')].map((name) => path.join(serverRoot, name));
    for (const log of logs) fs.writeFileSync(log, '');
    const documentRoot = fs.realpathSync(root);
    const sessions = options.ini?.['session.save_path'] || path.join(serverRoot, 'sessions');
    const user = workerUser(serverRoot, documentRoot, sessions);
    const socket = path.join(serverRoot, 'php.sock');
    const fpmConfig = path.join(serverRoot, 'php-fpm.conf');
    const nginxConfig = path.join(serverRoot, 'nginx.conf');
    fs.writeFileSync(fpmConfig, fpmConfiguration(serverRoot, socket, { ...options, user }));
    // What the README's block includes, by the names it has beside Debian's nginx.conf.
    for (const name of ['mime.types', 'fastcgi.conf', 'fastcgi_params', 'snippets'])
        fs.symlinkSync(path.join('/etc/nginx', name), path.join(serverRoot, name));
    fs.writeFileSync(nginxConfig, nginxConfiguration(serverRoot, documentRoot, port, socket, { ...options, user }));

    const servers = [];
    let kept = null; // the logs once the servers have gone with their folder
    const output = () => kept ?? servers.map((s) => s.said).join('') +
        logs.map((log) => fs.readFileSync(log, 'utf8')).join('');
    const stop = (signal) => servers.forEach((s) => s.kill(signal));
    const fail = (message) => {
        stop('SIGKILL');
        const log = output();
        fs.rmSync(serverRoot, { recursive: true, force: true });
        if (/Address already in use/.test(log)) return new PortTaken(`port ${port} was taken`);
        return new Error(`${message}:\n${log}`);
    };
    const deadline = Date.now() + 15000;
    const fpm = started(phpFpmPath, ['--nodaemonize', '--fpm-config', fpmConfig], serverRoot);
    servers.push(fpm);
    while (!fs.existsSync(socket)) {
        if (fpm.exited || Date.now() > deadline) throw fail('PHP-FPM did not start');
        await new Promise((resolve) => setTimeout(resolve, 10));
    }
    // nginx checks its configuration (the README's block) as it starts, and ends on a fault.
    const nginx = started(nginxPath, ['-p', serverRoot, '-c', nginxConfig, '-e', logs[0]], serverRoot);
    servers.push(nginx);
    const origin = `http://127.0.0.1:${port}`;
    while (nginx.exited || !(await answersAsNginx(origin))) {
        if (nginx.exited || fpm.exited || Date.now() > deadline) throw fail(`nginx did not start on port ${port}`);
        await new Promise((resolve) => setTimeout(resolve, 10));
    }
    const finished = Promise.all(servers.map((s) => s.finished));
    stopWithThisProcess(stop, finished);
    // At once, as Apache is stopped: the tests leave long polls open.
    const close = () => {
        for (const s of servers) if (!s.exited) s.kill('SIGTERM');
        return finished.then(() => {
            if (kept === null) kept = output();
            fs.rmSync(serverRoot, { recursive: true, force: true });
        });
    };
    after(close);
    return serverHandle(origin, output, close);
}
