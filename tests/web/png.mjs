// Reads a PNG's pixels (8-bit RGB or RGBA, not interlaced: what Chromium's screenshots
// are), enough to tell a picture from a blank or uniform one.
import {inflateSync} from 'node:zlib';

export function decodePng(buffer) {
    let at = 8, width = 0, height = 0, channels = 0;
    const data = [];
    while (at < buffer.length) {
        const length = buffer.readUInt32BE(at), type = buffer.toString('ascii', at + 4, at + 8);
        const body = buffer.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            if (body[8] !== 8 || body[12] !== 0) throw new Error('only 8-bit, non-interlaced PNGs');
            channels = {2: 3, 6: 4}[body[9]];
            if (!channels) throw new Error('only RGB and RGBA PNGs');
        } else if (type === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data)), stride = width * channels;
    const pixels = Buffer.alloc(height * stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const a = x >= channels ? pixels[y * stride + x - channels] : 0;
            const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
            const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
            let v = line[x];
            if (filter === 1) v += a;
            else if (filter === 2) v += b;
            else if (filter === 3) v += (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            pixels[y * stride + x] = v & 255;
        }
    }
    return {width, height, channels, pixels};
}

// How many distinct colours (quantised to 4 bits a channel) and how far the brightest
// and darkest pixels are apart: a drawn scene has hundreds of colours and a wide spread.
export function pictureStats(png) {
    const colours = new Set();
    let min = 255 * 3, max = 0;
    for (let i = 0; i < png.pixels.length; i += png.channels) {
        const r = png.pixels[i], g = png.pixels[i + 1], b = png.pixels[i + 2];
        colours.add(((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4));
        min = Math.min(min, r + g + b);
        max = Math.max(max, r + g + b);
    }
    return {colours: colours.size, spread: max - min};
}
