// The anchor of the receipt benchmark: the same 40-line receipt encoded to ESC/POS by a well-known
// JavaScript encoder. Prints one line per variant: "<variant> <nanoseconds per receipt>".
// Usage: node receipt_anchor.mjs <folder holding node_modules> <seconds per variant>
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(path.join(process.argv[2], 'package.json'));
const ReceiptPrinterEncoder = require('@point-of-sale/receipt-printer-encoder');
const seconds = Number(process.argv[3] || '1');

// A square picture of a QR symbol's size (the encoder's cost depends on the pixels, not on what
// they show): 264 x 264 pixels, a checker of 8-pixel modules.
const side = 264;
const pixels = new Uint8ClampedArray(side * side * 4);
for (let y = 0; y < side; ++y) {
    for (let x = 0; x < side; ++x) {
        const dark = ((x >> 3) + (y >> 3)) % 2 === 0;
        const i = (y * side + x) * 4;
        pixels[i] = pixels[i + 1] = pixels[i + 2] = dark ? 0 : 255;
        pixels[i + 3] = 255;
    }
}
const picture = { data: pixels, width: side, height: side };

function receipt(variant) {
    const encoder = new ReceiptPrinterEncoder({ language: 'esc-pos', columns: 48 });
    encoder.initialize().align('center').size(2, 2).line('Ombrix Restaurant').size(1, 1).align('left');
    encoder.line('Order 202405010042');
    // The columns are laid out here, the cheapest way to the same lines (the encoder's own table
    // layout is several times slower): the anchor is the encoder at its fastest.
    const name = variant === 'chinese' ? '珍珠奶茶 大杯 少冰' : 'Bubble Milk Tea (large, less ice) x1';
    for (let i = 0; i < 36; ++i)
        encoder.line(name.padEnd(38) + '18.00'.padStart(10));
    encoder.line('Total'.padEnd(38) + '648.00'.padStart(10));
    if (variant === 'code128')
        encoder.align('center').barcode('K20240501-0042', 'code128', 60);
    if (variant === 'qr')
        encoder.align('center').image(picture, side, side, 'threshold');
    encoder.newline();
    return encoder.encode();
}

// Each kind is warmed up (the JIT settles) and then timed in five rounds; the best round counts,
// the encoder at its fastest.
function nsPerReceipt(variant, seconds) {
    const limit = BigInt(Math.round(seconds * 1e9));
    let runs = 0;
    const start = process.hrtime.bigint();
    let elapsed = 0n;
    do {
        for (let i = 0; i < 10; ++i)
            receipt(variant);
        runs += 10;
        elapsed = process.hrtime.bigint() - start;
    } while (elapsed < limit);
    return Number(elapsed) / runs;
}

for (const variant of ['text', 'code128', 'qr', 'chinese']) {
    nsPerReceipt(variant, seconds / 2);
    let best = Infinity;
    for (let round = 0; round < 5; ++round)
        best = Math.min(best, nsPerReceipt(variant, seconds / 5));
    console.log(`${variant} ${best}`);
}
