// The file exchange follows a corrected login: a pupil's personal folder and what is in it, the
// files and folder she put in the shared folder (hers to change, against her share of it), their
// comments and her records in the logs are hers under her new login.
import fs from 'node:fs';
import path from 'node:path';
import { Client, isLoginForm } from './common.mjs';
import { filesOf, movesFollow } from './login_moves.mjs';
import { ask, askJson, idUser, loggedIn, serveSites, site, skip, tree, upload, workFolder } from './xarquivos_site.mjs';

// The shared folder a pupil makes, named after her password (a login is in no name she chose).
const sharedFolder = (password) => `de_${password}`;

movesFollow({
    name: 'the file exchange', skip, serve: () => serveSites(),
    copy: (root) => path.join(root, 'xarquivos', 'troca', 'aula'),
    keep: async (php, user, password, tag) => {
        const client = await loggedIn(php, user, password);
        await idUser(client);
        const folder = sharedFolder(password);
        for (const [form, files, options] of [
            [null, [['diario.txt', `diario de ${tag}`]], {}],
            [{ action: 'addXml', fName: '', fileName: 'diario.txt', coment: `<b>${tag}</b> & ]]>`, fType: '1' }],
            [{ action: 'makeDir', fName: 'sub', fType: '1' }],
            [null, [['notas.txt', `notas de ${tag}`]], { fol: 'sub/' }],
            [{ action: 'makeDir', fName: folder, fType: '0' }],
            [null, [['comun.txt', `para todos, de ${tag}`]], { fType: '0', fol: `${folder}/` }],
        ]) {
            const answer = form ? await ask(client, form) : await upload(client, files, options);
            if (answer.status !== 200 || /"(f|failed|quota)"/.test(answer.text)) throw new Error(`${user}: ${answer.text}`);
        }
    },
    finds: async (php, user, password) => {
        const client = await loggedIn(php, user, password);
        const { roots } = await idUser(client);
        const own = roots['1'];
        const shared = `${roots['0']}${sharedFolder(password)}/`;
        const info = async (file) => {
            const found = await askJson(client, { action: 'getInfoFile', fName: file.slice(3) });
            return found && { ...found, usr: found.usr === user ? 'me' : found.usr };
        };
        return {
            own: [await tree(client, own), await tree(client, `${own}sub/`)].map((text) => text.split(own).join('<own>')),
            texts: await Promise.all([`${own}diario.txt`, `${own}sub/notas.txt`, `${shared}comun.txt`]
                .map(async (file) => (await ask(client, { action: 'getTxt', fName: file.slice(3) })).text)),
            entries: await Promise.all([`${own}diario.txt`, `${shared}comun.txt`].map(info)),
            shares: await Promise.all(['0', '1'].map(async (fType) => (await askJson(client, { action: 'getStateFolder', fType })).useSize)),
        };
    },
    // Her personal folder, her entries in the index and the shared files they name, her records in the logs.
    bytes: (root, login) => {
        const work = workFolder(root);
        let own = null;
        try { own = work.own(login); } catch { /* none */ }
        const entries = work.indexText().match(/<(file|folder)>[\s\S]*?<\/\1>/g)?.filter((entry) => entry.includes(`<usr>${login}</usr>`)) ?? [];
        const named = entries.map((entry) => entry.match(/<path>([^<]*)<\/path>/)[1].slice(3));
        const logs = fs.readdirSync(work.base).filter((file) => file.endsWith('.log.php')).flatMap((file) =>
            fs.readFileSync(path.join(work.base, file), 'utf8').split('\n==>').filter((record) => record.startsWith(`${login}\n`))
                .map((record, n) => [`${file} ${n}`, record]));
        return {
            ...(own === null ? {} : filesOf(path.join(work.pupils, own), () => true)),
            ...Object.fromEntries(entries.map((entry, n) => [`entry ${n}`, entry])),
            ...filesOf(work.shared, (file) => named.includes(`${work.site}_Shared/${file}`)),
            ...Object.fromEntries(logs),
        };
    },
    loggedIn: async (php, user, password) =>
        !isLoginForm((await new Client(php.origin).login(`${site}/index.php`, user, password)).text),
});
