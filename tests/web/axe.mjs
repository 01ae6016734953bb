// axe-core run on a page as loaded in the browser, against WCAG 2.1 A and AA.
import { createRequire } from 'node:module';

const axeScript = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// The critical and serious violations on page (a page or one of its frames), one line each
// ("rule (impact): targets"), leaving out what lies inside the selectors of exclude, and the
// contrast of what lies inside those of authorsColours (colours the author chose). With iframes
// false, the frames inside it are left to runs of their own.
export async function axeViolations(page, { exclude = [], authorsColours = [], iframes = true } = {}) {
    await page.addScriptTag({ path: axeScript });
    return page.evaluate(async ([excluded, authors, iframes]) => {
        const { violations } = await window.axe.run(
            { exclude: excluded.map((s) => [s]) },
            { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
              resultTypes: ['violations'], iframes });
        const authorsOwn = (node) => {
            const element = authors.length && node.target.length === 1
                ? document.querySelector(node.target[0]) : null;
            return element !== null && element.closest(authors.join(', ')) !== null;
        };
        return violations.filter((v) => v.impact === 'critical' || v.impact === 'serious')
            .map((v) => ({ ...v, nodes: v.id === 'color-contrast' ? v.nodes.filter((n) => !authorsOwn(n)) : v.nodes }))
            .filter((v) => v.nodes.length > 0)
            .map((v) => `${v.id} (${v.impact}): ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`);
    }, [exclude, authorsColours, iframes]);
}
