// Sortable lists (jQuery UI) as a learner orders them: with the keyboard, each item of the
// solution in turn focused and sent to the end with "B"; or by dragging an item with a real
// mouse or touch. Dragging the first item of a floated list moves it only one place (the list
// takes its direction from its first item, which is the one being dragged), so drags here move a
// later item.
import assert from 'node:assert/strict';

// The texts of the items of the list `selector`, in order; with `attribute`, that attribute of
// each item's picture instead (a row of pictures is told apart by their "src").
export function itemTexts(frame, selector = '#sortable', attribute = null) {
    return frame.evaluate(({ sel, attr }) => $(sel).children('li').map(function () {
        return attr ? $(this).find('img').attr(attr) : $(this).text();
    }).get(), { sel: selector, attr: attribute });
}

// Orders the list by keyboard into `texts` (item texts, or picture attributes with `attribute`;
// repeats allowed): for each text in turn, the first item not yet placed that shows it is
// focused and sent to the end.
export async function orderByKeyboard(frame, texts, selector = '#sortable', attribute = null) {
    for (let i = 0; i < texts.length; i++) {
        const k = await frame.evaluate(({ sel, text, free, attr }) => {
            const items = $(sel).children('li').toArray().slice(0, free);
            return items.findIndex((li) => (attr ? $(li).find('img').attr(attr) : $(li).text()) === text);
        }, { sel: selector, text: texts[i], free: texts.length - i, attr: attribute });
        if (k < 0) throw new Error(`no item "${texts[i]}" left to place`);
        // press() focuses the item first; a page and a frame both have it.
        await frame.press(`${selector} > li:nth-child(${k + 1})`, 'b');
    }
}

// Drags item `from` (index) in front of item `to` with the mouse, in small steps; the page's
// fake clock (which must be installed) runs between the steps and afterwards for the list's
// animation.
export async function dragBefore(page, from, to, { selector = '#sortable' } = {}) {
    const items = page.locator(`${selector} > li`);
    const source = await items.nth(from).boundingBox();
    const target = await items.nth(to).boundingBox();
    const y = source.y + source.height / 2;
    await page.mouse.move(source.x + source.width / 2, y);
    await page.mouse.down();
    for (let k = 1; k <= 30; k++) {
        await page.mouse.move(source.x + source.width / 2 + (target.x + 4 - source.x - source.width / 2) * k / 30, y);
        await page.clock.runFor(10);
    }
    await page.mouse.up();
    await page.clock.runFor(1000);
}

// The same drag with a finger, through the DevTools touch events (Touch Punch turns them into
// the mouse events the list follows), on the page's fake clock as well.
export async function touchDragBefore(page, from, to, { selector = '#sortable' } = {}) {
    const items = page.locator(`${selector} > li`);
    const source = await items.nth(from).boundingBox();
    const target = await items.nth(to).boundingBox();
    const y = source.y + source.height / 2;
    const startX = source.x + source.width / 2;
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, x) => cdp.send('Input.dispatchTouchEvent',
                                        { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    await touch('touchStart', startX);
    for (let k = 1; k <= 30; k++) {
        await touch('touchMove', startX + (target.x + 4 - startX) * k / 30);
        await page.clock.runFor(10);
    }
    await touch('touchEnd', 0);
    await cdp.detach();
    await page.clock.runFor(1000);
}

// How often each order came over `deals` deals of the shown puzzle by the page's own deal
// (paintbGame), keyed by the items' texts (or pictures' `attribute`) joined with "|".
export function dealtOrders(frame, deals, attribute = null) {
    return frame.evaluate(({ deals, attr }) => {
        const seen = {};
        for (let k = 0; k < deals; k++) {
            paintbGame();
            const order = $('#sortable').children('li').map(function () {
                return attr ? $(this).find('img').attr(attr) : $(this).text();
            }).get().join('|');
            seen[order] = (seen[order] || 0) + 1;
        }
        return seen;
    }, { deals, attr: attribute });
}

// Every order but the solved one comes, about as often as each other, and the solved one never:
// `orders` lists the orders (as dealtOrders keys them) a fair deal gives.
export function assertFairDeal(seen, solved, orders) {
    const deals = Object.values(seen).reduce((a, b) => a + b, 0);
    assert.equal(seen[solved], undefined, `the solved order "${solved}" was dealt`);
    assert.deepEqual(Object.keys(seen).sort(), [...orders].sort());
    for (const order of orders)
        assert.ok(seen[order] > deals / orders.length / 3, `"${order}" ${seen[order]} of ${deals}`);
}

// The orders of `items` other than their own, keyed as dealtOrders keys them.
export function otherOrders(items) {
    const all = new Set();
    const walk = (rest, taken) => {
        if (!rest.length) return all.add(taken.join('|'));
        rest.forEach((item, k) => walk([...rest.slice(0, k), ...rest.slice(k + 1)], [...taken, item]));
    };
    walk(items, []);
    all.delete(items.join('|'));
    return [...all];
}
