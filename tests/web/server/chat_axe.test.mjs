// The chat and its users site as a pupil with a screen reader meets them (see site_axe.mjs): the
// chat's login form, the chat once logged in, and the users site's own page of the class.
import { test } from 'node:test';
import { serveSites, skipUnless } from './common.mjs';
import { sweepSite } from './site_axe.mjs';

const skip = skipUnless('chat', 'chatA/index.php', 'the chats have not been published (server_chat_pages_test)');

test('the chat: its login form and the chat after it', { skip }, async (t) => {
    const { php } = await serveSites('chat');
    await sweepSite(t, php, '/chatA/index.php', {
        loggedIn: (page) => page.locator('#a').waitFor(),
    });
});

test('the users site: its login form and the page of the class after it', { skip }, async (t) => {
    const { php } = await serveSites('chat');
    await sweepSite(t, php, '/aula/index.php', {
        loggedIn: (page) => page.waitForFunction(() => !document.querySelector('#entraUsu')),
    });
});
