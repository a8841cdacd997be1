"""Headless Chromium driven over its DevTools protocol, and a loopback server
for the web build's page: what the browser test and the web screenshot share."""

import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket

class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


def serve(directory):
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def find_chromium():
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise SystemExit("browser test: no chromium on PATH (set CHROMIUM)")


class Browser:
    """One headless Chromium with a fresh profile, and its first page."""

    def __init__(self, width, height):
        self.profile = tempfile.mkdtemp(prefix="elastica-chromium-")
        flags = [
            "--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
            "--disable-backgrounding-occluded-windows", "--autoplay-policy=no-user-gesture-required",
            "--force-device-scale-factor=1", f"--window-size={width},{height}",
            f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
        ]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen([find_chromium(), *flags, "about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port = self._port()
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
            targets = json.load(answer)
        page = next(t for t in targets if t["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=5)
        self.next_id = 0
        self.console = []
        self.call("Runtime.enable")
        self.call("Page.enable")

    def _port(self):
        active = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while time.time() < deadline:
            if os.path.exists(active):
                with open(active) as file:
                    first = file.readline().strip()
                if first:
                    return int(first)
            time.sleep(0.1)
        raise SystemExit("browser test: chromium did not open its debugging port")

    def _handle(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
            self.console.append(text)
            print("  console:", text, flush=True)
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            text = details.get("exception", {}).get("description", details.get("text"))
            self.console.append("exception: " + str(text))
            print("  page exception:", text, flush=True)

    def call(self, method, **params):
        self.next_id += 1
        call_id = self.next_id
        self.socket.send(json.dumps({"id": call_id, "method": method, "params": params}))
        while True:
            message = self._receive(time.time() + 60)
            if message is None:
                raise SystemExit(f"browser test: no answer to {method}")
            if message.get("id") == call_id:
                if "error" in message:
                    raise SystemExit(f"browser test: {method} failed: {message['error']}")
                return message.get("result", {})
            self._handle(message)

    def _receive(self, deadline):
        while time.time() < deadline:
            try:
                return json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                continue
        return None

    def open(self, url):
        self.console.clear()
        self.call("Page.navigate", url=url)

    def wait_for(self, predicate, seconds, what):
        deadline = time.time() + seconds
        while not predicate(self.console):
            if any(line.startswith("exception:") or "Aborted" in line or
                   re.match(r"elastica: the run ended with status [^0]", line) for line in self.console):
                raise SystemExit(f"browser test: the page failed while waiting for {what}")
            message = self._receive(min(deadline, time.time() + 1))
            if message is not None:
                self._handle(message)
            elif time.time() >= deadline:
                raise SystemExit(f"browser test: no {what} within {seconds} s")

    def pump(self, seconds):
        """Reads the page's messages for `seconds`."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            message = self._receive(min(deadline, time.time() + 0.5))
            if message is not None:
                self._handle(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise SystemExit(f"browser test: {expression!r} failed: {result['exceptionDetails']}")
        return result["result"].get("value")

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)
