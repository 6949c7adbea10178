// Reads the 8-bit RGB or RGBA, non-interlaced PNG files chromium's screenshots are, to RGBA.
'use strict';
const zlib = require('zlib');

function paeth(a, b, c) {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

const PNG = {
  read(buffer) {
    let at = 8, width = 0, height = 0, channels = 0;
    const chunks = [];
    while (at < buffer.length) {
      const length = buffer.readUInt32BE(at), type = buffer.toString('ascii', at + 4, at + 8);
      const body = buffer.subarray(at + 8, at + 8 + length);
      if (type === 'IHDR') {
        width = body.readUInt32BE(0);
        height = body.readUInt32BE(4);
        if (body[8] !== 8 || body[12] !== 0 || (body[9] !== 2 && body[9] !== 6)) throw new Error('an unexpected PNG kind');
        channels = body[9] === 6 ? 4 : 3;
      } else if (type === 'IDAT') {
        chunks.push(body);
      }
      at += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(chunks));
    const stride = width * channels, data = Buffer.alloc(width * height * 4);
    let prev = Buffer.alloc(stride);
    for (let y = 0; y < height; y++) {
      const filter = raw[y * (stride + 1)], line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
      for (let i = 0; i < stride; i++) {
        const a = i >= channels ? line[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
        line[i] = (line[i] + [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter]) & 255;
      }
      for (let x = 0; x < width; x++) {
        for (let ch = 0; ch < 3; ch++) data[(y * width + x) * 4 + ch] = line[x * channels + ch];
        data[(y * width + x) * 4 + 3] = channels === 4 ? line[x * channels + 3] : 255;
      }
      prev = line;
    }
    return { width, height, data };
  }
};

module.exports = { PNG };
