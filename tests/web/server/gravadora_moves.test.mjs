// The recorder follows a corrected login: on a list where each pupil sees only her own, a pupil's
// recordings and the teacher's answers to them are hers under her new login.
import path from 'node:path';
import { Client, isLoginForm } from './common.mjs';
import { filesOf, movesFollow } from './login_moves.mjs';
import { backEnd, dataFolder, fetched, jobs, loggedIn, marked, recording, serveSites, site, skip, upload }
    from './gravadora_site.mjs';

const name = 'privado';

movesFollow({
    name: 'the recorder', skip, serve: () => serveSites(),
    copy: (root) => path.join(root, 'gravadora', name, 'aula'),
    keep: async (php, user, password, tag) => {
        const client = await loggedIn(php, user, password, name);
        for (const word of ['uno', 'dous']) {
            const { json } = await upload(client, recording(`${word} de ${tag}`, { coment: `<b>${tag}</b> & ]]>` }),
                                          { name, bytes: marked(`${word} ${tag}`) });
            if (json?.status !== 'Ok') throw new Error(`${user}: ${JSON.stringify(json)}`);
        }
    },
    finds: async (php, user, password) => {
        const client = await loggedIn(php, user, password, name);
        const found = [];
        for (const job of await jobs(client, name))
            found.push({ ...job, u: job.u === user ? 'me' : job.u,
                         bytes: (await fetched(client, job.name.slice(3), name)).bytes.toString('base64') });
        return found;
    },
    // Her entries in the list, as the file holds them (an empty element in either of the forms
    // the list's every writer leaves it in), and the recordings they name.
    bytes: (root, login) => {
        const data = dataFolder(root, name);
        const entries = (data.text().match(/<file>[\s\S]*?<\/file>/g) ?? []).map((entry) => entry.replace(/<(\w+)><\/\1>/g, '<$1/>'));
        const hers = entries.filter((entry) => entry.includes(`<usr>${login}</usr>`));
        const files = hers.map((entry) => path.basename(entry.match(/<name>([^<]*)<\/name>/)[1]));
        return { ...Object.fromEntries(hers.map((entry, n) => [`entry ${n}`, entry])),
                 ...filesOf(data.folder, (file) => files.includes(path.basename(file))) };
    },
    loggedIn: async (php, user, password) => {
        const client = new Client(php.origin);
        await client.login(`${site(name)}/php/plexonLogin.php`, user, password);
        const { text } = await client.request(`${backEnd(name)}?action=login`);
        try { return JSON.parse(text).usu === user; } catch { return false; }
    },
});
