// Load benchmark of the chat (not a test run by CTest): 20 clients on 127.0.0.1 post 2,000
// messages at once into a chat that keeps 2,000 lines; then the log must hold every message
// exactly once. Run after the C++ pages test has published the sites:
//   PLEXON_BUILD_DIR=$PWD/build node tests/web/server/chat.bench.mjs
import assert from 'node:assert/strict';
import { Client, serveSites } from './common.mjs';

const clients = 20;
const perClient = 100;
const users = [['Ana', 'an4pass'], ['berto', 'b3rto'], ['carla', 'c4rla'], ['luis', 'lu1s'],
               ['coord', 'c00rd']];

const { php } = await serveSites('chat', { workers: 16 });
try {
    const sessions = await Promise.all(Array.from({ length: clients }, async (_, i) => {
        const client = new Client(php.origin);
        const [user, password] = users[i % users.length];
        await client.login('/chatBench/index.php', user, password);
        return client;
    }));
    const started = process.hrtime.bigint();
    await Promise.all(sessions.map(async (client, c) => {
        for (let m = 0; m < perClient; ++m) {
            const answer = await client.request('/chatBench/index.php', {
                form: { w: `c${c}-m${m} ñ` }, headers: { Origin: php.origin } });
            assert.equal(answer.status, 200);
        }
    }));
    const seconds = Number(process.hrtime.bigint() - started) / 1e9;
    const log = (await sessions[0].request('/chatBench/index.php', { form: { indice: '0' } })).text;
    const messages = [...log.matchAll(/<span class="mensaje">([^<]*)<\/span>/g)].map((m) => m[1]);
    const seen = new Map();
    for (const text of messages) seen.set(text, (seen.get(text) || 0) + 1);
    const expected = clients * perClient;
    const missing = [];
    for (let c = 0; c < clients; ++c)
        for (let m = 0; m < perClient; ++m)
            if (seen.get(`c${c}-m${m} ñ`) !== 1) missing.push(`c${c}-m${m}`);
    assert.equal(messages.length, expected);
    assert.deepEqual(missing, []);
    assert.match(log, new RegExp(`^\\n${expected + 1}\\n`), 'every write counted once');
    assert.deepEqual(php.problems(), []);
    console.log(`${expected} messages from ${clients} clients in ${seconds.toFixed(2)} s: ` +
                `${(expected / seconds).toFixed(0)} messages/s; every message in the log once`);
} finally {
    await php.close();
}
