// A WebSocket server that shares no code with the game, and an HTTP proxy on the same port. It prints the
// port, misbehaves when a message names a trick, and otherwise plays a careless leaderboard.
'use strict';
const http = require('node:http');
const net = require('node:net');
const {WebSocketServer} = require('ws');

const tricks = {
  fragments(socket) {
    socket.send('in ', {fin: false});
    socket.ping();
    socket.send('pieces');
  },
  binary(socket) {
    socket.send(Buffer.from('unwanted'));
    socket.send('text');
  },
  ping: socket => socket.once('pong', () => socket.send('ponged')).ping(),
  flood(socket) {
    for (let i = 0; i < 5000; ++i) socket.send('more');
  },
  // A close with code 4001, from a peer that then never hangs up.
  close: (socket, raw) => raw.pause().write(Buffer.from('\x88\x05\x0f\xa1bye', 'latin1')),
  vanish: socket => socket.terminate(),
  oversized: socket => socket.send('x'.repeat(1 << 20)),
  'not UTF-8': socket => socket.send(Buffer.from([0xc3]), {binary: false}),
  'bad frame': (socket, raw) => raw.write(Buffer.alloc(32, 0xff)),
};

const noise = [
  '', 'null', '[]', '{"type":', '{"type":{"a":1}}', '{"type":"dance"}', '['.repeat(60000),
  '{"type":"get_seed","seed":"1e99","time":"2031-01-01","start":"2031-01-01"}',
  '{"type":"get_seed","seed":1,"time":"never","start":"2031-01-01"}',
  '{"type":"get_ld","ld":[1,2]}', '{"type":"get_my_score","count":"99999999999"}',
];

const replies = {
  get_seed: () => ({seed: 4242, time: '2031-03-14 23:00:00', start: '2031-03-01 00:00:00'}),
  get_my_score: () => ({score: 5, rank: 2, count: 2147483647}),
  get_ld: request => ({
    ld: [{name: 'no score'}, {name: `<color=red>${request.date}\n`, score: 9}, {name: 'W'.repeat(9000), score: 5}],
  }),
};

const server = http.createServer();
// A client that comes for shut.test is turned away at the door.
const verifyClient = ({req}, admit) =>
    req.headers.host.startsWith('shut.test') ? admit(false, 403) : admit(true);
new WebSocketServer({server, verifyClient}).on('connection', (socket, upgrade) => {
  socket.on('error', () => {});
  socket.on('message', data => {
    const text = data.toString();
    if (text in tricks) return tricks[text](socket, upgrade.socket);
    if (!text.startsWith('{')) return socket.send(`${upgrade.headers.host} ${upgrade.url} ${text}`);
    const request = JSON.parse(text);
    noise.forEach(message => socket.send(message));
    socket.send(JSON.stringify({type: request.type, ...replies[request.type]?.(request)}));
  });
});

server.on('connect', (request, client) => {
  client.on('error', () => {});
  const credentials = `Basic ${Buffer.from('ann:open sesame').toString('base64')}`;
  if (request.headers['proxy-authorization'] !== credentials) return client.end('HTTP/1.1 407 Who\r\n\r\n');
  if (!['far.test:7272', 'shut.test:7272'].includes(request.url)) return client.end('HTTP/1.1 502 Where\r\n\r\n');
  const far = net.connect(server.address().port, '127.0.0.1', () => {
    client.write('HTTP/1.1 200 Connection established\r\n\r\n');
    client.pipe(far).pipe(client);
  });
  far.on('error', () => {});
});

server.listen(0, '127.0.0.1', () => console.log(`Listening on port ${server.address().port}`));
