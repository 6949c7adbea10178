// Serves a built page: node serve.js FOLDER [PORT] [HOST]. Only the page's own files are served
// (the build folder holds much else); 127.0.0.1 by default, a host of 0.0.0.0 lets a phone on
// the same network reach it.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const files = {
  '/index.html': 'text/html; charset=utf-8', '/game.js': 'text/javascript', '/game.wasm': 'application/wasm',
  '/game.data': 'application/octet-stream'
};

function serve(folder, port, host) {
  const root = fs.realpathSync(folder);
  const server = http.createServer((req, res) => {
    let name = new URL(req.url, 'http://x').pathname;
    if (name === '/') name = '/index.html';
    if (!Object.hasOwn(files, name)) {
      res.writeHead(404).end();
      return;
    }
    const file = path.join(root, name);
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, {
        'Content-Type': files[name],
        'Content-Length': st.size, 'Cache-Control': 'no-cache'
      });
      fs.createReadStream(file).pipe(res);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const [folder, port = '8080', host = '127.0.0.1'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node serve.js FOLDER [PORT] [HOST]');
    process.exit(2);
  }
  serve(folder, Number(port), host).then((s) => {
    console.log(`serving ${folder} on http://${host}:${s.address().port}/`);
  }, (e) => {
    console.error(`cannot serve on ${host}:${port}: ${e.message}`);
    process.exit(1);
  });
}
