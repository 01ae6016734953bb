// The sticky-notes wall follows a corrected login: a pupil's notes are hers under her new login.
import path from 'node:path';
import { Client } from './common.mjs';
import { filesOf, movesFollow } from './login_moves.mjs';
import { answer, backEnd, dataFolder, loggedIn, note, serveSites, site, skip, wall } from './sticky_site.mjs';

movesFollow({
    name: 'the sticky-notes wall', skip, serve: () => serveSites(),
    copy: (root) => path.join(root, 'sticky', 'muro', 'aula'),
    keep: async (php, user, password, tag) => {
        const client = await loggedIn(php, user, password);
        for (const title of [`Primeira de ${tag}`, `Segunda de ${tag}`])
            if ((await answer(client, note(title))).status !== 'Ok') throw new Error(`${user}: ${title}`);
    },
    finds: async (php, user, password) => (await wall(await loggedIn(php, user, password)))
        .filter((job) => job.usu === user).map((job) => ({ ...job, usu: 'me' })),
    bytes: (root, login) => filesOf(dataFolder(root).folder, (file) => file === `${login}.xml`),
    loggedIn: async (php, user, password) => {
        const client = new Client(php.origin);
        await client.login(`${site()}/php/plexonLogin.php`, user, password);
        const { text } = await client.request(`${backEnd()}?action=login`);
        try { return JSON.parse(text).usu === user; } catch { return false; }
    },
});
