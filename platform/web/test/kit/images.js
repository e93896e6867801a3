// PNG pictures compared in the browser's own decoder: sizes, the mean difference per channel and
// the share of pixels that differ by more than a small amount in any channel.
"use strict";

async function compareImages(browser, pngA, pngB) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (a, b) => {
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
      const [x, y] = [await pixels(a), await pixels(b)];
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
    }, Buffer.from(pngA).toString("base64"), Buffer.from(pngB).toString("base64"));
  } finally {
    await page.close();
  }
}

// How many distinct colours the picture has (a blank or one-colour canvas has one), at most `limit`.
async function colourCount(browser, png, limit = 64) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (base64, most) => {
      const image = new Image();
      image.src = "data:image/png;base64," + base64;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const data = context.getImageData(0, 0, image.width, image.height).data;
      const seen = new Set();
      for (let i = 0; i < data.length && seen.size < most; i += 4) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return seen.size;
    }, Buffer.from(png).toString("base64"), limit);
  } finally {
    await page.close();
  }
}

module.exports = { compareImages, colourCount };
