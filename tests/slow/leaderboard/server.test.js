// tavrin-leaderboard as a process, talked to by a client that shares no code with it.
'use strict';
const assert = require('node:assert/strict');
const {spawn} = require('node:child_process');
const {once} = require('node:events');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const {after, test} = require('node:test');
const WebSocket = require('ws');

const program = path.join(process.argv[2], 'tavrin-leaderboard');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tavrin-'));
after(() => fs.rmSync(folder, {recursive: true}));

async function startServer(t, ...flags) {
  const child = spawn(program, ['--port', '0', '--db', path.join(folder, t.name), ...flags]);
  t.after(() => child.kill('SIGKILL'));
  const [line] = await once(child.stdout, 'data');
  return Object.assign(child, {port: Number(/127\.0\.0\.1 port (\d+)/.exec(line)[1])});
}

async function connect(server) {
  const socket = new WebSocket(`ws://127.0.0.1:${server.port}`);
  socket.on('error', () => {});
  socket.ended = new Promise(resolve => socket.on('close', resolve));
  socket.ask = async request => {
    socket.send(JSON.stringify(request));
    return JSON.parse((await once(socket, 'message'))[0]);
  };
  await once(socket, 'open');
  return socket;
}

const dayOf = seedReply => seedReply.time.slice(0, 10).replaceAll('-', '');
const scoreOf = (date, name, score) =>
    ({type: 'send_score', date, name, dev: 'android', devid: `of ${name}`, lang: 'en', score: `${score}`});
const options = {timeout: 120000};

test('every message is answered as the game expects', options, async t => {
  const server = await startServer(t);
  const client = await connect(server);
  const seed = await client.ask({type: 'get_seed'});
  assert.match(seed.seed, /^\d+$/);
  assert.ok(Math.abs(Date.parse(seed.time.replace(' ', 'T') + 'Z') - Date.now()) < 600000, 'the time is UTC');
  assert.match(seed.start, /^\d{4}-\d\d-\d\d 00:00:00$/);

  const date = dayOf(seed);
  client.send('{"type":"pong"}');
  for (const [request, reply] of [
    [{type: 'send_name', name: '灯 "Ann"'}, {status: '1'}],
    [{type: 'send_name', name: '灯 "Ann"'}, {status: '-1'}],
    [{type: 'servercheck_name', name: '灯 "Ann"'}, {status: '1'}],
    [scoreOf(date, '灯 "Ann"', 40), {status: '1'}],
    [{...scoreOf(date, '灯 "Ann"', 90), devid: 'a thief'}, {status: '-1'}],
    [{type: 'get_my_score', date, dev: 'android', devid: 'of 灯 "Ann"'}, {score: '40', rank: '1', count: '1'}],
    [{type: 'get_ld', date, page: '0'}, {ld: [{name: '灯 "Ann"', score: '40'}]}],
    [{type: 'send_seed', date: '2999-01-01', seed: '5'}, {status: '-1'}],
  ]) {
    assert.deepEqual(await client.ask(request), {type: request.type, ...reply});
  }
  server.kill('SIGTERM');
  assert.deepEqual(await once(server, 'exit'), [0, null]);

  const planner = await connect(await startServer(t, '--accept-seeds'));
  assert.equal((await planner.ask({type: 'send_seed', date: '2999-01-01', seed: '5'})).status, '1');
});

test('hostile clients lose their connection and disturb nobody', options, async t => {
  const server = await startServer(t);
  const bystander = await connect(server);
  const unharmed = async () => assert.equal((await bystander.ask({type: 'get_seed'})).type, 'get_seed');

  for (const attack of [
    socket => socket.send('{"type":'),
    socket => socket.send('['.repeat(2000)),
    socket => socket.send(Buffer.from('{"type":"get_seed"}')),
    socket => socket.send(Buffer.from([0x22, 0xff, 0x22]), {binary: false}),
    socket => socket.send('x'.repeat(1 << 20)),
    socket => { for (let i = 0; i < 100; ++i) socket.send(' '.repeat(100), {fin: false}); },
    socket => socket.send('{"type":"get_seed"}', {mask: false}),
  ]) {
    const attacker = await connect(server);
    attacker.on('message', () => assert.fail(`an answer to ${attack}`));
    attack(attacker);
    await attacker.ended;
    await unharmed();
  }

  for (const bytes of ['\0'.repeat(100), 'GET / HTTP/1.1\r\n\r\n', 'GET / HTTP/1.1\r\nA: ' + 'a'.repeat(1 << 20)]) {
    const raw = net.connect(server.port, '127.0.0.1').on('error', () => {}).resume();
    raw.write(bytes);
    await new Promise(resolve => raw.on('close', resolve));
    await unharmed();
  }

  const deaf = await connect(server);
  deaf.pause();
  for (let i = 0; i < 100000; ++i) deaf.send('{"type":"get_seed"}');
  for (let i = 0; i < 100; ++i) await unharmed();
  deaf.terminate();
  await unharmed();
});

test('acknowledged scores and the seed survive kill -9', options, async t => {
  const acknowledged = new Map();
  let seed;
  for (let round = 0; round < 4; ++round) {
    const server = await startServer(t);
    const client = await connect(server);
    const today = await client.ask({type: 'get_seed'});
    seed ??= today;
    const date = dayOf(seed);
    if (dayOf(today) === date) assert.equal(today.seed, seed.seed);
    for (const [name, score] of acknowledged) {
      assert.equal((await client.ask({type: 'get_my_score', date, devid: `of ${name}`})).score, `${score}`);
    }

    // The blow falls while later scores are still being written.
    const unanswered = Array.from({length: 500}, (_, score) => [`${round}/${score}`, score]);
    for (const [name, score] of unanswered) {
      client.send(JSON.stringify({type: 'send_name', name}));
      client.send(JSON.stringify(scoreOf(date, name, score)));
    }
    client.on('message', message => {
      const reply = JSON.parse(message);
      assert.equal(reply.status, '1');
      if (reply.type === 'send_score') acknowledged.set(...unanswered.shift());
      if (unanswered.length <= 450) server.kill('SIGKILL');
    });
    await Promise.all([client.ended, once(server, 'exit')]);
  }
  assert.ok(acknowledged.size >= 200);
});
