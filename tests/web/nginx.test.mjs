// The nginx helper: PHP's warnings reach problems() through PHP-FPM's error log (else every "no
// problems" check would pass unseen), and the given PHP settings and variables apply.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { startNginxServer } from './nginx.mjs';

test('reports the warnings PHP writes and applies the settings and variables given', async () => {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-nginx-site-'));
    fs.writeFileSync(path.join(root, 'warn.php'),
                     '<?php echo ini_get("date.timezone"), " ", getenv("PLEXON_PROBE"), " ", php_sapi_name(); echo $missing;');
    const nginx = await startNginxServer(root, { ini: { 'date.timezone': 'Europe/Madrid' }, env: { PLEXON_PROBE: 'seen' } });
    const answer = await fetch(nginx.url('/warn.php'));
    assert.match(answer.headers.get('server'), /^nginx\b/);
    assert.equal(await answer.text(), 'Europe/Madrid seen fpm-fcgi');
    await nginx.close();
    assert.equal(nginx.problems().length, 1, nginx.output());
    assert.match(nginx.problems()[0], /PHP Warning: +Undefined variable \$missing/);
});
