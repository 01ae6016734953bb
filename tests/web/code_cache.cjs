// cacheCompiledCode(dir), called first in each browser test process (test_process.mjs): the code
// V8 compiles of Playwright's files (9 MB of bundles) is kept in `dir`, and the next process
// starts from it instead of compiling them again, about 0.3 CPU seconds less a file. Node 20 has
// no such cache of its own. A cache V8 refuses (another Node, changed files) is compiled afresh
// and written again.
// Only Playwright, at the version the lock file pins: code compiled so cannot import() a module
// once it comes from the cache (Node 20 loses the callback), and Playwright imports none in what
// the tests use. Without the cache, it is compiled the same way, so that the two behave alike.
'use strict';
const Module = require('node:module');
const vm = require('node:vm');
const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');

const cached = `${path.sep}node_modules${path.sep}playwright-core${path.sep}`;

module.exports = function cacheCompiledCode(cacheDir) {
    const fresh = [];
    const compile = Module.prototype._compile;

    Module.prototype._compile = function (content, filename, format) {
        if (format === 'module' || !filename.includes(cached) || content.startsWith('#!'))
            return compile.call(this, content, filename, format);
        const file = path.join(cacheDir, crypto.createHash('sha256').update(filename).update('\0')
            .update(content).digest('hex'));
        let cachedData;
        try {
            cachedData = fs.readFileSync(file);
        } catch {
            // not cached yet
        }
        const script = new vm.Script(Module.wrap(content), { filename, cachedData });
        if (cachedData === undefined || script.cachedDataRejected) fresh.push({ script, file });
        const module = this;
        const require = (id) => module.require(id);
        require.resolve = (request, options) =>
            Module._resolveFilename(request, module, false, options);
        require.resolve.paths = (request) => Module._resolveLookupPaths(request, module);
        require.main = process.mainModule;
        require.extensions = Module._extensions;
        require.cache = Module._cache;
        const wrapper = script.runInThisContext({ displayErrors: true });
        return wrapper.call(module.exports, module.exports, require, module, filename,
                            path.dirname(filename));
    };

    // At the end, so that the cache holds the functions compiled as the tests ran too. Each file
    // is written under a name of this process and renamed, so that a process beside this one
    // never reads half of one; a cache that cannot be written is only a slower next start.
    process.once('exit', () => {
        try {
            if (fresh.length > 0) fs.mkdirSync(cacheDir, { recursive: true });
            for (const { script, file } of fresh) {
                const partial = `${file}.${process.pid}`;
                fs.writeFileSync(partial, script.createCachedData());
                fs.renameSync(partial, file);
            }
        } catch (error) {
            console.error(`the code cache in ${cacheDir} was not written: ${error.message}`);
        }
    });
};
