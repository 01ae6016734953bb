// The Apache helper: PHP's warnings reach problems() through the error log (else every "no
// problems" check would pass unseen), the given PHP settings apply, and a port someone else
// holds is never mistaken for the server's own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { apacheMissing, startApacheServer } from './apache.mjs';

const skip = apacheMissing();

function site(files) {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-apache-site-'));
    for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(root, name), text);
    return root;
}

test('reports the warnings PHP writes and applies the settings given', { skip }, async () => {
    const root = site({
        'warn.php': '<?php echo ini_get("date.timezone"), " ", php_sapi_name(); echo $missing;',
    });
    const apache = await startApacheServer(root, { ini: { 'date.timezone': 'Europe/Madrid' } });
    const answer = await fetch(apache.url('/warn.php'));
    assert.equal(await answer.text(), 'Europe/Madrid apache2handler');
    await apache.close();
    assert.equal(apache.problems().length, 1, apache.output());
    assert.match(apache.problems()[0], /PHP Warning: +Undefined variable \$missing/);
});

test('a port another server holds is never taken for this one', { skip }, async (t) => {
    const other = http.createServer((req, res) => res.end('the other server'));
    await new Promise((resolve) => other.listen(0, '127.0.0.1', resolve));
    t.after(() => other.close());
    const root = site({ 'page.htm': 'apache' });
    const apache = await startApacheServer(root, { port: other.address().port });
    assert.notEqual(apache.origin, `http://127.0.0.1:${other.address().port}`);
    assert.equal(await (await fetch(apache.url('/page.htm'))).text(), 'apache');
    await apache.close();
});
