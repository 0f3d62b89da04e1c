"""Debian's headless Chromium driven over the DevTools protocol on a pipe (no sockets, no extra
modules): open a page, wait for a condition, read values out of it."""
import json
import os
import shutil
import subprocess
import tempfile
import time


class BrowserError(RuntimeError):
    pass


def find_chromium():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    raise BrowserError("no chromium on PATH (Debian package 'chromium')")


class Browser:
    """One headless Chromium with one tab. WebGL runs on SwiftShader, the CPU renderer, so the
    page draws the same on every machine and needs no GPU or display."""

    def __init__(self, window=(1024, 768), cpus=None):
        """cpus: a taskset list ("3") to pin every process of the browser to, for timing."""
        self._profile = tempfile.mkdtemp(prefix="regolith-chromium-")
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        # The protocol pipe is fd 3 (commands in) and fd 4 (replies out) in the browser. Both ends
        # go above 4 first so that placing one cannot overwrite the other.
        def wire():
            high_r, high_w = os.dup(to_browser_r) + 10, os.dup(from_browser_w) + 10
            os.dup2(to_browser_r, high_r)
            os.dup2(from_browser_w, high_w)
            os.dup2(high_r, 3)
            os.dup2(high_w, 4)
        pin = ["taskset", "-c", cpus] if cpus else []
        self._process = subprocess.Popen(
            pin + [find_chromium(), "--headless=new", "--no-sandbox", "--use-angle=swiftshader",
             "--enable-unsafe-swiftshader", "--remote-debugging-pipe", "--no-first-run",
             "--no-default-browser-check", "--disable-extensions", "--mute-audio",
             "--user-data-dir=" + self._profile, "--window-size=%d,%d" % window, "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=wire, pass_fds=(3, 4))
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        target = self.command("Target.createTarget", {"url": "about:blank"})["targetId"]
        self._session = self.command("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]

    def close(self):
        try:
            self.command("Browser.close", timeout=10)
        except BrowserError:
            pass
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
        shutil.rmtree(self._profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def command(self, method, params=None, timeout=60, in_page=False):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if in_page:
            message["sessionId"] = self._session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise BrowserError("%s: %s" % (method, reply["error"].get("message")))
                return reply.get("result", {})

    def _read_message(self, deadline):
        import select
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise BrowserError("the browser did not answer in time")
            ready, _, _ = select.select([self._from_browser], [], [], left)
            if ready:
                chunk = os.read(self._from_browser, 1 << 20)
                if not chunk:
                    raise BrowserError("the browser closed its pipe (exit code %s)" % self._process.poll())
                self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def open(self, url):
        self.command("Page.navigate", {"url": url}, in_page=True)

    def evaluate(self, expression, timeout=60):
        result = self.command("Runtime.evaluate", {"expression": expression, "returnByValue": True},
                              timeout=timeout, in_page=True)
        if "exceptionDetails" in result:
            raise BrowserError("page script failed: %s" % result["exceptionDetails"].get("text"))
        return result["result"].get("value")

    def wait_for(self, expression, timeout):
        """Polls until the expression is true in the page; raises when the time is up."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.1)
        raise BrowserError("timed out after %d s waiting for %s" % (timeout, expression))
