// PNG pictures measured in the browser's own decoder: two compared (sizes, the mean difference per
// channel, the share of pixels that differ by more than a small amount in any channel), or one's
// distinct colours counted.
"use strict";

// Runs `measure(...decoded, ...args)` in a blank page, where each PNG of `pngs` arrives as its
// ImageData, and returns what it returns.
async function measureInPage(browser, measure, pngs, ...args) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (measureSource, texts, rest) => {
      async function pixels(base64) {
        const image = new Image();
        image.src = "data:image/png;base64," + base64;
        await image.decode();
        const canvas = document.createElement("canvas");
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height);
      }
      const decoded = [];
      for (const text of texts) decoded.push(await pixels(text));
      return new Function(`return (${measureSource})`)()(...decoded, ...rest);
    }, measure.toString(), pngs.map((png) => Buffer.from(png).toString("base64")), args);
  } finally {
    await page.close();
  }
}

function difference(x, y) {
  if (x.width !== y.width || x.height !== y.height) {
    return { sameSize: false, sizes: [x.width, x.height, y.width, y.height] };
  }
  let sum = 0;
  let over = 0;
  for (let i = 0; i < x.data.length; i += 4) {
    let worst = 0;
    for (let c = 0; c < 3; c += 1) {
      const d = Math.abs(x.data[i + c] - y.data[i + c]);
      sum += d;
      worst = Math.max(worst, d);
    }
    if (worst > 24) over += 1;
  }
  const count = x.width * x.height;
  return { sameSize: true, sizes: [x.width, x.height], meanDifference: sum / (count * 3), differingShare: over / count };
}

function distinctColours(x, most) {
  const seen = new Set();
  for (let i = 0; i < x.data.length && seen.size < most; i += 4) seen.add((x.data[i] << 16) | (x.data[i + 1] << 8) | x.data[i + 2]);
  return seen.size;
}

async function compareImages(browser, pngA, pngB) {
  return measureInPage(browser, difference, [pngA, pngB]);
}

// How many distinct colours the picture has (a blank or one-colour canvas has one), at most `limit`.
async function colourCount(browser, png, limit = 64) {
  return measureInPage(browser, distinctColours, [png], limit);
}

module.exports = { compareImages, colourCount };
