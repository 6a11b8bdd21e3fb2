"""The browser build's page in headless Chromium, for the web test and the
web start-up benchmark.

Serves WEB_APP_DIR on a loopback port with the cross-origin isolation
headers WebAssembly threads need (under /no-isolation/ the same files come
without them, as from a server not set up for the page); a file with a `.gz` beside it is sent
gzip-encoded to a browser that accepts it (as a web server set up for the
page would). Chromium is driven through its DevTools protocol; `run` hands
driver commands to the page (window.quilmeraRun).
"""
import base64
import functools
import http.server
import json
import os
import shutil
import socketserver
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket  # python3-websocket


class IsolatedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript", ".data": "application/octet-stream"}

    def send_head(self):
        self.isolated = not self.path.startswith("/no-isolation/")
        if not self.isolated:
            self.path = self.path[len("/no-isolation"):]
        path = self.translate_path(self.path)
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(path + ".gz"):
            body = open(path + ".gz", "rb")
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
            self.end_headers()
            return body
        return super().send_head()

    def end_headers(self):
        if getattr(self, "isolated", True):
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


class WebPage:
    """One Chromium with one profile (its IndexedDB outlives reloads)."""

    def __init__(self, app_dir, out_dir, downloads=None):
        self.server = socketserver.ThreadingTCPServer(("127.0.0.1", 0),
                                                      functools.partial(IsolatedHandler, directory=app_dir))
        self.server.daemon_threads = True
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d/quilmera.html" % self.server.server_address[1]
        self.out_dir = out_dir
        self.profile = tempfile.mkdtemp(prefix="quilmera-web-")
        self.chromium = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--remote-debugging-port=0",
             "--user-data-dir=" + self.profile, "--window-size=540,960", "--no-first-run", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(out_dir, "chromium.log"), "w"))
        self.console = open(os.path.join(out_dir, "console.log"), "w")
        self.next_id = 0
        self.ws = websocket.create_connection(self._devtools_page(), timeout=120, suppress_origin=True)
        self.call("Runtime.enable")
        self.call("Page.enable")
        # The desktop's portrait window: the page's canvas fills the viewport's height.
        self.call("Emulation.setDeviceMetricsOverride", width=540, height=960, deviceScaleFactor=1, mobile=False)
        if downloads:
            self.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)

    def _devtools_page(self):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        for _ in range(300):
            if os.path.exists(port_file) and len(open(port_file).read().split()) >= 1:
                break
            time.sleep(0.1)
        port = int(open(port_file).read().split()[0])
        for _ in range(100):
            targets = json.load(urllib.request.urlopen("http://127.0.0.1:%d/json" % port))
            pages = [t for t in targets if t["type"] == "page"]
            if pages:
                return pages[0]["webSocketDebuggerUrl"]
            time.sleep(0.1)
        raise SystemExit("no page target in Chromium")

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("method") == "Runtime.exceptionThrown":
                self.console.write("exception: " + json.dumps(msg["params"]["exceptionDetails"])[:2000] + "\n")
                self.console.flush()
            if msg.get("method") == "Runtime.consoleAPICalled":
                self.console.write(" ".join(str(a.get("value", a.get("description", "")))
                                            for a in msg["params"]["args"]) + "\n")
                self.console.flush()
            if msg.get("id") == self.next_id:
                if "error" in msg:
                    raise RuntimeError("%s: %s" % (method, msg["error"]))
                return msg["result"]

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("in the page: " + json.dumps(result["exceptionDetails"])[:600])
        return result["result"].get("value")

    def run(self, script):
        """Runs driver commands in the page; raises on an error line."""
        out = self.evaluate("quilmeraRun(%s)" % json.dumps(script))
        if "error: " in out:
            raise RuntimeError("driver script failed:\n" + out)
        return out

    def open(self):
        """Loads the page; returns the seconds until the app is ready."""
        started = time.time()
        self.call("Page.navigate", url=self.url)
        for _ in range(1200):
            try:
                if self.evaluate("window.quilmeraReady === true"):
                    return time.time() - started
            except RuntimeError:
                pass
            time.sleep(0.05)
        self.save_screenshot("start-failed.png")
        raise SystemExit("the page did not start within 60 s (status: %r; see %s and start-failed.png)"
                         % (self.evaluate("document.getElementById('status').textContent"), self.console.name))

    def read_file(self, path):
        """A file of the app's file system, as bytes."""
        data = self.evaluate("(function(){var d=FS.readFile(%s);var s='';for(var i=0;i<d.length;i+=32768)"
                             "s+=String.fromCharCode.apply(null,d.subarray(i,i+32768));return btoa(s);})()"
                             % json.dumps(path))
        return base64.b64decode(data)

    def save_screenshot(self, name):
        shot = self.call("Page.captureScreenshot", format="png")
        open(os.path.join(self.out_dir, name), "wb").write(base64.b64decode(shot["data"]))

    def close(self):
        self.ws.close()
        self.chromium.terminate()
        self.chromium.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
        self.server.shutdown()
