// What the colouring's browser tests share: the page started (the line art drawn with its
// frame), its state as the learner and the scoreboard see it, pixels read back from the canvas,
// and clicks at canvas points.
export const started = (frame) => frame.waitForFunction(() => {
    const canvas = document.getElementById('plexonCanvasPaint');
    return typeof isShowMessage !== 'undefined' && canvas &&
        canvas.getContext('2d').getImageData(1, 1, 1, 1).data[3] === 255;
});

export const state = (frame) => frame.evaluate(() => ({
    successes, attempts, score, typeGame, message: isShowMessage, indexColor, xp, yp,
    label: $('#plexonActCanvas').attr('aria-label') || '', okButton: $('#buttonOk').length,
}));

// The [red, green, blue] of canvas point (x, y).
export const pixel = (frame, x, y) => frame.evaluate(([px, py]) => Array.from(
    document.getElementById('plexonCanvasPaint').getContext('2d').getImageData(px, py, 1, 1).data)
    .slice(0, 3), [x, y]);

// Whether the colour at (x, y) lies within `by` of rgb in every channel.
export async function near(frame, x, y, rgb, by = 12) {
    const got = await pixel(frame, x, y);
    return got.every((v, i) => Math.abs(v - rgb[i]) <= by);
}

export const RED = [255, 0, 0];
export const BLUE = [0, 0, 255];
export const GREEN = [0, 128, 0];
export const WHITE = [255, 255, 255];

// A press of the mouse at canvas point (x, y) of frame; page is the window that holds it.
export async function clickAt(frame, x, y, page = frame) {
    const box = await frame.locator('#plexonCanvasPaint').boundingBox();
    await page.mouse.click(box.x + x + 0.5, box.y + y + 0.5);
}

// Picks swatch k with the mouse.
export async function swatch(frame, k, page = frame) {
    const box = await frame.locator(`#c${k}`).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}
