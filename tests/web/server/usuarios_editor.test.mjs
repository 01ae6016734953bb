// The users site a teacher filled in the editor with logins and passwords longer than 8
// characters, saved, reopened and published (usuarios_editor_pages_test): each logs in as typed,
// and no cut or case-changed form of it does.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Client, isLoginForm, serveSites, skipUnless } from './common.mjs';

const skip = skipUnless('usuarios_editor', 'longos/longos_lib.php',
                        'the site has not been published (server_usuarios_editor_pages_test)');

test('the logins and passwords typed in the editor log in as typed, and only so', { skip }, async () => {
    const { php } = await serveSites('usuarios_editor');
    const cases = [
        ['coordinadora', 'Coordina2026', 'Coordinación'], ['teach1234', 'teach1234', 'Teresa Lema'],
        ['uxia.souto.2026', 'Os-dias-de-choiva-lemos-contos-1', 'Uxía Souto'],
    ];
    for (const [user, password, name] of cases) {
        const home = (await new Client(php.origin).login('/longos/index.php', user, password)).text;
        assert.ok(!isLoginForm(home), user);
        assert.match(home, new RegExp(`<p id="welcome">[^<]* ${name}</p>`), user);
    }
    for (const [user, password] of [['teach123', 'teach123'], ['teach1234', 'teach123'], ['TEACH1234', 'teach1234'],
                                    ['uxia.souto.2026', 'Os-dias-de-choiva-lemos-contos-']])
        assert.ok(isLoginForm((await new Client(php.origin).login('/longos/index.php', user, password)).text),
                  `${user}/${password}`);
    assert.deepEqual(php.problems(), []);
});
