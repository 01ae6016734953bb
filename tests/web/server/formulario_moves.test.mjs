// The form follows a corrected login: a pupil's answers are hers under her new login.
import path from 'node:path';
import { Client, isLoginForm } from './common.mjs';
import { filesOf, movesFollow } from './login_moves.mjs';
import { answer, answersFolder, loggedIn, serveSites, site, skip, store } from './formulario_site.mjs';

movesFollow({
    name: 'the form', skip, serve: () => serveSites(),
    copy: (root) => path.join(root, 'formulario', 'encuesta', 'aula'),
    keep: async (php, user, password, tag) => {
        const { json } = await store(await loggedIn(php, user, password),
                                     answer({ edit1: tag, paragrafo2: `liña de ${tag}\n<b>&amp; máis</b>` }));
        if (json?.status !== 'Ok') throw new Error(`${user}: ${JSON.stringify(json)}`);
    },
    finds: async (php, user, password) => (await store(await loggedIn(php, user, password), { action: 'getUser' })).json,
    bytes: (root, login) => filesOf(answersFolder(root), (file) => file === `${login}.xml`),
    loggedIn: async (php, user, password) =>
        !isLoginForm((await new Client(php.origin).login(`${site}/php/introdatos.php`, user, password)).text),
});
