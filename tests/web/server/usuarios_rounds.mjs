// What the pupils Ana and carla meet on the users site (/aula) and two of the class's sites (the
// file exchange at /troca and the comments page at /debate, each with its copy of the users site),
// as their pages ask: each logged in once, then rounds of requests. Run as a program (node usuarios_rounds.mjs ORIGIN OUT
// [ROUNDS]) by the program that publishes the users site while one of its questions is open, it
// writes the rounds as JSON into the file OUT.
import fs from 'node:fs';
import { pathToFileURL } from 'node:url';
import { Client, isLoginForm, pageToken } from './common.mjs';
import { commentsRead, exchangeFiles } from './class_sites.mjs';

export { comment, commentsRead } from './class_sites.mjs';

export const pupils = [['Ana', 'an4pass'], ['carla', 'c4rla']];

// Each round: for each pupil, whether her exchange session still serves her and the files it shows
// her own, and whether her users site session does; then the comments as read.
export async function pupilRounds(php, rounds = 3) {
    const clients = [];
    for (const [user, password] of pupils) {
        const client = new Client(php.origin);
        await client.login('/troca/index.php', user, password);
        const home = new Client(php.origin);
        await home.login('/aula/index.php', user, password);
        clients.push([user, client, home]);
    }
    const seen = [];
    for (let round = 0; round < rounds; ++round) {
        const met = {};
        for (const [user, client, home] of clients) {
            const page = await client.request('/troca/index.php');
            const loggedIn = !isLoginForm(page.text);
            if (loggedIn) client.token = pageToken(page.text);
            met[user] = { loggedIn, own: loggedIn ? (await exchangeFiles(client)).own : [],
                          home: !isLoginForm((await home.request('/aula/index.php')).text) };
        }
        met.comments = await commentsRead(php);
        seen.push(met);
    }
    return seen;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [origin, out, rounds] = process.argv.slice(2);
    fs.writeFileSync(out, JSON.stringify(await pupilRounds({ origin }, Number(rounds || 3))));
}
