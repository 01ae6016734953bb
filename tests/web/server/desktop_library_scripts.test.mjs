// The scripts of a teacher's archive in the class library: a server page the program published,
// its teacher's texts trying to end the strings they are written in, is installed and runs; a
// script of the teacher's own, or the program's with one token changed, keeps its whole item out
// and the teacher is told which script it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { webPagesDir } from '../harness.mjs';
import { phpPath } from '../php.mjs';
import { serveSites, skip as noDesktop, desk, loggedIn, writeZip, siteFolder, libraryUpload as upload } from './desktop_site.mjs';

const forum = path.join(webPagesDir, 'server', 'library', 'foro');
const skip = noDesktop || (!fs.existsSync(path.join(forum, 'index.php')) &&
                           'the comments site has not been published (server_comentarios_library_pages_test)');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-library-scripts-'));

// The PHP files below folder, relative to it.
const scriptsOf = (folder) => fs.readdirSync(folder, { recursive: true }).filter((f) => f.endsWith('.php')).sort();

// The archive of a copy of the forum named name, change(folder) applied to the copy.
function forumArchive(name, change = () => {}) {
    const copy = path.join(work, name, name);
    fs.cpSync(forum, copy, { recursive: true });
    change(copy);
    return fs.readFileSync(writeZip(path.join(work, `${name}.zip`), { folders: [copy] }));
}

// Replaces the first text of a file of folder; the file must hold it.
function edit(folder, file, from, to) {
    const text = fs.readFileSync(path.join(folder, file), 'utf8');
    assert.ok(text.includes(from), `${file} holds ${from}`);
    fs.writeFileSync(path.join(folder, file), text.replace(from, to));
}

test('a library archive installs the program\'s scripts, whatever the teacher wrote in them, and no other script', { skip }, async () => {
    const { root, php } = await serveSites();
    const library = path.join(siteFolder(root), 'library');
    const luis = await loggedIn(php, 'luis', 'lu1s');

    // The program's comments site: every script installed as it was published, but for the two
    // the desktop puts its own in place of (its settings and its login).
    const added = JSON.parse((await upload(luis, 'savefile', 'fileup', 'foro.zip', forumArchive('foro'))).text);
    assert.deepEqual([added.folder, added.refused], ['foro', undefined]);
    assert.deepEqual(scriptsOf(path.join(library, 'foro')), scriptsOf(forum));
    const desktops = [path.join('php', 'para.php'), path.join('php', 'plexonAjaxLogin.php')];
    for (const file of scriptsOf(forum).filter((f) => !desktops.includes(f)))
        assert.ok(fs.readFileSync(path.join(library, 'foro', file)).equals(fs.readFileSync(path.join(forum, file))), file);
    // The login texts that try to end their strings are texts, and the settings file runs for nobody.
    const settings = scriptsOf(forum).find((f) => f.endsWith('turma_para.php'));
    const texts = String(execFileSync(phpPath, ['-r', `include '${path.join(library, 'foro', settings)}'; echo json_encode([$subtituloLogin, $nomeLogin]);`]));
    assert.deepEqual(JSON.parse(texts), ['Entra"; readfile("../../php/paraUsu.php"); $x = "', 'O nome \\" {$x} ${x} ?> <?php echo 1; ?>']);
    const run = await luis.request(`${desk}/library/foro/${settings}`);
    assert.deepEqual([run.status, run.text], [404, '']);
    const page = await luis.request(`${desk}/library/foro/index.php`);
    assert.ok(page.status === 200 && !/Parse error|Warning|keynum/.test(page.text), `${page.status} ${page.text.slice(0, 200)}`);

    // A script of the teacher's own next to a page: the item stays out, and the teacher is told.
    const own = writeZip(path.join(work, 'kit.zip'), { entries: [['kit/index.htm', '<p>kit</p>', 0o100644],
        ['kit/x.php', "<?php readfile(__DIR__ . '/../../php/paraUsu.php');", 0o100644]] });
    assert.deepEqual(JSON.parse((await upload(luis, 'savefile', 'fileup', 'kit.zip', fs.readFileSync(own))).text), { refused: ['kit/x.php'] });
    assert.equal(fs.existsSync(path.join(library, 'kit')), false);
    const ran = await luis.request(`${desk}/library/kit/x.php`);
    assert.equal(ran.status, 404);
    assert.doesNotMatch(ran.text, /keynum/);

    // The program's scripts with one token changed (a literal, an operator), a statement added,
    // a value that leaves its string or climbs out of the folder: refused, with the rest of their item.
    const index = scriptsOf(forum).find((f) => f === 'index.php');
    const para = scriptsOf(forum).find((f) => f === path.join('php', 'para.php'));
    const cases = [
        ['foroa', index, "frame-ancestors 'self'", 'frame-ancestors *'],
        ['forof', settings, '=== __FILE__', '!== __FILE__'],
        ['forob', settings, 'Entra\\"; readfile(\\"../../php/paraUsu.php\\"); \\$x = \\"', 'Entra"; readfile("../../php/paraUsu.php"); $x = "'],
        ['foroc', para, '"turma"', '"../../php"'],
        ['forod', settings, '?>', 'readfile("/etc/passwd"); ?>'],
    ];
    for (const [name, file, from, to] of cases) {
        const answer = JSON.parse((await upload(luis, 'savefile', 'fileup', `${name}.zip`, forumArchive(name, (f) => edit(f, file, from, to)))).text);
        assert.deepEqual(answer, { refused: [`${name}/${file}`] }, name);
        assert.equal(fs.existsSync(path.join(library, name)), false, name);
    }
    // Another value where the program writes the teacher's is what it would write for him.
    const renamed = JSON.parse((await upload(luis, 'savefile', 'fileup', 'foroe.zip', forumArchive('foroe', (f) => edit(f, para, '"turma"', '"outra"')))).text);
    assert.deepEqual([renamed.folder, renamed.refused], ['foroe', undefined]);
    assert.deepEqual(php.problems(), []);
});
