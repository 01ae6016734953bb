// An HTTP client with its own cookie jar (one per user), and a fresh copy of the published users
// sites and chats served by PHP's built-in server, for the server page tests.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { webPagesDir } from '../harness.mjs';
import { startPhpServer } from '../php.mjs';

export const sitesDir = path.join(webPagesDir, 'server', 'chat');

// Copies the published sites into a temporary folder (the pages write their logs) and serves it.
export async function serveSites(options = {}) {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-sites-'));
    fs.cpSync(sitesDir, root, { recursive: true });
    const php = await startPhpServer(root, {
        workers: options.workers ?? 8,
        ini: { 'session.save_path': fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-sess-')),
               'date.timezone': 'Europe/Madrid' },
    });
    return { root, php };
}

export class Client {
    constructor(origin) {
        this.origin = origin;
        this.cookies = new Map();
        this.setCookies = [];
    }

    cookieHeader() {
        return [...this.cookies].map(([k, v]) => `${k}=${v}`).join('; ');
    }

    // Sends a request and returns once its headers have arrived (a long poll has then begun).
    async start(pathname, { form, headers = {}, method } = {}) {
        const init = { method: method || (form ? 'POST' : 'GET'), redirect: 'manual',
                       headers: { ...headers } };
        if (this.cookies.size) init.headers.Cookie = this.cookieHeader();
        if (form) {
            init.headers['Content-Type'] = 'application/x-www-form-urlencoded';
            init.body = new URLSearchParams(form).toString();
        }
        const answer = await fetch(this.origin + pathname, init);
        for (const line of answer.headers.getSetCookie()) {
            this.setCookies.push(line);
            const [pair] = line.split(';');
            const at = pair.indexOf('=');
            const name = pair.slice(0, at).trim();
            const value = pair.slice(at + 1).trim();
            if (value === 'deleted' || /expires=Thu, 01[- ]Jan[- ]1970/i.test(line))
                this.cookies.delete(name);
            else
                this.cookies.set(name, value);
        }
        return answer;
    }

    async request(pathname, options = {}) {
        const answer = await this.start(pathname, options);
        return { status: answer.status, text: await answer.text(), headers: answer.headers };
    }

    login(pathname, user, password) {
        return this.request(pathname, { form: { slogin_POST_username: user,
                                                slogin_POST_password: password } });
    }
}

// True when an answer is the users site's login form.
export const isLoginForm = (text) => text.includes('id="entraUsu"');
