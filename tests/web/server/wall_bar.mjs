// The bar every wall page (sticky notes, photo wall, recorder) shows, as a pupil works it in
// Chromium: unfolded and folded with its start button, and the login through its frame.
import { clickAtItsPlace, submitLogin } from './common.mjs';

export async function unfold(page, clock = false) {
    await clickAtItsPlace(page, '#startBut');
    if (clock) await page.clock.runFor(600);
    await page.waitForFunction(() => {
        const strip = document.getElementById('plxNB');
        return strip && !$(strip).is(':animated');
    });
}

export async function fold(page) {
    await clickAtItsPlace(page, '#startBut');
    await page.waitForFunction(() => !document.getElementById('plxNB'));
}

export async function logIn(page, user, password, clock = false) {
    await unfold(page, clock);
    await clickAtItsPlace(page, '#loginBut');
    await submitLogin(page.frameLocator('#if_login'), user, password);
    await page.waitForFunction(() => isLog === true);
    if (clock) await page.clock.runFor(600);
}
