// A test process that serves an empty folder on the server its argument names ('php' or
// 'apache'), says where, and waits: the harness's own tests end it by a signal.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { startApacheServer } from '../apache.mjs';
import { startPhpServer } from '../php.mjs';

const start = { php: startPhpServer, apache: startApacheServer }[process.argv[2]];
const server = await start(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-serving-')));
console.log(server.origin);
setInterval(() => {}, 60_000);
