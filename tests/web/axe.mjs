// axe-core run on a page as loaded in the browser, against WCAG 2.1 A and AA.
import { createRequire } from 'node:module';

const axeScript = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// The critical and serious violations on page (a page or one of its frames), one line each
// ("rule (impact): targets"). With iframes false, the frames inside it are left to runs of their
// own.
export async function axeViolations(page, { iframes = true } = {}) {
    await page.addScriptTag({ path: axeScript });
    return page.evaluate(async (iframes) => {
        const { violations } = await window.axe.run(
            document,
            { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
              resultTypes: ['violations'], iframes });
        return violations.filter((v) => v.impact === 'critical' || v.impact === 'serious')
            .map((v) => `${v.id} (${v.impact}): ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`);
    }, iframes);
}
