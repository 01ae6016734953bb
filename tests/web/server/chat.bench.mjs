// Load benchmark of the chat (not a test run by CTest). 20 pupils keep the chat open: each holds
// a long poll as the page does (ask with the last index seen, ask again 10 ms after the answer)
// while they write. Two runs on each server:
//   - at full speed: every pupil posts 25 messages as fast as the server takes them;
//   - at a class's pace: every pupil posts 5 messages about a second apart.
// Each run reports messages per second and the time from a post to its line reaching each of
// the other pupils' polls (median, 95th percentile, worst), and fails when a line is lost, seen
// twice in the log, or PHP reports a problem. Run after the C++ pages test has published the
// sites, on PHP's built-in server and on Apache with mod_php (when installed), or on the servers
// named:
//   PLEXON_BUILD_DIR=$PWD/build node tests/web/server/chat.bench.mjs [php] [apache]
import '../bench_process.mjs';
import assert from 'node:assert/strict';
import { apacheMissing } from '../apache.mjs';
import { Client, serveSites } from './common.mjs';

const clients = 20;
const users = [['Ana', 'an4pass'], ['berto', 'b3rto'], ['carla', 'c4rla'], ['luis', 'lu1s'],
               ['coord', 'c00rd']];
const page = '/chatBench/index.php';

const now = () => Number(process.hrtime.bigint()) / 1e6;
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The messages of a poll answer, and the index the page asks with next.
function readAnswer(text) {
    const index = parseInt(text.replace(/^\n+/, ''), 10);
    const messages = [...text.matchAll(/<span class="mensaje">([^<]*)<\/span>/g)].map((m) => m[1]);
    return { index, messages };
}

// A pupil's open page: polls until stopped, noting when each message is first seen.
function holdPolls(client) {
    const seenAt = new Map();
    let running = true;
    let failure = null;
    let answered;
    const ready = new Promise((resolve) => { answered = resolve; });
    const done = (async () => {
        let index = 0;
        while (running) {
            const answer = await client.request(page, { form: { indice: String(index) } });
            const seen = now();
            if (answer.status !== 200) {
                failure = `poll answered ${answer.status}`;
                return;
            }
            const read = readAnswer(answer.text);
            if (Number.isNaN(read.index)) {
                failure = `poll answered without an index: ${answer.text.slice(0, 200)}`;
                return;
            }
            index = read.index;
            for (const text of read.messages) if (!seenAt.has(text)) seenAt.set(text, seen);
            answered();
            await pause(10);
        }
    })().finally(() => answered());
    return {
        seenAt,
        ready,
        failure: () => failure,
        stop: () => { running = false; return done; },
    };
}

function percentile(sorted, p) {
    return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

// One run on a fresh copy of the sites: every client posts `perClient` messages, waiting
// `gap()` ms before each, while all of them hold their polls.
async function run(server, label, perClient, gap) {
    const { php } = await serveSites('chat', { server, workers: 64 });
    try {
        const sessions = await Promise.all(Array.from({ length: clients }, async (_, i) => {
            const client = new Client(php.origin);
            const [user, password] = users[i % users.length];
            await client.login(page, user, password);
            return client;
        }));
        const pages = sessions.map(holdPolls);
        // Every page has had its first answer (the log as it was) before anyone writes.
        await Promise.all(pages.map((p) => p.ready));
        const sentAt = new Map();
        const started = now();
        await Promise.all(sessions.map(async (client, c) => {
            for (let m = 0; m < perClient; ++m) {
                await pause(gap());
                const text = `c${c}-m${m} ñ`;
                sentAt.set(text, now());
                const answer = await client.request(page, {
                    form: { w: text }, headers: { Origin: php.origin } });
                assert.equal(answer.status, 200);
            }
        }));
        const seconds = (now() - started) / 1000;

        // Every other page must see every message; a minute is far beyond any wait.
        const deadline = now() + 60000;
        const missingFor = (p, c) => [...sentAt.keys()].filter(
            (text) => !text.startsWith(`c${c}-`) && !p.seenAt.has(text));
        while (pages.some((p, c) => missingFor(p, c).length > 0) && now() < deadline)
            await pause(50);
        await Promise.all(pages.map((p) => p.stop()));
        assert.deepEqual(pages.map((p) => p.failure()).filter(Boolean), []);
        const lost = pages.flatMap((p, c) => missingFor(p, c).map((text) => `${text} by c${c}`));
        assert.deepEqual(lost, [], 'every message reaches every other page');

        const latencies = [];
        pages.forEach((p, c) => {
            for (const [text, sent] of sentAt)
                if (!text.startsWith(`c${c}-`)) latencies.push(p.seenAt.get(text) - sent);
        });
        latencies.sort((a, b) => a - b);

        const log = (await sessions[0].request(page, { form: { indice: '0' } })).text;
        const counts = new Map();
        for (const text of readAnswer(log).messages) counts.set(text, (counts.get(text) || 0) + 1);
        const expected = clients * perClient;
        assert.deepEqual([...sentAt.keys()].filter((text) => counts.get(text) !== 1), [],
                         'every message in the log once');
        assert.equal(counts.size, expected);
        assert.deepEqual(php.problems(), []);
        const ms = (value) => `${value.toFixed(0)} ms`;
        console.log(`${server} ${label}: ${expected} messages from ${clients} pupils in ` +
                    `${seconds.toFixed(2)} s, ${(expected / seconds).toFixed(0)} messages/s; ` +
                    `seen by the others after ${ms(percentile(latencies, 50))} (median), ` +
                    `${ms(percentile(latencies, 95))} (95th percentile), ` +
                    `${ms(latencies[latencies.length - 1])} (worst); nothing lost`);
    } finally {
        await php.close();
    }
}

const asked = process.argv.slice(2);
const servers = asked.length ? asked : ['php', 'apache'];
for (const server of servers) {
    if (server === 'apache' && apacheMissing()) {
        console.log(`apache: skipped, ${apacheMissing()}`);
        continue;
    }
    await run(server, 'at full speed', 25, () => 0);
    await run(server, "at a class's pace", 5, () => 700 + Math.random() * 600);
}
