// The buttons drawn with the arrow font (a letter the font turns into a picture), found by how
// they look (the font, the pointer), not by their markup, so that one drawn by a new path is
// checked too: each must be announced as a button with a name that is no letter, be reached by
// Tab, and be pressed by Enter and the space bar.

// Marks the visible buttons drawn with the arrow font (outermost only: a glyph inside a button
// is that button's) with data-icon-button="k" and gives their count.
export const markIconButtons = (page) => page.evaluate(() => {
    const drawn = (el) => {
        const style = getComputedStyle(el);
        return style.fontFamily.includes('Plexon_arrows') && style.cursor === 'pointer' &&
               style.visibility !== 'hidden' && el.getClientRects().length > 0 &&
               el.textContent.trim() !== '' && !/^(INPUT|SELECT|TEXTAREA)$/.test(el.tagName);
    };
    let k = 0;
    for (const el of document.body.querySelectorAll('*'))
        if (drawn(el) && !(el.parentElement && drawn(el.parentElement)) && !el.closest('[aria-hidden="true"]'))
            el.setAttribute('data-icon-button', String(k++));
    return k;
});

async function accessibleOf(page, index) {
    const handle = await page.$(`[data-icon-button="${index}"]`);
    const cdp = await page.context().newCDPSession(page);
    try {
        const { result } = await cdp.send('Runtime.evaluate', {
            expression: `document.querySelector('[data-icon-button="${index}"]')` });
        const { nodes } = await cdp.send('Accessibility.getPartialAXTree',
                                         { objectId: result.objectId, fetchRelatives: false });
        const text = await handle.evaluate((el) => el.textContent.trim());
        return { role: nodes[0].role?.value, name: nodes[0].name?.value, text };
    } finally {
        await cdp.detach();
    }
}

// The buttons the Tab key reaches, walking the page once round.
async function reachedByTab(page) {
    const limit = await page.evaluate(() => document.querySelectorAll('a, button, input, select, textarea, [tabindex]').length + 5);
    // Each focus is recorded in the page, so the walk costs a key press a stop, not two calls.
    await page.evaluate(() => {
        window.iconReached = [];
        document.addEventListener('focusin', (e) => {
            const index = e.target.closest?.('[data-icon-button]')?.getAttribute('data-icon-button');
            if (index != null) window.iconReached.push(index);
        }, true);
        document.activeElement?.blur();
    });
    for (let k = 0; k < limit; k++) await page.keyboard.press('Tab');
    return new Set(await page.evaluate(() => window.iconReached));
}

// Whether the key, pressed on the focused button, pressed it: a click reached the button (stopped
// there, so that nothing of the page happens), or the page's own key handler took the key, or
// it followed a link.
async function presses(page, index, key) {
    await page.evaluate((i) => {
        const button = document.querySelector(`[data-icon-button="${i}"]`);
        window.iconPressed = false;
        const stop = (e) => {
            if (button.contains(e.target)) { window.iconPressed = true; e.stopPropagation(); e.preventDefault(); }
        };
        for (const type of ['mousedown', 'mouseup', 'click']) window.addEventListener(type, stop, true);
        window.addEventListener('keydown', (e) => { if (e.defaultPrevented) window.iconPressed = true; });
        button.focus();
    }, index);
    await page.keyboard.press(key);
    // A document without the mark is the next one the press led to.
    return page.evaluate(() => window.iconPressed ?? true).catch(() => true);
}

// What is wrong with the page's buttons drawn with the arrow font, one line each, and how many
// it shows. reopen() gives the page anew as it was, for when a press the page handles itself
// changed it (another item, another page).
export async function iconButtonProblems(page, reopen) {
    const count = await markIconButtons(page);
    const problems = [];
    const texts = [];
    for (let k = 0; k < count; k++) {
        const { role, name, text } = await accessibleOf(page, k);
        texts.push(text);
        if (role !== 'button' || !name || name.trim().length < 2 || name.trim() === text)
            problems.push(`"${text}" is announced as ${role} "${name}"`);
    }
    // With no such button there is nothing for the Tab walk to reach.
    const reached = count > 0 ? await reachedByTab(page) : new Set();
    for (let k = 0; k < count; k++)
        if (!reached.has(String(k))) problems.push(`Tab never reaches "${texts[k]}"`);
    const looks = () => page.evaluate(() => location.href + document.body.innerHTML).catch(() => null);
    let before = await looks();
    for (let k = 0; k < count; k++)
        for (const key of ['Enter', ' ']) {
            if (await looks() !== before) {
                page = await reopen();
                if (await markIconButtons(page) !== count) problems.push('the page opened anew shows other buttons');
                before = await looks();
            }
            if (!(await presses(page, k, key))) problems.push(`${key === ' ' ? 'Space' : key} does not press "${texts[k]}"`);
        }
    return { count, problems };
}
