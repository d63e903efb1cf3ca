// A small client of the W3C WebDriver protocol over HTTP, as much of it as the browser tests need: a session, its
// page, scripts, pointer actions, screenshots and the history.
import { spawn } from 'node:child_process';
import net from 'node:net';

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

export class WebDriver {
  /// Starts the driver program and opens a session with those capabilities.
  static async start(program, capabilities, { env = process.env } = {}) {
    const port = await freePort();
    const driver = spawn(program, [`--port=${port}`], { stdio: ['ignore', 'ignore', 'pipe'], env });
    let said = '';
    driver.stderr.on('data', (data) => { said += data; });
    const client = new WebDriver(`http://127.0.0.1:${port}`, driver);
    for (let tries = 0; ; ++tries) {
      try {
        if ((await fetch(`${client.base}/status`)).ok) {
          break;
        }
      } catch {}
      if (tries > 100) {
        driver.kill();
        throw new Error(`${program} did not start: ${said}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const { sessionId } = await client.send('POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    client.session = `/session/${sessionId}`;
    return client;
  }

  constructor(base, driver) {
    this.base = base;
    this.driver = driver;
    this.session = '';
  }

  async send(method, path, body) {
    const response = await fetch(this.base + path, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) {
      const error = answer.value ?? {};
      throw new Error(`${method} ${path}: ${error.error}: ${error.message}`);
    }
    return answer.value;
  }

  command(method, path, body) {
    return this.send(method, this.session + path, body);
  }

  goto(url) {
    return this.command('POST', '/url', { url });
  }

  back() {
    return this.command('POST', '/back', {});
  }

  refresh() {
    return this.command('POST', '/refresh', {});
  }

  /// Runs the function in the page with that argument and gives back what it returns, or what its promise gives.
  evaluate(fn, arg = null) {
    return this.command('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1];
        Promise.resolve((${fn}).apply(null, [arguments[0]])).then((value) => done({ value }),
          (error) => done({ error: String(error) }));`,
      args: [arg],
    }).then((answer) => {
      if (answer && answer.error !== undefined) {
        throw new Error(answer.error);
      }
      return answer?.value;
    });
  }

  /// Presses at that place of the page's viewport for that long, as a mouse or a touch.
  press(place, seconds, type = 'mouse') {
    const x = Math.round(place.x);
    const y = Math.round(place.y);
    return this.command('POST', '/actions', {
      actions: [{
        type: 'pointer', id: 'finger', parameters: { pointerType: type },
        actions: [
          { type: 'pointerMove', x, y, duration: 0 },
          { type: 'pointerDown', button: 0 },
          { type: 'pause', duration: Math.round(seconds * 1000) },
          { type: 'pointerUp', button: 0 },
        ],
      }],
    });
  }

  async screenshot() {
    return Buffer.from(await this.command('GET', '/screenshot'), 'base64');
  }

  async quit() {
    try {
      await this.command('DELETE', '');
    } catch {}
    this.driver.kill();
  }
}
